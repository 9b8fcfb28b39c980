#pragma once

#include "app/common/framelessdrag.h"

#include <QDialog>

// The controller and video-wall configuration dialog. The main window connects its signals for
// the run of the dialog; its exit button accepts it.
class CFGOutputConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGOutputConfig(QWidget *parent = nullptr);

public slots:
    void slot_scnSyncComplete();
    void on_btnExit_clicked();

signals:
    void setModelListInit(int wall);
    void setCleanAllWin();
    void setScnWallSync();
    void sgn_setOpenGLOrCLose();
};
