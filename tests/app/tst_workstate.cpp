/*
 * Qt Test cases that drive an Appproject main window and check which buttons, pages and tools it
 * shows and which commands it sends as it moves between walls. Each test slot opens its own
 * ShownWindow with a given number of splice walls and calls holdOutgoing on its link loop before
 * doing anything else. It then clicks a button or calls a window method, and compares the outcome
 * in three places: the commands in SentCommands, the wall records kept in Globals, and the widgets
 * of the form. Globals is shared by the tests and the window, so a wall or user is edited there
 * before the call that has to pick the change up.
 */
#include <QScrollArea>
#include <QTest>

#include "link/queuebytes.h"
#include "link/linkreach.h"
#include "tests/app/boxwatcher.h"
#include "tests/app/heldoutgoing.h"
#include "tests/app/shownwindow.h"
#include "ui_appproject.h"
#include "wall/workarea.h"

#include <QButtonGroup>
#include <QLayout>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

// The work state: the wall buttons, the switch between splice walls, the monitor wall and the
// external matrix with the save and load of the current wall, and the pages of the left dock.
class tst_WorkState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared here, with initTestCase before the
    // rest. A slot ending in _data fills the table for the slot of the same name, which then runs
    // once per row.
    void initTestCase();
    void wallButtonsForEnabledWalls_data();
    void wallButtonsForEnabledWalls();
    void softwareFunctionRebuildsWallButtons();
    void wallButtonsFollowTheLanguage_data();
    void wallButtonsFollowTheLanguage();
    void wallSwitchSavesThenLoads_data();
    void wallSwitchSavesThenLoads();
    void wallSwitchRefusedWithoutRight();
    void showSwitchStoresNothing();
    void monitorAndMatrixPages();
    void stateOutOfRange();
    void leftDockPages_data();
    void leftDockPages();
    void leftDockPageClicks();
    void cameraTreeFollowsIPStreamInputs();
    void leftDockToggle();
    void newWorkSpaceEmptiesTheWall();
    void wallDependentTools_data();
    void wallDependentTools();
    void canvasNamesScreensWhileInactive();

private:
    static Ui::Appproject *form(const Appproject &w) { return w.ui; }

    // Object names of the wall buttons, in row order, and the checked one.
    static QStringList wallButtons(const Appproject &w, QString *checked = nullptr)
    {
        QStringList names;
        // findChildren searches the whole subtree, so buttons are found by type however deeply
        // they are nested in the container.
        for (QToolButton *b : form(w)->widgetScreenWall->findChildren<QToolButton *>()) {
            names.append(b->objectName());
            // The output string is written only when a checked button is found. With none checked
            // it keeps the caller's value, and tests that expect no selection compare it with an
            // empty string.
            if (checked && b->isChecked())
                *checked = b->objectName();
        }
        return names;
    }
    // Returns null when the wall has no button, which is the normal case for a disabled wall.
    // Callers either know that the button exists or test the pointer first.
    static QToolButton *wallButton(const Appproject &w, int wall)
    {
        return form(w)->widgetScreenWall->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
    }
    // Rebuilds the wall buttons after deleting every child of their container (layout and
    // group included), or only the child widgets.
    static void rebuildWallButtons(Appproject &w, bool widgetsOnly = false)
    {
        // Deleting has to come first, because setGroupBoxScreenWallInit leaves an existing row of
        // buttons as it is. Deleting only the direct child widgets keeps the layout and the button
        // group, which are children but not widgets, so the rebuild has to work with the ones
        // already there.
        if (widgetsOnly)
            qDeleteAll(form(w)->widgetScreenWall->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        else
            qDeleteAll(form(w)->widgetScreenWall->children());
        w.setGroupBoxScreenWallInit();
    }
    // The right is passed as a pointer to member, so one helper serves every bool field of
    // WallPermission. It edits a local copy of the user, and the change counts only once
    // setCurrentUser writes the copy back.
    static void setCurrentWallRight(int wall, bool WallPermission::*right, bool granted)
    {
        Permission user = Globals::getCurrentUser();
        user.wallRights[wall].*right = granted;
        Globals::setCurrentUser(user);
    }
};

