#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "tests/support/echoboards.h"
#include "tests/support/logcapture.h"
#include "tests/support/rtsppeer.h"
#include "video/cffmpegplayer.h"
#include "video/cffmpegvideodecoder.h"
#include "video/cffmpegvideorender.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <memory>

// The echo reader, its decoder and its render against GStreamer's RTSP server on loopback: the
// cells a board's channel list asks for, in the quadrants' colours; the retry of a lost stream;
// the bounded queues; and the stop that joins every thread.
class TestEchoReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void packetQueueDropsBeyondEight();
    void mosaicQueueDropsBeyondFour();
    void announcesTheCellsOfItsChannelList_data();
    void announcesTheCellsOfItsChannelList();
    void retriesWhileTheServerIsAway();
    void retriesAnUndecodableStreamUntilItPlays_data();
    void retriesAnUndecodableStreamUntilItPlays();
    void stopJoinsEveryThread();
    void unreachableBoardStopsQuickly_data();
    void unreachableBoardStopsQuickly();
    void subChannelChanges_data();
    void subChannelChanges();
    void startTwiceRunsOneReader();
    void credentialsNeverReachTheLog();

private:
    RtspPeer peer;
};

namespace {

// What a reader's render announced, with the mean Y, U and V of each input's last cell.
struct Cells
{
    QMap<int, int> counts;
    QMap<int, QVector<double>> means;
    QSize lastSize;
    QList<int> boards;
    QList<int> subs;

    void take(const CellPicture &picture, int board, int sub, int input)
    {
        AVFrame *f = picture.frame();
        QVERIFY(f);
        ++counts[input];
        boards << board;
        subs << sub;
        lastSize = QSize(f->width, f->height);
        QVector<double> m(3, 0.0);
        for (int p = 0; p < 3; ++p) {
            const int w = p ? (f->width + 1) / 2 : f->width;
            const int h = p ? (f->height + 1) / 2 : f->height;
            double sum = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sum += f->data[p][y * f->linesize[p] + x];
            m[p] = sum / (w * h);
        }
        means[input] = m;
    }
    bool near(int input, const RtspPeer::Yuv &c, double tolerance) const
    {
        if (!means.contains(input))
            return false;
        const QVector<double> &m = means[input];
        return qAbs(m[0] - c.y) <= tolerance && qAbs(m[1] - c.u) <= tolerance && qAbs(m[2] - c.v) <= tolerance;
    }
};

CFFmpegPlayer::Timings quickTimings()
{
    CFFmpegPlayer::Timings t;
    t.retryDelayMs = 100;
    t.socketTimeoutUs = 1000000;
    return t;
}

std::unique_ptr<CFFmpegPlayer> reader(int subChannel, const QString &address, Cells *cells)
{
    auto player = std::make_unique<CFFmpegPlayer>();
    player->setTimings(quickTimings());
    player->setEchoBoardIndex(0);
    player->setEchoChannelPlay(subChannel, CFFmpegPlayer::streamUrl(address, subChannel));
    QObject::connect(player->getVideoRender(), &CFFmpegVideoRender::sgn_GetOnePicToShow, player.get(),
                     [cells](const CellPicture &p, int b, int s, int i) { cells->take(p, b, s, i); });
    return player;
}

AVFrame *grey960x540()
{
    AVFrame *f = av_frame_alloc();
    f->format = AV_PIX_FMT_YUVJ420P;
    f->width = 960;
    f->height = 540;
    av_frame_get_buffer(f, 0);
    for (int p = 0; p < 3; ++p)
        memset(f->data[p], 128, size_t(f->linesize[p] * (p ? 270 : 540)));
    return f;
}

} // namespace

void TestEchoReader::initTestCase()
{
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
}

void TestEchoReader::packetQueueDropsBeyondEight()
{
    CFFmpegVideoDecoder decoder; // not started: nothing drains
    int accepted = 0;
    for (int i = 0; i < 12; ++i) {
        AVPacket *packet = av_packet_alloc();
        QVERIFY(av_new_packet(packet, 1000) == 0);
        if (decoder.pushPacket(packet))
            ++accepted;
        QCOMPARE(packet->size, 0); // taken or released, never left to the caller
        av_packet_free(&packet);
    }
    QCOMPARE(accepted, CFFmpegVideoDecoder::kMaxWaitingPackets);
    QCOMPARE(decoder.waitingPackets(), 8);
}

