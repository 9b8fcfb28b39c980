/*
 * Makes sure the data folders exist under the paths ProgramRoot gives, and logs which were there
 * already.
 */
#include "app/appproject.h"

#include "model/programroot.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QDir>
#include <QTimer>
#include <QtDebug>

// The data folders, and small pieces of the window whose full behaviour comes with the live
// preview and the display-unit control.

void Appproject::CreateModePreviewFile()
{
    // Parents stand before their children: mkpath also creates missing parents, so with
    // "AppInfo/Snapshoot/" first, a new "AppInfo/" would be logged as already there.
    const struct
    {
        const char *path;
        bool logged;
    } folders[] = {
        {"AppInfo/", true},
        {"AppInfo/Snapshoot/", true},
        {"Document/", true},
        {"Document/IPCSreamInfo", false},
    };
    for (const auto &f : folders) {
        const QString path = ProgramRoot::filePath(QLatin1String(f.path));
        // Read before mkpath, because a created folder would afterwards look like an old one.
        const bool exists = QDir(path).exists();
        if (!exists)
            QDir().mkpath(path);
        if (f.logged)
            qCDebug(lcApp) << (exists ? tr("Folder already exists!") : tr("The folder was created successfully!"))
                     << path;
    }
    const QDir home = QDir::home();
    // Both spellings are tried, since file names may be case-sensitive; the result is only logged.
    qCDebug(lcApp) << LOG_WHERE("Appproject::CreateModePreviewFile") << "documents folder in home:"
             << (home.exists(QStringLiteral("documents")) || home.exists(QStringLiteral("Documents")));
}

void Appproject::getOneFrame(QImage, int) {}
void Appproject::signalPreScrollValue(int) {}

