/*
 * Edits the power protocol of one wall's display units and sends the matching serial settings to
 * the processor. Showing the dialog refills the lists and copies the selected wall's record into
 * ctrlInfo, the working copy, and ctrlOpened, the baseline for later comparison. Most edits stay
 * in the widgets until setScreenCtrlInfoChange gathers them and writes only what differs from
 * ctrlOpened. Choosing a preset or adding a protocol takes another path: it goes to the store at
 * once, the protocol file is loaded again and the form is refilled. wallIndex and ctrlInfo must
 * name the same wall, because the write goes to wallIndex.
 */
#include "display/cfgadvancedsettings.h"

#include "display/keypadbuttons.h"
#include "display/screencommand.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/screenctrlfile.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgadvancedsettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QtDebug>

namespace {

// Plain decimal text, because selectedBaud() turns the chosen entry straight back into a number.
const char *const kBauds[] = {"9600", "14400", "19200", "38400", "56000", "57600", "115200"};
// Both heights are repeated as literals in the two style sheets below, so a change to one must be
// made in the other too.
constexpr int kShortHeight = 260;
constexpr int kTallHeight = 680;
const QString kShortPanel = QStringLiteral("QWidget#BGScreenConfig{min-height:260px;max-height:260px;}");
const QString kTallPanel = QStringLiteral("QWidget#BGScreenConfig{min-height:680px;max-height:680px;}");

} // namespace

CFGAdvancedSettings::CFGAdvancedSettings(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGAdvancedSettings)
{
    ui->setupUi(this);
    KeypadButtons::noDefault(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    for (QComboBox *c : {ui->cmbxScnWall, ui->cmbSerialPort, ui->cmbSerialBaud, ui->cmbExProtocol})
        c->setView(new QListView(c));
    // A disabled box still accepts setChecked(), so it shows the record's usePcPort while ignoring
    // the operator's clicks.
    ui->checkBox_UsePC_COM->setEnabled(false);
}

CFGAdvancedSettings::~CFGAdvancedSettings()
{
    // Closing only hides the dialog; the store is saved when the object is destroyed.
    qDebug() << "CFGAdvancedSettings saveworkinfo";
    Globals::saveWorkInfo();
    delete ui;
}

// The list order is the index into expandName and expandCmd of ScreenCtrlInfo: entry 0 is spare
// command 1. Loops up to kExpand index this list, so kExpand must not exceed its four entries.
QList<CFGAdvancedSettings::Slot> CFGAdvancedSettings::spareSlots() const
{
    return {{ui->labelExpandCmd1, ui->txtExpandCmd1},
            {ui->labelExpandCmd2, ui->txtExpandCmd2},
            {ui->labelExpandCmd3, ui->txtExpandCmd3},
            {ui->labelExpandCmd4, ui->txtExpandCmd4}};
}

void CFGAdvancedSettings::showSlot(int index, bool shown)
{
    const Slot s = spareSlots().at(index);
    s.name->setVisible(shown);
    s.commands->setVisible(shown);
}

// These widgets are shown and hidden together. setShowInit() gives them one common state, which
// on_btnShowProtocol_clicked() relies on when it flips each of them separately.
QList<QWidget *> CFGAdvancedSettings::customArea() const
{
    return {ui->groupSeftScrctrlSet, ui->widget_2, ui->charSend, ui->hexSend};
}

// Gives 0 when the box is empty or its text is not a number.
int CFGAdvancedSettings::selectedBaud() const
{
    return ui->cmbSerialBaud->currentText().toInt();
}

void CFGAdvancedSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This comes before the names are read, so that they come from a readable file, and the names
    // come before setSoftFunctionInit(), which fills the protocol box from them. An empty result
    // leaves the previous list in use.
    keepDamagedProtocolFile();
    // The names of the protocols, read without applying any: opening changes no record.
    const QStringList names = ScreenCtrlFile::names();
    if (!names.isEmpty())
        Globals::protocolNameList = names;
    setSoftFunctionInit();
    {
        // Adding the first entry to an empty box makes it current and emits
        // currentIndexChanged(0). Unblocked, that would run the slot below and reset wallIndex to
        // 0 before it is used to restore the selection.
        const QSignalBlocker block(ui->cmbxScnWall);
        ui->cmbxScnWall->clear();
        for (int w = 0; w < Globals::spliceNumber; ++w)
            ui->cmbxScnWall->addItem(WallNames::shown(Globals::getWallInfo(w).name, w));
        // The wall whose record the fields hold.
        ui->cmbxScnWall->setCurrentIndex(wallIndex);
    }
    // Only the first showing collapses and places the dialog; later ones keep the size and
    // position the operator left.
    if (firstShow) {
        setShowInit(false);
        firstShow = 0;
    }
    // The wall's own protocol stays selected, in every language; a choice of the operator's
    // changes it.
    setScControlSeft(!ctrlInfo.ctrlFlagA);
}

