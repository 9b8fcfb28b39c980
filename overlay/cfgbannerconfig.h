#pragma once

#include <QByteArray>
#include <QDialog>

// The banner dialog of one wall: edits the wall's banner and uploads its bitmap; the main window
// forwards the processor's upload acknowledgements while it runs.
class CFGBannerConfig : public QDialog
{
    Q_OBJECT
public:
    explicit CFGBannerConfig(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex);
    int screenWall() const { return m_wall; }

public slots:
    // One acknowledgement: the 15 board-frame bytes, length byte first.
    void slotBannerPacketReturn(QByteArray frame);

private:
    int m_wall = -1;
};
