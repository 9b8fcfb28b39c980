#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QString>

namespace Ui {
class Modifyname;
}

// Asks for a new name of a matrix output or a monitor. The confirmed name is read after exec()
// returned Accepted; it may be empty.
class Modifyname : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit Modifyname(QWidget *parent = nullptr);
    ~Modifyname() override;

    void setName(const QString &name);
    QString name() const { return confirmedName; }

    // Runs the dialog as the tiles do: the program style sheet, modal, pre-filled. Returns
    // whether a name was confirmed, with the name in `name`.
    static bool ask(const QString &current, QString *name);

private slots:
    void on_btnConfrim_clicked();
    void on_btnCancel_clicked();
    void on_btnExit_clicked();

private:
    QString confirmedName;
    Ui::Modifyname *ui;
};
