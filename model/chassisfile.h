#pragma once

#include "model/boardinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The chassis table file "platforms/machineBackboard.txt": one chassis type per line,
//     backboardName:{<name>};backboardCh:{<c1>,<c2>,<c3>,<c4>}
// Lines that contain "####example" are comments; other lines are ignored.
namespace ChassisFile {

// The file written when none exists: a comment with the example, then two chassis types.
QString defaultText();

// The chassis types of `lines`, in order. Comment lines are left out. A line with both
// keywords that lacks a part, a ":" or one of the four channels is skipped with a log line;
// a channel that is not a number reads as 0.
QList<BackboardInfo> parse(const QStringList &lines);

} // namespace ChassisFile
