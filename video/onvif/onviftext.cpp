/*
 * Builds and checks the small texts the ONVIF exchange needs: service addresses, result strings
 * and the parts of a password token. The functions keep no state. For a token, the bytes of
 * freshNonce() and the text of createdText() go into passwordDigest(), and the same two values
 * must then be sent beside the digest.
 */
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

QString deviceServiceAddress(const QString &host)
{
    return QLatin1String("http://") + host + QLatin1String("/onvif/device_service");
}

QString hostOfTransportAddress(const QString &xaddrs)
{
    return authorityOf(xaddrs.trimmed());
}

bool isServiceAddress(const QString &address)
{
    // Strict mode rejects malformed addresses instead of repairing them.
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

QString messageId()
{
    return QLatin1String("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray freshNonce()
{
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator *generator = QRandomGenerator::system();
    // The array starts uninitialized, so the loop must write each byte; bounded(256) yields 0 to
    // 255.
    for (char &byte : nonce)
        byte = char(generator->bounded(256));
    return nonce;
}

QString createdText(const QDateTime &when)
{
    // The quoted Z is plain text, so the conversion to UTC is what makes it true: 14:00 at +02:00
    // becomes 12:00:00Z.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

QString passwordDigest(const QByteArray &nonce, const QString &created, const QString &password)
{
    // The order nonce, time, password is fixed by the token standard. The 20 hash bytes become 28
    // Base64 characters.
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    sha1.addData(nonce);
    sha1.addData(created.toUtf8());
    sha1.addData(password.toUtf8());
    return QString::fromLatin1(sha1.result().toBase64());
}

} // namespace OnvifText
