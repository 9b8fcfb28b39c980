#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// A wake-up flag that one thread sleeps on and any thread raises. A raise that comes while
// nobody waits is kept, so the next wait returns at once: nothing is lost between a consumer's
// last look at its sources and its sleep.
class WakeEvent
{
public:
    using Clock = std::chrono::steady_clock;

    WakeEvent() = default;
    // Waits for a raise still in progress on another thread.
    ~WakeEvent();
    WakeEvent(const WakeEvent &) = delete;
    WakeEvent &operator=(const WakeEvent &) = delete;

    void raise();
    // Sleeps until raised (or until the deadline); clears the flag. True when it was raised.
    bool wait();
    bool waitUntil(Clock::time_point deadline);

private:
    std::mutex m_lock;
    std::condition_variable m_raised;
    bool m_flag = false;
    std::atomic<int> m_raising{0}; // raises between their start and their notify's end
};
