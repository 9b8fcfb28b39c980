#pragma once

#include <QList>
#include <QString>

struct WallInfo;

// Default wall names are kept in the program's source language ("VideoWall 2", "Monitor",
// "Matrix") in the store and in every file, and shown in the language chosen. A default name
// that a language made (files of older runs: "拼接墙 2", "監視器") is read as its source form; a
// name the operator typed is kept and shown as typed.
namespace WallNames {

// The default name of wall `index` of `spliceCount` splice walls followed by the monitor and
// matrix pages; past them, `kept`.
QString defaultName(int index, int spliceCount, const QString &kept = QString());

// `name` of wall `index` as it is stored: a default name of any of the three languages in its
// source form (a wall word of another language and a number renamed by the wall's position, as
// the start-up renaming does); any other name unchanged, one that starts with a wall word too.
QString source(const QString &name, int index);

// `name` of wall `index` as the current language shows it: the wall word of another language
// gives the current one and the wall's position, a page name its current word.
QString shown(const QString &name, int index);

// A monitor's or matrix output's default name ("Monitor 1", "MatrixOutput1", as any of the three
// languages made it) as the current language shows it; any other name unchanged.
QString outputShown(const QString &name);

// Brings every default name of `walls` to its source form; how many changed.
int toSource(QList<WallInfo> &walls);

} // namespace WallNames
