#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class YZK_MsgBox;
}

// The program's message and question box: a frameless dialog in the skin with a picture, a
// wrapped message and up to three buttons (Retry, OK, Cancel). The answer is the result of
// exec(): 1 after Retry or OK, 0 after Cancel, the close button or Esc.
class YZK_MsgBox : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit YZK_MsgBox(QWidget *parent = nullptr);
    ~YZK_MsgBox() override;

    // buttons and defaultButton are QMessageBox::StandardButton sets; only Retry, Yes (the OK
    // button) and Cancel count. A defaultButton of -1 means all of them.
    void setMsgBoxInfo(const QString &title, const QString &text, int buttons, int defaultButton);

    // A box on the heap without a parent, run modally and deleted: the answer of exec().
    static int ask(const QString &title, const QString &text, int buttons, int defaultButton);

private slots:
    void on_btnExit_clicked();
    void on_btnMsgRetry_clicked();
    void on_btnMsgComfirm_clicked();
    void on_btnMsgCancel_clicked();

private:
    Ui::YZK_MsgBox *ui;
};
