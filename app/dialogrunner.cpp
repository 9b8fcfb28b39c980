/*
 * Shows a launcher's dialog modally; deletion waits for the event loop, so the caller can still
 * read the dialog after the return.
 */
#include "app/dialogrunner.h"

#include <QDialog>

#include "model/globals.h"

int runLaunchedDialog(QDialog *dialog, const DialogRunner &runner)
{
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    const int result = runner ? runner(dialog) : dialog->exec();
    dialog->deleteLater();
    return result;
}
