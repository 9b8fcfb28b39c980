#pragma once

#include "model/boardinfo.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

struct AVCodecParameters;
struct AVFormatContext;
class CFFmpegVideoDecoder;
class CFFmpegVideoRender;

// The echo reader of one sub-channel of a preview board: a thread that opens
// "rtsp://<board>/mjpg<n>" with FFmpeg and hands its video packets to its decoder thread, which
// hands pictures to its render thread. While it plays, a broken or unreachable stream is reopened
// after a second. Every blocking FFmpeg call is cut short by the stop.
class CFFmpegPlayer : public QThread
{
    Q_OBJECT

public:
    // Pacing of the reader; tests shorten the waits.
    struct Timings
    {
        int retryDelayMs = 1000;        // before a stream is opened again
        int socketTimeoutUs = 2000000;  // FFmpeg's "timeout" of the RTSP socket
        int readRetryMs = 5;            // after a failed read
        int readFailures = 5;           // failed reads in a row that end a connection
    };

    explicit CFFmpegPlayer(QObject *parent = nullptr);
    // Stops and joins the reader, decoder and render threads.
    ~CFFmpegPlayer() override;

    CFFmpegVideoRender *getVideoRender() const { return render; }
    CFFmpegVideoDecoder *videoDecoder() const { return decoder; }
    bool isPlaying() const { return playing.load(); }

    // Takes the board record at index when the store has it; otherwise nothing.
    void setEchoBoardIndex(int index);
    // Prepares the reader for one sub-channel (a playing reader is stopped and joined first).
    // A sub-channel of 4 or more changes nothing else; a disabled one keeps address and cells.
    void setEchoChannelPlay(int subChannel, const QString &url);

    void startPlay();
    // Clears the flags; the threads end on their own soon after.
    void stopPlay();
    // stopPlay, then joins the reader and decoder threads; true when both ended within msecs.
    bool stopAndWait(unsigned long msecs = 3000);
    // Also ends the render thread (the reader goes away or is rebuilt).
    bool stopAll(unsigned long msecs = 3000);

    void setTimings(const Timings &t) { timings = t; }

    QString url() const;
    int boardIndex() const { return board; }
    int subChannel() const { return channel; }
    QList<int> channels() const { return cells; }
    PrevEchoInfo echoInfo() const { return info; }
    // Connections made since construction (the reader's retries show in it).
    int openCount() const { return opens.load(); }
    // Streams opened whose decoder could not be opened (each is closed and opened again).
    int decoderFailures() const { return undecodable.load(); }

    // "rtsp://" + board address + "/mjpg" + sub-channel; the address may carry ":port".
    static QString streamUrl(const QString &boardAddress, int subChannel);

protected:
    void run() override;

private:
    static int interrupted(void *opaque);
    bool readStream(AVFormatContext *format);
    static bool decoderOpens(const AVCodecParameters *parameters);
    void waitBeforeRetry();

    CFFmpegVideoDecoder *decoder;
    CFFmpegVideoRender *render;
    mutable QMutex urlMutex;
    QString streamAddress;
    int board = 0;
    int channel = 0;
    PrevEchoInfo info;
    QList<int> cells;
    Timings timings;

    std::atomic<bool> playing{false};
    std::atomic<int> opens{0};
    std::atomic<int> undecodable{0};
    QMutex retryMutex;
    QWaitCondition retryWake;
};
