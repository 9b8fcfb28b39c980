#pragma once

// What the dialogs tell the operator when an action that needs the processor cannot be sent.
namespace SendGate {

// "Caution": nothing was sent, the processor is not connected or sending is locked. OK only.
void tellNotSent();

// `open` as given; when it is false the operator is told first.
inline bool openOrTell(bool open)
{
    if (!open)
        tellNotSent();
    return open;
}

} // namespace SendGate
