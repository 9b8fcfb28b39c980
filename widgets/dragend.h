#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>

// The end of a drag the program started. The platform gives no drop to a window that a modal box
// of the program blocks (a wall read's wait box, for instance): a drag released there does
// nothing. The operator is told so, and the window is drawn again so that no trace of the drag's
// picture stays on it.
namespace DragEnd {

// Lives while a drag runs. A modal box that comes up meanwhile blocks the windows the drag could
// drop on, and the platform would keep the drag going under it (its picture follows the mouse
// and a later click drops it wherever the mouse then is): the drag is cancelled at once. A
// standing box that blocks nothing (widgets/standingbox.h) ends it the same way, and no window
// takes a drop of it afterwards.
class BoxWatch : public QObject
{
public:
    BoxWatch();
    ~BoxWatch() override;
    BoxWatch(const BoxWatch &) = delete;
    BoxWatch &operator=(const BoxWatch &) = delete;
    // Whether a box came up during the drag (and the drag was cancelled for it).
    bool boxCameUp() const { return cameUp; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool cameUp = false;
};

// After QDrag::exec: `result` is what it returned, `releasedAt` where the button was released
// (global), `boxCameUp` what the drag's BoxWatch saw. True when the drop fell on a window a modal
// box blocks, or the drag was cancelled for a box, and was refused with a word.
bool refusedUnderBox(Qt::DropAction result, const QPoint &releasedAt, bool boxCameUp = false);

} // namespace DragEnd
