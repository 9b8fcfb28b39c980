/*
 * Runs the modal dialog where program-wide options are chosen. The constructor copies the Globals
 * store into the widgets and remembers three options as they were; after that the slots write to
 * Globals and, for most options, through writeConfig to an INI file. fillSpliceList redraws the
 * wall table from Globals after each wall change made here. The exit button compares the three
 * remembered values with the store, then either closes or asks for a restart, and a refusal undoes
 * them. runModal owns the dialog for its whole life and hands only the restart answer to its
 * caller.
 */
#include "app/cfgsoftfunction.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "widgets/logcategory.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"
#include "ui_cfgsoftfunction.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTableWidgetItem>
#include <QVariant>
#include <QtDebug>

namespace {

// Each write opens the file and closes it again, so nothing is lost should the program end.
void writeSetting(const char *file, const QString &key, const QVariant &value)
{
    QSettings settings(SafeFile::ownerOnlySettings(ProgramRoot::filePath(QLatin1String(file)), "CFGSoftFunction"),
                       QSettings::IniFormat);
    settings.setValue(key, value);
}

void writeConfig(const QString &key, const QVariant &value)
{
    writeSetting("Document/config.ini", key, value);
}

// Read by other software on the same computer; the program itself never reads it.
void writeMultiMachine(bool on)
{
    // Stored as the number 1 or 0, because QSettings would write a bool into the INI file as the
    // word true or false.
    writeSetting("AppInfo/SPLconfig.ini", QStringLiteral("/tz4mCom/multMachine"), on ? 1 : 0);
}

} // namespace

CFGSoftFunction::CFGSoftFunction(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGSoftFunction)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // setupUi also connects the slots named on_object_signal by name, so renaming a widget or such
    // a slot cuts the connection without a compile error. The clicked slots stay quiet while the
    // values are loaded below, as setChecked does not emit clicked.
    ui->setupUi(this);

    ui->editSoftTitle->setText(Globals::appTitle);
    if (Globals::appCtrlType)
        ui->rbtnMCUcontrol->setChecked(true);
    else
        ui->rbtnCCcontrol->setChecked(true);
    ui->ckbxCBDSpliceChShare->setChecked(Globals::isCBDShareInCh);
    // A cbdSource other than 0 or 1 selects neither button here.
    if (Globals::cbdSource == 0)
        ui->rbtnCBDDVI->setChecked(true);
    else if (Globals::cbdSource == 1)
        ui->rbtnCBDVGA->setChecked(true);
    ui->checkBoxFullFunction->setChecked(Globals::appFullFunction);
    ui->spinBox->setValue(Globals::spliceNumber);
    ui->chckbxMutilSplice->setChecked(Globals::mulitMachineSplice);

    // Unlike clicked, toggled also fires on setChecked, so loading the stored flags further down
    // can already call these two slots, which then write the same values back to Globals.
    connect(ui->ckbxPreview, &QCheckBox::toggled, this, &CFGSoftFunction::setCheckBoxClick_Preview);
    connect(ui->ckbxIPBox, &QCheckBox::toggled, this, &CFGSoftFunction::setCheckBoxClick_IPBox);

    fillSpliceList();

    const bool preview = Globals::getPreviewBox();
    ui->ckbxPreview->setChecked(preview);
    // Set directly, since toggled stays silent when the box already has the loaded state and the
    // slot would then not adjust the number field.
    ui->spinPreviewNum->setVisible(preview);
    ui->labelPreviewNum->setVisible(preview);
    ui->spinPreviewNum->setValue(Globals::PreviewBoardNum);
    ui->ckbxIPBox->setChecked(Globals::getIPBox());
    ui->ckbxSwitchEffect->setChecked(Globals::isSwitchEffect);

    restartRequested = false;
    // Clicks overwrite Globals at once, so these copies keep the earlier values for the comparison
    // and the undo on exit.
    initialCtrlType = Globals::appCtrlType;
    initialFullFunction = Globals::appFullFunction;
    initialMultiMachine = Globals::mulitMachineSplice;

    // Loaded and wired, but not offered.
    ui->widget_7->hide();
}

