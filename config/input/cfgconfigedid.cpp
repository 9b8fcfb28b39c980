/*
 * Takes one input's timing from a form through to its board. setInput fills the form; the OK
 * button computes the pixel clock, checks that the bound input still stands and that sending is
 * possible, then writes the timing into the EDID block and sends the block frame by frame. A timer
 * polls the outgoing queue and reports success or loss once it is empty. Loading a file or
 * choosing the default replaces block and form but sends nothing. The timing reaches the stored
 * input record only at the exit button, and only after an OK that was not refused.
 */
#include "config/input/cfgconfigedid.h"

#include "config/input/edid.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/linkrefusal.h"
#include "widgets/refusal.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgconfigedid.h"

#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QtDebug>

namespace {

void warn(const QString &text)
{
    YZK_MsgBox::ask(CFGconfigEDID::tr("Warning"), text, QMessageBox::Yes, QMessageBox::Yes);
}

QString hexLine(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QLatin1Char(' ');
}

} // namespace

CFGconfigEDID::CFGconfigEDID(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGconfigEDID), edidData(Edid::defaultBlock())
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    for (QComboBox *pol : {ui->comboBoxHPol, ui->comboBoxVPol}) {
        // The order fixes the meaning of the index: 0 is minus and 1 is plus, both when the form
        // is filled and when it is read.
        pol->addItems({QStringLiteral("-"), QStringLiteral("+")});
        pol->setView(new QListView(pol));
    }
    fileChooser = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, tr("open file"), QStringLiteral(" "),
                                            tr("bin file(*.bin);;All file(*.*)"));
    };
    successNotice = [](const QString &title, const QString &text) {
        YZK_MsgBox::ask(title, text, QMessageBox::Yes, QMessageBox::Yes);
    };
    sentWatch.setInterval(10);
    connect(&sentWatch, &QTimer::timeout, this, &CFGconfigEDID::tellWhenSent);
    // setEditMode shows label_18, label_20 and the pixel clock field, so the hiding lines below
    // must come after it. With the two radio buttons hidden as well, the operator stays in basic
    // mode.
    setEditMode(false);
    ui->label_18->hide();
    ui->spinPixelClock->hide();
    ui->label_20->hide();
    ui->spinPixelClock->setEnabled(false);
    ui->radioButtonBasic->hide();
    ui->radioButtonAdvanced->hide();
}

CFGconfigEDID::~CFGconfigEDID()
{
    delete ui;
}

void CFGconfigEDID::setInputInfoInit(int index)
{
    setInput(BoundInput::current(index));
}

void CFGconfigEDID::setInput(const BoundInput &input)
{
    // A refused input leaves the dialog on the one it had before, or on -1, which the OK button
    // turns away.
    if (input.channel() < 0 || !input.whyNotStored().isEmpty()) {
        qWarning() << LOG_WHERE("CFGconfigEDID::setInputInfoInit") << "input" << input.channel() << "is not on wall"
                   << input.wall();
        return;
    }
    inputIndex = input.channel();
    bound = input;
    inputInfo = input.input();
    basicTiming = inputInfo.resolution;
    qDebug() << "dsdfsdfd:" << basicTiming.pixelClock << basicTiming.hTotal;
    if (!advancedMode)
        setTimingToForm(basicTiming);
}

InputResolutionInfo CFGconfigEDID::getTimingFromForm() const
{
    InputResolutionInfo t;
    t.hTotal = ui->spinHTotal->value();
    t.hActive = ui->spinHActive->value();
    t.hBlanking = ui->spinHBlanking->value();
    t.hStart = ui->spinHStart->value();
    t.hSync = ui->spinHSync->value();
    t.hPol = ui->comboBoxHPol->currentIndex();
    t.vTotal = ui->spinVTotal->value();
    t.vActive = ui->spinVActive->value();
    t.vBlanking = ui->spinVBlanking->value();
    t.vStart = ui->spinVStart->value();
    t.vSync = ui->spinVSync->value();
    t.vPol = ui->comboBoxVPol->currentIndex();
    t.pixelClock = ui->spinPixelClock->value();
    return t;
}

