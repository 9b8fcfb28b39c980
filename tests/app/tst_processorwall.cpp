#include <QTest>

#include "tests/app/canvasdrop.h"
#include "tests/app/wallreadkit.h"
#include "tests/app/whenshown.h"
#include "app/treewidget.h"
#include "wall/workwinframe.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDrag>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItemIterator>

#include <optional>

// VideoWall 2 (wall 1, 1 x 3) is shown and read whole when the processor stands on VideoWall 1
// (wall 0, 2 x 2) and the client reads it: the canvas and the Source tree show VideoWall 1 as the
// client holds it from the moment the client learns of it, never VideoWall 2's layout, windows
// or input names, and what the operator does on the canvas meanwhile acts on VideoWall 1. A
// passing report of one wall takes nothing of VideoWall 2 away.
class tst_ProcessorWall : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Event { OneWallThenTwo, OneWallThenTwoAmidARead, SameWallsOtherCurrent, CurrentWallReport, OperatorPress };
    Q_ENUM(Event)
    enum Action { Drop, Drag, Close, MenuTop };
    Q_ENUM(Action)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { QVERIFY(tearDownChecked()); }

    void canvasAndTreeShowTheProcessorsWall_data();
    void canvasAndTreeShowTheProcessorsWall();
    void wallPastTheCountHeldIsShownAndRead();
    void canvasActsOnTheProcessorsWallDuringTheRead_data();
    void canvasActsOnTheProcessorsWallDuringTheRead();

private:
    // The event: the processor moves to VideoWall 1, or the operator presses it. False when the
    // window did not come to the point the event needs.
    bool happen(Event event);
    TreeWidget *tree() const { return w->findChild<TreeWidget *>(QStringLiteral("SpliceInput")); }
    QStringList treeNames() const;
    QList<int> canvasWindows() const;
    // A point of the canvas's third screen (the first screen with one) that no window covers.
    std::optional<QPoint> freeScreenPoint() const;
    Qt::DropAction dropFirstInput(const QPoint &at);
    // The names the tree listed of VideoWall 1 as the window read it first.
    QStringList wallZeroNames;
};

Q_DECLARE_METATYPE(tst_ProcessorWall::Event)
Q_DECLARE_METATYPE(tst_ProcessorWall::Action)

namespace {

// What VideoWall 2 shows that VideoWall 1 has not: its layout, windows and input names.
const QList<int> kFormerWindows{3, 4};
// Sorted as QStringList::sort sorts them.
const QStringList kFormerNames{QStringLiteral("DVI 2"), QStringLiteral("Decoder")};
constexpr int kFormerColumns = 3;
constexpr int kFormerRows = 1;
// VideoWall 1 at the processor: 3840 x 2160.
const QRect kWallZero(0, 0, 3840, 2160);

// The fields of a command text, its key first.
QStringList fieldsOf(const QString &command)
{
    return command.mid(1, command.size() - 2).split(QLatin1Char(','));
}

} // namespace

void tst_ProcessorWall::init()
{
    QVERIFY(startTwoWalls());
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    wallZeroNames = treeNames();
    QVERIFY(!wallZeroNames.isEmpty());
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(canvasWindows(), kFormerWindows);
    QCOMPARE(treeNames(), kFormerNames);
    QVERIFY(Globals::isWallRead(1));
    watch->clear();
}

QStringList tst_ProcessorWall::treeNames() const
{
    QStringList names;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
        if ((*it)->parent())
            names << (*it)->text(0);
    }
    names.sort();
    return names;
}

