#pragma once

#include "model/windowinfo.h"

#include <QWidget>

// One sub-window of a window's CBD area: a child window of the CBD card. Created hidden by the
// area; a hidden sub-window is a free slot.
class cbdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cbdWidget(QWidget *parent = nullptr);

    // Shows the sub-window at the record's rectangle on the area, keeps the record and opens
    // the child window on the processor.
    void setSubWindowInfo(const SubWindowInfo &info);
    SubWindowInfo getSubWindowInfo() const { return subWindowInfo; }

private:
    SubWindowInfo subWindowInfo;
};
