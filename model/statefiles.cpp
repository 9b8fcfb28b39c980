// The store's binary state files: configuration, accounts, preview boards and the per-wall
// decoder lists, plus the saved camera list. Every save is all or nothing and every load reads
// into temporaries that reach the store only when the whole file was read.
#include "model/statefiles.h"

#include "model/globals.h"
#include "model/globals_p.h"
#include "model/passwordhash.h"
#include "model/permission.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"
#include "model/logcategory.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtDebug>

#include <algorithm>

namespace StateFiles {

QString workInfoPath() { return ProgramRoot::filePath("/AppInfo/AppConfigInfo.data"); }
QString permissionsPath() { return ProgramRoot::filePath("/AppInfo/AppPrimitInfo.data"); }
QString prevEchoPath() { return ProgramRoot::filePath("/AppInfo/AppPrevEcho.data"); }
QString readWallsPath() { return ProgramRoot::filePath("/AppInfo/AppWallsRead.data"); }
QString exitedIPCPath() { return ProgramRoot::filePath("/Document/exitedIPC.txt"); }
QString backboardPath() { return ProgramRoot::filePath("/platforms/machineBackboard.txt"); }

QString streamDecPath(int wall)
{
    return ProgramRoot::filePath(QStringLiteral("/Document/IPCSreamInfo/") + "AppSreamDec_"
                                 + QString::number(wall) + ".data");
}

WorkInfoData WorkInfoData::fromStore()
{
    WorkInfoData d;
    d.walls = Globals::workinfo;
    d.ipBox = Globals::getIPBox();
    d.previewBox = Globals::getPreviewBox();
    d.wallInputs = Globals::wallInputList;
    d.monitors = Globals::monitorList;
    d.pixels = Globals::pixelList;
    d.matrixOutputs = Globals::matrixOutputList;
    d.matrixInputs = Globals::matrixInputList;
    d.outputBoards = Globals::outputBoardInfoList;
    d.totalInputChannels = Globals::getTotalInputChannels();
    d.totalOutputChannels = Globals::getTotalOutputChannels();
    d.inputInfoType = Globals::isInputInfoType;
    return d;
}

void WorkInfoData::toStore() const
{
    Globals::workinfo = walls;
    ++Globals::wallListBuilds;
    Globals::setIPBox(ipBox);
    Globals::setPreviewBox(previewBox);
    Globals::wallInputList = wallInputs;
    Globals::monitorList = monitors;
    Globals::pixelList = pixels;
    Globals::matrixOutputList = matrixOutputs;
    Globals::matrixInputList = matrixInputs;
    Globals::outputBoardInfoList = outputBoards;
    Globals::setTotalInputChannels(totalInputChannels);
    Globals::setTotalOutputChannels(totalOutputChannels);
    Globals::isInputInfoType = inputInfoType;
}

void writeWorkInfo(QDataStream &s, const WorkInfoData &d)
{
    StreamUtil::writeList(s, d.walls);
    s << d.ipBox << d.previewBox;
    StreamUtil::writeList(s, d.wallInputs);
    StreamUtil::writeList(s, d.monitors);
    StreamUtil::writeList(s, d.pixels);
    StreamUtil::writeList(s, d.matrixOutputs);
    StreamUtil::writeList(s, d.matrixInputs);
    StreamUtil::writeList(s, d.outputBoards);
    s << qint32(d.totalInputChannels) << qint32(d.totalOutputChannels) << d.inputInfoType;
}

void readWorkInfo(QDataStream &s, WorkInfoData &d)
{
    // Each reader stops at once when an earlier item left the stream not Ok.
    StreamUtil::readList(s, d.walls, kMaxWalls);
    s >> d.ipBox >> d.previewBox;
    StreamUtil::readList(s, d.wallInputs, kMaxWalls);
    StreamUtil::readList(s, d.monitors, kMaxRecords);
    StreamUtil::readList(s, d.pixels, kMaxRecords);
    StreamUtil::readList(s, d.matrixOutputs, kMaxRecords);
    StreamUtil::readList(s, d.matrixInputs, kMaxRecords);
    StreamUtil::readList(s, d.outputBoards, kMaxRecords);
    qint32 totalIn = 0, totalOut = 0;
    s >> totalIn >> totalOut >> d.inputInfoType;
    d.totalInputChannels = totalIn;
    d.totalOutputChannels = totalOut;
}

} // namespace StateFiles

