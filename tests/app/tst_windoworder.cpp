#include <QTest>

#include "tests/app/writeorderkit.h"
#include "app/wallread.h"
#include "model/boardinfo.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QMimeData>

#include <algorithm>

// The windows of a wall end as if every write had been applied in the order it happened: the
// operator's changes on the canvas, the processor's own window reports and states, and a read's
// window answers, whichever comes first; the processor's wall count during a read is followed.
class tst_WindowOrder : public QObject, private WriteOrderKit
{
    Q_OBJECT

public:
    // Who changes a window of wall 1, how, and when during the read.
    enum Writer { Operator, Processor };
    Q_ENUM(Writer)
    enum Change { Move, Resize, Close, Open, Recall };
    Q_ENUM(Change)
    enum Moment { BeforeWindowQuery, BetweenQueryAndAnswer, AmidWindowAnswer, AfterWindowAnswer, AfterFence };
    Q_ENUM(Moment)
    // The processor's own window reports.
    enum WindowReport { NewWindow, MovedWindow, StatesAndOrder };
    Q_ENUM(WindowReport)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void liveWindowReportsReachTheStoreAtOnce_data();
    void liveWindowReportsReachTheStoreAtOnce();
    void windowsEndInTheOrderTheyCame_data();
    void windowsEndInTheOrderTheyCame();
    void windowStatesAmongTheWindowAnswersStand_data();
    void windowStatesAmongTheWindowAnswersStand();
    void windowStatesEndInTheOrderTheyCame_data();
    void windowStatesEndInTheOrderTheyCame();
    void previewBoardsOutliveAWholeRead();
    void processorsWallCountDuringAReadIsFollowed_data();
    void processorsWallCountDuringAReadIsFollowed();

private:
    // A window of wall 1 changed by the operator on the canvas, or by the processor on its own
    // (its report sent in its order); true once the processor holds the change.
    bool changeWindow(Writer writer, Change change, Moment moment);
    // The windows of wall 1 by number: as the canvas shows them, as the store keeps them, as
    // the processor holds them.
    QMap<int, QRect> canvasWindows() const;
    QMap<int, QRect> storedWindows() const;
    QMap<int, QRect> processorWindows() const;
    // Wall 1's read held at `moment` (the window answers `stateFrames` longer by the states that
    // end them); at AfterFence the read is over.
    bool readWallOneAt(Moment moment, int stateFrames = 0);
    // The windows of wall 1 by number and whether each is active, as above.
    QMap<int, bool> canvasStates() const;
    QMap<int, bool> storedStates() const;
    QMap<int, bool> processorStates() const;
};

Q_DECLARE_METATYPE(tst_WindowOrder::Writer)
Q_DECLARE_METATYPE(tst_WindowOrder::Change)
Q_DECLARE_METATYPE(tst_WindowOrder::Moment)
Q_DECLARE_METATYPE(tst_WindowOrder::WindowReport)

void tst_WindowOrder::init()
{
    QVERIFY(startWriteOrderWalls());
}

void tst_WindowOrder::cleanup()
{
    QVERIFY(stopWriteOrderWalls());
}

void tst_WindowOrder::liveWindowReportsReachTheStoreAtOnce_data()
{
    QTest::addColumn<WindowReport>("report");
    const QMetaEnum reports = QMetaEnum::fromType<WindowReport>();
    for (int r = 0; r < reports.keyCount(); ++r)
        QTest::addRow("%s", reports.key(r)) << WindowReport(reports.value(r));
}

// Outside a read, the processor reports a window of the wall shown on its own: the store's
// window list of the wall holds it at once, as the canvas shows it, and so does the state file
// written then, with no save of the canvas between.
void tst_WindowOrder::liveWindowReportsReachTheStoreAtOnce()
{
    QFETCH(WindowReport, report);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(windowsText(Globals::getWallInfo(1).winList), windowsText(canvas()->storedWindows()));
    const StoreWinList shown = canvas()->storedWindows();
    QCOMPARE(shown.size(), 2);
    QByteArray frame;
    switch (report) {
    case NewWindow:
        frame = FakeDevice::windowData({6, 1, QRect(2200, 300, 1200, 700), 0});
        break;
    case MovedWindow:
        frame = FakeDevice::windowData({3, 1, QRect(400, 140, 800, 600), 0});
        break;
    case StatesAndOrder: {
        // Both windows named from the top down, each state turned over.
        QList<QPair<int, int>> states;
        for (int i = shown.size() - 1; i >= 0; --i)
            states.append(qMakePair(shown.at(i).winInfo.winId, shown.at(i).winInfo.infoState ? 0 : 1));
        frame = FakeDevice::winState(states);
        break;
    }
    }
    const QString before = windowsText(Globals::getWallInfo(1).winList);
    QVERIFY(processor->reply(frame));
    QVERIFY(waitForRepliesSoFar());
    const QString canvasNow = windowsText(canvas()->storedWindows());
    QVERIFY2(canvasNow != before, qPrintable(canvasNow));
    const QString stored = windowsText(Globals::getWallInfo(1).winList);
    QCOMPARE(stored, canvasNow);
    if (report == NewWindow)
        QVERIFY2(stored.contains(QStringLiteral("6: 1 2200,300 1200x700")), qPrintable(stored));
    else if (report == MovedWindow)
        QVERIFY2(stored.contains(QStringLiteral("3: 1 400,140 800x600")), qPrintable(stored));
    Globals::saveWorkInfo();
    QCOMPARE(windowsText(stateFile().walls.value(1).winList), stored);
}

