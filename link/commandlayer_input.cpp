/*
 * Sends the commands for input channels and input groups. Methods that take an input number format
 * their arguments directly, while those that take a wall read the channel records from Globals and
 * pass them to propertyText(), which writes the shared property command. Methods that depend on a
 * wall or group index first create a WallDoor::Made, which stays in scope until they return and so
 * spans checks, lookups and sends. Free text is tested before it is placed in a command.
 */
#include "link/commandlayer.h"
#include "link/walldoor.h"

#include "model/globals.h"
#include "link/logcategory.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

const char kInputPrefix[] = "<config,board,input,";

// Input rectangles go out as left, right, top, bottom, unlike the window commands.
QString rectPart(const char *name, const QRect &r)
{
    // QRect::right() is x + width - 1, and bottom() works the same way. A 100 by 50 rectangle at
    // 10,20 named "winsize" gives "winsize,10,109,20,69".
    return QLatin1String(name) + QLatin1Char(',')
        + QStringList{number(r.x()), number(r.right()), number(r.y()), number(r.bottom())}.join(
            QLatin1Char(','));
}

enum RectParts { WinSizeOnly, ConSizeOnly, BothSizes };

QString propertyText(const InputInfo &r, RectParts parts)
{
    // These nine fields are the same for each caller; what differs is the rectangles after them.
    QStringList fields{number(r.index),
                       QStringLiteral("property"),
                       number(r.channel),
                       number(r.boardID),
                       number(r.machineID),
                       CommandText::flag(r.state),
                       number(r.type),
                       number(r.source),
                       number(r.inputParam)};
    // Each test excludes just the opposite single mode, so BothSizes passes both and "winsize"
    // comes before "consize". A rectangle carries its own commas and is added as one entry.
    if (parts != ConSizeOnly)
        fields << rectPart("winsize", r.winSize);
    if (parts != WinSizeOnly)
        fields << rectPart("consize", r.conSize);
    return build(kInputPrefix, fields);
}

bool checkChannel(int wall, int channel, const char *caller)
{
    // This also refuses a wall without channels, so a last channel exists for the rule below.
    if (!CommandCheck::inputWall(wall, caller))
        return false;
    // A channel past the end reads the wall's last channel, as the store documents.
    if (channel < 0) {
        CommandCheck::refuse(caller, QStringLiteral("channel %1 is negative").arg(channel));
        return false;
    }
    return true;
}

} // namespace

void Commandlayer::sendInputADC(int input)
{
    UI_SendCmdToService(QLatin1String(kInputPrefix) + number(input) + QLatin1String(",adc,0>"));
}

void Commandlayer::sendInputAuto(int input)
{
    UI_SendCmdToService(QLatin1String(kInputPrefix) + number(input) + QLatin1String(",auto,0>"));
}

void Commandlayer::sendInputSource(int input, int source)
{
    UI_SendCmdToService(build(kInputPrefix, {number(input), QStringLiteral("source"), number(source)}));
}

void Commandlayer::sendInputResolution(int input, int a, int b)
{
    UI_SendCmdToService(
        build(kInputPrefix, {number(input), QStringLiteral("resolution"), number(a), number(b)}));
}

void Commandlayer::sendInputShowMode(int input, int mode)
{
    UI_SendCmdToService(build(kInputPrefix, {number(input), QStringLiteral("split"), number(mode)}));
}

void Commandlayer::sendInputUrl(int input, int slot, const QString &url)
{
    // Uses the silent test instead of checkPlainText() so that the log text can be prepared here:
    // the address goes through redactCredentials() first, then percent-encoding keeps control
    // characters out of the log line.
    if (!CommandText::isPlainText(url)) {
        CommandCheck::refuse("Commandlayer::sendInputUrl",
                             QStringLiteral("address holds \"<\", \">\", \",\" or a control character: %1")
                                 .arg(QString::fromLatin1(
                                     CommandText::redactCredentials(url).toUtf8().toPercentEncoding(":/@*"))));
        return;
    }
    UI_SendCmdToService(
        build(kInputPrefix, {number(input), QStringLiteral("url"), number(slot), url}));
}

