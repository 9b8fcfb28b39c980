/*
 * Table-driven test of how NetSegment::compare judges two IPv4 address texts by their first three
 * parts. Each row of the data function feeds one run of the test, which fetches the columns by
 * name. Rows with a short, non-numeric, IPv6 or out-of-range address expect Unknown, not
 * Different.
 */
#include <QTest>

#include "link/netsegment.h"

// Lets the enum travel through QVariant as a test column; the macro has to stand at global scope.
Q_DECLARE_METATYPE(NetSegment::Result)

class TestNetSegment : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("card");
        QTest::addColumn<NetSegment::Result>("result");
        QTest::newRow("same /24") << "192.168.3.100" << "192.168.3.7" << NetSegment::Same;
        QTest::newRow("third part differs") << "192.168.3.100" << "192.168.1.20" << NetSegment::Different;
        // Only the third parts agree: another network all the same.
        QTest::newRow("third part alone agrees") << "192.168.3.100" << "10.0.3.5" << NetSegment::Different;
        QTest::newRow("second part differs") << "192.168.3.100" << "192.169.3.100" << NetSegment::Different;
        // 003 counts as the number 3, so comparing the parts as text would fail here.
        QTest::newRow("leading zeros") << "192.168.003.100" << "192.168.3.1" << NetSegment::Same;
        QTest::newRow("loopback") << "127.0.0.1" << "127.0.0.1" << NetSegment::Same;
        QTest::newRow("blanks around") << " 127.0.0.1" << "127.0.0.9 " << NetSegment::Same;
        QTest::newRow("short device address") << "192.168" << "192.168.3.1" << NetSegment::Unknown;
        QTest::newRow("short card address") << "192.168.3.100" << "192" << NetSegment::Unknown;
        QTest::newRow("empty device address") << "" << "192.168.3.1" << NetSegment::Unknown;
        QTest::newRow("name, not address") << "processor.local" << "192.168.3.1" << NetSegment::Unknown;
        QTest::newRow("IPv6 card") << "127.0.0.1" << "::1" << NetSegment::Unknown;
        // Both third parts are 300, so without a range check this pair would look like Same.
        QTest::newRow("part above 255") << "192.168.300.1" << "192.168.300.2" << NetSegment::Unknown;
    }

    void compare()
    {
        QFETCH(QString, device);
        QFETCH(QString, card);
        QFETCH(NetSegment::Result, result);
        QCOMPARE(NetSegment::compare(device, card), result);
    }
};

QTEST_GUILESS_MAIN(TestNetSegment)
#include "tst_netsegment.moc"
