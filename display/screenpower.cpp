/*
 * Sends the on, off and spare commands of a wall record, either through the processor or out of a
 * local serial port. startWall() stores the record and starts a timer, and each timeout sends one
 * command from the list until the end is reached or the way to the wall is lost. Single-screen
 * commands skip the timer and use the record stored last, so setInfo() or startWall() has to come
 * first. Both kinds reset `ticks`, which a second timer counts up to close an idle port.
 */
#include "display/screenpower.h"

#include "display/screencommand.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/walldoor.h"
#include "link/serialport.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

namespace {

bool refused(const QString &command, bool hex, const char *where)
{
    // True means the caller must not send. The logged text is percent-encoded, except for blanks,
    // so control characters cannot break up the log line.
    if (ScreenCommand::acceptable(command, hex))
        return false;
    qWarning().noquote() << LOG_WHERE(where) << "command refused:"
                         << (hex ? "not hexadecimal digits and blanks" : "holds \"<\", \">\", \",\" or a control character")
                         << command.toUtf8().toPercentEncoding(" ");
    return true;
}

} // namespace

ScreenPower::ScreenPower(QObject *parent)
    : QObject(parent), serial(new SerialPort(this)), sendTimer(new QTimer(this)), checkTimer(new QTimer(this))
{
    connect(sendTimer, &QTimer::timeout, this, &ScreenPower::sendIntervalTimer);
    connect(checkTimer, &QTimer::timeout, this, &ScreenPower::checkSerialState);
}

ScreenPower::~ScreenPower() = default;

void ScreenPower::startWall(const ScreenCtrlInfo &info, bool on, int wall)
{
    setInfo(info, wall);
    // Commands through the processor: with the chosen link down, or the processor on another
    // wall, one refusal for the whole wall, none started.
    if (!usesLocalPort() && (!SendGate::allows() || !WallDoor::admits(wall, "ScreenPower::startWall")))
        return;
    sendOn = on;
    sendIndex = 0;
    // The first command goes out after one interval, not at once. The minimum of 1 ms keeps a zero
    // delay from firing on every pass of the event loop.
    sendTimer->start(qMax(1, ctrl.ctrlDelay));
}

bool ScreenPower::usesLocalPort(const ScreenCtrlInfo &info)
{
    // The link's own serial port is never taken over: its commands go through the processor.
    return info.usePcPort && info.COM != Commandlayer::getSerialInfo().portName;
}

void ScreenPower::openLocalPort()
{
    if (!serial->isOpen()) {
        serial->open(ctrl.COM, ctrl.BaudRate);
        serial->setHexMode(ctrl.ctrlFlagB);
    }
    serial->setHexMode(ctrl.ctrlFlagB);
    // Opening counts as activity, so a port opened just before a send gets the full idle time.
    ticks = 0;
    // An open port is watched until it has been idle for a second.
    if (serial->isOpen() && !checkTimer->isActive())
        checkTimer->start(kIdleTickMs);
}

void ScreenPower::sendLocal(const QString &command)
{
    if (refused(command, ctrl.ctrlFlagB, "ScreenPower::sendLocal"))
        return;
    serial->send(command);
}

void ScreenPower::sendIntervalTimer()
{
    const bool local = usesLocalPort();
    if (local)
        openLocalPort();
    ticks = 0;
    const QStringList &list = sendOn ? ctrl.openCmdB : ctrl.closeCmdB;
    // The link went down during the sequence, or the processor moved to another wall: the rest
    // is not sent, and the operator hears which screens stay as they were.
    const bool linkDown = !local && sendIndex < list.size() && LinkReach::linkDown();
    // The wall is asked about only while a processor command is still due and the link is up, so a
    // lost link is the reason reported first.
    const QString otherWall = local || sendIndex >= list.size() || linkDown ? QString() : WallDoor::whyNot(ctrlWall);
    if (linkDown || !otherWall.isEmpty()) {
        // Stopped and reset before the message, which waits for the operator: timeouts arriving
        // meanwhile would otherwise run this step again. `first` keeps the position for the text.
        sendTimer->stop();
        const int first = sendIndex;
        sendIndex = 0;
        tellNotSwitched(first, list.size(), otherWall);
        return;
    }
    if (sendIndex < list.size()) {
        const QString command = list.at(sendIndex);
        if (local)
            sendLocal(command);
        else
            setScreenControlCMD(command);
        ++sendIndex;
    }
    // Tested in the same step as the last send, so no extra timeout follows. An empty list ends
    // here on its first step with nothing sent.
    if (sendIndex >= list.size()) {
        sendIndex = 0;
        sendTimer->stop();
    }
}

