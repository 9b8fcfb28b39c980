#pragma once

#include <QDialog>

// The display units' keypad and through-fog functions on a local serial port.
class CFGThroughFog : public QDialog
{
    Q_OBJECT
public:
    explicit CFGThroughFog(QWidget *parent = nullptr);
};
