/*
 * Checks how the start-up loader turns an ini file into the shared values in Globals, and which
 * translation catalogues a language number selects. A stored-value case writes one raw key below a
 * fresh TempProgramRoot, runs AppSettings::loadStartupSettings() and reads the result back through
 * a table from ini key to Globals member. Globals outlives a single test, so a case that looks at
 * it creates its root and loads first. The catalogue cases need no settings file: they pass the
 * language number straight to AppSettings and look at the paths or at the button texts Qt then
 * shows.
 */
#include <QTest>

#include "app/appsettings.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/support/tempprogramroot.h"

#include <QSettings>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

// "Document/config.ini" as start-up reads it: defaults, how texts read, the language-changed
// flag and the catalogues of each language.
class tst_AppSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutFile();
    void storedValues_data();
    void storedValues();
    void languageChangedResetAfterStart_data();
    void languageChangedResetAfterStart();
    void languageChange();
    void catalogues_data();
    void catalogues();
    void standardButtonsByLanguage_data();
    void standardButtonsByLanguage();

private:
    // Opening with WriteOnly truncates, so the file holds just this one key and the loader meets
    // each other key as missing. A failing QVERIFY in here returns from this helper only; the
    // calling test goes on.
    static void writeKey(const TempProgramRoot &root, const QString &key, const QString &text)
    {
        // QFile creates a file but not its folder, so the folder has to be there before open().
        QDir().mkpath(root.filePath(QStringLiteral("Document")));
        // Written as raw text, the way a person edits the file.
        QFile f(root.filePath(QStringLiteral("Document/config.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The leading slash makes section 0 empty: "/config/Language" splits into "", "config" and
        // "Language", so the group is section 1 and the name is everything from section 2 on.
        const QString group = key.section(QLatin1Char('/'), 1, 1);
        const QString name = key.section(QLatin1Char('/'), 2);
        // With key "/config/Language" and text "7" this writes "[config]", then "Language=7". The
        // three-argument arg() replaces in one pass, so a "%1" inside the text would stay as it
        // is.
        f.write(QStringLiteral("[%1]\n%2=%3\n").arg(group, name, text).toUtf8());
    }
    static QVariant storeValue(const QString &key);
};

// Gives the loaded value that belongs to an ini key. The key must be in the table: for an unknown
// one value() returns an empty std::function, and calling that throws. A new row in
// storedValues_data may therefore need a new entry here too.
QVariant tst_AppSettings::storeValue(const QString &key)
{
    const QHash<QString, std::function<QVariant()>> values = {
        {"/config/Language", [] { return QVariant(Globals::languageIndex); }},
        {"/config/LChanged", [] { return QVariant(Globals::LChanged); }},
        {"/config/logoType", [] { return QVariant(Globals::logoType); }},
        {"/config/velThroughFog", [] { return QVariant(Globals::velThroughFog); }},
        {"/config/isScreenMark", [] { return QVariant(Globals::isScreenMark); }},
        {"/config/screenCtrl", [] { return QVariant(Globals::screenCtrl); }},
        {"/config/userIndex", [] { return QVariant(Globals::userIndex); }},
        {"/config/appTitle", [] { return QVariant(Globals::appTitle); }},
        {"/config/appCtrlType", [] { return QVariant(Globals::appCtrlType); }},
        {"/config/mulitMachineSplice", [] { return QVariant(Globals::mulitMachineSplice); }},
        {"/config/isCBDShareInCh", [] { return QVariant(Globals::isCBDShareInCh); }},
        {"/config/isSwitchEffect", [] { return QVariant(Globals::isSwitchEffect); }},
        {"/config/cbdSource", [] { return QVariant(Globals::cbdSource); }},
        {"/config/spliceNumber", [] { return QVariant(Globals::spliceNumber); }},
        {"/config/appFullFunction", [] { return QVariant(Globals::appFullFunction); }},
        {"/config/netCard", [] { return QVariant(Globals::getNetCard()); }},
        {"/config/NICNameStr", [] { return QVariant(Globals::getNICNameStr()); }},
        {"/config/currSWallIndex", [] { return QVariant(Globals::currSWallIndex); }},
        {"/Preview/bPreview", [] { return QVariant(Globals::bPreview); }},
        {"/Preview/PreviewBoardNum", [] { return QVariant(Globals::PreviewBoardNum); }},
        {"/Preview/isPreview", [] { return QVariant(Globals::isPreview); }},
    };
    return values.value(key)();
}

void tst_AppSettings::defaultsWithoutFile()
{
    TempProgramRoot root;
    AppSettings::loadStartupSettings();
    const QList<QPair<QString, QVariant>> expected = {
        {"/config/Language", 2}, {"/config/LChanged", false}, {"/config/logoType", 0},
        {"/config/velThroughFog", false}, {"/config/isScreenMark", false}, {"/config/screenCtrl", 0},
        {"/config/userIndex", 2}, {"/config/appTitle", QString()}, {"/config/appCtrlType", true},
        {"/config/mulitMachineSplice", false}, {"/config/isCBDShareInCh", false},
        {"/config/isSwitchEffect", false}, {"/config/cbdSource", 0}, {"/config/spliceNumber", 1},
        {"/config/appFullFunction", true}, {"/config/netCard", QString()},
        {"/config/NICNameStr", QString()}, {"/config/currSWallIndex", 0},
        {"/Preview/bPreview", false}, {"/Preview/PreviewBoardNum", 1}, {"/Preview/isPreview", true},
    };
    // The failure message is the key, since the comparison alone would not tell which entry of the
    // table differs. The loop ends at the first mismatch.
    for (const auto &e : expected)
        QVERIFY2(storeValue(e.first) == e.second, qPrintable(e.first));

    // A start that ends early leaves no settings file behind.
    AppSettings::clearLanguageChanged();
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("Document/config.ini"))));
}