void tst_WorkState::initTestCase()
{
    // The tests open and close top-level windows one after another. Qt's default would ask the
    // application to quit when the last of them closes, which could end an event loop that a later
    // test runs.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_WorkState::wallButtonsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("captions");
    const QStringList source{"VideoWall 1", "VideoWall 2", "Monitor", "Matrix"};
    const QStringList traditional{QString::fromUtf8("拼接牆 1"), QString::fromUtf8("拼接牆 2"),
                                  QString::fromUtf8("監視器"), QString::fromUtf8("矩陣")};
    const QStringList simplified{QString::fromUtf8("拼接墙 1"), QString::fromUtf8("拼接墙 2"),
                                 QString::fromUtf8("监视器"), QString::fromUtf8("矩阵")};
    QTest::newRow("English") << "English" << source << source;
    QTest::newRow("Simplified") << "Simplified" << source << simplified;
    QTest::newRow("Traditional") << "Traditional" << source << traditional;
    // The store of a Traditional run read by an English or Simplified one.
    QTest::newRow("Traditional names, English") << "English" << traditional << source;
    // Names stored in Traditional have to be recognised as the built-in ones before they can be
    // captioned in another language, so the stored list and the expected captions share no
    // language here.
    QTest::newRow("Traditional names, Simplified") << "Simplified" << traditional << simplified;
}

// The wall buttons caption the walls in the language of the run, whatever the store holds.
void tst_WorkState::wallButtonsFollowTheLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, captions);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    // Four names are stored although the window has two splice walls: indexes 2 and 3 are the
    // monitor wall and the matrix. Those two have no button by default, so each entry is made
    // active before the rebuild.
    for (int i = 0; i < stored.size(); ++i) {
        Globals::setWallName(i, stored.at(i));
        Globals::setWallActive(i, true);
    }
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    // The catalogue is installed only around the rebuild, so the captions have to be translated
    // while the buttons are being made. They are read after the translator is removed.
    QCoreApplication::installTranslator(&translator);
    rebuildWallButtons(w);
    QCoreApplication::removeTranslator(&translator);
    QStringList shown;
    // A wall without a button adds an empty string, so the comparison fails with a readable list
    // instead of the test dereferencing a null pointer.
    for (int wall = 0; wall < stored.size(); ++wall)
        shown << (wallButton(w, wall) ? wallButton(w, wall)->text() : QString());
    QCOMPARE(shown, captions);
}

void tst_WorkState::wallButtonsForEnabledWalls_data()
{
    QTest::addColumn<int>("walls");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<bool>("widgetsOnly");

    // By default the monitor wall and the matrix have no button.
    QTest::newRow("two walls") << 2 << QList<int>{} << QList<int>{} << QStringList{"splice_0", "splice_1"} << false
                               << false;
    QTest::newRow("middle wall disabled, monitor enabled")
        << 3 << QList<int>{1} << QList<int>{3} << QStringList{"splice_0", "splice_2", "splice_3"} << false << false;
    QTest::newRow("rebuilt after deleting the buttons only")
        << 3 << QList<int>{1} << QList<int>{3} << QStringList{"splice_0", "splice_2", "splice_3"} << false << true;
    // The monitor wall is numbered right after the splice walls and the matrix right after that.
    // With four walls, splice walls are 0 to 3, the monitor wall is 4 and the matrix is 5, so
    // enabling only 5 leaves a gap at splice_4.
    QTest::newRow("matrix enabled") << 4 << QList<int>{} << QList<int>{5}
                                    << QStringList{"splice_0", "splice_1", "splice_2", "splice_3", "splice_5"}
                                    << false << false;
    QTest::newRow("eight walls and both pages") << 8 << QList<int>{} << QList<int>{8, 9}
                                                << QStringList{"splice_0", "splice_1", "splice_2", "splice_3", "splice_4",
                                                               "splice_5", "splice_6", "splice_7", "splice_8", "splice_9"}
                                                << true << false;
    QTest::newRow("six walls") << 6 << QList<int>{0} << QList<int>{}
                               << QStringList{"splice_1", "splice_2", "splice_3", "splice_4", "splice_5"} << false
                               << false;
}

