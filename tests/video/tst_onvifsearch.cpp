#include <QLoggingCategory>
#include <QTest>

#include "tests/support/spywait.h"

#include "tests/support/logcapture.h"
#include "tests/support/onvifpeer.h"
#include "tests/support/searchpeers.h"
#include "video/convifsearch.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

// The ONVIF client against a loopback camera: discovery, the plain and the authenticated media
// queries, and the answers that must end in "failure".
class TestOnvifSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void discoveryListsEachCameraOnce();
    void probeDeclaresItsPrefixes();
    void discoveryStaysOnLoopback();
    void discoveryEndsWhileAnswersKeepComing_data();
    void discoveryEndsWhileAnswersKeepComing();
    void mediaQuery_data();
    void mediaQuery();
    void tokenCarriesFreshNonceAndKnownDigest();
    void logsHoldNoPassword();
    void stopJoinsTheThread();

private:
    // The main and sub results of one query.
    QStringList query(const QString &argument);

    OnvifPeer *peer = nullptr;
    COnvifSearch *search = nullptr;
};

void TestOnvifSearch::init()
{
    QLoggingCategory::setFilterRules(QStringLiteral("video.*.debug=true"));
    peer = new OnvifPeer;
    search = new COnvifSearch;
    search->setDiscoveryEndpoint(QStringLiteral("soap.udp://127.0.0.1:%1").arg(peer->udpPort()));
    search->startThread();
}

void TestOnvifSearch::cleanup()
{
    delete search;
    search = nullptr;
    delete peer;
    peer = nullptr;
}

QStringList TestOnvifSearch::query(const QString &argument)
{
    ThreadSpy mainSpy(search, &COnvifSearch::sgn_sendMediaStreamURI);
    ThreadSpy subSpy(search, &COnvifSearch::sgn_sendVideoStreamURI);
    search->slot_getMediaAddr(argument);
    if (!waitForSignals(mainSpy, 1, 15000))
        return {};
    const QString main = mainSpy.at(0).at(0).toString();
    // A sub-stream answer follows only a successful main one. A query behind it that names no
    // host fails at once: its answer comes after anything the first one sent.
    if (main.startsWith("failure`")) {
        search->slot_getMediaAddr(QStringLiteral("`0"));
        if (!waitForSignals(mainSpy, 2, 15000))
            return {main, QStringLiteral("no answer to the query behind it")};
        return {main, subSpy.isEmpty() ? QString() : subSpy.at(0).at(0).toString()};
    }
    if (subSpy.isEmpty() && !waitForSignals(subSpy, 1, 15000))
        return {main};
    return {main, subSpy.at(0).at(0).toString()};
}

void TestOnvifSearch::discoveryEndsWhileAnswersKeepComing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("time limit") << false;
    QTest::newRow("cancelled") << true;
}

// A peer that answers every 50 ms with a malformed message, for ever: the search still ends, at
// its time limit or when cancelled.
void TestOnvifSearch::discoveryEndsWhileAnswersKeepComing()
{
    QFETCH(bool, cancel);
    QUdpSocket chatty;
    QVERIFY(chatty.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QHostAddress client;
    quint16 clientPort = 0;
    int answers = 0;
    connect(&chatty, &QUdpSocket::readyRead, this, [&] {
        while (chatty.hasPendingDatagrams()) {
            const QNetworkDatagram d = chatty.receiveDatagram();
            client = d.senderAddress();
            clientPort = quint16(d.senderPort());
        }
    });
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        if (clientPort && chatty.writeDatagram("<SOAP-ENV:Envelope><broken", client, clientPort) > 0)
            ++answers;
        if (cancel && answers == 5)
            search->cancelDiscovery();
    });
    timer.start(50);
    search->setDiscoveryEndpoint(QStringLiteral("soap.udp://127.0.0.1:%1").arg(chatty.localPort()));
    search->setDiscoveryLimit(cancel ? 600000 : 1000);
    ThreadSpy ended(search, &COnvifSearch::sgn_stopSearchIPC);
    search->setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 1, 20000));
    QVERIFY(answers >= 5);
}

