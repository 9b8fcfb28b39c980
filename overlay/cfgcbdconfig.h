#pragma once

#include <QDialog>

// The CBD area table of one wall.
class CFGcbdConfig : public QDialog
{
    Q_OBJECT
public:
    explicit CFGcbdConfig(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

private:
    int m_wall = -1;
};
