// Custom output timings and the resolution list: the checks, the record, where a new timing goes,
// and the two dialogs that edit the list.
#include "config/output/cfgaddresolution.h"
#include "config/output/cfgresolution.h"
#include "config/output/resolutionlist.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

using ResolutionList::Problem;
// addColumn and QFETCH find a value by its registered meta type, so Problem is declared here
// before it can serve as a data column. The macro specialises a Qt template and therefore stands
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ResolutionList::Problem)

namespace {

// The totals come from totalFor, so a row only has to name the active size: 1920 x 1080 gives 2080
// x 1105. The polarities keep their defaults, and recordOf1920x1080 relies on those being "+".
ResolutionList::Timing timingFor(int width, int height, int refresh)
{
    ResolutionList::Timing t;
    t.width = width;
    t.height = height;
    t.totalWidth = ResolutionList::totalFor(width, ResolutionList::kHorizontalBlank);
    t.totalHeight = ResolutionList::totalFor(height, ResolutionList::kVerticalBlank);
    t.refresh = refresh;
    return t;
}

// Only the name and the custom code are set. That is enough for tests that follow an entry by its
// index or name; the sizes keep their defaults.
PanelInfo custom(const QString &name)
{
    PanelInfo p;
    p.name = name;
    p.resolutionCode = ResolutionList::kCustomCode;
    return p;
}

// Every row needs an item in the column, because item() returns null for an empty cell and the
// result is used unchecked.
QStringList codes(const QTableWidget *t, int column)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, column)->text();
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, feeds it from the slot of the same name ending in
// _data, and wraps each data row in init and cleanup. The tests share the global store, so
// anything one of them changes has to be set again in init.
class TestResolutionList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checks_data();
    void checks();
    void totals_data();
    void totals();
    void recordOf1920x1080();
    void polarityFlags_data();
    void polarityFlags();
    void addRow_data();
    void addRow();
    void removingKeepsEveryIndex();

    void addDialogWritesTheTiming();
    void addDialogRefusesAndResets();
    void addDialogReplacesOnlyAnUnusedCustomEntry();
    void modifyChecksLikeAdd();
    void factoryPresetIsShownReadOnly();
    void listShowsCodesAndGuardsPresets();
    void deleteRefusedWhileUsed();

private:
    std::unique_ptr<TempProgramRoot> m_root;
    // Collects the texts of the boxes raised during a test. The tests read texts to see which
    // refusal was shown, or that none was.
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

// Most index numbers in the tests rest on this state: 20 presets at rows 0 to 19, so the first
// added entry gets index 20, and two walls, 0 and 1.
void TestResolutionList::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    // factoryPresetIsShownReadOnly turns this on, so it is put back before the presets are built
    // for the next test.
    Globals::appFullFunction = false;
    Globals::setGlobalsInfoInit(true, false);
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
}

// Takes things down in the reverse order of init, so the temporary root outlives the box answerer.
void TestResolutionList::cleanup()
{
    m_boxes.reset();
    m_root.reset();
}

// Each row is chosen so that one rule decides it. The pixel clock is total width x total height x
// refresh, with the totals made by timingFor.
void TestResolutionList::checks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("1920 x 1080 at 60") << 1920 << 1080 << 60 << Problem::None;
    // 2080 x 1387 x 51 = 147 132 960 stays under the clock limit, so only the line rule can refuse
    // this row. The next two rows hold its edges: 50 Hz is still allowed at 1362 lines, and 1361
    // lines are free of the rule.
    QTest::newRow("1362 lines at 51") << 1920 << 1362 << 51 << Problem::LineLimit;
    QTest::newRow("1362 lines at 50") << 1000 << 1362 << 50 << Problem::None;
    QTest::newRow("1361 lines at 120") << 200 << 1361 << 120 << Problem::None;
    // 2000 x 1250 x 60 = 150 000 000, one below the refused 150 000 001.
    QTest::newRow("1840 x 1225 at 60") << 1840 << 1225 << 60 << Problem::None;
    // One more pixel of width gives 2001 x 1250 x 60 = 150 075 000, which is over the limit.
    QTest::newRow("1841 x 1225 at 60") << 1841 << 1225 << 60 << Problem::PixelClock;
    // At 50 Hz the line rule is met, but 2720 x 1465 x 50 = 199 240 000 is too fast.
    QTest::newRow("2560 x 1440 at 50") << 2560 << 1440 << 50 << Problem::PixelClock;
    // This timing breaks both rules, as 4096 x 1561 x 120 is far above 150 000 000. It fixes the
    // order of the checks: the line limit is reported before the pixel clock.
    QTest::newRow("4000 x 1536 at 120") << 4000 << 1536 << 120 << Problem::LineLimit;
    // A refresh of 0 makes the clock product 0, which would pass the clock limit, so it needs a
    // refusal of its own. The next row shows that 1 is already enough.
    QTest::newRow("refresh 0") << 1920 << 1080 << 0 << Problem::NoRefresh;
    QTest::newRow("refresh 1") << 1920 << 1080 << 1 << Problem::None;
}

