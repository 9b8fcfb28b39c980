#pragma once

#include <QDialog>

// Advanced display-unit settings of the current wall.
class CFGAdvancedSettings : public QDialog
{
    Q_OBJECT
public:
    explicit CFGAdvancedSettings(QWidget *parent = nullptr);
};
