#pragma once

#include <QDialog>

class QComboBox;

// Colour adjustment of a wall's screens: the screen box lists "Screen" + number for every
// enabled screen of the wall. The exit button accepts the dialog.
class CFGColorAdjust : public QDialog
{
    Q_OBJECT
public:
    explicit CFGColorAdjust(QWidget *parent = nullptr);

    void setScreenWallInit(int wallIndex);
    int screenWall() const { return m_wall; }
    QComboBox *screenBox() const { return m_screens; }

private:
    int m_wall = -1;
    QComboBox *m_screens;
};

// The sequence form of the colour adjustment, with the same wall set-up.
class CFGColorAdjust_Seq : public CFGColorAdjust
{
    Q_OBJECT
public:
    explicit CFGColorAdjust_Seq(QWidget *parent = nullptr);
};
