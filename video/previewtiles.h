#pragma once

#include <QList>
#include <QRect>

// Where the preview tiles of the "Signal Preview" page sit: pure functions.
namespace PreviewTiles {

constexpr int kTileCount = 144;
constexpr int kTileWidth = 200;
constexpr int kTileHeight = 120;
constexpr int kTileStep = 124;

struct Layout
{
    QList<QRect> places;   // per input; a null rectangle for a hidden tile
    int contentHeight = 0; // minimum height of the tiles' content widget
};

// Tiles of the inputs whose State flag is set, stacked in input order from y = 0, 124 apart;
// inputs past the tile count get none.
Layout layout(const QList<bool> &inputStates);

// Whether a tile at y (in the content widget) overlaps the scroll area's visible band.
bool inView(int tileY, int scrollValue, int viewHeight);

} // namespace PreviewTiles
