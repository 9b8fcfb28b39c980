#pragma once

// Shared helpers of the reply handlers (replies_*.cpp).

#include <QtDebug>
#include "widgets/logcategory.h"

namespace Replies {
namespace Detail {

// `value` in first .. last; logs the drop under `where` otherwise.
inline bool withinOk(const char *where, int value, int first, int last, const char *what)
{
    if (value >= first && value <= last)
        return true;
    qCWarning(lcApp).noquote() << LOG_WHERE(where) << what << value << "outside" << first << ".." << last
                         << ", frame dropped";
    return false;
}

// `index` names an entry of a list of `count` entries; logs the drop under `where` otherwise.
inline bool indexOk(const char *where, int index, int count, const char *what)
{
    if (index >= 0 && index < count)
        return true;
    qCWarning(lcApp).noquote() << LOG_WHERE(where) << what << "index" << index << "outside 0 .." << count - 1
                         << ", frame dropped";
    return false;
}

// Bound for counts a reply names (inputs, outputs, areas): the store's list bound.
constexpr int kMaxCount = 4096;

// Presets below this row are the built-in resolutions; the rows from here on are custom.
constexpr int kCustomResolutionRow = 17;

} // namespace Detail
} // namespace Replies
