#pragma once

#include <QDialog>

#include "model/inputinfo.h"

// The text-overlay dialog of one input. For now it only keeps the input it was given; its
// form and the changes it reports come with the input-configuration dialogs.
class CFGConfigOSD : public QDialog
{
    Q_OBJECT
public:
    explicit CFGConfigOSD(QWidget *parent = nullptr);

    void setInputOsdInit(const InputInfo &info);
    InputInfo inputInfo() const { return input; }

signals:
    // Every change, with the complete overlay settings and the kind of change (0 text,
    // 1 location, 2 background colour, 3 transparency, 4 font size, 5 font colour, 6 off).
    void setInputOSDInfo(InputOsdInfo osd, int kind);

private:
    InputInfo input;
};
