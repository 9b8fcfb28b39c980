#pragma once

#include <QDialog>
#include <QString>

// The decoder-card network dialog of one IP-stream input. For now it only keeps what it was
// given; its form and the decoder-card search come with the IP-stream dialogs.
class cfgipcaddress : public QDialog
{
    Q_OBJECT
public:
    cfgipcaddress(QWidget *parent, int inputChannel);

    // Type 3 starts the decoder-card search, type 6 fills the address fields.
    void setBoardNetInfo(int type, const QString &ip, const QString &mask, const QString &gateway);

    int inputChannel() const { return channel; }
    int boardNetType() const { return netType; }

private:
    int channel;
    int netType = -1;
    QString address;
    QString netMask;
    QString gate;
};
