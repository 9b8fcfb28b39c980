#pragma once

#include <QDialog>

// The LED sync lock of the processor.
class CFGLEDSyncLock : public QDialog
{
    Q_OBJECT
public:
    explicit CFGLEDSyncLock(QWidget *parent = nullptr);
};
