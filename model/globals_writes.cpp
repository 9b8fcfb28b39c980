// The order of writes: the stamps of the fields a read brings, and the dialogs' field-wise writes
// (model/globals.h, "The order of writes").
#include "model/globals.h"
#include "model/globals_p.h"

#include <QDataStream>

#include <algorithm>
#include <iterator>
#include <utility>

namespace GlobalsWrites {

namespace {

// What a field stamp names: its kind, the field's row in the kind's table, the wall and the
// area, screen or input.
enum Kind : quint64 { Picture = 1, Banner, Control, Area, Screen, InputCount, InputName, Layout, Window, Windows, WindowState };

quint64 keyOf(Kind kind, int field, int wall, int index)
{
    return (quint64(kind) << 56) | (quint64(quint8(field)) << 48) | (quint64(quint16(wall)) << 32)
        | quint64(quint32(index));
}

Kind kindOf(quint64 key) { return Kind(key >> 56); }
int fieldOf(quint64 key) { return int((key >> 48) & 0xff); }
int wallOf(quint64 key) { return int((key >> 32) & 0xffff); }
int indexOf(quint64 key) { return int(quint32(key)); }

// Equality of one field: its own operator where it has one, else its stream form.
template <typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << value;
    return bytes;
}

bool same(const ScreenChannel &a, const ScreenChannel &b)
{
    return a.local == b.local && a.global == b.global;
}

template <typename T>
auto sameValue(const T &a, const T &b, int) -> decltype(bool(a == b))
{
    return a == b;
}

template <typename T>
bool sameValue(const T &a, const T &b, long)
{
    return bytesOf(a) == bytesOf(b);
}

template <typename T>
bool same(const T &a, const T &b)
{
    return sameValue(a, b, 0);
}

template <typename T, size_t N>
bool same(const T (&a)[N], const T (&b)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

template <typename T>
void assign(T &to, const T &from)
{
    to = from;
}

template <typename T, size_t N>
void assign(T (&to)[N], const T (&from)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The records' lists compare item by item in their stream form (the items have no operator).
template <typename T>
bool sameList(const QList<T> &a, const QList<T> &b)
{
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (bytesOf(a.at(i)) != bytesOf(b.at(i)))
            return false;
    }
    return true;
}

template <typename T>
struct Field
{
    bool (*same)(const T &, const T &);
    void (*copy)(T &, const T &);
};

#define FACT_FIELD(T, m) \
    Field<T> { [](const T &a, const T &b) { return same(a.m, b.m); }, [](T &to, const T &from) { assign(to.m, from.m); } }

// The fields each of the processor's reports writes ("webpiccfg", "webbannercfg", "webscreenctrl",
// "webcbdproperty", "webscrproperty"): only these are facts of a read.
const Field<WallInfo> kPicture[] = {
    FACT_FIELD(WallInfo, backpicMode),
    FACT_FIELD(WallInfo, backpicFlag),
    FACT_FIELD(WallInfo, backpicInfo.origin),
    FACT_FIELD(WallInfo, backpicInfo.backpicSize),
    FACT_FIELD(WallInfo, backpicInfo.matrixCh),
};

const Field<WallInfo> kBanner[] = {
    FACT_FIELD(WallInfo, osdMode),
    FACT_FIELD(WallInfo, osdFlag),
    FACT_FIELD(WallInfo, bannerInfo.rollEnable),
    FACT_FIELD(WallInfo, bannerInfo.rollSpeed),
    FACT_FIELD(WallInfo, bannerInfo.backTransparent),
    FACT_FIELD(WallInfo, bannerInfo.matrixCh),
    FACT_FIELD(WallInfo, bannerInfo.charRect),
    FACT_FIELD(WallInfo, bannerInfo.showSize),
};

// The layout ("webscreennum"): its rows and columns as one field, each with its mirror.
const Field<WallInfo> kLayout[] = {
    Field<WallInfo>{[](const WallInfo &a, const WallInfo &b) { return a.rows == b.rows && a.columns == b.columns; },
                    [](WallInfo &to, const WallInfo &from) {
                        to.rows = from.rows;
                        to.wallParamD = from.wallParamD;
                        to.columns = from.columns;
                        to.wallParamE = from.wallParamE;
                    }},
};

const Field<ScreenCtrlInfo> kControl[] = {
    FACT_FIELD(ScreenCtrlInfo, usePcPort),
    FACT_FIELD(ScreenCtrlInfo, protocolIndex),
    FACT_FIELD(ScreenCtrlInfo, BaudRate),
    FACT_FIELD(ScreenCtrlInfo, COM),
};

const Field<CBDInfo> kArea[] = {
    FACT_FIELD(CBDInfo, machineId),
    FACT_FIELD(CBDInfo, boardId),
    FACT_FIELD(CBDInfo, levelCount),
    FACT_FIELD(CBDInfo, levelMask),
    FACT_FIELD(CBDInfo, ringIn[0]),
    FACT_FIELD(CBDInfo, ringInMachine[0]),
    FACT_FIELD(CBDInfo, boardInput),
};

const Field<ScreenInfo> kScreen[] = {
    FACT_FIELD(ScreenInfo, cardIndex),
    FACT_FIELD(ScreenInfo, machineId),
    FACT_FIELD(ScreenInfo, windowsPerScreen),
    FACT_FIELD(ScreenInfo, channels),
    FACT_FIELD(ScreenInfo, subMode),
    FACT_FIELD(ScreenInfo, gridRect),
};

const Field<InputInfo> kInput[] = {
    FACT_FIELD(InputInfo, name),
};

quint64 writeCount = 0;
QHash<quint64, quint64> stamps;
bool listing = false;
QSet<quint64> listed;
unsigned named = Globals::NoFact;

bool isNamed(Kind kind)
{
    switch (kind) {
    case Layout:
        return named & Globals::LayoutFact;
    case Picture:
        return named & Globals::PictureFact;
    case Banner:
        return named & Globals::BannerFact;
    case Control:
        return named & Globals::ControlFact;
    case Area:
        return named & Globals::AreaFact;
    case Screen:
        return named & Globals::ScreenFact;
    case InputName:
        return named & Globals::InputNameFact;
    default:
        return false;
    }
}

void stamp(quint64 key)
{
    stamps.insert(key, ++writeCount);
    if (listing)
        listed.insert(key);
}

template <typename T, size_t N>
void stampFields(Kind kind, int wall, int index, const T &before, const T &after, const Field<T> (&fields)[N])
{
    const bool all = isNamed(kind);
    for (size_t f = 0; f < N; ++f) {
        if (all || !fields[f].same(before, after))
            stamp(keyOf(kind, int(f), wall, index));
    }
}

// An item that came or went: each of its fields changed.
template <typename T, size_t N>
void stampAll(Kind kind, int wall, int index, const Field<T> (&)[N])
{
    for (size_t f = 0; f < N; ++f)
        stamp(keyOf(kind, int(f), wall, index));
}

template <typename T, size_t N>
void stampList(Kind kind, int wall, const QList<T> &before, const QList<T> &after, const Field<T> (&fields)[N])
{
    if (before.isSharedWith(after) && !isNamed(kind))
        return;
    const int common = qMin(before.size(), after.size());
    for (int i = 0; i < common; ++i)
        stampFields(kind, wall, i, before.at(i), after.at(i), fields);
    for (int i = common; i < qMax(before.size(), after.size()); ++i)
        stampAll(kind, wall, i, fields);
}

// Onto `rec`, the list items of `edited` that differ from `opened`, when the operator kept the
// list's length; a new length is the operator's list whole. A list whose length changed meanwhile
// (a new layout) keeps its items: the operator's edits were of the one before.
template <typename T>
void takeListChanges(QList<T> &rec, const QList<T> &opened, const QList<T> &edited)
{
    if (sameList(opened, edited))
        return;
    if (opened.size() != edited.size()) {
        rec = edited;
        return;
    }
    if (rec.size() != opened.size())
        return;
    for (int i = 0; i < edited.size(); ++i) {
        if (bytesOf(opened.at(i)) != bytesOf(edited.at(i)))
            rec[i] = edited.at(i);
    }
}

#undef FACT_FIELD

// Onto `rec`, the display units' control fields where `edited` differs from `opened`.
void takeControlChanges(ScreenCtrlInfo &rec, const ScreenCtrlInfo &opened, const ScreenCtrlInfo &edited)
{
#define TAKE_CHANGE(m) \
    if (!same(opened.m, edited.m)) \
        assign(rec.m, edited.m);
    TAKE_CHANGE(ctrlDelay)
    TAKE_CHANGE(protocolIndex)
    TAKE_CHANGE(openCmd)
    TAKE_CHANGE(closeCmd)
    TAKE_CHANGE(expandCmd)
    TAKE_CHANGE(expandName)
    TAKE_CHANGE(openCmdB)
    TAKE_CHANGE(closeCmdB)
    TAKE_CHANGE(ctrlFlagA)
    TAKE_CHANGE(ctrlFlagB)
    TAKE_CHANGE(COM)
    TAKE_CHANGE(BaudRate)
    TAKE_CHANGE(usePcPort)
#undef TAKE_CHANGE
}

} // namespace

void wallChanged(int wall, const WallInfo &before, const WallInfo &after)
{
    stampFields(Layout, wall, 0, before, after, kLayout);
    // A new layout writes every screen anew.
    if (before.rows != after.rows || before.columns != after.columns) {
        for (int i = 0; i < qMax(before.screenList.size(), after.screenList.size()); ++i)
            stampAll(Screen, wall, i, kScreen);
    }
    stampFields(Picture, wall, 0, before, after, kPicture);
    stampFields(Banner, wall, 0, before, after, kBanner);
    stampFields(Control, wall, 0, before.ctrlInfo, after.ctrlInfo, kControl);
    stampList(Area, wall, before.cbdList, after.cbdList, kArea);
    stampList(Screen, wall, before.screenList, after.screenList, kScreen);
}

void screenChanged(int wall, int screen, const ScreenInfo &before, const ScreenInfo &after)
{
    stampFields(Screen, wall, screen, before, after, kScreen);
}

void cbdChanged(int wall, int area, const CBDInfo &before, const CBDInfo &after)
{
    stampFields(Area, wall, area, before, after, kArea);
}

void inputChanged(int wall, int channel, const InputInfo &before, const InputInfo &after)
{
    stampFields(InputName, wall, channel, before, after, kInput);
}

void inputsChanged(int wall, const QList<InputInfo> &before, const QList<InputInfo> &after)
{
    if (before.isSharedWith(after))
        return;
    if (before.size() != after.size())
        stamp(keyOf(InputCount, 0, wall, 0));
    const int common = qMin(before.size(), after.size());
    for (int i = 0; i < common; ++i)
        inputChanged(wall, i, before.at(i), after.at(i));
    for (int i = common; i < qMax(before.size(), after.size()); ++i)
        stampAll(InputName, wall, i, kInput);
}

} // namespace GlobalsWrites

