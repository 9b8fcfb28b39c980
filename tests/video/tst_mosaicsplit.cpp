#include <QTest>

#include "video/mosaicsplit.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <memory>

// Cutting a board's mosaic into cells: the grids of the split modes, the copy of decoded
// pictures into the packed mosaic whatever their line sizes, height or chroma layout, and the
// cells cut from it.
class TestMosaicSplit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void grids_data();
    void grids();
    void unknownModeKeepsTheGrid();
    void cellPlaces_data();
    void cellPlaces();
    void packsDecodedPictures_data();
    void packsDecodedPictures();
    void refusesWhatItCannotTake();
    void cutsCells_data();
    void cutsCells();
    void cellsFromTheFrameEqualCellsFromItsCopy_data();
    void cellsFromTheFrameEqualCellsFromItsCopy();
};

namespace {

struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// A picture whose quadrants carry 10 + 40 x quadrant in Y, 100 + quadrant in U and 200 + quadrant
// in V. A picture a little higher than 540 is a 540-row picture with padding rows of 0 below;
// bytes past the width in each line are 0xEE.
Frame quadrantFrame(AVPixelFormat format, int width, int height, int align)
{
    Frame f(av_frame_alloc());
    f->format = format;
    f->width = width;
    f->height = height;
    if (av_frame_get_buffer(f.get(), align) < 0)
        return nullptr;
    const int hs = format == AV_PIX_FMT_YUVJ444P ? 0 : 1;
    const int vs = (format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P) ? 0 : 1;
    const int content = height < 560 ? qMin(height, 540) : height;
    auto quadrant = [&](int x, int y) { return (y >= content / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < f->linesize[0]; ++x)
            f->data[0][y * f->linesize[0] + x] = x >= width ? 0xEE : uint8_t(y >= content ? 0 : 10 + 40 * quadrant(x, y));
    const int cw = (width + hs) >> hs;
    const int ch = (height + vs) >> vs;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < f->linesize[1]; ++x) {
            const int q = quadrant(x << hs, y << vs);
            const bool pad = x >= cw || (y << vs) >= content;
            f->data[1][y * f->linesize[1] + x] = pad ? 0xEE : uint8_t(100 + q);
            f->data[2][y * f->linesize[2] + x] = pad ? 0xEE : uint8_t(200 + q);
        }
    return f;
}

QByteArray packed(const AVFrame *frame, bool *ok)
{
    QByteArray out(MosaicSplit::packedSize(960, 540), '\x55');
    SwsContext *sws = nullptr;
    *ok = MosaicSplit::packMosaic(frame, reinterpret_cast<uint8_t *>(out.data()), 960, 540, &sws);
    sws_freeContext(sws);
    return out;
}

int at(const QByteArray &b, int offset)
{
    return quint8(b.at(offset));
}

} // namespace

void TestMosaicSplit::grids_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QSize>("cell");
    QTest::newRow("2 x 2") << 0 << 2 << 4 << QSize(480, 270);
    QTest::newRow("3 x 3") << 1 << 3 << 9 << QSize(320, 180);
    QTest::newRow("4 x 4") << 2 << 4 << 16 << QSize(240, 135);
    QTest::newRow("top row of 2 x 2") << 3 << 2 << 2 << QSize(480, 270);
}

void TestMosaicSplit::grids()
{
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(int, cells);
    QFETCH(QSize, cell);
    MosaicSplit::Grid grid;
    QVERIFY(MosaicSplit::gridForMode(mode, &grid));
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.columns, rows);
    QCOMPARE(grid.cells, cells);
    QCOMPARE(QSize(grid.cellWidth, grid.cellHeight), cell);
}

void TestMosaicSplit::unknownModeKeepsTheGrid()
{
    MosaicSplit::Grid grid;
    QVERIFY(MosaicSplit::gridForMode(1, &grid));
    const MosaicSplit::Grid before = grid;
    QVERIFY(!MosaicSplit::gridForMode(4, &grid));
    QVERIFY(!MosaicSplit::gridForMode(-1, &grid));
    QVERIFY(grid == before);
}

void TestMosaicSplit::cellPlaces_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("2 x 2 cell 3") << 0 << 3 << QRect(480, 270, 480, 270);
    QTest::newRow("3 x 3 cell 5") << 1 << 5 << QRect(640, 180, 320, 180);
    QTest::newRow("4 x 4 cell 15") << 2 << 15 << QRect(720, 405, 240, 135);
    QTest::newRow("top row cell 1") << 3 << 1 << QRect(480, 0, 480, 270);
}