// Changes the enabled walls in Globals, rebuilds the row, and then checks the names, the
// selection, the look and the width of the strip. The last step changes Globals again without
// deleting the buttons, to show that the row does not follow by itself.
void tst_WorkState::wallButtonsForEnabledWalls()
{
    QFETCH(int, walls);
    QFETCH(QList<int>, disabled);
    QFETCH(QList<int>, enabled);
    QFETCH(QStringList, buttons);
    QFETCH(bool, scrolls);
    QFETCH(bool, widgetsOnly);
    ShownWindow win(walls);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    for (int i : disabled)
        Globals::setWallActive(i, false);
    for (int i : enabled)
        Globals::setWallActive(i, true);
    Globals::setWallName(buttons.size() > 1 ? 1 : 0, QStringLiteral("Lobby"));
    rebuildWallButtons(w, widgetsOnly);

    QString checked;
    QCOMPARE(wallButtons(w, &checked), buttons);
    const QString current = QStringLiteral("splice_%1").arg(Globals::currSWallIndex);
    // The current wall may have no button, as can happen in the row that disables wall 0. Then no
    // other button may be checked in its place, and the expected name is empty.
    QCOMPARE(checked, buttons.contains(current) ? current : QString());
    for (const QString &name : buttons) {
        // The prefix "splice_" is seven characters long, so mid(7) leaves the wall number:
        // "splice_3" gives 3.
        const int wall = name.mid(7).toInt();
        auto *b = wallButton(w, wall);
        QCOMPARE(b->text(), Globals::getWallInfo(wall).name);
        QVERIFY(b->isCheckable());
        QCOMPARE(b->iconSize(), QSize(60, 40));
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // Every caption whole; every button in view, or the strip shows its scroll bar.
    int total = 0;
    for (const QString &name : buttons) {
        auto *b = wallButton(w, name.mid(7).toInt());
        // A button narrower than its size hint would cut its caption, so the minimum width has to
        // cover the hint for names of different lengths.
        QVERIFY2(b->minimumWidth() >= b->sizeHint().width(), qPrintable(name));
        // The extra 1 allows for a one-pixel gap after each button. The last button has no gap
        // after it, hence total - 1 below: three buttons 80 wide give a total of 243 and need 242.
        total += b->minimumWidth() + 1;
    }
    QScrollArea *box = form(w)->scnWallBox;
    // Equal minimum and maximum mean the strip has a fixed width, so the surrounding layout can
    // neither squeeze nor stretch it.
    QCOMPARE(box->minimumWidth(), box->maximumWidth());
    QCOMPARE(box->horizontalScrollBarPolicy(), scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The frame takes up room on both sides, so only the width inside it counts. When the strip
    // scrolls, the buttons are allowed to be wider than the box.
    if (!scrolls)
        QVERIFY(box->maximumWidth() - 2 * box->frameWidth() >= total - 1);
    // In the row that deletes only the buttons, the old group and layout survive. One group and
    // one extra layout item show that the rebuild reused them and added neither a second group nor
    // a second stretch.
    QCOMPARE(form(w)->widgetScreenWall->findChildren<QButtonGroup *>().size(), 1);
    QCOMPARE(form(w)->widgetScreenWall->layout()->count(), buttons.size() + 1); // and the stretch

    // Without a rebuild the buttons stay as they are.
    Globals::setWallActive(buttons.size() > 1 ? buttons.at(1).mid(7).toInt() : 0, false);
    w.setGroupBoxScreenWallInit();
    QCOMPARE(wallButtons(w), buttons);
}

void tst_WorkState::softwareFunctionRebuildsWallButtons()
{
    ShownWindow win(3);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    QCOMPARE(wallButtons(w), (QStringList{"splice_0", "splice_1", "splice_2"}));
    Globals::setWallActive(1, false);
    Globals::setWallName(2, QStringLiteral("Atrium"));

    // No button is deleted by the test here, unlike in rebuildWallButtons: followSoftFunction
    // itself has to clear the old row, or wall 1 would keep its button and wall 2 its old caption.
    w.followSoftFunction();

    QCOMPARE(wallButtons(w), (QStringList{"splice_0", "splice_2"}));
    QCOMPARE(wallButton(w, 2)->text(), QStringLiteral("Atrium"));
}

void tst_WorkState::wallSwitchSavesThenLoads_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("another wall") << 1;
    QTest::newRow("the wall already shown") << 0;
}

void tst_WorkState::wallSwitchSavesThenLoads()
{
    QFETCH(int, target);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    QCOMPARE(w.workState, 0);
    // A window on wall 0 that the processor reported; the switch keeps it in wall 0's record.
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    QCOMPARE(w.workArea->windowList(true).size(), 1);

    SentCommands log;
    wallButton(w, target)->click();

    // The save names the wall being left and the load the wall being entered, in that order.
    // Clicking the wall already shown is not skipped: target 0 gives a save of 0 and then a load
    // of 0.
    QCOMPARE(log.all(),
             (QStringList{"<save,current,0>", QStringLiteral("<load,current,%1>").arg(target)}));
    QCOMPARE(Globals::getWallInfo(0).winList.size(), 1);
    // The 2 is the input index passed to setMy_DataWinPar above, so the stored record is that same
    // window and not just any entry.
    QCOMPARE(Globals::getWallInfo(0).winList.at(0).winInfo.inputINdex, 2);
    QCOMPARE(w.workState, target);
    QCOMPARE(Globals::currSWallIndex, target);
    QCOMPARE(w.workArea->getWallInfo().workIndex, target);
    QString checked;
    wallButtons(w, &checked);
    QCOMPARE(checked, QStringLiteral("splice_%1").arg(target));
    // The canvas shows the windows last read of the wall until the processor's window list
    // takes their place.
    QCOMPARE(w.workArea->windowList(true).size(), Globals::getWallInfo(target).winList.size());
    // Only wall 0 was given a window. Returning to it shows that window again from the record
    // saved a moment before, while wall 1 starts empty.
    QCOMPARE(w.workArea->windowList(true).size(), target == 0 ? 1 : 0);
    // The processor is asked to confirm the link, which brings the new wall's data.
    QVERIFY(LinkReach::awaiting());
}

void tst_WorkState::wallSwitchRefusedWithoutRight()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    setCurrentWallRight(1, &WallPermission::Enable, false);
    BoxWatcher boxes;
    SentCommands log;

    wallButton(w, 1)->click();

    QCOMPARE(boxes.boxes, QStringList{"Primit | I'm sorry you do not have the function of operating authority!"});
    QCOMPARE(log.all(), QStringList());
    QCOMPARE(w.workState, 0);
    // Clicking a checkable button checks it before its clicked signal is sent, so a refusal also
    // has to move the check mark back to the wall still shown.
    QVERIFY(wallButton(w, 0)->isChecked());
    QVERIFY(!wallButton(w, 1)->isChecked());
    QVERIFY(!LinkReach::awaiting());

    // Every other right on the wall was held; the right itself lets the switch through.
    setCurrentWallRight(1, &WallPermission::Enable, true);
    wallButton(w, 1)->click();
    QCOMPARE(w.workState, 1);
}