unsigned Globals::beginNamedFacts(unsigned kinds)
{
    const unsigned was = GlobalsWrites::named;
    GlobalsWrites::named |= kinds;
    return was;
}

void Globals::endNamedFacts(unsigned was)
{
    GlobalsWrites::named = was;
}

quint64 Globals::writeMark()
{
    using namespace GlobalsWrites;
    return writeCount;
}

QHash<quint64, quint64> Globals::factStamps()
{
    using namespace GlobalsWrites;
    return stamps;
}

void Globals::listWrittenFacts()
{
    using namespace GlobalsWrites;
    listed.clear();
    listing = true;
}

void Globals::stampWindow(int wall, int window)
{
    using namespace GlobalsWrites;
    stamp(window < 0 ? keyOf(Windows, 0, wall, 0) : keyOf(Window, 0, wall, window));
}

quint64 Globals::windowStamp(int wall, int window)
{
    using namespace GlobalsWrites;
    return qMax(stamps.value(keyOf(Window, 0, wall, window)), stamps.value(keyOf(Windows, 0, wall, 0)));
}

void Globals::stampWindowState(int wall, int window)
{
    using namespace GlobalsWrites;
    stamp(keyOf(WindowState, 0, wall, window));
}

quint64 Globals::windowStateStamp(int wall, int window)
{
    using namespace GlobalsWrites;
    return stamps.value(keyOf(WindowState, 0, wall, window));
}

