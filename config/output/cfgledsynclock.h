#pragma once

#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QDataStream;
class QRadioButton;
class QShowEvent;

namespace Ui {
class CFGLEDSyncLock;
}

// The frame-lock settings of the LED outputs, kept in their own state file.
struct LedSyncLockInfo
{
    bool frameLockH = false;    // lock line
    bool frameLockV = false;    // external sync
    bool frameLockShot = false; // single trigger
    bool frameLockWinF = false; // window mode
    int frameLockDelay = 1;
    int rowTrimming = 0;
    int fieldTuning = 0;
    int reflashTuning = 0;
    int reserved = 0;

    bool operator==(const LedSyncLockInfo &o) const;
};

// "AppInfo/LedSyncLockInfo.data": a data stream of version 15, 24 bytes, in the order
// lock line, delay, external sync, window mode, single trigger, the three trims, reserved.
namespace LedSyncLockFile {

constexpr int kSize = 24;
constexpr int kDelayMin = 1;
constexpr int kDelayMax = 99;
constexpr int kTrimMin = -128;
constexpr int kTrimMax = 127;

QString path();
void write(QDataStream &s, const LedSyncLockInfo &info);
// Marks the stream corrupt when a flag byte is neither 0 nor 1.
void read(QDataStream &s, LedSyncLockInfo &info);
// The values bounded to what the dialog can show and send.
LedSyncLockInfo clamped(LedSyncLockInfo info);
// The clock-mode board frame (mode 1 or 2) as the forward command's byte texts.
QStringList clockModeFrame(int mode);

} // namespace LedSyncLockFile

// Sets, locks, unlocks and trims the frame lock of the LED outputs and switches the clock mode.
// The settings are read from their file when the dialog is built and written by the exit button.
class CFGLEDSyncLock : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGLEDSyncLock(QWidget *parent = nullptr);
    ~CFGLEDSyncLock() override;

    const LedSyncLockInfo &info() const { return record; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_btnFrameUnlock_clicked();
    void on_btnFrameLock_clicked();
    void on_btnRowTrimming_clicked();
    void on_btnFieldTuning_clicked();
    void on_btnReflashTuning_clicked();
    void setFrameLockInfoChange(int value);
    void setFrameLockInfoChange(bool checked);
    void saveLedSyncLockInfo();
    bool loadLedSyncLockInfo();
    void LedSyncLockInfoInit();
    void setLedSyncLockUIinit();
    void on_rbClockMode1_clicked(bool checked);
    void on_rbClockMode2_clicked(bool checked);

private:
    void readWidgets();
    void sendState();

    Ui::CFGLEDSyncLock *ui;
    LedSyncLockInfo record;
    bool uiLoading = false;
    // The clock mode shown: the last one sent, at first the form's.
    QRadioButton *shownClockMode = nullptr;
    // Sends `mode` when the link is open; otherwise tells the operator and shows the mode before.
    void sendClockMode(QRadioButton *chosen, int mode);
};
