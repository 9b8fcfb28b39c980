/*
 * Finds the program's root folder, builds file paths from it and can make it the working
 * directory; path() works the root out anew on each call.
 */
#include "model/programroot.h"
#include "model/logcategory.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

namespace ProgramRoot {

QString path()
{
    const QByteArray env = qgetenv("WALLCLIENT_ROOT");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString filePath(const QString &relative)
{
    QString rel = relative;
    // QDir::filePath returns an absolute path unchanged, so a leading slash would bypass the root.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir(path()).filePath(rel);
}

QString settingsFile()
{
    return filePath(QStringLiteral("Document/config.ini"));
}

bool enter()
{
    const QString root = path();
    // A failed mkpath shows up in setCurrent below.
    QDir().mkpath(root);
    if (!QDir::setCurrent(root)) {
        qCWarning(lcModel) << LOG_WHERE("ProgramRoot::enter") << "cannot enter" << root;
        return false;
    }
    return true;
}

} // namespace ProgramRoot
