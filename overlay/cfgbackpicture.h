#pragma once

#include <QByteArray>
#include <QDialog>

// The background-picture dialog of one wall: edits the wall's picture settings and uploads the
// picture; the main window forwards the processor's upload acknowledgements while it runs.
class CFGBackPicture : public QDialog
{
    Q_OBJECT
public:
    explicit CFGBackPicture(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex);
    int screenWall() const { return m_wall; }

public slots:
    // One acknowledgement: the 15 board-frame bytes, length byte first.
    void slotBackPicPacketReturn(QByteArray frame);

private:
    int m_wall = -1;
};
