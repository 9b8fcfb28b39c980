/*
 * Drives the crop, text overlay and source colour dialogs of one input through their child widgets
 * and checks what they emit, store and queue. The crop and overlay dialogs are watched through
 * their signals with QSignalSpy; the colour dialog writes to the Globals store itself and queues
 * command texts, which BuilderTable::takeOutgoing() hands over and removes. init() gives a test a
 * fresh store, and cleanup() clears the link case and drops that store. Spies and box watchers
 * count from the point where they are built, so their place within a test matters.
 */
#include <QTest>

#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsourcecolor.h"
#include "config/input/cfgsouresize.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/config/input/inputdialogkit.h"
#include "tests/app/boxwatcher.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include <memory>

// Lets a QVariant carry the struct, which QSignalSpy needs to record it and lastOsd() needs to
// read it back.
Q_DECLARE_METATYPE(InputOsdInfo)

// Source crop, the text overlay and source colour of one input.
class TestPerInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cropShowsAndConfirms();
    void cropDialogFitsItsContent_data();
    void cropDialogFitsItsContent();
    void cropDeclinedEmitsNothing();
    void cropStartPastEndRefused_data();
    void cropStartPastEndRefused();

    void osdOpeningSendsTheStoredPosition_data();
    void osdOpeningSendsTheStoredPosition();
    void osdButtonsEmitTheirKinds_data();
    void osdButtonsEmitTheirKinds();
    void osdTextIsSentAsHex_data();
    void osdTextIsSentAsHex();
    void osdCombosAndColour();
    void osdPositionControls();
    void osdZeroWindowSize();

    void colourShowsWithoutSending();
    void colourChangeStoresAndSends();
    void colourRestore_data();
    void colourRestore();
    void colourUsesTheCurrentWall();
    void colourStoredUnlessTheLinkIsDown_data();
    void colourStoredUnlessTheLinkIsDown();

private:
    // Owns the temporary program folder of the running test: made in init(), released in
    // cleanup(), so no test sees what another one stored.
    std::unique_ptr<TempProgramRoot> root;
};

using InputDialogKit::child;

namespace {

// The order is that of InputInfo::colorValues, so one index names both a box and its stored value:
// 7 is spContrast and colorValues[7]. Reordering the names would make the check of the shown
// values compare the wrong pairs.
const char *const kColourBoxes[9] = {"spLight_Red", "spLight_Green", "spLight_Blue", "spDark_Red", "spDark_Green",
                                     "spDark_Blue", "spBrightness",  "spContrast",   "spSaturation"};

// Collects the second argument of each recorded emission, in order. Comparing the whole list
// checks at once which kinds were sent, how often and in what sequence.
QList<int> kinds(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(1).toInt();
    return out;
}

// Needs at least one recorded emission, as last() on an empty spy is not allowed. The callers
// compare kinds() or a count first, or have just triggered an emission.
InputOsdInfo lastOsd(const QSignalSpy &spy)
{
    return spy.last().at(0).value<InputOsdInfo>();
}

} // namespace

void TestPerInput::initTestCase()
{
    // Done once before any spy is built, because QSignalSpy looks up the argument types of the
    // signal by their registration.
    qRegisterMetaType<InputOsdInfo>();
}

void TestPerInput::init()
{
    root = InputDialogKit::freshStore();
}

void TestPerInput::cleanup()
{
    // Runs after a failed check too, so a link case set by one row cannot leak into the next.
    clearLinkCase();
    root.reset();
}

void TestPerInput::cropDialogFitsItsContent_data()
{
    // The number is the value put into Globals::languageIndex while the dialog is built.
    QTest::addColumn<int>("language");
    QTest::newRow("Simplified Chinese") << 0;
    QTest::newRow("English") << 2;
}

