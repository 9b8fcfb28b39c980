#include "link/wakeevent.h"

void WakeEvent::raise()
{
    // Notified under the lock: once raise() returns, the event may be destroyed.
    std::lock_guard<std::mutex> guard(m_lock);
    m_flag = true;
    m_raised.notify_one();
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
