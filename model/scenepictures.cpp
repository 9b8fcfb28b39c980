#include "model/scenepictures.h"

#include "model/backupfile.h"
#include "model/logcategory.h"
#include "model/logwhere.h"
#include "model/modeinfo.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"

#include <QDir>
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

// The scenes of the wall-scene file, read without touching the file; what a damaged file
// yielded before it broke off still counts.
QList<QList<ModeInfo>> wallScenes()
{
    QList<QList<ModeInfo>> walls;
    SafeFile::readStream(
        ProgramRoot::filePath(QLatin1String(kWallSceneFile)),
        [&walls](QDataStream &in) {
            in.setVersion(QDataStream::Qt_5_2);
            SceneLists::readAllWalls(in, walls);
        },
        "ScenePictures::wallScenes", QString(), SafeFile::Trailing::Refuse, SafeFile::OnDamage::Leave);
    return walls;
}

// The scenes of a page's scene file, read without touching the file.
QList<ExternModeInfo> pageScenes(const char *file)
{
    QList<ExternModeInfo> scenes;
    SafeFile::readStream(
        ProgramRoot::filePath(QLatin1String(file)),
        [&scenes](QDataStream &in) {
            in.setVersion(QDataStream::Qt_5_2);
            StreamUtil::readList(in, scenes);
        },
        "ScenePictures::pageScenes", QString(), SafeFile::Trailing::Refuse, SafeFile::OnDamage::Leave);
    return scenes;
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
    QSet<QString> held;
    const auto hold = [&held](const QString &path) {
        const QString name = heldName(path);
        if (!name.isEmpty())
            held.insert(name);
    };
    const QList<QList<ModeInfo>> walls = wallScenes();
    for (int w = 0; w < walls.size(); ++w)
        for (const ModeInfo &m : walls.at(w))
            if (!isSelf(self, kWallSceneFile, w, m.number))
                hold(m.picPath);
    for (const char *file : {kMatrixSceneFile, kMonitorSceneFile})
        for (const ExternModeInfo &m : pageScenes(file))
            if (!isSelf(self, file, 0, m.number))
                hold(m.picPath);
    return held;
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
