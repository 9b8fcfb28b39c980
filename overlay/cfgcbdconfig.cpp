/*
 * Lists the CBD areas stored for a splice wall in a table and edits the selected one through spin
 * boxes and check boxes. Selecting a row copies that area from Globals into the boxes and into
 * shownArea. A later change in an area box runs writeBack, which compares the boxes with shownArea
 * and puts the differing fields onto a fresh copy of the stored area. The updating flag separates
 * the two directions, so loading a row writes nothing. selectedRow is -1 while there is no area to
 * edit.
 */
#include "overlay/cfgcbdconfig.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/refusal.h"
#include "overlay/cbdgeometry.h"

#include "ui_cfgcbdconfig.h"

#include <QHeaderView>
#include <QtDebug>

namespace {

constexpr int kColumnWidth = 56;

} // namespace

CFGcbdConfig::CFGcbdConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGcbdConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Both groups stay disabled until a row is selected, because the boxes have no area to write
    // to before that.
    ui->boardConfig->setEnabled(false);
    ui->ringinConfig->setEnabled(false);

    const auto valueChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto toInt = QOverload<int>::of(&CFGcbdConfig::setCBDInfoValueChange);
    // Slots run in the order they were connected: a new card ID is first written back, then
    // setCBDInfoBoardInput renumbers the input ports, and each port box that changes writes back
    // through its own connection.
    connect(ui->spBoardID, valueChanged, this, toInt);
    connect(ui->spBoardID, valueChanged, this, &CFGcbdConfig::setCBDInfoBoardInput);
    connect(ui->spMachineID, valueChanged, this, toInt);
    for (const QList<QSpinBox *> &group : {inputPorts(), loopInPorts(), loopInMachines()})
        for (QSpinBox *box : group)
            connect(box, valueChanged, this, toInt);
    for (QCheckBox *box : outputPorts())
        connect(box, &QCheckBox::toggled, this, QOverload<bool>::of(&CFGcbdConfig::setCBDInfoValueChange));
}

CFGcbdConfig::~CFGcbdConfig()
{
    delete ui;
}

// The order is part of the contract: position i here is boardInput[i] in the record, so swapping
// two boxes would swap the stored ports. The two loop-in lists follow the same rule.
QList<QSpinBox *> CFGcbdConfig::inputPorts() const
{
    return {ui->spBoardInput1, ui->spBoardInput2, ui->spBoardInput3, ui->spBoardInput4};
}

QList<QSpinBox *> CFGcbdConfig::loopInPorts() const
{
    return {ui->spRingIn1, ui->spRingIn2, ui->spRingIn3, ui->spRingIn4};
}

QList<QSpinBox *> CFGcbdConfig::loopInMachines() const
{
    return {ui->spRingInMachine1, ui->spRingInMachine2, ui->spRingInMachine3, ui->spRingInMachine4};
}

// Position i stands for output i + 1, which is how the row loading ticks the boxes and how
// writeBack builds the mask.
QList<QCheckBox *> CFGcbdConfig::outputPorts() const
{
    return {ui->cbLevel1, ui->cbLevel2, ui->cbLevel3, ui->cbLevel4};
}

bool CFGcbdConfig::wallIsValid() const
{
    // The CBD tables belong to the splice walls.
    if (m_wall >= 0 && m_wall < Globals::spliceNumber)
        return true;
    qWarning() << LOG_WHERE("CFGcbdConfig", __LINE__) << "no splice wall" << m_wall;
    return false;
}

void CFGcbdConfig::showEvent(QShowEvent *event)
{
    ui->spCBDlength->setValue(wallIsValid() ? Globals::getCBDInfoCount(m_wall) : 0);
    setTabCBDlistInit();
    QDialog::showEvent(event);
}

void CFGcbdConfig::setTabCBDlistInit()
{
    QTableWidget *table = ui->tabCBDlist;
    table->clear();
    table->setColumnCount(2);
    const int count = wallIsValid() ? Globals::getCBDInfoCount(m_wall) : 0;
    table->setRowCount(count);
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, kColumnWidth);
    table->setColumnWidth(1, kColumnWidth);
    for (int i = 0; i < count; ++i) {
        // The operator sees areas counted from 1 while the store counts from 0, so area 0 is shown
        // as 1.
        table->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        table->setItem(i, 1, new QTableWidgetItem(Globals::getCBDInfo(m_wall, i).name));
    }
    table->clearSelection();
    // Called directly because clearSelection emits no signal when nothing was selected; the boxes
    // would then not be reset for the rebuilt table.
    on_tabCBDlist_itemSelectionChanged();
}

void CFGcbdConfig::on_btnADD_clicked()
{
    if (!Refusal::wallPresent(m_wall, QString(), "CFGcbdConfig::on_btnADD_clicked"))
        return;
    // The length box holds the total number of areas, not a number to append; showEvent fills it
    // with the current count.
    Globals::setCBDInfoInit(m_wall, ui->spCBDlength->value());
    setTabCBDlistInit();
}

void CFGcbdConfig::on_btnClear_clicked()
{
    if (!Refusal::wallPresent(m_wall, QString(), "CFGcbdConfig::on_btnClear_clicked"))
        return;
    // The length box keeps its number, so pressing Add after this creates that many areas again.
    Globals::setCBDInfoInit(m_wall, 0);
    setTabCBDlistInit();
}

