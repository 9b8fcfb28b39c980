#pragma once

#include "app/common/framelessdrag.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The login dialog the main window runs before it loads anything. exec() returns 1 after a
// successful login and 0 when it was left with its exit button. The link page is reduced to
// the demonstration choice and the device address the chosen link would fill in.
class Qlogin : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit Qlogin(QWidget *parent = nullptr);

public slots:
    void slotsRecvFromAppServiceData(QString text);
    void on_btnLogin_clicked();
    void on_btnExit_clicked();

signals:
    void sigSendNetCard(QString netCardAddr);

private:
    QComboBox *cmbUserName;
    QLineEdit *linePassWord;
    QRadioButton *rdoSocketDemo;
    QLineEdit *lineDevAddress;
    int linkKind = 0; // 1 network, 2 serial port: the kind lineDevAddress belongs to
};
