#pragma once

#include <QDialog>

// The display units' power dialog; the main window sends the commands it asks for.
class CFGScreenControl : public QDialog
{
    Q_OBJECT
public:
    explicit CFGScreenControl(QWidget *parent = nullptr);

signals:
    void sendScreenOCCmd(int index, bool on);
    void sendScreenOCExpandCmd(int index, int command);
};
