#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test: WALLCLIENT_ROOT points at it and it is the
// working directory while the object lives.
class TempProgramRoot
{
public:
    TempProgramRoot();
    ~TempProgramRoot();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const;

    // Whole-file helpers for checking what the program wrote.
    QByteArray read(const QString &relative) const;
    bool write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot;
    QString m_oldCwd;
};
