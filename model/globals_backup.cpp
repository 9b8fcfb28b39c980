// Export and import of backup files through the store.
#include "model/globals.h"

#include "model/backupfile.h"
#include "model/logcategory.h"

#include <QtDebug>

namespace {
void logCounts(const char *where, int line, int walls, int users)
{
    qCDebug(lcModel) << LOG_WHERE(where, line) << "..............<<workinfo.length()" << walls;
    qCDebug(lcModel) << LOG_WHERE(where, line) << "..............<<userList.length()" << users;
}
} // namespace

bool Globals::exportBackupToFile(const QString &path, const QList<QList<ModeInfo>> &scenes)
{
    qCDebug(lcModel).noquote() << LOG_WHERE("Globals::exportBackupToFile", __LINE__)
                       << "File export datbak file:" + path;
    // The backup carries the accounts as this folder keeps them: the hashes made for it (and at
    // the login) go to the accounts file as well, so the next start reads the same ones and an
    // import of the backup finds no other accounts.
    if (!userList.isEmpty())
        savePermissionsInfo();
    if (!BackupFile::writeFile(path, BackupFile::BackupData::fromStore(scenes)))
        return false;
    logCounts("Globals::exportBackupToFile", __LINE__, workinfo.length(), userList.length());
    return true;
}

bool Globals::importBackupFromFile(const QString &path, QList<QList<ModeInfo>> &scenes,
                                   bool takeAccounts)
{
    BackupFile::BackupData data;
    if (BackupFile::readFile(path, data) != BackupFile::ReadResult::Ok)
        return false;
    applyBackup(data, scenes, takeAccounts);
    return true;
}

void Globals::applyBackup(const BackupFile::BackupData &data, QList<QList<ModeInfo>> &scenes,
                          bool takeAccounts)
{
    data.work.toStore();
    spliceNumber = data.spliceNumber;
    readWalls = data.readWalls;
    if (takeAccounts) {
        userList = data.users;
        reselectCurrentUser();
    } else {
        // The accounts stay; their wall records follow the backup's wall count.
        qCDebug(lcModel) << LOG_WHERE("Globals::applyBackup", __LINE__) << "accounts of the backup not taken";
        fitUserWallRights();
    }
    logCounts("Globals::importBackupFromFile", __LINE__, workinfo.length(), data.users.length());
    QList<QList<ModeInfo>> confined = data.scenes;
    BackupFile::confinePicturePaths(confined);
    scenes.append(confined);
}
