#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QString>
#include <QStringList>

#include <functional>

// One entry of the connection dialogs' network card list: one IPv4 address of an interface.
struct NetCardInfo
{
    QString name; // the system's identifier of the interface
    QString ip;   // dotted decimal
    QNetworkInterface netInterface;
};

// What the card list reads of one interface of the computer.
struct NetCardSource
{
    QString name;
    QString humanReadableName;
    QString hardwareAddress;
    QList<QNetworkAddressEntry> addressEntries;
    QNetworkInterface netInterface;

    static NetCardSource fromInterface(const QNetworkInterface &iface);
};

// The card list and the combo box items built from it.
struct NetCardList
{
    QList<NetCardInfo> cards;
    QStringList labels; // "%1[%2]": human-readable name and address, one per card
    int current = -1;   // the item of the stored card, else 0; -1 when there is no card
};

namespace NetCards {

// The computer's interfaces in the system's order, or those of the lister set.
QList<NetCardSource> interfaces();
// Replaces the system's interfaces (tests); an empty function restores them.
void setLister(std::function<QList<NetCardSource>()> lister);

// Whether the first eight characters of a hardware address hold a virtual adapter's prefix,
// without regard to letter case.
bool isVirtualAdapter(const QString &hardwareAddress);

// One entry per IPv4 address of every interface that is not a virtual adapter, 127.0.0.1 left
// out; the item whose address equals storedAddress becomes current. Logs each interface and
// each IPv4 entry under the caller's name.
NetCardList build(const QList<NetCardSource> &sources, const QString &storedAddress,
                  const char *caller);

// The interface of the first entry with this name and address, else of the first entry; an
// invalid interface when the list is empty.
QNetworkInterface interfaceOf(const QList<NetCardInfo> &cards, const QString &name,
                              const QString &address);

} // namespace NetCards
