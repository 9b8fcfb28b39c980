/*
 * Takes a real main window through login, construction, show and close, then checks what it leaves
 * behind: files, settings, stopped threads. The tests work in a temporary program folder that is
 * created before the window, so it is also removed after it. Settings or wall data a test needs
 * are written into that folder first, because the window reads them while it is being built. The
 * login is answered by the script string given to the fixture, so the window is past its login
 * once the fixture exists. Results are read from the window's members, the global store and the
 * files in the folder.
 */
#include <QTest>

#include "link/rscreatethread.h"
#include "link/linkreach.h"
#include "link/rsmachinethread.h"
#include "tests/app/windowfixture.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"
#include "matrix/matrixmodel.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"

#include <QDialog>
#include <QSettings>
#include <QWindow>
#include <QTranslator>

// The main window's life: login, construction, show, the close routine and its settings.
class tst_Appproject : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this one before the tests; the other slots then run in the order declared here.
    void initTestCase();
    void cancelledLoginWritesNothing();
    void fullStartAndCloseSavesAndJoins();
    void loginIsRasterAndMainWindowCanHoldGlViews();
    void stateFilesAndScenePicturesAreOwnerOnly();
    void destroyedWithoutCloseJoins();
    void restartPathSavesOnce();
    void previewTiles_data();
    void previewTiles();
    void userTitleReplacesLabelOnly_data();
    void userTitleReplacesLabelOnly();
    void englishCatalogueRewordsTheTitle();
    void storedGeometryAndLinkButtons();
    void maximisedStateRoundTrip();
    void languageComboSameOrCancelledChangesNothing();

private:
    // Not running covers a thread that has ended as well as one that was not started, so the same
    // check serves a cancelled login. The reply pump and link loop are reached through pointers
    // and must still exist after the close.
    static bool threadsJoined(const Appproject &w)
    {
        return !w.replyPump->isRunning() && !w.linkLoop->isRunning() && !w.pumpHostThread.isRunning()
               && !w.socketThread.isRunning();
    }
    static Ui::Appproject *form(const Appproject &w) { return w.ui; }
};

void tst_Appproject::initTestCase()
{
    // Closing the only window must not end the test's own application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_Appproject::cancelledLoginWritesNothing()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=cancel"));
    Appproject &w = *d.window;
    QVERIFY(w.loginWasCancelled());
    QVERIFY(!w.workArea);

    // As main does: closed without being shown.
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(w.linkStopped);
    QVERIFY(threadsJoined(w));
    // The close ran too, so this also shows that closing after a cancelled login saves no
    // settings.
    QCOMPARE(filesBelow(root.path()), QStringList());
}

namespace {
// Notes the surface type of each dialog's window as it is shown.
class ShownSurfaces : public QObject
{
public:
    // One entry per dialog shown, in order of showing, so the length of the list also counts the
    // dialogs.
    QList<QSurface::SurfaceType> types;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // The surface type belongs to the native window, so a dialog without a window handle is
        // passed over instead of dereferencing null.
        if (event->type() == QEvent::Show && dialog && dialog->windowHandle())
            types.append(dialog->windowHandle()->surfaceType());
        // False lets the event go on to its receiver; true would swallow events of the whole
        // application.
        return false;
    }
};
} // namespace

void tst_Appproject::loginIsRasterAndMainWindowCanHoldGlViews()
{
    TempProgramRoot root;
    ShownSurfaces shown;
    // The login dialog opens while the fixture is being constructed, so the filter has to be in
    // place before that. It is taken off straight afterwards so that later windows are not
    // recorded.
    qApp->installEventFilter(&shown);
    DrivenWindow d(QStringLiteral("login=user:"));
    qApp->removeEventFilter(&shown);
    Appproject &w = *d.window;
    QVERIFY(!w.loginWasCancelled());
    // Comparing the whole list checks two things: exactly one dialog was shown, and its surface
    // was raster.
    QCOMPARE(shown.types, QList<QSurface::SurfaceType>{QSurface::RasterSurface});

    // Past the login a top-level window gets what the platform offers for GL children.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
    // Which surface a window gets depends on the platform, so a bare widget shown under the same
    // conditions supplies the expected value instead of a fixed constant.
    QWidget plain;
    plain.show();
    w.show();
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowHandle()->surfaceType(), plain.windowHandle()->surfaceType());
    w.close();
}

