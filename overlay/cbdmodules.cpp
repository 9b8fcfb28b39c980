/*
 * Turns left-button drags on the CBD area into sub-windows and keeps the open ones in proportion
 * when the area changes size. A press, its moves and the release build a rubber band; a band of
 * sufficient size goes to setAddCBDWindow, which checks the open right and the link, takes the
 * first hidden child as a free slot and hands it a filled record. The child then shows itself and
 * sends the open command. setCBDWindowInit has to run first, since it creates the children and
 * stores the wall and window numbers the later steps use.
 */
#include "overlay/cbdmodules.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "model/rights.h"
#include "overlay/cbdgeometry.h"
#include "overlay/cbdwidget.h"
#include "widgets/linkrefusal.h"
#include "widgets/rightsgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cbdmodules.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QtDebug>

CBDModules::CBDModules(QWidget *parent)
    : QWidget(parent), ui(new Ui::CBDModules)
{
    ui->setupUi(this);
    ui->DashedBox->hide();
    setStyleSheet(Globals::getStyleSheet());
}

CBDModules::~CBDModules()
{
    delete ui;
}

QList<cbdWidget *> CBDModules::subWindows() const
{
    return findChildren<cbdWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<QRect> CBDModules::askPosition(const QRect &cardRect) const
{
    // A missing asker and a cancelled dialog give the caller the same empty result.
    if (!positionAsker)
        return std::nullopt;
    return positionAsker(cardRect);
}

void CBDModules::setCBDWindowInit(int window, int area, int wall)
{
    wallIndex = wall;
    parentWindowId = window;
    // A stored window may name an area the table no longer has: it keeps the default four.
    int count = CBDInfo::kPorts;
    // The table's count is held to 0 to 4: a record with 6 gives four slots, a negative one gives
    // none.
    if (area >= 0 && area < Globals::getCBDInfoCount(wall))
        count = qBound(0, Globals::getCBDInfo(wall, area).levelCount, int(CBDInfo::kPorts));
    else
        qWarning() << LOG_WHERE("CBDModules::setCBDWindowInit", __LINE__) << "no CBD area" << area << "on wall"
                   << wall << ", four sub-windows";
    for (int i = 0; i < count; ++i) {
        auto *sub = new cbdWidget(this);
        sub->setObjectName(QString::number(i));
        // The lambda goes through askPosition at each call instead of copying positionAsker, so a
        // dialog set after this point still reaches the sub-windows.
        sub->setHost(wall, [this](const QRect &r) { return askPosition(r); });
        sub->hide();
        lastSubWindow = sub;
    }
    qDebug() << LOG_WHERE("CBDModules::setCBDWindowInit", __LINE__) << "window" << window << "area" << area
             << "sub-windows" << count;
}

void CBDModules::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    bandStart = bandEnd = event->pos();
    m_isDown = true;
    ui->DashedBox->setGeometry(QRect(bandStart, bandEnd).normalized());
    ui->DashedBox->show();
}

void CBDModules::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_isDown)
        return;
    // Only the right and bottom edges limit the corner; past the left or top edge it goes
    // negative.
    bandEnd = QPoint(qMin(event->pos().x(), width()), qMin(event->pos().y(), height()));
    ui->DashedBox->setGeometry(QRect(bandStart, bandEnd).normalized());
    ui->DashedBox->raise();
}

void CBDModules::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << LOG_WHERE("CBDModules::mouseReleaseEvent", 196) << "mouseReleaseEvennnnnnnnnnnnnnnnnt_m_isDown"
             << m_isDown;
    if (event->button() != Qt::LeftButton || !m_isDown)
        return;
    m_isDown = false;
    ui->DashedBox->hide();
    // The dashed frame is normalized, but this rectangle keeps its direction: a band drawn from
    // (200,200) up to (100,100) has a width below 1 and creates nothing.
    const QRect band = CbdGeometry::bandRect(bandStart, bandEnd);
    update();
    if (CbdGeometry::isSubWindowSize(band))
        setAddCBDWindow(band);
}