void TestEchoReader::mosaicQueueDropsBeyondFour()
{
    CFFmpegVideoRender render; // not started: nothing drains
    render.setMosaicSize(960, 540);
    AVFrame *frame = grey960x540();
    QList<bool> taken;
    QList<int> waiting;
    for (int i = 0; i < 6; ++i) {
        taken << render.pushFrame(frame);
        waiting << render.waitingMosaics();
    }
    av_frame_free(&frame);
    // The fifth empties the queue and is dropped too: the preview jumps to the newest picture.
    QCOMPARE(taken, (QList<bool>{true, true, true, true, false, true}));
    QCOMPARE(waiting, (QList<int>{1, 2, 3, 4, 0, 1}));
}

void TestEchoReader::announcesTheCellsOfItsChannelList_data()
{
    QTest::addColumn<int>("subChannel");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QList<int>>("quadrants"); // of the inputs announced, in input order of channels
    QTest::newRow("mjpg0, [5, -1, 7, 9]") << 0 << QList<int>{5, -1, 7, 9} << QList<int>{0, -1, 2, 3};
    QTest::newRow("mjpg2, short list [3, 4]") << 2 << QList<int>{3, 4} << QList<int>{0, 1};
}

void TestEchoReader::announcesTheCellsOfItsChannelList()
{
    QFETCH(int, subChannel);
    QFETCH(QList<int>, channels);
    QFETCH(QList<int>, quadrants);
    QList<QList<int>> lists{{}, {}, {}, {}};
    lists[subChannel] = channels;
    EchoBoards::use({EchoBoards::board(peer.hostPort(), 0, lists)});
    for (int s = 0; s < 4; ++s)
        Globals::prevEchoList[0].streams[size_t(s)].enabled = s == subChannel;

    Cells cells;
    auto player = reader(subChannel, peer.hostPort(), &cells);
    QCOMPARE(player->url(), peer.url(QStringLiteral("/mjpg%1").arg(subChannel)));
    player->startPlay();
    const QList<RtspPeer::Yuv> colours = RtspPeer::quadrantYuv(subChannel);
    // The compositor's first pictures may still be black: wait for the colours.
    const bool coloured = QTest::qWaitFor(
        [&] {
            for (int i = 0; i < channels.size(); ++i)
                if (channels[i] >= 0 && !cells.near(channels[i], colours[quadrants[i]], 3.0))
                    return false;
            return true;
        },
        20000);
    player->stopAll();
    for (int i = 0; i < channels.size(); ++i) {
        if (channels[i] < 0)
            continue;
        const QVector<double> m = cells.means.value(channels[i]);
        QVERIFY2(coloured, qPrintable(QStringLiteral("input %1: %2 %3 %4").arg(channels[i]).arg(m.value(0)).arg(m.value(1)).arg(m.value(2))));
    }
    QCOMPARE(cells.lastSize, QSize(480, 270));
    QList<int> announced = cells.counts.keys();
    QList<int> expected;
    for (int c : channels)
        if (c >= 0)
            expected << c;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(announced, expected);
    QVERIFY(!cells.counts.contains(-1));
    QVERIFY(std::all_of(cells.subs.begin(), cells.subs.end(), [&](int s) { return s == subChannel; }));
}

