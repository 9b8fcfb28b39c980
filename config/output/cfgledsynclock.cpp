/*
 * Keeps the frame-lock settings in a record, mirrors the widgets into it and sends them to the
 * processor. The record is loaded and bounded when the dialog is built, then shown with change
 * handling held back; after that each widget change copies all widgets into it. Locking and
 * unlocking send the flags first and then the delay, whereas the trim buttons send their spin
 * box's value directly. The exit button writes the record to its file. The clock mode stands
 * apart: it is sent as soon as it is chosen and is not part of the record.
 */
#include "config/output/cfgledsynclock.h"

#include "link/commandlayer.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "widgets/sendgate.h"

#include "ui_cfgledsynclock.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QLayout>
#include <QRadioButton>
#include <QtDebug>

#include <algorithm>

namespace {

// Shared by write() and read(): the stream's encoding depends on the version, so both sides must
// use the same one.
constexpr int kStreamVersion = 15;

// Any byte other than 0 or 1 marks the stream corrupt and leaves the flag false. If the stream has
// already ended, the byte stays 0 and the flag is false too.
void readFlag(QDataStream &s, bool &flag)
{
    quint8 byte = 0;
    s >> byte;
    if (byte > 1)
        s.setStatus(QDataStream::ReadCorruptData);
    flag = byte == 1;
}

} // namespace

// loadLedSyncLockInfo() uses this to notice that bounding changed something. A new field has to be
// added here, or a changed value in it would go unreported.
bool LedSyncLockInfo::operator==(const LedSyncLockInfo &o) const
{
    return frameLockH == o.frameLockH && frameLockV == o.frameLockV && frameLockShot == o.frameLockShot
        && frameLockWinF == o.frameLockWinF && frameLockDelay == o.frameLockDelay
        && rowTrimming == o.rowTrimming && fieldTuning == o.fieldTuning
        && reflashTuning == o.reflashTuning && reserved == o.reserved;
}

QString LedSyncLockFile::path()
{
    return ProgramRoot::filePath(QStringLiteral("AppInfo/LedSyncLockInfo.data"));
}

void LedSyncLockFile::write(QDataStream &s, const LedSyncLockInfo &i)
{
    s.setVersion(kStreamVersion);
    // The casts fix every number at four bytes. With four one-byte flags and five numbers the file
    // has 4 + 20 = 24 bytes, the size given by kSize. The order is the file format and must match
    // read().
    s << i.frameLockH << qint32(i.frameLockDelay) << i.frameLockV << i.frameLockWinF << i.frameLockShot
      << qint32(i.rowTrimming) << qint32(i.fieldTuning) << qint32(i.reflashTuning) << qint32(i.reserved);
}

// Takes the fields in exactly the order write() puts them. Values are stored even when the stream
// fails, so the caller must check the result before using them.
void LedSyncLockFile::read(QDataStream &s, LedSyncLockInfo &i)
{
    s.setVersion(kStreamVersion);
    qint32 delay = 0, row = 0, field = 0, rate = 0, reserved = 0;
    readFlag(s, i.frameLockH);
    s >> delay;
    readFlag(s, i.frameLockV);
    readFlag(s, i.frameLockWinF);
    readFlag(s, i.frameLockShot);
    s >> row >> field >> rate >> reserved;
    i.frameLockDelay = delay;
    i.rowTrimming = row;
    i.fieldTuning = field;
    i.reflashTuning = rate;
    i.reserved = reserved;
}

// Moves each number to the nearest limit: a delay of 0 becomes 1, a delay of 150 becomes 99 and a
// trim of 200 becomes 127. Flags and the reserved value pass through unchanged.
LedSyncLockInfo LedSyncLockFile::clamped(LedSyncLockInfo i)
{
    i.frameLockDelay = std::clamp(i.frameLockDelay, kDelayMin, kDelayMax);
    i.rowTrimming = std::clamp(i.rowTrimming, kTrimMin, kTrimMax);
    i.fieldTuning = std::clamp(i.fieldTuning, kTrimMin, kTrimMax);
    i.reflashTuning = std::clamp(i.reflashTuning, kTrimMin, kTrimMax);
    return i;
}

