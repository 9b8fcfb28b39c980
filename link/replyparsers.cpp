// Parsers of the main window's and the canvas's replies: temperature, link state, window state
// and data, scene and current-wall answers, input state.
#include "link/replyrecords.h"
#include "link/replyparsers_p.h"
#include "link/replykeys.h"
#include "link/replytext.h"

#include <functional>
#include <utility>

namespace Reply {

using Detail::Frame;
using Detail::parse;

// Field 1 must be a strict decimal number, because a misread value would otherwise be turned into
// a plausible temperature. Field 0 counts towards the needed fields but is not read.
std::optional<Temperature> temperature(const QStringList &fields)
{
    return parse<Temperature>(fields, "Reply::temperature", kTemperatureFields,
                              [](const Frame &f, Temperature &r) {
        if (!f.number(1, &r.raw))
            return false;
        r.celsius = ReplyText::temperatureCelsius(r.raw);
        return true;
    });
}

std::optional<LinkStateRecord> linkState(const QStringList &fields)
{
    const Frame f(fields, "Reply::linkState");
    // This has to come before text(0), which reads the list with at() and requires the index to
    // exist.
    if (!f.has(1))
        return std::nullopt;
    const QString kind = f.text(0);
    LinkStateRecord r;
    if (kind == QLatin1String("serialport"))
        r.kind = LinkKind::SerialPort;
    else if (kind == QLatin1String("network"))
        r.kind = LinkKind::Network;
    else if (kind == QLatin1String("disconnect"))
        r.kind = LinkKind::Disconnected;
    else {
        // Only the first 32 characters of the unknown word go into the log line, so a garbled
        // frame can't flood the log.
        f.refuse(QStringLiteral("unknown link state %1").arg(kind.left(32)));
        return std::nullopt;
    }
    return r;
}

// The frame is a window count followed by an id and a state for each window. Fields 2, 5, 1, 7, 0
// give n = 2 and four further fields, so the windows are (5, 1) and (7, 0). A count of 0 with
// nothing after it is accepted as an empty list.
std::optional<WinState> winState(const QStringList &fields)
{
    const Frame f(fields, "Reply::winState");
    if (!f.has(1))
        return std::nullopt;
    // All fields are converted before the first one is trusted as a count, so one field that is
    // not a number refuses the whole frame and no partial list gets out.
    QVector<int> v(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        if (!f.number(i, &v[i]))
            return std::nullopt;
    }
    // Held in 64 bits so that 2 * n can't overflow for a huge count sent in the frame. Once the
    // count matches the number of fields, it is small enough for the int casts below.
    const qint64 n = v.at(0);
    if (n < 0 || qint64(fields.size() - 1) != 2 * n) {
        f.refuse(QStringLiteral("window count %1 does not match %2 fields").arg(n).arg(fields.size() - 1));
        return std::nullopt;
    }
    WinState r;
    r.windows.reserve(int(n));
    for (int i = 0; i < int(n); ++i)
        r.windows.append(WinStateEntry{v.at(1 + 2 * i), v.at(2 + 2 * i)});
    return r;
}

// Accepts whatever fields come, even none. The engaged optional is itself the answer, as the
// record has no members.
std::optional<WinId> winId(const QStringList &)
{
    return WinId{};
}

std::optional<WinInfo> winInfo(const QStringList &)
{
    return WinInfo{};
}

std::optional<InputState> inputState(const QStringList &fields)
{
    return parse<InputState>(fields, "Reply::inputState", kInputStateFields,
                             [](const Frame &f, InputState &r) {
        // The chain stops at the first failure, so a refused frame gives one log line, and the
        // sign of the channel is tested only once it was read as a number. The state is passed on
        // without a range check.
        return f.number(0, &r.channel) && f.number(1, &r.state) && f.index(r.channel, "input");
    });
}

std::optional<WebCurrenSplit> webCurrenSplit(const QStringList &fields)
{
    return parse<WebCurrenSplit>(fields, "Reply::webCurrenSplit", kWebCurrenSplitFields,
                                 [](const Frame &f, WebCurrenSplit &r) {
        return f.number(1, &r.wall) && f.index(r.wall, "wall");
    });
}

std::optional<WebMode> webMode(const QStringList &fields)
{
    return parse<WebMode>(fields, "Reply::webMode", kWebModeFields, [](const Frame &f, WebMode &r) {
        int scene = 0;
        int present = 0;
        // All three numbers must be valid even for an empty slot, although the scene number is
        // then not used.
        if (!f.number(1, &r.wall) || !f.number(2, &scene) || !f.number(3, &present) || !f.index(r.wall, "wall"))
            return false;
        // For an empty slot the record keeps scene 0 and an empty name, and the sign of the scene
        // field is not checked. A caller has to look at present before it uses scene.
        r.present = present != 0;
        if (!r.present)
            return true;
        r.scene = scene;
        r.hexName = f.text(4);
        return f.index(scene, "scene");
    });
}

std::optional<WinData> winData(const QStringList &fields)
{
    const Frame f(fields, "Reply::winData");
    if (!f.has(kWinDataFields))
        return std::nullopt;
    int v[7] = {};
    // Where each value of v comes from: window index, input, the four edges in v[2] to v[5], then
    // the group from field 12. Changing the order here means changing the reads of v below.
    const int positions[7] = {0, 1, 4, 5, 6, 7, 12};
    for (int i = 0; i < 7; ++i) {
        if (!f.number(positions[i], &v[i]))
            return std::nullopt;
    }
    // 64-bit copies, because right - left + 1 for edges 0 and INT_MAX would overflow an int in the
    // size check below.
    const qint64 left = v[2], top = v[3], right = v[4], bottom = v[5];
    // Equal edges count as empty too: left 5 with right 5 is refused, left 5 with right 6 gives a
    // window two pixels wide.
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || right - left <= 0 || bottom - top <= 0) {
        f.refuse(QStringLiteral("window %1,%2 .. %3,%4 is empty or negative")
                     .arg(left).arg(top).arg(right).arg(bottom));
        return std::nullopt;
    }
    // Width and height are right - left + 1: one past INT_MAX does not fit a QRect.
    if (right - left + 1 > INT_MAX || bottom - top + 1 > INT_MAX) {
        f.refuse(QStringLiteral("window %1,%2 .. %3,%4 is too large").arg(left).arg(top).arg(right).arg(bottom));
        return std::nullopt;
    }
    WinData r;
    r.winIndex = v[0];
    r.input = v[1];
    // From the corners: QRect(x, y, w, h) adds x + w before taking one off, past INT_MAX.
    r.rect = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
    // Stored as sent, without a range check; grouped() decides later whether the number names a
    // group.
    r.group = v[6];
    return r;
}

// The earlier setting is kept rather than assumed to be false, so guards can be nested: an inner
// one that ends puts back true, and logging resumes only when the outermost ends.
QuietRefusals::QuietRefusals() : m_was(std::exchange(Frame::quietRefusals(), true)) {}

QuietRefusals::~QuietRefusals()
{
    // The flag is thread-local, so a guard must end on the thread that created it, and nested
    // guards in reverse order, or the wrong setting is restored.
    Frame::quietRefusals() = m_was;
}

bool accepts(const QString &key, const QStringList &fields)
{
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    // An unknown key has no row, and the null test keeps it from being called.
    return row && row->parses(fields);
}

QStringList keys()
{
    return ReplyKeys::keys();
}

} // namespace Reply
