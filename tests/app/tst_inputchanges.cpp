#include <QTest>

#include <QLoggingCategory>

#include "app/inputchanges.h"
#include "tests/support/buildertable.h"
#include "tests/support/inputwalls.h"
#include "tests/support/logcapture.h"

using namespace InputWalls;

namespace {

QList<QByteArray> sent()
{
    return BuilderTable::takeOutgoing();
}

QString hex(const QString &text)
{
    return Commandlayer::stringToUnicode(text);
}

} // namespace

// Renames and the camera dialog's answer.
class TestInputChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void renameWritesOnlyItsWall_data();
    void renameWritesOnlyItsWall();
    void renameOutsideTheList();
    void matrixRename();


    void ipStreamInputsOffered_data();
    void ipStreamInputsOffered();
    void ipStreamAnswerReplacesMatchingInputs();
    void ipStreamAnswerKeepsAddressesOutOfTheLog();
};

void TestInputChanges::init()
{
    BuilderTable::openGate();
    // Three walls; wall 1 has only two channels.
    setWalls({{input(VGA, 0), input(HDMI, 1), input(DVI, 2)},
              {input(AV, 0), input(SDI, 1)},
              {input(DP, 0), input(DP, 1), input(DP, 2)}},
             0);
}

void TestInputChanges::renameWritesOnlyItsWall_data()
{
    QTest::addColumn<bool>("multiMachine");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("name");
    QTest::newRow("one processor, new name") << false << 0 << 2 << QStringLiteral("Desk 3");
    QTest::newRow("one processor, wall 2") << false << 2 << 1 << QStringLiteral("大屏");
    QTest::newRow("one processor, same name") << false << 0 << 1 << QStringLiteral("in 1");
    QTest::newRow("one processor, same name on wall 2") << false << 2 << 1 << QStringLiteral("in 1");
    QTest::newRow("processor per wall, new name") << true << 2 << 0 << QStringLiteral("大屏");
    QTest::newRow("processor per wall, same name") << true << 1 << 1 << QStringLiteral("in 1");
}

// A rename (or an item change that brings no new name) writes the channel of its own wall
// only; every other wall's list stays as it was.
void TestInputChanges::renameWritesOnlyItsWall()
{
    QFETCH(bool, multiMachine);
    QFETCH(int, wall);
    QFETCH(int, channel);
    QFETCH(QString, name);
    Globals::mulitMachineSplice = multiMachine;
    // The name goes to the input's place on the wall the processor stands on: that wall.
    Globals::currSWallIndex = wall;
    const QList<WallInputInfo> before = Globals::wallInputList;
    const bool renamed = name != Globals::getInputInfo(wall, channel).name;
    QVERIFY(InputChanges::renameInput(wall, wall, channel, name));

    QList<WallInputInfo> expected = before;
    expected[wall].inputs[channel].name = name;
    for (int w = 0; w < expected.size(); ++w)
        QVERIFY2(Globals::wallInputList.at(w) == expected.at(w), qPrintable(QString("wall %1").arg(w)));
    const QList<QByteArray> expectedSent = renamed
        ? QList<QByteArray>{"<config,board,input," + QByteArray::number(channel) + ",name," + hex(name).toLatin1() + ">"}
        : QList<QByteArray>();
    QCOMPARE(sent(), expectedSent);
}

void TestInputChanges::renameOutsideTheList()
{
    const QList<WallInputInfo> before = Globals::wallInputList;
    LogCapture log;
    QVERIFY(!InputChanges::renameInput(0, 0, 3, QStringLiteral("x")));
    QVERIFY(!InputChanges::renameInput(0, 0, -1, QStringLiteral("x")));
    QVERIFY(!InputChanges::renameInput(5, 0, 0, QStringLiteral("x")));
    QCOMPARE(Globals::wallInputList, before);
    QVERIFY(sent().isEmpty());
}

