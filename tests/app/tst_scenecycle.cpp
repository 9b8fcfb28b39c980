// The scene-cycle and scene-management launchers of the main window and the cycle's recall.
#include <QTest>
#include <QTimer>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "link/linkreach.h"
#include "matrix/monitormodel.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/heldoutgoing.h"
#include "tests/app/windowfixture.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "ui_appproject.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/cfgmodifymode.h"
#include "wall/cyclemode.h"
#include "wall/workarea.h"

namespace {

// Keeps the recalls in the order they were sent and drops the rest, so a test can compare recalls
// exactly while the window queues other commands around them.
QStringList loads(const QStringList &sent)
{
    QStringList out;
    for (const QString &t : sent)
        if (t.startsWith(QLatin1String("<load,mode,")))
            out << t;
    return out;
}

// Runs `act` on the first modal widget of type T once it is up; gives up after a while.
template <class T, class Act>
void whenModal(Act act, int tries = 400)
{
    // Has to be called before the click that opens the dialog: a modal dialog holds that click
    // until it closes, and this timer fires inside the dialog's own event loop. The default gives
    // 401 looks, 5 ms apart, so about two seconds. If none finds a T, `act` never runs and the
    // caller's start values stay as they were.
    QTimer::singleShot(5, [act, tries] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // `act` has to close the dialog itself, here by a click on its button, or the click
            // that opened it does not return.
            act(w);
            return;
        }
        if (tries > 0)
            whenModal<T>(act, tries - 1);
    });
}

// The number is the scene's own, counted from 1, and not its place in the list. A recall sends it
// less one, so scene 4 goes out as 3.
ModeInfo scene(const QString &name, int number)
{
    ModeInfo m;
    m.name = name;
    m.number = number;
    return m;
}

} // namespace

// The tests share one window and one program root, built in initTestCase. init brings back wall 0,
// an empty scene list and no cycle file, but not the user's rights, so a test that depends on
// rights sets them first.
class tst_SceneCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cycleRefusedWithoutRight();
    void cycleRecallsOnCurrentWall();
    void cycleEditorOpensWithTheLinkDown();
    void recallWithoutScenesSendsNothing();
    void monitorPageCyclesItsOwnScenes();
    void managementOpensOnCurrentWall();
    void managementAcceptedReloadsTheCanvasScenes();
    void cycleListsOfUnreadScenesAreKept_data();
    void cycleListsOfUnreadScenesAreKept();

private:
    // Rewrites the current user's rights and leaves the other fields as they are; the delete right
    // is given alike to all walls.
    void setRights(bool cycle, bool deleteScenes);

    // Made before the window and deleted after it, so the window's files have their directory for
    // as long as the window lives.
    TempProgramRoot *root = nullptr;
    DrivenWindow *driven = nullptr;
    // Borrowed from `driven`, which owns the window; not to be deleted here.
    Appproject *w = nullptr;
};

void tst_SceneCycle::initTestCase()
{
    // Otherwise Qt would ask the application to quit once its last visible window closes, which
    // would disturb later event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    root = new TempProgramRoot;
    QVERIFY(QDir(root->path()).mkpath("AppInfo"));
    driven = new DrivenWindow(QStringLiteral("login=user:"));
    w = driven->window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    holdOutgoing(w->linkLoop);
}

void tst_SceneCycle::cleanupTestCase()
{
    w->close();
    delete driven;
    delete root;
}

void tst_SceneCycle::setRights(bool cycle, bool deleteScenes)
{
    // A copy: nothing changes for the window until setCurrentUser puts it back.
    Permission p = Globals::getCurrentUser();
    p.machine.CycleMode = cycle;
    // Fills the list up to index spliceNumber + 1, so that the monitor page, at index
    // spliceNumber, has an entry too. A list that is already longer keeps its length.
    while (p.wallRights.size() < Globals::spliceNumber + 2)
        p.wallRights.append(WallPermission());
    for (WallPermission &r : p.wallRights) {
        r.Enable = true;
        r.DelMode = deleteScenes;
    }
    Globals::setCurrentUser(p);
}

void tst_SceneCycle::init()
{
    // monitorPageCyclesItsOwnScenes leaves the window on the monitor page, so the page goes back
    // to wall 0 before the scene list is cleared.
    w->setCurWorkState(0, false);
    w->workArea->setModelListClear();
    // The result is ignored because there is nothing to remove before the first test that saves a
    // cycle list.
    QFile::remove(CycleLists::filePath());
    Globals::appCtrlType = true;
    Commandlayer::unlockSendCommand();
    // Throws away what is queued so far, so that it is not counted as the test's own.
    WallTestKit::takeSent();
}

