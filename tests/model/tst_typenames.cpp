#include <QTest>

#include "model/typenames.h"

class TestTypeNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void inputClasses_data();
    void inputClasses();
    void outputClasses_data();
    void outputClasses();
    void sourceKinds_data();
    void sourceKinds();
    void fallbacks();
};

void TestTypeNames::inputClasses_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "MX_IN";
    QTest::newRow("2") << 2 << "MIN";
    QTest::newRow("3") << 3 << "SDI";
    QTest::newRow("4") << 4 << "HDBASET";
    QTest::newRow("5") << 5 << "FIBRE";
    QTest::newRow("6") << 6 << "H26x";
    QTest::newRow("7") << 7 << "DP/HDMI1.4";
}

void TestTypeNames::inputClasses()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(TypeNames::getInputTypeName(code), name);
    QCOMPARE(TypeNames::getInputTypeByName(name), code);
}

void TestTypeNames::outputClasses_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("129") << 129 << "MX-OUT";
    QTest::newRow("130") << 130 << "MOUT";
    QTest::newRow("131") << 131 << "SDI";
    QTest::newRow("132") << 132 << "HDBASET";
    QTest::newRow("133") << 133 << "FIBRE";
    QTest::newRow("134") << 134 << "H26x";
    QTest::newRow("135") << 135 << "PJ";
    QTest::newRow("128 outside") << 128 << "error";
    QTest::newRow("136 outside") << 136 << "error";
    QTest::newRow("1 is an input class") << 1 << "error";
}

void TestTypeNames::outputClasses()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(TypeNames::getOutputTypeName(code), name);
}

void TestTypeNames::sourceKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::newRow("VGA") << 1 << "VGA" << 0;
    QTest::newRow("AV") << 2 << "AV" << 1;
    QTest::newRow("YPbPr") << 3 << "YPbPr" << 2;
    QTest::newRow("DVI") << 4 << "DVI" << 3;
    QTest::newRow("HDMI") << 5 << "HDMI" << 4;
    QTest::newRow("SDI") << 6 << "SDI" << 5;
    QTest::newRow("S-Video") << 10 << "S-Video" << 6;
    QTest::newRow("IP Stream") << 7 << "IP Stream" << 7;
    QTest::newRow("DP") << 8 << "DP/HDMI1.4" << 8;
    QTest::newRow("Ethernet") << 11 << "Ethernet" << 9;
    QTest::newRow("Fiber") << 12 << "Fiber" << 10;
}

void TestTypeNames::sourceKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, position);
    QCOMPARE(TypeNames::getSourceTypeName(kind), name);
    QCOMPARE(TypeNames::getSourceTypeByName(name), kind);
    QCOMPARE(TypeNames::getSourceToIndex(kind), position);
    QCOMPARE(TypeNames::getIndexToSource(position), kind);
    QCOMPARE(TypeNames::getIndexToSource(TypeNames::getSourceToIndex(kind)), kind);
}

void TestTypeNames::fallbacks()
{
    QCOMPARE(TypeNames::getInputTypeName(0), QStringLiteral("ERROR"));
    QCOMPARE(TypeNames::getInputTypeName(8), QStringLiteral("ERROR"));
    QCOMPARE(TypeNames::getInputTypeByName(QStringLiteral("mx_in")), 1);
    QCOMPARE(TypeNames::getInputTypeByName(QStringLiteral("FIBER")), 1);
    QCOMPARE(TypeNames::getSourceTypeName(9), QStringLiteral("error"));
    QCOMPARE(TypeNames::getSourceTypeName(0), QStringLiteral("error"));
    QCOMPARE(TypeNames::getSourceTypeByName(QString()), 2);
    QCOMPARE(TypeNames::getSourceTypeByName(QStringLiteral("hdmi")), 2);
    QCOMPARE(TypeNames::getSourceTypeByName(QStringLiteral("Fibre")), 2);
    QCOMPARE(TypeNames::getSourceToIndex(9), 0);
    QCOMPARE(TypeNames::getSourceToIndex(-1), 0);
    QCOMPARE(TypeNames::getIndexToSource(11), 5);
    QCOMPARE(TypeNames::getIndexToSource(-1), 5);
}

QTEST_GUILESS_MAIN(TestTypeNames)
#include "tst_typenames.moc"
