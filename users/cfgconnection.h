#pragma once

#include "model/boardinfo.h"
#include "users/processorsearch.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QStringList>

namespace Ui {
class CFGConnection;
}

// The connection settings dialog of the main window: the serial and network link settings,
// the network card, the processor's own address and controller baud rate, and the processors
// found on the LAN.
class CFGConnection : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGConnection(QWidget *parent = nullptr);
    ~CFGConnection() override;

    // Sends of one search in all, counting the first: one re-created socket and one resend.
    static constexpr int kSearchAttempts = 2;

Q_SIGNALS:
    // The address of the network card just chosen.
    void sigSendNetCard(QString strncard);

public Q_SLOTS:
    void on_btnSearch_clicked();
    void recvMsg();
    void returnSearchIP(const QString &address);
    void setTxtNetworkIP();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_btnExit_clicked();
    void on_btnSerialportSetting_clicked();
    void on_btnNetworkSetting_clicked();
    void on_btnlNetCardSelect_clicked();
    void on_btnSetNetworkAddress_clicked();
    void on_lineEditIP_textChanged(const QString &text);
    void on_btnModifyBaud_clicked();

private:
    void setSerialInfoInit();
    void setNetworkInfoInit();
    void setNetCardListInit();
    void setFoundTableInit();
    // The address in a field, or a refusal to the operator and an empty text.
    QString takeAddress(const QString &text);
    // Whether a command would reach the processor now; tells the operator when not.
    bool linkReady(const char *caller);

    Ui::CFGConnection *ui;
    SerialInfo serialInfo;
    NetworkInfo networkInfo;
    bool isChanged = false;
    ProcessorSearch processorSearch;
    QStringList foundList;
    // What the operator typed is never replaced by an answer of the search.
    bool processorIPEdited = false;
    bool gatewayEdited = false;
    bool fillingFromSearch = false;
};
