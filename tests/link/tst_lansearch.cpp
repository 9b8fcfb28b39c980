/*
 * Checks the search for processors on the local network: reading a reply, sending the request to a
 * broadcast and a multicast endpoint, and choosing those endpoints from environment variables.
 * Network tests use LoopbackSearchRig, whose responders take the requests and answer them, while
 * its guard records the sends and can make them fail. The current endpoints and the guard are
 * global in SearchEndpoints, so cleanup() resets both after each test.
 */
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

#include "link/lansearch.h"
#include "link/searchendpoints.h"
#include "tests/support/searchpeers.h"

class TestLanSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void processorReply_data();
    void processorReply();
    void replyAddress_data();
    void replyAddress();

    void requestReachesBothEndpointsAndAnswerComesBack();
    void failedSendsAreBounded_data();
    void failedSendsAreBounded();
    void builtInEndpointsAreTheLanOnes();

    void endpointsFromEnvironment_data();
    void endpointsFromEnvironment();
};

void TestLanSearch::cleanup()
{
    // A default-constructed SearchEndpoints holds the built-in addresses, and an empty guard
    // removes the one a test has installed.
    SearchEndpoints::setCurrent(SearchEndpoints());
    SearchEndpoints::setGuard({});
}

void TestLanSearch::processorReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");

    // Parsing only: the senders are values, nothing is sent to them.
    QTest::newRow("groups then token")
        << QByteArray("192168003100QXVMATRIX;") << "192.168.3.100" << "192.168.3.100" << true;
    // The address is four groups of three decimal digits. 010 must give 10; read as octal it would
    // be 8.
    QTest::newRow("leading zeros are decimal")
        << QByteArray("010001002003QXVMATRIX;") << "10.1.2.3" << "10.1.2.3" << true;
    // The address is still returned, but a reply is accepted only if it names the host that sent
    // it.
    QTest::newRow("sender is not the named address")
        << QByteArray("192168003100QXVMATRIX;") << "127.0.0.1" << "192.168.3.100" << false;
    QTest::newRow("loopback device")
        << QByteArray("127000000001QXVMATRIX;") << "127.0.0.1" << "127.0.0.1" << true;
    // A socket that also serves IPv6 may report an IPv4 sender in this form, so it has to match
    // the plain address.
    QTest::newRow("v4-mapped sender")
        << QByteArray("127000000001QXVMATRIX;") << "::ffff:127.0.0.1" << "127.0.0.1" << true;
    QTest::newRow("token alone")
        << QByteArray("QXVMATRIX;") << "127.0.0.1" << "0.0.0.0" << false;
    QTest::newRow("token twice")
        << QByteArray("127000000001QXVMATRIX;QXVMATRIX;") << "127.0.0.1" << "127.0.0.1" << true;
    QTest::newRow("token anywhere")
        << QByteArray("127000000001xxQXVMATRIX;yy") << "127.0.0.1" << "127.0.0.1" << true;
    // Without the exact token the datagram is no reply at all: the address stays empty, unlike a
    // reply that was read but not accepted.
    QTest::newRow("lower-case token")
        << QByteArray("127000000001qxvmatrix;") << "127.0.0.1" << "" << false;
    QTest::newRow("mixed-case token")
        << QByteArray("127000000001QXVMatrix;") << "127.0.0.1" << "" << false;
    // The literal is split because "\0127" would be read as the octal escape \012 followed by 7.
    // The explicit length, 1 + 12 + 10 = 23, keeps the bytes after the zero.
    QTest::newRow("first byte zero")
        << QByteArray("\0" "127000000001QXVMATRIX;", 23) << "127.0.0.1" << "" << false;
    // The text ends at the zero byte, so the token is cut off after QXVMAT and not found.
    QTest::newRow("zero ends the text")
        << QByteArray("127000000001QXVMAT\0RIX;", 23) << "127.0.0.1" << "" << false;
    // Here the token is complete before the zero: 12 + 10 bytes, then the zero and four more that
    // must not matter.
    QTest::newRow("bytes after a zero are not read")
        << QByteArray("127000000001QXVMATRIX;\0junk", 27) << "127.0.0.1" << "127.0.0.1" << true;
    // The request lacks the reply token, so a copy that comes back to the searching socket is not
    // taken for a processor.
    QTest::newRow("our own request")
        << QByteArray("SEARCHMX;") << "127.0.0.1" << "" << false;
    QTest::newRow("empty datagram") << QByteArray() << "127.0.0.1" << "" << false;
}

