#include <QRegularExpression>
#include <QTest>

#include "model/chassisfile.h"
#include "model/globals.h"
#include "tests/support/tempprogramroot.h"

namespace {
const char kFile[] = "platforms/machineBackboard.txt";

QStringList names()
{
    QStringList n;
    for (int i = 0; i < Globals::getBackboardCount(); ++i)
        n << Globals::getBackboardInfo(i).backboardName;
    return n;
}

BackboardInfo chassis(const QString &name, int a, int b, int c, int d)
{
    BackboardInfo info;
    info.backboardName = name;
    info.backboardCh = {a, b, c, d};
    return info;
}
} // namespace

Q_DECLARE_METATYPE(BackboardInfo)

class TestChassisFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void parse_data();
    void parse();
    void createdWhenMissing();
    void installerLinesAdded();
    void emptyFileKeepsList();
    void commentsOnlyEmptyList();

private:
    QScopedPointer<TempProgramRoot> m_root;
};

void TestChassisFile::init()
{
    m_root.reset();
    m_root.reset(new TempProgramRoot);
    Globals::backboardList.clear();
}

void TestChassisFile::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<BackboardInfo>("expected");

    QTest::newRow("documented form") << "backboardName:{2U 4Wins};backboardCh:{5,6,7,8}" << true
                                     << chassis("2U 4Wins", 5, 6, 7, 8);
    QTest::newRow("extra channels") << "backboardName:{X};backboardCh:{1,2,3,4,5}" << true
                                    << chassis("X", 1, 2, 3, 4);
    QTest::newRow("channel not a number") << "backboardName:{X};backboardCh:{1,a,3,4}" << true
                                          << chassis("X", 1, 0, 3, 4);
    QTest::newRow("comment") << "####example backboardName:{1U 1Wins};backboardCh:{1,2,3,4}" << false
                             << BackboardInfo{};
    QTest::newRow("name keyword only") << "backboardName:{X}" << false << BackboardInfo{};
    QTest::newRow("channel keyword only") << "backboardCh:{1,2,3,4}" << false << BackboardInfo{};
    QTest::newRow("no ';'") << "backboardName:{X},backboardCh:{1,2,3,4}" << false << BackboardInfo{};
    QTest::newRow("no ':' in the name part") << "backboardName{X};backboardCh:{1,2,3,4}" << false
                                             << BackboardInfo{};
    QTest::newRow("no ':' in the channel part") << "backboardName:{X};backboardCh{1,2,3,4}" << false
                                                << BackboardInfo{};
    QTest::newRow("three channels") << "backboardName:{X};backboardCh:{1,2,3}" << false << BackboardInfo{};
}

void TestChassisFile::parse()
{
    QFETCH(QString, line);
    QFETCH(bool, taken);
    QFETCH(BackboardInfo, expected);
    if (!taken && !line.contains("####example"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ChassisFile::parse -> line skipped"));
    const QList<BackboardInfo> list = ChassisFile::parse({line});
    QCOMPARE(list.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(list.first(), expected);
}

void TestChassisFile::createdWhenMissing()
{
    Globals::loadMachineBackboard();
    QCOMPARE(m_root->read(kFile),
             QByteArray("####example backboardName:{1U 1Wins};backboardCh:{1,2,3,4}\n"
                        "backboardName:{1U 2Wins};backboardCh:{8,9,10,11}\n"
                        "backboardName:{1.5U 2Wins};backboardCh:{27,28,29,30}\n"));
    QCOMPARE(Globals::backboardList,
             (QList<BackboardInfo>{chassis("1U 2Wins", 8, 9, 10, 11), chassis("1.5U 2Wins", 27, 28, 29, 30)}));
    // Chassis 11 is the file's first entry.
    QCOMPARE(Globals::getBackboardChannel(11, 0), 8);
    QCOMPARE(Globals::getBackboardChannel(12, 3), 30);
}

void TestChassisFile::installerLinesAdded()
{
    Globals::loadMachineBackboard();
    QByteArray text = m_root->read(kFile);
    text += "backboardName:{2U 4Wins};backboardCh:{5,6,7,8}\n";
    text += "backboardName:{broken};backboardCh:{5,6}\n";
    text += "some note\n";
    QVERIFY(m_root->write(kFile, text));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line skipped \\(fewer than four channels\\).*broken"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line skipped \\(not a chassis line\\).*some note"));
    Globals::loadMachineBackboard();
    QCOMPARE(names(), (QStringList{"1U 2Wins", "1.5U 2Wins", "2U 4Wins"}));
    QCOMPARE(Globals::getBackboardChannel(13, 2), 7);
    // The file is read again from scratch, not appended to the list.
    Globals::loadMachineBackboard();
    QCOMPARE(Globals::getBackboardCount(), 3);
}

void TestChassisFile::emptyFileKeepsList()
{
    Globals::backboardList = {chassis("kept", 1, 2, 3, 4)};
    QVERIFY(m_root->write(kFile, QByteArray()));
    Globals::loadMachineBackboard();
    QCOMPARE(names(), QStringList{"kept"});
    QCOMPARE(m_root->read(kFile), QByteArray());
}

void TestChassisFile::commentsOnlyEmptyList()
{
    Globals::backboardList = {chassis("old", 1, 2, 3, 4)};
    QVERIFY(m_root->write(kFile, "####example backboardName:{A};backboardCh:{1,2,3,4}\n"));
    Globals::loadMachineBackboard();
    QVERIFY(Globals::backboardList.isEmpty());
}

QTEST_GUILESS_MAIN(TestChassisFile)
#include "tst_chassisfile.moc"
