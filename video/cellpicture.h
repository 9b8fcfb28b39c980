#pragma once

#include <QMetaType>

#include <memory>

struct AVFrame;

// One cell picture of a preview mosaic on its way from a render thread to the GUI thread. Copies
// share the picture (FFmpeg's reference-counted buffers), so every queued copy of a signal keeps
// it readable until the last one is gone, whatever the render does in the meantime. The ticket,
// when given, is released with the last copy: the render counts the pictures still on their way.
class CellPicture
{
public:
    CellPicture() = default;
    // Takes ownership of frame (freed with av_frame_free by the last copy).
    explicit CellPicture(AVFrame *frame, std::shared_ptr<void> ticket = {});

    AVFrame *frame() const { return m_frame.get(); }
    bool isNull() const { return !m_frame; }
    int width() const;
    int height() const;

    static void registerMetaType();

private:
    std::shared_ptr<AVFrame> m_frame;
    std::shared_ptr<void> m_ticket;
};

Q_DECLARE_METATYPE(CellPicture)
