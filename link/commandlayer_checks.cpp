/*
 * Supplies the command senders with pieces of command text, raw board frames and argument checks.
 * The text helpers work from their arguments alone, while the wall checks read the lists in
 * Globals. A failed check reports its reason through refuse() and returns false, so a caller just
 * returns without sending.
 */
#include "link/commandlayer.h"

#include "model/globals.h"
#include "model/streamaddress.h"
#include "link/logcategory.h"

#include <QtDebug>

namespace CommandText {

QString colorKey(int key)
{
    // Each entry brings its own comma, so a caller can append the value directly: key 0 with 50
    // gives "br,50".
    static const char *const keys[] = {"br,", "bg,", "bb,", "dr,", "dg,", "db,", "dw,", "bw,", "bs,"};
    if (key < 0 || key >= int(sizeof keys / sizeof keys[0]))
        return QString();
    return QLatin1String(keys[key]);
}

QString osdHex(const QString &text)
{
    // Four hex digits go out per UTF-16 unit: "A" becomes "0041", and a character stored as a
    // surrogate pair takes eight digits.
    QString out;
    out.reserve(text.size() * 4);
    for (const QChar c : text)
        out += QString::asprintf("%04X", unsigned(c.unicode()));
    return out;
}

bool isIPv4Address(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // Three digits at most keep value below 1000, so the sum cannot overflow before the 255
        // test.
        if (part.isEmpty() || part.size() > 3)
            return false;
        int value = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + (c.unicode() - '0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

QString redactCredentials(const QString &text)
{
    return StreamAddress::redact(text);
}

quint8 boardFrameChecksum(const QByteArray &frame)
{
    unsigned sum = 0;
    // The last byte is left out because it holds the checksum itself.
    for (int i = 0; i < kBoardFrameSize - 1 && i < frame.size(); ++i)
        sum += quint8(frame.at(i));
    // Makes the whole frame add up to 0 modulo 256: a sum of 0x1F0 gives 0x100 - 0xF0 = 0x10. A
    // low byte of 0 gives 0x100, which the cast turns into 0.
    return quint8(0x100 - (sum & 0xFF));
}

QByteArray boardFrame(quint8 machineId, quint8 boardType, quint8 groupId, quint8 deviceId,
                      quint8 command, const QByteArray &data)
{
    QByteArray frame(kBoardFrameSize, '\0');
    frame[0] = char(kBoardFrameSize);
    frame[1] = char(machineId);
    frame[2] = char(boardType);
    frame[3] = char(groupId);
    frame[4] = char(deviceId);
    frame[5] = char(command);
    for (int i = 0; i < 8 && i < data.size(); ++i)
        frame[6 + i] = data.at(i);
    // Must come after the other bytes are written, since the sum covers them.
    frame[14] = char(boardFrameChecksum(frame));
    return frame;
}

} // namespace CommandText

namespace CommandCheck {

void refuse(const char *caller, const QString &why)
{
    qCWarning(lcLink).noquote() << LOG_WHERE(QString::fromLatin1(caller)) << why << "- nothing sent";
}

bool wall(int wall, const char *caller)
{
    if (wall >= 0 && wall < Globals::workinfo.size())
        return true;
    refuse(caller, QStringLiteral("wall %1 is not in the wall list (%2 walls)")
                       .arg(wall)
                       .arg(Globals::workinfo.size()));
    return false;
}

bool inputWall(int wall, const char *caller)
{
    if (wall < 0 || wall >= Globals::wallInputList.size()) {
        refuse(caller, QStringLiteral("wall %1 has no channel list (%2 lists)")
                           .arg(wall)
                           .arg(Globals::wallInputList.size()));
        return false;
    }
    // The range test above has to pass first, because this lookup uses the wall number.
    if (Globals::getInputInfoLenght(wall) <= 0) {
        refuse(caller, QStringLiteral("wall %1 has no input channels").arg(wall));
        return false;
    }
    return true;
}

bool ipv4(const QString &text, const char *caller)
{
    if (CommandText::isIPv4Address(text))
        return true;
    refuse(caller, QStringLiteral("not an IPv4 address: %1")
                       .arg(QString::fromLatin1(text.toUtf8().toPercentEncoding(" .:"))));
    return false;
}

} // namespace CommandCheck
