/*
 * Maps a frame zone to its cursor shape: opposite corners share one, as do opposite edges, because
 * a drag from either runs along the same axis.
 */
#include "widgets/mouselocation.h"

QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    switch (style) {
    case LocationTopLeft:
    case LocationBottomRight:
        return QCursor(Qt::SizeFDiagCursor);
    case LocationTop:
    case LocationBottom:
        return QCursor(Qt::SizeVerCursor);
    case LocationTopRight:
    case LocationBottomLeft:
        return QCursor(Qt::SizeBDiagCursor);
    case LocationLeft:
    case LocationRight:
        return QCursor(Qt::SizeHorCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
