#pragma once

#include <QDialog>
#include <QString>

// What the login dialog needs of the link settings dialog that its "Settings" button opens:
// replies handed on while it runs, and the three signals by which it reports a choice.
class LinkSettingDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // One processor reply text, passed on by the login dialog while this dialog is open.
    virtual void recvFromAppServiceData(const QString &text) = 0;

signals:
    void sgn_LinkSettingNetwork(); // the network link was taken
    void sgn_LinkSettingSerial();  // the serial link was taken
    void sigSendNetCard(QString strncard);
};