void tst_WorkState::showSwitchStoresNothing()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    SentCommands log;

    // The second argument tells a switch made by a person from one made by the program. With false
    // the canvas is not saved first, so the window placed on wall 0 never reaches its record and
    // only the load is sent.
    w.setCurWorkState(1, false);
    QCOMPARE(log.all(), QStringList{"<load,current,1>"});
    QVERIFY(Globals::getWallInfo(0).winList.isEmpty());

    // Every show applies the work state again.
    log.clear();
    w.hide();
    w.show();
    QCOMPARE(log.all(), QStringList{"<load,current,1>"});
}

void tst_WorkState::monitorAndMatrixPages()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    QWidget *wholeWall[] = {ui->btnCreateMode, ui->btnNewWindow, ui->btnRefresh, ui->btnAllWinLock,
                            ui->btnAllWinUnlock, ui->btnOpenWinModel, ui->btnStraightModel};
    // Starting from wall 1 makes the later checks of currSWallIndex meaningful, since a reset to 0
    // would show. The input page is chosen so that its change on the matrix and its return can
    // both be seen.
    w.setCurWorkState(1, false);
    w.setLeftWidgetState(SystemChannel, false);

    // Monitor wall: the last splice wall stays current.
    SentCommands log;
    w.setCurWorkState(2, true);
    // With two splice walls, state 2 is the monitor wall and 3 the matrix. Both go into the load
    // command like a splice wall number, but neither is written to currSWallIndex.
    QCOMPARE(log.all(), (QStringList{"<save,current,1>", "<load,current,2>"}));
    QCOMPARE(w.workState, 2);
    QCOMPARE(Globals::currSWallIndex, 1);
    for (QWidget *b : wholeWall)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(ui->groupBoxSystemMode->isEnabled());
    // isHidden reports whether the widget itself was hidden, whatever its parents do, so these
    // checks hold even if an enclosing panel is not on screen.
    QVERIFY(ui->SpliceSpace->isHidden());
    QVERIFY(!ui->MonitorSpace->isHidden());
    QVERIFY(ui->MatrixSpace->isHidden());
    QVERIFY(!ui->btnSpliceMode->isHidden() && !ui->btnSpliceInput->isHidden());
    QCOMPARE(w.leftWidgetState, SystemChannel);

    // External matrix: its page buttons go and the dock moves to the matrix inputs.
    w.setCurWorkState(3, false);
    QCOMPARE(w.workState, 3);
    QCOMPARE(Globals::currSWallIndex, 1);
    QVERIFY(!ui->groupBoxSystemMode->isEnabled());
    QVERIFY(ui->MonitorSpace->isHidden());
    QVERIFY(!ui->MatrixSpace->isHidden());
    QVERIFY(ui->btnSpliceMode->isHidden() && ui->btnSpliceInput->isHidden());
    QCOMPARE(w.leftWidgetState, MatrixChannel);
    QVERIFY(!ui->MatrixInput->isHidden());

    // Back on a splice wall the dock returns to the inputs and the whole-wall buttons come back.
    w.setCurWorkState(0, false);
    QCOMPARE(w.leftWidgetState, SystemChannel);
    QCOMPARE(Globals::currSWallIndex, 0);
    for (QWidget *b : wholeWall)
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    // Being enabled and being shown are separate here: btnStraightModel is enabled again with the
    // other whole-wall buttons, yet stays hidden on this splice wall.
    QVERIFY(ui->btnStraightModel->isHidden());
    QVERIFY(!ui->SpliceSpace->isHidden());
    QVERIFY(ui->MatrixSpace->isHidden());

    // A preview page stays selected on the matrix page, and is emptied on a splice wall.
    w.setLeftWidgetState(SignalPreview, false);
    w.setCurWorkState(3, false);
    QCOMPARE(w.leftWidgetState, SignalPreview);
    w.setCurWorkState(0, false);
    // The chosen page and its visibility are separate too. leftWidgetState still says
    // SignalPreview while the preview widget is hidden, so the state alone does not tell what the
    // dock displays.
    QCOMPARE(w.leftWidgetState, SignalPreview);
    QVERIFY(ui->SplicePreview->isHidden());
}

