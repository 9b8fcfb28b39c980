#pragma once

#include <QString>
#include <QtGlobal>

// What the dialogs and the main window ask of the command layer before and after sending.
namespace SendChecks {

// The first screen of the wall whose record cannot be sent (no level, a level outside 1..4),
// or -1 when every screen can go.
int unsendableScreen(int wall);

// Whether the text only asks the processor ("<get," and "<webget,"): it changes nothing there.
bool isQuery(const QString &text);

// Whether the processor answers the text in every case: the link checks, and the queries of the
// wall count, a wall's totals, one input and a wall's layout. A query answered by a list (scenes,
// windows, boards) gets nothing at all when the list is empty.
bool alwaysAnswered(const QString &text);

// How many of those have gone to the link so far: the processor owes an answer to each.
quint64 queriesSent();

// Whether the text makes the processor erase a picture's memory (a banner's or a background's
// "flash"): it answers each with an erase acknowledgement, whoever sent it.
bool startsErase(const QString &text);
// Called on the GUI thread each time such a text has gone to the link, so that an erase
// acknowledgement is awaited for every one, whichever control sent it. None by default.
using EraseStarted = void (*)();
void setEraseStartedHook(EraseStarted hook);

} // namespace SendChecks
