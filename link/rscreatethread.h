#pragma once

#include "link/replymailbox.h"
#include "link/wakeevent.h"

#include <QString>
#include <QThread>

#include <atomic>

// The reply pump: moves the text frames of the reply queue, in order, into its mailbox, which the
// GUI thread empties (link/REPLYPATH.md). It sleeps while the queue is empty; a push onto the
// reply queue or stopThread() wakes it.
class RsCreateThread : public QThread
{
    Q_OBJECT
public:
    explicit RsCreateThread(QObject *parent = nullptr);
    // Stops and joins the pump thread if it still runs.
    ~RsCreateThread() override;

    // Ends run() soon: it is woken if it sleeps.
    void stopThread();

    // Thread-safe: the pump posts, the GUI thread takes.
    ReplyMailbox &mailbox() { return box; }

public slots:
    void Initialise();

signals:
    // Replies wait in the mailbox; not emitted again until a take found it empty.
    void repliesWaiting();

protected:
    void run() override;

private:
    std::atomic<bool> stopFlag{false};
    QString label;
    WakeEvent wake;
    ReplyMailbox box;
};