void CFGAdvancedSettings::keepDamagedProtocolFile()
{
    // Any state other than Replaced passes without a message.
    const ScreenCtrlFile::CreateResult r = Globals::createScreenCtrlInfoFile();
    if (r.state != ScreenCtrlFile::CreateResult::Replaced)
        return;
    // The main window's words for the same finding at start-up.
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Tips"),
                    QCoreApplication::translate("Appproject",
                                                "The display-unit protocol file could not be read. It was kept as "
                                                "%1 and a new file with the factory protocols took its place.")
                        .arg(r.keptPath),
                    QMessageBox::Yes, QMessageBox::Yes);
}

// With true this only shows the custom area and leaves the size alone. With false it also shrinks
// the dialog to the short height and centres it horizontally, somewhat above the middle of the
// screen.
void CFGAdvancedSettings::setShowInit(bool visible)
{
    for (QWidget *w : customArea())
        w->setVisible(visible);
    if (visible)
        return;
    ui->BGScreenConfig->setStyleSheet(kShortPanel);
    const int panelWidth = qMax(ui->BGScreenConfig->width(), width());
    setFixedSize(panelWidth, kShortHeight);
    // A platform without any screen gives null here; the dialog then keeps its position.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect desk = s->geometry();
    const int lift = Globals::getDPIScaleSize(1) < 1 ? 50 : 200;
    // On a 1920 x 1080 screen at 0,0 with a panel 800 wide, x is (1920 - 800) / 2 = 560. With a
    // lift of 200, y is 540 - 130 - 200 = 210; with a lift of 50 it is 360.
    const QPoint at(desk.x() + (desk.width() - panelWidth) / 2, desk.y() + desk.height() / 2 - kShortHeight / 2 - lift);
    qDebug() << LOG_WHERE("CFGAdvancedSettings::setShowInit") << "deskRect:" << desk << at;
    move(at);
}

void CFGAdvancedSettings::setSoftFunctionInit()
{
    // Read before clear() wipes it. The old port is selected again first, and
    // setProtocolUIToInit() then puts the record's port over it.
    const QString port = ui->cmbSerialPort->currentText();
    ui->cmbSerialPort->clear();
    ui->cmbSerialPort->addItems(SerialPortList::names());
    ui->cmbSerialPort->setCurrentText(port);
    ui->cmbSerialBaud->clear();
    for (const char *b : kBauds)
        ui->cmbSerialBaud->addItem(QLatin1String(b));
    // A starting value that the record's own rate replaces in setProtocolUIToInit() at the end.
    ui->cmbSerialBaud->setCurrentText(QStringLiteral("9600"));
    ui->cmbExProtocol->clear();
    // The custom protocol keeps its stored name; only the shown name is translated.
    for (const QString &name : Globals::protocolNameList)
        ui->cmbExProtocol->addItem(name == ScreenCtrlFile::customName()
                                       ? QCoreApplication::translate("CFGCreationMode", "自定义")
                                       : name);
    // Must come last: it selects entries by text and index, so the port, baud and protocol boxes
    // have to be filled already.
    setProtocolUIToInit(wallIndex);
}

