#pragma once

#include "wall/workwinframe.h"

class YZKImagePlayer;

// A canvas window with a live preview of its source.
class WorkWin : public WorkWinFrame
{
    Q_OBJECT

public:
    explicit WorkWin(QWidget *parent = nullptr);

    YZKImagePlayer *player() const { return livePlayer; }

    // Live frames of the window's own input go to the player; others are ignored.
    void setSignalFrame(AVFrame *frame, int channel, int CapHStart, int CapVStart, int CapWidth,
                        int CapHeight) override;
    void setSignalImage(QImage image, int channel) override;
    void clearSignalFrame() override;
    bool hasLiveFrame() const { return hasFrame; }

protected:
    void showIdleLiveView(const QColor &colour) override;
    void setLiveViewInputKind(bool dpHdmi) override;
    bool hasLiveView() const override { return true; }

private:
    WorkWin(QWidget *parent, YZKImagePlayer *player);

    YZKImagePlayer *livePlayer;
};
