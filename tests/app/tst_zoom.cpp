/*
 * Drives the real main window through its buttons and resolution combo, then compares what changed
 * on the canvas, in the stored wall records and in the commands sent. A few tests need no window
 * and call the size parser, the screen layout and the scroll arithmetic directly. The window tests
 * share one pattern: build a ShownWindow, take over the outgoing side, set rights and wall state,
 * and only then create the watchers, so that these record the click and not the preparation.
 * Rights, wall records and the link state are reached through static calls rather than through the
 * window, so each test sets the values it depends on.
 */
#include <QTest>

#include "app/outputresolution.h"
#include "app/windowchrome.h"
#include "link/queuebytes.h"
#include "tests/app/boxwatcher.h"
#include "tests/app/heldoutgoing.h"
#include "tests/app/shownwindow.h"
#include "ui_appproject.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QTranslator>

// Whole-wall window operations, the two display models, zoom with its scroll bars and the
// output resolution of the current wall, each behind the current user's right.
class tst_Zoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parseSize_data();
    void parseSize();
    void applyResolution();
    void applyRefusesWallWithoutColumns();
    void scrollValue_data();
    void scrollValue();

    void rightsRefusal_data();
    void rightsRefusal();
    void refreshClearsTheWall();
    void lockAndUnlockSwap();
    void straightModelSendsOnlyAfterRelaying();
    void openWindowModel();
    void zoomAndScrollBars();
    void zoomWithoutFullFunction();
    void resolutionList();
    void resolutionChange();
    void resolutionOnWallWithoutScreens();
    void resolutionRefusedRestoresCombo();
    void resolutionThatCannotBeAppliedIsTold_data();
    void resolutionThatCannotBeAppliedIsTold();
    void englishRefusalWording();

private:
    static Ui::Appproject *form(const Appproject &w) { return w.ui; }
    // The pointer to member lets one helper switch whichever wall right a test names. The user is
    // read as a copy, changed and written back, because editing the copy alone would not reach
    // Globals. Without a wall argument the right on wall 0 is changed.
    static void setRight(bool WallPermission::*right, bool granted, int wall = 0)
    {
        Permission user = Globals::getCurrentUser();
        user.wallRights[wall].*right = granted;
        Globals::setCurrentUser(user);
    }
    // The resolution right sits under the user's machine rights and not under a wall, so there is
    // no wall index here: one setting covers the tests on walls 0, 1 and 3.
    static void setResolutionRight(bool granted)
    {
        Permission user = Globals::getCurrentUser();
        user.machine.Resolution = granted;
        Globals::setCurrentUser(user);
    }
    // A recalled scene shown unchanged: the store's mark, and the canvas's when it shows the wall
    // (it writes its mark back with its windows).
    static void markSceneShown(int wall, WorkArea *canvas = nullptr)
    {
        editWall(wall, [](WallInfo &w) { w.wallFlagC = true; });
        // A canvas showing another wall is left alone, since its mark belongs to the wall in its
        // workIndex.
        if (canvas && canvas->getWallInfo().workIndex == wall)
            canvas->setRecalledSceneShown(true);
    }
    // A person picks a row: the combo moves, then reports the activation.
    static void pickResolution(Appproject &w, int row)
    {
        // QComboBox emits activated only for a choice made by the user, so moving the index from
        // code does not trigger it and the slot is called by hand. The order matters for refusals:
        // the combo already stands on the new row when the slot has to put it back.
        form(w)->cmbResolution->setCurrentIndex(row);
        w.on_cmbResolution_activated(row);
    }
    // Pops until the queue reports nothing more, so the call also empties it: a second call
    // returns only what was queued in between.
    static QStringList takeOutgoing()
    {
        QStringList out;
        QByteArray item;
        while (popOutgoingQueue(item) > 0)
            out.append(QString::fromUtf8(item));
        return out;
    }
};