// Shown in the skin, the dialog is as high as its title and content box: no empty half below.
void TestPerInput::cropDialogFitsItsContent()
{
    QFETCH(int, language);
    initResources();
    // The language is switched just for building the dialog and its style sheet, and put back
    // before the first QVERIFY. A failing check returns from the function at once, so a later
    // restore could be skipped and leave the other tests in the wrong language.
    const int kept = Globals::languageIndex;
    Globals::languageIndex = language;
    CFGSoureSize d;
    d.setStyleSheet(Globals::getStyleSheet());
    Globals::languageIndex = kept;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Once the skin's sizes are laid out, what is left below the box: the layouts' margins and
    // the small spacer.
    auto *content = child<QWidget>(d, "groupBox_2");
    // The bottom edge of the box in the dialog's own coordinates. It is a lambda because the
    // retrying check below has to measure again while the layout settles.
    const auto contentBottom = [&] { return content->mapTo(&d, QPoint(0, content->height())).y(); };
    // Both bounds matter: a bottom beyond the dialog's height means the content is cut off, and
    // more than 40 pixels left over means an empty area below it.
    QTRY_VERIFY2(contentBottom() <= d.height() && d.height() - contentBottom() <= 40,
                 qPrintable(QStringLiteral("content to %1 of %2").arg(contentBottom()).arg(d.height())));
    QVERIFY(child<QPushButton>(d, "btnConSizeConfrim")->isVisible());
}

void TestPerInput::cropShowsAndConfirms()
{
    BoxWatcher boxes(true);
    CFGSoureSize d;
    QVERIFY(child<QWidget>(d, "groupBox")->isHidden());
    QRect full(0, 0, 1920, 1080);
    d.setConSize(full);
    // The boxes hold the last pixel, not the width: 0 + 1920 - 1 = 1919, and likewise 1079 for the
    // height.
    QCOMPARE(child<QSpinBox>(d, "conSize_endx")->value(), 1919);
    QCOMPARE(child<QSpinBox>(d, "conSize_endy")->value(), 1079);
    QSignalSpy con(&d, &CFGSoureSize::setConSizeChange);
    child<QSpinBox>(d, "conSize_startx")->setValue(100);
    child<QSpinBox>(d, "conSize_starty")->setValue(50);
    child<QSpinBox>(d, "conSize_endx")->setValue(1819);
    child<QSpinBox>(d, "conSize_endy")->setValue(1029);
    // Four edits have been made by now, yet nothing is emitted until the confirm button is
    // pressed.
    QCOMPARE(con.count(), 0);
    child<QPushButton>(d, "btnConSizeConfrim")->click();
    QCOMPARE(con.count(), 1);
    // Built from two corner points, so both corners belong to the rectangle: 1819 - 100 + 1 = 1720
    // pixels wide and 1029 - 50 + 1 = 980 high.
    QCOMPARE(con.at(0).at(0).toRect(), QRect(QPoint(100, 50), QPoint(1819, 1029)));
    QVERIFY(boxes.boxes.first().startsWith("Warning | Are you sure you want to modify the input channel content size?"));
    // Confirming unchanged values emits again; the dialog does not filter out repeats.
    child<QPushButton>(d, "btnConSizeConfrim")->click();
    QCOMPARE(con.count(), 2);
}

void TestPerInput::cropDeclinedEmitsNothing()
{
    BoxWatcher boxes(false);
    CFGSoureSize d;
    QSignalSpy con(&d, &CFGSoureSize::setConSizeChange);
    QSignalSpy win(&d, &CFGSoureSize::setWinSizeChange);
    child<QPushButton>(d, "btnConSizeConfrim")->click();
    child<QPushButton>(d, "btnWinSizeConfrim")->click();
    // One question for each of the two buttons proves that both presses reached the dialog, so the
    // missing signals come from the refusal.
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(con.count() + win.count(), 0);
}

void TestPerInput::cropStartPastEndRefused_data()
{
    // Prefix and axis are joined into object names, such as "conSize" + "_start" + "x" for
    // conSize_startx, so one test body covers both rectangles and both directions.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("axis");
    QTest::newRow("content, x") << "conSize" << "x";
    QTest::newRow("content, y") << "conSize" << "y";
    QTest::newRow("window, x") << "winSize" << "x";
    QTest::newRow("window, y") << "winSize" << "y";
}

