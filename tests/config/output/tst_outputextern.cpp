// The monitor wall and external-matrix tabs of the wall configuration: building the two walls,
// editing an output and sending them. The commands are read off the outgoing queue.
#include "config/output/cfgoutputconfig.h"
#include "config/output/externoutput.h"
#include "config/output/screenpanelbutton.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/app/msgboxanswer.h"
#include "widgets/yzk_msgbox.h"
#include "tests/support/buildertable.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

// Each test begins with an emptied store from init() and calls open() itself, because some change
// the store, the answerer or the language before the dialog is built. Results are read in two
// places: the records in Globals, which the widgets edit, and the texts that wait in the outgoing
// queue.
class TestOutputExtern : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void boardTypeRows_data();
    void boardTypeRows();
    void fieldsRoundTrip();
    void matrixFrame();

    void monitorWallOfSixMonitors();
    void monitorWindowsArePacked();
    void monitorWithoutWindows();
    void matrixOutputsAsForwardedFrames();
    void matrixGridOfZeroIsSafe();
    void matrixSettingsAreAskedFor();
    void createLeavesNoOldFields();
    void tilesFollowTheirRecords();
    void modifyWithoutLinkTellsTheOperator();
    void doubleClickedConfirmSendsOneSet_data();
    void doubleClickedConfirmSendsOneSet();
    void windowBoxesInEveryLanguage_data();
    void windowBoxesInEveryLanguage();

private:
    void open();
    // Gives null when the name or the type does not match. The warning prints the name, which the
    // caller's next use of the pointer would not tell.
    template <typename T>
    T *child(const char *name) const
    {
        T *w = m_dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning() << "no widget" << name;
        return w;
    }
    // Direct children only, in child order; the tests rely on tile i showing output i. Ask again
    // after anything that rebuilds the wall instead of keeping an old list.
    QList<ScreenPanelButton *> tiles(const char *panel) const
    {
        return child<QWidget>(panel)->findChildren<ScreenPanelButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::unique_ptr<TempProgramRoot> m_root;
    std::unique_ptr<CFGOutputConfig> m_dialog;
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

// With four splice walls the matrix wall is record 4 and the monitor wall record 5, which is where
// the literal 4 and 5 in the tests come from. A test that changes the splice count has to use
// other numbers.
void TestOutputExtern::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 4;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    // Both tabs shown.
    Globals::setWallActive(4, true);
    Globals::setWallActive(5, true);
    BuilderTable::openGate();
    // Boxes raised by the dialog are answered and their titles and texts kept, so a click on a
    // button that asks first runs through to its end.
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
}

void TestOutputExtern::cleanup()
{
    // The dialog goes first, while the answerer and the program root it worked with still exist.
    m_dialog.reset();
    m_boxes.reset();
    m_root.reset();
}

// Builds the dialog from the store as it is now, so a record that must be read at start is written
// before this call. The queue is emptied afterwards, which leaves only the commands of the test's
// own clicks to be compared.
void TestOutputExtern::open()
{
    m_dialog = std::make_unique<CFGOutputConfig>();
    m_dialog->show();
    BuilderTable::takeOutgoingTexts();
}

// Codes 129 to 135 become rows 0 to 6 by taking off 129. A small stored number such as 3 is a row
// already and is kept; whatever fits neither range gives -1, no row.
void TestOutputExtern::boardTypeRows_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("row");
    QTest::newRow("MX-OUT") << 129 << 0;
    QTest::newRow("PJ") << 135 << 6;
    QTest::newRow("a position of an older file") << 3 << 3;
    QTest::newRow("beyond the codes") << 136 << -1;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("between") << 100 << -1;
}

void TestOutputExtern::boardTypeRows()
{
    QFETCH(int, stored);
    QFETCH(int, row);
    QCOMPARE(ExternOutput::boardTypeRow(stored), row);
}

