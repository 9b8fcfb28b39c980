// Screen colour adjustment: selection, every change stored and sent, the two restores, and
// the screen list of a wall whose screens are not all adjustable.
#include "config/output/cfgcoloradjust.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/logcapture.h"
#include "tests/support/storesnapshot.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Box names in the order of ScreenInfo::colorValues, so the item index used for a stored value
// also finds the box that shows it.
const char *const kBoxes[9] = {"spLight_Red", "spLight_Green", "spLight_Blue", "spDark_Red", "spDark_Green",
                               "spDark_Blue", "spBrightness",  "spContrast",   "spSaturation"};
// Command keys in the same order as kBoxes: index 7 is spContrast and "bw". The two tables and the
// stored values have to be kept in step.
const char *const kKeys[9] = {"br", "bg", "bb", "dr", "dg", "db", "dw", "bw", "bs"};

// Builds the text expected for one colour value, with the screen index counted from zero:
// colour(4, 2, 7) gives <config,board,output,color,dg,2,7>. The item has to lie within 0 to 8, as
// it indexes kKeys directly.
QByteArray colour(int item, int screen, int value)
{
    return QStringLiteral("<config,board,output,color,%1,%2,%3>")
        .arg(QLatin1String(kKeys[item]))
        .arg(screen)
        .arg(value)
        .toLatin1();
}

} // namespace

// Works on two walls with the same four screens, whose stored numbers tell which screen and item
// they came from. Tests act through the dialog's widgets, then compare the queued texts, the
// stored records and the boxes shown.
class TestColorAdjust : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void selectingSendsNothing();
    void changeStoresAndSends();
    void restoreSendsOldThenDefaults_data();
    void restoreSendsOldThenDefaults();
    void cancelledRestoreChangesNothing();
    void skippedScreensKeepTheirIndex();
    void emptyListSendsNothing();
    void sequenceClassNamesItself();
    void storedUnlessTheLinkIsDown_data();
    void storedUnlessTheLinkIsDown();
    void typedValueIsOneAction_data();
    void typedValueIsOneAction();

private:
    // Wall `wall` gets four screens; screen i holds the values 10 * i + item.
    static void makeScreens(int wall);
    static QSpinBox *box(QWidget *w, const char *name) { return w->findChild<QSpinBox *>(name); }

    // Answers and records message boxes for one test. init() builds it with yes as its answer, so
    // a test that needs a refusal has to change that itself.
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

// Replaces the wall's screen list and leaves the rest of its record as it was read.
void TestColorAdjust::makeScreens(int wall)
{
    WallInfo info = Globals::getWallInfo(wall);
    info.screenList.clear();
    for (int i = 0; i < 4; ++i) {
        ScreenInfo s;
        // The value encodes its origin: 28 is item 8 of screen 2. A mix-up of screens or items
        // therefore shows in the number.
        for (int item = 0; item < ScreenInfo::kColorValues; ++item)
            s.colorValues[item] = 10 * i + item;
        info.screenList << s;
    }
    Globals::setWallInfo(info, wall);
}

void TestColorAdjust::init()
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    // Comes after setGlobalsInfoInit(), because makeScreens() reads an existing wall record,
    // changes it and writes it back.
    makeScreens(0);
    makeScreens(1);
    BuilderTable::openGate();
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
}

void TestColorAdjust::cleanup()
{
    m_boxes.reset();
    clearLinkCase();
    // Emptied last, so that texts left over from this test are not counted by the next one.
    BuilderTable::takeOutgoing();
}