// With two splice walls the valid states are 0 to 3, so 4 and -1 lie just outside. Such a call
// sends nothing and keeps workState, but it is not without effect: it clears the selected wall
// button and refreshes the tools from the wall record.
void tst_WorkState::stateOutOfRange()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    editWall(0, [](WallInfo &wall) { wall.resolutionIndex = 2; });
    // The box is set to an entry other than the stored 2, and btnLarge is shown by hand, so the
    // checks at the end can only pass if the call really refreshed them.
    ui->cmbResolution->setCurrentIndex(5);
    ui->btnLarge->show();
    SentCommands log;

    w.setCurWorkState(4, true);
    w.setCurWorkState(-1, true);

    QCOMPARE(log.all(), QStringList());
    QCOMPARE(w.workState, 0);
    QString checked;
    wallButtons(w, &checked);
    QCOMPARE(checked, QString());
    QCOMPARE(ui->cmbResolution->currentIndex(), 2);
    QVERIFY(ui->btnLarge->isHidden());
}

void tst_WorkState::leftDockPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("checked");
    QTest::newRow("inputs") << 0 << "SpliceInput" << "btnSpliceInput";
    QTest::newRow("scenes") << 1 << "SpliceMode" << "btnSpliceMode";
    QTest::newRow("preview") << 2 << "SplicePreview" << "btnSplicePreview";
    // No page button belongs to the matrix inputs. The empty name matches none of the three
    // buttons, so all of them have to be unchecked.
    QTest::newRow("matrix inputs") << 3 << "MatrixInput" << QString();
}