using namespace StateFiles;

namespace {
const QString kOpenFail = QStringLiteral("Cannot open file for writing: ");
const QString kReadFail = QStringLiteral("Cannot open file for reading: ");
const QString kPrevEchoFail = QStringLiteral("Cannot open file AppPrevEcho for writing: ");
const QString kStreamDecFail = QStringLiteral("Cannot open file AppSreamDec for writing: ");

// A file that holds one counted list.
template<typename T>
bool saveList(const QString &path, const QList<T> &list, const char *where, const QString &failText)
{
    return SafeFile::writeStream(path, [&list](QDataStream &s) { StreamUtil::writeList(s, list); },
                                 where, failText);
}

// Replaces `target` only when the whole file was read.
template<typename T>
bool loadList(const QString &path, QList<T> &target, quint32 maxCount, const char *where,
              const QString &failText)
{
    QList<T> list;
    if (SafeFile::readStream(path, [&](QDataStream &s) { StreamUtil::readList(s, list, maxCount); },
                             where, failText)
        != SafeFile::ReadResult::Ok)
        return false;
    target = list;
    return true;
}
} // namespace

void Globals::saveWorkInfo()
{
    const QString path = workInfoPath();
    const WorkInfoData data = WorkInfoData::fromStore();
    if (!SafeFile::writeStream(path, [&](QDataStream &s) { writeWorkInfo(s, data); },
                               "Globals::saveWorkInfo", kOpenFail))
        return;
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::saveWorkInfo", __LINE__) << "File" + path;
    // Which walls the processor reported: a side record, so the configuration file keeps its layout.
    QList<int> read = readWalls.values();
    std::sort(read.begin(), read.end());
    SafeFile::writeStream(readWallsPath(), [&](QDataStream &s) {
        s << qint32(read.size());
        for (int wall : qAsConst(read))
            s << qint32(wall);
    }, "Globals::saveWorkInfo", kOpenFail);
}

bool Globals::loadWorkInfo(bool skip)
{
    qCDebug(lcModel) << LOG_WHERE("Globals::loadWorkInfo", __LINE__) << "load work info :" << skip;
    if (skip)
        return false;
    const QString path = workInfoPath();
    WorkInfoData data;
    if (SafeFile::readStream(path, [&](QDataStream &s) { readWorkInfo(s, data); },
                             "Globals::loadWorkInfo", kReadFail)
        != SafeFile::ReadResult::Ok)
        return false;
    data.toStore();
    // Without its side record no wall counts as read: the next report of a wall marks it.
    readWalls.clear();
    QList<int> read;
    const auto readList = [&](QDataStream &s) {
        qint32 count = 0;
        s >> count;
        if (count < 0 || count > qint32(kMaxWalls)) {
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            qint32 wall = -1;
            s >> wall;
            read << wall;
        }
    };
    if (SafeFile::readStream(readWallsPath(), readList, "Globals::loadWorkInfo", kReadFail)
        == SafeFile::ReadResult::Ok) {
        for (int wall : qAsConst(read)) {
            if (wall >= 0 && wall < spliceNumber && wall < wallInputList.size())
                readWalls.insert(wall);
        }
    }
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::loadWorkInfo", __LINE__) << "File loadWorkInfo:" + path;
    qCDebug(lcModel) << LOG_WHERE("Globals::loadWorkInfo", __LINE__) << ".............." << workinfo.length();
    // The file may come from a setup with another wall count; the accessors refuse the walls
    // it lacks, and this line tells why.
    if (workinfo.size() != spliceNumber + 2 || wallInputList.size() != spliceNumber)
        qCWarning(lcModel) << LOG_WHERE("Globals::loadWorkInfo") << "file holds" << workinfo.size() << "walls and"
                   << wallInputList.size() << "channel lists for" << spliceNumber << "splice walls";
    return true;
}

