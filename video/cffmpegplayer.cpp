/*
 * Reads an RTSP stream on its own thread and feeds the video packets to a decoder that is given
 * the render. Choose the board, then the channel and address, then call startPlay. run opens the
 * address and readStream pulls packets; a break leads through waitBeforeRetry to a new open, a
 * stop ends the thread. The flag playing is the shared stop switch, tested by the loops, FFmpeg's
 * interrupt callback and the retry wait.
 */
#include "video/cffmpegplayer.h"

#include "model/globals.h"
#include "video/cffmpegvideodecoder.h"
#include "video/cffmpegvideorender.h"
#include "video/previewlog.h"

#include <QMutexLocker>

#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

CFFmpegPlayer::CFFmpegPlayer(QObject *parent)
    : QThread(parent)
    , decoder(new CFFmpegVideoDecoder)
    , render(new CFFmpegVideoRender)
{
}

CFFmpegPlayer::~CFFmpegPlayer()
{
    // The threads have to end before their objects are deleted, so the wait has no limit. The
    // decoder goes before the render it was given.
    stopAll(ULONG_MAX);
    delete decoder;
    delete render;
}

QString CFFmpegPlayer::streamUrl(const QString &boardAddress, int subChannel)
{
    return QStringLiteral("rtsp://") + boardAddress + QStringLiteral("/mjpg") + QString::number(subChannel);
}

QString CFFmpegPlayer::url() const
{
    // The reader thread calls this while the address is set from outside it, hence the lock.
    QMutexLocker lock(&urlMutex);
    return streamAddress;
}

void CFFmpegPlayer::setEchoBoardIndex(int index)
{
    if (index < 0 || index >= Globals::getPrevEchoCount())
        return;
    board = index;
    info = Globals::getPrevEchoInfo(index);
}

// Stops a running reader and leaves the player stopped, so startPlay has to follow. A negative
// subChannel keeps the present channel. If the number is too high or the stream is disabled, the
// former address stays.
void CFFmpegPlayer::setEchoChannelPlay(int subChannel, const QString &address)
{
    if (playing.load() || isRunning())
        stopAndWait(ULONG_MAX);
    if (subChannel >= PrevEchoInfo::StreamCount)
        return;
    if (subChannel >= 0)
        channel = subChannel;
    info = Globals::getPrevEchoInfo(board);
    const PrevEchoStreamInfo &stream = info.streams[size_t(channel)];
    if (!stream.enabled)
        return;
    cells = stream.channels;
    {
        QMutexLocker lock(&urlMutex);
        streamAddress = address;
    }
    // Cleared while the reader is stopped, so nothing queued from the former stream meets the new
    // layout.
    render->clearQueue();
    decoder->setVideoRender(render);
    render->setSplitMode(info.showMode);
    render->setChannelList(cells);
    render->setSource(board, channel);
}

void CFFmpegPlayer::startPlay()
{
    qCDebug(lcPreview) << "CFFmpegPlayer::startPlay";
    if (playing.load())
        return;
    // A reader that was told to stop may still be on its way out.
    wait();
    decoder->wait();
    // Set before start, because run tests it first and would otherwise end at once.
    playing = true;
    start(InheritPriority);
}

void CFFmpegPlayer::stopPlay()
{
    playing = false;
    decoder->setRunFlag(false);
    // waitBeforeRetry tests playing under this mutex, so the wake cannot fall between its test and
    // its wait and get lost.
    QMutexLocker lock(&retryMutex);
    retryWake.wakeAll();
}

bool CFFmpegPlayer::stopAndWait(unsigned long msecs)
{
    stopPlay();
    // The reader ends first because it may still start the decoder. Both results are taken before
    // they are combined, so the decoder is stopped even if the reader timed out. Each step gets
    // the full msecs.
    const bool reader = wait(msecs);
    const bool decoding = decoder->stopDecoder(msecs);
    return reader && decoding;
}

bool CFFmpegPlayer::stopAll(unsigned long msecs)
{
    const bool threads = stopAndWait(msecs);
    // stopRender stands left of the && so that it runs whatever the threads returned.
    return render->stopRender(msecs) && threads;
}

int CFFmpegPlayer::interrupted(void *opaque)
{
    // A result of 1 makes FFmpeg give up a blocking open or read, so a stop need not sit out the
    // socket timeout.
    return static_cast<CFFmpegPlayer *>(opaque)->playing.load() ? 0 : 1;
}

void CFFmpegPlayer::waitBeforeRetry()
{
    QMutexLocker lock(&retryMutex);
    if (playing.load())
        retryWake.wait(&retryMutex, ulong(timings.retryDelayMs));
}