QSet<quint64> Globals::takeWrittenFacts()
{
    using namespace GlobalsWrites;
    listing = false;
    return std::exchange(listed, QSet<quint64>());
}

void Globals::restoreFacts(const QSet<quint64> &facts, const QList<WallInfo> &walls,
                           const QList<WallInputInfo> &inputs)
{
    using namespace GlobalsWrites;
    const auto wallKept = [&](int wall) { return wall < walls.size() && wall < workinfo.size(); };
    const auto inputsKept = [&](int wall) { return wall < inputs.size() && wall < wallInputList.size(); };
    // A count first: the names written after it go onto the list it leaves.
    for (const quint64 key : facts) {
        const int wall = wallOf(key);
        if (kindOf(key) != InputCount || !inputsKept(wall))
            continue;
        const QList<InputInfo> before = wallInputList.at(wall).inputs;
        wallInputList[wall] = inputs.at(wall);
        GlobalsWrites::inputsChanged(wall, before, wallInputList.at(wall).inputs);
    }
    QHash<int, WallInfo> records;
    QSet<int> screensOf;
    for (const quint64 key : facts) {
        const int wall = wallOf(key);
        const int field = fieldOf(key);
        const int index = indexOf(key);
        const Kind kind = kindOf(key);
        if (kind == InputName) {
            if (inputsKept(wall) && index < wallInputList.at(wall).inputs.size()
                && index < inputs.at(wall).inputs.size()) {
                InputInfo in = getInputInfo(wall, index);
                if (field < int(std::size(kInput)))
                    kInput[field].copy(in, inputs.at(wall).inputs.at(index));
                setInputInfoItem(wall, index, in);
            }
            continue;
        }
        if (kind == InputCount || !wallKept(wall))
            continue;
        if (!records.contains(wall))
            records.insert(wall, workinfo.at(wall));
        WallInfo &rec = records[wall];
        const WallInfo &from = walls.at(wall);
        switch (kind) {
        case Layout:
            if (field < int(std::size(kLayout))) {
                kLayout[field].copy(rec, from);
                // The screens of the layout that stands; those both hold go field by field.
                rec.screenList.reserve(from.screenList.size());
                while (rec.screenList.size() > from.screenList.size())
                    rec.screenList.removeLast();
                for (int i = rec.screenList.size(); i < from.screenList.size(); ++i)
                    rec.screenList.append(from.screenList.at(i));
                rec.fusionList = from.fusionList;
                screensOf.insert(wall);
            }
            break;
        case Picture:
            if (field < int(std::size(kPicture)))
                kPicture[field].copy(rec, from);
            break;
        case Banner:
            if (field < int(std::size(kBanner)))
                kBanner[field].copy(rec, from);
            break;
        case Control:
            if (field < int(std::size(kControl)))
                kControl[field].copy(rec.ctrlInfo, from.ctrlInfo);
            break;
        case Area:
            if (field < int(std::size(kArea)) && index < rec.cbdList.size() && index < from.cbdList.size())
                kArea[field].copy(rec.cbdList[index], from.cbdList.at(index));
            break;
        case Screen:
            if (field < int(std::size(kScreen)) && index < rec.screenList.size() && index < from.screenList.size()) {
                kScreen[field].copy(rec.screenList[index], from.screenList.at(index));
                screensOf.insert(wall);
            }
            break;
        default:
            break;
        }
    }
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        setWallInfo(it.value(), it.key());
        if (screensOf.contains(it.key())) {
            setWallSize(it.key());
            setScreenFusionRect(it.key());
        }
    }
}

