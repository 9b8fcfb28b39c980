#pragma once

// A loopback ONVIF camera for the tests: a WS-Discovery responder on a UDP port and a SOAP
// responder (device and media services) on a TCP port, both on 127.0.0.1 and served by a thread
// of their own, so blocking clients can be tested from the test thread. It records what it
// receives and checks UsernameToken digests against its password. The worker lives and dies in
// that thread, and everything shared locks with a standard mutex, which ThreadSanitizer sees.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

class OnvifPeerWorker;
class OnvifPeerThread;

class OnvifPeer
{
public:
    struct Probe
    {
        QByteArray xml;
        QString messageId;
        QString action;
        QString to;
        QString types;
        QMap<QString, QString> namespaces;   // every prefix declared in the message
    };
    struct Call
    {
        QString path;
        QString operation;      // local name of the body's element
        QString profileToken;   // GetStreamUri
        QByteArray body;
        bool hasToken = false;
        QString user;
        QString nonce;          // Base64 text
        QString created;
        QString messageId;      // wsa:MessageID of the header
        bool digestOk = false;
    };
    struct Config
    {
        // Each entry is one ProbeMatches datagram; each inner entry one match's XAddrs.
        QList<QStringList> probeAnswers;
        // Empty password: no call needs a token. Otherwise GetProfiles and GetStreamUri do.
        QString user;
        QString password;
        bool mediaSection = true;
        QString mediaAddress;   // "" = http://127.0.0.1:<http port>/onvif/media_service
        QStringList profiles{QStringLiteral("main"), QStringLiteral("sub")};
        QHash<QString, QString> streamUris;   // by profile token; a missing one: no MediaUri
    };

    OnvifPeer();
    ~OnvifPeer();
    OnvifPeer(const OnvifPeer &) = delete;
    OnvifPeer &operator=(const OnvifPeer &) = delete;

    void setConfig(const Config &config);
    Config config() const;

    quint16 udpPort() const;
    quint16 httpPort() const;
    QString host() const;   // "127.0.0.1:<http port>"

    QList<Probe> probes() const;
    QList<Call> calls() const;
    void clear();

    // The digest the peer expects: Base64(SHA-1(nonce + created + password)).
    static QString digest(const QByteArray &nonce, const QByteArray &created, const QByteArray &password);

private:
    friend class OnvifPeerWorker;
    friend class OnvifPeerThread;
    mutable std::mutex m_lock;
    std::condition_variable m_opened;
    bool m_open = false;
    Config m_config;
    QList<Probe> m_probes;
    QList<Call> m_calls;
    std::unique_ptr<QThread> m_thread;
    quint16 m_udpPort = 0;
    quint16 m_httpPort = 0;
};
