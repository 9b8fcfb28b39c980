/*
 * Forces each value into the range its bytes can hold, splits the edges into high and low byte,
 * and prints the frame as hexadecimal text.
 */
#include "wall/ledframe.h"
#include "wall/logcategory.h"

#include <QtDebug>

#include <algorithm>
#include <array>

namespace LedFrame {

namespace {

constexpr int kLeftMax = 0xEFFF; // high byte + 0x10 stays a byte
constexpr int kEdgeMax = 0xFFFF;
constexpr int kByteMax = 0xFF;

int clamped(const char *name, int value, int maximum, bool &changed)
{
    // Negative values become 0, so the divisions and remainders in text() never see one.
    const int out = std::clamp(value, 0, maximum);
    if (out != value) {
        qCWarning(lcWall).noquote() << LOG_WHERE("LedFrame::text", __LINE__) << name << value << "clamped to" << out;
        changed = true;
    }
    return out;
}

} // namespace

QString text(int left, int top, int right, int bottom, int machine, int board)
{
    bool changed = false;
    left = clamped("left", left, kLeftMax, changed);
    top = clamped("top", top, kEdgeMax, changed);
    right = clamped("right", right, kEdgeMax, changed);
    bottom = clamped("bottom", bottom, kEdgeMax, changed);
    machine = clamped("machine", machine, kByteMax, changed);
    board = clamped("board", board, kByteMax, changed);

    // Edges go high byte first: left 1920 is 7 * 256 + 128, so its bytes are 0x17 and 0x80.
    const std::array<int, 15> bytes = {
        0xFA, 0xAF, 0x02, 0x18,
        left / 256 + 0x10, left % 256,
        top / 256, top % 256,
        right / 256, right % 256,
        bottom / 256, bottom % 256,
        machine, board, 0x00,
    };
    QString out;
    out.reserve(int(bytes.size()) * 2);
    // Padding with 0 keeps two digits per byte (5 becomes "05"), so the text is 30 characters
    // long.
    for (int b : bytes)
        out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return out;
}

} // namespace LedFrame