// Windows 2 and 4 are stored as the packed list 2, 4; the channels stay in their slots; the
// board type is stored as its code.
void TestOutputExtern::fieldsRoundTrip()
{
    ExternInfo e;
    e.boardType = 3;
    ExternOutput::Fields f = ExternOutput::fieldsOf(e);
    // The stored 3 is read as a row, not as a code; apply() further down writes a code.
    QCOMPARE(f.boardTypeRow, 3);
    f.windows[1] = true;
    f.windows[3] = true;
    f.channels[0] = 10;
    f.channels[1] = 11;
    f.channels[3] = 13;
    f.ports[0] = true;
    f.ports[2] = true;
    f.boardTypeRow = 1;
    ExternOutput::apply(e, f);
    // Row 1 is stored as 129 + 1.
    QCOMPARE(e.boardType, 130);
    QCOMPARE(e.winCount, 2);
    QCOMPARE(e.channels[0].local, 2);
    // The window numbers are packed to the front, and each is its box index plus one: box 3
    // becomes number 4 in entry 1.
    QCOMPARE(e.channels[1].local, 4);
    QCOMPARE(e.channels[2].local, 0);
    // One entry holds two unrelated values: its local number is the second packed window, 4, while
    // its global channel still belongs to window 2. Read the channel of window n from entry n - 1,
    // not from the entry that names the window.
    QCOMPARE(e.channels[1].global, 11);
    QCOMPARE(e.channels[3].global, 13);
    // Port index k sets bit k, so ports 0 and 2 give 1 + 4.
    QCOMPARE(e.outputBit, 5);
    // Reading back must undo the packing: the numbers 2 and 4 have to check boxes 1 and 3 again,
    // not 0 and 1.
    const ExternOutput::Fields back = ExternOutput::fieldsOf(e);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(back.windows[k], f.windows[k]);
        QCOMPARE(back.channels[k], f.channels[k]);
        QCOMPARE(back.ports[k], f.ports[k]);
    }
    // No board type chosen keeps the stored one.
    f.boardTypeRow = -1;
    ExternOutput::apply(e, f);
    QCOMPARE(e.boardType, 130);
}

void TestOutputExtern::matrixFrame()
{
    ExternInfo e;
    e.machineNo = 1;
    e.resolutionIndex = 5;
    // The machine number is the second item and the resolution index the tenth. The 0x01 in the
    // eighth place is not the machine: in the forwarded frames tested below it stays 01 where the
    // machine is 02.
    QCOMPARE(ExternOutput::matrixFrameItems(e),
             (QStringList{"0x0F", "0x01", "0x04", "0x00", "0xFF", "0x0b", "0xFF", "0x01", "0x00", "0x05", "0x00",
                          "0x00", "0x00", "0x00", "0x00"}));
}

// A 2 x 3 monitor wall from channel 1: six monitors; the first goes out as its record says.
void TestOutputExtern::monitorWallOfSixMonitors()
{
    open();
    child<QSpinBox>("spMonitorLine")->setValue(2);
    child<QSpinBox>("spMonitorColumn")->setValue(3);
    child<QSpinBox>("spStartChannel")->setValue(1);
    child<QPushButton>("btnCreateInput")->click();
    // Create raises one box, and the answerer's reply lets the build go on.
    QCOMPARE(m_boxes->titles.size(), 1);
    QCOMPARE(Globals::getMonitorCount(), 6);
    const WallInfo wall = Globals::getWallInfo(5);
    QCOMPARE(wall.rows, 2);
    QCOMPARE(wall.columns, 3);
    QCOMPARE(tiles("WdgtMonitorEditPanel").size(), 6);
    // Create changes only the store; commands go out with the Modify button.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());

    child<QPushButton>("btnMonitorChange")->click();
    const QStringList texts = BuilderTable::takeOutgoingTexts();
    // The size first, then six records in monitor order, then the grouping: 1 + 6 + 1. The record
    // of monitor i is therefore text i + 1.
    QCOMPARE(texts.size(), 8);
    QCOMPARE(texts.at(0), QStringLiteral("<config,monitor,size,6>"));
    // Monitor 0: code 135, DVI (4), resolution 0, the further value 0, port 1 (8), one window:
    // window 1 on matrix channel 1; machine 1, board 0, group 4 + 2.
    QCOMPARE(texts.at(1), QStringLiteral("<config,monitor,property,0,135,4,0,0,8,1,1,1,1,0,6>"));
    // Monitor 5: output 6 is port 2 of board 1, window 2 on channel 6.
    QCOMPARE(texts.at(6), QStringLiteral("<config,monitor,property,5,135,4,0,0,4,1,2,6,1,1,6>"));
    QCOMPARE(texts.at(7), QStringLiteral("<config,monitor,grouping,6>"));
}

