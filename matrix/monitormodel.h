#pragma once

#include <QWidget>

// The monitor-wall page that the main window shows in place of the wall canvas.
class MonitorModel : public QWidget
{
    Q_OBJECT
public:
    explicit MonitorModel(QWidget *parent = nullptr);

public slots:
    // Rebuilds the page from the monitor pseudo-wall and the monitor list of the store.
    void setMonitorModelInit();
};
