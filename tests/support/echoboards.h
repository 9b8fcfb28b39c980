#pragma once

// Preview boards of the tests: header only, for tests that link the model.

#include "model/boardinfo.h"
#include "model/globals.h"

#include <QList>
#include <QString>

namespace EchoBoards {

// A board at address (e.g. "127.0.0.1:PORT") with the given split mode; sub-channels with a
// non-empty list in channelLists are enabled with it, the others stay off.
inline PrevEchoInfo board(const QString &address, int splitMode, const QList<QList<int>> &channelLists)
{
    PrevEchoInfo b;
    b.ip = address;
    b.showMode = splitMode;
    for (int s = 0; s < PrevEchoInfo::StreamCount; ++s) {
        if (s < channelLists.size() && !channelLists.at(s).isEmpty()) {
            b.streams[size_t(s)].enabled = true;
            b.streams[size_t(s)].channels = channelLists.at(s);
        }
    }
    return b;
}

// Replaces the store's boards (in memory; no file is written).
inline void use(const QList<PrevEchoInfo> &boards)
{
    Globals::prevEchoList = boards;
}

} // namespace EchoBoards
