/*
 * Sends the commands for background pictures, banners and the text overlay of an input. Each
 * function formats its arguments into one text and passes it on at once; nothing is kept between
 * calls, so the order of steps such as ready, flash, packet and open is up to the caller.
 * Background picture functions hold a WallDoor::Made while they send, banner functions do not, and
 * overlay functions address an input channel instead of a wall.
 */
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/logcategory.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

// Ends in a comma because the channel number follows directly. Both osdText and sendOsdDisplayStr
// start from it.
const char kOsdInputPrefix[] = "<config,board,input,";

// "<config,board,input," ch ",osd," item "," fields ">"
QString osdText(int ch, const char *item, const QStringList &fields)
{
    // The channel stands between the command words, so it cannot simply be the first field of
    // build. Channel 3, item "fontsize" and field 24 give
    // "<config,board,input,3,osd,fontsize,24>".
    return QLatin1String(kOsdInputPrefix) + number(ch) + QLatin1String(",osd,") + QLatin1String(item)
        + QLatin1Char(',') + fields.join(QLatin1Char(',')) + QLatin1Char('>');
}

} // namespace

// ---- Background picture ----

void Commandlayer::sendBackPicReady(int wall, int matrixCh)
{
    // Wall numbers in the backpic texts go out as they come in, 0-based, with no 1 added as in
    // sendOutputGrouping.
    const WallDoor::Made made(wall);
    UI_SendCmdToService(build("<config,board,output,backpic,ready,", {wall, matrixCh}));
}

void Commandlayer::sendBackPicFlash(int wallID, int matrixCh, int width, int height)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(
        build("<config,board,output,backpic,flash,", {wallID, matrixCh, width, height}));
}

// Carries the packet's index, not its contents; the picture data is no part of this text.
void Commandlayer::sendBackPicPacket(int wallID, int matrixCh, int pack_index)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(build("<config,board,output,backpic,packet,", {wallID, matrixCh, pack_index}));
}

void Commandlayer::sendBackPicFrozen(int wall, int n)
{
    const WallDoor::Made made(wall);
    UI_SendCmdToService(build("<config,board,output,backpic,frozen,", {wall, n}));
}

void Commandlayer::sendBackPicOpen(int wallID, int matrixCh, int totalWidth, int totalHeight)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(
        build("<config,board,output,backpic,open,", {wallID, matrixCh, totalWidth, totalHeight}));
}

void Commandlayer::sendBackPicClose(int wallID, int matrixCh)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(build("<config,board,output,backpic,close,", {wallID, matrixCh}));
}

void Commandlayer::sendBackPicRestart(int wallID, int matrixCh)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(build("<config,board,output,backpic,restart,", {wallID, matrixCh}));
}

// ---- Banner ----

void Commandlayer::sendBannerReady(int wall, int matrixCh)
{
    UI_SendCmdToService(build("<config,board,output,banner,ready,", {wall, matrixCh}));
}

// The roll setting is an int and goes out unchanged; it is not reduced to 0 or 1.
void Commandlayer::sendBannerFlash(int wallID, int matrixCh, int isRoll, int rollSpeed, int width,
                                   int height, int showHs, int showVs, int showWidth, int showHeight)
{
    UI_SendCmdToService(build("<config,board,output,banner,flash,",
                              {wallID, matrixCh, isRoll, rollSpeed, width, height, showHs, showVs,
                               showWidth, showHeight}));
}

void Commandlayer::sendBannerPacket(int wallID, int matrixCh, int pack_index)
{
    UI_SendCmdToService(build("<config,board,output,banner,packet,", {wallID, matrixCh, pack_index}));
}

void Commandlayer::sendBannerPreview(int wall, int n)
{
    UI_SendCmdToService(build("<config,board,output,banner,preview,", {wall, n}));
}

