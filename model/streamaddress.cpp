/*
 * Splits a camera address into prefix, user information, host and rest, and rebuilds it from those
 * parts. The other address functions, except the blank encoder, go through parse, so they agree on
 * where the host begins. Parts keeps the user information as written beside its decoded user and
 * password: redaction prints the written form, while the credential builder encodes plain text
 * afresh. No state is kept between calls.
 */
#include "model/streamaddress.h"

#include <QUrl>

namespace StreamAddress {

namespace {

bool isHostEnd(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#');
}

int hostEnd(const QString &s, int from)
{
    for (int i = from; i < s.size(); ++i)
        if (isHostEnd(s.at(i)))
            return i;
    return s.size();
}

bool allDigits(const QString &text)
{
    // Empty text is refused, so "cam:" with no port after the colon does not pass as a host.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A host name or address with an optional numeric port.
bool isHost(const QString &text)
{
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        // Refuses a missing "]" (-1) and the empty "[]" (1).
        if (close < 2)
            return false;
        const QString tail = text.mid(close + 1);
        return tail.isEmpty() || (tail.startsWith(QLatin1Char(':')) && allDigits(tail.mid(1)));
    }
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? text : text.left(colon);
    if (colon >= 0 && !allDigits(text.mid(colon + 1)))
        return false;
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool endsAddress(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('<') || c == QLatin1Char('>')
           || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`');
}

bool isSchemeChar(QChar c)
{
    // The ASCII test comes first because isLetterOrNumber also accepts letters of other scripts,
    // which would be drawn into the scheme.
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('+') || c == QLatin1Char('.')
           || c == QLatin1Char('-');
}

} // namespace

Parts parse(const QString &address)
{
    Parts p;
    const int slashes = address.indexOf(QLatin1String("//"));
    const int start = slashes < 0 ? 0 : slashes + 2;
    p.prefix = address.left(start);
    const QString s = address.mid(start);
    const int end = hostEnd(s, 0);
    const QString authority = s.left(end);

    int at = authority.lastIndexOf(QLatin1Char('@'));
    int hostStop = end;
    // Tried only when the authority cannot be a host: "cam:554/a@b" keeps its "@" in the path. For
    // "u:pa/ss@cam/1" the authority is "u:pa", whose "port" is not numeric; the search finds the
    // "@" at 7, giving host "cam" and rest "/1".
    if (at < 0 && !isHost(authority) && authority.contains(QLatin1Char(':'))) {
        // "user:pa/ss@host": the password holds "/", "?" or "#"; its "@" is the last one that a
        // host follows.
        for (int i = s.lastIndexOf(QLatin1Char('@')); i > end; i = s.lastIndexOf(QLatin1Char('@'), i - 1)) {
            // The authority holds a ":", so end is at least 1 and i at least 2; the next search
            // position i - 1 thus never becomes -1, which Qt takes as the last character.
            const int stop = hostEnd(s, i + 1);
            if (isHost(s.mid(i + 1, stop - i - 1))) {
                at = i;
                hostStop = stop;
                break;
            }
        }
    }
    if (at >= 0) {
        p.hasUserInfo = true;
        p.userInfo = s.left(at);
        p.host = s.mid(at + 1, hostStop - at - 1);
        const int colon = p.userInfo.indexOf(QLatin1Char(':'));
        p.hasPassword = colon >= 0;
        p.user = decoded(colon < 0 ? p.userInfo : p.userInfo.left(colon));
        p.password = colon < 0 ? QString() : decoded(p.userInfo.mid(colon + 1));
    } else {
        p.host = authority;
    }
    p.rest = s.mid(hostStop);
    return p;
}

QString withoutCredentials(const QString &address)
{
    const Parts p = parse(address);
    return p.hasUserInfo ? p.prefix + p.host + p.rest : address;
}

QString withCredentials(const QString &address, const QString &user, const QString &password)
{
    const Parts p = parse(address);
    // Without "//" there is no fixed place to insert the credentials.
    if (p.prefix.isEmpty())
        return address;
    return p.prefix + encoded(user) + QLatin1Char(':') + encoded(password) + QLatin1Char('@') + p.host + p.rest;
}

QString redact(const QString &text)
{
    QString out;
    int copied = 0;
    int from = 0;
    for (;;) {
        const int mark = text.indexOf(QLatin1String("://"), from);
        if (mark < 0)
            break;
        // Walks back over the scheme, but not into text already written to out, which would then
        // appear twice.
        int begin = mark;
        while (begin > copied && isSchemeChar(text.at(begin - 1)))
            --begin;
        int stop = mark + 3;
        while (stop < text.size() && !endsAddress(text.at(stop)))
            ++stop;
        const Parts p = parse(text.mid(begin, stop - begin));
        // An address without a password is not copied here; it goes out unchanged with the next
        // piece or the final tail.
        if (p.hasUserInfo && p.hasPassword) {
            const QString user = p.userInfo.left(p.userInfo.indexOf(QLatin1Char(':')));
            out += text.mid(copied, begin - copied) + p.prefix + user + QLatin1String(":***@") + p.host + p.rest;
            copied = stop;
        }
        // At least three characters past the mark, so each round advances and the loop ends.
        from = stop;
    }
    return out + text.mid(copied);
}

QString encodeBlanks(const QString &address)
{
    QString out;
    out.reserve(address.size());
    for (const QChar c : address) {
        // Other characters stay as they are, so an existing "%20" is not encoded a second time.
        if (c.isSpace())
            out += encoded(QString(c));
        else
            out += c;
    }
    return out;
}

} // namespace StreamAddress
