#pragma once

#include "model/wallinfo.h"

#include <QSize>
#include <QString>

// A wall's output resolution chosen from the preset list: the size read from a preset's name
// and the wall record laid out for it.
namespace OutputResolution {

// The size at the start of a preset name: "1920x1080 60.00Hz" gives 1920 x 1080. False, and
// `size` untouched, when the name does not begin with two positive decimal numbers joined by "x".
bool parseSize(const QString &presetName, QSize *size);

// Gives the wall and each of its screens the preset `index` (device code `code`) at `size`; the
// screens are laid out row by row, `columns` to a row. False, and the wall untouched, when the
// wall has screens but no columns to lay them out in.
bool apply(WallInfo &wall, int index, int code, const QSize &size);

} // namespace OutputResolution
