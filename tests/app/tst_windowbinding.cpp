#include <QTest>

#include "tests/app/whenshown.h"
#include "tests/app/wallreadkit.h"
#include "wall/cfgwinlocation.h"
#include "wall/workwinframe.h"

#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QPushButton>
#include <QTimer>

// A canvas window's menu opened on window 3 of VideoWall 2 (wall 1) while the processor or the
// operator moves to VideoWall 1: the item chosen acts on window 3 of VideoWall 2 or nowhere, told;
// VideoWall 1's windows are never touched, at the processor or on the canvas.
class tst_WindowBinding : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Action { Top, Bottom, Maxsize, Position, Close };
    Q_ENUM(Action)
    enum Event { Nothing, ProcessorTakesWallZero, OperatorPressesWallZero };
    Q_ENUM(Event)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { QVERIFY(tearDownChecked()); }

    void menuActsOnTheWindowItWasOpenedFor_data();
    void menuActsOnTheWindowItWasOpenedFor();

private:
    // The event, taken by the window; false if it was not.
    bool happen(Event event);
    WorkWinFrame *canvasWindow(int id) const;
    // The windows the canvas shows, by number, place and size.
    QString canvasWindows() const;
};

Q_DECLARE_METATYPE(tst_WindowBinding::Action)
Q_DECLARE_METATYPE(tst_WindowBinding::Event)

void tst_WindowBinding::init()
{
    QVERIFY(startTwoWalls());
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(Globals::currSWallIndex, 1);
    QVERIFY(canvasWindow(3));
}

bool tst_WindowBinding::happen(Event event)
{
    switch (event) {
    case Nothing:
        return true;
    case ProcessorTakesWallZero:
        device->config().currentWall = 0;
        processor->reply("<websplitnum,1,2,0>");
        return QTest::qWaitFor([] { return Globals::currSWallIndex == 0; }, 20000) && settle();
    case OperatorPressesWallZero:
        pressWall(0);
        return QTest::qWaitFor([] { return Globals::currSWallIndex == 0; }, 20000) && settle();
    }
    return false;
}

WorkWinFrame *tst_WindowBinding::canvasWindow(int id) const
{
    for (WorkWinFrame *win : canvas()->windowList(true)) {
        if (win->getWindowInfo().winId == id)
            return win;
    }
    return nullptr;
}

QString tst_WindowBinding::canvasWindows() const
{
    QStringList out;
    for (WorkWinFrame *win : canvas()->windowList(true)) {
        const WindowInfo info = win->getWindowInfo();
        out << QStringLiteral("%1 %2,%3 %4x%5")
                   .arg(info.winId)
                   .arg(info.winRect.x())
                   .arg(info.winRect.y())
                   .arg(info.winRect.width())
                   .arg(info.winRect.height());
    }
    out.sort();
    return out.join(QLatin1String("; "));
}

void tst_WindowBinding::menuActsOnTheWindowItWasOpenedFor_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Event>("event");
    const QMetaEnum actions = QMetaEnum::fromType<Action>();
    const QMetaEnum events = QMetaEnum::fromType<Event>();
    for (int a = 0; a < actions.keyCount(); ++a) {
        for (int e = 0; e < events.keyCount(); ++e)
            QTest::addRow("%s, %s", actions.key(a), events.key(e)) << Action(actions.value(a)) << Event(events.value(e));
    }
}

// The menu of window 3 stands while the event comes; then the operator chooses the item. Window
// 3 of VideoWall 2 takes it while the processor is on that wall; else nothing reaches the
// processor, the canvas keeps the windows it shows, and a box says why.
void tst_WindowBinding::menuActsOnTheWindowItWasOpenedFor()
{
    QFETCH(Action, action);
    QFETCH(Event, event);
    const QString entry = QString::fromLatin1(QMetaEnum::fromType<Action>().valueToKey(action));
    MsgBoxAnswerer boxes(true);
    QObject scope;
    QString failure = QStringLiteral("the menu did not open");
    QString wallZeroBefore;
    QString wallOneBefore;
    QString canvasBefore;
    whenShown<QMenu>(&scope, [&](QMenu *menu) {
        if (!happen(event)) {
            failure = QStringLiteral("the event was not taken");
            menu->close();
            return;
        }
        wallZeroBefore = processorWindows(0);
        wallOneBefore = processorWindows(1);
        canvasBefore = canvasWindows();
        device->clearCommands();
        boxes.texts.clear();
        // The place typed, should the dialog open.
        whenShown<CFGWinLocation>(&scope, [](CFGWinLocation *d) {
            const std::pair<const char *, int> corners[] = {{"spStartX", 200}, {"spStartY", 150}, {"spEndX", 1200}, {"spEndY", 850}};
            for (const auto &[name, value] : corners)
                d->findChild<QSpinBox *>(QLatin1String(name))->setValue(value);
            d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text() == entry)
                chosen = a;
        }
        if (!chosen) {
            failure = QStringLiteral("no menu entry ") + entry;
            menu->close();
            return;
        }
        failure.clear();
        chosen->trigger();
        menu->close();
    });
    canvasWindow(3)->showRightMenu();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // What the item sent has reached the processor.
    QVERIFY(waitForRepliesSoFar());
    QVERIFY(askedAndItsAnswersHandled());

    QStringList windowCommands;
    for (const QString &c : device->commands()) {
        if (isWindowCommand(c))
            windowCommands << c;
    }
    const QStringList refusals = boxes.texts.filter(QStringLiteral("nothing was sent"));
    // VideoWall 1's windows are never touched.
    QCOMPARE(processorWindows(0), wallZeroBefore);
    if (event == Nothing) {
        QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
        QVERIFY(!windowCommands.isEmpty());
        for (const QString &c : qAsConst(windowCommands))
            QCOMPARE(c.mid(1, c.size() - 2).split(QLatin1Char(',')).value(1), QStringLiteral("3"));
        if (action == Close || action == Maxsize || action == Position)
            QVERIFY(processorWindows(1) != wallOneBefore);
        return;
    }
    QVERIFY2(windowCommands.isEmpty(), qPrintable(windowCommands.join(QLatin1Char(' '))));
    QCOMPARE(processorWindows(1), wallOneBefore);
    QCOMPARE(canvasWindows(), canvasBefore);
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QStringLiteral("but the processor was on")), qPrintable(refusals.first()));
}

QTEST_MAIN(tst_WindowBinding)
#include "tst_windowbinding.moc"
