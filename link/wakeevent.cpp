#include "link/wakeevent.h"

#include <thread>

WakeEvent::~WakeEvent()
{
    // A raise that has set the flag may still be notifying: the event outlives it.
    while (m_raising.load(std::memory_order_acquire) > 0)
        std::this_thread::yield();
}

void WakeEvent::raise()
{
    m_raising.fetch_add(1, std::memory_order_acq_rel);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_flag = true;
    }
    // Notified after the unlock: a sleeper woken at once (often on this core, ahead of this
    // thread) finds the lock free instead of sleeping on it again until this thread goes on.
    m_raised.notify_one();
    m_raising.fetch_sub(1, std::memory_order_acq_rel);
}

bool WakeEvent::wait()
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_raised.wait(guard, [this] { return m_flag; });
    m_flag = false;
    return true;
}

bool WakeEvent::waitUntil(Clock::time_point deadline)
{
    std::unique_lock<std::mutex> guard(m_lock);
    const bool raised = m_raised.wait_until(guard, deadline, [this] { return m_flag; });
    m_flag = false;
    return raised;
}
