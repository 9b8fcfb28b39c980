/*
 * Changes input records in the Globals store and sends the matching commands through Commandlayer.
 * The setters that send share one path: isChannel checks the indices, WallDoor::admits may refuse
 * the wall, and only then is a local copy of the record or the store itself changed and the
 * command issued. A refusal returns false before anything is stored or sent. ipStreamInputs and
 * storeIPStreamInputs are the two ends of the camera dialog: one collects the records it is given,
 * the other writes its answer back.
 */
#include "app/inputchanges.h"

#include <QDebug>

#include "model/cameralist.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "widgets/logcategory.h"

namespace InputChanges {

// The wall is tested first, so the length is never asked for a wall outside the list. On a wall
// with 8 inputs, channels 0 to 7 pass and 8 is logged and refused.
bool isChannel(int wall, int channel, const char *caller)
{
    if (wall >= 0 && wall < Globals::wallInputList.size() && channel >= 0
        && channel < Globals::getInputInfoLenght(wall))
        return true;
    qCWarning(lcApp) << LOG_WHERE(caller) << "no input" << channel << "on wall" << wall << "- ignored";
    return false;
}

bool setInputOSD(int wall, int channel, const InputOsdInfo &osd, int kind)
{
    if (!isChannel(wall, channel, "InputChanges::setInputOSD") || !WallDoor::admits(wall, "InputChanges::setInputOSD"))
        return false;
    // Lives until the function returns, so both the store write and the command fall within its
    // scope.
    const WallDoor::Made made(wall);
    InputInfo r = Globals::getInputInfo(wall, channel);
    r.osdInfo = osd;
    Globals::setInputInfoItem(wall, channel, r);
    qCDebug(lcApp) << LOG_WHERE("Appproject::setInputOSD", __LINE__) << "1:" << channel;

    switch (kind) {
    case OsdText:
        Commandlayer::sendOsdDisplayStr(channel, osd.text);
        break;
    case OsdLocation:
        Commandlayer::sendOsdLocation(channel, osd.location);
        break;
    case OsdBackColor:
        Commandlayer::sendOsdBackColor(channel, osd.backColor);
        break;
    case OsdTransparency:
        Commandlayer::sendOsdTransparent(channel, osd.transparency);
        break;
    case OsdFontSize:
        Commandlayer::sendOsdFontSize(channel, osd.fontSize);
        break;
    case OsdFontColor:
        Commandlayer::sendOsdFontColor(channel, osd.fontColor);
        break;
    case OsdOff:
        // Switching off sends the fixed transparency 4, while the stored record keeps whatever
        // osd.transparency the caller passed.
        Commandlayer::sendOsdTransparent(channel, kOsdOffTransparency);
        break;
    // An unknown kind still leaves the record stored and returns true; it just sends nothing.
    default:
        break;
    }
    return true;
}

namespace {

// The window or content rectangle: stored first, because the command reads the stored record.
bool setInputRect(int wall, int channel, QRect InputInfo::*field, const QRect &rect,
                  void (*send)(int, int), const char *caller)
{
    if (!isChannel(wall, channel, caller) || !WallDoor::admits(wall, caller))
        return false;
    InputInfo r = Globals::getInputInfo(wall, channel);
    // The member pointer selects winSize or conSize, so both rectangles share the same checks and
    // the same order of steps.
    r.*field = rect;
    Globals::setInputInfoItem(wall, channel, r);
    send(wall, channel);
    return true;
}

} // namespace

bool setInputWinSize(int wall, int channel, const QRect &rect)
{
    return setInputRect(wall, channel, &InputInfo::winSize, rect, &Commandlayer::sendInputWinSize,
                        "InputChanges::setInputWinSize");
}

bool setInputConSize(int wall, int channel, const QRect &rect)
{
    return setInputRect(wall, channel, &InputInfo::conSize, rect, &Commandlayer::sendInputConSize,
                        "InputChanges::setInputConSize");
}

bool setInputBoardSplit(int wall, int channel, int mode)
{
    // Valid modes are 0 to 5. The test comes first, so a bad mode is refused before the store or
    // the wall is touched.
    if (mode < 0 || mode >= kSplitModeCount) {
        qCWarning(lcApp) << LOG_WHERE("InputChanges::setInputBoardSplit") << "no split mode" << mode;
        return false;
    }
    if (!isChannel(wall, channel, "InputChanges::setInputBoardSplit")
        || !WallDoor::admits(wall, "InputChanges::setInputBoardSplit"))
        return false;
    const WallDoor::Made made(wall);
    Globals::setInputSplitModel(wall, channel, mode);
    Commandlayer::sendInputShowMode(channel, mode);
    qCDebug(lcApp) << LOG_WHERE("Appproject::setInputBoardSplit", __LINE__) << "curInputIndex:" << channel
             << "index:" << mode;
    return true;
}

// The record changed is that of wall, while the command carries sendWall. An unchanged name
// returns true without asking WallDoor, storing or sending.
bool renameInput(int wall, int sendWall, int channel, const QString &name)
{
    if (!isChannel(wall, channel, "InputChanges::renameInput"))
        return false;
    InputInfo r = Globals::getInputInfo(wall, channel);
    // Only the wall renamed on: the other walls keep what the processor last reported of them
    // (the tree also calls this when an item changes without a new name).
    if (name != r.name) {
        if (!WallDoor::admits(wall, "InputChanges::renameInput"))
            return false;
        const WallDoor::Made made(wall);
        r.name = name;
        Commandlayer::setInputNameInfo(1, sendWall, channel, Commandlayer::stringToUnicode(r.name));
        Globals::setInputInfoItem(wall, channel, r);
    }
    return true;
}

// Checks only the index: no command is sent, so WallDoor is not asked.
bool renameMatrixInput(int index, const QString &name)
{
    if (index < 0 || index >= Globals::getMatrixInputCount()) {
        qCWarning(lcApp) << LOG_WHERE("InputChanges::renameMatrixInput") << "no matrix input" << index << "- ignored";
        return false;
    }
    InputInfo r = Globals::getMatrixInputInfo(index);
    r.name = name;
    Globals::setMatrixInputInfo(index, r);
    return true;
}

// Works in two passes. The first looks at all channels and stops at the first enabled IP stream,
// which decides open; the second collects the records and may skip the last channel. If channel 7
// of 8 is the only enabled stream and belongs to the CBD card, open is true but the list is empty.
IPStreamOffer ipStreamInputs(int wall)
{
    IPStreamOffer offer;
    int n = Globals::getInputInfoLenght(wall);
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_btnOnvif_clicked", __LINE__) << "currSWallIndex " << wall
             << "getInputInfoLenght " << n;
    for (int i = 0; i < n && !offer.open; ++i) {
        const InputInfo in = Globals::getInputInfo(wall, i);
        offer.open = in.isIpStream() && in.state;
    }
    if (!offer.open)
        return offer;
    // The wall's last channel belongs to the CBD card once a CBD window is on the canvas.
    if (Globals::isCBDShareInCh && Globals::hasCBDWindow)
        --n;
    for (int i = 0; i < n; ++i) {
        const InputInfo in = Globals::getInputInfo(wall, i);
        if (!in.isIpStream() || !in.state)
            continue;
        qCDebug(lcApp) << LOG_WHERE("Appproject::on_btnOnvif_clicked", __LINE__) << "InputInfo:" << i << in.state
                 << in.name << "index:" << in.index;
        offer.inputs << in;
    }
    return offer;
}

// Records are matched by their index field, not by their place in either list. A record whose
// index no channel of the wall has is dropped without a message.
void storeIPStreamInputs(int wall, const QList<InputInfo> &inputs)
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::slotsIPStreamInputChs", __LINE__) << inputs.size();
    const int n = Globals::getInputInfoLenght(wall);
    for (const InputInfo &e : inputs) {
        // The extra names hold the sub-channels' stream addresses, credentials included.
        qCDebug(lcApp) << LOG_WHERE("Appproject::slotsIPStreamInputChs", __LINE__) << e.name
                 << CameraList::displayAddress(e.extraNames[0]) << CameraList::displayAddress(e.extraNames[1])
                 << CameraList::displayAddress(e.extraNames[2]) << CameraList::displayAddress(e.extraNames[3]);
        // Runs on after a hit, because several channels may carry the same index and each of them
        // takes the record.
        for (int i = 0; i < n; ++i) {
            if (Globals::getInputInfo(wall, i).index == e.index)
                Globals::setInputInfoItem(wall, i, e);
        }
    }
}

} // namespace InputChanges
