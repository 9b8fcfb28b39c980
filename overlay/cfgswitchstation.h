#pragma once

#include <QDialog>

// The transition-effect switchers of one wall.
class CFGSwitchStation : public QDialog
{
    Q_OBJECT
public:
    explicit CFGSwitchStation(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

private:
    int m_wall = -1;
};
