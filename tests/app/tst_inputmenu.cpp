/*
 * Drives the context menu of the splice-input tree, from a click on a row to the command text
 * queued for the processor. init() rebuilds a five-channel wall and its decoder records in
 * Globals; a test then fills a tree from them and asks InputContextMenu for the menu at a row's
 * position. Runners handed to the controller receive the built menu or dialog, trigger an action
 * or press buttons, and return at once. Results are read back from two places: the records in
 * Globals and the commands that sent() drains. Both are global state, so the order of filling,
 * requesting and draining matters within a test.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>

#include "app/inputmenu.h"
#include "app/inputpanels.h"
#include "app/replies.h"
#include "config/input/cfginputchannel.h"
#include "link/replyrecords.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsouresize.h"
#include "resources/resources.h"
#include "model/globals.h"
#include "tests/app/boxwatcher.h"
#include "tests/support/buildertable.h"
#include "tests/support/inputwalls.h"
#include "tests/support/searchpeers.h"
#include "tests/support/tempprogramroot.h"
#include "video/cfgipcaddress.h"

using namespace InputWalls;

namespace {

// A menu as texts: an action by its text, a submenu as "text>entry|entry".
QStringList entries(const QMenu *menu)
{
    // Goes one level down only: a submenu inside a submenu would appear by its text alone. A
    // separator is an action too and would appear as an empty text, so an unexpected one makes a
    // comparison fail.
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (QMenu *sub = a->menu()) {
            QStringList inner;
            for (QAction *s : sub->actions())
                inner << s->text();
            out << a->text() + QLatin1Char('>') + inner.join(QLatin1Char('|'));
        } else {
            out << a->text();
        }
    }
    return out;
}

// The action at "text" or "submenu>text".
QAction *findAction(QMenu *menu, const QString &path)
{
    // "Split Mode>Show 4x4" becomes two parts: the first is matched at this level, the rest is
    // joined again and searched for in the submenu. The match is on the whole text, case included,
    // and the first hit wins.
    const QStringList parts = path.split(QLatin1Char('>'));
    for (QAction *a : menu->actions()) {
        if (a->text() != parts.first())
            continue;
        if (parts.size() == 1)
            return a;
        if (a->menu())
            return findAction(a->menu(), parts.mid(1).join(QLatin1Char('>')));
    }
    // Callers trigger the result directly, so a path must name an entry that the requested channel
    // really offers.
    return nullptr;
}

// Takes what was queued since the previous call and leaves the queue empty, so a check sees only
// the commands of the steps just before it.
QList<QByteArray> sent()
{
    return BuilderTable::takeOutgoing();
}

// The splice-input tree of the current wall, shown so that items have places to click.
struct Panel
{
    // The wall must be set before a Panel is made: the rows are filled here, once, and a later
    // change of the records does not reach them.
    Panel()
    {
        // Tall enough for the five groups and five inputs of the wall from init() to leave free
        // space below, which requestOnNothingOrGroup clicks at (150, 395).
        tree.resize(300, 400);
        InputPanels::fillSpliceInput(&tree);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
    }

    // Finds a row by column 1, which holds the channel number as text, and gives the middle of its
    // rectangle in viewport coordinates, the form requestMenu is called with. An unlisted channel
    // gives (-1, -1), a point on no row. Text that is no number reads as 0, so a row with an empty
    // column 1 would pass for channel 0.
    QPoint posOf(int channel) const
    {
        for (int g = 0; g < tree.topLevelItemCount(); ++g)
            for (int c = 0; c < tree.topLevelItem(g)->childCount(); ++c)
                if (tree.topLevelItem(g)->child(c)->text(1).toInt() == channel)
                    return tree.visualItemRect(tree.topLevelItem(g)->child(c)).center();
        return QPoint(-1, -1);
    }

    QTreeWidget tree;
};

} // namespace

// Qt Test runs the private slots in the order declared here: initTestCase once, then init before
// each test function and, where a _data function exists, before each of its rows.
class TestInputMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void boardClassReading_data();
    void boardClassReading();
    void splitEntries();
    void currentSplitModeChecked_data();
    void currentSplitModeChecked();
    void splitModeOfObjectName_data();
    void splitModeOfObjectName();

    void requestOnNothingOrGroup();
    void adcAndAuto();
    void show4x4SplitsAndLocksTheMenu();
    void splitWithoutDecoderRecord();
    void osdDialog_data();
    void osdDialog();
    void cropDialog();
    void cropThroughTheDialog();
    void osdThroughTheDialog();
    void edidAndNetworkDialogs();
    void channelOutsideTheWallIsIgnored();
    void dialogsAskTheChannelRight_data();
    void dialogsAskTheChannelRight();
    void catalogueTexts_data();
    void catalogueTexts();

private:
    // Parent of each controller made in this class, and through it of the popup menu, as
    // adcAndAuto checks.
    QWidget window;
    // One directory for the whole run, so a file saved by one test is still there in the next.
    TempProgramRoot root;
};

void TestInputMenu::initTestCase()
{
    // Makes the ":/" paths readable; catalogueTexts loads its translation files from there.
    initResources();
    QVERIFY(root.isValid());
    // Made at start-up; the decoder file is saved there.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Document/IPCSreamInfo")));
}

namespace {

// A common user who holds the right that guards channel configuration, or not.
Permission channelUser(bool granted)
{
    // The level is that of a common user, so that the ChannelConfig flag decides.
    // dialogsAskTheChannelRight goes through both outcomes.
    Permission p;
    p.userName = QStringLiteral("clerk");
    p.level = Permission::CommonUser;
    p.machine.ChannelConfig = granted;
    return p;
}

} // namespace

// Puts back the user, the wall and the decoder list before each test and each data row, so that a
// split, a crop or a user without the right does not carry over into the next one.
void TestInputMenu::init()
{
    BuilderTable::openGate();
    Globals::setCurrentUser(channelUser(true));
    // Wall 0: 0 VGA (MIN board), 1 HDMI (MIN), 2 IP stream (H26x, split 3), 3 DP (DP/HDMI1.4),
    // 4 SDI (SDI board).
    InputInfo ip = input(IPStream, 2, true, InputMenu::kH26xBoard);
    // Split modes count from 0 in menu order, so 3 is the fourth entry, "Show 2x2".
    ip.ipsSplitModel = 3;
    // The second argument repeats the position in the list. Tests address records by position and
    // rows by the number in column 1, so the two must agree.
    setWalls({{input(VGA, 0, true, InputMenu::kMinBoard), input(HDMI, 1, true, InputMenu::kMinBoard), ip,
               input(DP, 3, true, InputMenu::kDpHdmiBoard), input(SDI, 4, true, InputClass::Sdi)}});
    // One decoder record for each channel number listed. splitWithoutDecoderRecord replaces this
    // list with a shorter one that lacks channel 2.
    setDecoders({0, 1, 2, 3, 4});
}

// A row gives the class and source the processor reports, then the three things derived from them:
// the name in the channel table, the menu entries, and the class sent back on Confirm.
void TestInputMenu::boardClassReading_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<int>("confirmed");

    // The entries depend on board class and source together: on the same MIN board, VGA and YPbPr
    // get the ADC/AUTO submenu, while HDMI gets only the last three entries.
    const QStringList minVga{"ADC/AUTO>ADC|AUTO", "Source OSD", "Source Size", "Source Color"};
    QTest::newRow("1 MX_IN") << 1 << int(HDMI) << "MX_IN" << QStringList{} << 1;
    QTest::newRow("2 MIN, VGA") << 2 << int(VGA) << "MIN" << minVga << 2;
    QTest::newRow("2 MIN, YPbPr") << 2 << int(YPbPr) << "MIN" << minVga << 2;
    QTest::newRow("2 MIN, HDMI") << 2 << int(HDMI) << "MIN"
                                 << QStringList{"Source OSD", "Source Size", "Source Color"} << 2;
    QTest::newRow("3 SDI") << 3 << int(SDI) << "SDI" << QStringList{} << 3;
    QTest::newRow("4 HDBASET") << 4 << 11 << "HDBASET" << QStringList{} << 4;
    QTest::newRow("5 FIBRE") << 5 << 12 << "FIBRE" << QStringList{} << 5;
    QTest::newRow("6 H26x") << 6 << int(IPStream) << "H26x"
                            << QStringList{"Split Mode>Show 1x1|Show 1x2|Show 2x1|Show 2x2|Show 3x3|Show 4x4",
                                           "Network"}
                            << 6;
    QTest::newRow("7 DP/HDMI1.4") << 7 << int(DP) << "DP/HDMI1.4" << QStringList{"Input EDID"} << 7;
    // Class 0 (inputs made before the class was read) is MX_IN; codes past the classes read as
    // "MIN" and offer no entries. Confirm sends back a class the operator did not edit as it came.
    QTest::newRow("0 MX_IN of old") << 0 << int(VGA) << "MX_IN" << QStringList{} << 0;
    QTest::newRow("8 unknown") << 8 << int(VGA) << "MIN" << QStringList{} << 8;
}

void TestInputMenu::boardClassReading()
{
    // One reading of the class code everywhere: the code the processor reports is kept, shown
    // under its name, picks the menu entries and goes back unchanged with Confirm.
    QFETCH(int, reported);
    // The source matters to the menu only; the class alone is compared in the record, before and
    // after Confirm.
    QFETCH(int, source);
    QFETCH(QString, cardType);
    QFETCH(QStringList, menu);
    QFETCH(int, confirmed);

    // The wall starts with a plain HDMI input. The reply then overwrites its record, so class and
    // source under test come from the reply's last two fields.
    setWalls({{input(HDMI, 0)}});
    Replies::Context ctx;
    const std::optional<Reply::WebInputMain> reply = Reply::webInputMain(
        {"1", "0", "0", "0", "0", "0041", "1", QString::number(reported), QString::number(source)});
    QVERIFY(reply);
    QVERIFY(Replies::webInputMain(*reply, ctx).applied);
    QCOMPARE(Globals::getInputInfo(0, 0).type, reported);

    {
        // The menu is built and compared before the dialog exists, so it reflects the record as
        // the reply left it and not as Confirm writes it.
        InputContextMenu controller(&window);
        QMenu built;
        controller.fillMenu(&built, Globals::getInputInfo(0, 0));
        QCOMPARE(entries(&built), menu);
    }

    // Made before the click, so that a message box raised by it is recorded and does not hold up
    // the test.
    BoxWatcher boxes(true);
    CFGInputChannel dialog;
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("SpliceSource"));
    QVERIFY(table);
    QCOMPARE(table->item(0, 5)->text(), cardType);
    // Drops whatever building the dialog may have queued. Without this, out.first() below might
    // not be the property command of the click.
    sent();
    dialog.findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
    const QList<QByteArray> out = sent();
    QVERIFY(!out.isEmpty());
    // "<config,board,input,0,property," channel, board, machine, state, class, ...
    const QList<QByteArray> fields = out.first().split(',');
    QVERIFY(out.first().startsWith("<config,board,input,0,property,"));
    // Split at the commas, "<config" is field 0, "property" field 4, the channel field 5 and the
    // class field 9. An MX_IN input reported as class 1 must therefore have "1" there.
    QCOMPARE(fields.value(9).toInt(), confirmed);
    QCOMPARE(Globals::getInputInfo(0, 0).type, confirmed);
}

// Object names and properties are part of the contract here, not decoration: the split mode of a
// triggered entry is read from its object name, so a renamed entry would send another mode or
// none.
void TestInputMenu::splitEntries()
{
    InputContextMenu controller(&window);
    QMenu menu;
    controller.fillMenu(&menu, Globals::getInputInfo(0, 2));
    QMenu *split = menu.actions().first()->menu();
    QVERIFY(split);
    QCOMPARE(split->objectName(), QStringLiteral("SplitMenu"));
    // As a child of the menu, the submenu is freed together with it.
    QCOMPARE(split->parent(), &menu);
    const QStringList shows{"1x1", "1x2", "2x1", "2x2", "3x3", "4x4"};
    for (int m = 0; m < 6; ++m) {
        // The position in the submenu, the number in the name and the stored mode are the same
        // value: entry 3 is "setSplit_3" and shows 2x2.
        QAction *a = split->actions().at(m);
        QCOMPARE(a->objectName(), QStringLiteral("setSplit_%1").arg(m));
        QCOMPARE(a->property("show").toString(), shows.at(m));
    }

    // Channel 0 is VGA on a MIN board, so its first action is the ADC/AUTO submenu and no split
    // submenu comes before it.
    QMenu adcMenu;
    controller.fillMenu(&adcMenu, Globals::getInputInfo(0, 0));
    QCOMPARE(adcMenu.actions().first()->menu()->objectName(), QStringLiteral("AutoADCMenu"));
}

// Modes 0 to 5 have an entry. The values 6 and -1 lie just outside that range on either side and
// must leave all six entries unmarked.
void TestInputMenu::currentSplitModeChecked_data()
{
    QTest::addColumn<int>("splitModel");
    QTest::addColumn<int>("checked"); // -1: none

    QTest::newRow("2x2") << 3 << 3;
    QTest::newRow("1x1") << 0 << 0;
    QTest::newRow("4x4") << 5 << 5;
    QTest::newRow("6: none") << 6 << -1;
    QTest::newRow("-1: none") << -1 << -1;
}

void TestInputMenu::currentSplitModeChecked()
{
    QFETCH(int, splitModel);
    QFETCH(int, checked);

    // The record is copied, changed and stored back, before the menu is requested, because the
    // mark is taken from the stored record when the menu is built.
    InputInfo ip = Globals::getInputInfo(0, 2);
    ip.ipsSplitModel = splitModel;
    Globals::setInputInfoItem(0, 2, ip);

    // The entry follows the stored record of the requested channel.
    Panel panel;
    InputContextMenu controller(&window);
    QList<bool> checkable;
    QList<bool> isChecked;
    // The states are only collected here. A QCOMPARE inside the lambda would return from the
    // lambda and let the test run on.
    controller.setMenuRunner([&](QMenu *menu) {
        for (QAction *a : menu->actions().first()->menu()->actions()) {
            checkable << a->isCheckable();
            isChecked << a->isChecked();
        }
    });
    controller.requestMenu(&panel.tree, panel.posOf(2));
    // Exactly six proves that the runner ran once, and keeps the at(m) calls below within range.
    QCOMPARE(checkable.size(), 6);
    for (int m = 0; m < 6; ++m) {
        // Only the current mode's entry is even checkable. With mode 3, entry 3 is checkable and
        // checked and the other five are neither; with a checked value of -1 no m matches and all
        // must be false.
        QCOMPARE(checkable.at(m), m == checked);
        QCOMPARE(isChecked.at(m), m == checked);
    }
}

void TestInputMenu::splitModeOfObjectName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("setSplit_3") << "setSplit_3" << 3;
    QTest::newRow("setSplit_0") << "setSplit_0" << 0;
    QTest::newRow("no part after _") << "setSplit_" << -1;
    QTest::newRow("no _") << "setSplit" << -1;
}

// The mode is the number after the underscore. A missing number or underscore must give -1 and not
// 0, because 0 is a real mode, "Show 1x1". A null object gives -1 as well.
void TestInputMenu::splitModeOfObjectName()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QObject action;
    action.setObjectName(name);
    QCOMPARE(InputMenu::splitModeOf(&action), mode);
    QCOMPARE(InputMenu::splitModeOf(nullptr), -1);
}

// The steps build on one another. The count of shown menus stays at 1 after the DP input, and the
// current input goes 3, 4, 4, -1, which tells a request that met a row without entries from one
// that met no row.
void TestInputMenu::requestOnNothingOrGroup()
{
    Panel panel;
    InputContextMenu controller(&window);
    int shown = 0;
    controller.setMenuRunner([&](QMenu *) { ++shown; });

    // A DP board offers "Input EDID", so this request does show a menu and sets the count that the
    // later steps must not raise.
    controller.requestMenu(&panel.tree, panel.posOf(3));
    QCOMPARE(shown, 1);
    QCOMPARE(controller.currentInput(), 3);

    // An SDI board has no entries: no empty popup is shown.
    controller.requestMenu(&panel.tree, panel.posOf(4));
    QCOMPARE(shown, 1);
    QCOMPARE(controller.currentInput(), 4);

    // Empty space: nothing, the channel stays.
    controller.requestMenu(&panel.tree, QPoint(150, 395));
    QCOMPARE(shown, 1);
    QCOMPARE(controller.currentInput(), 4);

    // A group item names -1 and stops there.
    controller.requestMenu(&panel.tree, panel.tree.visualItemRect(panel.tree.topLevelItem(0)).center());
    QCOMPARE(shown, 1);
    QCOMPARE(controller.currentInput(), -1);
    // Asking for a menu queues no command; only triggering an entry may do so.
    QVERIFY(sent().isEmpty());
}

void TestInputMenu::adcAndAuto()
{
    Panel panel;
    InputContextMenu controller(&window);
    QString path;
    QString menuName;
    QObject *menuParent = nullptr;
    // The path is captured by reference, so one runner serves both requests. Name and parent are
    // noted while the menu is at hand, since nothing here keeps it alive after requestMenu
    // returns.
    controller.setMenuRunner([&](QMenu *menu) {
        menuName = menu->objectName();
        menuParent = menu->parent();
        findAction(menu, path)->trigger();
    });

    path = QStringLiteral("ADC/AUTO>ADC");
    controller.requestMenu(&panel.tree, panel.posOf(0));
    path = QStringLiteral("ADC/AUTO>AUTO");
    controller.requestMenu(&panel.tree, panel.posOf(0));
    // One call drains both commands, so their order is checked as well. The number at the end of
    // each is the channel, 0.
    QCOMPARE(sent(), (QList<QByteArray>{"<config,board,input,0,adc,0>", "<config,board,input,0,auto,0>"}));
    QCOMPARE(menuName, QStringLiteral("TrayIconMenu"));
    QCOMPARE(menuParent, &window);
}

// One split must reach five places: the wall record, the decoder record of that channel, the
// command queue, the splitModeChanged signal and the decoder file on disk. After it the menu is
// locked for a while.
void TestInputMenu::show4x4SplitsAndLocksTheMenu()
{
    Panel panel;
    InputContextMenu controller(&window);
    QSignalSpy repaint(&controller, &InputContextMenu::splitModeChanged);
    int shown = 0;
    QString path = QStringLiteral("Split Mode>Show 4x4");
    // An empty path makes the runner count the menu without triggering anything, which the second
    // half of the test relies on.
    controller.setMenuRunner([&](QMenu *menu) {
        ++shown;
        if (!path.isEmpty())
            findAction(menu, path)->trigger();
    });

    controller.requestMenu(&panel.tree, panel.posOf(2));
    QCOMPARE(shown, 1);
    // "Show 4x4" is the sixth entry, hence mode 5 here, in the decoder record, in the command and
    // in the signal.
    QCOMPARE(Globals::getInputInfo(0, 2).ipsSplitModel, 5);
    QCOMPARE(Globals::getStreamDecInfo(2).inputIndex, 2);
    QCOMPARE(Globals::getStreamDecInfo(2).splitMode, 5);
    // The neighbouring decoder record must keep its mode: the split writes only the record whose
    // input index is the requested channel.
    QCOMPARE(Globals::getStreamDecInfo(1).splitMode, 0);
    QCOMPARE(sent(), QList<QByteArray>{"<config,board,input,2,split,5>"});
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(repaint.first(), (QVariantList{2, 5}));
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("Document/IPCSreamInfo/AppSreamDec_0.data"))));

    // Locked for 1800 ms: the next request builds nothing that is shown.
    QVERIFY(!controller.menuAllowed());
    QTimer *lock = controller.lockTimer();
    QVERIFY(lock->isActive());
    QCOMPARE(lock->interval(), InputMenu::kLockOutMs);
    QCOMPARE(InputMenu::kLockOutMs, 1800);
    QVERIFY(lock->remainingTime() > 0);
    // Channel 0 has no "Split Mode" entry, so with the old path findAction would return null once
    // the menu is shown again.
    path.clear();
    controller.requestMenu(&panel.tree, panel.posOf(0));
    QCOMPARE(shown, 1);
    QCOMPARE(controller.currentInput(), 0); // the request still names its channel

    // The timer's first timeout opens the menu again; the timer keeps running.
    QVERIFY(QMetaObject::invokeMethod(lock, "timeout"));
    QVERIFY(controller.menuAllowed());
    controller.requestMenu(&panel.tree, panel.posOf(0));
    QCOMPARE(shown, 2);
    QVERIFY(lock->isActive());
}

// A missing decoder record does not stop the split. The wall record takes mode 4 and the command
// goes out, while the decoder list stays as it was: no record is added for the channel and no
// other one is changed.
void TestInputMenu::splitWithoutDecoderRecord()
{
    setDecoders({0, 1});
    const QList<StreamDecInfo> before = Globals::streamDecList;
    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, QStringLiteral("Split Mode>Show 3x3"))->trigger(); });
    controller.requestMenu(&panel.tree, panel.posOf(2));

    QCOMPARE(Globals::getInputInfo(0, 2).ipsSplitModel, 4);
    QCOMPARE(Globals::streamDecList, before);
    QCOMPARE(sent(), QList<QByteArray>{"<config,board,input,2,split,4>"});
}

// The kind tells which part of the text overlay changed and so which command goes out. The text
// travels as four hex digits per character, "A" as 0041. The location (12, 34) travels halved, as
// 6,17. Kind 6 sends transparency 4 whatever the record holds, here 9.
void TestInputMenu::osdDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("text") << 0 << QList<QByteArray>{"<config,board,input,1,osd,string,0041>"};
    QTest::newRow("location, halved") << 1 << QList<QByteArray>{"<config,board,input,1,osd,location,6,17>"};
    QTest::newRow("transparency") << 3 << QList<QByteArray>{"<config,board,input,1,osd,transparent,9>"};
    QTest::newRow("off: transparency 4") << 6 << QList<QByteArray>{"<config,board,input,1,osd,transparent,4>"};
    QTest::newRow("unknown kind: stored only") << 7 << QList<QByteArray>{};
}

// Follows the record both ways: the stored values must reach the dialog, and what the dialog's
// signal carries must replace the whole record, even for a kind that sends no command.
void TestInputMenu::osdDialog()
{
    QFETCH(int, kind);
    QFETCH(QList<QByteArray>, expected);

    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, QStringLiteral("Source OSD"))->trigger(); });
    InputOsdInfo osd;
    osd.text = QStringLiteral("A");
    osd.location = QPoint(12, 34);
    osd.transparency = 9;
    osd.fontSize = 20;
    // A QPointer turns null when its object is destroyed, which the last check of this test uses.
    QPointer<QDialog> seen;
    InputOsdInfo given;
    // Old values that differ from the new ones in text, location and transparency, so that the two
    // comparisons below cannot be satisfied by the wrong record.
    InputInfo hdmi = Globals::getInputInfo(0, 1);
    hdmi.osdInfo.text = QStringLiteral("old");
    hdmi.osdInfo.location = QPoint(3, 4);
    hdmi.osdInfo.transparency = 7;
    Globals::setInputInfoItem(0, 1, hdmi);
    controller.setDialogRunner([&](QDialog *dialog) {
        seen = dialog;
        auto *osdDialog = qobject_cast<CFGConfigOSD *>(dialog);
        // Read before the signal is emitted, since the signal overwrites the channel's record.
        given = osdDialog->osdInfo();
        emit osdDialog->setInputOSDInfo(osd, kind);
        return 1;
    });
    controller.requestMenu(&panel.tree, panel.posOf(1));

    QVERIFY(seen);
    QVERIFY(seen->isModal());
    // The dialog was given the channel's record.
    QCOMPARE(given.text, QStringLiteral("old"));
    QCOMPARE(given.location, QPoint(3, 4));
    QCOMPARE(given.transparency, 7);
    QCOMPARE(Globals::getInputInfo(0, 1).osdInfo, osd);
    // Opening shows the stored position, which the dialog sends again: (0, 4), then (3, 4).
    const QList<QByteArray> opening{"<config,board,input,1,osd,location,0,2>",
                                    "<config,board,input,1,osd,location,1,2>"};
    // Halving drops the remainder: x 3 goes out as 1 and y 4 as 2. The two opening commands come
    // first because the dialog fills its fields before the runner emits anything.
    QCOMPARE(sent(), opening + expected);
    // Delivers a pending deleteLater by hand, since no event loop runs here to do it. The null
    // pointer then shows that the controller does not keep the dialog after use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!seen);
}

void TestInputMenu::cropDialog()
{
    InputInfo vga = Globals::getInputInfo(0, 0);
    // Rectangles are built from two corner points because QRect counts both edges in: right and
    // bottom are the second point itself, with no width arithmetic in between.
    vga.winSize = QRect(QPoint(1, 2), QPoint(3, 4));
    vga.conSize = QRect(QPoint(5, 6), QPoint(7, 8));
    Globals::setInputInfoItem(0, 0, vga);

    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, QStringLiteral("Source Size"))->trigger(); });
    QRect shownWin;
    QRect shownCon;
    controller.setDialogRunner([&](QDialog *dialog) {
        auto *crop = qobject_cast<CFGSoureSize *>(dialog);
        // Reads one rectangle from four spin boxes named by prefix and edge, for example
        // "winSize_startx" and "winSize_endy".
        auto edges = [crop](const QString &prefix) {
            auto value = [&](const char *edge) { return crop->findChild<QSpinBox *>(prefix + QLatin1String(edge))->value(); };
            return QRect(QPoint(value("_startx"), value("_starty")), QPoint(value("_endx"), value("_endy")));
        };
        // The fields are read before the signals, so they show what the dialog was given and not
        // what it reports.
        shownWin = edges(QStringLiteral("winSize"));
        shownCon = edges(QStringLiteral("conSize"));
        emit crop->setWinSizeChange(QRect(QPoint(10, 20), QPoint(110, 220)));
        emit crop->setConSizeChange(QRect(QPoint(30, 40), QPoint(130, 240)));
        return 1;
    });
    controller.requestMenu(&panel.tree, panel.posOf(0));

    QCOMPARE(shownWin, vga.winSize);
    QCOMPARE(shownCon, vga.conSize);
    QCOMPARE(Globals::getInputInfo(0, 0).winSize, QRect(QPoint(10, 20), QPoint(110, 220)));
    QCOMPARE(Globals::getInputInfo(0, 0).conSize, QRect(QPoint(30, 40), QPoint(130, 240)));
    // The commands carry the new rectangles as left, right, top, bottom.
    QCOMPARE(sent(), (QList<QByteArray>{"<config,board,input,0,property,1,0,0,1,2,1,0,winsize,10,110,20,220>",
                                        "<config,board,input,0,property,1,0,0,1,2,1,0,consize,30,130,40,240>"}));
}

// Takes the same way as cropDialog, but through the real fields and button, so the dialog's own
// reading of its spin boxes is covered too.
void TestInputMenu::cropThroughTheDialog()
{
    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, QStringLiteral("Source Size"))->trigger(); });
    BoxWatcher boxes(true);
    controller.setDialogRunner([&](QDialog *dialog) {
        // The fields are set as left, top, right, bottom, whereas the command lists left, right,
        // top, bottom: 100, 50, 1819, 1029 goes out as 100,1819,50,1029.
        const char *names[] = {"conSize_startx", "conSize_starty", "conSize_endx", "conSize_endy"};
        const int values[] = {100, 50, 1819, 1029};
        for (int i = 0; i < 4; ++i)
            dialog->findChild<QSpinBox *>(names[i])->setValue(values[i]);
        dialog->findChild<QPushButton *>("btnConSizeConfrim")->click();
        // The record is stored and sent by the button click, so a result of 0 from the dialog must
        // not undo it.
        return 0;
    });
    controller.requestMenu(&panel.tree, panel.posOf(0));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(sent(), QList<QByteArray>{"<config,board,input,0,property,1,0,0,1,2,1,0,consize,100,1819,50,1029>"});
    QCOMPARE(Globals::getInputInfo(0, 0).conSize, QRect(QPoint(100, 50), QPoint(1819, 1029)));
}

void TestInputMenu::osdThroughTheDialog()
{
    // With location (0, 0) opening the dialog queues no location command, unlike in osdDialog, so
    // the list below starts with the text of the first click.
    InputInfo hdmi = Globals::getInputInfo(0, 1);
    hdmi.osdInfo.location = QPoint(0, 0);
    hdmi.osdInfo.backColor = 2;
    hdmi.osdInfo.transparency = 1;
    hdmi.osdInfo.fontColor = QColor(1, 2, 3);
    Globals::setInputInfoItem(0, 1, hdmi);
    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, QStringLiteral("Source OSD"))->trigger(); });
    controller.setDialogRunner([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("OsdLineEdit")->setText("AB");
        dialog->findChild<QPushButton *>("btnSendOsdLineEdit")->click();
        dialog->findChild<QPushButton *>("pbtnClose")->click();
        return 0;
    });
    controller.requestMenu(&panel.tree, panel.posOf(1));
    // The commands of both clicks, in order. "AB" is 0041 and 0042 joined, and the other stored
    // values follow it. The list ends with a blank text, 0020 being a space, and with transparency
    // 4, the value that the off kind sends in osdDialog_data.
    QCOMPARE(sent(), (QList<QByteArray>{"<config,board,input,1,osd,string,00410042>",
                                        "<config,board,input,1,osd,location,0,0>",
                                        "<config,board,input,1,osd,backcolor,2>",
                                        "<config,board,input,1,osd,transparent,1>",
                                        "<config,board,input,1,osd,fontcolor,1,2,3>",
                                        "<config,board,input,1,osd,string,0020>",
                                        "<config,board,input,1,osd,transparent,4>"}));
    // The record keeps the blank text and the dialog's own transparency.
    QCOMPARE(Globals::getInputInfo(0, 1).osdInfo.text, QString(" "));
    QCOMPARE(Globals::getInputInfo(0, 1).osdInfo.transparency, 1);
}

void TestInputMenu::edidAndNetworkDialogs()
{
    // The network dialog searches for the decoder card: aimed at loopback.
    LoopbackSearchRig rig;
    Panel panel;
    InputContextMenu controller(&window);
    QString path;
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, path)->trigger(); });
    // Starts at -2, since -1 is what a group row names; a value still at -2 means that the dialog
    // was not opened.
    int edidInput = -2;
    int netChannel = -2;
    int netType = -2;
    controller.setDialogRunner([&](QDialog *dialog) {
        // One runner serves both dialogs: qobject_cast gives null for the other type, so only the
        // matching values are written.
        if (auto *edid = qobject_cast<CFGconfigEDID *>(dialog))
            edidInput = edid->input();
        if (auto *net = qobject_cast<cfgipcaddress *>(dialog)) {
            netChannel = net->inputChannel();
            netType = net->boardNetType();
        }
        return 0;
    });

    path = QStringLiteral("Input EDID");
    controller.requestMenu(&panel.tree, panel.posOf(3));
    QCOMPARE(edidInput, 3);

    path = QStringLiteral("Network");
    controller.requestMenu(&panel.tree, panel.posOf(2));
    QCOMPARE(netChannel, 2);
    QCOMPARE(netType, 3);
    // The search arrives over a socket, so the check runs the event loop and tries again until the
    // text is there or the time is up.
    QTRY_COMPARE(rig.broadcast.received, QList<QByteArray>{"SEARCHYZKVDEC;"});
    QVERIFY(rig.guard.violations.isEmpty());
    QVERIFY(sent().isEmpty());
}

void TestInputMenu::channelOutsideTheWallIsIgnored()
{
    // A tree item left over from a longer list names channel 9 of a five-channel wall: the
    // split and the crop change no record (the store would otherwise write the last channel).
    QTreeWidget tree;
    tree.resize(300, 200);
    // Built by hand with the columns that fillSpliceInput gives its rows: text, channel number,
    // "-1" and an empty one. Only column 1 decides which channel is requested.
    auto *group = new QTreeWidgetItem(&tree, {"IP Streaming", "-1"});
    new QTreeWidgetItem(group, {"old", "9", "-1", ""});
    tree.expandAll();
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const QList<WallInputInfo> before = Globals::wallInputList;

    InputContextMenu controller(&window);
    int shown = 0;
    controller.setMenuRunner([&](QMenu *) { ++shown; });
    controller.requestMenu(&tree, tree.visualItemRect(group->child(0)).center());
    // The row's number is taken over even though the wall has no such input, and the methods
    // called below then work on channel 9.
    QCOMPARE(controller.currentInput(), 9);
    QCOMPARE(shown, 0);
    // Asked for all the same in one go, each is refused, told once.
    BoxWatcher boxes(true);
    // Stands in for the triggered menu entry; its object name alone carries the mode, here 5.
    QAction split(nullptr);
    split.setObjectName(QStringLiteral("setSplit_5"));
    controller.setInputBoardSplitFrom(&split);
    controller.setInputWinSize(QRect(0, 0, 10, 10));
    controller.setInputOSD(InputOsdInfo(), 0);
    QCOMPARE(Globals::wallInputList, before);
    QVERIFY(sent().isEmpty());
    QCOMPARE(boxes.boxes.size(), 1);
    // The message counts inputs from 1, so channel 9 is told as input 10.
    QVERIFY2(boxes.boxes.first().contains(QStringLiteral("had no input 10:")), qPrintable(boxes.boxes.first()));
}

// The entries are those of channel 0, VGA on a MIN board. Compared with the texts in
// boardClassReading_data, English turns "Source OSD" into "Text Overlap" and "Source Size" into
// "Source Crop".
void TestInputMenu::catalogueTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("header");

    // The English catalogue rewords two entries and the tree's header.
    QTest::newRow("English") << "English" << QStringList{"ADC/AUTO>ADC|AUTO", "Text Overlap", "Source Crop", "Source Color"}
                             << "Input Source";
    QTest::newRow("Traditional") << "Traditional"
                                 << QStringList{QStringLiteral("ADC/自動>ADC 校正|自動調整"),
                                                QStringLiteral("訊號源字幕"), QStringLiteral("訊號源裁切"),
                                                QStringLiteral("訊號源色彩")}
                                 << QStringLiteral("系統訊號源");
}

void TestInputMenu::catalogueTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, menu);
    QFETCH(QString, header);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    // Menu and tree take their texts while they are being built, so the translator must be
    // installed before both are filled. It can go before the comparisons, as texts already set do
    // not change with it.
    QCoreApplication::installTranslator(&translator);
    InputContextMenu controller(&window);
    QMenu built;
    controller.fillMenu(&built, Globals::getInputInfo(0, 0));
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(entries(&built), menu);
    QCOMPARE(tree.headerItem()->text(0), header);
}

// Each entry is paired with a channel that offers it, for example "Input EDID" with the DP input
// 3; on another channel findAction could find nothing to trigger.
void TestInputMenu::dialogsAskTheChannelRight_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("channel");
    QTest::newRow("text overlay") << "Source OSD" << 1;
    QTest::newRow("crop") << "Source Size" << 0;
    QTest::newRow("EDID") << "Input EDID" << 3;
    QTest::newRow("colour") << "Source Color" << 1;
}

void TestInputMenu::dialogsAskTheChannelRight()
{
    QFETCH(QString, entry);
    QFETCH(int, channel);
    Globals::setCurrentUser(channelUser(false));
    Panel panel;
    InputContextMenu controller(&window);
    controller.setMenuRunner([&](QMenu *menu) { findAction(menu, entry)->trigger(); });
    int runs = 0;
    // The comma expression counts the run and returns 0 as the dialog's result.
    controller.setDialogRunner([&](QDialog *) { return ++runs, 0; });
    BoxWatcher boxes(true);
    controller.requestMenu(&panel.tree, panel.posOf(channel));
    QCOMPARE(runs, 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.first().contains("I'm sorry you do not have the function of operating authority!"));

    // The controller made under the other user is kept, which shows that the right is looked up at
    // the time of use. The box count must stay at 1: the granted request opens the dialog and
    // tells nothing.
    Globals::setCurrentUser(channelUser(true));
    controller.requestMenu(&panel.tree, panel.posOf(channel));
    QCOMPARE(runs, 1);
    QCOMPARE(boxes.boxes.size(), 1);
}

// Makes the application object that the widgets need. The .moc file is included because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestInputMenu)
#include "tst_inputmenu.moc"