void Globals::writeWallChanges(int wall, const WallInfo &opened, const WallInfo &edited)
{
    using namespace GlobalsWrites;
    if (wall < 0 || wall >= workinfo.size()) {
        qCWarning(lcModel) << LOG_WHERE("Globals::writeWallChanges") << "no wall" << wall << "- nothing written";
        return;
    }
    WallInfo rec = workinfo.at(wall);
#define TAKE_CHANGE(m) \
    if (!same(opened.m, edited.m)) \
        assign(rec.m, edited.m);
    TAKE_CHANGE(active)
    TAKE_CHANGE(name)
    TAKE_CHANGE(workIndex)
    TAKE_CHANGE(wallWidth)
    TAKE_CHANGE(wallHeight)
    TAKE_CHANGE(spliceType)
    TAKE_CHANGE(boardGeneration)
    TAKE_CHANGE(chassisIndex)
    TAKE_CHANGE(startChannel)
    TAKE_CHANGE(columns)
    TAKE_CHANGE(rows)
    TAKE_CHANGE(windowsPerScreen)
    TAKE_CHANGE(resolutionIndex)
    TAKE_CHANGE(auxWidth)
    TAKE_CHANGE(auxHeight)
    TAKE_CHANGE(outputWidth)
    TAKE_CHANGE(outputHeight)
    TAKE_CHANGE(backpicMode)
    TAKE_CHANGE(backpicFlag)
    TAKE_CHANGE(backpicInfo.origin)
    TAKE_CHANGE(backpicInfo.picRect)
    TAKE_CHANGE(backpicInfo.backpicSize)
    TAKE_CHANGE(backpicInfo.matrixCh)
    TAKE_CHANGE(backpicInfo.picParam)
    TAKE_CHANGE(osdMode)
    TAKE_CHANGE(osdFlag)
    TAKE_CHANGE(bannerInfo.location)
    TAKE_CHANGE(bannerInfo.showSize)
    TAKE_CHANGE(bannerInfo.charRect)
    TAKE_CHANGE(bannerInfo.font)
    TAKE_CHANGE(bannerInfo.textLines)
    TAKE_CHANGE(bannerInfo.charColor)
    TAKE_CHANGE(bannerInfo.backColor)
    TAKE_CHANGE(bannerInfo.backTransparent)
    TAKE_CHANGE(bannerInfo.rollEnable)
    TAKE_CHANGE(bannerInfo.rollSpeed)
    TAKE_CHANGE(bannerInfo.matrixCh)
    TAKE_CHANGE(bannerInfo.bannerParam)
    TAKE_CHANGE(screenParam)
    TAKE_CHANGE(wallParamA)
    TAKE_CHANGE(shieldVWidth)
    TAKE_CHANGE(shieldHWidth)
    TAKE_CHANGE(wallParamD)
    TAKE_CHANGE(wallParamE)
    TAKE_CHANGE(wallFlagA)
    TAKE_CHANGE(autoCalculate)
    TAKE_CHANGE(autoSaveMode)
    TAKE_CHANGE(autoSaveIndex)
    TAKE_CHANGE(wallFlagC)
    TAKE_CHANGE(matrixCtrlInfo)
#undef TAKE_CHANGE
    takeControlChanges(rec.ctrlInfo, opened.ctrlInfo, edited.ctrlInfo);
    if (bytesOf(opened.winList) != bytesOf(edited.winList))
        rec.winList = edited.winList;
    takeListChanges(rec.cbdList, opened.cbdList, edited.cbdList);
    takeListChanges(rec.screenList, opened.screenList, edited.screenList);
    takeListChanges(rec.fusionList, opened.fusionList, edited.fusionList);
    takeListChanges(rec.switcherList, opened.switcherList, edited.switcherList);
    // The fields the operator changed are written now, even those the store already holds.
    wallChanged(wall, opened, edited);
    setWallInfo(rec, wall);
}

