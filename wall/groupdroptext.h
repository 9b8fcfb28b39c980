#pragma once

#include <QList>
#include <QString>

#include <optional>

// The inputs that an "Input/channel" drag text gives the windows of an output group.
namespace GroupDropText {

// The text begins with the input number before its first "_"; a group input adds
// ",InputGroup_" and "_"-separated fields 1 to 4 (its four channels) and 5 (the dragged
// channel). A group of more than two windows takes fields 1, 2, 3, 4; a smaller one takes
// the pair that holds the dragged channel first (3, 4, 1, 2 when field 5 - field 1 >= 2).
// A field that is not a number reads 0. Nothing when a group input has fewer fields than
// are read.
std::optional<QList<int>> inputs(const QString &text, int windowCount);

} // namespace GroupDropText
