/*
 * Moves the process into a temporary folder and puts the previous environment value and working
 * directory back on destruction; the file helpers resolve relative paths against that folder.
 */
#include "tests/support/tempprogramroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempProgramRoot::TempProgramRoot()
    : m_oldRoot(qgetenv("WALLCLIENT_ROOT")), m_oldCwd(QDir::currentPath())
{
    qputenv("WALLCLIENT_ROOT", m_dir.path().toLocal8Bit());
    QDir::setCurrent(m_dir.path());
}

TempProgramRoot::~TempProgramRoot()
{
    // The destructor body runs before m_dir is destroyed, so the process leaves the folder before
    // it is removed.
    QDir::setCurrent(m_oldCwd);
    // qgetenv returns an empty array for an unset variable.
    if (m_oldRoot.isEmpty())
        qunsetenv("WALLCLIENT_ROOT");
    else
        qputenv("WALLCLIENT_ROOT", m_oldRoot);
}

QString TempProgramRoot::filePath(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QByteArray TempProgramRoot::read(const QString &relative) const
{
    QFile f(filePath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TempProgramRoot::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = filePath(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}
