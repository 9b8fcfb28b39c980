/*
 * Keeps the saved scenes of the walls and moves them between memory, the scene file, the canvas
 * and the processor. wallmodelist holds one scene list per wall, and workinfo.workIndex picks the
 * list that the methods work on through wallModes(). An edit changes the list in memory first,
 * then saveModeFile() writes the lists of all walls. Saving a scene collects a snapshot, the shown
 * windows and the StreamDecInfo table before commands go out; loading re-reads the file, closes
 * the windows and asks the processor for the recall. Some methods take a scene's number and others
 * its position in the list, and the two can differ.
 */
#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "model/backupfile.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/scenepictures.h"
#include "wall/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QtDebug>

#include <algorithm>

namespace {

const char *const kModeFile = ScenePictures::kWallSceneFile;

// The stand-in stored when the canvas shows no window, so a scene is never empty.
StoreWinInfo placeholderWindow()
{
    StoreWinInfo stored;
    WindowInfo &w = stored.winInfo;
    w.inputINdex = 0;
    w.winId = 100;
    w.lock = w.winFlagB = w.winFlagC = w.cbdState = w.infoState = false;
    w.cbdIndex = 0;
    w.subChannel = 0;
    w.winRect = w.rectB = w.rectC = w.rectD = QRect();
    w.winParam = 0;
    w.preview = true;
    w.switcherState = false;
    w.switcherIndex = 0;
    w.splitMode = 0;
    return stored;
}

} // namespace

void WorkArea::setScrollAreaHeight(int height, int offset)
{
    scrollHeight = height;
    scrollOffset = offset;
}

// Grows the outer list to spliceNumber + 2 entries and never shrinks it. With spliceNumber 4 and
// one list present, five empty lists are appended, so wall indexes 0 to 5 become valid for
// wallModes().
void WorkArea::padModeLists()
{
    while (wallmodelist.size() < Globals::spliceNumber + 2)
        wallmodelist.append(QList<ModeInfo>());
}

// Null means that the current wall has no list. The pointer leads into wallmodelist, so it may no
// longer hold once that list is padded, reloaded or imported; take it after such a call, not
// before.
QList<ModeInfo> *WorkArea::wallModes()
{
    const int wall = workinfo.workIndex;
    return wall >= 0 && wall < wallmodelist.size() ? &wallmodelist[wall] : nullptr;
}

const QList<ModeInfo> *WorkArea::wallModes() const
{
    const int wall = workinfo.workIndex;
    return wall >= 0 && wall < wallmodelist.size() ? &wallmodelist.at(wall) : nullptr;
}

int WorkArea::getModeListCount()
{
    padModeLists();
    const QList<ModeInfo> *modes = wallModes();
    return modes ? modes->size() : 0;
}

// The index is a position in the list, not a scene number. A position out of range gives a default
// ModeInfo and a warning, so getModeName() then returns that default's name.
ModeInfo WorkArea::getModeList(int index) const
{
    const QList<ModeInfo> *modes = wallModes();
    if (!modes || index < 0 || index >= modes->size()) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::getModeList") << "no scene" << index << "on wall" << workinfo.workIndex;
        return ModeInfo();
    }
    return modes->at(index);
}

QString WorkArea::getModeName(int index) const
{
    return getModeList(index).name;
}

bool WorkArea::hasModeNumber(int number) const
{
    if (const QList<ModeInfo> *modes = wallModes()) {
        for (const ModeInfo &m : *modes)
            if (m.number == number)
                return true;
    }
    return false;
}

// Gives the first unused number from start upwards, and at least 1. With scenes 1, 2 and 4 stored,
// start 0 gives 3 and start 4 gives 5. Without a list for the wall the answer is 1, whatever start
// is.
int WorkArea::findModeIndex(int start) const
{
    qCDebug(lcWall) << LOG_WHERE("WorkArea::findModeIndex") << "workinfo.workIndex" << workinfo.workIndex;
    qCDebug(lcWall) << LOG_WHERE("WorkArea::findModeIndex") << "wallmodelist.count()" << wallmodelist.size();
    if (!wallModes())
        return 1;
    int number = qMax(start, 1);
    while (hasModeNumber(number))
        ++number;
    return number;
}

