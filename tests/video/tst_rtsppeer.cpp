#include <QTcpSocket>
#include <QTest>

#include "tests/support/rtsppeer.h"

// The RTSP test peer itself: it listens on loopback, describes its paths and comes back on the
// same port after a stop.
class TestRtspPeer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void describesItsPaths_data();
    void describesItsPaths();
    void restartsOnTheSamePort();
    void coloursAsTheStreamCarriesThem();

private:
    static QByteArray describe(quint16 port, const QByteArray &path);
};

QByteArray TestRtspPeer::describe(quint16 port, const QByteArray &path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(FactWait::bound(5000)))
        return {};
    socket.write("DESCRIBE rtsp://127.0.0.1:" + QByteArray::number(port) + path
                 + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n");
    QByteArray reply;
    const bool complete = QTest::qWaitFor([&] {
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(100))
            reply += socket.readAll();
        const int end = reply.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QByteArray head = reply.left(end).toLower();
        const int at = head.indexOf("content-length:");
        if (at < 0)
            return true;
        const int length = head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        return reply.size() >= end + 4 + length;
    }, 10000);
    return complete ? reply : QByteArray();
}

void TestRtspPeer::describesItsPaths_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("mjpg0") << QByteArray("/mjpg0") << QByteArray("RTSP/1.0 200") << QByteArray("JPEG/90000");
    QTest::newRow("mjpg3") << QByteArray("/mjpg3") << QByteArray("RTSP/1.0 200") << QByteArray("JPEG/90000");
    QTest::newRow("h264") << QByteArray("/h264") << QByteArray("RTSP/1.0 200") << QByteArray("H264/90000");
    QTest::newRow("unknown") << QByteArray("/mjpg4") << QByteArray("RTSP/1.0 404") << QByteArray();
}

void TestRtspPeer::describesItsPaths()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, encoding);
    RtspPeer peer;
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
    QVERIFY(peer.port() > 0);
    QCOMPARE(peer.hostPort(), QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    const QByteArray reply = describe(peer.port(), path);
    QVERIFY2(reply.startsWith(status), reply.constData());
    if (!encoding.isEmpty())
        QVERIFY2(reply.contains(encoding), reply.constData());
}

void TestRtspPeer::restartsOnTheSamePort()
{
    RtspPeer peer;
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
    const quint16 port = peer.port();
    peer.stop();
    QVERIFY(!peer.isRunning());
    QVERIFY(describe(port, "/mjpg0").isEmpty());
    QVERIFY2(peer.start(port), qPrintable(peer.errorText()));
    QCOMPARE(peer.port(), port);
    QVERIFY(describe(port, "/mjpg0").startsWith("RTSP/1.0 200"));
}

void TestRtspPeer::coloursAsTheStreamCarriesThem()
{
    // Values GStreamer's converter gives for the quadrant colours (limited-range BT.601).
    const QList<RtspPeer::Yuv> yuv = RtspPeer::quadrantYuv(0);
    QCOMPARE(yuv.size(), 4);
    const int expected[4][3] = {{85, 104, 198}, {124, 81, 69}, {59, 198, 117}, {208, 128, 128}};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(qAbs(yuv[i].y - expected[i][0]) <= 1);
        QVERIFY(qAbs(yuv[i].u - expected[i][1]) <= 1);
        QVERIFY(qAbs(yuv[i].v - expected[i][2]) <= 1);
    }
    QCOMPARE(RtspPeer::quadrantColours(1).first(), RtspPeer::quadrantColours(0).at(1));
}

QTEST_GUILESS_MAIN(TestRtspPeer)
#include "tst_rtsppeer.moc"
