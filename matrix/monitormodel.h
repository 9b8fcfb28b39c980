#pragma once

#include "matrix/externframes.h"
#include "matrix/externscenepage.h"

class MonitorWidget;

// The monitor wall page: one tile per monitor in the grid of the monitor wall record. A dropped
// input becomes the processor's window-size and channel commands for the monitor. Scenes are
// saved and recalled on the processor as the scenes of wall spliceNumber + 1 and kept in
// "AppInfo/AppMonitorMode.mode"; a drop can re-save the last recalled scene.
class MonitorModel : public ExternScenePage
{
    Q_OBJECT
public:
    explicit MonitorModel(QWidget *parent = nullptr);

    int findModeIndexRepeat(int number) const { return scenes.hasModeNumber(number) ? 1 : 0; }
    // Under the next free number.
    void saveMonitorMode(const QString &name);
    // Under a given number; nothing when a scene has it.
    void saveMonitorMode(int number, const QString &name);
    void loadMonitorMode(int number);

    QList<MonitorWidget *> tiles() const;
    // The recall state kept in the page's copy of the monitor wall record.
    int lastRecalledScene() const { return monitorWall.autoSaveIndex; }
    bool sceneRecalled() const { return monitorWall.wallFlagC; }

public slots:
    void setMonitorModelInit();
    void setMonitorOutputAddrssInit();
    void setMonitorWorkSizeInit();
    void setMonitorWindowInit();
    void setMonitorWinSizeInit();
    // Refreshes every tile from the monitor list.
    void setMonitorResolution();
    void sendMatrixChannel(int monitor, int sub, int source);
    void ScreenMatrixSendBuf(int value, int channel, int group);
    QByteArray SendMatrixCommand();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void needSaveMode(int scene);

private:
    void saveAt(int position, int number, const QString &name);

    WallInfo monitorWall;
    MonitorWidget *currentTile = nullptr;
    ChannelTable channelTable;
};
