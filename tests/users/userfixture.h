#pragma once

#include <QDir>
#include <QSettings>
#include <QWidget>
#include <QString>

#include "link/linkreach.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/passwordhash.h"
#include "model/permission.h"
#include "model/programroot.h"
#include "tests/support/tempprogramroot.h"
#include "tests/users/modalscript.h"

// The child widget of that object name; a missing one ends the test run, as the form is wrong.
template<typename T>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no child %s", qPrintable(name));
    return c;
}

// A fresh program folder and store for one user test. The built-in passwords come from the
// settings file as hash texts of few iterations, so that building the accounts stays quick:
// "super" s1, "admin" a1, "user" empty. Every modal box is answered by `modals` (rejected when
// the test queued no step for it), so that no test waits for a person.
struct UserFixture
{
    TempProgramRoot root;
    ModalScript modals;

    explicit UserFixture(int spliceWalls = 2)
    {
        QSettings ini(ProgramRoot::filePath(QStringLiteral("Document/config.ini")),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("/config/superPassword"), cheapHash(QStringLiteral("s1")));
        ini.setValue(QStringLiteral("/config/adminPassword"), cheapHash(QStringLiteral("a1")));
        ini.setValue(QStringLiteral("/config/userPassword"), cheapHash(QString()));
        ini.sync();
        QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));

        Globals::spliceNumber = spliceWalls;
        Globals::appFullFunction = true;
        Globals::logoType = 0;
        Globals::userIndex = 2;
        LinkReach::setLoginChoice(LinkState(-1)); // so that a login that sets it shows
        Globals::userList.clear();
        Globals::setCurrentUser(Permission());
        Commandlayer::setLinkState(LinkDisconnected);
    }

    static QString cheapHash(const QString &password)
    {
        return PasswordHash::hash(password, 1000);
    }

    // An account with every wall record granted, its password a cheap hash.
    static Permission account(int level, const QString &creator, const QString &name,
                              const QString &password)
    {
        Permission p;
        p.level = level;
        p.creator = creator;
        p.userName = name;
        p.password = cheapHash(password);
        for (int w = 0; w < Globals::spliceNumber + 2; ++w)
            p.wallRights.append(WallPermission::all(true));
        return p;
    }
};
