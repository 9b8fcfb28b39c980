#pragma once

// Shared helpers of the reply handlers (replies_*.cpp).

#include <QList>
#include <QString>
#include <QStringList>
#include <QtDebug>
#include "app/common/logcategory.h"

namespace Replies {
namespace Detail {

// `value` in first .. last; logs the drop under `where` otherwise.
inline bool withinOk(const char *where, int value, int first, int last, const char *what)
{
    if (value >= first && value <= last)
        return true;
    qCWarning(lcApp).noquote() << where << "->" << what << value << "outside" << first << ".." << last
                         << ", frame dropped";
    return false;
}

// `index` names an entry of a list of `count` entries; logs the drop under `where` otherwise.
inline bool indexOk(const char *where, int index, int count, const char *what)
{
    if (index >= 0 && index < count)
        return true;
    qCWarning(lcApp).noquote() << where << "->" << what << "index" << index << "outside 0 .." << count - 1
                         << ", frame dropped";
    return false;
}

// The fields of one frame as one handler reads them. Numbers are decimal; a field that is not
// a number reads as 0. Refusals are logged under the handler's name.
class Fields
{
public:
    Fields(const QStringList &fields, const char *where) : m_fields(fields), m_where(where) {}

    int size() const { return m_fields.size(); }
    int num(int i) const { return m_fields.at(i).toInt(); }
    QString text(int i) const { return m_fields.at(i); }

    // At least `count` fields; logs the drop otherwise.
    bool has(int count) const
    {
        if (m_fields.size() >= count)
            return true;
        qCWarning(lcApp).noquote() << m_where << "->" << "frame with" << m_fields.size() << "fields,"
                             << count << "needed, dropped";
        return false;
    }

    bool within(int value, int first, int last, const char *what) const
    {
        return withinOk(m_where, value, first, last, what);
    }

    bool indexIn(int index, int count, const char *what) const
    {
        return indexOk(m_where, index, count, what);
    }

private:
    const QStringList &m_fields;
    const char *m_where;
};

// Bound for counts a reply names (inputs, outputs, areas): the store's list bound.
constexpr int kMaxCount = 4096;

// Presets below this row are the built-in resolutions; the rows from here on are custom.
constexpr int kCustomResolutionRow = 17;

} // namespace Detail
} // namespace Replies
