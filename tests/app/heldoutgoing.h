#pragma once

#include "link/rsmachinethread.h"
#include "tests/support/buildertable.h"

#include <QStringList>

// The commands a window sends, read off the outgoing queue: the window's link loop (which would
// take them off for a processor) is stopped first, so the queue keeps everything the command
// gate lets through, whatever logging rules the test runs under. No processor is linked.
template <typename LinkLoop>
void holdOutgoing(LinkLoop *loop)
{
    loop->stopThread();
    loop->wait();
    BuilderTable::takeOutgoing();
}

// What went through the gate since the last call, oldest first.
inline QStringList takeSentCommands()
{
    return BuilderTable::takeOutgoingTexts();
}

// Collects what the command gate lets through from its creation on, off the outgoing queue of a
// window whose link loop is held (holdOutgoing).
class SentCommands
{
public:
    SentCommands() { takeSentCommands(); }
    // Everything collected so far, oldest first.
    QStringList all()
    {
        m_all += takeSentCommands();
        return m_all;
    }
    void clear()
    {
        takeSentCommands();
        m_all.clear();
    }

private:
    QStringList m_all;
};