void tst_Zoom::initTestCase()
{
    // Windows come and go from test to test. By default Qt asks the application to quit when the
    // last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_Zoom::parseSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");
    QTest::newRow("preset") << "1920x1080 60.00Hz" << true << QSize(1920, 1080);
    QTest::newRow("portrait") << "1080x1920 60.00Hz" << true << QSize(1080, 1920);
    QTest::newRow("custom timing") << "1536x1280 59.94Hz" << true << QSize(1536, 1280);
    // The refresh rate is optional; the size in front of it is enough.
    QTest::newRow("no rate") << "800x600" << true << QSize(800, 600);
    QTest::newRow("renamed") << "Lobby wall" << false << QSize();
    QTest::newRow("one number") << "1920 60Hz" << false << QSize();
    // Well formed but still refused: both sides have to be above zero.
    QTest::newRow("zero height") << "1920x0 60Hz" << false << QSize();
    QTest::newRow("three parts") << "1920x1080x2 60Hz" << false << QSize();
    QTest::newRow("empty") << "" << false << QSize();
}

void tst_Zoom::parseSize()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QSize, size);
    // A starting value that no row expects and that differs from a default QSize, which is (-1,
    // -1). For "1920x0 60Hz" the parser must return false and leave (-7, -7) in place, so a
    // caller's size survives a refused name.
    QSize got(-7, -7);
    QCOMPARE(OutputResolution::parseSize(name, &got), ok);
    QCOMPARE(got, ok ? size : QSize(-7, -7));
}

void tst_Zoom::applyResolution()
{
    WallInfo wall;
    wall.columns = 3;
    wall.rows = 2;
    for (int j = 0; j < 6; ++j)
        wall.screenList.append(ScreenInfo());

    // The list index 1 and the code 2 differ on purpose in the checks below: if apply stored one
    // in place of the other, the comparison for each screen would fail.
    QVERIFY(OutputResolution::apply(wall, 1, 2, QSize(1280, 720)));

    QCOMPARE(wall.resolutionIndex, 1);
    QCOMPARE(wall.outputWidth, 1280);
    QCOMPARE(wall.outputHeight, 720);
    // Screens are laid out row by row from their position in the list. With 3 columns, screen 4
    // falls in column 4 % 3 = 1 and row 4 / 3 = 1, so its rectangle starts at (1280, 720).
    const QRect expected[] = {{0, 0, 1280, 720},    {1280, 0, 1280, 720},   {2560, 0, 1280, 720},
                              {0, 720, 1280, 720},  {1280, 720, 1280, 720}, {2560, 720, 1280, 720}};
    for (int j = 0; j < 6; ++j) {
        const ScreenInfo &s = wall.screenList.at(j);
        QCOMPARE(s.gridRect, expected[j]);
        QCOMPARE(s.resolutionIndex, 1);
        QCOMPARE(s.resolutionCode, 2);
        QCOMPARE(s.outputWidth, 1280);
        QCOMPARE(s.outputHeight, 720);
    }
}

void tst_Zoom::applyRefusesWallWithoutColumns()
{
    WallInfo wall;
    wall.columns = 0;
    wall.screenList.append(ScreenInfo());
    // Kept to show that a refusal leaves the wall as it was: apply has to check the columns before
    // it writes the index, the size or any rectangle. A screen's place is found by dividing by the
    // column count, so zero columns with a screen present cannot be laid out.
    const WallInfo before = wall;
    QVERIFY(!OutputResolution::apply(wall, 1, 2, QSize(1280, 720)));
    QCOMPARE(wall.resolutionIndex, before.resolutionIndex);
    QCOMPARE(wall.outputWidth, before.outputWidth);
    QCOMPARE(wall.screenList.at(0).gridRect, before.screenList.at(0).gridRect);

    // Without screens there is nothing to lay out.
    WallInfo bare;
    bare.columns = 0;
    QVERIFY(OutputResolution::apply(bare, 1, 2, QSize(1280, 720)));
    QCOMPARE(bare.outputWidth, 1280);
}