// Numbers stay unique here: a scene whose number is already in the list replaces the old one at
// the same position, and a new number goes to the end.
void WorkArea::setModelListAdd(const ModeInfo &mode)
{
    qCDebug(lcWall) << "modelist Name:" << mode.name << mode.number;
    padModeLists();
    QList<ModeInfo> *modes = wallModes();
    if (!modes) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::setModelListAdd") << "no scene list for wall" << workinfo.workIndex;
        return;
    }
    ModeInfo m = mode;
    // A path that is not allowed costs the scene only its picture; the scene itself is still
    // stored.
    if (!BackupFile::isPicturePathAllowed(m.picPath))
        m.picPath.clear();
    const auto same = std::find_if(modes->begin(), modes->end(),
                                   [&](const ModeInfo &kept) { return kept.number == m.number; });
    if (same != modes->end())
        *same = m;
    else
        modes->append(m);
    saveModeFile();
}

// Empties the current wall's list but leaves the list in place, so the other walls keep their
// indexes. The file is written even when there was nothing to clear, unlike in
// setImportModelListClear().
void WorkArea::setModelListClear()
{
    if (!wallmodelist.isEmpty()) {
        if (QList<ModeInfo> *modes = wallModes())
            modes->clear();
    }
    saveModeFile();
}

void WorkArea::setImportModelListClear()
{
    if (wallmodelist.isEmpty())
        return;
    if (QList<ModeInfo> *modes = wallModes())
        modes->clear();
    saveModeFile();
}

// Replaces the scenes of every wall at once. The picture paths are checked on a copy because the
// caller's lists are const, and the padding follows because an import may hold fewer walls than
// are needed here.
void WorkArea::setImportWallModeList(const QList<QList<ModeInfo>> &lists)
{
    QList<QList<ModeInfo>> taken = lists;
    BackupFile::confinePicturePaths(taken);
    wallmodelist = taken;
    padModeLists();
    qCDebug(lcWall) << LOG_WHERE("WorkArea::setImportWallModeList") << "walls" << wallmodelist.size();
    saveModeFile();
}

bool WorkArea::loadModeFile()
{
    const QString path = ProgramRoot::filePath(QLatin1String(kModeFile));
    qCDebug(lcWall) << LOG_WHERE("WorkArea::loadModeFile") << "fileinfooooooooooooooooooooooo" << QFileInfo::exists(path);
    qCDebug(lcWall) << LOG_WHERE("WorkArea::loadModeFile") << path;
    // Read into a local list, so a failed read leaves wallmodelist as it was.
    QList<QList<ModeInfo>> lists;
    const auto result = SceneLists::readSceneFile(path, lists, "WorkArea::loadModeFile",
                                                  QStringLiteral("workarea Cannot open file for reading: "));
    // Only a Bad result is logged here and sets sceneListsUnread; another failure returns false
    // and leaves that flag alone.
    if (result != SafeFile::ReadResult::Ok) {
        if (result == SafeFile::ReadResult::Bad) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::loadModeFile") << "scene file not taken, lists unchanged:" << path;
            sceneListsUnread = true;
        }
        return false;
    }
    sceneListsUnread = false;
    // Pictures are read and shown from these paths: only the snapshot folder is allowed.
    BackupFile::confinePicturePaths(lists);
    wallmodelist = lists;
    // Padding happens here only when the file held no list at all. A caller that needs the current
    // wall's list after a shorter file has to pad for itself, as loadMode() does.
    if (wallmodelist.isEmpty())
        padModeLists();
    return true;
}

void WorkArea::saveModeFile() const
{
    const QString path = ProgramRoot::filePath(QLatin1String(kModeFile));
    qCDebug(lcWall) << LOG_WHERE("WorkArea::saveModeFile") << "fileinfooooooooooooooooooooooo" << QFileInfo::exists(path);
    qCDebug(lcWall) << LOG_WHERE("WorkArea::saveModeFile") << path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    SceneLists::writeSceneFile(path, wallmodelist, "WorkArea::saveModeFile",
                               QStringLiteral("Cannot open file for writing: "));
}