namespace {

QString windowsText(const QMap<int, QRect> &windows)
{
    QStringList out;
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
        const QRect &r = it.value();
        out << QStringLiteral("%1: %2,%3 %4x%5").arg(it.key()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return out.join(QStringLiteral("; "));
}

QString statesText(const QMap<int, bool> &states)
{
    QStringList out;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        out << QStringLiteral("%1: %2").arg(it.key()).arg(it.value() ? "active" : "inactive");
    return out.join(QStringLiteral("; "));
}

} // namespace

QMap<int, QRect> tst_WindowOrder::canvasWindows() const
{
    QMap<int, QRect> out;
    for (WorkWinFrame *f : canvas()->windowList(true))
        out.insert(f->getWindowInfo().winId, f->getWindowInfo().winRect);
    return out;
}

QMap<int, QRect> tst_WindowOrder::storedWindows() const
{
    QMap<int, QRect> out;
    for (const StoreWinInfo &win : Globals::getWallInfo(1).winList)
        out.insert(win.winInfo.winId, win.winInfo.winRect);
    return out;
}

QMap<int, QRect> tst_WindowOrder::processorWindows() const
{
    QMap<int, QRect> out;
    for (const FakeDeviceConfig::Window &win : device->config().walls.at(1).windows)
        out.insert(win.id, win.rect);
    return out;
}

bool tst_WindowOrder::changeWindow(Writer writer, Change change, Moment moment)
{
    QList<FakeDeviceConfig::Window> &held = device->config().walls[1].windows;
    if (writer == Processor) {
        // The processor changes the window itself and reports it; one it closes it does not report.
        FakeDeviceConfig::Window win = held.first();
        if (change == Move)
            win.rect.translate(300, 40);
        else if (change == Resize)
            win.rect.setSize(QSize(1600, 900));
        else
            win = {6, 1, QRect(4000, 200, 1200, 700), 0};
        if (change == Open)
            held.append(win);
        else
            held.first() = win;
        // Taken after the window query, its report comes after the answer, before the fence's.
        if (moment == BetweenQueryAndAnswer || moment == AmidWindowAnswer)
            device->report(FakeDevice::windowData(win), 1);
        else
            processor->reply(FakeDevice::windowData(win));
        return true;
    }
    device->clearCommands();
    WorkWinFrame *win = nullptr;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        if (f->getWindowInfo().winId == 3)
            win = f;
    }
    QString command;
    switch (change) {
    case Move: {
        // Dragged, as with the mouse.
        if (!win)
            return false;
        const QPoint from = win->rect().center();
        const QPoint to = from + QPoint(30, 20);
        QMouseEvent press(QEvent::MouseButtonPress, from, win->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(win, &press);
        QMouseEvent move(QEvent::MouseMove, to, win->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, win->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(win, &release);
        command = QStringLiteral("<move,3,");
        break;
    }
    case Resize:
    case Close: {
        if (!win)
            return false;
        auto *button = win->findChild<QAbstractButton *>(change == Close ? QStringLiteral("winClose")
                                                                           : QStringLiteral("winMaximum"));
        if (!button)
            return false;
        button->click();
        command = change == Close ? QStringLiteral("<shut,3>") : QStringLiteral("<move,3,");
        break;
    }
    case Recall:
        // The scene loaded from the scene list: the processor shows its windows and reports them.
        canvas()->loadMode(6);
        command = QStringLiteral("<load,mode,1,5>");
        break;
    case Open: {
        // An input dropped on the third screen, which no window covers.
        const QPoint at = canvas()->getScreenRects().value(2).center();
        QMimeData data;
        data.setData(QStringLiteral("Input/channel"), QByteArrayLiteral("1_0"));
        data.setText(QStringLiteral("1_0"));
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &enter);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &drop);
        command = QStringLiteral("<open,");
        break;
    }
    }
    // Taken by the processor once the command came.
    return QTest::qWaitFor([&] {
        for (const QString &c : device->commands()) {
            if (c.startsWith(command))
                return true;
        }
        return false;
    }, 20000);
}

