#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <functional>

#include "model/streamutil.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/recordfields.h"

// A reader for the record tests: it takes a byte array into a copy of a chosen start record and
// reports the record's fields and the stream status.
namespace RecordStream {

using Reader = std::function<QStringList(const QByteArray &, QDataStream::Status *)>;

// Bytes left over after the record count as a failed read: the layout read is too short.
template<typename T>
Reader readerInto(const T &start)
{
    return [start](const QByteArray &b, QDataStream::Status *status) {
        T r = start;
        QDataStream s(b);
        StreamUtil::prepare(s);
        s >> r;
        *status = s.status();
        if (*status == QDataStream::Ok && !s.atEnd())
            *status = QDataStream::ReadCorruptData;
        return RecordFields::of(r);
    };
}

} // namespace RecordStream

Q_DECLARE_METATYPE(RecordStream::Reader)
