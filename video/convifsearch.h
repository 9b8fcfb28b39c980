#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QQueue>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// The ONVIF client: a worker thread that finds cameras by WS-Discovery and asks one camera for
// its main and sub stream addresses (device and media services, with a UsernameToken digest
// when the address carries a user name and a password). Results go back as queued signals.
//
// Requests wait in a short queue while a job runs; an idle thread sleeps on a condition.
// The owner stops and joins the thread (stopThread, or the destructor).
class COnvifSearch : public QThread
{
    Q_OBJECT

public:
    enum Command { Idle = -1, Discover = 0, MediaQuery = 1 };
    // Why a media query failed (sgn_mediaQueryFailed).
    enum QueryFailure { NotReachable = 0, CredentialsRefused = 1, AnsweredWithError = 2 };

    explicit COnvifSearch(QObject *parent = nullptr);
    ~COnvifSearch() override;

    // Starts the thread once; later calls do nothing while it runs.
    void startThread();
    // Ends the thread after the job in hand and waits for it.
    void stopThread();
    // 0 starts a discovery; other values are ignored.
    void setCommand(int command);
    // Ends a running discovery after the answer in hand (at most one receive time-out).
    void cancelDiscovery();
    // The longest a discovery may take, however many answers keep arriving (10 s).
    void setDiscoveryLimit(int milliseconds);

    // Where the Probe goes, "soap.udp://address:port"; by default the ONVIF endpoint of the
    // search settings (SearchEndpoints).
    void setDiscoveryEndpoint(const QString &endpoint);
    QString discoveryEndpoint() const;
    // Seconds of silence after which one exchange gives up (2).
    void setTimeoutSeconds(int seconds);
    // Nonce and clock of the UsernameToken; by default 16 random bytes and the current time.
    void setTokenSource(std::function<QByteArray()> nonce, std::function<QDateTime()> clock);

public slots:
    // "address`tag": queries the camera and answers with the tag on both stream signals.
    void slot_getMediaAddr(const QString &argument);

signals:
    void sgn_sendIPC_IP(QString host);
    void sgn_stopSearchIPC();
    void sgn_sendMediaStreamURI(QString result);
    // Sent just before the failure text of the main stream, with the request's tag.
    void sgn_mediaQueryFailed(QString tag, int failure);
    void sgn_sendVideoStreamURI(QString result);

protected:
    void run() override;

private:
    struct Request
    {
        int command = Idle;
        QString argument;
    };
    void enqueue(const Request &request);
    void Onvif_DetectDevice();
    void Onvif_getMediaAddr(const QString &argument);

    // Standard primitives, which the thread checker sees (Qt's own are invisible to it).
    mutable std::mutex lock;
    std::condition_variable wake;
    QQueue<Request> pending;
    bool stopping = false;
    QString endpoint;
    int timeoutSeconds = 2;
    std::atomic<bool> discoveryCancelled{false};
    std::atomic<int> discoveryLimit{10000};
    std::function<QByteArray()> nonceSource;
    std::function<QDateTime()> clockSource;
};
