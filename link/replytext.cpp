#include "link/replytext.h"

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

float temperatureCelsius(int raw)
{
    const float t = (550.0f - float(raw)) * 0.07709091f + 42.4f;
    return t > 69.0f ? 40.58f : t;
}

} // namespace ReplyText