// The expected values follow 100 * (viewStart - canvasStart) / (canvasLength - viewLength) - 50 in
// whole numbers. For the second row that is 100 * 200 / 200 - 50 = 50, so -50 means the starts
// line up and 50 means the ends do.
void tst_Zoom::scrollValue_data()
{
    QTest::addColumn<int>("viewStart");
    QTest::addColumn<int>("viewLength");
    QTest::addColumn<int>("canvasStart");
    QTest::addColumn<int>("canvasLength");
    QTest::addColumn<int>("value");
    QTest::newRow("start at the view's start") << 10 << 800 << 10 << 1000 << -50;
    QTest::newRow("end at the view's end") << 10 << 800 << -190 << 1000 << 50;
    QTest::newRow("centred") << 0 << 800 << -100 << 1000 << 0;
    // The division drops the fraction: 100 * 1 / 300 gives 0 and the value stays at -50. In the
    // next row 100 * 3 / 300 gives 1, hence -49.
    QTest::newRow("truncated toward zero") << 0 << 800 << -1 << 1100 << -50;
    QTest::newRow("one step") << 0 << 800 << -3 << 1100 << -49;
    // The result is not limited to the range of the bar: 100 * -100 / 200 - 50 is -100. Limiting
    // it to -50..50 is a separate step, which zoomAndScrollBars includes in its expected value.
    QTest::newRow("past the start") << 0 << 800 << 100 << 1000 << -100;
}

void tst_Zoom::scrollValue()
{
    QFETCH(int, viewStart);
    QFETCH(int, viewLength);
    QFETCH(int, canvasStart);
    QFETCH(int, canvasLength);
    QFETCH(int, value);
    QCOMPARE(WindowChrome::scrollValue(viewStart, viewLength, canvasStart, canvasLength), value);
}

void tst_Zoom::rightsRefusal_data()
{
    QTest::addColumn<QString>("button");
    // The number picks an entry from the rights array in rightsRefusal, so both must keep the same
    // order: 4 is NewWin and 5 is ClearWin. Only refresh depends on the latter here.
    QTest::addColumn<int>("right"); // index into the wall rights
    QTest::newRow("new window") << "btnNewWindow" << 4;
    QTest::newRow("refresh") << "btnRefresh" << 5;
    QTest::newRow("lock all") << "btnAllWinLock" << 4;
    QTest::newRow("unlock all") << "btnAllWinUnlock" << 4;
    QTest::newRow("straight model") << "btnStraightModel" << 4;
}

// Clicks one button without its right and checks that the refusal box is the only effect: nothing
// is sent, and the window, the scene mark and the button states stay as they were.
void tst_Zoom::rightsRefusal()
{
    QFETCH(QString, button);
    QFETCH(int, right);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    // One unlocked window gives the refused action something to spoil: clearing or refilling the
    // canvas could change the count, and locking would set its lock flag.
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    markSceneShown(0);
    bool WallPermission::*const rights[] = {&WallPermission::Enable, &WallPermission::SaveMode,
                                            &WallPermission::LoadMode, &WallPermission::DelMode,
                                            &WallPermission::NewWin, &WallPermission::ClearWin};
    // The right on another wall does not count.
    setRight(rights[right], false, 0);
    setRight(rights[right], true, 1);
    auto *b = w.findChild<QAbstractButton *>(button);
    // Visibility and check state are read before the click, so the test compares against the
    // window's own starting state and does not assume one. A click may toggle a checkable button
    // by itself, which the refusal then has to undo.
    const bool lockShown = !form(w)->btnAllWinLock->isHidden();
    const bool unlockShown = !form(w)->btnAllWinUnlock->isHidden();
    const bool straightChecked = form(w)->btnStraightModel->isChecked();
    BoxWatcher boxes;
    SentCommands log;

    b->click();

    QCOMPARE(boxes.boxes, QStringList{"Primit | I'm sorry you do not have the function of operating authority!"});
    QCOMPARE(log.all(), QStringList());
    QVERIFY(Globals::getWallInfo(0).wallFlagC);
    QCOMPARE(w.workArea->windowList(true).size(), 1);
    QVERIFY(!w.workArea->windowList(true).at(0)->getWindowInfo().lock);
    QCOMPARE(!form(w)->btnAllWinLock->isHidden(), lockShown);
    QCOMPARE(!form(w)->btnAllWinUnlock->isHidden(), unlockShown);
    QCOMPARE(form(w)->btnStraightModel->isChecked(), straightChecked);
    // The straight model holds sending back while it relays the canvas. A refused click must not
    // leave that switch off, or later commands would be lost.
    QVERIFY(sendEnabled);
}

