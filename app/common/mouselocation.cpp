/*
 * Picks the resize cursor for a frame zone. Opposite zones share a cursor, because dragging either
 * one stretches the frame along the same line.
 */
#include "app/common/mouselocation.h"

QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    switch (style) {
    case MouseTopLeft:
    case MouseBottomRight:
        return QCursor(Qt::SizeFDiagCursor);
    case MouseTop:
    case MouseBottom:
        return QCursor(Qt::SizeVerCursor);
    case MouseTopRight:
    case MouseBottomLeft:
        return QCursor(Qt::SizeBDiagCursor);
    case MouseLeft:
    case MouseRight:
        return QCursor(Qt::SizeHorCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
