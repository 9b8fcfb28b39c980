#pragma once

// A query put on the link's queue the way the data sync's own queries go: past the gate, also
// while the link shows down. A test sends one after an action and waits to see it at the fake:
// what the action handed to the link before it has left by then. The program itself cannot
// push there: only the link and its tests see the queue's own side.
#include "link/queuebytes_p.h"

#include <QString>

namespace LinkQuery {

inline void sendPastTheGate(const QString &query)
{
    pushOutgoingQueue(query.toUtf8(), Outgoing::LinkQuery);
}

} // namespace LinkQuery
