#pragma once

#include "model/inputinfo.h"
#include "model/wallinfo.h"

#include <QList>

// The records of the monitor wall and the external matrix that the processor never reports:
// the two pseudo-wall records after the splice walls (grid, matrix settings, enable flags),
// the monitors, the matrix outputs and the matrix inputs. A rebuild of the splice walls takes
// them before and puts them back after, so the operator's configuration survives a sync.
struct ExternRecords
{
    bool held = false;
    QList<WallInfo> pseudoWalls;    // records spliceNumber and spliceNumber + 1
    QList<ExternInfo> monitors;
    QList<ExternInfo> outputs;
    QList<InputInfo> inputs;

    // A copy of the store's records; not held when the wall list lacks the pseudo-walls.
    static ExternRecords take();
    // Puts the records back after the pseudo-walls of the present wall count.
    void restore() const;
};
