#pragma once

#include <QMetaType>

#include <memory>

struct AVFrame;

// One cell picture of a preview mosaic on its way from a render thread to the GUI thread. Copies
// share the picture (FFmpeg's reference-counted buffers), so every queued copy of a signal keeps
// it readable until the last one is gone, whatever the render does in the meantime. The ticket,
// when given, is released with the last copy: the render counts the pictures still on their way.
// The render hands it to the GUI thread under a standard mutex (CFFmpegVideoRender's outbox),
// not through Qt's event queue, which ThreadSanitizer does not see.
class CellPicture
{
public:
    CellPicture() = default;
    // Takes ownership of frame (freed with av_frame_free by the last copy), whose pixels are
    // written before the picture is made.
    explicit CellPicture(AVFrame *frame, std::shared_ptr<void> ticket = {});

    AVFrame *frame() const;
    bool isNull() const { return !m_shared; }
    int width() const;
    int height() const;

    static void registerMetaType();

private:
    struct Shared
    {
        Shared(AVFrame *f, std::shared_ptr<void> t);
        // Frees the picture, then releases the ticket.
        ~Shared();
        AVFrame *frame;
        std::shared_ptr<void> ticket;
    };
    std::shared_ptr<Shared> m_shared;
};

Q_DECLARE_METATYPE(CellPicture)
