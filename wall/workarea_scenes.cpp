#include "wall/workarea.h"

#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"

#include <QtDebug>

namespace {

const char kModeFile[] = "Document/AppScreenWall.mode";

} // namespace

void WorkArea::setScrollAreaHeight(int height, int offset)
{
    scrollHeight = height;
    scrollOffset = offset;
}

void WorkArea::padModeLists()
{
    while (wallmodelist.size() < Globals::workinfo.size() + 2)
        wallmodelist.append(QList<ModeInfo>());
}

int WorkArea::getModeListCount()
{
    padModeLists();
    const int wall = workinfo.workIndex;
    return wall >= 0 && wall < wallmodelist.size() ? wallmodelist.at(wall).size() : 0;
}

ModeInfo WorkArea::getModeList(int index) const
{
    const int wall = workinfo.workIndex;
    if (wall < 0 || wall >= wallmodelist.size() || index < 0 || index >= wallmodelist.at(wall).size()) {
        qWarning() << "WorkArea::getModeList ->" << "no scene" << index << "on wall" << wall;
        return ModeInfo();
    }
    return wallmodelist.at(wall).at(index);
}

void WorkArea::setModelListAdd(const ModeInfo &mode)
{
    qDebug() << "modelist Name:" << mode.name << mode.number;
    padModeLists();
    const int wall = workinfo.workIndex;
    if (wall < 0 || wall >= wallmodelist.size()) {
        qWarning() << "WorkArea::setModelListAdd ->" << "no scene list for wall" << wall;
        return;
    }
    wallmodelist[wall].append(mode);
    saveModeFile();
}

void WorkArea::setModelListClear()
{
    const int wall = workinfo.workIndex;
    if (!wallmodelist.isEmpty() && wall >= 0 && wall < wallmodelist.size())
        wallmodelist[wall].clear();
    saveModeFile();
}

void WorkArea::loadModeFile()
{
    QList<QList<ModeInfo>> lists;
    const auto result = SafeFile::readStream(
        ProgramRoot::filePath(QLatin1String(kModeFile)),
        [&lists](QDataStream &in) { SceneLists::readAllWalls(in, lists); },
        "WorkArea::loadModeFile", QString());
    if (result == SafeFile::ReadResult::Ok)
        wallmodelist = lists;
}

void WorkArea::saveModeFile() const
{
    const QList<QList<ModeInfo>> lists = wallmodelist;
    SafeFile::writeStream(
        ProgramRoot::filePath(QLatin1String(kModeFile)),
        [&lists](QDataStream &out) { SceneLists::writeAllWalls(out, lists); },
        "WorkArea::saveModeFile", QStringLiteral("Cannot open file for writing: "));
}
