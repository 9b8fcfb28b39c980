#include "link/replytext.h"

#include "link/replykeys.h"
#include "link/replyrecords.h"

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

Standing standing(const QString &text)
{
    Standing s;
    if (mentionsTemperature(text)) {
        s.key = QStringLiteral("temperature");
        return s;
    }
    constexpr unsigned all = ChoosesWall | FramesWall | FiledUnderWall | StacksWindow | FindsWindow | ListsScene
        | ReadsFrame;
    if (text.count(QLatin1Char('>')) != 1) {
        s.roles = all;
        return s;
    }
    const QList<Frame> frames = splitFrames(text);
    const Frame &f = frames.first();
    const ReplyKeys::Key *row = ReplyKeys::find(f.key);
    // A key not known is taken as filed under the wall shown.
    s.roles = row ? row->roles : unsigned(FiledUnderWall);
    if (!row)
        return s;
    // Text after the frame's end is not read, but such a text restates nothing.
    const bool whole = text.endsWith(QLatin1Char('>'));
    QString named;
    if (row->windowField >= 0) {
        // Only a frame the window takes names windows, or restates one.
        const Reply::QuietRefusals quiet;
        if (!row->parses(f.fields))
            return s;
        if (row->windowStep > 0) {
            for (int i = row->windowField; i < f.fields.size(); i += row->windowStep)
                s.names.append(f.fields.at(i).toInt());
            return s;
        }
        const int window = f.fields.at(row->windowField).toInt();
        const int group = row->groupField >= 0 ? f.fields.at(row->groupField).toInt() : 0;
        if (group >= Reply::kFirstGroup && group <= Reply::kLastGroup) {
            // Its opens go back to the processor and it reads the group's other windows.
            s.roles |= FindsWindow;
            s.names.append(window);
            return s;
        }
        if (!whole)
            return s;
        s.window = window;
        named = QString::number(window);
    } else {
        if (!whole || row->namingFields < 0 || f.fields.size() < row->namingFields)
            return s;
        if (row->wholeCounts[0] > 0) {
            // Only an answer of a count that writes its block whole restates it.
            const int n = f.fields.size();
            if (n != row->wholeCounts[0] && n != row->wholeCounts[1])
                return s;
            named = QString::number(n) + QLatin1Char('#');
        }
        named += QStringList(f.fields.mid(0, row->namingFields)).join(QLatin1Char(','));
    }
    s.key = f.key + QLatin1Char(':') + named;
    return s;
}

float temperatureCelsius(int raw)
{
    const float t = (550.0f - float(raw)) * 0.07709091f + 42.4f;
    return t > 69.0f ? 40.58f : t;
}

} // namespace ReplyText
