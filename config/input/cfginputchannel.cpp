/*
 * Fills a table from the stored inputs of one wall, lets editors change the selected rows and
 * writes the differences back. setSpliceSourceInit binds the wall, fills the rows and keeps their
 * texts in loadedRows; a selection change copies the first selected row into the editors, and the
 * editor slots write into the rows held in selection. Confirm compares the cells with loadedRows
 * and stores what differs before it sends. The editorsLoading flag separates values set by code
 * from values set by the operator, so code that fills the editors must raise it first and lower it
 * afterwards.
 */
#include "config/input/cfginputchannel.h"

#include "config/input/channeltable.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/inputclass.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfginputchannel.h"

#include <QListView>
#include <QtDebug>
#include <QMessageBox>

using namespace ChannelTable;

namespace {

constexpr int kMachineGroup = 1;             // the machine the web-side groups belong to

bool ask(const QString &title, const QString &text)
{
    return YZK_MsgBox::ask(title, text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) == 1;
}

// A cell without an item reads as empty text, so callers need no null check.
QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

CFGInputChannel::CFGInputChannel(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGInputChannel)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->cmbBoardClass->setView(new QListView(ui->cmbBoardClass));
    ui->cmbSourceType->setView(new QListView(ui->cmbSourceType));
    ui->cmbxSpliceName->setView(new QListView(ui->cmbxSpliceName));
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(windowState() | Qt::WindowMaximized);

    // The wall list is filled before the slot of its changes may act.
    editorsLoading = true;
    {
        // Adding the first item moves the combo from index -1 to 0, which would run the
        // wall-change slot for wall 0; the blocker holds that back until the real current wall is
        // set.
        const QSignalBlocker block(ui->cmbxSpliceName);
        for (int i = 0; i < Globals::spliceNumber; ++i)
            ui->cmbxSpliceName->addItem(WallNames::shown(Globals::getWallInfo(i).name, i));
        int current = Globals::currSWallIndex;
        if (current < 0 || current >= ui->cmbxSpliceName->count()) {
            qWarning() << LOG_WHERE("CFGInputChannel::CFGInputChannel") << "current wall" << current
                       << "is not a splice wall, showing wall 0";
            current = 0;
        }
        ui->cmbxSpliceName->setCurrentIndex(current);
    }
    ui->ChannelNum->setValue(Globals::getInputInfoLenght(ui->cmbxSpliceName->currentIndex()));
    setSpliceSourceInit(ui->cmbxSpliceName->currentIndex());
    setSourceTypeInit();
    setBoardClassInit();
    editorsLoading = false;

    ui->Channel->setEnabled(false);
    ui->BoardID->setEnabled(false);
    ui->minIndex->setEnabled(false);
    ui->maxIndex->setEnabled(false);
    ui->suffix->setChecked(false);
    ui->suffix->setEnabled(false);
    ui->groupBox->hide();

    connect(ui->SpliceSource, &QTableWidget::itemPressed, this, &CFGInputChannel::setSelectionClear);
    ui->cmbxSpliceName->setEnabled(Globals::mulitMachineSplice);
    // Comes after the class list is filled, because the selection slot looks up the row's class in
    // that list.
    selectOnlyRow(ui->SpliceSource, 0);
}

CFGInputChannel::~CFGInputChannel()
{
    delete ui;
}

int CFGInputChannel::wall() const
{
    return bound.wall();
}

void CFGInputChannel::setSpliceSourceInit(int wallIndex)
{
    qDebug() << "CFGInputChannel.................2";
    const int count = Globals::getInputInfoLenght(wallIndex);
    // Channel -1 binds the wall alone; a channel is added per row with withChannel(row), so row
    // numbers must stay equal to input indices.
    bound = BoundInput(wallIndex, -1);
    loadedRows.clear();
    setUp(ui->SpliceSource, count, true);
    for (int i = 0; i < count; ++i) {
        loadedRows.append(inputRow(Globals::getInputInfo(wallIndex, i)));
        setRow(ui->SpliceSource, i, loadedRows.last());
    }
    // The set widths are the least: a longer text ("DP/HDMI1.4", a window rectangle) widens.
    fitColumnsToTexts(ui->SpliceSource);
    // The old row numbers belong to the previous contents; if they were kept, the next editor
    // change would write into rows nobody selected in the new table.
    selection.clear();
}

void CFGInputChannel::setSourceTypeInit()
{
    ui->cmbSourceType->clear();
    ui->cmbSourceType->addItems(allSourceNames());
    ui->cmbSourceType->setCurrentIndex(0);
}

void CFGInputChannel::setBoardClassInit()
{
    ui->cmbBoardClass->clear();
    ui->cmbBoardClass->addItems(inputClassNames());
    ui->cmbBoardClass->setCurrentIndex(0);
}

void CFGInputChannel::setSelectionClear(QTableWidgetItem *item)
{
    selectPressedRow(ui->SpliceSource, item);
}


void CFGInputChannel::fillSources(int classIndex)
{
    ui->cmbSourceType->clear();
    ui->cmbSourceType->addItems(sourcesOfClass(classIndex));
}

