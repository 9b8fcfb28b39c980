// Parsers of the configuration and board replies: walls, inputs, screens, output timing,
// overlays, display-unit control, preview boards, CBD areas and board information.
#include "link/commandlayer.h"
#include "link/replyrecords.h"
#include "link/replyparsers_p.h"

namespace Reply {

using Detail::Frame;

namespace {

QRect rectOf(const Frame &f, int first)
{
    return QRect(f.num(first), f.num(first + 1), f.num(first + 2), f.num(first + 3));
}

// Presets below this row are the built-in resolutions; the store knows how many there are.
constexpr int kCustomResolutionRow = 17;

} // namespace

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
    r.kind = BoardAnswerKind(n);
    const QString owner = f.text(0);
    r.owner = owner == QLatin1String("input")    ? BoardOwner::Input
        : owner == QLatin1String("output") ? BoardOwner::Output
                                           : BoardOwner::Other;
    r.index = f.num(1);
    // A window block of anything but an input belongs to an output.
    const bool indexed = r.owner != BoardOwner::Other || r.kind == BoardAnswerKind::Window;
    if (indexed && !f.index(r.index, r.owner == BoardOwner::Input ? "input" : "output"))
        return std::nullopt;
    r.values.resize(n);
    for (int i = 0; i < n; ++i)
        r.values[i] = f.num(i);
    r.fields = fields;
    return r;
}

std::optional<WebSplitNum> webSplitNum(const QStringList &fields)
{
    const Frame f(fields, "Reply::webSplitNum");
    if (!f.has(kWebSplitNumFields))
        return std::nullopt;
    WebSplitNum r;
    r.count = f.num(1);
    r.current = f.num(2);
    if (!r.needsConfig() && !f.within(r.count, 1, kMaxSpliceWalls, "wall count"))
        return std::nullopt;
    return r;
}

std::optional<MatrixTotals> matrix(const QStringList &fields)
{
    const Frame f(fields, "Reply::matrix");
    if (!f.has(kMatrixFields))
        return std::nullopt;
    MatrixTotals r;
    r.wall = f.num(1);
    r.inputs = f.num(2);
    r.outputs = f.num(3);
    if (!f.index(r.wall, "wall") || !f.within(r.inputs, 0, kMaxChannelTotal, "input count")
        || !f.within(r.outputs, 0, kMaxChannelTotal, "output count"))
        return std::nullopt;
    r.fields = fields;
    return r;
}

std::optional<WebInputMain> webInputMain(const QStringList &fields)
{
    const Frame f(fields, "Reply::webInputMain");
    if (!f.has(kWebInputMainFields))
        return std::nullopt;
    WebInputMain r;
    r.channel = f.num(2);
    r.sub = f.num(3);
    r.hexName = f.text(5);
    r.state = f.num(6) != 0;
    r.type = f.num(7);
    r.source = f.num(8);
    if (!f.index(r.channel, "input"))
        return std::nullopt;
    return r;
}

std::optional<WebScreenNum> webScreenNum(const QStringList &fields)
{
    const Frame f(fields, "Reply::webScreenNum");
    if (!f.has(kWebScreenNumFields))
        return std::nullopt;
    WebScreenNum r;
    r.wall = f.num(1);
    r.boardGeneration = f.num(3);
    r.spliceType = f.num(4);
    r.chassis = f.num(5);
    r.rows = f.num(6);
    r.columns = f.num(7);
    r.windowsPerScreen = f.num(8);
    r.resolution = f.num(9);
    r.preview = f.num(10) > 0;
    r.startChannel = f.num(11);
    r.cbdCount = fields.size() > kWebScreenNumFields ? f.num(14) : 0;
    if (!f.index(r.wall, "wall") || !f.within(r.rows, 1, kMaxScreens, "rows")
        || !f.within(r.columns, 1, kMaxScreens / r.rows, "columns")
        || !f.within(r.startChannel, 1, kMaxCount, "start channel")
        || (r.resolution < kCustomResolutionRow && !f.index(r.resolution, "resolution"))
        || (r.cbdCount > 0 && !f.within(r.cbdCount, 1, kMaxCount, "CBD area count")))
        return std::nullopt;
    return r;
}

std::optional<WebScrProperty> webScrProperty(const QStringList &fields)
{
    const Frame f(fields, "Reply::webScrProperty");
    if (!f.has(kWebScrPropertyFields))
        return std::nullopt;
    WebScrProperty r;
    r.screen = f.num(0);
    if (!f.index(r.screen, "screen"))
        return std::nullopt;
    for (int k = 0; k < kScreenChannels; ++k) {
        ScreenPair &pair = r.pairs[k];
        pair.local = f.num(5 + 2 * k);
        pair.output = f.num(6 + 2 * k);
        if (!f.within(pair.local, 0, kScreenChannels, "local channel"))
            return std::nullopt;
        if (pair.local != 0 && !f.within(pair.output, 1, INT_MAX, "output"))
            return std::nullopt;
    }
    r.cardIndex = f.num(2);
    r.machineId = f.num(3);
    r.windowsPerScreen = f.num(4);
    r.subMode = f.num(13);
    r.grid.setLeft(f.num(14));
    r.grid.setTop(f.num(15));
    r.grid.setRight(f.num(16));
    r.grid.setBottom(f.num(17));
    return r;
}

