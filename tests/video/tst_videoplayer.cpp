#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "tests/support/spywait.h"

#include <QTcpServer>

#include "tests/support/rtsppeer.h"
#include "video/cfgvedeoplayer.h"
#include "video/videoplayer.h"

// The camera player against the loopback RTSP server: pictures arrive with the stream's size,
// a restart takes the new address, and deleting a playing player is safe.
class TestVideoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsOverTcp_data();
    void playsOverTcp();
    void restartTakesTheNewAddress();
    void closedPortEndsTheThread();
    void deletingAPlayingPlayer();
    void dialogPlaysAndCloses();

private:
    RtspPeer rtsp;
};

void TestVideoPlayer::initTestCase()
{
    QVERIFY2(rtsp.start(), qPrintable(rtsp.errorText()));
}

void TestVideoPlayer::playsOverTcp_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("motion JPEG") << "/mjpg0" << QSize(960, 544);
    QTest::newRow("H.264") << "/h264" << QSize(960, 540);
}

void TestVideoPlayer::playsOverTcp()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    VideoPlayerPlugin plugin;
    plugin.resize(320, 240);
    ThreadSpy frames(plugin.player(), &VideoPlayer::sig_GetOneFrame);
    plugin.play(rtsp.url(path));
    // The first pictures of a fresh stream may still be black: the colours are read later.
    QVERIFY(waitForSignals(frames, 5, 20000));
    const QImage image = frames.last().at(0).value<QImage>();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // The top-left quadrant has the stream's first colour.
    const QRgb expected = RtspPeer::quadrantColours(0).at(0);
    const QRgb got = image.pixel(100, 100);
    QVERIFY2(qAbs(qRed(got) - qRed(expected)) < 40 && qAbs(qGreen(got) - qGreen(expected)) < 40
                 && qAbs(qBlue(got) - qBlue(expected)) < 40,
             qPrintable(QString::number(got, 16)));
    QTRY_VERIFY_WITH_TIMEOUT(!plugin.image().isNull(), 10000);
    plugin.stopPlay();
    QVERIFY(plugin.player()->isFinished());
}

void TestVideoPlayer::restartTakesTheNewAddress()
{
    VideoPlayerPlugin plugin;
    plugin.play(rtsp.url("/mjpg0"));
    ThreadSpy frames(plugin.player(), &VideoPlayer::sig_GetOneFrame);
    QVERIFY(waitForSignals(frames, 1, 20000));
    plugin.play(rtsp.url("/mjpg1"));
    QCOMPARE(plugin.player()->url(), rtsp.url("/mjpg1"));
    frames.clear();
    QVERIFY(waitForSignals(frames, 5, 20000));
    // Channel 1's top-left quadrant is channel 0's second colour.
    const QRgb expected = RtspPeer::quadrantColours(1).at(0);
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 10000);
    const QRgb got = frames.last().at(0).value<QImage>().pixel(100, 100);
    QVERIFY2(qAbs(qRed(got) - qRed(expected)) < 40 && qAbs(qGreen(got) - qGreen(expected)) < 40,
             qPrintable(QString::number(got, 16)));
}

void TestVideoPlayer::closedPortEndsTheThread()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    VideoPlayer player;
    int finished = 0;
    connect(&player, &QThread::finished, this, [&finished] { ++finished; }, Qt::QueuedConnection);
    player.setUrl(QStringLiteral("rtsp://127.0.0.1:%1/mjpg0").arg(port));
    player.startPlay();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 20000);
}

void TestVideoPlayer::deletingAPlayingPlayer()
{
    for (int i = 0; i < 3; ++i) {
        auto *plugin = new VideoPlayerPlugin;
        ThreadSpy frames(plugin->player(), &VideoPlayer::sig_GetOneFrame);
        plugin->play(rtsp.url("/h264"));
        if (i > 0)
            QVERIFY(waitForSignals(frames, 1, 20000));   // deleted while pictures flow, and once while opening
        delete plugin;
    }
    // Pictures still queued for the deleted widgets go nowhere: the threads are joined, so
    // everything they sent is queued by now and is delivered here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestVideoPlayer::dialogPlaysAndCloses()
{
    CFGVedeoPlayer dialog;
    QVERIFY(CFGVedeoPlayer::verifyStreamUrl(rtsp.url("/mjpg2")));
    dialog.play(rtsp.url("/mjpg2"));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.frameWidget()->image().isNull(), 20000);
    QVERIFY(dialog.frameWidget()->width() > 0);
    QMetaObject::invokeMethod(&dialog, "on_btnExit_clicked");
    QVERIFY(dialog.frameWidget()->player()->isFinished());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
