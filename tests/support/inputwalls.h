#pragma once

// Splice walls with hand-made input lists for the tests of the input panels, the input
// context menu and the input property steps. Header only.

#include "model/globals.h"

#include <QList>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(InputInfo)

namespace InputWalls {

// Source kinds and board types the tests name.
enum Source { VGA = 1, AV = 2, YPbPr = 3, DVI = 4, HDMI = 5, SDI = 6, IPStream = 7, DP = 8, SVideo = 10 };

inline InputInfo input(int source, int index, bool state = true, int type = 0)
{
    InputInfo in;
    in.source = source;
    in.index = index;
    in.channel = index + 1;
    in.type = type;
    in.state = state;
    in.name = QStringLiteral("in %1").arg(index);
    return in;
}

// The splice walls with these channel lists; `current` becomes the current wall. The sharing
// settings start off and one processor per wall is assumed.
inline void setWalls(const QList<QList<InputInfo>> &walls, int current = 0)
{
    Globals::wallInputList.clear();
    for (const QList<InputInfo> &inputs : walls) {
        WallInputInfo w;
        w.inputs = inputs;
        w.channelCount = inputs.size();
        Globals::wallInputList << w;
    }
    Globals::spliceNumber = walls.size();
    Globals::currSWallIndex = current;
    Globals::isCBDShareInCh = false;
    Globals::hasCBDWindow = false;
    Globals::cbdSource = 0;
    Globals::mulitMachineSplice = true;
    Globals::streamDecList.clear();
}

// Decoder records for the given input indexes, split mode 0.
inline void setDecoders(const QList<int> &inputIndexes)
{
    Globals::streamDecList.clear();
    for (int index : inputIndexes) {
        StreamDecInfo d;
        d.inputIndex = index;
        for (int s = 0; s < StreamDecInfo::SlotCount; ++s)
            d.streams << IPCStreamInfo::emptySlot();
        Globals::streamDecList << d;
    }
}

} // namespace InputWalls