void tst_Zoom::refreshClearsTheWall()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    // Wall 1 is made current so that the index in the reset command proves the current wall was
    // used and not simply the first one.
    w.setCurWorkState(1, false);
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    markSceneShown(1, w.workArea);
    SentCommands log;

    form(w)->btnRefresh->click();

    QCOMPARE(log.all(), QStringList{"<rset,1>"});
    QVERIFY(!Globals::getWallInfo(1).wallFlagC);
    QVERIFY(w.workArea->windowList(true).isEmpty());
    // The canvas's next save does not bring the mark back.
    w.workArea->saveWorkWinInfo();
    QVERIFY(!Globals::getWallInfo(1).wallFlagC);

    // A new window clears the scene mark the same way, then fills the wall by its split: one
    // window per split of each screen.
    markSceneShown(1, w.workArea);
    // Drops the reset recorded above; otherwise it would still be the first entry when the new
    // window's commands are checked.
    log.clear();
    form(w)->btnNewWindow->click();
    QVERIFY(!Globals::getWallInfo(1).wallFlagC);
    w.workArea->saveWorkWinInfo();
    QVERIFY(!Globals::getWallInfo(1).wallFlagC);
    // Counts the windows expected from each screen's split: screenParamA 0 gives one, 3 gives four
    // and other values give two. Screens with 0, 3 and 1 would add up to 1 + 4 + 2 = 7 windows.
    int splits = 0;
    for (const ScreenInfo &screen : Globals::getWallInfo(1).screenList)
        splits += screen.screenParamA == 0 ? 1 : screen.screenParamA == 3 ? 4 : 2;
    QCOMPARE(w.workArea->windowList(true).size(), splits);
    QCOMPARE(log.all().first(), QStringLiteral("<intercept,1>"));
}

void tst_Zoom::lockAndUnlockSwap()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    w.workArea->setMy_DataWinPar(QRect(960, 0, 960, 540), 2, 3, 0, false);
    // Starts from the unlocked look, with only the lock button showing, so that the first click
    // has a swap to make.
    ui->btnAllWinUnlock->hide();

    ui->btnAllWinLock->click();
    for (WorkWinFrame *f : w.workArea->windowList(true))
        QVERIFY(f->getWindowInfo().lock);
    QVERIFY(ui->btnAllWinLock->isHidden());
    QVERIFY(!ui->btnAllWinUnlock->isHidden());
    // The unlock button has to appear already checked, as it now stands for the locked state.
    QVERIFY(ui->btnAllWinUnlock->isChecked());

    ui->btnAllWinUnlock->click();
    for (WorkWinFrame *f : w.workArea->windowList(true))
        QVERIFY(!f->getWindowInfo().lock);
    QVERIFY(ui->btnAllWinUnlock->isHidden());
    QVERIFY(!ui->btnAllWinLock->isHidden());
}

void tst_Zoom::straightModelSendsOnlyAfterRelaying()
{
    ShownWindow win(2);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // The test takes the link loop's place on the outgoing queue, with a network link.
    w.stopLinkThreads();
    Commandlayer::setLinkState(LinkNetwork);
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    markSceneShown(0);
    // Throws away what the preparation queued, so that the first entry taken after the click
    // really comes from the click.
    takeOutgoing();
    // Set beforehand so that the check further down shows the click itself clearing the other
    // display model.
    ui->btnOpenWinModel->setChecked(true);

    ui->btnStraightModel->click();

    // The canvas's reset and its one window per screen are held back: what goes out begins with
    // the relay and holds only what the straight model sends for the windows.
    const QStringList sent = takeOutgoing();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first(), QStringLiteral("<intercept,1>"));
    // Exactly one opening intercept, with its closing counterpart as the last entry: the window
    // commands travel as a single bracketed group.
    QCOMPARE(sent.count(QStringLiteral("<intercept,1>")), 1);
    const int screens = Globals::getScreenInfoCount(0);
    QCOMPARE(sent.last(), QStringLiteral("<intercept,0>"));
    QCOMPARE(w.workArea->windowList(true).size(), screens);
    QVERIFY(sendEnabled);
    QVERIFY(!Globals::getWallInfo(0).wallFlagC);
    QVERIFY(!ui->btnOpenWinModel->isChecked());
    for (WorkWinFrame *f : w.workArea->windowList(true))
        QVERIFY(f->getWindowInfo().lock);

    // Sending is on again for everything after.
    ui->btnRefresh->click();
    QCOMPARE(takeOutgoing(), QStringList{"<rset,0>"});

    // The link state and the control queue are not owned by this window. With the link threads
    // stopped nothing else empties that queue here, so both are put back before the next test.
    Commandlayer::setLinkState(LinkDisconnected);
    QByteArray scratch;
    while (popControlQueue(scratch) > 0) {
    }
}

