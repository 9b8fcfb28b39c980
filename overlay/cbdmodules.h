#pragma once

#include "model/windowinfo.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace Ui {
class CBDModules;
}
class cbdWidget;

// The CBD area of a canvas window: the surface standing for the CBD card's output of
// 1920 x 1080 card pixels, holding the card's sub-windows (cbdWidget children, hidden ones are
// free slots). A rubber band drawn with the left button becomes a sub-window.
class CBDModules : public QWidget
{
    Q_OBJECT

public:
    // Asks the operator for an exact card rectangle; nothing when the dialog was cancelled.
    using PositionAsker = std::function<std::optional<QRect>(const QRect &)>;

    explicit CBDModules(QWidget *parent = nullptr);
    ~CBDModules() override;

    int getParentWindowId() const { return parentWindowId; }
    int wall() const { return wallIndex; }
    // The sub-windows in creation order, visible or not.
    QList<cbdWidget *> subWindows() const;

    // The position dialog of the sub-windows; the hosting window supplies it.
    void setPositionAsker(PositionAsker asker) { positionAsker = std::move(asker); }
    std::optional<QRect> askPosition(const QRect &cardRect) const;

signals:
    void setMouseState();

public slots:
    // Creates the hidden sub-windows of area `area` of wall `wall` (the area's window count,
    // at most four) and remembers the hosting window.
    void setCBDWindowInit(int parentWindowId, int area, int wall);
    // A drawn rectangle (area pixels) becomes a sub-window in the first free slot.
    void setAddCBDWindow(QRect rect);
    void setCBDWinResize();
    // The lowest child id from `n` upwards that no visible sub-window carries.
    int findWindowIndex(int n);
    // The number of the first input of `wall` whose state is set; -1 when there is none.
    int findWindowInput(int wall, int unused);
    QRect getWinSize(QRect rect);
    int find5Wmode(int, int) { return -1; }
    void setCBDWindowClose() {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::CBDModules *ui;
    bool m_isDown = false;
    QPoint bandStart;
    QPoint bandEnd;
    cbdWidget *lastSubWindow = nullptr;
    int parentWindowId = 0;
    int wallIndex = 0;
    PositionAsker positionAsker;
};
