/*
 * Lets the operator open a serial port, tick display units in a table and send them 8-byte frames.
 * The buttons and the table build frames with UnitFrame, and these and the keypad's frames leave
 * through acceptedcmd(), which writes only to an open port. What can be pressed depends on two
 * states, the open port and the flag `selected`; showConnected() and setSelected() both end in
 * updateButtons() to apply a change of either. A lost port arrives at portFailed(), which closes
 * it, ends a running keypad and queues the message.
 */
#include "display/cfgthroughfog.h"

#include "display/cfgcommonfunction.h"
#include "display/keypadbuttons.h"
#include "display/screencommand.h"
#include "display/screenticks.h"
#include "link/serialline.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/rights.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgthroughfog.h"

#include <QListView>
#include <QMessageBox>
#include <QSerialPort>
#include <QSettings>
#include <QTableWidget>
#include <QtDebug>

// QSettings drops the leading slash, so the values stand as COM and BaudRate in the section
// ThroughFog.
const char *const CFGThroughFog::kPortKey = "/ThroughFog/COM";
const char *const CFGThroughFog::kBaudKey = "/ThroughFog/BaudRate";

namespace {

const char *const kFogBauds[] = {"9600", "14400", "19200", "38400", "56000", "57600", "115200"};

} // namespace

CFGThroughFog::CFGThroughFog(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGThroughFog)
{
    ui->setupUi(this);
    // Needs the finished form, because it looks up the buttons that exist at this moment.
    KeypadButtons::noDefault(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbSerialPort->setView(new QListView(ui->cmbSerialPort));
    ui->cmbSerialBaud->setView(new QListView(ui->cmbSerialBaud));
    styleSheetText = Globals::getStyleSheet();
    // Must exist before showConnected(false) below, which ends in updateButtons() and asks the
    // port whether it is open.
    port = new QSerialPort(this);
    // The units may answer; nothing here reads it, so it is taken and dropped rather than
    // left to pile up in the port.
    connect(port, &QSerialPort::readyRead, this, [this] { port->readAll(); });
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { portFailed(e); });
    showConnected(false);

    ui->cmbSerialPort->addItems(SerialPortList::names());
    for (const char *b : kFogBauds)
        ui->cmbSerialBaud->addItem(QLatin1String(b));
    ui->cmbSerialBaud->setCurrentText(QStringLiteral("9600"));
    // The line of the last connect, when there was one.
    const QSettings s(ProgramRoot::settingsFile(), QSettings::IniFormat);
    const QString savedPort = s.value(QLatin1String(kPortKey)).toString();
    if (!savedPort.isEmpty())
        ui->cmbSerialPort->setCurrentText(savedPort);
    const QString savedBaud = s.value(QLatin1String(kBaudKey)).toString();
    // A saved rate that is not in the list leaves the 9600 chosen above.
    if (ui->cmbSerialBaud->findText(savedBaud) >= 0)
        ui->cmbSerialBaud->setCurrentText(savedBaud);

    // Clamped so that a negative count gives an empty table and loops that do not run.
    units = qMax(0, Globals::getScreenInfoCount(Globals::currSWallIndex));
    QStringList names;
    for (int unit = 1; unit <= unitCount(); ++unit)
        names << QStringLiteral("Srceen_") + QString::number(unit);
    QTableWidget *t = ui->twScreenList;
    // The widths repeat because a row holds two units, each a tick cell and a name cell.
    ScreenTicks::fill(t, names, {21, 91, 21, 91});
    t->setHorizontalHeaderLabels({QStringLiteral(" "), tr("Srceen_ID"), QStringLiteral(" "), tr("Srceen_ID")});
    connect(t, &QTableWidget::cellClicked, this, &CFGThroughFog::changeTest);
}

CFGThroughFog::~CFGThroughFog()
{
    // Frees only the struct of pointers; the widgets and the port are children of the dialog and
    // go with it.
    delete ui;
}

bool CFGThroughFog::portOpen() const
{
    return port->isOpen();
}

QList<QPushButton *> CFGThroughFog::functionButtons() const
{
    // The exit button, "Connection" and the two all-units buttons are left out, since
    // updateButtons() disables what is listed here while no unit is ticked.
    return {ui->pushScrennOff,    ui->pushSceeenOn,      ui->pushThroughFogPower, ui->pushLowLightPower,
            ui->pushThermostatOn, ui->pushThermostatOff, ui->pushFun,             ui->pushTemDisPower,
            ui->pushSS,           ui->pushMenu,          ui->pushOk,              ui->pushQuit,
            ui->pushUp,           ui->pushDown,          ui->pushLift,            ui->pushRight};
}

int CFGThroughFog::unitCount() const
{
    // The units the table shows: the wall's screen count may change while the dialog is open
    // (a processor report), and the frames address what the operator sees.
    return units;
}

QTableWidgetItem *CFGThroughFog::tickItem(int unit) const
{
    // Units count from 1.
    return ScreenTicks::tick(ui->twScreenList, unit - 1, unitCount());
}

