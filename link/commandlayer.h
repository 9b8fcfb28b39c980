#pragma once

#include "link/linkstate.h"
#include "link/querysuitablecmd.h"
#include "model/boardinfo.h"
#include "model/coloradjust.h"
#include "model/wallinfo.h"
#include "model/windowinfo.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <mutex>

// Field formats and checks shared by every command builder. Pure functions.
namespace CommandText {

QString number(int value);       // decimal, "-" for negative values
QString flag(bool value);        // "1" or "0"
QString real(double value);      // at most six significant digits
QString hexByte(int value);      // two upper-case hex digits
QString hexCount(int value);     // four upper-case hex digits

// prefix + the fields joined by "," + ">". The prefix carries "<", the verb, the object path
// and the comma behind it.
QString build(const char *prefix, const QStringList &fields);
QString build(const char *prefix, std::initializer_list<int> fields);

// Text inserted into a command unchanged must not carry the command's own syntax: "<", ">",
// "," or control characters would move or end fields on the processor's side.
bool isPlainText(const QString &text);
// As isPlainText, and logs the refusal under the caller's name.
bool checkPlainText(const QString &text, const char *caller);

// ---- Shared by the configuration builders; defined in commandlayer_checks.cpp ----
// Colour-adjustment key with its comma ("br," .. "bs," for 0 to 8); other values give "".
QString colorKey(int key);
// The hex encoding of OSD texts: four upper-case hex digits per UTF-16 unit.
QString osdHex(const QString &text);
// Dotted IPv4 address of exactly four decimal parts 0..255.
bool isIPv4Address(const QString &text);
// The text for a log line: the password of every "scheme://user:password@" is shown as "***".
QString redactCredentials(const QString &text);

// A fixed board frame of the processor's internal boards: length 0x0F, machine ID, board type,
// group ID, device ID, command, eight data bytes and a checksum that makes all fifteen bytes
// sum to 0 modulo 256.
constexpr int kBoardFrameSize = 15;
QByteArray boardFrame(quint8 machineId, quint8 boardType, quint8 groupId, quint8 deviceId,
                      quint8 command, const QByteArray &data);
// Two's complement of the sum of the first 14 bytes.
quint8 boardFrameChecksum(const QByteArray &frame);
// ---- end of the configuration-builder helpers ----

} // namespace CommandText

// Argument checks of the configuration builders (commandlayer_checks.cpp). Each logs its
// refusal under the caller's name; a refused builder sends nothing.
namespace CommandCheck {

void refuse(const char *caller, const QString &why);
// An index into the wall list of the store.
bool wall(int wall, const char *caller);
// A splice wall whose channel list holds at least one input.
bool inputWall(int wall, const char *caller);
// Text inserted unchanged that names a network address.
bool ipv4(const QString &text, const char *caller);

} // namespace CommandCheck

// The single place where the program's operations become bytes for the processor. Static
// members only; never instantiated. Every builder formats one text and hands it to the gate
// UI_SendCmdToService, which holds a text that acts on a wall to the wall it was made for
// (link/walldoor.h); a builder that takes the wall its text is for declares that wall itself.
// The slots are registered with the meta-object system so that each can also be invoked by name.
class Appproject;
class Commandlayer;

// What only the link's own data sync (the main window's link check and the wall's read) holds:
// the way past the gate while the link shows down. Nothing in link/ makes one.
class WallReader;
class LinkSync
{
    friend class ::Appproject;
    friend class ::WallReader;
    LinkSync() = default;
};

class Commandlayer : public QObject
{
    Q_OBJECT
public:
    Commandlayer() = delete;

    // Hex text of names in commands and replies: four lower-case hex digits per UTF-16 unit.
    static QString stringToUnicode(const QString &text);
    // Inverse of stringToUnicode; groups that are not hex give unit 0, a short tail is ignored,
    // at most kMaxUnicodeUnits units are decoded.
    static QString unicodeToString(const QString &hex);
    static constexpr int kMaxUnicodeUnits = 100;

