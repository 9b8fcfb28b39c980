/*
 * Formats numbers, flags and names as fields and joins them into command texts, and decodes hex
 * names back into strings. Callers pass a prefix and a list; build adds the commas between fields
 * and the closing bracket.
 */
#include "link/commandlayer.h"
#include "link/logcategory.h"

#include <QtDebug>

namespace CommandText {

QString number(int value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString real(double value)
{
    // Six significant digits: 1.5 stays "1.5", but 1234567 becomes "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString hexByte(int value)
{
    // Keeps the low eight bits: 300 gives "2C" and -1 gives "FF".
    return QString::asprintf("%02X", unsigned(value) & 0xFFu);
}

QString hexCount(int value)
{
    // Keeps the low sixteen bits: 70000 gives "1170".
    return QString::asprintf("%04X", unsigned(value) & 0xFFFFu);
}

QString build(const char *prefix, const QStringList &fields)
{
    return QLatin1String(prefix) + fields.join(QLatin1Char(',')) + QLatin1Char('>');
}

QString build(const char *prefix, std::initializer_list<int> fields)
{
    QStringList list;
    list.reserve(int(fields.size()));
    for (int v : fields)
        list.append(QString::number(v));
    return build(prefix, list);
}

bool isPlainText(const QString &text)
{
    // These characters would split or end a command text. An empty text passes.
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool checkPlainText(const QString &text, const char *caller)
{
    if (isPlainText(text))
        return true;
    // Percent-encoding keeps control characters out of the log; blanks stay readable.
    qCWarning(lcLink).noquote() << QString::fromLatin1(caller) << "-> text refused, it holds \"<\", \">\", \",\" "
                            "or a control character:" << text.toUtf8().toPercentEncoding(" ");
    return false;
}

} // namespace CommandText

QString Commandlayer::stringToUnicode(const QString &text)
{
    QString out;
    // Four digits per UTF-16 unit; a character outside the basic plane takes eight.
    out.reserve(text.size() * 4);
    for (const QChar c : text)
        out += QString::asprintf("%04x", unsigned(c.unicode()));
    return out;
}

namespace {
// Strict: no sign, blank or "0x" inside a group.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

QString Commandlayer::unicodeToString(const QString &hex)
{
    // Leftover digits are dropped: ten digits give two units.
    int units = hex.size() / 4;
    if (units > kMaxUnicodeUnits) {
        qCDebug(lcLink) << LOG_WHERE("Commandlayer::unicodeToString") << units << "units, decoding the first"
                 << kMaxUnicodeUnits;
        units = kMaxUnicodeUnits;
    }
    QString out;
    out.reserve(units);
    for (int i = 0; i < units; ++i) {
        ushort unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(hex.at(i * 4 + k));
            if (d < 0) {
                // One bad digit turns its group into U+0000, and later groups keep their place:
                // "0041zz420043" gives A, U+0000, C.
                unit = 0;
                break;
            }
            unit = ushort((unit << 4) | d);
        }
        out.append(QChar(unit));
    }
    return out;
}
