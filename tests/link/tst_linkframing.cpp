// Datagram shapes and the acceptance rule of the UDP link.
#include "link/linkframing.h"
#include "tests/support/fakeprocessor.h"

#include <QTest>

// Qt Test runs each test slot once per row of the table its _data slot fills. Columns are fetched
// by name and type, so renaming or retyping one there means changing its QFETCH too.
class TestLinkFraming : public QObject
{
    Q_OBJECT
private slots:
    void datagrams_data();
    void datagrams();
    void addressBytes_data();
    void addressBytes();
    void acceptReply_data();
    void acceptReply();
};

void TestLinkFraming::datagrams_data()
{
    QTest::addColumn<int>("messageBytes");
    // Whole datagrams, the 8 header bytes included; the length of this list is also the expected
    // datagram count.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<int>("type");

    // 10 bytes are padded to 15, and with the header that makes 23.
    QTest::newRow("10-byte command padded") << 10 << QList<int>{23} << QList<int>{0} << 0x0004;
    QTest::newRow("15-byte command unpadded") << 15 << QList<int>{23} << QList<int>{0} << 0x0004;
    QTest::newRow("1-byte command") << 1 << QList<int>{23} << QList<int>{0} << 0x0004;
    // 253 is the longest message that still goes as a command (type 4); one byte more turns it
    // into a chunk (type 8).
    QTest::newRow("253 bytes one command") << 253 << QList<int>{261} << QList<int>{0} << 0x0004;
    QTest::newRow("254 bytes one chunk") << 254 << QList<int>{262} << QList<int>{0} << 0x0008;
    QTest::newRow("1300 bytes one chunk") << 1300 << QList<int>{1308} << QList<int>{0} << 0x0008;
    // An exact multiple of 1300 must not produce an empty third chunk. The second offset, 0x0514,
    // is 1300.
    QTest::newRow("2600 bytes two chunks")
        << 2600 << QList<int>{1308, 1308} << QList<int>{0x0000, 0x0514} << 0x0008;
    // The last chunk holds one byte, so 8 + 1 = 9: chunks are not padded as commands are.
    QTest::newRow("2601 bytes three chunks")
        << 2601 << QList<int>{1308, 1308, 9} << QList<int>{0x0000, 0x0514, 0x0A28} << 0x0008;
    QTest::newRow("4100 bytes four chunks")
        << 4100 << QList<int>{1308, 1308, 1308, 208} << QList<int>{0, 1300, 2600, 3900} << 0x0008;
}

void TestLinkFraming::datagrams()
{
    QFETCH(int, messageBytes);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, offsets);
    QFETCH(int, type);

    const QByteArray message = FakeProcessor::pattern(messageBytes);
    QCOMPARE(LinkFraming::datagramCount(messageBytes), sizes.size());
    QByteArray carried;
    for (int i = 0; i < sizes.size(); ++i) {
        const QByteArray d = LinkFraming::datagram(message, i, QStringLiteral("127.0.0.1"));
        QCOMPARE(d.size(), sizes.at(i));
        // Read as unsigned: where char is signed, a byte of 0x80 or more would spread its sign
        // into the high byte.
        const auto *b = reinterpret_cast<const uchar *>(d.constData());
        QCOMPARE(int(b[0] << 8 | b[1]), type);
        QCOMPARE(int(b[2] << 8 | b[3]), offsets.at(i));
        QCOMPARE(d.mid(4, 4), QByteArray::fromHex("7f000001"));
        carried += d.mid(8);
    }
    // The payloads put together are the message, then zero padding up to 15 bytes.
    QCOMPARE(carried.left(messageBytes), message);
    // Taking everything after the message also catches surplus bytes: 10 bytes must leave exactly
    // 5 zeros, 15 or more must leave nothing.
    QCOMPARE(carried.mid(messageBytes), QByteArray(qMax(0, 15 - messageBytes), '\0'));
    // The index just past the last datagram gives an empty array, not a bare header.
    QVERIFY(LinkFraming::datagram(message, sizes.size(), QStringLiteral("127.0.0.1")).isEmpty());
}

void TestLinkFraming::addressBytes_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("default processor") << "192.168.3.100" << QByteArray::fromHex("c0a80364");
    QTest::newRow("loopback") << "127.0.0.1" << QByteArray::fromHex("7f000001");
    // Missing numbers count as zeros at the end, unlike the classic inet_aton reading, which makes
    // this 10.0.0.1.
    QTest::newRow("short text") << "10.1" << QByteArray::fromHex("0a010000");
    // Still four bytes, so the payload stays at offset 8.
    QTest::newRow("empty") << "" << QByteArray::fromHex("00000000");
}

void TestLinkFraming::addressBytes()
{
    QFETCH(QString, ip);
    QFETCH(QByteArray, bytes);
    QCOMPARE(LinkFraming::addressBytes(ip), bytes);
}

void TestLinkFraming::acceptReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("accepted");

    // Type 4, offset 0, then the address 127.0.0.1.
    const QByteArray h = QByteArray::fromHex("000400007f000001");
    QTest::newRow("from the processor") << h + "<a,b>" << "127.0.0.1" << "127.0.0.1" << true;
    QTest::newRow("offset bytes ignored")
        << QByteArray::fromHex("000412347f000001") + "<a,b>" << "127.0.0.1" << "127.0.0.1" << true;
    QTest::newRow("one payload byte") << h + "x" << "127.0.0.1" << "127.0.0.1" << true;
    // Eight bytes are refused and nine accepted: a reply needs at least one payload byte.
    QTest::newRow("header only") << h << "127.0.0.1" << "127.0.0.1" << false;
    QTest::newRow("short") << h.left(5) << "127.0.0.1" << "127.0.0.1" << false;
    QTest::newRow("chunk type") << QByteArray::fromHex("000800007f000001") + "<a,b>" << "127.0.0.1"
                                << "127.0.0.1" << false;
    QTest::newRow("other address in header")
        << QByteArray::fromHex("000400007f000002") + "<a,b>" << "127.0.0.1" << "127.0.0.1" << false;
    // The header matches here, so only the socket's sender address can refuse it.
    QTest::newRow("forged header, other sender") << h + "<a,b>" << "127.0.0.2" << "127.0.0.1" << false;
    // Refused although the numbers are equal: the configured text must be written without leading
    // zeros for replies to pass.
    QTest::newRow("configured with leading zeros") << h + "<a,b>" << "127.0.0.1" << "127.000.0.1"
                                                   << false;
    // A dual-stack socket reports IPv4 senders in this form, so it has to count as the same
    // address.
    QTest::newRow("v4-mapped sender") << h + "<a,b>" << "::ffff:127.0.0.1" << "127.0.0.1" << true;
}

void TestLinkFraming::acceptReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(QString, configured);
    QFETCH(bool, accepted);
    QCOMPARE(LinkFraming::acceptReply(datagram, QHostAddress(sender), configured), accepted);
}

QTEST_APPLESS_MAIN(TestLinkFraming)
#include "tst_linkframing.moc"
