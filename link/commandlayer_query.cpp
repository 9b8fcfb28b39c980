#include "link/commandlayer.h"

using CommandText::build;

// Device queries. The machine number is always 1 in this system; the callers pass it anyway,
// as the processor's texts carry it.

namespace {

QuerySuitableCmd item(int kind, int delay, const QString &command, bool ready)
{
    QuerySuitableCmd q;
    q.kind = kind;
    q.delay = delay;
    q.command = command;
    q.ready = ready;
    return q;
}

// Input queries wait this long before they may go, so the processor is not asked faster than
// it reads its boards.
constexpr int kInputQueryDelayMs = 80;

} // namespace

void Commandlayer::getSplitsCntInfo(int macId)
{
    UI_SendCmdToService(build("<webget,websplitnum,", {macId}));
}

void Commandlayer::getMatrixInfo(int mID, int wallID)
{
    UI_SendCmdToService(build("<webget,matrix,", {mID, wallID}));
}

void Commandlayer::getModelInfo(int mid, int wallID)
{
    UI_SendCmdToService(build("<webget,webmode,", {mid, wallID}));
}

void Commandlayer::getSplitWinInfo(int mid, int wallID)
{
    UI_SendCmdToService(build("<webget,windata,", {mid, wallID}));
}

QuerySuitableCmd Commandlayer::querySplitCount(int mid)
{
    return item(0, 0, build("<webget,websplitnum,", {mid}), true);
}

QuerySuitableCmd Commandlayer::querySplitInfo(int mid, int wallID)
{
    return item(1, 0, build("<webget,webscreennum,", {mid, wallID}), true);
}

QuerySuitableCmd Commandlayer::querySplitMatrixInfo(int mid, int wallID)
{
    return item(2, 0, build("<webget,matrix,", {mid, wallID}), true);
}

QuerySuitableCmd Commandlayer::querySplitInputInfoByIndex(int mid, int wallID, int ch_id)
{
    return item(3, kInputQueryDelayMs, build("<webget,webinputmain,", {mid, wallID, ch_id}), false);
}

QuerySuitableCmd Commandlayer::querySplitModeInfo(int mid, int wallID)
{
    return item(4, 0, build("<webget,webmode,", {mid, wallID}), true);
}

QuerySuitableCmd Commandlayer::querySplitWinInfo(int mid, int wallID)
{
    return item(5, 0, build("<webget,windata,", {mid, wallID}), true);
}
