/*
 * Matches answers to queries by reducing both to the same identifier and counting how many of each
 * are owed. asked() raises the count and take() lowers it.
 */
#include "app/syncanswers.h"

#include "link/replykeys.h"

namespace {

int echoedFields(const QString &key)
{
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    return row && row->echoedFields > 0 ? row->echoedFields : -1;
}

} // namespace

QString SyncAnswers::ofQuery(const QString &query)
{
    const QLatin1String verb("<webget,");
    if (!query.startsWith(verb) || !query.endsWith(QLatin1Char('>')))
        return QString();
    // "<webget,matrix,1,0>" loses its 8 leading characters and the closing bracket, leaving
    // "matrix,1,0" to split.
    const QStringList parts = query.mid(verb.size(), query.size() - verb.size() - 1).split(QLatin1Char(','));
    return ofAnswer(parts.first(), parts.mid(1));
}

QString SyncAnswers::ofAnswer(const QString &key, const QStringList &fields)
{
    const int n = echoedFields(key);
    if (n < 0 || fields.size() < n)
        return QString();
    QStringList id{key};
    for (int i = 0; i < n; ++i) {
        // Numbers as numbers: " 01" answers 1.
        bool number = false;
        const int value = fields.at(i).trimmed().toInt(&number);
        id.append(number ? QString::number(value) : fields.at(i));
    }
    return id.join(QLatin1Char(','));
}

void SyncAnswers::asked(const QString &query)
{
    const QString id = ofQuery(query);
    if (!id.isEmpty())
        ++m_owed[id];
}

bool SyncAnswers::take(const QString &key, const QStringList &fields)
{
    // An answer without an identifier finds nothing, since asked() stores no empty one.
    const auto owed = m_owed.find(ofAnswer(key, fields));
    if (owed == m_owed.end())
        return false;
    // The same query sent twice is owed two answers; the entry goes with the second, so a third is
    // refused.
    if (--owed.value() == 0)
        m_owed.erase(owed);
    return true;
}
