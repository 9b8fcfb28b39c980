// Wall and input configuration replies: the wall count, the input and output counts, one input,
// one wall's layout, one screen and the custom output resolution.
#include "app/replies.h"
#include "app/replies_p.h"
#include "app/reportfields.h"

#include "app/appsettings.h"
#include "link/commandlayer.h"
#include "model/customresolution.h"
#include "model/statefiles.h"
#include "model/wallgeometry.h"
#include "wall/cyclemode.h"
#include "widgets/logcategory.h"

#include <QObject>
#include <QSettings>

#include <algorithm>
#include <iterator>

using Replies::Detail::indexOk;
using Replies::Detail::kCustomResolutionRow;
using Replies::Detail::withinOk;

// The parsers' bounds are the store's.
static_assert(Reply::kMaxSpliceWalls == int(StateFiles::kMaxWalls) - 2, "two pseudo-walls follow");
static_assert(Reply::kMaxChannelTotal == BoardInfo::OutputBoardCount, "output board records");
static_assert(Reply::kMaxScreens == WallGeometry::kMaxScreens, "screens of one wall");
static_assert(Reply::kScreenChannels == ScreenInfo::kChannels, "channel pairs of one screen");

namespace Replies {

namespace {

// Chassis types: eleven built in, then those of the chassis file.
constexpr int kBuiltInChassis = 11;

// The first row of source kinds an input record may hold; other kinds are stored as DVI.
constexpr int kFirstSourceKind = 1;
constexpr int kLastSourceKind = 12;
constexpr int kDviSource = 4;

bool isSpliceWall(const Store &store, int wall)
{
    return wall >= 0 && wall < store.inputWallCount();
}

// Width and height written in a preset name ("1920x1080 60.00Hz"); false when the name does
// not hold two positive numbers.
bool presetSize(const QString &name, int *width, int *height)
{
    const QStringList size = name.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('x'));
    if (size.size() < 2)
        return false;
    *width = size.at(0).toInt();
    *height = size.at(1).toInt();
    return *width > 0 && *height > 0;
}

// While a sync runs, the wall count and the wall's totals are taken only as the answers to its
// own queries, once: a copy coming later would rebuild what the sync has read since and ask
// its queries again.
bool takenBySync(const char *where, const Context &ctx)
{
    if (ctx.takesSyncAnswer())
        return true;
    qCDebug(lcApp) << LOG_WHERE(where, __LINE__) << "not an answer the sync waits for: dropped";
    return false;
}

} // namespace

int currentWallOf(const Reply::WebSplitNum &r)
{
    // The device's current wall, taken when the wall list it reports holds it: the store holds
    // that wall once the count is taken (every wall the client held is kept), so the window shows
    // the wall the processor stands on and never one past the walls.
    const int reported = r.current;
    return (reported >= 0 && reported < r.count) ? reported : 0;
}

