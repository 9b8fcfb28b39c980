#pragma once

#include "model/modeinfo.h"

#include <QList>
#include <QString>

// The scene list of the monitor wall or of the external matrix and its file: a counted list of
// scenes in the program folder, all or nothing on read, through QSaveFile on write.
class ExternSceneStore
{
public:
    // `file` relative to the program folder; `wall` names the scene pictures.
    ExternSceneStore(const QString &file, int wall);

    bool loadModeFile();
    void saveModeFile() const;

    int getModeListCount() const { return modes.size(); }
    ExternModeInfo getModeList(int index) const;
    QString getModeName(int index) const { return getModeList(index).name; }
    int findModeIndex(int start) const;
    bool hasModeNumber(int number) const;
    void setModelListName(int index, const QString &name);
    void deleteMode(int number);
    // Full path of the scene's picture; empty when no scene has the number, null without scenes.
    QString getModelPreview(int number);
    // Appends a scene with this number, name and outputs; the picture is taken of `page`.
    void addMode(int number, const QString &name, const QList<ExternInfo> &outputs, class QWidget *page);

    QList<ExternModeInfo> modes;

private:
    QString file;
    int wall;
};
