#pragma once

#include <QtGlobal>

// What the dialogs and the main window ask of the command layer before and after sending.
namespace SendChecks {

// The first screen of the wall whose record cannot be sent (no level, a level outside 1..4),
// or -1 when every screen can go.
int unsendableScreen(int wall);

// How many queries ("<webget,", "<get,", and the link checks) have gone to the link so far: the
// processor owes an answer to each.
quint64 queriesSent();

} // namespace SendChecks
