/*
 * Opens the input channel dialog on a freshly filled store, works its widgets by object name and
 * checks three places: the table cells, the records in Globals and the texts queued for the
 * processor. Edits of machine ID, board class and source stay in the table until Confirm, while
 * the state box writes to the store at once. With Globals::mulitMachineSplice off, Create and
 * Confirm reach both walls; with it on, they reach only the wall the dialog shows. Taking the
 * outgoing texts also empties their queue, so some tests do it once beforehand to compare only
 * what the next click sends.
 */
#include <QItemSelectionModel>
#include <QTest>

#include "config/input/cfginputchannel.h"
#include "config/input/channeltable.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "tests/config/input/inputdialogkit.h"
#include "tests/app/boxwatcher.h"
#include "tests/support/buildertable.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

// The input channel table: what it shows, Create, the edits of the selected rows and Confirm,
// with the texts that reach the processor.
class TestInputChannel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheWallsRecords();
    void createAnnouncesGroupsAndCount_data();
    void createAnnouncesGroupsAndCount();
    void declinedQuestionsChangeNothing();
    void editsActOnTheSelectedRows();
    void stateIsStoredAtOnce();
    void confirmSendsPropertiesAndHexNames();
    void confirmWritesEveryWallWithinItsLength();
    void wallSwitchConfirmsOnlyTheNewWall();
    void confirmKeepsWhatChangedSinceLoaded();
    void exitAccepts();

private:
    std::unique_ptr<TempProgramRoot> root;
};

using InputDialogKit::child;

