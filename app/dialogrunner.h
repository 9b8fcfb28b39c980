#pragma once

#include <functional>

class QDialog;

// Runs a launcher's dialog: QDialog::exec by default. Tests put a runner here that answers the
// dialog (emits its signals, returns a result) without a person.
using DialogRunner = std::function<int(QDialog *)>;

// Gives the dialog the program's style sheet, makes it modal, runs it with `runner` (exec when
// empty) and schedules it for deletion. Returns the dialog's result.
int runLaunchedDialog(QDialog *dialog, const DialogRunner &runner);
