#pragma once

// Waiting on signals that another thread emits: QSignalSpy::wait() only waits for the next
// emission, so a signal that came before the call would be missed. Header only.

#include <QElapsedTimer>
#include <QSignalSpy>

// True once the spy holds `count` signals, those caught before the call included.
inline bool waitForSignals(QSignalSpy &spy, int count = 1, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (spy.count() < count) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        spy.wait(50);
    }
    return true;
}
