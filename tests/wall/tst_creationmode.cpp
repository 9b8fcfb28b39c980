// The screen split dialog: split modes per screen and the custom grid of a wall.
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgcreationmode.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

} // namespace

// Drives CFGCreationMode through its named child widgets and checks what lands in the Globals
// store, which dialog and tests share. Before a test function or data row runs, init() rebuilds
// that store as two 2 x 2 walls on the standard mode. A test then shows a dialog, clicks a radio
// button or sets a spin box, and reads Globals back without closing the dialog, so edits have to
// be stored at once. Other tests change Globals first and expect the dialog to open on, or react
// to, what is stored there.
class TestCreationMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void allScreensTakeTheMode_data();
    void allScreensTakeTheMode();
    void oneScreenOnly();
    void customGrid();
    void opensOnCustomWall();
    void storedCustomModeSwitchesTheWall();
    void standardSwitchesBack();
};

void TestCreationMode::init()
{
    // The store is global to the process, so it is refilled here; otherwise a split mode or custom
    // flag set by one test would show up in the next.
    initResources();
    Globals::spliceNumber = 2;
    Globals::setWallInfoInit();
    for (int i = 0; i < 2; ++i) {
        WallInfo w = WallTestKit::makeWall(i, 2, 2);
        w.name = QStringLiteral("Wall %1").arg(i + 1);
        w.wallFlagA = false;
        w.wallParamD = 1;
        w.wallParamE = 1;
        // The wall is edited as a local value and has to be stored again under its 0-based index,
        // while the name counts from 1: index 1 is "Wall 2".
        Globals::setWallInfo(w, i);
    }
}

void TestCreationMode::allScreensTakeTheMode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("left and right") << "rbLeftAndRight" << 1 << "(H Split)";
    QTest::newRow("up and down") << "rbUpAndDown" << 2 << "(V Split)";
    QTest::newRow("four") << "rbFourSplit" << 3 << "(Four Split)";
}

void TestCreationMode::allScreensTakeTheMode()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, suffix);

    CFGCreationMode dialog;
    dialog.setScreenWall(1);
    dialog.show();
    auto *screens = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenIndex");
    // One "ALL" item and the four screens of a 2 x 2 wall. Item 0 is "ALL", so screen i sits at
    // item i + 1.
    QCOMPARE(screens->count(), 5);
    QCOMPARE(screens->itemText(0), QStringLiteral("ALL"));
    QCOMPARE(screens->itemText(1), QStringLiteral("Screen 1(Single)"));
    QCOMPARE(screens->currentIndex(), 0);

    // click() is used instead of setChecked() because it also emits clicked(), as a user's press
    // would.
    WallTestKit::namedChild<QRadioButton>(&dialog, button.toLatin1().constData())->click();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Globals::getScreenInfo(1, i).screenParamA, mode);
        QVERIFY(screens->itemText(i + 1).endsWith(suffix));
    }
    QCOMPARE(Globals::getScreenInfo(0, 0).screenParamA, 0); // the other wall is left alone
}

void TestCreationMode::oneScreenOnly()
{
    CFGCreationMode dialog;
    dialog.show();
    auto *screens = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenIndex");
    screens->setCurrentIndex(3);
    WallTestKit::namedChild<QRadioButton>(&dialog, "rbLeftAndRight")->click();
    // Item 3 is "Screen 3", which is index 2 in the store: the item index minus one for "ALL".
    QCOMPARE(Globals::getScreenInfo(0, 2).screenParamA, 1);
    QCOMPARE(screens->itemText(3), QStringLiteral("Screen 3(H Split)"));
    for (int i : {0, 1, 3})
        QCOMPARE(Globals::getScreenInfo(0, i).screenParamA, 0);

    // Choosing the screen again shows its own mode.
    screens->setCurrentIndex(1);
    // Screen 1 was never changed, so the radio buttons have to follow the stored mode of the
    // chosen screen and not the last button clicked.
    QVERIFY(WallTestKit::namedChild<QRadioButton>(&dialog, "rbSingle")->isChecked());
    screens->setCurrentIndex(3);
    QVERIFY(WallTestKit::namedChild<QRadioButton>(&dialog, "rbLeftAndRight")->isChecked());
}

