#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

class QShowEvent;

namespace Ui {
class CFGResolution;
}

// The output resolution list: every preset with its refresh rate and code; custom timings are
// added, modified and deleted here through the custom timing dialog. Sends nothing.
class CFGResolution : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGResolution(QWidget *parent = nullptr);
    ~CFGResolution() override;

public slots:
    void setTabPixelListInit();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnAddPixelList_clicked();
    void on_btnEditPixelList_clicked();
    void on_btnDelPixelList_clicked();
    void on_tabPixelList_itemSelectionChanged();
    void on_btnExit_clicked();

private:
    int selectedRow() const;
    void showRefusal(const QString &text);

    Ui::CFGResolution *ui;
    bool m_guard = false;
};
