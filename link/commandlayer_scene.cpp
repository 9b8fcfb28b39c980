#include "link/commandlayer.h"
#include "link/walldoor.h"

#include "model/globals.h"

using CommandText::build;
using CommandText::number;

// The processor counts scenes from 0, the program from 1. Names go hex-encoded, so callers
// pass plain names.

void Commandlayer::sendLoadMode(int wallID, int scene_id)
{
    const WallDoor::Made made(wallID);
    const QString text = build("<load,mode,", {wallID, scene_id - 1});
    // The scene replaces every window of the wall: the operator's write of each of them.
    if (Commandlayer::isSendOpen() && WallDoor::wouldPass(text))
        Globals::stampWindow(wallID, -1);
    UI_SendCmdToService(text);
}

void Commandlayer::sendSaveMode(int wallID, int scene_id, const QString &sname)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(
        build("<save,mode,", {number(wallID), number(scene_id - 1), stringToUnicode(sname)}));
}

void Commandlayer::sendLoadCurrent(int wallID)
{
    UI_SendCmdToService(build("<load,current,", {wallID}));
}

void Commandlayer::sendSaveCurrent(int wallID)
{
    const WallDoor::Made made(wallID);
    UI_SendCmdToService(build("<save,current,", {wallID}));
}

void Commandlayer::setModelName(int mid, int sindex, int mindex, const QString &mname)
{
    const WallDoor::Made made(sindex);
    UI_SendCmdToService(build("<websave,webmodename,",
                              {number(mid), number(sindex), number(mindex - 1),
                               stringToUnicode(mname)}));
}

void Commandlayer::delModel(int mid, int wallID, int mindex)
{
    const WallDoor::Made made(wallID);
    // The blank after the first comma belongs to the processor's command word.
    UI_SendCmdToService(build("<webdel, webmode,", {mid, wallID, mindex - 1}));
    UI_SendCmdToService(build("<delete,mode,", {number(wallID), number(mindex - 1),
                                                stringToUnicode(QStringLiteral(" "))}));
}
