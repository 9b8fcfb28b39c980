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
    return ProgramRoot::filePath(QStringLiteral("Document/config.ini"));
}

bool readBool(const QVariant &value, bool def)
{
    if (!value.isValid())
        return def;
    const QString text = value.toString().toLower();
    return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
}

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

struct IntRange
{
    const char *key;
    int def;
    int min;
    int max;
};

// The numbers of the file and the values each may take. The wall count comes first: the wall
// indexes are bounded by it.
QList<IntRange> intRanges(int walls)
{
    return {
        {"/config/spliceNumber", 1, 1, BackupFile::kMaxSpliceWalls},
        {"/config/currSWallIndex", 0, 0, walls - 1},
        {"/config/WorkState", 0, 0, walls + 1},
        {"/config/Language", 2, 0, 2},
        {"/config/logoType", 0, 0, 4},
        {"/config/screenCtrl", 0, 0, 255},
        {"/config/userIndex", 2, 0, int(StateFiles::kMaxUsers) - 1},
        {"/config/cbdSource", 0, 0, 1},
        {"/config/CurPlayerMID", 0, 0, 255},
        {"/Preview/PreviewBoardNum", 1, 1, 2},
        {"/config/Left", 0, -kMaxWindowExtent, kMaxWindowExtent},
        {"/config/Top", 0, -kMaxWindowExtent, kMaxWindowExtent},
        {"/config/Width", 1024, 1, kMaxWindowExtent},
        {"/config/Height", 675, 1, kMaxWindowExtent},
    };
}

} // namespace

QStringList keepOutOfRange()
{
    const char *const where = "AppSettings::keepOutOfRange";
    if (!QFileInfo::exists(filePath()))
        return {};
    QStringList bad;
    {
        QSettings s(filePath(), QSettings::IniFormat);
        const QVariant count = s.value(QStringLiteral("/config/spliceNumber"));
        const int n = readInt(count, 1);
        const int walls = n >= 1 && n <= BackupFile::kMaxSpliceWalls ? n : 1;
        for (const IntRange &r : intRanges(walls)) {
            const QVariant v = s.value(QLatin1String(r.key));
            if (!v.isValid())
                continue;
            const int value = readInt(v, r.def);
            if (value < r.min || value > r.max) {
                qCWarning(lcApp).noquote() << LOG_WHERE(where) << r.key << "=" << v.toString() << "outside"
                                           << r.min << ".." << r.max;
                bad << QLatin1String(r.key);
            }
        }
    }
    if (bad.isEmpty())
        return bad;
    // Kept as it was and told once: the defaults are written over the bad values.
    if (SafeFile::keepDamaged(filePath(), where).isEmpty())
        return bad;
    QSettings s(filePath(), QSettings::IniFormat);
    for (const IntRange &r : intRanges(1)) {
        if (bad.contains(QLatin1String(r.key)))
            s.setValue(QLatin1String(r.key), r.def);
    }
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
    QSettings s(filePath(), QSettings::IniFormat);
    auto b = [&s](const char *key, bool def) { return readBool(s.value(QLatin1String(key)), def); };
    auto i = [&s](const char *key, int def) { return readInt(s.value(QLatin1String(key)), def); };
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

void clearLanguageChanged()
{
    QSettings s(filePath(), QSettings::IniFormat);
    if (!readBool(s.value(QStringLiteral("/config/LChanged")), false))
        return;
    s.setValue(QStringLiteral("/config/LChanged"), false);
}

void writeLanguageChange(int languageIndex)
{
    QSettings s(filePath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("/config/Language"), languageIndex);
    s.setValue(QStringLiteral("/config/LChanged"), true);
}

Catalogues cataloguesFor(int languageIndex)
{
    const QString dir = QStringLiteral(":/Translation/Translation/");
    switch (languageIndex) {
    case 1:
        return {dir + QStringLiteral("Traditional.qm"), dir + QStringLiteral("qt_zh_TW.qm")};
    case 2:
        return {dir + QStringLiteral("English.qm"), QString()};
    default:
        return {dir + QStringLiteral("Simplified.qm"), dir + QStringLiteral("qt_zh_CN.qm")};
    }
}

void installCatalogues(int languageIndex, QTranslator &program, QTranslator &qt)
{
    const Catalogues catalogues = cataloguesFor(languageIndex);
    if (!program.load(catalogues.program))
        qCWarning(lcApp) << LOG_WHERE("AppSettings::installCatalogues") << "catalogue not loaded:" << catalogues.program;
    QCoreApplication::installTranslator(&program);
    if (catalogues.qt.isEmpty())
        return;
    if (!qt.load(catalogues.qt))
        qCWarning(lcApp) << LOG_WHERE("AppSettings::installCatalogues") << "catalogue not loaded:" << catalogues.qt;
    QCoreApplication::installTranslator(&qt);
}

} // namespace AppSettings
