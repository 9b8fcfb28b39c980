#include "model/sheetrules.h"

#include <QStringList>

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The sheet without its comments; false when a comment or a string is left open.
bool withoutComments(const QString &sheet, QString &out)
{
    out.reserve(sheet.size());
    QChar quote;
    for (int i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet.at(i);
        if (!quote.isNull()) {
            out += c;
            if (c == QLatin1Char('\\') && i + 1 < sheet.size())
                out += sheet.at(++i);
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < sheet.size() && sheet.at(i + 1) == QLatin1Char('*')) {
            const int end = sheet.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            i = end + 1;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        out += c;
    }
    return quote.isNull();
}

// Splits at separators outside brackets, parentheses and quotes.
QStringList splitOutside(const QString &text, bool atComma)
{
    QStringList parts;
    QString part;
    int depth = 0;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            part += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        else if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(']') || c == QLatin1Char(')')) && depth > 0)
            --depth;
        const bool separator = depth == 0
            && (atComma ? c == QLatin1Char(',')
                        : (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') || c == QLatin1Char('~')));
        if (separator) {
            if (!part.trimmed().isEmpty())
                parts.append(part.trimmed());
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.trimmed().isEmpty())
        parts.append(part.trimmed());
    return parts;
}

// One step of a selector, such as QWidget#Work:hover or .QPushButton[flat="true"].
bool stepCanMatch(const QString &step, const QSet<QString> &types, const QSet<QString> &names)
{
    int i = 0;
    const auto readName = [&step, &i]() {
        const int from = i;
        while (i < step.size() && isNameChar(step.at(i)))
            ++i;
        return step.mid(from, i - from).toLower();
    };
    if (i < step.size() && step.at(i) == QLatin1Char('*')) {
        ++i;
    } else if (i < step.size() && isNameChar(step.at(i))) {
        if (!types.contains(readName()))
            return false;
    }
    while (i < step.size()) {
        const QChar c = step.at(i++);
        if (c == QLatin1Char('#')) {
            if (!names.contains(readName()))
                return false;
        } else if (c == QLatin1Char('.')) {
            if (!types.contains(readName()))
                return false;
        } else if (c == QLatin1Char(':')) {
            if (i < step.size() && step.at(i) == QLatin1Char(':'))
                ++i;
            if (i < step.size() && step.at(i) == QLatin1Char('!'))
                ++i;
            readName();
        } else if (c == QLatin1Char('[')) {
            QChar quote;
            while (i < step.size() && (!quote.isNull() || step.at(i) != QLatin1Char(']'))) {
                const QChar d = step.at(i++);
                if (!quote.isNull() && d == quote)
                    quote = QChar();
                else if (quote.isNull() && (d == QLatin1Char('"') || d == QLatin1Char('\'')))
                    quote = d;
            }
            ++i;
        }
    }
    return true;
}

bool selectorsCanMatch(const QString &selectors, const QSet<QString> &types, const QSet<QString> &names)
{
    for (const QString &selector : splitOutside(selectors, true)) {
        bool all = true;
        for (const QString &step : splitOutside(selector, false))
            all = all && stepCanMatch(step, types, names);
        if (all)
            return true;
    }
    return false;
}

QSet<QString> lowered(const QSet<QString> &names)
{
    QSet<QString> out;
    out.reserve(names.size());
    for (const QString &name : names)
        out.insert(name.toLower());
    return out;
}

} // namespace

QString sheetRulesFor(const QString &sheet, const QSet<QString> &typeNames, const QSet<QString> &objectNames)
{
    QString text;
    if (!withoutComments(sheet, text))
        return sheet;
    const QSet<QString> types = lowered(typeNames);
    const QSet<QString> names = lowered(objectNames);

    QString out;
    int i = 0;
    while (true) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            if (!text.midRef(i).trimmed().isEmpty())
                return sheet;
            break;
        }
        const QString selectors = text.mid(i, open - i);
        if (selectors.contains(QLatin1Char('}')) || selectors.contains(QLatin1Char('@'))
            || selectors.trimmed().isEmpty())
            return sheet;
        // Declarations end at the first closing brace outside quotes.
        int close = -1;
        QChar quote;
        for (int k = open + 1; k < text.size(); ++k) {
            const QChar c = text.at(k);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('{')) {
                return sheet;
            } else if (c == QLatin1Char('}')) {
                close = k;
                break;
            }
        }
        if (close < 0)
            return sheet;
        if (selectorsCanMatch(selectors, types, names)) {
            out += text.midRef(i, close + 1 - i).trimmed();
            out += QLatin1Char('\n');
        }
        i = close + 1;
    }
    return out;
}
