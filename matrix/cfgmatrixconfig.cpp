/*
 * Edits one matrix control record, kept in Globals at the index just past the splice walls,
 * through the working copy ctrl. Showing the dialog refills the lists and copies the record into
 * the widgets; storing reads the widgets back into ctrl and writes it whole. The radio and check
 * box slots run in both phases, so the loading flag keeps them from storing while the widgets are
 * being filled.
 */
#include "matrix/cfgmatrixconfig.h"

#include "link/serialportlist.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/logwhere.h"

#include "ui_cfgmatrixconfig.h"

#include <QButtonGroup>
#include <QListView>
#include <QtDebug>

namespace {

// Kept as plain decimal text: loading looks up QString::number of the stored rate (9600 finds
// "9600"), and storing turns the chosen text back with toInt.
const char *const kBauds[] = {"9600", "14400", "19200", "38400", "56000", "57600", "115200"};

} // namespace

CFGMatrixConfig::CFGMatrixConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGMatrixConfig)
{
    // setupUi also connects the on_..._toggled and on_..._clicked slots by name, so renaming a
    // widget or such a slot breaks its connection without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    for (QComboBox *c : {ui->cmbSerialPort, ui->cmbSerialBaud, ui->cmbMatrixVGAProtocol, ui->cmbMatrixHDMIProtocol,
                         ui->cmbMatrixAVProtocol})
        c->setView(new QListView(c));
    // The three kind radios lie in panels of their own: one group keeps them exclusive.
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(ui->rbVGAMatrix);
    kinds->addButton(ui->rbAVMatrix);
    kinds->addButton(ui->rbHDMIMatrix);

    // The record holds a protocol as its position in these lists, so inserting or reordering
    // entries changes what stored numbers mean. The lists differ: "Null" is 12 here, 1 for HDMI
    // and 15 for AV.
    ui->cmbMatrixVGAProtocol->addItems({tr("DET matrix"), tr("ISISO "), tr("VASN matrix"), tr("TMX Agreement"),
                                        tr("CREATOR_VGA Agreement"), tr("CROSSPOINT Agreement"), tr("BR Agreement"),
                                        tr("HHC Agreement"), tr("JC Agreement"), tr("ITAV Agreement"),
                                        tr("HKV Agreement"), tr("Velmorin Agreement"), tr("Null")});
    ui->cmbMatrixHDMIProtocol->addItems({tr("Velmorin Agreement"), tr("Null")});
    ui->cmbMatrixAVProtocol->addItems({tr("DET matrix"), tr("Vinet matrix"), tr("VASN matrix"), tr("TMX matrix"),
                                       tr("ISISO "), tr("CREATOR_AV matrix"), tr("CROSSPOINT matrix"), tr("BR matrix"),
                                       tr("TC8800 matrix"), tr("HHC matrix"), tr("JC matrix"), tr("ITAV matrix"),
                                       tr("HKV matrix"), tr("Eric matrix"), tr("Velmorin Agreement"), tr("Null")});
    ui->glVGAMatrix_2->setEnabled(false);
    ui->glAVMatrix_2->setEnabled(false);
    ui->glHDMIMatrix_2->setEnabled(false);
}

CFGMatrixConfig::~CFGMatrixConfig()
{
    delete ui;
}

void CFGMatrixConfig::run()
{
    // The style sheet is set before exec() shows the dialog, so showEvent measures the lists with
    // it applied. exec() returns once a close() has hidden the dialog, and only then is it
    // deleted.
    auto *dialog = new CFGMatrixConfig;
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    dialog->exec();
    delete dialog;
}