// A start past its end is refused with a message before the question; nothing is emitted.
void TestPerInput::cropStartPastEndRefused()
{
    QFETCH(QString, prefix);
    QFETCH(QString, axis);
    BoxWatcher boxes(true);
    CFGSoureSize d;
    // Both rectangles start out valid, with ends at 1919 and 1079, so the single edge pair edited
    // below is the sole reason for the refusal.
    d.setConSize(QRect(0, 0, 1920, 1080));
    d.setWinSize(QRect(0, 0, 1920, 1080));
    QSignalSpy con(&d, &CFGSoureSize::setConSizeChange);
    QSignalSpy win(&d, &CFGSoureSize::setWinSizeChange);
    // The start goes to 600 while the end is still beyond it; the end then drops to 500, which
    // leaves the start 100 past it.
    d.findChild<QSpinBox *>(prefix + "_start" + axis)->setValue(600);
    d.findChild<QSpinBox *>(prefix + "_end" + axis)->setValue(500);
    d.findChild<QPushButton *>(prefix == "conSize" ? "btnConSizeConfrim" : "btnWinSizeConfrim")->click();
    // The watcher would accept a question, so exactly one box shows that the error ended the press
    // before the question was asked.
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes.first().startsWith("Error | The start lies past the end!"), qPrintable(boxes.boxes.first()));
    QCOMPARE(con.count() + win.count(), 0);
    // Equal edges (one pixel) are a rectangle and go.
    d.findChild<QSpinBox *>(prefix + "_end" + axis)->setValue(600);
    d.findChild<QPushButton *>(prefix == "conSize" ? "btnConSizeConfrim" : "btnWinSizeConfrim")->click();
    // The spies have run since before the refused press, so a total of 1 belongs to the second
    // press alone. Adding both counts also catches a signal from the other rectangle.
    QCOMPARE(con.count() + win.count(), 1);
}

void TestPerInput::osdOpeningSendsTheStoredPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QPoint>>("sent");
    // A position of zero leaves the boxes at their starting value, so no change is reported and
    // nothing is sent.
    QTest::newRow("origin") << QPoint(0, 0) << QList<QPoint>{};
    QTest::newRow("x only") << QPoint(400, 0) << QList<QPoint>{QPoint(400, 0)};
    // Two coordinates give two messages, y first: (0,300) while x is still 0, then (400,300). In
    // the next row, x = 3000 is cut to 1920 before it is sent.
    QTest::newRow("both") << QPoint(400, 300) << QList<QPoint>{QPoint(0, 300), QPoint(400, 300)};
    QTest::newRow("clamped") << QPoint(3000, 0) << QList<QPoint>{QPoint(1920, 0)};
}

void TestPerInput::osdOpeningSendsTheStoredPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QPoint>, sent);
    CFGConfigOSD d;
    // Connected before setInputOsdInit(), because the messages under test are emitted during that
    // call.
    QSignalSpy spy(&d, &CFGConfigOSD::setInputOSDInfo);
    // A local copy is changed and handed to the dialog; the store keeps its own position.
    InputInfo in = Globals::getInputInfo(0, 0);
    in.osdInfo.location = stored;
    d.setInputOsdInit(in);
    QList<QPoint> got;
    for (const QList<QVariant> &args : spy) {
        // Kind 1 marks a position message, the same kind the position controls emit.
        QCOMPARE(args.at(1).toInt(), 1);
        got << args.at(0).value<InputOsdInfo>().location;
    }
    QCOMPARE(got, sent);
}