void ScreenPower::tellNotSwitched(int first, int count, const QString &otherWall)
{
    QStringList screens;
    // Indexes count from 0 and screens from 1: stopping at index 2 of 6 lists screens 3, 4, 5, 6.
    for (int i = first; i < count; ++i)
        screens << QString::number(i + 1);
    const QString list = screens.join(QLatin1String(", "));
    qWarning().noquote() << LOG_WHERE("ScreenPower::sendIntervalTimer")
                         << (otherWall.isEmpty() ? QStringLiteral("link down") : otherWall) << "- screens" << list
                         << "not switched";
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"),
                    otherWall.isEmpty()
                        ? QCoreApplication::translate("ScreenPower", "The link went down: screens %1 were not switched.")
                              .arg(list)
                        : QCoreApplication::translate("ScreenPower", "%1 Screens %2 were not switched.").arg(otherWall, list),
                    QMessageBox::Yes, QMessageBox::Yes);
}

void ScreenPower::checkSerialState()
{
    // The port was closed by other means, so there is nothing left to watch.
    if (!serial->isOpen()) {
        checkTimer->stop();
        return;
    }
    // 100 ticks of 10 ms make the second of idling; a send in between starts the count again.
    if (++ticks >= kIdleTicks) {
        serial->close();
        checkTimer->stop();
        qDebug() << LOG_WHERE("ScreenPower::checkSerialState") << "screen-control port closed after" << ticks << "idle ticks";
    }
}

void ScreenPower::sendScreen(const QStringList &list, int screen)
{
    const bool local = usesLocalPort();
    if (local)
        openLocalPort();
    serial->setHexMode(ctrl.ctrlFlagB);
    ticks = 0;
    QString command;
    // The index is checked because the list may hold fewer commands than the wall has screens.
    if (screen >= 0 && screen < list.size())
        command = list.at(screen);
    else if (!ctrl.ctrlFlagA)
        return; // a custom protocol has no command for this screen
    if (local) {
        // If the port did not open, the command is dropped here.
        if (serial->isOpen())
            sendLocal(command);
    } else if (SendGate::allows() && WallDoor::admits(ctrlWall, "ScreenPower::sendScreen")) {
        setScreenControlCMD(command);
    }
}

void ScreenPower::sendSingleScnCmd(int screen, bool on)
{
    sendScreen(on ? ctrl.openCmd : ctrl.closeCmd, screen);
}

void ScreenPower::sendSingleScnExpandCmd(int screen, int spare)
{
    // `spare` indexes the array expandCmd, so it is checked before the access below.
    if (spare < 0 || spare >= ScreenCtrlInfo::kExpand) {
        qWarning() << LOG_WHERE("ScreenPower::sendSingleScnExpandCmd") << "spare command" << spare << "outside 0-3";
        return;
    }
    sendScreen(ctrl.expandCmd[spare], screen);
}

void ScreenPower::setScreenControlCMD(QString command)
{
    // Done before the check, so what is checked is exactly what is sent.
    command.remove(QLatin1Char(' '));
    qDebug() << LOG_WHERE("ScreenPower::setScreenControlCMD") << command;
    if (refused(command, ctrl.ctrlFlagB, "ScreenPower::setScreenControlCMD"))
        return;
    // A named object lasts until the function returns and so spans the send below; an unnamed
    // temporary would be gone before it.
    const WallDoor::Made made(ctrlWall);
    Commandlayer::sendScrCtrlCmd(ctrl.ctrlFlagB ? 1 : 0, command);
}

void ScreenPower::setScreenSerialInit()
{
    // openLocalPort() leaves an open port as it is, so a changed port name or baud rate needs this
    // close first.
    serial->close();
    serial->open(ctrl.COM, ctrl.BaudRate);
    serial->setHexMode(ctrl.ctrlFlagB);
}