QList<int> tst_ProcessorWall::canvasWindows() const
{
    QList<int> ids;
    for (WorkWinFrame *win : canvas()->windowList(true))
        ids << win->getWindowInfo().winId;
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool tst_ProcessorWall::happen(Event event)
{
    device->config().currentWall = 0;
    switch (event) {
    case OneWallThenTwo:
        // Asked again, the processor says two walls: it holds both still.
        processor->reply("<websplitnum,1,1,0>");
        break;
    case OneWallThenTwoAmidARead:
        // VideoWall 2 pressed again: its read stands at its layout when the report comes.
        device->holdAnswersFrom("<webget,webscreennum", 0);
        pressWall(1);
        if (!QTest::qWaitFor([this] { return device->heldFrames() > 0 && readRunning(); }, 60000))
            return false;
        device->config().currentWall = 0;
        processor->reply("<websplitnum,1,1,0>");
        if (!QTest::qWaitFor([this] { return w->getWorkState() == 0; }, 60000))
            return false;
        device->releaseAnswers();
        break;
    case SameWallsOtherCurrent:
        processor->reply("<websplitnum,1,2,0>");
        break;
    case CurrentWallReport:
        processor->reply("<webcurrensplit,1,0>");
        break;
    case OperatorPress:
        pressWall(0);
        break;
    }
    return true;
}

std::optional<QPoint> tst_ProcessorWall::freeScreenPoint() const
{
    const QVector<QRect> screens = canvas()->getScreenRects();
    for (int s = qMin(2, int(screens.size()) - 1); s >= 0; --s) {
        const QRect screen = screens.at(s);
        for (int f = 1; f < 8; ++f) {
            const QPoint at(screen.x() + screen.width() * f / 8, screen.y() + screen.height() / 2);
            bool covered = false;
            for (WorkWinFrame *win : canvas()->windowList(true))
                covered = covered || win->geometry().contains(at);
            if (!covered)
                return at;
        }
    }
    return std::nullopt;
}

Qt::DropAction tst_ProcessorWall::dropFirstInput(const QPoint &at)
{
    QTreeWidgetItem *item = CanvasDrop::firstInput(tree());
    Qt::DropAction result = Qt::IgnoreAction;
    if (item) {
        CanvasDrop::drag(tree(), item, [&](QDrag *drag) {
            result = CanvasDrop::letGoOver(canvas(), at, drag->mimeData());
            return result;
        });
    }
    return result;
}

void tst_ProcessorWall::canvasAndTreeShowTheProcessorsWall_data()
{
    QTest::addColumn<Event>("event");
    const QMetaEnum events = QMetaEnum::fromType<Event>();
    for (int e = 0; e < events.keyCount(); ++e)
        QTest::addRow("%s", events.key(e)) << Event(events.value(e));
}

// From the moment the window takes the event (the ribbon names VideoWall 1) to the end of the
// read, sampled at every event the program handles and at every query the processor receives:
// the canvas draws the wall the ribbon names and none of VideoWall 2's layout, windows or input
// names. At the end VideoWall 1 is shown as the processor has it, and VideoWall 2 is kept as it
// was read.
void tst_ProcessorWall::canvasAndTreeShowTheProcessorsWall()
{
    QFETCH(Event, event);
    const WallInfo former = Globals::getWallInfo(1);
    QSet<QString> faults;
    int samplesAfter = 0;
    int samplesDuringRead = 0;
    const auto sample = [&] {
        if (!w || w->getWorkState() == 1)
            return;
        ++samplesAfter;
        if (readRunning())
            ++samplesDuringRead;
        const WallInfo drawn = canvas()->getWallInfo();
        if (drawn.workIndex != w->getWorkState())
            faults << QStringLiteral("the canvas draws wall %1, the ribbon names wall %2")
                          .arg(drawn.workIndex)
                          .arg(w->getWorkState());
        if (drawn.columns == kFormerColumns && drawn.rows == kFormerRows)
            faults << QStringLiteral("the canvas draws VideoWall 2's layout");
        for (const int id : canvasWindows()) {
            if (kFormerWindows.contains(id))
                faults << QStringLiteral("the canvas shows VideoWall 2's window %1").arg(id);
        }
        for (const QString &name : treeNames()) {
            if (kFormerNames.contains(name))
                faults << QStringLiteral("the tree lists VideoWall 2's input %1").arg(name);
        }
    };
    QObject sampling;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &sampling, sample);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &sampling, sample);
    connect(device.get(), &FakeDevice::commandArrived, &sampling, sample);
    // A slow processor: the read spans many turns of the event loop.
    device->setPaceMs(20);

    QVERIFY(happen(event));
    QVERIFY(QTest::qWaitFor([this] { return w->getWorkState() == 0; }, 60000));
    QVERIFY(settle());
    sample();
    QVERIFY(samplesAfter > 0);
    QVERIFY(samplesDuringRead > 0);
    QStringList seen = faults.values();
    seen.sort();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));

    // VideoWall 1 as the processor has it.
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(canvas()->getWallInfo().workIndex, 0);
    QCOMPARE(canvasWindows(), (QList<int>{1, 2}));
    QCOMPARE(treeNames(), wallZeroNames);
    QCOMPARE(Globals::spliceNumber, 2);
    QVERIFY(Globals::isWallRead(0));
    // VideoWall 2 as it was read: nothing of it went with the passing report.
    QVERIFY(Globals::isWallRead(1));
    const WallInfo kept = Globals::getWallInfo(1);
    QCOMPARE(kept.columns, former.columns);
    QCOMPARE(kept.rows, former.rows);
    QCOMPARE(kept.screenList.size(), former.screenList.size());
    QList<int> keptWindows;
    for (const StoreWinInfo &win : kept.winList)
        keptWindows << win.winInfo.winId;
    std::sort(keptWindows.begin(), keptWindows.end());
    QCOMPARE(keptWindows, kFormerWindows);
    QStringList keptNames;
    for (const InputInfo &in : Globals::wallInputList.value(1).inputs)
        keptNames << in.name;
    keptNames.sort();
    QCOMPARE(keptNames, kFormerNames);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