void TestLanSearch::processorReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    const LanSearch::ProcessorReply reply = LanSearch::processorReply(datagram, QHostAddress(sender));
    QCOMPARE(reply.address, address);
    QCOMPARE(reply.accepted, accepted);
}

void TestLanSearch::replyAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("four groups") << "192168003100" << "192.168.3.100";
    QTest::newRow("all zero groups") << "000000000000" << "0.0.0.0";
    // Groups are converted without a range check, so the result need not be a valid address. The
    // comparison with the sender in processorReply() is what rules it out.
    QTest::newRow("over 255 kept as read") << "999001001001" << "999.1.1.1";
    // Missing or incomplete groups count as 0: 192, 168, then the single digit 0 and no fourth
    // group.
    QTest::newRow("short text") << "1921680" << "192.168.0.0";
    // The last group has two digits, 10, and so gives 0 instead of 10.
    QTest::newRow("incomplete last group") << "19216800310" << "192.168.3.0";
    QTest::newRow("letters") << "19216800A100" << "192.168.0.100";
    // A group counts only if its three characters are digits, so "-12" gives 0 and not -12.
    QTest::newRow("sign is not a digit") << "-12168003100" << "0.168.3.100";
    QTest::newRow("blank is not a digit") << " 12168003100" << "0.168.3.100";
    QTest::newRow("empty") << "" << "0.0.0.0";
}

void TestLanSearch::replyAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(LanSearch::replyAddress(text), address);
}

void TestLanSearch::requestReachesBothEndpointsAndAnswerComesBack()
{
    LoopbackSearchRig rig;
    SearchResponder &broadcast = rig.broadcast;
    SearchResponder &multicast = rig.multicast;

    LanSearchSocket search;
    search.open(LanSearchSocket::Binding(), "TestLanSearch");
    QSignalSpy ready(&search, &LanSearchSocket::readyRead);
    int attempts = 0;
    // The result is the size of the request, and "SEARCHMX;" has 9 bytes.
    QCOMPARE(search.search(LanSearch::kProcessorRequest, LanSearchSocket::Policy(), "TestLanSearch",
                           &attempts),
             qint64(9));
    QCOMPARE(attempts, 1);

    // Datagrams arrive through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_COMPARE(broadcast.received.size(), 1);
    QTRY_COMPARE(multicast.received.size(), 1);
    QCOMPARE(broadcast.received.first(), QByteArray("SEARCHMX;"));
    QCOMPARE(multicast.received.first(), QByteArray("SEARCHMX;"));
    // The request must leave from the socket that listens, because the responder sends its answer
    // back to the port the request came from.
    QCOMPARE(broadcast.lastPort, search.localPort());

    QVERIFY(broadcast.answer("127000000001QXVMATRIX;"));
    QTRY_VERIFY(!ready.isEmpty());
    const QList<QNetworkDatagram> datagrams = search.takeDatagrams();
    QCOMPARE(datagrams.size(), 1);
    const LanSearch::ProcessorReply reply =
        LanSearch::processorReply(datagrams.first().data(), datagrams.first().senderAddress());
    QVERIFY(reply.accepted);
    QCOMPARE(reply.address, QString("127.0.0.1"));
    QCOMPARE(rig.guard.violations, QStringList());
}

