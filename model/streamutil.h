#pragma once

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QStringList>
#include <QVector>
#include <QtDebug>
#include "model/logcategory.h"

// Helpers for the binary state files and backups: QDataStream version 15, big-endian, no header.
namespace StreamUtil {

// Every file and backup is written and read with this stream version.
constexpr int kStreamVersion = QDataStream::Qt_5_2; // == 15

// Upper bound for a count read from a file or a reply before anything is reserved.
constexpr quint32 kMaxListCount = 65536;

inline void prepare(QDataStream &s)
{
    s.setVersion(kStreamVersion);
    s.setByteOrder(QDataStream::BigEndian);
}

// Writes a counted list: 32-bit count, then the elements.
template<typename T>
void writeList(QDataStream &s, const QList<T> &list)
{
    s << quint32(list.size());
    for (const T &item : list)
        s << item;
}

template<typename T>
void writeList(QDataStream &s, const QVector<T> &list)
{
    s << quint32(list.size());
    for (const T &item : list)
        s << item;
}

// A list's count read from a stream: one above maxCount marks the stream corrupt (logged).
// Returns whether the count is taken.
inline bool checkCount(QDataStream &s, quint32 n, quint32 maxCount = kMaxListCount)
{
    if (n <= maxCount)
        return true;
    qCWarning(lcModel) << LOG_WHERE("StreamUtil::readList") << "count" << n << "above limit" << maxCount;
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// Reads a list's 32-bit count and checks it. Returns whether the stream is still Ok.
inline bool readCount(QDataStream &s, quint32 &n, quint32 maxCount = kMaxListCount)
{
    n = 0;
    s >> n;
    return s.status() == QDataStream::Ok && checkCount(s, n, maxCount);
}

// Appends n elements read one by one, the list growing as they come (n is not trusted for a
// reservation); the first element whose read leaves the stream not Ok empties the list.
// Returns whether the stream is still Ok.
template<typename List>
bool readItems(QDataStream &s, List &list, quint32 n)
{
    for (quint32 i = 0; i < n; ++i) {
        typename List::value_type item{};
        s >> item;
        if (s.status() != QDataStream::Ok) {
            list.clear();
            return false;
        }
        list.append(item);
    }
    return true;
}

// Reads a counted list. The list is cleared first; a count above maxCount marks the stream
// corrupt; the first element whose read leaves the stream not Ok empties the list.
// Returns whether the stream is still Ok.
template<typename T>
bool readList(QDataStream &s, QList<T> &list, quint32 maxCount = kMaxListCount)
{
    list.clear();
    quint32 n = 0;
    if (!readCount(s, n, maxCount))
        return false;
    return readItems(s, list, n);
}

inline bool readStringList(QDataStream &s, QStringList &list, quint32 maxCount = kMaxListCount)
{
    QList<QString> tmp;
    const bool ok = readList(s, tmp, maxCount);
    list = QStringList(tmp);
    return ok;
}

inline void writeStringList(QDataStream &s, const QStringList &list)
{
    writeList<QString>(s, list);
}

// Reads a colour as QDataStream writes it (spec byte, alpha, red, green, blue, padding), but
// refuses a spec that QColor does not define: Qt would take it as it is, an undefined value.
inline void readColor(QDataStream &s, QColor &colour)
{
    qint8 spec = 0;
    quint16 alpha = 0, red = 0, green = 0, blue = 0, pad = 0;
    s >> spec >> alpha >> red >> green >> blue >> pad;
    if (s.status() != QDataStream::Ok)
        return;
    if (spec < QColor::Invalid || spec > QColor::ExtendedRgb) {
        qCWarning(lcModel) << LOG_WHERE("StreamUtil::readColor") << "colour of unknown kind" << spec;
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(s.version());
        out << spec << alpha << red << green << blue << pad;
    }
    QDataStream in(bytes);
    in.setVersion(s.version());
    in >> colour;
}

} // namespace StreamUtil
