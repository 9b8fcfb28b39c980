#include "model/windowinfo.h"

#include "model/blockstream.h"
#include "model/recordread.h"
#include "model/streamutil.h"

using StreamUtil::readRecord;

namespace {

// The stored order of the fields. Windows make up most of a store (every scene keeps its
// wall's windows), so each record is one block on the stream.
const auto windowFields = [](auto &r, auto &visit) {
    visit(r.inputINdex, r.winId, r.rectC, r.winRect, r.rectD, r.rectB, r.lock, r.winFlagB, r.winFlagC,
          r.cbdState, r.cbdIndex, r.winParam, r.preview, r.infoState, r.subChannel, r.switcherState,
          r.switcherIndex, r.splitMode);
};

const auto childFields = [](auto &r, auto &visit) {
    visit(r.sourceInput, r.childIndex, r.subRectC, r.requestRect, r.subRectD, r.childRect, r.subFlagA,
          r.subFlagB, r.subFlagC, r.subParam, r.subParam2, r.parentId, r.subChannel);
};

} // namespace

QDataStream &operator<<(QDataStream &s, const WindowInfo &r)
{
    return StreamUtil::writeBlock(s, r, windowFields);
}

QDataStream &operator>>(QDataStream &s, WindowInfo &r)
{
    return readRecord(s, r, [&s](WindowInfo &t) { StreamUtil::readBlock(s, t, windowFields); });
}

QDataStream &operator<<(QDataStream &s, const SubWindowInfo &r)
{
    return StreamUtil::writeBlock(s, r, childFields);
}

QDataStream &operator>>(QDataStream &s, SubWindowInfo &r)
{
    return readRecord(s, r, [&s](SubWindowInfo &t) { StreamUtil::readBlock(s, t, childFields); });
}

QDataStream &operator<<(QDataStream &s, const StoreWinInfo &r)
{
    s << r.winInfo;
    StreamUtil::writeList(s, r.subWinList);
    return s;
}

QDataStream &operator>>(QDataStream &s, StoreWinInfo &r)
{
    // The window is read straight into the copy that readRecord keeps or drops.
    return readRecord(s, r, [&s](StoreWinInfo &t) {
        StreamUtil::readBlock(s, t.winInfo, windowFields);
        StreamUtil::readList(s, t.subWinList);
    });
}
