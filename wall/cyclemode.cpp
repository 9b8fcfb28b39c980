/*
 * Stores the cycle lists of the walls and decides when the next scene of a cycle is due.
 * CycleLists reads and writes them as one list, reshapes it when the number of walls changes and
 * drops entries whose scene is gone. CycleRunner steps through one wall's list by counting calls
 * of tick; it holds the position itself, while the counter lives in the wall's record and is saved
 * with it.
 */
#include "wall/cyclemode.h"

#include <QMap>

#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"
#include "wall/logcategory.h"

#include <QtDebug>

#include <algorithm>

// The reading operator must take the same fields in the same order. qint32 fixes the stored width.
QDataStream &operator<<(QDataStream &s, const CycleModeInfo &r)
{
    return s << qint32(r.number) << qint32(r.seconds) << r.name;
}

QDataStream &operator>>(QDataStream &s, CycleModeInfo &r)
{
    qint32 number = 0;
    qint32 seconds = 0;
    QString name;
    s >> number >> seconds >> name;
    // Taken over only as a whole, so a stream that breaks off leaves r as it was.
    if (s.status() == QDataStream::Ok) {
        r.number = number;
        r.seconds = seconds;
        r.name = name;
    }
    return s;
}

QDataStream &operator<<(QDataStream &s, const CycleWallInfo &r)
{
    StreamUtil::writeList(s, r.cycleList);
    return s << qint32(r.counter);
}

QDataStream &operator>>(QDataStream &s, CycleWallInfo &r)
{
    QList<CycleModeInfo> list;
    qint32 counter = 0;
    if (!StreamUtil::readList(s, list))
        return s;
    s >> counter;
    if (s.status() == QDataStream::Ok) {
        r.cycleList = list;
        r.counter = counter;
    }
    return s;
}

namespace CycleLists {

QString filePath()
{
    return ProgramRoot::filePath(QStringLiteral("AppInfo/AppCycleMode.info"));
}

void write(QDataStream &s, const QList<CycleWallInfo> &walls)
{
    StreamUtil::writeList(s, walls);
}

bool read(QDataStream &s, QList<CycleWallInfo> &walls)
{
    QList<CycleWallInfo> tmp;
    if (!StreamUtil::readList(s, tmp))
        return false;
    walls = tmp;
    return true;
}

bool load(QList<CycleWallInfo> &walls)
{
    QList<CycleWallInfo> tmp;
    const auto result = SafeFile::readStream(
        filePath(), [&tmp](QDataStream &in) { read(in, tmp); }, "CycleLists::load",
        QStringLiteral("Cannot open file for reading: "));
    if (result != SafeFile::ReadResult::Ok)
        return false;
    walls = tmp;
    return true;
}

bool save(const QList<CycleWallInfo> &walls)
{
    return SafeFile::writeStream(
        filePath(), [&walls](QDataStream &out) { write(out, walls); },
        "CFGCirculatingModel::saveCycleListFile", QStringLiteral("Cannot open file for writing: "));
}

void pad(QList<CycleWallInfo> &walls, int count)
{
    while (walls.size() < count)
        walls.append(CycleWallInfo());
}

namespace {

// The lists of walls past a smaller count, by wall, until a larger count takes them back.
QMap<int, CycleWallInfo> &setAside()
{
    // Lives as long as the process; a list set aside here is no longer in the saved file.
    static QMap<int, CycleWallInfo> walls;
    return walls;
}

} // namespace

// The file holds one list per wall and then two more, which must stay behind the last wall. From 4
// walls to 2, lists 2 and 3 are set aside and lists 4 and 5 move up to 2 and 3. Back at 4, take
// returns the kept lists, or an empty one where none was kept. Having nothing to do or nothing
// loaded counts as success; only a failed save gives false.
bool followWallCount(int oldCount, int newCount)
{
    QList<CycleWallInfo> walls;
    if (oldCount == newCount || oldCount < 0 || newCount < 0 || !load(walls))
        return true;
    pad(walls, oldCount + 2);
    QList<CycleWallInfo> moved = walls.mid(0, qMin(oldCount, newCount));
    for (int i = newCount; i < oldCount; ++i)
        setAside().insert(i, walls.at(i));
    for (int i = oldCount; i < newCount; ++i)
        moved.append(setAside().take(i));
    moved << walls.at(oldCount) << walls.at(oldCount + 1);
    return save(moved);
}

void prune(QList<CycleWallInfo> &walls, const QList<QList<ModeInfo>> &scenes, int spliceCount, int shownPage,
           bool wallsKnown)
{
    for (int i = 0; i < walls.size(); ++i) {
        // Walls are checked only when wallsKnown is set, and past them only the shown page. With
        // spliceCount 4, shownPage 5 and wallsKnown false, list 5 alone is checked.
        if (i < spliceCount ? !wallsKnown : i != shownPage)
            continue;
        // A wall past the end of scenes counts as having none, so its cycle list is emptied.
        const QList<ModeInfo> wallScenes = i < scenes.size() ? scenes.at(i) : QList<ModeInfo>();
        QList<CycleModeInfo> &list = walls[i].cycleList;
        // Runs backwards because removeAt shifts the entries behind the removed one.
        for (int k = list.size() - 1; k >= 0; --k) {
            const int number = list.at(k).number;
            const bool known = std::any_of(wallScenes.cbegin(), wallScenes.cend(),
                                           [number](const ModeInfo &m) { return m.number == number; });
            if (!known)
                list.removeAt(k);
        }
    }
}

} // namespace CycleLists

void CycleRunner::start(CycleWallInfo &wall)
{
    wall.counter = 0;
    cycleIndex = 0;
}

// Returns -1 when nothing is due. With entries of 5 and 3 seconds, ticks 1 to 5 raise the counter
// to 5, tick 6 recalls the first and tick 9 the second.
int CycleRunner::tick(CycleWallInfo &wall)
{
    const QList<CycleModeInfo> &list = wall.cycleList;
    if (list.isEmpty())
        return -1;
    // Wraps round after the last entry, and also covers a list that got shorter between two ticks.
    if (cycleIndex >= list.size())
        cycleIndex = 0;
    int recalled = -1;
    const CycleModeInfo &entry = list.at(cycleIndex);
    qCDebug(lcWall) << LOG_WHERE("CycleRunner::tick") << wall.counter << entry.seconds << cycleIndex;
    // Compared before counting up: the first entry comes on tick seconds + 1, each later one
    // exactly its own seconds after the recall before it.
    if (wall.counter == entry.seconds) {
        wall.counter = 0;
        recalled = entry.number;
        ++cycleIndex;
    }
    // Runs on a recalling tick too, so the next wait starts from 1, not 0.
    ++wall.counter;
    return recalled;
}
