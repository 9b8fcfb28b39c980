#pragma once

#include "model/modeinfo.h"

#include <QList>
#include <QString>

class QWidget;

// The scene list of the monitor wall or of the external matrix and its file: a counted list of
// scenes in the program folder, all or nothing on read, through QSaveFile on write. A file that
// cannot be read is never written over: saves are refused until it reads again.
class ExternSceneStore
{
public:
    // `file` relative to the program folder. The scene pictures are named after the page's wall
    // record, `afterSplice` places after the splice walls, counted when a picture is taken.
    ExternSceneStore(const QString &file, int afterSplice);

    bool loadModeFile();
    // False (logged) when the file was not written.
    bool saveModeFile() const;
    // The last read found the file short, foreign or damaged.
    bool isDamaged() const { return damaged; }
    QString filePath() const;

    int getModeListCount() const { return modes.size(); }
    ExternModeInfo getModeList(int index) const;
    QString getModeName(int index) const { return getModeList(index).name; }
    int findModeIndex(int start) const;
    bool hasModeNumber(int number) const;
    bool setModelListName(int index, const QString &name);
    bool deleteMode(int number);
    // Full path of the scene's picture; empty when no scene has the number, null without scenes.
    QString getModelPreview(int number);
    // Saves a picture of `page` as the scene's picture under the name ScenePictures gives it;
    // that name as a scene stores it ("/AppInfo/Snapshoot/<wall>_<number>.png"), empty when not
    // saved.
    QString savePicture(int number, QWidget *page) const;
    // Appends a scene with this number, name and outputs, its picture taken of `page`.
    bool addMode(int number, const QString &name, const QList<ExternInfo> &outputs, QWidget *page);
    // Puts a scene at list position `position` (the end when the list is shorter).
    bool insertMode(int position, int number, const QString &name, const QList<ExternInfo> &outputs, QWidget *page);

    QList<ExternModeInfo> modes;

private:
    QString file;
    int afterSplice;
    bool damaged = false;
};