void TestMosaicSplit::cellPlaces()
{
    QFETCH(int, mode);
    QFETCH(int, cell);
    QFETCH(QRect, rect);
    MosaicSplit::Grid grid;
    QVERIFY(MosaicSplit::gridForMode(mode, &grid));
    QCOMPARE(MosaicSplit::cellRect(grid, cell), rect);
}

void TestMosaicSplit::packsDecodedPictures_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("align");
    QTest::newRow("packed 960 x 540") << int(AV_PIX_FMT_YUVJ420P) << 960 << 540 << 1;
    QTest::newRow("padded line sizes") << int(AV_PIX_FMT_YUV420P) << 960 << 540 << 256;
    QTest::newRow("RTP/JPEG's 960 x 544") << int(AV_PIX_FMT_YUVJ420P) << 960 << 544 << 64;
    QTest::newRow("4:2:2") << int(AV_PIX_FMT_YUVJ422P) << 960 << 540 << 64;
    QTest::newRow("4:4:4") << int(AV_PIX_FMT_YUVJ444P) << 960 << 540 << 32;
    QTest::newRow("1920 x 1080") << int(AV_PIX_FMT_YUVJ420P) << 1920 << 1080 << 32;
}

void TestMosaicSplit::packsDecodedPictures()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, align);
    // The bigger picture keeps its quadrants at its own halves.
    Frame frame = quadrantFrame(AVPixelFormat(format), width, height, align);
    QVERIFY(frame);
    bool ok = false;
    const QByteArray mosaic = packed(frame.get(), &ok);
    QVERIFY(ok);
    const int uBase = 960 * 540;
    const int vBase = uBase + 480 * 270;
    // Well inside each quadrant, and at the corners where shearing or padding would show.
    const QPoint points[] = {{10, 10}, {950, 10}, {10, 530}, {950, 530}, {479, 269}, {480, 270}, {959, 539}};
    for (const QPoint &p : points) {
        // A scaled picture blends the rows and columns along the quadrants' borders.
        const bool border = p.x() == 479 || p.x() == 480 || p.y() == 269 || p.y() == 270;
        if (width != 960 && border)
            continue;
        const int q = (p.y() >= 270 ? 2 : 0) + (p.x() >= 480 ? 1 : 0);
        QVERIFY2(qAbs(at(mosaic, p.y() * 960 + p.x()) - (10 + 40 * q)) <= 1, qPrintable(QString::number(p.x())));
        const int c = (p.y() / 2) * 480 + p.x() / 2;
        QVERIFY(qAbs(at(mosaic, uBase + c) - (100 + q)) <= 1);
        QVERIFY(qAbs(at(mosaic, vBase + c) - (200 + q)) <= 1);
    }
}

void TestMosaicSplit::refusesWhatItCannotTake()
{
    bool ok = true;
    packed(nullptr, &ok);
    QVERIFY(!ok);
    Frame bare(av_frame_alloc());
    packed(bare.get(), &ok);
    QVERIFY(!ok);
}

void TestMosaicSplit::cutsCells_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("quadrant"); // of the mosaic the whole cell lies in
    QTest::newRow("2 x 2 cell 0") << 0 << 0 << 0;
    QTest::newRow("2 x 2 cell 3") << 0 << 3 << 3;
    QTest::newRow("4 x 4 cell 5") << 2 << 5 << 0;
    QTest::newRow("4 x 4 cell 15, odd height") << 2 << 15 << 3;
    QTest::newRow("4 x 4 cell 7") << 2 << 7 << 1;
    QTest::newRow("top row cell 1") << 3 << 1 << 1;
}

