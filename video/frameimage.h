#pragma once

#include <QImage>

struct AVFrame;

// A decoded video frame as an RGB image, for the views that show it as a picture.
namespace FrameImage {

// The capture window (x, y, width, height in frame pixels) of `frame` as an RGB32 image. The
// window is cut to the frame; a missing frame, an unknown pixel format or a window that misses
// the frame gives a null image and a log line.
QImage captureRegion(const AVFrame *frame, int x, int y, int width, int height);

} // namespace FrameImage
