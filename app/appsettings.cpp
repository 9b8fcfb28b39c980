/*
 * Reads the program's INI file into Globals at startup, replaces numbers outside their range, and
 * turns a language index into a locale and translation catalogues. loadStartupSettings has the
 * file checked and mended first, and only then opens it to fill the globals. One range table
 * serves both the mending and the reading, so a rejected number does not reach Globals even when
 * the file could not be rewritten. The language functions work from the file or from the index
 * passed in, not from Globals.
 */
#include "app/appsettings.h"

#include "model/backupfile.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "widgets/logcategory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>
#include <QtDebug>

namespace AppSettings {

QString filePath()
{
    return ProgramRoot::settingsFile();
}

QString filePathToWrite()
{
    return SafeFile::ownerOnlySettings(filePath(), "AppSettings::filePathToWrite");
}

// Empty text, "0" and "false" in upper or lower case are false. Other text is true, so "no" and
// "00" give true; the default counts only for a missing key.
bool readBool(const QVariant &value, bool def)
{
    if (!value.isValid())
        return def;
    const QString text = value.toString().toLower();
    return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
}

// The default is for a missing key only. Text that is no int gives 0: "abc" under /config/Width
// reads as 0, falls below the minimum of 1 and so is replaced by 1024.
int readInt(const QVariant &value, int def)
{
    if (!value.isValid())
        return def;
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok ? n : 0;
}

QString readText(const QVariant &value, const QString &def)
{
    return value.isValid() ? value.toString() : def;
}

namespace {

// Both ends are allowed values. The default must lie between them, since it is written in place of
// a rejected value and would otherwise be rejected at the next start.
struct IntRange
{
    const char *key;
    int def;
    int min;
    int max;
};

// The numbers of the file that the program cannot use outside a range, and that range. The wall
// count comes first: the wall indexes are bounded by it. Other numbers have a meaning for every
// value (a language past the list is Simplified Chinese, a logo type past it shows the plain
// logo, a CBD source other than 0 is VGA) or are only kept (screenCtrl, CurPlayerMID).
QList<IntRange> intRanges(int walls)
{
    // With 4 walls, currSWallIndex may run from 0 to 3 and WorkState from 0 to 5, two states past
    // the last wall index.
    return {
        {"/config/spliceNumber", 1, 1, BackupFile::kMaxSpliceWalls},
        {"/config/currSWallIndex", 0, 0, walls - 1},
        {"/config/WorkState", 0, 0, walls + 1},
        {"/config/userIndex", 2, 0, int(StateFiles::kMaxUsers) - 1},
        {"/Preview/PreviewBoardNum", 1, 1, 2},
        {"/config/Left", 0, -kMaxWindowExtent, kMaxWindowExtent},
        {"/config/Top", 0, -kMaxWindowExtent, kMaxWindowExtent},
        {"/config/Width", 1024, 1, kMaxWindowExtent},
        {"/config/Height", 675, 1, kMaxWindowExtent},
    };
}

// The table needs a usable count before it can judge the stored one. A stored 0 counts as 1 here,
// so a currSWallIndex of 3 beside it is out of range too.
int wallsIn(const QSettings &s)
{
    const int n = readInt(s.value(QStringLiteral("/config/spliceNumber")), 1);
    return n >= 1 && n <= BackupFile::kMaxSpliceWalls ? n : 1;
}

} // namespace

// Returns the rejected values, also when the file was left unchanged; an empty list means there
// was no file or nothing to mend.
QList<SafeFile::StandIn> keepOutOfRange()
{
    const char *const where = "AppSettings::keepOutOfRange";
    if (!QFileInfo::exists(filePath()))
        return {};
    QList<SafeFile::StandIn> bad;
    {
        // The block closes this reader before keepDamaged handles the file.
        QSettings s(filePath(), QSettings::IniFormat);
        for (const IntRange &r : intRanges(wallsIn(s))) {
            // A missing key is not a bad one: its default comes in at reading, and nothing is
            // written for it.
            const QVariant v = s.value(QLatin1String(r.key));
            if (!v.isValid())
                continue;
            const int value = readInt(v, r.def);
            if (value < r.min || value > r.max) {
                qCWarning(lcApp).noquote() << LOG_WHERE(where) << r.key << "=" << v.toString() << "outside"
                                           << r.min << ".." << r.max;
                bad.append({QLatin1String(r.key), v.toString(), QString::number(r.def)});
            }
        }
    }
    if (bad.isEmpty())
        return bad;
    // Kept as it was and told once, with what stands in: the defaults are written over the bad
    // values.
    if (SafeFile::keepDamaged(filePath(), where, bad).isEmpty())
        return bad;
    QSettings s(filePath(), QSettings::IniFormat);
    for (const SafeFile::StandIn &b : qAsConst(bad))
        s.setValue(b.key, b.used.toInt());
    // Written out at once, so the new values are on disk before the list is returned.
    s.sync();
    return bad;
}

void loadStartupSettings()
{
    // A file Qt cannot parse is kept aside; the defaults stand in and the next save starts anew.
    SafeFile::keepDamagedIni(filePath(), "AppSettings::loadStartupSettings");
    keepOutOfRange();
    if (QFileInfo::exists(filePath()))
        SafeFile::ownerOnly(filePath(), "AppSettings::loadStartupSettings");
    // Opened only after the mending, so the reads below get the replaced values.
    QSettings s(filePath(), QSettings::IniFormat);
    auto b = [&s](const char *key, bool def) { return readBool(s.value(QLatin1String(key)), def); };
    // A number the file could not be mended for (no copy could be kept) still gives way to the
    // default.
    const QList<IntRange> ranges = intRanges(wallsIn(s));
    // Keys the table lacks pass unchanged: a Language of 9 stays 9. For a listed key the table's
    // default replaces a rejected value, not the def passed in, so the two must be kept equal.
    auto i = [&s, &ranges](const char *key, int def) {
        const int value = readInt(s.value(QLatin1String(key)), def);
        for (const IntRange &r : ranges) {
            if (qstrcmp(r.key, key) == 0 && (value < r.min || value > r.max))
                return r.def;
        }
        return value;
    };
    auto t = [&s](const char *key) { return readText(s.value(QLatin1String(key)), QString()); };

    Globals::languageIndex = i("/config/Language", 2);
    Globals::LChanged = b("/config/LChanged", false);
    Globals::logoType = i("/config/logoType", 0);
    Globals::velThroughFog = b("/config/velThroughFog", false);
    Globals::isScreenMark = b("/config/isScreenMark", false);
    Globals::screenCtrl = i("/config/screenCtrl", 0);
    Globals::userIndex = i("/config/userIndex", 2);
    Globals::appTitle = t("/config/appTitle");
    Globals::appCtrlType = b("/config/appCtrlType", true);
    Globals::mulitMachineSplice = b("/config/mulitMachineSplice", false);
    Globals::isCBDShareInCh = b("/config/isCBDShareInCh", false);
    Globals::isSwitchEffect = b("/config/isSwitchEffect", false);
    Globals::cbdSource = i("/config/cbdSource", 0);
    Globals::spliceNumber = i("/config/spliceNumber", 1);
    Globals::appFullFunction = b("/config/appFullFunction", true);
    Globals::setNetCard(t("/config/netCard"));
    Globals::setNICNameStr(t("/config/NICNameStr"));
    Globals::currSWallIndex = i("/config/currSWallIndex", 0);
    Globals::bPreview = b("/Preview/bPreview", false);
    Globals::PreviewBoardNum = i("/Preview/PreviewBoardNum", 1);
    Globals::isPreview = b("/Preview/isPreview", true);
}

// Asks the file, not Globals::languageIndex, so it also finds a language that writeLanguageChange
// stored after startup. The number is not folded; languageOf does that.
int storedLanguage()
{
    const QSettings s(filePath(), QSettings::IniFormat);
    return readInt(s.value(QStringLiteral("/config/Language")), 2);
}

// An unset flag returns before setValue, which leaves the file unwritten.
void clearLanguageChanged()
{
    QSettings s(filePath(), QSettings::IniFormat);
    if (!readBool(s.value(QStringLiteral("/config/LChanged")), false))
        return;
    s.setValue(QStringLiteral("/config/LChanged"), false);
}

// The index is stored as given. The flag goes with it, for loadStartupSettings to find at the next
// start.
void writeLanguageChange(int languageIndex)
{
    QSettings s(filePathToWrite(), QSettings::IniFormat);
    s.setValue(QStringLiteral("/config/Language"), languageIndex);
    s.setValue(QStringLiteral("/config/LChanged"), true);
}

// Folds an index outside the list to 0, so 7 and -1 both mean Simplified Chinese. The locale and
// the catalogues both go through here and therefore agree.
int languageOf(int languageIndex)
{
    return languageIndex == 1 || languageIndex == 2 ? languageIndex : 0;
}

QLocale localeFor(int languageIndex)
{
    switch (languageOf(languageIndex)) {
    case 1:
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case 2:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    default:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    }
}

Catalogues cataloguesFor(int languageIndex)
{
    const QString dir = QStringLiteral(":/Translation/Translation/");
    switch (languageOf(languageIndex)) {
    case 1:
        return {dir + QStringLiteral("Traditional.qm"), dir + QStringLiteral("qt_zh_TW.qm")};
    case 2:
        return {dir + QStringLiteral("English.qm"), QString()};
    default:
        return {dir + QStringLiteral("Simplified.qm"), dir + QStringLiteral("qt_zh_CN.qm")};
    }
}

// Both translators stay the caller's and must live as long as they are installed, since Qt keeps
// only pointers to them.
void installCatalogues(int languageIndex, QTranslator &program, QTranslator &qt)
{
    const Catalogues catalogues = cataloguesFor(languageIndex);
    // A failed load is only logged and the translator is installed all the same; texts without a
    // translation then show as written in the source.
    if (!program.load(catalogues.program))
        qCWarning(lcApp) << LOG_WHERE("AppSettings::installCatalogues") << "catalogue not loaded:" << catalogues.program;
    QCoreApplication::installTranslator(&program);
    // English names no Qt catalogue, as Qt's own texts are already English.
    if (catalogues.qt.isEmpty())
        return;
    if (!qt.load(catalogues.qt))
        qCWarning(lcApp) << LOG_WHERE("AppSettings::installCatalogues") << "catalogue not loaded:" << catalogues.qt;
    // Qt asks the translator installed last first, so this one is searched before the program's.
    QCoreApplication::installTranslator(&qt);
}

} // namespace AppSettings
