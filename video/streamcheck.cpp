/*
 * Tests whether a stream address can be opened, by trying with growing time-outs until one try
 * succeeds. StreamCheckTask runs this on its own thread and announces the result by signal;
 * check() hands over the address and run() reads it.
 */
#include "video/streamcheck.h"

#include "link/commandlayer.h"
#include "video/ipclog.h"

#include <QElapsedTimer>


extern "C" {
#include <libavformat/avformat.h>
}

namespace StreamCheck {

namespace {

struct Deadline
{
    QElapsedTimer clock;
    qint64 limitMs = 0;
};

// FFmpeg polls this during blocking work; a non-zero answer aborts the open.
int interruptAfterDeadline(void *opaque)
{
    const auto *deadline = static_cast<const Deadline *>(opaque);
    return deadline->clock.elapsed() > deadline->limitMs ? 1 : 0;
}

} // namespace

bool tryOpen(const QString &address, int timeoutMicroseconds)
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return false;
    // The socket time-out covers each read; the deadline covers the whole open (name look-up,
    // handshake, description).
    Deadline deadline;
    // Three socket time-outs plus one second, in milliseconds: 200000 microseconds gives 1600 ms,
    // 800000 gives 3400 ms.
    deadline.limitMs = 3 * qint64(timeoutMicroseconds) / 1000 + 1000;
    deadline.clock.start();
    context->interrupt_callback.callback = &interruptAfterDeadline;
    context->interrupt_callback.opaque = &deadline;

    AVDictionary *options = nullptr;
    const QByteArray t = QByteArray::number(timeoutMicroseconds);
    av_dict_set(&options, "timeout", t.constData(), 0);
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "max_delay", t.constData(), 0);
    const QByteArray url = address.toUtf8();
    // On failure avformat_open_input frees the context.
    const int result = avformat_open_input(&context, url.constData(), nullptr, &options);
    // The open call leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    qCDebug(lcCamera) << LOG_WHERE("StreamCheck::tryOpen", __LINE__) << "result" << result
                      << "time-out" << timeoutMicroseconds;
    if (result != 0)
        return false;
    avformat_close_input(&context);
    return true;
}

bool verifyStreamUrl(const QString &address)
{
    qCDebug(lcCamera) << "verity addr....." << CommandText::redactCredentials(address);
    // Seven failing tries can take about 17.5 seconds by the sum of their deadlines.
    for (int t = 200000; t < 900000; t += 100000) {
        if (tryOpen(address, t)) {
            qCDebug(lcCamera) << "verity addr succc.....";
            return true;
        }
    }
    return false;
}

} // namespace StreamCheck

StreamCheckTask::StreamCheckTask(QObject *parent)
    : QThread(parent)
{
}

StreamCheckTask::~StreamCheckTask()
{
    // A QThread must not be destroyed while running, so this can block until the remaining tries
    // end.
    wait();
}

bool StreamCheckTask::check(const QString &text)
{
    // Refusing here also keeps the address from changing while run() reads it; it is set before
    // start() for the same reason.
    if (isRunning())
        return false;
    address = text;
    start();
    return true;
}

void StreamCheckTask::run()
{
    const bool ok = StreamCheck::verifyStreamUrl(address);
    // Emitted on the worker thread; receivers living in another thread get it queued with the
    // default connection type.
    emit checked(address, ok);
}
