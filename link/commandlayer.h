#pragma once

#include "link/linkstate.h"
#include "model/boardinfo.h"
#include "model/wallinfo.h"
#include "model/windowinfo.h"

#include <QObject>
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

} // namespace CommandText

// The single place where the program's operations become bytes for the processor. Static
// members only; never instantiated. Every builder formats one text and hands it to the gate
// UI_SendCmdToService. The slots are registered with the meta-object system so that each can
// also be invoked by name.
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
    static void lockSendCommand();
    static void unlockSendCommand();
    static void setLinkState(LinkState state);
    static LinkState getLinkState();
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
    static std::atomic<int> linkState; // read by the link loop's thread
    static bool sendLocked;
    // The link loop's thread copies the settings while the GUI thread may replace them.
    static std::mutex settingsLock;
    static SerialInfo serialInfo;
    static NetworkInfo networkInfo;
};
