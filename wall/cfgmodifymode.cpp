/*
 * Lets the operator browse, rename and remove the stored scenes of a wall. The file is read into
 * wallModeList at construction, and editing happens on that list until the exit button writes it
 * back. wallList finds the list for wallIndex, and setModeListInit copies it into the table entry
 * by entry, so a table row is also a position in the list. After such a rebuild selectFirstRow
 * brings selectedRow, selectedNumber and the preview back in step, as long as there is a row to
 * select.
 */
#include "wall/cfgmodifymode.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/wallnames.h"
#include "ui_cfgmodifymode.h"
#include "wall/wallrights.h"
#include "wall/logcategory.h"
#include "widgets/rightsgate.h"
#include "widgets/yzk_msgbox.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QtDebug>

CFGModifyMode::CFGModifyMode(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGModifyMode)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbScreenWall->setView(new QListView(ui->cmbScreenWall));
    loadCycleModeFile();
    modifymodeinit();
}

CFGModifyMode::~CFGModifyMode()
{
    delete ui;
}

QString CFGModifyMode::filePath()
{
    return ProgramRoot::filePath(QStringLiteral("AppInfo/AppScreenWall.mode"));
}

void CFGModifyMode::loadCycleModeFile()
{
    const QString path = filePath();
    qCDebug(lcWall) << LOG_WHERE("CFGModifyMode::loadCycleModeFile") << "fileinfooooooooooooooooooooooo"
             << QFileInfo::exists(path) << path;
    // Filled instead of the member, so a read that does not end in Ok leaves wallModeList as it
    // was.
    QList<QList<ModeInfo>> lists;
    const auto result = SafeFile::readStream(
        path, [&lists](QDataStream &in) { SceneLists::readAllWalls(in, lists); },
        "CFGModifyMode::loadCycleModeFile", QStringLiteral("Cannot open file for reading: "));
    // Set anew by each load and tested by saveCycleModeFile before it writes.
    fileRefused = result == SafeFile::ReadResult::Bad;
    if (result != SafeFile::ReadResult::Ok)
        return;
    wallModeList = lists;
    // A store without any list gets empty ones, two more than there are walls, so that wallList
    // finds one for each wall: four walls give six lists.
    if (wallModeList.isEmpty()) {
        for (int i = 0; i < Globals::spliceNumber + 2; ++i)
            wallModeList.append(QList<ModeInfo>());
    }
}

void CFGModifyMode::saveCycleModeFile()
{
    const QString path = filePath();
    qCDebug(lcWall) << LOG_WHERE("CFGModifyMode::saveCycleModeFile") << "fileinfooooooooooooooooooooooo"
             << QFileInfo::exists(path) << path;
    if (fileRefused) {
        // Nothing of it could be shown or edited; writing now would only erase it.
        qCWarning(lcWall) << LOG_WHERE("CFGModifyMode::saveCycleModeFile") << "keeping the unreadable file" << path;
        return;
    }
    const QList<QList<ModeInfo>> lists = wallModeList;
    SafeFile::writeStream(
        path, [&lists](QDataStream &out) { SceneLists::writeAllWalls(out, lists); },
        "CFGModifyMode::saveCycleModeFile", QStringLiteral("Cannot open file for writing: "));
}

// Inactive walls are left out, so a combo position is not a wall number; the number travels as
// item data. With only walls 0 and 2 active, entry 1 carries 2.
void CFGModifyMode::modifymodeinit()
{
    ui->cmbScreenWall->clear();
    for (int i = 0; i < Globals::spliceNumber; ++i) {
        const WallInfo wall = Globals::getWallInfo(i);
        if (!wall.active)
            continue;
        qCDebug(lcWall) << "CFGCirculatingModel....7";
        ui->cmbScreenWall->addItem(WallNames::shown(wall.name, i), i);
    }
    // The slot here listens to activated, which a setCurrentIndex from code does not emit, so this
    // line loads no table.
    ui->cmbScreenWall->setCurrentIndex(0);
}

// The pointer leads into wallModeList and is good only until that outer list is changed or
// replaced, so it is fetched again in each slot and not kept.
QList<ModeInfo> *CFGModifyMode::wallList()
{
    if (wallIndex < 0 || wallIndex >= wallModeList.size())
        return nullptr;
    return &wallModeList[wallIndex];
}

bool CFGModifyMode::hasFirstRow() const
{
    return ui->ModeList->rowCount() > 0;
}

// Without rows selectedRow and selectedNumber keep their last values, so code that acts on them
// has to check hasFirstRow first.
void CFGModifyMode::selectFirstRow()
{
    if (hasFirstRow()) {
        selectedRow = 0;
        const QTableWidgetItem *item = ui->ModeList->item(0, 0);
        selectedNumber = item ? item->text().toInt() : 0;
        setPreviewChange();
    } else {
        ui->lineEditName->clear();
        ui->labelPreview->clear();
    }
}

void CFGModifyMode::showEvent(QShowEvent *event)
{
    // wallIndex is public and may have been set since the last show. findData gives -1 for a wall
    // that is not in the combo, which then shows no entry.
    ui->cmbScreenWall->setCurrentIndex(ui->cmbScreenWall->findData(wallIndex));
    setModeListInit();
    selectFirstRow();
    QDialog::showEvent(event);
}