namespace {

QTableWidget *table(CFGInputChannel &d)
{
    return d.findChild<QTableWidget *>("SpliceSource");
}

QString cell(CFGInputChannel &d, int row, int column)
{
    const QTableWidgetItem *item = table(d)->item(row, column);
    return item ? item->text() : QString("<none>");
}

// Selects rows like a press on the first and a drag over the others.
void selectRows(CFGInputChannel &d, const QList<int> &rows)
{
    QTableWidget *t = table(d);
    // rows must hold at least one entry, as first() needs one. The others are added with Select,
    // which keeps what is already selected, so the start has to be a single row.
    ChannelTable::selectOnlyRow(t, rows.first());
    for (int r : rows.mid(1))
        t->selectionModel()->select(t->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Builds the expected text from a record. The rectangles go out as left, right, top, bottom, and
// QRect's right and bottom are inclusive, so a width of 1920 from 0 gives 0,1919. Chained arg()
// calls fill the lowest marker left; this stays in step because the inserted values are plain
// numbers and bring no new markers.
QByteArray propertyText(const InputInfo &r)
{
    return QStringLiteral("<config,board,input,%1,property,%2,%3,%4,%5,%6,%7,%8,winsize,%9,%10,%11,%12,"
                          "consize,%13,%14,%15,%16>")
        .arg(r.index).arg(r.channel).arg(r.boardID).arg(r.machineID).arg(r.state ? 1 : 0).arg(r.type)
        .arg(r.source).arg(r.inputParam)
        .arg(r.winSize.left()).arg(r.winSize.right()).arg(r.winSize.top()).arg(r.winSize.bottom())
        .arg(r.conSize.left()).arg(r.conSize.right()).arg(r.conSize.top()).arg(r.conSize.bottom())
        .toLatin1();
}

} // namespace

void TestInputChannel::init()
{
    root = InputDialogKit::freshStore();
    QVERIFY(QDir(root->path()).mkpath("Document/IPCSreamInfo"));
}

void TestInputChannel::cleanup()
{
    // The flag is global to the process and two tests turn it on. Resetting it here also covers a
    // test that stopped at a failed check.
    Globals::mulitMachineSplice = false;
    root.reset();
}

void TestInputChannel::showsTheWallsRecords()
{
    InputInfo in = Globals::getInputInfo(1, 2);
    // Three different values make the order visible: column 14 shows entry 6, then 5, then 7, so
    // 10, 20, 30 reads "(20,10,30)".
    in.boardInfo.window.data[5] = 10;
    in.boardInfo.window.data[6] = 20;
    in.boardInfo.window.data[7] = 30;
    in.type = 8;
    Globals::setInputInfoItem(1, 2, in);
    // Must be set before the dialog is built, which takes its wall from here.
    Globals::currSWallIndex = 1;
    CFGInputChannel d;
    QTableWidget *t = table(d);
    QCOMPARE(d.wall(), 1);
    QCOMPARE(t->rowCount(), 8);
    QCOMPARE(t->columnCount(), 18);
    QCOMPARE(t->horizontalHeaderItem(12)->text(), QString("inputVfreq;"));
    // The set widths are the least; texts and headers that need more widen their columns.
    QVERIFY(t->columnWidth(0) >= 48);
    QCOMPARE(t->columnWidth(1), 148);
    // At least the set width, and wide enough for its texts ("(0,0,1920x1080)").
    QVERIFY(t->columnWidth(9) >= 80);
    // The cast is needed because QTableView declares this function protected, while
    // QAbstractItemView has it public.
    QVERIFY(t->columnWidth(9) >= static_cast<QAbstractItemView *>(t)->sizeHintForColumn(9));
    QVERIFY(t->columnWidth(5) >= static_cast<QAbstractItemView *>(t)->sizeHintForColumn(5));
    QVERIFY(t->verticalHeader()->isHidden());
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(t->selectionMode(), QAbstractItemView::MultiSelection);
    // A fresh record: default name, "MX_IN", "HDMI", open.
    QCOMPARE(cell(d, 0, 0), QString("1"));
    QCOMPARE(cell(d, 0, 1), Globals::getInputInfo(1, 0).name);
    QCOMPARE(cell(d, 0, 5), QString("MX_IN"));
    QCOMPARE(cell(d, 0, 6), QString("HDMI"));
    QCOMPARE(cell(d, 0, 7), QString("True"));
    QCOMPARE(cell(d, 2, 5), QString("MIN"));
    QCOMPARE(cell(d, 2, 14), QString("(20,10,30)"));
    // Row 0 is selected and loaded into the editors.
    QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
    // Fresh records of wall 0 carry machine ID 1, so the 2 shows that the editors were loaded from
    // wall 1.
    QCOMPARE(child<QSpinBox>(d, "MachineID")->value(), 2);
    QCOMPARE(child<QComboBox>(d, "cmbBoardClass")->currentText(), QString("MX_IN"));
    QCOMPARE(child<QComboBox>(d, "cmbSourceType")->count(), 2);
    QCOMPARE(child<QComboBox>(d, "cmbSourceType")->currentText(), QString("HDMI"));
    QVERIFY(!child<QComboBox>(d, "cmbxSpliceName")->isEnabled());
    QCOMPARE(child<QSpinBox>(d, "ChannelNum")->value(), 8);
    QVERIFY(!child<QSpinBox>(d, "Channel")->isEnabled());
}

void TestInputChannel::createAnnouncesGroupsAndCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QList<QByteArray>>("sent");
    // The texts go out in a fixed order: the group count, one name per group, then the input
    // count, so 3 groups give 1 + 3 + 1 = 5 texts and none gives 2. The number before the count is
    // the wall index, 0 here.
    QTest::newRow("16 inputs in 3 groups")
        << 16 << 3
        << BuilderTable::texts({"<webset,webgroup,1,0,3>", "<websave,webgroup,1,0,0,Input Channel1>",
                                "<websave,webgroup,1,0,1,Input Channel2>",
                                "<websave,webgroup,1,0,2,Input Channel3>", "<webset,webinput,1,0,16>"});
    QTest::newRow("no groups") << 4 << 0
                               << BuilderTable::texts({"<webset,webgroup,1,0,0>", "<webset,webinput,1,0,4>"});
}

void TestInputChannel::createAnnouncesGroupsAndCount()
{
    QFETCH(int, count);
    QFETCH(int, groups);
    QFETCH(QList<QByteArray>, sent);
    BoxWatcher boxes(true);
    CFGInputChannel d;
    child<QSpinBox>(d, "ChannelNum")->setValue(count);
    child<QSpinBox>(d, "SourceGroup")->setValue(groups);
    child<QPushButton>(d, "btnCreate")->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(BuilderTable::takeOutgoing(), sent);
    // Single-machine splicing: every wall gets the new default list.
    QCOMPARE(Globals::getInputInfoLenght(0), count);
    QCOMPARE(Globals::getInputInfoLenght(1), count);
    QCOMPARE(table(d)->rowCount(), count);
    QCOMPARE(table(d)->selectionModel()->selectedRows().first().row(), 0);
}

void TestInputChannel::declinedQuestionsChangeNothing()
{
    BoxWatcher boxes(false);
    CFGInputChannel d;
    // Taken after the dialog is built, so that only the three clicks are measured. The count of 3
    // differs from the wall's 8 records, so an accepted Create would show up.
    const auto before = StoreSnapshot::take();
    child<QSpinBox>(d, "ChannelNum")->setValue(3);
    child<QPushButton>(d, "btnCreate")->click();
    child<QPushButton>(d, "btnConfirm")->click();
    child<QPushButton>(d, "btnCancel")->click();
    QCOMPARE(boxes.boxes.size(), 3);
    QVERIFY(boxes.boxes.at(0).startsWith("Warning | Are you sure you want to change the input card"));
    QVERIFY(boxes.boxes.at(2).startsWith("Tips | "));
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
}

void TestInputChannel::editsActOnTheSelectedRows()
{
    CFGInputChannel d;
    // Row 2 lies between the two selected rows and must keep its values.
    selectRows(d, {1, 3});
    child<QSpinBox>(d, "MachineID")->setValue(7);
    QCOMPARE(cell(d, 1, 4), QString("7"));
    QCOMPARE(cell(d, 3, 4), QString("7"));
    QCOMPARE(cell(d, 2, 4), QString("1"));

    // A board class brings its first source.
    auto *cls = child<QComboBox>(d, "cmbBoardClass");
    cls->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which QComboBox keeps for the user's
    // choice, so it is emitted by hand.
    emit cls->activated(1);
    QCOMPARE(cell(d, 1, 5), QString("MIN"));
    QCOMPARE(cell(d, 3, 6), QString("VGA"));
    auto *src = child<QComboBox>(d, "cmbSourceType");
    QCOMPARE(src->count(), 6);
    src->setCurrentIndex(2);
    // The slot takes the chosen text; the form connects it by name.
    QMetaObject::invokeMethod(&d, "on_cmbSourceType_activated", Q_ARG(QString, QString("YPbPr")));
    QCOMPARE(cell(d, 1, 6), QString("YPbPr"));
    QCOMPARE(cell(d, 3, 6), QString("YPbPr"));
    // Nothing reached the store or the processor yet.
    QCOMPARE(Globals::getInputInfo(0, 1).machineID, 1);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());

