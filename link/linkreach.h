#pragma once

#include "link/linkstate.h"

// Whether what the operator does can act on the processor: the one answer that the status bar
// and every gate (canvas, main window, dialogs, matrix and monitor tiles) ask. The main window
// keeps the facts it is made of: the link the operator chose, what the processor confirmed,
// whether a link check is still unanswered and whether the processor has gone silent; the
// control type and the send lock are read where they live. GUI thread only.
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
    // Up, but the processor has left queries unanswered.
    Silent,
};

// A new main window: no link chosen, none shown, nothing awaited.
void reset();

// The operator chose a link (login, LAN or serial button); stays set for the window's life.
void setChosen(bool chosen);
bool chosen();
// The link kind the status bar shows as confirmed (LinkDisconnected when none).
void setConfirmed(LinkState kind);
LinkState confirmed();
// A link check was sent and the processor has not answered it yet: the canvas waits for the
// processor's picture.
void setAwaiting(bool awaiting);
bool awaiting();
// The processor has left queries unanswered.
void setSilent(bool silent);
bool silent();

Shown shown();
// A link the operator chose that is not up: shown down, not yet confirmed or not answering.
// The demonstration and centralised control are never down.
bool linkDown();
// What an operator's action does now; the send lock comes first.
Reach reach();
// Whether what is handed to the link now reaches a processor: the gate forwards it and the
// chosen link is not down. For what has no local effect and reports success.
bool reachesProcessor();

} // namespace LinkReach
