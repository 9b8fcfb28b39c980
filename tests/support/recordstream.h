#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QTest>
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

namespace RecordStream {

// The three table shapes of the record tests. Each check fetches the current row.

// Layout: the bytes a record wrote equal the hand-written ones, and reading those bytes gives
// the record's fields back.
inline void layoutColumns()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("fields");
}

inline void checkLayout()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QFETCH(Reader, reader);
    QFETCH(QStringList, fields);

    QCOMPARE(written.toHex(' '), expected.toHex(' '));
    QDataStream::Status status;
    QCOMPARE(reader(expected, &status), fields);
    QCOMPARE(status, QDataStream::Ok);
}

// Round trip: what a record wrote reads back into every field.
inline void roundTripColumns()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("fields");
}

inline void checkRoundTrip()
{
    QFETCH(QByteArray, written);
    QFETCH(Reader, reader);
    QFETCH(QStringList, fields);

    QDataStream::Status status;
    QCOMPARE(reader(written, &status), fields);
    QCOMPARE(status, QDataStream::Ok);
}

// Bad input: a short or foreign entry leaves the target as it was and the stream not Ok.
inline void badInputColumns()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("untouched");
}

inline void checkBadInput()
{
    QFETCH(QByteArray, input);
    QFETCH(Reader, reader);
    QFETCH(QStringList, untouched);

    QDataStream::Status status;
    QCOMPARE(reader(input, &status), untouched);
    QVERIFY(status != QDataStream::Ok);
}

} // namespace RecordStream

// The three table tests of a record's stream. A record test derives from it and gives the rows
// in its own private slots streamLayout_data(), roundTrip_data() and badInput_data(); QtTest
// runs these inherited slots with them.
class RecordStreamTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void streamLayout() { RecordStream::checkLayout(); }
    void roundTrip() { RecordStream::checkRoundTrip(); }
    void badInput() { RecordStream::checkBadInput(); }
};