void TestLanSearch::failedSendsAreBounded_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("mustSucceed");
    QTest::addColumn<int>("maxAttempts");
    QTest::addColumn<QString>("sends");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<qint64>("result");
    // sends: b for the broadcast endpoint, m for the multicast one, in order.
    QTest::newRow("multicast fails, one resend") << "m" << false << 2 << "bmbm" << 2 << qint64(-1);
    // When the broadcast has to succeed, its failure ends the attempt before the multicast send,
    // and three attempts give "bbb". The limit includes the first attempt.
    QTest::newRow("broadcast fails, must succeed") << "b" << true << 3 << "bbb" << 3 << qint64(-1);
    // Here the broadcast result is ignored. The multicast send works, so one attempt is enough and
    // the result is the 9 bytes sent.
    QTest::newRow("broadcast fails, not examined") << "b" << false << 2 << "bm" << 1 << qint64(9);
    // With a limit of 1 nothing is sent again, but a failed broadcast still does not keep the
    // multicast from being tried.
    QTest::newRow("both fail, one attempt") << "bm" << false << 1 << "bm" << 1 << qint64(-1);
}

void TestLanSearch::failedSendsAreBounded()
{
    QFETCH(QString, failing);
    QFETCH(bool, mustSucceed);
    QFETCH(int, maxAttempts);
    QFETCH(QString, sends);
    QFETCH(int, attempts);
    QFETCH(qint64, result);
    LoopbackSearchRig rig;
    // The guard picks the sends to fail by destination port, so either endpoint can fail without
    // the other.
    if (failing.contains('b'))
        rig.guard.failPorts << rig.broadcast.port();
    if (failing.contains('m'))
        rig.guard.failPorts << rig.multicast.port();

    LanSearchSocket search;
    search.open(LanSearchSocket::Binding(), "TestLanSearch");
    LanSearchSocket::Policy policy;
    policy.broadcastMustSucceed = mustSucceed;
    policy.maxAttempts = maxAttempts;
    int made = 0;
    QCOMPARE(search.search(LanSearch::kProcessorRequest, policy, "TestLanSearch", &made), result);
    QCOMPARE(made, attempts);
    QStringList expected;
    // Spells the letters out as endpoint texts, so that the order of the sends is compared along
    // with their number.
    for (const QChar c : sends)
        expected << (c == 'b' ? rig.broadcastEndpoint() : rig.multicastEndpoint());
    QCOMPARE(rig.guard.attempts, expected);

    // The socket in use, re-created or not, still takes answers.
    QVERIFY(search.isOpen());
    // A responder that never received a request has no port to answer to, so the rest cannot be
    // run for these rows.
    if (failing.contains('b'))
        return;
    // If the multicast send failed, the broadcast responder has received two requests. The last
    // one must come from the port the socket has now, or the answer below would miss it.
    QTRY_COMPARE(rig.broadcast.received.size(), sends.count('b'));
    QCOMPARE(rig.broadcast.lastPort, search.localPort());
    QSignalSpy ready(&search, &LanSearchSocket::readyRead);
    QVERIFY(rig.broadcast.answer("127000000001QXVMATRIX;"));
    QTRY_VERIFY(!ready.isEmpty());
    QCOMPARE(search.takeDatagrams().size(), 1);
}

