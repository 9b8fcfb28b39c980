#pragma once

#include <QDialog>

// Edge blending of a wall. The wall setter the main window calls does nothing: the dialog works
// on the wall it reads itself.
class CFGFusionConfig : public QDialog
{
    Q_OBJECT
public:
    explicit CFGFusionConfig(QWidget *parent = nullptr);

    void setScreenWall(int) {}

signals:
    // The wall's screens were rebuilt; its windows and scenes no longer fit.
    void setModelListInit(int wall);
};