void TestOnvifSearch::discoveryListsEachCameraOnce()
{
    OnvifPeer::Config config;
    config.probeAnswers = {
        {"http://127.0.0.11:8080/onvif/device_service"},
        {"http://127.0.0.11:8080/onvif/device_service"},   // the same camera answers again
        {"http://127.0.0.12/onvif/device_service", "http://127.0.0.11:8080/onvif/device_service"},
    };
    peer->setConfig(config);
    ThreadSpy found(search, &COnvifSearch::sgn_sendIPC_IP);
    ThreadSpy ended(search, &COnvifSearch::sgn_stopSearchIPC);
    QElapsedTimer clock;
    clock.start();
    search->setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 1, 20000));
    // The search ends after the receive time-out of two seconds without further answers.
    QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
    QStringList hosts;
    for (const QList<QVariant> &args : qAsConst(found))
        hosts << args.at(0).toString();
    QCOMPARE(hosts, QStringList({"127.0.0.11:8080", "127.0.0.12"}));
    QCOMPARE(peer->probes().size(), 1);
}

void TestOnvifSearch::probeDeclaresItsPrefixes()
{
    ThreadSpy ended(search, &COnvifSearch::sgn_stopSearchIPC);
    search->setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 1, 20000));
    search->setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 2, 20000));
    const QList<OnvifPeer::Probe> probes = peer->probes();
    QCOMPARE(probes.size(), 2);
    const OnvifPeer::Probe &p = probes.first();
    QCOMPARE(p.types, QStringLiteral("dn:NetworkVideoTransmitter"));
    QCOMPARE(p.namespaces.value("dn"), QStringLiteral("http://www.onvif.org/ver10/network/wsdl"));
    QCOMPARE(p.namespaces.value("wsdd"), QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery"));
    QCOMPARE(p.namespaces.value("wsa"), QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing"));
    QCOMPARE(p.action, QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe"));
    QCOMPARE(p.to, QStringLiteral("urn:schemas-xmlsoap-org:ws:2005:04:discovery"));
    QVERIFY(p.messageId.startsWith("urn:uuid:"));
    QVERIFY(p.messageId != probes.at(1).messageId);
}

void TestOnvifSearch::discoveryStaysOnLoopback()
{
    // Without an endpoint of its own the search takes the ONVIF endpoint of the search settings.
    SearchEndpoints e;
    e.onvifAddress = QHostAddress(QHostAddress::LocalHost);
    e.onvifPort = peer->udpPort();
    SearchEndpoints::setCurrent(e);
    QStringList asked;
    SearchEndpoints::setGuard([&asked](const QHostAddress &a, quint16 port) {
        asked << QStringLiteral("%1:%2").arg(a.toString()).arg(port);
        return LoopbackSearchGuard::isLoopback(a);
    });
    COnvifSearch settled;
    settled.startThread();
    ThreadSpy ended(&settled, &COnvifSearch::sgn_stopSearchIPC);
    settled.setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 1, 20000));
    QCOMPARE(peer->probes().size(), 1);

    // A refused destination sends nothing and ends the search at once.
    SearchEndpoints::setCurrent(SearchEndpoints());
    QElapsedTimer clock;
    clock.start();
    settled.setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 2, 20000));
    QVERIFY(clock.elapsed() < 1500);
    SearchEndpoints::setGuard({});
    QCOMPARE(asked, QStringList({QStringLiteral("127.0.0.1:%1").arg(peer->udpPort()), "239.255.255.250:3702"}));
    QCOMPARE(peer->probes().size(), 1);
}