void tst_AppSettings::storedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // QVariant lets one column carry int, bool and text. The rows wrap their values explicitly
    // because QTest requires the type streamed in to be the column's own type.
    QTest::addColumn<QVariant>("value");

    // A language past the list is read as it is (its catalogues are Simplified Chinese's); a
    // number the program cannot use gives the default (the file is kept as damaged).
    QTest::newRow("language 7, past the list") << "/config/Language" << "7" << QVariant(7);
    QTest::newRow("logo past the list") << "/config/logoType" << "12" << QVariant(12);
    // Text that is no number reads as 0 here, not as the 2 that defaultsWithoutFile expects when
    // the key is missing.
    QTest::newRow("language not a number") << "/config/Language" << "en" << QVariant(0);
    QTest::newRow("bool true") << "/config/LChanged" << "true" << QVariant(true);
    QTest::newRow("bool TRUE") << "/config/isScreenMark" << "TRUE" << QVariant(true);
    // Text counts as true unless it is empty, "0" or "false" in either case, the same rule
    // QVariant uses to turn a string into a bool.
    QTest::newRow("bool any other text") << "/config/velThroughFog" << "yes" << QVariant(true);
    QTest::newRow("bool 1") << "/Preview/bPreview" << "1" << QVariant(true);
    QTest::newRow("bool False") << "/config/appCtrlType" << "False" << QVariant(false);
    QTest::newRow("bool 0") << "/config/appFullFunction" << "0" << QVariant(false);
    // A key that is present but empty is not a missing key: isPreview is true without a file, yet
    // false here.
    QTest::newRow("bool empty") << "/Preview/isPreview" << "" << QVariant(false);
    QTest::newRow("int") << "/config/spliceNumber" << "3" << QVariant(3);
    QTest::newRow("int negative, no such account") << "/config/userIndex" << "-1" << QVariant(2);
    QTest::newRow("int with junk") << "/config/screenCtrl" << "4x" << QVariant(0);
    // The same junk gave 0 for screenCtrl above; here the result is 1, which is also this key's
    // value without a file.
    QTest::newRow("int with junk, out of range") << "/Preview/PreviewBoardNum" << "4x" << QVariant(1);
    QTest::newRow("text") << "/config/appTitle" << "Hall A" << QVariant(QStringLiteral("Hall A"));
    QTest::newRow("net card") << "/config/netCard" << "127.0.0.1" << QVariant(QStringLiteral("127.0.0.1"));
    QTest::newRow("card name") << "/config/NICNameStr" << "lo" << QVariant(QStringLiteral("lo"));
    QTest::newRow("wall") << "/config/currSWallIndex" << "0" << QVariant(0);
    // The file holds no spliceNumber, so there is one wall and 0 is the only index that fits; the
    // stored 2 falls back to it.
    QTest::newRow("wall past the one wall") << "/config/currSWallIndex" << "2" << QVariant(0);
    QTest::newRow("cbd source") << "/config/cbdSource" << "1" << QVariant(1);
    QTest::newRow("logo") << "/config/logoType" << "3" << QVariant(3);
    QTest::newRow("screen control") << "/config/screenCtrl" << "1" << QVariant(1);
    QTest::newRow("multi machine") << "/config/mulitMachineSplice" << "true" << QVariant(true);
    QTest::newRow("cbd share") << "/config/isCBDShareInCh" << "true" << QVariant(true);
    QTest::newRow("switch effect") << "/config/isSwitchEffect" << "true" << QVariant(true);
}

