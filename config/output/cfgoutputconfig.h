#pragma once

#include "model/wallinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QHash>
#include <QTimer>

class QButtonGroup;
class QKeyEvent;
class QShowEvent;

namespace Ui {
class CFGOutputConfig;
}

// The controller and video-wall configuration dialog. The splice tab shows one splice wall at a
// time: chassis, splice type, resolution, grid, windows per screen, banner, background pictures
// and preview on the main page, and its screens as tiles of the output panel editor with the
// card page for the selected screen. Create rebuilds the wall's records in the store, Confirm
// sends the wall to the processor. The main window connects its signals for the run of the
// dialog; its exit button accepts it.
//
// The implementation is split by concern:
//   cfgoutputconfig.cpp        construction, showing, wall switch, pages, key sequence
//   cfgoutputconfig_panel.cpp  the panel editor: tiles, card page, auto configuration
//   cfgoutputconfig_build.cpp  Create, the grid limits, the number of walls, the CBD areas
//   cfgoutputconfig_apply.cpp  Confirm and the refresh after the device sync
//   cfgoutputconfig_extern.cpp the monitor wall and external-matrix tabs
class CFGOutputConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGOutputConfig(QWidget *parent = nullptr);
    ~CFGOutputConfig() override;

    // The five letter keys that show and hide the service widgets.
    static const int kServiceKeys[5];
    static constexpr int kReenableMs = 5000;

    // The splice wall the dialog shows (the main window's current wall stays as it was).
    int currentWall() const { return m_wall; }
    int selectedScreen() const { return m_selectedScreen; }
    // Tests shorten the pause after Confirm.
    void setReenableInterval(int ms) { m_reenableTimer.setInterval(ms); }

public slots:
    void slot_scnSyncComplete();
    // The processor made `wall` current: the dialog edits that wall from now on.
    void followProcessorWall(int wall);
    void setMonitorInfoUIinit();

signals:
    void setModelListInit(int wall);
    void setCleanAllWin();
    void setScnWallSync();
    void sgn_setOpenGLOrCLose();
    // The matrix tab asks for the external-matrix settings dialog.
    void sgn_openMatrixConfig();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    // Main page and wall switch (cfgoutputconfig.cpp).
    void on_btnExit_clicked();
    void on_cmbxScnWall_currentIndexChanged(int index);
    void on_btnBoardConfig_clicked();
    void on_boardConfigReturn_clicked();
    void on_vscrolBoardConfig_sliderMoved(int position);

    // Panel editor (cfgoutputconfig_panel.cpp).
    void screenPanelClicked();
    void slotSetDragPanelInfo(int screenIndex, int scePanelOrder);
    void setValueChange(const QString &text);
    void setOutputCheckedChange(bool checked);
    void setLineEditFinished(const QString &text);
    void on_checkBoxDragPanel_clicked();
    void on_checkBoxAuto_clicked(bool checked);
    void on_cbAutoCalculate_clicked(bool checked);

    // Building walls (cfgoutputconfig_build.cpp).
    void on_btnCreatNewScreenInfo_clicked();
    void on_cmbWindowNumber_currentIndexChanged(int index);
    void on_spScreenColumns_valueChanged(int value);
    void on_spScreenLines_valueChanged(int value);
    void on_pbtnSetting_clicked();
    void on_btnConfigCBD_clicked();

    // Applying a wall (cfgoutputconfig_apply.cpp).
    void on_Confirm_clicked();
    void slotSaveMainConfigEnd();

    // Monitor wall and external matrix (cfgoutputconfig_extern.cpp).
    void on_btnCreateInput_clicked();
    void on_btnMatixCreate_clicked();
    void on_btnMonitorChange_clicked();
    void on_btnMatrixChange_clicked();
    void on_btnMatrixConfig_clicked();
    void on_spMonitorColumn_valueChanged(int value);
    void on_spMonitorLine_valueChanged(int value);
    void on_spMatixColumns_valueChanged(int value);
    void on_spMatixLines_valueChanged(int value);
    void monitorInfoChanged();
    void matrixInfoChanged();

private:
    void setSpliceInfoUIinit();
    void setMachineBackboardInit();
    void setResolutionInit();
    void setPanelScrollInit();
    void fillWallCombo(const QStringList &names);
    void reloadBuffer();

    void setWdgtEditPanel(QWidget *panel, int wall);
    void setSpliceScreenUIinit();
    void saveScreenPanelInfo();
    void alignScreenPanels();
    void setScreenDragEnable(bool on);

    void setMatrixInfoUIinit();
    void setMonitorConfigInit();
    void setMatrixConfigInit();
    // After a rebuild of the monitor or matrix records: no output selected, blank fields.
    void clearExternFields();
    // The monitor and matrix tabs and tiles again, at the wall indexes of the current count.
    void reloadExternTabs();
    // The wall combo from the store's splice walls, the wall being edited selected.
    void refillWallCombo();
    // "VideoWall 1" for wall 0, as the wall combo lists it.
    static QString wallName(int wall);
    void initBoardTypeCombo();
    void initSourceTypeCombo();
    void initSplitModelCombo();
    void connectExternFields();

    void showError(const QString &text);
    bool ask(const QString &text);

    Ui::CFGOutputConfig *ui;
    int m_wall = 0;
    WallInfo m_buffer;
    int m_selectedScreen = -1;
    int m_selectedMonitor = -1;
    int m_selectedMatrix = -1;
    bool m_fieldWrite = true;
    bool m_autoConfig = false;
    int m_keyState = 0;
    bool m_switchLive = false;
    int m_backpicCloseChannel = 0;
    int m_bannerCloseChannel = 0;
    int m_previewAtOpen = 0;
    bool m_dragPanelMode = true;
    QTimer m_reenableTimer;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    float m_ratio = 0.75f;
    QHash<QWidget *, QButtonGroup *> m_panelGroups;
};
