/*
 * Turns stored wall, screen, fusion and resolution records, or plain arguments, into bracketed
 * command texts and hands them to UI_SendCmdToService. A function that sends for a wall first
 * opens a WallDoor::Made for it, then checks the wall if it reads the wall's records, then builds
 * and sends. A failed check ends the function before anything goes out. Screen records pass
 * through one shared text builder, which also answers SendChecks::unsendableScreen, so the dry run
 * and the real send follow the same rules.
 */
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/sendchecks.h"

#include "model/customresolution.h"
#include "model/globals.h"
#include "link/logcategory.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

// A screen shows at least one and at most four windows.
bool windowsPerScreenValid(int n)
{
    return n >= 1 && n <= 4;
}

// The wall exists and has screens.
bool checkWallScreens(int wall, const char *caller)
{
    // The index is checked first because the screen count below is read with it.
    if (!CommandCheck::wall(wall, caller))
        return false;
    // Callers rely on a count of at least one: sendOutputResolution reads screen 0 without a
    // further test.
    if (Globals::getScreenInfoCount(wall) <= 0) {
        CommandCheck::refuse(caller, QStringLiteral("wall %1 has no screens").arg(wall));
        return false;
    }
    return true;
}

// The screen text, or an empty text when the record cannot be sent.
QString screenPropertyText(int wall, int i, const ScreenInfo &s)
{
    // The name is fixed here, so a refusal reached through SendChecks::unsendableScreen is also
    // reported under sendScreenProperty.
    const char *caller = "Commandlayer::sendScreenProperty";
    if (!windowsPerScreenValid(s.windowsPerScreen)) {
        CommandCheck::refuse(caller, QStringLiteral("screen %1 of wall %2 has %3 windows per screen")
                                         .arg(i)
                                         .arg(wall)
                                         .arg(s.windowsPerScreen));
        return QString();
    }
    // The screen number stays 0-based while the wall number goes out 1-based: screen 2 of wall 0
    // starts the fields with "2,1".
    QStringList fields{number(i), number(wall + 1), number(s.cardIndex), number(s.machineId),
                       number(s.windowsPerScreen)};
    // Unused pairs are left out altogether, with no placeholder, so the number of fields varies
    // with the channels in use.
    for (const ScreenChannel &pair : s.channels) {
        const int local = pair.local;
        if (local == 0)
            continue;
        // The local number names the pair whose global number goes with it.
        if (local < 1 || local > ScreenInfo::kChannels) {
            CommandCheck::refuse(caller, QStringLiteral("screen %1 of wall %2 has channel %3")
                                             .arg(i)
                                             .arg(wall)
                                             .arg(local));
            return QString();
        }
        // The local number picks the slot to read: local 3, found in whichever pair, sends 3 and
        // the global number of channels[2]. The range test above keeps local - 1 inside the array.
        fields << number(local) << number(s.channels[local - 1].global);
    }
    // QRect::right() and bottom() are inclusive: a rectangle at x 0 with width 2 sends 0 and 1,
    // not 0 and 2.
    const QRect &r = s.gridRect;
    fields << number(s.subMode) << number(r.x()) << number(r.y()) << number(r.right())
           << number(r.bottom());
    return build("<config,screen,property,", fields);
}

// Shared by the five one-value 3dframe senders. The prefix must end in its own comma, because
// build puts nothing between the prefix and the first field.
void send3Dframe(const char *prefix, int value)
{
    Commandlayer::UI_SendCmdToService(build(prefix, {value}));
}

} // namespace

void Commandlayer::sendScreenInfo(int wall)
{
    // It needs a name so that it lives until the function returns; an unnamed temporary would be
    // destroyed before the text is sent.
    const WallDoor::Made made(wall);
    const char *caller = "Commandlayer::sendScreenInfo";
    if (!checkWallScreens(wall, caller))
        return;
    const WallInfo w = Globals::getWallInfo(wall);
    if (!windowsPerScreenValid(w.windowsPerScreen)) {
        CommandCheck::refuse(caller, QStringLiteral("wall %1 has %2 windows per screen")
                                         .arg(wall)
                                         .arg(w.windowsPerScreen));
        return;
    }
    // The fields are known by position alone, so their order must not change. The text holds no
    // wall number; the wall only selects the record and the WallDoor::Made.
    UI_SendCmdToService(build("<config,screen,size,",
                              {Globals::getScreenInfoCount(wall), w.rows, w.columns,
                               w.boardGeneration, w.spliceType, w.chassisIndex, w.windowsPerScreen,
                               w.resolutionIndex, w.screenParam, w.startChannel, w.backpicMode,
                               w.osdMode}));
}

void Commandlayer::sendScreenProperty(int wall)
{
    const WallDoor::Made made(wall);
    if (!checkWallScreens(wall, "Commandlayer::sendScreenProperty"))
        return;
    // Every screen is checked before the first is sent, so the processor never gets half a wall.
    QStringList texts;
    const int count = Globals::getScreenInfoCount(wall);
    for (int i = 0; i < count; ++i) {
        const QString text = screenPropertyText(wall, i, Globals::getScreenInfo(wall, i));
        // An empty text can only mean a refused record, since a built one holds at least its
        // prefix. The reason was already given to CommandCheck::refuse.
        if (text.isEmpty())
            return;
        texts << text;
    }
    for (const QString &text : texts)
        UI_SendCmdToService(text);
}

