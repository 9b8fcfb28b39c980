#pragma once

#include "wall/workwinframe.h"

class YZKImagePlayer;

// A canvas window with a live preview of its source. The player (an OpenGL view with its
// picture planes) is made with the first picture of the window's input; until then the view
// shows the window's idle colour.
class WorkWin : public WorkWinFrame
{
    Q_OBJECT

public:
    explicit WorkWin(QWidget *parent = nullptr);

    // Null until the first picture of the window's input came.
    YZKImagePlayer *player() const { return livePlayer; }

    // Live frames of the window's own input go to the player; others are ignored.
    void setSignalFrame(AVFrame *frame, int channel, int CapHStart, int CapVStart, int CapWidth,
                        int CapHeight) override;
    void setSignalImage(QImage image, int channel) override;
    void clearSignalFrame() override;
    bool hasLiveFrame() const { return hasFrame; }
    // The colour the view shows while no picture is present.
    QColor idleColour() const { return idle; }

protected:
    void showIdleLiveView(const QColor &colour) override;
    void setLiveViewInputKind(bool dpHdmi) override;
    bool hasLiveView() const override { return true; }

private:
    WorkWin(QWidget *parent, QWidget *view);
    YZKImagePlayer *makePlayer();

    QWidget *liveView;
    YZKImagePlayer *livePlayer = nullptr;
    QColor idle = Qt::black;
    bool dpHdmiInput = false;
};
