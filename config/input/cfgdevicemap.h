#pragma once

#include <QDialog>

class QListWidget;

// The chassis diagram: the current wall's input boards with their board classes and sources.
class CFGDeviceMap : public QDialog
{
    Q_OBJECT
public:
    explicit CFGDeviceMap(QWidget *parent = nullptr);

    QListWidget *boards() const { return m_boards; }

private:
    QListWidget *m_boards;
};