void TestPerInput::osdButtonsEmitTheirKinds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    // The kinds seen in the other overlay tests are 1 for position, 2 for background colour, 3 for
    // transparency and 5 for font colour. Sending or opening emits all of these after kind 0,
    // while closing emits just 0 and 6.
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<QString>("text");
    QTest::newRow("send") << "btnSendOsdLineEdit" << "Gate" << QList<int>{0, 1, 2, 3, 5} << "Gate";
    // An empty line is sent as one blank, not as an empty text.
    QTest::newRow("open empty") << "pbtnOpen" << "" << QList<int>{0, 1, 2, 3, 5} << " ";
    QTest::newRow("close") << "pbtnClose" << "Gate" << QList<int>{0, 6} << " ";
}

void TestPerInput::osdButtonsEmitTheirKinds()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QList<int>, emitted);
    QFETCH(QString, text);
    CFGConfigOSD d;
    InputInfo in = Globals::getInputInfo(0, 1);
    // A value the test never touches again; finding it in the last message shows that a message
    // carries the whole overlay record, not just the field its kind names.
    in.osdInfo.transparency = 2;
    d.setInputOsdInit(in);
    // Connected after setInputOsdInit(), so messages sent while the dialog is filled are not
    // counted as the button's.
    QSignalSpy spy(&d, &CFGConfigOSD::setInputOSDInfo);
    child<QLineEdit>(d, "OsdLineEdit")->setText(typed);
    child<QPushButton>(d, qPrintable(button))->click();
    QCOMPARE(kinds(spy), emitted);
    // The text sent and the text shown can differ: closing sends a blank although "Gate" was
    // typed, and the line edit still holds "Gate" afterwards.
    QCOMPARE(lastOsd(spy).text, text);
    QCOMPARE(lastOsd(spy).transparency, 2);
    QCOMPARE(child<QLineEdit>(d, "OsdLineEdit")->text(), typed);
}

void TestPerInput::osdTextIsSentAsHex_data()
{
    QTest::addColumn<QString>("text");
    // Each UTF-16 unit becomes four upper-case hex digits with leading zeros: "A" is 0x41 and goes
    // out as 0041, so "AB" gives 00410042. The command carries the input number 3 unchanged.
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("blank") << " " << QByteArray("<config,board,input,3,osd,string,0020>");
    QTest::newRow("AB") << "AB" << QByteArray("<config,board,input,3,osd,string,00410042>");
    QTest::newRow("CJK") << QString::fromUtf8("门") << QByteArray("<config,board,input,3,osd,string,95E8>");
}

void TestPerInput::osdTextIsSentAsHex()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, command);
    // The whole list is compared, so a second command would fail the test as surely as a wrong
    // one.
    QCOMPARE(BuilderTable::onItsWall([&] { Commandlayer::sendOsdDisplayStr(3, text); }), QList<QByteArray>{command});
}

void TestPerInput::osdCombosAndColour()
{
    CFGConfigOSD d;
    auto *back = child<QComboBox>(d, "cmbOSDBackColor");
    auto *trans = child<QComboBox>(d, "cmdOSDTransparent");
    // The entries are there before setInputOsdInit() is called, so they come from building the
    // dialog and not from an input.
    QCOMPARE(back->count(), 5);
    QCOMPARE(trans->count(), 5);
    QCOMPARE(trans->itemText(4), QString("All Trans"));
    QVERIFY(child<QComboBox>(d, "cmbOSDFontSize")->isHidden());
    InputInfo in = Globals::getInputInfo(0, 0);
    d.setInputOsdInit(in);
    QCOMPARE(back->currentIndex(), 1);
    QCOMPARE(trans->currentIndex(), 4);
    QSignalSpy spy(&d, &CFGConfigOSD::setInputOSDInfo);
    // activated() reports a choice by the user, and setCurrentIndex() does not emit it, so the
    // signal is emitted by hand. Its argument is what the dialog takes as the choice.
    emit back->activated(3);
    emit trans->activated(0);
    QCOMPARE(kinds(spy), (QList<int>{2, 3}));
    QCOMPARE(lastOsd(spy).backColor, 3);
    QCOMPARE(lastOsd(spy).transparency, 0);

    // A cancelled colour question changes nothing; a chosen colour is taken and shown.
    d.setColorChooser([](const QColor &) { return QColor(); });
    child<QPushButton>(d, "btnFontColor")->click();
    // An invalid QColor stands for a cancelled question, so the count stays at the two messages
    // from the combo boxes.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(d.osdInfo().fontColor, QColor(0, 255, 0));
    d.setColorChooser([](const QColor &) { return QColor(12, 34, 56); });
    child<QPushButton>(d, "btnFontColor")->click();
    QCOMPARE(kinds(spy).last(), 5);
    QCOMPARE(lastOsd(spy).fontColor, QColor(12, 34, 56));
    // The same colour in hex: 12 is 0c, 34 is 22 and 56 is 38.
    QVERIFY(child<QWidget>(d, "BGSourceOSD")->styleSheet().contains("#0c2238"));
}

