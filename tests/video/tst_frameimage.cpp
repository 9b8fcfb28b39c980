#include <QtTest>

#include "video/frameimage.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <memory>

// A decoded frame's capture window as a picture.
class TestFrameImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captureWindow_data();
    void captureWindow();
    void noFrameGivesNoPicture();
};

namespace {

struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// 64 x 48 YUV 4:2:0, the left half red and the right half blue (limited-range BT.601).
Frame redBlueFrame()
{
    Frame f(av_frame_alloc());
    f->format = AV_PIX_FMT_YUV420P;
    f->width = 64;
    f->height = 48;
    if (av_frame_get_buffer(f.get(), 0) < 0)
        return nullptr;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            f->data[0][y * f->linesize[0] + x] = x < 32 ? 81 : 41;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            f->data[1][y * f->linesize[1] + x] = x < 16 ? 90 : 240;
            f->data[2][y * f->linesize[2] + x] = x < 16 ? 240 : 110;
        }
    return f;
}

char colourOf(QRgb c)
{
    if (qRed(c) > 200 && qGreen(c) < 50 && qBlue(c) < 50)
        return 'r';
    if (qBlue(c) > 200 && qRed(c) < 50 && qGreen(c) < 50)
        return 'b';
    return '?';
}

} // namespace

void TestFrameImage::captureWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("corners"); // top left, top right, bottom left, bottom right

    QTest::newRow("whole frame") << QRect(0, 0, 64, 48) << QSize(64, 48) << "rbrb";
    QTest::newRow("across the halves") << QRect(16, 8, 32, 24) << QSize(32, 24) << "rbrb";
    QTest::newRow("right half") << QRect(32, 0, 32, 48) << QSize(32, 48) << "bbbb";
    QTest::newRow("cut at the frame's edge") << QRect(48, 40, 100, 100) << QSize(16, 8) << "bbbb";
    QTest::newRow("starting left of the frame") << QRect(-8, 0, 24, 10) << QSize(16, 10) << "rrrr";
    QTest::newRow("outside") << QRect(100, 100, 10, 10) << QSize() << "";
    QTest::newRow("empty window") << QRect(0, 0, 0, 10) << QSize() << "";
}

void TestFrameImage::captureWindow()
{
    QFETCH(QRect, window);
    QFETCH(QSize, size);
    QFETCH(QString, corners);
    Frame frame = redBlueFrame();
    QVERIFY(frame);
    if (size.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FrameImage::captureRegion.*misses the frame"));
    const QImage image = FrameImage::captureRegion(frame.get(), window.x(), window.y(), window.width(),
                                                   window.height());
    if (size.isEmpty()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), size);
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    const QString seen = QString(QLatin1Char(colourOf(image.pixel(0, 0)))) + QLatin1Char(colourOf(image.pixel(r, 0)))
        + QLatin1Char(colourOf(image.pixel(0, b))) + QLatin1Char(colourOf(image.pixel(r, b)));
    QCOMPARE(seen, corners);
}

void TestFrameImage::noFrameGivesNoPicture()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FrameImage::captureRegion.*no frame"));
    QVERIFY(FrameImage::captureRegion(nullptr, 0, 0, 10, 10).isNull());

    Frame bare(av_frame_alloc()); // no size, no planes
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FrameImage::captureRegion.*no frame"));
    QVERIFY(FrameImage::captureRegion(bare.get(), 0, 0, 10, 10).isNull());
}

QTEST_GUILESS_MAIN(TestFrameImage)
#include "tst_frameimage.moc"
