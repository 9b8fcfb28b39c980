#pragma once

// Formats of the drags between the program's widgets: an input out of the input trees, a preview
// picture, an IP camera out of the camera list, a screen tile. Drop targets test for them, so they are kept
// byte for byte.
namespace DragFormat {

constexpr char kInput[] = "Input/channel";
constexpr char kPreview[] = "Input/preview";
constexpr char kCamera[] = "IPStream/rtsp";
// Beside "Input/channel" in a preview tile's drag: the wall whose input it carries, in decimal.
constexpr char kInputWall[] = "Input/wall";
// A screen tile of the output panel editor dropped on another tile of the same panel.
constexpr char kScreenPanel[] = "Screen/Panel";

} // namespace DragFormat

namespace DragFormat {

// A camera row of the camera dialog ("PE"), also taken by the preview boards' sub-channel cells.
constexpr char kPrevEcho[] = "Prev/Echo";

} // namespace DragFormat