    // Selecting loads the first selected row into the editors without editing anything.
    selectRows(d, {3, 0});
    // Row 3 holds 7 and was selected before row 0, yet the editor shows row 0's 1: the first row
    // is the topmost one, not the one pressed first. Row 3 keeping its 7 shows that loading the
    // editors does not write back.
    QCOMPARE(child<QSpinBox>(d, "MachineID")->value(), 1);
    QCOMPARE(cls->currentText(), QString("MX_IN"));
    QCOMPARE(cell(d, 3, 4), QString("7"));
}

void TestInputChannel::stateIsStoredAtOnce()
{
    BoxWatcher boxes(true);
    CFGInputChannel d;
    selectRows(d, {0, 2, 5});
    child<QCheckBox>(d, "State")->setChecked(false);
    for (int row : {0, 2, 5}) {
        // No Confirm has been clicked: the state is the one edit here that skips it.
        QVERIFY(!Globals::getInputInfo(0, row).state);
        QCOMPARE(cell(d, row, 7), QString("False"));
    }
    QVERIFY(Globals::getInputInfo(0, 1).state);
    // Cancel undoes nothing.
    child<QPushButton>(d, "btnCancel")->click();
    QVERIFY(!Globals::getInputInfo(0, 2).state);
}

void TestInputChannel::confirmSendsPropertiesAndHexNames()
{
    BoxWatcher boxes(true);
    // Two records per wall keep the expected list short enough to write out whole.
    Globals::setWallInputInit(0, 2);
    Globals::setWallInputInit(1, 2);
    InputInfo named = Globals::getInputInfo(0, 1);
    // The name is sent as four hex digits per UTF-16 unit: U+95E8 and U+0041 become "95e80041".
    named.name = QString::fromUtf8("门A");
    Globals::setInputInfoItem(0, 1, named);
    CFGInputChannel d;
    selectRows(d, {1});
    child<QSpinBox>(d, "MachineID")->setValue(3);
    auto *cls = child<QComboBox>(d, "cmbBoardClass");
    // List position and stored type differ: entry 2 is stored as type 3, and its first source as
    // 6.
    cls->setCurrentIndex(2);
    emit cls->activated(2);
    BuilderTable::takeOutgoing();
    child<QPushButton>(d, "btnConfirm")->click();

    const InputInfo r0 = Globals::getInputInfo(0, 0);
    const InputInfo r1 = Globals::getInputInfo(0, 1);
    QCOMPARE(r1.machineID, 3);
    QCOMPARE(r1.type, 3);
    QCOMPARE(r1.source, 6);
    // Checking against a literal pins the format of propertyText() itself, which the other
    // expectations rely on. After the name "property" come channel 2, board 1, machine 3, state 1,
    // type 3, source 6 and parameter 0.
    QCOMPARE(propertyText(r1),
             QByteArray("<config,board,input,1,property,2,1,3,1,3,6,0,winsize,0,1919,0,1079,consize,0,1919,0,1079>"));
    // Each row sends its properties and then its name, rows in ascending order.
    const QList<QByteArray> expected{propertyText(r0),
                                     "<config,board,input,0,name," + Commandlayer::stringToUnicode(r0.name).toLatin1() + ">",
                                     propertyText(r1), "<config,board,input,1,name,95e80041>"};
    QCOMPARE(BuilderTable::takeOutgoing(), expected);
    // Four digits for every unit of the default name as well.
    QCOMPARE(Commandlayer::stringToUnicode(r0.name).size(), 4 * r0.name.size());
    QCOMPARE(Globals::getStreamDecInfoCount(), 2);
}