void tst_AppSettings::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    // A new root for each row keeps the key of one row out of the next. It has to come before
    // writeKey(), and that before the load.
    TempProgramRoot root;
    writeKey(root, key, text);
    AppSettings::loadStartupSettings();
    QCOMPARE(storeValue(key), value);
}

void tst_AppSettings::languageChangedResetAfterStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("after");
    QTest::newRow("true") << "true" << "false";
    QTest::newRow("other text") << "1" << "false";
    QTest::newRow("already false") << "false" << "false";
}

void tst_AppSettings::languageChangedResetAfterStart()
{
    QFETCH(QString, stored);
    QFETCH(QString, after);
    TempProgramRoot root;
    writeKey(root, QStringLiteral("/config/LChanged"), stored);
    AppSettings::loadStartupSettings();
    AppSettings::clearLanguageChanged();
    // Read through a separate QSettings, so the check is on the stored text and not on
    // Globals::LChanged. Comparing as text also tells "false" from "0".
    QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/LChanged")).toString(), after);
}

void tst_AppSettings::languageChange()
{
    TempProgramRoot root;
    AppSettings::writeLanguageChange(1);
    // The file it creates holds passwords later: owner-only from the start.
    const QFileInfo ini(root.filePath(QStringLiteral("Document/config.ini")));
    QVERIFY(ini.exists());
    // Masks out the owner's bits: mode 0600 leaves nothing, while 0644 would leave ReadGroup and
    // ReadOther and fail.
    QCOMPARE(ini.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    AppSettings::loadStartupSettings();
    QCOMPARE(Globals::languageIndex, 1);
    QCOMPARE(Globals::LChanged, true);
    AppSettings::clearLanguageChanged();
    // The second load takes the flag from the file again, which shows that the reset reached the
    // disk and not just the value in memory.
    AppSettings::loadStartupSettings();
    QCOMPARE(Globals::LChanged, false);
}

void tst_AppSettings::catalogues_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("qt");
    const QString dir = QStringLiteral(":/Translation/Translation/");
    QTest::newRow("0") << 0 << dir + "Simplified.qm" << dir + "qt_zh_CN.qm";
    QTest::newRow("1") << 1 << dir + "Traditional.qm" << dir + "qt_zh_TW.qm";
    // Qt's own texts are English already: no Qt catalogue.
    QTest::newRow("2") << 2 << dir + "English.qm" << QString();
    // Numbers above and below the range 0 to 2 both get the pair of language 0, so a stored 7,
    // which the loader keeps as 7, still finds catalogues.
    QTest::newRow("7") << 7 << dir + "Simplified.qm" << dir + "qt_zh_CN.qm";
    QTest::newRow("-1") << -1 << dir + "Simplified.qm" << dir + "qt_zh_CN.qm";
}

void tst_AppSettings::catalogues()
{
    QFETCH(int, language);
    QFETCH(QString, program);
    QFETCH(QString, qt);
    // The paths start with ":/", which Qt looks up among the compiled-in resources, so this goes
    // ahead of the loads below.
    initResources();
    const AppSettings::Catalogues c = AppSettings::cataloguesFor(language);
    QCOMPARE(c.program, program);
    QCOMPARE(c.qt, qt);
    // Both are compiled in and load.
    QTranslator a;
    QVERIFY(a.load(c.program));
    // An empty path means that no Qt catalogue belongs to the language, as for English; loading is
    // tried only where a path is given.
    if (!c.qt.isEmpty()) {
        QTranslator b;
        QVERIFY(b.load(c.qt));
    }
}

void tst_AppSettings::standardButtonsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << 2 << "&Yes" << "Cancel";
    QTest::newRow("Simplified") << 0 << QString::fromUtf8("是(&Y)") << QString::fromUtf8("取消");
}

void tst_AppSettings::standardButtonsByLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);
    // The catalogues as the start-up installs them.
    QTranslator program;
    QTranslator qt;
    AppSettings::installCatalogues(language, program, qt);
    // Created after the catalogues are installed, because the standard buttons take their text
    // when they are made.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    const QString shownYes = box.button(QMessageBox::Yes)->text();
    const QString shownCancel = box.button(QMessageBox::Cancel)->text();
    // The texts are already copied. Removal comes ahead of the comparisons because a failing
    // QCOMPARE returns at once.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    QCOMPARE(shownYes, yes);
    QCOMPARE(shownCancel, cancel);
}

QTEST_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