void TestPerInput::osdPositionControls()
{
    CFGConfigOSD d;
    InputInfo in = Globals::getInputInfo(0, 0);
    in.osdInfo.location = QPoint(3, 0);
    d.setInputOsdInit(in);
    auto *x = child<QSpinBox>(d, "spLocationX");
    auto *slider = child<QSlider>(d, "hSlider_xStart");
    QCOMPARE(slider->value(), 0); // 3 x 100 / 1920 - 1 is held at 0
    // Puts the slider well away from 0, so the next check can tell whether the button moved it.
    // Setting it does not move the position: 30 percent of 1920 would be 576, and a step down
    // would then give 571 instead of 0.
    slider->setValue(30);
    QSignalSpy spy(&d, &CFGConfigOSD::setInputOSDInfo);
    // Left with a step of 5 from 3: the box goes to 0, the slider and label stay.
    child<QPushButton>(d, "btnLocationXInc")->click();
    // 3 - 5 would be -2; the position is held at 0 instead of going negative.
    QCOMPARE(x->value(), 0);
    QCOMPARE(lastOsd(spy).location, QPoint(0, 0));
    QCOMPARE(slider->value(), 30);
    QCOMPARE(child<QLabel>(d, "lbl_xValue")->text(), QString("3"));
    // A released slider at 50 on a 1920-pixel window: x = 960.
    slider->setValue(50);
    // setValue() does not emit sliderReleased(), and the position is taken on release, so the
    // release is emitted by hand.
    emit slider->sliderReleased();
    QCOMPARE(x->value(), 960);
    QCOMPARE(lastOsd(spy).location, QPoint(960, 0));
    QCOMPARE(child<QLabel>(d, "lbl_xValue")->text(), QString("960"));
    // Down by the step; the slider follows.
    child<QPushButton>(d, "btnLocationYInc")->click();
    // The step direction differs between the axes: this button adds 5 to y, while btnLocationXInc
    // above takes 5 from x.
    QCOMPARE(lastOsd(spy).location, QPoint(960, 5));
    // Three actions, three position messages: setting a slider from code, or a slider following a
    // button, adds none of its own.
    QCOMPARE(kinds(spy), (QList<int>{1, 1, 1}));
}

void TestPerInput::osdZeroWindowSize()
{
    CFGConfigOSD d;
    InputInfo in = Globals::getInputInfo(0, 0);
    // With no width or height there is nothing to scale against, so the slider arithmetic must
    // avoid dividing by zero.
    in.winSize = QRect(0, 0, 0, 0);
    in.osdInfo.location = QPoint(40, 20);
    d.setInputOsdInit(in);
    QCOMPARE(child<QSlider>(d, "hSlider_xStart")->value(), 0);
    child<QPushButton>(d, "btnLocationXAdd")->click();
    auto *slider = child<QSlider>(d, "hSlider_yStart");
    slider->setValue(40);
    emit slider->sliderReleased();
    // x takes its step as usual, 40 + 5 = 45. y comes from the released slider as 40 percent of a
    // height of 0, which is 0, and so loses its old 20.
    QCOMPARE(d.osdInfo().location, QPoint(45, 0));
    QCOMPARE(CFGConfigOSD::sliderOf(100, 0), 0);
    // 960 x 100 / 1920 - 1 = 49. A slider released at 50 gives x = 960, so the two conversions are
    // not exact inverses.
    QCOMPARE(CFGConfigOSD::sliderOf(960, 1920), 49);
}