// Builds 15 byte texts, nine here and six in the loop. The mode affects only the ninth: 2 gives
// 0x01, and any other value gives 0x00.
QStringList LedSyncLockFile::clockModeFrame(int mode)
{
    QStringList items{QStringLiteral("0x0F"), QStringLiteral("0xFF"), QStringLiteral("0x04"),
                      QStringLiteral("0x00"), QStringLiteral("0xFF"), QStringLiteral("0x53"),
                      QStringLiteral("0x0F"), QStringLiteral("0x15"),
                      mode == 2 ? QStringLiteral("0x01") : QStringLiteral("0x00")};
    // Six zero data bytes, the last in the place of the sum, which the processor does not check here.
    for (int i = 0; i < 6; ++i)
        items << QStringLiteral("0x00");
    return items;
}

CFGLEDSyncLock::CFGLEDSyncLock(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGLEDSyncLock)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (ui->BGLedSyncLock->width() < width() || ui->BGLedSyncLock->height() < height())
        ui->BGLedSyncLock->setMinimumSize(size());
    uiLoading = false;
    // Must point at a button before the first click, because sendClockMode() falls back to it when
    // sending is not allowed.
    shownClockMode = ui->rbClockMode1->isChecked() ? ui->rbClockMode1 : ui->rbClockMode2;
    if (!loadLedSyncLockInfo())
        LedSyncLockInfoInit();
    // The widgets are filled before the signals are connected, so loading does not count as a
    // change by the operator.
    setLedSyncLockUIinit();
    // The handler exists for int and for bool, so each connection has to name the overload it
    // means.
    for (QSpinBox *box : {ui->FrameLocDelay, ui->spFieldTuning, ui->spRowTrimming, ui->spReflashTuning})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                QOverload<int>::of(&CFGLEDSyncLock::setFrameLockInfoChange));
    for (QCheckBox *check : {ui->FrameLockH, ui->FrameLockShot, ui->FrameLockV, ui->FrameLockWinF})
        connect(check, &QCheckBox::toggled, this, QOverload<bool>::of(&CFGLEDSyncLock::setFrameLockInfoChange));
}

CFGLEDSyncLock::~CFGLEDSyncLock()
{
    delete ui;
}

void CFGLEDSyncLock::showEvent(QShowEvent *event)
{
    FramelessDraggable<QDialog>::showEvent(event);
    // Fits the translated texts once the style sheet is in force.
    for (QWidget *child : findChildren<QWidget *>())
        child->ensurePolished();
    layout()->invalidate();
    adjustSize();
}

void CFGLEDSyncLock::on_btnExit_clicked()
{
    saveLedSyncLockInfo();
    close();
}

// The arguments follow the command's order, with window mode before single trigger, which is not
// the order of the fields in the record.
void CFGLEDSyncLock::sendState()
{
    Commandlayer::sendScreen3DframeState(record.frameLockH, record.frameLockV, record.frameLockWinF,
                                         record.frameLockShot);
}

void CFGLEDSyncLock::on_btnFrameUnlock_clicked()
{
    if (!SendGate::allows())
        return;
    // The flags go out ahead of the unlock command, just as they do ahead of the lock command.
    sendState();
    Commandlayer::sendScreen3DframeUnlock(record.frameLockDelay);
}

void CFGLEDSyncLock::on_btnFrameLock_clicked()
{
    if (!SendGate::allows())
        return;
    sendState();
    Commandlayer::sendScreen3DframeLock(record.frameLockDelay);
}

void CFGLEDSyncLock::on_btnRowTrimming_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendScreen3DframeRow(ui->spRowTrimming->value());
}

void CFGLEDSyncLock::on_btnFieldTuning_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendScreen3DframeField(ui->spFieldTuning->value());
}

void CFGLEDSyncLock::on_btnReflashTuning_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendScreen3DframeRate(ui->spReflashTuning->value());
}