// Stores the canvas as a scene under the number, on disk and on the processor. It returns false
// when the wall has no list, when WallDoor refuses or when the operator does not agree to a
// replacement; no stored scene has been touched by then.
bool WorkArea::saveMode(int number, const QString &name)
{
    padModeLists();
    if (!wallModes()) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::saveMode") << "no scene list for wall" << workinfo.workIndex;
        return false;
    }
    // The processor saves the windows of the wall it stands on: asked before anything is written,
    // and again after the question.
    const QString shownName = WallNames::shown(workinfo.name, workinfo.workIndex);
    if (!WallDoor::admits(workinfo.workIndex, "WorkArea::saveMode", shownName))
        return false;
    if (hasModeNumber(number)) {
        const int answer = YZK_MsgBox::ask(tr("Warning"), tr("Whether to replace the existing mode?"),
                                           QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != 1 || !WallDoor::admits(workinfo.workIndex, "WorkArea::saveMode", shownName))
            return false;
        // The old scene goes before the new snapshot is made. The picture's name is built from the
        // same wall and number, so deleting afterwards could take the new picture away.
        deleteMode(number);
    }

    ModeInfo mode;
    mode.name = name;
    mode.number = number;
    mode.picPath = saveModelPreviewPic(number);
    mode.winList = storedWindows();
    if (mode.winList.isEmpty())
        mode.winList.append(placeholderWindow());
    // The whole StreamDecInfo table travels with the scene, and loadMode() puts it back from here.
    for (int i = 0; i < Globals::getStreamDecInfoCount(); ++i)
        mode.decList.append(Globals::getStreamDecInfo(i));

    QList<ModeInfo> *modes = wallModes();
    // The position follows the number but is held within the list: scene 3 goes to position 2, or
    // to position 1 when only one scene is stored. That is why lookups compare numbers instead of
    // counting positions.
    modes->insert(qBound(0, number - 1, modes->size()), mode);
    saveModeFile();

    const int wall = workinfo.workIndex;
    // The order matters on the processor: whatever it has under this number is deleted, then the
    // scene is saved, and only then is there something to name.
    Commandlayer::delModel(1, wall, number);
    Commandlayer::sendSaveMode(wall, number, name);
    Commandlayer::setModelName(1, wall, number, name);
    return true;
}

void WorkArea::loadMode(int number)
{
    qCDebug(lcWall) << "loadModeeeeeeeeeeeeeeeeeeee" << number;
    // The processor recalls the scene on the wall it stands on: nothing changes when that is
    // another wall than the one shown.
    if (!WallDoor::admits(workinfo.workIndex, "WorkArea::loadMode", WallNames::shown(workinfo.name, workinfo.workIndex)))
        return;
    // needSaveMode() does nothing without wallFlagC, so this is what lets the recalled scene be
    // saved over later.
    workinfo.wallFlagC = true;
    workinfo.autoSaveIndex = number;
    loadModeFile();
    padModeLists();
    // Taken after the reload and the padding, since both can replace or move the list this points
    // into.
    QList<ModeInfo> *modes = wallModes();
    if (!modes || modes->isEmpty())
        return;

    setCleanAllWin(false);
    const int wall = workinfo.workIndex;
    // Sent before the lock below, so the recall goes out while commands caused by the updates that
    // follow are held back.
    Commandlayer::sendLoadMode(wall, number);
    Commandlayer::lockSendCommand();
    for (int p = 0; p < modes->size(); ++p) {
        ModeInfo &mode = (*modes)[p];
        if (mode.number != number)
            continue;
        qCDebug(lcWall) << "fsafsafdsadfsa0" << number << p;
        // A scene stored without decList gets a freshly initialised table, sized to the wall's
        // inputs. It is added to the scene in memory only; nothing is written to the file here.
        if (mode.decList.isEmpty()) {
            Globals::initStreamDecInfo(Globals::getInputInfoLenght(wall));
            for (int i = 0; i < Globals::getStreamDecInfoCount(); ++i)
                mode.decList.append(Globals::getStreamDecInfo(i));
        }
        // The table and the scene can differ in length. With 8 entries in the table and 6 in the
        // scene, only the first 6 are applied.
        const int count = qMin(Globals::getStreamDecInfoCount(), mode.decList.size());
        for (int j = 0; j < count; ++j) {
            const StreamDecInfo &dec = mode.decList.at(j);
            Globals::setStreamDecInfo(dec.inputIndex, dec);
            if (dec.inputIndex < 0 || dec.inputIndex >= Globals::getInputInfoLenght(Globals::currSWallIndex)) {
                qCWarning(lcWall) << LOG_WHERE("WorkArea::loadMode") << "no input" << dec.inputIndex;
                continue;
            }
            // Read, changed in one field and written back, so the input's other settings survive.
            InputInfo input = Globals::getInputInfo(Globals::currSWallIndex, dec.inputIndex);
            input.ipsSplitModel = dec.splitMode;
            Globals::setInputInfoItem(Globals::currSWallIndex, dec.inputIndex, input);
        }
    }
    qCDebug(lcWall) << "loadModecbd" << 0;
    Commandlayer::unlockSendCommand();
}