void tst_Zoom::openWindowModel()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // Scene 0 of the wall holds one window; two are on the canvas.
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    // Saved before the second window is added, so scene and canvas differ. Redrawing from the
    // saved scene would leave one window and keeping the canvas would leave two; the empty canvas
    // at the end rules out both.
    QVERIFY(w.workArea->saveMode(0, QStringLiteral("Opening")));
    w.workArea->setMy_DataWinPar(QRect(960, 0, 960, 540), 2, 3, 0, false);
    w.workArea->setAllWinLock();
    // Makes the switch visible: the click has to check one model and clear the other.
    ui->btnStraightModel->setChecked(true);
    // No right is asked.
    setRight(&WallPermission::NewWin, false);
    BoxWatcher boxes;
    SentCommands log;

    ui->btnOpenWinModel->click();

    QCOMPARE(boxes.boxes, QStringList());
    QVERIFY(ui->btnOpenWinModel->isChecked());
    QVERIFY(!ui->btnStraightModel->isChecked());
    // Scene 0 is recalled on the processor; the canvas waits for its windows.
    QVERIFY(log.all().contains(QStringLiteral("<load,mode,0,-1>")));
    QVERIFY(w.workArea->windowList(true).isEmpty());
}

void tst_Zoom::zoomAndScrollBars()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // Scroll bars appear only with this flag on. It is global and outlasts the window, so both
    // zoom tests set it themselves and do not rely on the order they run in.
    Globals::appFullFunction = true;
    const QRect view = ui->workSpace->geometry();
    QRect g = w.workArea->geometry();

    ui->btnLarge->click();
    // One step moves every edge out by 100 pixels, so the canvas grows by 200 each way around an
    // unchanged centre.
    QCOMPARE(w.workArea->geometry(), g.adjusted(-100, -100, 100, 100));
    g = w.workArea->geometry();
    // Each tuple holds the bar, then the start and length of the view, then the start and length
    // of the canvas, so one loop body checks both axes.
    for (auto axis : {std::make_tuple(ui->horizontalScrollBar, view.x(), view.width(), g.x(), g.width()),
                      std::make_tuple(ui->verticalScrollBar, view.y(), view.height(), g.y(), g.height())}) {
        QScrollBar *bar = std::get<0>(axis);
        // A bar is shown only along an axis where the canvas is longer than the view. Which branch
        // runs depends on the size the window was given, so both outcomes are covered.
        if (std::get<4>(axis) > std::get<2>(axis)) {
            QVERIFY(!bar->isHidden());
            QCOMPARE(bar->value(), qBound(-50, WindowChrome::scrollValue(std::get<1>(axis), std::get<2>(axis),
                                                                          std::get<3>(axis), std::get<4>(axis)),
                                          50));
        } else {
            QVERIFY(bar->isHidden());
            QCOMPARE(bar->value(), 0);
        }
    }

    // Zooming out again and again ends at no size at all, with both bars hidden.
    for (int i = 0; i < 20; ++i)
        ui->btnSmall->click();
    // Shrinking has to stop at zero; subtracting without a floor would turn the size negative
    // after enough clicks.
    QCOMPARE(w.workArea->size(), QSize(0, 0));
    QVERIFY(ui->horizontalScrollBar->isHidden());
    QVERIFY(ui->verticalScrollBar->isHidden());

    // Moving a bar by hand leaves the canvas where it is.
    g = w.workArea->geometry();
    // The bars only report the position. Were a value change to move the canvas, the updates made
    // during zooming would feed back into its geometry.
    ui->horizontalScrollBar->setValue(30);
    QCOMPARE(w.workArea->geometry(), g);
}

void tst_Zoom::zoomWithoutFullFunction()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    Globals::appFullFunction = false;
    const QRect g = w.workArea->geometry();

    for (int i = 0; i < 5; ++i)
        ui->btnLarge->click();

    // Five steps of 100 pixels per edge make 500. Zooming works the same without the flag; only
    // the bars stay hidden, however large the canvas gets.
    QCOMPARE(w.workArea->geometry(), g.adjusted(-500, -500, 500, 500));
    QVERIFY(ui->horizontalScrollBar->isHidden());
    QVERIFY(ui->verticalScrollBar->isHidden());
    QCOMPARE(ui->horizontalScrollBar->value(), 0);
}

