/*
 * Scrolls the strip by dragging: a press sets the reference x, each move compares with it and then
 * replaces it, and the release decides on the snap back. `scrolled` has to change with each
 * scroll() call, as it alone records the offset to undo.
 */
#include "widgets/scrollmodewidget.h"
#include "widgets/logcategory.h"

#include <QMouseEvent>
#include <QtDebug>

namespace {
constexpr int step = 4;
constexpr int snapBackBeyond = 300;
} // namespace

ScrollModeWidget::ScrollModeWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ScrollModeWidget::mousePressEvent(QMouseEvent *event)
{
    lastX = event->x();
}

void ScrollModeWidget::mouseMoveEvent(QMouseEvent *event)
{
    qCDebug(lcApp) << LOG_WHERE("ScrollModeWidget::mouseMoveEvent") << lastX << event->x();
    // One step per event whatever the distance, so a fast drag scrolls less than a slow one.
    if (event->x() < lastX) {
        scroll(-step, 0);
        scrolled += step;
    } else if (scrolled > 0) {
        scroll(step, 0);
        scrolled -= step;
    }
    lastX = event->x();
}

void ScrollModeWidget::mouseReleaseEvent(QMouseEvent *)
{
    qCDebug(lcApp) << LOG_WHERE("ScrollModeWidget::mouseReleaseEvent") << "release:" << scrolled << width();
    // At 4 pixels a step, 75 net steps make 300 and stay; 76 make 304 and snap back.
    if (scrolled > snapBackBeyond) {
        scroll(scrolled, 0);
        scrolled = 0;
    }
}
