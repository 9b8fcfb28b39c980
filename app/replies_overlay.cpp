// Overlay, display-unit control, preview-board and CBD replies. The device sends them on its
// own after a wall query.
#include "app/replies.h"
#include "app/replies_p.h"
#include "app/reportfields.h"

#include "model/statefiles.h"
#include "widgets/logcategory.h"

#include <QRect>

using Replies::Detail::indexOk;
using Replies::Detail::kCustomResolutionRow;
using Replies::Detail::kMaxCount;

// Turns parsed replies into writes on the store and returns an Effects value that tells the caller
// what to refresh. Picture and banner replies share one path that checks the wall, writes its
// record and flags the canvas when that wall is current. The display-unit, preview-board and CBD
// handlers write their own records directly. A reply dropped for a bad index returns before any
// write, with the effects as they were constructed.
static_assert(Reply::kMaxPreviewBoards == int(StateFiles::kMaxPrevEchoBoards), "preview boards");
// The copy loop in webPreviewCfg runs to the store's stream count but also indexes the reply's
// streams, so the two sizes must stay equal.
static_assert(Reply::kPreviewStreams == PrevEchoInfo::StreamCount, "streams of one board");
static_assert(Reply::kCbdPorts == CBDInfo::kPorts, "board inputs of one CBD area");

