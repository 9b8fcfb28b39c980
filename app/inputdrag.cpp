/*
 * Builds the text carried by a drag out of the input trees. dragText looks at the record's source
 * kind: an ordinary input gets inputText, made from the item's columns, and one of the grouped
 * kind gets groupText. That function asks dpIndexGroup for the partners' list positions, turns
 * them into input numbers, sorts them and appends the dragged input's own index. The functions
 * keep no state, so equal arguments give equal text.
 */
#include "app/inputdrag.h"

#include "widgets/dragformats.h"

namespace InputDrag {

const char *const mimeFormat = DragFormat::kInput;

QByteArray mimeData()
{
    return QByteArrayLiteral("Channel");
}

// The parts 4, empty and 5 with separator "_" give "_4_5_"; without any non-empty part the result
// is a single "_".
QString strFormatJoin(const QStringList &list, const QString &separator)
{
    QString text = QStringLiteral("_");
    for (const QString &part : list) {
        if (!part.isEmpty())
            text += part + separator;
    }
    return text;
}

// Counts the inputs of the grouped kind up to and including the match to find its place in the
// group. If positions 4 to 7 are the first such inputs and index 5 sits at position 5, count is 2,
// member is 1 and the result is "5__4__6__7".
QString dpIndexGroup(const QList<InputInfo> &wallInputs, int groupSize, int index)
{
    QString result = QString::number(index) + QStringLiteral("__");
    int count = 0;
    int position = -1;
    for (int i = 0; i < wallInputs.size(); ++i) {
        if (wallInputs.at(i).source == groupSourceKind)
            ++count;
        if (wallInputs.at(i).index == index) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return result;

    // C++ remainder keeps the dividend's sign: no DP input before the match gives -1, no member.
    const int member = (count - 1) % groupSize;
    QList<int> others;
    if (groupSize == 4) {
        // Partners are taken as neighbouring positions. One may lie past the end of the list or be
        // of another kind; groupText checks for both.
        switch (member) {
        case 0: others = {position + 1, position + 2, position + 3}; break;
        case 1: others = {position - 1, position + 1, position + 2}; break;
        case 2: others = {position - 2, position - 1, position + 1}; break;
        case 3: others = {position - 3, position - 2, position - 1}; break;
        default: break;
        }
    } else if (groupSize == 2) {
        if (member == 0)
            others = {position + 1};
        else if (member == 1)
            others = {position - 1};
    }
    QStringList parts;
    for (int p : others)
        parts << QString::number(p);
    return result + parts.join(QStringLiteral("__"));
}

static QString column(const QStringList &columns, int i)
{
    // A missing column counts as empty, so the underscores stay in place and later fields do not
    // shift.
    return i < columns.size() ? columns.at(i) : QString();
}

QString inputText(const QStringList &columns)
{
    return column(columns, 1) + QLatin1Char('_') + column(columns, 2) + QLatin1Char('_') + column(columns, 3);
}

QString groupText(const QStringList &columns, int index, const QList<InputInfo> &wallInputs)
{
    const QString own = column(columns, 1);
    QString text = inputText(columns) + QStringLiteral(",InputGroup_") + own + QLatin1Char('_');

    QStringList members = dpIndexGroup(wallInputs, 4, index).split(QStringLiteral("__"), Qt::KeepEmptyParts);
    // Text order, which puts "10" before "9". It decides which partners are met before
    // substitution starts; the order in the final text comes from the numeric sort below.
    members.sort(Qt::CaseSensitive);
    // Once an enabled partner of another kind is met, the rest of the group stands in as the
    // dragged input itself.
    bool substitute = false;
    for (const QString &member : members) {
        const int k = member.toInt();
        // The dragged input already stands at the head of the group, written from its column 1.
        if (k == index)
            continue;
        if (k >= 0 && k < wallInputs.size()) {
            const InputInfo &partner = wallInputs.at(k);
            if (partner.source == groupSourceKind && !substitute) {
                // The member is a list position, but the text carries the index of the record
                // found there.
                text += QString::number(partner.index);
            } else {
                text += own;
                if (partner.state)
                    substitute = true;
            }
        } else {
            text += own;
        }
        text += QLatin1Char('_');
    }

    const QString marker = QStringLiteral("InputGroup_");
    const int cut = text.indexOf(marker);
    const QString head = text.left(cut);
    // The trailing "_" leaves an empty last part. It sorts as 0 ahead of the positive numbers, and
    // strFormatJoin drops it.
    QStringList values = text.mid(cut + marker.size()).split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // Numeric bubble sort; an empty part counts as 0 and keeps its empty text.
    for (int pass = 0; pass < values.size(); ++pass) {
        for (int j = 0; j < values.size() - pass - 1; ++j) {
            const int a = values.at(j).toInt();
            if (a > values.at(j + 1).toInt()) {
                values[j] = values.at(j + 1);
                values[j + 1] = QString::number(a);
            }
        }
    }
    // For input 5 the parts 5, 4, 6, 7 become "_4_5_6_7_"; with the head "5_-1_," and the closing
    // index this gives "5_-1_,InputGroup_4_5_6_7_5_".
    return head + QStringLiteral("InputGroup") + strFormatJoin(values, QStringLiteral("_"))
        + QString::number(index) + QLatin1Char('_');
}

QString dragText(const QStringList &columns, const InputInfo &record, const QList<InputInfo> &wallInputs)
{
    if (record.source == groupSourceKind)
        return groupText(columns, record.index, wallInputs);
    return inputText(columns);
}

} // namespace InputDrag
