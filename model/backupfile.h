#pragma once

#include "model/modeinfo.h"
#include "model/permission.h"
#include "model/statefiles.h"

#include <QDataStream>
#include <QList>
#include <QSet>
#include <QString>

// Backup files (".datbak"): a whole installation in one data stream of version 15 without a
// header: the twelve items of the configuration file, the number of splice walls, the scenes of
// every wall and the user accounts. A tagged record after the accounts names the splice walls
// that were read from a processor; readers that stop after the accounts never see it, and a
// file without it (an older export) counts every splice wall as read.
//
// Writing goes through QSaveFile, so the target holds exactly the new backup or, on failure,
// what it held before. Reading fills a temporary and accepts it only when the stream stayed Ok
// and the content is shaped like a backup; nothing reaches the store before that.
namespace BackupFile {

// The number of splice walls a backup may carry: the wall list must still fit its bound.
constexpr int kMaxSpliceWalls = int(StateFiles::kMaxWalls) - 2;

// Scene pictures live here, relative to the program folder.
inline constexpr char kSnapshotFolder[] = "AppInfo/Snapshoot/";

struct BackupData
{
    StateFiles::WorkInfoData work;
    int spliceNumber = 0;
    QList<QList<ModeInfo>> scenes;  // one list per wall
    QList<Permission> users;
    QSet<int> readWalls;  // splice walls read from a processor

    // The store's content with the caller's scene lists.
    static BackupData fromStore(const QList<QList<ModeInfo>> &scenes);
};

// Stream layout of a backup (pure).
void write(QDataStream &s, const BackupData &d);
// Fills `d` only when the stream is still Ok after the last item; returns that.
bool read(QDataStream &s, BackupData &d);

// Why `d` cannot be a backup of this program, or an empty text when it can: the wall count must
// be 1 .. kMaxSpliceWalls, with that many channel lists and two more walls (the monitor wall and
// the external matrix).
QString shapeProblem(const BackupData &d);

// A scene picture path from a backup is taken only when it names a plain file directly inside
// the snapshot folder ("/AppInfo/Snapshoot/0_3.png" or without the leading "/"); an empty path
// means no picture. Anything else could make the program read or delete files elsewhere.
bool isPicturePathAllowed(const QString &path);
// Empties every picture path that is not allowed (the scene stays, without its picture) and
// returns how many were emptied.
int confinePicturePaths(QList<QList<ModeInfo>> &scenes);

enum class ReadResult {
    Ok,
    NoFile,  // could not be opened
    Bad,     // short, foreign or too large: nothing taken
};

// All or nothing: the file holds exactly the backup afterwards, or what it held before.
bool writeFile(const QString &path, const BackupData &d);
// On Ok, `d` holds the backup with its picture paths confined; otherwise `d` is untouched.
// Bytes after the last item are ignored (older exports could leave them).
ReadResult readFile(const QString &path, BackupData &d);

// The store with the current account and wall, and the way back to it.
struct StoreState
{
    BackupData data;
    Permission currentUser;
    int userIndex = 0;
    int currSWallIndex = 0;

    static StoreState capture();
    void restore() const;
};

} // namespace BackupFile
