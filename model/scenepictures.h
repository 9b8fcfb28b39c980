#pragma once

#include <QSet>
#include <QString>

// The scene pictures under "/AppInfo/Snapshoot/": the walls, the monitor wall and the external
// matrix all keep theirs in that one folder. Each saves under the name its own index gives
// ("<index>_<number>.png"); a name that another stored scene still holds (after the wall count
// changed, the same index names another wall or page) is never written over.
namespace ScenePictures {

// The scene files, relative to the program folder.
inline constexpr char kWallSceneFile[] = "Document/AppScreenWall.mode";
inline constexpr char kMatrixSceneFile[] = "AppInfo/AppMatrixMode.mode";
inline constexpr char kMonitorSceneFile[] = "AppInfo/AppMonitorMode.mode";
// The wall scenes a read did not list, kept with their windows and pictures (the wall-scene
// file's form).
inline constexpr char kAsideSceneFile[] = "AppInfo/AppScenesAside.mode";

// One stored scene: its scene file (one of the three above), its list in that file (the wall
// index in the wall-scene file, 0 in a page's file) and its number.
struct SceneKey
{
    QString file;
    int list = 0;
    int number = 0;
};

// "/AppInfo/Snapshoot/<index>_<number>.png".
QString ownName(int index, int number);

// A path inside the program folder becomes the store's form ("/AppInfo/Snapshoot/..."); any
// other path is returned unchanged.
QString inProgramFolder(const QString &stored);

// The pictures that the stored scenes of all scene files above hold, except scene `self`: their
// file names in the snapshot folder, in lower case (one file on a disk that ignores case).
// Scene files that are missing or cannot be read hold none.
QSet<QString> heldByOthers(const SceneKey &self);

// Removes the picture files of `paths` (the store's form) that no stored scene of any scene file
// names. The scene files are read as they are on disk, so whoever dropped a name saves its file
// first. While a scene file that exists cannot be read whole, nothing is removed.
void removeUnnamed(const QStringList &paths, const char *where);

// The name under which scene `self` saves its picture, in the store's form: ownName(index,
// number) unless another stored scene holds it; then "<index>_<number>_<k>.png" with the least
// k from 2 that no stored scene holds.
QString nameFor(const SceneKey &self, int index);

} // namespace ScenePictures
