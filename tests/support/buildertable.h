#pragma once

// Table tests of the command builders: each row calls one builder and lists the messages it
// must leave on the outgoing queue, as the link loop would take them off. Header only: only
// the link tests include it, and they link the link library.

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "tests/support/logcapture.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <functional>

using BuilderCall = std::function<void()>;
Q_DECLARE_METATYPE(BuilderCall)
Q_DECLARE_METATYPE(QList<QByteArray>)

// One row: the builder's name, the call, the messages it must queue in order (none for a
// refused call).
struct BuilderCase
{
    const char *tag;
    QByteArray builder;
    BuilderCall call;
    QList<QByteArray> expected;
};

// The name comes from the same token as the call, so a row cannot claim a builder it does not
// call, and a builder that does not exist does not compile.
#define BUILDER(name, ...) QByteArray(#name), BuilderCall([=] { Commandlayer::name(__VA_ARGS__); })

namespace BuilderTable {

// Everything queued on the outgoing queue, oldest first.
inline QList<QByteArray> takeOutgoing()
{
    QList<QByteArray> out;
    QByteArray item;
    while (popOutgoingQueue(item) > 0)
        out.append(item);
    return out;
}

// The same as texts.
inline QStringList takeOutgoingTexts()
{
    QStringList texts;
    for (const QByteArray &b : takeOutgoing())
        texts << QString::fromUtf8(b);
    return texts;
}

// The gate forwards: network link, sending unlocked, control type on, sending enabled. Both
// queues the gate and the link state fill are emptied.
inline void openGate()
{
    setQueueBytesInit();
    Commandlayer::unlockSendCommand();
    Commandlayer::setLinkState(LinkNetwork);
    Globals::appCtrlType = true;
    sendEnabled = true;
    takeOutgoing();
    QByteArray scratch;
    while (popControlQueue(scratch) > 0) {
    }
}

inline void addRows(const QVector<BuilderCase> &rows)
{
    QTest::addColumn<QByteArray>("builder");
    QTest::addColumn<BuilderCall>("call");
    QTest::addColumn<QList<QByteArray>>("expected");
    for (const BuilderCase &row : rows)
        QTest::newRow(row.tag) << row.builder << row.call << row.expected;
}

// What `call` queues with the processor on the wall it is for: each splice wall in turn, until the
// call queues something. A builder that takes its wall declares it (the wall door holds it to
// that wall); the others are made for the wall tried.
inline QList<QByteArray> onItsWall(const std::function<void()> &call)
{
    QList<QByteArray> out;
    for (int wall = 0; wall < qMax(1, Globals::spliceNumber) && out.isEmpty(); ++wall) {
        const WallDoor::Switched on(wall);
        call();
        out = takeOutgoing();
    }
    return out;
}

// The body of a table test over rows with arguments the builder accepts.
inline void runBuild()
{
    QFETCH(BuilderCall, call);
    QFETCH(QList<QByteArray>, expected);
    QCOMPARE(onItsWall(call), expected);
}

// The body of a table test over rows with arguments the builder refuses: nothing reaches the
// gate or the queue, and the refusal is logged under the builder's name.
inline void runRefusal()
{
    QFETCH(QByteArray, builder);
    QFETCH(BuilderCall, call);
    LogCapture log;
    call();
    QCOMPARE(takeOutgoing(), QList<QByteArray>());
    QVERIFY(log.linesStartingWith(QStringLiteral("ToARM:")).isEmpty());
    const QString prefix = QStringLiteral("Commandlayer::") + QString::fromLatin1(builder) + " ->";
    QVERIFY2(!log.linesStartingWith(prefix).isEmpty(), qPrintable("no line " + prefix));
}

// Every builder the command family names is called by at least one row and is a method of the
// command layer's meta-object (so it can be invoked by name).
inline void verifyCoverage(const QVector<BuilderCase> &rows, const QList<QByteArray> &family)
{
    QSet<QByteArray> called;
    for (const BuilderCase &row : rows)
        called.insert(row.builder);
    QSet<QByteArray> methods;
    const QMetaObject &mo = Commandlayer::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        methods.insert(mo.method(i).name());
    for (const QByteArray &name : family) {
        QVERIFY2(called.contains(name), "no table row calls " + name);
        QVERIFY2(methods.contains(name), name + " is not a slot of Commandlayer");
    }
}

// Texts as the queue carries them.
inline QList<QByteArray> texts(std::initializer_list<const char *> list)
{
    QList<QByteArray> out;
    for (const char *t : list)
        out.append(QByteArray(t));
    return out;
}

} // namespace BuilderTable
