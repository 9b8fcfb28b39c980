/*
 * Lists the switchers of one wall in a table and edits the selected one through six spin boxes and
 * a group of effect buttons. Showing the dialog rebuilds the table from the store, and selecting a
 * row loads that switcher into the widgets while a flag holds back writing. An effect click or the
 * confirm button takes the opposite path: widgets to store, then the property command, then the
 * save. Adding and editing must pass the send gate and the wall's door before the store is
 * touched.
 */
#include "overlay/cfgswitchstation.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/refusal.h"
#include "widgets/sendgate.h"

#include "ui_cfgswitchstation.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QtDebug>

namespace {

// In pixels. The name column stretches over the rest of the table.
constexpr int kNumberColumnWidth = 56;
// The effect buttons' texts by effect code.
const char *const kEffectNames[CFGSwitchStation::kEffects] = {
    "Level Curtain", "vertical", "left", "right2", "down", "center", "circle", "circle2", "right", "left2"};

} // namespace

CFGSwitchStation::CFGSwitchStation(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGSwitchStation)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Both panels stay disabled until a row is selected, as there is no switcher to edit before
    // that.
    ui->widget->setEnabled(false);
    ui->widget3->setEnabled(false);
    effects = new QButtonGroup(this);
    effects->setExclusive(true);
    for (int code = 0; code < kEffects; ++code) {
        // The form numbers its buttons from 1 and the effect codes start at 0: switcherType_1 gets
        // id 0 and switcherType_10 gets id 9. The form must keep these names inside widget3.
        auto *button = ui->widget3->findChild<QPushButton *>(QStringLiteral("switcherType_%1").arg(code + 1));
        effects->addButton(button, code);
        // The overload without arguments is chosen, so the checked state carried by clicked is
        // dropped. The group has already moved its check when clicked arrives, so checkedId()
        // gives the new effect there.
        connect(button, &QPushButton::clicked, this, QOverload<>::of(&CFGSwitchStation::setSwitcherInfoChange));
    }
}

CFGSwitchStation::~CFGSwitchStation()
{
    delete ui;
}

// The code is the position in the name table and the comparison is exact: "right2" gives 3, while
// "Right2" gives -1.
int CFGSwitchStation::effectCode(const QString &name)
{
    for (int code = 0; code < kEffects; ++code)
        if (name == QLatin1String(kEffectNames[code]))
            return code;
    return -1;
}

// The order is a contract: adding, loading and storing all address the boxes by position, from 0
// for ringIn to 5 for switcherBoardId. Moving a box here means moving it in those three places
// too.
QList<QSpinBox *> CFGSwitchStation::propertyBoxes() const
{
    return {ui->spRingIn, ui->TriggerInputCh, ui->TriggerOutputCh, ui->PrepareChannel, ui->CurDisplyaCh,
            ui->SwticherBID};
}

// False until setScreenWall() has given a wall, as m_wall starts at -1, and also when the index is
// not below the current number of walls.
bool CFGSwitchStation::wallIsValid() const
{
    if (m_wall >= 0 && m_wall < Globals::spliceNumber)
        return true;
    qWarning() << LOG_WHERE("CFGSwitchStation", __LINE__) << "no splice wall" << m_wall;
    return false;
}

// setScreenWall() only stores the index, so the list of a newly set wall appears through this
// reload.
void CFGSwitchStation::showEvent(QShowEvent *event)
{
    setTabSwitcherListInit();
    QDialog::showEvent(event);
}

void CFGSwitchStation::on_btnExit_clicked()
{
    close();
}

void CFGSwitchStation::setTabSwitcherListInit()
{
    // Without a valid wall the count is 0, which leaves an empty table and keeps the loop below
    // from reading the store.
    const int count = wallIsValid() ? Globals::getSwitcherInfoCount(m_wall) : 0;
    // This box is also the input for the length of the next list, so a reload replaces whatever
    // was typed there.
    ui->spSwitcherLength->setValue(count);
    QTableWidget *table = ui->tabSwticherList;
    table->clear();
    table->setColumnCount(2);
    table->setRowCount(count);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, kNumberColumnWidth);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDragEnabled(false);
    table->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < count; ++i) {
        // Rows count from 0 and the numbers shown from 1: row 0 reads "1".
        table->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        table->setItem(i, 1, new QTableWidgetItem(Globals::getSwitcherInfo(m_wall, i).name));
    }
    // A selection that the clearing ended has already shown zeros through its handler.
    table->clearSelection();
}

