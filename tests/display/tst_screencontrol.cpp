// The per-screen power dialog: its screen table, the screens it asks for, and the spare buttons.
#include "widgets/qpushbuttonedit.h"
#include "display/cfgscreencontrol.h"
#include "model/globals.h"
#include "tests/support/tempprogramroot.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// A current wall of `screens` screens (columns x 1) and wall 0's spare names and commands.
void setWalls(int current, int screens)
{
    // Builds the state a dialog reads when it is constructed, so it has to run before one is
    // created. setScreenInfoInit() comes after the wall is stored, because the number of screens
    // follows from its columns and rows.
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(current);
    w.columns = screens;
    w.rows = 1;
    Globals::setWallInfo(w, current);
    Globals::setScreenInfoInit(current);
    Globals::currSWallIndex = current;
}

void tick(CFGScreenControl &d, int screen)
{
    auto *t = d.findChild<QTableWidget *>("tviewScreen");
    // The table shows two screens side by side, each with a tick cell and a name cell. Screen 3,
    // counted from zero, is therefore in row 3 / 2 = 1 and column (3 % 2) * 2 = 2.
    t->item(screen / 2, (screen % 2) * 2)->setCheckState(Qt::Checked);
}

QPushButton *button(CFGScreenControl &d, const char *name)
{
    return d.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// The dialog sends nothing itself; it asks by signal, once per ticked screen. The tests operate
// its table and buttons and read the requests with QSignalSpy, so no processor or port is needed.
class TestScreenControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void tableOfFiveScreens();
    void nameCellFlipsTheTick();
    void onAndOffForTickedScreensInOrder();
    void screensOfTheWallItOpenedOn_data();
    void screensOfTheWallItOpenedOn();
    void spareButtons_data();
    void spareButtons();
    void spareNamesFromTheFirstWall();
    void leftDoubleClickPressesOnce();
    void editingANameLastsWhileOpen();

private:
    QScopedPointer<TempProgramRoot> root;
};

void TestScreenControl::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    // Five is odd on purpose: the last table row is only half filled.
    setWalls(0, 5);
}

void TestScreenControl::tableOfFiveScreens()
{
    CFGScreenControl d;
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    auto *t = d.findChild<QTableWidget *>("tviewScreen");
    // Five screens at two per row need three rows. The names count from one, while the numbers in
    // the signals count from zero.
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 4);
    QCOMPARE(t->item(0, 1)->text(), QString("screen1"));
    QCOMPARE(t->item(0, 3)->text(), QString("screen2"));
    QCOMPARE(t->item(2, 1)->text(), QString("screen5"));
    QVERIFY(!t->item(2, 2));
    QSignalSpy on(&d, &CFGScreenControl::sendScreenOCCmd);
    // The right half of the last row has no items at all. A click there must be ignored without
    // touching a missing item, and must not tick anything, which the press on the On button then
    // confirms.
    emit t->cellClicked(2, 3); // the empty cell
    button(d, "pbtnScnOpen")->click();
    QCOMPARE(on.count(), 0);
}

void TestScreenControl::nameCellFlipsTheTick()
{
    CFGScreenControl d;
    auto *t = d.findChild<QTableWidget *>("tviewScreen");
    // The signal is emitted directly in place of a mouse click. Column 3 is the name of the
    // right-hand screen, and its tick is one column to the left.
    emit t->cellClicked(1, 3); // screen 4's name
    QCOMPARE(t->item(1, 2)->checkState(), Qt::Checked);
    emit t->cellClicked(1, 3);
    QCOMPARE(t->item(1, 2)->checkState(), Qt::Unchecked);
    // A half-set tick counts as set, so a click clears it; only an unticked screen becomes ticked.
    t->item(1, 2)->setCheckState(Qt::PartiallyChecked);
    emit t->cellClicked(1, 3);
    QCOMPARE(t->item(1, 2)->checkState(), Qt::Unchecked);
}

void TestScreenControl::onAndOffForTickedScreensInOrder()
{
    CFGScreenControl d;
    QSignalSpy on(&d, &CFGScreenControl::sendScreenOCCmd);
    // Ticked in the order 3, 1, but the requests must come as 1, 3: the dialog goes through the
    // table, not through the history of clicks.
    tick(d, 3);
    tick(d, 1);
    button(d, "pbtnScnOpen")->click();
    button(d, "pbtnScnClose")->click();
    QCOMPARE(on.count(), 4);
    QCOMPARE(on.at(0), (QList<QVariant>{1, true}));
    QCOMPARE(on.at(1), (QList<QVariant>{3, true}));
    QCOMPARE(on.at(2), (QList<QVariant>{1, false}));
    QCOMPARE(on.at(3), (QList<QVariant>{3, false}));
    button(d, "pbtnAllNoSelect")->click();
    button(d, "pbtnScnOpen")->click();
    QCOMPARE(on.count(), 4);
    button(d, "pbtnAllSelect")->click();
    button(d, "pbtnScnOpen")->click();
    // Clearing the ticks added nothing to the 4 requests so far, and all five screens now bring
    // the total to 4 + 5 = 9.
    QCOMPARE(on.count(), 9);
}

void TestScreenControl::screensOfTheWallItOpenedOn_data()
{
    QTest::addColumn<int>("otherScreens");
    QTest::newRow("fewer") << 3;
    QTest::newRow("one") << 1;
    QTest::newRow("more") << 7;
}

