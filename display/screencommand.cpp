/*
 * Checks and splits command texts, supplies the built-in presets as hexadecimal text, and builds
 * the 8-byte unit frames. The functions keep no state, so they can be called in any order.
 */
#include "display/screencommand.h"

#include <QChar>
#include <QList>

namespace ScreenCommand {

Fault check(const QString &text, bool hex)
{
    // The first character that does not fit decides the fault; an empty text passes.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (hex) {
            if (!(u == ' ' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
                return Fault::NotHex;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',')
                   || c.category() == QChar::Other_Control) {
            return Fault::NotPlain;
        }
    }
    return Fault::None;
}

QStringList lines(const QString &text)
{
    QStringList out;
    for (const QString &l : text.split(QLatin1Char('\n'))) {
        // One trailing carriage return is cut, so text with CR LF line ends gives the same lines
        // as text with LF.
        QString line = l;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

QString presetText(const QString &kind, int protocol)
{
    static const char *const on[] = {
        "\xE0\x0A\x80\x80\x02\x01\x01\x1E\x28\x02",
        "\x02\x04\x2A\x2A\x50\x4F\x46\x03",
        "\xD5\xEE\xB0\x10\x01\xA8",
        "\xAA\x11\xFE\x01\x01\x10",
        "\x02\x04\x2A\x2A\x50\x4F\x46\x03",
        "00vP 0\r",
        "\xD5\x11\x9E\x10\x00\xAA",
        "\x02\x14\xB0\x04\x00\x34\x02\x01\x00\xFF",
        "J 99 9999 21845 21845 21845 55438 0\r",
    };
    static const char *const off[] = {
        "\xE0\x0A\x80\x80\x02\x01\x01\x1E\x28\x01",
        "\x02\x04\x2A\x2A\x50\x4F\x4E\x03",
        "\xD5\xEE\xB0\x10\x01\xA8",
        "\xAA\x11\xFE\x01\x01\x11",
        "\x02\x04\x2A\x2A\x50\x4F\x4E\x03",
        "00vP 1\r",
        "\xD5\x11\x9E\x10\x01\xAA",
        "\x02\x14\xB0\x04\x00\x34\x02\x00\x00\xFE",
        "J 99 9999 43690 43690 43690 55438 1\r",
    };
    // Presets 5 and 8 are ASCII text ending in a carriage return.
    static const int lengths[] = {10, 8, 6, 6, 8, 7, 6, 10, 36};
    // The three tables run in step, one entry per preset, so this bound covers them all.
    if (protocol < 0 || protocol >= int(sizeof lengths / sizeof lengths[0]))
        return QString();
    const char *bytes = kind == QLatin1String("close") ? off[protocol] : on[protocol];
    // The length comes from the table because presets 6 and 7 contain zero bytes, where a C string
    // would end early. Six bytes give twelve digits.
    return QString::fromLatin1(QByteArray(bytes, lengths[protocol]).toHex());
}

} // namespace ScreenCommand

namespace UnitFrame {

QByteArray key(quint8 first, quint8 second)
{
    // Filled with FF first, so bytes 5 to 7 need no assignment.
    QByteArray f(8, char(0xFF));
    f[0] = char(0x80);
    f[1] = char(0x89);
    f[2] = char(first);
    f[3] = char(second);
    f[4] = char(0x01);
    return f;
}

QByteArray function(quint8 code, quint8 arg)
{
    // Bytes 4 to 7 keep the FF fill; selecting unit 3 gives 80 74 19 03 FF FF FF FF.
    QByteArray f(8, char(0xFF));
    f[0] = char(0x80);
    f[1] = char(0x74);
    f[2] = char(code);
    f[3] = char(arg);
    return f;
}

} // namespace UnitFrame