void TestResolutionList::checks()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, refresh);
    QFETCH(Problem, problem);
    QCOMPARE(ResolutionList::check(timingFor(width, height, refresh)), problem);
}

// The total is active plus blank, held at 4096. The last two rows stand on either side of the
// point where the cap starts to matter: 3936 + 160 is exactly 4096, while 3937 + 160 would be
// 4097.
void TestResolutionList::totals_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("total");
    QTest::newRow("1920 + 160") << 1920 << 160 << 2080;
    QTest::newRow("1080 + 25") << 1080 << 25 << 1105;
    QTest::newRow("3936 + 160 reaches the limit") << 3936 << 160 << 4096;
    QTest::newRow("3937 + 160 is held at it") << 3937 << 160 << 4096;
}

void TestResolutionList::totals()
{
    QFETCH(int, active);
    QFETCH(int, blank);
    QFETCH(int, total);
    QCOMPARE(ResolutionList::totalFor(active, blank), total);
}

// Pins every field written for one common timing, then reads the record back through timingOf to
// show that totals and polarity survive the round trip.
void TestResolutionList::recordOf1920x1080()
{
    const PanelInfo p = ResolutionList::record(timingFor(1920, 1080, 60), ResolutionList::kCustomCode);
    QCOMPARE(p.name, QStringLiteral("1920x1080 60.00Hz"));
    QCOMPARE(p.resolutionCode, 31);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments. The order is total, active, sync back, sync, flag.
    QCOMPARE((QList<int>{p.hTotal, p.hActive, p.hSyncBack, p.hSync, p.hFlag}), (QList<int>{2080, 1920, 132, 44, 0}));
    QCOMPARE((QList<int>{p.vTotal, p.vActive, p.vSyncBack, p.vSync, p.vFlag}), (QList<int>{1105, 1080, 9, 5, 0}));
    QCOMPARE(p.refresh, 60.0f);
    const ResolutionList::Timing back = ResolutionList::timingOf(p);
    QCOMPARE(back.totalWidth, 2080);
    QCOMPARE(back.totalHeight, 1105);
    // The record holds only the flag 0, so the "+" here was made again from it.
    QCOMPARE(back.hPolarity, QStringLiteral("+"));
}

// Only the exact text "+" gives 0. Everything else gives 1, including an empty text and a "+" with
// a blank before it, so the text is not trimmed.
void TestResolutionList::polarityFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flag");
    QTest::newRow("+") << "+" << 0;
    QTest::newRow("-") << "-" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("blank and +") << " +" << 1;
}

void TestResolutionList::polarityFlags()
{
    QFETCH(QString, text);
    QFETCH(int, flag);
    ResolutionList::Timing t = timingFor(1920, 1080, 60);
    t.hPolarity = text;
    t.vPolarity = text;
    const PanelInfo p = ResolutionList::record(t, 31);
    QCOMPARE(p.hFlag, flag);
    QCOMPARE(p.vFlag, flag);
}

// The expected row is the index to overwrite, or -1 when the timing has to be appended. An entry
// can be overwritten only if it is custom and its index is not in the used list.
void TestResolutionList::addRow_data()
{
    QTest::addColumn<int>("presets");
    QTest::addColumn<int>("customs");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("row");
    QTest::newRow("17 presets: a new row") << 17 << 0 << QList<int>{} << -1;
    // The used index 0 is a preset and has no bearing on row 17, which stays free to be replaced.
    // In the next row 17 itself is in use, so the answer turns to -1.
    QTest::newRow("17 presets and a custom: replaced") << 17 << 1 << QList<int>{0} << 17;
    QTest::newRow("the custom entry in use: a new row") << 17 << 1 << QList<int>{17} << -1;
    // Row 16 carries code 31 here as well and is unused, yet it is passed over. The code alone
    // does not mark an entry as replaceable.
    QTest::newRow("20 presets: no preset replaced") << 20 << 0 << QList<int>{} << -1;
    QTest::newRow("20 presets and a custom") << 20 << 1 << QList<int>{} << 20;
}

