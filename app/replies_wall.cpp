// Wall and input configuration replies: the wall count, the input and output counts, one input,
// one wall's layout, one screen and the custom output resolution.
#include "app/replies.h"
#include "app/replies_p.h"

#include "app/appsettings.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "model/wallgeometry.h"
#include "app/common/logcategory.h"

#include <QObject>
#include <QSettings>

using Replies::Detail::Fields;
using Replies::Detail::kCustomResolutionRow;
using Replies::Detail::kMaxCount;

namespace Replies {

namespace {

const QString kPowerPlaceholder = QStringLiteral("ff ff");

// Chassis types: eleven built in, then those of the chassis file.
constexpr int kBuiltInChassis = 11;

// The first row of source kinds an input record may hold; other kinds are stored as DVI.
constexpr int kFirstSourceKind = 1;
constexpr int kLastSourceKind = 12;
constexpr int kDviSource = 4;

bool isSpliceWall(int wall)
{
    return wall >= 0 && wall < Globals::wallInputList.size();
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

QString wallName(int wall, const QString &kept)
{
    const int n = Globals::spliceNumber;
    if (wall < n)
        return QObject::tr("VideoWall") + QLatin1Char(' ') + QString::number(wall + 1);
    if (wall == n)
        return QObject::tr("Monitor");
    if (wall == n + 1)
        return QObject::tr("Matrix");
    return kept;
}

// A power sequence holds the placeholder command once, however often the wall is re-read.
void keepPlaceholder(QStringList &commands)
{
    if (!commands.contains(kPowerPlaceholder))
        commands.append(kPowerPlaceholder);
}

} // namespace

Effects webSplitNum(const QStringList &fields, const Context &ctx)
{
    Q_UNUSED(ctx);
    const Fields f(fields, "Replies::webSplitNum");
    Effects e;
    if (!f.has(3))
        return e;
    qCDebug(lcApp) << "Replies::webSplitNum" << __LINE__ << "->" << "web get........................"
             << f.text(0) << f.text(1) << f.text(2);

    const int n = f.num(1);
    if (n < 1) {
        e.applied = true;
        e.syncState = 0;
        e.notifyNeedConfig = true;
        return e;
    }
    // Two pseudo-walls (monitor and matrix) follow the splice walls.
    if (!f.within(n, 1, int(StateFiles::kMaxWalls) - 2, "wall count"))
        return e;

    // The device's current wall is taken only when both the old and the new wall lists hold
    // it, so the window never points past the rebuilt walls.
    const int oldCount = Globals::spliceNumber;
    const int reported = f.num(2);
    const int cur = (reported >= 0 && reported < oldCount && reported < n) ? reported : 0;

    e.applied = true;
    e.workState = cur;
    Globals::currSWallIndex = cur;
    Globals::spliceNumber = n;
    {
        QSettings settings(AppSettings::filePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("/config/spliceNumber"), n);
    }

    const bool hadWall = cur < Globals::workinfo.size();
    const WallInfo remembered = hadWall ? Globals::getWallInfo(cur) : WallInfo{};
    e.setSavedInputs = true;
    if (isSpliceWall(cur))
        e.savedInputs = Globals::wallInputList.at(cur).inputs;

    Globals::setGlobalsInfoInit(true, true);
    e.resetLeftWidget = true;

    if (hadWall) {
        WallInfo w = Globals::getWallInfo(cur);
        w.bannerInfo = remembered.bannerInfo;
        w.screenParam = remembered.screenParam;
        Globals::setWallInfo(w, cur);
    }
    e.rebuildWallButtons = true;
    Globals::initPrevEchoInfo();

    e.wallQueries = cur;
    e.syncState = 2;
    qCDebug(lcApp) << "Replies::webSplitNum" << __LINE__ << "->" << " ---------------------------- split count:" << n;
    return e;
}

// The channel totals size the board dialog's strips and lists over the output board records.
constexpr int kMaxChannelTotal = BoardInfo::OutputBoardCount;

Effects matrix(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::matrix");
    Effects e;
    if (!f.has(4))
        return e;
    const int wall = ctx.workState;
    const int queryWall = f.num(1);
    const int inputs = f.num(2);
    const int outputs = f.num(3);
    if (!f.indexIn(wall, Globals::wallInputList.size(), "current wall")
        || !f.indexIn(queryWall, Globals::workinfo.size(), "wall")
        || !f.within(inputs, 0, kMaxChannelTotal, "input count")
        || !f.within(outputs, 0, kMaxChannelTotal, "output count"))
        return e;

    e.applied = true;
    Globals::setWallInputInit(wall, inputs);
    Globals::setTotalInputChannels(inputs);
    Globals::setTotalOutputChannels(outputs);
    e.boardSignal = BoardSignal::TotalChannels;
    e.inputQueryWall = queryWall;
    e.inputQueryCount = inputs;
    e.syncState = 2;
    e.rebuildInputTree = true;
    return e;
}

Effects webInputMain(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webInputMain");
    Effects e;
    qCDebug(lcApp) << "Replies::webInputMain" << __LINE__ << "->" << "input name param length:"
             << fields.size() << fields;
    if (!f.has(9))
        return e;
    e = inputInfo(f.num(2), f.num(3), f.text(5), f.num(6) != 0, f.num(7), f.num(8), ctx);
    if (e.applied)
        e.syncState = 2;
    return e;
}

Effects inputInfo(int inCh, int sub, const QString &hexName, bool state, int type, int source,
                  const Context &ctx)
{
    Q_UNUSED(sub);
    const char *where = "Replies::inputInfo";
    Effects e;
    qCDebug(lcApp) << "Replies::inputInfo" << __LINE__ << "->" << "inCh:" << inCh << "Ch Name:" << hexName;
    const int wall = ctx.workState;
    if (!Detail::indexOk(where, wall, Globals::wallInputList.size(), "current wall"))
        return e;
    const int count = Globals::getInputInfoLenght(wall);
    if (!Detail::indexOk(where, inCh, count, "input"))
        return e;

    InputInfo r;
    if (ctx.savedInputList.size() == count) {
        r = ctx.savedInputList.at(inCh);
        qCDebug(lcApp) << "Replies::inputInfo" << __LINE__ << "->" << "setInputInfo:" << inCh;
    } else {
        r = Globals::getInputInfo(wall, inCh);
    }
    r.state = state;
    r.type = type;
    r.name = Commandlayer::unicodeToString(hexName);
    r.source = (source >= kFirstSourceKind && source <= kLastSourceKind) ? source : kDviSource;
    if (!Globals::streamDecList.isEmpty()) {
        const StreamDecInfo dec = Globals::getStreamDecInfo(inCh);
        if (dec.inputIndex == inCh)
            r.ipsSplitModel = dec.splitMode;
    }
    Globals::setInputInfoItem(wall, inCh, r);
    e.applied = true;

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

Effects webScreenNum(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webScreenNum");
    Effects e;
    {
        QDebug d = QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).debug(lcApp());
        d << "Replies::webScreenNum" << __LINE__ << "->" << "web screen num..................|count:"
          << fields.size();
        for (int i = 0; i < 12 && i < fields.size(); ++i)
            d << fields.at(i);
    }
    if (!f.has(14))
        return e;
    const int w = f.num(1);
    const int rows = f.num(6);
    const int columns = f.num(7);
    const int res = f.num(9);
    const int startChannel = f.num(11);
    const bool hasCbd = fields.size() > 14;
    const int cbdCount = hasCbd ? f.num(14) : 0;
    qCDebug(lcApp) << "Replies::webScreenNum" << __LINE__ << "->" << "wallIndex:" << w << "wallLine:"
             << rows << "wallColumn:" << columns << "pixelindex:" << res;

    if (!f.indexIn(w, Globals::workinfo.size(), "wall")
        || !f.within(rows, 1, WallGeometry::kMaxScreens, "rows")
        || !f.within(columns, 1, WallGeometry::kMaxScreens / rows, "columns")
        || !f.within(startChannel, 1, kMaxCount, "start channel")
        || (res < kCustomResolutionRow
            && !f.indexIn(res, Globals::getPixelInfoCount(), "resolution"))
        || (cbdCount > 0 && !f.within(cbdCount, 1, kMaxCount, "CBD area count")))
        return e;

    WallInfo rec = Globals::getWallInfo(w);
    const int n = Globals::spliceNumber;
    rec.active = !(w == n || w == n + 1);
    rec.name = wallName(w, rec.name);
    rec.workIndex = w;
    rec.spliceType = f.num(4);
    rec.boardGeneration = f.num(3);
    const int chassis = f.num(5);
    rec.chassisIndex = (chassis >= 0 && chassis < kBuiltInChassis + Globals::getBackboardCount())
        ? chassis : 0;
    rec.startChannel = startChannel;
    rec.columns = columns;
    rec.wallParamE = columns;
    rec.rows = rows;
    rec.wallParamD = rows;
    const int perScreen = f.num(8);
    rec.windowsPerScreen = (perScreen == 2 || perScreen == 4) ? perScreen : 2;
    rec.resolutionIndex = res;
    rec.auxWidth = 1920;
    rec.auxHeight = 1080;
    rec.outputWidth = 1920;
    rec.outputHeight = 1080;
    if (res < kCustomResolutionRow) {
        const PanelInfo preset = Globals::getPixelInfo(res);
        int width = 0;
        int height = 0;
        if (presetSize(preset.name, &width, &height)) {
            rec.outputWidth = width;
            rec.outputHeight = height;
        } else {
            qCWarning(lcApp).noquote() << "Replies::webScreenNum" << "->" << "preset" << res << "name"
                                 << preset.name << "holds no size, 1920x1080 kept";
        }
    }
    const int preview = f.num(10) > 0 ? 1 : 0;
    if (preview != rec.screenParam) {
        qCDebug(lcApp) << "Replies::webScreenNum" << __LINE__ << "->" << "defffffffffpstate:" << preview;
        e.previewFlagChanged = true;
    }
    rec.screenParam = preview;
    rec.wallParamA = 1;
    rec.shieldVWidth = 0;
    rec.shieldHWidth = 0;
    rec.wallFlagA = false;
    rec.autoCalculate = true;
    rec.autoSaveMode = false;

    ScreenCtrlInfo &ctrl = rec.ctrlInfo;
    ctrl.ctrlDelay = 1;
    ctrl.protocolIndex = 0;
    ctrl.ctrlFlagA = true;
    ctrl.ctrlFlagB = false;
    ctrl.COM = QStringLiteral("COM1");
    ctrl.BaudRate = 115200;
    ctrl.usePcPort = false;
    keepPlaceholder(ctrl.openCmdB);
    keepPlaceholder(ctrl.closeCmdB);
    rec.matrixCtrlInfo = MatrixCtrlInfo::makeDefault();
    rec.cbdList.clear();

    e.applied = true;
    if (res < kCustomResolutionRow) {
        e.selectResolution = res;
        qCDebug(lcApp) << "Replies::webScreenNum" << __LINE__ << "->" << rec.outputWidth
                 << rec.outputHeight;
    }
    Globals::setWallInfo(rec, w);
    qCDebug(lcApp) << "Replies::webScreenNum" << __LINE__ << "->"
             << "....................................................1";
    if (res < kCustomResolutionRow)
        Globals::setSyncPanelScreenInit(w);
    qCDebug(lcApp) << "Replies::webScreenNum" << __LINE__ << "->"
             << "....................................................2";
    Globals::setWallSize(w);
    Globals::setFusionInfoInit(w);
    e.refreshWallButtons = true;
    if (w == ctx.workState && res < kCustomResolutionRow)
        e.canvasWall = w;
    if (cbdCount > 0)
        Globals::setCBDInfoInit(w, cbdCount);
    return e;
}

Effects webScrProperty(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webScrProperty");
    Effects e;
    if (!f.has(18))
        return e;
    const int wall = ctx.workState;
    const int s = f.num(0);
    if (!f.indexIn(wall, Globals::workinfo.size(), "current wall")
        || !f.indexIn(s, Globals::getScreenInfoCount(wall), "screen"))
        return e;
    const int outputs = Globals::outputBoardInfoList.size();
    for (int k = 0; k < ScreenInfo::kChannels; ++k) {
        const int local = f.num(5 + 2 * k);
        if (!f.within(local, 0, ScreenInfo::kChannels, "local channel"))
            return e;
        if (local != 0 && !f.within(f.num(6 + 2 * k), 1, outputs, "output"))
            return e;
    }

    ScreenInfo screen = Globals::getScreenInfo(wall, s);
    screen.cardIndex = f.num(2);
    screen.machineId = f.num(3);
    screen.windowsPerScreen = f.num(4);
    for (ScreenChannel &pair : screen.channels)
        pair = ScreenChannel{};
    for (int k = 0; k < ScreenInfo::kChannels; ++k) {
        const int local = f.num(5 + 2 * k);
        if (local == 0)
            continue;
        screen.channels[k].local = local;
        screen.channels[local - 1].global = f.num(6 + 2 * k);
    }
    screen.subMode = f.num(13);
    if (Globals::getWallInfo(wall).spliceType != 1) {
        screen.gridRect.setLeft(f.num(14));
        screen.gridRect.setTop(f.num(15));
        screen.gridRect.setRight(f.num(16));
        screen.gridRect.setBottom(f.num(17));
    }
    Globals::setScreenInfoItem(wall, s, screen);
    Globals::setWallSize(wall);
    Globals::setScreenFusionRect(wall);
    e.applied = true;
    e.canvasWall = wall;
    return e;
}

Effects webUserPanel(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::webUserPanel");
    Effects e;
    if (!f.has(11))
        return e;

    PanelInfo p;
    p.resolutionCode = 31;
    p.hTotal = f.num(0);
    p.hActive = f.num(9);
    p.hSyncBack = f.num(5);
    p.hSync = f.num(3);
    p.hFlag = f.num(7);
    p.vTotal = f.num(1);
    p.vActive = f.num(10);
    p.vSyncBack = f.num(6);
    p.vSync = f.num(4);
    p.vFlag = f.num(8);
    p.refresh = float(f.num(2)) / 100.0f;
    p.name = QString::asprintf("%dx%d %.02fHz", p.hActive, p.vActive, double(p.refresh));
    qCDebug(lcApp).noquote() << "Replies::webUserPanel" << __LINE__ << "->" << p.name;
    e.applied = true;

    const int presets = Globals::getPixelInfoCount();
    if (presets > kCustomResolutionRow)
        Globals::setPixelInfoEdit(presets - 1, p);
    else if (presets == kCustomResolutionRow)
        Globals::setPixelInfoAdd(p);
    else
        qCDebug(lcApp) << "Replies::webUserPanel" << __LINE__ << "->" << "only" << presets
                 << "presets, custom resolution not kept";
    e.refillResolutions = true;

    const int wall = ctx.workState;
    if (wall >= 0 && wall < Globals::workinfo.size()) {
        WallInfo rec = Globals::getWallInfo(wall);
        // The sizes become the wall's divisors, so only positive ones are taken.
        if (rec.resolutionIndex >= kCustomResolutionRow && p.hActive > 0 && p.vActive > 0
            && p.refresh > 0.0f) {
            rec.outputWidth = p.hActive;
            rec.outputHeight = p.vActive;
            Globals::setWallInfo(rec, wall);
            e.selectLastResolution = true;
            Globals::setSyncPanelScreenInit(wall);
        }
    } else {
        qCWarning(lcApp) << "Replies::webUserPanel" << "->" << "current wall" << wall
                   << "not in the store, its size kept";
    }

    // The decoder list follows the current splice wall and its input count.
    const int inputs = Globals::getInputInfoLenght(Globals::currSWallIndex);
    if (!Globals::loadStreamDecInfo() || Globals::getStreamDecInfoCount() != inputs)
        Globals::initStreamDecInfo(inputs);

    e.updateIPCameraPage = true;
    e.recreatePreview = ctx.previewFlagChanged;
    e.syncComplete = true;
    return e;
}

} // namespace Replies