void TestOutputExtern::monitorWindowsArePacked()
{
    open();
    // The click loads the monitor's record into the fields; the edits below go to that record
    // until another tile is chosen.
    QTest::mouseClick(tiles("WdgtMonitorEditPanel").at(1), Qt::LeftButton);
    // Monitor 1 as built: window 2 on channel 2.
    QVERIFY(child<QCheckBox>("MonitorInput_1")->isChecked());
    QVERIFY(!child<QCheckBox>("MonitorInput_0")->isChecked());
    QCOMPARE(child<QSpinBox>("spMonitorMatrix_1")->value(), 2);
    QCOMPARE(child<QComboBox>("cmbMonitorBoardType")->currentText(), QStringLiteral("PJ"));
    QCOMPARE(child<QComboBox>("cmbMonitorSourceType")->currentText(), QStringLiteral("DVI"));
    // Filling the fields from a record must not count as an edit that sends something.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());

    // There is no apply step: each change of a widget is in the store by the time the record is
    // read below.
    child<QCheckBox>("MonitorInput_3")->setChecked(true);
    child<QSpinBox>("spMonitorMatrix_3")->setValue(40);
    child<QComboBox>("cmbMonitorBoardType")->setCurrentIndex(1);
    child<QComboBox>("cmbMonitorSourceType")->setCurrentIndex(4);
    child<QLineEdit>("MonitorName")->setText(QStringLiteral("Desk"));
    const ExternInfo e = Globals::getMonitorInfo(1);
    QCOMPARE(e.winCount, 2);
    QCOMPARE(e.channels[0].local, 2);
    QCOMPARE(e.channels[1].local, 4);
    QCOMPARE(e.channels[1].global, 2);
    QCOMPARE(e.channels[3].global, 40);
    QCOMPARE(e.boardType, 130);
    // The source type is stored as its row plus one: row 4 gives 5, just as DVI, stored as 4, is
    // row 3.
    QCOMPARE(e.sourceType, 5);
    QCOMPARE(e.name, QStringLiteral("Desk"));

    // Loaded again, the same boxes are checked.
    QTest::mouseClick(tiles("WdgtMonitorEditPanel").at(0), Qt::LeftButton);
    // Monitor 0 has no window 4, so loading it has to clear the box that monitor 1 left checked.
    QVERIFY(!child<QCheckBox>("MonitorInput_3")->isChecked());
    QTest::mouseClick(tiles("WdgtMonitorEditPanel").at(1), Qt::LeftButton);
    QVERIFY(child<QCheckBox>("MonitorInput_1")->isChecked());
    QVERIFY(child<QCheckBox>("MonitorInput_3")->isChecked());
    QVERIFY(!child<QCheckBox>("MonitorInput_2")->isChecked());
    QCOMPARE(child<QComboBox>("cmbMonitorBoardType")->currentText(), QStringLiteral("MOUT"));

    child<QPushButton>("btnMonitorChange")->click();
    // Two windows follow the count 2 as pairs of window and channel: 2 on 2, then 4 on 40. The 40
    // comes from slot 3, the slot of window 4, although that window is the second packed entry.
    // Machine 1, board 0 and group 6 close the record.
    QCOMPARE(BuilderTable::takeOutgoingTexts().at(2), QStringLiteral("<config,monitor,property,1,130,5,0,0,4,2,2,2,4,40,1,0,6>"));
}

void TestOutputExtern::monitorWithoutWindows()
{
    open();
    QTest::mouseClick(tiles("WdgtMonitorEditPanel").at(0), Qt::LeftButton);
    child<QCheckBox>("MonitorInput_0")->setChecked(false);
    QCOMPARE(Globals::getMonitorInfo(0).winCount, 0);
    child<QPushButton>("btnMonitorChange")->click();
    // With a window count of 0 no pair follows, and machine, board and group come straight after
    // it. The record is still sent, so the monitor keeps its place in the set.
    QCOMPARE(BuilderTable::takeOutgoingTexts().at(1), QStringLiteral("<config,monitor,property,0,135,4,0,0,8,0,1,0,6>"));
}

