#pragma once

#include "model/blockstream.h"
#include "model/inputinfo.h"
#include "model/screeninfo.h"
#include "model/streamutil.h"
#include "model/wallinfo.h"
#include "model/windowinfo.h"

#include <array>

// The fields of the wall's records, each listed once in stored order: the stream operators write
// and read them from these lists, and the store stamps, compares and copies them by the same lists
// (model/globals.h, "The order of writes"), so a field added to a list is stored and stamped alike.
//
// `xxxFields(visit)` calls `visit(prefix, name, get, flags)` for each field: `get(record)` gives
// the field of a record (const or not), `prefix` and `name` name it ("bannerInfo.", "showSize").
namespace RecordFields {

enum Flag : unsigned {
    Plain = 0,
    NotStored = 1,  // not in the stored bytes
    ClientOnly = 2, // the processor never reports it: the operator's (or the client's), no report writes it
    Derived = 4,    // computed from other fields by the store
    Identity = 8,   // the record's place in its list, set with the list: no one edits it
    Items = 16,     // a list whose items have fields of their own (the screens, the CBD areas)
    Windows = 32,   // the canvas's windows, under their own stamps (Globals::stampWindow)
};

} // namespace RecordFields

#define RECORD_FIELD(member, flags) \
    "", #member, [](auto &r_) -> auto & { return r_.member; }, unsigned(flags)

// A nested record's list inside another: each field named `prefix` + its own name.
#define RECORD_NESTED(list, member, prefix, visit)                                                     \
    list([&visit](const char *, const char *name_, auto get_, unsigned flags_) {                      \
        visit(prefix, name_, [get_](auto &r_) -> auto & { return get_(r_.member); }, flags_);          \
    })