void CFGconfigEDID::setTimingToForm(const InputResolutionInfo &t)
{
    // Spin boxes clamp to their own ranges, so a value outside them reads back changed. setValue
    // does not raise editingFinished, so the basic-mode derivation does not overwrite the blanking
    // and totals set here.
    ui->spinHTotal->setValue(t.hTotal);
    ui->spinHActive->setValue(t.hActive);
    ui->spinHBlanking->setValue(t.hBlanking);
    ui->spinHStart->setValue(t.hStart);
    ui->spinHSync->setValue(t.hSync);
    ui->comboBoxHPol->setCurrentIndex(t.hPol ? 1 : 0);
    ui->spinVTotal->setValue(t.vTotal);
    ui->spinVActive->setValue(t.vActive);
    ui->spinVBlanking->setValue(t.vBlanking);
    ui->spinVStart->setValue(t.vStart);
    ui->spinVSync->setValue(t.vSync);
    ui->comboBoxVPol->setCurrentIndex(t.vPol ? 1 : 0);
    ui->spinPixelClock->setValue(t.pixelClock);
}

void CFGconfigEDID::setEditMode(bool advanced)
{
    advancedMode = advanced;
    for (QWidget *row : {static_cast<QWidget *>(ui->label_Total), static_cast<QWidget *>(ui->spinHTotal),
                         static_cast<QWidget *>(ui->spinVTotal), static_cast<QWidget *>(ui->label_Blanking),
                         static_cast<QWidget *>(ui->spinHBlanking), static_cast<QWidget *>(ui->spinVBlanking),
                         static_cast<QWidget *>(ui->label_Start), static_cast<QWidget *>(ui->spinHStart),
                         static_cast<QWidget *>(ui->spinVStart), static_cast<QWidget *>(ui->label_Sync),
                         static_cast<QWidget *>(ui->spinHSync), static_cast<QWidget *>(ui->spinVSync),
                         static_cast<QWidget *>(ui->label_Pol), static_cast<QWidget *>(ui->comboBoxHPol),
                         static_cast<QWidget *>(ui->comboBoxVPol)})
        row->setVisible(advanced);
    ui->label_Reflash->hide();
    ui->spinReflash->hide();
    ui->label_Hz->hide();
    ui->label_18->show();
    ui->spinPixelClock->show();
    ui->label_20->show();
    // The form is refilled from the stored timing of the chosen mode, so values typed but not
    // written are lost. setChecked raises no clicked signal, so the radio button slots do not call
    // back into this method.
    setTimingToForm(advanced ? advancedTiming : basicTiming);
    (advanced ? ui->radioButtonAdvanced : ui->radioButtonBasic)->setChecked(true);
}

void CFGconfigEDID::on_radioButtonBasic_clicked(bool checked)
{
    if (checked)
        setEditMode(false);
}

void CFGconfigEDID::on_radioButtonAdvanced_clicked(bool checked)
{
    if (checked)
        setEditMode(true);
}

void CFGconfigEDID::on_spinHActive_editingFinished()
{
    if (advancedMode)
        return;
    // Basic mode derives the rest from the active pixels: 1920 gives a total of 1920 + 260 = 2180
    // and a blanking of 260. In advanced mode the numbers typed in the fields stand.
    ui->spinHTotal->setValue(ui->spinHActive->value() + kHBlanking);
    ui->spinHBlanking->setValue(kHBlanking);
}

void CFGconfigEDID::on_spinVActive_editingFinished()
{
    if (advancedMode)
        return;
    // The same rule with 40 lines: 1080 active lines give a total of 1120.
    ui->spinVTotal->setValue(ui->spinVActive->value() + kVBlanking);
    ui->spinVBlanking->setValue(kVBlanking);
}

