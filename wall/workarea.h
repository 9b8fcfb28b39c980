#pragma once

#include "model/modeinfo.h"
#include "model/wallinfo.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The scaled picture of one wall. This is the part of the canvas the main window drives: the
// wall record it shows, the windows the processor reports and the scene lists of all walls.
// Windows are kept as records; drawing them and the mouse work follow with the window widgets.
class WorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit WorkArea(QWidget *parent = nullptr);

    // The canvas's copy of the wall record; the main window writes `active` directly.
    WallInfo wallInfo;

    void setWallInfoInit(WallInfo wall);
    void saveWorkWinInfo();
    void setBackpicInfo(const BackpicInfo &info);
    void setBackpicState(bool shown);
    void setBannerInfo(const BannerInfo &info);
    void setBannerState(bool shown);
    void setScreenCtrlInfo(const ScreenCtrlInfo &info);
    void setWallName(const QString &name);
    void setScrollAreaHeight(int height, int offset);
    void setCleanAllWin(bool sendReset);

    // Window states and window geometry reported by the processor.
    void setWinStateInfo(const QStringList &fields);
    void setSplitWinInfo(const QStringList &fields);

    // The records of the windows on the canvas, shown or not.
    struct CanvasWindow
    {
        WindowInfo info;
        int group = 0;   // 1..72 a window group, else a single window
        bool shown = true;
    };
    const QList<CanvasWindow> &windows() const { return m_windows; }

    // Scenes of the current wall, kept per wall as the scene file holds them.
    int getModeListCount();
    ModeInfo getModeList(int index) const;
    QList<QList<ModeInfo>> getWallModeList() const { return m_modeLists; }
    void setModelListAdd(const ModeInfo &mode);
    void setModelListClear();

public slots:
    void setWorkAreaSizeInit();

signals:
    void setMouseState();
    void sgn_WinPar(QRect param, bool click);
    void sendCBDstate();

private:
    void padModeLists();
    void loadModeFile();
    void saveModeFile() const;

    QList<CanvasWindow> m_windows;
    QList<QList<ModeInfo>> m_modeLists;
    int m_scrollHeight = 0;
    int m_scrollOffset = 0;
};