// One forwarded board frame per matrix output, in list order.
void TestOutputExtern::matrixOutputsAsForwardedFrames()
{
    open();
    // Four outputs are stored while the wall shows two tiles; Modify sends a frame for all four.
    QCOMPARE(Globals::getMatrixOutputCount(), 4);
    // The matrix wall is 2 x 1: its second tile is output 1.
    QTest::mouseClick(tiles("WdgtMatixEditPanel").at(1), Qt::LeftButton);
    child<QSpinBox>("MatrixMachineID")->setValue(1);
    child<QComboBox>("cmbMatrixResIndex")->setCurrentIndex(5);
    QCOMPARE(Globals::getMatrixOutputInfo(1).resolutionIndex, 5);
    child<QPushButton>("btnMatrixChange")->click();
    // The fifteen items of the matrix frame follow 000F, written without 0x and in capitals.
    // Untouched outputs carry machine 02 and resolution 00; only output 1 differs, with machine 01
    // and resolution 05.
    const QString others = QStringLiteral("<forward,01,000F,0F,02,04,00,FF,0B,FF,01,00,00,00,00,00,00,00>");
    QCOMPARE(BuilderTable::takeOutgoingTexts(),
             (QStringList{others, "<forward,01,000F,0F,01,04,00,FF,0B,FF,01,00,05,00,00,00,00,00>", others, others}));
}

// The matrix grid never goes below one row and one column, also from a damaged record.
void TestOutputExtern::matrixGridOfZeroIsSafe()
{
    // The record is damaged before open(), since the dialog reads it when it is built.
    WallInfo broken = Globals::getWallInfo(4);
    broken.rows = 0;
    Globals::setWallInfo(broken, 4);
    open();
    // Zero rows give an empty panel; loading does not invent a tile for it.
    QVERIFY(tiles("WdgtMatixEditPanel").isEmpty());
    auto *rows = child<QSpinBox>("spMatixLines");
    rows->setValue(0);
    // The spin box raises the 0 to its minimum, so Create cannot be handed an empty grid from
    // here.
    QCOMPARE(rows->value(), 1);
    child<QSpinBox>("spMatixColumns")->setValue(3);
    child<QSpinBox>("spMatrixInput")->setValue(8);
    child<QPushButton>("btnMatixCreate")->click();
    const WallInfo wall = Globals::getWallInfo(4);
    QCOMPARE(wall.rows, 1);
    QCOMPARE(wall.columns, 3);
    // The output count is rebuilt as rows times columns, 1 x 3, replacing the four outputs there
    // were. The input count is taken from its own field.
    QCOMPARE(Globals::getMatrixOutputCount(), 3);
    QCOMPARE(Globals::getMatrixInputCount(), 8);
    QCOMPARE(tiles("WdgtMatixEditPanel").size(), 3);
}