void Globals::writeScreenChanges(int wall, int screen, const ScreenInfo &opened, const ScreenInfo &edited)
{
    using namespace GlobalsWrites;
    if (wall < 0 || wall >= workinfo.size() || screen < 0 || screen >= getScreenInfoCount(wall)) {
        qCWarning(lcModel) << LOG_WHERE("Globals::writeScreenChanges") << "no screen" << screen << "on wall" << wall
                           << "- nothing written";
        return;
    }
    ScreenInfo rec = getScreenInfo(wall, screen);
#define TAKE_CHANGE(m) \
    if (!same(opened.m, edited.m)) \
        assign(rec.m, edited.m);
    TAKE_CHANGE(cardIndex)
    TAKE_CHANGE(machineId)
    TAKE_CHANGE(windowsPerScreen)
    TAKE_CHANGE(subMode)
    TAKE_CHANGE(resolutionIndex)
    TAKE_CHANGE(resolutionCode)
    TAKE_CHANGE(outputWidth)
    TAKE_CHANGE(outputHeight)
    TAKE_CHANGE(gridRect)
    TAKE_CHANGE(fusionRect)
    TAKE_CHANGE(channels)
    TAKE_CHANGE(screenParamA)
    TAKE_CHANGE(screenParamB)
    TAKE_CHANGE(screenParamC)
    TAKE_CHANGE(screenParamD)
    TAKE_CHANGE(colorValues)
    TAKE_CHANGE(screenEnabled)
    TAKE_CHANGE(screenParamE)
    TAKE_CHANGE(lines)
    TAKE_CHANGE(chars)
#undef TAKE_CHANGE
    screenChanged(wall, screen, opened, edited);
    setScreenInfoItem(wall, screen, rec);
}

void Globals::writeScreenCtrlChanges(int wall, const ScreenCtrlInfo &opened, const ScreenCtrlInfo &edited)
{
    using namespace GlobalsWrites;
    if (wall < 0 || wall >= workinfo.size()) {
        qCWarning(lcModel) << LOG_WHERE("Globals::writeScreenCtrlChanges") << "no wall" << wall << "- nothing written";
        return;
    }
    ScreenCtrlInfo rec = workinfo.at(wall).ctrlInfo;
    takeControlChanges(rec, opened, edited);
    stampFields(Control, wall, 0, opened, edited, kControl);
    setScreenCtrlInfo(rec, wall);
}