void TestColorAdjust::selectingSendsNothing()
{
    CFGColorAdjust d;
    d.setScreenWallInit(1);
    auto *screens = d.findChild<QComboBox *>("cmbScreen");
    QCOMPARE(screens->count(), 4);
    QCOMPARE(screens->itemText(0), QStringLiteral("Screen 1"));
    QCOMPARE(d.selectedScreen(), 0);
    // Changing the screen refills all boxes from code. These value changes must not be taken for
    // edits, or merely looking at a screen would send its colours.
    screens->setCurrentIndex(2);
    QCOMPARE(d.selectedScreen(), 2);
    // Screen 2 holds 10 x 2 + item, so light red (item 0) is 20 and saturation (item 8) is 28.
    QCOMPARE(box(&d, "spLight_Red")->value(), 20);
    QCOMPARE(box(&d, "spSaturation")->value(), 28);
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    QCOMPARE(Globals::getScreenInfo(1, 2).colorValues[0], 20);
}

void TestColorAdjust::changeStoresAndSends()
{
    // The processor stands on the dialog's wall.
    Globals::currSWallIndex = 1;
    CFGColorAdjust d;
    d.setScreenWallInit(1);
    d.findChild<QComboBox *>("cmbScreen")->setCurrentIndex(2);
    box(&d, "spContrast")->setValue(60);
    // The wall is not in the text: screen 2 of wall 1 reads as screen 2.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>({"<config,board,output,color,bw,2,60>"}));
    const ScreenInfo stored = Globals::getScreenInfo(1, 2);
    // The neighbours are checked too: brightness of the same screen stays at 20 + 6 = 26, and
    // contrast of screen 1 stays at 10 + 7 = 17.
    QCOMPARE(stored.colorValues[ColorContrast], 60);
    QCOMPARE(stored.colorValues[ColorBrightness], 26);
    QCOMPARE(Globals::getScreenInfo(1, 1).colorValues[ColorContrast], 17);
}

void TestColorAdjust::restoreSendsOldThenDefaults_data()
{
    QTest::addColumn<QByteArray>("button");
    // First and last item of the group a button restores, both included; together the two rows
    // cover all nine values.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("light and dark") << QByteArray("btnGrayBalance") << 0 << 5;
    QTest::newRow("brightness and contrast") << QByteArray("btnContrastBalance") << 6 << 8;
}

void TestColorAdjust::restoreSendsOldThenDefaults()
{
    QFETCH(QByteArray, button);
    QFETCH(int, first);
    QFETCH(int, last);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    d.findChild<QComboBox *>("cmbScreen")->setCurrentIndex(1);
    d.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    // The whole group goes out first with its old values and then again with 50. For brightness
    // and contrast on screen 1 that is 16, 17, 18 and then 50 three times, six texts in all.
    QList<QByteArray> expected;
    for (int item = first; item <= last; ++item)
        expected << colour(item, 1, 10 + item);
    for (int item = first; item <= last; ++item)
        expected << colour(item, 1, 50);
    QCOMPARE(BuilderTable::takeOutgoing(), expected);
    QCOMPARE(m_boxes->titles.size(), 1);
    const ScreenInfo stored = Globals::getScreenInfo(0, 1);
    for (int item = 0; item < ScreenInfo::kColorValues; ++item) {
        // Items outside the pressed button's group must keep their old value, both in the store
        // and in their box.
        const bool restored = item >= first && item <= last;
        QCOMPARE(stored.colorValues[item], restored ? 50 : 10 + item);
        QCOMPARE(box(&d, kBoxes[item])->value(), restored ? 50 : 10 + item);
    }
    // A second restore of values already at 50 still sends the whole group twice.
    d.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    // Values are not compared with their default before sending: the light and dark group gives 2
    // x (5 - 0 + 1) = 12 texts even when nothing changes.
    QCOMPARE(BuilderTable::takeOutgoing().size(), 2 * (last - first + 1));
}

void TestColorAdjust::cancelledRestoreChangesNothing()
{
    m_boxes->setAnswer(false);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    d.findChild<QPushButton *>("btnGrayBalance")->click();
    d.findChild<QPushButton *>("btnContrastBalance")->click();
    // Two questions show that both presses were handled and then declined, rather than ignored.
    QCOMPARE(m_boxes->titles.size(), 2);
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    QCOMPARE(box(&d, "spLight_Red")->value(), 0);
    QCOMPARE(Globals::getScreenInfo(0, 0).colorValues[0], 0);
}