void CFGThroughFog::setSelected(bool any)
{
    // A disconnect keeps this flag and the ticks, so after a reconnect the function buttons are
    // enabled at once if a unit was ticked.
    selected = any;
    updateButtons();
}

void CFGThroughFog::updateButtons()
{
    // Nothing reaches the units before "Connection": what would send waits for the port.
    const bool open = port->isOpen();
    // The casts give the braced list one element type.
    for (QWidget *w : {static_cast<QWidget *>(ui->pushAllChoose), static_cast<QWidget *>(ui->pushAllCancel),
                       static_cast<QWidget *>(ui->twScreenList)})
        w->setEnabled(open);
    for (QPushButton *b : functionButtons())
        b->setEnabled(open && selected);
}

void CFGThroughFog::showConnected(bool connected)
{
    // The text names what the next click does, while the colour shows the present state: green for
    // open, red for closed.
    ui->pushPower->setText(connected ? tr("Disconnect") : tr("Connection"));
    ui->pushPower->setStyleSheet(connected ? QStringLiteral("QPushButton{color: #24B200;}")
                                           : QStringLiteral("QPushButton{color: #FF0000;}"));
    // Reads the port itself rather than `connected`, so callers open or close the port before
    // calling.
    updateButtons();
}

void CFGThroughFog::portFailed(int error)
{
    // A port that goes away (unplugged, its peer gone) fails to read or write and reaches no
    // unit: closed and told, once.
    if (!port->isOpen()
        || (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError))
        return;
    // Logged before close(), which clears the port's error text.
    qWarning() << LOG_WHERE("CFGThroughFog::portFailed") << portName << error << port->errorString();
    // From here isOpen() is false, so further errors from the same loss stop at the check above
    // and no second message is queued.
    port->close();
    showConnected(false);
    // Only makes the keypad's exec() return; on_pushFun_clicked() is still waiting in it and
    // deletes the keypad itself.
    if (keypad)
        keypad->reject();
    // Told once the port's own handler has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The box has no parent, so it is deleted by hand once exec() returns.
            auto *box = new YZK_MsgBox;
            box->setMsgBoxInfo(tr("Warning"),
                               tr("The serial port %1 was lost: nothing more reaches the display units. "
                                  "Press \"Connection\" again.")
                                   .arg(portName),
                               QMessageBox::Cancel, QMessageBox::Cancel);
            box->setStyleSheet(styleSheetText);
            box->exec();
            delete box;
        },
        Qt::QueuedConnection);
}

void CFGThroughFog::acceptedcmd(QByteArray cmd)
{
    // A closed port refuses the write; the frame is dropped.
    if (port->isOpen()) {
        // write() only buffers; flush() hands the bytes to the system now instead of at the next
        // turn of the event loop.
        port->write(cmd);
        port->flush();
    }
}

