#pragma once

#include <QDialog>

// The blending sequence of a wall. The exit button accepts the dialog.
class CFGFusionSeq : public QDialog
{
    Q_OBJECT
public:
    explicit CFGFusionSeq(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

signals:
    void setModelListInit(int wall);

private:
    int m_wall = -1;
};