void CBDModules::setAddCBDWindow(QRect rect)
{
    // Kept on the area: a band ends at its right and bottom edges, a typed one may not.
    const QRect onArea = rect.intersected(this->rect());
    // Clipping can shrink a rectangle below the minimum: one 60 wide that starts 20 pixels before
    // the right edge keeps a width of 20.
    if (!CbdGeometry::isSubWindowSize(onArea)) {
        qDebug() << LOG_WHERE("CBDModules::setAddCBDWindow", __LINE__) << rect << "too small for a sub-window";
        return;
    }
    // Refused with the program's usual box, as every other right-checked operation is.
    if (!RightsGate::allowWall(wallIndex, &WallPermission::OpenWin)) {
        qDebug() << LOG_WHERE("CBDModules::setAddCBDWindow", __LINE__) << "no open right on wall" << wallIndex;
        return;
    }
    if (!LinkRefusal::allows("CBDModules::setAddCBDWindow"))
        return;
    cbdWidget *slot = nullptr;
    for (cbdWidget *sub : subWindows()) {
        // isHidden() rather than !isVisible(): an open sub-window stays in use even while the
        // hosting window itself is not shown.
        if (sub->isHidden()) {
            slot = sub;
            break;
        }
    }
    if (!slot) {
        qWarning() << LOG_WHERE("CBDModules::setAddCBDWindow", __LINE__) << "every sub-window of window"
                   << parentWindowId << "is in use";
        YZK_MsgBox::ask(tr("Primit"),
                        tr("This CBD window holds at most %n sub-window(s); close one before drawing another.",
                           nullptr, subWindows().size()),
                        QMessageBox::Yes, QMessageBox::Yes);
        return;
    }

    SubWindowInfo info;
    info.parentId = parentWindowId;
    info.childIndex = findWindowIndex(1);
    info.sourceInput = findWindowInput(wallIndex, 0);
    info.subChannel = -1;
    info.subFlagA = info.subFlagB = info.subFlagC = false;
    info.requestRect = onArea;
    // Position and size are rounded separately and can overshoot together: in an area 768 wide, x
    // 101 and width 667 become 253 and 1668, which ends one pixel beyond 1920.
    info.childRect = CbdGeometry::clampedToCard(getWinSize(onArea));
    info.subParam2 = -1;
    slot->setSubWindowInfo(info);
}

void CBDModules::setCBDWinResize()
{
    for (cbdWidget *sub : subWindows()) {
        if (sub->isHidden())
            continue;
        // Computed from the card rectangle, not from the present geometry, so repeated resizes do
        // not add up rounding errors.
        sub->setGeometry(CbdGeometry::cardToArea(sub->getSubWindowInfo().childRect, size()));
        sub->refreshLabels();
    }
}

int CBDModules::findWindowIndex(int n)
{
    // Children are not ordered by number, so the scan restarts after each hit: with 2, 1 and 4
    // open, a start at 1 goes to 2, then 3, which is free.
    bool taken = true;
    while (taken) {
        taken = false;
        for (cbdWidget *sub : subWindows()) {
            if (!sub->isHidden() && sub->getSubWindowInfo().childIndex == n) {
                ++n;
                taken = true;
                break;
            }
        }
    }
    return n;
}

int CBDModules::findWindowInput(int wall, int)
{
    const int count = Globals::getInputInfoLenght(wall);
    for (int i = 0; i < count; ++i) {
        const InputInfo input = Globals::getInputInfo(wall, i);
        if (input.state)
            return input.index;
    }
    return -1;
}

QRect CBDModules::getWinSize(QRect rect)
{
    return CbdGeometry::areaToCard(rect, size());
}

void CBDModules::resizeEvent(QResizeEvent *)
{
    setCBDWinResize();
}

void CBDModules::enterEvent(QEvent *)
{
    emit setMouseState();
}

void CBDModules::paintEvent(QPaintEvent *)
{
}