void TestOnvifSearch::mediaQuery_data()
{
    QTest::addColumn<QString>("user");        // the camera's account; "" = open camera
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("credentials"); // in the argument
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<bool>("mediaSection");
    QTest::addColumn<QString>("mediaHost");   // "" = the camera's own
    QTest::addColumn<QString>("subUri");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("sub");

    const QStringList two{"main", "sub"};
    QTest::newRow("plain") << "" << "" << "" << two << true << "" << "rtsp://127.0.0.1:8554/sub"
                           << "rtsp://127.0.0.1:8554/main`7" << "rtsp://127.0.0.1:8554/sub`7";
    QTest::newRow("authenticated") << "admin" << "s3cret" << "admin:s3cret@" << two << true << ""
                                   << "rtsp://127.0.0.1:8554/sub"
                                   << "rtsp://admin:s3cret@127.0.0.1:8554/main`7" << "rtsp://127.0.0.1:8554/sub`7";
    QTest::newRow("wrong password") << "admin" << "s3cret" << "admin:guess@" << two << true << ""
                                    << "rtsp://127.0.0.1:8554/sub" << "failure`7" << "";
    QTest::newRow("empty password runs plain") << "" << "" << "admin:@" << two << true << ""
                                               << "rtsp://127.0.0.1:8554/sub"
                                               << "rtsp://127.0.0.1:8554/main`7" << "rtsp://127.0.0.1:8554/sub`7";
    QTest::newRow("no profile") << "" << "" << "" << QStringList() << true << "" << "" << "failure`7" << "";
    QTest::newRow("one profile") << "" << "" << "" << QStringList{"main"} << true << ""
                                 << "" << "rtsp://127.0.0.1:8554/main`7" << "failure`7";
    QTest::newRow("no sub address") << "" << "" << "" << two << true << "" << ""
                                    << "rtsp://127.0.0.1:8554/main`7" << "failure`7";
    QTest::newRow("no media section") << "" << "" << "" << two << false << "" << "" << "failure`7" << "";
    QTest::newRow("media service elsewhere") << "admin" << "s3cret" << "admin:s3cret@" << two << true
                                             << "127.0.0.2" << "" << "failure`7" << "";
    QTest::newRow("sub stream elsewhere") << "" << "" << "" << two << true << "" << "rtsp://10.9.9.9/sub"
                                          << "rtsp://127.0.0.1:8554/main`7" << "failure`7";
}

void TestOnvifSearch::mediaQuery()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, credentials);
    QFETCH(QStringList, profiles);
    QFETCH(bool, mediaSection);
    QFETCH(QString, mediaHost);
    QFETCH(QString, subUri);
    OnvifPeer::Config config;
    config.user = user;
    config.password = password;
    config.profiles = profiles;
    config.mediaSection = mediaSection;
    if (!mediaHost.isEmpty())
        config.mediaAddress = QStringLiteral("http://%1:%2/onvif/media_service").arg(mediaHost).arg(peer->httpPort());
    config.streamUris.insert("main", "rtsp://127.0.0.1:8554/main");
    if (!subUri.isEmpty())
        config.streamUris.insert("sub", subUri);
    peer->setConfig(config);

    const QStringList results = query(QStringLiteral("rtsp://%1%2/live`7").arg(credentials, peer->host()));
    QTEST(results.value(0), "main");
    QTEST(results.value(1), "sub");
    if (!password.isEmpty()) {
        // Every call after GetCapabilities carried a token; the right password passes the check.
        const QList<OnvifPeer::Call> calls = peer->calls();
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().operation, QStringLiteral("GetCapabilities"));
        QVERIFY(!calls.first().hasToken);
        for (int i = 1; i < calls.size(); ++i) {
            QVERIFY(calls.at(i).hasToken);
            QCOMPARE(calls.at(i).digestOk, credentials == "admin:s3cret@");
        }
    }
}

