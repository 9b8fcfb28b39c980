/*
 * Runs a thread that takes frames off the reply queue, cuts each at its first zero byte, decodes
 * it as UTF-8 and posts it to the mailbox, signalling when the post reports that a reader must be
 * told.
 */
#include "link/rscreatethread.h"

#include "link/queuebytes_p.h"
#include "link/logcategory.h"

#include <QtDebug>

RsCreateThread::RsCreateThread(QObject *parent)
    : QThread(parent), label(QStringLiteral("Approject......"))
{
    qCDebug(lcLink).noquote() << label + QStringLiteral(" Start...");
}

RsCreateThread::~RsCreateThread()
{
    stopThread();
    wait();
}

void RsCreateThread::stopThread()
{
    // Set before the wake, so that the woken loop finds it and ends.
    stopFlag = true;
    wake.raise();
}

void RsCreateThread::Initialise()
{
    start(QThread::InheritPriority);
}

void RsCreateThread::run()
{
    if (replyQueue)
        replyQueue->attachWakeEvent(&wake);
    QByteArray frame;
    while (!stopFlag) {
        frame.clear();
        if (popReplyQueue(frame) > 0) {
            // Replies are text: a zero byte ends it.
            const int zero = frame.indexOf('\0');
            if (zero >= 0)
                frame.truncate(zero);
            if (box.post(QString::fromUtf8(frame)))
                emit repliesWaiting();
            // Back to the queue at once: the loop sleeps only after a pop that brought nothing.
            continue;
        }
        wake.wait();
    }
    if (replyQueue)
        replyQueue->detachWakeEvent(&wake);
    stopFlag = true;
}