Effects webSplitNum(const Reply::WebSplitNum &r, const Context &ctx)
{
    Effects e;
    qCDebug(lcApp) << LOG_WHERE("Replies::webSplitNum", __LINE__) << "web get........................"
             << r.count << r.current;
    if (!takenBySync("Replies::webSplitNum", ctx))
        return e;

    if (r.needsConfig()) {
        e.applied = true;
        e.syncEvent = ReadSync::Event::NoWalls;
        e.notifyNeedConfig = true;
        return e;
    }
    const int n = r.count;
    Store &store = *ctx.store;

    const int oldCount = store.wallCount();
    const int cur = currentWallOf(r);

    e.applied = true;
    e.workState = cur;
    // The settings file is written when the count changes (and once a run, so that it holds
    // what the device reported), not at every repeat of the same answer.
    static QString storedIn;
    static int storedCount = -1;
    const QString file = AppSettings::filePath();
    if (n != storedCount || n != oldCount || file != storedIn) {
        QSettings settings(AppSettings::filePathToWrite(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("/config/spliceNumber"), n);
        storedIn = file;
        storedCount = n;
    }

    // A splice wall before (a record past them was the monitor's or the matrix's).
    const bool hadWall = cur < oldCount && cur < store.wallRecordCount();
    const WallInfo remembered = hadWall ? store.wall(cur) : WallInfo{};
    // Every wall keeps the picture last read of it until the processor reports it again, also
    // through a new wall count: a wall past it waits aside until a count holds it again, and only
    // a wall the client never held starts from the built-in records.
    const bool sameWalls = n == oldCount && store.wallRecordCount() == n + 2 && store.inputWallCount() == n;
    // The inputs of walls built anew start from those held before (Replies::inputInfo); the same
    // walls keep theirs as they stand.
    e.setSavedInputs = true;
    if (isSpliceWall(store, cur) && !sameWalls) {
        e.savedInputs = store.inputs(cur);
        e.savedInputsWall = cur;
    }
    // In a sync the windows of the wall shown are the ones the processor reports next. The
    // count on its own re-reads no window: the wall shown keeps the windows the canvas
    // shows, and another wall made current shows those last read of it until its own come.
    // The monitor wall and the external matrix are the operator's, not the processor's: kept.
    const bool keptExtern = store.rebuildWalls(n, cur, true, ctx.syncRunning);
    if (sameWalls && !ctx.syncRunning) {
        if (cur == ctx.workState)
            e.keepCanvasWindows = true;
        else
            e.namedWall = cur;
    }
    // The monitor's and the matrix's scene cycles stay with their pages, as their records do.
    if (keptExtern && n != oldCount && !CycleLists::followWallCount(oldCount, n))
        qCWarning(lcApp) << LOG_WHERE("Replies::webSplitNum") << "scene cycles not moved to the new wall count";
    e.resetLeftWidget = true;

    if (hadWall) {
        store.changeWall(cur, [&remembered](WallInfo &w) {
            w.bannerInfo = remembered.bannerInfo;
            w.screenParam = remembered.screenParam;
            w.cbdList = remembered.cbdList;
        });
    }
    e.rebuildWallButtons = true;
    // The preview boards start again with the walls: the same walls keep those reported.
    if (!sameWalls)
        store.resetPreviewBoards();

    e.wallQueries = cur;
    e.wallsChanged = !sameWalls && !ctx.syncRunning;
    e.syncEvent = ReadSync::Event::Answered;
    qCDebug(lcApp) << LOG_WHERE("Replies::webSplitNum", __LINE__) << " ---------------------------- split count:" << n;
    return e;
}

Effects matrix(const Reply::MatrixTotals &r, const Context &ctx)
{
    const char *where = "Replies::matrix";
    Effects e;
    // The input count is filed under the wall the answer names, whichever wall is shown.
    const int wall = r.wall;
    // Another wall's totals are no answer of the sync, and ask it nothing.
    const bool wallShown = wall == ctx.workState;
    Store &store = *ctx.store;
    if ((wallShown && !takenBySync(where, ctx)) || !indexOk(where, wall, store.inputWallCount(), "wall"))
        return e;

    e.applied = true;
    // The same count keeps the names last read; the inputs are read again one by one.
    if (store.inputCount(wall) != r.inputs)
        store.resetInputs(wall, r.inputs);
    store.setChannelTotals(r.inputs, r.outputs);
    e.boardSignal = BoardSignal::TotalChannels;
    e.boardFields = r.fields;
    if (wallShown) {
        e.inputQueryWall = wall;
        e.inputQueryCount = r.inputs;
        e.syncEvent = ReadSync::Event::Answered;
    }
    e.rebuildInputTree = wallShown;
    return e;
}

Effects webInputMain(const Reply::WebInputMain &r, const Context &ctx)
{
    Effects e = inputInfo(r, ctx);
    // The record is the same however often it comes; the sync moves on for its own query only.
    if (e.applied && ctx.takesSyncAnswer())
        e.syncEvent = ReadSync::Event::Answered;
    return e;
}

Effects inputInfo(const Reply::WebInputMain &in, const Context &ctx)
{
    const char *where = "Replies::inputInfo";
    const int inCh = in.channel;
    Effects e;
    qCDebug(lcApp) << LOG_WHERE("Replies::inputInfo", __LINE__) << "wall:" << in.wall << "inCh:" << inCh
                   << "Ch Name:" << in.hexName;
    // Filed under the wall the reply names; only the wall shown shows it.
    const int wall = in.wall;
    Store &store = *ctx.store;
    if (!indexOk(where, wall, store.inputWallCount(), "wall"))
        return e;
    const int count = store.inputCount(wall);
    if (!indexOk(where, inCh, count, "input"))
        return e;
    const bool shownWall = wall == ctx.workState;

    const InputInfo before = store.input(wall, inCh);
    // The inputs held before the walls were built anew put back what the processor does not
    // report; the inputs of another wall start from their own records.
    if (ctx.savedInputWall == wall && ctx.savedInputList.size() == count) {
        store.setInput(wall, inCh, ctx.savedInputList.at(inCh));
        qCDebug(lcApp) << LOG_WHERE("Replies::inputInfo", __LINE__) << "setInputInfo:" << inCh;
    }
    InputInfo r = store.input(wall, inCh);
    r.state = in.state;
    r.type = in.type;
    r.name = Commandlayer::unicodeToString(in.hexName);
    r.source = (in.source >= kFirstSourceKind && in.source <= kLastSourceKind) ? in.source : kDviSource;
    {
        const NamedWrites named(store, ReportFields::input());
        store.setInput(wall, inCh, r);
    }
    // The split of a camera input is the decoder list's (the current splice wall's), not the
    // report's: the client's own write.
    if (wall == store.currentSpliceWall() && store.hasDecoders()) {
        const StreamDecInfo dec = store.decoder(inCh);
        if (dec.inputIndex == inCh && dec.splitMode != r.ipsSplitModel) {
            r.ipsSplitModel = dec.splitMode;
            store.changeInput(wall, inCh, [&dec](InputInfo &input) { input.ipsSplitModel = dec.splitMode; });
        }
    }
    e.applied = true;
    if (!shownWall)
        return e;
    // What the windows, the tree and the preview tiles show of the input follows at once; the
    // answers a sync asked for show at its end.
    if (r.name != before.name)
        e.renamedInput = inCh;
    const bool shown = r.name != before.name || r.state != before.state || r.type != before.type
        || r.source != before.source;
    if (shown && !(ctx.syncRunning && ctx.syncAnswer))
        e.rebuildInputTree = true;

    // The sync asks from the last channel down, so the last channel is its first answer.
    if (inCh >= count - 1) {
        e.rebuildInputTree = true;
        if (!ctx.syncRunning) {
            e.clearSyncQueue = true;
            e.canvasWinUpdate = true;
        }
    }
    return e;
}

Effects webScreenNum(const Reply::WebScreenNum &r, const Context &ctx)
{
    const NamedWrites named(*ctx.store, ReportFields::layout());
    const char *where = "Replies::webScreenNum";
    Effects e;
    const int w = r.wall;
    const int res = r.resolution;
    qCDebug(lcApp) << LOG_WHERE("Replies::webScreenNum", __LINE__) << "wallIndex:" << w << "wallLine:"
             << r.rows << "wallColumn:" << r.columns << "pixelindex:" << res;

    Store &store = *ctx.store;
    if (!indexOk(where, w, store.wallRecordCount(), "wall")
        || (res < kCustomResolutionRow
            && !indexOk(where, res, store.resolutionCount(), "resolution")))
        return e;

    // The fields the layout carries, onto the record as it stands (app/reportfields.h): what the
    // operator set of the rest (the custom split, the display units' commands ...) stays.
    const WallInfo before = store.wall(w);
    const bool sameLayout = before.rows == r.rows && before.columns == r.columns;
    const int preview = r.preview ? 1 : 0;
    if (preview != before.screenParam) {
        qCDebug(lcApp) << LOG_WHERE("Replies::webScreenNum", __LINE__) << "defffffffffpstate:" << preview;
        e.previewFlagChanged = true;
    }
    // The areas the processor reported ("webcbdproperty") outlive a repeated wall answer.
    const QList<CBDInfo> reportedAreas = before.cbdList;
    const int chassisCount = store.chassisCount();
    // The processor does not report shield widths: a wall whose rows and columns stay keeps them,
    // a new layout starts them again. The wall's Enable flag and name are the operator's.
    const NamedWrites newLayout(store, sameLayout ? Globals::NamedFields() : ReportFields::newLayout());
    store.changeWall(w, [&](WallInfo &rec) {
        rec.spliceType = r.spliceType;
        rec.boardGeneration = r.boardGeneration;
        const int chassis = r.chassis;
        rec.chassisIndex = (chassis >= 0 && chassis < kBuiltInChassis + chassisCount) ? chassis : 0;
        rec.startChannel = r.startChannel;
        rec.columns = r.columns;
        rec.rows = r.rows;
        const int perScreen = r.windowsPerScreen;
        rec.windowsPerScreen = (perScreen == 2 || perScreen == 4) ? perScreen : 2;
        rec.resolutionIndex = res;
        rec.outputWidth = 1920;
        rec.outputHeight = 1080;
        if (res < kCustomResolutionRow) {
            const PanelInfo preset = store.resolution(res);
            int width = 0;
            int height = 0;
            if (presetSize(preset.name, &width, &height)) {
                rec.outputWidth = width;
                rec.outputHeight = height;
            } else {
                qCWarning(lcApp).noquote() << LOG_WHERE("Replies::webScreenNum") << "preset" << res << "name"
                                           << preset.name << "holds no size, 1920x1080 kept";
            }
        }
        rec.screenParam = preview;
        if (!sameLayout) {
            rec.shieldVWidth = 0;
            rec.shieldHWidth = 0;
        }
        rec.cbdList.clear();
    });

    e.applied = true;
    if (res < kCustomResolutionRow) {
        qCDebug(lcApp) << LOG_WHERE("Replies::webScreenNum", __LINE__) << store.wall(w).outputWidth
                 << store.wall(w).outputHeight;
    }
    qCDebug(lcApp) << LOG_WHERE("Replies::webScreenNum", __LINE__)
             << "....................................................1";
    // Screens that stay keep what only the client holds of them (their colours and markers).
    if (res < kCustomResolutionRow)
        store.layOutScreens(w);
    qCDebug(lcApp) << LOG_WHERE("Replies::webScreenNum", __LINE__)
             << "....................................................2";
    store.fitWallSize(w);
    // Nor the seams' blend widths: a wall whose rows and columns stay keeps the operator's.
    if (!sameLayout || store.wall(w).fusionList.size() != WallGeometry::seams(r.columns, r.rows).size())
        store.resetSeams(w);
    e.refreshWallButtons = true;
    if (w == ctx.workState && res < kCustomResolutionRow)
        e.canvasWall = w;
    if (r.cbdCount > 0) {
        store.resetCbdAreas(w, r.cbdCount);
        for (int i = 0; i < qMin(r.cbdCount, reportedAreas.size()); ++i)
            store.setCbdArea(w, i, reportedAreas.at(i));
    }
    return e;
}

Effects webScrProperty(const Reply::WebScrProperty &r, const Context &ctx)
{
    const char *where = "Replies::webScrProperty";
    Effects e;
    const int wall = ctx.workState;
    const int s = r.screen;
    Store &store = *ctx.store;
    if (!indexOk(where, wall, store.wallRecordCount(), "current wall")
        || !indexOk(where, s, store.screenCount(wall), "screen"))
        return e;
    const int outputs = store.outputBoardCount();
    for (const Reply::ScreenPair &pair : r.pairs) {
        if (pair.local != 0 && !withinOk(where, pair.output, 1, outputs, "output"))
            return e;
    }

    const bool gridReported = store.wall(wall).spliceType != 1;
    {
        // The report names this screen's fields.
        const NamedWrites named(store, ReportFields::screen());
        store.changeScreen(wall, s, [&r, gridReported](ScreenInfo &screen) {
            screen.cardIndex = r.cardIndex;
            screen.machineId = r.machineId;
            screen.windowsPerScreen = r.windowsPerScreen;
            for (ScreenChannel &pair : screen.channels)
                pair = ScreenChannel{};
            for (int k = 0; k < ScreenInfo::kChannels; ++k) {
                const Reply::ScreenPair &pair = r.pairs[k];
                if (pair.local == 0)
                    continue;
                screen.channels[k].local = pair.local;
                screen.channels[pair.local - 1].global = pair.output;
            }
            screen.subMode = r.subMode;
            if (gridReported)
                screen.gridRect = r.grid;
        });
    }
    store.fitWallSize(wall);
    store.fitSeamRects(wall);
    e.applied = true;
    e.canvasWall = wall;
    return e;
}

Effects webUserPanel(const Reply::WebUserPanel &r, const Context &ctx)
{
    Effects e;
    PanelInfo p;
    p.resolutionCode = 31;
    setPanelTiming(p, r);
    p.refresh = float(r.refreshHundredths) / 100.0f;
    p.name = QString::asprintf("%dx%d %.02fHz", p.hActive, p.vActive, double(p.refresh));
    qCDebug(lcApp).noquote() << LOG_WHERE("Replies::webUserPanel", __LINE__) << p.name;
    e.applied = true;

    // The processor's custom timing takes the custom row after the factory presets: it replaces
    // the last row when that is custom, else it is added; a list shorter than the presets keeps
    // nothing.
    Store &store = *ctx.store;
    const int presets = store.resolutionCount();
    int row = -1;
    if (presets < CustomResolution::kFirstRow) {
        qCDebug(lcApp) << LOG_WHERE("Replies::webUserPanel", __LINE__) << "only" << presets
                 << "presets, custom resolution not kept";
    } else if (CustomResolution::isCustom(store.resolution(presets - 1), presets - 1)) {
        row = presets - 1;
        store.setResolution(row, p);
    } else {
        row = presets;
        store.addResolution(p);
    }
    e.refillResolutions = true;

    const int wall = ctx.workState;
    if (wall >= 0 && wall < store.wallRecordCount()) {
        // Only a wall on the row just written follows it; the sizes become the wall's divisors,
        // so only positive ones are taken.
        if (row >= 0 && store.wall(wall).resolutionIndex == row && p.hActive > 0 && p.vActive > 0
            && p.refresh > 0.0f) {
            store.changeWall(wall, [&p](WallInfo &rec) {
                rec.outputWidth = p.hActive;
                rec.outputHeight = p.vActive;
            });
            store.layOutScreens(wall);
        }
    } else {
        qCWarning(lcApp) << LOG_WHERE("Replies::webUserPanel") << "current wall" << wall
                   << "not in the store, its size kept";
    }

    // The decoder list follows the current splice wall and its input count.
    store.fitDecoders(store.inputCount(store.currentSpliceWall()));

    e.updateIPCameraPage = true;
    e.recreatePreview = ctx.previewFlagChanged;
    e.syncComplete = true;
    return e;
}

} // namespace Replies
