/*
 * Runs ONVIF jobs one at a time on a worker thread. Callers only queue a request under the lock
 * and wake the thread; run takes the oldest one and calls the discovery or the media query. Each
 * job copies the settings it needs under the lock and does its network exchanges without it, so
 * callers are not held up. A discovery ends with sgn_stopSearchIPC on every path, while a media
 * query reports the main stream or its failure, and the sub stream only once the main one was
 * found.
 */
#include "video/convifsearch.h"

#include "link/commandlayer.h"
#include "link/searchendpoints.h"
#include "video/ipclog.h"
#include "video/onvifload.h"
#include "video/onvif/onviftext.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSet>
#include <QUrl>

#include <cstdio>

namespace {

// Counts waiting requests only, since the running one has already left the queue: with 16 waiting,
// the next is dropped.
constexpr int kMaxPending = 16;

// Stream addresses can carry a user name and password, so they pass through here before they reach
// the log.
QString redact(const QString &address)
{
    return CommandText::redactCredentials(address);
}

} // namespace

COnvifSearch::COnvifSearch(QObject *parent)
    : QThread(parent)
    , nonceSource(&OnvifText::freshNonce)
    , clockSource(&QDateTime::currentDateTimeUtc)
{
}

// A QThread must not be destroyed while it runs, so the thread is joined first.
COnvifSearch::~COnvifSearch()
{
    stopThread();
}

void COnvifSearch::startThread()
{
    if (isRunning())
        return;
    {
        // Clears the flag of an earlier stop; otherwise run would return at once.
        std::unique_lock<std::mutex> locker(lock);
        stopping = false;
    }
    start(QThread::InheritPriority);
}

// Requests still waiting are discarded. The wait is outside the locked block because the worker
// needs the lock to see the flag, and holding it here would block both threads.
void COnvifSearch::stopThread()
{
    {
        std::unique_lock<std::mutex> locker(lock);
        stopping = true;
        pending.clear();
        wake.notify_all();
    }
    wait();
}

void COnvifSearch::setCommand(int command)
{
    if (command != Discover) {
        qCDebug(lcOnvif) << LOG_WHERE("COnvifSearch::setCommand", __LINE__) << "ignored:" << command;
        return;
    }
    // Cleared before the request is queued, so an earlier cancel does not end the new search at
    // its start.
    discoveryCancelled = false;
    enqueue({Discover, QString()});
}

// Sets a flag without interrupting a receive. Because the flag is also tested before the Probe
// goes out, a discovery still waiting in the queue ends without sending anything.
void COnvifSearch::cancelDiscovery()
{
    discoveryCancelled = true;
}

// The limit is read after each receive, so a change reaches a running search too. Negative values
// become 0, since QElapsedTimer takes -1 as no time limit.
void COnvifSearch::setDiscoveryLimit(int milliseconds)
{
    discoveryLimit = qMax(0, milliseconds);
}

void COnvifSearch::slot_getMediaAddr(const QString &argument)
{
    if (argument.isEmpty())
        return;
    enqueue({MediaQuery, argument});
}

void COnvifSearch::enqueue(const Request &request)
{
    std::unique_lock<std::mutex> locker(lock);
    if (pending.size() >= kMaxPending) {
        qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::enqueue", __LINE__) << "request queue full, request dropped";
        return;
    }
    pending.enqueue(request);
    wake.notify_one();
}

void COnvifSearch::setDiscoveryEndpoint(const QString &address)
{
    std::unique_lock<std::mutex> locker(lock);
    endpoint = address;
}

// Takes the lock itself, and std::mutex is not recursive, so it must not be called with the lock
// held. Onvif_DetectDevice leaves its locked block before calling it.
QString COnvifSearch::discoveryEndpoint() const
{
    std::unique_lock<std::mutex> locker(lock);
    if (!endpoint.isEmpty())
        return endpoint;
    const SearchEndpoints e = SearchEndpoints::current();
    return QStringLiteral("soap.udp://%1:%2").arg(e.onvifAddress.toString()).arg(e.onvifPort);
}

void COnvifSearch::setTimeoutSeconds(int seconds)
{
    std::unique_lock<std::mutex> locker(lock);
    timeoutSeconds = qMax(1, seconds);
}

// Both functions are called on the worker thread. A media query works with its own copies, so a
// replacement takes effect from the next query on.
void COnvifSearch::setTokenSource(std::function<QByteArray()> nonce, std::function<QDateTime()> clock)
{
    std::unique_lock<std::mutex> locker(lock);
    nonceSource = std::move(nonce);
    clockSource = std::move(clock);
}

void COnvifSearch::run()
{
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> locker(lock);
            // The condition is tested again after each wake, because a condition variable can wake
            // without cause. It also catches a request queued before the wait began.
            while (!stopping && pending.isEmpty())
                wake.wait(locker);
            // Stopping is tested before the queue, so a stop wins over waiting work.
            if (stopping)
                return;
            request = pending.dequeue();
        }
        // The lock is released by now, so new requests can be queued while the job runs.
        if (request.command == Discover)
            Onvif_DetectDevice();
        else if (request.command == MediaQuery)
            Onvif_getMediaAddr(request.argument);
    }
}

