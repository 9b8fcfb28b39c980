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
