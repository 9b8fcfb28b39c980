#pragma once

// Decoded test frames for the views that show live video. Header only: the tests that include
// it link FFmpeg's libavutil through the video library.

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <QRgb>

#include <memory>

namespace YuvFrames {

struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// 64 x 48 YUV 4:2:0, the left half red and the right half blue (limited-range BT.601); null when
// no buffer could be had.
inline Frame redBlueFrame()
{
    Frame f(av_frame_alloc());
    f->format = AV_PIX_FMT_YUV420P;
    f->width = 64;
    f->height = 48;
    if (av_frame_get_buffer(f.get(), 0) < 0)
        return nullptr;
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < f->width; ++x)
            f->data[0][y * f->linesize[0] + x] = x < 32 ? 81 : 41;
    for (int y = 0; y < f->height / 2; ++y)
        for (int x = 0; x < f->width / 2; ++x) {
            f->data[1][y * f->linesize[1] + x] = x < 16 ? 90 : 240;
            f->data[2][y * f->linesize[2] + x] = x < 16 ? 240 : 110;
        }
    return f;
}

// 'r' for a clear red, 'b' for a clear blue, '?' for anything else.
inline char colourOf(QRgb c)
{
    if (qRed(c) > 200 && qGreen(c) < 50 && qBlue(c) < 50)
        return 'r';
    if (qBlue(c) > 200 && qRed(c) < 50 && qGreen(c) < 50)
        return 'b';
    return '?';
}

} // namespace YuvFrames
