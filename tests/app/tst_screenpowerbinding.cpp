#include <QTest>

#include "tests/app/wallreadkit.h"
#include "display/cfgscreencontrol.h"
#include "display/screenpower.h"

#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

// The display units of VideoWall 2 (wall 1) switched through the processor, from the screen
// dialog opened on it or by the wall's "Open" sequence, while the processor moves to VideoWall 1:
// the commands go while it stands on VideoWall 2, and not after; one box names the wall.
class tst_ScreenPowerBinding : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Action { ScreenDialogOn, WallSequenceOpen };
    Q_ENUM(Action)
    enum Event { Nothing, ProcessorTakesWallZero, OneWallThenTwo };
    Q_ENUM(Event)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { QVERIFY(tearDownChecked()); }

    void powerGoesToTheWallItWasMadeFor_data();
    void powerGoesToTheWallItWasMadeFor();

private:
    bool happen(Event event);
};

Q_DECLARE_METATYPE(tst_ScreenPowerBinding::Action)
Q_DECLARE_METATYPE(tst_ScreenPowerBinding::Event)

namespace {

const char kPowerPrefix[] = "<extend,send,screen,control,";

// VideoWall 2's units, switched through the processor: one command a screen.
void setPowerThroughTheProcessor()
{
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(1);
    s.ctrlFlagA = false;
    s.ctrlFlagB = true;
    s.ctrlDelay = 50;
    s.openCmd = s.openCmdB = QStringList{"01 11", "02 12", "03 13"};
    s.closeCmd = s.closeCmdB = QStringList{"0a", "0b", "0c"};
    s.usePcPort = false;
    Globals::setScreenCtrlInfo(s, 1);
}

QStringList powerCommands(const QStringList &reached)
{
    return reached.filter(QLatin1String(kPowerPrefix));
}

} // namespace

void tst_ScreenPowerBinding::init()
{
    QVERIFY(startTwoWalls());
    QVERIFY(linkedOnWall(1));
    setPowerThroughTheProcessor();
}

bool tst_ScreenPowerBinding::happen(Event event)
{
    switch (event) {
    case Nothing:
        return true;
    case ProcessorTakesWallZero:
        return processorReportsWall(0);
    case OneWallThenTwo:
        return passingOneWallReport(0) && Globals::currSWallIndex == 0 && Globals::spliceNumber == 2;
    }
    return false;
}

void tst_ScreenPowerBinding::powerGoesToTheWallItWasMadeFor_data()
{
    addRowsOfEveryPair<tst_ScreenPowerBinding::Action, tst_ScreenPowerBinding::Event>("action", "event");
}

// The screen dialog stands while the event comes, then the operator switches two screens on.
// The wall sequence is under way (its first command sent) when the event comes.
void tst_ScreenPowerBinding::powerGoesToTheWallItWasMadeFor()
{
    QFETCH(Action, action);
    QFETCH(Event, event);
    MsgBoxAnswerer boxes(true);
    quint64 writesBefore = 0;
    QString failure;
    if (action == ScreenDialogOn) {
        failure = QStringLiteral("the dialog did not run");
        w->launcherRun = [&](QDialog *d) {
            auto *dialog = qobject_cast<CFGScreenControl *>(d);
            if (!dialog)
                return 0;
            if (!happen(event)) {
                failure = QStringLiteral("the event was not taken");
                return 0;
            }
            device->clearCommands();
            boxes.texts.clear();
            writesBefore = Globals::writeMark();
            auto *t = dialog->findChild<QTableWidget *>(QStringLiteral("tviewScreen"));
            t->item(0, 0)->setCheckState(Qt::Checked); // screen 1
            t->item(0, 2)->setCheckState(Qt::Checked); // screen 2
            dialog->findChild<QPushButton *>(QStringLiteral("pbtnScnOpen"))->click();
            failure.clear();
            return 0;
        };
        w->findChild<QToolButton *>(QStringLiteral("btnScnOpenClose"))->click();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    } else {
        // The sequence's steps are taken here, one by one: its own pace never comes.
        ScreenCtrlInfo s = Globals::getScreenCtrlInfo(1);
        s.ctrlDelay = 3600000;
        Globals::setScreenCtrlInfo(s, 1);
        device->clearCommands();
        w->findChild<QAbstractButton *>(QStringLiteral("btnSpliceOpen"))->click();
        const QTimer *sequence = w->findChild<ScreenPower *>()->sequenceTimer();
        QVERIFY(sequence->isActive());
        w->sendIntervalTimer();
        QVERIFY(device->waitForCommand(QStringLiteral("<extend,send,screen,control,1,0111>")));
        QVERIFY(happen(event));
        boxes.texts.clear();
        // The rest of the sequence, or its stop when the processor stands on the other wall.
        for (int step = 0; step < 2 && sequence->isActive(); ++step)
            w->sendIntervalTimer();
        QVERIFY(!sequence->isActive());
    }
    const QStringList sent = powerCommands(reachedTheProcessor());
    const QStringList refusals = boxes.texts.filter(QStringLiteral("VideoWall 2"));
    if (event == Nothing) {
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QCOMPARE(sent, action == ScreenDialogOn
                           ? (QStringList{"<extend,send,screen,control,1,0111>", "<extend,send,screen,control,1,0212>"})
                           : (QStringList{"<extend,send,screen,control,1,0111>", "<extend,send,screen,control,1,0212>",
                                          "<extend,send,screen,control,1,0313>"}));
        return;
    }
    // What the sequence sent before the processor moved is all that went.
    QCOMPARE(sent, action == ScreenDialogOn ? QStringList() : QStringList{"<extend,send,screen,control,1,0111>"});
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(refusals.size(), 1);
    if (action == ScreenDialogOn)
        QCOMPARE(Globals::writeMark(), writesBefore);
    else
        QVERIFY2(refusals.first().contains(QStringLiteral("Screens 2, 3 were not switched")), qPrintable(refusals.first()));
}

QTEST_MAIN(tst_ScreenPowerBinding)
#include "tst_screenpowerbinding.moc"