    // --- window texts (pure) ---
    // The source a window names: the input itself, or for a sub-channel of an IP-stream input
    // (unless the input is switched through) the derived number 5000 + 5 x input + sub-channel.
    static int windowSource(int input, int subChannel, bool switchState);
    static QString openWindowText(const WindowInfo &info, int source);
    static QString moveWindowText(const WindowInfo &info, int source);
    static QString childWindowText(const char *prefix, const SubWindowInfo &info);

public Q_SLOTS:
    // --- gate, link state ---
    static void UI_SendCmdToService(const QString &text);
public:
    // The link's own queries (the data sync that brings the processor's picture back after a
    // link check): as the gate, but not held while the link is shown down. Takes queries only,
    // and only from the sync, which alone can make its key.
    static void sendLinkQuery(const LinkSync &, const QString &text);
public Q_SLOTS:
    static void lockSendCommand();
    static void unlockSendCommand();
    // Sets the link the loop runs (LinkReach::running) and hands the switch to the loop.
    static void setLinkState(LinkState state);
    static LinkState getLinkState();
    // Whether the gate forwards a text to a link in force: not locked, control type on,
    // sending enabled and a network or serial link running (up or not: LinkReach says).
    static bool isSendOpen();
    static bool isSendLocked() { return sendLocked; }
    static void sendBuffDirect(const char *buff, int bufLen);
    static void sendForwardCommand(const uint8_t *dirData, int dirLen);
    static void StopThread();
    static void sendGetMachineLinkInfo();

    // --- windows ---
    static void sendOpenWindow(const WindowInfo &info);
    static void sendMoveWindow(const WindowInfo &info);
    static void sendShutWindow(const WindowInfo &info);
    // The wall record is not used: raising and lowering name the window only.
    static void sendTopWindow(const WallInfo &wall_info, const WindowInfo &win_info);
    static void sendBottomWindow(const WallInfo &wall_info, const WindowInfo &info);
    static void sendRsetAllScreen(int wallID);
    static void sendOpenChildWindow(const SubWindowInfo &info);
    static void sendMoveChildWindow(const SubWindowInfo &info);
    static void sendShutChildWindow(const SubWindowInfo &info);
    static void sendTopChildWindow(const SubWindowInfo &info);
    static void sendBottomChildWindow(const SubWindowInfo &info);
    static void sendOpenWindowCBD(int winId);
    static void sendShutWindowCBD(int winId);
    static void sendOpenWindowSwitcher(int W_ID);
    static void sendShutWindowSwitcher(int W_ID);
    static void sendCommandIntercept(bool on);
    static void sendLoopback(int channel, int state, int mid);

    // ---- Input board commands (commandlayer_input.cpp) ----
    static void sendInputADC(int input);
    static void sendInputAuto(int input);
    static void sendInputSource(int input, int source);
    static void sendInputResolution(int input, int a, int b);
    static void sendInputShowMode(int input, int mode);
    static void sendInputUrl(int input, int slot, const QString &url);
    static void sendInputColor(int input, NEWColorAdjust key, int value);
    // namestr goes out unchanged: callers pass it hex-encoded.
    static void setInputNameInfo(int mid, int wallID, int chIndex, const QString &namestr);
    static void sendInputConSize(int wall, int channel);
    static void sendInputWinSize(int wall, int channel);
    static void sendInputProperty(int wallID);
    static void sendGetBoardBasicInfo(int type);
    static void sendGetBoardDDCInfo(int type);
    static void sendSetInputBoardDDC(int a, int b);
    static void setInputGroupNum(int mid, int index, int num);
    static void setInputGroupName(int mid, int index, int gindex, const QString &name);
    static void setInputNum(int mid, int index, int num);

