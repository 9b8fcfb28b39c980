#include "link/replytext.h"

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
    // Keys whose reply restates the whole of one thing, and the leading fields that name it.
    // Left out, so every frame is kept: "winstate" (a list of some windows only), "board" (each
    // answer counts), "winid" and "wininfo", "webpreviewcfg" (stored by arrival, not by the
    // position it names), and keys not known.
    static const QHash<QString, int> naming = {
        {QStringLiteral("linkstate"), 0},      {QStringLiteral("inputstate"), 1},
        {QStringLiteral("websplitnum"), 1},    {QStringLiteral("matrix"), 2},
        {QStringLiteral("webinputmain"), 4},   {QStringLiteral("webscreennum"), 2},
        {QStringLiteral("webscrproperty"), 1}, {QStringLiteral("webuserpanel"), 0},
        {QStringLiteral("webpiccfg"), 2},      {QStringLiteral("webbannercfg"), 2},
        {QStringLiteral("webscreenctrl"), 0},  {QStringLiteral("webcbdproperty"), 2},
        {QStringLiteral("webcurrensplit"), 1}, {QStringLiteral("webmode"), 3},
        {QStringLiteral("windata"), 1},
    };
    if (text.count(QLatin1Char('>')) != 1 || !text.endsWith(QLatin1Char('>')))
        return QString();
    const QList<Frame> frames = splitFrames(text);
    const Frame &f = frames.first();
    const auto it = naming.constFind(f.key);
    if (it == naming.constEnd() || f.fields.size() < it.value())
        return QString();
    return QStringList(f.fields.mid(0, it.value())).join(QLatin1Char(',')).prepend(f.key + QLatin1Char(':'));
}

unsigned orderRoles(const QString &text)
{
    if (mentionsTemperature(text))
        return 0;
    constexpr unsigned all = ChoosesWall | FramesWall | FiledUnderWall | StacksWindow | FindsWindow | ListsScene;
    if (text.count(QLatin1Char('>')) != 1)
        return all;
    const QString key = text.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    static const QHash<QString, unsigned> roles = {
        {QStringLiteral("linkstate"), 0},
        {QStringLiteral("winid"), 0},
        {QStringLiteral("wininfo"), 0},
        {QStringLiteral("webcurrensplit"), ChoosesWall},
        {QStringLiteral("websplitnum"), ChoosesWall},
        {QStringLiteral("webscreennum"), FramesWall | FiledUnderWall},
        {QStringLiteral("matrix"), FramesWall | FiledUnderWall},
        {QStringLiteral("windata"), FiledUnderWall | StacksWindow | FindsWindow},
        {QStringLiteral("winstate"), FiledUnderWall | FindsWindow},
        {QStringLiteral("webmode"), FiledUnderWall | ListsScene},
    };
    // Any other reply, a key not known included, is taken as filed under the wall shown.
    return roles.value(key, FiledUnderWall);
}

float temperatureCelsius(int raw)
{
    const float t = (550.0f - float(raw)) * 0.07709091f + 42.4f;
    return t > 69.0f ? 40.58f : t;
}

} // namespace ReplyText
