#include "link/replytext.h"

#include "link/replykeys.h"

#include <QHash>

namespace ReplyText {

QList<Frame> splitFrames(const QString &text)
{
    QList<Frame> frames;
    const int count = text.count(QLatin1Char('>'));
    for (int i = 0; i < count; ++i) {
        Frame f;
        f.text = text.section(QLatin1Char('>'), i, i);
        f.text.remove(QLatin1Char('<'));
        f.text.remove(QLatin1Char('>'));
        f.fields = f.text.split(QLatin1Char(','));
        if (!f.fields.isEmpty())
            f.key = f.fields.takeFirst();
        frames.append(f);
    }
    return frames;
}

bool mentionsTemperature(const QString &text)
{
    return text.contains(QLatin1String("temperature"));
}

bool temperatureFields(const QString &text, QStringList &fields)
{
    const QStringList parts = text.split(QLatin1Char('<'));
    if (parts.size() < 2)
        return false;
    QString body = parts.at(1);
    body.remove(QLatin1Char('>'));
    QStringList all = body.split(QLatin1Char(','));
    if (all.first() != QLatin1String("temperature"))
        return false;
    all.removeFirst();
    fields = all;
    return true;
}

QString staleKey(const QString &text)
{
    if (mentionsTemperature(text))
        return QStringLiteral("temperature");
    if (text.count(QLatin1Char('>')) != 1 || !text.endsWith(QLatin1Char('>')))
        return QString();
    const QList<Frame> frames = splitFrames(text);
    const Frame &f = frames.first();
    const ReplyKeys::Key *row = ReplyKeys::find(f.key);
    if (!row || row->namingFields < 0 || f.fields.size() < row->namingFields)
        return QString();
    return QStringList(f.fields.mid(0, row->namingFields)).join(QLatin1Char(',')).prepend(f.key + QLatin1Char(':'));
}

unsigned orderRoles(const QString &text)
{
    if (mentionsTemperature(text))
        return 0;
    constexpr unsigned all = ChoosesWall | FramesWall | FiledUnderWall | StacksWindow | FindsWindow | ListsScene;
    if (text.count(QLatin1Char('>')) != 1)
        return all;
    const QString key = text.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    // A key not known is taken as filed under the wall shown.
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    return row ? row->roles : unsigned(FiledUnderWall);
}

float temperatureCelsius(int raw)
{
    const float t = (550.0f - float(raw)) * 0.07709091f + 42.4f;
    return t > 69.0f ? 40.58f : t;
}

} // namespace ReplyText