void tst_Zoom::resolutionList()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    editWall(1, [](WallInfo &wall) { wall.resolutionIndex = 3; });
    w.setCurWorkState(1, false);

    // The combo is filled again here, so a count equal to the number of presets also shows that
    // the old rows are replaced and not added to.
    w.setResolutionInit();

    QCOMPARE(ui->cmbResolution->count(), Globals::getPixelInfoCount());
    for (int i = 0; i < Globals::getPixelInfoCount(); ++i)
        QCOMPARE(ui->cmbResolution->itemText(i), Globals::getPixelInfo(i).name);
    QCOMPARE(ui->cmbResolution->currentIndex(), 3);
}

void tst_Zoom::resolutionChange()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    w.setCurWorkState(1, false);
    setResolutionRight(true);
    const int row = ui->cmbResolution->findText(QStringLiteral("1280x720 60.00Hz"));
    // Rejects -1, which findText returns when the name is missing, and row 0 as well.
    QVERIFY(row > 0);
    const WallInfo before = Globals::getWallInfo(1);
    QVERIFY(!before.screenList.isEmpty());
    int sizeInits = 0;
    // Connected after the wall switch, so only signals raised by the resolution change are
    // counted.
    connect(&w, &Appproject::WorkAreaSizeInit, this, [&sizeInits] { ++sizeInits; });
    SentCommands log;

    pickResolution(w, row);

    const WallInfo after = Globals::getWallInfo(1);
    QCOMPARE(after.resolutionIndex, row);
    QCOMPARE(after.outputWidth, 1280);
    QCOMPARE(after.outputHeight, 720);
    for (int j = 0; j < after.screenList.size(); ++j) {
        const ScreenInfo &s = after.screenList.at(j);
        QCOMPARE(s.resolutionIndex, row);
        // The row is the position in the list, while the code comes from getPixelIndex for that
        // row. Each screen stores both.
        QCOMPARE(s.resolutionCode, Globals::getPixelIndex(row));
        QCOMPARE(s.gridRect, QRect((j % after.columns) * 1280, (j / after.columns) * 720, 1280, 720));
    }
    QCOMPARE(after.wallWidth, after.columns * 1280);
    QCOMPARE(after.wallHeight, after.rows * 720);

    // Screens, their properties, the output resolution, then the canvas's reset.
    QStringList kinds;
    for (const QString &c : log.all()) {
        const QString kind = c.section(QLatin1Char(','), 0, 2);
        if (kinds.isEmpty() || kinds.last() != kind)
            kinds.append(kind);
    }
    QCOMPARE(kinds, (QStringList{"<config,screen,size", "<config,screen,property", "<config,board,output",
                                 "<rset,1>"}));
    // The last field carries the row in the list and not the code stored in the screens.
    QVERIFY(log.all().contains(QStringLiteral("<config,board,output,M_ID,groupID,resoindex,%1,2,%2>")
                                           .arg(after.screenList.at(0).machineId)
                                           .arg(row)));
    // The canvas holds wall information of its own, which has to follow the stored record.
    QCOMPARE(w.workArea->getWallInfo().outputWidth, 1280);
    QCOMPARE(sizeInits, 1);
}

void tst_Zoom::resolutionOnWallWithoutScreens()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    w.setCurWorkState(3, false); // the matrix's record holds no screens
    editWall(3, [](WallInfo &wall) { wall.screenList.clear(); });
    setResolutionRight(true);
    const int row = ui->cmbResolution->findText(QStringLiteral("1024x768 60.00Hz"));

    pickResolution(w, row);

    // With no screens to lay out, the choice still succeeds: the index and the size are recorded
    // and the list stays empty.
    const WallInfo after = Globals::getWallInfo(3);
    QCOMPARE(after.resolutionIndex, row);
    QCOMPARE(after.outputWidth, 1024);
    QCOMPARE(after.outputHeight, 768);
    QVERIFY(after.screenList.isEmpty());
    QVERIFY(ui->cmbResolution->isEnabled());
}

