#pragma once

#include "model/windowinfo.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

struct AVFrame;
class CBDModules;

// The interface through which the canvas, the group frames and the main window drive every
// window of the canvas, whether it has a live preview or not. Holds no data; every operation
// does nothing (or returns an empty value) until a window class gives it a body.
class WorkWinVirtual : public QWidget
{
    Q_OBJECT

public:
    explicit WorkWinVirtual(QWidget *parent = nullptr);
    ~WorkWinVirtual() override;

    virtual void setSignalFrame(AVFrame *frame, int channel, int CapHStart, int CapVStart,
                                int CapWidth, int CapHeight);
    virtual void setSignalImage(QImage image, int channel);
    virtual void clearSignalFrame();
    virtual void setWinInputName(QString name);
    virtual int getSwitcherInput();
    virtual void setSwitcherInput(int input);
    virtual int getSwitcherType();
    virtual void setSwitcherType(int type);
    virtual CBDModules *getCBDModules();
    virtual void setCBDModules(CBDModules *modules);
    virtual WindowInfo getWindowInfo();
    virtual void setWindowInfo(WindowInfo info);
    virtual void groupSetTopChange();
    virtual void groupSetWindowMove(QPoint point);
    virtual void gruopSetMouseRelease();
    virtual void groupSetSwitchChannel(int input);
    virtual void groupSetWindowSize(QRect rect);

public slots:
    virtual void setWindowGroupState(bool group);
    virtual void groupSetMoveWinSize(QRect rect);
    virtual void workWinLoad(WindowInfo info, bool send = true);
    virtual void setCBDModulesInit(int area);
    virtual void setWorkWinLayout();
    virtual void setWindowInfoState(bool active);
    virtual void setThisGeometry(QRect rect);
    virtual QRect setThisGeometryToWinSize(QRect canvas);
    virtual void closeWindow();
    virtual void closeAllWindow();
    virtual void setWindowLock(bool lock);
    virtual void AdjustCoordinate();
    virtual void setWinCarveMode(bool carve);
    virtual void setWinSplitMode();
};