// The built-in endpoints, seen through a guard that blocks everything: nothing is sent.
void TestLanSearch::builtInEndpointsAreTheLanOnes()
{
    SearchEndpoints::setCurrent(SearchEndpoints());
    QStringList asked;
    // Returning false blocks the send after its destination has been noted. The lambda refers to
    // the local list, so cleanup() must remove the guard before anything else searches.
    SearchEndpoints::setGuard([&asked](const QHostAddress &destination, quint16 port) {
        asked << QStringLiteral("%1:%2").arg(destination.toString()).arg(port);
        return false;
    });
    const SearchEndpoints e = SearchEndpoints::current();
    QCOMPARE(e.listenPort, quint16(57000));
    QVERIFY(e.joinGroup);

    LanSearchSocket search;
    LanSearchSocket::Binding binding;
    binding.joinOnDefault = true;
    // Bind on loopback with a free port: only the destinations are under test here.
    SearchEndpoints local = e;
    // Port 0 lets the system choose a free port, so the test does not depend on 57000 being
    // unused.
    local.listenPort = 0;
    SearchEndpoints::setCurrent(local);
    search.open(binding, "TestLanSearch");
    LanSearchSocket::Policy policy;
    // One attempt keeps the list to a single round; blocked sends would otherwise be repeated and
    // recorded again.
    policy.maxAttempts = 1;
    QCOMPARE(search.search(LanSearch::kProcessorRequest, policy, "TestLanSearch"), qint64(-1));
    // The guard is asked about the group with port 0 ahead of the two sends, so opening and
    // searching together give three entries.
    QCOMPARE(asked, QStringList({"239.250.250.250:0", "255.255.255.255:58000",
                                 "239.250.250.250:57000"}));
}

void TestLanSearch::endpointsFromEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("multicast");
    QTest::addColumn<int>("listen");
    QTest::addColumn<bool>("join");
    QTest::addColumn<QString>("onvif");

    QTest::newRow("none") << QStringList() << "255.255.255.255:58000" << "239.250.250.250:57000"
                          << 57000 << true << "239.255.255.250:3702";
    // The multicast value has no port, so the address is replaced and the built-in port 57000
    // stays.
    QTest::newRow("loopback")
        << QStringList({"WALLCLIENT_SEARCH_BROADCAST=127.0.0.1:48000",
                        "WALLCLIENT_SEARCH_MULTICAST=127.0.0.1", "WALLCLIENT_SEARCH_LISTEN=47000",
                        "WALLCLIENT_SEARCH_JOIN=0", "WALLCLIENT_SEARCH_ONVIF=127.0.0.1:43702"})
        << "127.0.0.1:48000" << "127.0.0.1:57000" << 47000 << false << "127.0.0.1:43702";
    QTest::newRow("unreadable values keep the built-in ones")
        << QStringList({"WALLCLIENT_SEARCH_BROADCAST=localhost:1", "WALLCLIENT_SEARCH_MULTICAST=1.2.3.4:70000",
                        "WALLCLIENT_SEARCH_LISTEN=-1", "WALLCLIENT_SEARCH_JOIN=no",
                        "WALLCLIENT_SEARCH_ONVIF=camera.lan"})
        << "255.255.255.255:58000" << "239.250.250.250:57000" << 57000 << true << "239.255.255.250:3702";
}

void TestLanSearch::endpointsFromEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, broadcast);
    QFETCH(QString, multicast);
    QFETCH(int, listen);
    QFETCH(bool, join);
    QFETCH(QString, onvif);
    // The environment starts out empty and is filled from the row, so variables set on the test
    // machine have no effect.
    QProcessEnvironment env;
    for (const QString &v : variables)
        env.insert(v.section('=', 0, 0), v.section('=', 1));
    const SearchEndpoints e = SearchEndpoints::fromEnvironment(env);
    QCOMPARE(QStringLiteral("%1:%2").arg(e.broadcastAddress.toString()).arg(e.broadcastPort), broadcast);
    QCOMPARE(QStringLiteral("%1:%2").arg(e.multicastGroup.toString()).arg(e.multicastPort), multicast);
    QCOMPARE(int(e.listenPort), listen);
    QCOMPARE(e.joinGroup, join);
    QCOMPARE(QStringLiteral("%1:%2").arg(e.onvifAddress.toString()).arg(e.onvifPort), onvif);
}

QTEST_GUILESS_MAIN(TestLanSearch)
#include "tst_lansearch.moc"
