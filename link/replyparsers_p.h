#pragma once

// Shared checks of the reply parsers (replyparsers*.cpp). Each refusal is one log line.

#include "model/logwhere.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QtDebug>

#include <initializer_list>
#include <optional>

namespace Reply {
namespace Detail {

// Largest coordinate or size of an area of a wall (a banner, a background picture) in pixels:
// past the widest wall of screens, far from int's end.
constexpr int kMaxWallPixels = 1 << 20;

// The fields of one frame as one parser reads them, refusals logged under `where`.
class Frame
{
public:
    Frame(const QStringList &fields, const char *where) : m_fields(fields), m_where(where) {}

    int size() const { return m_fields.size(); }
    QString text(int i) const { return m_fields.at(i); }
    // A field read as a decimal number; anything else reads as 0 (the handlers' reading).
    int num(int i) const { return m_fields.at(i).toInt(); }
    // Fields first, first + 1, ... read with num() into `into`, in order.
    void nums(int first, std::initializer_list<int *> into) const
    {
        for (int *value : into)
            *value = num(first++);
    }
    // Fields first .. first + 3 read with num() as x, y, width and height.
    QRect rect(int first) const { return QRect(num(first), num(first + 1), num(first + 2), num(first + 3)); }
    // Fields first .. first + 3 read with num() as the left, top, right and bottom edges.
    QRect edges(int first) const
    {
        return QRect(QPoint(num(first), num(first + 1)), QPoint(num(first + 2), num(first + 3)));
    }

    bool has(int count) const
    {
        if (m_fields.size() >= count)
            return true;
        return refuse(QStringLiteral("frame with %1 fields, %2 needed").arg(m_fields.size()).arg(count));
    }

    // Field `i` as a strict decimal number.
    bool number(int i, int *value) const
    {
        bool ok = false;
        *value = m_fields.at(i).toInt(&ok);
        if (ok)
            return true;
        return refuse(QStringLiteral("field %1 is not a number: %2").arg(i).arg(m_fields.at(i).left(32)));
    }

    bool within(qint64 value, qint64 first, qint64 last, const char *what) const
    {
        if (value >= first && value <= last)
            return true;
        return refuse(QStringLiteral("%1 %2 outside %3 .. %4")
                          .arg(QLatin1String(what)).arg(value).arg(first).arg(last));
    }

    // Fields first .. first + 3 as x, y, width and height of an area of a wall: each in
    // 0 .. `largest`, so that no edge computed from them leaves int.
    bool area(int first, int largest, const char *what, QRect *out) const
    {
        const int x = num(first), y = num(first + 1), w = num(first + 2), h = num(first + 3);
        for (int v : {x, y, w, h}) {
            if (v < 0 || v > largest)
                return refuse(QStringLiteral("%1 %2,%3 %4 x %5 outside 0 .. %6")
                                  .arg(QLatin1String(what)).arg(x).arg(y).arg(w).arg(h).arg(largest));
        }
        *out = QRect(x, y, w, h);
        return true;
    }

    // An index into a list of the store: only its sign is known here.
    bool index(int value, const char *what) const
    {
        if (value >= 0)
            return true;
        return refuse(QStringLiteral("%1 index %2 is negative").arg(QLatin1String(what)).arg(value));
    }

    bool refuse(const QString &why) const
    {
        if (!quietRefusals())
            qWarning().noquote() << LOG_WHERE(m_where) << why << ", frame dropped";
        return false;
    }

    // Refusals of the parsers on this thread are not logged (Reply::QuietRefusals).
    static bool &quietRefusals()
    {
        thread_local bool quiet = false;
        return quiet;
    }

private:
    const QStringList &m_fields;
    const char *m_where;
};

// The frame every parser shares: a frame of fewer than `count` fields is refused, else
// `read(frame, record)` fills a record and tells whether it holds.
template <typename R, typename Read>
std::optional<R> parse(const QStringList &fields, const char *where, int count, Read read)
{
    const Frame f(fields, where);
    R r;
    if (!f.has(count) || !read(f, r))
        return std::nullopt;
    return r;
}

} // namespace Detail
} // namespace Reply