void TestResolutionList::addRow()
{
    QFETCH(int, presets);
    QFETCH(int, customs);
    QFETCH(QList<int>, used);
    QFETCH(int, row);
    QList<PanelInfo> list;
    for (int i = 0; i < presets; ++i) {
        PanelInfo p;
        p.resolutionCode = i == 16 ? 31 : i + 1; // the factory "1536x1280" carries 31 too
        list << p;
    }
    for (int i = 0; i < customs; ++i)
        list << custom(QStringLiteral("custom"));
    QCOMPARE(ResolutionList::addRow(list, used), row);
}

// Deleting a custom entry moves every later index one up, in walls, screens, monitors and matrix
// outputs; an entry in use or a preset is not deleted.
void TestResolutionList::removingKeepsEveryIndex()
{
    // With 20 presets in front, a, b and c land at 20, 21 and 22.
    Globals::setPixelInfoAdd(custom(QStringLiteral("a")));
    Globals::setPixelInfoAdd(custom(QStringLiteral("b")));
    Globals::setPixelInfoAdd(custom(QStringLiteral("c")));
    // The record is a copy, so changes reach the store only through setWallInfo. Mind the argument
    // order: the wall setter takes the index last, the monitor and matrix output setters take it
    // first.
    WallInfo w = Globals::getWallInfo(1);
    w.resolutionIndex = 22;
    w.screenList[0].resolutionIndex = 22;
    Globals::setWallInfo(w, 1);
    ExternInfo m = Globals::getMonitorInfo(0);
    m.resolutionIndex = 21;
    Globals::setMonitorInfo(0, m);
    ExternInfo o = Globals::getMatrixOutputInfo(1);
    o.resolutionIndex = 22;
    Globals::setMatrixOutputInfo(1, o);

    QVERIFY(!ResolutionList::removeCustom(21)); // the monitor uses it
    QVERIFY(!ResolutionList::removeCustom(19)); // a preset
    QVERIFY(ResolutionList::removeCustom(20));
    // Of 23 entries 22 are left. c moves from 22 to 21, and every reference moves with it: 22
    // becomes 21 in the wall, its screen and the matrix output, and 21 becomes 20 in the monitor.
    QCOMPARE(Globals::getPixelInfoCount(), 22);
    QCOMPARE(Globals::getPixelInfo(21).name, QStringLiteral("c"));
    QCOMPARE(Globals::getWallInfo(1).resolutionIndex, 21);
    QCOMPARE(Globals::getWallInfo(1).screenList.at(0).resolutionIndex, 21);
    QCOMPARE(Globals::getMonitorInfo(0).resolutionIndex, 20);
    QCOMPARE(Globals::getMatrixOutputInfo(1).resolutionIndex, 21);
    // Wall 0 points below the removed row, so its index must not move.
    QCOMPARE(Globals::getWallInfo(0).resolutionIndex, 0);
}

// The dialog is driven through its object names. Renaming a widget makes findChild return null and
// the test crash instead of failing with a message.
void TestResolutionList::addDialogWritesTheTiming()
{
    CFGAddResolution dialog;
    dialog.show();
    dialog.findChild<QSpinBox *>("spWidth")->setValue(1920);
    dialog.findChild<QSpinBox *>("spHeight")->setValue(1080);
    dialog.findChild<QSpinBox *>("spRefresh")->setValue(60);
    // The totals follow the typed sizes, 1920 + 160 and 1080 + 25, and are locked against typing
    // while adding.
    QCOMPARE(dialog.findChild<QSpinBox *>("spTotalWidth")->value(), 2080);
    QCOMPARE(dialog.findChild<QSpinBox *>("spTotalHeight")->value(), 1105);
    QVERIFY(!dialog.findChild<QSpinBox *>("spTotalWidth")->isEnabled());
    dialog.findChild<QPushButton *>("btnAddPixelToList")->click();
    // No box was raised and the dialog closed itself, which together mean the timing was accepted.
    QCOMPARE(m_boxes->texts, QStringList());
    QVERIFY(!dialog.isVisible());
    // 20 presets: the timing comes after them.
    QCOMPARE(Globals::getPixelInfoCount(), 21);
    const PanelInfo p = Globals::getPixelInfo(20);
    QCOMPARE(p.name, QStringLiteral("1920x1080 60.00Hz"));
    QCOMPARE(p.resolutionCode, 31);
    QCOMPARE(p.hTotal, 2080);
    QCOMPARE(p.vTotal, 1105);
    QCOMPARE(Globals::getPixelInfo(19).name, QStringLiteral("4000x1080 30.00Hz"));
}

