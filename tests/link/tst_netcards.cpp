/*
 * Checks how NetCards turns a list of network interfaces into selectable entries, using hand-built
 * sources so that results do not depend on the machine's own adapters. The helpers make those
 * sources, and the tests pass them through NetCards::build and compare the labels, cards and
 * current index. The prefix test for virtual adapters is also checked directly, because build is
 * expected to drop such cards. Only the interface lookup test touches a real interface, the
 * loopback, and it is skipped where none is named lo.
 */
#include <QTest>

#include "link/netcards.h"

namespace {

// Sets only the IP, so the entry carries no netmask or broadcast address. QHostAddress parses IPv4
// and IPv6 text alike.
QNetworkAddressEntry entry(const QString &ip)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(ip));
    return e;
}

// Addresses from the documentation ranges: they are only listed, never reached.
NetCardSource card(const QString &name, const QString &human, const QString &hardware,
                   const QStringList &addresses)
{
    NetCardSource s;
    s.name = name;
    s.humanReadableName = human;
    s.hardwareAddress = hardware;
    for (const QString &a : addresses)
        s.addressEntries << entry(a);
    return s;
}

} // namespace

class TestNetCards : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void virtualAdapters_data();
    void virtualAdapters();
    void listEntriesAndLabels();
    void storedCardIsCurrent_data();
    void storedCardIsCurrent();
    void emptyList();
    void interfaceOfEntry();
};

// Qt Test pairs this with virtualAdapters() through the _data suffix, and the column names and
// types must match the QFETCH calls there.
void TestNetCards::virtualAdapters_data()
{
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<bool>("isVirtual");
    QTest::newRow("00:05:69") << "00:05:69:01:02:03" << true;
    QTest::newRow("00:0C:29") << "00:0C:29:12:34:56" << true;
    // Same address as the row above in lower case, so the prefix match must ignore case.
    QTest::newRow("00:0c:29 lower") << "00:0c:29:12:34:56" << true;
    QTest::newRow("00:50:56") << "00:50:56:01:02:03" << true;
    QTest::newRow("00:1C:14 upper, table lower") << "00:1C:14:01:02:03" << true;
    QTest::newRow("00:1C:42") << "00:1C:42:01:02:03" << true;
    QTest::newRow("00:03:FF") << "00:03:FF:01:02:03" << true;
    QTest::newRow("00:0F:4B") << "00:0F:4B:01:02:03" << true;
    QTest::newRow("00:16:3E") << "00:16:3E:01:02:03" << true;
    QTest::newRow("08:00:27") << "08:00:27:AA:BB:CC" << true;
    QTest::newRow("real card") << "3C:52:82:01:02:03" << false;
    // Holds 00:05:69 from index 3 rather than at the start, so a plain substring search would
    // wrongly report it as virtual.
    QTest::newRow("prefix past eight characters") << "3C:00:05:69:02:03" << false;
    QTest::newRow("no hardware address") << "" << false;
}

void TestNetCards::virtualAdapters()
{
    QFETCH(QString, hardware);
    QFETCH(bool, isVirtual);
    QCOMPARE(NetCards::isVirtualAdapter(hardware), isVirtual);
}

void TestNetCards::listEntriesAndLabels()
{
    // Five sources yield three entries: lo, vm0 and vbox are dropped, eth0 loses its IPv6 address
    // but gives one entry for each of its two IPv4 addresses, and wlan0 gives one.
    const QList<NetCardSource> sources{
        card("lo", "lo", "00:00:00:00:00:00", {"127.0.0.1", "::1"}),
        card("vm0", "VMware", "00:50:56:C0:00:01", {"192.0.2.50"}),
        card("eth0", "Ethernet", "3C:52:82:01:02:03", {"fe80::1", "192.0.2.20", "198.51.100.7"}),
        card("vbox", "VirtualBox", "08:00:27:00:00:01", {"203.0.113.9"}),
        card("wlan0", "Wi-Fi", "A4:C3:F0:01:02:03", {"203.0.113.30"}),
    };
    const NetCardList list = NetCards::build(sources, QString(), "TestNetCards");
    QCOMPARE(list.labels, QStringList({"Ethernet[192.0.2.20]", "Ethernet[198.51.100.7]",
                                       "Wi-Fi[203.0.113.30]"}));
    QCOMPARE(list.cards.size(), 3);
    QCOMPARE(list.cards.at(0).name, QString("eth0"));
    // Labels and cards share indexes: entry 1 is eth0 again, with its second address.
    QCOMPARE(list.cards.at(1).ip, QString("198.51.100.7"));
    QCOMPARE(list.cards.at(2).name, QString("wlan0"));
    QCOMPARE(list.current, 0);
}

void TestNetCards::storedCardIsCurrent_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("current");
    QTest::newRow("second address") << "198.51.100.7" << 1;
    QTest::newRow("other card") << "203.0.113.30" << 2;
    QTest::newRow("card gone") << "192.0.2.99" << 0;
    // The address exists in the sources, but vm0 is filtered out, so it counts as not found and
    // the index falls back to 0.
    QTest::newRow("virtual card's address") << "192.0.2.50" << 0;
    QTest::newRow("nothing stored") << "" << 0;
}

void TestNetCards::storedCardIsCurrent()
{
    QFETCH(QString, stored);
    QFETCH(int, current);
    const QList<NetCardSource> sources{
        card("vm0", "VMware", "00:50:56:C0:00:01", {"192.0.2.50"}),
        card("eth0", "Ethernet", "3C:52:82:01:02:03", {"192.0.2.20", "198.51.100.7"}),
        card("wlan0", "Wi-Fi", "A4:C3:F0:01:02:03", {"203.0.113.30"}),
    };
    QCOMPARE(NetCards::build(sources, stored, "TestNetCards").current, current);
}

void TestNetCards::emptyList()
{
    const QList<NetCardSource> sources{
        card("lo", "lo", "00:00:00:00:00:00", {"127.0.0.1"}),
        card("vm0", "VMware", "00:0C:29:00:00:01", {"192.0.2.50"}),
    };
    const NetCardList list = NetCards::build(sources, QStringLiteral("192.0.2.50"), "TestNetCards");
    QVERIFY(list.cards.isEmpty());
    QVERIFY(list.labels.isEmpty());
    // With no entries there is no first card to fall back to, so current is -1 instead of 0.
    QCOMPARE(list.current, -1);
    QVERIFY(!NetCards::interfaceOf(list.cards, "vm0", "192.0.2.50").isValid());
}

void TestNetCards::interfaceOfEntry()
{
    const QNetworkInterface lo = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    if (!lo.isValid())
        QSKIP("no loopback interface named lo");
    // The eth0 entry holds a default-constructed, invalid interface, which lets the checks tell
    // which entry was returned.
    const QList<NetCardInfo> cards{{"eth0", "192.0.2.20", QNetworkInterface()},
                                   {"lo", "192.0.2.21", lo}};
    QCOMPARE(NetCards::interfaceOf(cards, "lo", "192.0.2.21").name(), QString("lo"));
    // Name and address must both match; otherwise the first entry's interface.
    QVERIFY(!NetCards::interfaceOf(cards, "lo", "192.0.2.20").isValid());
    // With the order swapped, the fallback yields a valid interface, which shows that the first
    // entry is returned and not just an empty result.
    const QList<NetCardInfo> loFirst{cards.at(1), cards.at(0)};
    QCOMPARE(NetCards::interfaceOf(loFirst, "gone", "192.0.2.99").name(), QString("lo"));
}

QTEST_GUILESS_MAIN(TestNetCards)
#include "tst_netcards.moc"