void TestColorAdjust::skippedScreensKeepTheirIndex()
{
    WallInfo wall = Globals::getWallInfo(0);
    // Takes the second screen out of the list, so that positions in the combo box and screen
    // indices no longer match.
    wall.screenList[1].screenEnabled = false;
    Globals::setWallInfo(wall, 0);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    auto *screens = d.findChild<QComboBox *>("cmbScreen");
    QCOMPARE(screens->count(), 3);
    QCOMPARE(screens->itemText(1), QStringLiteral("Screen 3"));
    screens->setCurrentIndex(1);
    // Row 1 of the combo box is now screen index 2, labelled "Screen 3". Using the row as the
    // index would write to the disabled screen.
    QCOMPARE(d.selectedScreen(), 2);
    box(&d, "spDark_Green")->setValue(7);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>({colour(ColorDarkGreen, 2, 7)}));
    QCOMPARE(Globals::getScreenInfo(0, 2).colorValues[ColorDarkGreen], 7);
    // The disabled screen keeps its 10 + 4 = 14.
    QCOMPARE(Globals::getScreenInfo(0, 1).colorValues[ColorDarkGreen], 14);
}

void TestColorAdjust::emptyListSendsNothing()
{
    WallInfo wall = Globals::getWallInfo(0);
    // With no screen enabled the list is empty but the colour boxes can still be edited, which is
    // the case tested here.
    for (ScreenInfo &s : wall.screenList)
        s.screenEnabled = false;
    Globals::setWallInfo(wall, 0);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    QCOMPARE(d.findChild<QComboBox *>("cmbScreen")->count(), 0);
    // -1 stands for no selection. An edit or a restore must stop there, as there is no record to
    // store into.
    QCOMPARE(d.selectedScreen(), -1);
    box(&d, "spContrast")->setValue(60);
    d.findChild<QPushButton *>("btnGrayBalance")->click();
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    // All four screens are checked, so a write to a fallback screen such as the first would be
    // noticed.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Globals::getScreenInfo(0, i).colorValues[ColorContrast], 10 * i + 7);
}

void TestColorAdjust::sequenceClassNamesItself()
{
    // Built before the dialog, because the line looked for is logged while the screens are being
    // set up.
    LogCapture log;
    CFGColorAdjust_Seq d;
    d.setScreenWallInit(0);
    QVERIFY(!log.linesStartingWith(QStringLiteral("CFGColorAdjust_Seq::on_cmbScreen_currentIndexChanged")).isEmpty());
    QCOMPARE(d.size(), QSize(418, 251));
    box(&d, "spSaturation")->setValue(3);
    // Apart from its log name and its look, the sequence dialog stores and sends a change in the
    // same form as the plain one.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>({colour(ColorSaturation, 0, 3)}));
    QVERIFY(d.findChild<QWidget *>("cmbScreenWall")->isHidden());
}

// With the chosen link down a change or a restore is refused once, before anything is stored:
// the boxes show the stored values again and nothing reaches the queue. In the demonstration
// and in centralised control every change is written into the screen's record at once; the
// texts go to the gate, which forwards none in centralised control.
void TestColorAdjust::storedUnlessTheLinkIsDown_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows) {
        // addRow() formats the link's name into the row name, so a failure tells both the control
        // and the link case.
        QTest::addRow("contrast typed, %s", l.name) << QByteArray("spContrast") << l.link;
        QTest::addRow("light and dark restored, %s", l.name) << QByteArray("btnGrayBalance") << l.link;
        QTest::addRow("brightness and contrast restored, %s", l.name) << QByteArray("btnContrastBalance") << l.link;
    }
}

