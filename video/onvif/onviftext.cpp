#include "video/onvif/onviftext.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrl>
#include <QUuid>

namespace OnvifText {

namespace {

// After the first "//", up to the next "/" (or the end).
QString authorityOf(const QString &address)
{
    const int slashes = address.indexOf(QLatin1String("//"));
    const QString rest = slashes < 0 ? address : address.mid(slashes + 2);
    const int slash = rest.indexOf(QLatin1Char('/'));
    return slash < 0 ? rest : rest.left(slash);
}

} // namespace

MediaTarget parseMediaArgument(const QString &argument)
{
    MediaTarget t;
    const int quote = argument.indexOf(kSeparator);
    t.address = quote < 0 ? argument : argument.left(quote);
    t.tag = quote < 0 ? QString() : argument.mid(quote + 1);

    const int slashes = t.address.indexOf(QLatin1String("//"));
    const QString rest = slashes < 0 ? t.address : t.address.mid(slashes + 2);
    // The credentials end at the last "@" before the path, so a password may hold "@" or ":".
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString authority = slash < 0 ? rest : rest.left(slash);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credentials = authority.left(at);
        const int colon = credentials.indexOf(QLatin1Char(':'));
        t.user = colon < 0 ? credentials : credentials.left(colon);
        t.password = colon < 0 ? QString() : credentials.mid(colon + 1);
        t.host = authority.mid(at + 1);
    } else {
        t.host = authority;
    }
    const QUrl service(deviceServiceAddress(t.host), QUrl::StrictMode);
    t.valid = !t.host.isEmpty() && service.isValid() && !service.host().isEmpty()
              && service.userInfo().isEmpty() && service.path() == QLatin1String("/onvif/device_service");
    return t;
}

QString deviceServiceAddress(const QString &host)
{
    return QLatin1String("http://") + host + QLatin1String("/onvif/device_service");
}

QString hostOfTransportAddress(const QString &xaddrs)
{
    return authorityOf(xaddrs.trimmed());
}

QString hostName(const QString &address)
{
    QString authority = authorityOf(address);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = authority.mid(at + 1);
    if (authority.startsWith(QLatin1Char('['))) {   // [v6]:port
        const int close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? QString() : authority.mid(1, close - 1).toLower();
    }
    const int colon = authority.indexOf(QLatin1Char(':'));
    return (colon < 0 ? authority : authority.left(colon)).toLower();
}

bool isServiceAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString resultText(const QString &uri, const QString &tag)
{
    return uri + kSeparator + tag;
}

QString failureText(const QString &tag)
{
    return resultText(QStringLiteral("failure"), tag);
}

QString insertCredentials(const QString &uri, const QString &user, const QString &password)
{
    if (uri.contains(QLatin1String("username")) && uri.contains(QLatin1String("password")))
        return uri;
    const int slashes = uri.indexOf(QLatin1String("//"));
    if (slashes < 0)
        return uri;
    return uri.left(slashes + 2) + user + QLatin1Char(':') + password + QLatin1Char('@')
           + uri.mid(slashes + 2);
}

QString messageId()
{
    return QLatin1String("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray freshNonce()
{
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator *generator = QRandomGenerator::system();
    for (char &byte : nonce)
        byte = char(generator->bounded(256));
    return nonce;
}

QString createdText(const QDateTime &when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

QString passwordDigest(const QByteArray &nonce, const QString &created, const QString &password)
{
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    sha1.addData(nonce);
    sha1.addData(created.toUtf8());
    sha1.addData(password.toUtf8());
    return QString::fromLatin1(sha1.result().toBase64());
}

} // namespace OnvifText
