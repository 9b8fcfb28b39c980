#pragma once

#include <QDialog>

// The screen split of a wall: a custom grid over the whole wall or a split of chosen screens.
// The exit button accepts the dialog.
class CFGCreationMode : public QDialog
{
    Q_OBJECT
public:
    explicit CFGCreationMode(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

private:
    int m_wall = -1;
};