// The two refusals leave the dialog in different states: too high a pixel clock resets the boxes,
// while the line limit leaves the input as typed.
void TestResolutionList::addDialogRefusesAndResets()
{
    CFGAddResolution dialog;
    dialog.show();
    dialog.findChild<QSpinBox *>("spWidth")->setValue(1841);
    dialog.findChild<QSpinBox *>("spHeight")->setValue(1225);
    dialog.findChild<QSpinBox *>("spRefresh")->setValue(60);
    dialog.findChild<QPushButton *>("btnAddPixelToList")->click();
    QCOMPARE(m_boxes->texts, QStringList{"Exceeded maximum pixel clock supported!"});
    QVERIFY(dialog.isVisible());
    // The reset timing is itself valid: 2720 x 793 x 60 = 129 417 600.
    const ResolutionList::Timing t = dialog.timing();
    QCOMPARE((QList<int>{t.width, t.totalWidth, t.height, t.totalHeight, t.refresh}),
             (QList<int>{2560, 2720, 768, 793, 60}));

    // The reset left the refresh at 60, which is above the 50 allowed for 1362 lines. The width of
    // 800 keeps the clock low, at 960 x 1387 x 60 = 79 891 200.
    dialog.findChild<QSpinBox *>("spHeight")->setValue(1362);
    dialog.findChild<QSpinBox *>("spWidth")->setValue(800);
    dialog.findChild<QPushButton *>("btnAddPixelToList")->click();
    QCOMPARE(m_boxes->texts.last(),
             QStringLiteral("When the vertical active pixel is greater than 1361, the maximum field frequency is 50!"));
    QCOMPARE(dialog.timing().height, 1362);
    QCOMPARE(Globals::getPixelInfoCount(), 20);
}

void TestResolutionList::addDialogReplacesOnlyAnUnusedCustomEntry()
{
    Globals::setPixelInfoAdd(custom(QStringLiteral("first")));
    // Each call works on a new dialog. The refresh is left at its starting value, which the stored
    // names show to be 60.
    auto add = [](int width) {
        CFGAddResolution dialog;
        dialog.findChild<QSpinBox *>("spWidth")->setValue(width);
        dialog.findChild<QSpinBox *>("spHeight")->setValue(720);
        dialog.findChild<QPushButton *>("btnAddPixelToList")->click();
    };
    // The entry at 20 is custom and unused, so it is overwritten and the count stays at 21.
    add(1024);
    QCOMPARE(Globals::getPixelInfoCount(), 21);
    QCOMPARE(Globals::getPixelInfo(20).name, QStringLiteral("1024x720 60.00Hz"));
    // Once wall 0 uses entry 20, replacing it would change that wall's resolution, so the next
    // timing goes to a new row 21.
    WallInfo w = Globals::getWallInfo(0);
    w.resolutionIndex = 20;
    Globals::setWallInfo(w, 0);
    add(1152);
    QCOMPARE(Globals::getPixelInfoCount(), 22);
    QCOMPARE(Globals::getPixelInfo(20).name, QStringLiteral("1024x720 60.00Hz"));
    QCOMPARE(Globals::getPixelInfo(21).name, QStringLiteral("1152x720 60.00Hz"));
}

// When an entry is edited the active size is locked and the totals are open, the reverse of
// adding. The same checks apply, and a refusal keeps both the dialog and the stored entry.
void TestResolutionList::modifyChecksLikeAdd()
{
    Globals::setPixelInfoAdd(ResolutionList::record(timingFor(1920, 1080, 60), 31));
    {
        CFGAddResolution dialog;
        dialog.setSPixelInit(20);
        dialog.show();
        QVERIFY(!dialog.findChild<QSpinBox *>("spWidth")->isEnabled());
        QVERIFY(dialog.findChild<QSpinBox *>("spTotalWidth")->isEnabled());
        QCOMPARE(dialog.findChild<QSpinBox *>("spTotalWidth")->value(), 2080);
        // 4096 x 4096 x 60 = 1 006 632 960, well over the clock limit.
        dialog.findChild<QSpinBox *>("spTotalWidth")->setValue(4096);
        dialog.findChild<QSpinBox *>("spTotalHeight")->setValue(4096);
        dialog.findChild<QPushButton *>("btnChangePixelInfo")->click();
        QCOMPARE(m_boxes->texts, QStringList{"Exceeded maximum pixel clock supported!"});
        QVERIFY(dialog.isVisible());
        // The total width is not typed again from here on, yet 4096 is what gets stored at the
        // end, so a refusal does not reset the boxes in this mode.
        dialog.findChild<QSpinBox *>("spRefresh")->setValue(0);
        dialog.findChild<QSpinBox *>("spTotalHeight")->setValue(1125);
        dialog.findChild<QPushButton *>("btnChangePixelInfo")->click();
        QCOMPARE(m_boxes->texts.last(), QStringLiteral("The field frequency must be above 0!"));
        QCOMPARE(Globals::getPixelInfo(20).hTotal, 2080);
        // 4096 x 1125 x 30 = 138 240 000 fits under the limit; at 60 Hz the same totals would not.
        dialog.findChild<QSpinBox *>("spRefresh")->setValue(30);
        dialog.findChild<QLineEdit *>("lineEditVSyncPol")->setText(QStringLiteral("-"));
        dialog.findChild<QPushButton *>("btnChangePixelInfo")->click();
        QVERIFY(!dialog.isVisible());
    }
    const PanelInfo p = Globals::getPixelInfo(20);
    // The name is rebuilt from the new refresh, while the entry keeps its index and its custom
    // code.
    QCOMPARE(p.name, QStringLiteral("1920x1080 30.00Hz"));
    QCOMPARE(p.hTotal, 4096);
    QCOMPARE(p.vTotal, 1125);
    QCOMPARE(p.vFlag, 1);
    QCOMPARE(p.resolutionCode, 31);
}