void TestInputChannel::confirmWritesEveryWallWithinItsLength()
{
    BoxWatcher boxes(true);
    Globals::setWallInputInit(1, 3);
    const InputInfo lastOfWall1 = Globals::getInputInfo(1, 2);
    CFGInputChannel d;
    selectRows(d, {7});
    child<QSpinBox>(d, "MachineID")->setValue(9);
    child<QPushButton>(d, "btnConfirm")->click();
    // Wall 0's eight rows go to both walls; wall 1 keeps its three records, and its last one is
    // row 2, never row 7.
    QCOMPARE(Globals::getInputInfoLenght(1), 3);
    QCOMPARE(Globals::getInputInfo(0, 7).machineID, 9);
    QCOMPARE(Globals::getInputInfo(1, 2).index, 2);
    // 1 is the machine ID of wall 0's row 2. A 9 would mean that the edited last row had landed on
    // wall 1's last record.
    QCOMPARE(Globals::getInputInfo(1, 2).machineID, 1);
    QVERIFY(Globals::getInputInfo(1, 2).name == Globals::getInputInfo(0, 2).name);
    QVERIFY(lastOfWall1.machineID != 9);
}

void TestInputChannel::wallSwitchConfirmsOnlyTheNewWall()
{
    BoxWatcher boxes(true);
    Globals::mulitMachineSplice = true;
    Globals::setWallInputInit(1, 3);
    CFGInputChannel d;
    auto *walls = child<QComboBox>(d, "cmbxSpliceName");
    QVERIFY(walls->isEnabled());
    QCOMPARE(table(d)->rowCount(), 8);
    walls->setCurrentIndex(1);
    QCOMPARE(d.wall(), 1);
    QCOMPARE(table(d)->rowCount(), 3);
    QCOMPARE(child<QSpinBox>(d, "ChannelNum")->value(), 3);
    const auto wall0 = Globals::wallInputList.at(0);
    BuilderTable::takeOutgoing();
    // The rows go to the wall the processor stands on: it stands on the wall chosen.
    Globals::currSWallIndex = 1;
    child<QPushButton>(d, "btnConfirm")->click();
    const QList<QByteArray> sent = BuilderTable::takeOutgoing();
    // Three rows with two texts each; the properties stand at the even places 0, 2 and 4.
    QCOMPARE(sent.size(), 6);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sent.at(2 * i), propertyText(Globals::getInputInfo(1, i)));
    QVERIFY(Globals::wallInputList.at(0) == wall0);
    QCOMPARE(Globals::getInputInfoLenght(1), 3);

    // Create acts on the selected wall alone.
    child<QSpinBox>(d, "ChannelNum")->setValue(5);
    child<QPushButton>(d, "btnCreate")->click();
    QCOMPARE(Globals::getInputInfoLenght(1), 5);
    QCOMPARE(Globals::getInputInfoLenght(0), 8);
    // The last two numbers are wall 1 and its new count 5, so the text names the chosen wall.
    QCOMPARE(BuilderTable::takeOutgoing().last(), QByteArray("<webset,webinput,1,1,5>"));
}