void TestPerInput::colourShowsWithoutSending()
{
    InputInfo in = Globals::getInputInfo(0, 2);
    // Nine different values, so a box filled from the wrong index shows up. The last one is above
    // what its box can show.
    in.colorValues = {10, 20, 30, 40, 60, 70, 80, 90, 150};
    Globals::setInputInfoItem(0, 2, in);
    CFGSourceColor d;
    d.setInputIndex(2);
    QCOMPARE(child<QSpinBox>(d, "spLight_Green")->value(), 20);
    // The box cuts 150 to 99. That correction must be neither sent nor written back, which the
    // last check confirms by finding 150 still stored.
    QCOMPARE(child<QSpinBox>(d, "spSaturation")->value(), 99);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    QCOMPARE(Globals::getInputInfo(0, 2).colorValues[8], 150);
}

void TestPerInput::colourChangeStoresAndSends()
{
    CFGSourceColor d;
    d.setInputIndex(3);
    child<QSpinBox>(d, "spContrast")->setValue(60);
    // Taking the texts also empties the queue, so the next comparison sees just the command of the
    // second change.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<config,board,input,3,color,bw,60>"});
    QCOMPARE(Globals::getInputInfo(0, 3).colorValues[7], 60);
    child<QSpinBox>(d, "spDark_Blue")->setValue(7);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<config,board,input,3,color,db,7>"});
    QCOMPARE(Globals::getInputInfo(0, 3).colorValues[5], 7);
    // The first change survives the second one: storing one colour value does not put back older
    // values of the others.
    QCOMPARE(Globals::getInputInfo(0, 3).colorValues[7], 60);
}

void TestPerInput::colourRestore_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QList<QByteArray>>("sent");
    // A restore sends just the values of its group that are not at 50. The test stores 50, 75, 50
    // for items 6 to 8, so contrast alone goes out; in items 0 to 5 the 20 and the 9 give the two
    // commands of the next row.
    QTest::newRow("contrast only off its default")
        << "btnContrastBalance" << true << QList<QByteArray>{"<config,board,input,1,color,bw,50>"};
    QTest::newRow("balance") << "btnGrayBalance" << true
                             << QList<QByteArray>{"<config,board,input,1,color,bg,50>",
                                                  "<config,board,input,1,color,db,50>"};
    QTest::newRow("declined") << "btnContrastBalance" << false << QList<QByteArray>{};
}

void TestPerInput::colourRestore()
{
    QFETCH(QString, button);
    QFETCH(bool, confirm);
    QFETCH(QList<QByteArray>, sent);
    InputInfo in = Globals::getInputInfo(0, 1);
    in.colorValues = {50, 20, 50, 50, 50, 9, 50, 75, 50};
    Globals::setInputInfoItem(0, 1, in);
    CFGSourceColor d;
    d.setInputIndex(1);
    // Answers the restore question as the row says. One box is expected even for the declined row,
    // where the question is asked but nothing follows.
    BoxWatcher boxes(confirm);
    child<QPushButton>(d, qPrintable(button))->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(BuilderTable::takeOutgoing(), sent);
}

void TestPerInput::colourUsesTheCurrentWall()
{
    // The dialog is given no wall; it works on the one current in Globals. Input 2 of wall 0 must
    // therefore keep its 50 below.
    Globals::currSWallIndex = 1;
    CFGSourceColor d;
    d.setInputIndex(2);
    child<QSpinBox>(d, "spBrightness")->setValue(70);
    QCOMPARE(Globals::getInputInfo(1, 2).colorValues[6], 70);
    QCOMPARE(Globals::getInputInfo(0, 2).colorValues[6], 50);
    // The command names the input but not the wall.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<config,board,input,2,color,dw,70>"});

    // An input past the wall's list is refused, not read as the last one, and a change is told.
    CFGSourceColor outside;
    outside.setInputIndex(8);
    // -1 means that no input is selected, so later edits have no record to write to.
    QCOMPARE(outside.input(), -1);
    const auto before = StoreSnapshot::take();
    BoxWatcher boxes(true);
    child<QSpinBox>(outside, "spBrightness")->setValue(10);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    QCOMPARE(boxes.boxes.size(), 1);
    // The operator sees inputs counted from one, so index 8 is reported as input 9, although
    // input() already returns -1.
    QVERIFY2(boxes.boxes.first().contains("had no input 9:"), qPrintable(boxes.boxes.first()));
}

