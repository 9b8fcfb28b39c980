/*
 * Feeds plain or two-coloured frames to the video player, grabs its frame buffer and compares
 * pixels with colours worked out on the CPU by expected(). init() gives each test a fresh, exposed
 * player of 200 x 120 and cleanup() destroys it. The frame made by frame() is owned by the test
 * and outlives the grab. The last test goes through a preview tile instead and also checks the
 * data it offers for dragging.
 */
#include <QMimeData>
#include <QTest>

#include "video/yzkimageplayer.h"
#include "video/yzksignalpreview.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <cmath>
#include <memory>

// The YUV player draws with the GPU: its frame buffer is grabbed and its colours checked
// against the BT.601 coefficients of its shader.
class TestYzkImagePlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newPlayerIsBlack();
    void colours_data();
    void colours();
    void firstRowIsAtTheTop();
    void smallCellDraws();
    void noFrameBlanksThePicture();
    void backColourShowsAlone();
    void paddedLinesDoNotShear();
    void tileShowsItsInput();

private:
    // Recreated for each test, so no picture or back colour carries over.
    std::unique_ptr<YZKImagePlayer> player;
};

namespace {

struct FrameFree
{
    // av_frame_free takes the address of a pointer and sets that pointer to null; here it is the
    // local parameter, which is enough for a deleter.
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// A 4:2:0 picture whose top rows carry (y, u, v) and whose rows from splitRow on carry (y2, u2, v2).
Frame frame(int width, int height, int y, int u, int v, int splitRow = -1, int y2 = 0, int u2 = 0, int v2 = 0,
            int align = 1)
{
    Frame f(av_frame_alloc());
    // The full-range variant: luma runs from 0 to 255, in line with expected(), which divides by
    // 255 and subtracts no offset.
    f->format = AV_PIX_FMT_YUVJ420P;
    f->width = width;
    f->height = height;
    if (av_frame_get_buffer(f.get(), align) < 0)
        return nullptr;
    // Without a split all rows take the first colour.
    if (splitRow < 0)
        splitRow = height;
    // Fills the whole line size, padding included, so a test that wants other bytes in the padding
    // has to overwrite them afterwards.
    for (int r = 0; r < height; ++r)
        memset(f->data[0] + r * f->linesize[0], r < splitRow ? y : y2, size_t(f->linesize[0]));
    // A chroma row covers two luma rows, hence 2 * r against the split, and an odd height rounds
    // up: 135 luma rows need 68 chroma rows. With a split at 136, chroma rows 0 to 67 take the
    // first colour.
    for (int r = 0; r < (height + 1) / 2; ++r) {
        memset(f->data[1] + r * f->linesize[1], 2 * r < splitRow ? u : u2, size_t(f->linesize[1]));
        memset(f->data[2] + r * f->linesize[2], 2 * r < splitRow ? v : v2, size_t(f->linesize[2]));
    }
    return f;
}

QColor expected(int y, int u, int v)
{
    const double fy = y / 255.0, fu = u / 255.0 - 0.5, fv = v / 255.0 - 0.5;
    auto clamp = [](double c) { return int(std::lround(qBound(0.0, c, 1.0) * 255)); };
    return QColor(clamp(fy + 1.13983 * fv), clamp(fy - 0.39465 * fu - 0.58060 * fv), clamp(fy + 2.03211 * fu));
}

// Each channel may differ by the tolerance, which leaves room for rounding on the GPU.
bool near(QRgb got, const QColor &want, int tolerance)
{
    return qAbs(qRed(got) - want.red()) <= tolerance && qAbs(qGreen(got) - want.green()) <= tolerance
           && qAbs(qBlue(got) - want.blue()) <= tolerance;
}

QString show(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

void TestYzkImagePlayer::init()
{
    player = std::make_unique<YZKImagePlayer>(nullptr, 200, 120);
    player->resize(200, 120);
    player->show();
    // The window must be on screen before anything is grabbed from it.
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
}

void TestYzkImagePlayer::cleanup()
{
    player.reset();
}

void TestYzkImagePlayer::newPlayerIsBlack()
{
    QCOMPARE(player->sizeHint(), QSize(200, 120));
    QCOMPARE(player->minimumSizeHint(), QSize(150, 150));
    QVERIFY(!player->hasPicture());
    const QImage grab = player->grabFramebuffer();
    QCOMPARE(grab.size(), QSize(200, 120));
    // The mask drops the alpha byte, so just the colour has to be zero.
    for (const QPoint &p : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119)})
        QCOMPARE(grab.pixel(p) & 0xFFFFFF, 0u);
}

void TestYzkImagePlayer::colours_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("tolerance");
    // Neutral chroma of 128 is slightly above the 0.5 that is subtracted, so the reference is not
    // an exact grey: red and blue come out as 129.
    QTest::newRow("grey 128") << 128 << 128 << 128 << 2;
    QTest::newRow("red quadrant") << 85 << 104 << 198 << 3;
    QTest::newRow("green quadrant") << 124 << 81 << 69 << 3;
    QTest::newRow("blue quadrant") << 59 << 198 << 117 << 3;
    QTest::newRow("light grey") << 208 << 128 << 128 << 3;
}

