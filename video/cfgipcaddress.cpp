#include "video/cfgipcaddress.h"

cfgipcaddress::cfgipcaddress(QWidget *parent, int inputChannel)
    : QDialog(parent)
    , channel(inputChannel)
{
    setObjectName(QStringLiteral("cfgipcaddress"));
}

void cfgipcaddress::setBoardNetInfo(int type, const QString &ip, const QString &mask, const QString &gateway)
{
    netType = type;
    address = ip;
    netMask = mask;
    gate = gateway;
}