// Returns the first screen whose record sendScreenProperty would refuse. If screens 0 and 1 are in
// order and screen 2 has 5 windows, the result is 2. The value -1 means no such screen was found,
// which includes a wall without screens and a wall number outside the list.
int SendChecks::unsendableScreen(int wall)
{
    // Tested directly rather than through CommandCheck::wall, so an unknown wall gives -1 without
    // a refusal.
    if (wall < 0 || wall >= Globals::workinfo.size())
        return -1;
    const int count = Globals::getScreenInfoCount(wall);
    for (int i = 0; i < count; ++i) {
        if (screenPropertyText(wall, i, Globals::getScreenInfo(wall, i)).isEmpty())
            return i;
    }
    return -1;
}

void Commandlayer::sendOutputGrouping(int wallID)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(build("<config,board,output,grouping,", {wallID + 1}));
}

void Commandlayer::sendShieldProperty(int wall, bool on)
{
    const WallDoor::Made made(wall);
    int h = 0;
    int v = 0;
    // Switching off reads no wall record, so it needs no wall check and sends "2,0,0". Switching
    // on with widths 4 and 6 sends "2,4,6".
    if (on) {
        if (!CommandCheck::wall(wall, "Commandlayer::sendShieldProperty"))
            return;
        const WallInfo w = Globals::getWallInfo(wall);
        h = w.shieldHWidth;
        v = w.shieldVWidth;
    }
    UI_SendCmdToService(build("<config,screen,shield,", {2, h, v}));
}

void Commandlayer::sendFusionProperty(int wall)
{
    const WallDoor::Made made(wall);
    if (!CommandCheck::wall(wall, "Commandlayer::sendFusionProperty"))
        return;
    // The count goes first and tells how many widths follow: widths 1.5 and 2 give "2,1.5,2", and
    // a wall without fusion records gives just "0".
    const int n = Globals::getFusionInfoCount(wall);
    QStringList fields{number(n)};
    for (int j = 0; j < n; ++j)
        fields << CommandText::real(Globals::getFusionInfo(wall, j).fusionWidth);
    UI_SendCmdToService(build("<config,screen,fusion,", fields));
}

void Commandlayer::setMulitMachineSplice(int state)
{
    UI_SendCmdToService(build("<config,multswitch,", {state}));
}

void Commandlayer::sendOutputResolution(int wallID)
{
    const WallDoor::Made made(wallID);
    if (!checkWallScreens(wallID, "Commandlayer::sendOutputResolution"))
        return;
    // The first text takes its machine number from screen 0 alone; checkWallScreens has made sure
    // that screen exists.
    const WallInfo w = Globals::getWallInfo(wallID);
    const int group = wallID + 1;
    // M_ID, groupID and resoindex are words of the command, not placeholders.
    UI_SendCmdToService(build("<config,board,output,M_ID,groupID,resoindex,",
                              {Globals::getScreenInfo(wallID, 0).machineId, group,
                               w.resolutionIndex}));

    // One text per run of screens on the same card and machine.
    int lastCard = -1;
    int lastMachine = -1;
    const int count = Globals::getScreenInfoCount(wallID);
    for (int i = 0; i < count; ++i) {
        const ScreenInfo s = Globals::getScreenInfo(wallID, i);
        // Only neighbours are compared, so cards 0, 0, 1, 1 on one machine give two texts, but
        // cards 0, 1, 0 give three. The text carries the resolution code of the first screen in
        // the run.
        if (s.cardIndex == lastCard && s.machineId == lastMachine)
            continue;
        UI_SendCmdToService(build("<config,board,output,resolution,",
                                  {s.machineId, group, s.resolutionCode, s.cardIndex}));
        lastCard = s.cardIndex;
        lastMachine = s.machineId;
    }
}

void Commandlayer::sendOutputResluConfig(int cmd_type, int hParam, int vParam, int refresh)
{
    UI_SendCmdToService(
        build("<config,board,output,resoluconfig,", {cmd_type, hParam, vParam, refresh}));
}