CFGSoftFunction::~CFGSoftFunction()
{
    delete ui;
}

// Replaces the title the constructor loaded from Globals; nothing is stored until the set-title
// button is clicked.
void CFGSoftFunction::setSoftTitle(const QString &title)
{
    ui->editSoftTitle->setText(title);
}

bool CFGSoftFunction::runModal(QWidget *window, const QString &title)
{
    auto *dialog = new CFGSoftFunction(window);
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    dialog->setSoftTitle(title);
    dialog->exec();
    // Both ways through the exit button end in accept(), so the result of exec() cannot tell them
    // apart. The flag can, and it has to be read before the delete.
    const bool restart = dialog->restartRequested;
    delete dialog;
    return restart;
}

void CFGSoftFunction::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

// Rebuilds the whole table: one row per splice wall plus two more. With spliceNumber 4 there are 6
// rows: 0 to 3 show the wall picture, 4 the monitor and 5 the external matrix.
void CFGSoftFunction::fillSpliceList()
{
    QTableWidget *t = ui->twSpliceList;
    // Read before clear(), which drops the selection along with the items and headers.
    const int current = t->currentRow();
    t->clear();
    t->setColumnCount(4);
    t->setHorizontalHeaderLabels({tr("No."), tr("ID"), tr("Name"), tr("State")});
    const int widths[] = {40, 30, 92, 40};
    for (int c = 0; c < 4; ++c)
        t->setColumnWidth(c, widths[c]);
    t->verticalHeader()->hide();
    t->setDragEnabled(false);
    t->setContentsMargins(0, 0, 0, 0);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);

    const int splice = Globals::spliceNumber;
    const int rows = splice + 2;
    t->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        const QString picture = i < splice       ? QStringLiteral(":/image/image/btnScreenWall.png")
                                : i == splice    ? QStringLiteral(":/image/image/btnMonitor.png")
                                                 : QStringLiteral(":/image/image/btnExternalMatrix.png");
        auto *icon = new QLabel;
        icon->setPixmap(QPixmap(picture).scaled(26, 50, Qt::KeepAspectRatio));
        // The table takes ownership of the label and of the items set below.
        t->setCellWidget(i, 0, icon);
        // workinfo may be shorter than the table; such a row is filled from a default WallInfo
        // instead of reading past the end.
        const WallInfo wall = i < Globals::workinfo.size() ? Globals::workinfo.at(i) : WallInfo{};
        t->setItem(i, 1, new QTableWidgetItem(QString::number(i + 1)));
        t->setItem(i, 2, new QTableWidgetItem(WallNames::shown(wall.name, i)));
        t->setItem(i, 3, new QTableWidgetItem(wall.active ? tr("activate") : tr("Inactive")));
    }
    // The name and state columns widen where a language's texts need more.
    for (int c = 2; c < 4; ++c) {
        t->resizeColumnToContents(c);
        // The fixed width is the minimum: a name column needing 60 stays at 92, one needing 110
        // gets 110.
        t->setColumnWidth(c, qMax(widths[c], t->columnWidth(c)));
    }
    // The slots for name and activation act on the current row, so it is selected again. After the
    // count has shrunk, a row that no longer exists is left unselected.
    if (current >= 0 && current < rows)
        t->selectRow(current);
}

// Compares values, not clicks: an option switched and switched back counts as unchanged and brings
// up no restart question.
bool CFGSoftFunction::restartOptionsChanged() const
{
    return Globals::appCtrlType != initialCtrlType || Globals::mulitMachineSplice != initialMultiMachine
           || Globals::appFullFunction != initialFullFunction;
}