void COnvifSearch::Onvif_DetectDevice()
{
    qCDebug(lcOnvif) << "COnvifSearch::Onvif_DetectDevice";
    int seconds;
    {
        std::unique_lock<std::mutex> locker(lock);
        seconds = timeoutSeconds;
    }
    const QString target = discoveryEndpoint();
    const QUrl targetUrl(target);
    int counter = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    if (discoveryCancelled) {
        qCDebug(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_DetectDevice", __LINE__) << "cancelled";
    } else if (!SearchEndpoints::allowed(QHostAddress(targetUrl.host()), quint16(targetUrl.port()))) {
        qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_DetectDevice", __LINE__) << "Probe refused:" << target;
    } else if (const std::unique_ptr<OnvifClient> client = OnvifLoad::newClient(seconds)) {
        OnvifClient &session = *client;
        const QString id = OnvifText::messageId();
        qCDebug(lcOnvif) << "messageID uuid:" << id;
        if (!session.sendProbe(target, id)) {
            qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_DetectDevice", __LINE__) << "Probe not sent:"
                               << session.errorCode() << session.faultText();
        } else {
            // Hosts already reported in this search. A camera that answers twice, or lists several
            // addresses with one host, is signalled once.
            QSet<QString> seen;
            for (;;) {
                QStringList xaddrs;
                const OnvifClient::Receive got = session.receiveMatches(&xaddrs);
                qCDebug(lcOnvif) << "result:" << session.errorCode();
                if (got == OnvifClient::Receive::Ended)
                    break;
                // A fault is logged and the loop goes on, so one bad answer does not hide the
                // cameras that answer after it.
                if (got == OnvifClient::Receive::Fault) {
                    qCDebug(lcOnvif) << "ProbeMatches:" << session.errorCode() << session.faultText();
                } else {
                    counter += xaddrs.size();
                    for (const QString &x : qAsConst(xaddrs)) {
                        const QString host = OnvifText::hostOfTransportAddress(x);
                        qCDebug(lcOnvif) << "XAddrs: " << redact(x) << host;
                        if (host.isEmpty() || seen.contains(host))
                            continue;
                        seen.insert(host);
                        emit sgn_sendIPC_IP(host);
                    }
                }
                qCDebug(lcOnvif) << "COnvifSearch::Onvif_DetectDevice" << " ----------------";
                // A peer that keeps answering must not keep the search open.
                if (discoveryCancelled || elapsed.hasExpired(discoveryLimit)) {
                    qCDebug(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_DetectDevice", __LINE__)
                                     << (discoveryCancelled ? "cancelled" : "time limit reached");
                    break;
                }
                {
                    // Leaves the loop after the current answer; stopThread would otherwise wait
                    // until the answers end or the time limit is reached.
                    std::unique_lock<std::mutex> locker(lock);
                    if (stopping)
                        break;
                }
            }
        }
    }
    qCDebug(lcOnvif).noquote() << "Detect End! Dectect device " + QString::number(counter) + " devices!";
    // Reached after a cancel, a refused target, a missing client and a failed Probe as well, so
    // whoever waits for the end always gets it.
    emit sgn_stopSearchIPC();
}

void COnvifSearch::Onvif_getMediaAddr(const QString &argument)
{
    const OnvifText::MediaTarget t = OnvifText::parseMediaArgument(argument);
    qCDebug(lcOnvif) << "COnvifSearch::Onvif_getMediaAddr" << "Start" << redact(t.address) << t.tag;
    // Built before the checks because every failure below answers with it, and it carries the tag
    // that ties the answer to its request.
    const QString failure = OnvifText::failureText(t.tag);
    if (!t.valid) {
        qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_getMediaAddr", __LINE__) << "no usable host in"
                           << redact(t.address);
        emit sgn_mediaQueryFailed(t.tag, NotReachable);
        emit sgn_sendMediaStreamURI(failure);
        return;
    }
    int seconds;
    std::function<QByteArray()> nonce;
    std::function<QDateTime()> clock;
    {
        std::unique_lock<std::mutex> locker(lock);
        seconds = timeoutSeconds;
        nonce = nonceSource;
        clock = clockSource;
    }
    const std::unique_ptr<OnvifClient> client = OnvifLoad::newClient(seconds);
    if (!client) {
        emit sgn_mediaQueryFailed(t.tag, AnsweredWithError);
        emit sgn_sendMediaStreamURI(failure);
        return;
    }
    OnvifClient &session = *client;
    // The failure text of the main stream, after the reason the session's last error gives.
    auto fail = [&](int reason) {
        if (reason < 0) {
            switch (session.failure()) {
            case OnvifClient::Failure::Unreachable: reason = NotReachable; break;
            case OnvifClient::Failure::Unauthorized: reason = CredentialsRefused; break;
            case OnvifClient::Failure::Error: reason = AnsweredWithError; break;
            }
        }
        emit sgn_mediaQueryFailed(t.tag, reason);
        emit sgn_sendMediaStreamURI(failure);
    };
    const QString device = OnvifText::deviceServiceAddress(t.host);
    qCDebug(lcOnvif) << "split Addr" << device;

    QString media;
    if (!session.getCapabilities(device, &media)) {
        qCDebug(lcOnvif) << "Error ************capa Get:" << session.errorCode();
        qCDebug(lcOnvif) << "Error*************capa Get:" << session.faultText();
        fail(-1);
        return;
    }
    qCDebug(lcOnvif) << "capa_resp.Capabilities->Media->XAddr" << media;
    // Requests with the camera's credentials go to the camera that was asked, nowhere else.
    const QString cameraHost = OnvifText::hostName(device);
    if (media.isEmpty() || !OnvifText::isServiceAddress(media) || OnvifText::hostName(media) != cameraHost) {
        qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_getMediaAddr", __LINE__)
                           << "media service missing or on another host:" << redact(media);
        fail(AnsweredWithError);
        return;
    }

    // Both parts are needed: a user name without a password is queried like a camera without
    // credentials.
    const bool secure = !t.user.isEmpty() && !t.password.isEmpty();
    // Every request of the authenticated branch carries its own fresh token.
    auto sign = [&] {
        if (secure) {
            const QString created = OnvifText::createdText(clock());
            qCDebug(lcOnvif) << "COnvifSearch::ONVIF_sopa_init_Token" << "created:" << created;
            session.setUsernameToken(t.user, t.password, nonce(), created);
        }
    };
    const char *profileError = secure ? "Error *************1:" : "Error ************profile:";

    QStringList profiles;
    sign();
    if (!session.getProfiles(media, &profiles) || profiles.isEmpty()) {
        qCDebug(lcOnvif) << profileError << session.errorCode();
        qCDebug(lcOnvif) << profileError << session.faultText();
        // An empty list with error code 0 means the camera did answer, so it counts as
        // AnsweredWithError. In the other cases -1 lets the session's failure decide.
        fail(profiles.isEmpty() && session.errorCode() == 0 ? AnsweredWithError : -1);
        return;
    }
    qCDebug(lcOnvif) << "pro_resp.__sizeProfiles:" << profiles.size();

    // A stream address on another host would take the credentials elsewhere.
    auto streamFor = [&](int profile, QString *dump) {
        QString uri;
        sign();
        if (!session.getStreamUri(media, profiles.at(profile), &uri, dump))
            return QString();
        if (!uri.isEmpty() && OnvifText::hostName(uri) != cameraHost) {
            qCWarning(lcOnvif) << LOG_WHERE("COnvifSearch::Onvif_getMediaAddr", __LINE__)
                               << "stream address on another host:" << redact(uri);
            return QString();
        }
        return uri;
    };

    QString dump;
    QString main = streamFor(0, &dump);
    std::printf("\n================= + %s + >>>\n%s   |- Uri:                 %s\n================= - %s - <<<\n",
                "dump_trt__GetStreamUriResponse", qPrintable(dump),
                main.isEmpty() ? "(null)" : qPrintable(redact(main)), "dump_trt__GetStreamUriResponse");
    std::fflush(stdout);
    if (main.isEmpty()) {
        qCDebug(lcOnvif) << profileError << session.errorCode();
        qCDebug(lcOnvif) << profileError << session.faultText();
        // Error code 0 means the exchange worked but gave no usable address, for instance one on
        // another host.
        fail(session.errorCode() == 0 ? AnsweredWithError : -1);
        return;
    }
    // Done after the host check and the dump, so both work on the address as the camera gave it.
    if (secure)
        main = OnvifText::insertCredentials(main, t.user, t.password);
    qCDebug(lcOnvif) << "URI *************1:" << redact(main);
    emit sgn_sendMediaStreamURI(OnvifText::resultText(main, t.tag));

    // The main stream has been reported by now, so a missing second profile fails only the sub
    // stream and sends no sgn_mediaQueryFailed.
    if (profiles.size() < 2) {
        qCDebug(lcOnvif) << "Error ************Video:" << "the camera has one profile";
        emit sgn_sendVideoStreamURI(failure);
        return;
    }
    const QString sub = streamFor(1, nullptr);
    if (sub.isEmpty()) {
        qCDebug(lcOnvif) << "Error ************Video:" << session.errorCode();
        qCDebug(lcOnvif) << "Error*************Video:" << session.faultText();
        emit sgn_sendVideoStreamURI(failure);
        return;
    }
    qCDebug(lcOnvif) << "Video  URI *************:" << redact(sub);
    emit sgn_sendVideoStreamURI(OnvifText::resultText(sub, t.tag));
}
