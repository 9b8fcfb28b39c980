#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the ONVIF library (gSOAP with OpenSSL) offers the program: one client for one discovery
// or one media query. The program opens the library when it first needs a client
// (video/onvifload.h), so a start that searches no camera never loads gSOAP and OpenSSL.
class OnvifClient
{
public:
    virtual ~OnvifClient() = default;

    // ---- WS-Discovery 2005/04 ----
    // Sends a Probe for "dn:NetworkVideoTransmitter" to `endpoint` ("soap.udp://host:port")
    // with the WS-Addressing header: `messageId`, To the discovery URN, Action ".../Probe".
    virtual bool sendProbe(const QString &endpoint, const QString &messageId) = 0;
    enum class Receive { Matches, Fault, Ended };
    // Waits for the next ProbeMatches on the Probe's socket. Matches: `xaddrs` holds each match's
    // transport address text (possibly empty). Fault: the message carried an error. Ended: nothing
    // more arrived within the time-out.
    virtual Receive receiveMatches(QStringList *xaddrs) = 0;

    // ---- Device and media services ----
    // The next request carries a WS-Security UsernameToken with a password digest made of these
    // (Base64(SHA-1(nonce + created + password))) and a fresh wsa:MessageID; the token stays
    // until clearSecurity, so call this before every request.
    virtual void setUsernameToken(const QString &user, const QString &password, const QByteArray &nonce,
                                  const QString &created) = 0;
    virtual void clearSecurity() = 0;
    // Capabilities.Media.XAddr; false on a failed call. A reply without a media section or
    // address succeeds with an empty text.
    virtual bool getCapabilities(const QString &deviceService, QString *mediaAddress) = 0;
    // The tokens of the profiles, in the camera's order.
    virtual bool getProfiles(const QString &mediaService, QStringList *tokens) = 0;
    // MediaUri.Uri for RTP unicast over RTSP; false on a failed call, true with an empty text
    // when the reply has no MediaUri. `dump` gets a readable form of the reply.
    virtual bool getStreamUri(const QString &mediaService, const QString &profileToken, QString *uri,
                              QString *dump = nullptr) = 0;

    // What the last failure says about the camera: it could not be reached (refused, silent,
    // closed), it refused the credentials, or it answered with an error.
    enum class Failure { Unreachable, Unauthorized, Error };
    virtual Failure failure() const = 0;

    // The runtime's error code and fault texts of the last failure, for a log line.
    virtual int errorCode() const = 0;
    virtual QString faultText() const = 0;
};

// The library's entry point: a new client whose exchanges time out after `timeoutSeconds`.
#define WALL_ONVIF_NEW_CLIENT "wall_onvif_new_client"
extern "C" {
using WallOnvifNewClient = OnvifClient *(*)(int timeoutSeconds);
}