void tst_WorkState::leftDockPages()
{
    QFETCH(int, page);
    QFETCH(QString, shown);
    QFETCH(QString, checked);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    SentCommands log;

    // The integer from the row is cast to the enum, so the table depends on the order of the
    // LeftWidgetStyle values. A value inserted between them would shift the rows.
    w.setLeftWidgetState(LeftWidgetStyle(page), false);

    QCOMPARE(w.leftWidgetState, LeftWidgetStyle(page));
    // The casts give the list a single element type, since a braced list in a range-for cannot mix
    // pointer types. Comparing each page with the expected name proves both that the right page
    // shows and that the other three are hidden.
    for (QWidget *p : {static_cast<QWidget *>(ui->SpliceInput), static_cast<QWidget *>(ui->SpliceMode),
                       static_cast<QWidget *>(ui->SplicePreview), static_cast<QWidget *>(ui->MatrixInput)})
        QCOMPARE(!p->isHidden(), p->objectName() == shown);
    for (QPushButton *b : {ui->btnSpliceInput, ui->btnSpliceMode, ui->btnSplicePreview})
        QCOMPARE(b->isChecked(), b->objectName() == checked);
    QCOMPARE(ui->LeftTreeMenu->windowTitle(), QString());
    QCOMPARE(log.all(), QStringList());
}

void tst_WorkState::leftDockPageClicks()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    SentCommands log;

    // The page buttons only switch pages.
    ui->btnSpliceMode->click();
    QCOMPARE(w.leftWidgetState, SystemMode);
    ui->btnSplicePreview->click();
    QCOMPARE(w.leftWidgetState, SignalPreview);
    ui->btnSpliceInput->click();
    QCOMPARE(w.leftWidgetState, SystemChannel);
    w.on_btnLoadMode_clicked();
    QCOMPARE(w.leftWidgetState, SystemMode);
    QCOMPARE(log.all(), QStringList());

    // Chosen by a person, the scene page saves and reloads the wall, and the matrix inputs
    // switch to the matrix.
    w.setLeftWidgetState(SystemMode, true);
    QCOMPARE(log.all(), (QStringList{"<save,current,0>", "<load,current,0>"}));
    log.clear();
    // With two splice walls the matrix is state 3, so this page change becomes a full switch: wall
    // 0 is saved, then 3 is loaded.
    w.setLeftWidgetState(MatrixChannel, true);
    QCOMPARE(log.all(), (QStringList{"<save,current,0>", "<load,current,3>"}));
    QCOMPARE(w.workState, 3);
    QCOMPARE(w.leftWidgetState, MatrixChannel);
    log.clear();
    // The preview page sends nothing even when a person chooses it, unlike the two pages above.
    w.setLeftWidgetState(SignalPreview, true);
    QCOMPARE(log.all(), QStringList());
}

