#include "app/appsettings.h"

#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"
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

void loadStartupSettings()
{
    // A file Qt cannot parse is kept aside; the defaults stand in and the next save starts anew.
    SafeFile::keepDamagedIni(filePath(), "AppSettings::loadStartupSettings");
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
