/*
 * Splits address text at its dots and joins the parts again as a canonical address or a gateway;
 * an empty result marks unusable text, except in gatewayFromNumbers(), which answers any text.
 */
#include "users/addressfield.h"

#include "link/commandlayer.h"

#include <QStringList>

namespace AddressField {

const QString kInputMask = QStringLiteral("###.###.###.###");

QString canonical(const QString &text)
{
    if (!CommandText::isIPv4Address(text))
        return QString();
    QStringList parts = text.split(QLatin1Char('.'));
    // toInt() reads base 10 whatever the leading zeros, so "003" becomes "3".
    for (QString &part : parts)
        part = QString::number(part.toInt());
    return parts.join(QLatin1Char('.'));
}

QString gatewayFromNumbers(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    int value[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int v = parts.at(i).toInt(&ok, 10);
        value[i] = ok ? v : 0;
    }
    return QStringLiteral("%1.%2.%3.1").arg(value[0]).arg(value[1]).arg(value[2]);
}

QString gatewayFromText(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return QString();
    return QStringLiteral("%1.%2.%3.1").arg(parts.at(0), parts.at(1), parts.at(2));
}

} // namespace AddressField
