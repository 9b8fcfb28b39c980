#pragma once

#include <QString>

// The program's root folder: every state file path is built from it.
// It is the executable's folder unless WALLCLIENT_ROOT names another one
// (tests and installed layouts).
namespace ProgramRoot {

QString path();

// Absolute path of a file given relative to the root ("AppInfo/AppConfigInfo.data").
QString filePath(const QString &relative);

// The settings file "Document/config.ini", which start-up, the dialogs and the passwords share.
QString settingsFile();

// Makes the root the working directory, so relative and absolute paths agree.
bool enter();

} // namespace ProgramRoot