// Unlike the flash text, this one has no width and height between the roll speed and the show
// rectangle, so the same value sits at a different position in the two texts.
void Commandlayer::sendBannerOpen(int wallID, int matrixCh, int isRoll, int rollSpeed, int showHs,
                                  int showVs, int showWidth, int showHeight)
{
    UI_SendCmdToService(build("<config,board,output,banner,open,",
                              {wallID, matrixCh, isRoll, rollSpeed, showHs, showVs, showWidth,
                               showHeight}));
}

// The show rectangle is sent here too, but without the roll fields of the open text.
void Commandlayer::sendBannerClose(int wallID, int matrixCh, int showHs, int showVs, int showWidth,
                                   int showHeight)
{
    UI_SendCmdToService(build("<config,board,output,banner,close,",
                              {wallID, matrixCh, showHs, showVs, showWidth, showHeight}));
}

void Commandlayer::sendBannerRestart(int wallID, int matrixCh)
{
    UI_SendCmdToService(build("<config,board,output,banner,restart,", {wallID, matrixCh}));
}

// Each of the three colours is one decimal number, whereas sendBannerPalette splits its colour
// into four parts.
void Commandlayer::sendBannerSetColor(int wallID, int matrixCh, int tranColor, int charColor,
                                      int backColor)
{
    UI_SendCmdToService(build("<config,board,output,banner,color,",
                              {wallID, matrixCh, tranColor, charColor, backColor}));
}

// Opaque red on wall 0 goes out as "0,255,255,0,0": the wall, alpha, then red, green and blue,
// each part from 0 to 255.
void Commandlayer::sendBannerPalette(int wall, const QColor &colour)
{
    // Alpha comes first.
    UI_SendCmdToService(build("<config,board,output,banner,palette,",
                              {wall, colour.alpha(), colour.red(), colour.green(), colour.blue()}));
}

void Commandlayer::sendBannerWriting()
{
    // This text has no fields and names no wall, so it is written out whole, closing bracket
    // included.
    UI_SendCmdToService(QStringLiteral("<config,board,output,banner,writing>"));
}

// ---- Text overlay of an input ----

void Commandlayer::sendOsdDisplayStr(int ch, const QString &text)
{
    // For the log only: these bytes depend on the system's local encoding, while the text that is
    // sent is made from the string itself below.
    qCDebug(lcLink).noquote() << "------------" + QString::fromLatin1(text.toLocal8Bit().toHex(' '));
    // The UTF-16 units of the text itself: upper-case digits, so never a field separator.
    const QString encoded = CommandText::osdHex(text);
    qCDebug(lcLink).noquote() << "===============" + encoded;
    // Has the same shape as osdText with the item "string", so a change to the framing there has
    // to be repeated here.
    UI_SendCmdToService(QLatin1String(kOsdInputPrefix) + number(ch) + QLatin1String(",osd,string,")
                        + encoded + QLatin1Char('>'));
}

// The background colour is passed on as one number, while the font colour goes as three.
void Commandlayer::sendOsdBackColor(int ch, int colour)
{
    UI_SendCmdToService(osdText(ch, "backcolor", {number(colour)}));
}

// Alpha is not sent; a half-transparent red goes out as "255,0,0", the same as an opaque one.
void Commandlayer::sendOsdFontColor(int ch, const QColor &colour)
{
    UI_SendCmdToService(
        osdText(ch, "fontcolor", {number(colour.red()), number(colour.green()), number(colour.blue())}));
}

void Commandlayer::sendOsdFontSize(int ch, int size)
{
    UI_SendCmdToService(osdText(ch, "fontsize", {number(size)}));
}

// Point (101, -3) is sent as "50,-1", so an odd pixel is lost towards zero on both sides of the
// origin.
void Commandlayer::sendOsdLocation(int ch, const QPoint &point)
{
    // The processor places the overlay in half-pixel steps; C++ division truncates toward zero.
    UI_SendCmdToService(osdText(ch, "location", {number(point.x() / 2), number(point.y() / 2)}));
}

void Commandlayer::sendOsdTransparent(int ch, int value)
{
    UI_SendCmdToService(osdText(ch, "transparent", {number(value)}));
}