// With the chosen link down a change or a restore is refused once, before anything is stored:
// the boxes show the stored values again and nothing reaches the queue. In the demonstration and
// in centralised control the change is stored; its texts go to the gate, which forwards none in
// centralised control.
void TestPerInput::colourStoredUnlessTheLinkIsDown_data()
{
    // Each link case is combined with a typed value and both restores, since the refusal has to
    // hold for all three ways of changing a colour.
    QTest::addColumn<QString>("control");
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows) {
        QTest::addRow("contrast typed, %s", l.name) << "spContrast" << l.link;
        QTest::addRow("balance restored, %s", l.name) << "btnGrayBalance" << l.link;
        QTest::addRow("contrast restored, %s", l.name) << "btnContrastBalance" << l.link;
    }
}

void TestPerInput::colourStoredUnlessTheLinkIsDown()
{
    QFETCH(QString, control);
    QFETCH(LinkCase, link);
    // Both groups hold something other than 50: 20 and 9 among the first six values, 75 among the
    // last three. Without that a restore would change nothing and the check for changed values
    // could not pass.
    const QVector<int> stored = {50, 20, 50, 50, 50, 9, 50, 75, 50};
    InputInfo in = Globals::getInputInfo(0, 1);
    for (int item = 0; item < stored.size(); ++item)
        in.colorValues[item] = stored[item];
    Globals::setInputInfoItem(0, 1, in);
    CFGSourceColor d;
    d.setInputIndex(1);
    // The link case is set after the dialog has read its input, and the queue is then emptied, so
    // what is taken later comes from the action under test.
    setLinkCase(link);
    BuilderTable::takeOutgoing();
    BoxWatcher boxes(true);
    // The row names either a spin box or a button. The lookup as a spin box gives null for a
    // button, which selects the press instead.
    if (auto *spin = d.findChild<QSpinBox *>(control))
        spin->setValue(60);
    else
        child<QPushButton>(d, qPrintable(control))->click();
    // Counts the stored values that differ from the start: 1 for the typed contrast, 2 for the
    // balance restore and 1 for the contrast restore, or 0 when refused.
    int changed = 0;
    for (int item = 0; item < stored.size(); ++item)
        changed += Globals::getInputInfo(0, 1).colorValues[item] != stored[item];
    if (link != LinkCase::Down) {
        // The list is filtered rather than expected to be empty, because a restore legitimately
        // asks its question here.
        QCOMPARE(boxes.boxes.filter(QStringLiteral("Communication disconnection")), QStringList());
        QCOMPARE(boxes.boxes.filter(QStringLiteral("Nothing was sent")), QStringList());
        QVERIFY(changed > 0);
        QCOMPARE(BuilderTable::takeOutgoing().isEmpty(), link == LinkCase::Centralised);
        return;
    }
    // One box in total: a restore is refused without its question being asked first.
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes.first().contains(QStringLiteral("Communication disconnection")), qPrintable(boxes.boxes.first()));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    QCOMPARE(changed, 0);
    // The typed 60 must be gone from its box as well, so the dialog never shows a value that is
    // not stored.
    for (int item = 0; item < stored.size(); ++item)
        QCOMPARE(d.findChild<QSpinBox *>(QLatin1String(kColourBoxes[item]))->value(), stored[item]);
}

// Creates the application object that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPerInput)
#include "tst_perinput.moc"
