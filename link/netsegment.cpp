/*
 * Trims and validates both addresses, then compares their first three parts as numbers; the last
 * part never affects the result.
 */
#include "link/netsegment.h"

#include "link/commandlayer.h"

#include <QStringList>

namespace NetSegment {

Result compare(const QString &device, const QString &card)
{
    const QString a = device.trimmed();
    const QString b = card.trimmed();
    // The loop's at(i) relies on this check: a shorter split would be out of range.
    if (!CommandText::isIPv4Address(a) || !CommandText::isIPv4Address(b))
        return Unknown;
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    // Compared as numbers: "192.168.003.1" is in 192.168.3.x.
    for (int i = 0; i < 3; ++i) {
        if (pa.at(i).toInt() != pb.at(i).toInt())
            return Different;
    }
    return Same;
}

} // namespace NetSegment