void TestCreationMode::customGrid()
{
    CFGCreationMode dialog;
    dialog.show();
    WallTestKit::namedChild<QRadioButton>(&dialog, "rbCustom")->click();
    WallTestKit::namedChild<QSpinBox>(&dialog, "lines")->setValue(2);
    WallTestKit::namedChild<QSpinBox>(&dialog, "columns")->setValue(3);

    // Read after both spin boxes are set. Lines go to wallParamD and columns to wallParamE; the
    // unequal values 2 and 3 would expose a swap.
    const WallInfo wall = Globals::getWallInfo(0);
    QVERIFY(wall.wallFlagA);
    QCOMPARE(wall.wallParamD, 2);
    QCOMPARE(wall.wallParamE, 3);
    QVERIFY(!WallTestKit::namedChild<QGroupBox>(&dialog, "standardGroup")->isEnabled());
    QVERIFY(WallTestKit::namedChild<QGroupBox>(&dialog, "cusGroup")->isEnabled());
    QCOMPARE(WallTestKit::namedChild<QLabel>(&dialog, "Display_State")->text(), QStringLiteral("DISPLAY SATATE:CUSTOM"));

    // Grid of 3 columns and 2 rows: inner vertical lines at 1/3 and 2/3 of the width.
    auto *box = WallTestKit::namedChild<QLabel>(&dialog, "pictrueBox");
    const QImage picture = box->pixmap(Qt::ReturnByValue).toImage();
    // Integer division after taking off one pixel, so the last line still falls inside the
    // picture. A label 304 wide gives (304 - 1) / 3 = 101, with inner vertical lines at x = 101
    // and 202.
    const int cellW = (box->width() - 1) / 3;
    const int cellH = (box->height() - 1) / 2;
    const QColor pen(111, 156, 207);
    // Sampled at half a cell's height, away from the horizontal line at cellH, so that only a
    // vertical line can give the pen colour here.
    QCOMPARE(QColor(picture.pixel(cellW, cellH / 2)), pen);
    QCOMPARE(QColor(picture.pixel(2 * cellW, cellH / 2)), pen);
    QCOMPARE(QColor(picture.pixel(cellW / 2, cellH)), pen);
    // The middle of a cell must not have the pen colour, or a picture filled with it would pass
    // the three checks above.
    QVERIFY(QColor(picture.pixel(cellW / 2, cellH / 2)) != pen);
}

void TestCreationMode::opensOnCustomWall()
{
    // The custom grid is stored before the dialog exists, so the values 4 and 5 checked below can
    // come only from Globals, not from any input in the dialog.
    WallInfo w = Globals::getWallInfo(1);
    w.wallFlagA = true;
    w.wallParamD = 4;
    w.wallParamE = 5;
    Globals::setWallInfo(w, 1);

    CFGCreationMode dialog;
    dialog.setScreenWall(1);
    dialog.show();
    QVERIFY(WallTestKit::namedChild<QRadioButton>(&dialog, "rbCustom")->isChecked());
    QVERIFY(WallTestKit::namedChild<QGroupBox>(&dialog, "cusGroup")->isEnabled());
    QCOMPARE(WallTestKit::namedChild<QSpinBox>(&dialog, "lines")->value(), 4);
    QCOMPARE(WallTestKit::namedChild<QSpinBox>(&dialog, "columns")->value(), 5);
}

void TestCreationMode::storedCustomModeSwitchesTheWall()
{
    ScreenInfo s = Globals::getScreenInfo(0, 1);
    s.screenParamA = CFGCreationMode::kCustomMode;
    Globals::setScreenInfoItem(0, 1, s);

    CFGCreationMode dialog;
    dialog.show();
    auto *screens = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenIndex");
    // A screen stored with the custom mode gets no suffix in the list, unlike the split modes.
    QCOMPARE(screens->itemText(2), QStringLiteral("Screen 2"));
    // Choosing the screen is enough to set the flag of the whole wall; no radio button is clicked.
    screens->setCurrentIndex(2);
    QVERIFY(WallTestKit::namedChild<QRadioButton>(&dialog, "rbCustom")->isChecked());
    QVERIFY(Globals::getWallInfo(0).wallFlagA);
}

void TestCreationMode::standardSwitchesBack()
{
    CFGCreationMode dialog;
    dialog.show();
    WallTestKit::namedChild<QRadioButton>(&dialog, "rbCustom")->click();
    // Confirms that the flag was really set, since init() leaves it false and the check after the
    // second click would otherwise prove nothing.
    QVERIFY(Globals::getWallInfo(0).wallFlagA);
    WallTestKit::namedChild<QRadioButton>(&dialog, "rbStandard")->click();
    QVERIFY(!Globals::getWallInfo(0).wallFlagA);
    QVERIFY(WallTestKit::namedChild<QGroupBox>(&dialog, "standardGroup")->isEnabled());
    QVERIFY(!WallTestKit::namedChild<QGroupBox>(&dialog, "cusGroup")->isEnabled());
}

QTEST_MAIN(TestCreationMode)
#include "tst_creationmode.moc"
