#include "app/appproject.h"

#include "link/commandlayer.h"
#include "link/linkstate.h"

// Connecting, the processor's link confirmation and the initial data sync. The timers exist
// from construction on; their work comes with the connect buttons and the sync queue.

void Appproject::replyLinkState(const QStringList &) {}
void Appproject::setConnState() {}
void Appproject::timer_queryDevInfo() {}
void Appproject::timer_queryInputMainInfo() {}

// The processor answers a re-asserted link with its link state, which starts the data sync.
void Appproject::slot_setScnWallSync()
{
    if (confirmedLinkState == LinkNetwork)
        Commandlayer::setLinkState(LinkNetwork);
    else if (confirmedLinkState == LinkSerialPort)
        Commandlayer::setLinkState(LinkSerialPort);
    emit sigMainSetLinkState();
    linkConfirmPending = true;
}
