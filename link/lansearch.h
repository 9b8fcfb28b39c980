#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

class QUdpSocket;

// The LAN search: a request sent to the broadcast and multicast endpoints of SearchEndpoints,
// answers that begin with the answering device's address as four groups of three digits.
namespace LanSearch {

// The processor search: request and the token of an answer.
extern const QByteArray kProcessorRequest; // "SEARCHMX;"
extern const QString kProcessorToken;      // "QXVMATRIX;"

// An answer's text: its bytes up to, not including, the first zero byte, as Latin-1.
QString replyText(const QByteArray &datagram);
// The address at the head of an answer's text: characters 0-2, 3-5, 6-8 and 9-11, each three
// decimal digits ("010" is ten); a group that is missing, short or not all digits counts as 0.
QString replyAddress(const QString &text);
// Whether the datagram's sender is the IPv4 address an answer names.
bool isFromAddress(const QHostAddress &sender, const QString &address);

// A processor's answer, judged by the processor search's rule plus the sender check.
struct ProcessorReply
{
    QString text;    // as replyText
    QString address; // the address it names; empty when it carries no token
    bool accepted = false;
};
ProcessorReply processorReply(const QByteArray &datagram, const QHostAddress &sender);

} // namespace LanSearch

// The UDP socket of one LAN search: bound, joined and re-created as its owner asks; every send
// and join goes to SearchEndpoints and passes its guard.
class LanSearchSocket : public QObject
{
    Q_OBJECT
public:
    struct Binding
    {
        QHostAddress address{QHostAddress::AnyIPv4};
        QNetworkInterface multicastInterface; // used when valid
        bool joinOnInterface = false;         // join the group on multicastInterface
        bool joinOnDefault = false;           // join the group on the system's default interface
    };

    // How one search sends.
    struct Policy
    {
        // A failed broadcast send skips the multicast send and counts as a failure; otherwise
        // only the multicast send's result counts.
        bool broadcastMustSucceed = false;
        // Sends of the whole request in all, counting the first; after each failure but the
        // last the socket is re-created with retryBinding.
        int maxAttempts = 2;
        Binding retryBinding;
    };

    explicit LanSearchSocket(QObject *parent = nullptr);
    ~LanSearchSocket() override;

    // Drops the socket held, then creates, binds and joins a new one. A bind or join that fails
    // is logged; the socket then simply receives nothing.
    void open(const Binding &binding, const char *caller);
    // Aborts and deletes the socket.
    void close();
    bool isOpen() const { return socket != nullptr; }
    quint16 localPort() const;

    // Sends the request once to each endpoint, with re-creation and resends as the policy says.
    // Returns the result of the last send (-1 when it failed) and the attempts made.
    qint64 search(const QByteArray &request, const Policy &policy, const char *caller,
                  int *attempts = nullptr);

    // The datagrams that have arrived since the last call.
    QList<QNetworkDatagram> takeDatagrams();

Q_SIGNALS:
    void readyRead();

private:
    qint64 sendTo(const QByteArray &request, const QHostAddress &address, quint16 port);
    qint64 sendOnce(const QByteArray &request, bool broadcastMustSucceed);

    QUdpSocket *socket = nullptr;
};