// Loads a wall's record into the form, replacing whatever the fields held. The setters used here
// do not emit clicked() or activated(), so neither the port slot nor loadCurProtoInfo() runs as a
// side effect. An index outside 0 .. spliceNumber - 1 changes nothing.
void CFGAdvancedSettings::setProtocolUIToInit(int wall)
{
    if (wall < 0 || wall >= Globals::spliceNumber)
        return;
    ctrlInfo = Globals::getScreenCtrlInfo(wall);
    // The baseline is taken before any edit, so that the later write can tell the operator's
    // changes from values that merely were shown.
    ctrlOpened = ctrlInfo;
    ui->checkBox_UsePC_COM->setChecked(ctrlInfo.usePcPort);
    ui->cmbSerialPort->setEnabled(ctrlInfo.usePcPort);
    ui->cmbSerialPort->setCurrentText(ctrlInfo.COM);
    ui->cmbSerialBaud->setCurrentText(QString::number(ctrlInfo.BaudRate));
    ui->cmbExProtocol->setCurrentIndex(ctrlInfo.protocolIndex);
    ui->screenCtrlDelay->setValue(ctrlInfo.ctrlDelay);
    // Takes the stored name, not the translated one in the box. With nothing selected the index is
    // -1 and value() gives an empty name.
    ui->newProtocolName->setText(Globals::protocolNameList.value(ui->cmbExProtocol->currentIndex()));
    setExpandVisable();
    if (ctrlInfo.ctrlFlagB)
        ui->hexSend->setChecked(true);
    else
        ui->charSend->setChecked(true);
    ui->btnShowProtocol->setEnabled(!ctrlInfo.ctrlFlagA);
    ui->txtScreenOpenCmd->setPlainText(ctrlInfo.openCmd.join(QLatin1Char('\n')));
    ui->txtScreenCloseCmd->setPlainText(ctrlInfo.closeCmd.join(QLatin1Char('\n')));
    const QList<Slot> spares = spareSlots();
    for (int s = 0; s < ScreenCtrlInfo::kExpand; ++s)
        spares[s].commands->setPlainText(ctrlInfo.expandCmd[s].join(QLatin1Char('\n')));
}

void CFGAdvancedSettings::loadCurProtoInfo(int protocol)
{
    // The fields the choice names, onto the record as it stands.
    ScreenCtrlInfo chosen = Globals::getScreenCtrlInfo(0);
    chosen.protocolIndex = protocol;
    chosen.BaudRate = selectedBaud();
    chosen.COM = ui->cmbSerialPort->currentText();
    Globals::setScreenCtrlInfo(chosen, 0);
    Globals::loadScreenCtrlInfoFile();
    ctrlInfo = Globals::getScreenCtrlInfo(0);
    ctrlOpened = ctrlInfo;
    qDebug() << "dd:" << ctrlInfo.ctrlFlagA;
    setScControlSeft(!ctrlInfo.ctrlFlagA);
    ui->cmbExProtocol->clear();
    setSoftFunctionInit();
    setExpandVisable();
}

void CFGAdvancedSettings::setSelectScreenWallClicked()
{
    // The wall number is the part of the sender's object name after the first underscore: "name_2"
    // gives wall 2. A part that is not a number gives 0. Called directly, without a sender, it
    // does nothing.
    const QStringList parts = sender() ? sender()->objectName().split(QLatin1Char('_')) : QStringList();
    if (parts.size() > 1)
        setProtocolUIToInit(parts.at(1).toInt());
}

// Checks the boxes one after another and stops at the first line that does not fit, so the
// operator gets one message at a time. `info` is filled only after all six boxes have passed; a
// refusal leaves it untouched.
bool CFGAdvancedSettings::takeCommands(ScreenCtrlInfo &info, bool hex)
{
    const QList<QTextEdit *> boxes = {ui->txtScreenOpenCmd, ui->txtScreenCloseCmd, ui->txtExpandCmd1,
                                      ui->txtExpandCmd2, ui->txtExpandCmd3, ui->txtExpandCmd4};
    QList<QStringList> lists;
    for (QTextEdit *box : boxes) {
        const QStringList lines = ScreenCommand::lines(box->toPlainText());
        for (const QString &line : lines) {
            if (ScreenCommand::acceptable(line, hex))
                continue;
            qWarning().noquote() << "CFGAdvancedSettings ->" << "command refused:" << line;
            YZK_MsgBox::ask(tr("Tips"),
                            hex ? tr("A hexadecimal command may hold only the digits 0-9, a-f and blanks:\n%1").arg(line)
                                : tr("A text command may not hold \"<\", \">\", \",\" or control characters:\n%1").arg(line),
                            QMessageBox::Yes, QMessageBox::Yes);
            return false;
        }
        lists << lines;
    }
    info.openCmd = lists.at(0);
    info.closeCmd = lists.at(1);
    // The lists follow the order of `boxes`: 0 is power on, 1 is power off, and spare command s is
    // at 2 + s, so the last spare, s = 3, is at 5.
    for (int s = 0; s < ScreenCtrlInfo::kExpand; ++s)
        info.expandCmd[s] = lists.at(2 + s);
    return true;
}