// Confirm writes the cells the operator changed: what the processor reported meanwhile about the
// other rows and fields stands, and the table's wall is written, not another.
void TestInputChannel::confirmKeepsWhatChangedSinceLoaded()
{
    BoxWatcher boxes(true);
    Globals::mulitMachineSplice = true;
    Globals::currSWallIndex = 1;
    CFGInputChannel d;
    QCOMPARE(d.wall(), 1);
    // Reported while the table stands: a new name of row 2, a new board of row 1.
    InputInfo renamed = Globals::getInputInfo(1, 2);
    renamed.name = QStringLiteral("Lobby");
    Globals::setInputInfoItem(1, 2, renamed);
    // This record gets both a reported board and, further down, an edited machine ID, so the two
    // changes meet in one row.
    InputInfo moved = Globals::getInputInfo(1, 1);
    moved.boardID = 41;
    Globals::setInputInfoItem(1, 1, moved);
    const auto wall0 = Globals::wallInputList.at(0);
    selectRows(d, {1});
    child<QSpinBox>(d, "MachineID")->setValue(6);
    child<QPushButton>(d, "btnConfirm")->click();
    QCOMPARE(Globals::getInputInfo(1, 1).machineID, 6);
    // The table was loaded before board 41 was reported and still holds the old board. Writing the
    // whole row back would undo the report; only the changed cell may be written.
    QCOMPARE(Globals::getInputInfo(1, 1).boardID, 41);
    QCOMPARE(Globals::getInputInfo(1, 2).name, QStringLiteral("Lobby"));
    QVERIFY(Globals::wallInputList.at(0) == wall0);
}

void TestInputChannel::exitAccepts()
{
    CFGInputChannel d;
    child<QPushButton>(d, "btnExit")->click();
    // The dialog was never run with exec(); result() still tells how the button closed it.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestInputChannel)
#include "tst_inputchannel.moc"