// The preset at row 16 carries code 31 like a custom entry, so it is the one case where a test of
// the code alone would open it for editing.
void TestResolutionList::factoryPresetIsShownReadOnly()
{
    Globals::appFullFunction = true;
    Globals::setPixelInfoInit(true);
    QCOMPARE(Globals::getPixelInfo(16).name, QStringLiteral("1536x1280 60.00Hz"));
    const PanelInfo before = Globals::getPixelInfo(16);
    CFGAddResolution dialog;
    dialog.setSPixelInit(16);
    QVERIFY(!dialog.findChild<QSpinBox *>("spTotalWidth")->isEnabled());
    QVERIFY(!dialog.findChild<QSpinBox *>("spRefresh")->isEnabled());
    dialog.findChild<QPushButton *>("btnChangePixelInfo")->click();
    // Compares the whole record, so a change to any compared field would show.
    QCOMPARE(Globals::getPixelInfo(16), before);
}

void TestResolutionList::listShowsCodesAndGuardsPresets()
{
    Globals::setPixelInfoAdd(ResolutionList::record(timingFor(1920, 1080, 60), 31));
    CFGResolution dialog;
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>("tabPixelList");
    QCOMPARE(table->rowCount(), 21);
    const QStringList shown = codes(table, 3);
    QCOMPARE(shown.first(), QStringLiteral("0x01"));
    // Row 13 shows 0x0F, which is 15 and not 14: codes do not simply follow the row number, so the
    // column has to come from the record.
    QCOMPARE(shown.at(13), QStringLiteral("0x0F"));
    QCOMPARE(shown.last(), QStringLiteral("0x1F"));
    // The first column counts from 1, so row 20 reads 21.
    QCOMPARE(table->item(20, 0)->text(), QStringLiteral("21"));
    QCOMPARE(table->item(20, 2)->text(), QStringLiteral("60.00"));
    auto *edit = dialog.findChild<QPushButton *>("btnEditPixelList");
    auto *del = dialog.findChild<QPushButton *>("btnDelPixelList");
    table->selectRow(3);
    QVERIFY(!edit->isEnabled() && !del->isEnabled());
    table->selectRow(20);
    QVERIFY(edit->isEnabled() && del->isEnabled());
    // The entry is unused, so it goes without a refusal. The table is refilled, and with no custom
    // row selected the edit button is off again.
    del->click();
    QCOMPARE(Globals::getPixelInfoCount(), 20);
    QCOMPARE(table->rowCount(), 20);
    QVERIFY(!edit->isEnabled());
}

// Selecting the row enables the button, since the entry is custom; the use by a wall is found only
// on the click. One box appears and both the list and the wall stay as they were.
void TestResolutionList::deleteRefusedWhileUsed()
{
    Globals::setPixelInfoAdd(custom(QStringLiteral("in use")));
    WallInfo w = Globals::getWallInfo(1);
    w.resolutionIndex = 20;
    Globals::setWallInfo(w, 1);
    CFGResolution dialog;
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>("tabPixelList");
    table->selectRow(20);
    dialog.findChild<QPushButton *>("btnDelPixelList")->click();
    QCOMPARE(m_boxes->texts.size(), 1);
    QCOMPARE(Globals::getPixelInfoCount(), 21);
    QCOMPARE(Globals::getWallInfo(1).resolutionIndex, 20);
}

// Supplies a main with a QApplication, which the dialogs need. The moc file is included afterwards
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestResolutionList)
#include "tst_resolutionlist.moc"