void CFGSoftFunction::restoreRestartOptions()
{
    // Without the restart nothing of the three may stay behind, in the store nor in the files
    // the next start reads.
    if (Globals::appCtrlType != initialCtrlType) {
        Globals::appCtrlType = initialCtrlType;
        writeConfig(QStringLiteral("/config/appCtrlType"), initialCtrlType);
    }
    if (Globals::mulitMachineSplice != initialMultiMachine) {
        Globals::mulitMachineSplice = initialMultiMachine;
        writeConfig(QStringLiteral("/config/mulitMachineSplice"), initialMultiMachine);
        // This option lives in two files, so both have to be put back.
        writeMultiMachine(initialMultiMachine);
    }
    if (Globals::appFullFunction != initialFullFunction) {
        Globals::appFullFunction = initialFullFunction;
        writeConfig(QStringLiteral("/config/appFullFunction"), initialFullFunction);
    }
}

void CFGSoftFunction::on_btnExit_clicked()
{
    if (!restartOptionsChanged()) {
        Globals::PreviewBoardNum = ui->spinPreviewNum->value();
        accept();
        return;
    }

    const int answer = YZK_MsgBox::ask(tr("Warning"), tr("Restart to complete the set! Now restart it?"),
                                       QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);

    // Only an answer of 1 counts as consent; any other value leads to the undo.
    if (answer == 1) {
        // appCtrlType already holds the newly clicked choice here, not the one the program started
        // with.
        if (!Globals::appCtrlType)
            Commandlayer::setMulitMachineSplice(Globals::mulitMachineSplice ? 1 : 0);
        if (Globals::bPreview)
            Globals::PreviewBoardNum = ui->spinPreviewNum->value();
        if (Globals::appFullFunction != initialFullFunction) {
            // The built-in accounts and presets depend on the mode.
            Globals::setUserPermissionInit();
            Globals::reselectCurrentUser();
            Globals::savePermissionsInfo();
            Globals::setPixelInfoInit(true);
            Globals::saveWorkInfo();
        }
        restartRequested = true;
    } else {
        restoreRestartOptions();
    }
    // Reached after either answer: the preview board number is not one of the three restart
    // options, so refusing the restart does not discard it.
    Globals::PreviewBoardNum = ui->spinPreviewNum->value();
    accept();
}

// Applies a new wall count at once. spliceNumber is not among the options compared on exit, so it
// neither asks for a restart nor is undone.
void CFGSoftFunction::on_pbtnSetting_clicked()
{
    // The new count is stored, the walls rebuilt, then sent: with the chosen link down, nothing.
    if (!SendGate::allows()) {
        // The box shows the count the walls still have.
        ui->spinBox->setValue(Globals::spliceNumber);
        return;
    }
    Globals::spliceNumber = ui->spinBox->value();
    writeConfig(QStringLiteral("/config/spliceNumber"), Globals::spliceNumber);
    Globals::setGlobalsInfoInit(true, false);
    // Has to follow the rebuild, because the table reads both spliceNumber and workinfo.
    fillSpliceList();
    Commandlayer::setSplitNum(1, Globals::spliceNumber);
    // Every account gets one wall entry per wall again. The logged-in user is found again by
    // name and level: its old position may now hold another account, or none.
    Globals::setUserPermissionInit();
    Globals::reselectCurrentUser();
}

void CFGSoftFunction::on_twSpliceList_clicked(const QModelIndex &index)
{
    const int row = index.row();
    // A row without a workinfo entry leaves the name field and the activation box as they were.
    if (row < 0 || row >= Globals::workinfo.size())
        return;
    const WallInfo wall = Globals::workinfo.at(row);
    // setText triggers on_leSpliceName_textChanged; the comparison with the shown name there keeps
    // a mere row click from storing anything. The box below needs no such guard, as its slot
    // listens to clicked.
    ui->leSpliceName->setText(WallNames::shown(wall.name, row));
    ui->chckbxActivate->setChecked(wall.active);
}