void tst_Zoom::resolutionRefusedRestoresCombo()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // Gives the wall a known row that differs from the picked row 4, so the combo standing at 1
    // afterwards proves it was put back.
    editWall(0, [](WallInfo &wall) { wall.resolutionIndex = 1; });
    const WallInfo wall = Globals::getWallInfo(0);
    w.setCurWorkState(0, false);
    setResolutionRight(false);
    BoxWatcher boxes;
    SentCommands log;

    pickResolution(w, 4);

    QCOMPARE(boxes.boxes, QStringList{"Primit | I'm sorry you do not have the function of operating authority!"});
    QCOMPARE(ui->cmbResolution->currentIndex(), 1);
    QCOMPARE(log.all(), QStringList());
    QCOMPARE(Globals::getWallInfo(0).resolutionIndex, 1);
    QCOMPARE(Globals::getWallInfo(0).outputWidth, wall.outputWidth);
}

void tst_Zoom::resolutionThatCannotBeAppliedIsTold_data()
{
    QTest::addColumn<bool>("malformedName");
    QTest::addColumn<QString>("told");
    QTest::newRow("a preset name without a size") << true << QStringLiteral("names no size: nothing was sent.");
    QTest::newRow("a wall with screens but no columns")
        << false << QStringLiteral("has screens but no columns to lay them out in. Nothing was sent.");
}

// A row that cannot be applied sends nothing, changes nothing and says why.
void tst_Zoom::resolutionThatCannotBeAppliedIsTold()
{
    QFETCH(bool, malformedName);
    QFETCH(QString, told);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    setResolutionRight(true);
    w.setCurWorkState(0, false);
    int row = ui->cmbResolution->findText(QStringLiteral("1024x768 60.00Hz"));
    if (malformedName) {
        // Copies a listed preset and changes nothing but its name, which leaves the missing size
        // as the only reason for refusal.
        PanelInfo odd = Globals::getPixelInfo(1);
        odd.name = QStringLiteral("Hall timing");
        Globals::setPixelInfoAdd(odd);
        w.setResolutionInit();
        // The added preset is the last one, so after the refill it is found at the end of the
        // combo.
        row = ui->cmbResolution->count() - 1;
    } else {
        editWall(0, [](WallInfo &wall) { wall.columns = 0; });
        QVERIFY(!Globals::getWallInfo(0).screenList.isEmpty());
    }
    const QString name = ui->cmbResolution->itemText(row);
    // Taken after the wall has been prepared, so the comparisons below measure only what picking
    // the row does.
    const WallInfo before = Globals::getWallInfo(0);
    // The row must exist and differ from the current one, or the combo's return to its old row
    // would prove nothing.
    QVERIFY(row >= 0 && row != before.resolutionIndex);
    BoxWatcher boxes;
    SentCommands log;

    pickResolution(w, row);

    QCOMPARE(boxes.boxes.size(), 1);
    // Checks the title, the name of the picked row and the closing reason, and leaves the wording
    // between them free.
    QVERIFY2(boxes.boxes.at(0).startsWith(QLatin1String("Primit | ")) && boxes.boxes.at(0).contains(name)
                 && boxes.boxes.at(0).endsWith(told),
             qPrintable(boxes.boxes.at(0)));
    QCOMPARE(log.all(), QStringList());
    QCOMPARE(ui->cmbResolution->currentIndex(), before.resolutionIndex);
    QCOMPARE(Globals::getWallInfo(0).resolutionIndex, before.resolutionIndex);
    QCOMPARE(Globals::getWallInfo(0).outputWidth, before.outputWidth);
}

void tst_Zoom::englishRefusalWording()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    initResources();
    QTranslator english;
    QVERIFY(english.load(AppSettings::cataloguesFor(2).program));
    // Installed after the window was built, so the refusal text has to be translated when the box
    // is shown.
    QApplication::installTranslator(&english);
    setRight(&WallPermission::ClearWin, false);
    BoxWatcher boxes;

    form(w)->btnRefresh->click();
    // Removed before the comparison because a failing QCOMPARE returns from the function at once,
    // and the other tests expect the untranslated wording.
    QApplication::removeTranslator(&english);

    QCOMPARE(boxes.boxes,
             QStringList{"Caution | Sorry, you are not authorized to operate this, please contact the administrator!"});
}

// Supplies a main function with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
