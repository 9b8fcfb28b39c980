#pragma once

// A query put on the link's queue the way the data sync's own queries go: past the gate, also
// while the link shows down. A test sends one after an action and waits to see it at the fake:
// what the action handed to the link before it has left by then.
#include "link/queuebytes.h"

#include <QString>

namespace LinkQuery {

inline void sendPastTheGate(const QString &query)
{
    pushOutgoingQueue(query.toUtf8(), Outgoing::LinkQuery);
}

} // namespace LinkQuery