void TestColorAdjust::storedUnlessTheLinkIsDown()
{
    QFETCH(QByteArray, control);
    QFETCH(LinkCase, link);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    d.findChild<QComboBox *>("cmbScreen")->setCurrentIndex(1);
    // Switched after the screen is selected and followed by emptying the queue, so just the action
    // below is measured.
    setLinkCase(link);
    BuilderTable::takeOutgoing();
    if (auto *spin = d.findChild<QSpinBox *>(QString::fromLatin1(control)))
        spin->setValue(60);
    else
        d.findChild<QPushButton *>(QString::fromLatin1(control))->click();
    // Screen 1 starts with 10 to 18, none of them 50 or 60, so an accepted action always leaves a
    // difference: 1 for the typed value, 6 or 3 for a restore.
    int changed = 0;
    for (int item = 0; item < ScreenInfo::kColorValues; ++item)
        changed += Globals::getScreenInfo(0, 1).colorValues[item] != 10 + item;
    if (link == LinkCase::Down) {
        // The complete list is compared: a refused restore shows this message alone, without its
        // question.
        QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Communication disconnection")});
        QVERIFY(BuilderTable::takeOutgoing().isEmpty());
        QCOMPARE(changed, 0);
        for (int item = 0; item < ScreenInfo::kColorValues; ++item)
            QCOMPARE(box(&d, kBoxes[item])->value(), 10 + item);
        return;
    }
    // A restore asks first; the answerer says yes.
    QCOMPARE(m_boxes->texts.filter(QStringLiteral("Communication disconnection")), QStringList());
    // Only the two refusal messages are ruled out, since the restore question may be in the list.
    QCOMPARE(m_boxes->texts.filter(QStringLiteral("Nothing was sent")), QStringList());
    QVERIFY(changed > 0);
    const QList<QByteArray> sent = BuilderTable::takeOutgoing();
    // The store has changed in either case; whether texts come out of the gate depends on the link
    // case alone.
    QCOMPARE(sent.isEmpty(), link == LinkCase::Centralised);
}

// A value typed and confirmed with Return is one action: while the link is down it is refused
// once (Return confirms the value the box shows again, which is the stored one); while it is up
// each typed value goes out once, and Return sends nothing more.
void TestColorAdjust::typedValueIsOneAction_data()
{
    QTest::addColumn<LinkCase>("link");
    QTest::newRow("link down") << LinkCase::Down;
    QTest::newRow("link up") << LinkCase::Up;
}

void TestColorAdjust::typedValueIsOneAction()
{
    QFETCH(LinkCase, link);
    CFGColorAdjust d;
    d.setScreenWallInit(0);
    d.findChild<QComboBox *>("cmbScreen")->setCurrentIndex(1);
    // Key events need a shown window and a focused box, unlike setValue() in the other tests.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    setLinkCase(link);
    BuilderTable::takeOutgoing();
    QSpinBox *spin = box(&d, "spContrast");
    spin->setFocus();
    // Selects the old 17 so that the first key replaces it instead of adding a digit to it.
    spin->selectAll();
    QTest::keyClicks(spin, "60");
    QTest::keyClick(spin, Qt::Key_Return);
    if (link == LinkCase::Down) {
        QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Communication disconnection")});
        QVERIFY(BuilderTable::takeOutgoing().isEmpty());
        // The box is back at the stored 10 + 7 = 17, so neither the typed digits nor Return left a
        // value behind.
        QCOMPARE(spin->value(), 10 + ColorContrast);
        QCOMPARE(Globals::getScreenInfo(0, 1).colorValues[ColorContrast], 10 + ColorContrast);
        return;
    }
    QCOMPARE(m_boxes->texts, QStringList());
    // The box reports a value after each key: "6" gives 6 and the following "0" gives 60, hence
    // two texts. Return would add a third if it were treated as another change.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>({colour(ColorContrast, 1, 6), colour(ColorContrast, 1, 60)}));
    QCOMPARE(Globals::getScreenInfo(0, 1).colorValues[ColorContrast], 60);
}

// Supplies main() with the application object the widgets need; the moc include below it belongs
// to the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestColorAdjust)
#include "tst_coloradjust.moc"
