/*
 * Lists the machine's network cards and turns them into labelled choices, one per usable IPv4
 * address. interfaces() gathers the sources, from the system or from a lister set in its place;
 * build() filters them and marks the current choice; interfaceOf() finds the network interface
 * that belongs to a given name and address.
 */
#include "link/netcards.h"

#include "model/constants.h"
#include "link/logcategory.h"

#include <QHostAddress>
#include <QtDebug>

namespace {
std::function<QList<NetCardSource>()> cardLister;
}

NetCardSource NetCardSource::fromInterface(const QNetworkInterface &iface)
{
    NetCardSource source;
    source.name = iface.name();
    source.humanReadableName = iface.humanReadableName();
    source.hardwareAddress = iface.hardwareAddress();
    source.addressEntries = iface.addressEntries();
    source.netInterface = iface;
    return source;
}

namespace NetCards {

QList<NetCardSource> interfaces()
{
    // A lister replaces the system's cards altogether; setting an empty function brings them back.
    if (cardLister)
        return cardLister();
    QList<NetCardSource> sources;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces())
        sources << NetCardSource::fromInterface(iface);
    return sources;
}

void setLister(std::function<QList<NetCardSource>()> lister)
{
    cardLister = std::move(lister);
}

bool isVirtualAdapter(const QString &hardwareAddress)
{
    return Constants::isVirtualAdapter(hardwareAddress, Qt::CaseInsensitive);
}

NetCardList build(const QList<NetCardSource> &sources, const QString &storedAddress,
                  const char *caller)
{
    NetCardList list;
    for (const NetCardSource &source : sources) {
        qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "name:" << source.name;
        qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "humanReadableName : " + source.humanReadableName;
        qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "hardware: " + source.hardwareAddress;
        // Skipped after logging, so the log still shows the adapter.
        if (isVirtualAdapter(source.hardwareAddress))
            continue;
        for (int i = 0; i < source.addressEntries.size(); ++i) {
            const QNetworkAddressEntry &entry = source.addressEntries.at(i);
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const QString ip = entry.ip().toString();
            qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "   Item #" + QString::number(i);
            qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "   IP       : " + ip;
            qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "   Netmask  : " + entry.netmask().toString();
            qCDebug(lcLink).noquote() << LOG_WHERE(caller) << "   Broadcast: " + entry.broadcast().toString();
            if (entry.ip() == QHostAddress(QHostAddress::LocalHost))
                continue;
            list.labels << QStringLiteral("%1[%2]").arg(source.humanReadableName, ip);
            list.cards << NetCardInfo{source.name, ip, source.netInterface};
            if (ip == storedAddress)
                list.current = list.cards.size() - 1;
        }
    }
    // An index still negative here means no entry matched the stored address, so the first one
    // becomes current; an empty list leaves the index untouched.
    if (list.current < 0 && !list.cards.isEmpty())
        list.current = 0;
    return list;
}

// A pair that is not listed falls back to the first card; with no cards the result is an invalid
// QNetworkInterface.
QNetworkInterface interfaceOf(const QList<NetCardInfo> &cards, const QString &name,
                              const QString &address)
{
    for (const NetCardInfo &card : cards) {
        if (card.name == name && card.ip == address)
            return card.netInterface;
    }
    return cards.isEmpty() ? QNetworkInterface() : cards.first().netInterface;
}

} // namespace NetCards
