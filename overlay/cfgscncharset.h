#pragma once

#include <QDialog>

// The screen markers and lines of a wall's screens.
class CFGScnCharSet : public QDialog
{
    Q_OBJECT
public:
    explicit CFGScnCharSet(QWidget *parent = nullptr);
};
