/*
 * Finds the group tag in a drag text and picks window inputs by field position behind it.
 */
#include "wall/groupdroptext.h"

#include <QStringList>

namespace GroupDropText {

namespace {

const QString kGroupTag = QStringLiteral(",InputGroup_");

} // namespace

std::optional<QList<int>> inputs(const QString &text, int windowCount)
{
    const int tag = text.indexOf(kGroupTag);
    if (tag < 0)
        return QList<int>{text.section(QLatin1Char('_'), 0, 0).toInt()};

    // Fields from "InputGroup" on; the "_" that ends the text closes the last field.
    QStringList fields = text.mid(tag + 1).split(QLatin1Char('_'));
    if (fields.size() > 1 && fields.last().isEmpty())
        fields.removeLast();
    const bool allFour = windowCount > 2;
    // Field 0 is the word "InputGroup", so reading up to field 4 takes five fields.
    if (fields.size() < (allFour ? 5 : 6))
        return std::nullopt;

    const auto field = [&fields](int k) { return fields.at(k).toInt(); };
    // Channels 9 to 12 with 11 dragged: 11 - 9 = 2, giving 11, 12, 9, 10.
    if (allFour || field(5) - field(1) < 2)
        return QList<int>{field(1), field(2), field(3), field(4)};
    return QList<int>{field(3), field(4), field(1), field(2)};
}

} // namespace GroupDropText
