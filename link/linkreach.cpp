#include "link/linkreach.h"

#include "link/commandlayer.h"
#include "model/globals.h"

namespace LinkReach {

namespace {
bool chosenLink = false;
LinkState confirmedKind = LinkDisconnected;
bool awaitingCheck = false;
bool silentLink = false;
} // namespace

void reset()
{
    chosenLink = false;
    confirmedKind = LinkDisconnected;
    awaitingCheck = false;
    silentLink = false;
}

void setChosen(bool c)
{
    chosenLink = c;
}

bool chosen()
{
    return chosenLink;
}

void setConfirmed(LinkState kind)
{
    confirmedKind = kind;
    // A link that is down has nothing to be silent about.
    if (kind == LinkDisconnected)
        silentLink = false;
}

LinkState confirmed()
{
    return confirmedKind;
}

void setAwaiting(bool a)
{
    awaitingCheck = a;
}

bool awaiting()
{
    return awaitingCheck;
}

void setSilent(bool s)
{
    silentLink = s && confirmedKind != LinkDisconnected;
}

bool silent()
{
    return silentLink;
}

Shown shown()
{
    switch (confirmedKind) {
    case LinkNetwork:
        return silentLink ? Shown::Silent : Shown::Network;
    case LinkSerialPort:
        return silentLink ? Shown::Silent : Shown::SerialPort;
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
    return s == Shown::Down || s == Shown::Silent || awaitingCheck;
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

} // namespace LinkReach