namespace Replies {

namespace {

// Writes the banner or picture of wall `w` into its stored record as `change` leaves it; the
// canvas takes them again when it is the current wall at a preset resolution.
template <typename Change>
Effects changeOverlays(const char *where, int w, const Context &ctx, Change change)
{
    Effects e;
    Store &store = *ctx.store;
    // The record count also covers the two records that follow the splice walls: with two splice
    // walls, indices 0 to 3 pass.
    if (!indexOk(where, w, store.wallRecordCount(), "wall"))
        return e;
    store.changeWall(w, change);
    e.applied = true;
    e.overlaySwitches = w == ctx.workState;
    // Row 16 is the last preset that names the wall for the canvas; from row 17 on the record is
    // still written, but canvasOverlays stays unset.
    if (w == ctx.workState && store.wall(w).resolutionIndex < kCustomResolutionRow)
        e.canvasOverlays = w;
    return e;
}

} // namespace

Effects webPicCfg(const Reply::WebPicCfg &r, const Context &ctx)
{
    // Kept in a named local so that it lives until the write inside changeOverlays is over; a
    // temporary would end with this statement.
    const NamedWrites named(*ctx.store, ReportFields::picture());
    return changeOverlays("Replies::webPicCfg", r.wall, ctx, [&r](WallInfo &rec) {
        rec.backpicMode = r.mode;
        rec.backpicFlag = r.flag;
        rec.backpicInfo.backpicSize = r.size;
        rec.backpicInfo.matrixCh = r.matrixChannel;
    });
}

Effects webBannerCfg(const Reply::WebBannerCfg &r, const Context &ctx)
{
    const NamedWrites named(*ctx.store, ReportFields::banner());
    Effects e = changeOverlays("Replies::webBannerCfg", r.wall, ctx, [&r](WallInfo &rec) {
        rec.osdMode = r.osdMode;
        rec.bannerInfo.rollEnable = r.rollEnable;
        rec.bannerInfo.rollSpeed = r.rollSpeed;
        rec.bannerInfo.backTransparent = r.backTransparent;
        rec.osdFlag = r.osdFlag;
        rec.bannerInfo.matrixCh = r.matrixChannel;
        rec.bannerInfo.charRect = r.charRect;
        rec.bannerInfo.showSize = r.showSize;
    });
    // Must come before the log and the button refresh: after a dropped reply r.wall is no valid
    // index for store.wall().
    if (!e.applied)
        return e;
    qCDebug(lcApp) << LOG_WHERE("Replies::webBannerCfg", __LINE__) << "workInfo.bannerInfo.showSize.width:"
             << ctx.store->wall(r.wall).bannerInfo.showSize.width();
    if (r.wall == ctx.workState) {
        e.refreshWallButtons = true;
        e.checkOsdClose = !r.osdFlag;
    }
    return e;
}

// The reply names no wall: the settings go to record 0, which therefore has to exist.
Effects webScreenCtrl(const Reply::WebScreenCtrl &r, const Context &ctx)
{
    const NamedWrites named(*ctx.store, ReportFields::screenControl());
    const char *where = "Replies::webScreenCtrl";
    Effects e;
    // The protocols are the rows of the display-unit control file, once it has been read.
    const int protocol = r.protocol;
    Store &store = *ctx.store;
    const int protocols = store.protocolCount();
    // With five protocols loaded, 0 to 4 pass. With none loaded there is no list to check against,
    // so 0 to 4096 pass.
    if (!indexOk(where, 0, store.wallRecordCount(), "wall")
        || (protocols > 0 ? !indexOk(where, protocol, protocols, "protocol")
                          : !indexOk(where, protocol, kMaxCount + 1, "protocol")))
        return e;

    // A port this machine cannot open is never taken on the device's word.
    const QString port = r.port;
    const bool portKnown = ctx.serialPorts.contains(port);
    // An unknown port holds back only COM; the port switch, protocol and baud rate are taken all
    // the same.
    store.changeScreenCtrl(0, [&r, protocol, &port, portKnown](ScreenCtrlInfo &ctrl) {
        ctrl.usePcPort = r.usePcPort;
        ctrl.protocolIndex = protocol;
        ctrl.BaudRate = r.baudRate;
        if (portKnown)
            ctrl.COM = port;
        else
            qCWarning(lcApp).noquote() << LOG_WHERE("Replies::webScreenCtrl") << "serial port" << port
                                       << "cannot be opened on this machine, keeping" << ctrl.COM;
    });
    // The operator hears of it when the commands were to leave through this computer.
    if (!portKnown && r.usePcPort)
        e.missingScreenPort = port;
    e.applied = true;
    e.reloadScreenCtrlFile = true;
    return e;
}

Effects webPreviewCfg(const Reply::WebPreviewCfg &r, const Context &ctx)
{
    Effects e;
    Store &store = *ctx.store;
    const int p = r.position;
    qCDebug(lcApp) << LOG_WHERE("Replies::webPreviewCfg", __LINE__) << "pre count:"
             << store.previewBoardCount();

    // A reply without a board counts as applied too, though it leaves the store unchanged.
    e.applied = true;
    if (!r.hasBoard)
        return e;

    // Built from a fresh record and stored whole, so nothing of a board replaced at this position
    // carries over.
    PrevEchoInfo board;
    for (int s = 0; s < PrevEchoInfo::StreamCount; ++s) {
        board.streams[s].enabled = r.streams[s].enabled;
        board.streams[s].channels = QList<int>(r.streams[s].channels.cbegin(), r.streams[s].channels.cend());
    }
    board.showMode = r.showMode;
    board.cardType = r.cardType;
    const QString &ip = r.ip;
    board.boardID = r.boardId;
    board.ip = ip;
    board.mask = QStringLiteral("255.255.255.0");
    board.gateway = QStringLiteral("192.168.") + ip.section(QLatin1Char('.'), 2, 2)
        + QStringLiteral(".1");
    board.peFlagA = false;

    // The count decides between replacing and appending: with two boards stored, position 1
    // replaces the second and position 2 adds a third. The branch just below only chooses the log
    // text.
    const int count = store.previewBoardCount();
    if (p == 0 && p + 1 >= count) {
        qCDebug(lcApp) << LOG_WHERE("Replies::webPreviewCfg", __LINE__) << "preSync--1" << ip;
    } else {
        qCDebug(lcApp) << LOG_WHERE("Replies::webPreviewCfg", __LINE__) << "countSyncPreBoard:"
                 << "preSync--2" << p;
    }
    // An empty list has no board 0 to replace: the board is appended there too.
    if (p < count)
        store.setPreviewBoard(p, board);
    else
        store.addPreviewBoard(board);
    return e;
}

// The area must already be in the wall's list, which webScreenNum sizes from the layout reply; an
// area past that list is dropped. The wall is checked first because cbdCount() is asked with it.
Effects webCbdProperty(const Reply::WebCbdProperty &r, const Context &ctx)
{
    const NamedWrites named(*ctx.store, ReportFields::area());
    const char *where = "Replies::webCbdProperty";
    Effects e;
    const int i = r.area;
    const int w = r.wall;
    Store &store = *ctx.store;
    if (!indexOk(where, w, store.wallRecordCount(), "wall")
        || !indexOk(where, i, store.cbdCount(w), "CBD area"))
        return e;

    store.changeCbdArea(w, i, [&r](CBDInfo &area) {
        area.machineId = r.machineId;
        area.boardId = r.boardId;
        area.levelCount = r.levelCount;
        area.levelMask = r.levelMask;
        // Only the first ring input is reported here; later entries of both ring lists keep their
        // stored values.
        area.ringIn[0] = r.ringIn;
        area.ringInMachine[0] = r.ringInMachine;
        for (int port = 0; port < CBDInfo::kPorts; ++port)
            area.boardInput[port] = r.boardInput[port];
    });
    e.applied = true;
    return e;
}

} // namespace Replies
