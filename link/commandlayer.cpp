#include "link/commandlayer.h"
#include "link/sendchecks.h"
#include "link/replykeys.h"

#include "link/linkreach.h"
#include "link/walldoor.h"

#include "link/queuebytes_p.h"
#include "model/logwhere.h"
#include "model/globals.h"
#include "link/logcategory.h"

#include <QtDebug>

namespace {
// Queries handed to the link (GUI thread; read by the main window's answer watch).
std::atomic<quint64> queryCount{0};
std::atomic<SendChecks::EraseStarted> eraseStarted{nullptr};
} // namespace

bool Commandlayer::sendLocked = false;

namespace {

enum class Bytes {
    Text,      // an operator's text
    Frame,     // an operator's raw frame (EDID, picture packets, the background colour)
    LinkQuery, // a query of the link's own sync
};

// The one door to the link loop: every text and raw frame for the processor is queued here.
// While the link is shown down nothing but the link's own queries passes, whichever control
// made it. A text that acts on a wall goes only while the processor stands on the wall it was
// made for (WallDoor). Raw frames go out in every link state and under centralised control
// (EDID); texts as the control type and the link allow.
void toTheLink(const QByteArray &bytes, Bytes kind)
{
    if (kind != Bytes::LinkQuery && !LinkReach::gatePasses(bytes, kind == Bytes::Frame))
        return;
    if (kind == Bytes::Text && !WallDoor::passes(QString::fromUtf8(bytes)))
        return;
    bool forward = kind == Bytes::Frame;
    switch (LinkReach::running()) {
    case LinkDisconnected:
        // The link loop discards what it pops while there is no link.
        forward = forward || Globals::appCtrlType;
        break;
    case LinkNetwork:
    case LinkSerialPort:
        forward = forward || (Globals::appCtrlType && sendEnabled);
        break;
    default:
        break;
    }
    if (!forward)
        return;
    pushOutgoingQueue(bytes, kind == Bytes::LinkQuery ? Outgoing::LinkQuery : Outgoing::Operator);
    if (kind != Bytes::Frame && SendChecks::alwaysAnswered(QString::fromLatin1(bytes.left(32))))
        ++queryCount;
    if (kind == Bytes::Text && SendChecks::startsErase(QString::fromLatin1(bytes.left(40)))) {
        if (const SendChecks::EraseStarted hook = eraseStarted.load())
            hook();
    }
}

} // namespace

void Commandlayer::UI_SendCmdToService(const QString &text)
{
    if (sendLocked)
        return;
    // Stream addresses may carry camera credentials: the log shows them without the password.
    qCDebug(lcLink).noquote() << "ToARM:" + CommandText::redactCredentials(text);
    toTheLink(text.toUtf8(), Bytes::Text);
}

void Commandlayer::sendLinkQuery(const LinkSync &, const QString &text)
{
    if (!SendChecks::isQuery(text)) {
        qCWarning(lcLink).noquote() << LOG_WHERE("Commandlayer::sendLinkQuery") << "not a query, refused:"
                                    << CommandText::redactCredentials(text);
        return;
    }
    if (sendLocked)
        return;
    qCDebug(lcLink).noquote() << "ToARM (link):" + text;
    toTheLink(text.toUtf8(), Bytes::LinkQuery);
}

bool SendChecks::isQuery(const QString &text)
{
    return text.startsWith(QLatin1String("<get,")) || text.startsWith(QLatin1String("<webget,"));
}

bool SendChecks::alwaysAnswered(const QString &text)
{
    for (const ReplyKeys::Key *row = ReplyKeys::begin(); row != ReplyKeys::end(); ++row) {
        if (row->alwaysAnswered && text.startsWith(QLatin1String(row->query)))
            return true;
    }
    return false;
}

quint64 SendChecks::queriesSent()
{
    return queryCount.load();
}

bool SendChecks::startsErase(const QString &text)
{
    return text.startsWith(QLatin1String("<config,board,output,banner,flash,"))
        || text.startsWith(QLatin1String("<config,board,output,backpic,flash,"));
}

void SendChecks::setEraseStartedHook(EraseStarted hook)
{
    eraseStarted = hook;
}

void Commandlayer::lockSendCommand()
{
    sendLocked = true;
}

void Commandlayer::unlockSendCommand()
{
    sendLocked = false;
}

void Commandlayer::setLinkState(LinkState state)
{
    LinkReach::setRunning(state);
    // The control text goes to the link loop, past the gate: lock and flags do not apply.
    QByteArray linkCmd;
    switch (state) {
    case LinkDisconnected:
        qCDebug(lcLink) << "commandlayer-----------------1";
        linkCmd = "<get,controlsys,sysstate,disconnect>";
        break;
    case LinkNetwork:
        qCDebug(lcLink) << "commandlayer-----------------2";
        linkCmd = "<get,controlsys,sysstate,network>";
        break;
    case LinkSerialPort:
        qCDebug(lcLink) << "commandlayer-----------------3";
        linkCmd = "<get,controlsys,sysstate,serialport>";
        break;
    default:
        break;
    }
    // The switch goes to the loop's control queue, which it takes before the next message; the
    // text itself waits in the outgoing queue in the order it was handed, behind what went
    // before the switch and ahead of what follows. The disconnect text is never sent.
    if (!linkCmd.isEmpty()) {
        pushControlQueue(linkCmd);
        if (state != LinkDisconnected && outgoingQueue)
            outgoingQueue->pushToQueue(linkCmd);
    }
    // A link check is answered like a query: one left unanswered shows as silence.
    if (state == LinkNetwork || state == LinkSerialPort)
        ++queryCount;
    qCDebug(lcLink).noquote() << "linkCmd:" + QString::fromLatin1(linkCmd);
}

LinkState Commandlayer::getLinkState()
{
    return LinkReach::running();
}

bool Commandlayer::isSendOpen()
{
    const LinkState state = LinkReach::running();
    return !sendLocked && Globals::appCtrlType && sendEnabled
        && (state == LinkNetwork || state == LinkSerialPort);
}

void Commandlayer::sendBuffDirect(const char *buff, int bufLen)
{
    if (!buff || bufLen <= 0)
        return;
    toTheLink(QByteArray(buff, bufLen), Bytes::Frame);
}

void Commandlayer::sendForwardCommand(const uint8_t *dirData, int dirLen)
{
    sendBuffDirect(reinterpret_cast<const char *>(dirData), dirLen);
}

void Commandlayer::StopThread()
{
    qCDebug(lcLink) << "StopThread......";
}

void Commandlayer::sendGetMachineLinkInfo()
{
    // Only while the control type is off, which is exactly when the gate forwards nothing.
    if (!Globals::appCtrlType)
        UI_SendCmdToService(QStringLiteral("<get,linkstate>"));
}