void CFGMatrixConfig::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each list holds every entry once, however often the dialog is shown.
    ui->cmbSerialPort->clear();
    ui->cmbSerialPort->addItems(SerialPortList::names());
    ui->cmbSerialBaud->clear();
    for (const char *b : kBauds)
        ui->cmbSerialBaud->addItem(QLatin1String(b));
    // Comes after the port and baud lists are filled, since it selects their entries by text.
    setProtocolUIToInit();
    // Each protocol list at least as wide as its longest name in the skin's font, so no name
    // is cut; the dialog grows with them.
    for (QComboBox *c : {ui->cmbMatrixVGAProtocol, ui->cmbMatrixHDMIProtocol, ui->cmbMatrixAVProtocol}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Applies the style sheet's font before sizeHint() is read.
        c->ensurePolished();
        c->setMinimumWidth(c->sizeHint().width());
    }
}

void CFGMatrixConfig::setProtocolUIToInit()
{
    // Splice walls take indexes 0 to spliceNumber - 1, so with 4 walls this record is number 4.
    ctrl = Globals::getMatrixCtrlInfo(Globals::spliceNumber);
    // setChecked emits toggled at once, and those slots end in setMatrixCtrlInfoChange. Without
    // the flag it would read half-filled widgets into ctrl and store them.
    loading = true;
    // toggled is emitted only on a change. Setting the opposite first makes the next call a change
    // whatever the box showed, so on_cbCustomerMatrix_toggled runs.
    ui->cbCustomerMatrix->setChecked(!ctrl.customerMatrix);
    ui->cbCustomerMatrix->setChecked(ctrl.customerMatrix);
    ui->eMatrixParameters->setEnabled(ctrl.customerMatrix);
    ui->rbAudioMatrix->setChecked(!ctrl.videoMatrix);
    ui->rbVideoMatrix->setChecked(ctrl.videoMatrix);
    ui->groupSerialPort->setChecked(ctrl.useSerialPort);
    ui->cmbSerialPort->setCurrentText(ctrl.COM);
    ui->cmbSerialBaud->setCurrentText(QString::number(ctrl.BaudRate));
    ui->cmbMatrixVGAProtocol->setCurrentIndex(ctrl.vgaProtocol);
    ui->spMatrixVGAInterval->setValue(ctrl.vgaInterval);
    ui->spMatrixVGAMachineID->setValue(ctrl.vgaMachineId);
    ui->cmbMatrixAVProtocol->setCurrentIndex(ctrl.avProtocol);
    ui->spMatrixAVInterval->setValue(ctrl.avInterval);
    ui->spMatrixAVMachineID->setValue(ctrl.avMachineId);
    ui->cmbMatrixHDMIProtocol->setCurrentIndex(ctrl.hdmiProtocol);
    ui->spMatrixHDMIInterval->setValue(ctrl.hdmiInterval);
    ui->spMatrixHDMIMachineID->setValue(ctrl.hdmiMachineId);
    ui->groupBoxIndependent->setChecked(ctrl.independentCtrl);
    ui->VideoWall->clear();
    for (int w = 0; w < Globals::spliceNumber; ++w)
        ui->VideoWall->addItem(WallNames::shown(Globals::getWallInfo(w).name, w));
    ui->VideoWall->setCurrentIndex(ctrl.wallIndex);
    switch (ctrl.matrixKind) {
    case 0:
        ui->rbVGAMatrix->setChecked(true);
        break;
    case 1:
        ui->rbAVMatrix->setChecked(true);
        break;
    case 2:
        ui->rbHDMIMatrix->setChecked(true);
        break;
    default:
        break;
    }
    // Cleared only here: a return added above would leave every later store ignored.
    loading = false;
}

