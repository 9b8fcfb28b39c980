#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Texts of the ONVIF client: the request argument and its parts, the result texts, the
// UsernameToken fields. Pure functions.
namespace OnvifText {

constexpr QChar kSeparator = QLatin1Char('`');   // between address and tag, name and address

// The parts of a media-query argument: "scheme://[user:password@]host[:port][/path]`tag".
struct MediaTarget
{
    QString address;   // before the first back-quote
    QString tag;       // after it
    QString user;
    QString password;
    QString host;      // with its port when one is given
    bool valid = false; // the host makes a usable service address
};
MediaTarget parseMediaArgument(const QString &argument);

// "http://" + host + "/onvif/device_service".
QString deviceServiceAddress(const QString &host);

// The host of a WS-Discovery transport address: after the first "//", before the next "/".
QString hostOfTransportAddress(const QString &xaddrs);

// The host name of an address, without port, credentials or path; lower case. Empty when the
// address has none.
QString hostName(const QString &address);

// A service address the client may call: http, or https (checked certificates), with a host.
bool isServiceAddress(const QString &address);

// "uri`tag" and "failure`tag".
QString resultText(const QString &uri, const QString &tag);
QString failureText(const QString &tag);

// The stream address with "user:password@" (percent-encoded) after its first "//", unless it
// already names both "username" and "password".
QString insertCredentials(const QString &uri, const QString &user, const QString &password);

// "urn:uuid:" and a random UUID.
QString messageId();
// 16 random bytes from the system's generator.
QByteArray freshNonce();
// The Created text of a token: UTC, "yyyy-MM-ddThh:mm:ssZ".
QString createdText(const QDateTime &when);
// Base64(SHA-1(nonce + created + password)), the texts in UTF-8 (ASCII passwords as in Latin-1).
QString passwordDigest(const QByteArray &nonce, const QString &created, const QString &password);

} // namespace OnvifText
