/*
 * Integer arithmetic on the arguments alone: nothing is stored between calls, so the three
 * functions are independent and can be called in any order.
 */
#include "app/windowchrome.h"

namespace WindowChrome {

MouseLocationStyle edgeZone(const QPoint &point, const QSize &size, int border)
{
    // Both borders are split by `<= b` and `> size - b`: with width 800 and border 5, x = 5 is
    // still left, 795 still middle and 796 right.
    const int x = point.x();
    const int y = point.y();
    const int b = border;
    const int w = size.width();
    const int h = size.height();
    if (x <= b && y <= b)
        return LocationTopLeft;
    if (x > b && x <= w - b && y <= b)
        return LocationTop;
    if (x > w - b && y <= b)
        return LocationTopRight;
    if (x <= b && y > b && y <= h - b)
        return LocationLeft;
    if (x > 0 && x <= w - b && y > 0 && y <= h - b)
        return LocationInside;
    if (x > w - b && y > b && y <= h - b)
        return LocationRight;
    if (x <= b && y > h - b)
        return LocationBottomLeft;
    if (x > b && x <= w - b && y > h - b)
        return LocationBottom;
    if (x > w - b && y > h - b)
        return LocationBottomRight;
    return LocationInside;
}

int logoWidth(int screenWidth)
{
    // Rising limits, so the order matters; 900 already gives 160, while 1024 and 1280 still belong
    // to the step they close.
    if (screenWidth < 900)
        return 100;
    if (screenWidth <= 1024)
        return 160;
    if (screenWidth <= 1280)
        return 200;
    return 300;
}

int scrollValue(int viewStart, int viewLength, int canvasStart, int canvasLength)
{
    // Multiplying before the integer division keeps the fraction: a 1000 long canvas at -250 under
    // a 500 long view at 0 gives 250 * 100 / 500 - 50 = 0. Equal lengths would divide by zero.
    return (viewStart - canvasStart) * 100 / (canvasLength - viewLength) - 50;
}

} // namespace WindowChrome
