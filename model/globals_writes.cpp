// The order of writes: the stamps of the fields a read brings, and the dialogs' field-wise writes
// (model/globals.h, "The order of writes").
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/recordfields.h"

#include <QDataStream>
#include <QStringList>

#include <algorithm>
#include <bitset>
#include <iterator>
#include <utility>

namespace GlobalsWrites {

namespace {

using RecordFields::eachField;

// What a field stamp names: its kind, the field's place in its record's list
// (model/recordfields.h), the wall and the area, screen or input.
enum Kind : quint64 { WallField = 1, Area, Screen, InputCount, InputField, Window, Windows, WindowState };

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
bool same(const T &a, const T &b);
template <typename T, size_t N>
bool same(const T (&a)[N], const T (&b)[N]);

template <typename T>
auto sameValue(const T &a, const T &b, int) -> decltype(bool(a == b))
{
    return a == b;
}

// A record of its own (a screen's marker) field by field: a screen holds two dozen of them, and
// a new layout compares every screen of the wall.
template <typename T>
auto sameValue(const T &a, const T &b, long) -> decltype(RecordFields::ListOf<T>::visit(0), bool())
{
    bool equal = true;
    RecordFields::ListOf<T>::visit([&](const char *, const char *, auto get, unsigned) {
        equal = equal && same(get(a), get(b));
    });
    return equal;
}

template <typename T>
bool sameValue(const T &a, const T &b, ...)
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
bool same(const QList<T> &a, const QList<T> &b)
{
    return sameList(a, b);
}

bool same(const StoreWinList &a, const StoreWinList &b)
{
    return a.isSharedWith(b) || bytesOf(a) == bytesOf(b);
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

// The ordinals of a record's fields, one bit each.
using FieldBits = std::bitset<256>;

template <typename T>
int ordinalOf(const QString &name)
{
    int found = -1;
    eachField<T>([&](int ordinal, const char *prefix, const char *field, auto, unsigned) {
        if (found < 0 && name == QLatin1String(prefix) + QLatin1String(field))
            found = ordinal;
    });
    return found;
}

template <typename T>
FieldBits bitsOf(const QStringList &names, const char *record)
{
    FieldBits bits;
    for (const QString &name : names) {
        const int ordinal = ordinalOf<T>(name);
        if (ordinal < 0)
            qCWarning(lcModel) << LOG_WHERE("Globals::beginNamedFields") << record << "has no field" << name;
        else
            bits.set(size_t(ordinal));
    }
    return bits;
}

// The fields a report names (beginNamedFields), by record kind; nested reports name the union.
struct Named
{
    bool active = false;
    FieldBits wall, screen, area, input;
};

quint64 writeCount = 0;
QHash<quint64, quint64> stamps;
bool listing = false;
QSet<quint64> listed;
// While listing: the fields a report changed without naming them.
QStringList unnamed;
QList<Named> namedStack;

const Named &named()
{
    static const Named none;
    return namedStack.isEmpty() ? none : namedStack.last();
}

void stamp(quint64 key)
{
    stamps.insert(key, ++writeCount);
    if (listing)
        listed.insert(key);
}

// Stamps each field of `T` that differs between `before` and `after`, and each field `names`
// holds; a field under rules of its own (the screens, areas and windows) is left to them.
template <typename T>
void stampFields(Kind kind, int wall, int index, const T &before, const T &after, const FieldBits &names)
{
    eachField<T>([&](int ordinal, const char *, const char *, auto get, unsigned flags) {
        if (flags & (RecordFields::Items | RecordFields::Windows))
            return;
        if (names.test(size_t(ordinal)) || !same(get(before), get(after)))
            stamp(keyOf(kind, ordinal, wall, index));
    });
}

// An item that came or went: each of its fields changed.
template <typename T>
void stampAll(Kind kind, int wall, int index)
{
    eachField<T>([&](int ordinal, const char *, const char *, auto, unsigned) { stamp(keyOf(kind, ordinal, wall, index)); });
}

template <typename T>
void stampList(Kind kind, int wall, const QList<T> &before, const QList<T> &after, const FieldBits &names)
{
    if (before.isSharedWith(after) && names.none())
        return;
    const int common = qMin(before.size(), after.size());
    for (int i = 0; i < common; ++i)
        stampFields(kind, wall, i, before.at(i), after.at(i), names);
    for (int i = common; i < qMax(before.size(), after.size()); ++i)
        stampAll<T>(kind, wall, i);
}

// Copies field `ordinal` of `from` onto `to`.
template <typename T>
void copyField(int ordinal, T &to, const T &from)
{
    eachField<T>([&](int o, const char *, const char *, auto get, unsigned) {
        if (o == ordinal)
            assign(get(to), get(from));
    });
}

// What a report writes of a record: the fields it names, none that only the client holds; the
// record keeps the rest as stored. Outside a report, the record as written. A report that names
// fields of the record and changes another is at fault: said in the log (`record` names it).
template <typename T>
void keepUnreported(const T &stored, T &incoming, const FieldBits &names, const char *record = nullptr)
{
    if (!named().active)
        return;
    eachField<T>([&](int ordinal, const char *prefix, const char *field, auto get, unsigned flags) {
        if (!(flags & RecordFields::ClientOnly) && (names.none() || names.test(size_t(ordinal))))
            return;
        if (record && names.any() && !same(get(incoming), get(stored))) {
            qCWarning(lcModel).noquote() << LOG_WHERE("Globals::beginNamedFields") << "a report writes"
                                         << QLatin1String(prefix) + QLatin1String(field) << "of" << record
                                         << "and does not name it: kept as stored";
            if (listing)
                unnamed << QLatin1String(prefix) + QLatin1String(field) + QLatin1String(" of ") + QLatin1String(record);
        }
        assign(get(incoming), get(stored));
    });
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

template <typename T>
void takeChange(T &rec, const T &opened, const T &edited)
{
    if (!same(opened, edited))
        assign(rec, edited);
}

template <typename T>
void takeChange(QList<T> &rec, const QList<T> &opened, const QList<T> &edited)
{
    takeListChanges(rec, opened, edited);
}

// Onto `rec`, every field where `edited` differs from `opened`.
template <typename T>
void takeChanges(T &rec, const T &opened, const T &edited)
{
    eachField<T>([&](int, const char *, const char *, auto get, unsigned) { takeChange(get(rec), get(opened), get(edited)); });
}

template <typename T>
struct Tag
{
    using type = T;
};

int ordinalOfLayout(const char *field)
{
    return ordinalOf<WallInfo>(QLatin1String(field));
}

} // namespace

void wallChanged(int wall, const WallInfo &before, const WallInfo &after)
{
    const Named &n = named();
    stampFields(WallField, wall, 0, before, after, n.wall);
    // A new layout writes every screen anew.
    if (before.rows != after.rows || before.columns != after.columns) {
        for (int i = 0; i < qMax(before.screenList.size(), after.screenList.size()); ++i)
            stampAll<ScreenInfo>(Screen, wall, i);
    }
    stampList(Area, wall, before.cbdList, after.cbdList, n.area);
    stampList(Screen, wall, before.screenList, after.screenList, n.screen);
}

void screenChanged(int wall, int screen, const ScreenInfo &before, const ScreenInfo &after)
{
    stampFields(Screen, wall, screen, before, after, named().screen);
}

void cbdChanged(int wall, int area, const CBDInfo &before, const CBDInfo &after)
{
    stampFields(Area, wall, area, before, after, named().area);
}

void inputChanged(int wall, int channel, const InputInfo &before, const InputInfo &after)
{
    stampFields(InputField, wall, channel, before, after, named().input);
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
        stampAll<InputInfo>(InputField, wall, i);
}

void reportedWall(const WallInfo &stored, WallInfo &incoming)
{
    keepUnreported(stored, incoming, named().wall, "the wall record");
    if (!named().active)
        return;
    // The screens and areas a report keeps keep what only the client holds.
    for (int i = 0; i < qMin(stored.screenList.size(), incoming.screenList.size()); ++i)
        keepUnreported(stored.screenList.at(i), incoming.screenList[i], FieldBits());
}

void keepClientFields(const ScreenInfo &stored, ScreenInfo &to)
{
    RecordFields::copyFlagged(RecordFields::ClientOnly, to, stored);
}

void reportedScreen(const ScreenInfo &stored, ScreenInfo &incoming)
{
    keepUnreported(stored, incoming, named().screen, "the screen record");
}

void reportedArea(const CBDInfo &stored, CBDInfo &incoming)
{
    keepUnreported(stored, incoming, named().area, "the CBD area record");
}

void reportedInput(const InputInfo &stored, InputInfo &incoming)
{
    keepUnreported(stored, incoming, named().input, "the input record");
}

} // namespace GlobalsWrites

unsigned Globals::beginNamedFields(const NamedFields &fields)
{
    using namespace GlobalsWrites;
    const unsigned was = unsigned(namedStack.size());
    Named n = named();
    n.active = true;
    n.wall |= bitsOf<WallInfo>(fields.wall, "the wall record");
    n.screen |= bitsOf<ScreenInfo>(fields.screen, "the screen record");
    n.area |= bitsOf<CBDInfo>(fields.area, "the CBD area record");
    n.input |= bitsOf<InputInfo>(fields.input, "the input record");
    namedStack.append(n);
    return was;
}

void Globals::endNamedFields(unsigned was)
{
    using namespace GlobalsWrites;
    while (unsigned(namedStack.size()) > was)
        namedStack.removeLast();
}

bool Globals::hasField(const QString &record, const QString &name)
{
    using namespace GlobalsWrites;
    if (record == QLatin1String("wall"))
        return ordinalOf<WallInfo>(name) >= 0;
    if (record == QLatin1String("screen"))
        return ordinalOf<ScreenInfo>(name) >= 0;
    if (record == QLatin1String("area"))
        return ordinalOf<CBDInfo>(name) >= 0;
    if (record == QLatin1String("input"))
        return ordinalOf<InputInfo>(name) >= 0;
    return false;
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

QString Globals::factName(quint64 fact)
{
    using namespace GlobalsWrites;
    const int wall = wallOf(fact);
    const int index = indexOf(fact);
    const auto fieldName = [&](auto tag) {
        QString found;
        eachField<typename decltype(tag)::type>([&](int ordinal, const char *prefix, const char *name, auto, unsigned) {
            if (ordinal == fieldOf(fact))
                found = QLatin1String(prefix) + QLatin1String(name);
        });
        return found;
    };
    const QString place = QStringLiteral("%1.%2").arg(wall).arg(index);
    switch (kindOf(fact)) {
    case WallField:
        return QStringLiteral("wall %1 %2").arg(wall).arg(fieldName(Tag<WallInfo>()));
    case Area:
        return QStringLiteral("area %1 %2").arg(place, fieldName(Tag<CBDInfo>()));
    case Screen:
        return QStringLiteral("screen %1 %2").arg(place, fieldName(Tag<ScreenInfo>()));
    case InputCount:
        return QStringLiteral("input count %1").arg(wall);
    case InputField:
        return QStringLiteral("input %1 %2").arg(place, fieldName(Tag<InputInfo>()));
    case Window:
        return QStringLiteral("window %1").arg(place);
    case Windows:
        return QStringLiteral("windows %1").arg(wall);
    case WindowState:
        return QStringLiteral("window state %1").arg(place);
    }
    return QStringLiteral("fact %1").arg(fact, 0, 16);
}

void Globals::listWrittenFacts()
{
    using namespace GlobalsWrites;
    listed.clear();
    unnamed.clear();
    listing = true;
}

QStringList Globals::takeUnnamedWrites()
{
    using namespace GlobalsWrites;
    return std::exchange(unnamed, QStringList());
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
    // A count first: the inputs written after it go onto the list it leaves.
    for (const quint64 key : facts) {
        const int wall = wallOf(key);
        if (kindOf(key) != InputCount || !inputsKept(wall))
            continue;
        const QList<InputInfo> before = wallInputList.at(wall).inputs;
        wallInputList[wall] = inputs.at(wall);
        GlobalsWrites::inputsChanged(wall, before, wallInputList.at(wall).inputs);
    }
    const int rowsField = ordinalOfLayout("rows");
    const int columnsField = ordinalOfLayout("columns");
    QHash<int, WallInfo> records;
    QSet<int> screensOf;
    // The layout first: the screens restored after it go onto the list it leaves.
    QList<quint64> ordered = facts.values();
    std::stable_partition(ordered.begin(), ordered.end(), [&](quint64 key) {
        return kindOf(key) == WallField && (fieldOf(key) == rowsField || fieldOf(key) == columnsField);
    });
    for (const quint64 key : qAsConst(ordered)) {
        const int wall = wallOf(key);
        const int field = fieldOf(key);
        const int index = indexOf(key);
        const Kind kind = kindOf(key);
        if (kind == InputField) {
            if (inputsKept(wall) && index < wallInputList.at(wall).inputs.size()
                && index < inputs.at(wall).inputs.size()) {
                InputInfo in = getInputInfo(wall, index);
                copyField(field, in, inputs.at(wall).inputs.at(index));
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
        case WallField:
            copyField(field, rec, from);
            if (field == rowsField || field == columnsField) {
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
        case Area:
            if (index < rec.cbdList.size() && index < from.cbdList.size())
                copyField(field, rec.cbdList[index], from.cbdList.at(index));
            break;
        case Screen:
            if (index < rec.screenList.size() && index < from.screenList.size()) {
                copyField(field, rec.screenList[index], from.screenList.at(index));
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
    takeChanges(rec, opened, edited);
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
    takeChanges(rec, opened, edited);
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
    takeChanges(rec, opened, edited);
    WallInfo was = workinfo.at(wall);
    WallInfo now = was;
    was.ctrlInfo = opened;
    now.ctrlInfo = edited;
    wallChanged(wall, was, now);
    setScreenCtrlInfo(rec, wall);
}