void CFGInputChannel::on_SpliceSource_itemSelectionChanged()
{
    selection = rowsOf(ui->SpliceSource->selectedItems());
    const QList<int> &rows = selection;
    // With nothing selected the editors keep their last values, but selection is already empty, so
    // changing them edits no row.
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    // Setting the editors fires their change signals. Without the flag, selecting rows 0 and 3
    // with machine IDs 1 and 2 would write 1 into both rows when MachineID changes to the first
    // row's value.
    editorsLoading = true;
    QTableWidget *t = ui->SpliceSource;
    ui->Channel->setValue(cell(t, row, ColChannel).toInt());
    ui->BoardID->setValue(cell(t, row, ColBoardID).toInt());
    ui->MachineID->setValue(cell(t, row, ColMachineID).toInt());
    const int classIndex = ui->cmbBoardClass->findText(cell(t, row, ColType));
    ui->cmbBoardClass->setCurrentIndex(classIndex);
    // Setting the index from code does not emit activated, so the source list is refilled here,
    // before the source is looked up in it.
    fillSources(classIndex);
    ui->cmbSourceType->setCurrentIndex(ui->cmbSourceType->findText(cell(t, row, ColSource)));
    ui->State->setChecked(Globals::getInputInfo(wall(), row).state);
    editorsLoading = false;
}

void CFGInputChannel::on_MachineID_valueChanged(int value)
{
    if (editorsLoading)
        return;
    for (int row : selection)
        setCell(ui->SpliceSource, row, ColMachineID, QString::number(value));
}

void CFGInputChannel::on_cmbBoardClass_activated(int index)
{
    if (editorsLoading)
        return;
    // The refill has to come first: the loop below takes the source combo's current text, which
    // must already belong to the new class.
    fillSources(index);
    qDebug() << "CFGInputChannel::on_cmbBoardClass_activated" << selection.size() * kColumnCount
             << kColumnCount;
    for (int row : selection) {
        // List positions start at 0 and class codes at 1, so the third entry, position 2, is code
        // 3.
        setCell(ui->SpliceSource, row, ColType, Globals::getInputTypeName(index + 1));
        setCell(ui->SpliceSource, row, ColSource, ui->cmbSourceType->currentText());
    }
}

void CFGInputChannel::on_cmbSourceType_activated(const QString &text)
{
    if (editorsLoading)
        return;
    qDebug() << "CFGInputChannel::on_cmbSourceType_activated" << text;
    const int kind = Globals::getSourceTypeByName(text);
    for (int row : selection) {
        setCell(ui->SpliceSource, row, ColSource, Globals::getSourceTypeName(kind));
        qDebug() << "CFGInputChannel::on_cmbSourceType_activated"
                 << Globals::getInputTypeByName(cell(ui->SpliceSource, row, ColType)) << kind
                 << ColSource;
    }
    qDebug() << QString(45, QLatin1Char('-'));
}

void CFGInputChannel::on_State_toggled(bool checked)
{
    if (editorsLoading)
        return;
    for (int row : selection) {
        // Each row is stored on its own: a refused one is skipped with its cell unchanged, and the
        // remaining rows are still tried.
        const BoundInput input = bound.withChannel(row);
        if (!input.changeInput("CFGInputChannel::on_State_toggled", [checked](InputInfo &in) { in.state = checked; }))
            continue;
        setCell(ui->SpliceSource, row, ColState, inputRow(input.input()).at(ColState));
    }
}

void CFGInputChannel::on_btnCreate_clicked()
{
    qDebug() << "CFGInputChannel::on_btnCreate_clicked";
    // Create and Confirm change the records and announce them together: with the chosen link down neither.
    if (!SendGate::allows())
        return;
    if (!ask(tr("Warning"),
             tr("Are you sure you want to change the input card information of the machine? Changes "
                "to the original configuration will be lost!!!")))
        return;
    // Checked after the question, because the wall may have gone while the box was open.
    if (!bound.mayStore("CFGInputChannel::on_btnCreate_clicked"))
        return;
    const int w = bound.wall();
    const int count = ui->ChannelNum->value();
    const int groups = ui->SourceGroup->value();
    // With several machines only wall w is rebuilt; otherwise the call takes just the count and no
    // wall.
    if (Globals::mulitMachineSplice)
        Globals::setWallInputInit(w, count);
    else
        Globals::setInputInfoInit(count);
    // The rebuild replaced the records, so the table, the binding and loadedRows are loaded again
    // before anything is announced.
    setSpliceSourceInit(w);

    Commandlayer::setInputGroupNum(kMachineGroup, w, groups);
    // Group indices start at 0 and names at 1: three groups give indices 0 to 2, named Input
    // Channel1 to Input Channel3.
    for (int k = 1; k <= groups; ++k)
        Commandlayer::setInputGroupName(kMachineGroup, w, k - 1,
                                        QStringLiteral("Input Channel") + QString::number(k));
    Commandlayer::setInputNum(kMachineGroup, w, count);
    selectOnlyRow(ui->SpliceSource, 0);
}

