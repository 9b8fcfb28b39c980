#pragma once

// Internal helpers of the store's implementation files.

#include <QList>
#include <QtDebug>
#include "model/logcategory.h"

namespace GlobalsCheck {

template<typename T>
inline bool inRange(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size();
}

// Logs an index that lies outside its list; `where` is "Globals::method".
inline void refused(const char *where, const char *what, int index, int count)
{
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << what << "index" << index << "outside 0 .."
                         << count - 1 << "refused";
}

// Checks `index` against `list`; logs and returns false when it lies outside.
template<typename T>
inline bool check(const QList<T> &list, int index, const char *where, const char *what)
{
    if (inRange(list, index))
        return true;
    refused(where, what, index, list.size());
    return false;
}

} // namespace GlobalsCheck

namespace GlobalsCheck {

// Upper bound for a count handed to a list builder (channels, areas, switchers, monitors):
// the counts come from dialogs and device replies.
constexpr int kMaxBuildCount = 4096;

inline bool countOk(int count, const char *where)
{
    if (count >= 0 && count <= kMaxBuildCount)
        return true;
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << "count" << count << "outside 0 .." << kMaxBuildCount
                         << "refused";
    return false;
}

} // namespace GlobalsCheck

#include "model/inputinfo.h"
#include "model/wallinfo.h"

// The stamps of the fields a read brings (globals_writes.cpp): the setters call these with the
// record before and after their write.
namespace GlobalsWrites {

void wallChanged(int wall, const WallInfo &before, const WallInfo &after);
void screenChanged(int wall, int screen, const ScreenInfo &before, const ScreenInfo &after);
void cbdChanged(int wall, int area, const CBDInfo &before, const CBDInfo &after);
void inputChanged(int wall, int channel, const InputInfo &before, const InputInfo &after);
void inputsChanged(int wall, const QList<InputInfo> &before, const QList<InputInfo> &after);

// While a report writes (Globals::beginNamedFields), `incoming` takes the stored value of each
// field the report does not name and of each field only the client holds.
void reportedWall(const WallInfo &stored, WallInfo &incoming);
void reportedScreen(const ScreenInfo &stored, ScreenInfo &incoming);
void reportedArea(const CBDInfo &stored, CBDInfo &incoming);
void reportedInput(const InputInfo &stored, InputInfo &incoming);
// The fields only the client holds of `stored`, onto `to`.
void keepClientFields(const ScreenInfo &stored, ScreenInfo &to);

} // namespace GlobalsWrites
