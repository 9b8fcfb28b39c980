#pragma once

#include <QDataStream>
#include <QTest>

#include <functional>

#include "tests/support/bytebuilder.h"

// Record stream tests whose table rows are checks: each row holds a function that the test
// function runs.
using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

namespace StreamChecks {

inline void checkColumn()
{
    QTest::addColumn<Check>("check");
}

// Runs the current row's check.
inline void runCheck()
{
    QFETCH(Check, check);
    check();
}

// A row: what `record` writes reads back into a default record equal to it.
template<typename T>
void addRoundTrip(const char *name, const T &record)
{
    QTest::newRow(name) << Check([record] {
        T back;
        QCOMPARE(streamRead(streamBytes(record), back), QDataStream::Ok);
        QVERIFY(back == record);
    });
}

// A row: every cut of what `record` writes fails to read and leaves `target` as it was.
template<typename T>
void addCutsLeaveTarget(const char *name, const T &record, const T &target)
{
    QTest::newRow(name) << Check([record, target] {
        const QByteArray bytes = streamBytes(record);
        for (int cut = 0; cut < bytes.size(); ++cut) {
            T t = target;
            QVERIFY2(streamRead(bytes.left(cut), t) != QDataStream::Ok, qPrintable(QString::number(cut)));
            QVERIFY2(t == target, qPrintable(QString::number(cut)));
        }
    });
}

} // namespace StreamChecks
