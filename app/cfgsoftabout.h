#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class CFGSoftAbout;
}

// The "About" dialog: the logo chosen by the logo setting, a rights notice and the build number.
class CFGSoftAbout : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kVersion = 5301;

    explicit CFGSoftAbout(QWidget *parent = nullptr);
    ~CFGSoftAbout() override;

private slots:
    void on_btnExit_clicked();

private:
    Ui::CFGSoftAbout *ui;
};
