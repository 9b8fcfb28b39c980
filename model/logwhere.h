#pragma once

#include <QtDebug>

// The opening of a log line that says where it comes from: "Class::method -> ...", or with a line
// number "Class::method 120 -> ...". It is the first item of a logging stream:
//
//     qCWarning(lcModel) << LOG_WHERE("Globals::getWallInfo") << "wall index" << index << "outside";
//     qCDebug(lcApp).noquote() << LOG_WHERE("Appproject::restartProgram", __LINE__) << "restart";
//     qWarning() << LOG_WHERE(where) << "nothing stored";
//
// The name is a string literal or a `const char *` parameter naming the caller. The macro expands to
// the stream items themselves (name, line, "->"), so the text is the same as writing them out.
#define LOG_WHERE(...) LOG_WHERE_PICK_(__VA_ARGS__, LOG_WHERE_LINE_, LOG_WHERE_NAME_, )(__VA_ARGS__)

#define LOG_WHERE_NAME_(where) where << "->"
#define LOG_WHERE_LINE_(where, line) where << line << "->"
#define LOG_WHERE_PICK_(a, b, name, ...) name
