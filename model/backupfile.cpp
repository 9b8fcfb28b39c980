/*
 * Packs the store's walls, scenes, accounts and read-wall set into one stream and takes such a
 * stream apart again. On export, fromStore() gathers a BackupData and writeFile() sends it through
 * write(). On import, readFile() runs read() and shapeProblem() on a temporary, empties foreign
 * picture paths and only then hands the result to the caller. Failures travel as the stream's
 * status, so the order of reads and status checks matters. StoreState holds a copy of the store
 * that restore() can put back.
 */
#include "model/backupfile.h"

#include "model/globals.h"
#include "model/safefile.h"
#include "model/streamutil.h"
#include "model/logcategory.h"

#include <QtDebug>

#include <algorithm>

namespace BackupFile {

namespace {
const QString kOpenFail = QStringLiteral("Cannot open file for writing: ");
// Opens the record of the walls read from a processor, after the accounts.
constexpr quint32 kReadWallsTag = 0x57524431; // "WRD1"

void writeReadWalls(QDataStream &s, const BackupData &d)
{
    // A QSet has no fixed order; sorting makes equal sets give equal bytes. The set {2, 0} is
    // stored as tag, 2, 0, 2: the count, then the walls.
    QList<int> walls = d.readWalls.values();
    std::sort(walls.begin(), walls.end());
    s << kReadWallsTag << qint32(walls.size());
    for (int wall : qAsConst(walls))
        s << qint32(wall);
}

// The record when the stream holds one; otherwise every splice wall (a file written before the
// record existed). Bytes that do not start with the tag (left over from an older, longer file)
// are not read as one; a record cut short or out of range makes the file bad.
// The caller has checked spliceNumber against kMaxSpliceWalls.
QSet<int> readReadWalls(QDataStream &s, int spliceNumber)
{
    // With three splice walls this gives {0, 1, 2}.
    const auto all = [spliceNumber] {
        QSet<int> walls;
        for (int w = 0; w < spliceNumber; ++w)
            walls.insert(w);
        return walls;
    };
    if (s.atEnd())
        return all();
    quint32 tag = 0;
    s >> tag;
    // One to three leftover bytes make the tag read itself fail. The status is reset because
    // read() tests it again after this call and would otherwise refuse the whole file.
    if (s.status() != QDataStream::Ok || tag != kReadWallsTag) {
        s.resetStatus();
        return all();
    }
    qint32 count = 0;
    s >> count;
    // A wall needs naming only once, so the count cannot exceed the number of walls. Zero is valid
    // and gives an empty set, unlike an absent record, which gives all walls.
    if (count < 0 || count > spliceNumber) {
        s.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    QSet<int> walls;
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        qint32 wall = -1;
        s >> wall;
        // With four splice walls, 0 to 3 pass and 4 marks the stream corrupt. The bad index still
        // enters the set, but the loop ends and read() drops the result.
        if (wall < 0 || wall >= spliceNumber)
            s.setStatus(QDataStream::ReadCorruptData);
        walls.insert(wall);
    }
    return walls;
}
} // namespace

BackupData BackupData::fromStore(const QList<QList<ModeInfo>> &scenes)
{
    BackupData d;
    d.work = StateFiles::WorkInfoData::fromStore();
    d.spliceNumber = Globals::spliceNumber;
    d.scenes = scenes;
    // Backups carry hashes only; the store keeps them, so the next export is quick.
    Permissions::hashLegacyPasswords(Globals::userList);
    // Copied after the hashing; taken earlier, the list would hold the accounts as they were
    // before it.
    d.users = Globals::userList;
    d.readWalls = Globals::readWalls;
    return d;
}

// The order of these calls is the file format, and read() takes the items in the same order.
void write(QDataStream &s, const BackupData &d)
{
    StateFiles::writeWorkInfo(s, d.work);
    s << qint32(d.spliceNumber);
    SceneLists::writeAllWalls(s, d.scenes);
    StreamUtil::writeList(s, d.users);
    writeReadWalls(s, d);
}

bool read(QDataStream &s, BackupData &d)
{
    BackupData tmp;
    StateFiles::readWorkInfo(s, tmp.work);
    qint32 splice = 0;
    s >> splice;
    tmp.spliceNumber = splice;
    // Checked before anything it sizes is read.
    if (s.status() == QDataStream::Ok && (splice < 1 || splice > kMaxSpliceWalls)) {
        qCWarning(lcModel).noquote() << LOG_WHERE("BackupFile::read") << "wall count" << splice << "outside 1 .."
                                     << kMaxSpliceWalls << "- not a backup";
        s.setStatus(QDataStream::ReadCorruptData);
    }
    if (s.status() == QDataStream::Ok)
        SceneLists::readAllWalls(s, tmp.scenes);
    if (s.status() == QDataStream::Ok)
        StreamUtil::readList(s, tmp.users, StateFiles::kMaxUsers);
    // An earlier failure must end the read here: readReadWalls() resets the status when it finds
    // no tag and could turn a damaged stream back into a good one.
    if (s.status() != QDataStream::Ok)
        return false;
    tmp.readWalls = readReadWalls(s, tmp.spliceNumber);
    if (s.status() != QDataStream::Ok)
        return false;
    d = tmp;
    return true;
}

// Reports the first mismatch only. Four splice walls need six entries in work.walls and four in
// work.wallInputs.
QString shapeProblem(const BackupData &d)
{
    const int n = d.spliceNumber;
    if (n < 1 || n > kMaxSpliceWalls)
        return QStringLiteral("wall count %1 outside 1 .. %2").arg(n).arg(kMaxSpliceWalls);
    if (d.work.walls.size() != n + 2)
        return QStringLiteral("%1 walls for %2 splice walls").arg(d.work.walls.size()).arg(n);
    if (d.work.wallInputs.size() != n)
        return QStringLiteral("%1 channel lists for %2 splice walls").arg(d.work.wallInputs.size()).arg(n);
    return QString();
}

bool isPicturePathAllowed(const QString &path)
{
    if (path.isEmpty())
        return true;
    QString rest = path;
    // Only one slash is removed, so a path starting with two still fails the folder test below.
    if (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    const QString folder = QLatin1String(kSnapshotFolder);
    if (!rest.startsWith(folder))
        return false;
    rest.remove(0, folder.size());
    // The bare folder and the two dot names hold no separator, so the loop below would let them
    // through.
    if (rest.isEmpty() || rest == QLatin1String(".") || rest == QLatin1String(".."))
        return false;
    // For "AppInfo/Snapshoot/../x.png" the rest is "../x.png", which is refused at its slash;
    // "0_3.png" passes. Backslash and colon are refused on every platform, so a backup is judged
    // alike wherever it is read.
    for (const QChar c : rest) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Edits the lists in place. An empty path counts as allowed, so a second run over the same scenes
// returns 0.
int confinePicturePaths(QList<QList<ModeInfo>> &scenes)
{
    int emptied = 0;
    for (QList<ModeInfo> &wall : scenes) {
        for (ModeInfo &scene : wall) {
            if (isPicturePathAllowed(scene.picPath))
                continue;
            qCWarning(lcModel).noquote() << LOG_WHERE("BackupFile::confinePicturePaths")
                                 << "scene picture outside" << kSnapshotFolder << "dropped:" << scene.picPath;
            scene.picPath.clear();
            ++emptied;
        }
    }
    return emptied;
}

bool writeFile(const QString &path, const BackupData &d)
{
    const bool ok = SafeFile::writeStream(path, [&d](QDataStream &s) { write(s, d); },
                                          "Globals::exportBackupToFile", kOpenFail);
    if (!ok)
        qCWarning(lcModel).noquote() << LOG_WHERE("Globals::exportBackupToFile") << "backup not written:" << path;
    return ok;
}

ReadResult readFile(const QString &path, BackupData &d)
{
    const char *where = "Globals::importBackupFromFile";
    BackupData tmp;
    // The reader returns nothing, so a shape problem is passed on by marking the stream corrupt,
    // just as a failed read would be.
    const auto reader = [&](QDataStream &s) {
        if (!read(s, tmp))
            return;
        const QString problem = shapeProblem(tmp);
        if (!problem.isEmpty()) {
            qCWarning(lcModel).noquote() << LOG_WHERE(where) << "not a backup of this program:" << problem;
            s.setStatus(QDataStream::ReadCorruptData);
        }
    };
    switch (SafeFile::readStream(path, reader, where, QStringLiteral("Cannot open file for reading: "),
                                 SafeFile::Trailing::Ignore,
                                 SafeFile::OnDamage::Leave)) {
    case SafeFile::ReadResult::NoFile:
        return ReadResult::NoFile;
    case SafeFile::ReadResult::Bad:
        return ReadResult::Bad;
    case SafeFile::ReadResult::Ok:
        break;
    }
    // Done on the temporary, so the caller does not receive a path that was refused.
    confinePicturePaths(tmp.scenes);
    d = tmp;
    return ReadResult::Ok;
}

StoreState StoreState::capture()
{
    StoreState state;
    // The scene lists are left empty: they are not part of this snapshot. Since fromStore() does
    // the gathering, capturing also hashes legacy passwords in the store.
    state.data = BackupData::fromStore({});
    state.currentUser = Globals::currentUser;
    state.userIndex = Globals::userIndex;
    state.currSWallIndex = Globals::currSWallIndex;
    return state;
}

// Puts back everything capture() took, and no scenes; a caller that changed those must restore
// them itself. The account list and userIndex come from the same capture, so they match each
// other.
void StoreState::restore() const
{
    data.work.toStore();
    Globals::spliceNumber = data.spliceNumber;
    Globals::readWalls = data.readWalls;
    Globals::userList = data.users;
    Globals::currentUser = currentUser;
    Globals::userIndex = userIndex;
    Globals::currSWallIndex = currSWallIndex;
}

} // namespace BackupFile