void CFGSoftFunction::on_leSpliceName_textChanged(const QString &text)
{
    const int row = ui->twSpliceList->currentRow();
    if (row < 0)
        return;
    // A default name shown in the chosen language stays stored in its source form.
    if (row < Globals::workinfo.size() && text == WallNames::shown(Globals::workinfo.at(row).name, row))
        return;
    Globals::setWallName(row, text);
    // Runs on every edit of the text. The refill selects the same row again, so the next keystroke
    // still reaches this wall.
    fillSpliceList();
}

void CFGSoftFunction::on_chckbxActivate_clicked(bool checked)
{
    const int row = ui->twSpliceList->currentRow();
    if (row < 0)
        return;
    Globals::setWallActive(row, checked);
    fillSpliceList();
}

void CFGSoftFunction::on_pbtnSetTitle_clicked()
{
    // Typing alone changes nothing; the title reaches the store and the file only here.
    Globals::appTitle = ui->editSoftTitle->text();
    writeConfig(QStringLiteral("/config/appTitle"), Globals::appTitle);
}

void CFGSoftFunction::on_checkBoxFullFunction_clicked(bool checked)
{
    Globals::appFullFunction = checked;
    writeConfig(QStringLiteral("/config/appFullFunction"), checked);
}

void CFGSoftFunction::on_rbtnMCUcontrol_clicked(bool checked)
{
    if (checked)
        Globals::appCtrlType = true;
    // Two radio buttons share one bool, so the store's value is written rather than checked: for
    // the other button, checked means false.
    writeConfig(QStringLiteral("/config/appCtrlType"), Globals::appCtrlType);
}

void CFGSoftFunction::on_rbtnCCcontrol_clicked(bool checked)
{
    if (checked)
        Globals::appCtrlType = false;
    writeConfig(QStringLiteral("/config/appCtrlType"), Globals::appCtrlType);
}

void CFGSoftFunction::on_ckbxCBDSpliceChShare_clicked(bool checked)
{
    Globals::isCBDShareInCh = checked;
    writeConfig(QStringLiteral("/config/isCBDShareInCh"), checked);
}

void CFGSoftFunction::on_rbtnCBDDVI_clicked(bool checked)
{
    if (checked)
        Globals::cbdSource = 0;
    // The DVI and VGA buttons likewise share one number, 0 or 1, and the file gets that number
    // instead of the button's state.
    writeConfig(QStringLiteral("/config/cbdSource"), Globals::cbdSource);
}

void CFGSoftFunction::on_rbtnCBDVGA_clicked(bool checked)
{
    if (checked)
        Globals::cbdSource = 1;
    writeConfig(QStringLiteral("/config/cbdSource"), Globals::cbdSource);
}

void CFGSoftFunction::on_chckbxMutilSplice_clicked(bool checked)
{
    Globals::mulitMachineSplice = checked;
    writeConfig(QStringLiteral("/config/mulitMachineSplice"), checked);
    // Keeps the second file in step with config.ini; restoreRestartOptions writes the same pair.
    writeMultiMachine(checked);
}

void CFGSoftFunction::on_ckbxSwitchEffect_clicked(bool checked)
{
    Globals::isSwitchEffect = checked;
    writeConfig(QStringLiteral("/config/isSwitchEffect"), checked);
}

// Can also run from the constructor, when the stored flag ticks the box, so it must stay harmless
// when repeated with the current value. on_btnExit_clicked tests the bPreview flag set here.
void CFGSoftFunction::setCheckBoxClick_Preview(bool checked)
{
    qCDebug(lcApp) << LOG_WHERE("CFGSoftFunction::setCheckBoxClick_Preview", __LINE__) << "change" << checked;
    ui->labelPreviewNum->setVisible(checked);
    ui->spinPreviewNum->setVisible(checked);
    Globals::setPreviewBox(checked);
    Globals::bPreview = checked;
}

void CFGSoftFunction::setCheckBoxClick_IPBox(bool checked)
{
    Globals::setIPBox(checked);
}