bool CFGconfigEDID::loadEdidFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << LOG_WHERE("CFGconfigEDID::on_pbtLoadEdid_clicked") << "Cannot open file for reading:"
                   << file.errorString();
        return false;
    }
    // An EDID file is small; anything longer than the largest accepted size is refused unread.
    const QByteArray data = file.read(Edid::kFileSizeWithTail + 1);
    qDebug() << "data:" << data.toHex() << "length:" << data.size();
    // The one extra byte asked for above makes a longer file miss both sizes, instead of passing
    // on the strength of its first part.
    if (data.size() != Edid::kBlockSize && data.size() != Edid::kFileSizeWithTail) {
        warn(tr("EDID Data error!!!"));
        return false;
    }
    const QByteArray block = data.left(Edid::kBlockSize);
    const QString problem = Edid::problemOf(block);
    if (!problem.isEmpty()) {
        qWarning().noquote() << LOG_WHERE("CFGconfigEDID::on_pbtLoadEdid_clicked") << path << "refused:" << problem;
        warn(tr("The EDID file is damaged (header or checksum)! Nothing was loaded."));
        return false;
    }
    // This is the first change to the dialog's state: a refusal above leaves the old block and
    // timing in place.
    edidData = block;
    basicTiming = Edid::readTiming(edidData);
    setTimingToForm(basicTiming);
    return true;
}

void CFGconfigEDID::on_pbtLoadEdid_clicked()
{
    const QString path = fileChooser ? fileChooser(this) : QString();
    if (!path.isEmpty())
        loadEdidFile(path);
}

void CFGconfigEDID::on_pbtDefaultEdid_clicked()
{
    edidData = Edid::defaultBlock();
    basicTiming = Edid::readTiming(edidData);
    setTimingToForm(basicTiming);
}

void CFGconfigEDID::on_pbtOK_clicked()
{
    if (inputIndex < 0) {
        Refusal::tell("CFGconfigEDID::on_pbtOK_clicked", tr("No input is chosen: nothing was written."));
        return;
    }
    const int hTotal = ui->spinHTotal->value();
    const int vTotal = ui->spinVTotal->value();
    const int clock = Edid::basicPixelClock(hTotal, vTotal);
    if (clock <= 0) {
        qWarning() << LOG_WHERE("CFGconfigEDID::on_pbtOK_clicked") << "totals" << hTotal << "x" << vTotal
                   << "have no pixels, nothing written";
        warn(tr("The timing has no pixels! Set the active pixels first."));
        return;
    }
    // The clock goes into the form first because getTimingFromForm reads it back from there with
    // the other fields.
    ui->spinPixelClock->setValue(clock);
    // The product is taken in 64 bits so that large totals do not overflow an int. It is also a
    // divisor, so the clock check above must stay before this line.
    qDebug() << "BasicPanel Info:" << clock << qint64(266260000) / (qint64(hTotal) * vTotal);
    // The frames name the board of the input as it was opened; it must still be that wall's.
    if (!bound.mayStore("CFGconfigEDID::on_pbtOK_clicked"))
        return;
    // Asked before the block and the timing are touched, so a refused write leaves both as they
    // were.
    const Upload upload = uploadNow();
    if (upload == Upload::Refused)
        return;
    basicTiming = getTimingFromForm();
    Edid::writeTiming(basicTiming, edidData);
    qDebug() << "BasicPanel Info:" << basicTiming.pixelClock << basicTiming.hTotal << basicTiming.vTotal;
    inputInfo.resolution = basicTiming;
    // Set for a timing kept without an upload too, so the exit button stores it in either case.
    timingWritten = true;

    if (upload == Upload::TimingOnly) {
        warn(tr("No processor is connected: the timing was kept for this input, no board was written."));
        return;
    }
    // Taken before the first frame, so that a drop during the sending loop shows up as a
    // difference.
    notSentAtWrite = LinkReach::notSent();
    for (const QByteArray &frame : Edid::uploadFrames(inputInfo.boardID, edidData))
        sendFrame(frame);
    // Started before the first check, because tellWhenSent stops the timer when the queue is
    // already empty. In the other order the result would be told a second time 10 ms later.
    sentWatch.start();
    tellWhenSent();
}

