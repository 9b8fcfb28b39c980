#pragma once

// Formats of the drags between the program's widgets: an input out of the input trees, a preview
// picture, an IP camera out of the camera list. Drop targets test for them, so they are kept
// byte for byte.
namespace DragFormat {

constexpr char kInput[] = "Input/channel";
constexpr char kPreview[] = "Input/preview";
constexpr char kCamera[] = "IPStream/rtsp";
constexpr char kPrevEcho[] = "Prev/Echo"; // inputs and cameras dropped on a preview board's cells

} // namespace DragFormat