void CFGcbdConfig::on_tabCBDlist_itemSelectionChanged()
{
    const QList<QTableWidgetItem *> selected = ui->tabCBDlist->selectedItems();
    // A selected row yields one item per column, all with the same row number, so the first is
    // enough.
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    // setValue and setChecked emit their change signals at once. Without this flag writeBack would
    // store an area from boxes that are only half filled.
    updating = true;
    if (row < 0 || !wallIsValid() || row >= Globals::getCBDInfoCount(m_wall)) {
        selectedRow = -1;
        ui->boardConfig->setEnabled(false);
        ui->ringinConfig->setEnabled(false);
        // The search covers the whole dialog, so the length box has to be left out: it describes
        // the table, not the selected area.
        for (QSpinBox *box : findChildren<QSpinBox *>())
            if (box != ui->spCBDlength)
                box->setValue(0);
        for (QCheckBox *box : outputPorts())
            box->setChecked(false);
        updating = false;
        return;
    }

    ui->boardConfig->setEnabled(true);
    ui->ringinConfig->setEnabled(true);
    selectedRow = row;
    const CBDInfo info = Globals::getCBDInfo(m_wall, row);
    shownArea = info;
    ui->spBoardID->setValue(info.boardId);
    ui->spMachineID->setValue(info.machineId);
    // outputsOf gives port numbers counted from 1, hence the i + 1 in the loop below.
    const QList<int> outputs = CbdPorts::outputsOf(info.levelMask);
    const QList<QCheckBox *> checks = outputPorts();
    for (int i = 0; i < checks.size(); ++i)
        checks.at(i)->setChecked(outputs.contains(i + 1));
    // The ports last: the card ID's own numbering must not overwrite the stored ones.
    for (int i = 0; i < CBDInfo::kPorts; ++i) {
        inputPorts().at(i)->setValue(info.boardInput[i]);
        loopInPorts().at(i)->setValue(info.ringIn[i]);
        loopInMachines().at(i)->setValue(info.ringInMachine[i]);
    }
    updating = false;
}

void CFGcbdConfig::writeBack()
{
    if (updating || selectedRow < 0 || !wallIsValid() || selectedRow >= Globals::getCBDInfoCount(m_wall))
        return;
    // The area as the boxes show it; only what differs from what they were given goes onto the
    // stored area, which a read may have changed since.
    CBDInfo edited = shownArea;
    edited.boardId = ui->spBoardID->value();
    edited.machineId = ui->spMachineID->value();
    std::array<bool, CbdPorts::kPorts> checked{};
    for (int i = 0; i < CbdPorts::kPorts; ++i)
        checked[size_t(i)] = outputPorts().at(i)->isChecked();
    edited.levelMask = CbdPorts::maskOf(checked);
    edited.levelCount = CbdPorts::countOf(checked);
    for (int i = 0; i < CBDInfo::kPorts; ++i) {
        edited.boardInput[i] = inputPorts().at(i)->value();
        edited.ringIn[i] = loopInPorts().at(i)->value();
        edited.ringInMachine[i] = loopInMachines().at(i)->value();
    }
    // Read again instead of reusing shownArea, so that fields the operator did not touch keep
    // whatever the store holds now.
    CBDInfo info = Globals::getCBDInfo(m_wall, selectedRow);
    // With 3 shown and 5 now in the box, the stored value becomes 5. With 3 shown and 3 still in
    // the box, a stored 7 stays 7.
    const auto take = [](int &to, int shown, int now) {
        if (shown != now)
            to = now;
    };
    take(info.boardId, shownArea.boardId, edited.boardId);
    take(info.machineId, shownArea.machineId, edited.machineId);
    // Mask and count are derived from the same check boxes and are replaced together, so they
    // cannot disagree.
    if (shownArea.levelMask != edited.levelMask) {
        info.levelMask = edited.levelMask;
        info.levelCount = edited.levelCount;
    }
    for (int i = 0; i < CBDInfo::kPorts; ++i) {
        take(info.boardInput[i], shownArea.boardInput[i], edited.boardInput[i]);
        take(info.ringIn[i], shownArea.ringIn[i], edited.ringIn[i]);
        take(info.ringInMachine[i], shownArea.ringInMachine[i], edited.ringInMachine[i]);
    }
    // The next edit must be compared with what the boxes hold now. Otherwise changing a port from
    // 1 to 2 and back to 1 would find no difference on the second step and leave 2 stored.
    shownArea = edited;
    Globals::setCBDInfo(m_wall, selectedRow, info);
}

void CFGcbdConfig::setCBDInfoValueChange(int)
{
    writeBack();
}

void CFGcbdConfig::setCBDInfoValueChange(bool)
{
    writeBack();
}

// Replaces the four input ports with those derived from the card ID. It does nothing while a row
// is loading; after an edit, only the port boxes whose value really changes emit a signal and
// write back.
void CFGcbdConfig::setCBDInfoBoardInput(int value)
{
    if (updating)
        return;
    const std::array<int, CbdPorts::kPorts> ports = CbdPorts::inputPortsOf(value);
    for (int i = 0; i < CbdPorts::kPorts; ++i)
        inputPorts().at(i)->setValue(ports[size_t(i)]);
}

void CFGcbdConfig::on_btnExit_clicked()
{
    close();
}
