/*
 * Reads a pixel size from a preset's name and spreads it over a wall record as a grid of equal
 * screens; both functions finish their checks before the first write.
 */
#include "app/outputresolution.h"

#include <QStringList>

namespace OutputResolution {

bool parseSize(const QString &presetName, QSize *size)
{
    // Only the text before the first space counts, so the refresh rate is never parsed.
    const QStringList parts = presetName.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts.at(0).toInt(&okWidth);
    const int height = parts.at(1).toInt(&okHeight);
    if (!okWidth || !okHeight || width <= 0 || height <= 0)
        return false;
    *size = QSize(width, height);
    return true;
}

bool apply(WallInfo &wall, int index, int code, const QSize &size)
{
    // The loop divides by columns; without screens it does not run, so zero passes.
    if (!wall.screenList.isEmpty() && wall.columns <= 0)
        return false;
    wall.resolutionIndex = index;
    wall.outputWidth = size.width();
    wall.outputHeight = size.height();
    for (int j = 0; j < wall.screenList.size(); ++j) {
        ScreenInfo &screen = wall.screenList[j];
        screen.resolutionIndex = index;
        screen.resolutionCode = code;
        // With 3 columns at 1920x1080, screen 4 starts at (1920, 1080).
        screen.gridRect = QRect((j % wall.columns) * size.width(), (j / wall.columns) * size.height(),
                                size.width(), size.height());
        screen.outputWidth = size.width();
        screen.outputHeight = size.height();
    }
    return true;
}

} // namespace OutputResolution
