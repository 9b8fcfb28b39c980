#pragma once

#include "matrix/externscenepage.h"

// The monitor-wall page that the main window shows in place of the wall canvas.
class MonitorModel : public ExternScenePage
{
    Q_OBJECT
public:
    explicit MonitorModel(QWidget *parent = nullptr);

    // Scenes of the monitor wall ("AppInfo/AppMonitorMode.mode").
    // Does nothing when a scene already has the number.
    void saveMonitorMode(int number, const QString &name);
    void loadMonitorMode(int number);

public slots:
    // Rebuilds the page from the monitor pseudo-wall and the monitor list of the store.
    void setMonitorModelInit();
};