void tst_Appproject::fullStartAndCloseSavesAndJoins()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=user:"));
    Appproject &w = *d.window;
    QVERIFY(!w.loginCancelled);
    QCOMPARE(Globals::getCurrentUser().userName, QStringLiteral("user"));
    QVERIFY(w.workArea);
    QVERIFY(w.replyPump->isRunning());
    QVERIFY(w.linkLoop->isRunning());

    w.show();
    // Demonstration login: the first show keeps the link off.
    QVERIFY(form(w)->btnDisconnect->isChecked());
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
    QVERIFY(!LinkReach::awaiting());

    // True means the close event was accepted. The files are looked at only after this, as the
    // close writes them.
    QVERIFY(w.close());
    QVERIFY(threadsJoined(w));
    const QStringList files = filesBelow(root.path());
    for (const char *expected : {"Document/config.ini", "AppInfo/AppLinkInfo.data", "AppInfo/AppConfigInfo.data"})
        QVERIFY2(files.contains(QLatin1String(expected)), expected);
    for (const char *folder : {"AppInfo/Snapshoot", "Document/IPCSreamInfo"})
        QVERIFY2(QDir(root.filePath(QLatin1String(folder))).exists(), folder);

    // The store written at close reads back.
    const QList<WallInfo> walls = Globals::workinfo;
    // Emptying the store first makes the load prove itself: the walls counted below can only come
    // from the file. The copy taken above is not affected by the clear.
    Globals::workinfo.clear();
    QVERIFY(Globals::loadWorkInfo(false));
    QCOMPARE(Globals::workinfo.size(), walls.size());

    QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/Language")).toInt(), 2);
    // An INI file holds text, so the flag is compared as the word "true".
    QCOMPARE(s.value(QStringLiteral("/config/btnDisconnect")).toString(), QStringLiteral("true"));
    QCOMPARE(s.value(QStringLiteral("/Preview/PreviewBoardNum")).toInt(), 1);
}

// What a session leaves in the program folder, scene pictures included, is its user's alone.
void tst_Appproject::stateFilesAndScenePicturesAreOwnerOnly()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=super:Kelpa472"));
    Appproject &w = *d.window;
    w.show();
    QVERIFY(w.workArea->saveMode(1, QStringLiteral("Splice")));
    w.matrixModel->saveMatrixMode(QStringLiteral("Matrix"));
    QVERIFY(w.close());

    const QStringList files = filesBelow(root.path());
    QVERIFY(files.contains(QStringLiteral("AppInfo/AppLinkInfo.data")));
    // Two modes were saved, one splice and one matrix, and each leaves one picture.
    QCOMPARE(QDir(root.filePath(QStringLiteral("AppInfo/Snapshoot"))).entryList(QDir::Files).size(), 2);
    // Only the group and other bits count. A file with mode 0644 keeps two of them after the mask
    // and is listed; one with 0600 gives zero and passes.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Names are collected rather than failing at the first, so a failure shows the offending
    // files.
    QStringList open;
    for (const QString &file : files)
        if (QFile::permissions(root.filePath(file)) & others)
            open << file;
    QCOMPARE(open, QStringList());
}

void tst_Appproject::destroyedWithoutCloseJoins()
{
    TempProgramRoot root;
    // Qt aborts the process when a QThread object is destroyed while still running, so getting
    // past the reset is itself part of the check.
    DrivenWindow d(QStringLiteral("login=user:"));
    // Destroying a window whose close routine never ran must not leave a thread running.
    d.window.reset();
    // Settings are written by the close routine, so the missing file confirms that it did not run
    // here.
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("Document/config.ini"))));
}

