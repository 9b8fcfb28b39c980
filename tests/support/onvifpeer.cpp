/*
 * Turns each incoming message into a record and a reply built from the current Config.
 * OnvifPeerThread::run builds the worker, whose open() binds both sockets and publishes their
 * ports, and the OnvifPeer constructor blocks until that is done. A datagram goes through
 * readProbes, an HTTP request through readRequest and then answer; both parse the XML, copy the
 * Config under m_lock and append to the record before they send. The test thread reaches the same
 * Config and records through the locking methods at the end.
 */
#include "tests/support/onvifpeer.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUuid>
#include <QXmlStreamReader>

namespace {

// Declares the prefixes the reply fragments below use, so those need no declarations of their own.
// The element stays open here; envelope() closes it.
const char kEnvelopeStart[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""
    " xmlns:wsa=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\""
    " xmlns:wsdd=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\""
    " xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\""
    " xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\""
    " xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\""
    " xmlns:tt=\"http://www.onvif.org/ver10/schema\""
    " xmlns:ter=\"http://www.onvif.org/ver10/error\">";

// Both parts are pasted in as they are, so callers must pass well-formed XML with its variable
// text already through escaped().
QByteArray envelope(const QByteArray &header, const QByteArray &body)
{
    return QByteArray(kEnvelopeStart) + "<SOAP-ENV:Header>" + header + "</SOAP-ENV:Header><SOAP-ENV:Body>"
           + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Double quotes are escaped as well as <, > and &, so the result also fits inside a quoted
// attribute such as the profile token.
QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Text of every element by local name (the last one wins), and the attributes "token".
struct Parsed
{
    QHash<QString, QString> text;
    // Local name of the first element inside Body, which for a SOAP call is the operation; empty
    // when there is none.
    QString bodyElement;
    QMap<QString, QString> namespaces;
    bool ok = true;
};

// Goes by local names, so a client may use whatever prefixes it likes. Malformed XML ends the loop
// early, and what was read up to there is still returned.
Parsed parse(const QByteArray &xml)
{
    Parsed p;
    QXmlStreamReader reader(xml);
    bool inBody = false;
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            for (const QXmlStreamNamespaceDeclaration &d : reader.namespaceDeclarations())
                p.namespaces.insert(d.prefix().toString(), d.namespaceUri().toString());
            current = reader.name().toString();
            // Tested before inBody is set below, so Body does not count as its own first element:
            // for <Body><GetProfiles> the result is GetProfiles.
            if (inBody && p.bodyElement.isEmpty())
                p.bodyElement = current;
            if (current == QLatin1String("Body"))
                inBody = true;
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Appended because the reader may hand over the text of one element in several pieces.
            // Elements that share a local name therefore run together: two holding "a" and "b"
            // give "ab".
            p.text[current] += reader.text().toString();
        } else if (reader.isEndElement()) {
            // Text that follows a child's end tag is filed under the empty name, not under the
            // child.
            current.clear();
        }
    }
    p.ok = !reader.hasError();
    return p;
}

} // namespace

// Does the socket work of the peer. It must be created, used and destroyed in the peer's thread,
// because its sockets belong to the thread that makes them.
class OnvifPeerWorker : public QObject
{
public:
    explicit OnvifPeerWorker(OnvifPeer *peer)
        : peer(peer)
    {
    }

