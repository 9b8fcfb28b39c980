#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/inputinfo.h"

// Payload of a drag out of the input trees. Drop targets (canvas windows, groups, matrix and monitor
// tiles, CBD areas) test the format and read the input number from the text, so these texts are a
// protocol between widgets: pure functions, kept byte for byte.
namespace InputDrag {

// The format every drop target tests, and the bytes it carries.
extern const char *const mimeFormat; // "Input/channel"
QByteArray mimeData();               // "Channel"

// Source kind of the inputs whose four channels of one group are dragged together.
constexpr int groupSourceKind = InputInfo::DpHdmiSource;

// "_" followed by every non-empty element, each followed by separator.
QString strFormatJoin(const QStringList &list, const QString &separator);

// The list positions of the other members of the group of the input whose index is `index`:
// "<index>__<p1>__<p2>__<p3>" for groupSize 4, counted over the DP/HDMI1.4 inputs of wallInputs.
QString dpIndexGroup(const QList<InputInfo> &wallInputs, int groupSize, int index);

// An input of either tree: the item's columns 1 to 3 joined by "_" ("5_-1_", "0__").
QString inputText(const QStringList &columns);

// A DP/HDMI1.4 input: the input's text, then ",InputGroup" and the sorted group members, then the
// dragged input's own index ("5_-1_,InputGroup_4_5_6_7_5_"). Members that are not DP/HDMI1.4
// inputs, or lie beyond the list, are written as the dragged item's column 1.
QString groupText(const QStringList &columns, int index, const QList<InputInfo> &wallInputs);

// The text of a drag from an item with these columns whose input record is `record`.
QString dragText(const QStringList &columns, const InputInfo &record, const QList<InputInfo> &wallInputs);

} // namespace InputDrag
