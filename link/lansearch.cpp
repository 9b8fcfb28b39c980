/*
 * Sends a search request over UDP to a broadcast and a multicast endpoint and judges the datagrams
 * that come back. A socket must be open before a send can succeed; a search that fails re-opens it
 * with the policy's binding and sends again, up to the policy's limit. Arrivals are signalled
 * through readyRead, and takeDatagrams then drains them. The free functions keep no state:
 * processorReply turns one datagram and its sender into text, named address and verdict.
 */
#include "link/lansearch.h"

#include "link/searchendpoints.h"
#include "link/logcategory.h"

#include <QUdpSocket>
#include <QtDebug>

namespace LanSearch {

const QByteArray kProcessorRequest = QByteArrayLiteral("SEARCHMX;");
const QString kProcessorToken = QStringLiteral("QXVMATRIX;");

QString replyText(const QByteArray &datagram)
{
    const int end = datagram.indexOf('\0');
    return QString::fromLatin1(end < 0 ? datagram : datagram.left(end));
}

QString replyAddress(const QString &text)
{
    QStringList groups;
    for (int i = 0; i < 4; ++i) {
        const QString group = text.mid(i * 3, 3);
        int value = 0;
        if (group.size() == 3) {
            for (const QChar c : group) {
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                    value = 0;
                    break;
                }
                value = value * 10 + (c.unicode() - '0');
            }
        }
        groups << QString::number(value);
    }
    return groups.join(QLatin1Char('.'));
}

bool isFromAddress(const QHostAddress &sender, const QString &address)
{
    QHostAddress named;
    if (!named.setAddress(address) || named.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // Answers may arrive on a dual-stack socket as IPv4-mapped IPv6 addresses.
    return sender.isEqual(named, QHostAddress::ConvertV4MappedToIPv4);
}

// The token may stand anywhere in the text. Without it the text is still returned, with an empty
// address and not accepted; with it but from another sender, the address is filled in and accepted
// stays false.
ProcessorReply processorReply(const QByteArray &datagram, const QHostAddress &sender)
{
    ProcessorReply reply;
    reply.text = replyText(datagram);
    if (!reply.text.contains(kProcessorToken, Qt::CaseSensitive))
        return reply;
    reply.address = replyAddress(reply.text);
    reply.accepted = isFromAddress(sender, reply.address);
    return reply;
}

} // namespace LanSearch

LanSearchSocket::LanSearchSocket(QObject *parent)
    : QObject(parent)
{
}

LanSearchSocket::~LanSearchSocket()
{
    close();
}

void LanSearchSocket::open(const Binding &binding, const char *caller)
{
    close();
    const SearchEndpoints endpoints = SearchEndpoints::current();
    socket = new QUdpSocket(this);
    // Binding comes before the multicast calls because Qt takes them only on a bound socket.
    // ShareAddress lets other sockets bind the same port.
    if (!socket->bind(binding.address, endpoints.listenPort, QUdpSocket::ShareAddress))
        qCWarning(lcLink).noquote() << caller << "-> search socket not bound:" << socket->errorString();

    if (binding.multicastInterface.isValid())
        socket->setMulticastInterface(binding.multicastInterface);
    const QHostAddress &group = endpoints.multicastGroup;
    // A join has no port, so the guard is asked with 0.
    if (endpoints.joinGroup && SearchEndpoints::allowed(group, 0)) {
        if (binding.joinOnInterface && binding.multicastInterface.isValid()
            && !socket->joinMulticastGroup(group, binding.multicastInterface))
            qCWarning(lcLink).noquote() << caller << "-> group not joined on"
                                 << binding.multicastInterface.name() << socket->errorString();
        if (binding.joinOnDefault && !socket->joinMulticastGroup(group))
            qCWarning(lcLink).noquote() << caller << "-> group not joined:" << socket->errorString();
    }
    connect(socket, &QUdpSocket::readyRead, this, &LanSearchSocket::readyRead);
}

void LanSearchSocket::close()
{
    if (!socket)
        return;
    // Cut first, so that nothing the abort emits reaches this object.
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    delete socket;
    socket = nullptr;
}

quint16 LanSearchSocket::localPort() const
{
    return socket ? socket->localPort() : 0;
}

qint64 LanSearchSocket::sendTo(const QByteArray &request, const QHostAddress &address,
                               quint16 port)
{
    if (!socket || !SearchEndpoints::allowed(address, port))
        return -1;
    return socket->writeDatagram(request, address, port);
}

qint64 LanSearchSocket::sendOnce(const QByteArray &request, bool broadcastMustSucceed)
{
    const SearchEndpoints endpoints = SearchEndpoints::current();
    const qint64 broadcast = sendTo(request, endpoints.broadcastAddress, endpoints.broadcastPort);
    if (broadcast == -1 && broadcastMustSucceed)
        return -1;
    return sendTo(request, endpoints.multicastGroup, endpoints.multicastPort);
}

// The first attempt uses the socket as it stands; with none open it fails and still counts. With
// maxAttempts 2, one failure leads to one re-open and one resend, and the loop ends with made at
// 2. A limit of 0 or less still gives one attempt.
qint64 LanSearchSocket::search(const QByteArray &request, const Policy &policy,
                               const char *caller, int *attempts)
{
    const int allowed = qMax(1, policy.maxAttempts);
    int made = 1;
    qint64 result = sendOnce(request, policy.broadcastMustSucceed);
    while (result == -1 && made < allowed) {
        open(policy.retryBinding, caller);
        result = sendOnce(request, policy.broadcastMustSucceed);
        ++made;
    }
    if (result == -1)
        qCWarning(lcLink).noquote() << caller << "-> search request not sent after" << made
                             << "attempts";
    if (attempts)
        *attempts = made;
    return result;
}

QList<QNetworkDatagram> LanSearchSocket::takeDatagrams()
{
    QList<QNetworkDatagram> datagrams;
    // Read until empty: QUdpSocket does not signal readyRead for later datagrams while one is left
    // unread.
    while (socket && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            break; // a read error would otherwise leave the datagram pending for ever
        datagrams << datagram;
    }
    return datagrams;
}
