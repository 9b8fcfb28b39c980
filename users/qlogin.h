#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class Qlogin;
}
class LinkSettingDialog;

// The gate of the program: decides the current user and the link type before the main window
// loads anything. Accepted after a successful login, rejected when closed. While it runs, the
// main window hands it the processor's replies (passed on to the link settings dialog) and
// relays its network-card signal to the link thread.
class Qlogin : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit Qlogin(QWidget *parent = nullptr);
    ~Qlogin() override;

    // LinkState values: 0 none, 1 network, 2 serial port.
    int chosenLinkType() const { return linkType; }

signals:
    void sigSendNetCard(QString strncard);

public slots:
    void slotsRecvFromAppServiceData(QString text);
    void slotSendNetCard(QString strncard);
    void slot_LinkSettingNetwork();
    void slot_LinkSettingSerial();

protected:
    void showEvent(QShowEvent *event) override;
    // The dialog of the "Settings" button, made without a parent; the caller runs and deletes
    // it.
    virtual LinkSettingDialog *createLinkSetting();

private slots:
    void on_btnLogin_clicked();
    void on_btnSwichLinkSetting_clicked();
    void on_btnExit_clicked();
    void on_btnExit1_clicked();

private:
    Ui::Qlogin *ui;
    int linkType = 0;
    QPointer<LinkSettingDialog> linkSetting;
};