// The processor stays on VideoWall 2 through a passing report of one wall: the client shows
// VideoWall 1, the one wall reported, and reads it; the read's own answer counts two walls again
// with VideoWall 2 current, which the client no longer held as one of its walls. From that answer
// on the canvas and the tree show VideoWall 2 (as it was read before), and VideoWall 2 is read.
void tst_ProcessorWall::wallPastTheCountHeldIsShownAndRead()
{
    QSet<QString> faults;
    bool oneWall = false;
    const auto sample = [&] {
        if (!w)
            return;
        oneWall = oneWall || Globals::spliceNumber == 1;
        const WallInfo drawn = canvas()->getWallInfo();
        if (oneWall && drawn.workIndex != w->getWorkState())
            faults << QStringLiteral("the canvas draws wall %1, the ribbon names wall %2")
                          .arg(drawn.workIndex)
                          .arg(w->getWorkState());
    };
    QObject sampling;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &sampling, sample);
    connect(device.get(), &FakeDevice::commandArrived, &sampling, sample);
    device->setPaceMs(20);
    QCOMPARE(device->config().currentWall, 1);
    processor->reply("<websplitnum,1,1,0>");
    QVERIFY(QTest::qWaitFor([&] { return oneWall; }, 60000));
    QVERIFY(settle());
    QStringList seen = faults.values();
    seen.sort();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(Globals::currSWallIndex, 1);
    QCOMPARE(canvas()->getWallInfo().workIndex, 1);
    QCOMPARE(canvasWindows(), kFormerWindows);
    QCOMPARE(treeNames(), kFormerNames);
    QVERIFY(device->commands().contains(QStringLiteral("<webget,windata,1,1>")));
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_ProcessorWall::canvasActsOnTheProcessorsWallDuringTheRead_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("verb");
    QTest::newRow("a drop on the third screen") << Drop << QStringLiteral("<open,");
    QTest::newRow("a drag of a window") << Drag << QStringLiteral("<move,");
    QTest::newRow("a window's close button") << Close << QStringLiteral("<shut,");
    QTest::newRow("a window's menu, Top") << MenuTop << QStringLiteral("<TorB,");
}

