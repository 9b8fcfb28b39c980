#pragma once

#include <QWidget>

// The CBD area of a canvas window: the surface standing for the CBD card's output, holding the
// card's sub-windows (cbdWidget children).
class CBDModules : public QWidget
{
    Q_OBJECT

public:
    explicit CBDModules(QWidget *parent = nullptr);

    // Creates the hidden sub-windows of area `area` of wall `wall` (the area's window count,
    // at most four) and remembers the hosting window.
    void setCBDWindowInit(int window, int area, int wall);
    int getParentWindowId() const { return parentWindowId; }

signals:
    void setMouseState();

protected:
    void enterEvent(QEvent *event) override;

private:
    int parentWindowId = 0;
};