// Saves the canvas over a scene that already exists and keeps its name. Numbers below 1, unknown
// numbers and a canvas whose wallFlagC is off are ignored.
void WorkArea::needSaveMode(int number)
{
    qCDebug(lcWall) << LOG_WHERE("WorkArea::needSaveMode") << "need save mode" << number;
    if (number < 1 || !workinfo.wallFlagC || !hasModeNumber(number))
        return;
    QString name;
    for (const ModeInfo &m : *wallModes()) {
        if (m.number == number) {
            name = m.name;
            break;
        }
    }
    // With the old scene gone, saveMode() finds the number free and does not ask about replacing
    // it. The name had to be copied first, because it goes with the scene.
    deleteMode(number);
    saveMode(number, name);
}

void WorkArea::deleteMode(int number)
{
    QList<ModeInfo> *modes = wallModes();
    if (!modes)
        return;
    QString picture;
    for (int i = 0; i < modes->size(); ++i) {
        if (modes->at(i).number == number) {
            picture = modes->takeAt(i).picPath;
            break;
        }
    }
    // Written before the picture is dealt with, so the deleted scene no longer counts as one that
    // names the file.
    saveModeFile();
    // The scene takes its picture with it, unless another stored scene names the file.
    ScenePictures::removeUnnamed({picture}, "WorkArea::deleteMode");
}

void WorkArea::setModelListName(int index, const QString &name)
{
    QList<ModeInfo> *modes = wallModes();
    if (!modes || index < 0 || index >= modes->size()) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::setModelListName") << "no scene" << index << "on wall" << workinfo.workIndex;
        return;
    }
    (*modes)[index].name = name;
    saveModeFile();
}

// Reloads the file first, so the lists in memory are replaced by what is on disk whenever the read
// succeeds. An empty result covers a wall without scenes, an unknown number and a scene without a
// picture.
QString WorkArea::getModelPreview(int number)
{
    loadModeFile();
    const QList<ModeInfo> *modes = wallModes();
    if (!modes || modes->isEmpty())
        return QString();
    for (const ModeInfo &m : *modes)
        if (m.number == number)
            return m.picPath;
    return QLatin1String("");
}

// A path that is not allowed clears the scene's picture instead of leaving the old one. An unknown
// number changes nothing and writes nothing.
void WorkArea::setModelPreview(int number, const QString &path)
{
    QList<ModeInfo> *modes = wallModes();
    if (!modes)
        return;
    for (ModeInfo &m : *modes) {
        if (m.number == number) {
            m.picPath = BackupFile::isPicturePathAllowed(path) ? path : QString();
            saveModeFile();
            return;
        }
    }
}

// Returns the name relative to the program root, which is the form a scene stores, and not the
// full path it wrote to. A failed grab or write gives an empty string, so the scene is saved
// without a picture.
QString WorkArea::saveModelPreviewPic(int number)
{
    const int wall = workinfo.workIndex;
    const QString name = ScenePictures::nameFor({QLatin1String(kModeFile), wall, number}, wall);
    const QString path = ProgramRoot::filePath(name);
    qCDebug(lcWall) << LOG_WHERE("WorkArea::saveModelPreviewPic") << path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The canvas draws itself, so windows lying over it on the desktop stay out of the picture.
    const QRect area = workAreaRect.adjusted(0, 0, 6, 6).intersected(rect());
    // The area reaches 6 pixels past the wall on the right and bottom, cut to the widget: a wall
    // of 800 by 600 gives 806 by 606 where there is room. When nothing of it lies inside the
    // widget, the whole widget is taken.
    const QPixmap picture = grab(area.isValid() ? area : rect());
    if (picture.isNull() || !SafeFile::writePng(path, picture.toImage(), "WorkArea::saveModelPreviewPic")) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::saveModelPreviewPic") << "picture not saved:" << path;
        return QString();
    }
    return name;
}
