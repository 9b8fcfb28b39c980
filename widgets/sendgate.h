#pragma once

// What the dialogs tell the operator when an action that needs the processor cannot be sent.
namespace SendGate {

// "Caution": nothing was sent, the processor is not connected or sending is locked. OK only.
void tellNotSent();

// Whether a dialog's action may go on (LinkReach): it reaches the processor, or it keeps its
// local effect (the demonstration, centralised control). False, once the operator was told,
// while the chosen link is down (the link refusal) or sending is locked (tellNotSent).
bool allows();

} // namespace SendGate
