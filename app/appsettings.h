#pragma once

#include "model/safefile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTranslator;

// The application settings file "Document/config.ini": the values start-up reads into the
// store, how its texts read as booleans and integers, and the catalogues of each language.
// Every access opens the file and closes it again.
namespace AppSettings {

QString filePath();
// The same, for a write: a missing file is first created owner-only, as it holds passwords.
QString filePathToWrite();

// Values are text in the file. A boolean is false for "", "0" and "false" in any case and true
// for any other text; an integer that is not a number reads as 0. A missing key gives `def`.
bool readBool(const QVariant &value, bool def);
int readInt(const QVariant &value, int def);
QString readText(const QVariant &value, const QString &def);

// Window coordinates and sizes beyond this are not a screen's.
constexpr int kMaxWindowExtent = 65535;

// A file with a number the program cannot use (a wall count of 2147483647, a wall index past
// the walls) is kept beside itself as damaged, to be told to the operator with the values that
// stand in, and the defaults are written in place of those numbers. Those numbers, as found,
// and their defaults.
QList<SafeFile::StandIn> keepOutOfRange();

// Reads the start-up keys into the store, in the order the file documents them; numbers out of
// range are mended first (keepOutOfRange).
void loadStartupSettings();

// "/config/LChanged" back to false after a start. A file that already says false (or is
// missing) is left untouched, so a start that ends at the login writes nothing.
void clearLanguageChanged();

// The language change before a restart: the new index and "/config/LChanged" true.
void writeLanguageChange(int languageIndex);

struct Catalogues
{
    QString program; // the program's own texts
    QString qt;      // Qt's texts
};
// The stored language index ("/config/Language"), read without writing anything; 2 (English)
// when the file or the key is missing.
int storedLanguage();

// The language a stored index stands for: 0 Simplified Chinese, 1 Traditional Chinese,
// 2 English; any other value Simplified Chinese (0).
int languageOf(int languageIndex);

// The locale of languageOf(languageIndex): Simplified Chinese of China, Traditional Chinese of
// Taiwan, or English of the United States.
QLocale localeFor(int languageIndex);

// The catalogues of languageOf(languageIndex). English has no Qt catalogue: Qt's own texts are
// English already.
Catalogues cataloguesFor(int languageIndex);

// Loads the catalogues of a language into the two translators and installs them in the
// application, as the start-up does.
void installCatalogues(int languageIndex, QTranslator &program, QTranslator &qt);

} // namespace AppSettings
