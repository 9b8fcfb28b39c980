#pragma once

#include <QDialog>

// The EDID editor and upload dialog. For now it only keeps the input it edits; its form and
// the upload come with the input-configuration dialogs.
class CFGconfigEDID : public QDialog
{
    Q_OBJECT
public:
    explicit CFGconfigEDID(QWidget *parent = nullptr);

    // Selects the input whose EDID the dialog edits.
    void setInputInfoInit(int input);
    int inputIndex() const { return input; }

private:
    int input = -1;
};
