#pragma once

#include <QString>

// The program's message box with one confirm button, run modally without a parent.
void showUserMessage(const QString &title, const QString &text);

// Whether a value for the processor's own settings reaches it now. Otherwise the operator is
// told (the link refusal while the chosen link is down, the failed connection without a link
// or with sending locked), `caller` is logged and false comes back.
bool processorTakesValue(const char *caller);