void TestInputChanges::matrixRename()
{
    Globals::matrixInputList = {input(VGA, 0), input(HDMI, 1)};
    QVERIFY(InputChanges::renameMatrixInput(1, QStringLiteral("Matrix B")));
    QCOMPARE(Globals::getMatrixInputInfo(1).name, QStringLiteral("Matrix B"));
    QVERIFY(!InputChanges::renameMatrixInput(2, QStringLiteral("x")));
    QCOMPARE(Globals::getMatrixInputCount(), 2);
    QVERIFY(sent().isEmpty());
}

void TestInputChanges::ipStreamInputsOffered_data()
{
    QTest::addColumn<QList<InputInfo>>("inputs");
    QTest::addColumn<bool>("share");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QList<int>>("offered");

    const QList<InputInfo> mixed{input(IPStream, 0), input(VGA, 1), input(IPStream, 2, false), input(IPStream, 3)};
    QTest::newRow("enabled IP-stream inputs only") << mixed << false << true << QList<int>{0, 3};
    QTest::newRow("last channel shared with the CBD card") << mixed << true << true << QList<int>{0};
    QTest::newRow("only the shared channel: dialog with nothing")
        << QList<InputInfo>{input(VGA, 0), input(IPStream, 1)} << true << true << QList<int>{};
    QTest::newRow("none enabled: no dialog")
        << QList<InputInfo>{input(VGA, 0), input(IPStream, 1, false)} << false << false << QList<int>{};
    QTest::newRow("no inputs") << QList<InputInfo>{} << true << false << QList<int>{};
}

void TestInputChanges::ipStreamInputsOffered()
{
    QFETCH(QList<InputInfo>, inputs);
    QFETCH(bool, share);
    QFETCH(bool, open);
    QFETCH(QList<int>, offered);

    setWalls({inputs});
    Globals::isCBDShareInCh = share;
    Globals::hasCBDWindow = share;
    const InputChanges::IPStreamOffer offer = InputChanges::ipStreamInputs(0);
    QCOMPARE(offer.open, open);
    QList<int> indexes;
    for (const InputInfo &in : offer.inputs)
        indexes << in.index;
    QCOMPARE(indexes, offered);
}

void TestInputChanges::ipStreamAnswerReplacesMatchingInputs()
{
    // Channel 2 carries the same index as channel 0.
    InputInfo twin = input(IPStream, 0);
    twin.name = QStringLiteral("twin");
    setWalls({{input(IPStream, 0), input(IPStream, 1, false), twin}, {input(IPStream, 0)}});

    InputInfo answer = input(IPStream, 0);
    answer.name = QStringLiteral("Lobby");
    answer.ipsSplitModel = 3;
    answer.ipcNames[0] = QStringLiteral("door");
    InputInfo stray = input(IPStream, 7);
    InputChanges::storeIPStreamInputs(0, {answer, stray});

    QCOMPARE(Globals::getInputInfo(0, 0), answer);
    QCOMPARE(Globals::getInputInfo(0, 2), answer);
    QCOMPARE(Globals::getInputInfo(0, 1), input(IPStream, 1, false));
    QCOMPARE(Globals::getInputInfo(1, 0), input(IPStream, 0)); // other walls untouched
    QCOMPARE(Globals::getInputInfoLenght(0), 3);
    QVERIFY(sent().isEmpty());
}

void TestInputChanges::ipStreamAnswerKeepsAddressesOutOfTheLog()
{
    setWalls({{input(IPStream, 0)}});
    InputInfo answer = input(IPStream, 0);
    answer.extraNames[0] = QStringLiteral("rtsp://viewer:hunter2@127.0.0.1:8554/a");
    answer.extraNames[3] = QStringLiteral("rtsp://viewer:hunter2@127.0.0.1:8554/d");
    // The subject here is the log line itself: its category is switched on whatever rules the
    // test runs under.
    QLoggingCategory::setFilterRules(QStringLiteral("wall.app.debug=true"));
    LogCapture log;
    InputChanges::storeIPStreamInputs(0, {answer});
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(log.contains(QStringLiteral("127.0.0.1:8554/a")));
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(QStringLiteral("hunter2")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("viewer")), qPrintable(line));
    }
    QCOMPARE(Globals::getInputInfo(0, 0).extraNames[0], answer.extraNames[0]);
}

QTEST_GUILESS_MAIN(TestInputChanges)
#include "tst_inputchanges.moc"
