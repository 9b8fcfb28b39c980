/*
 * Holds an AVFrame behind a shared pointer, so copying a picture copies no pixels; a null picture
 * gives no frame and a size of 0.
 */
#include "video/cellpicture.h"

extern "C" {
#include <libavutil/frame.h>
}

CellPicture::Shared::Shared(AVFrame *f, std::shared_ptr<void> t)
    : frame(f), ticket(std::move(t))
{
}

CellPicture::Shared::~Shared()
{
    // A destructor's body runs before its members are destroyed, which puts this ahead of the
    // ticket's release.
    av_frame_free(&frame);
}

CellPicture::CellPicture(AVFrame *frame, std::shared_ptr<void> ticket)
{
    if (frame)
        m_shared = std::make_shared<Shared>(frame, std::move(ticket));
}

AVFrame *CellPicture::frame() const
{
    return m_shared ? m_shared->frame : nullptr;
}

int CellPicture::width() const
{
    const AVFrame *f = frame();
    return f ? f->width : 0;
}

int CellPicture::height() const
{
    const AVFrame *f = frame();
    return f ? f->height : 0;
}

void CellPicture::registerMetaType()
{
    static const int id = qRegisterMetaType<CellPicture>("CellPicture");
    Q_UNUSED(id);
}
