#include "link/commandlayer.h"
#include "link/logcategory.h"
#include "model/globals.h"
#include "model/logwhere.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

// The monitor and matrix pages are the client's own: the processor has only the splice walls.
bool processorWall(int wall, const char *where)
{
    if (wall >= 0 && wall < Globals::spliceNumber)
        return true;
    qCInfo(lcLink).noquote() << LOG_WHERE(where) << "wall" << wall << "is not one of the processor's: not sent";
    return false;
}

} // namespace

// The processor counts scenes from 0, the program from 1. Names go hex-encoded, so callers
// pass plain names.

void Commandlayer::sendLoadMode(int wallID, int scene_id)
{
    UI_SendCmdToService(build("<load,mode,", {wallID, scene_id - 1}));
}

void Commandlayer::sendSaveMode(int wallID, int scene_id, const QString &sname)
{
    UI_SendCmdToService(
        build("<save,mode,", {number(wallID), number(scene_id - 1), stringToUnicode(sname)}));
}

void Commandlayer::sendLoadCurrent(int wallID)
{
    if (!processorWall(wallID, "Commandlayer::sendLoadCurrent"))
        return;
    UI_SendCmdToService(build("<load,current,", {wallID}));
}

void Commandlayer::sendSaveCurrent(int wallID)
{
    if (!processorWall(wallID, "Commandlayer::sendSaveCurrent"))
        return;
    UI_SendCmdToService(build("<save,current,", {wallID}));
}

void Commandlayer::setModelName(int mid, int sindex, int mindex, const QString &mname)
{
    UI_SendCmdToService(build("<websave,webmodename,",
                              {number(mid), number(sindex), number(mindex - 1),
                               stringToUnicode(mname)}));
}

void Commandlayer::delModel(int mid, int wallID, int mindex)
{
    // The blank after the first comma belongs to the processor's command word.
    UI_SendCmdToService(build("<webdel, webmode,", {mid, wallID, mindex - 1}));
    UI_SendCmdToService(build("<delete,mode,", {number(wallID), number(mindex - 1),
                                                stringToUnicode(QStringLiteral(" "))}));
}