void Globals::savePermissionsInfo()
{
    // Passwords go to the file only as salted hashes; plain values from older files are
    // hashed here, in the store as well.
    Permissions::hashLegacyPasswords(userList);
    const QString path = permissionsPath();
    if (saveList(path, userList, "Globals::savePermissionsInfo", kOpenFail)) {
        qCDebug(lcModel).noquote() << LOG_WHERE("Globals::savePermissionsInfo", __LINE__)
                           << "Fileeeeeeeeeeeeeeeeeeeeeeeeeee629" + path;
        SafeFile::ownerOnly(path, "Globals::savePermissionsInfo");
    }
    // The built-in accounts' first passwords in the settings file follow, hashed as well.
    PasswordHash::hashBuiltinPasswordsInFile();
}

bool Globals::loadPermissionsInfo()
{
    const QString path = permissionsPath();
    if (!loadList(path, userList, kMaxUsers, "Globals::loadPermissionsInfo", kReadFail))
        return false;
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::loadPermissionsInfo", __LINE__)
                       << "Fileeeeeeeeeeeeeeeeeeeeeeeeeee605" + path;
    return true;
}

void Globals::savePrevEchoInfo()
{
    const QString path = prevEchoPath();
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::savePrevEchoInfo", __LINE__)
                       << "Open File AppPrevEcho Path:" + path;
    saveList(path, prevEchoList, "Globals::savePrevEchoInfo", kPrevEchoFail);
}

bool Globals::loadPrevEchoInfo()
{
    const QString path = prevEchoPath();
    if (!loadList(path, prevEchoList, kMaxPrevEchoBoards, "Globals::loadPrevEchoInfo", kReadFail))
        return false;
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::loadPrevEchoInfo", __LINE__)
                       << "File loadPrevEchoInfo:" + path;
    return true;
}

namespace {

// The decoder file whose content the store's list is, as it was when last read or written.
struct FileStamp
{
    QString path;
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        return {path, info.size(), info.lastModified()};
    }
    bool operator==(const FileStamp &o) const { return path == o.path && size == o.size && modified == o.modified; }
};

FileStamp &heldStreamDec()
{
    static FileStamp held;
    return held;
}

} // namespace

void Globals::saveStreamDecInfo()
{
    // The list goes to the file of the wall it was read or built for, whichever wall is
    // current now.
    const QString path = streamDecPath(streamDecWall);
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::saveStreamDecInfo", __LINE__)
                       << "Open File AppSreamDec Path:" + path;
    const bool saved = saveList(path, streamDecList, "Globals::saveStreamDecInfo", kStreamDecFail);
    heldStreamDec() = saved ? FileStamp::of(path) : FileStamp();
}

bool Globals::holdStreamDecInfo()
{
    const FileStamp &held = heldStreamDec();
    if (streamDecWall == currSWallIndex && !held.path.isEmpty()
        && FileStamp::of(streamDecPath(currSWallIndex)) == held)
        return true;
    return loadStreamDecInfo();
}

bool Globals::loadStreamDecInfo()
{
    const int wall = currSWallIndex;
    const QString path = streamDecPath(wall);
    heldStreamDec() = FileStamp();
    // A missing file is normal (the caller builds the list), so only a bad file is logged.
    if (!loadList(path, streamDecList, kMaxDecoders, "Globals::loadStreamDecInfo", QString()))
        return false;
    streamDecWall = wall;
    heldStreamDec() = FileStamp::of(path);
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::loadStreamDecInfo", __LINE__) << "File AppSreamDec:" + path;
    return true;
}

QStringList Globals::loadExitedIPCList()
{
    // The camera list is a small text file; anything larger is not a camera list.
    constexpr qint64 kMaxSize = 16 * 1024 * 1024;
    QStringList lines;
    QFile file(exitedIPCPath());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) && file.size() <= kMaxSize) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd())
            lines.append(in.readLine());
    }
    if (lines.isEmpty()) {
        qCDebug(lcModel) << LOG_WHERE("Globals::loadExitedIPCList", __LINE__) << "NULLPATH";
        lines << QStringLiteral("null");
    }
    return lines;
}

int Globals::getStreamDecWall()
{
    return streamDecWall;
}