void CFGThroughFog::changeTest(int row, int column)
{
    qDebug() << "row,col=>" << row << column;
    // Row 1, column 3 gives index 1 * 2 + 3 / 2 = 3, thus unit 4, whose tick is in column 2 of
    // that row. With five units, the empty right half of row 2 gives unit 6, for which tickItem()
    // returns null.
    const int unit = ScreenTicks::indexAt(row, column) + 1;
    QTableWidgetItem *tick = tickItem(unit);
    if (!tick)
        return;
    // Odd columns hold names, and a click there toggles the tick here. In an even column Qt has
    // already toggled the box by the time cellClicked arrives, so toggling again would undo it.
    if (column % 2)
        tick->setCheckState(tick->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    if (tick->checkState() == Qt::Checked) {
        // Needs no scan, as one ticked unit is enough. Unit 4 then goes out as 80 74 19 04 FF FF
        // FF FF.
        setSelected(true);
        acceptedcmd(UnitFrame::function(UnitFrame::SelectUnit, quint8(unit)));
        return;
    }
    // After an untick the other units decide: the function buttons go off only when no tick is
    // left.
    bool any = false;
    for (int u = 1; u <= unitCount(); ++u) {
        const QTableWidgetItem *other = tickItem(u);
        any = any || (other && other->checkState() == Qt::Checked);
    }
    if (!any)
        setSelected(false);
    acceptedcmd(UnitFrame::function(UnitFrame::DeselectUnit, quint8(unit)));
}

void CFGThroughFog::on_btnExit_clicked()
{
    qDebug() << "CFGThroughFog::on_btnExit_clicked";
    // Closed here because accept() only hides the dialog and ends its exec(); the port object
    // lives on until the dialog is destroyed.
    if (port->isOpen())
        port->close();
    accept();
}

void CFGThroughFog::on_pushAllChoose_clicked()
{
    // Setting ticks from code raises no cellClicked, so changeTest() does not run and the single
    // SelectAll frame below stands for the whole table.
    for (int u = 1; u <= unitCount(); ++u)
        if (QTableWidgetItem *tick = tickItem(u))
            tick->setCheckState(Qt::Checked);
    setSelected(true);
    acceptedcmd(UnitFrame::function(UnitFrame::SelectAll));
}

void CFGThroughFog::on_pushAllCancel_clicked()
{
    for (int u = 1; u <= unitCount(); ++u)
        if (QTableWidgetItem *tick = tickItem(u))
            tick->setCheckState(Qt::Unchecked);
    // With no unit ticked, the function buttons go off until a unit is ticked again.
    setSelected(false);
    acceptedcmd(UnitFrame::function(UnitFrame::DeselectAll));
}

void CFGThroughFog::on_pushPower_clicked(bool)
{
    // The same button does both jobs, and the port's real state, not the button's text, picks
    // which.
    if (port->isOpen()) {
        port->close();
        showConnected(false);
        return;
    }
    // Kept in members because portFailed() names the port later, when the box may show another
    // choice.
    portName = ui->cmbSerialPort->currentText();
    baudRate = ui->cmbSerialBaud->currentText().toInt();
    if (SerialLine::open(*port, portName, baudRate)) {
        showConnected(true);
        // Written only after the port opened, so a failed try leaves the remembered port and rate
        // as they were.
        QSettings s(SafeFile::ownerOnlySettings(ProgramRoot::settingsFile(), "CFGThroughFog"), QSettings::IniFormat);
        s.setValue(QLatin1String(kPortKey), portName);
        s.setValue(QLatin1String(kBaudKey), QString::number(baudRate));
        return;
    }
    // Shown as it is: the button says "Connection" until a port really opened.
    const bool busy = port->error() == QSerialPort::PermissionError;
    const QString text = busy ? tr("  Serial ports Busy!!!    ")
                              : tr("The serial port %1 cannot be opened: %2").arg(portName, port->errorString());
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(tr("Warning"), text, QMessageBox::Cancel, QMessageBox::Cancel);
    box->setStyleSheet(styleSheetText);
    box->exec();
    delete box;
}

// Sent as 80 74 40 FF FF FF FF FF. These function frames carry no unit number; only the frames
// from changeTest() do.
void CFGThroughFog::on_pushScrennOff_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::ScreenOff)); }
void CFGThroughFog::on_pushSceeenOn_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::ScreenOn)); }
void CFGThroughFog::on_pushThroughFogPower_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::ThroughFog)); }
void CFGThroughFog::on_pushLowLightPower_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::LowLight)); }
void CFGThroughFog::on_pushThermostatOn_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::ThermostatOn)); }
void CFGThroughFog::on_pushThermostatOff_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::ThermostatOff)); }
void CFGThroughFog::on_pushTemDisPower_clicked() { acceptedcmd(UnitFrame::function(UnitFrame::TemperatureDisplay)); }
// Remote keys use the other frame type: this one goes out as 80 89 75 21 01 FF FF FF.
void CFGThroughFog::on_pushSS_clicked() { acceptedcmd(UnitFrame::key(0x75, 0x21)); }
void CFGThroughFog::on_pushMenu_clicked() { acceptedcmd(UnitFrame::key(0x73, 0x23)); }
void CFGThroughFog::on_pushOk_clicked() { acceptedcmd(UnitFrame::key(0x96, 0x33)); }
void CFGThroughFog::on_pushQuit_clicked() { acceptedcmd(UnitFrame::key(0xB8, 0x33)); }
void CFGThroughFog::on_pushUp_clicked() { acceptedcmd(UnitFrame::key(0x63, 0x33)); }
void CFGThroughFog::on_pushDown_clicked() { acceptedcmd(UnitFrame::key(0x83, 0x13)); }
void CFGThroughFog::on_pushLift_clicked() { acceptedcmd(UnitFrame::key(0x72, 0x24)); }
void CFGThroughFog::on_pushRight_clicked() { acceptedcmd(UnitFrame::key(0x74, 0x22)); }

void CFGThroughFog::on_pushFun_clicked()
{
    // Checked before the keypad is made, so a refused user leaves nothing to clean up.
    if (!Rights::has(Globals::getCurrentUser(), &SoftwarePermission::SoftFunction)) {
        QMessageBox::information(nullptr, tr("Primit"),
                                 tr("I'm sorry you do not have the function of operating authority!"),
                                 QMessageBox::Ok);
        return;
    }
    auto *pad = new CFGCommonFunction;
    // Keypad frames pass the same open-port check as the dialog's own.
    connect(pad, &CFGCommonFunction::sendcmd, this, &CFGThroughFog::acceptedcmd);
    pad->setStyleSheet(styleSheetText);
    pad->setModal(true);
    // Set before exec(), which runs its own event loop: a port lost meanwhile reaches
    // portFailed(), and that needs this pointer to end the keypad.
    keypad = pad;
    if (pad->exec() == QDialog::Accepted)
        qDebug() << LOG_WHERE("CFGThroughFog::on_pushFun_clicked") << "keypad accepted";
    // Cleared before the delete so that portFailed() cannot call reject() on a keypad that is
    // gone.
    keypad = nullptr;
    delete pad;
}
