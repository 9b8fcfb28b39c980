#pragma once

#include <mutex>
#include <QThread>
#include <condition_variable>

#include <atomic>
#include <deque>

struct AVCodecContext;
struct AVCodecParameters;
struct AVPacket;
class CFFmpegVideoRender;

// The decoder thread of one echo reader: takes the reader's video packets from a short queue,
// decodes them and hands every picture to the render. The decoder context is its own, opened in
// its thread from the codec parameters that the reader queues ahead of a new stream's packets,
// so a reconnecting reader never frees what this thread decodes with.
class CFFmpegVideoDecoder : public QThread
{
    Q_OBJECT

public:
    static constexpr int kMaxWaitingPackets = 8;

    explicit CFFmpegVideoDecoder(QObject *parent = nullptr);
    // Stops and joins the thread; frees what waits.
    ~CFFmpegVideoDecoder() override;

    // Remembers the render, gives it the 960 x 540 mosaic size and starts its thread (a running
    // thread is left running).
    void setVideoRender(CFFmpegVideoRender *render);
    CFFmpegVideoRender *videoRender() const { return render; }

    // Queues a copy of a new stream's codec parameters; the packets after it are decoded with
    // a decoder opened from them.
    void setStreamParameters(const AVCodecParameters *parameters);

    void setRunFlag(bool run);
    bool runFlag() const { return running.load(); }

    // Takes the packet's data (the packet is left blank). When eight packets wait the new one is
    // dropped: false.
    bool pushPacket(AVPacket *packet);
    int waitingPackets() const;

    // Clears the run flag, wakes the loop and joins it; true when it ended within msecs.
    bool stopDecoder(unsigned long msecs = ULONG_MAX);
    // Starts the loop unless it runs.
    void startDecoder();

protected:
    void run() override;

private:
    struct Item
    {
        AVPacket *packet = nullptr;
        AVCodecParameters *parameters = nullptr;
    };
    static void freeItem(Item &item);
    void clearQueue();
    bool openDecoder(const AVCodecParameters *parameters, AVCodecContext **context);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Item> queue;
    int packetCount = 0;
    std::atomic<bool> running{false};
    CFFmpegVideoRender *render = nullptr;
};
