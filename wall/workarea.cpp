#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"

#include <QtDebug>

namespace {

const char kModeFile[] = "Document/AppScreenWall.mode";

// Window groups are numbered 1 to 72; anything else is a single window.
bool isGroup(int group)
{
    return group >= 1 && group <= 72;
}

} // namespace

WorkArea::WorkArea(QWidget *parent)
    : QWidget(parent)
{
}

void WorkArea::setWallInfoInit(WallInfo wall)
{
    wallInfo = wall;
    m_windows.clear();
    for (const StoreWinInfo &stored : qAsConst(wallInfo.winList)) {
        CanvasWindow w;
        w.info = stored.winInfo;
        m_windows.append(w);
    }
    loadModeFile();
    emit sendCBDstate();
}

void WorkArea::saveWorkWinInfo()
{
    wallInfo.winList.clear();
    for (const CanvasWindow &w : qAsConst(m_windows)) {
        if (!w.shown)
            continue;
        StoreWinInfo stored;
        stored.winInfo = w.info;
        wallInfo.winList.append(stored);
    }
    Globals::setWallInfo(wallInfo, wallInfo.workIndex);
}

void WorkArea::setBackpicInfo(const BackpicInfo &info)
{
    wallInfo.backpicInfo = info;
}

void WorkArea::setBackpicState(bool shown)
{
    wallInfo.backpicFlag = shown;
}

void WorkArea::setBannerInfo(const BannerInfo &info)
{
    wallInfo.bannerInfo = info;
}

void WorkArea::setBannerState(bool shown)
{
    wallInfo.osdFlag = shown;
}

void WorkArea::setScreenCtrlInfo(const ScreenCtrlInfo &info)
{
    wallInfo.ctrlInfo = info;
}

void WorkArea::setWallName(const QString &name)
{
    wallInfo.name = name;
}

void WorkArea::setScrollAreaHeight(int height, int offset)
{
    m_scrollHeight = height;
    m_scrollOffset = offset;
}

void WorkArea::setCleanAllWin(bool sendReset)
{
    m_windows.clear();
    if (sendReset)
        Commandlayer::sendRsetAllScreen(wallInfo.workIndex);
}

void WorkArea::setWorkAreaSizeInit()
{
    update();
}

void WorkArea::setWinStateInfo(const QStringList &fields)
{
    if (fields.isEmpty())
        return;
    const int n = fields.at(0).toInt();
    if (n < 0 || fields.size() - 1 != 2 * n)
        return;
    for (int i = 0; i < n; ++i) {
        const int id = fields.at(1 + 2 * i).toInt();
        const int state = fields.at(2 + 2 * i).toInt();
        qDebug() << "win level......state:" << id << state;
        for (CanvasWindow &w : m_windows) {
            if (w.info.winId == id)
                w.shown = state > 0;
        }
    }
    update();
}

void WorkArea::setSplitWinInfo(const QStringList &fields)
{
    if (fields.size() < 14)
        return;
    const int index = fields.at(0).toInt();
    const int input = fields.at(1).toInt();
    const int left = fields.at(4).toInt();
    const int top = fields.at(5).toInt();
    const int right = fields.at(6).toInt();
    const int bottom = fields.at(7).toInt();
    const int group = fields.at(12).toInt();
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || right - left <= 0 || bottom - top <= 0)
        return;
    const QRect rect(left, top, right - left, bottom - top);
    for (CanvasWindow &w : m_windows) {
        if (index != 0 && w.info.winId == index) {
            qDebug() << "win Index:" << index;
            w.info.winRect = rect;
            w.group = isGroup(group) ? group : 0;
            return;
        }
    }
    qDebug() << "Win:" << index;
    CanvasWindow w;
    w.info.winId = index;
    w.info.inputINdex = input;
    w.info.winRect = rect;
    w.group = isGroup(group) ? group : 0;
    m_windows.append(w);
}

void WorkArea::padModeLists()
{
    while (m_modeLists.size() < Globals::workinfo.size() + 2)
        m_modeLists.append(QList<ModeInfo>());
}

int WorkArea::getModeListCount()
{
    padModeLists();
    const int wall = wallInfo.workIndex;
    return wall >= 0 && wall < m_modeLists.size() ? m_modeLists.at(wall).size() : 0;
}

ModeInfo WorkArea::getModeList(int index) const
{
    const int wall = wallInfo.workIndex;
    if (wall < 0 || wall >= m_modeLists.size() || index < 0 || index >= m_modeLists.at(wall).size()) {
        qWarning() << "WorkArea::getModeList ->" << "no scene" << index << "on wall" << wall;
        return ModeInfo();
    }
    return m_modeLists.at(wall).at(index);
}

void WorkArea::setModelListAdd(const ModeInfo &mode)
{
    qDebug() << "modelist Name:" << mode.name << mode.number;
    padModeLists();
    const int wall = wallInfo.workIndex;
    if (wall < 0 || wall >= m_modeLists.size()) {
        qWarning() << "WorkArea::setModelListAdd ->" << "no scene list for wall" << wall;
        return;
    }
    m_modeLists[wall].append(mode);
    saveModeFile();
}

void WorkArea::setModelListClear()
{
    const int wall = wallInfo.workIndex;
    if (!m_modeLists.isEmpty() && wall >= 0 && wall < m_modeLists.size())
        m_modeLists[wall].clear();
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
        m_modeLists = lists;
}

void WorkArea::saveModeFile() const
{
    const QList<QList<ModeInfo>> lists = m_modeLists;
    SafeFile::writeStream(
        ProgramRoot::filePath(QLatin1String(kModeFile)),
        [&lists](QDataStream &out) { SceneLists::writeAllWalls(out, lists); },
        "WorkArea::saveModeFile", QStringLiteral("Cannot open file for writing: "));
}