// The camera tree shows only when three conditions hold together: an input takes an IP stream, at
// least one camera is saved, and the dock is on the input page. The test adds them one at a time
// and then changes the page.
void tst_WorkState::cameraTreeFollowsIPStreamInputs()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);

    // No IP-stream input: the camera tree never shows, whatever it showed before.
    ui->SpliceIPCamera->show();
    w.setLeftWidgetState(SystemChannel, false);
    QVERIFY(ui->SpliceIPCamera->isHidden());

    // IP-stream inputs but no saved camera: no lone "Camera URL" line.
    InputInfo input = Globals::getInputInfo(0, 3);
    input.source = 7;
    Globals::setInputInfoItem(0, 3, input);
    w.setSpliceIPCameraInit();
    w.setLeftWidgetState(SystemChannel, false);
    QVERIFY(ui->SpliceIPCamera->isHidden());

    // With saved cameras it stands under the input tree, and on no other page.
    QVERIFY(win.root.write(QStringLiteral("Document/exitedIPC.txt"),
                           "describe=C1\t\turl=rtsp://127.0.0.1/a\t\tuser=u\t\tkey=k\t\trtspurl=\t\tmainStream=\t\tsubStream=\n"));
    // The camera file was written after the previous call, so the list has to be set up again. The
    // dock is already on the input page, and the tree appears without a page change.
    w.setSpliceIPCameraInit();
    QVERIFY(!ui->SpliceIPCamera->isHidden());
    QCOMPARE(ui->SpliceIPCamera->topLevelItem(0)->text(0), QStringLiteral("Camera URL"));
    w.setLeftWidgetState(SystemMode, false);
    QVERIFY(ui->SpliceIPCamera->isHidden());
    // Setting up the list while the scene page is open must not bring the tree up there. It
    // appears only when the dock goes back to the inputs, with no further set-up call.
    w.setSpliceIPCameraInit();
    QVERIFY(ui->SpliceIPCamera->isHidden());
    w.setLeftWidgetState(SystemChannel, false);
    QVERIFY(!ui->SpliceIPCamera->isHidden());
}

void tst_WorkState::leftDockToggle()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);

    // Full screen hides the dock, which gives the toggle a known start. The first click then shows
    // it with the left arrow image, and the second hides it with the right one, so the image
    // changes along with the dock.
    w.on_btnFullScreen_clicked();
    QVERIFY(ui->LeftTreeMenu->isHidden());
    ui->btnShowMonitSpace->click();
    QVERIFY(!ui->LeftTreeMenu->isHidden());
    QVERIFY(ui->btnShowMonitSpace->styleSheet().contains(QLatin1String("left.png")));
    ui->btnShowMonitSpace->click();
    QVERIFY(ui->LeftTreeMenu->isHidden());
    QVERIFY(ui->btnShowMonitSpace->styleSheet().contains(QLatin1String("right.png")));
}

void tst_WorkState::newWorkSpaceEmptiesTheWall()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    w.workArea->setMy_DataWinPar(QRect(0, 0, 960, 540), 1, 2, 0, false);
    // Placing a window changes only the canvas. Without this save the wall record would be empty
    // from the start, and the later check that the reset emptied it would prove nothing.
    w.workArea->saveWorkWinInfo();
    QCOMPARE(Globals::getWallInfo(0).winList.size(), 1);
    ModeInfo scene;
    scene.name = QStringLiteral("Morning");
    w.workArea->setModelListAdd(scene);
    QCOMPARE(w.workArea->getModeListCount(), 1);
    SentCommands log;

    w.setNewWorkSpace(0);

    QCOMPARE(log.all(), QStringList{"<rset,0>"});
    QVERIFY(Globals::getWallInfo(0).winList.isEmpty());
    QVERIFY(w.workArea->windowList(true).isEmpty());
    QCOMPARE(w.workArea->getModeListCount(), 0);
}

void tst_WorkState::wallDependentTools_data()
{
    QTest::addColumn<int>("spliceType");
    QTest::addColumn<int>("backpicMode");
    QTest::addColumn<int>("osdMode");
    QTest::addColumn<int>("screenParam");
    QTest::addColumn<bool>("shieldRight");
    QTest::newRow("plain splice wall") << 0 << 0 << 0 << 0 << true;
    QTest::newRow("splice wall without the shield right") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("pictures, banner and preview") << 0 << 1 << 2 << 1 << true;
    QTest::newRow("blended wall") << 1 << 0 << 0 << 0 << true;
    // This wall type is neither 0 nor 1, so it gets neither the shield button nor the fusion
    // button, although the user holds the shield right.
    QTest::newRow("LED wall") << 2 << 1 << 0 << 0 << true;
}

