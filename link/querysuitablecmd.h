#pragma once

#include <QString>

// One query of the initial data sync. The builders return it by value; the main window keeps
// copies in its queue and sends the head when it is ready.
struct QuerySuitableCmd
{
    int kind = 0;       // 0 split count, 1 wall, 2 matrix, 3 input, 4 scenes, 5 windows
    int delay = 0;      // ms to wait before the item may go
    QString command;
    bool ready = false;
};
