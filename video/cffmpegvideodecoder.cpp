/*
 * Decodes one stream's packets on a thread of its own and passes each picture to the render. The
 * reader queues codec parameters first and packets after them; run() takes the items in that
 * order, reopens its codec context for parameters and feeds packets to it. The mutex guards the
 * queue and packetCount, while the context stays local to run() and needs no lock. An item belongs
 * to the queue until run() pops it, and whoever removes it must free it.
 */
#include "video/cffmpegvideodecoder.h"

#include "video/cffmpegvideorender.h"
#include "video/mosaicsplit.h"
#include "video/previewlog.h"

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

CFFmpegVideoDecoder::CFFmpegVideoDecoder(QObject *parent)
    : QThread(parent)
{
}

CFFmpegVideoDecoder::~CFFmpegVideoDecoder()
{
    stopDecoder();
    clearQueue();
}

// The decoder thread reads this pointer without the lock, so set the render before startDecoder().
void CFFmpegVideoDecoder::setVideoRender(CFFmpegVideoRender *r)
{
    render = r;
    if (!render)
        return;
    render->setMosaicSize(MosaicSplit::kMosaicWidth, MosaicSplit::kMosaicHeight);
    render->startRender();
}

// An item carries either a packet or parameters; both FFmpeg calls accept the null one.
void CFFmpegVideoDecoder::freeItem(Item &item)
{
    av_packet_free(&item.packet);
    avcodec_parameters_free(&item.parameters);
}

void CFFmpegVideoDecoder::clearQueue()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (Item &item : queue)
        freeItem(item);
    queue.clear();
    packetCount = 0;
}

void CFFmpegVideoDecoder::setStreamParameters(const AVCodecParameters *parameters)
{
    Item item;
    item.parameters = avcodec_parameters_alloc();
    if (!item.parameters || avcodec_parameters_copy(item.parameters, parameters) < 0) {
        freeItem(item);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex);
    // Packets of the old stream are of no use any more.
    for (Item &old : queue)
        freeItem(old);
    queue.clear();
    packetCount = 0;
    // Parameters are not counted in packetCount, so they use up none of the packet places.
    queue.push_back(item);
    wake.notify_one();
}

void CFFmpegVideoDecoder::setRunFlag(bool run)
{
    running = run;
    if (!run) {
        std::unique_lock<std::mutex> lock(mutex);
        wake.notify_all();
    }
}

// The caller's packet ends up blank on every path, so it can be reused for the next read whatever
// the result. With eight packets waiting, the ninth is refused until run() takes one.
bool CFFmpegVideoDecoder::pushPacket(AVPacket *packet)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (packetCount >= kMaxWaitingPackets) {
        av_packet_unref(packet);
        return false;
    }
    Item item;
    item.packet = av_packet_alloc();
    if (!item.packet) {
        av_packet_unref(packet);
        return false;
    }
    av_packet_move_ref(item.packet, packet);
    queue.push_back(item);
    ++packetCount;
    wake.notify_one();
    return true;
}

int CFFmpegVideoDecoder::waitingPackets() const
{
    std::unique_lock<std::mutex> lock(mutex);
    return packetCount;
}

void CFFmpegVideoDecoder::startDecoder()
{
    if (isRunning())
        return;
    running = true;
    start(InheritPriority);
}

bool CFFmpegVideoDecoder::stopDecoder(unsigned long msecs)
{
    setRunFlag(false);
    return wait(msecs);
}

// Any failure leaves *context null, which makes run() discard packets until new parameters arrive.
bool CFFmpegVideoDecoder::openDecoder(const AVCodecParameters *parameters, AVCodecContext **context)
{
    avcodec_free_context(context);
    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        qCWarning(lcPreview) << LOG_WHERE("CFFmpegVideoDecoder::run") << "no decoder for codec" << parameters->codec_id;
        return false;
    }
    *context = avcodec_alloc_context3(codec);
    if (!*context || avcodec_parameters_to_context(*context, parameters) < 0
        || avcodec_open2(*context, codec, nullptr) < 0) {
        qCWarning(lcPreview) << LOG_WHERE("CFFmpegVideoDecoder::run") << "cannot open decoder" << codec->name;
        avcodec_free_context(context);
        return false;
    }
    return true;
}

void CFFmpegVideoDecoder::run()
{
    qCDebug(lcPreview) << "QFFmpegVideoDecoder";
    AVCodecContext *context = nullptr;
    AVFrame *picture = av_frame_alloc();
    while (running.load() && picture) {
        Item item;
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (queue.empty() && running.load())
                wake.wait(lock);
            // A stop wins over waiting items; leaving the block releases the mutex, which
            // clearQueue() locks again below.
            if (!running.load())
                break;
            item = queue.front();
            queue.pop_front();
            if (item.packet)
                --packetCount;
        }
        if (item.parameters) {
            openDecoder(item.parameters, &context);
        } else if (context && avcodec_send_packet(context, item.packet) >= 0) {
            bool got = false;
            // One packet may yield no picture or several, so the decoder is drained before the
            // next send.
            while (avcodec_receive_frame(context, picture) >= 0) {
                got = true;
                if (render)
                    render->pushFrame(picture);
                av_frame_unref(picture);
            }
            if (!got)
                qCDebug(lcPreview) << "got frame err...";
        } else {
            qCDebug(lcPreview) << "got frame err...";
        }
        freeItem(item);
    }
    av_frame_free(&picture);
    avcodec_free_context(&context);
    clearQueue();
    qCDebug(lcPreview) << "QFFmpegVideoDecoder" << "end";
}