void CFGModifyMode::on_cmbScreenWall_activated(int index)
{
    if (index < 0)
        return;
    wallIndex = ui->cmbScreenWall->itemData(index).toInt();
    setModeListInit();
    selectFirstRow();
}

void CFGModifyMode::setModeListInit()
{
    if (wallModeList.isEmpty())
        return;
    QTableWidget *table = ui->ModeList;
    // clear() empties the cells but keeps the number of rows, so both paths below have to set the
    // row count.
    table->clear();
    table->setColumnCount(2);
    table->setColumnWidth(0, 50);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<ModeInfo> *list = wallList();
    if (!list) {
        // A wall the store holds no list for (written while there were fewer walls).
        table->setRowCount(0);
        return;
    }
    table->setRowCount(list->size());
    for (int p = 0; p < list->size(); ++p) {
        // The table owns its items and deletes them at the next clear().
        table->setItem(p, 0, new QTableWidgetItem(QString::number(list->at(p).number)));
        table->setItem(p, 1, new QTableWidgetItem(list->at(p).name));
    }
    // Only highlights the row: no clicked is emitted, so selectedRow and selectedNumber are left
    // to selectFirstRow.
    table->selectRow(0);
}

void CFGModifyMode::on_ModeList_clicked(const QModelIndex &index)
{
    selectedRow = index.row();
    const QTableWidgetItem *item = ui->ModeList->item(selectedRow, 0);
    selectedNumber = item ? item->text().toInt() : 0;
    qCDebug(lcWall) << LOG_WHERE("CFGModifyMode::on_ModeList_clicked") << "taaaaaaaaaaaaag" << selectedRow << "Index"
             << selectedNumber;
    setPreviewChange();
}

void CFGModifyMode::setPreviewChange()
{
    const QList<ModeInfo> *list = wallList();
    if (!hasFirstRow() || !list || selectedRow < 0 || selectedRow >= list->size())
        return;
    const ModeInfo &scene = list->at(selectedRow);
    ui->lineEditName->setText(scene.name);
    const QPixmap picture(ProgramRoot::filePath(scene.picPath));
    // A picture that cannot be loaded still has to replace the label's content, or the scene
    // selected before would stay in view.
    if (picture.isNull()) {
        ui->labelPreview->setPixmap(QPixmap());
        return;
    }
    // Fits the picture inside the label without distortion: 1920 x 1080 in a label of 320 x 240
    // becomes 320 x 180.
    ui->labelPreview->setPixmap(picture.scaled(ui->labelPreview->size(), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation));
}

// Renames in memory only. The name is taken as typed, even when it is empty or already used, and
// the rebuild moves the selection back to the first row.
void CFGModifyMode::on_btnOK_clicked()
{
    QList<ModeInfo> *list = wallList();
    if (!hasFirstRow() || !list || selectedRow < 0 || selectedRow >= list->size())
        return;
    (*list)[selectedRow].name = ui->lineEditName->text();
    setModeListInit();
    selectFirstRow();
}

// Consent is the value 1 alone; whatever else the box returns counts as a refusal.
bool CFGModifyMode::confirmed(const QString &text)
{
    return YZK_MsgBox::ask(tr("Title"), text, QMessageBox::Yes | QMessageBox::Cancel,
                           QMessageBox::Yes) == 1;
}

void CFGModifyMode::on_btnDelete_clicked()
{
    qCDebug(lcWall) << LOG_WHERE("CFGModifyMode::on_btnDelete_clicked") << "Deeeeeeeeeeeeeeeeeeeel";
    QList<ModeInfo> *list = wallList();
    if (!hasFirstRow() || !list)
        return;
    if (!confirmed(tr("Note: After deleting the scene mode, the mode will be lost!")))
        return;
    // Goes by scene number, not by row, and stops at the first match, so a second entry with the
    // same number would stay. Unlike clearing, this sends no command to the processor.
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i).number == selectedNumber) {
            list->removeAt(i);
            break;
        }
    }
    setModeListInit();
    selectFirstRow();
}

void CFGModifyMode::on_btnClear_clicked()
{
    qCDebug(lcWall) << LOG_WHERE("CFGModifyMode::on_btnClear_clicked") << "Cleeeeeeeeeeeeeeeeeeeee";
    QList<ModeInfo> *list = wallList();
    if (!hasFirstRow() || !list)
        return;
    // The opener checked the current wall; the combo box may have chosen another one.
    if (!WallRights::has(wallIndex, &WallPermission::DelMode)) {
        RightsGate::showRefusal();
        return;
    }
    // An unset gate lets the action pass. It is tested first because calling an empty
    // std::function throws.
    if (processorGate && !processorGate())
        return;
    if (!confirmed(tr("Note: After emptying scene modes, all modes will be lost!")))
        return;
    // The scene numbers come from the list, so the commands have to go out before it is cleared.
    for (const ModeInfo &scene : qAsConst(*list))
        Commandlayer::delModel(0, wallIndex, scene.number);
    list->clear();
    // Setting a text also drops the pixmap the label was showing.
    ui->labelPreview->setText(QStringLiteral(" "));
    setModeListInit();
}

void CFGModifyMode::on_btnExit_clicked()
{
    saveCycleModeFile();
    accept();
}