// Copies all widgets whichever one changed; the reserved value has no widget and stays as loaded.
// The guard matters while setLedSyncLockUIinit() fills the widgets one by one: the signal of the
// first would otherwise copy the others' old values over the record. A row trim of 7 would be lost
// to a 0 still in its box.
void CFGLEDSyncLock::readWidgets()
{
    if (uiLoading)
        return;
    record.frameLockDelay = ui->FrameLocDelay->value();
    record.frameLockH = ui->FrameLockH->isChecked();
    record.frameLockV = ui->FrameLockV->isChecked();
    record.frameLockShot = ui->FrameLockShot->isChecked();
    record.frameLockWinF = ui->FrameLockWinF->isChecked();
    record.fieldTuning = ui->spFieldTuning->value();
    record.rowTrimming = ui->spRowTrimming->value();
    record.reflashTuning = ui->spReflashTuning->value();
}

void CFGLEDSyncLock::setFrameLockInfoChange(int)
{
    readWidgets();
}

void CFGLEDSyncLock::setFrameLockInfoChange(bool)
{
    readWidgets();
}

void CFGLEDSyncLock::saveLedSyncLockInfo()
{
    const LedSyncLockInfo info = record;
    SafeFile::writeStream(
        LedSyncLockFile::path(), [&info](QDataStream &s) { LedSyncLockFile::write(s, info); },
        "CFGLEDSyncLock::saveLedSyncLockInfo", QStringLiteral("Cannot open file for writing: "));
}

// Leaves the record alone unless the read succeeded, and returns false so that the constructor
// sets the defaults. Values outside their ranges do not refuse the file; they are bounded and
// logged.
bool CFGLEDSyncLock::loadLedSyncLockInfo()
{
    const char *where = "CFGLEDSyncLock::loadLedSyncLockInfo";
    const QString path = LedSyncLockFile::path();
    LedSyncLockInfo read;
    const SafeFile::ReadResult result = SafeFile::readStream(
        path, [&read](QDataStream &s) { LedSyncLockFile::read(s, read); }, where,
        QStringLiteral("Cannot open file for reading: "));
    // A damaged file has been kept beside itself by the read, like every state file; the exit
    // button writes the defaults in its place.
    if (result != SafeFile::ReadResult::Ok)
        return false;
    const LedSyncLockInfo bounded = LedSyncLockFile::clamped(read);
    if (!(bounded == read))
        qWarning().noquote() << LOG_WHERE(where) << "values outside their ranges bounded";
    record = bounded;
    return true;
}

void CFGLEDSyncLock::LedSyncLockInfoInit()
{
    record = LedSyncLockInfo();
}

void CFGLEDSyncLock::setLedSyncLockUIinit()
{
    uiLoading = true;
    ui->spFieldTuning->setValue(record.fieldTuning);
    ui->spRowTrimming->setValue(record.rowTrimming);
    ui->spReflashTuning->setValue(record.reflashTuning);
    ui->FrameLocDelay->setValue(record.frameLockDelay);
    ui->FrameLockV->setChecked(record.frameLockV);
    ui->FrameLockShot->setChecked(record.frameLockShot);
    ui->FrameLockWinF->setChecked(record.frameLockWinF);
    ui->FrameLockH->setChecked(record.frameLockH);
    uiLoading = false;
}

void CFGLEDSyncLock::sendClockMode(QRadioButton *chosen, int mode)
{
    if (!SendGate::allows()) {
        // The click has already moved the selection, so the button of the last mode sent is
        // checked again. setChecked() does not emit clicked(), so this does not send anything.
        shownClockMode->setChecked(true);
        return;
    }
    shownClockMode = chosen;
    Commandlayer::sendForwardCommand(1, LedSyncLockFile::clockModeFrame(mode));
}

void CFGLEDSyncLock::on_rbClockMode1_clicked(bool checked)
{
    // Clicking the button that is already selected also arrives here as checked, and sends the
    // mode again.
    if (checked)
        sendClockMode(ui->rbClockMode1, 1);
}

void CFGLEDSyncLock::on_rbClockMode2_clicked(bool checked)
{
    if (checked)
        sendClockMode(ui->rbClockMode2, 2);
}
