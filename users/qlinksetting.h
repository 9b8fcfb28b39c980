#pragma once

#include "link/replyrecords.h"
#include "model/boardinfo.h"
#include "users/linksettingdialog.h"
#include "users/processorsearch.h"

class QListWidgetItem;

namespace Ui {
class QLinkSetting;
}

// The link settings dialog of the login: the network link (a processor found on the LAN and
// the network card) or the serial link, taken back to the login dialog; over a proven serial
// link also the processor's own address, mask and gateway.
class QLinkSetting : public LinkSettingDialog
{
    Q_OBJECT
public:
    explicit QLinkSetting(QWidget *parent = nullptr);
    ~QLinkSetting() override;

    // Sends of one search in all: the socket is re-created after each failed send but the last.
    static constexpr int kSearchAttempts = 3;

    // Shows the processor's network settings once it has answered over the serial link.
    void recvFromAppServiceData(const QString &text) override;
    void setLinkState(const Reply::LinkStateRecord &state);

public Q_SLOTS:
    void recvMsg();
    void returnSearchIP(const QString &address);

private Q_SLOTS:
    void on_btnBackNetwork_clicked();
    void on_btnBackSerial_clicked();
    void on_btnSerialConn_clicked();
    void on_btnSearchIP_clicked();
    void on_lisvRecvIPaddress_itemClicked(QListWidgetItem *item);
    void on_btnSetIPAddress_clicked();
    void on_btnSetSubnet_clicked();
    void on_btnSetGateway_clicked();
    void on_lineIPaddress_editingFinished();
    void on_btnxNetCardSet_clicked();
    void on_btnExit_clicked();

private:
    void setSerialFromForm();
    // Sends one of the processor's network values from its field; false when refused.
    bool sendProcessorValue(const QString &fieldText, const char *name, int port, const char *caller);

    Ui::QLinkSetting *ui;
    SerialInfo serialInfo;
    NetworkInfo networkInfo;
    ProcessorSearch processorSearch;
    // Set once the operator typed or picked the link address; answers never replace it then.
    bool curAddressChosen = false;
};