void CFGInputChannel::on_btnConfirm_clicked()
{
    // The rows go to the processor's current wall: only while that is the wall opened for, asked
    // before the question and again when it is answered.
    const char *where = "CFGInputChannel::on_btnConfirm_clicked";
    // All or nothing: an edited row whose input is gone since refuses the whole table.
    const auto mayGo = [this, where] {
        if (!bound.mayStore(where))
            return false;
        // The edits are collected afresh on each call, so the second check covers the table as it
        // stands after the answer.
        const QMap<int, QList<int>> rows = editedCells();
        for (auto e = rows.cbegin(); e != rows.cend(); ++e) {
            if (!bound.withChannel(e.key()).mayStore(where))
                return false;
        }
        return bound.maySend(where);
    };
    if (!SendGate::allows() || !mayGo())
        return;
    if (!ask(tr("Warning"),
             tr("You to confirm the input board configuration to change machine? To confirm the "
                "changes, the original configuration will be lost!!!")))
        return;
    if (!mayGo())
        return;
    const WallDoor::Made made = bound.made();
    const QMap<int, QList<int>> edited = editedCells();
    const int w = bound.wall();
    const QTableWidget *t = ui->SpliceSource;
    for (auto e = edited.cbegin(); e != edited.cend(); ++e) {
        const int i = e.key();
        // Only the edited columns are assigned, so fields the operator left alone keep what the
        // store holds by now, even if that changed since loading.
        bound.withChannel(i).changeInput(where, [&](InputInfo &in) {
            for (int column : e.value()) {
                const QString text = cell(t, i, column);
                switch (column) {
                // The cell counts from 1 and the record from 0: "5" is stored as 4.
                case ColIndex: in.index = text.toInt() - 1; break;
                case ColName: in.name = text; break;
                case ColChannel: in.channel = text.toInt(); break;
                case ColBoardID: in.boardID = text.toInt(); break;
                case ColMachineID: in.machineID = text.toInt(); break;
                case ColType: in.type = InputClass::codeForCell(in.type, text); break;
                case ColSource: in.source = Globals::getSourceTypeByName(text); break;
                }
            }
        });
        // The present texts become the new baseline, so another Confirm picks up only later edits.
        loadedRows[i] = rowCells(i);
    }
    if (!Globals::mulitMachineSplice) {
        // One machine: every wall's inputs are this wall's, each within its own length.
        for (int other = 0; other < Globals::spliceNumber; ++other) {
            if (other == w)
                continue;
            // The shorter list sets the limit: with 8 inputs here and 6 there, records 0 to 5 are
            // copied.
            const int count = qMin(Globals::getInputInfoLenght(w), Globals::getInputInfoLenght(other));
            for (int i = 0; i < count; ++i)
                Globals::setInputInfoItem(other, i, Globals::getInputInfo(w, i));
        }
    }
    // The call receives only the wall number, so the changes must be in the store by now.
    Commandlayer::sendInputProperty(w);
    // The decoder assignments held are the current wall's: rebuilt when they are this wall's.
    if (w == Globals::currSWallIndex)
        Globals::initStreamDecInfo(Globals::getInputInfoLenght(w));
}

QStringList CFGInputChannel::rowCells(int row) const
{
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells << cell(ui->SpliceSource, row, column);
    return cells;
}

// Only rows with a difference get an entry, which Confirm relies on to leave the others untouched.
// A cell changed and then set back to its loaded text does not count as edited.
QMap<int, QList<int>> CFGInputChannel::editedCells() const
{
    QMap<int, QList<int>> edited;
    for (int row = 0; row < qMin(ui->SpliceSource->rowCount(), loadedRows.size()); ++row) {
        const QStringList cells = rowCells(row);
        // The open state is left out because on_State_toggled stores it directly.
        for (int column : {ColIndex, ColName, ColChannel, ColBoardID, ColMachineID, ColType, ColSource}) {
            if (cells.value(column) != loadedRows.at(row).value(column))
                edited[row].append(column);
        }
    }
    return edited;
}

// Nothing has to be undone on Yes: unconfirmed edits live only in the table and go with it, while
// open states toggled earlier stay stored.
void CFGInputChannel::on_btnCancel_clicked()
{
    if (ask(tr("Tips"),
            tr("Are you sure you want to cancel configuration? Cancel the configuration software, the "
               "current configuration will be lost!!!")))
        close();
}

void CFGInputChannel::on_btnExit_clicked()
{
    accept();
}

void CFGInputChannel::on_cmbxSpliceName_currentIndexChanged(int index)
{
    qDebug() << "CFGInputChannel::on_cmbxSpliceName_currentIndexChanged" << index;
    if (editorsLoading || index < 0)
        return;
    // The table follows the wall that Create and Confirm act on.
    editorsLoading = true;
    // A wall without inputs still offers 1 as the count to create.
    ui->ChannelNum->setValue(qMax(1, Globals::getInputInfoLenght(index)));
    setSpliceSourceInit(index);
    editorsLoading = false;
    selectOnlyRow(ui->SpliceSource, 0);
}

void CFGInputChannel::on_groupBoxInputInfoType_toggled(bool on)
{
    Globals::isInputInfoType = on;
}