void TestOutputExtern::matrixSettingsAreAskedFor()
{
    open();
    // The dialog only emits the request and leaves the opening to whoever is connected, so the
    // signal is all there is to check.
    QSignalSpy asked(m_dialog.get(), &CFGOutputConfig::sgn_openMatrixConfig);
    child<QPushButton>("btnMatrixConfig")->click();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// After Create no field of an old monitor stays on the tab, and an edit before a tile is chosen
// writes nowhere.
void TestOutputExtern::createLeavesNoOldFields()
{
    open();
    QTest::mouseClick(tiles("WdgtMonitorEditPanel").at(1), Qt::LeftButton);
    // Row 5 is stored as 6. The rebuilt record below has 4 again, so a 6 found after Create can
    // only come from an old field or a stray edit.
    child<QComboBox>("cmbMonitorSourceType")->setCurrentIndex(5); // SDI
    child<QSpinBox>("spMonitorMatrix_1")->setValue(12);
    QCOMPARE(Globals::getMonitorInfo(1).sourceType, 6);

    child<QSpinBox>("spMonitorLine")->setValue(1);
    child<QSpinBox>("spMonitorColumn")->setValue(4);
    child<QSpinBox>("spStartChannel")->setValue(1);
    child<QPushButton>("btnCreateInput")->click();
    QCOMPARE(Globals::getMonitorCount(), 4);
    // Kept before the edits below, so that the whole record can be compared at the end and not
    // just the two edited values.
    const ExternInfo rebuilt = Globals::getMonitorInfo(1);
    QCOMPARE(rebuilt.sourceType, 4);
    // Monitor 1 does have a window after the rebuild, yet its box is empty: no tile is chosen, and
    // the fields show no record at all.
    QCOMPARE(child<QSpinBox>("spMonitorMatrix_1")->value(), 0);
    QVERIFY(!child<QCheckBox>("MonitorInput_1")->isChecked());
    QVERIFY(child<QComboBox>("cmbMonitorSourceType")->currentText() != QStringLiteral("SDI"));

    // Both values differ from what every new monitor holds, so a write to the monitor chosen
    // before Create would show.
    child<QSpinBox>("spMonitorMatrix_1")->setValue(7);
    child<QComboBox>("cmbMonitorSourceType")->setCurrentIndex(5);
    // All monitors are searched, as a stale selection could point at any of them.
    for (int i = 0; i < Globals::getMonitorCount(); ++i)
        QVERIFY(Globals::getMonitorInfo(i).sourceType != 6);
    QCOMPARE(Globals::getMonitorInfo(1), rebuilt);
}

// Monitor and matrix tiles show the output of their own record (four ports per board, bit 0 of
// the mask port 1), take the swap into those records, and move with the wall count.
void TestOutputExtern::tilesFollowTheirRecords()
{
    open();
    QStringList labels;
    for (ScreenPanelButton *t : tiles("WdgtMonitorEditPanel"))
        labels << t->text();
    // Monitors 0 and 1 of board 0 on masks 8 and 4 (ports 4 and 3).
    QCOMPARE(labels.mid(0, 2), (QStringList{"4", "3"}));
    labels.clear();
    for (ScreenPanelButton *t : tiles("WdgtMatixEditPanel"))
        labels << t->text();
    QCOMPARE(labels.mid(0, 2), (QStringList{"1", "2"}));

    // Fewer walls: the monitor wall is now record 3, the matrix wall record 2.
    Permission admin;
    admin.userName = QStringLiteral("admin");
    admin.level = Permission::Administrator;
    Globals::setCurrentUser(admin);
    for (int key : {Qt::Key_C, Qt::Key_O, Qt::Key_N, Qt::Key_F, Qt::Key_G})
        QTest::keyClick(m_dialog.get(), Qt::Key(key));
    child<QSpinBox>("spinBox_WallNum")->setValue(2);
    child<QPushButton>("pbtnSetting")->click();
    // Waited for, because the new count may take effect only in a later turn of the event loop.
    QTRY_COMPARE(Globals::spliceNumber, 2);
    const QList<ScreenPanelButton *> monitors = tiles("WdgtMonitorEditPanel");
    // The drop below uses tiles 0 and 1; without this check a shorter list would be read past its
    // end.
    QVERIFY(monitors.size() >= 2);
    for (ScreenPanelButton *t : monitors)
        QCOMPARE(t->wall(), 3);
    for (ScreenPanelButton *t : tiles("WdgtMatixEditPanel"))
        QCOMPARE(t->wall(), 2);

    // A drop swaps the two monitors' outputs; no splice wall changes.
    Globals::setWallActive(2, true);
    Globals::setWallActive(3, true);
    // A copied QList shares its data until one side is written, so this one keeps the walls as
    // they were before the drop.
    const QList<WallInfo> walls = Globals::workinfo;
    const ExternInfo first = Globals::getMonitorInfo(0);
    const ExternInfo second = Globals::getMonitorInfo(1);
    // The drop is handed over directly with the source tile and its drag text, so no real drag
    // with its own event loop has to run.
    QVERIFY(monitors.at(0)->takeDrop(monitors.at(1), monitors.at(1)->dragText()));
    QCOMPARE(Globals::getMonitorInfo(0).boardNo, second.boardNo);
    QCOMPARE(Globals::getMonitorInfo(0).outputBit, second.outputBit);
    // Only the board and the output mask change places; the name stays with the monitor.
    QCOMPARE(Globals::getMonitorInfo(0).name, first.name);
    QCOMPARE(Globals::getMonitorInfo(1).outputBit, first.outputBit);
    // Compares walls by their streamed bytes, so a change in any streamed field counts without
    // naming the fields here.
    auto bytesOf = [](const WallInfo &w) {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out << w;
        return b;
    };
    // Records 0 and 1 are the splice walls, 2 the matrix wall and 3 the monitor wall; the swap
    // touches the monitors' own records and none of these.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bytesOf(Globals::workinfo.at(i)), bytesOf(walls.at(i)));
    QCOMPARE(monitors.at(0)->text(), QStringLiteral("3"));
}

void TestOutputExtern::modifyWithoutLinkTellsTheOperator()
{
    open();
    // The lock is lifted before the first check: a failing QCOMPARE leaves the function at once
    // and would otherwise carry the lock into the next test.
    Commandlayer::lockSendCommand();
    child<QPushButton>("btnMonitorChange")->click();
    child<QPushButton>("btnMatrixChange")->click();
    Commandlayer::unlockSendCommand();
    QTRY_COMPARE(m_boxes->texts.size(), 2);
    for (const QString &text : m_boxes->texts)
        QVERIFY2(text.startsWith(QStringLiteral("Nothing was sent")), qPrintable(text));
    // Nothing may be left waiting either, or it would go out once sending is unlocked.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

void TestOutputExtern::doubleClickedConfirmSendsOneSet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("commands");
    // Four matrix outputs, one forwarded frame each; four monitors (size, four records, grouping).
    QTest::newRow("matrix") << QStringLiteral("btnMatrixChange") << 4;
    QTest::newRow("monitor") << QStringLiteral("btnMonitorChange") << 6;
}

// The question's OK double-clicked, as the window system delivers it (press, release, press,
// release, one after the other in the queue): the Modify goes out once.
void TestOutputExtern::doubleClickedConfirmSendsOneSet()
{
    QFETCH(QString, button);
    QFETCH(int, commands);
    // Without the answerer the question stays open for the timer below, which has to press OK
    // itself.
    m_boxes.reset();
    open();
    // A MOUT output, as the operator set it.
    QTest::mouseClick(tiles("WdgtMatixEditPanel").at(1), Qt::LeftButton);
    child<QComboBox>("cmbMatrixBoardType")->setCurrentIndex(1);
    QCOMPARE(Globals::getMatrixOutputInfo(1).boardType, 130);

    int asked = 0;
    // The box is looked for from a timer, since the click further down may not return until the
    // box is closed.
    QTimer poll;
    // A QPointer turns null when its box is deleted, so a second box at the same address is still
    // counted as new.
    QList<QPointer<YZK_MsgBox>> seen;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<YZK_MsgBox *>(w);
            if (!box || !box->isVisible() || seen.contains(box))
                continue;
            seen << box;
            ++asked;
            auto *ok = box->findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"));
            const QPoint at = ok->rect().center();
            const QPoint global = ok->mapToGlobal(at);
            // Qt reports the second press of a double click as MouseButtonDblClick, so that type
            // stands in the third place.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                // Posted rather than sent: the first release may close the box while the last two
                // events still wait in the queue, which is the case under test. The queue owns the
                // events, hence new without delete.
                QCoreApplication::postEvent(ok, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
            }
        }
    });
    poll.start(5);
    child<QPushButton>(qPrintable(button))->click();
    // The rest of the double click is delivered before a call queued now.
    bool delivered = false;
    QMetaObject::invokeMethod(this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(delivered);
    poll.stop();
    // A second question raised by the rest of the double click would make this 2.
    QCOMPARE(asked, 1);
    QCOMPARE(BuilderTable::takeOutgoingTexts().size(), commands);
}

