#pragma once

#include <QDialog>

class QSpinBox;

// Screen masking of a wall: the horizontal and vertical mask widths of its record.
class CFGShield : public QDialog
{
    Q_OBJECT
public:
    explicit CFGShield(QWidget *parent = nullptr);

    void setScreenWall(int wallIndex);
    int screenWall() const { return m_wall; }

private:
    void store();

    int m_wall = -1;
    bool m_filling = false;
    QSpinBox *m_hWidth;
    QSpinBox *m_vWidth;
};
