#include "app/appproject.h"

// Connecting, the processor's link confirmation and the initial data sync. The timers exist
// from construction on; their work comes with the connect buttons and the sync queue.

void Appproject::replyLinkState(const QStringList &) {}
void Appproject::setConnState() {}
void Appproject::timer_queryDevInfo() {}
void Appproject::timer_queryInputMainInfo() {}