void CFGMatrixConfig::setMatrixCtrlInfoChange()
{
    if (loading)
        return;
    ctrl.vgaInterval = ui->spMatrixVGAInterval->value();
    ctrl.vgaProtocol = ui->cmbMatrixVGAProtocol->currentIndex();
    ctrl.vgaMachineId = ui->spMatrixVGAMachineID->value();
    ctrl.avInterval = ui->spMatrixAVInterval->value();
    ctrl.avProtocol = ui->cmbMatrixAVProtocol->currentIndex();
    ctrl.avMachineId = ui->spMatrixAVMachineID->value();
    ctrl.hdmiInterval = ui->spMatrixHDMIInterval->value();
    ctrl.hdmiProtocol = ui->cmbMatrixHDMIProtocol->currentIndex();
    ctrl.hdmiMachineId = ui->spMatrixHDMIMachineID->value();
    // With no kind radio checked, matrixKind keeps the value it was loaded with.
    if (ui->rbVGAMatrix->isChecked())
        ctrl.matrixKind = 0;
    else if (ui->rbAVMatrix->isChecked())
        ctrl.matrixKind = 1;
    else if (ui->rbHDMIMatrix->isChecked())
        ctrl.matrixKind = 2;
    ctrl.COM = ui->cmbSerialPort->currentText();
    ctrl.BaudRate = ui->cmbSerialBaud->currentText().toInt();
    ctrl.useSerialPort = ui->groupSerialPort->isChecked();
    ctrl.customerMatrix = ui->cbCustomerMatrix->isChecked();
    ctrl.independentCtrl = ui->groupBoxIndependent->isChecked();
    // An empty wall list has current index -1, which is stored as wall 0.
    ctrl.wallIndex = qMax(0, ui->VideoWall->currentIndex());
    ctrl.videoMatrix = ui->rbVideoMatrix->isChecked();
    qDebug() << LOG_WHERE("CFGMatrixConfig::setMatrixCtrlInfoChange") << "Independent" << ctrl.independentCtrl << "isChecked"
             << ui->groupBoxIndependent->isChecked();
    Globals::setMatrixCtrlInfo(ctrl, Globals::spliceNumber);
    qDebug() << LOG_WHERE("CFGMatrixConfig::setMatrixCtrlInfoChange") << "Number" << Globals::spliceNumber;
}

// Changing the kind runs this twice, once for the radio switched off and once for the one switched
// on. It therefore reads the radios themselves, disabling all three panels before enabling one.
// While loading, the panels still follow but nothing is stored.
void CFGMatrixConfig::matrixTypeInfoChange()
{
    ui->glVGAMatrix_2->setEnabled(false);
    ui->glAVMatrix_2->setEnabled(false);
    ui->glHDMIMatrix_2->setEnabled(false);
    if (ui->rbHDMIMatrix->isChecked())
        ui->glHDMIMatrix_2->setEnabled(true);
    else if (ui->rbVGAMatrix->isChecked())
        ui->glVGAMatrix_2->setEnabled(true);
    else if (ui->rbAVMatrix->isChecked())
        ui->glAVMatrix_2->setEnabled(true);
    setMatrixCtrlInfoChange();
}

void CFGMatrixConfig::on_rbVGAMatrix_toggled() { matrixTypeInfoChange(); }
void CFGMatrixConfig::on_rbAVMatrix_toggled() { matrixTypeInfoChange(); }
void CFGMatrixConfig::on_rbHDMIMatrix_toggled() { matrixTypeInfoChange(); }

void CFGMatrixConfig::on_cbCustomerMatrix_toggled(bool checked)
{
    ui->eMatrixParameters->setEnabled(checked);
    setMatrixCtrlInfoChange();
}

void CFGMatrixConfig::on_rbVideoMatrix_toggled(bool checked)
{
    // Unchecking a checked box runs its own slot, which already stores once; the call at the end
    // stores again with the same widgets.
    if (!checked)
        ui->cbCustomerMatrix->setChecked(false);
    ui->eMatrixParameters->setEnabled(checked);
    ui->cbCustomerMatrix->setEnabled(checked);
    setMatrixCtrlInfoChange();
}

// Stores and leaves the dialog open.
void CFGMatrixConfig::on_pushButton_clicked()
{
    setMatrixCtrlInfoChange();
}

// Drops spin box and list edits not yet stored. Those made before a kind, customer or video/audio
// change went into the record with it, as each store takes all the widgets.
void CFGMatrixConfig::on_pushButton_2_clicked()
{
    close();
}

void CFGMatrixConfig::on_btnExit_clicked()
{
    close();
}
