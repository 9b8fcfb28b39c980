/*
 * Finishes the close routine before the exit is requested; QCoreApplication::exit only tells the
 * event loop to end and returns here.
 */
#include "app/apprestart.h"

#include <QCoreApplication>
#include <QtDebug>

namespace AppRestart {

void restart(const std::function<void()> &closeRoutine, const Exit &exit)
{
    qDebug() << "AppRestart::restart" << __LINE__ << "->" << "restart with" << kExitCode;
    if (closeRoutine)
        closeRoutine();
    if (exit)
        exit(kExitCode);
    else
        QCoreApplication::exit(kExitCode);
}

} // namespace AppRestart