void CFFmpegPlayer::run()
{
    qCDebug(lcPreview) << "CFFmpegPlayer::run" << " 1";
    // Taken once, so every retry uses the same address; a new one needs a stop and a start.
    const QByteArray address = url().toLocal8Bit();
    const QString shown = PreviewLog::redacted(url());
    while (playing.load()) {
        AVFormatContext *format = avformat_alloc_context();
        if (!format)
            break;
        // Set on a context allocated beforehand, so that the open itself can be interrupted.
        format->interrupt_callback.callback = &CFFmpegPlayer::interrupted;
        format->interrupt_callback.opaque = this;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "rtsp_transport", "udp", 0);
        av_dict_set(&options, "fflags", "nobuffer", 0);
        av_dict_set(&options, "timeout", QByteArray::number(timings.socketTimeoutUs).constData(), 0);
        av_dict_set(&options, "max_delay", "100000", 0);
        qCDebug(lcPreview).noquote() << "ffmpetrtsp:" << shown;
        const int opened = avformat_open_input(&format, address.constData(), nullptr, &options);
        // The open leaves the options it did not use in the dictionary, so it is freed on success
        // and failure alike.
        av_dict_free(&options);
        if (opened < 0) {
            qCDebug(lcPreview) << "avformat_open_input fail!" << opened;
        } else {
            ++opens;
            const bool stopped = readStream(format);
            avformat_close_input(&format);
            if (stopped) {
                qCDebug(lcPreview) << "CFFmpegPlayer::run" << " stop";
                break;
            }
        }
        // format is null by now on both paths: a failed open frees the context and clears the
        // pointer, and so does avformat_close_input. The call then does nothing.
        avformat_free_context(format);
        if (!playing.load())
            break;
        std::printf("[%d].error! going to retry!\n", channel);
        std::fflush(stdout);
        qCDebug(lcPreview) << "going to retry!";
        waitBeforeRetry();
    }
}

// A trial only: the context is freed again whatever the result, and the decoder receives the
// parameters separately.
bool CFFmpegPlayer::decoderOpens(const AVCodecParameters *parameters)
{
    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec)
        return false;
    AVCodecContext *context = avcodec_alloc_context3(codec);
    const bool opened = context && avcodec_parameters_to_context(context, parameters) >= 0
                        && avcodec_open2(context, codec, nullptr) >= 0;
    avcodec_free_context(&context);
    return opened;
}

// Reads packets until the stream breaks (false) or the reader is stopped (true).
bool CFFmpegPlayer::readStream(AVFormatContext *format)
{
    // Some demuxers, RTSP among them, work without pb.
    if (format->pb)
        format->pb->eof_reached = 0;
    // The first stream index of each kind, -1 for none. The video entry is the stream preferred
    // below; with -1 FFmpeg chooses by itself.
    int firstOfKind[AVMEDIA_TYPE_NB];
    for (int &k : firstOfKind)
        k = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const int kind = format->streams[i]->codecpar->codec_type;
        if (kind >= 0 && kind < AVMEDIA_TYPE_NB && firstOfKind[kind] < 0)
            firstOfKind[kind] = int(i);
    }
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, firstOfKind[AVMEDIA_TYPE_VIDEO], -1, nullptr, 0);
    qCDebug(lcPreview, "video:%d audio:%d subtitle:%d", video, firstOfKind[AVMEDIA_TYPE_AUDIO],
            firstOfKind[AVMEDIA_TYPE_SUBTITLE]);
    if (video < 0) {
        std::printf("[%d].Could't find stream infomation.\n", channel);
        std::fflush(stdout);
        return false;
    }
    AVStream *stream = format->streams[video];
    if (stream->codecpar->width > 0) {
        const AVRational sar = av_guess_sample_aspect_ratio(format, stream, nullptr);
        qCDebug(lcPreview, "window size:%d*%d SAR:%d/%d", stream->codecpar->width, stream->codecpar->height, sar.num,
                sar.den);
    }
    // The decoder is opened here once, so a stream whose decoder cannot be opened is reopened
    // after the retry delay instead of being read with no picture for ever.
    if (!decoderOpens(stream->codecpar)) {
        ++undecodable;
        std::printf("[%d].Could't open avcodec.\n", channel);
        std::fflush(stdout);
        return false;
    }
    decoder->setStreamParameters(stream->codecpar);
    // After a reconnect a decoder that still runs is kept. Testing playing avoids a start when a
    // stop came during the open.
    if (!decoder->isRunning() && playing.load())
        decoder->startDecoder();

    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return false;
    int failures = 0;
    bool stopped = false;
    for (;;) {
        if (!playing.load()) {
            stopped = true;
            break;
        }
        if (av_read_frame(format, packet) < 0) {
            // An interrupted read fails as well, so a stop is told apart here before it counts as
            // a failure.
            if (!playing.load()) {
                stopped = true;
                break;
            }
            // Counts failures in a row, as a good read sets it back to 0. With a limit of 3, two
            // failed reads are each followed by a pause and the third gives up.
            if (++failures >= timings.readFailures) {
                std::printf("[%d].get packet error!\n", channel);
                std::fflush(stdout);
                qCDebug(lcPreview) << "CFFmpegPlayer::run" << "get packet error!";
                break;
            }
            qCDebug(lcPreview) << "CFFmpegPlayer::run" << "wait, and then try angin!";
            QThread::msleep(ulong(timings.readRetryMs));
            continue;
        }
        failures = 0;
        if (packet->stream_index == video)
            decoder->pushPacket(packet);
        // Releases the packet's data after each read, also for other streams, so pushPacket must
        // have taken what it needs by the time it returns.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return stopped;
}
