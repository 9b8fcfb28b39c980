#include <QTest>

#include "tests/app/wallreadkit.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

// A scene cycle started on VideoWall 2 (wall 1) recalls its scenes only while the processor stands
// on VideoWall 2: Start is refused when it stands on VideoWall 1 already, and a cycle under way
// stops at its next recall once it moved; one box names the wall each time. A scene dialog
// answered after the wall shown changed names the wall it was opened on.
class tst_CycleBinding : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Moment { Never, BeforeStart, DuringTheCycle };
    Q_ENUM(Moment)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { QVERIFY(tearDownChecked()); }

    void cycleRecallsOnlyOnItsWall_data();
    void cycleRecallsOnlyOnItsWall();
    void sceneDialogNamesTheWallItWasOpenedOn();
};

Q_DECLARE_METATYPE(tst_CycleBinding::Moment)

namespace {

QStringList recalls(const QStringList &reached)
{
    return reached.filter(QRegularExpression(QStringLiteral("^<load,mode,")));
}

} // namespace

void tst_CycleBinding::init()
{
    QVERIFY(startTwoWalls());
    QVERIFY(linkedOnWall(1));
}

void tst_CycleBinding::cycleRecallsOnlyOnItsWall_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::newRow("the processor stays") << Never;
    QTest::newRow("the processor on VideoWall 1 before Start") << BeforeStart;
    QTest::newRow("the processor on VideoWall 1 during the cycle") << DuringTheCycle;
}

void tst_CycleBinding::cycleRecallsOnlyOnItsWall()
{
    QFETCH(Moment, moment);
    Permission user = Globals::getCurrentUser();
    user.machine.CycleMode = true;
    Globals::setCurrentUser(user);
    ModeInfo scene;
    scene.name = QStringLiteral("A");
    scene.number = 1;
    canvas()->setModelListAdd(scene);
    MsgBoxAnswerer boxes(true);
    bool ran = false;
    bool cyclingAtStart = false;
    bool cyclingAtEnd = true;
    bool eventTaken = true;
    QStringList beforeTheEvent;
    // The editor is modal: it is driven once it is up.
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *d = qobject_cast<CFGCirculatingModel *>(QApplication::activeModalWidget());
        if (!d || ran)
            return;
        ran = true;
        poll.stop();
        auto *scenes = d->findChild<QTableWidget *>(QStringLiteral("ModeList"));
        scenes->selectAll();
        d->findChild<QPushButton *>(QStringLiteral("btnAddItem"))->click();
        if (moment == BeforeStart)
            eventTaken = processorReportsWall(0);
        device->clearCommands();
        boxes.texts.clear();
        d->findChild<QPushButton *>(QStringLiteral("btnStartCycle"))->click();
        cyclingAtStart = d->isCycling();
        for (int t = 1; t <= 6; ++t)
            d->handleSingleClick();
        if (moment == DuringTheCycle) {
            beforeTheEvent = recalls(reachedTheProcessor());
            device->clearCommands();
            eventTaken = processorReportsWall(0);
            boxes.texts.clear();
            for (int t = 1; t <= 6; ++t)
                d->handleSingleClick();
        }
        cyclingAtEnd = d->isCycling();
        d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
    });
    poll.start();
    w->findChild<QAbstractButton *>(QStringLiteral("btnModePolling"))->click();
    QVERIFY(ran);
    QVERIFY(eventTaken);
    const QStringList sent = recalls(reachedTheProcessor());
    const QString refusal = QStringLiteral("This was made for VideoWall 2, but the processor was on VideoWall 1: nothing "
                                           "was sent or written.");
    switch (moment) {
    case Never:
        QVERIFY(cyclingAtStart && cyclingAtEnd);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QVERIFY2(!sent.isEmpty() && sent.filter(QStringLiteral("<load,mode,1,")) == sent, qPrintable(sent.join(' ')));
        break;
    case BeforeStart:
        QVERIFY(!cyclingAtStart && !cyclingAtEnd);
        QCOMPARE(boxes.texts, QStringList{refusal});
        QCOMPARE(sent, QStringList());
        break;
    case DuringTheCycle:
        QVERIFY(cyclingAtStart && !cyclingAtEnd);
        QVERIFY2(!beforeTheEvent.isEmpty() && beforeTheEvent.filter(QStringLiteral("<load,mode,1,")) == beforeTheEvent,
                 qPrintable(beforeTheEvent.join(' ')));
        QCOMPARE(boxes.texts, QStringList{refusal});
        QCOMPARE(sent, QStringList());
        break;
    }
}

// Save Scene opened on VideoWall 2; the processor moves to VideoWall 1 and, as the name is
// taken, counts one wall for a moment (a passing report): the box names VideoWall 2 as the
// operator saw it, not the page that index is under one wall.
void tst_CycleBinding::sceneDialogNamesTheWallItWasOpenedOn()
{
    Permission user = Globals::getCurrentUser();
    user.wallRights[1].SaveMode = true;
    Globals::setCurrentUser(user);
    MsgBoxAnswerer boxes(true);
    bool ran = false;
    bool eventTaken = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *d = qobject_cast<SaveModeDialog *>(QApplication::activeModalWidget());
        if (!d || ran)
            return;
        ran = true;
        poll.stop();
        // One wall, VideoWall 1 current; asked again, the processor's answer is held back.
        device->config().currentWall = 0;
        device->holdAnswersFrom("<webget,websplitnum", 0);
        processor->reply("<websplitnum,1,1,0>");
        eventTaken = QTest::qWaitFor([this] { return Globals::spliceNumber == 1 && Globals::currSWallIndex == 0 && canvas()->getWallInfo().workIndex == 0; }, 60000);
        boxes.texts.clear();
        d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        device->releaseAnswers();
    });
    poll.start();
    w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
    QVERIFY(ran);
    QVERIFY(eventTaken);
    QVERIFY(settle());
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("The dialog was opened on VideoWall 2, but VideoWall 1 is shown now: nothing was changed.")});
    QCOMPARE(reachedTheProcessor().filter(QRegularExpression(QStringLiteral("^<(save,mode|delete,mode|websave,webmodename|webdel)"))), QStringList());
}

QTEST_MAIN(tst_CycleBinding)
#include "tst_cyclebinding.moc"
