/*
 * Fits the wall into the widget, draws its screens, zooms the canvas and turns a left-button drag
 * into a request for a new window. A resize runs the geometry passes in a fixed order, and the
 * painting, tooltips and drag limits then use the workAreaRect and screenRects they leave behind.
 * Window changes are gathered in changedSincePaint until the next paint, which keeps repaints
 * small. Mouse events from the canvas and from the windows on it are brought to canvas coordinates
 * and share one path: bandPress(), bandMove(), bandRelease().
 */
#include "wall/workarea.h"

#include <limits>

#include "model/globals.h"
#include "wall/canvasgeometry.h"
#include "wall/wallrights.h"
#include "wall/windowgeometry.h"
#include "wall/workwinframe.h"
#include "wall/workwingroup.h"

#include "ui_workarea.h"
#include "wall/logcategory.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <limits>
#include <QtDebug>

namespace {

// Pixels that one wheel step adds to or takes from both width and height.
constexpr int kZoomStep = 200;
// Qt reports a wheel turn in eighths of a degree, so one usual notch of 15 degrees arrives as 120.
constexpr int kZoomNotch = 120;
constexpr int kMaxZoomWidth = 3840;
constexpr int kMaxZoomHeight = 2160;
constexpr int kMinZoomWidth = 100;
constexpr int kMinZoomHeight = 75;
const QColor kScreenLabelPlate(225, 228, 232);

} // namespace

// The order is fixed because each pass builds on the one before: the screens are laid out in the
// wall rectangle, that rectangle is then fitted to the screens, and windows and groups are placed
// by the result.
void WorkArea::runGeometryPasses()
{
    setWorkAreaRect();
    setScreenRectInit();
    setWorkWinResize();
    setWorkWinGroupResize();
}

// Asks for the repaint itself, because the widget may keep its size here; after a real resize Qt
// sends a paint event on its own.
void WorkArea::setWorkAreaSizeInit()
{
    runGeometryPasses();
    update();
}

void WorkArea::resizeEvent(QResizeEvent *)
{
    runGeometryPasses();
}

void WorkArea::setWorkAreaRect()
{
    workAreaRect = CanvasGeometry::fitWallRect(size(), workinfo.columns, workinfo.rows, ratio,
                                               Globals::appFullFunction, workAreaRect);
}

// The rectangle from setWorkAreaRect() is only a first step. It is replaced by the bounds of the
// screens, so the frame drawn and the window positions agree with the screens as they were laid
// out.
void WorkArea::setScreenRectInit()
{
    screenRects = CanvasGeometry::screenRects(wallScreenRects(), workAreaRect, wallSize());
    workAreaRect = CanvasGeometry::boundingRect(screenRects, workAreaRect);
}

// Places the shown windows from winRect, their place on the wall, and not from their current
// geometry, so rounding does not add up over repeated resizes.
void WorkArea::setWorkWinResize()
{
    for (WorkWinFrame *win : windowList(true)) {
        win->setThisGeometry(getWinGeometrySize(win->getWindowInfo().winRect));
        win->AdjustCoordinate();
        win->setWorkWinLayout();
    }
}

void WorkArea::setWorkWinGroupResize()
{
    for (WorkWinGroup *group : groupList(true)) {
        qCDebug(lcWall) << LOG_WHERE("WorkArea::setWorkWinGroupResize", __LINE__) << "setWorkWinGroupResize";
        group->setThisGeometry(getWinGeometrySize(group->winGroupRect));
        group->AdjustCoordinate();
        group->sendWinGroupRect();
    }
}

// Turns canvas pixels into wall coordinates; getWinGeometrySize() goes the other way. Both depend
// on workAreaRect, so their results are only good once the geometry passes have run.
QRect WorkArea::getWinSize(QRect canvasRect)
{
    return CanvasGeometry::canvasToWall(canvasRect, workAreaRect, wallSize());
}

