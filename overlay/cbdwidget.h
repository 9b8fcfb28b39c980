#pragma once

#include "model/permission.h"
#include "model/windowinfo.h"
#include "widgets/uistyles.h"

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace Ui {
class cbdWidget;
}
class QMenu;
class QMimeData;

// One sub-window of a window's CBD area: a child window of the CBD card, shown with its number,
// its card rectangle and its source. Created hidden by the area; a hidden sub-window is a free
// slot. Every change that concerns the processor goes out as a child-window command.
// realRect is in area pixels (the geometry), virtualRect in card pixels (1920 x 1080).
class cbdWidget : public QWidget
{
    Q_OBJECT

public:
    using PositionAsker = std::function<std::optional<QRect>(const QRect &)>;

    static constexpr int kClickDelayMs = 200;
    static constexpr int kLongPressMs = 1000;

    explicit cbdWidget(QWidget *parent = nullptr);
    ~cbdWidget() override;

    // The wall whose inputs and rights apply, and the position dialog; set by the area.
    void setHost(int wall, PositionAsker asker);
    // Delays of the single-click and long-press timers (tests shorten them).
    void setTimerIntervals(int clickMs, int longPressMs);
    bool isMoveCommandPending() const { return clickTimer.isActive(); }

    // Shows the sub-window at the record's area rectangle, keeps the record and opens the child
    // window on the processor.
    void setSubWindowInfo(const SubWindowInfo &info);
    SubWindowInfo getSubWindowInfo() const { return subWindowInfo; }

    // An "Input/channel" drag text ("input_subchannel_") dropped on the sub-window. False when
    // it was refused (malformed, no such input, no right).
    bool takeInputDrop(const QString &text);
    // The context menu, unshown; the caller owns it.
    QMenu *buildMenu();

public slots:
    MouseLocationStyle GetLocationStyle(QPoint point);
    QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);
    void changeSize(QPoint point, MouseLocationStyle style);
    QRect setRealityToVirtual(QRect rect);
    QRect setVirtualToReality(QRect rect);
    int getInputNameFontSize();
    void setTopChange();
    void setBottomChange();
    void setCloseChange();
    void on_winClose_clicked();
    void setPositionChange();
    void setMaxsizeChange();
    void on_winMaximum_clicked();
    void showRightMenu();
    void seeingSingleClick();
    void handleSingleClick();
    void handleDoubleClick();
    void mouseLeftUpDispose();
    void setMouseCursor();
    void setLockChange(bool) {}
    void setCellChange() {}
    // The labels, button visibility and title colour from the record and the geometry.
    void refreshLabels();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool hasRight(bool WallPermission::*right) const;
    // The link is up and the processor stands on the host's wall; the operator told when not.
    bool actionAllowed(const char *where) const;
    QRect areaRect() const;
    void placeOnCard(const QRect &cardRect);
    QString inputName() const;
    // Whether the move made since the press may go out now; if not, the card is put back.
    bool moveMayGo();

    SubWindowInfo subWindowInfo;
    QTimer rightMenuTimer;
    Ui::cbdWidget *ui;
    bool dragging = false;
    int borderWidth = 6;
    MouseLocationStyle locationStyle = LocationInside;
    QPoint pressOffset;
    // The card as the press found it, and whether it changed since.
    QRect pressGeometry;
    SubWindowInfo pressInfo;
    bool cardChanged = false;
    // The last press was refused for want of the link: the menu it asks for does not open.
    bool pressRefused = false;
    QTimer clickTimer;
    int wallIndex = 0;
    PositionAsker positionAsker;
};