bool tst_WindowOrder::readWallOneAt(Moment moment, int stateFrames)
{
    bool held = true;
    switch (moment) {
    case BeforeWindowQuery:
        held = readWallOneHeld("<webget,websplitnum");
        break;
    case BetweenQueryAndAnswer:
        // The processor took the window query; its whole answer is on the way.
        held = readWallOneHeld("<webget,windata", 0);
        break;
    case AmidWindowAnswer:
        // Window 3 answered, window 4 on the way.
        held = readWallOneHeld("<webget,windata", 1);
        break;
    case AfterWindowAnswer:
        // Both windows answered; the fence's answer is on the way.
        held = readWallOneHeld("<webget,windata", 2 + stateFrames);
        break;
    case AfterFence:
        pressWall(1);
        held = settle();
        break;
    }
    return held && waitForRepliesSoFar() && (moment == AfterFence || readRunning());
}

void tst_WindowOrder::windowsEndInTheOrderTheyCame_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Moment>("moment");
    const QMetaEnum writers = QMetaEnum::fromType<Writer>();
    const QMetaEnum changes = QMetaEnum::fromType<Change>();
    const QMetaEnum moments = QMetaEnum::fromType<Moment>();
    for (int wr = 0; wr < writers.keyCount(); ++wr) {
        for (int c = 0; c < changes.keyCount(); ++c) {
            // A window the processor closes on its own is not reported: the lists tell it.
            if (Writer(writers.value(wr)) == Processor && Change(changes.value(c)) == Close)
                continue;
            // A scene is recalled by the operator.
            if (Writer(writers.value(wr)) == Processor && Change(changes.value(c)) == Recall)
                continue;
            for (int m = 0; m < moments.keyCount(); ++m) {
                QTest::addRow("%s: %s, %s", writers.key(wr), changes.key(c), moments.key(m))
                    << Writer(writers.value(wr)) << Change(changes.value(c)) << Moment(moments.value(m));
            }
        }
    }
}

// A window of wall 1 moved, resized, closed or opened by the operator or by the processor on its
// own, at each moment of the read of wall 1: after the read the canvas, the store and the
// processor hold the same windows, as the writes applied in the order they happened leave them.
void tst_WindowOrder::windowsEndInTheOrderTheyCame()
{
    QFETCH(Writer, writer);
    QFETCH(Change, change);
    QFETCH(Moment, moment);
    // The scene the operator recalls: one window over the whole wall.
    device->config().walls[1].scenes.append({5, QStringLiteral("Recalled"), {{7, 0, QRect(0, 0, 1920, 1080), 0}}});
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(readWallOneAt(moment));
    const QMap<int, QRect> before = processorWindows();
    QVERIFY(changeWindow(writer, change, moment));
    QVERIFY(processorWindows() != before);
    QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(windowsText(canvasWindows()), windowsText(processorWindows()));
    // The store keeps the canvas's windows as a read leaves them. A recalled scene's windows are
    // reported behind the read's held answers, after the read: the canvas's next save takes them.
    if (moment != AfterFence && change != Recall)
        QCOMPARE(windowsText(storedWindows()), windowsText(processorWindows()));
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WindowOrder::windowStatesAmongTheWindowAnswersStand_data()
{
    QTest::addColumn<QByteArrayList>("states");
    QTest::addColumn<bool>("active");
    QTest::newRow("marked active") << QByteArrayList{"<winstate,1,3,1>"} << true;
    QTest::newRow("marked active, then not") << QByteArrayList{"<winstate,1,3,1>", "<winstate,1,3,0>"} << false;
    QTest::newRow("both marked") << QByteArrayList{"<winstate,2,4,1,3,1>"} << true;
}

// The processor marks window 3 of wall 1 among the read's window answers (after window 3's
// report): the canvas shows the window as the last state said.
void tst_WindowOrder::windowStatesAmongTheWindowAnswersStand()
{
    QFETCH(QByteArrayList, states);
    QFETCH(bool, active);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(readWallOneHeld("<webget,windata"));
    for (const QByteArray &state : states)
        processor->reply(state);
    QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    WorkWinFrame *three = nullptr;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        if (f->getWindowInfo().winId == 3)
            three = f;
    }
    QVERIFY(three);
    QCOMPARE(three->getWindowInfo().infoState, active);
}

QMap<int, bool> tst_WindowOrder::canvasStates() const
{
    QMap<int, bool> out;
    for (WorkWinFrame *f : canvas()->windowList(true))
        out.insert(f->getWindowInfo().winId, f->getWindowInfo().infoState);
    return out;
}

