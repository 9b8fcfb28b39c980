/*
 * Splits saved camera lines into entries and builds two forms of an address: one carrying the
 * credentials for the stream, one hiding them for people and logs. The functions keep no state
 * between calls. Malformed input is not rejected: missing fields come back empty, and an address
 * without a host is handled as plain text.
 */
#include "app/cameralist.h"
#include "app/common/logcategory.h"

#include <QDebug>
#include <QRegularExpression>

namespace CameraList {

namespace {

constexpr int kGroupField = 7;

// Cuts at the first "=", so a value may hold more of them: "a=b=c" gives "b=c". A field without
// "=" is taken whole, and a missing one gives a null string.
QString valueOf(const QStringList &fields, int position)
{
    if (position >= fields.size())
        return QString();
    const QString &field = fields.at(position);
    const int eq = field.indexOf(QLatin1Char('='));
    return eq < 0 ? field : field.mid(eq + 1);
}

} // namespace

bool isEmptyList(const QStringList &lines)
{
    // A list with no lines counts as empty too, and testing that first keeps first() from being
    // called on it.
    return lines.isEmpty() || lines.first() == QLatin1String("null");
}

Entry parseLine(const QString &line)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Empty parts are dropped, so leading or doubled spaces do not shift the positions.
    const QStringList fields = line.split(space, Qt::SkipEmptyParts);
    Entry e;
    e.fieldCount = fields.size();
    e.description = valueOf(fields, 0);
    e.url = valueOf(fields, 1);
    e.user = valueOf(fields, 2);
    e.key = valueOf(fields, 3);
    e.hasGroup = fields.size() > kGroupField;
    if (e.hasGroup)
        e.group = valueOf(fields, kGroupField);
    return e;
}

QString streamAddress(const Entry &entry)
{
    QUrl url(entry.url, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        qCWarning(lcApp) << "CameraList::streamAddress" << __LINE__ << "->"
                   << "address without a host, kept without credentials:"
                   << displayAddress(entry.url);
        return entry.url;
    }
    // Both are set even when empty, so an address without credentials reads "scheme://:@host"
    // as the processor has always been given it.
    // (A null text would remove the user info instead of setting it empty.)
    const QString empty = QStringLiteral("");
    // DecodedMode takes the text literally, so a "%" typed in a password is encoded itself: "a%40"
    // becomes "a%2540", and "p@ss" becomes "p%40ss".
    url.setUserName(entry.user.isNull() ? empty : entry.user, QUrl::DecodedMode);
    url.setPassword(entry.key.isNull() ? empty : entry.key, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

QString displayAddress(const QString &address)
{
    QUrl url(address, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty()) {
        if (url.userName().isEmpty() && url.password().isEmpty())
            return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
        url.setUserInfo(QString());
        const QString plain = url.toString(QUrl::FullyEncoded);
        const int slashes = plain.indexOf(QLatin1String("//"));
        if (slashes >= 0)
            return plain.left(slashes + 2) + QLatin1String("***@") + plain.mid(slashes + 2);
        return plain;
    }
    // Not an address QUrl can take apart: hide everything up to the last "@".
    const int at = address.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return address;
    // The last "@" is the limit so that a password holding one is hidden whole: "u:p@ss@cam"
    // becomes "***@cam". A "//" before it keeps the scheme visible.
    const int slashes = address.indexOf(QLatin1String("//"));
    const int start = (slashes >= 0 && slashes < at) ? slashes + 2 : 0;
    return address.left(start) + QLatin1String("***") + address.mid(at);
}

} // namespace CameraList