// The last value marks the outline as known, in contrast to the default one that paintEvent()
// stores after a partial paint.
WorkArea::DrawnOutline WorkArea::currentOutline() const
{
    return DrawnOutline{workAreaRect, screenRects, Globals::appFullFunction, true};
}

QRect WorkArea::getWinGeometrySize(QRect wallRect)
{
    return CanvasGeometry::wallToCanvas(wallRect, workAreaRect, wallSize());
}

QFont WorkArea::screenLabelFont(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    return f;
}

// The result can be shorter than screenRects, since a screen too small for a readable number gets
// no label. Use label.screen for the screen's index, not the position in this list.
QVector<WorkArea::ScreenLabel> WorkArea::screenLabels() const
{
    QVector<ScreenLabel> labels;
    ScreenLabel label;
    for (int k = 0; k < screenRects.size(); ++k)
        if (screenLabel(k, &label))
            labels.append(label);
    return labels;
}

// Tries sizes from the largest down and takes the first that fits. False leaves *label unchanged,
// so a caller that reuses one label must skip it then. The index k must be valid.
bool WorkArea::screenLabel(int k, ScreenLabel *label) const
{
    const QRect inside = screenRects.at(k).adjusted(1, 1, -1, -1);
    const QString text = QString::number(k + 1);
    // The largest size whose plate stays inside its screen, indented by half a character where
    // there is room; below the least readable size, none.
    for (int pixels = kScreenLabelPixels; pixels >= kMinScreenLabelPixels; --pixels) {
        const QFontMetrics fm(screenLabelFont(pixels));
        const QSize plate(fm.horizontalAdvance(text) + 2 * kScreenLabelMargin, fm.height());
        // The width left beside the plate also limits the indent: at 12 pixels the indent is 6
        // when 20 pixels are free, but 4 when only 4 are.
        const int room = inside.width() - plate.width();
        if (room < 0 || plate.height() > inside.height())
            continue;
        *label = {k, QRect(QPoint(inside.left() + qMin(pixels / 2, room), inside.top()), plate), pixels};
        return true;
    }
    return false;
}

