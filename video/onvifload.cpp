/*
 * Opens the ONVIF library at run time and creates clients through its single C entry point. The
 * first newClient() call searches for the library, and the outcome is kept for the life of the
 * process, so a failed search is not repeated.
 */
#include "video/onvifload.h"

#include "video/ipclog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <mutex>

#include <dlfcn.h>

// Where the build put the library; a program moved elsewhere finds it beside itself.
#ifndef WALL_ONVIF_LIBRARY
#define WALL_ONVIF_LIBRARY ""
#endif

namespace {

WallOnvifNewClient openLibrary()
{
    // The build's path is tried first, then the same file name beside the program, which is known
    // only once the application object exists.
    QStringList candidates{QStringLiteral(WALL_ONVIF_LIBRARY)};
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/")
                          + QFileInfo(QStringLiteral(WALL_ONVIF_LIBRARY)).fileName();
    QString errors;
    for (const QString &path : qAsConst(candidates)) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // Resolving symbols at once makes an incomplete library fail here rather than in a later
        // call; local scope keeps its symbols from serving other libraries.
        void *library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            errors += QString::fromLocal8Bit(dlerror()) + QLatin1Char(' ');
            continue;
        }
        // On success the library stays open, since the returned pointer leads into its code.
        if (void *entry = dlsym(library, WALL_ONVIF_NEW_CLIENT))
            return reinterpret_cast<WallOnvifNewClient>(entry);
        errors += path + QStringLiteral(": no entry point ");
        dlclose(library);
    }
    qCWarning(lcOnvif).noquote() << "ONVIF library not loaded, cameras cannot be searched or asked:"
                                 << (errors.isEmpty() ? candidates.join(QLatin1Char(' ')) : errors);
    return nullptr;
}

} // namespace

namespace OnvifLoad {

std::unique_ptr<OnvifClient> newClient(int timeoutSeconds)
{
    static std::once_flag once;
    static WallOnvifNewClient create = nullptr;
    std::call_once(once, [] { create = openLibrary(); });
    return std::unique_ptr<OnvifClient>(create ? create(timeoutSeconds) : nullptr);
}

} // namespace OnvifLoad
