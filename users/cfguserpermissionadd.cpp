/*
 * Collects a new user's name and password. Confirming copies the fields into the members, then
 * looks for a taken name before comparing the two passwords, and accept() is reached only when
 * both tests pass.
 */
#include "users/cfguserpermissionadd.h"

#include <QKeySequence>

#include "model/globals.h"
#include "ui_cfguserpermissionadd.h"
#include "users/usermessage.h"

CFGUserPermissionAdd::CFGUserPermissionAdd(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGUserPermissionAdd)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    if (ui->BGUserAdd->width() < width() || ui->BGUserAdd->height() < height())
        ui->BGUserAdd->setMinimumSize(size());
    ui->btnConfrim->setShortcut(QKeySequence(Qt::Key_Return));
}

CFGUserPermissionAdd::~CFGUserPermissionAdd()
{
    delete ui;
}

// A taken name clears all three fields; differing passwords clear only the password fields, so the
// name stays. The members keep refused input too, so they count only after Accepted.
void CFGUserPermissionAdd::on_btnConfrim_clicked()
{
    userName = ui->userName->text();
    password = ui->password1->text();
    for (int i = 0; i < Globals::getUserCount(); ++i) {
        if (Globals::getUserInfo(i).userName == userName) {
            ui->userName->clear();
            ui->password1->clear();
            ui->password2->clear();
            showUserMessage(tr("Add User"), tr("This user already exists!"));
            return;
        }
    }
    if (ui->password2->text() != password) {
        ui->password1->clear();
        ui->password2->clear();
        showUserMessage(tr("Add User"), tr("Password is not the same!"));
        return;
    }
    accept();
}

void CFGUserPermissionAdd::on_btnCannel_clicked()
{
    close();
}

void CFGUserPermissionAdd::on_btnExit_clicked()
{
    close();
}
