/*
 * Cuts a style sheet down to the rules that could touch a given set of widgets. The comments go
 * first; then the text is walked rule by rule, and the part before each opening brace is split
 * into selectors and steps that are tested against lower-cased name sets. The test leans towards
 * keeping: states, attributes and the relation between steps are not checked. Text that the walk
 * cannot follow makes it hand back the caller's sheet untouched.
 */
#include "model/sheetrules.h"

#include <QVector>

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Index of the closing quote of the string opened at from, or -1.
int stringEnd(const QString &text, int from)
{
    const QChar quote = text.at(from);
    // A backslash takes the next character with it, so the middle quote in "a\"b" does not end the
    // string.
    for (int i = from + 1; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == quote)
            return i;
    }
    return -1;
}

// The sheet without its comments; false when a comment or a string is left open.
bool withoutComments(const QString &sheet, QString &out)
{
    if (!sheet.contains(QLatin1String("/*"))) {
        out = sheet;
        return true;
    }
    out.reserve(sheet.size());
    int copied = 0;
    for (int i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet.at(i);
        if (isQuote(c)) {
            i = stringEnd(sheet, i);
            if (i < 0)
                return false;
        } else if (c == QLatin1Char('/') && i + 1 < sheet.size() && sheet.at(i + 1) == QLatin1Char('*')) {
            const int end = sheet.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            out.append(sheet.constData() + copied, i - copied);
            out += QLatin1Char(' ');
            copied = end + 2;
            i = end + 1;
        }
    }
    out.append(sheet.constData() + copied, sheet.size() - copied);
    return true;
}

struct Span
{
    int from;
    int to; // one past the end
};

// Splits [from, to) at separators outside brackets, parentheses and quotes; empty parts dropped.
QVector<Span> splitOutside(const QString &text, Span span, bool atComma)
{
    QVector<Span> parts;
    int depth = 0;
    int start = span.from;
    // Trims the part ending before at and keeps it if anything is left. "A > B" has three
    // separators, yet yields just A and B.
    const auto close = [&parts, &start, &text](int at) {
        while (start < at && text.at(start).isSpace())
            ++start;
        int end = at;
        while (end > start && text.at(end - 1).isSpace())
            --end;
        if (end > start)
            parts.append({start, end});
        start = at + 1;
    };
    for (int i = span.from; i < span.to; ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            const int end = stringEnd(text, i);
            // A quote that does not close within the span swallows the rest of it, so the last
            // part stays unsplit.
            i = end < 0 || end >= span.to ? span.to - 1 : end;
            continue;
        }
        // Depth holds [class~="x"] together, although ~ separates steps outside brackets.
        if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(']') || c == QLatin1Char(')')) && depth > 0)
            --depth;
        else if (depth == 0
                 && (atComma ? c == QLatin1Char(',')
                             : (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+')
                                || c == QLatin1Char('~'))))
            close(i);
    }
    close(span.to);
    return parts;
}

// One step of a selector, such as QWidget#Work:hover or .QPushButton[flat="true"].
bool stepCanMatch(const QString &text, Span step, const QSet<QString> &types, const QSet<QString> &names)
{
    int i = step.from;
    const auto readName = [&text, &i, &step]() {
        const int from = i;
        while (i < step.to && isNameChar(text.at(i)))
            ++i;
        return text.mid(from, i - from).toLower();
    };
    // Reading here needs a step of at least one character, which holds because splitOutside drops
    // empty parts.
    if (text.at(i) == QLatin1Char('*')) {
        ++i;
    } else if (isNameChar(text.at(i))) {
        if (!types.contains(readName()))
            return false;
    }
    while (i < step.to) {
        const QChar c = text.at(i++);
        if (c == QLatin1Char('#')) {
            if (!names.contains(readName()))
                return false;
        } else if (c == QLatin1Char('.')) {
            // Qt matches .QFrame to that exact class, but types also holds base classes, so this
            // can keep a rule that matches nothing.
            if (!types.contains(readName()))
                return false;
        } else if (c == QLatin1Char(':')) {
            // Covers :hover, ::indicator and :!checked. The name is read only to get past it,
            // since a state can change while the widget lives.
            while (i < step.to && (text.at(i) == QLatin1Char(':') || text.at(i) == QLatin1Char('!')))
                ++i;
            readName();
        } else if (c == QLatin1Char('[')) {
            while (i < step.to && text.at(i) != QLatin1Char(']')) {
                // A quoted value may itself contain a closing bracket, so it is skipped as a unit.
                if (isQuote(text.at(i))) {
                    const int end = stringEnd(text, i);
                    i = end < 0 ? step.to : end;
                }
                ++i;
            }
            ++i;
        }
    }
    return true;
}

bool selectorsCanMatch(const QString &text, Span selectors, const QSet<QString> &types,
                       const QSet<QString> &names)
{
    // One passing selector keeps the whole rule, but each of its steps must pass. "QDialog QLabel"
    // needs both types listed, so the sets must cover the widgets' ancestors too.
    for (const Span &selector : splitOutside(text, selectors, true)) {
        // A selector without steps, such as a lone >, stays true and keeps the rule.
        bool all = true;
        for (const Span &step : splitOutside(text, selector, false)) {
            if (!stepCanMatch(text, step, types, names)) {
                all = false;
                break;
            }
        }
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
    out.reserve(text.size());
    int i = 0;
    while (true) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            // Only white space may follow the last rule.
            if (!text.midRef(i).trimmed().isEmpty())
                return sheet;
            break;
        }
        const QStringRef selectors = text.midRef(i, open - i);
        // A stray closing brace, an at-rule or a body without selectors means the split cannot be
        // relied on.
        if (selectors.contains(QLatin1Char('}')) || selectors.contains(QLatin1Char('@'))
            || selectors.trimmed().isEmpty())
            return sheet;
        // Declarations end at the first closing brace outside quotes.
        int close = text.indexOf(QLatin1Char('}'), open + 1);
        const QStringRef body = text.midRef(open + 1, close < 0 ? -1 : close - open - 1);
        // Quotes or a second opening brace make the quick search unreliable: in content: "}" the
        // first brace belongs to the string. Clearing close starts the character scan below, which
        // otherwise does not run.
        if (close < 0 || body.contains(QLatin1Char('"')) || body.contains(QLatin1Char('\''))
            || body.contains(QLatin1Char('{')))
            close = -1;
        for (int k = open + 1; k < text.size() && close < 0; ++k) {
            const QChar c = text.at(k);
            if (isQuote(c)) {
                k = stringEnd(text, k);
                if (k < 0)
                    return sheet;
            } else if (c == QLatin1Char('{')) {
                return sheet;
            } else if (c == QLatin1Char('}')) {
                close = k;
            }
        }
        if (close < 0)
            return sheet;
        // The span starts right after the previous rule, so it can begin with white space, which
        // the splitting and trimmed() both remove.
        if (selectorsCanMatch(text, {i, open}, types, names)) {
            out += text.midRef(i, close + 1 - i).trimmed();
            out += QLatin1Char('\n');
        }
        i = close + 1;
    }
    return out;
}
