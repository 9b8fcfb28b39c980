/*
 * Stacks the tiles of active inputs without gaps and tests them against the scrolled view.
 */
#include "video/previewtiles.h"

namespace PreviewTiles {

Layout layout(const QList<bool> &inputStates)
{
    Layout out;
    int y = 0;
    // States on, off, on give tops 0 and 124 with a null rectangle between, and a height of 248.
    for (int i = 0; i < inputStates.size() && i < kTileCount; ++i) {
        if (inputStates.at(i)) {
            out.places.append(QRect(0, y, kTileWidth, kTileHeight));
            y += kTileStep;
        } else {
            out.places.append(QRect());
        }
    }
    out.contentHeight = y;
    return out;
}

bool inView(int tileY, int scrollValue, int viewHeight)
{
    return tileY + kTileHeight >= scrollValue && tileY <= scrollValue + viewHeight;
}

} // namespace PreviewTiles