bool CFGAdvancedSettings::setScreenCtrlInfoChange()
{
    qDebug() << LOG_WHERE("CFGAdvancedSettings::setScreenCtrlInfoChange", __LINE__) << "ctrlInfo.COM" << ctrlInfo.COM
             << "ctrlInfo.BaudRate" << ctrlInfo.BaudRate;
    // Starting from the working copy keeps the fields that have no widget here, such as the spare
    // names.
    ScreenCtrlInfo info = ctrlInfo;
    info.usePcPort = ui->checkBox_UsePC_COM->isChecked();
    info.protocolIndex = ui->cmbExProtocol->currentIndex();
    info.ctrlDelay = ui->screenCtrlDelay->value();
    info.COM = ui->cmbSerialPort->currentText();
    info.BaudRate = selectedBaud();
    // A preset takes its commands from its index and is marked as hexadecimal whatever the radio
    // buttons show. A custom protocol takes them from the boxes in the chosen mode, and a refused
    // line leaves before anything is stored.
    if (info.ctrlFlagA) {
        info.openCmdB = QStringList{protocolIndexToQString(QStringLiteral("open"), info.protocolIndex)};
        info.closeCmdB = QStringList{protocolIndexToQString(QStringLiteral("close"), info.protocolIndex)};
        info.ctrlFlagB = true;
    } else {
        info.ctrlFlagB = ui->hexSend->isChecked();
        if (!takeCommands(info, info.ctrlFlagB))
            return false;
        info.openCmdB = info.openCmd;
        info.closeCmdB = info.closeCmd;
    }
    // What the operator changed since the record was shown, onto the record as it stands: a read
    // taken while the dialog was open stays.
    Globals::writeScreenCtrlChanges(wallIndex, ctrlOpened, info);
    // Reading the record back makes the merged result the new baseline, so a second call does not
    // write the same changes again.
    ctrlInfo = Globals::getScreenCtrlInfo(wallIndex);
    ctrlOpened = ctrlInfo;
    return true;
}

QString CFGAdvancedSettings::protocolIndexToQString(const QString &kind, int protocol)
{
    return ScreenCommand::presetText(kind, protocol);
}

void CFGAdvancedSettings::on_cmbxScnWall_currentIndexChanged(int index)
{
    // The record shown is the record edited.
    if (index < 0 || index >= Globals::spliceNumber)
        return;
    wallIndex = index;
    setProtocolUIToInit(index);
}

void CFGAdvancedSettings::on_checkBox_UsePC_COM_clicked()
{
    ctrlInfo.usePcPort = ui->checkBox_UsePC_COM->isChecked();
    ui->cmbSerialPort->setEnabled(ctrlInfo.usePcPort);
}

void CFGAdvancedSettings::on_pbtn_SendConfig_clicked()
{
    // The record shown is the wall chosen in the list: its port settings go while the processor
    // stands on that wall.
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, "CFGAdvancedSettings::on_pbtn_SendConfig_clicked"))
        return;
    // Has to be a named object: it lives until the end of the slot and so spans both sends,
    // whereas an unnamed temporary would be gone before the first.
    const WallDoor::Made made(wallIndex);
    const int baud = selectedBaud();
    if (!ctrlInfo.usePcPort)
        Commandlayer::sendSetCtrlBoardBaudrate(2, baud);
    // The baud rate, protocol and port come from the boxes as they stand, stored or not. An empty
    // protocol selection, -1, is sent as 0.
    Commandlayer::sendSetCtrlConfig(ctrlInfo.usePcPort ? 1 : 0, qMax(0, ui->cmbExProtocol->currentIndex()), baud,
                                    ui->cmbSerialPort->currentText());
}

// activated() is emitted for the operator's choices only. loadCurProtoInfo() clears and refills
// this same box, which would call the slot again if it listened to currentIndexChanged().
void CFGAdvancedSettings::on_cmbExProtocol_activated(int index)
{
    qDebug() << LOG_WHERE("CFGAdvancedSettings::on_cmbExProtocol_activated") << index;
    loadCurProtoInfo(index);
}

