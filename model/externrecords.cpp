/*
 * Copies the two wall records after the splice walls and the three lists out of the Globals store
 * by value, then writes them back at the position spliceNumber gives by that time.
 */
#include "model/externrecords.h"

#include "model/globals.h"

ExternRecords ExternRecords::take()
{
    ExternRecords r;
    const int n = Globals::spliceNumber;
    // With 4 splice walls the pair sits at 4 and 5, so fewer than 6 records leave held false and
    // restore() does nothing.
    if (n < 0 || n + 1 >= Globals::workinfo.size())
        return r;
    r.held = true;
    r.pseudoWalls = {Globals::workinfo.at(n), Globals::workinfo.at(n + 1)};
    r.monitors = Globals::monitorList;
    r.outputs = Globals::matrixOutputList;
    r.inputs = Globals::matrixInputList;
    return r;
}

void ExternRecords::restore() const
{
    if (!held)
        return;
    const int n = Globals::spliceNumber;
    if (n < 0 || n + 1 >= Globals::workinfo.size())
        return;
    // The records keep everything but their place in the new wall list.
    for (int i = 0; i < pseudoWalls.size(); ++i) {
        WallInfo wall = pseudoWalls.at(i);
        // Taken with 4 walls and restored with 6, the records move from 4 and 5 to 6 and 7.
        wall.workIndex = n + i;
        Globals::workinfo[n + i] = wall;
    }
    Globals::monitorList = monitors;
    Globals::matrixOutputList = outputs;
    Globals::matrixInputList = inputs;
}
