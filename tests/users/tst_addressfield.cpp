/*
 * Pins down how AddressField normalises a dotted address and derives a gateway from one. Qt Test
 * pairs a slot with the _data slot of the same name and runs it once for every row, so a new case
 * needs only a new row. The two gateway functions agree on ordinary addresses and differ on odd
 * input: one reads the parts as numbers, the other keeps their text.
 */
#include <QTest>

#include "users/addressfield.h"

class TestAddressField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void canonical_data();
    void canonical();
    void gatewayFromNumbers_data();
    void gatewayFromNumbers();
    void gatewayFromText_data();
    void gatewayFromText();
};

void TestAddressField::canonical_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "192.168.3.100" << "192.168.3.100";
    QTest::newRow("edges") << "0.0.0.0" << "0.0.0.0";
    QTest::newRow("all 255") << "255.255.255.255" << "255.255.255.255";
    // Parts are read as decimal, so 010 becomes 10 and not the octal 8.
    QTest::newRow("leading zeros dropped") << "010.001.002.003" << "10.1.2.3";
    QTest::newRow("part over 255") << "999.1.1.1" << "";
    QTest::newRow("256") << "1.1.1.256" << "";
    // Three dots alone make four blank parts; a blank part is refused, and refusal is an empty
    // string.
    QTest::newRow("empty mask field") << "..." << "";
    QTest::newRow("missing part") << "1.2.3." << "";
    QTest::newRow("three parts") << "1.2.3" << "";
    QTest::newRow("five parts") << "1.2.3.4.5" << "";
    QTest::newRow("sign") << "+1.2.3.4" << "";
    QTest::newRow("minus") << "1.-2.3.4" << "";
    QTest::newRow("blank inside") << "1.2 .3.4" << "";
    QTest::newRow("empty") << "" << "";
}

void TestAddressField::canonical()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AddressField::canonical(text), expected);
}

void TestAddressField::gatewayFromNumbers_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("typed") << "10.0.0.7" << "10.0.0.1";
    QTest::newRow("stored default") << "192.168.3.100" << "192.168.3.1";
    QTest::newRow("cleared field") << "..." << "0.0.0.1";
    QTest::newRow("zeros read as numbers") << "192.168.003.100" << "192.168.3.1";
    // A part that is no number counts as 0 and the last part becomes 1: ab.1.2.3 gives 0.1.2.1.
    QTest::newRow("not a number") << "ab.1.2.3" << "0.1.2.1";
    QTest::newRow("short") << "7" << "7.0.0.1";
}

void TestAddressField::gatewayFromNumbers()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QCOMPARE(AddressField::gatewayFromNumbers(address), gateway);
}

void TestAddressField::gatewayFromText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("stored default") << "192.168.3.100" << "192.168.3.1";
    QTest::newRow("typed") << "10.0.0.7" << "10.0.0.1";
    // The leading parts are copied unchanged, so 003 stays 003 where gatewayFromNumbers() gives 3.
    QTest::newRow("zeros kept as text") << "192.168.003.100" << "192.168.003.1";
    QTest::newRow("two parts") << "10.0" << "";
    QTest::newRow("empty") << "" << "";
}

void TestAddressField::gatewayFromText()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QCOMPARE(AddressField::gatewayFromText(address), gateway);
}

QTEST_APPLESS_MAIN(TestAddressField)
#include "tst_addressfield.moc"
