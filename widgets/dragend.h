#pragma once

#include <QPoint>
#include <Qt>

// The end of a drag the program started. The platform gives no drop to a window that a modal box
// of the program blocks (a wall read's wait box, for instance): a drag released there does
// nothing. The operator is told so, and the window is drawn again so that no trace of the drag's
// picture stays on it.
namespace DragEnd {

// After QDrag::exec: `result` is what it returned, `releasedAt` where the button was released
// (global). True when the drop fell on a window a modal box blocks and was refused with a word.
bool refusedUnderBox(Qt::DropAction result, const QPoint &releasedAt);

} // namespace DragEnd
