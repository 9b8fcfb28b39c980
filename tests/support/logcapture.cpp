#include "tests/support/logcapture.h"

#include "tests/support/debuglines.h"

#include <mutex>

namespace {
// A standard mutex, so that thread checkers see the hand-over.
std::mutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // The previous handler is read under the lock that guards its writes; it is called outside.
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_lines.append(msg);
        previous = g_previous;
    }
    if (previous)
        previous(type, ctx, msg);
}
} // namespace

LogCapture::LogCapture()
{
    showDebugLines();
    // Installed under the lock, so a line logged meanwhile on another thread waits for the
    // previous handler to be known.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
    m_previous = qInstallMessageHandler(handler);
    g_previous = m_previous;
}

LogCapture::~LogCapture()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    qInstallMessageHandler(m_previous);
    // A line already inside the handler still reaches the previous handler.
    g_previous = m_previous;
    g_lines.clear();
}

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_lines;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}

QStringList LogCapture::linesStartingWith(const QString &prefix) const
{
    QStringList out;
    for (const QString &l : lines())
        if (l.startsWith(prefix))
            out.append(l);
    return out;
}

bool LogCapture::contains(const QString &fragment) const
{
    for (const QString &l : lines())
        if (l.contains(fragment))
            return true;
    return false;
}