    // ---- Output, screen and wall commands (commandlayer_output.cpp) ----
    static void sendScreenInfo(int wall);
    static void sendScreenProperty(int wall);
    static void sendOutputGrouping(int wallID);
    static void sendShieldProperty(int wall, bool on);
    static void sendFusionProperty(int wall);
    static void setMulitMachineSplice(int state);
    static void sendOutputResolution(int wallID);
    static void sendOutputResluConfig(int cmd_type, int hParam, int vParam, int refresh = 0);
    static void sendResolutionProperty(int pixelIndex);
    static void sendColorAdjust(int wall, int screen, NEWColorAdjust key, int value);
    static void sendScreen3DframeLock(int value);
    static void sendScreen3DframeUnlock(int value);
    static void sendScreen3DframeRate(int value);
    static void sendScreen3DframeRow(int value);
    static void sendScreen3DframeField(int value);
    static void sendScreen3DframeState(bool a, bool b, bool c, bool d);
    static void sendSeqOpenWinInfo(int win, int hs, int vs, int hw, int vh, int boardID);
    static void sendSeqOpenCapInfo(int win, int hs, int vs, int hw, int vh, int boardID);
    static void sendSeqOpenOverlay(int mainLevel, int subLevel, int boardID);
    static void sendSeqOpenReso(int resoIndex, int boardID);
    static void sendSaveWallName(int macID, int wallID, const QString &wallName);
    static void setSplitNum(int mid, int num);
    static void setSplitParam(int mid, int index, const QString &name, int row, int column,
                              int width, int height, int type);

    // ---- Background picture, banner and OSD commands (commandlayer_overlay.cpp) ----
    static void sendBackPicReady(int wall, int matrixCh);
    static void sendBackPicFlash(int wallID, int matrixCh = 0, int width = 0, int height = 0);
    static void sendBackPicPacket(int wallID, int matrixCh = 0, int pack_index = 0);
    static void sendBackPicFrozen(int wall, int n);
    static void sendBackPicOpen(int wallID, int matrixCh = 0, int totalWidth = 0,
                                int totalHeight = 0);
    static void sendBackPicClose(int wallID, int matrixCh = 0);
    static void sendBackPicRestart(int wallID, int matrixCh = 0);
    static void sendBannerReady(int wall, int matrixCh);
    static void sendBannerFlash(int wallID, int matrixCh = 0, int isRoll = 0, int rollSpeed = 0,
                                int width = 0, int height = 0, int showHs = 0, int showVs = 0,
                                int showWidth = 0, int showHeight = 0);
    static void sendBannerPacket(int wallID, int matrixCh = 0, int pack_index = 0);
    static void sendBannerPreview(int wall, int n);
    static void sendBannerOpen(int wallID, int matrixCh = 0, int isRoll = 0, int rollSpeed = 0,
                               int showHs = 0, int showVs = 0, int showWidth = 0,
                               int showHeight = 0);
    static void sendBannerClose(int wallID, int matrixCh = 0, int showHs = 0, int showVs = 0,
                                int showWidth = 0, int showHeight = 0);
    static void sendBannerRestart(int wallID, int matrixCh = 0);
    static void sendBannerSetColor(int wallID, int matrixCh = 0, int tranColor = 0,
                                   int charColor = 0, int backColor = 0);
    static void sendBannerPalette(int wall, const QColor &colour);
    static void sendBannerWriting();
    static void sendOsdDisplayStr(int ch, const QString &text);
    static void sendOsdBackColor(int ch, int colour);
    static void sendOsdFontColor(int ch, const QColor &colour);
    static void sendOsdFontSize(int ch, int size);
    static void sendOsdLocation(int ch, const QPoint &point);
    static void sendOsdTransparent(int ch, int value);

