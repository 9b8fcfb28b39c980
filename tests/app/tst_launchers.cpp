/*
 * Clicks the tool buttons of one real main window and checks which dialog each click opens, which
 * commands it sends and what the window shows afterwards. initTestCase builds that window once, on
 * a store with two walls, and the tests share it together with the global store, so they put back
 * or set again what they depend on. The launcherRun hook takes the place of running a dialog: it
 * receives the finished dialog, may write to the store as the dialog would, and returns its
 * result. The table kRows drives both the granted and the refused clicks. Outgoing commands are
 * held and read with takeSentCommands, which a test calls once before the click to drop older
 * ones.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/answerwatch.h"
#include "config/input/boardinfodialog.h"
#include "link/rsmachinethread.h"
#include "link/linkreach.h"
#include "model/rights.h"
#include "overlay/pictureupload.h"
#include "tests/app/heldoutgoing.h"
#include "tests/app/windowfixture.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"
#include "wall/workarea.h"
#include "wall/workwingroup.h"
#include "wall/workwinframe.h"
#include "widgets/yzk_msgbox.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// Records "title | text" of every program message box shown while it lives; the window's test
// drive closes the boxes.
class BoxLog : public QObject
{
public:
    // The filter sits on the application object, so events of all objects in the main thread pass
    // through it. Qt drops the filter when the log is destroyed, hence a log declared in a test
    // ends with that test.
    BoxLog() { qApp->installEventFilter(this); }
    QStringList boxes;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast gives null for other objects, which are then ignored. The labels are read at
        // the moment of the Show event, so text set on the box later is not recorded.
        auto *box = qobject_cast<YZK_MsgBox *>(watched);
        if (box && event->type() == QEvent::Show)
            boxes << box->findChild<QLabel *>(QStringLiteral("TitleName"))->text() + QStringLiteral(" | ")
                         + box->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        // Returning false passes the event on; returning true would keep the box from handling its
        // own show event.
        return false;
    }
};

// Built in the same "title | text" form that BoxLog records, and through Appproject's own
// translation context, so the comparison holds in whatever language the window runs.
QString refusal()
{
    return Appproject::tr("Primit") + QStringLiteral(" | ")
           + Appproject::tr("I'm sorry you do not have the function of operating authority!");
}

// What a row checks after its dialog closed, besides the dialog's release.
enum class After {
    Nothing,       // nothing drawn from the wall is reloaded
    Switches,      // the picture and banner switches and the canvas's blocks follow the record
    Canvas,        // the canvas shows the stored wall record
    CanvasAndLoad, // that, and the wall is loaded on the processor
    WallReload,    // the wall reload after colour and blending
    ScreenCtrl,    // the canvas takes the stored display-unit settings
    Link,          // the link is asserted again
    InputTree,     // the input-source tree shows the stored inputs
    WallButtons,   // the wall buttons show the stored names
    Step,          // a step with nothing on screen to read: the step is logged
};

// One launcher case: a user holding `right` clicks `button`, a dialog of class `dialog` must run
// and end with `answer`, and `after` selects the checks made once it has closed.
struct Row
{
    const char *name;
    // Object name of the button. It may stand in several rows, because the step after a dialog can
    // depend on how the dialog ended.
    const char *button;
    const char *right; // a device right, "admin" or "" (none)
    // Class name as the meta object gives it; empty when the click must not run a dialog through
    // the hook.
    const char *dialog;
    // The hook returns this to the launcher as the dialog's result.
    int answer;
    After after;
    // Whether the canvas's windows must already be saved to the store when the dialog starts. It
    // is measured with the window kOnlyStoredWindow, which such a save removes.
    bool storesWindows;
};

// Short names for the two results, to keep the table readable; they convert to the int that
// Row::answer holds.
const int ok = QDialog::Accepted;
const int cancel = QDialog::Rejected;

// The first field becomes the data tag, so it should differ from row to row. Paired rows show
// where the answer matters: colour accepted expects the wall to be loaded again, colour cancelled
// only a refreshed canvas, and a cancelled blend band no reload at all. A new launcher needs a row
// here, or everyLauncherIsTested fails.
const Row kRows[] = {
    {"background picture", "btnBackPicture", "BackgroundConfig", "CFGBackPicture", cancel, After::Switches, false},
    {"banner", "btnBannerConfig", "OSDConfig", "CFGBannerConfig", ok, After::Switches, false},
    {"CBD", "btnCBDConfig", "CBDConfig", "CFGcbdConfig", cancel, After::Canvas, true},
    {"input channels accepted", "btnCFGInput", "ChannelConfig", "CFGInputChannel", ok, After::InputTree, false},
    {"input channels cancelled", "btnCFGInput", "ChannelConfig", "CFGInputChannel", cancel, After::InputTree, false},
    {"colour accepted", "btnColorAdjust", "AdjustColor", "CFGColorAdjust", ok, After::WallReload, true},
    {"colour cancelled", "btnColorAdjust", "AdjustColor", "CFGColorAdjust", cancel, After::Canvas, true},
    {"colour sequence", "btnColorAdjust_2", "AdjustColor_2", "CFGColorAdjust_Seq", cancel, After::Canvas, true},
    {"screen split accepted", "btnCreateMode", "CreateMode", "CFGCreationMode", ok, After::Canvas, true},
    {"screen split cancelled", "btnCreateMode", "CreateMode", "CFGCreationMode", cancel, After::Canvas, true},
    {"resolutions", "btnCusResolution", "AddResolution", "CFGResolution", cancel, After::Step, false},
    {"EDID", "btnEDID", "admin", "CFGconfigEDID", ok, After::Nothing, false},
    {"blend band accepted", "btnFusion_RH", "SettingBandRH4", "CFGFusionSeq", ok, After::WallReload, true},
    {"blend band cancelled", "btnFusion_RH", "SettingBandRH4", "CFGFusionSeq", cancel, After::Nothing, true},
    {"blend zone cancelled", "btnFusion", "SettingFusion", "CFGFusionConfig", cancel, After::Canvas, true},
    {"sync lock", "btnLEDSyncLock", "LedSyncLock", "CFGLEDSyncLock", ok, After::Nothing, false},
    {"board information", "btnReturnBoardInfo", "ReturnBoardInfo", "BoardInfoDialog", ok, After::Nothing, false},
    {"screen markers", "btnScreenTagging", "admin", "CFGScnCharSet", ok, After::Nothing, false},
    {"masking cancelled", "btnShield", "Shield", "CFGShield", cancel, After::Canvas, true},
    {"wall configuration cancelled", "btnSpliceConfig", "SpliceConfig", "CFGOutputConfig", cancel, After::Link, true},
    {"display-unit settings", "btnSpliceSetting", "SpliceCtrl", "CFGAdvancedSettings", ok, After::ScreenCtrl, false},
    {"stream preview", "btnStreamPreview", "SignalPreview", "", ok, After::Nothing, false},
    {"switching effects", "btnSwitchStation", "admin", "CFGSwitchStation", cancel, After::CanvasAndLoad, true},
    {"through fog", "btnThroughFog", "", "CFGThroughFog", ok, After::Nothing, false},
    {"user management", "btnUserManagement", "", "CFGUserManagement", ok, After::Nothing, false},
    {"link settings", "btnCommunication", "admin", "CFGConnection", ok, After::Step, false},
    {"about", "btnAbout", "About", "CFGSoftAbout", ok, After::Nothing, false},
    {"software function cancelled", "btnFunction", "SoftFunction", "CFGSoftFunction", cancel, After::WallButtons, true},
};

using MachineRight = bool MachinePermission::*;
using SoftwareRight = bool SoftwarePermission::*;

// Pairs a right's name with a pointer to its flag, so that tests can set a flag from a string in
// their data. CycleMode and Resolution have no row in kRows; rightsPass uses them.
const QHash<QString, MachineRight> &machineRights()
{
    static const QHash<QString, MachineRight> rights = {
        {"SpliceConfig", &MachinePermission::SpliceConfig},
        {"ChannelConfig", &MachinePermission::ChannelConfig},
        {"CBDConfig", &MachinePermission::CBDConfig},
        {"BackgroundConfig", &MachinePermission::BackgroundConfig},
        {"CycleMode", &MachinePermission::CycleMode},
        {"OSDConfig", &MachinePermission::OSDConfig},
        {"AddResolution", &MachinePermission::AddResolution},
        {"SettingFusion", &MachinePermission::SettingFusion},
        {"SettingBandRH4", &MachinePermission::SettingBandRH4},
        {"CreateMode", &MachinePermission::CreateMode},
        {"SpliceCtrl", &MachinePermission::SpliceCtrl},
        {"AdjustColor", &MachinePermission::AdjustColor},
        {"AdjustColor_2", &MachinePermission::AdjustColor_2},
        {"Shield", &MachinePermission::Shield},
        {"SignalPreview", &MachinePermission::SignalPreview},
        {"LedSyncLock", &MachinePermission::LedSyncLock},
        {"ReturnBoardInfo", &MachinePermission::ReturnBoardInfo},
        {"Resolution", &MachinePermission::Resolution},
    };
    return rights;
}

// Kept apart from machineRights because a member pointer belongs to one class: these apply to
// Permission::software, the others to Permission::machine.
const QHash<QString, SoftwareRight> &softwareRights()
{
    static const QHash<QString, SoftwareRight> rights = {
        {"FileImport", &SoftwarePermission::FileImport},
        {"FileExport", &SoftwarePermission::FileExport},
        {"About", &SoftwarePermission::About},
        {"SoftFunction", &SoftwarePermission::SoftFunction},
    };
    return rights;
}

// An account of `level` named `name` holding exactly the named rights.
Permission account(const QString &name, int level, const QStringList &granted)
{
    // Stored user 0 serves as a template, so the fields not set here keep the values of a real
    // account. The two permission records are then replaced, so that user 0's own rights are not
    // carried over.
    Permission p = Globals::getUserInfo(0);
    p.userName = name;
    p.level = level;
    p.software = SoftwarePermission();
    p.machine = MachinePermission();
    for (const QString &r : granted) {
        // A name not found among the device rights is taken for a software right. It must then be
        // in softwareRights(), since value() on an unknown key gives a null member pointer, which
        // must not be dereferenced.
        if (machineRights().contains(r))
            p.machine.*machineRights().value(r) = true;
        else
            p.software.*softwareRights().value(r) = true;
    }
    return p;
}

// The user a row runs as: with its right set or cleared. A device right is cleared from a
// common user holding every other right; the administrator level is asked of a common user
// holding every right and granted to an administrator holding none.
Permission userFor(const QString &right, bool granted)
{
    const QStringList all = machineRights().keys() + softwareRights().keys();
    // "admin" is a level, not a flag, and has no entry in the two tables, so it is dealt with
    // before any lookup. Giving the clerk all flags proves that the flags alone do not replace the
    // level.
    if (right == QLatin1String("admin"))
        return granted ? account("boss", Permission::Administrator, {})
                       : account("clerk", Permission::CommonUser, all);
    // A button that asks for no right is tried with an account that has none; `granted` makes no
    // difference here.
    if (right.isEmpty())
        return account("clerk", Permission::CommonUser, {});
    // The tables hold 18 device and 4 software rights. userFor("Shield", false) therefore gives a
    // clerk with 21 of the 22, and a launcher that asked for some other right would let the click
    // through and fail the test.
    QStringList rights = all;
    if (!granted)
        rights.removeAll(right);
    return account("clerk", Permission::CommonUser, rights);
}

// Written into the stored wall, input and resolution names while a dialog runs. Where this text
// turns up in the window afterwards, that part was refilled from the store.
const char kStoredName[] = "changed while the dialog ran";
// The number of a window only the store holds.
const int kOnlyStoredWindow = 99;

} // namespace

// Lets After be a test data column. The macro specialises a Qt template and so has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(After)

class tst_Launchers : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase and cleanupTestCase once, and init before each test function and
    // again before each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void everyLauncherIsTested();
    void launchers_data();
    void launchers();
    void dialogsKeepTheOutputGroups_data();
    void dialogsKeepTheOutputGroups();
    void refusedLauncherOpensNothing_data();
    void refusedLauncherOpensNothing();
    void acknowledgementsAreHeardOnceWithOrWithoutADialog();
    void connectionsLastWhileTheDialogRuns();
    void backgroundFillFromDisplaySettings_data();
    void backgroundFillFromDisplaySettings();
    void switches_data();
    void switches();
    void refusedSwitchKeepsThePair_data();
    void refusedSwitchKeepsThePair();

    void rightsPass_data();
    void rightsPass();
    void neverOfferedWhateverTheRights();
    void builtInCommonUserLosesTwoPages();
    void wallCountChangedByTheWallConfiguration();

private:
    Ui::Appproject *form() const { return window->ui; }
    QAbstractButton *button(const QString &name) const
    {
        // Searches the whole window and gives null for an unknown name. everyLauncherIsTested
        // checks the launchers' names; the other callers use the result directly, so their names
        // must exist.
        return window->findChild<QAbstractButton *>(name);
    }
    // The canvas's copy of the wall record.
    const WallInfo &canvasWall() const { return window->workArea->getWallInfo(); }
    void runPass(const Permission &user);

    // Declared before `driven` so that it is destroyed after it: the window must not outlive the
    // directory it works in.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<DrivenWindow> driven;
    // Not owned; it points into `driven` and dangles once that is reset.
    Appproject *window = nullptr;
};

void tst_Launchers::initTestCase()
{
    // Tests close windows while others still have to run; without this, closing the last one would
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    root.reset(new TempProgramRoot);
    {
        // Two splice walls: the launchers work on the second, so a wrong wall shows.
        QDir().mkpath(root->filePath(QStringLiteral("Document")));
        // The inner block matters: the QSettings destructor writes the file, and this has to
        // happen before the window below is built, because the window takes its number of walls
        // from it.
        QSettings s(root->filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/spliceNumber"), 2);
    }
    driven.reset(new DrivenWindow(QStringLiteral("login=admin:tulip")));
    window = driven->window.get();
    // Stops here if the login did not go through, since the later tests all need the logged-in
    // window. The next check proves that the settings written above were really read.
    QVERIFY(!window->loginCancelled);
    QCOMPARE(Globals::spliceNumber, 2);
    window->show();
    holdOutgoing(window->linkLoop);
}

void tst_Launchers::cleanupTestCase()
{
    // The window is closed and destroyed while its program directory still exists; resetting the
    // root first would take the files away from under it.
    window->close();
    driven.reset();
    root.reset();
}

void tst_Launchers::init()
{
    // A failed check returns from its test at once and may leave a hook behind whose lambda refers
    // to that test's dead local variables. Clearing it here keeps the next click from calling it.
    window->launcherRun = nullptr;
    // Index 1 is the second wall. The tests read and write wall 1 in the store and expect that
    // number in the commands.
    window->setCurWorkState(1, false);
    // The rows for the wall configuration and the link settings change the link state, so each run
    // starts again with no link and no confirmation awaited.
    LinkReach::setConfirmed(LinkDisconnected);
    LinkReach::setAwaiting(false);
}

// Compares in both directions: a launcher without a row fails, and so does a row whose button is
// no launcher. Sets are used because one button can have several rows, as btnCFGInput does.
void tst_Launchers::everyLauncherIsTested()
{
    QSet<QString> rows;
    for (const Row &r : kRows)
        rows.insert(QLatin1String(r.button));
    const QStringList launchers = Appproject::launcherButtons();
    QCOMPARE(rows, QSet<QString>(launchers.begin(), launchers.end()));
    for (const QString &name : launchers)
        QVERIFY2(button(name), qPrintable(name));
}

void tst_Launchers::launchers_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("answer");
    QTest::addColumn<After>("after");
    QTest::addColumn<bool>("storesWindows");
    for (const Row &r : kRows)
        QTest::newRow(r.name) << r.button << r.right << r.dialog << r.answer << r.after << r.storesWindows;
}

// With the right set the dialog opens, set up as the launcher sets it up, and after it the
// launcher brings the window up to date with what the dialog stored.
void tst_Launchers::launchers()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, right);
    QFETCH(QString, dialog);
    QFETCH(int, answer);
    QFETCH(After, after);
    QFETCH(bool, storesWindows);

    Globals::setCurrentUser(userFor(right, true));
    // The two names are kept to be put back at the end, since the hook overwrites both in the
    // store.
    const QString shownName = canvasWall().name;
    const QString inputName = Globals::getInputInfo(1, 0).name;
    // Gives the canvas a name that differs from the stored one. If the canvas later carries
    // kStoredName, it can only have taken the stored record after the dialog.
    window->workArea->setWallName(QStringLiteral("as the canvas shows it"));
    // A window only the store holds: a save of the canvas's windows takes it out.
    const StoreWinList storedWindows = Globals::getWallInfo(1).winList;
    // A copy, so that storedWindows still holds the list without the extra window when the record
    // is restored.
    StoreWinList marked = storedWindows;
    StoreWinInfo onlyStored;
    onlyStored.winInfo.winId = kOnlyStoredWindow;
    marked.append(onlyStored);
    Globals::setWallWindows(1, marked);

    int runs = 0;
    QString ranClass;
    bool parentless = false;
    bool modal = false;
    bool styled = false;
    bool canvasSavedWhileRunning = false;
    QPointer<QDialog> ran;
    // The lambda works on this function's locals by reference and notes everything about the
    // dialog while it exists; after the click the dialog may already be gone.
    window->launcherRun = [&](QDialog *d) {
        ++runs;
        // A QPointer turns null when the dialog is destroyed, which is how its release is checked
        // below.
        ran = d;
        ranClass = QLatin1String(d->metaObject()->className());
        parentless = d->parent() == nullptr;
        modal = d->isModal();
        styled = d->styleSheet() == Globals::getStyleSheet();
        const StoreWinList held = Globals::getWallInfo(1).winList;
        // True when window 99 is missing, which means the canvas's own list has replaced the
        // stored one before the dialog started.
        canvasSavedWhileRunning = std::none_of(held.begin(), held.end(), [](const StoreWinInfo &s) {
            return s.winInfo.winId == kOnlyStoredWindow;
        });
        // What a dialog leaves in the store for the steps after it.
        WallInfo wall = Globals::getWallInfo(1);
        // These values are the ones the checks look for: the flags must leave "banner open" and
        // "picture close" checked, while 7, 9 and 77 must reach the canvas's picture, banner and
        // display-unit blocks. The name tells a full reload of the record from a partial one.
        wall.name = QLatin1String(kStoredName);
        wall.osdFlag = true;
        wall.backpicFlag = false;
        wall.backpicInfo.matrixCh = 7;
        wall.bannerInfo.rollSpeed = 9;
        wall.ctrlInfo.ctrlDelay = 77;
        Globals::setWallInfo(wall, 1);
        InputInfo input = Globals::getInputInfo(1, 0);
        input.name = QLatin1String(kStoredName);
        Globals::setInputInfoItem(1, 0, input);
        // What the two steps without a picture of their own follow.
        if (ranClass == QLatin1String("CFGResolution")) {
            // Copies resolution 0 under the marker name and adds it to the list. The Step case
            // deletes it again as the last entry.
            PanelInfo marker = Globals::getPixelInfo(0);
            marker.name = QLatin1String(kStoredName);
            Globals::setPixelInfoAdd(marker);
        } else if (ranClass == QLatin1String("CFGConnection")) {
            LinkReach::setConfirmed(LinkNetwork); // not the link the command layer holds
        }
        return answer;
    };

    BoxLog boxes;
    // Empties the list of held commands, so that what is read after the click was sent by the
    // click.
    takeSentCommands();
    QSignalSpy sizeInit(window, &Appproject::WorkAreaSizeInit);
    QSignalSpy linkAsserted(window, &Appproject::sigMainSetLinkState);
    button(buttonName)->click();
    window->launcherRun = nullptr;

    QCOMPARE(boxes.boxes, QStringList());
    // A row without a dialog class ends here: the right is granted, so no refusal box may show,
    // the hook must not have run and no command may have gone out.
    if (dialog.isEmpty()) {
        QCOMPARE(runs, 0);
        QCOMPARE(takeSentCommands(), QStringList());
        return;
    }
    QCOMPARE(runs, 1);
    QCOMPARE(ranClass, dialog);
    QVERIFY(parentless);
    QVERIFY(modal);
    QVERIFY(styled);
    // Rows marked as storing must have lost window 99 by the time the dialog ran, and the others
    // must still have it; a save too many fails just as a missing one does.
    QCOMPARE(canvasSavedWhileRunning, storesWindows);
    // The dialog may be released through a deferred delete, which needs the event loop; the macro
    // keeps the loop running until the pointer is null or the time is up.
    QTRY_VERIFY(ran.isNull());

    // Read once and kept, because reading also empties the list and several cases below look at
    // the same commands.
    const QStringList sent = takeSentCommands();
    const bool loaded = sent.contains(QStringLiteral("<load,current,1>"));
    const bool canvasReloaded = canvasWall().name == QLatin1String(kStoredName);
    switch (after) {
    // The hook has changed the store in these rows as well, so the checks prove that the window
    // did not pick the changes up: no marker in the input tree, no new canvas name, no load
    // command, no resizing.
    case After::Nothing:
        QVERIFY(form()->SpliceInput->findItems(QLatin1String(kStoredName),
                                               Qt::MatchContains | Qt::MatchRecursive)
                    .isEmpty());
        QVERIFY(!canvasReloaded);
        QVERIFY(!loaded);
        QCOMPARE(sizeInit.count(), 0);
        break;
    case After::InputTree:
        QVERIFY(!form()->SpliceInput->findItems(QLatin1String(kStoredName),
                                                Qt::MatchContains | Qt::MatchRecursive)
                     .isEmpty());
        break;
    case After::Step:
        // Two dialogs use this case, the resolutions and the link settings, so the other branch is
        // the link settings.
        if (dialog == QLatin1String("CFGResolution")) {
            // The resolution box was refilled from the list the dialog left.
            QVERIFY(form()->cmbResolution->findText(QLatin1String(kStoredName)) >= 0);
            // Takes the entry added by the hook off the end of the list and refills the box, so
            // that later rows see neither.
            Globals::setPixelInfoDel(Globals::getPixelInfoCount() - 1);
            window->setResolutionInit();
        } else {
            // The window follows the link the command layer holds.
            QCOMPARE(int(LinkReach::confirmed()), int(LinkDisconnected));
        }
        QVERIFY(!canvasReloaded);
        break;
    // The halves follow the flags the hook stored, and the canvas receives the two blocks. Its
    // name must stay as it was: this step hands over parts of the record, not the whole of it.
    case After::Switches:
        QVERIFY(form()->btnOsdOpen->isChecked());
        QVERIFY(!form()->btnOsdClose->isChecked());
        QVERIFY(!form()->btnBackpicOpen->isChecked());
        QVERIFY(form()->btnBackpicClose->isChecked());
        QCOMPARE(canvasWall().backpicInfo.matrixCh, 7);
        QCOMPARE(canvasWall().bannerInfo.rollSpeed, 9);
        QVERIFY(!canvasReloaded);
        break;
    // The canvas takes the stored record, but the processor must not be told to load the wall;
    // CanvasAndLoad is the case that expects both.
    case After::Canvas:
        QVERIFY(canvasReloaded);
        QVERIFY(!loaded);
        break;
    case After::CanvasAndLoad:
        QVERIFY(canvasReloaded);
        QVERIFY(loaded);
        break;
    // Besides the reload and the load command, the work area must be set up in size exactly once;
    // a second signal would mean that the step ran twice.
    case After::WallReload:
        QVERIFY(canvasReloaded);
        QVERIFY(loaded);
        QCOMPARE(sizeInit.count(), 1);
        break;
    case After::WallButtons:
        // The wall buttons are named after the wall's index, so splice_1 belongs to the second
        // wall, the one the hook renamed.
        QCOMPARE(form()->widgetScreenWall->findChild<QAbstractButton *>(QStringLiteral("splice_1"))->text(),
                 QLatin1String(kStoredName));
        break;
    case After::ScreenCtrl:
        QCOMPARE(canvasWall().ctrlInfo.ctrlDelay, 77);
        break;
    case After::Link:
        // Wall 1 saved on the processor before the dialog; with no link only the link loop is
        // told, and the confirmation is awaited.
        QCOMPARE(sent.value(0), QStringLiteral("<save,current,1>"));
        QCOMPARE(linkAsserted.count(), 1);
        QVERIFY(LinkReach::awaiting());
        QCOMPARE(window->workState, 1);
        break;
    }
    // The record is read afresh and only its name and windows are put back. The flags and block
    // values written by the hook stay, so tests that depend on them, such as switches, set their
    // own.
    WallInfo wall = Globals::getWallInfo(1);
    wall.name = shownName;
    wall.winList = storedWindows;
    Globals::setWallInfo(wall, 1);
    InputInfo input = Globals::getInputInfo(1, 0);
    input.name = inputName;
    Globals::setInputInfoItem(1, 0, input);
    // Refills the input tree with the restored name; otherwise a following row that expects no
    // reload would still find the marker in it.
    window->setSpliceInputInit();
}

void tst_Launchers::refusedLauncherOpensNothing_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("right");
    QSet<QString> seen;
    for (const Row &r : kRows) {
        // One row for each button is enough, since the refusal comes before any dialog result.
        // Buttons that ask for no right, such as btnThroughFog, cannot be refused and are left
        // out.
        if (*r.right && !seen.contains(r.button)) {
            seen.insert(r.button);
            QTest::newRow(r.button) << r.button << r.right;
        }
    }
}

// With the right cleared the refusal box shows, and nothing else happens: no dialog, no
// command, the store and the canvas as they were.
void tst_Launchers::refusedLauncherOpensNothing()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, right);
    Globals::setCurrentUser(userFor(right, false));
    window->workArea->setWallName(QStringLiteral("as the canvas shows it"));
    const QString storedName = Globals::getWallInfo(1).name;

    int runs = 0;
    // Counts the call and answers "accepted", so a launcher that ran in spite of the missing right
    // would also go on to its after-step and be caught by the checks on the store and canvas.
    window->launcherRun = [&](QDialog *) { return ++runs, int(QDialog::Accepted); };
    BoxLog boxes;
    takeSentCommands();
    QSignalSpy linkAsserted(window, &Appproject::sigMainSetLinkState);
    button(buttonName)->click();
    window->launcherRun = nullptr;

    QCOMPARE(boxes.boxes, QStringList{refusal()});
    QCOMPARE(runs, 0);
    QCOMPARE(takeSentCommands(), QStringList());
    QCOMPARE(linkAsserted.count(), 0);
    QCOMPARE(Globals::getWallInfo(1).name, storedName);
    QCOMPARE(canvasWall().name, QStringLiteral("as the canvas shows it"));
}

void tst_Launchers::backgroundFillFromDisplaySettings_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("with the colour right") << true;
    QTest::newRow("without it") << false;
}

// The display settings' "Background Fill" opens the background colour, guarded by the right of
// the screen colour.
void tst_Launchers::backgroundFillFromDisplaySettings()
{
    QFETCH(bool, granted);
    Globals::setCurrentUser(userFor(QStringLiteral("AdjustColor"), granted));
    QStringList ran;
    window->launcherRun = [&](QDialog *d) {
        ran << QLatin1String(d->metaObject()->className());
        // The first call receives the display settings and presses their button from inside the
        // hook, which enters the hook a second time with the colour dialog. The size test keeps
        // that inner call from looking for the button again.
        if (ran.size() == 1)
            d->findChild<QAbstractButton *>(QStringLiteral("btnBackColorSet"))->click();
        return int(QDialog::Accepted);
    };
    BoxLog boxes;
    takeSentCommands();
    button("btnSpliceSetting")->click();
    window->launcherRun = nullptr;
    if (granted) {
        QCOMPARE(ran, QStringList({"CFGAdvancedSettings", "BackColorRGB"}));
        QCOMPARE(boxes.boxes, QStringList());
    } else {
        // Without the colour right the settings still open, because userFor clears only that one
        // right; the refusal comes from the button inside them.
        QCOMPARE(ran, QStringList({"CFGAdvancedSettings"}));
        QCOMPARE(boxes.boxes, QStringList{refusal()});
    }
    QCOMPARE(takeSentCommands(), QStringList());
}

// Every upload acknowledgement reaches the uploads' one entry once, whether an upload dialog
// runs or not: none goes to a dialog, and one owed by a stopped upload is paid with no dialog open.
void tst_Launchers::acknowledgementsAreHeardOnceWithOrWithoutADialog()
{
    // An erase acknowledgement, as the link hands it over.
    const QByteArray ack = QByteArray::fromHex("0f 00 00 00 00 5a 02 01 00 00 00 00 00 00 00");
    // Makes sure the sample bytes are a valid acknowledgement, since the counts below would mean
    // nothing otherwise.
    QVERIFY(PictureFormat::parseAck(ack).valid);
    // Starts from zero owed acknowledgements, so that the 1 expected further down comes from this
    // test's own stopped upload.
    PictureUpload::forgetOwed();
    for (const char *name : {"btnBackPicture", "btnBannerConfig"}) {
        // Both start with values that fail the checks, so a hook that was not called cannot pass
        // for a success.
        int heardWhileRunning = -1;
        bool dialogListens = true;
        window->launcherRun = [&](QDialog *d) {
            const int before = PictureUpload::heard();
            emit window->linkLoop->sigFlashPacketReturn(ack);
            // The count is read straight after the emit, so the acknowledgement must have been
            // handled by the time the emit returns. A difference of 2 would mean it was heard
            // twice.
            heardWhileRunning = PictureUpload::heard() - before;
            // Used as a probe: disconnect returns true only if there was a connection to remove,
            // so false proves that the dialog does not listen to the link itself.
            dialogListens = QObject::disconnect(window->linkLoop, &RsMachineThread::sigFlashPacketReturn, d, nullptr);
            return int(QDialog::Rejected);
        };
        button(name)->click();
        window->launcherRun = nullptr;
        QCOMPARE(heardWhileRunning, 1);
        QVERIFY2(!dialogListens, name);
    }

    {
        // Starting an upload of 100 bytes and cancelling it leaves one acknowledgement
        // outstanding, and the object is gone at the end of the block. The debt must outlive it,
        // which is why it is counted outside the object.
        PictureUpload stopped;
        QVERIFY(stopped.start(QByteArray(100, 'x'), PictureUpload::Commands()));
        stopped.cancel();
    }
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    const int before = PictureUpload::heard();
    emit window->linkLoop->sigFlashPacketReturn(ack);
    QCOMPARE(PictureUpload::heard(), before + 1);
    // The single acknowledgement is heard once more and brings the debt from 1 back to 0, with no
    // upload object or dialog alive.
    QCOMPARE(PictureUpload::owedByStopped(), 0);
}

// The board answers reach a dialog exactly while it runs.
void tst_Launchers::connectionsLastWhileTheDialogRuns()
{
    Globals::setCurrentUser(userFor(QString("ReturnBoardInfo"), true));
    QString shown;
    window->launcherRun = [&](QDialog *d) {
        // Emitted while the dialog is up, and the log is read inside the hook, because the dialog
        // may be destroyed after the click. The cast relies on this button opening a
        // BoardInfoDialog, which launchers checks by class name.
        emit window->setTotalChannels({"matrix", "8", "4"});
        shown = static_cast<BoardInfoDialog *>(d)->log()->toPlainText();
        return int(QDialog::Accepted);
    };
    button("btnReturnBoardInfo")->click();
    QVERIFY2(shown.contains("matrix,8,4"), qPrintable(shown));
    window->launcherRun = nullptr;
}

void tst_Launchers::switches_data()
{
    // The commands follow from the record that switches() stores. "open,1,2,1,6,10,20,300,40" is
    // wall 1, channel 2, scrolling on, speed 6, then the rectangle at 10,20 sized 300 by 40. The
    // still banner differs only in the scroll flag, and closing leaves out flag and speed.
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QString>("hiddenAfter");
    QTest::newRow("picture on") << "btnBackpicOpen" << false
                                << "<config,board,output,backpic,open,1,3,3840,1080>" << "btnBackpicClose"
                                << "btnBackpicOpen";
    QTest::newRow("picture off") << "btnBackpicClose" << false << "<config,board,output,backpic,close,1,0>"
                                 << "btnBackpicOpen" << "btnBackpicClose";
    QTest::newRow("banner on, scrolling") << "btnOsdOpen" << true
                                          << "<config,board,output,banner,open,1,2,1,6,10,20,300,40>"
                                          << "btnOsdClose" << "btnOsdOpen";
    QTest::newRow("banner on, still") << "btnOsdOpen" << false
                                      << "<config,board,output,banner,open,1,2,0,6,10,20,300,40>"
                                      << "btnOsdClose" << "btnOsdOpen";
    QTest::newRow("banner off") << "btnOsdClose" << true << "<config,board,output,banner,close,1,2,10,20,300,40>"
                                << "btnOsdOpen" << "btnOsdClose";
}

// Each switch sends its command for the shown wall, tells the canvas and gives way to its
// partner.
void tst_Launchers::switches()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, roll);
    QFETCH(QString, command);
    QFETCH(QString, shownAfter);
    QFETCH(QString, hiddenAfter);
    // The common user made here holds all rights, not only this one, so the banner rows pass their
    // check as well.
    Globals::setCurrentUser(userFor(QString("BackgroundConfig"), true));
    WallInfo wall = Globals::getWallInfo(1);
    wall.backpicInfo.matrixCh = 3;
    wall.backpicInfo.backpicSize = QRect(0, 0, 3840, 1080);
    wall.bannerInfo.matrixCh = 2;
    wall.bannerInfo.rollEnable = roll;
    wall.bannerInfo.rollSpeed = 6;
    wall.bannerInfo.showSize = QRect(10, 20, 300, 40);
    Globals::setWallInfo(wall, 1);
    // Puts the pair into its state before the click: the half to be clicked is visible and its
    // partner hidden. In each row `hiddenAfter` is the clicked button itself.
    button(hiddenAfter)->show();
    button(shownAfter)->hide();

    takeSentCommands();
    button(buttonName)->click();
    QCOMPARE(takeSentCommands(), QStringList{command});
    // isHidden reads the button's own flag. isVisible would also depend on whether the tab page
    // around it is the one being shown.
    QVERIFY(!button(shownAfter)->isHidden());
    QVERIFY(button(hiddenAfter)->isHidden());
    // The open halves are what the canvas shows; opening shows the close half checked.
    const bool opened = buttonName.endsWith("Open");
    // After "open" the close half appears and is checked; after "close" the open half appears
    // unchecked. The canvas flag must equal the same value.
    QCOMPARE(button(shownAfter)->isChecked(), opened);
    if (buttonName.startsWith("btnBackpic"))
        QCOMPARE(canvasWall().backpicFlag, opened);
    else
        QCOMPARE(canvasWall().osdFlag, opened);
}

void tst_Launchers::refusedSwitchKeepsThePair_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("partner");
    QTest::newRow("picture on") << "btnBackpicOpen" << "BackgroundConfig" << "btnBackpicClose";
    QTest::newRow("picture off") << "btnBackpicClose" << "BackgroundConfig" << "btnBackpicOpen";
    QTest::newRow("banner on") << "btnOsdOpen" << "OSDConfig" << "btnOsdClose";
    QTest::newRow("banner off") << "btnOsdClose" << "OSDConfig" << "btnOsdOpen";
}

// The switches send what their dialogs send, so they ask the dialogs' rights; a refused click
// leaves the pair as the wall record has it.
void tst_Launchers::refusedSwitchKeepsThePair()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, right);
    QFETCH(QString, partner);
    Globals::setCurrentUser(userFor(right, false));
    WallInfo wall = Globals::getWallInfo(1);
    const bool clickedIsOpen = buttonName.endsWith("Open");
    // The record has the clicked half's state off: it shows the partner checked.
    wall.backpicFlag = !clickedIsOpen;
    // Both flags are set, whichever pair the row clicks. For btnOsdOpen they become false, so the
    // record says "closed" and the close half is the checked one.
    wall.osdFlag = !clickedIsOpen;
    Globals::setWallInfo(wall, 1);
    button(buttonName)->setChecked(false);
    button(partner)->setChecked(true);
    button(buttonName)->show();
    button(partner)->hide();

    BoxLog boxes;
    takeSentCommands();
    // click() changes a checkable button's state before the handler gets to refuse, so the checks
    // below prove that the refusal put both halves back.
    button(buttonName)->click();
    QCOMPARE(boxes.boxes, QStringList{refusal()});
    QCOMPARE(takeSentCommands(), QStringList());
    QVERIFY(!button(buttonName)->isChecked());
    QVERIFY(button(partner)->isChecked());
    QVERIFY(!button(buttonName)->isHidden());
    QVERIFY(button(partner)->isHidden());
}

// Overwrites the logged-in user's stored account and runs the pass that shows or hides the tools.
// The account stays replaced afterwards, so a test that needs certain rights sets its own user.
void tst_Launchers::runPass(const Permission &user)
{
    Globals::setUserInfoEdit(user, Globals::userIndex);
    window->setAppVisible();
}

void tst_Launchers::rightsPass_data()
{
    QTest::addColumn<QStringList>("granted");
    QTest::addColumn<int>("backpicMode");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    // This row and the next name the same 25 widgets, here expected hidden and there shown, so
    // each of them is seen to follow the rights both ways.
    QTest::newRow("no rights")
        << QStringList() << 1 << QStringList()
        << QStringList{"btnFunction", "btnFileImport", "btnExportFile", "btnAbout", "groupBoxAbout",
                       "btnSpliceConfig", "btnCFGInput", "btnBackPicture", "btnBannerConfig",
                       "btnColorAdjust", "btnColorAdjust_2", "btnLEDSyncLock", "btnShield", "btnFusion",
                       "btnFusion_RH", "btnReturnBoardInfo", "btnCreateMode", "btnModePolling",
                       "btnSpliceSetting", "btnCusResolution", "cmbResolution", "groupBoxResolution",
                       "groupBoxConfig", "groupBoxNormalTool", "groupBoxConfigFile"};
    QTest::newRow("each right shows its button")
        << QStringList{"SoftFunction", "FileImport", "FileExport", "About", "SpliceConfig",
                       "ChannelConfig", "BackgroundConfig", "OSDConfig", "AdjustColor", "AdjustColor_2",
                       "LedSyncLock", "Shield", "SettingFusion", "SettingBandRH4", "ReturnBoardInfo",
                       "CreateMode", "CycleMode", "SpliceCtrl", "AddResolution", "Resolution"}
        << 1
        << QStringList{"btnFunction", "btnFileImport", "btnExportFile", "btnAbout", "groupBoxAbout",
                       "btnSpliceConfig", "btnCFGInput", "btnBackPicture", "btnBannerConfig",
                       "btnColorAdjust", "btnColorAdjust_2", "btnLEDSyncLock", "btnShield", "btnFusion",
                       "btnFusion_RH", "btnReturnBoardInfo", "btnCreateMode", "btnModePolling",
                       "btnSpliceSetting", "btnCusResolution", "cmbResolution", "groupBoxResolution",
                       "groupBoxConfig", "groupBoxNormalTool", "groupBoxConfigFile"}
        << QStringList{"btnCBDConfig", "btnEDID"};
    QTest::newRow("adding resolutions without choosing one")
        << QStringList{"AddResolution"} << 0 << QStringList{"groupBoxResolution", "btnCusResolution"}
        << QStringList{"cmbResolution"};
    QTest::newRow("choosing a resolution without adding")
        << QStringList{"Resolution"} << 0 << QStringList{"groupBoxResolution", "cmbResolution"}
        << QStringList{"btnCusResolution"};
    // The next two rows belong together: btnFusion_RH does not count when the pass decides whether
    // the settings group is empty, while the sync lock does.
    QTest::newRow("second blend dialog alone keeps the settings group hidden")
        << QStringList{"SettingBandRH4"} << 0 << QStringList{"btnFusion_RH"} << QStringList{"groupBoxConfig"};
    QTest::newRow("sync lock alone shows the settings group")
        << QStringList{"LedSyncLock"} << 0 << QStringList{"groupBoxConfig"} << QStringList();
    // With picture mode 0 the button's own flag still says shown, but its group is hidden around
    // it. The next row has mode 2, and there the same right brings the group up.
    QTest::newRow("picture right on a wall without pictures")
        << QStringList{"BackgroundConfig", "OSDConfig"} << 0 << QStringList{"btnBackPicture"}
        << QStringList{"groupBoxNormalTool"};
    QTest::newRow("picture right on a wall with pictures")
        << QStringList{"BackgroundConfig"} << 2 << QStringList{"groupBoxNormalTool"} << QStringList();
    QTest::newRow("board information alone shows the tools")
        << QStringList{"ReturnBoardInfo"} << 0 << QStringList{"groupBoxNormalTool"} << QStringList();
    QTest::newRow("one file right shows the file group")
        << QStringList{"FileExport"} << 0 << QStringList{"groupBoxConfigFile", "btnExportFile"}
        << QStringList{"btnFileImport"};
}

// One pass after the login shows each tool button by the user's right and hides the groups that
// would be empty.
void tst_Launchers::rightsPass()
{
    QFETCH(QStringList, granted);
    QFETCH(int, backpicMode);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WallInfo wall = Globals::getWallInfo(1);
    // The wall's picture and banner modes also decide whether the tools group shows. The banner
    // mode is fixed at 0, so the rows vary the picture mode alone.
    wall.backpicMode = backpicMode;
    wall.osdMode = 0;
    Globals::setWallInfo(wall, 1);

    runPass(account("clerk", Permission::CommonUser, granted));
    for (const QString &name : shown)
        QVERIFY2(!window->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(window->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    // An account named "clerk" keeps all four pages even in the row without rights; only the
    // content of the pages changes.
    QCOMPARE(form()->tabWidget->count(), 4);
}

void tst_Launchers::neverOfferedWhateverTheRights()
{
    const QStringList all = machineRights().keys() + softwareRights().keys();
    const QStringList neverOffered = {
        "btnEDID", "btnCBDConfig", "btnModifyMode", "btnOpenWinModel", "btnLoadMode", "btnModeShortcuts",
        "MonitorControlStrip", "groupBoxScreenControl", "btnSpliceOpen", "btnSpliceClose",
        "btnShowMonitSpace", "btnExFullScreen", "btnFullScreen", "pbtnUpdateWallInfo", "pbtnUpdateCh",
        "pbtnUpdateModel", "pbtnUpdateWin", "btnAllWinUnlock", "btnBackpicClose", "btnOsdClose",
        "btnEcho", "btnMaximize"};
    // The highest level with all rights is tried with the full-function switch on and off, so
    // neither can bring one of these widgets back.
    for (bool full : {true, false}) {
        Globals::appFullFunction = full;
        // Shown before each pass, so the state compared below is the work of that pass: the group
        // stays with the full function and is hidden without it.
        form()->groupBoxScreenWall->show();
        runPass(account("super", Permission::SuperUser, all));
        for (const QString &name : neverOffered)
            QVERIFY2(window->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
        QCOMPARE(form()->groupBoxScreenWall->isHidden(), !full);
    }
    Globals::appFullFunction = true;
}

// The built-in common user loses "Tools" and "Settings" whatever its rights; another user with
// the same rights keeps all four pages (see rightsPass).
void tst_Launchers::builtInCommonUserLosesTwoPages()
{
    // A window of its own, because the pages are settled by the user who logs in. The root is
    // declared first and so is destroyed after the window.
    TempProgramRoot ownRoot;
    DrivenWindow d(QStringLiteral("login=user:"));
    Ui::Appproject *ui = d.window->ui;
    QCOMPARE(Globals::getCurrentUser().userName, QStringLiteral("user"));
    QCOMPARE(ui->tabWidget->count(), 2);
    // Checks the identity and the order of the remaining pages, since a count of 2 alone would
    // also fit two wrong ones.
    QCOMPARE(ui->tabWidget->widget(0), ui->tab_2);
    QCOMPARE(ui->tabWidget->widget(1), ui->tab_3);
    d.window->close();
}

// The wall configuration may change the number of walls: afterwards the wall buttons follow the
// new count and the work state is the wall the dialog left current.
void tst_Launchers::wallCountChangedByTheWallConfiguration()
{
    // Two walls, the second one shown (a window of another test may have read other settings).
    Globals::spliceNumber = 2;
    // Rebuilds the global records for the number of walls set just above; that number has to be in
    // place first.
    Globals::setGlobalsInfoInit(true, true);
    Globals::setCurrentUser(userFor(QStringLiteral("SpliceConfig"), true));
    window->setCurWorkState(1, false);
    QCOMPARE(window->workState, 1);
    // Plays the part of a dialog that reduces two walls to one: new count, records rebuilt for it,
    // the users' wall rights fitted to it, and wall 0 left as the current one. The window still
    // stands on wall 1, which no longer exists.
    window->launcherRun = [](QDialog *) {
        Globals::spliceNumber = 1;
        Globals::setGlobalsInfoInit(true, true);
        Globals::fitUserWallRights();
        Globals::currSWallIndex = 0;
        return int(QDialog::Accepted);
    };
    button(QStringLiteral("btnSpliceConfig"))->click();
    window->launcherRun = nullptr;
    QCOMPARE(window->workState, 0);
    QStringList wallButtons;
    for (const QToolButton *b : form()->widgetScreenWall->findChildren<QToolButton *>()) {
        // The prefix picks out the wall buttons from other tool buttons in the same widget.
        // Sorting below makes the comparison independent of the order in which they were created.
        if (b->objectName().startsWith(QLatin1String("splice_")))
            wallButtons << b->objectName();
    }
    wallButtons.sort();
    QCOMPARE(wallButtons, QStringList{"splice_0"});
    QCOMPARE(canvasWall().name, Globals::getWallInfo(0).name);

    // Back to two walls for the other tests.
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, true);
    Globals::fitUserWallRights();
    // A copy of the list, because deleting a child removes it from the parent's own list while
    // qDeleteAll walks through it. The old buttons must go before the new set for two walls is
    // built.
    const QObjectList old = form()->widgetScreenWall->children();
    qDeleteAll(old);
    window->setGroupBoxScreenWallInit();
}

void tst_Launchers::dialogsKeepTheOutputGroups_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<int>("answer");
    QTest::newRow("colour cancelled") << "btnColorAdjust" << int(QDialog::Rejected);
    QTest::newRow("colour closed by its exit button (accepted)") << "btnColorAdjust" << int(QDialog::Accepted);
    QTest::newRow("bezel closed") << "btnShield" << int(QDialog::Rejected);
    QTest::newRow("screen split closed") << "btnCreateMode" << int(QDialog::Rejected);
}

// Windows the processor reports as an output group are one group on the canvas; a dialog whose
// after-step gives the canvas the stored record, however it ends, keeps them so, laid out alike.
void tst_Launchers::dialogsKeepTheOutputGroups()
{
    QFETCH(QString, launcher);
    QFETCH(int, answer);
    Permission user = userFor(QStringLiteral("AdjustColor"), true);
    user.machine.Shield = user.machine.CreateMode = true;
    Globals::setCurrentUser(user);
    WorkArea *canvas = window->workArea;
    // Window 1 gets input 0 at x = 0 and window 2 gets input 1 at x = 1920, each 1920 by 1080, so
    // they lie side by side. The shared group number 5 is what joins them.
    for (int id : {1, 2}) {
        Reply::WinData win;
        win.winIndex = id;
        win.input = id - 1;
        win.rect = QRect((id - 1) * 1920, 0, 1920, 1080);
        win.group = 5;
        canvas->setSplitWinInfo(win);
    }
    // Turns the groups into text such as "group 5: 1,2", so that one comparison covers the number
    // of groups, their indexes and their members.
    const auto groups = [canvas] {
        QStringList out;
        for (WorkWinGroup *g : canvas->groupList(true)) {
            QStringList ids;
            for (int id : g->winIdList)
                ids << QString::number(id);
            out << QStringLiteral("group %1: %2").arg(g->groupIndex).arg(ids.join(QLatin1Char(',')));
        }
        return out;
    };
    const QStringList before = groups();
    QCOMPARE(before, QStringList{QStringLiteral("group 5: 1,2")});
    // How each window is laid out and styled: a group's window shows neither its number nor its
    // controls, and wears the dashed border.
    const auto looks = [canvas] {
        QStringList out;
        for (WorkWinFrame *win : canvas->windowList(true)) {
            QStringList shown;
            // isVisibleTo asks whether a part would show if the frame did, so the result does not
            // depend on the frame being on screen. Unnamed children cannot be told apart and are
            // left out.
            for (QWidget *part : win->findChildren<QWidget *>())
                if (!part->objectName().isEmpty() && part->isVisibleTo(win))
                    shown << part->objectName();
            shown.sort();
            out << QStringLiteral("%1 %2 %3 [%4]")
                       .arg(win->getWindowInfo().winId)
                       .arg(win->isWindowGroup())
                       .arg(shown.join(','), win->styleSheet());
        }
        // The canvas may list its windows in another order after a reload; sorting keeps that from
        // counting as a change.
        out.sort();
        return out;
    };
    const QStringList laidOut = looks();

    // This hook writes nothing to the store, so any difference in groups or looks comes from the
    // launcher's own steps around the dialog.
    window->launcherRun = [answer](QDialog *) { return answer; };
    button(launcher)->click();
    window->launcherRun = nullptr;
    QCOMPARE(groups(), before);
    QCOMPARE(looks(), laidOut);
}

QTEST_MAIN(tst_Launchers)
#include "tst_launchers.moc"
