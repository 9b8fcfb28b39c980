#pragma once

#include <QString>

// The frame that tells an LED wall's processor which rectangle a window occupies, written as the
// text of an extension command: 15 bytes, each as two lower-case hexadecimal digits.
namespace LedFrame {

// Edges in wall pixels (right and bottom inclusive) and the input's machine and board numbers.
// A value that does not fit its bytes is clamped (left 0..61439, since its high byte carries
// 0x10; top, right and bottom 0..65535; machine and board 0..255) with a log line.
QString text(int left, int top, int right, int bottom, int machine, int board);

} // namespace LedFrame