// The processor reports one wall, then two; while VideoWall 1 is read (the fake holds the read
// at its layout) the operator drops, drags, closes or raises on the canvas. What reaches the
// processor is for VideoWall 1: windows of VideoWall 1 only, inside its 3840 x 2160, and
// VideoWall 2 at the processor is untouched.
void tst_ProcessorWall::canvasActsOnTheProcessorsWallDuringTheRead()
{
    QFETCH(Action, action);
    QFETCH(QString, verb);
    const QString wallOneBefore = processorWindows(1);
    device->holdAnswersFrom("<webget,webscreennum", 0);
    QVERIFY(happen(OneWallThenTwo));
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0 && readRunning(); }, 60000));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->getWorkState(), 0);
    device->clearCommands();
    watch->clear();
    // A refusal is answered as the operator would, and kept.
    MsgBoxAnswerer boxes(true);

    switch (action) {
    case Drop: {
        const std::optional<QPoint> at = freeScreenPoint();
        QVERIFY(at);
        dropFirstInput(*at);
        break;
    }
    case Drag: {
        QVERIFY(!canvas()->windowList(true).isEmpty());
        WorkWinFrame *win = canvas()->windowList(true).first();
        const QPoint from(win->width() / 2, win->height() / 2);
        const QPoint global = win->mapToGlobal(from);
        const QPoint delta(40, 20);
        QMouseEvent hover(QEvent::MouseMove, from, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(win, &hover);
        QMouseEvent press(QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win, &press);
        QMouseEvent move(QEvent::MouseMove, from + delta, global + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, from + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(win, &release);
        QVERIFY(QTest::qWaitFor([win] { return !win->clickTimer()->isActive(); }, 5000));
        break;
    }
    case Close:
        QVERIFY(!canvas()->windowList(true).isEmpty());
        canvas()->windowList(true).first()->findChild<QPushButton *>(QStringLiteral("winClose"))->click();
        break;
    case MenuTop: {
        QVERIFY(!canvas()->windowList(true).isEmpty());
        QObject scope;
        bool chosen = false;
        whenShown<QMenu>(&scope, [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->text() == QLatin1String("Top")) {
                    chosen = true;
                    a->trigger();
                }
            }
            menu->close();
        });
        canvas()->windowList(true).first()->showRightMenu();
        QVERIFY(chosen);
        break;
    }
    }

    const QStringList sent = reachedTheProcessor();
    device->releaseAnswers();
    QVERIFY(settle());

    QStringList acted;
    for (const QString &c : sent) {
        if (!isWindowCommand(c))
            continue;
        const QStringList f = fieldsOf(c);
        // A window it names is one VideoWall 1 holds (a window opened takes a free number).
        if (!c.startsWith(QLatin1String("<open,")))
            QVERIFY2(!kFormerWindows.contains(f.value(1).toInt()), qPrintable(c));
        if (c.startsWith(QLatin1String("<open,")) || c.startsWith(QLatin1String("<move,"))) {
            const QRect placed(QPoint(f.value(4).toInt(), f.value(5).toInt()), QPoint(f.value(6).toInt(), f.value(7).toInt()));
            QVERIFY2(kWallZero.contains(placed), qPrintable(c));
        }
        if (c.startsWith(verb))
            acted << c;
    }
    // The action reached the processor, for VideoWall 1, unrefused.
    QVERIFY2(!acted.isEmpty(), qPrintable(sent.join(QLatin1Char(' ')) + QLatin1Char('\n') + watch->messages.join(QLatin1Char('\n'))));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(processorWindows(1), wallOneBefore);
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(Globals::spliceNumber, 2);
}

QTEST_MAIN(tst_ProcessorWall)
#include "tst_processorwall.moc"