    void open()
    {
        udp = new QUdpSocket(this);
        // Port 0 lets the system pick a free port, here and for the TCP server, so peers in tests
        // running side by side do not collide.
        udp->bind(QHostAddress(QHostAddress::LocalHost), 0);
        connect(udp, &QUdpSocket::readyRead, this, &OnvifPeerWorker::readProbes);
        http = new QTcpServer(this);
        http->listen(QHostAddress::LocalHost, 0);
        connect(http, &QTcpServer::newConnection, this, &OnvifPeerWorker::accept);
        {
            // The ports and m_open change under one lock, so the constructor that waits for m_open
            // finds both ports set.
            std::lock_guard<std::mutex> locker(peer->m_lock);
            peer->m_udpPort = udp->localPort();
            peer->m_httpPort = http->serverPort();
            peer->m_open = true;
        }
        peer->m_opened.notify_all();
    }

private:
    void readProbes()
    {
        // Reads until nothing is pending, since readyRead is not emitted again for new datagrams
        // while earlier ones are left unread.
        while (udp->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = udp->receiveDatagram();
            const Parsed p = parse(datagram.data());
            OnvifPeer::Probe probe;
            probe.xml = datagram.data();
            probe.messageId = p.text.value(QStringLiteral("MessageID"));
            probe.action = p.text.value(QStringLiteral("Action"));
            probe.to = p.text.value(QStringLiteral("To"));
            probe.types = p.text.value(QStringLiteral("Types"));
            probe.namespaces = p.namespaces;
            OnvifPeer::Config config;
            {
                // The probe is recorded before any answer leaves, so a test that has received an
                // answer finds the probe in probes(). The copied config lets the sending run
                // without the lock.
                std::lock_guard<std::mutex> locker(peer->m_lock);
                peer->m_probes << probe;
                config = peer->m_config;
            }
            // One datagram per entry: {{"a", "b"}, {"c"}} sends two, the first with two matches
            // and the second with one. An empty list leaves the probe unanswered, while an empty
            // inner list sends a ProbeMatches without a match.
            for (const QStringList &answer : qAsConst(config.probeAnswers)) {
                QByteArray matches;
                for (const QString &xaddrs : answer) {
                    // A fresh UUID per match makes each one look like a different device, even
                    // when the addresses are the same.
                    matches += "<wsdd:ProbeMatch><wsa:EndpointReference><wsa:Address>urn:uuid:"
                               + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8()
                               + "</wsa:Address></wsa:EndpointReference>"
                                 "<wsdd:Types>dn:NetworkVideoTransmitter</wsdd:Types><wsdd:XAddrs>"
                               + escaped(xaddrs)
                               + "</wsdd:XAddrs><wsdd:MetadataVersion>1</wsdd:MetadataVersion></wsdd:ProbeMatch>";
                }
                // RelatesTo repeats the probe's MessageID, by which a client can tell the answers
                // to its own probe from others.
                const QByteArray header =
                    "<wsa:MessageID>urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8()
                    + "</wsa:MessageID><wsa:RelatesTo>" + escaped(probe.messageId)
                    + "</wsa:RelatesTo><wsa:To>http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous"
                      "</wsa:To><wsa:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"
                      "</wsa:Action>";
                udp->writeDatagram(envelope(header, "<wsdd:ProbeMatches>" + matches + "</wsdd:ProbeMatches>"),
                                   datagram.senderAddress(), quint16(datagram.senderPort()));
            }
        }
    }