namespace RecordFields {

template<typename V>
void screenLineFields(V &&v)
{
    v(RECORD_FIELD(left, Plain));
    v(RECORD_FIELD(top, Plain));
    v(RECORD_FIELD(width, Plain));
    v(RECORD_FIELD(height, Plain));
    v(RECORD_FIELD(horizontal, Plain));
    v(RECORD_FIELD(color, Plain));
    v(RECORD_FIELD(shown, Plain));
}

template<typename V>
void screenCharFields(V &&v)
{
    v(RECORD_FIELD(burnLeft, Plain));
    v(RECORD_FIELD(burnTop, Plain));
    v(RECORD_FIELD(width, Plain));
    v(RECORD_FIELD(height, Plain));
    v(RECORD_FIELD(left, Plain));
    v(RECORD_FIELD(top, Plain));
    v(RECORD_FIELD(shown, Plain));
}

// Stored order differs from the declaration: machineId and windowsPerScreen are swapped, and
// the resolution group is index, height, width, code.
template<typename V>
void screenFields(V &&v)
{
    v(RECORD_FIELD(cardIndex, Plain));
    v(RECORD_FIELD(windowsPerScreen, Plain));
    v(RECORD_FIELD(machineId, Plain));
    v(RECORD_FIELD(subMode, Plain));
    v(RECORD_FIELD(channels, Plain));
    v(RECORD_FIELD(gridRect, Plain));
    v(RECORD_FIELD(screenParamA, Plain));
    v(RECORD_FIELD(colorValues, ClientOnly));
    v(RECORD_FIELD(screenEnabled, Plain));
    v(RECORD_FIELD(screenParamE, Plain));
    v(RECORD_FIELD(resolutionIndex, Plain));
    v(RECORD_FIELD(outputHeight, Plain));
    v(RECORD_FIELD(outputWidth, Plain));
    v(RECORD_FIELD(resolutionCode, Plain));
    v(RECORD_FIELD(fusionRect, Derived));
    // The screen markers: the processor shows them as told and never reports them.
    v(RECORD_FIELD(lines, ClientOnly));
    v(RECORD_FIELD(chars, ClientOnly));
    v(RECORD_FIELD(screenParamB, NotStored));
    v(RECORD_FIELD(screenParamC, NotStored));
    v(RECORD_FIELD(screenParamD, NotStored));
}

template<typename V>
void cbdFields(V &&v)
{
    v(RECORD_FIELD(name, Plain));
    v(RECORD_FIELD(boardId, Plain));
    v(RECORD_FIELD(machineId, Plain));
    v(RECORD_FIELD(used, Plain));
    v(RECORD_FIELD(levelMask, Plain));
    v(RECORD_FIELD(window, Plain));
    v(RECORD_FIELD(boardInput, Plain));
    v(RECORD_FIELD(ringIn, Plain));
    v(RECORD_FIELD(levelCount, Plain));
    v(RECORD_FIELD(ringInMachine, Plain));
    v(RECORD_FIELD(cbdParam, Plain));
}

template<typename V>
void bannerFields(V &&v)
{
    v(RECORD_FIELD(location, Plain));
    v(RECORD_FIELD(showSize, Plain));
    v(RECORD_FIELD(charRect, Plain));
    v(RECORD_FIELD(font, Plain));
    v(RECORD_FIELD(textLines, Plain));
    v(RECORD_FIELD(backColor, Plain));
    v(RECORD_FIELD(charColor, Plain));
    v(RECORD_FIELD(backTransparent, Plain));
    v(RECORD_FIELD(rollEnable, Plain));
    v(RECORD_FIELD(rollSpeed, Plain));
    v(RECORD_FIELD(matrixCh, Plain));
    v(RECORD_FIELD(bannerParam, Plain));
}

template<typename V>
void screenCtrlFields(V &&v)
{
    v(RECORD_FIELD(openCmd, Plain));
    v(RECORD_FIELD(closeCmd, Plain));
    v(RECORD_FIELD(expandCmd, Plain));
    v(RECORD_FIELD(expandName, Plain));
    v(RECORD_FIELD(ctrlDelay, Plain));
    v(RECORD_FIELD(protocolIndex, Plain));
    v(RECORD_FIELD(ctrlFlagA, Plain));
    v(RECORD_FIELD(ctrlFlagB, Plain));
    v(RECORD_FIELD(COM, Plain));
    v(RECORD_FIELD(BaudRate, Plain));
    v(RECORD_FIELD(usePcPort, Plain));
    v(RECORD_FIELD(openCmdB, Plain));
    v(RECORD_FIELD(closeCmdB, Plain));
}

template<typename V>
void matrixCtrlFields(V &&v)
{
    v(RECORD_FIELD(vgaInterval, Plain));
    v(RECORD_FIELD(vgaProtocol, Plain));
    v(RECORD_FIELD(vgaMachineId, Plain));
    v(RECORD_FIELD(avInterval, Plain));
    v(RECORD_FIELD(avProtocol, Plain));
    v(RECORD_FIELD(avMachineId, Plain));
    v(RECORD_FIELD(COM, Plain));
    v(RECORD_FIELD(BaudRate, Plain));
    v(RECORD_FIELD(useSerialPort, Plain));
    v(RECORD_FIELD(hdmiInterval, Plain));
    v(RECORD_FIELD(hdmiProtocol, Plain));
    v(RECORD_FIELD(hdmiMachineId, Plain));
    v(RECORD_FIELD(matrixKind, Plain));
    v(RECORD_FIELD(customerMatrix, Plain));
    v(RECORD_FIELD(matrixFlagA, Plain));
    v(RECORD_FIELD(independentCtrl, Plain));
    v(RECORD_FIELD(videoMatrix, Plain));
    v(RECORD_FIELD(wallIndex, Plain));
}

// Stored order differs from the declaration: the background picture follows its flag inline,
// and the shield widths are stored horizontal first.
template<typename V>
void wallFields(V &&v)
{
    // The Enable flag and the name: the Function dialog's; the processor names no wall.
    v(RECORD_FIELD(active, ClientOnly));
    v(RECORD_FIELD(name, ClientOnly));
    v(RECORD_FIELD(workIndex, Identity));
    v(RECORD_FIELD(wallWidth, Derived));
    v(RECORD_FIELD(wallHeight, Derived));
    v(RECORD_FIELD(spliceType, Plain));
    v(RECORD_FIELD(boardGeneration, Plain));
    v(RECORD_FIELD(chassisIndex, Plain));
    v(RECORD_FIELD(startChannel, Plain));
    v(RECORD_FIELD(columns, Plain));
    v(RECORD_FIELD(rows, Plain));
    v(RECORD_FIELD(windowsPerScreen, Plain));
    v(RECORD_FIELD(resolutionIndex, Plain));
    v(RECORD_FIELD(auxWidth, Plain));
    v(RECORD_FIELD(auxHeight, Plain));
    v(RECORD_FIELD(outputWidth, Plain));
    v(RECORD_FIELD(outputHeight, Plain));
    v(RECORD_FIELD(backpicMode, Plain));
    v(RECORD_FIELD(backpicFlag, Plain));
    v(RECORD_FIELD(backpicInfo.origin, Plain));
    v(RECORD_FIELD(backpicInfo.picRect, Plain));
    v(RECORD_FIELD(backpicInfo.backpicSize, Plain));
    v(RECORD_FIELD(backpicInfo.matrixCh, Plain));
    v(RECORD_FIELD(backpicInfo.picParam, Plain));
    v(RECORD_FIELD(osdMode, Plain));
    v(RECORD_FIELD(osdFlag, Plain));
    RECORD_NESTED(bannerFields, bannerInfo, "bannerInfo.", v);
    v(RECORD_FIELD(screenParam, Plain));
    v(RECORD_FIELD(wallParamA, Plain));
    v(RECORD_FIELD(shieldHWidth, Plain));
    v(RECORD_FIELD(shieldVWidth, Plain));
    v(RECORD_FIELD(wallParamD, Plain));
    v(RECORD_FIELD(wallParamE, Plain));
    v(RECORD_FIELD(wallFlagA, Plain));
    v(RECORD_FIELD(autoCalculate, Plain));
    v(RECORD_FIELD(autoSaveMode, Plain));
    v(RECORD_FIELD(autoSaveIndex, Plain));
    v(RECORD_FIELD(wallFlagC, Plain));
    RECORD_NESTED(screenCtrlFields, ctrlInfo, "ctrlInfo.", v);
    RECORD_NESTED(matrixCtrlFields, matrixCtrlInfo, "matrixCtrlInfo.", v);
    v(RECORD_FIELD(cbdList, Items));
    v(RECORD_FIELD(screenList, Items));
    v(RECORD_FIELD(winList, Windows));
    v(RECORD_FIELD(fusionList, Derived));
    v(RECORD_FIELD(switcherList, Plain));
}

// An input's text overlay.
template<typename V>
void inputOsdFields(V &&v)
{
    v(RECORD_FIELD(text, Plain));
    v(RECORD_FIELD(location, Plain));
    v(RECORD_FIELD(backColor, Plain));
    v(RECORD_FIELD(transparency, Plain));
    v(RECORD_FIELD(fontSize, Plain));
    v(RECORD_FIELD(fontColor, Plain));
}

// Stored order differs from the declaration: the colour values follow the machine, and the
// board report is split over three places (its basic block after the sub-window names, its
// window block and DDC block after the extra names).
template<typename V>
void inputFields(V &&v)
{
    v(RECORD_FIELD(source, Plain));
    // The input channel table's columns: the processor is told them and never reports them.
    v(RECORD_FIELD(channel, ClientOnly));
    v(RECORD_FIELD(index, ClientOnly));
    v(RECORD_FIELD(boardID, Plain));
    v(RECORD_FIELD(machineID, Plain));
    v(RECORD_FIELD(colorValues, Plain));
    v(RECORD_FIELD(type, Plain));
    v(RECORD_FIELD(name, Plain));
    v(RECORD_FIELD(ipsSplitModel, Plain));
    v(RECORD_FIELD(state, Plain));
    v(RECORD_FIELD(winSize, Plain));
    v(RECORD_FIELD(conSize, Plain));
    v(RECORD_FIELD(inputParam, Plain));
    RECORD_NESTED(inputOsdFields, osdInfo, "osdInfo.", v);
    v(RECORD_FIELD(subWinNames, Plain));
    v(RECORD_FIELD(boardInfo.basic, Plain));
    v(RECORD_FIELD(ipcNames, Plain));
    v(RECORD_FIELD(extraNames, Plain));
    // Ints 22 to 26 of the window block are not stored: a read keeps the target's.
    v(RECORD_FIELD(boardInfo.window, Plain));
    v(RECORD_FIELD(boardInfo.boardIndex, Plain));
    v(RECORD_FIELD(boardInfo.ddcParamA, Plain));
    v(RECORD_FIELD(boardInfo.ddcParamB, Plain));
    v(RECORD_FIELD(boardInfo.ddc, Plain));
    v(RECORD_FIELD(switchState, Plain));
    v(RECORD_FIELD(switchChannel, Plain));
    v(RECORD_FIELD(ipAddress, Plain));
    v(RECORD_FIELD(netMask, Plain));
    v(RECORD_FIELD(gateway, Plain));
    v(RECORD_FIELD(resolution, Plain));
}

// The list of a record type.
template<typename T>
struct ListOf;
#define RECORD_LIST_OF(T, list)                                                                        \
    template<>                                                                                         \
    struct ListOf<T>                                                                                   \
    {                                                                                                  \
        template<typename V>                                                                           \
        static void visit(V &&v) { list(v); }                                                          \
    };
RECORD_LIST_OF(WallInfo, wallFields)
RECORD_LIST_OF(ScreenInfo, screenFields)
RECORD_LIST_OF(CBDInfo, cbdFields)
RECORD_LIST_OF(InputInfo, inputFields)
RECORD_LIST_OF(InputOsdInfo, inputOsdFields)
RECORD_LIST_OF(BannerInfo, bannerFields)
RECORD_LIST_OF(ScreenCtrlInfo, screenCtrlFields)
RECORD_LIST_OF(MatrixCtrlInfo, matrixCtrlFields)
RECORD_LIST_OF(ScreenLine, screenLineFields)
RECORD_LIST_OF(ScreenChar, screenCharFields)
#undef RECORD_LIST_OF

// Calls visit(ordinal, prefix, name, get, flags) for each field of T's list.
template<typename T, typename V>
void eachField(V &&visit)
{
    int ordinal = 0;
    ListOf<T>::visit([&](const char *prefix, const char *name, auto get, unsigned flags) {
        visit(ordinal++, prefix, name, get, flags);
    });
}

// The number of fields of T's list.
template<typename T>
int fieldCount()
{
    int n = 0;
    eachField<T>([&n](int, const char *, const char *, auto, unsigned) { ++n; });
    return n;
}

template<typename T>
void assignField(T &to, const T &from)
{
    to = from;
}

template<typename T, size_t N>
void assignField(T (&to)[N], const T (&from)[N])
{
    for (size_t i = 0; i < N; ++i)
        to[i] = from[i];
}

// Onto `to`, the fields of `from` flagged with any of `flags`.
template<typename T>
void copyFlagged(unsigned flags, T &to, const T &from)
{
    ListOf<T>::visit([&](const char *, const char *, auto get, unsigned f) {
        if (f & flags)
            assignField(get(to), get(from));
    });
}

// ---- Streaming a listed field as the stored files hold it.
template<typename T>
void put(QDataStream &s, const T &v);
template<typename T>
void take(QDataStream &s, T &v);
inline void put(QDataStream &s, const QStringList &l) { StreamUtil::writeStringList(s, l); }
inline void put(QDataStream &s, const StoreWinList &l) { writeWindowList(s, l); }
inline void put(QDataStream &s, const ScreenChannel &c) { s << c.local << c.global; }
template<typename T, size_t N>
void put(QDataStream &s, const std::array<T, N> &a)
{
    for (const T &item : a)
        put(s, item);
}
template<typename T>
void put(QDataStream &s, const QList<T> &l) { StreamUtil::writeList(s, l); }
template<typename T, size_t N>
void put(QDataStream &s, const T (&a)[N])
{
    for (const T &item : a)
        put(s, item);
}
template<typename T>
void put(QDataStream &s, const T &v) { s << v; }

inline void take(QDataStream &s, QStringList &l) { StreamUtil::readStringList(s, l); }
inline void take(QDataStream &s, StoreWinList &l) { readWindowList(s, l); }
inline void take(QDataStream &s, ScreenChannel &c) { s >> c.local >> c.global; }
inline void take(QDataStream &s, QColor &c) { StreamUtil::readColor(s, c); }
template<size_t N>
void take(QDataStream &s, std::array<int, N> &a) { StreamUtil::readInt32s(s, a.data(), int(N)); }
template<typename T, size_t N>
void take(QDataStream &s, std::array<T, N> &a)
{
    for (T &item : a)
        take(s, item);
}
template<typename T>
void take(QDataStream &s, QList<T> &l) { StreamUtil::readList(s, l); }
template<typename T, size_t N>
void take(QDataStream &s, T (&a)[N])
{
    for (T &item : a)
        take(s, item);
}
template<typename T>
void take(QDataStream &s, T &v) { s >> v; }

// The stored fields of a record, in their order.
template<typename T>
QDataStream &write(QDataStream &s, const T &r)
{
    ListOf<T>::visit([&](const char *, const char *, auto get, unsigned flags) {
        if (!(flags & NotStored))
            put(s, get(r));
    });
    return s;
}

template<typename T>
void read(QDataStream &s, T &r)
{
    ListOf<T>::visit([&](const char *, const char *, auto get, unsigned flags) {
        if (!(flags & NotStored))
            take(s, get(r));
    });
}

} // namespace RecordFields
