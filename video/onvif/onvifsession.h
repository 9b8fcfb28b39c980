#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// One gSOAP context for one discovery or one media query of the ONVIF client: WS-Discovery
// Probe and ProbeMatches over UDP, and the device and media calls over HTTP. Qt types only in
// this header, so the library's build flags stay inside the folder.
class OnvifSession
{
public:
    // Receive, send and connect time-outs of every exchange, in seconds.
    explicit OnvifSession(int timeoutSeconds);
    ~OnvifSession();
    OnvifSession(const OnvifSession &) = delete;
    OnvifSession &operator=(const OnvifSession &) = delete;

    // ---- WS-Discovery 2005/04 ----
    // Sends a Probe for "dn:NetworkVideoTransmitter" to `endpoint` ("soap.udp://host:port")
    // with the WS-Addressing header: `messageId`, To the discovery URN, Action ".../Probe".
    bool sendProbe(const QString &endpoint, const QString &messageId);
    enum class Receive { Matches, Fault, Ended };
    // Waits for the next ProbeMatches on the Probe's socket. Matches: `xaddrs` holds each match's
    // transport address text (possibly empty). Fault: the message carried an error. Ended: nothing
    // more arrived within the time-out.
    Receive receiveMatches(QStringList *xaddrs);

    // ---- Device and media services ----
    // The next request carries a WS-Security UsernameToken with a password digest made of these
    // (Base64(SHA-1(nonce + created + password))) and a fresh wsa:MessageID; the token stays
    // until clearSecurity, so call this before every request.
    void setUsernameToken(const QString &user, const QString &password, const QByteArray &nonce,
                          const QString &created);
    void clearSecurity();
    // Capabilities.Media.XAddr; false on a failed call. A reply without a media section or
    // address succeeds with an empty text.
    bool getCapabilities(const QString &deviceService, QString *mediaAddress);
    // The tokens of the profiles, in the camera's order.
    bool getProfiles(const QString &mediaService, QStringList *tokens);
    // MediaUri.Uri for RTP unicast over RTSP; false on a failed call, true with an empty text
    // when the reply has no MediaUri. `dump` gets a readable form of the reply.
    bool getStreamUri(const QString &mediaService, const QString &profileToken, QString *uri,
                      QString *dump = nullptr);

    // What the last failure says about the camera: it could not be reached (refused, silent,
    // closed), it refused the credentials, or it answered with an error.
    enum class Failure { Unreachable, Unauthorized, Error };
    Failure failure() const;

    // The runtime's error code and fault texts of the last failure, for a log line.
    int errorCode() const;
    QString faultText() const;

    static const char *passwordDigestType();

private:
    bool prepareEndpoint(const QString &endpoint);

    struct Context;
    std::unique_ptr<Context> d;
};
