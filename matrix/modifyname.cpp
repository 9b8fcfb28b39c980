/*
 * Runs a small modal name dialog whose static ask creates, fills, executes and deletes it, so
 * callers deal only with a result and a string.
 */
#include "matrix/modifyname.h"

#include "model/globals.h"

#include "ui_modifyname.h"

Modifyname::Modifyname(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::Modifyname)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->btnConfrim->setShortcut(Qt::Key_Return);
}

Modifyname::~Modifyname()
{
    delete ui;
}

void Modifyname::setName(const QString &name)
{
    ui->lineEdit->setText(name);
}

bool Modifyname::ask(const QString &current, QString *name)
{
    auto *dialog = new Modifyname;
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    dialog->setName(current);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // On cancel the caller's string stays untouched, and a null pointer is allowed.
    if (accepted && name)
        *name = dialog->name();
    delete dialog;
    return accepted;
}

void Modifyname::on_btnConfrim_clicked()
{
    // Copied only on confirmation, so name() never returns text that was typed and then cancelled.
    confirmedName = ui->lineEdit->text();
    accept();
}

void Modifyname::on_btnCancel_clicked()
{
    close();
}

void Modifyname::on_btnExit_clicked()
{
    close();
}