void TestOnvifSearch::tokenCarriesFreshNonceAndKnownDigest()
{
    OnvifPeer::Config config;
    config.user = "admin";
    config.password = "userpassword";
    config.streamUris.insert("main", "rtsp://127.0.0.1:8554/main");
    config.streamUris.insert("sub", "rtsp://127.0.0.1:8554/sub");
    peer->setConfig(config);

    // Two queries with the system's nonces: every request has its own, the times are UTC.
    QCOMPARE(query("rtsp://admin:userpassword@" + peer->host() + "`1").value(1), QString("rtsp://127.0.0.1:8554/sub`1"));
    QSet<QString> nonces;
    QSet<QString> messageIds;
    int tokens = 0;
    for (const OnvifPeer::Call &c : peer->calls()) {
        if (!c.hasToken)
            continue;
        ++tokens;
        nonces.insert(c.nonce);
        // Each authenticated request names itself with a fresh message identifier.
        QVERIFY2(c.messageId.startsWith("urn:uuid:"), qPrintable(c.messageId));
        messageIds.insert(c.messageId);
        QCOMPARE(QByteArray::fromBase64(c.nonce.toLatin1()).size(), 16);
        QVERIFY2(c.created.endsWith('Z') && QDateTime::fromString(c.created, Qt::ISODate).isValid(), qPrintable(c.created));
        QVERIFY(c.digestOk);
    }
    QCOMPARE(tokens, 3);
    QCOMPARE(nonces.size(), 3);
    QCOMPARE(messageIds.size(), 3);

    // With the known nonce and time the request carries the known digest.
    peer->clear();
    search->setTokenSource([] { return QByteArray::fromBase64("LKqI6G/AikKCQrN0zqZFlg=="); },
                           [] { return QDateTime(QDate(2010, 9, 16), QTime(7, 50, 45), Qt::UTC); });
    QCOMPARE(query("rtsp://admin:userpassword@" + peer->host() + "`2").value(0),
             QString("rtsp://admin:userpassword@127.0.0.1:8554/main`2"));
    const OnvifPeer::Call profiles = peer->calls().value(1);
    QCOMPARE(profiles.operation, QStringLiteral("GetProfiles"));
    QCOMPARE(profiles.created, QStringLiteral("2010-09-16T07:50:45Z"));
    QVERIFY(profiles.body.contains("tuOSpGlFlIXsozq4HFNeeGeFLEI="));
    QVERIFY(profiles.body.contains("#PasswordDigest"));
    QVERIFY(profiles.digestOk);
}

void TestOnvifSearch::logsHoldNoPassword()
{
    OnvifPeer::Config config;
    config.user = "admin";
    config.password = "Pa55wordXyz";
    config.streamUris.insert("main", "rtsp://127.0.0.1:8554/main");
    config.streamUris.insert("sub", "rtsp://127.0.0.1:8554/sub");
    peer->setConfig(config);
    LogCapture log;
    QCOMPARE(query("rtsp://admin:Pa55wordXyz@" + peer->host() + "/x`4").value(1), QString("rtsp://127.0.0.1:8554/sub`4"));
    peer->clear();
    QCOMPARE(query("rtsp://admin:Pa55wordXyz@" + peer->host() + ":1/x`5").value(0), QString("failure`5"));
    QVERIFY(!log.lines().isEmpty());
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("Pa55wordXyz"), qPrintable(line));
}

void TestOnvifSearch::stopJoinsTheThread()
{
    QVERIFY(search->isRunning());
    search->stopThread();
    QVERIFY(search->isFinished());
    // A new start runs again and still answers.
    search->startThread();
    QVERIFY(search->isRunning());
    ThreadSpy ended(search, &COnvifSearch::sgn_stopSearchIPC);
    search->setCommand(COnvifSearch::Discover);
    QVERIFY(waitForSignals(ended, 1, 20000));
}

QTEST_GUILESS_MAIN(TestOnvifSearch)
#include "tst_onvifsearch.moc"
