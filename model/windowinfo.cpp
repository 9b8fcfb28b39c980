#include "model/windowinfo.h"

#include "model/recordread.h"
#include "model/streamutil.h"

using StreamUtil::readRecord;

QDataStream &operator<<(QDataStream &s, const WindowInfo &r)
{
    s << r.inputINdex << r.winId;
    s << r.rectC << r.winRect << r.rectD << r.rectB;
    s << r.lock << r.winFlagB << r.winFlagC << r.cbdState;
    s << r.cbdIndex << r.winParam << r.preview << r.infoState << r.subChannel << r.switcherState
      << r.switcherIndex << r.splitMode;
    return s;
}

QDataStream &operator>>(QDataStream &s, WindowInfo &r)
{
    return readRecord(s, r, [&s](WindowInfo &t) {
        s >> t.inputINdex >> t.winId;
        s >> t.rectC >> t.winRect >> t.rectD >> t.rectB;
        s >> t.lock >> t.winFlagB >> t.winFlagC >> t.cbdState;
        s >> t.cbdIndex >> t.winParam >> t.preview >> t.infoState >> t.subChannel >> t.switcherState
            >> t.switcherIndex >> t.splitMode;
    });
}

QDataStream &operator<<(QDataStream &s, const SubWindowInfo &r)
{
    s << r.sourceInput << r.childIndex;
    s << r.subRectC << r.requestRect << r.subRectD << r.childRect;
    s << r.subFlagA << r.subFlagB << r.subFlagC;
    s << r.subParam << r.subParam2 << r.parentId << r.subChannel;
    return s;
}

QDataStream &operator>>(QDataStream &s, SubWindowInfo &r)
{
    return readRecord(s, r, [&s](SubWindowInfo &t) {
        s >> t.sourceInput >> t.childIndex;
        s >> t.subRectC >> t.requestRect >> t.subRectD >> t.childRect;
        s >> t.subFlagA >> t.subFlagB >> t.subFlagC;
        s >> t.subParam >> t.subParam2 >> t.parentId >> t.subChannel;
    });
}

QDataStream &operator<<(QDataStream &s, const StoreWinInfo &r)
{
    s << r.winInfo;
    StreamUtil::writeList(s, r.subWinList);
    return s;
}

QDataStream &operator>>(QDataStream &s, StoreWinInfo &r)
{
    return readRecord(s, r, [&s](StoreWinInfo &t) {
        s >> t.winInfo;
        StreamUtil::readList(s, t.subWinList);
    });
}