// The number is appended straight to the word, so the English one ends in a blank and the Chinese
// ones do not.
void TestOutputExtern::windowBoxesInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("word");
    QTest::newRow("English") << "English" << "in ";
    QTest::newRow("Simplified") << "Simplified" << QString::fromUtf8("输入");
    QTest::newRow("Traditional") << "Traditional" << QString::fromUtf8("輸入");
}

// The window boxes of the monitor and matrix tabs read in the dialog's language.
void TestOutputExtern::windowBoxesInEveryLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, word);
    // The catalogues are read from resource paths, so the resources are registered before load().
    initResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    // Installed before open(), so the dialog sets its texts with the translator in place.
    QCoreApplication::installTranslator(&translator);
    open();
    QStringList texts;
    for (const char *tab : {"MonitorInput_%1", "MatrixInput_%1"}) {
        for (int i = 0; i < 4; ++i) {
            auto *box = m_dialog->findChild<QCheckBox *>(QString::fromLatin1(tab).arg(i));
            // A missing box adds an empty text; the list keeps its eight places and the comparison
            // shows which one is wrong.
            texts << (box ? box->text() : QString());
        }
    }
    QCoreApplication::removeTranslator(&translator);
    const QStringList numbered{word + "1", word + "2", word + "3", word + "4"};
    QCOMPARE(texts, numbered + numbered);
}

QTEST_MAIN(TestOutputExtern)
#include "tst_outputextern.moc"