void CFGSwitchStation::on_btnADD_clicked()
{
    if (!Refusal::wallPresent(m_wall, QString(), "CFGSwitchStation::on_btnADD_clicked"))
        return;
    // The door is asked only if the gate allows, because || stops at the first refusal.
    if (!SendGate::allows() || !WallDoor::admits(m_wall, "CFGSwitchStation::on_btnADD_clicked"))
        return;
    const QList<QSpinBox *> boxes = propertyBoxes();
    // The boxes must be read before the table is rebuilt: the reload resets the length box and, if
    // it ends a selection, sets the six property boxes to zero.
    Globals::setSwitcherInfoInit(m_wall, ui->spSwitcherLength->value(), boxes.at(0)->value(), boxes.at(1)->value(),
                                 boxes.at(2)->value(), boxes.at(3)->value(), boxes.at(4)->value(),
                                 boxes.at(5)->value());
    setTabSwitcherListInit();
    // Size first, then the properties, and the save last, so that it follows the data it is to
    // keep.
    Commandlayer::sendSwitcherSize(m_wall);
    Commandlayer::sendSwitcherProperty(m_wall);
    Commandlayer::sendSaveCurrent(m_wall);
}

void CFGSwitchStation::on_btnClear_clicked()
{
    if (!Refusal::wallPresent(m_wall, QString(), "CFGSwitchStation::on_btnClear_clicked"))
        return;
    Globals::setSwitcherInfoInit(m_wall, 0, 0, 0, 0, 0, 0, 0);
    setTabSwitcherListInit();
}

void CFGSwitchStation::on_tabSwticherList_itemSelectionChanged()
{
    // A selected row yields an item for each of its two columns; both have the same row, so the
    // first is enough.
    const QList<QTableWidgetItem *> selected = ui->tabSwticherList->selectedItems();
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    const bool valid = row >= 0 && wallIsValid() && row < Globals::getSwitcherInfoCount(m_wall);
    // While this is set, setSwitcherInfoChange() returns at once, so values being loaded are not
    // taken for an edit and sent back.
    updating = true;
    if (valid) {
        ui->widget->setEnabled(true);
        ui->widget3->setEnabled(true);
        selectedRow = row;
        const SwitcherInfo s = Globals::getSwitcherInfo(m_wall, row);
        // Must follow the order of propertyBoxes(), since the loop below pairs the two by index.
        const int values[] = {s.ringIn, s.triggerInputCh, s.triggerOutputCh, s.prepareChannel, s.curDisplayCh,
                              s.switcherBoardId};
        const QList<QSpinBox *> boxes = propertyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setValue(values[i]);
        // button() gives null for a code without a button, hence the test before checking it.
        if (QAbstractButton *b = effects->button(s.switcherType))
            b->setChecked(true);
        else
            qWarning() << LOG_WHERE("CFGSwitchStation", __LINE__) << "switcher" << row << "has effect" << s.switcherType
                       << "outside 0 to 9";
    } else {
        for (QSpinBox *box : propertyBoxes())
            box->setValue(0);
        // No row: "Confirm" must not write the zeros shown into the switcher last shown.
        selectedRow = -1;
        ui->widget->setEnabled(false);
        ui->widget3->setEnabled(false);
    }
    updating = false;
}

void CFGSwitchStation::setSwitcherInfoChange(int)
{
    setSwitcherInfoChange();
}

// Writes the widgets into the selected switcher and sends it. It does nothing while a row is being
// loaded, without a selection, or when the stored list has become too short for the row.
void CFGSwitchStation::setSwitcherInfoChange()
{
    if (updating || selectedRow < 0 || !wallIsValid() || selectedRow >= Globals::getSwitcherInfoCount(m_wall))
        return;
    if (!SendGate::allows() || !WallDoor::admits(m_wall, "CFGSwitchStation::setSwitcherInfoChange")) {
        // Back to the stored switcher; the reload changes nothing, so no second refusal.
        on_tabSwticherList_itemSelectionChanged();
        return;
    }
    // Starts from the stored switcher so that fields without a widget here, such as the name,
    // survive the edit.
    SwitcherInfo s = Globals::getSwitcherInfo(m_wall, selectedRow);
    const QList<QSpinBox *> boxes = propertyBoxes();
    s.ringIn = boxes.at(0)->value();
    s.triggerInputCh = boxes.at(1)->value();
    s.triggerOutputCh = boxes.at(2)->value();
    s.prepareChannel = boxes.at(3)->value();
    s.curDisplayCh = boxes.at(4)->value();
    s.switcherBoardId = boxes.at(5)->value();
    // checkedId() is -1 when no button is checked; the stored effect is then kept.
    if (effects->checkedId() >= 0)
        s.switcherType = effects->checkedId();
    // The commands below receive only the wall and the row, not the values, so the store has to be
    // written first.
    Globals::setSwitcherInfo(m_wall, selectedRow, s);
    Commandlayer::sendSwitcherProperty(m_wall, selectedRow);
    Commandlayer::sendSaveCurrent(m_wall);
}

void CFGSwitchStation::on_pbtsend_clicked()
{
    setSwitcherInfoChange();
}
