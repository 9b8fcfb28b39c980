/*
 * Plays a network video stream on a worker thread and paints its pictures in a widget. play() ends
 * a running thread, sets the address and starts the thread again; run() then opens the stream,
 * decodes it and emits each picture as an image, which the widget stores and paints in its own
 * thread. The atomic flag running is the stop request: the read loop and FFmpeg's interrupt
 * callback both poll it. The mutex guards only the address.
 */
#include "video/videoplayer.h"

#include "link/commandlayer.h"
#include "video/ipclog.h"

#include <QMutexLocker>
#include <QPainter>

#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

VideoPlayer::VideoPlayer(QObject *parent)
    : QThread(parent)
{
}

VideoPlayer::~VideoPlayer()
{
    // The thread uses this object's members, and destroying a QThread that still runs aborts the
    // program, so the thread has to end first.
    stopPlay();
}

void VideoPlayer::setUrl(const QString &url)
{
    qCDebug(lcCamera) << "VideoPlayer::setUrl" << " url:" << CommandText::redactCredentials(url);
    // The worker reads the address through url(). run() copies it once, so a new address takes
    // effect at the next start.
    QMutexLocker locker(&lock);
    address = url;
}

QString VideoPlayer::url() const
{
    QMutexLocker locker(&lock);
    return address;
}

void VideoPlayer::startPlay()
{
    // Asks the thread and not the flag: a thread that ended by itself on a broken stream leaves
    // running at true and must still be restartable.
    if (isRunning())
        return;
    // Set before start(), because the new thread may poll the flag at once and would give up on
    // false.
    running = true;
    start(QThread::InheritPriority);
}

void VideoPlayer::stopPlay()
{
    qCDebug(lcCamera) << "VideoPlayer::stopPlay";
    // The flag goes first so that a blocked FFmpeg call is interrupted; wait() returns at once
    // when no thread runs.
    running = false;
    wait();
}

int VideoPlayer::interrupted(void *opaque)
{
    return static_cast<VideoPlayer *>(opaque)->running ? 0 : 1;
}

void VideoPlayer::run()
{
    const QByteArray url = this->url().toUtf8();
    qCDebug(lcCamera) << "VideoPlayer::run" << " url:" << CommandText::redactCredentials(QString::fromUtf8(url));

    AVFormatContext *format = avformat_alloc_context();
    if (!format)
        return;
    // The callback must be in place before the open, which can block itself; that is why the
    // context is allocated by hand.
    format->interrupt_callback.callback = &VideoPlayer::interrupted;
    format->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "max_delay", "100", 0);
    av_dict_set(&options, "timeout", QByteArray::number(qint64(timeout)).constData(), 0);
    const int opened = avformat_open_input(&format, url.constData(), nullptr, &options);
    // The open leaves the options it did not use in the dictionary, so it is freed on success and
    // on failure.
    av_dict_free(&options);
    if (opened != 0) {
        std::printf("can't open the file. \n");
        return;   // the context is freed by the failed open
    }

    AVCodecContext *codec = nullptr;
    SwsContext *scale = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    int videoStream = -1;
    // Captures by reference and frees whatever exists at the time of the call; the FFmpeg
    // functions accept null pointers, so every later exit can use it.
    auto cleanUp = [&] {
        sws_freeContext(scale);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    };

    if (avformat_find_stream_info(format, nullptr) < 0) {
        std::printf("Could't find stream infomation.\n");
        cleanUp();
        return;
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            videoStream = int(i);   // the last one
    }
    if (videoStream < 0) {
        std::printf("Didn't find a video stream.\n");
        cleanUp();
        return;
    }
    const AVCodecParameters *parameters = format->streams[videoStream]->codecpar;
    const AVCodec *decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder) {
        std::printf("Codec not found.\n");
        cleanUp();
        return;
    }
    codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, parameters) < 0) {
        std::printf("Could not open codec.\n");
        cleanUp();
        return;
    }
    codec->thread_count = 2;
    if (avcodec_open2(codec, decoder, nullptr) < 0) {
        std::printf("Could not open codec.\n");
        cleanUp();
        return;
    }
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet) {
        cleanUp();
        return;
    }

    while (running) {
        // Negative at the end of the stream, on an error or time-out, and after a stop request.
        if (av_read_frame(format, packet) < 0)
            break;
        if (packet->stream_index == videoStream) {
            if (avcodec_send_packet(codec, packet) < 0) {
                std::printf("decode error.\n");
                av_packet_unref(packet);
                break;
            }
            // One packet can yield no picture or several, so the decoder is drained before the
            // next packet is sent.
            while (avcodec_receive_frame(codec, frame) == 0) {
                // Each picture gets its own image: the signal crosses threads.
                QImage image(frame->width, frame->height, QImage::Format_RGB32);
                // Reuses the converter while size and pixel format stay the same and replaces it
                // when the stream changes them.
                scale = sws_getCachedContext(scale, frame->width, frame->height, AVPixelFormat(frame->format),
                                             frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC,
                                             nullptr, nullptr, nullptr);
                if (!scale || image.isNull())
                    continue;
                uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
                int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
                sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides);
                emit sig_GetOneFrame(image);
            }
        }
        av_packet_unref(packet);
    }
    std::fflush(stdout);
    cleanUp();
}

VideoPlayerPlugin::VideoPlayerPlugin(QWidget *parent)
    : QWidget(parent)
    , videoPlayer(new VideoPlayer(this))
{
    // The signal is emitted in the worker thread, so the automatic connection queues it to the
    // widget's thread.
    connect(videoPlayer, &VideoPlayer::sig_GetOneFrame, this, &VideoPlayerPlugin::slotGetImageFrame);
}

VideoPlayerPlugin::~VideoPlayerPlugin()
{
    qCDebug(lcCamera) << "VideoPlayerPlugin::~VideoPlayerPlugin";
    videoPlayer->stopPlay();
}

void VideoPlayerPlugin::play(const QString &address)
{
    videoPlayer->stopPlay();
    videoPlayer->setUrl(address);
    videoPlayer->startPlay();
}

void VideoPlayerPlugin::stopPlay()
{
    videoPlayer->stopPlay();
}

void VideoPlayerPlugin::slotGetImageFrame(const QImage &image)
{
    picture = image;
    update();
}

void VideoPlayerPlugin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture.isNull())
        return;
    // A 1920x1080 picture in an 800x600 widget becomes 800x450 and is drawn 75 pixels from the
    // top.
    const QImage scaled = picture.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    painter.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}
