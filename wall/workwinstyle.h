#pragma once

#include "wall/workwinframe.h"

// A canvas window without a live preview.
class WorkWinStyle : public WorkWinFrame
{
    Q_OBJECT

public:
    explicit WorkWinStyle(QWidget *parent = nullptr);
};