void tst_Appproject::restartPathSavesOnce()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=user:"));
    Appproject &w = *d.window;
    w.show();
    // Runs the close routine directly, without a close event, and leaves the window object alive
    // for the second close below.
    w.thisSoftwareClose();
    QVERIFY(threadsJoined(w));
    const QByteArray saved = root.read(QStringLiteral("Document/config.ini"));
    QVERIFY(!saved.isEmpty());
    // The language change writes after the close routine; a later close must not undo it.
    AppSettings::writeLanguageChange(0);
    const QByteArray changed = root.read(QStringLiteral("Document/config.ini"));
    QVERIFY(w.close());
    // The file is compared byte for byte, so a second save that altered any value would be
    // noticed, not just one that touched the language.
    QCOMPARE(root.read(QStringLiteral("Document/config.ini")), changed);
}

void tst_Appproject::previewTiles_data()
{
    QTest::addColumn<int>("screenParam");
    QTest::addColumn<int>("tiles");
    QTest::newRow("no preview") << 0 << 0;
    QTest::newRow("preview") << 1 << 144;
}

void tst_Appproject::previewTiles()
{
    QFETCH(int, screenParam);
    QFETCH(int, tiles);
    TempProgramRoot root;
    AppSettings::loadStartupSettings();
    Globals::setGlobalsInfoInit(true, false);
    // The parameter is set after the defaults are filled in, which would otherwise overwrite it,
    // and before the save, so the window loads it from disk.
    Globals::workinfo[0].screenParam = screenParam;
    QDir().mkpath(root.filePath(QStringLiteral("AppInfo")));
    Globals::saveWorkInfo();

    DrivenWindow d(QStringLiteral("login=user:"));
    QCOMPARE(d.window->previewTiles.size(), tiles);
    // The tiles of the wall's inputs in use are laid out; the others stay hidden.
    const int inputs = Globals::getInputInfoLenght(0);
    for (int i = 0; i < d.window->previewTiles.size(); ++i) {
        YZKSignalPreview *tile = d.window->previewTiles.at(i);
        // The window is not shown here, so isVisible would be false for every tile; isHidden tells
        // which were hidden explicitly. The index is tested first so that no input past the end is
        // looked up: with 8 inputs, tiles 8 to 143 must be hidden whatever the input states.
        QCOMPARE(tile->isHidden(), i >= inputs || !Globals::getInputInfo(0, i).state);
        QVERIFY(!tile->hasFrame());
        QCOMPARE(tile->objectName(), QStringLiteral("YZKSignalPreview"));
    }
    d.window->close();
}

void tst_Appproject::userTitleReplacesLabelOnly_data()
{
    QTest::addColumn<QString>("appTitle");
    QTest::addColumn<QString>("label");
    const QString version = QStringLiteral("Processor Controler Software V5.3.1");
    QTest::newRow("no user title") << QString() << version;
    QTest::newRow("user title") << QStringLiteral("Control Room 2") << QStringLiteral("Control Room 2");
}

void tst_Appproject::userTitleReplacesLabelOnly()
{
    QFETCH(QString, appTitle);
    QFETCH(QString, label);
    TempProgramRoot root;
    {
        // The inner block ends the QSettings object, which flushes the file to disk before the
        // window reads it.
        QDir().mkpath(root.filePath(QStringLiteral("Document")));
        QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/appTitle"), appTitle);
    }
    DrivenWindow d(QStringLiteral("login=user:"));
    QCOMPARE(form(*d.window)->TitleName->text(), label);
    // The user's title goes into the label only; the window title and the global version title
    // keep the program's own text.
    QCOMPARE(d.window->windowTitle(), QStringLiteral("Processor Controler Software V5.3.1"));
    QCOMPARE(Globals::appVersionTitle, QStringLiteral("Processor Controler Software V5.3.1"));
    d.window->close();
}

void tst_Appproject::englishCatalogueRewordsTheTitle()
{
    TempProgramRoot root;
    initResources();
    QTranslator english;
    QVERIFY(english.load(AppSettings::cataloguesFor(2).program));
    // Texts are translated when they are set, so the catalogue must be installed before the window
    // is built. It is removed again so that later tests see the source texts.
    QApplication::installTranslator(&english);
    DrivenWindow d(QStringLiteral("login=user:"));
    QApplication::removeTranslator(&english);
    QCOMPARE(d.window->windowTitle(), QStringLiteral("VideoWall Control Software Platform V5.3.1"));
    QCOMPARE(form(*d.window)->labelstate->text(), QStringLiteral("Communication disconnection"));
    d.window->close();
}

