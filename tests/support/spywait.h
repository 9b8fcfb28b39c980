#pragma once

// Waiting on signals that another thread emits. A QSignalSpy records in the emitting thread, so
// a test that reads it meanwhile races with that thread; ThreadSpy records in the test's own
// thread, through a queued connection. QSignalSpy::wait() and ThreadSpy::wait() only wait for
// the next emission, so a signal that came before the call would be missed: waitForSignals
// counts those too. Header only.

#include "tests/support/factwait.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include <type_traits>

// The arguments of each emission, recorded in the thread that owns the spy.
class ThreadSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename... Args>
    ThreadSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, this,
            [this](std::decay_t<Args>... args) { append(QList<QVariant>{QVariant::fromValue(args)...}); },
            Qt::QueuedConnection);
    }

    // True when a further signal arrived within `timeoutMs`.
    bool wait(int timeoutMs = 5000)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, timeoutMs);
    }
};

// True once the spy holds `count` signals, those caught before the call included. The bound
// grows with the build (tests/support/factwait.h).
template <typename Spy>
inline bool waitForSignals(Spy &spy, int count = 1, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (spy.count() < count) {
        if (clock.elapsed() >= FactWait::bound(timeoutMs))
            return false;
        spy.wait(50);
    }
    return true;
}
