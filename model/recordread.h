#pragma once

#include <QDataStream>

namespace StreamUtil {

// Reads one record through `readFields` into a copy of `target` and takes the copy only when
// the stream is still Ok afterwards: a short or foreign entry leaves `target` as it was and
// the stream status tells the caller. Fields the reader does not touch keep their values.
template<typename T, typename ReadFields>
QDataStream &readRecord(QDataStream &s, T &target, ReadFields readFields)
{
    T tmp = target;
    readFields(tmp);
    if (s.status() == QDataStream::Ok)
        target = tmp;
    return s;
}

} // namespace StreamUtil
