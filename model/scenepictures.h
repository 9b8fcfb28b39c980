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

// The pictures that the stored scenes of all three scene files hold, except scene `self`: their
// file names in the snapshot folder, in lower case (one file on a disk that ignores case).
// Scene files that are missing or cannot be read hold none.
QSet<QString> heldByOthers(const SceneKey &self);

// The name under which scene `self` saves its picture, in the store's form: ownName(index,
// number) unless another stored scene holds it; then "<index>_<number>_<k>.png" with the least
// k from 2 that no stored scene holds.
QString nameFor(const SceneKey &self, int index);

} // namespace ScenePictures
