#pragma once

#include "model/wallinfo.h"

#include <QObject>
#include <QString>

class QTimer;
class SerialPort;

// Switches a wall's display units on and off with the commands of its ScreenCtrlInfo: a whole
// wall as a sequence paced at the record's interval, or one screen at a time. Each command goes
// through the processor ("<extend,send,screen,control,...>"), made for the wall the record was
// given for and sent only while the processor stands on it, or, when the record says to use
// this computer's port, straight out of the screen-control serial port. The port closes after
// a second without sends. GUI thread only; the main window owns one.
class ScreenPower : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleTickMs = 10;
    static constexpr int kIdleTicks = 100; // ticks without a send before the port closes

    explicit ScreenPower(QObject *parent = nullptr);
    ~ScreenPower() override;

    // "Open" and "Shutdown": (re)start the whole-wall sequence of splice wall `wall` from its
    // first command.
    void startWall(const ScreenCtrlInfo &info, bool on, int wall);
    // The record, and its wall, the per-screen commands use until the next button.
    void setInfo(const ScreenCtrlInfo &info, int wall)
    {
        ctrl = info;
        ctrlWall = wall;
    }
    const ScreenCtrlInfo &info() const { return ctrl; }
    int wall() const { return ctrlWall; }

    // Whether commands take this computer's port: asked for, and not the port of the link.
    bool usesLocalPort() const { return usesLocalPort(ctrl); }
    // Whether `info`'s commands go out of this computer's own port rather than the processor.
    static bool usesLocalPort(const ScreenCtrlInfo &info);

    // For the owner and the tests: the sequence and idle timers are driven by these objects;
    // their slots below can also be called directly.
    QTimer *sequenceTimer() const { return sendTimer; }
    QTimer *idleTimer() const { return checkTimer; }
    SerialPort *port() const { return serial; }
    int step() const { return sendIndex; }
    int idleTicks() const { return ticks; }

public slots:
    // One step of the running sequence.
    void sendIntervalTimer();
    // One idle tick: closes the port after kIdleTicks ticks without a send.
    void checkSerialState();
    void sendSingleScnCmd(int screen, bool on);
    void sendSingleScnExpandCmd(int screen, int spare);
    // One command through the processor, blanks removed.
    void setScreenControlCMD(QString command);
    // Reopens the port with the record's settings.
    void setScreenSerialInit();

private:
    void sendScreen(const QStringList &list, int screen);
    void openLocalPort();
    void sendLocal(const QString &command);
    // Tells that the sequence's screens first+1 .. count were not switched: the link went down,
    // or (`otherWall`, the wall door's reason) the processor stands on another wall.
    void tellNotSwitched(int first, int count, const QString &otherWall);

    SerialPort *serial = nullptr;
    ScreenCtrlInfo ctrl;
    int ctrlWall = -1;
    QTimer *sendTimer = nullptr;
    int sendIndex = 0;
    bool sendOn = true;
    QTimer *checkTimer = nullptr;
    int ticks = 0;
};