void TestEchoReader::retriesWhileTheServerIsAway()
{
    RtspPeer own;
    QVERIFY2(own.start(), qPrintable(own.errorText()));
    const quint16 port = own.port();
    EchoBoards::use({EchoBoards::board(own.hostPort(), 0, {{5, 6, 7, 8}})});
    Cells cells;
    auto player = reader(0, own.hostPort(), &cells);
    player->startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(5) > 0, 20000);
    QCOMPARE(player->openCount(), 1);

    own.stop();
    QVERIFY(!own.isRunning());
    // The reader notices the lost stream and keeps trying while the server is away: its attempts
    // reach the server's port, where a listener that answers nothing closes each one.
    int attempts = 0;
    {
        QTcpServer away;
        QVERIFY2(away.listen(QHostAddress::LocalHost, port), qPrintable(away.errorString()));
        QObject::connect(&away, &QTcpServer::newConnection, [&] {
            while (QTcpSocket *attempt = away.nextPendingConnection()) {
                ++attempts;
                attempt->abort();
                attempt->deleteLater();
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(attempts >= 3, 20000);
    }
    QVERIFY(player->isRunning());
    QCOMPARE(player->openCount(), 1);

    const int before = cells.counts.value(5);
    QVERIFY2(own.start(port), qPrintable(own.errorText()));
    QTRY_VERIFY_WITH_TIMEOUT(player->openCount() >= 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(5) > before + 5, 20000);
    QVERIFY(player->stopAll());
}

void TestEchoReader::retriesAnUndecodableStreamUntilItPlays_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no decoder for the codec") << int(RtspPeer::Undecodable::NoDecoder);
    QTest::newRow("decoder refuses the configuration") << int(RtspPeer::Undecodable::BadConfig);
}

void TestEchoReader::retriesAnUndecodableStreamUntilItPlays()
{
    QFETCH(int, kind);
    RtspPeer own;
    QVERIFY2(own.startUndecodable(RtspPeer::Undecodable(kind)), qPrintable(own.errorText()));
    EchoBoards::use({EchoBoards::board(own.hostPort(), 0, {{5, 6, 7, 8}})});
    Cells cells;
    auto player = reader(0, own.hostPort(), &cells);
    player->startPlay();

    // The stream opens and its packets flow, but its decoder cannot be opened: the reader closes
    // it and opens it again, over and over, and no picture reaches the tiles (they keep their
    // no-frame look).
    QTRY_VERIFY_WITH_TIMEOUT(player->decoderFailures() >= 3, 20000);
    QVERIFY(player->isPlaying());
    QVERIFY(player->isRunning());
    QVERIFY(player->openCount() >= 3);
    QVERIFY(cells.counts.isEmpty());
    QVERIFY(!player->videoDecoder()->isRunning());

    // Once the board serves a stream that decodes, the next attempt plays it.
    QVERIFY(own.makeDecodable());
    const QList<RtspPeer::Yuv> colours = RtspPeer::quadrantYuv(0);
    QTRY_VERIFY_WITH_TIMEOUT(cells.near(5, colours[0], 3.0) && cells.near(8, colours[3], 3.0), 20000);
    const int failures = player->decoderFailures();
    const int opens = player->openCount();
    const int before = cells.counts.value(5);
    QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(5) > before + 5, 20000);
    // It stays on the stream that plays.
    QCOMPARE(player->decoderFailures(), failures);
    QCOMPARE(player->openCount(), opens);
    QVERIFY(player->stopAll());
}

void TestEchoReader::stopJoinsEveryThread()
{
    EchoBoards::use({EchoBoards::board(peer.hostPort(), 2, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}})});
    Cells cells;
    auto player = reader(0, peer.hostPort(), &cells);
    player->startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(15) > 3, 20000);
    QCOMPARE(cells.lastSize, QSize(240, 135));
    CFFmpegVideoDecoder *decoder = player->videoDecoder();
    CFFmpegVideoRender *render = player->getVideoRender();
    QVERIFY(player->isRunning() && decoder->isRunning() && render->isRunning());

    QElapsedTimer timer;
    timer.start();
    player->stopPlay();
    player.reset();
    QVERIFY2(timer.elapsed() < FactWait::bound(3000), qPrintable(QString::number(timer.elapsed())));
}

void TestEchoReader::unreachableBoardStopsQuickly_data()
{
    // The board takes each connection and then closes it (the open fails and is retried), or
    // holds it and answers nothing (the open waits).
    QTest::addColumn<bool>("holds");
    QTest::newRow("each open fails, retried") << false;
    QTest::newRow("an open that is never answered") << true;
}