QMap<int, bool> tst_WindowOrder::storedStates() const
{
    QMap<int, bool> out;
    for (const StoreWinInfo &win : Globals::getWallInfo(1).winList)
        out.insert(win.winInfo.winId, win.winInfo.infoState);
    return out;
}

QMap<int, bool> tst_WindowOrder::processorStates() const
{
    QMap<int, bool> out;
    for (const FakeDeviceConfig::Window &win : device->config().walls.at(1).windows)
        out.insert(win.id, win.active);
    return out;
}

void tst_WindowOrder::windowStatesEndInTheOrderTheyCame_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("answered");
    const QMetaEnum moments = QMetaEnum::fromType<Moment>();
    for (int m = 0; m < moments.keyCount(); ++m) {
        for (const bool active : {true, false}) {
            for (const bool answered : {false, true}) {
                QTest::addRow("%s, %s, %s", moments.key(m), active ? "activated" : "deactivated",
                              answered ? "states with the window answers" : "window answers alone")
                    << Moment(moments.value(m)) << active << answered;
            }
        }
    }
}

// The processor activates or deactivates window 3 of wall 1 on its own and reports it, at each
// moment of the read of wall 1, while window 4 stays active; its window answers end with the
// windows' states or carry none.
// The operator has no command that sets a window's state. After the read the canvas, the store
// and the processor hold the same states, as the writes applied in the order they happened leave
// them.
void tst_WindowOrder::windowStatesEndInTheOrderTheyCame()
{
    QFETCH(Moment, moment);
    QFETCH(bool, active);
    QFETCH(bool, answered);
    FakeDeviceConfig::Wall &one = device->config().walls[1];
    one.statesWithWindows = answered;
    QVERIFY(connectAndReadBothWalls());
    // The states before, told while wall 1 is shown; window 4 stays active throughout.
    QVERIFY(clickWall(1));
    one.windows[0].active = !active;
    one.windows[1].active = true;
    processor->reply(FakeDevice::windowStates(one.windows));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(statesText(canvasStates()), statesText(processorStates()));
    QVERIFY(clickWall(0));
    QVERIFY(readWallOneAt(moment, answered ? 1 : 0));
    one.windows[0].active = active;
    const QByteArray report = FakeDevice::windowStates({one.windows.at(0)});
    // Taken after the window query, its report comes after the answer, before the fence's.
    if (moment == BetweenQueryAndAnswer || moment == AmidWindowAnswer)
        device->report(report, 1);
    else
        processor->reply(report);
    QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(statesText(canvasStates()), statesText(processorStates()));
    if (moment != AfterFence)
        QCOMPARE(statesText(storedStates()), statesText(processorStates()));
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

// The preview boards the client holds stay through a read of the same walls.
void tst_WindowOrder::previewBoardsOutliveAWholeRead()
{
    QVERIFY(connectAndReadBothWalls());
    PrevEchoInfo board;
    board.boardID = 9;
    Globals::addPrevEchoInfo(board);
    const int boards = Globals::getPrevEchoCount();
    QVERIFY(clickWall(1));
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(Globals::getPrevEchoCount(), boards);
    QCOMPARE(Globals::getPrevEchoInfo(boards - 1).boardID, 9);
}

void tst_WindowOrder::processorsWallCountDuringAReadIsFollowed_data()
{
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("current");
    QTest::newRow("another wall current") << 2 << 0;
    QTest::newRow("the same wall") << 2 << 1;
    QTest::newRow("a new wall count") << 3 << 2;
}

// While wall 1 is read the processor reports its wall count and current wall on its own: the
// wall it names is shown and read whole.
void tst_WindowOrder::processorsWallCountDuringAReadIsFollowed()
{
    QFETCH(int, walls);
    QFETCH(int, current);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(readWallOneHeld("<webget,websplitnum"));
    while (device->config().walls.size() < walls)
        device->config().walls.append(device->config().walls.at(0));
    device->config().currentWall = current;
    device->clearCommands();
    processor->reply(QStringLiteral("<websplitnum,1,%1,%2>").arg(walls).arg(current).toLatin1());
    QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(Globals::spliceNumber, walls);
    QCOMPARE(w->getWorkState(), current);
    QVERIFY(Globals::isWallRead(current));
    const QStringList asked = device->commands();
    QVERIFY2(asked.contains(QStringLiteral("<webget,windata,1,%1>").arg(current)), qPrintable(asked.join(' ')));
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(current).windows.size());
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}
QTEST_MAIN(tst_WindowOrder)
#include "tst_windoworder.moc"
