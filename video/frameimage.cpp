/*
 * Turns a decoded frame into a Qt image: checks the frame, clips the requested window, converts
 * the whole picture to RGB and cuts the window out. Each failure logs a warning and returns a null
 * image.
 */
#include "video/frameimage.h"

#include <QRect>
#include <QtDebug>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace FrameImage {

QImage captureRegion(const AVFrame *frame, int x, int y, int width, int height)
{
    if (!frame || frame->width <= 0 || frame->height <= 0 || !frame->data[0]) {
        qWarning() << "FrameImage::captureRegion" << __LINE__ << "->" << "no frame to show";
        return QImage();
    }
    // On a 960 x 540 frame, a window of 200 x 100 at (900, 500) shrinks to 60 x 40. A zero width
    // or height leaves an empty region.
    const QRect region = QRect(x, y, width, height) & QRect(0, 0, frame->width, frame->height);
    if (region.isEmpty()) {
        qWarning() << "FrameImage::captureRegion" << __LINE__ << "->" << "capture window" << x << y << width
                   << height << "misses the frame of" << frame->width << "x" << frame->height;
        return QImage();
    }
    const auto format = AVPixelFormat(frame->format);
    if (!av_pix_fmt_desc_get(format)) {
        qWarning() << "FrameImage::captureRegion" << __LINE__ << "->" << "unknown pixel format" << frame->format;
        return QImage();
    }

    // The whole frame is converted and the window cut from the picture: cutting the source
    // planes would depend on the format's chroma layout.
    SwsContext *sws = sws_getContext(frame->width, frame->height, format, frame->width, frame->height,
                                     AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    if (!sws) {
        qWarning() << "FrameImage::captureRegion" << __LINE__ << "->" << "cannot convert pixel format"
                   << av_get_pix_fmt_name(format);
        return QImage();
    }
    // Both RGB32 formats hold one native-endian 32-bit word per pixel, so libswscale can write
    // straight into the image's memory, using the image's own line length.
    QImage picture(frame->width, frame->height, QImage::Format_RGB32);
    uint8_t *dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    sws_freeContext(sws);
    // A window covering the whole frame needs no second copy.
    return region == picture.rect() ? picture : picture.copy(region);
}

} // namespace FrameImage