void tst_SceneCycle::cycleRefusedWithoutRight()
{
    // The delete right stays granted, which leaves the missing cycle right as the reason for the
    // refusal.
    setRights(false, true);
    QString refusal;
    bool cycleOpened = false;
    whenModal<QMessageBox>([&refusal](QMessageBox *box) {
        refusal = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    w->ui->btnModePolling->click();
    QCOMPARE(refusal, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    // topLevelWidgets lists hidden windows as well, so a cycle dialog that was built but not shown
    // would also be found.
    for (QWidget *top : QApplication::topLevelWidgets())
        cycleOpened |= qobject_cast<CFGCirculatingModel *>(top) != nullptr;
    QVERIFY(!cycleOpened);
}

void tst_SceneCycle::cycleRecallsOnCurrentWall()
{
    setRights(true, true);
    w->workArea->setModelListAdd(scene("A", 1));
    // Number 4 at list position 1: a recall by position would send 1, a recall by number sends 3.
    w->workArea->setModelListAdd(scene("B", 4));
    CycleWallInfo wall;
    CycleModeInfo b;
    b.name = "B";
    b.seconds = 5;
    b.number = 4;
    wall.cycleList = {b};
    // Saved before the click, because the dialog takes its cycle from the file. The first entry of
    // the saved list belongs to wall 0.
    QVERIFY(CycleLists::save({wall}));

    QStringList sent;
    int sceneRows = -1;
    takeSentCommands();
    whenModal<CFGCirculatingModel>([&](CFGCirculatingModel *d) {
        sceneRows = d->findChild<QTableWidget *>("ModeList")->rowCount();
        d->findChild<QPushButton *>("btnStartCycle")->click();
        // Each call stands for one second, so the test need not wait. Eleven is the lowest count
        // that reaches the second recall.
        for (int t = 1; t <= 11; ++t)
            d->handleSingleClick();
        // Taken before the dialog is closed, so nothing sent on closing is counted.
        sent = takeSentCommands();
        d->findChild<QPushButton *>("btnExit")->click();
    });
    w->ui->btnModePolling->click();
    // Both scenes of the wall are offered, though the saved cycle holds B alone.
    QCOMPARE(sceneRows, 2);
    // Recalled at 6 s and 11 s, as scene 4 of wall 0 (device index 3).
    QCOMPARE(loads(sent), (QStringList{"<load,mode,0,3>", "<load,mode,0,3>"}));
}

// The cycle lists are this computer's file: the editor opens with the chosen link down, and only
// starting a cycle, whose recalls need the processor, is refused and told.
void tst_SceneCycle::cycleEditorOpensWithTheLinkDown()
{
    setRights(true, true);
    w->workArea->setModelListAdd(scene("A", 1));
    LinkReach::setChosen(true);
    QVERIFY(LinkReach::linkDown());
    DialogWatch watch;
    bool opened = false;
    // Starts as true, so the check below fails if the dialog never came up to overwrite it.
    bool cycling = true;
    int listed = -1;
    QStringList sent;
    takeSentCommands();
    whenModal<CFGCirculatingModel>([&](CFGCirculatingModel *d) {
        opened = true;
        auto *scenes = d->findChild<QTableWidget *>("ModeList");
        scenes->selectAll();
        d->findChild<QPushButton *>("btnAddItem")->click();
        listed = d->findChild<QTableWidget *>("CycleList")->rowCount();
        d->findChild<QPushButton *>("btnStartCycle")->click();
        cycling = d->isCycling();
        // Six steps bring one recall in monitorPageCyclesItsOwnScenes, where an entry is added in
        // the same way, so a cycle that ran here in spite of the refusal would show up in `sent`.
        for (int t = 1; t <= 6; ++t)
            d->handleSingleClick();
        sent = takeSentCommands();
        d->findChild<QPushButton *>("btnExit")->click();
    });
    w->ui->btnModePolling->click();
    // Comes before the checks, since a failing check returns at once and would leave the link down
    // for the tests that follow.
    LinkReach::reset();
    QVERIFY(opened);
    QCOMPARE(listed, 1);
    QVERIFY(!cycling);
    QCOMPARE(watch.count(QStringLiteral("Communication disconnection")), 1);
    QCOMPARE(loads(sent), QStringList());
}

void tst_SceneCycle::recallWithoutScenesSendsNothing()
{
    takeSentCommands();
    // init emptied the scene list, so there is no scene for this recall to find.
    w->slotCirculatingMode(2);
    QVERIFY(loads(takeSentCommands()).isEmpty());
}

// On the monitor page the cycle offers the monitor wall's own scenes and recalls them there; the
// splice wall's scenes with the same numbers are not touched.
void tst_SceneCycle::monitorPageCyclesItsOwnScenes()
{
    setRights(true, true);
    // Splice walls have the indexes 0 to n - 1, and the monitor page is index n.
    const int n = Globals::spliceNumber;
    w->workArea->setModelListAdd(scene("Splice", 2));
    Globals::monitorList = {ExternInfo()};
    w->setCurWorkState(n, false);
    QCOMPARE(w->workState, n);
    w->monitorModel->saveMonitorMode(2, QStringLiteral("m"));
    // Saving the monitor scene queued a save command, which is dropped here.
    takeSentCommands();

    QString chosen;
    QStringList sceneNames;
    QStringList sent;
    whenModal<CFGCirculatingModel>([&](CFGCirculatingModel *d) {
        chosen = d->findChild<QComboBox *>("cmbScreenWall")->currentText();
        auto *scenes = d->findChild<QTableWidget *>("ModeList");
        for (int r = 0; r < scenes->rowCount(); ++r)
            sceneNames << scenes->item(r, 0)->text();
        scenes->selectAll();
        d->findChild<QPushButton *>("btnAddItem")->click();
        d->findChild<QPushButton *>("btnStartCycle")->click();
        for (int t = 1; t <= 6; ++t)
            d->handleSingleClick();
        sent = takeSentCommands();
        d->findChild<QPushButton *>("btnExit")->click();
    });
    w->ui->btnModePolling->click();
    QCOMPARE(chosen, Globals::getWallInfo(n).name);
    QCOMPARE(sceneNames, QStringList("m"));
    // The command counts the monitor wall one above its page index, and the scene one below its
    // number: with n = 4, scene 2 would go out as <load,mode,5,1>.
    QCOMPARE(loads(sent), QStringList(QStringLiteral("<load,mode,%1,1>").arg(n + 1)));
    // The list is global and outlives the test.
    Globals::monitorList.clear();
}

void tst_SceneCycle::managementOpensOnCurrentWall()
{
    setRights(true, false);
    // The refusal box is closed by the test drive; the dialog must not have come up.
    w->ui->btnModifyMode->click();
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<CFGModifyMode *>(top));

    setRights(true, true);
    // A start value that is no wall, so a 0 below proves that the dialog opened.
    int wall = -1;
    whenModal<CFGModifyMode>([&wall](CFGModifyMode *d) {
        wall = d->wallIndex;
        d->findChild<QPushButton *>("btnExit")->click();
    });
    w->ui->btnModifyMode->click();
    QCOMPARE(wall, 0);
    QVERIFY(QFile::exists(CFGModifyMode::filePath()));
}

void tst_SceneCycle::managementAcceptedReloadsTheCanvasScenes()
{
    setRights(true, true);
    // The canvas's scene file holds one scene that its lists in memory do not.
    w->workArea->setModelListAdd(scene(QStringLiteral("Kept"), 3));
    const QString path = root->path() + QStringLiteral("/Document/AppScreenWall.mode");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are read before the clear and written back after it. Whatever the clear does to
    // the file, it ends up holding "Kept" while the list in memory is empty.
    const QByteArray bytes = file.readAll();
    file.close();
    w->workArea->setModelListClear();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QCOMPARE(w->workArea->getModeListCount(), 0);

    whenModal<CFGModifyMode>([](CFGModifyMode *d) { d->findChild<QPushButton *>("btnExit")->click(); });
    w->ui->btnModifyMode->click();
    // The click returns after the dialog has closed, so the reload is already done here.
    QCOMPARE(w->workArea->getModeListCount(), 1);
    QCOMPARE(w->workArea->getModeList(0).name, QStringLiteral("Kept"));
}

void tst_SceneCycle::cycleListsOfUnreadScenesAreKept_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("kept");
    QTest::newRow("scene file readable, scene 4 gone") << false << 1;
    QTest::newRow("scene file damaged") << true << 2;
}

// Wall 0 cycles scenes 1 and 4; its scene file holds scene 1 only, or could not be read at all.
// The cycle drops an entry whose scene is gone from a list it knows, but a damaged scene file
// says nothing of which scenes exist: opening and closing the cycle keeps both entries.
void tst_SceneCycle::cycleListsOfUnreadScenesAreKept()
{
    QFETCH(bool, damaged);
    QFETCH(int, kept);
    setRights(true, true);
    w->workArea->setModelListAdd(scene(QStringLiteral("A"), 1));
    CycleWallInfo wall;
    // Both entries go into wall 0's cycle, but scene 1 alone is in its scene list, so entry 4 has
    // no scene behind it.
    for (int number : {1, 4}) {
        CycleModeInfo e;
        e.name = QString::number(number);
        e.seconds = 5;
        e.number = number;
        wall.cycleList << e;
    }
    QVERIFY(CycleLists::save({wall}));
    if (damaged) {
        QFile file(root->path() + QStringLiteral("/Document/AppScreenWall.mode"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromHex("00000002000000"));
        file.close();
        // Proves that the loader rejects these bytes, without which the damaged row would test
        // nothing.
        QVERIFY(!w->workArea->loadModeFile());
    }
    // The load stands first in the condition, so it runs for both rows; its result counts for the
    // readable file only.
    QVERIFY(w->workArea->loadModeFile() || damaged);

    int shown = -1;
    whenModal<CFGCirculatingModel>([&shown](CFGCirculatingModel *d) {
        shown = d->findChild<QTableWidget *>("CycleList")->rowCount();
        d->findChild<QPushButton *>("btnExit")->click();
    });
    w->ui->btnModePolling->click();
    QCOMPARE(shown, kept);
    QList<CycleWallInfo> back;
    // Reads the file again after the dialog has closed, since an entry could be shown in the table
    // and still be lost on saving.
    QVERIFY(CycleLists::load(back));
    QCOMPARE(back.at(0).cycleList.size(), kept);
}

QTEST_MAIN(tst_SceneCycle)
#include "tst_scenecycle.moc"
