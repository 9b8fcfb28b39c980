#include "link/linkreach.h"

#include "link/commandlayer.h"
#include "link/queuebytes_p.h"
#include "model/globals.h"

#include <atomic>
#include <mutex>

namespace LinkReach {

namespace {
std::atomic<bool> chosenLink{false};
std::atomic<int> runningKind{LinkDisconnected};
std::atomic<int> loginKind{LinkDisconnected};
std::atomic<int> confirmedKind{LinkDisconnected};
std::atomic<bool> awaitingCheck{false};
std::atomic<bool> silentLink{false};
// -1: nothing said since the last switch.
std::atomic<int> processorWord{-1};
std::atomic<quint64> notSentCount{0};
std::atomic<RefusedText> refusedHook{nullptr};
// The messages the processor's last word dropped, by their numbers; none when first > last.
std::mutex droppedLock;
quint64 droppedFirst = 1;
quint64 droppedLast = 0;
} // namespace

Watch *watch()
{
    static Watch *const w = new Watch;
    return w;
}

void noteSilence()
{
    emit watch()->silenceNoted();
}

void noteAnswersLost()
{
    emit watch()->answersLostNoted();
}

namespace {
// Runs a setter and tells when it turned the link down.
template <class Change>
void changing(Change change)
{
    const bool wasDown = linkDown();
    change();
    if (!wasDown && linkDown())
        emit watch()->wentDown();
}
} // namespace

void reset()
{
    chosenLink = false;
    confirmedKind = LinkDisconnected;
    awaitingCheck = false;
    silentLink = false;
    processorWord = -1;
}

void setProcessorSaid(LinkState kind)
{
    processorWord = kind;
}

void forgetProcessorSaid()
{
    processorWord = -1;
}

quint64 notSent()
{
    return notSentCount.load();
}

void noteNotSent(int count)
{
    if (count > 0)
        notSentCount += quint64(count);
}

quint64 handedMark()
{
    return outgoingQueue ? outgoingQueue->counts().queued : 0;
}

void noteDroppedAtWord(quint64 first, quint64 last)
{
    std::lock_guard<std::mutex> guard(droppedLock);
    droppedFirst = first;
    droppedLast = last;
}

bool droppedAtWord(quint64 mark)
{
    std::lock_guard<std::mutex> guard(droppedLock);
    return mark >= droppedFirst && mark <= droppedLast;
}

bool processorSaidDown()
{
    return processorWord.load() == LinkDisconnected;
}

void setChosen(bool c)
{
    changing([c] { chosenLink = c; });
}

bool chosen()
{
    return chosenLink;
}

void setRunning(LinkState kind)
{
    runningKind = kind;
}

LinkState running()
{
    return LinkState(runningKind.load());
}

void setLoginChoice(LinkState kind)
{
    loginKind = kind;
}

LinkState loginChoice()
{
    return LinkState(loginKind.load());
}

void setConfirmed(LinkState kind)
{
    changing([kind] {
        confirmedKind = kind;
        // A link that is down has nothing to be silent about.
        if (kind == LinkDisconnected)
            silentLink = false;
    });
}

LinkState confirmed()
{
    return LinkState(confirmedKind.load());
}

void setAwaiting(bool a)
{
    changing([a] { awaitingCheck = a; });
}

bool awaiting()
{
    return awaitingCheck;
}

void setSilent(bool s)
{
    changing([s] { silentLink = s && confirmedKind != LinkDisconnected; });
}

bool silent()
{
    return silentLink;
}

Shown shown()
{
    // A check on a confirmed link that waits for its answer is not silence by itself: the
    // processor answers it behind what it still owes, and the watch over its answers tells when
    // it is silent.
    const bool unanswered = silentLink;
    switch (confirmedKind.load()) {
    case LinkNetwork:
        return unanswered ? Shown::Silent : Shown::Network;
    case LinkSerialPort:
        return unanswered ? Shown::Silent : Shown::SerialPort;
    default:
        return Shown::Down;
    }
}

bool linkDown()
{
    // Centralised control and the demonstration are not down: their controls act locally.
    if (!Globals::appCtrlType || !chosenLink)
        return false;
    const Shown s = shown();
    return s == Shown::Down || s == Shown::Silent;
}

bool reachesProcessor()
{
    return Commandlayer::isSendOpen() && !linkDown();
}

Reach reach()
{
    // Nothing passes the gate while it is locked, whatever the link.
    if (Commandlayer::isSendLocked())
        return Reach::SendLocked;
    if (linkDown())
        return Reach::LinkDown;
    // Centralised control: the gate forwards nothing. The demonstration: nothing that is sent
    // reaches a processor.
    if (!Globals::appCtrlType || !chosenLink)
        return Reach::LocalOnly;
    return Reach::Sends;
}

bool gatePasses(const QByteArray &bytes, bool rawFrame)
{
    if (!linkDown())
        return true;
    if (const RefusedText hook = refusedHook.load())
        hook(rawFrame ? QStringLiteral("raw frame ") + QString::fromLatin1(bytes.left(16).toHex(' '))
                      : QString::fromUtf8(bytes));
    return false;
}

void setRefusedTextHook(RefusedText hook)
{
    refusedHook = hook;
}

} // namespace LinkReach
