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

Reach reach()
{
    // Centralised control: the gate forwards nothing, every control keeps its local effect.
    if (!Globals::appCtrlType)
        return Reach::LocalOnly;
    // The demonstration: nothing that is sent reaches a processor.
    if (!chosenLink)
        return Reach::LocalOnly;
    const Shown s = shown();
    if (s == Shown::Down || s == Shown::Silent || awaitingCheck)
        return Reach::LinkDown;
    if (Commandlayer::isSendLocked())
        return Reach::SendLocked;
    return Reach::Sends;
}

} // namespace LinkReach