void tst_Appproject::storedGeometryAndLinkButtons()
{
    TempProgramRoot root;
    {
        QDir().mkpath(root.filePath(QStringLiteral("Document")));
        QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/WindowMaximized"), false);
        s.setValue(QStringLiteral("/config/Width"), 800);
        s.setValue(QStringLiteral("/config/Height"), 600);
        s.setValue(QStringLiteral("/config/Top"), 10);
        s.setValue(QStringLiteral("/config/Left"), 20);
        // All three link keys are set on purpose, though only one button can end up checked.
        for (const char *key : {"/config/btnDisconnect", "/config/btnNetwork", "/config/btnSerialport"})
            s.setValue(QLatin1String(key), true);
        s.setValue(QStringLiteral("/config/TreeState"), 3);
        s.setValue(QStringLiteral("/config/CurPlayerMID"), 7);
    }
    DrivenWindow d(QStringLiteral("login=user:"));
    Appproject &w = *d.window;
    // Left gives x and Top gives y, so the stored 20 and 10 appear in that order.
    QCOMPARE(w.geometry(), QRect(20, 10, 800, 600));
    QVERIFY(w.windowState() != Qt::WindowMaximized);
    // The last of the three keys wins.
    QVERIFY(form(w)->btnSerialport->isChecked());
    QVERIFY(!form(w)->btnNetwork->isChecked());
    QVERIFY(!form(w)->btnDisconnect->isChecked());
    QCOMPARE(w.leftWidgetState, SystemChannel);
    QCOMPARE(w.curPlayerMID, 7);

    w.close();
    QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/WindowMaximized")).toString(), QStringLiteral("false"));
    // The tree state does not survive the session: 3 was read at the start and 0 is written at
    // close, while the player number 7 comes back unchanged.
    QCOMPARE(s.value(QStringLiteral("/config/TreeState")).toInt(), 0);
    QCOMPARE(s.value(QStringLiteral("/config/CurPlayerMID")).toInt(), 7);
    QCOMPARE(s.value(QStringLiteral("/config/btnSerialport")).toString(), QStringLiteral("true"));
}

void tst_Appproject::maximisedStateRoundTrip()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=user:"));
    // No settings: the window starts maximised, and a maximised window is stored as such.
    QCOMPARE(d.window->windowState(), Qt::WindowMaximized);
    d.window->close();
    QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/WindowMaximized")).toString(), QStringLiteral("true"));
}

void tst_Appproject::languageComboSameOrCancelledChangesNothing()
{
    TempProgramRoot root;
    DrivenWindow d(QStringLiteral("login=user:"));
    Appproject &w = *d.window;
    // The combo is disabled for this login, so the test calls its slot directly instead of
    // simulating a click.
    QVERIFY(!form(w)->comboLanguage->isEnabled());
    QCOMPARE(form(w)->comboLanguage->count(), 3);
    QCOMPARE(form(w)->comboLanguage->currentIndex(), 2);

    // The same language: no question, nothing written, the threads keep running.
    w.on_comboLanguage_activated(2);
    QVERIFY(!w.linkStopped);
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("Document/config.ini"))));

    // Another language, question cancelled (the drive answers every box with Cancel).
    form(w)->comboLanguage->setCurrentIndex(0);
    // Changing the index from code does not emit activated, so the slot is called by hand to stand
    // for the user's choice.
    w.on_comboLanguage_activated(0);
    // Cancelling puts the combo back to the language in use, from 0 to 2.
    QCOMPARE(form(w)->comboLanguage->currentIndex(), 2);
    QVERIFY(!w.linkStopped);
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("Document/config.ini"))));
    w.close();
}

// Creates a QApplication, which the widgets need, before running the tests.
QTEST_MAIN(tst_Appproject)
#include "tst_appproject.moc"
