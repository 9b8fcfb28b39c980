#pragma once

#include "link/linkstate.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The link's state, kept once, and whether what the operator does can act on the processor: the
// one answer that the status bar, the command gate and every control ask. The main window keeps
// the facts it is made of: the link the operator chose, the link the loop runs, what the
// processor confirmed, whether a link check is still unanswered and whether the processor has
// gone silent; the control type and the send lock are read where they live. Written on the GUI
// thread; read also by the link loop's thread and by any thread that hands a text to the gate.
namespace LinkReach {

enum class Reach {
    // A chosen link is up and answering: the action acts and its texts go out.
    Sends,
    // No link chosen (the demonstration) or centralised control: the action keeps its local
    // effect, its texts go nowhere or are not forwarded.
    LocalOnly,
    // The link the operator chose is down, not yet confirmed or not answering: refused.
    LinkDown,
    // Sending is locked: refused and told as such.
    SendLocked,
};

// What the status bar shows of the link.
enum class Shown {
    Down,
    Network,
    SerialPort,
    // Up, but the processor has left queries or a link check unanswered for the watch's time,
    // or a read failed on its silence.
    Silent,
};

// A new main window: no link chosen, none shown, nothing awaited; the running link is kept.
void reset();

// The operator chose a link (login, LAN or serial button); stays set for the window's life.
void setChosen(bool chosen);
bool chosen();
// The link the loop runs: the last one asked of it (LinkDisconnected when none), or before
// any, the one of the link settings file.
void setRunning(LinkState kind);
LinkState running();
// The link the login chose, which the main window starts once it is shown.
void setLoginChoice(LinkState kind);
LinkState loginChoice();
// The link kind the processor confirmed (LinkDisconnected when none).
void setConfirmed(LinkState kind);
LinkState confirmed();
// A link check was sent and the processor has not answered it yet: the canvas waits for the
// processor's picture. On a confirmed link the check counts as any query: left unanswered, the
// processor shows silent.
void setAwaiting(bool awaiting);
bool awaiting();
// The processor has left queries unanswered.
void setSilent(bool silent);
bool silent();

// What the processor last said of the link ("linkstate"), as the link loop cut it from the bytes
// received: noted before the acknowledgements behind it are signalled, while the reply itself may
// still wait for the window (link/REPLYPATH.md). Forgotten at a link switch and by reset(). Any
// thread.
void setProcessorSaid(LinkState kind);
void forgetProcessorSaid();
// The processor's last word on the link was "disconnect". For an upload's next packet only: the
// window takes the link down when it applies the reply.
bool processorSaidDown();
// Messages the link loop dropped unsent since the program started: those waiting when the
// processor said the link is down, and those it took with no link to send them on.
quint64 notSent();
void noteNotSent(int count);
// The number of the last message queued for the processor (link/queuebytes.h): a sender's mark
// of what it handed last. A message sent at once, never queued, is marked by the one before it,
// which had left.
quint64 handedMark();
// The processor's word that the link is down dropped the messages numbered `first` to `last`
// (the one on its way and those waiting): they never leave. The link loop notes it.
void noteDroppedAtWord(quint64 first, quint64 last);
// Whether the message marked `mark` is among those the processor's last word dropped.
bool droppedAtWord(quint64 mark);

Shown shown();
// A link the operator chose that is not up: shown down, not yet confirmed or not answering.
// The demonstration and centralised control are never down.
bool linkDown();
// What an operator's action does now; the send lock comes first.
Reach reach();
// Whether what is handed to the link now reaches a processor: the gate forwards it and the
// chosen link is not down. For what has no local effect and reports success.
bool reachesProcessor();

// Whether the gate forwards an operator's text or raw frame now: none while the link is shown
// down, queries included. The link's own control texts and queries do not come this way.
bool gatePasses(const QByteArray &bytes, bool rawFrame);
// Called with each operator text (a raw frame as "raw frame" and its first bytes in hex) the gate
// refused because the link is down: a control sent without asking first. None by default; the
// tests set one that fails the test.
using RefusedText = void (*)(const QString &text);
void setRefusedTextHook(RefusedText hook);

// Tells when the chosen link turns down (the setters above, on the GUI thread): what is under
// way for the processor (an upload) stops there and says what was not written. Receivers connect
// queued, so they act outside the handler that changed the link.
class Watch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void wentDown();
    // A wait for the processor's answers (a read, an upload) ended on its silence: the watch
    // over its answers shows it silent until it answers. Connected directly, so the status bar
    // says so before the box that tells the end.
    void silenceNoted();
    // A wait ended on answers lost on the way while the processor answered what went after
    // them: the answers it owed so far are given up, not taken for its silence.
    void answersLostNoted();
};
Watch *watch();
// Called by such a wait, on the GUI thread, before it tells the operator.
void noteSilence();
void noteAnswersLost();

} // namespace LinkReach