void TestEchoReader::unreachableBoardStopsQuickly()
{
    QFETCH(bool, holds);
    QTcpServer board;
    QVERIFY(board.listen(QHostAddress::LocalHost));
    int attempts = 0;
    QObject::connect(&board, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *attempt = board.nextPendingConnection()) {
            ++attempts;
            if (!holds)
                attempt->abort();
        }
    });
    const QString address = QStringLiteral("127.0.0.1:%1").arg(board.serverPort());
    EchoBoards::use({EchoBoards::board(address, 0, {{1, 2, 3, 4}})});
    Cells cells;
    auto player = reader(0, address, &cells);
    player->startPlay();
    // Failed opens retried, or one open waiting for its answer; then the stop.
    QTRY_VERIFY_WITH_TIMEOUT(attempts >= (holds ? 1 : 3), 20000);
    QVERIFY(player->isRunning());
    QCOMPARE(player->openCount(), 0);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(player->stopAll());
    QVERIFY(timer.elapsed() < FactWait::bound(3000));
    QVERIFY(!player->isRunning());
    QVERIFY(cells.counts.isEmpty());
}

void TestEchoReader::subChannelChanges_data()
{
    QTest::addColumn<int>("newSubChannel");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("subChannel");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("channels");
    QTest::newRow("4 or more: only stops") << 4 << true << 0 << "/mjpg0" << QList<int>{5, 6};
    QTest::newRow("disabled: keeps address and cells") << 1 << false << 1 << "/mjpg0" << QList<int>{5, 6};
    QTest::newRow("enabled: new address and cells") << 1 << true << 1 << "/mjpg1" << QList<int>{7, 8};
}

void TestEchoReader::subChannelChanges()
{
    QFETCH(int, newSubChannel);
    QFETCH(bool, enabled);
    QFETCH(int, subChannel);
    QFETCH(QString, path);
    QFETCH(QList<int>, channels);
    EchoBoards::use({EchoBoards::board(peer.hostPort(), 0, {{5, 6}, {7, 8}})});
    Globals::prevEchoList[0].streams[1].enabled = enabled;
    Cells cells;
    auto player = reader(0, peer.hostPort(), &cells);
    player->startPlay();
    QVERIFY(player->isPlaying());
    player->setEchoChannelPlay(newSubChannel, CFFmpegPlayer::streamUrl(peer.hostPort(), newSubChannel));
    // The playing reader is stopped and joined before anything changes.
    QVERIFY(!player->isPlaying());
    QVERIFY(!player->isRunning());
    QVERIFY(!player->videoDecoder()->isRunning());
    QCOMPARE(player->subChannel(), subChannel);
    QCOMPARE(player->url(), peer.url(path));
    QCOMPARE(player->channels(), channels);
    QCOMPARE(player->getVideoRender()->channelList(), channels);
}

void TestEchoReader::startTwiceRunsOneReader()
{
    EchoBoards::use({EchoBoards::board(peer.hostPort(), 0, {{5}})});
    Cells cells;
    auto player = reader(0, peer.hostPort(), &cells);
    player->startPlay();
    player->startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(5) > 0, 20000);
    QCOMPARE(player->openCount(), 1);
    QVERIFY(player->stopAll());
}

void TestEchoReader::credentialsNeverReachTheLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("wall.video.preview.debug=true"));
    const QString address = QStringLiteral("operator:s3cret@") + peer.hostPort();
    EchoBoards::use({EchoBoards::board(address, 0, {{5}})});
    Cells cells;
    QStringList lines;
    {
        LogCapture capture;
        auto player = reader(0, address, &cells);
        player->startPlay();
        QTRY_VERIFY_WITH_TIMEOUT(cells.counts.value(5) > 0, 20000);
        QVERIFY(player->stopAll());
        player.reset();
        lines = capture.lines();
    }
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!lines.filter(QStringLiteral("operator:***@127.0.0.1")).isEmpty());
    QVERIFY2(lines.filter(QStringLiteral("s3cret")).isEmpty(), qPrintable(lines.filter(QStringLiteral("s3cret")).join('\n')));
}

QTEST_GUILESS_MAIN(TestEchoReader)
#include "tst_echoreader.moc"
