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

protected:
    void showIdleLiveView(const QColor &colour) override;
    void setLiveViewInputKind(bool dpHdmi) override;

private:
    WorkWin(QWidget *parent, YZKImagePlayer *player);

    YZKImagePlayer *livePlayer;
};
