#pragma once

#include <QDialog>

// The resolution presets and their custom timings.
class CFGResolution : public QDialog
{
    Q_OBJECT
public:
    explicit CFGResolution(QWidget *parent = nullptr);
};
