#include "model/scenepictures.h"

#include "model/backupfile.h"
#include "model/logcategory.h"
#include "model/logwhere.h"
#include "model/modeinfo.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace ScenePictures {

namespace {

// The picture's file name in the snapshot folder, lower case; empty when the path names no
// picture there.
QString heldName(const QString &stored)
{
    const QString path = inProgramFolder(stored);
    if (path.isEmpty() || !BackupFile::isPicturePathAllowed(path))
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

bool isSelf(const SceneKey &self, const char *file, int list, int number)
{
    return self.file == QLatin1String(file) && self.list == list && self.number == number;
}

// Whether `file` was read whole, or is not there at all.
bool readOrAbsent(SafeFile::ReadResult result, const char *file)
{
    return result == SafeFile::ReadResult::Ok
        || (result == SafeFile::ReadResult::NoFile && !QFile::exists(ProgramRoot::filePath(QLatin1String(file))));
}

// The scenes of a file in the wall-scene file's form, read without touching the file; what a
// damaged file yielded before it broke off still counts.
QList<QList<ModeInfo>> wallScenes(const char *file, bool *whole = nullptr)
{
    QList<QList<ModeInfo>> walls;
    const auto result = SafeFile::readStream(
        ProgramRoot::filePath(QLatin1String(file)),
        [&walls](QDataStream &in) {
            in.setVersion(QDataStream::Qt_5_2);
            SceneLists::readAllWalls(in, walls);
        },
        "ScenePictures::wallScenes", QString(), SafeFile::Trailing::Refuse, SafeFile::OnDamage::Leave);
    if (whole)
        *whole = readOrAbsent(result, file);
    return walls;
}

// The scenes of a page's scene file, read without touching the file.
QList<ExternModeInfo> pageScenes(const char *file, bool *whole = nullptr)
{
    QList<ExternModeInfo> scenes;
    const auto result = SafeFile::readStream(
        ProgramRoot::filePath(QLatin1String(file)),
        [&scenes](QDataStream &in) {
            in.setVersion(QDataStream::Qt_5_2);
            StreamUtil::readList(in, scenes);
        },
        "ScenePictures::pageScenes", QString(), SafeFile::Trailing::Refuse, SafeFile::OnDamage::Leave);
    if (whole)
        *whole = readOrAbsent(result, file);
    return scenes;
}

// The pictures every stored scene holds, except `self`; false in `whole` when a scene file that
// exists was not read whole.
QSet<QString> heldBy(const SceneKey &self, bool *whole)
{
    QSet<QString> held;
    bool all = true;
    const auto hold = [&held](const QString &path) {
        const QString name = heldName(path);
        if (!name.isEmpty())
            held.insert(name);
    };
    for (const char *file : {kWallSceneFile, kAsideSceneFile}) {
        bool read = true;
        const QList<QList<ModeInfo>> walls = wallScenes(file, &read);
        all = all && read;
        for (int w = 0; w < walls.size(); ++w)
            for (const ModeInfo &m : walls.at(w))
                if (!isSelf(self, file, w, m.number))
                    hold(m.picPath);
    }
    for (const char *file : {kMatrixSceneFile, kMonitorSceneFile}) {
        bool read = true;
        const QList<ExternModeInfo> scenes = pageScenes(file, &read);
        all = all && read;
        for (const ExternModeInfo &m : scenes)
            if (!isSelf(self, file, 0, m.number))
                hold(m.picPath);
    }
    if (whole)
        *whole = all;
    return held;
}

} // namespace

QString ownName(int index, int number)
{
    return QLatin1Char('/') + QLatin1String(BackupFile::kSnapshotFolder)
        + QStringLiteral("%1_%2.png").arg(index).arg(number);
}

QString inProgramFolder(const QString &stored)
{
    const QString root = QDir::cleanPath(ProgramRoot::path()) + QLatin1Char('/');
    const QString path = QDir::cleanPath(stored);
    if (path.startsWith(root))
        return QLatin1Char('/') + path.mid(root.size());
    return stored;
}

QSet<QString> heldByOthers(const SceneKey &self)
{
    return heldBy(self, nullptr);
}

void removeUnnamed(const QStringList &paths, const char *where)
{
    QStringList names;
    for (const QString &path : paths) {
        const QString name = heldName(path);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        return;
    bool whole = true;
    // No scene is ever stored under an empty file name: none is left out.
    const QSet<QString> held = heldBy(SceneKey{QString(), -1, -1}, &whole);
    if (!whole) {
        qCWarning(lcModel) << LOG_WHERE(where) << "a scene file cannot be read: pictures kept" << names;
        return;
    }
    const QDir folder(ProgramRoot::filePath(QLatin1String(BackupFile::kSnapshotFolder)));
    // The files as the disk spells them: a scene may name one in another case.
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &file : files) {
        const QString name = file.toLower();
        if (!names.contains(name) || held.contains(name))
            continue;
        if (QFile::remove(folder.filePath(file)))
            qCDebug(lcModel) << LOG_WHERE(where) << "picture named by no scene removed:" << file;
        else
            qCWarning(lcModel) << LOG_WHERE(where) << "picture not removed:" << folder.filePath(file);
    }
}

QString nameFor(const SceneKey &self, int index)
{
    const QSet<QString> held = heldByOthers(self);
    const QString own = ownName(index, self.number);
    if (!held.contains(heldName(own)))
        return own;
    for (int k = 2;; ++k) {
        const QString other = QLatin1Char('/') + QLatin1String(BackupFile::kSnapshotFolder)
            + QStringLiteral("%1_%2_%3.png").arg(index).arg(self.number).arg(k);
        if (!held.contains(heldName(other))) {
            qCDebug(lcModel) << LOG_WHERE("ScenePictures::nameFor") << own << "is held by another scene; saved as"
                             << other;
            return other;
        }
    }
}

} // namespace ScenePictures