void TestYzkImagePlayer::colours()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(int, tolerance);
    Frame f = frame(480, 270, y, u, v);
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    QVERIFY(player->hasPicture());
    QCOMPARE(player->planeSize(), QSize(480, 270));
    // Chroma is halved in both directions: 480 x 270 gives 240 x 135.
    QCOMPARE(player->chromaSize(), QSize(240, 135));
    const QImage grab = player->grabFramebuffer();
    const QColor want = expected(y, u, v);
    // Two points near opposite corners and one in the middle show that the picture fills the
    // widget.
    for (const QPoint &p : {QPoint(5, 5), QPoint(100, 60), QPoint(194, 114)})
        QVERIFY2(near(grab.pixel(p), want, tolerance), qPrintable(show(grab.pixel(p)) + " for " + show(want.rgb())));
}

void TestYzkImagePlayer::firstRowIsAtTheTop()
{
    // Red on top, blue below.
    Frame f = frame(480, 270, 85, 104, 198, 136, 59, 198, 117);
    // Scaled to 120 rows, the split at 136 of 270 falls near row 60, so rows 10 and 110 lie well
    // inside their colours, away from any blending at the edge.
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    const QImage grab = player->grabFramebuffer();
    QVERIFY2(near(grab.pixel(100, 10), expected(85, 104, 198), 3), qPrintable(show(grab.pixel(100, 10))));
    QVERIFY2(near(grab.pixel(100, 110), expected(59, 198, 117), 3), qPrintable(show(grab.pixel(100, 110))));
}

void TestYzkImagePlayer::smallCellDraws()
{
    // A 4 x 4 cell: odd height, chroma rows rounded up.
    Frame f = frame(240, 135, 124, 81, 69);
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    QCOMPARE(player->planeSize(), QSize(240, 135));
    QCOMPARE(player->chromaSize(), QSize(120, 68));
    const QImage grab = player->grabFramebuffer();
    for (const QPoint &p : {QPoint(1, 1), QPoint(100, 60), QPoint(198, 118)})
        QVERIFY2(near(grab.pixel(p), expected(124, 81, 69), 3), qPrintable(show(grab.pixel(p))));
}

void TestYzkImagePlayer::noFrameBlanksThePicture()
{
    Frame f = frame(480, 270, 208, 128, 128);
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    QVERIFY(near(player->grabFramebuffer().pixel(100, 60), expected(208, 128, 128), 3));
    // The picture is marked as absent, and the next grab must be black again although the planes
    // keep their size.
    player->setNoFrame();
    QVERIFY(!player->hasPicture());
    QCOMPARE(player->planeSize(), QSize(480, 270)); // the planes stay, unseen
    QCOMPARE(player->grabFramebuffer().pixel(100, 60) & 0xFFFFFF, 0u);
}

void TestYzkImagePlayer::backColourShowsAlone()
{
    Frame f = frame(480, 270, 208, 128, 128);
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    // Set after a frame was mapped, so the colour has to replace a picture that is already there.
    player->setBackColor(QColor(40, 80, 160));
    const QImage grab = player->grabFramebuffer();
    QVERIFY2(near(grab.pixel(100, 60), QColor(40, 80, 160), 1), qPrintable(show(grab.pixel(100, 60))));
}

void TestYzkImagePlayer::paddedLinesDoNotShear()
{
    // Line sizes far past the width, bytes past it another colour: nothing of them shows.
    Frame f = frame(300, 200, 128, 128, 128, -1, 0, 0, 0, 256);
    // An alignment of 256 stretches a 300-byte row to 512 bytes. The 212 spare bytes become almost
    // white, so reading them as picture would stand out against the grey.
    for (int r = 0; r < 200; ++r)
        memset(f->data[0] + r * f->linesize[0] + 300, 250, size_t(f->linesize[0] - 300));
    player->setMapFrame(f.get(), 0, 0, 0, 0);
    const QImage grab = player->grabFramebuffer();
    // A grid of points is needed because a wrong line length shifts each row further than the
    // last, and a few fixed points could miss that.
    for (int y = 0; y < 120; y += 7)
        for (int x = 0; x < 200; x += 9)
            QVERIFY2(near(grab.pixel(x, y), QColor(128, 128, 128), 2), qPrintable(show(grab.pixel(x, y))));
}

void TestYzkImagePlayer::tileShowsItsInput()
{
    YZKSignalPreview tile;
    tile.resize(200, 120);
    tile.setName(QStringLiteral("HDMI 12"));
    tile.setChannel(12);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QVERIFY(!tile.hasFrame());
    Frame f = frame(240, 135, 124, 81, 69);
    tile.setSignalFrame(f.get(), 0, 0, 240, 135);
    QVERIFY(tile.hasFrame());
    // The player inside the tile need not have the tile's size, so the centre is taken from the
    // grab itself.
    const QImage grab = tile.player()->grabFramebuffer();
    QVERIFY(near(grab.pixel(grab.width() / 2, grab.height() / 2), expected(124, 81, 69), 3));
    tile.setNoFrame();
    QVERIFY(!tile.hasFrame());

    // The caller owns the returned object, and the unique_ptr deletes it.
    std::unique_ptr<QMimeData> data(tile.createDragData());
    QCOMPARE(data->text(), QStringLiteral("12_-1_"));
    QCOMPARE(data->data(QStringLiteral("Input/channel")), QByteArray("Channel"));
    // Channel 0 is written out like any other number. The drag data is created anew because the
    // first object still holds the text for 12.
    tile.setChannel(0);
    data.reset(tile.createDragData());
    QCOMPARE(data->text(), QStringLiteral("0_-1_"));
}

QTEST_MAIN(TestYzkImagePlayer)
#include "tst_yzkimageplayer.moc"
