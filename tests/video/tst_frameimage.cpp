#include <QtTest>

#include "tests/support/yuvframes.h"
#include "video/frameimage.h"

// A decoded frame's capture window as a picture.
class TestFrameImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captureWindow_data();
    void captureWindow();
    void noFrameGivesNoPicture();
};

using namespace YuvFrames;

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
