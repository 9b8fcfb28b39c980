#pragma once

#include "matrix/externscenestore.h"

#include <QWidget>

// The monitor-wall page that the main window shows in place of the wall canvas.
class MonitorModel : public QWidget
{
    Q_OBJECT
public:
    explicit MonitorModel(QWidget *parent = nullptr);

    // Scenes of the monitor wall ("AppInfo/AppMonitorMode.mode").
    int getModeListCount() const { return scenes.getModeListCount(); }
    ExternModeInfo getModeList(int index) const { return scenes.getModeList(index); }
    QString getModeName(int index) const { return scenes.getModeName(index); }
    int findModeIndex(int start) const { return scenes.findModeIndex(start); }
    void setModelListName(int index, const QString &name) { scenes.setModelListName(index, name); }
    void deleteMode(int number) { scenes.deleteMode(number); }
    QString getModelPreview(int number) { return scenes.getModelPreview(number); }
    // Does nothing when a scene already has the number.
    void saveMonitorMode(int number, const QString &name);
    void loadMonitorMode(int number);

public slots:
    // Rebuilds the page from the monitor pseudo-wall and the monitor list of the store.
    void setMonitorModelInit();

private:
    ExternSceneStore scenes;
};
