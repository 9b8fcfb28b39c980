#pragma once

#include "matrix/externscenestore.h"

#include <QWidget>

// A page that keeps its own scenes (the monitor wall, the external matrix): the scene table's
// operations on the page's list and file.
class ExternScenePage : public QWidget
{
    Q_OBJECT
public:
    ExternScenePage(const QString &sceneFile, int wall, QWidget *parent);

    int getModeListCount() const { return scenes.getModeListCount(); }
    ExternModeInfo getModeList(int index) const { return scenes.getModeList(index); }
    QString getModeName(int index) const { return scenes.getModeName(index); }
    int findModeIndex(int start) const { return scenes.findModeIndex(start); }
    // Renaming and deleting change only the list and its file; nothing is sent.
    void setModelListName(int index, const QString &name) { scenes.setModelListName(index, name); }
    void deleteMode(int number) { scenes.deleteMode(number); }
    QString getModelPreview(int number) { return scenes.getModelPreview(number); }

protected:
    ExternSceneStore scenes;
};
