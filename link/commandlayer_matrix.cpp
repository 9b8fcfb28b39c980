/*
 * Sends the commands for the external matrix, the monitor wall, the switchers and the CBD cards.
 * Simple commands format their arguments, while the size and property commands read counts and
 * records from Globals. Sizes and properties leave through separate methods, so the order between
 * them is up to the caller. Methods that look up a wall's switchers or cards create a
 * WallDoor::Made, then check the wall, and read the lists after that.
 */
#include "link/commandlayer.h"
#include "link/walldoor.h"

#include "model/globals.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

// The monitor text, or an empty text when the record cannot be sent: a monitor uses up to four
// windows, each naming its channel pair from 1 to 4. The window numbers are the first non-zero
// entries of the pairs, as many as the window count: packed from the first pair when edited, in
// the pair of their channel when the monitor list was built.
QString monitorPropertyText(int i, const ExternInfo &e)
{
    const char *caller = "Commandlayer::sendMonitorProperty";
    const int kPairs = int(e.channels.size());
    QList<int> windows;
    for (const ExternChannel &pair : e.channels) {
        // Zero marks an unused pair and may stand anywhere: local values 0, 2, 0, 4 give the
        // windows 2 and 4.
        if (pair.local == 0)
            continue;
        // This range makes the lookup by window number below valid.
        if (pair.local < 1 || pair.local > kPairs) {
            CommandCheck::refuse(caller, QStringLiteral("monitor %1 names channel pair %2").arg(i).arg(pair.local));
            return QString();
        }
        windows << pair.local;
    }
    // Naming more windows than winCount is accepted, and the surplus is ignored: windows 1, 2, 3
    // with a count of 2 send 1 and 2. Naming fewer is refused, as windows.at(k) would run past the
    // end.
    if (e.winCount < 0 || e.winCount > kPairs || windows.size() < e.winCount) {
        CommandCheck::refuse(caller, QStringLiteral("monitor %1 uses %2 channel pairs but names %3")
                                         .arg(i)
                                         .arg(e.winCount)
                                         .arg(windows.size()));
        return QString();
    }
    QStringList fields{number(e.extIndex),        number(e.boardType), number(e.sourceType),
                       number(e.resolutionIndex), number(e.extParamB), number(e.outputBit),
                       number(e.winCount)};
    // Window numbers start at 1 and the array at 0, hence the - 1. Windows 2 and 4 send 2 with the
    // global of channels[1], then 4 with that of channels[3].
    for (int k = 0; k < e.winCount; ++k)
        fields << number(windows.at(k)) << number(e.channels[size_t(windows.at(k) - 1)].global);
    // These three follow the variable part, so their position depends on winCount: a monitor with
    // two windows has 7 + 4 + 3 = 14 fields.
    fields << number(e.machineNo) << number(e.boardNo) << number(e.wallNo);
    return build("<config,monitor,property,", fields);
}

QString switcherPropertyText(const SwitcherInfo &s)
{
    return build("<config,switcher,property,",
                 {s.id, s.switcherOn, s.ringIn, s.triggerInputCh, s.triggerOutputCh,
                  s.prepareChannel, s.curDisplayCh, s.switcherBoardId, s.switcherType});
}

} // namespace

// ---- External matrix ----

void Commandlayer::sendMatrixChannel(int a, int b, int c)
{
    UI_SendCmdToService(build("<set,matrix,channel,", {a, b, c}));
}

void Commandlayer::sendMatrixSaveMode(int scene)
{
    UI_SendCmdToService(build("<set,matrix,scene,save,", {scene}));
}

void Commandlayer::sendMatrixLoadMode(int scene)
{
    UI_SendCmdToService(build("<set,matrix,scene,load,", {scene}));
}

// ---- Monitor wall ----

void Commandlayer::sendMonitorInfo()
{
    UI_SendCmdToService(build("<config,monitor,size,", {Globals::getMonitorCount()}));
}

void Commandlayer::sendMonitorGrouping(int wallID)
{
    // Walls count from 0 in the program and from 1 in this command, so wall 0 goes out as 1.
    UI_SendCmdToService(build("<config,monitor,grouping,", {wallID + 1}));
}

void Commandlayer::sendMonitorProperty()
{
    // Every monitor is checked before the first is sent.
    QStringList texts;
    const int count = Globals::getMonitorCount();
    for (int i = 0; i < count; ++i) {
        const QString text = monitorPropertyText(i, Globals::getMonitorInfo(i));
        // An empty text means the record was refused. Returning here drops the texts already
        // collected, so the wall does not receive half a set.
        if (text.isEmpty())
            return;
        texts << text;
    }
    for (const QString &text : texts)
        UI_SendCmdToService(text);
}