    void accept()
    {
        // One newConnection signal may stand for several waiting connections, so all of them are
        // taken.
        while (QTcpSocket *socket = http->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // One HTTP request per connection, with a length or in chunks.
    void readRequest(QTcpSocket *socket)
    {
        // TCP may deliver a request in pieces. They are gathered per socket, and each early return
        // below leaves them there until the next readyRead tries again.
        QByteArray &buffer = buffers[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        QByteArray rest = buffer.mid(headerEnd + 4);
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        // Stays -1 when there is no length header; without chunks such a request gets no answer.
        int length = -1;
        bool chunked = false;
        for (const QByteArray &line : lines) {
            const QByteArray l = line.trimmed().toLower();
            if (l.startsWith("content-length:"))
                length = l.mid(15).trimmed().toInt();
            if (l.startsWith("transfer-encoding:") && l.contains("chunked"))
                chunked = true;
        }
        QByteArray body;
        if (chunked) {
            // Decoding starts over from the first chunk on each call, as body is local. With
            // "4\r\nabcd\r\n0\r\n\r\n" the first size line ends at 1, the data starts at 3 and pos
            // moves to 1 + 2 + 4 + 2 = 9, where the size 0 ends the body.
            int pos = 0;
            for (;;) {
                const int lineEnd = rest.indexOf("\r\n", pos);
                if (lineEnd < 0)
                    return;
                bool ok = false;
                const int size = rest.mid(pos, lineEnd - pos).trimmed().toInt(&ok, 16);
                if (!ok)
                    return;
                if (size == 0)
                    break;
                // The chunk counts as complete once its data and the line break after it are
                // there.
                if (rest.size() < lineEnd + 2 + size + 2)
                    return;
                body += rest.mid(lineEnd + 2, size);
                pos = lineEnd + 2 + size + 2;
            }
        } else {
            if (length < 0 || rest.size() < length)
                return;
            body = rest.left(length);
        }
        // Removing the entry ends the life of what the reference buffer names, so buffer must not
        // be used from here on. The request line and body are values of their own and stay valid.
        buffers.remove(socket);
        answer(socket, QString::fromUtf8(requestLine.value(1)), body);
    }

    // Records the call with the outcome of its token check, then picks the reply: first the
    // authorisation fault, then by operation.
    void answer(QTcpSocket *socket, const QString &path, const QByteArray &body)
    {
        const Parsed p = parse(body);
        OnvifPeer::Call call;
        call.path = path;
        call.operation = p.bodyElement;
        call.body = body;
        call.profileToken = p.text.value(QStringLiteral("ProfileToken"));
        // A token counts as present when a Username element with text was found, whether or not
        // the digest turns out right.
        call.hasToken = p.text.contains(QStringLiteral("Username"));
        call.user = p.text.value(QStringLiteral("Username"));
        call.nonce = p.text.value(QStringLiteral("Nonce"));
        call.created = p.text.value(QStringLiteral("Created"));
        call.messageId = p.text.value(QStringLiteral("MessageID"));
        OnvifPeer::Config config;
        {
            std::lock_guard<std::mutex> locker(peer->m_lock);
            config = peer->m_config;
        }
        if (call.hasToken) {
            // The nonce travels as Base64 but is hashed as raw bytes, while the created time is
            // hashed as the text received. The user name must match as well.
            call.digestOk = call.user == config.user
                            && OnvifPeer::digest(QByteArray::fromBase64(call.nonce.toLatin1()),
                                                 call.created.toUtf8(), config.password.toUtf8())
                                   == p.text.value(QStringLiteral("Password"));
        }
        {
            // Recorded before the reply is written, so a client that has its reply can already
            // find the call in calls().
            std::lock_guard<std::mutex> locker(peer->m_lock);
            peer->m_calls << call;
        }

        // GetCapabilities is answered without a token even when a password is set. Any other
        // operation, an unknown one included, gets the NotAuthorized fault first. With an empty
        // password a wrong digest is recorded but does not change the reply.
        const bool needsToken = !config.password.isEmpty() && call.operation != QLatin1String("GetCapabilities");
        QByteArray reply;
        int status = 200;
        if (needsToken && !call.digestOk) {
            status = 400;
            reply = "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender</SOAP-ENV:Value>"
                    "<SOAP-ENV:Subcode><SOAP-ENV:Value>ter:NotAuthorized</SOAP-ENV:Value></SOAP-ENV:Subcode>"
                    "</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">Sender not authorized"
                    "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>";
        } else if (call.operation == QLatin1String("GetCapabilities")) {
            // m_httpPort is read without the lock here: it is written once, in open(), on this
            // same thread.
            const QString media = config.mediaAddress.isEmpty()
                                      ? QStringLiteral("http://127.0.0.1:%1/onvif/media_service").arg(peer->m_httpPort)
                                      : config.mediaAddress;
            reply = "<tds:GetCapabilitiesResponse><tds:Capabilities><tt:Device><tt:XAddr>http://127.0.0.1/onvif/"
                    "device_service</tt:XAddr></tt:Device>"
                    + (config.mediaSection ? "<tt:Media><tt:XAddr>" + escaped(media) + "</tt:XAddr></tt:Media>"
                                           : QByteArray())
                    + "</tds:Capabilities></tds:GetCapabilitiesResponse>";
        } else if (call.operation == QLatin1String("GetProfiles")) {
            reply = "<trt:GetProfilesResponse>";
            for (const QString &token : qAsConst(config.profiles))
                reply += "<trt:Profiles token=\"" + escaped(token) + "\" fixed=\"true\"><tt:Name>" + escaped(token)
                         + "</tt:Name></trt:Profiles>";
            reply += "</trt:GetProfilesResponse>";
        } else if (call.operation == QLatin1String("GetStreamUri")) {
            reply = "<trt:GetStreamUriResponse>";
            // A token without an entry still gets status 200, with a response that holds no
            // MediaUri.
            if (config.streamUris.contains(call.profileToken))
                reply += "<trt:MediaUri><tt:Uri>" + escaped(config.streamUris.value(call.profileToken))
                         + "</tt:Uri><tt:InvalidAfterConnect>false</tt:InvalidAfterConnect><tt:InvalidAfterReboot>"
                           "false</tt:InvalidAfterReboot><tt:Timeout>PT60S</tt:Timeout></trt:MediaUri>";
            reply += "</trt:GetStreamUriResponse>";
        } else {
            status = 400;
            reply = "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender</SOAP-ENV:Value>"
                    "</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">unknown call</SOAP-ENV:Text>"
                    "</SOAP-ENV:Reason></SOAP-ENV:Fault>";
        }
        const QByteArray xml = envelope(QByteArray(), reply);
        // The length is counted on the encoded bytes, so text outside ASCII does not upset it.
        QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Bad Request")
                              + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: "
                              + QByteArray::number(xml.size()) + "\r\nConnection: close\r\n\r\n" + xml;
        socket->write(response);
        // Closes after the pending bytes are written; the disconnected signal then deletes the
        // socket.
        socket->disconnectFromHost();
    }

    // Not owned. It outlives the worker, because the OnvifPeer destructor joins the thread first.
    OnvifPeer *peer;
    QUdpSocket *udp = nullptr;
    QTcpServer *http = nullptr;
    // Bytes of requests not yet complete, by connection. Touched on the worker's thread alone, so
    // it needs no lock.
    QHash<QTcpSocket *, QByteArray> buffers;
};

// Builds, serves and deletes the worker in its own thread.
class OnvifPeerThread : public QThread
{
public:
    explicit OnvifPeerThread(OnvifPeer *peer)
        : peer(peer)
    {
    }

protected:
    void run() override
    {
        {
            // The inner scope destroys the worker, and its sockets with it, on this thread once
            // quit() has ended exec().
            OnvifPeerWorker worker(peer);
            worker.open();
            exec();
        }
        // What the worker did is seen by the test thread once it takes the lock after wait().
        std::lock_guard<std::mutex> locker(peer->m_lock);
        peer->m_open = false;
    }

private:
    OnvifPeer *peer;
};

OnvifPeer::OnvifPeer()
    : m_thread(new OnvifPeerThread(this))
{
    // Started in the body, not in the initialiser list, because the port members are declared
    // after m_thread and must be initialised before the worker writes them.
    m_thread->start();
    std::unique_lock<std::mutex> locker(m_lock);
    // The condition covers a worker that opened before this wait began, as well as a spurious
    // wake-up.
    m_opened.wait(locker, [this] { return m_open; });
}

OnvifPeer::~OnvifPeer()
{
    m_thread->quit();
    // The worker and run() use this object until the thread ends, so it is joined before any
    // member is destroyed.
    m_thread->wait();
    std::lock_guard<std::mutex> locker(m_lock);
}

quint16 OnvifPeer::udpPort() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_udpPort;
}

quint16 OnvifPeer::httpPort() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_httpPort;
}

// Replaces the whole configuration. A probe or call that has already taken its copy is still
// answered by the old one.
void OnvifPeer::setConfig(const Config &config)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_config = config;
}

OnvifPeer::Config OnvifPeer::config() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_config;
}

QString OnvifPeer::host() const
{
    // httpPort() takes the lock itself. The mutex is not recursive, so this method must not hold
    // it around the call.
    return QStringLiteral("127.0.0.1:%1").arg(httpPort());
}

QList<OnvifPeer::Probe> OnvifPeer::probes() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_probes;
}

QList<OnvifPeer::Call> OnvifPeer::calls() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_calls;
}

void OnvifPeer::clear()
{
    // Both records are emptied in one step; the configuration and the ports stay.
    std::lock_guard<std::mutex> locker(m_lock);
    m_probes.clear();
    m_calls.clear();
}

// Expects the nonce already decoded from Base64. The 20 hash bytes become 28 characters including
// padding, and answer() compares that text exactly.
QString OnvifPeer::digest(const QByteArray &nonce, const QByteArray &created, const QByteArray &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(nonce + created + password, QCryptographicHash::Sha1).toBase64());
}