void CFGAdvancedSettings::on_addNewProtocol_clicked()
{
    qDebug() << "CFGAdvancedSettings::on_addNewProtocol_clicked";
    // Wall 0's record is the template, so fields not set below keep its values. takeCommands()
    // fills openCmd and closeCmd only; openCmdB and closeCmdB go to the file empty.
    ScreenCtrlInfo info = Globals::getScreenCtrlInfo(0);
    info.openCmd.clear();
    info.closeCmd.clear();
    info.openCmdB.clear();
    info.closeCmdB.clear();
    const bool hex = ui->hexSend->isChecked();
    if (!takeCommands(info, hex))
        return;
    const QList<Slot> spares = spareSlots();
    for (int s = 0; s < ScreenCtrlInfo::kExpand; ++s) {
        // A hidden slot may still hold text from an earlier record, so its name is not taken.
        // isHidden() reports the widget's own flag, even while its parent is hidden.
        if (!spares[s].name->isHidden())
            info.expandName[s] = spares[s].name->text();
    }
    info.ctrlFlagB = hex;
    info.ctrlDelay = ui->screenCtrlDelay->value();
    // The file is written before it is loaded, otherwise the reload would bring back the old
    // protocols.
    Globals::updateScreenCtrlInfoFile(info, ui->newProtocolName->text());
    Globals::loadScreenCtrlInfoFile();
    loadCurProtoInfo(ui->cmbExProtocol->currentIndex());
}

// Switches between preset and custom editing. The protocol box itself is left alone, so the
// operator can still choose another preset.
void CFGAdvancedSettings::setScControlSeft(bool editable)
{
    ui->lbExProtocol->setEnabled(!editable);
    // The casts give the braced list a single element type; with mixed widget classes it could not
    // be deduced.
    for (QWidget *w : {static_cast<QWidget *>(ui->lbDelay), static_cast<QWidget *>(ui->screenCtrlDelay),
                       static_cast<QWidget *>(ui->hexSend), static_cast<QWidget *>(ui->charSend),
                       static_cast<QWidget *>(ui->groupSeftScrctrlSet)})
        w->setEnabled(editable);
}

void CFGAdvancedSettings::on_btnShowProtocol_clicked()
{
    for (QWidget *w : customArea())
        w->setVisible(w->isHidden());
    // The group has been flipped already, so this reads the new state. Opening gives a dialog 680
    // + 20 = 700 high, closing 260 + 20 = 280.
    if (!ui->groupSeftScrctrlSet->isHidden()) {
        ui->BGScreenConfig->setStyleSheet(kTallPanel);
    } else {
        qDebug() << "this->setGeometry(this->x(),this->y(),this->width(),300)";
        ui->BGScreenConfig->setStyleSheet(kShortPanel);
    }
    // The dialog keeps its place and is 20 pixels wider and taller than the panel.
    const int panelHeight = ui->groupSeftScrctrlSet->isHidden() ? kShortHeight : kTallHeight;
    const int panelWidth = qMax(ui->BGScreenConfig->sizeHint().width(), ui->BGScreenConfig->width());
    setFixedSize(panelWidth + 20, panelHeight + 20);
}

// Reveals the first hidden slot. If the record names spares 0 and 2 only, the first click shows 1
// and the next shows 3, the last one, which also hides the button.
void CFGAdvancedSettings::on_btnExpandCmdAdd_clicked()
{
    qDebug() << "CFGAdvancedSettings::on_btnExpandCmdAdd_clicked";
    const QList<Slot> spares = spareSlots();
    for (int s = 0; s < spares.size(); ++s) {
        if (!spares[s].name->isHidden())
            continue;
        for (int before = 0; before <= s; ++before)
            showSlot(before, true);
        if (s == spares.size() - 1)
            ui->btnExpandCmdAdd->hide();
        return;
    }
}

// Hides all slots before showing those the working copy names, so none stays visible from the
// record shown before.
void CFGAdvancedSettings::setExpandVisable()
{
    const QList<Slot> spares = spareSlots();
    for (int s = 0; s < spares.size(); ++s)
        showSlot(s, false);
    for (int s = 0; s < ScreenCtrlInfo::kExpand; ++s) {
        if (ctrlInfo.expandName[s].isEmpty())
            continue;
        showSlot(s, true);
        spares[s].name->setText(ctrlInfo.expandName[s]);
    }
}

void CFGAdvancedSettings::on_btnBackColorSet_clicked()
{
    emit backColorRequested();
}

void CFGAdvancedSettings::on_btnBuzzerOn_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendBuzzerSwitch(true);
}

void CFGAdvancedSettings::on_btnBuzzerOff_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendBuzzerSwitch(false);
}

void CFGAdvancedSettings::on_btnExit_clicked()
{
    // A refused command keeps the dialog open with the operator's text still in its box.
    if (!setScreenCtrlInfoChange())
        return;
    close();
}
