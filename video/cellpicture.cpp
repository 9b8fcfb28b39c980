#include "video/cellpicture.h"

extern "C" {
#include <libavutil/frame.h>
}

CellPicture::CellPicture(AVFrame *frame, std::shared_ptr<void> ticket)
    : m_frame(frame, [](AVFrame *f) { av_frame_free(&f); })
    , m_ticket(std::move(ticket))
{
}

int CellPicture::width() const
{
    return m_frame ? m_frame->width : 0;
}

int CellPicture::height() const
{
    return m_frame ? m_frame->height : 0;
}

void CellPicture::registerMetaType()
{
    static const int id = qRegisterMetaType<CellPicture>("CellPicture");
    Q_UNUSED(id);
}
