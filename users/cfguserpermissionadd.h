#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class CFGUserPermissionAdd;
}

// Asks for the name and password of a new user. Accepted only with a name no user has and the
// password typed twice alike; the caller then reads userName and password and creates the user.
class CFGUserPermissionAdd : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGUserPermissionAdd(QWidget *parent = nullptr);
    ~CFGUserPermissionAdd() override;

    // Set on each confirm attempt.
    QString userName;
    QString password;

private slots:
    void on_btnConfrim_clicked();
    void on_btnCannel_clicked();
    void on_btnExit_clicked();

private:
    Ui::CFGUserPermissionAdd *ui;
};