void Commandlayer::sendResolutionProperty(int pixelIndex)
{
    // Both the code and the record below are read with this index, so it is checked before either.
    if (pixelIndex < 0 || pixelIndex >= Globals::getPixelInfoCount()) {
        CommandCheck::refuse("Commandlayer::sendResolutionProperty",
                             QStringLiteral("resolution row %1 is not in the list (%2 rows)")
                                 .arg(pixelIndex)
                                 .arg(Globals::getPixelInfoCount()));
        return;
    }
    // Read for the log line; this function does not send it.
    const int code = Globals::getPixelIndex(pixelIndex);
    qCDebug(lcLink) << "Commandlayer::sendResolutionProperty" << "pixel:" << pixelIndex << " cmd:" << code;
    // Preset resolutions are chosen by code; only user-defined rows carry their timing.
    const PanelInfo p = Globals::getPixelInfo(pixelIndex);
    // A preset row ends here with nothing sent.
    if (!CustomResolution::isCustom(p, pixelIndex))
        return;
    qCDebug(lcLink) << "resulotion::" << p.hActive << p.vActive;
    // Hundredths of a hertz, rounded: 59.94 as a float is just below 59.94.
    const int refresh = qRound(double(p.refresh) * 100.0);
    // One timing takes seven texts, numbered 0 to 6 in their first field. The refresh rate travels
    // with number 0 and the others send 0 in its place. Without the rounding, 59.94 would go out
    // as 5993 instead of 5994.
    sendOutputResluConfig(0, p.hTotal, p.vTotal, refresh);
    sendOutputResluConfig(1, p.hSync, p.vSync, 0);
    sendOutputResluConfig(2, p.hSyncBack, p.vSyncBack, 0);
    sendOutputResluConfig(3, p.hFlag, p.vFlag, 0);
    sendOutputResluConfig(4, p.hActive, p.vActive, 0);
    sendOutputResluConfig(5, p.hSyncBack, p.vSyncBack, 0);
    sendOutputResluConfig(6, p.hActive, p.vActive, 0);
}

// Joined by hand because the key sits between the command words and the numbers. No comma is added
// after the key, so the separator before the screen number has to come from colorKey. The wall
// number is not part of the text.
void Commandlayer::sendColorAdjust(int wall, int screen, NEWColorAdjust key, int value)
{
    const WallDoor::Made made(wall);
    UI_SendCmdToService(QLatin1String("<config,board,output,color,") + CommandText::colorKey(int(key))
                        + number(screen) + QLatin1Char(',') + number(value) + QLatin1Char('>'));
}

void Commandlayer::sendScreen3DframeLock(int value)
{
    send3Dframe("<config,board,output,3dframe,lock,", value);
}

void Commandlayer::sendScreen3DframeUnlock(int value)
{
    send3Dframe("<config,board,output,3dframe,unlock,", value);
}

void Commandlayer::sendScreen3DframeRate(int value)
{
    send3Dframe("<config,board,output,3dframe,rate,", value);
}

void Commandlayer::sendScreen3DframeRow(int value)
{
    send3Dframe("<config,board,output,3dframe,row,", value);
}

void Commandlayer::sendScreen3DframeField(int value)
{
    send3Dframe("<config,board,output,3dframe,field,", value);
}

// The four flags go out as 1 or 0 in argument order: true, false, false, true sends "1,0,0,1".
void Commandlayer::sendScreen3DframeState(bool a, bool b, bool c, bool d)
{
    UI_SendCmdToService(build("<config,board,output,3dframe,state,",
                              {CommandText::flag(a), CommandText::flag(b), CommandText::flag(c),
                               CommandText::flag(d)}));
}

// The seqextend texts address a board and not a wall, so these four senders open no
// WallDoor::Made.
void Commandlayer::sendSeqOpenWinInfo(int win, int hs, int vs, int hw, int vh, int boardID)
{
    UI_SendCmdToService(build("<send,seqextend,seqwin,", {win, hs, vs, hw, vh, boardID}));
}

void Commandlayer::sendSeqOpenCapInfo(int win, int hs, int vs, int hw, int vh, int boardID)
{
    UI_SendCmdToService(build("<send,seqextend,seqcap,", {win, hs, vs, hw, vh, boardID}));
}

void Commandlayer::sendSeqOpenOverlay(int mainLevel, int subLevel, int boardID)
{
    UI_SendCmdToService(build("<send,seqextend,seqoverlay,", {mainLevel, subLevel, boardID}));
}

void Commandlayer::sendSeqOpenReso(int resoIndex, int boardID)
{
    UI_SendCmdToService(build("<send,seqextend,seqreso,", {resoIndex, boardID}));
}

// The name goes out as hex digits, so a comma or bracket in it cannot break the fields: "A,B"
// becomes "0041002c0042". The wall number stays 0-based here, unlike in sendOutputGrouping.
void Commandlayer::sendSaveWallName(int macID, int wallID, const QString &wallName)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(
        build("<websave,webwallname,", {number(macID), number(wallID), stringToUnicode(wallName)}));
}

void Commandlayer::setSplitNum(int mid, int num)
{
    UI_SendCmdToService(build("<webset,websplitnum,", {mid, num}));
}

// The index also serves as the wall number for WallDoor::Made. Since the name is text, the numbers
// are converted one by one to fit the string-list form of build.
void Commandlayer::setSplitParam(int mid, int index, const QString &name, int row, int column,
                                 int width, int height, int type)
{
    const WallDoor::Made made(index);
    UI_SendCmdToService(build("<websave,websplit,",
                              {number(mid), number(index), stringToUnicode(name), number(row),
                               number(column), number(width), number(height), number(type)}));
}