void CFGconfigEDID::tellWhenSent()
{
    if (!outgoingQueueIsEmpty())
        return;
    // Stopped before a message is shown, so that the next tick cannot report the same write again.
    sentWatch.stop();
    // The count only has to differ: 3 at the write and 5 now brings the warning, 3 and 3 means
    // success.
    if (LinkReach::notSent() != notSentAtWrite) {
        qWarning() << LOG_WHERE("CFGconfigEDID::tellWhenSent") << "frames dropped unsent: the link went down";
        warn(tr("The EDID was not written whole: the link went down while its frames were sent. Write it "
                "again once the link is back."));
        return;
    }
    if (successNotice)
        successNotice(tr("Point"),
                      tr("EDID Write successfully! Please unplug and plug the source once to re-identify! ! !"));
}

void CFGconfigEDID::CMD_SendBoardFrame(uint8_t machineID, uint8_t BoardType, uint8_t GroupID, uint8_t deviceID,
                                       uint8_t commandType, uint8_t data1, uint8_t data2, uint8_t data3,
                                       uint8_t data4, uint8_t data5, uint8_t data6, uint8_t data7, uint8_t data8)
{
    const char data[] = {char(data1), char(data2), char(data3), char(data4),
                         char(data5), char(data6), char(data7), char(data8)};
    // The size is passed because the array has no terminator and zero bytes are valid data.
    sendFrame(CommandText::boardFrame(machineID, BoardType, GroupID, deviceID, commandType,
                                      QByteArray(data, sizeof data)));
}

CFGconfigEDID::Upload CFGconfigEDID::uploadKind()
{
    // The order of the tests matters: a lock refuses everything, even in centralised control, and
    // only then does the link count. A link that is chosen but does not reach the processor falls
    // through to the last line.
    if (Commandlayer::isSendLocked())
        return Upload::Refused;
    // Centralised control: the raw frames go out as they do in every link state.
    if (!Globals::appCtrlType || LinkReach::reachesProcessor())
        return Upload::Frames;
    // No link chosen (the demonstration): no board to write.
    if (!LinkReach::chosen())
        return Upload::TimingOnly;
    return Upload::Refused;
}

CFGconfigEDID::Upload CFGconfigEDID::uploadNow() const
{
    const Upload upload = uploadKind();
    if (upload != Upload::Refused)
        return upload;
    // The lock is asked again because it can hold while the link is down as well; then the general
    // message is shown and not the one about the link.
    if (LinkReach::linkDown() && !Commandlayer::isSendLocked()) {
        qWarning() << LOG_WHERE("CFGconfigEDID::on_pbtOK_clicked") << "no link, nothing written";
        LinkRefusal::show();
    } else {
        qWarning() << LOG_WHERE("CFGconfigEDID::on_pbtOK_clicked") << "sending locked, nothing sent";
        warn(tr("EDID not written: the processor is not connected or sending is locked!"));
    }
    return Upload::Refused;
}

void CFGconfigEDID::sendFrame(const QByteArray &frame)
{
    qDebug().noquote() << "strCmd::" + hexLine(frame);
    // Asked anew for each frame, since the lock or the link can change between two frames. A
    // dropped frame is only logged here, so a long upload does not open a box per frame.
    if (uploadKind() != Upload::Frames) {
        qWarning() << LOG_WHERE("CFGconfigEDID::sendFrame") << "no link or sending locked, frame dropped";
        return;
    }
    Commandlayer::sendBuffDirect(frame.constData(), frame.size());
}

void CFGconfigEDID::on_btnExit_clicked()
{
    qDebug() << "edid curInputIndex:" << inputIndex;
    // Only the timing: the rest of the record may have changed while the dialog was open.
    if (timingWritten)
        bound.changeInput("CFGconfigEDID::on_btnExit_clicked",
                          [this](InputInfo &r) { r.resolution = inputInfo.resolution; });
    close();
}
