#include "display/screenpower.h"

#include "display/screencommand.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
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

void ScreenPower::startWall(const ScreenCtrlInfo &info, bool on)
{
    ctrl = info;
    // Commands through the processor: with the chosen link down one refusal for the whole wall,
    // none started.
    if (!usesLocalPort() && !SendGate::allows())
        return;
    sendOn = on;
    sendIndex = 0;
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
    // The link went down during the sequence: the rest is not sent, and the operator hears which
    // screens stay as they were.
    if (!local && sendIndex < list.size() && LinkReach::linkDown()) {
        sendTimer->stop();
        const int first = sendIndex;
        sendIndex = 0;
        tellNotSwitched(first, list.size());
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
    if (sendIndex >= list.size()) {
        sendIndex = 0;
        sendTimer->stop();
    }
}

void ScreenPower::tellNotSwitched(int first, int count)
{
    QStringList screens;
    for (int i = first; i < count; ++i)
        screens << QString::number(i + 1);
    qWarning().noquote() << LOG_WHERE("ScreenPower::sendIntervalTimer") << "link down, screens"
                         << screens.join(QLatin1Char(',')) << "not switched";
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"),
                    QCoreApplication::translate("ScreenPower",
                                                "The link went down: screens %1 were not switched.")
                        .arg(screens.join(QLatin1String(", "))),
                    QMessageBox::Yes, QMessageBox::Yes);
}

void ScreenPower::checkSerialState()
{
    if (!serial->isOpen()) {
        checkTimer->stop();
        return;
    }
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
    if (screen >= 0 && screen < list.size())
        command = list.at(screen);
    else if (!ctrl.ctrlFlagA)
        return; // a custom protocol has no command for this screen
    if (local) {
        if (serial->isOpen())
            sendLocal(command);
    } else if (SendGate::allows()) {
        setScreenControlCMD(command);
    }
}

void ScreenPower::sendSingleScnCmd(int screen, bool on)
{
    sendScreen(on ? ctrl.openCmd : ctrl.closeCmd, screen);
}

void ScreenPower::sendSingleScnExpandCmd(int screen, int spare)
{
    if (spare < 0 || spare >= ScreenCtrlInfo::kExpand) {
        qWarning() << LOG_WHERE("ScreenPower::sendSingleScnExpandCmd") << "spare command" << spare << "outside 0-3";
        return;
    }
    sendScreen(ctrl.expandCmd[spare], screen);
}

void ScreenPower::setScreenControlCMD(QString command)
{
    command.remove(QLatin1Char(' '));
    qDebug() << LOG_WHERE("ScreenPower::setScreenControlCMD") << command;
    if (refused(command, ctrl.ctrlFlagB, "ScreenPower::setScreenControlCMD"))
        return;
    Commandlayer::sendScrCtrlCmd(ctrl.ctrlFlagB ? 1 : 0, command);
}

void ScreenPower::setScreenSerialInit()
{
    serial->close();
    serial->open(ctrl.COM, ctrl.BaudRate);
    serial->setHexMode(ctrl.ctrlFlagB);
}