void Commandlayer::sendMonitorInput(int a, int b, int c)
{
    UI_SendCmdToService(build("<set,monitor,channel,", {a, b, c}));
}

void Commandlayer::sendMonitorSize(int a, int b, const QRect &r)
{
    // Order is left, top, right, bottom, unlike the input rectangles. The last two are inclusive:
    // 1920 by 1080 at 0,0 ends in 1919,1079.
    UI_SendCmdToService(build("<set,monitor,winsize,", {a, b, r.left(), r.top(), r.right(), r.bottom()}));
}

// ---- Switchers ----

void Commandlayer::sendSwitcherSize(int wallID)
{
    const WallDoor::Made made(wallID);
    // The count below is looked up by wall number, so an unknown wall has to stop here.
    if (!CommandCheck::wall(wallID, "Commandlayer::sendSwitcherSize"))
        return;
    UI_SendCmdToService(build("<config,switcher,size,", {Globals::getSwitcherInfoCount(wallID)}));
}

void Commandlayer::sendSwitcherProperty(int wallID)
{
    const WallDoor::Made made(wallID);
    if (!CommandCheck::wall(wallID, "Commandlayer::sendSwitcherProperty"))
        return;
    const int count = Globals::getSwitcherInfoCount(wallID);
    // One command per switcher in list order; a wall without switchers sends nothing.
    for (int i = 0; i < count; ++i)
        UI_SendCmdToService(switcherPropertyText(Globals::getSwitcherInfo(wallID, i)));
}

void Commandlayer::sendSwitcherProperty(int wallID, int index)
{
    const WallDoor::Made made(wallID);
    const char *caller = "Commandlayer::sendSwitcherProperty";
    if (!CommandCheck::wall(wallID, caller))
        return;
    // Comes after the wall check because the upper limit is read from that wall's list. Index 2 is
    // refused when the wall has two switchers, 0 and 1.
    if (index < 0 || index >= Globals::getSwitcherInfoCount(wallID)) {
        CommandCheck::refuse(caller, QStringLiteral("wall %1 has no switcher %2").arg(wallID).arg(index));
        return;
    }
    UI_SendCmdToService(switcherPropertyText(Globals::getSwitcherInfo(wallID, index)));
}

void Commandlayer::sendSwitcherStep(int index, int type)
{
    UI_SendCmdToService(build("<switcher,step,trigger,", {index, type}));
}

void Commandlayer::sendSwitcherStepReset()
{
    // A fixed text with both values at 0, so there is nothing to build or check.
    UI_SendCmdToService(QStringLiteral("<switcher,step,reset,0,0>"));
}

void Commandlayer::sendSwitcherTrigger(int a, int b)
{
    UI_SendCmdToService(build("<switcher,trigger,", {a, b}));
}

void Commandlayer::sendSwitcherInputSync(int a, int b)
{
    UI_SendCmdToService(build("<switcher,sync,", {a, b}));
}

// ---- CBD cards ----

void Commandlayer::sendCBDcardInfo(int wall)
{
    const WallDoor::Made made(wall);
    if (!CommandCheck::wall(wall, "Commandlayer::sendCBDcardInfo"))
        return;
    // The command carries the number of cards but not the wall they belong to.
    UI_SendCmdToService(build("<config,cbd,size,", {Globals::getCBDInfoCount(wall)}));
}

void Commandlayer::sendCBDcardProperty(int wall)
{
    const WallDoor::Made made(wall);
    if (!CommandCheck::wall(wall, "Commandlayer::sendCBDcardProperty"))
        return;
    const int count = Globals::getCBDInfoCount(wall);
    for (int i = 0; i < count; ++i) {
        const CBDInfo c = Globals::getCBDInfo(wall, i);
        // The card number counts from 0 but the wall from 1, so the second card of wall 0 starts
        // with 1,1. Of ringIn and ringInMachine just the first entry is sent, of boardInput the
        // first four.
        UI_SendCmdToService(build("<config,cbd,property,",
                                  {i, wall + 1, c.boardId, c.machineId, c.levelMask, c.levelCount,
                                   c.ringIn[0], c.ringInMachine[0], c.boardInput[0],
                                   c.boardInput[1], c.boardInput[2], c.boardInput[3]}));
    }
}
