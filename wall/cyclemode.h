#pragma once

#include "model/modeinfo.h"

#include <QDataStream>
#include <QList>
#include <QString>

// One entry of a wall's scene cycle.
struct CycleModeInfo
{
    QString name;       // as the scene table showed it when the entry was added; display only
    int seconds = 5;    // time the previous scene stays before this entry's scene replaces it
    int number = 0;     // scene number recalled
};

// The scene cycle of one wall.
struct CycleWallInfo
{
    int counter = 0;    // seconds since the last recall; reset when a cycle starts
    QList<CycleModeInfo> cycleList;
};

// File order: number, seconds, name; a wall is its entry list, then its counter. Readers fill
// the record only when the whole entry was read.
QDataStream &operator<<(QDataStream &s, const CycleModeInfo &r);
QDataStream &operator>>(QDataStream &s, CycleModeInfo &r);
QDataStream &operator<<(QDataStream &s, const CycleWallInfo &r);
QDataStream &operator>>(QDataStream &s, CycleWallInfo &r);

// The cycle lists of all walls in "AppInfo/AppCycleMode.info".
namespace CycleLists {

QString filePath();
void write(QDataStream &s, const QList<CycleWallInfo> &walls);
// Replaces `walls` only when everything was read; returns whether the stream is still Ok.
bool read(QDataStream &s, QList<CycleWallInfo> &walls);

// Reads the file into `walls`; a missing, short or foreign file leaves it untouched and
// returns false (logged).
bool load(QList<CycleWallInfo> &walls);
bool save(const QList<CycleWallInfo> &walls);

// Appends empty records until there are `count`, so every wall has a list to show and edit.
void pad(QList<CycleWallInfo> &walls, int count);

// The monitor wall's and the external matrix's lists sit after the splice walls' lists: when
// the wall count goes from oldCount to newCount they move with it (the lists of walls past the new
// count are set aside and come back when a later count holds those walls again; walls never held
// get empty lists). The file is left as it is when it is missing or
// cannot be read; false only when a rewrite failed.
bool followWallCount(int oldCount, int newCount);

// Drops the entries of splice walls 0..spliceCount-1 whose scene number no longer exists in
// that wall's scene list (all of them when the wall has no scene). Matched by number: a renamed
// scene keeps its entries.
// Drops entries whose scene is gone from the splice walls' lists and, when shownPage is the index
// of the monitor or matrix page whose scenes were handed over, from that page's list too.
// With wallsKnown false the splice walls' lists are not known (their file could not be read):
// none of their entries is dropped.
void prune(QList<CycleWallInfo> &walls, const QList<QList<ModeInfo>> &scenes, int spliceCount, int shownPage = -1,
           bool wallsKnown = true);

} // namespace CycleLists

// The timing of a running cycle, one call per second. Kept apart from the dialog's timer so
// the clock can be driven by hand.
class CycleRunner
{
public:
    // Resets the position and the wall's counter.
    void start(CycleWallInfo &wall);
    // One second passed: returns the scene number to recall now, or -1.
    int tick(CycleWallInfo &wall);
    int position() const { return cycleIndex; }

private:
    int cycleIndex = 0;
};
