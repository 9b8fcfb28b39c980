/*
 * Builds and sends the commands that open, move, shut, raise and lower windows and child windows,
 * plus a few switches. For a window, the text is built first, then the write is stamped, then the
 * text is sent. The stamp is made only if sending is open and the wall door would pass that same
 * text, so a blocked command does not count as a write. Child windows are sent without a stamp.
 */
#include "link/commandlayer.h"
#include "link/walldoor.h"

#include "model/globals.h"
#include "link/logcategory.h"

#include <QtDebug>

namespace {

// The operator's write of a window of the current wall, stamped as `text` goes (model/globals.h,
// "The order of writes"); windows the canvas rebuilds under the send lock, and texts the wall
// door refuses, write nothing.
void stampWindow(int winId, const QString &text)
{
    if (Commandlayer::isSendOpen() && WallDoor::wouldPass(text))
        Globals::stampWindow(Globals::currSWallIndex, winId);
}

// Window rectangles go out as x, y, right, bottom; the fixed 0, 0, 1920, 1080 block follows.
QString windowText(const char *prefix, const WindowInfo &info, int source)
{
    // right() and bottom() are inclusive: x 0 with width 960 goes out as 0 and 959.
    const QRect &r = info.winRect;
    return CommandText::build(prefix, {info.winId, source, 0, r.x(), r.y(), r.right(), r.bottom(),
                                       0, 0, 1920, 1080, info.splitMode});
}

} // namespace

int Commandlayer::windowSource(int input, int subChannel, bool switchState)
{
    if (subChannel == -1 || switchState)
        return input;
    // Inputs lie five numbers apart, so sub-channels 0 to 4 stay distinct: input 3 with
    // sub-channel 2 gives 5017. Sub-channel 5 of input 3 would give 5020, the number of input 4
    // with sub-channel 0.
    return 5000 + 5 * input + subChannel;
}

// Returns the text without stamping or sending; sendOpenWindow does both.
QString Commandlayer::openWindowText(const WindowInfo &info, int source)
{
    return windowText("<open,", info, source);
}

QString Commandlayer::moveWindowText(const WindowInfo &info, int source)
{
    return windowText("<move,", info, source);
}

QString Commandlayer::childWindowText(const char *prefix, const SubWindowInfo &info)
{
    const QRect &r = info.childRect;
    // The switch state is passed as false, so for a child window only sub-channel -1 yields the
    // plain input number.
    const int source = windowSource(info.sourceInput, info.subChannel, false);
    return CommandText::build(prefix, {info.parentId, info.childIndex, source, 0, r.x(), r.y(),
                                       r.right(), r.bottom()});
}

void Commandlayer::sendOpenWindow(const WindowInfo &info)
{
    // Opening consults input 0 of the current wall, not the window's own input.
    const bool switched = Globals::getInputInfo(currSWallIndex, 0).switchState;
    const QString text = openWindowText(info, windowSource(info.inputINdex, info.subChannel, switched));
    // Stamped with the very text that is sent next, so the door's answer applies to that command.
    stampWindow(info.winId, text);
    UI_SendCmdToService(text);
}

void Commandlayer::sendMoveWindow(const WindowInfo &info)
{
    // Looks up the window's own input, whereas opening looks at input 0, so the two can give
    // different source numbers for one window.
    const bool switched = Globals::getInputInfo(currSWallIndex, info.inputINdex).switchState;
    const QString text = moveWindowText(info, windowSource(info.inputINdex, info.subChannel, switched));
    qCDebug(lcLink) << "info.inputINdex:" << info.inputINdex;
    qCDebug(lcLink).noquote() << "strCmd:" + text;
    stampWindow(info.winId, text);
    UI_SendCmdToService(text);
}

void Commandlayer::sendShutWindow(const WindowInfo &info)
{
    const QString text = CommandText::build("<shut,", {info.winId});
    stampWindow(info.winId, text);
    UI_SendCmdToService(text);
}

// The wall argument is unused. The last field tells the two TorB commands apart: 1 for top, 0 for
// bottom.
void Commandlayer::sendTopWindow(const WallInfo &, const WindowInfo &win_info)
{
    const QString text = CommandText::build("<TorB,", {win_info.winId, 1});
    stampWindow(win_info.winId, text);
    UI_SendCmdToService(text);
}

void Commandlayer::sendBottomWindow(const WallInfo &, const WindowInfo &info)
{
    const QString text = CommandText::build("<TorB,", {info.winId, 0});
    stampWindow(info.winId, text);
    UI_SendCmdToService(text);
}

void Commandlayer::sendRsetAllScreen(int wallID)
{
    const WallDoor::Made made(wallID);
    const QString text = CommandText::build("<rset,", {wallID});
    // Stamps the given wall, which need not be the current one, so the local helper does not fit.
    // Window -1 stands for the whole wall.
    if (Commandlayer::isSendOpen() && WallDoor::wouldPass(text))
        Globals::stampWindow(wallID, -1);
    UI_SendCmdToService(text);
}

// A child window is named by its parent's id and its own index together, here and in the other
// child commands.
void Commandlayer::sendOpenChildWindow(const SubWindowInfo &info)
{
    UI_SendCmdToService(childWindowText("<openchild,", info));
}

void Commandlayer::sendMoveChildWindow(const SubWindowInfo &info)
{
    UI_SendCmdToService(childWindowText("<movechild,", info));
}

void Commandlayer::sendShutChildWindow(const SubWindowInfo &info)
{
    UI_SendCmdToService(CommandText::build("<shutchild,", {info.parentId, info.childIndex}));
}

void Commandlayer::sendTopChildWindow(const SubWindowInfo &info)
{
    UI_SendCmdToService(CommandText::build("<TorBchild,", {info.parentId, info.childIndex, 1}));
}

void Commandlayer::sendBottomChildWindow(const SubWindowInfo &info)
{
    UI_SendCmdToService(CommandText::build("<TorBchild,", {info.parentId, info.childIndex, 0}));
}

void Commandlayer::sendOpenWindowCBD(int winId)
{
    UI_SendCmdToService(CommandText::build("<opencbd,", {winId}));
}

void Commandlayer::sendShutWindowCBD(int winId)
{
    UI_SendCmdToService(CommandText::build("<shutcbd,", {winId}));
}

void Commandlayer::sendOpenWindowSwitcher(int W_ID)
{
    UI_SendCmdToService(CommandText::build("<switcher,open,", {W_ID}));
}

void Commandlayer::sendShutWindowSwitcher(int W_ID)
{
    UI_SendCmdToService(CommandText::build("<switcher,shut,", {W_ID}));
}

// The flag goes out as a digit: true sends "<intercept,1>".
void Commandlayer::sendCommandIntercept(bool on)
{
    UI_SendCmdToService(CommandText::build("<intercept,", QStringList{CommandText::flag(on)}));
}

void Commandlayer::sendLoopback(int channel, int state, int mid)
{
    UI_SendCmdToService(CommandText::build("<loopback,", {channel, state, mid}));
}
