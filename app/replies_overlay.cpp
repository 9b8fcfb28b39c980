// Overlay, display-unit control, preview-board and CBD replies. The device sends them on its
// own after a wall query.
#include "app/replies.h"
#include "app/replies_p.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "app/common/logcategory.h"

#include <QRect>

using Replies::Detail::Fields;
using Replies::Detail::kCustomResolutionRow;
using Replies::Detail::kMaxCount;

namespace Replies {

namespace {

// Places of one preview stream: a preview board shows at most a 4 x 4 grid per stream, so
// this leaves room while keeping a reply from sizing the lists.
constexpr int kMaxPreviewPlaces = 64;

QRect rectOf(const Fields &f, int first)
{
    return QRect(f.num(first), f.num(first + 1), f.num(first + 2), f.num(first + 3));
}

} // namespace

Effects webPicCfg(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webPicCfg");
    Effects e;
    if (!f.has(10))
        return e;
    const int w = f.num(1);
    if (!f.indexIn(w, Globals::workinfo.size(), "wall"))
        return e;

    WallInfo rec = Globals::getWallInfo(w);
    rec.backpicMode = f.num(2);
    rec.backpicFlag = f.num(4) != 0;
    rec.backpicInfo.origin = QPoint(0, 0);
    rec.backpicInfo.backpicSize = rectOf(f, 6);
    rec.backpicInfo.matrixCh = f.num(5);
    Globals::setWallInfo(rec, w);
    e.applied = true;
    if (w == ctx.workState && rec.resolutionIndex < kCustomResolutionRow)
        e.canvasWall = w;
    return e;
}

Effects webBannerCfg(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webBannerCfg");
    Effects e;
    if (!f.has(18))
        return e;
    const int w = f.num(1);
    if (!f.indexIn(w, Globals::workinfo.size(), "wall"))
        return e;

    WallInfo rec = Globals::getWallInfo(w);
    rec.osdMode = f.num(2);
    rec.bannerInfo.rollEnable = f.num(3) != 0;
    rec.bannerInfo.rollSpeed = f.num(4);
    rec.bannerInfo.backTransparent = f.num(5) != 0;
    rec.osdFlag = f.num(8) != 0;
    rec.bannerInfo.matrixCh = f.num(9);
    rec.bannerInfo.charRect = rectOf(f, 10);
    rec.bannerInfo.showSize = rectOf(f, 14);
    Globals::setWallInfo(rec, w);
    qCDebug(lcApp) << "Replies::webBannerCfg" << __LINE__ << "->" << "workInfo.bannerInfo.showSize.width:"
             << Globals::getWallInfo(w).bannerInfo.showSize.width();
    e.applied = true;
    if (w == ctx.workState) {
        if (rec.resolutionIndex < kCustomResolutionRow)
            e.canvasWall = w;
        e.refreshWallButtons = true;
        e.checkOsdClose = !rec.osdFlag;
    }
    return e;
}

Effects webScreenCtrl(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webScreenCtrl");
    Effects e;
    if (!f.has(4))
        return e;
    // The protocols are the rows of the display-unit control file, once it has been read.
    const int protocol = f.num(1);
    const int protocols = Globals::protocolNameList.size();
    if (!f.indexIn(0, Globals::workinfo.size(), "wall")
        || (protocols > 0 ? !f.indexIn(protocol, protocols, "protocol")
                          : !f.within(protocol, 0, kMaxCount, "protocol")))
        return e;

    ScreenCtrlInfo ctrl = Globals::getScreenCtrlInfo(0);
    ctrl.usePcPort = f.num(0) != 0;
    ctrl.protocolIndex = protocol;
    ctrl.BaudRate = f.num(2);
    // A port this machine does not have is never opened on the device's word.
    const QString port = f.text(3);
    if (ctx.serialPorts.contains(port))
        ctrl.COM = port;
    else
        qCWarning(lcApp).noquote() << "Replies::webScreenCtrl" << "->" << "serial port" << port
                             << "not listed on this machine, keeping" << ctrl.COM;
    Globals::setScreenCtrlInfo(ctrl, 0);
    e.applied = true;
    e.reloadScreenCtrlFile = true;
    return e;
}

Effects webPreviewCfg(const QStringList &fields, const Context &ctx)
{
    Q_UNUSED(ctx);
    const Fields f(fields, "Replies::webPreviewCfg");
    Effects e;
    if (!f.has(10))
        return e;
    const int p = f.num(2);
    const int a = f.num(6);
    const int b = f.num(7);
    const int skip = f.num(8);
    if (!f.within(p, 0, int(StateFiles::kMaxPrevEchoBoards) - 1, "board position")
        || !f.within(a, 0, kMaxPreviewPlaces, "stream count factor")
        || !f.within(b, 0, kMaxPreviewPlaces, "channels per stream")
        || !f.within(a * b, 0, kMaxPreviewPlaces, "places per stream"))
        return e;
    const int places = a * b;

    PrevEchoInfo board;
    for (PrevEchoStreamInfo &stream : board.streams)
        stream.channels = QList<int>();
    for (PrevEchoStreamInfo &stream : board.streams) {
        for (int n = 0; n < places; ++n)
            stream.channels.append(-1);
    }
    board.showMode = f.num(5);
    board.cardType = skip;

    int k = 9;
    if (f.size() > 10) {
        bool enabled[PrevEchoInfo::StreamCount] = {false, false, false, false};
        for (int pair = 0; pair < PrevEchoInfo::StreamCount; ++pair, k += 2) {
            if (!f.has(k + 2))
                return e;
            const int s = f.num(k);
            if (!f.indexIn(s, PrevEchoInfo::StreamCount, "stream"))
                return e;
            enabled[s] = f.num(k + 1) != 0;
        }
        for (int s = 0; s < PrevEchoInfo::StreamCount; ++s) {
            board.streams[s].enabled = enabled[s];
            if (!enabled[s])
                continue;
            // Field 8 counts the fields before each enabled stream's channel list.
            if (!f.within(skip, 0, kMaxCount, "stream offset"))
                return e;
            k += skip;
            if (!f.has(k + places))
                return e;
            for (int n = 0; n < places; ++n, ++k) {
                const int channel = f.num(k) - 1;
                if (!f.within(channel, -1, kMaxCount - 1, "channel"))
                    return e;
                board.streams[s].channels[n] = channel;
            }
        }
    }
    qCDebug(lcApp) << "Replies::webPreviewCfg" << __LINE__ << "->" << "pre count:"
             << Globals::getPrevEchoCount();

    e.applied = true;
    if (f.num(3) == 0)
        return e;
    if (!f.has(k + 1)) {
        e.applied = false;
        return e;
    }
    const QString ip = f.text(k);
    if (!CommandText::isIPv4Address(ip)) {
        qCWarning(lcApp).noquote() << "Replies::webPreviewCfg" << "->" << "board address" << ip
                             << "is no IPv4 address, frame dropped";
        e.applied = false;
        return e;
    }
    board.boardID = f.num(4);
    board.ip = ip;
    board.mask = QStringLiteral("255.255.255.0");
    board.gateway = QStringLiteral("192.168.") + ip.section(QLatin1Char('.'), 2, 2)
        + QStringLiteral(".1");
    board.peFlagA = false;

    const int count = Globals::getPrevEchoCount();
    if (p == 0 && p + 1 >= count) {
        qCDebug(lcApp) << "Replies::webPreviewCfg" << __LINE__ << "->" << "preSync--1" << ip;
    } else {
        qCDebug(lcApp) << "Replies::webPreviewCfg" << __LINE__ << "->" << "countSyncPreBoard:"
                 << "preSync--2" << p;
    }
    // An empty list has no board 0 to replace: the board is appended there too.
    if (p < count)
        Globals::setPrevEchoInfo(p, board);
    else
        Globals::addPrevEchoInfo(board);
    return e;
}

Effects webCbdProperty(const QStringList &fields, const Context &ctx)
{
    Q_UNUSED(ctx);
    const Fields f(fields, "Replies::webCbdProperty");
    Effects e;
    if (!f.has(12))
        return e;
    const int i = f.num(0);
    const int w = f.num(1);
    if (!f.indexIn(w, Globals::workinfo.size(), "wall")
        || !f.indexIn(i, Globals::getCBDInfoCount(w), "CBD area"))
        return e;

    CBDInfo area = Globals::getCBDInfo(w, i);
    area.machineId = f.num(2);
    area.boardId = f.num(3);
    area.levelCount = f.num(4);
    area.levelMask = f.num(5);
    area.ringIn[0] = f.num(6);
    area.ringInMachine[0] = f.num(7);
    for (int port = 0; port < CBDInfo::kPorts; ++port)
        area.boardInput[port] = f.num(8 + port);
    Globals::setCBDInfo(w, i, area);
    e.applied = true;
    return e;
}

} // namespace Replies
