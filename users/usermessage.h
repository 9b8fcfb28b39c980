#pragma once

#include <QString>

// The program's message box with one confirm button, run modally without a parent.
void showUserMessage(const QString &title, const QString &text);
