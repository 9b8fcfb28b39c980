#include "app/wallread.h"

#include "app/syncanswers.h"
#include "model/backupfile.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "widgets/logcategory.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <utility>

WallRead::Picture WallRead::Picture::fromStore()
{
    Picture p;
    p.data = StateFiles::WorkInfoData::fromStore();
    p.read = Globals::readWalls;
    return p;
}

void WallRead::start()
{
    if (open)
        abandon("another read started");
    open = true;
    inPlace = false;
    picture = Picture::fromStore();
    readWall = -1;
    fenceId.clear();
    scenes.clear();
    windows.clear();
}

void WallRead::abandon(const char *why)
{
    if (!open)
        return;
    qCWarning(lcApp) << LOG_WHERE("WallRead::abandon") << "read of wall" << readWall << "not taken:" << why;
    close();
}

void WallRead::close()
{
    open = false;
    inPlace = false;
    picture = Picture();
    fenceId.clear();
    scenes.clear();
    windows.clear();
}

void WallRead::writeInPlace()
{
    if (!open || inPlace)
        return;
    qCInfo(lcApp) << LOG_WHERE("WallRead::writeInPlace") << "a new wall count: the walls are rebuilt in the store";
    inPlace = true;
    picture = Picture();
}

void WallRead::swapWithStore()
{
    Picture live = Picture::fromStore();
    picture.data.toStore();
    Globals::readWalls = picture.read;
    picture = std::move(live);
}

WallRead::Handling::Handling(WallRead &read)
{
    if (!read.staged())
        return;
    swapped = &read;
    read.swapWithStore();
}

WallRead::Handling::~Handling()
{
    if (swapped)
        swapped->swapWithStore();
}

void WallRead::awaitFence(int wall, const QString &fenceQuery)
{
    // A sync begun without its start still reads whole.
    if (!open)
        start();
    readWall = wall;
    fenceId = SyncAnswers::ofQuery(fenceQuery);
    scenes.clear();
    windows.clear();
}

bool WallRead::isFence(const QString &key, const QStringList &fields) const
{
    return awaitsFence() && SyncAnswers::ofAnswer(key, fields) == fenceId;
}

void WallRead::keepFenceAnswer(const QString &key, const QStringList &fields, quint64 queriesSent)
{
    fenceAnswer = QStringList{key} + fields;
    fenceQueries = queriesSent;
}

bool WallRead::isFenceCopy(const QString &key, const QStringList &fields, quint64 queriesSent)
{
    if (fenceAnswer.isEmpty())
        return false;
    if (queriesSent != fenceQueries) {
        fenceAnswer.clear();
        return false;
    }
    return fenceAnswer.first() == key && fenceAnswer.mid(1) == fields;
}

void WallRead::addScene(int number, const QString &name)
{
    ModeInfo mode;
    mode.number = number;
    mode.name = name;
    const auto same = std::find_if(scenes.begin(), scenes.end(),
                                   [number](const ModeInfo &m) { return m.number == number; });
    if (same != scenes.end())
        *same = mode;
    else
        scenes.append(mode);
}

void WallRead::commitStore()
{
    if (!staged())
        return;
    const StateFiles::WorkInfoData &read = picture.data;
    const int walls = qMin(Globals::spliceNumber, qMin(read.walls.size(), Globals::workinfo.size()));
    for (int w = 0; w < walls; ++w) {
        // What the processor never reports stays with the store's record of the same layout.
        WallInfo rec = read.walls.at(w);
        const WallInfo &kept = Globals::workinfo.at(w);
        rec.winList = kept.winList;
        const bool sameLayout = rec.rows == kept.rows && rec.columns == kept.columns
            && rec.screenList.size() == kept.screenList.size();
        if (sameLayout) {
            rec.shieldVWidth = kept.shieldVWidth;
            rec.shieldHWidth = kept.shieldHWidth;
            for (int s = 0; s < rec.screenList.size(); ++s)
                std::copy(std::begin(kept.screenList.at(s).colorValues), std::end(kept.screenList.at(s).colorValues),
                          std::begin(rec.screenList[s].colorValues));
        }
        Globals::workinfo[w] = rec;
        if (w < read.wallInputs.size() && w < Globals::wallInputList.size())
            Globals::wallInputList[w] = read.wallInputs.at(w);
        if (picture.read.contains(w))
            Globals::readWalls.insert(w);
    }
    // The device's own lists; the monitor wall and the matrix are the operator's.
    Globals::pixelList = read.pixels;
    Globals::outputBoardInfoList = read.outputBoards;
    Globals::setTotalInputChannels(read.totalInputChannels);
    Globals::setTotalOutputChannels(read.totalOutputChannels);
    Globals::setIPBox(read.ipBox);
    Globals::setPreviewBox(read.previewBox);
    Globals::isInputInfoType = read.inputInfoType;
}

ModeInfo WallRead::takeOver(const ModeInfo &reported, const ModeInfo *kept)
{
    ModeInfo mode = reported;
    if (!kept)
        return mode;
    if (mode.decList.isEmpty())
        mode.decList = kept->decList;
    if (kept->name == reported.name) {
        mode.winList = kept->winList;
        mode.picPath = kept->picPath;
    }
    return mode;
}

QList<ModeInfo> WallRead::mergeScenes(const QList<ModeInfo> &kept, const QList<ModeInfo> &reported,
                                      QStringList *dropped)
{
    QList<ModeInfo> out;
    for (const ModeInfo &r : reported) {
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&r](const ModeInfo &k) { return k.number == r.number; });
        out.append(takeOver(r, same != kept.end() ? &*same : nullptr));
    }
    if (dropped) {
        for (const ModeInfo &k : kept) {
            const bool stays = std::any_of(out.begin(), out.end(),
                                           [&k](const ModeInfo &m) { return m.picPath == k.picPath; });
            if (!k.picPath.isEmpty() && !stays)
                dropped->append(k.picPath);
        }
    }
    return out;
}

void WallRead::removePictures(const QStringList &paths, const QList<QList<ModeInfo>> &lists)
{
    for (const QString &path : paths) {
        bool named = false;
        for (const QList<ModeInfo> &modes : lists) {
            named = named || std::any_of(modes.begin(), modes.end(),
                                         [&path](const ModeInfo &m) { return m.picPath == path; });
        }
        if (named || !BackupFile::isPicturePathAllowed(path))
            continue;
        const QString file = ProgramRoot::filePath(path);
        if (QFile::exists(file) && !QFile::remove(file))
            qCWarning(lcApp) << LOG_WHERE("WallRead::removePictures") << "picture not removed:" << file;
    }
}
