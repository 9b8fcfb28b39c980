/*
 * Sets the starting values of areas and switchers, and moves the wall's records to and from a
 * QDataStream. Four record types take their field order from RecordFields, while FusionInfo and
 * SwitcherInfo spell theirs out here, once for each direction. Every reader goes through
 * readRecord, which hands the lambda a record t to fill.
 */
#include "model/screeninfo.h"

#include "model/recordfields.h"
#include "model/recordread.h"

#include <QCoreApplication>

using StreamUtil::readRecord;

CBDInfo CBDInfo::makeDefault(int n)
{
    CBDInfo r;
    r.name = QStringLiteral("Area ") + QString::number(n);
    r.boardId = n - 1;
    // Each area takes the next four inputs, counted from 1: area 1 gets 1 to 4, area 2 gets 5 to
    // 8.
    for (int i = 0; i < kPorts; ++i)
        r.boardInput[i] = 4 * (n - 1) + 1 + i;
    // Ring inputs count downwards, 32 for area 1 and 31 for area 2, so n above 32 gives zero or
    // less. The other ports keep 0.
    r.ringIn[0] = 33 - n;
    return r;
}

SwitcherInfo SwitcherInfo::makeDefault(int index, int ringIn, int triggerInputCh, int triggerOutputCh,
                                       int prepareChannel, int curDisplayCh, int switcherBoardId)
{
    SwitcherInfo r;
    r.id = index;
    // The id counts from 0 but the name from 1, so index 0 becomes "Switcher 1" in the language
    // loaded at the time of the call.
    r.name = QCoreApplication::translate("QObject", "Switcher ") + QString::number(index + 1);
    r.ringIn = ringIn;
    r.triggerInputCh = triggerInputCh;
    r.triggerOutputCh = triggerOutputCh;
    r.prepareChannel = prepareChannel;
    r.curDisplayCh = curDisplayCh;
    r.switcherBoardId = switcherBoardId;
    return r;
}

// The fields and their stored order are the records' lists (model/recordfields.h).
QDataStream &operator<<(QDataStream &s, const ScreenLine &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, ScreenLine &r)
{
    return readRecord(s, r, [&s](ScreenLine &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const ScreenChar &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, ScreenChar &r)
{
    return readRecord(s, r, [&s](ScreenChar &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const ScreenInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, ScreenInfo &r)
{
    return readRecord(s, r, [&s](ScreenInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const CBDInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, CBDInfo &r)
{
    return readRecord(s, r, [&s](CBDInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const FusionInfo &r)
{
    // The stream carries no field names, so this order and the reader's must stay identical.
    return s << r.fusionParamA << r.seamNo << r.widthProportion << r.fusionWidth << r.fusionParamB
             << r.fusionParamC;
}

QDataStream &operator>>(QDataStream &s, FusionInfo &r)
{
    return readRecord(s, r, [&s](FusionInfo &t) {
        s >> t.fusionParamA >> t.seamNo >> t.widthProportion >> t.fusionWidth >> t.fusionParamB
            >> t.fusionParamC;
    });
}

QDataStream &operator<<(QDataStream &s, const SwitcherInfo &r)
{
    return s << r.id << r.name << r.switcherOn << r.ringIn << r.triggerInputCh << r.triggerOutputCh
             << r.prepareChannel << r.curDisplayCh << r.switcherBoardId << r.switcherType << r.used
             << r.window;
}

QDataStream &operator>>(QDataStream &s, SwitcherInfo &r)
{
    return readRecord(s, r, [&s](SwitcherInfo &t) {
        // A field added here must also go into the writer at the same place, and entries stored
        // before that no longer line up.
        s >> t.id >> t.name >> t.switcherOn >> t.ringIn >> t.triggerInputCh >> t.triggerOutputCh
            >> t.prepareChannel >> t.curDisplayCh >> t.switcherBoardId >> t.switcherType >> t.used
            >> t.window;
    });
}