void TestMosaicSplit::cutsCells()
{
    QFETCH(int, mode);
    QFETCH(int, cell);
    QFETCH(int, quadrant);
    Frame frame = quadrantFrame(AV_PIX_FMT_YUVJ420P, 960, 540, 1);
    bool ok = false;
    const QByteArray mosaic = packed(frame.get(), &ok);
    QVERIFY(ok);
    MosaicSplit::Grid grid;
    QVERIFY(MosaicSplit::gridForMode(mode, &grid));

    Frame out(av_frame_alloc());
    out->format = AV_PIX_FMT_YUVJ420P;
    out->width = grid.cellWidth;
    out->height = grid.cellHeight;
    QVERIFY(av_frame_get_buffer(out.get(), 64) >= 0);
    for (int p = 0; p < 3; ++p)
        memset(out->data[p], 0x55, size_t(out->linesize[p] * (p ? (out->height + 1) / 2 : out->height)));
    MosaicSplit::cutCell(reinterpret_cast<const uint8_t *>(mosaic.constData()), 960, 540, grid, cell, out.get());

    const int ch = (grid.cellHeight + 1) / 2;
    const int cw = grid.cellWidth / 2;
    for (int y = 0; y < grid.cellHeight; ++y) {
        QCOMPARE(int(out->data[0][y * out->linesize[0]]), 10 + 40 * quadrant);
        QCOMPARE(int(out->data[0][y * out->linesize[0] + grid.cellWidth - 1]), 10 + 40 * quadrant);
    }
    // Every chroma row, the last one of an odd height included, comes from the mosaic.
    for (int y = 0; y < ch; ++y) {
        QCOMPARE(int(out->data[1][y * out->linesize[1] + cw - 1]), 100 + quadrant);
        QCOMPARE(int(out->data[2][y * out->linesize[2]]), 200 + quadrant);
    }
}


// The render cuts cells straight from a decoded frame when it can: every byte of every cell
// equals what the packed copy gave, whatever the frame's line sizes and extra rows.
void TestMosaicSplit::cellsFromTheFrameEqualCellsFromItsCopy_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("direct");
    QTest::newRow("packed 960 x 540") << int(AV_PIX_FMT_YUVJ420P) << 540 << 1 << true;
    QTest::newRow("padded line sizes") << int(AV_PIX_FMT_YUV420P) << 540 << 256 << true;
    QTest::newRow("RTP/JPEG's 960 x 544") << int(AV_PIX_FMT_YUVJ420P) << 544 << 64 << true;
    QTest::newRow("4:2:2 is packed first") << int(AV_PIX_FMT_YUVJ422P) << 540 << 64 << false;
    QTest::newRow("too low") << int(AV_PIX_FMT_YUVJ420P) << 536 << 64 << false;
}

void TestMosaicSplit::cellsFromTheFrameEqualCellsFromItsCopy()
{
    QFETCH(int, format);
    QFETCH(int, height);
    QFETCH(int, align);
    QFETCH(bool, direct);
    Frame frame = quadrantFrame(AVPixelFormat(format), 960, height, align);
    QVERIFY(frame);
    MosaicSplit::Planes planes;
    QCOMPARE(MosaicSplit::framePlanes(frame.get(), 960, 540, &planes), direct);
    if (!direct)
        return;
    bool ok = false;
    const QByteArray mosaic = packed(frame.get(), &ok);
    QVERIFY(ok);
    auto cell = [](const MosaicSplit::Grid &grid) {
        Frame out(av_frame_alloc());
        out->format = AV_PIX_FMT_YUVJ420P;
        out->width = grid.cellWidth;
        out->height = grid.cellHeight;
        av_frame_get_buffer(out.get(), 32);
        for (int p = 0; p < 3; ++p)
            memset(out->data[p], 0x55, size_t(out->linesize[p] * (p ? (out->height + 1) / 2 : out->height)));
        return out;
    };
    auto bytes = [](const AVFrame *f) {
        QByteArray b;
        for (int p = 0; p < 3; ++p) {
            const int w = p ? (f->width + 1) / 2 : f->width;
            const int h = p ? (f->height + 1) / 2 : f->height;
            for (int y = 0; y < h; ++y)
                b.append(reinterpret_cast<const char *>(f->data[p] + y * f->linesize[p]), w);
        }
        return b;
    };
    for (int mode = 0; mode < 4; ++mode) {
        MosaicSplit::Grid grid;
        QVERIFY(MosaicSplit::gridForMode(mode, &grid));
        for (int i = 0; i < grid.cells; ++i) {
            Frame fromFrame = cell(grid);
            Frame fromCopy = cell(grid);
            MosaicSplit::cutCell(planes, 960, 540, grid, i, fromFrame.get());
            MosaicSplit::cutCell(reinterpret_cast<const uint8_t *>(mosaic.constData()), 960, 540, grid, i,
                                 fromCopy.get());
            QVERIFY2(bytes(fromFrame.get()) == bytes(fromCopy.get()),
                     qPrintable(QStringLiteral("mode %1 cell %2").arg(mode).arg(i)));
        }
    }
}

QTEST_GUILESS_MAIN(TestMosaicSplit)
#include "tst_mosaicsplit.moc"