// Joined by hand because colorKey() ends in a comma. Input 3, key 0 and value 50 give
// "<config,board,input,3,color,br,50>".
void Commandlayer::sendInputColor(int input, NEWColorAdjust key, int value)
{
    // An unknown key adds no key text: the value follows ",color," directly.
    UI_SendCmdToService(QLatin1String(kInputPrefix) + number(input) + QLatin1String(",color,")
                        + CommandText::colorKey(int(key)) + number(value) + QLatin1Char('>'));
}

void Commandlayer::setInputNameInfo(int mid, int wallID, int chIndex, const QString &namestr)
{
    // The machine and wall do not enter the text; chIndex alone tells which input gets the name.
    Q_UNUSED(mid)
    Q_UNUSED(wallID)
    if (!CommandText::checkPlainText(namestr, "Commandlayer::setInputNameInfo"))
        return;
    UI_SendCmdToService(build(kInputPrefix, {number(chIndex), QStringLiteral("name"), namestr}));
}

void Commandlayer::sendInputConSize(int wall, int channel)
{
    // Has to be a named object: a temporary would be destroyed at the end of this line, before the
    // record is read and sent.
    const WallDoor::Made made(wall);
    if (!checkChannel(wall, channel, "Commandlayer::sendInputConSize"))
        return;
    UI_SendCmdToService(propertyText(Globals::getInputInfo(wall, channel), ConSizeOnly));
}

void Commandlayer::sendInputWinSize(int wall, int channel)
{
    const WallDoor::Made made(wall);
    if (!checkChannel(wall, channel, "Commandlayer::sendInputWinSize"))
        return;
    UI_SendCmdToService(propertyText(Globals::getInputInfo(wall, channel), WinSizeOnly));
}

void Commandlayer::sendInputProperty(int wallID)
{
    const WallDoor::Made made(wallID);
    // Tests the range itself instead of calling inputWall(), which would also refuse a wall
    // without channels. Here such a wall passes, the loop does not run, and nothing is sent or
    // logged.
    if (wallID < 0 || wallID >= Globals::wallInputList.size()) {
        CommandCheck::refuse("Commandlayer::sendInputProperty",
                             QStringLiteral("wall %1 has no channel list").arg(wallID));
        return;
    }
    const int count = Globals::getInputInfoLenght(wallID);
    for (int i = 0; i < count; ++i) {
        // A local copy, so the property and the name sent below come from the same record.
        const InputInfo r = Globals::getInputInfo(wallID, i);
        UI_SendCmdToService(propertyText(r, BothSizes));
        // The property command has gone out before the name command of the same channel. The
        // channel is identified by r.index in both, not by the loop position i.
        qCDebug(lcLink) << "info input name:" << r.name;
        // The name is hex-encoded here, so a "," in it cannot split the name command.
        setInputNameInfo(r.machineID, i + 1, r.index, stringToUnicode(r.name));
    }
}

void Commandlayer::sendGetBoardBasicInfo(int type)
{
    UI_SendCmdToService(build("<get,board,basic,", {type}));
}

void Commandlayer::sendGetBoardDDCInfo(int type)
{
    UI_SendCmdToService(build("<get,board,ddc,", {type}));
}

void Commandlayer::sendSetInputBoardDDC(int a, int b)
{
    UI_SendCmdToService(build("<set,board,ddc,", {a, b}));
}

void Commandlayer::setInputGroupNum(int mid, int index, int num)
{
    const WallDoor::Made made(index);
    UI_SendCmdToService(build("<webset,webgroup,", {mid, index, num}));
}

void Commandlayer::setInputGroupName(int mid, int index, int gindex, const QString &name)
{
    const WallDoor::Made made(index);
    // The name goes out as typed, without the hex encoding used in sendInputProperty(), so a comma
    // in it would add a field.
    if (!CommandText::checkPlainText(name, "Commandlayer::setInputGroupName"))
        return;
    UI_SendCmdToService(
        build("<websave,webgroup,", {number(mid), number(index), number(gindex), name}));
}

void Commandlayer::setInputNum(int mid, int index, int num)
{
    const WallDoor::Made made(index);
    UI_SendCmdToService(build("<webset,webinput,", {mid, index, num}));
}