std::optional<WebUserPanel> webUserPanel(const QStringList &fields)
{
    const Frame f(fields, "Reply::webUserPanel");
    if (!f.has(kWebUserPanelFields))
        return std::nullopt;
    WebUserPanel r;
    r.hTotal = f.num(0);
    r.vTotal = f.num(1);
    r.refreshHundredths = f.num(2);
    r.hSync = f.num(3);
    r.vSync = f.num(4);
    r.hSyncBack = f.num(5);
    r.vSyncBack = f.num(6);
    r.hFlag = f.num(7);
    r.vFlag = f.num(8);
    r.hActive = f.num(9);
    r.vActive = f.num(10);
    return r;
}

std::optional<WebPicCfg> webPicCfg(const QStringList &fields)
{
    const Frame f(fields, "Reply::webPicCfg");
    if (!f.has(kWebPicCfgFields))
        return std::nullopt;
    WebPicCfg r;
    r.wall = f.num(1);
    if (!f.index(r.wall, "wall"))
        return std::nullopt;
    r.mode = f.num(2);
    r.flag = f.num(4) != 0;
    r.matrixChannel = f.num(5);
    r.size = rectOf(f, 6);
    return r;
}

std::optional<WebBannerCfg> webBannerCfg(const QStringList &fields)
{
    const Frame f(fields, "Reply::webBannerCfg");
    if (!f.has(kWebBannerCfgFields))
        return std::nullopt;
    WebBannerCfg r;
    r.wall = f.num(1);
    if (!f.index(r.wall, "wall"))
        return std::nullopt;
    r.osdMode = f.num(2);
    r.rollEnable = f.num(3) != 0;
    r.rollSpeed = f.num(4);
    r.backTransparent = f.num(5) != 0;
    r.osdFlag = f.num(8) != 0;
    r.matrixChannel = f.num(9);
    r.charRect = rectOf(f, 10);
    r.showSize = rectOf(f, 14);
    return r;
}

std::optional<WebScreenCtrl> webScreenCtrl(const QStringList &fields)
{
    const Frame f(fields, "Reply::webScreenCtrl");
    if (!f.has(kWebScreenCtrlFields))
        return std::nullopt;
    WebScreenCtrl r;
    r.usePcPort = f.num(0) != 0;
    r.protocol = f.num(1);
    r.baudRate = f.num(2);
    r.port = f.text(3);
    if (!f.index(r.protocol, "protocol"))
        return std::nullopt;
    return r;
}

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
    if (!f.within(r.position, 0, kMaxPreviewBoards - 1, "board position")
        || !f.within(a, 0, kMaxPreviewPlaces, "stream count factor")
        || !f.within(b, 0, kMaxPreviewPlaces, "channels per stream")
        || !f.within(a * b, 0, kMaxPreviewPlaces, "places per stream"))
        return std::nullopt;
    r.places = a * b;
    r.showMode = f.num(5);
    r.cardType = skip;
    for (PreviewStream &stream : r.streams)
        stream.channels = QVector<int>(r.places, -1);

    int k = 9;
    if (f.size() > kWebPreviewCfgFields) {
        bool enabled[kPreviewStreams] = {false, false, false, false};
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
            k += skip;
            if (!f.has(k + r.places))
                return std::nullopt;
            for (int n = 0; n < r.places; ++n, ++k) {
                const int channel = f.num(k) - 1;
                if (!f.within(channel, -1, kMaxCount - 1, "channel"))
                    return std::nullopt;
                r.streams[s].channels[n] = channel;
            }
        }
    }
    r.hasBoard = f.num(3) != 0;
    if (!r.hasBoard)
        return r;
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
    const Frame f(fields, "Reply::webCbdProperty");
    if (!f.has(kWebCbdPropertyFields))
        return std::nullopt;
    WebCbdProperty r;
    r.area = f.num(0);
    r.wall = f.num(1);
    if (!f.index(r.wall, "wall") || !f.index(r.area, "CBD area"))
        return std::nullopt;
    r.machineId = f.num(2);
    r.boardId = f.num(3);
    r.levelCount = f.num(4);
    r.levelMask = f.num(5);
    r.ringIn = f.num(6);
    r.ringInMachine = f.num(7);
    for (int port = 0; port < kCbdPorts; ++port)
        r.boardInput[port] = f.num(8 + port);
    return r;
}

} // namespace Reply