void tst_WorkState::wallDependentTools()
{
    QFETCH(int, spliceType);
    QFETCH(int, backpicMode);
    QFETCH(int, osdMode);
    QFETCH(int, screenParam);
    QFETCH(bool, shieldRight);
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // Wall 1 is edited while wall 0 is shown, so the settings reach the tools only through the
    // switch below. Each of the settings has its own group of tools, and a mode of 0 hides that
    // group.
    editWall(1, [&](WallInfo &wall) {
        wall.spliceType = spliceType;
        wall.backpicMode = backpicMode;
        wall.osdMode = osdMode;
        wall.screenParam = screenParam;
        wall.backpicFlag = true;
        wall.active = true;
    });
    Permission user = Globals::getUserInfo(Globals::userIndex);
    // The machine rights are put back to their defaults before Shield is set, so no right left
    // over from the stored user can affect which tools appear.
    user.machine = MachinePermission();
    user.machine.Shield = shieldRight;
    Globals::setUserInfoEdit(user, Globals::userIndex);

    w.setCurWorkState(1, false);

    QCOMPARE(!ui->groupBoxBacpkicControl->isHidden(), backpicMode != 0);
    QCOMPARE(!ui->btnBackPicture->isHidden(), backpicMode != 0);
    QCOMPARE(!ui->groupBoxOsdSwitcher->isHidden(), osdMode != 0);
    QCOMPARE(!ui->btnBannerConfig->isHidden(), osdMode != 0);
    QCOMPARE(!ui->groupBoxEchoPreview->isHidden(), screenParam != 0);
    QCOMPARE(!ui->btnSplicePreview->isHidden(), screenParam != 0);
    // The shield button needs both a plain splice wall and the right, while groupBoxNormalTool
    // follows the right alone. On the blended wall the group therefore shows without the shield
    // button.
    QCOMPARE(!ui->btnShield->isHidden(), spliceType == 0 && shieldRight);
    QCOMPARE(!ui->btnFusion->isHidden(), spliceType == 1);
    QCOMPARE(!ui->groupBoxNormalTool->isHidden(), shieldRight);
    QVERIFY(ui->btnStreamPreview->isHidden());
    // The open and close buttons follow backpicFlag, which is true in every row, even where the
    // mode of 0 hides the whole group.
    QVERIFY(ui->btnBackpicOpen->isChecked());
    QVERIFY(!ui->btnBackpicClose->isChecked());
    QVERIFY(!ui->btnOsdOpen->isChecked());
    QVERIFY(ui->btnOsdClose->isChecked());
}

// The macro only needs the class declaration, so a slot defined below it still runs, in its
// declared place.
QTEST_MAIN(tst_WorkState)

// The pointer resting on a screen of the canvas names it, also while the main window is not the
// active one (no window manager activates it).
void tst_WorkState::canvasNamesScreensWhileInactive()
{
    ShownWindow win(2);
    holdOutgoing(win.w().linkLoop);
    Appproject &w = win.w();
    QWidget other;
    other.show();
    // By default Qt shows tool tips only for widgets in the active window, so a second window
    // takes the activation. The change can arrive late, which is why the next line waits for it.
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!w.isActiveWindow());

    const QVector<QRect> screens = w.workArea->getScreenRects();
    QVERIFY(screens.size() > 1);
    // The first and the last screen are tried. The cast gives both list elements the type int,
    // because size() may return a wider type. Captions count from 1, so index 0 has to read
    // "Screen 1".
    for (int k : {0, int(screens.size()) - 1}) {
        // A tip left from the previous screen is removed first, so the text found below belongs to
        // this one.
        QToolTip::hideText();
        const QPoint at = screens.at(k).center() + QPoint(3, 3);
        // Two moves to slightly different points make the pointer arrive on the screen and then
        // rest there. A tool tip may appear only after a delay, so its text is polled rather than
        // read once.
        QTest::mouseMove(w.workArea, at - QPoint(2, 2));
        QTest::mouseMove(w.workArea, at);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Screen %1").arg(k + 1));
    }
    QToolTip::hideText();
}
#include "tst_workstate.moc"