// Opened on a wall of five screens; another wall becomes current while it stands: the buttons
// act on the five screens its table shows.
void TestScreenControl::screensOfTheWallItOpenedOn()
{
    QFETCH(int, otherScreens);
    CFGScreenControl d;
    // Wall 1 is prepared and made current only after the dialog was built. Reading the current
    // wall again at the press would ask for 3, 1 or 7 screens instead of the five on display.
    WallInfo other = Globals::getWallInfo(1);
    other.columns = otherScreens;
    other.rows = 1;
    Globals::setWallInfo(other, 1);
    Globals::setScreenInfoInit(1);
    QCOMPARE(Globals::getScreenInfoCount(1), otherScreens);
    Globals::currSWallIndex = 1;
    QSignalSpy on(&d, &CFGScreenControl::sendScreenOCCmd);
    button(d, "pbtnAllSelect")->click();
    button(d, "pbtnScnOpen")->click();
    QCOMPARE(on.count(), 5);
    for (int s = 0; s < 5; ++s)
        QCOMPARE(on.at(s), (QList<QVariant>{s, true}));
}

void TestScreenControl::spareButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("shown");
    // A spare button needs a name to show and commands to send; with only one of the two it stays
    // hidden.
    QTest::newRow("name and commands") << "Input HDMI" << QStringList{"01"} << true;
    QTest::newRow("name without commands") << "Input HDMI" << QStringList() << false;
    QTest::newRow("commands without a name") << "" << QStringList{"01"} << false;
}

void TestScreenControl::spareButtons()
{
    QFETCH(QString, name);
    QFETCH(QStringList, commands);
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.expandName[3] = name;
    s.expandCmd[3] = commands;
    Globals::setScreenCtrlInfo(s, 0);
    CFGScreenControl d;
    QPushButton *b = button(d, "pbtnScnExpandClose2");
    // isHidden() tells whether the button itself was hidden. isVisible() would be false in each
    // row, since this dialog is never shown.
    QTEST(!b->isHidden(), "shown");
    QCOMPARE(b->text(), name);
    QSignalSpy spare(&d, &CFGScreenControl::sendScreenOCExpandCmd);
    tick(d, 2);
    b->click();
    QCOMPARE(spare.count(), 1);
    // The arguments are the screen and then the spare slot: screen 2 and slot 3, which belongs to
    // pbtnScnExpandClose2. click() also works on a hidden button, so the mapping is checked in all
    // rows.
    QCOMPARE(spare.first(), (QList<QVariant>{2, 3}));
}

void TestScreenControl::spareNamesFromTheFirstWall()
{
    ScreenCtrlInfo first = Globals::getScreenCtrlInfo(0);
    first.expandName[0] = "First";
    first.expandCmd[0] = QStringList{"01"};
    Globals::setScreenCtrlInfo(first, 0);
    setWalls(1, 3);
    // Stored a second time because setWalls() initialises the globals again. The current wall is
    // now 1, with three screens and two table rows, yet the spare names must still come from wall
    // 0.
    Globals::setScreenCtrlInfo(first, 0);
    CFGScreenControl d;
    QCOMPARE(d.findChild<QTableWidget *>("tviewScreen")->rowCount(), 2);
    QCOMPARE(button(d, "pbtnScnExpandOpen1")->text(), QString("First"));
    QVERIFY(!button(d, "pbtnScnExpandOpen1")->isHidden());
    QVERIFY(button(d, "pbtnScnExpandClose1")->isHidden());
}

void TestScreenControl::leftDoubleClickPressesOnce()
{
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.expandName[0] = "Spare";
    s.expandCmd[0] = QStringList{"01"};
    Globals::setScreenCtrlInfo(s, 0);
    CFGScreenControl d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    tick(d, 0);
    QSignalSpy spare(&d, &CFGScreenControl::sendScreenOCExpandCmd);
    // Press, release, double click, release: as a person's double click arrives.
    QPushButton *b = button(d, "pbtnScnExpandOpen1");
    QTest::mouseClick(b, Qt::LeftButton);
    // QWidget hands a double click on to mousePressEvent(), so an ordinary push button would click
    // again at the second release and the command would go out twice.
    QTest::mouseDClick(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(spare.count(), 1);
}

void TestScreenControl::editingANameLastsWhileOpen()
{
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.expandName[1] = "Stored";
    s.expandCmd[1] = QStringList{"01"};
    Globals::setScreenCtrlInfo(s, 0);
    {
        CFGScreenControl d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QList<QPushButtonEdit *> spares = d.spareButtons();
        // A right double click starts the renaming, and the release after it opens the editor.
        // While that is open the button's own text is blank and the editor holds the old name.
        QTest::mouseDClick(spares[1], Qt::RightButton);
        QVERIFY(spares[1]->curExpandEditState());
        QTest::mouseRelease(spares[1], Qt::RightButton);
        QVERIFY(d.isEditing());
        auto *editor = d.findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("Stored"));
        QCOMPARE(spares[1]->text(), QString());
        editor->setText("Renamed");
        // Return commits the name to the button only. Nothing is written to Globals, so the new
        // name ends with this dialog, as the second one below shows.
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!d.isEditing());
        QCOMPARE(spares[1]->text(), QString("Renamed"));
    }
    QCOMPARE(Globals::getScreenCtrlInfo(0).expandName[1], QString("Stored"));
    CFGScreenControl again;
    QCOMPARE(again.spareButtons()[1]->text(), QString("Stored"));
}

QTEST_MAIN(TestScreenControl)
#include "tst_screencontrol.moc"