    // ---- Matrix, monitor, switcher and CBD commands (commandlayer_matrix.cpp) ----
    static void sendMatrixChannel(int a, int b, int c);
    static void sendMatrixSaveMode(int scene);
    static void sendMatrixLoadMode(int scene);
    static void sendMonitorInfo();
    static void sendMonitorGrouping(int wallID);
    static void sendMonitorProperty();
    static void sendMonitorInput(int a, int b, int c);
    static void sendMonitorSize(int a, int b, const QRect &r);
    static void sendSwitcherSize(int wallID);
    static void sendSwitcherProperty(int wallID);
    static void sendSwitcherProperty(int wallID, int index);
    static void sendSwitcherStep(int index, int type);
    static void sendSwitcherStepReset();
    static void sendSwitcherTrigger(int a, int b);
    static void sendSwitcherInputSync(int a, int b);
    static void sendCBDcardInfo(int wall);
    static void sendCBDcardProperty(int wall);

    // ---- Scene commands (commandlayer_scene.cpp); scene numbers count from 1 here ----
    static void sendLoadMode(int wallID, int scene_id);
    static void sendSaveMode(int wallID, int scene_id, const QString &sname);
    static void sendLoadCurrent(int wallID);
    static void sendSaveCurrent(int wallID);
    static void setModelName(int mid, int sindex, int mindex, const QString &mname);
    static void delModel(int mid, int wallID, int mindex);

    // ---- Control system, pass-through, forward and preview boards (commandlayer_control.cpp) ----
    static void sendSetControlSysIPAddress(int a, int b, int c, int d, const QString &NetType,
                                           const QString &NetParma, int ipPort = 5000);
    static void sendSetControlSysIPAddress(int a, int b, int c, int d,
                                           const QList<NetParmas> &NetParmaList,
                                           int ipPort = 5000);
    static void sendSetCtrlBoardBaudrate(int port, int baud);
    static void sendSetCtrlConfig(int a, int b, int c, const QString &s);
    static void sendBuzzerSwitch(bool state);
    static void sendScrCtrlCmd(int IsHex, const QString &cmd);
    static void sendExtenedBoardCmd(int bid, int port, const QString &cmd);
    static void sendForwardCommand(int format, const QStringList &items);
    static void sendCctrlBackColor(int r, int g, int b);
    static void sendPreviewConfig(int Index, int IsEn, int boardID, int showMode, int serdesCnt,
                                  const QString &preEchoIP);
    static void sendPreviewInChannels(int Index, int boardID, int SubCh, int SubChEnable,
                                      const QList<int> &InputChs);
    // ---- end of the configuration builders ----

    // ---- Device queries and the items of the data sync (commandlayer_query.cpp) ----
    static void getSplitsCntInfo(int macId = 1);
    static void getMatrixInfo(int mID, int wallID);
    static void getModelInfo(int mid, int wallID);
    static void getSplitWinInfo(int mid, int wallID);
    // The items of the data sync, only built: the sync sends them with its own key.
    static QuerySuitableCmd querySplitCount(int mid);
    static QuerySuitableCmd querySplitInfo(int mid, int wallID);
    static QuerySuitableCmd querySplitMatrixInfo(int mid, int wallID);
    static QuerySuitableCmd querySplitInputInfoByIndex(int mid, int wallID, int ch_id);
    static QuerySuitableCmd querySplitModeInfo(int mid, int wallID);
    static QuerySuitableCmd querySplitWinInfo(int mid, int wallID);

    // --- link settings and their file "AppInfo/AppLinkInfo.data" ---
    static void sendSerialInfo(const SerialInfo &info);
    static SerialInfo getSerialInfo();
    static void sendNetworkInfo(const NetworkInfo &info);
    static NetworkInfo getNetworkInfo();
    static bool loadCommandInfo();
    static bool saveCommandInfo();
    static bool setCommandLayerInit();
    static void setCommandLayerClose();

private:
    static bool sendLocked;
    // The link loop's thread copies the settings while the GUI thread may replace them.
    static std::mutex settingsLock;
    static SerialInfo serialInfo;
    static NetworkInfo networkInfo;
};