bool WorkArea::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (int k = 0; k < screenRects.size(); ++k) {
            if (screenRects.at(k).contains(help->pos())) {
                // The screen's rectangle goes along, so Qt hides the tip as soon as the pointer
                // leaves that screen.
                QToolTip::showText(help->globalPos(), tr("Screen %1").arg(k + 1), this, screenRects.at(k));
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

// Gathers the changed places until the next paint. A place already inside a gathered rectangle
// needs nothing more, because an update for that area has been requested.
void WorkArea::noteWindowChange(const QRect &place)
{
    if (place.isEmpty())
        return;
    // Into the rectangle it grows least (one it meets, or a new one while there are few).
    int best = -1;
    qint64 growth = std::numeric_limits<qint64>::max();
    const auto area = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    for (int k = 0; k < changedSincePaint.size(); ++k) {
        const QRect &r = changedSincePaint.at(k);
        if (r.contains(place))
            return;
        // An overlap counts as -1 and so beats every rectangle that lies apart. Otherwise the cost
        // is the added area: joining two 10 by 10 squares with a gap of 10 between them makes 30
        // by 10, a growth of 200.
        const qint64 more = r.intersects(place) ? -1 : area(r | place) - area(r);
        if (more < growth) {
            growth = more;
            best = k;
        }
    }
    // A separate rectangle is added when there is none yet, or when nothing overlaps and fewer
    // than kChangedRects are held. Once the list is full, the place joins the rectangle that grows
    // least, so the list stays bounded.
    if (best < 0 || (growth >= 0 && changedSincePaint.size() < kChangedRects)) {
        changedSincePaint.append(place);
        update(place);
        return;
    }
    changedSincePaint[best] |= place;
    update(changedSincePaint.at(best));
}

// The place is noted before and after the change, because the change may move, show or hide the
// window: the old place must be uncovered and the new one drawn.
void WorkArea::changeWindow(WorkWinFrame *win, const std::function<void()> &change)
{
    if (win->isVisibleTo(this))
        noteWindowChange(win->geometry());
    change();
    if (win->isVisibleTo(this))
        noteWindowChange(win->geometry());
}

void WorkArea::paintEvent(QPaintEvent *event)
{
    // This paint answers the updates requested so far; changes from here on start a new list.
    changedSincePaint.clear();
    // A partial paint leaves what was drawn before elsewhere: only a whole one is known.
    drawnOutline = event->rect().contains(rect()) ? currentOutline() : DrawnOutline();
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(workAreaRect);
    if (!Globals::appFullFunction)
        return;

    // Only the screens the painting reaches: a beat that moved a few windows redraws the
    // screens under them, not the wall. A screen's outline reaches a pixel past its rectangle.
    const QRegion &reached = event->region();
    QVector<int> screens;
    for (int k = 0; k < screenRects.size(); ++k)
        if (reached.intersects(screenRects.at(k).adjusted(-1, -1, 1, 1)))
            screens.append(k);
    const QPen solid(Qt::black, 1, Qt::SolidLine);
    const QPen dashed(Qt::black, 1, Qt::DashLine);
    for (int k : qAsConst(screens)) {
        const QRect &s = screenRects.at(k);
        painter.setPen(solid);
        painter.drawRect(s);
        painter.setPen(dashed);
        const float cx = s.left() + s.width() * 0.5f;
        const float cy = s.top() + s.height() * 0.5f;
        painter.drawLine(QLineF(cx, s.top(), cx, s.top() + s.height()));
        painter.drawLine(QLineF(s.left(), cy, s.left() + s.width(), cy));
    }
    // Each number on a light plate: readable on the dark canvas and over the guide lines.
    ScreenLabel label;
    // A second pass, so that no outline or guide line of a neighbouring screen is drawn over a
    // plate.
    for (int k : qAsConst(screens)) {
        if (!screenLabel(k, &label))
            continue;
        painter.fillRect(label.box, kScreenLabelPlate);
        painter.setFont(screenLabelFont(label.pixels));
        painter.setPen(solid);
        painter.drawText(label.box, Qt::AlignCenter, QString::number(label.screen + 1));
    }
}

void WorkArea::wheelEvent(QWheelEvent *event)
{
    if (!Globals::appFullFunction)
        return;
    QWidget *host = parentWidget();
    if (!host || width() <= 0 || height() <= 0)
        return;
    const QPoint at = event->position().toPoint();
    // The pointer's share of the step, which keeps the point under it nearly in place. Halfway
    // across a canvas 800 pixels wide it is 400 * 200 / 800 = 100: the left edge moves by 100
    // while the width changes by 200.
    const int px = at.x() * kZoomStep / width();
    const int py = at.y() * kZoomStep / height();

    // The host's geometry is the fallback when neither branch below applies. Zooming in needs a
    // canvas at least as large as its host in both directions, zooming out one that is larger in
    // both.
    QRect next = host->geometry();
    if (event->angleDelta().y() == kZoomNotch) {
        if (width() >= host->width() && height() >= host->height())
            next = QRect(x() - px, y() - py, width() + kZoomStep, height() + kZoomStep);
    } else if (width() > host->width() && height() > host->height()) {
        next = QRect(x() + px, y() + py, width() - kZoomStep, height() - kZoomStep);
    }
    // A step past a limit is dropped, not shortened: from a width of 3700 the next step in would
    // give 3900, above 3840, so the canvas stays as it is.
    if (next.width() > kMaxZoomWidth || next.height() > kMaxZoomHeight || next.width() < kMinZoomWidth
        || next.height() < kMinZoomHeight)
        return;
    setGeometry(next);
    // Sent after setGeometry(), so the values read here are the new ones.
    emit workAreaScroll(x(), y(), width(), height());
}

void WorkArea::enterEvent(QEvent *)
{
    emit setMouseState();
}

void WorkArea::leaveEvent(QEvent *)
{
}

void WorkArea::mouseDoubleClickEvent(QMouseEvent *)
{
}

void WorkArea::mousePressEvent(QMouseEvent *event)
{
    bandPress(event->pos(), event->button());
}

void WorkArea::mouseMoveEvent(QMouseEvent *event)
{
    bandMove(event->pos());
}

void WorkArea::mouseReleaseEvent(QMouseEvent *event)
{
    bandRelease(event->pos(), event->button());
}

// An event passed on by a child window carries that window's coordinates. The window is found
// through sender(), so this works only in a slot called by its signal; without a sender widget the
// position is returned unchanged.
QPoint WorkArea::mapFromSender(QMouseEvent *event) const
{
    auto *from = qobject_cast<QWidget *>(sender());
    return from ? from->mapTo(const_cast<WorkArea *>(this), event->pos()) : event->pos();
}

void WorkArea::slotWindowMousePress(QMouseEvent *event)
{
    bandPress(mapFromSender(event), event->button());
}

void WorkArea::slotWindowMouseMove(QMouseEvent *event)
{
    bandMove(mapFromSender(event));
}

void WorkArea::slotWindowMouseRelease(QMouseEvent *event)
{
    bandRelease(mapFromSender(event), event->button());
}

// Starts a band on a left press inside the wall, edges included: with left 0 and width 800, x may
// be 0 to 800. After a press elsewhere bandPressed stays false, so the moves and the release that
// follow are ignored.
void WorkArea::bandPress(const QPoint &point, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    qCDebug(lcWall) << LOG_WHERE("WorkArea::mousePressEvent", __LINE__) << "modepicsavess:";
    const QRect &a = workAreaRect;
    if (point.x() < a.left() || point.x() > a.left() + a.width() || point.y() < a.top()
        || point.y() > a.top() + a.height())
        return;
    bandPressed = true;
    bandStart = point;
    bandEnd = point;
    ui->DashedBox->setGeometry(QRect(bandStart, bandEnd));
    ui->DashedBox->show();
}

void WorkArea::bandMove(const QPoint &point)
{
    if (!bandPressed)
        return;
    // A drag ends the canvas's tie to the recalled scene: needSaveMode() does nothing until
    // loadMode() sets the flag again.
    workinfo.wallFlagC = false;
    const QRect &a = workAreaRect;
    // The band stops at the wall's edge when the pointer goes further: with left 0 and width 800,
    // x 950 becomes 800.
    bandEnd = QPoint(qBound(a.left(), point.x(), a.left() + a.width()),
                     qBound(a.top(), point.y(), a.top() + a.height()));
    ui->DashedBox->setGeometry(QRect(bandStart, bandEnd));
    ui->DashedBox->raise();
}

// The release point is not used; the band ends where bandMove() last held it inside the wall.
void WorkArea::bandRelease(const QPoint &, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !bandPressed)
        return;
    bandPressed = false;
    ui->DashedBox->hide();
    // Built from differences, because QRect(start, end) counts both end pixels: from 100 to 300
    // the width is 200, not 201. A drag to the left or upwards gives a negative size, which the
    // minimum check below turns away.
    const QRect request(bandStart.x(), bandStart.y(), bandEnd.x() - bandStart.x(),
                        bandEnd.y() - bandStart.y());
    update();
    if (request.width() < WindowGeometry::kMinWidth || request.height() < WindowGeometry::kMinHeight)
        return;
    // Asked only after the size check, so a plain click on the canvas never brings up the refusal.
    if (!WallRights::has(workinfo.workIndex, &WallPermission::OpenWin)) {
        WallRights::showRefusal("WorkArea");
        return;
    }
    if (!allowsProcessorAction())
        return;
    setMy_WinPar(request, true);
}
