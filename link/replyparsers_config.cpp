// Parsers of the configuration and board replies: walls, inputs, screens, output timing,
// overlays, display-unit control, preview boards, CBD areas and board information.
#include "link/commandlayer.h"
#include "link/replyrecords.h"
#include "link/replyparsers_p.h"

namespace Reply {

using Detail::Frame;
using Detail::parse;

namespace {

// Presets below this row are the built-in resolutions; the store knows how many there are.
constexpr int kCustomResolutionRow = 17;

} // namespace

// The field count alone chooses the kind, so it must match one of the four exactly; a longer frame
// is not cut down to a shorter kind.
std::optional<BoardAnswer> board(const QStringList &fields)
{
    const Frame f(fields, "Reply::board");
    const int n = fields.size();
    if (n != int(BoardAnswerKind::Basic) && n != int(BoardAnswerKind::Identity)
        && n != int(BoardAnswerKind::Window) && n != int(BoardAnswerKind::Ddc)) {
        f.refuse(QStringLiteral("answer with %1 fields is none of 14, 20, 25 or 260").arg(n));
        return std::nullopt;
    }
    BoardAnswer r;
    // The cast is valid because each enumerator's value is its field count and n was just checked
    // against all four.
    r.kind = BoardAnswerKind(n);
    const QString owner = f.text(0);
    r.owner = owner == QLatin1String("input")    ? BoardOwner::Input
        : owner == QLatin1String("output") ? BoardOwner::Output
                                           : BoardOwner::Other;
    r.index = f.num(1);
    // A window block of anything but an input belongs to an output.
    const bool indexed = r.owner != BoardOwner::Other || r.kind == BoardAnswerKind::Window;
    // With an owner that is neither input nor output, a 25-field answer has its index checked as
    // an output, while a 14-field answer passes with whatever index it carries.
    if (indexed && !f.index(r.index, r.owner == BoardOwner::Input ? "input" : "output"))
        return std::nullopt;
    // values runs parallel to fields, so position i means the same in both. Text fields such as
    // the owner read as 0 here, and their wording is found in fields.
    r.values.resize(n);
    for (int i = 0; i < n; ++i)
        r.values[i] = f.num(i);
    r.fields = fields;
    return r;
}

std::optional<WebSplitNum> webSplitNum(const QStringList &fields)
{
    return parse<WebSplitNum>(fields, "Reply::webSplitNum", kWebSplitNumFields,
                              [](const Frame &f, WebSplitNum &r) {
        f.nums(1, {&r.count, &r.current});
        // A count below 1 is accepted as the sign of an unconfigured device; 1 to kMaxSpliceWalls
        // passes, more is refused. The current wall is not checked against the count.
        return r.needsConfig() || f.within(r.count, 1, kMaxSpliceWalls, "wall count");
    });
}

std::optional<MatrixTotals> matrix(const QStringList &fields)
{
    // Capturing fields by reference is fine because parse() runs the lambda before it returns; the
    // record gets its own QStringList.
    return parse<MatrixTotals>(fields, "Reply::matrix", kMatrixFields,
                               [&fields](const Frame &f, MatrixTotals &r) {
        f.nums(1, {&r.wall, &r.inputs, &r.outputs});
        r.fields = fields;
        return f.index(r.wall, "wall") && f.within(r.inputs, 0, kMaxChannelTotal, "input count")
            && f.within(r.outputs, 0, kMaxChannelTotal, "output count");
    });
}

std::optional<WebInputMain> webInputMain(const QStringList &fields)
{
    return parse<WebInputMain>(fields, "Reply::webInputMain", kWebInputMainFields,
                               [](const Frame &f, WebInputMain &r) {
        f.nums(1, {&r.wall, &r.channel, &r.sub});
        r.hexName = f.text(5);
        r.state = f.num(6) != 0;
        f.nums(7, {&r.type, &r.source});
        // Only the wall and the input must not be negative. The other numbers pass as read, with 0
        // for a field that is no number.
        return f.index(r.wall, "wall") && f.index(r.channel, "input");
    });
}

std::optional<WebScreenNum> webScreenNum(const QStringList &fields)
{
    return parse<WebScreenNum>(fields, "Reply::webScreenNum", kWebScreenNumFields,
                               [](const Frame &f, WebScreenNum &r) {
        r.wall = f.num(1);
        // Fills the seven members from fields 3 to 9, so the order of this list is the order in
        // the frame.
        f.nums(3, {&r.boardGeneration, &r.spliceType, &r.chassis, &r.rows, &r.columns,
                   &r.windowsPerScreen, &r.resolution});
        r.preview = f.num(10) > 0;
        r.startChannel = f.num(11);
        // The CBD count is an optional field 14: a frame of exactly 14 fields ends at field 13 and
        // gets 0, which means no such areas.
        r.cbdCount = f.size() > kWebScreenNumFields ? f.num(14) : 0;
        // The order matters: rows must be known to be at least 1 before kMaxScreens is divided by
        // it. The division bounds the whole wall, not just one side: 64 rows allow up to 64
        // columns, 3 rows up to 1365. A resolution from kCustomResolutionRow up passes without
        // further check, below it only negative values are refused.
        return f.index(r.wall, "wall") && f.within(r.rows, 1, kMaxScreens, "rows")
            && f.within(r.columns, 1, kMaxScreens / r.rows, "columns")
            && f.within(r.startChannel, 1, kMaxCount, "start channel")
            && (r.resolution >= kCustomResolutionRow || f.index(r.resolution, "resolution"))
            && (r.cbdCount <= 0 || f.within(r.cbdCount, 1, kMaxCount, "CBD area count"));
    });
}

std::optional<WebScrProperty> webScrProperty(const QStringList &fields)
{
    return parse<WebScrProperty>(fields, "Reply::webScrProperty", kWebScrPropertyFields,
                                 [](const Frame &f, WebScrProperty &r) {
        r.screen = f.num(0);
        if (!f.index(r.screen, "screen"))
            return false;
        // Pair k sits in fields 5 + 2k and 6 + 2k, so the four pairs take fields 5 to 12, just
        // before the sub mode in field 13.
        for (int k = 0; k < kScreenChannels; ++k) {
            ScreenPair &pair = r.pairs[k];
            f.nums(5 + 2 * k, {&pair.local, &pair.output});
            // A local channel of 0 marks the pair as unused, and its output is then not checked.
            // The upper limit of the output depends on the store, so only values below 1 are
            // refused here.
            if (!f.within(pair.local, 0, kScreenChannels, "local channel")
                || (pair.local != 0 && !f.within(pair.output, 1, INT_MAX, "output")))
                return false;
        }
        f.nums(2, {&r.cardIndex, &r.machineId, &r.windowsPerScreen});
        r.subMode = f.num(13);
        r.grid = f.edges(14);
        return true;
    });
}

std::optional<WebUserPanel> webUserPanel(const QStringList &fields)
{
    return parse<WebUserPanel>(fields, "Reply::webUserPanel", kWebUserPanelFields,
                               [](const Frame &f, WebUserPanel &r) {
        // No range is checked: only a short frame is refused, and a field that is no number
        // becomes 0. Code that computes with these totals has to allow for zeros.
        f.nums(0, {&r.hTotal, &r.vTotal, &r.refreshHundredths, &r.hSync, &r.vSync, &r.hSyncBack,
                   &r.vSyncBack, &r.hFlag, &r.vFlag, &r.hActive, &r.vActive});
        return true;
    });
}

std::optional<WebPicCfg> webPicCfg(const QStringList &fields)
{
    return parse<WebPicCfg>(fields, "Reply::webPicCfg", kWebPicCfgFields, [](const Frame &f, WebPicCfg &r) {
        f.nums(1, {&r.wall, &r.mode});
        r.flag = f.num(4) != 0;
        r.matrixChannel = f.num(5);
        // The area takes fields 6 to 9, the last of the ten required. It is written to the record
        // only when all four numbers are within the limit.
        return f.index(r.wall, "wall") && f.area(6, Detail::kMaxWallPixels, "picture", &r.size);
    });
}

std::optional<WebBannerCfg> webBannerCfg(const QStringList &fields)
{
    return parse<WebBannerCfg>(fields, "Reply::webBannerCfg", kWebBannerCfgFields,
                               [](const Frame &f, WebBannerCfg &r) {
        f.nums(1, {&r.wall, &r.osdMode});
        r.rollEnable = f.num(3) != 0;
        r.rollSpeed = f.num(4);
        r.backTransparent = f.num(5) != 0;
        r.osdFlag = f.num(8) != 0;
        r.matrixChannel = f.num(9);
        // Two areas lie back to back, fields 10 to 13 and 14 to 17, which is why 18 fields are
        // needed. If either is out of range, the whole banner is refused.
        return f.index(r.wall, "wall") && f.area(10, Detail::kMaxWallPixels, "banner text", &r.charRect)
            && f.area(14, Detail::kMaxWallPixels, "banner area", &r.showSize);
    });
}

std::optional<WebScreenCtrl> webScreenCtrl(const QStringList &fields)
{
    return parse<WebScreenCtrl>(fields, "Reply::webScreenCtrl", kWebScreenCtrlFields,
                                [](const Frame &f, WebScreenCtrl &r) {
        r.usePcPort = f.num(0) != 0;
        f.nums(1, {&r.protocol, &r.baudRate});
        r.port = f.text(3);
        return f.index(r.protocol, "protocol");
    });
}

// Reads a frame of variable length: nine fixed fields, an optional stream block, then the board
// address. The cursor k carries the position from one part to the next, so each step must advance
// it exactly, or the address is read from the wrong field.
std::optional<WebPreviewCfg> webPreviewCfg(const QStringList &fields)
{
    const Frame f(fields, "Reply::webPreviewCfg");
    if (!f.has(kWebPreviewCfgFields))
        return std::nullopt;
    WebPreviewCfg r;
    r.position = f.num(2);
    const int a = f.num(6);
    const int b = f.num(7);
    const int skip = f.num(8);
    // Both factors are limited to kMaxPreviewPlaces before they are multiplied, so a * b can't
    // overflow. The product has its own check: 8 and 8 pass with 64 places, 16 and 8 are refused.
    if (!f.within(r.position, 0, kMaxPreviewBoards - 1, "board position")
        || !f.within(a, 0, kMaxPreviewPlaces, "stream count factor")
        || !f.within(b, 0, kMaxPreviewPlaces, "channels per stream")
        || !f.within(a * b, 0, kMaxPreviewPlaces, "places per stream"))
        return std::nullopt;
    r.places = a * b;
    r.showMode = f.num(5);
    r.cardType = skip;
    // Every stream gets its full list of empty places, so channels has places entries even for a
    // stream that is disabled or not described at all.
    for (PreviewStream &stream : r.streams)
        stream.channels = QVector<int>(r.places, -1);

    int k = 9;
    // A frame of exactly the minimum length has no stream block; k then stays at 9 and that field
    // is the board address.
    if (f.size() > kWebPreviewCfgFields) {
        bool enabled[kPreviewStreams] = {false, false, false, false};
        // Four pairs of stream number and enabled flag, fields 9 to 16. The pairs may come in any
        // order, and if a stream is named twice the later pair counts.
        for (int pair = 0; pair < kPreviewStreams; ++pair, k += 2) {
            if (!f.has(k + 2))
                return std::nullopt;
            const int s = f.num(k);
            if (!f.within(s, 0, kPreviewStreams - 1, "stream"))
                return std::nullopt;
            enabled[s] = f.num(k + 1) != 0;
        }
        for (int s = 0; s < kPreviewStreams; ++s) {
            r.streams[s].enabled = enabled[s];
            if (!enabled[s])
                continue;
            // Field 8 counts the fields before each enabled stream's channel list.
            if (!f.within(skip, 0, kMaxCount, "stream offset"))
                return std::nullopt;
            // With 4 places, an offset of 2 and streams 0 and 2 enabled, k goes from 17 to 19,
            // reads channels from 19 to 22, moves from 23 to 25, reads 25 to 28 and ends at 29,
            // where the address is. Disabled streams take no fields.
            k += skip;
            if (!f.has(k + r.places))
                return std::nullopt;
            for (int n = 0; n < r.places; ++n, ++k) {
                // Channels are sent counting from 1, with 0 for an empty place, so taking one off
                // gives the stored index or -1.
                const int channel = f.num(k) - 1;
                if (!f.within(channel, -1, kMaxCount - 1, "channel"))
                    return std::nullopt;
                r.streams[s].channels[n] = channel;
            }
        }
    }
    // Tested only after the streams, so a position without a board still returns its places and
    // streams, with id 0 and no address.
    r.hasBoard = f.num(3) != 0;
    if (!r.hasBoard)
        return r;
    // The stream block may have used up the frame, so the address field has to be checked again
    // before it is read.
    if (!f.has(k + 1))
        return std::nullopt;
    const QString ip = f.text(k);
    if (!CommandText::isIPv4Address(ip)) {
        f.refuse(QStringLiteral("board address %1 is no IPv4 address").arg(ip.left(32)));
        return std::nullopt;
    }
    r.boardId = f.num(4);
    r.ip = ip;
    return r;
}

std::optional<WebCbdProperty> webCbdProperty(const QStringList &fields)
{
    return parse<WebCbdProperty>(fields, "Reply::webCbdProperty", kWebCbdPropertyFields,
                                 [](const Frame &f, WebCbdProperty &r) {
        f.nums(0, {&r.area, &r.wall, &r.machineId, &r.boardId, &r.levelCount, &r.levelMask,
                   &r.ringIn, &r.ringInMachine});
        // The board inputs fill fields 8 to 11, the end of the twelve required. They and the level
        // and ring values are stored unchecked; only the wall and area are refused when negative.
        f.nums(8, {&r.boardInput[0], &r.boardInput[1], &r.boardInput[2], &r.boardInput[3]});
        return f.index(r.wall, "wall") && f.index(r.area, "CBD area");
    });
}

} // namespace Reply
