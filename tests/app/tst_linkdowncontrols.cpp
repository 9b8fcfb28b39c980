/*
 * Runs the program's own window against a processor on loopback, takes the link down, works one
 * control the way an operator would, and checks three things afterwards: the boxes shown, a
 * snapshot of the state, and what arrived at the processor. The window, processor and device come
 * from the LinkedWindow base, while the CBD area and the tile models are made here. arrange()
 * needs the link up, so it runs before the link is dropped. The table over all ways down keeps one
 * window per way to save time; the other tests build their own and begin by discarding whatever an
 * earlier one left.
 */
#include <QTest>

#include "tests/app/whenshown.h"
#include "tests/app/dialogwatch.h"
#include "tests/support/linkquery.h"
#include "tests/app/linkedwindow.h"
#include "tests/matrix/matrixfixture.h"
#include "tests/support/searchpeers.h"
#include "app/inputmenu.h"
#include "config/input/boardinfodialog.h"
#include "config/input/cfgconfigedid.h"
#include "display/cfgscreencontrol.h"
#include "display/screenpower.h"
#include "link/queuebytes.h"
#include "matrix/cfgmonitorcontext.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "matrix/monitormodel.h"
#include "matrix/monitorwidget.h"
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/cfgscncharset.h"
#include "users/cfgconnection.h"
#include "users/qlinksetting.h"
#include "video/cbdsplitwidget.h"
#include "video/cfgipcaddress.h"
#include "video/onvif/onviftext.h"
#include "video/yzk_prevechoconfig.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/dragformats.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDataStream>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <optional>

// The controls beside the canvas that act on the processor (CBD sub-windows, the monitor and
// matrix tiles, the input menu's ADC and AUTO, camera slots, the preview board, board addresses,
// the banner and picture dialogs, board queries, the link settings, EDID), with the chosen link
// down however it went down: each is refused with the link box when its action is done and
// changes nothing (store, sub-windows, files), and nothing reaches the processor. The link that
// drops while a control's dialog is open is judged when the dialog's action is done. The
// display units' sequence stops when the link drops. Without a processor (the demonstration) and
// under centralised control EDID Write and the processor's address keep their local effect.
class tst_LinkDownControls : public QObject, private LinkedWindow
{
    Q_OBJECT

public:
    // The order matters at the end: the rows of refusedWhileTheLinkIsDown() are made by walking
    // the values until SceneSave is met. A control added after SceneSave would get no row there,
    // and without SceneSave the walk would not stop.
    enum Control {
        CbdPress,
        CbdDoubleClick,
        CbdTop,
        CbdBottom,
        CbdClose,
        CbdMaxsize,
        CbdPosition,
        CbdDrop,
        CbdBand,
        // One gesture, one answer: a right press whose menu would open.
        CbdRightClickMenu,
        // Screen Control: every screen ticked, then ON.
        ScreenControlAllOn,
        MonitorResolution,
        MonitorSource,
        MonitorSize,
        MatrixResolution,
        MatrixSource,
        InputAdc,
        InputAuto,
        CameraSlot,
        PreviewChannels,
        PreviewParameters,
        BoardAddress,
        BannerPalette,
        BannerRestart,
        BannerPreview,
        PictureFreeze,
        PictureFlash,
        PictureRestart,
        BoardQuery,
        LinkSettingAddress,
        ConnectionAddress,
        EdidWrite,
        ScreenMarkShow,
        ScreenLinesClear,
        BackupImport,
        SceneSave,
    };
    // Lets QMetaEnum list the values, and gives the table rows their names and QFETCH its type.
    Q_ENUM(Control)

    // The link's ways down: the three of a connected window and a start without an answer.
    enum class Down { Discon, FailedLanPress, ProcessorDisconnect, StartWithoutAnswer };
    // Walked in the same way as Control; the key becomes the second half of a row's name.
    Q_ENUM(Down)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedWhileTheLinkIsDown_data();
    void refusedWhileTheLinkIsDown();
    void judgedWhenTheDialogIsDone_data();
    void judgedWhenTheDialogIsDone();
    void screenSequenceStopsWhenTheLinkDrops();
    void edidWriteWithoutAProcessorKeepsTheTiming();
    void edidWriteUnderCentralisedControlSendsItsFrames();
    void addressModifyWithoutAProcessorTakesTheLinkAddress();
    void scenePagesRefuseWhileTheLinkIsDown_data();
    void scenePagesRefuseWhileTheLinkIsDown();
    void movedWhileUpGoesBackWhenTheLinkDropped_data();
    void movedWhileUpGoesBackWhenTheLinkDropped();

private:
    // The window, linked and synced, then taken down that way; kept for the rows that follow.
    bool bringDown(Down down);
    // Served window, shown, with the network button pressed and the synchronisation waited for;
    // false when one of these steps fails.
    bool buildSynced();
    // The window built for a processor served by the device, the searches on loopback.
    bool buildServed();
    // The CBD area, the monitor and matrix pages and the rights the rows act on.
    void arrange();
    // Discards everything a row or test built, so that the next build starts from nothing. Also
    // called when nothing was built yet.
    void dropShared();
    // Carries out one control's action to its end, dialogs included. It judges little itself: the
    // caller compares boxes, snapshot and traffic.
    void perform(Control control);
    // Everything the controls may change: the store, the sub-windows and the program's files.
    QStringList snapshot() const;
    // What reached the processor since the last clear, up to a marker queued after it.
    QStringList receivedUpToMarker();
    // The first sub-window that is shown in the CBD area, or null when none is.
    cbdWidget *openSub() const;

    // The way down of the window now standing. Empty means no window may be reused, which is also
    // the state after a build that failed halfway.
    std::optional<Down> shared;
    std::unique_ptr<LoopbackSearchRig> rig;
    // Parent of cbdArea, so resetting it deletes the area and its sub-windows too.
    std::unique_ptr<QWidget> cbdHost;
    // Not owned here: it dies with cbdHost and has to be set to null along with it.
    CBDModules *cbdArea = nullptr;
    // The test's own tile models, whose tiles perform() works on. The window has models of its
    // own, found with findChild, and those are the ones whose scenes are counted.
    std::unique_ptr<MonitorModel> monitor;
    std::unique_ptr<MatrixModel> matrix;
    // Collects the boxes shown while it lives. It is made just before the action, so that boxes
    // from building and linking do not count.
    std::unique_ptr<DialogWatch> watch;
};

namespace {

// Queued behind the traffic under test: once it has arrived, what was queued before it has arrived
// as well.
const QString kMarker = QStringLiteral("<get,marker>");

// Delivers one mouse event with sendEvent, so the handlers have run when it returns. "button" is
// the one that caused the event and "buttons" those still held: a drag move has NoButton and
// LeftButton, a left release has LeftButton and NoButton.
void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Draws a rectangle with the left button in area coordinates. The move goes through the midpoint,
// so 100,100 to 400,300 passes 250,200 and the area sees a drag in steps and not one jump.
void band(QWidget *area, QPoint from, QPoint to)
{
    mouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Gives the current user the rights the controls ask for, so that a refusal in these tests comes
// from the link and not from a missing right.
void allRights()
{
    Permission p = Globals::getCurrentUser();
    p.wallRights.clear();
    // Two entries more than there are walls: the monitor page has the index spliceNumber and the
    // matrix page the one after it.
    for (int i = 0; i < Globals::spliceNumber + 2; ++i)
        p.wallRights.append(WallPermission::all(true));
    for (bool MachinePermission::*right : {&MachinePermission::ChannelConfig, &MachinePermission::BackgroundConfig,
                                           &MachinePermission::OSDConfig, &MachinePermission::SpliceCtrl,
                                           &MachinePermission::SpliceConfig})
        p.machine.*right = true;
    p.software.FileImport = true;
    // The rights go both to the current user and to that user's entry in the user list, so the two
    // do not disagree.
    Globals::setCurrentUser(p);
    Globals::setUserInfoEdit(p, Globals::userIndex);
}


} // namespace

void tst_LinkDownControls::initTestCase()
{
    prepareApplication();
}

// A test whose check fails returns before its own dropShared(), so the last window may still stand
// here.
void tst_LinkDownControls::cleanupTestCase()
{
    dropShared();
}

// The widgets made here go first, while the window and the processor still exist; tearDown() of
// the base follows, and the search rig goes after the window. The control type is set back to true
// because the centralised control test switches it off and may return early on a failed check.
void tst_LinkDownControls::dropShared()
{
    watch.reset();
    cbdHost.reset();
    cbdArea = nullptr;
    monitor.reset();
    matrix.reset();
    tearDown();
    rig.reset();
    shared.reset();
    Globals::appCtrlType = true;
}

// The device answers on the processor's UDP side and the search rig stands before the window is
// built. Gives false when the processor does not start or the window cannot be built.
bool tst_LinkDownControls::buildServed()
{
    if (!startProcessor())
        return false;
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    rig.reset(new LoopbackSearchRig);
    return buildLinkedWindow();
}

// Leaves the link up and the synchronisation over, which is the state arrange() expects.
bool tst_LinkDownControls::buildSynced()
{
    if (!buildServed())
        return false;
    w->resize(1280, 760);
    w->show();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    return waitForSyncEnd();
}

// Needs the link up, because it opens a CBD sub-window by drawing it and that same gesture is
// refused once the link is down. The checks in here return only from this method, so bringDown()
// asks currentTestFailed() after calling it.
void tst_LinkDownControls::arrange()
{
    allRights();
    enableExternPages();
    // Tiles of the boards whose menus switch resolution and source, on the processor's link.
    for (int i = 0; i < Globals::getMonitorCount(); ++i) {
        ExternInfo m = Globals::getMonitorInfo(i);
        m.boardType = 130;
        Globals::setMonitorInfo(i, m);
    }
    for (ExternInfo &m : Globals::matrixOutputList)
        m.boardType = 130;
    // The first generation's boards take the banner palette and the picture flash at once.
    WallInfo wall = Globals::getWallInfo(0);
    wall.boardGeneration = 1;
    Globals::setWallInfo(wall, 0);
    // The display units of every wall take their commands through the processor.
    for (int i = 0; i < Globals::spliceNumber; ++i) {
        // Read, changed and written back for each wall. The open commands are rebuilt from the
        // number of screens, one for each: a wall with three screens gets 01, 02 and 03.
        ScreenCtrlInfo screens = Globals::getScreenCtrlInfo(i);
        screens.usePcPort = false;
        screens.openCmd.clear();
        for (int screen = 0; screen < Globals::getScreenInfoCount(i); ++screen)
            screens.openCmd << QStringLiteral("0%1").arg(screen + 1);
        Globals::setScreenCtrlInfo(screens, i);
    }
    // Made after the board types above are stored, and without a parent, so these unique pointers
    // are their only owners.
    monitor.reset(new MonitorModel);
    matrix.reset(new MatrixModel);
    Globals::setCBDInfoInit(0, 2);
    cbdHost.reset(new QWidget);
    cbdHost->resize(960, 540);
    cbdArea = new CBDModules(cbdHost.get());
    cbdArea->setGeometry(0, 0, 960, 540);
    cbdArea->setCBDWindowInit(7, 0, 0);
    // The first interval is the click delay, kept short so that a move wrongly left pending would
    // go out soon. The second is too long to run out within a row.
    for (cbdWidget *sub : cbdArea->subWindows())
        sub->setTimerIntervals(20, 100000);
    cbdHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(cbdHost.get()));
    // One sub-window open, as the processor shows it.
    band(cbdArea, QPoint(100, 100), QPoint(400, 300));
    // Most CBD rows act on this sub-window, so without it they would have no target.
    QVERIFY(openSub());
    // Waits for the traffic of opening the sub-window to arrive and throws it away, so that it is
    // not taken for something a control sent.
    receivedUpToMarker();
}

// Returns at once when the standing window went down in the wanted way; an empty "shared" equals
// no value of Down. Otherwise it discards the old window and builds anew. "shared" is set only at
// the very end, so after a failure the next row does not reuse a half-made window.
bool tst_LinkDownControls::bringDown(Down down)
{
    if (shared == down)
        return true;
    dropShared();
    if (down == Down::StartWithoutAnswer) {
        if (!buildServed())
            return false;
        // The controls are set up as they were before the processor went silent.
        arrange();
        if (QTest::currentTestFailed())
            return false;
        // The device stops answering before the window is shown, so the start finds no answer. The
        // shorter connection check lets the failure come soon.
        device->setBehaviour(FakeDevice::Silent);
        Appproject::linkTimings.connCheckMs = 200;
        // As a login in communication mode leaves it.
        LinkReach::setLoginChoice(LinkNetwork);
        // Has to exist before show(), since the failure box may come at any moment after it.
        DialogWatch failed;
        w->resize(1280, 760);
        w->show();
        // The failure box alone is not enough: the window must also show the link as down before a
        // row may use it.
        if (!QTest::qWaitFor([&failed] { return failed.count(QStringLiteral("Connection Failed!!!")) > 0; }, 20000))
            return false;
        if (!linkShownDown())
            return false;
    } else {
        // Here the link comes up fully and the controls are set up on it before it is taken down.
        if (!buildSynced())
            return false;
        arrange();
        if (QTest::currentTestFailed())
            return false;
        // Translates the three ways that start from a connected window into the base's LinkLoss;
        // StartWithoutAnswer has been dealt with above and does not get here.
        const LinkLoss loss = down == Down::Discon ? LinkLoss::Discon
            : down == Down::FailedLanPress         ? LinkLoss::FailedLanPress
                                                   : LinkLoss::ProcessorDisconnect;
        if (!takeLinkDown(loss))
            return false;
    }
    shared = down;
    return true;
}

cbdWidget *tst_LinkDownControls::openSub() const
{
    // isVisibleTo() asks whether the sub-window would show inside the area, so the answer does not
    // depend on the host window being visible at that moment.
    for (cbdWidget *sub : cbdArea->subWindows())
        if (sub->isVisibleTo(cbdArea))
            return sub;
    return nullptr;
}

// Two ways to know that nothing more is coming. With the link up, the marker itself has to arrive.
// With the link disconnected the marker may not arrive, so an empty outgoing queue is waited for
// and pending events are handled. The received texts are cleared at the end, so a second call
// returns only what came in between; some callers use it just for that.
QStringList tst_LinkDownControls::receivedUpToMarker()
{
    // The link's own way: the gate holds an operator's text or frame while the link is down.
    LinkQuery::sendPastTheGate(kMarker);
    // A link that carries nothing any more has nothing on its way once the queue is empty.
    if (Commandlayer::getLinkState() == LinkDisconnected) {
        // A timeout gives a text and not an empty list, so a comparison with QStringList() fails
        // with the reason instead of passing by mistake.
        if (!QTest::qWaitFor([] { return outgoingQueueIsEmpty(); }, 20000))
            return {QStringLiteral("queue not drained")};
        // What arrived is read.
        QCoreApplication::processEvents();
    } else if (!QTest::qWaitFor([this] { return processor->payloadTexts().contains(kMarker); },
                                5000)) {
        // As above: a marker that does not arrive within five seconds must not look like silence.
        return {QStringLiteral("no marker")};
    }
    // The marker is taken out because it is this method's own, not something a control sent.
    QStringList texts = processor->payloadTexts();
    texts.removeAll(kMarker);
    processor->clear();
    return texts;
}

// Returns lines of text that are compared as a whole before and after an action. Scene counts,
// sub-windows and files have lines of their own, so a failed comparison names them; the store is a
// single hash and tells only that something in it changed.
QStringList tst_LinkDownControls::snapshot() const
{
    QStringList s;
    QByteArray store;
    {
        // The records are written one after another in a fixed order, so equal stores give equal
        // bytes. The block ends the stream before the bytes are hashed.
        QDataStream out(&store, QIODevice::WriteOnly);
        // The two indexes past the walls are the monitor and matrix pages, which have wall records
        // too.
        for (int wall = 0; wall < Globals::spliceNumber + 2; ++wall)
            out << Globals::getWallInfo(wall);
        for (int wall = 0; wall < Globals::spliceNumber; ++wall)
            for (int i = 0; i < Globals::getInputInfoLenght(wall); ++i)
                out << Globals::getInputInfo(wall, i);
        for (int i = 0; i < Globals::getMonitorCount(); ++i)
            out << Globals::getMonitorInfo(i);
        for (const ExternInfo &m : Globals::matrixOutputList)
            out << m;
        for (int i = 0; i < Globals::getPrevEchoCount(); ++i)
            out << Globals::getPrevEchoInfo(i);
        // The names kept in the extra slots of each input of the first wall, where a dropped
        // camera would leave its trace.
        for (int i = 0; i < Globals::getInputInfoLenght(0); ++i)
            for (int slot = 0; slot < InputInfo::ExtraNameCount; ++slot)
                out << Globals::getIPCStreamInfo(i, slot);
    }
    if (w) {
        // The window's own pages are asked here, not the models made by arrange(). The casts to
        // the common base give the list a single type.
        for (const ExternScenePage *page :
             {static_cast<const ExternScenePage *>(w->findChild<MonitorModel *>()),
              static_cast<const ExternScenePage *>(w->findChild<MatrixModel *>())})
            s << QStringLiteral("page scenes %1").arg(page->getModeListCount());
    }
    s << QStringLiteral("store ") + QString::fromLatin1(QCryptographicHash::hash(store, QCryptographicHash::Md5).toHex());
    // Geometry is where the sub-window stands on the screen, and the input pair is what its record
    // holds, so a change in either one shows.
    for (cbdWidget *sub : cbdArea->subWindows()) {
        const SubWindowInfo info = sub->getSubWindowInfo();
        const QRect g = sub->geometry();
        s << QStringLiteral("sub %1 shown %2 at %3,%4 %5x%6 input %7/%8")
                 .arg(sub->objectName())
                 .arg(sub->isVisibleTo(cbdArea))
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(info.sourceInput)
                 .arg(info.subChannel);
    }
    const QString folder = root->filePath(QStringLiteral("AppInfo"));
    // One line for each file below the folder, with its name and a hash of its content, so that a
    // new, missing or rewritten file changes the list. A file that cannot be opened gets no line.
    for (const QString &name : filesBelow(folder)) {
        QFile f(folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Both values go into one arg() call, which fills them in together: a percent sign in a
        // file name is not taken for a place marker.
        s << QStringLiteral("file %1 %2").arg(name, QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex()));
    }
    return s;
}

// A failed check in here returns only from this method; the test is marked as failed and the
// caller goes on with its comparisons.
void tst_LinkDownControls::perform(Control control)
{
    cbdWidget *sub = openSub();
    // What answers a dialog ends with the action.
    QObject scope;
    switch (control) {
    case CbdPress:
        QVERIFY(sub);
        // A drag of 40 by 30 pixels inside the sub-window, pressed, moved and released as one
        // gesture.
        mouse(sub, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
        mouse(sub, QEvent::MouseMove, QPoint(60, 50), Qt::NoButton, Qt::LeftButton);
        mouse(sub, QEvent::MouseButtonRelease, QPoint(60, 50), Qt::LeftButton, Qt::NoButton);
        // Nothing may be left waiting for the click delay, or a command could go out after the row
        // has made its comparisons.
        QVERIFY(!sub->isMoveCommandPending());
        return;
    case CbdDoubleClick:
        QVERIFY(sub);
        mouse(sub, QEvent::MouseButtonDblClick, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
        mouse(sub, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!sub->isMoveCommandPending());
        return;
    case CbdTop:
    case CbdBottom:
    case CbdClose:
    case CbdMaxsize: {
        QVERIFY(sub);
        // The menu is built and its entry triggered without being shown; the unique pointer
        // deletes it afterwards.
        std::unique_ptr<QMenu> menu(sub->buildMenu());
        // Positions in the menu: Top is 0, Bottom 1, Maxsize 3 and Close 4. A change in the order
        // of the menu's entries has to be followed here.
        const int entry = control == CbdTop ? 0 : control == CbdBottom ? 1 : control == CbdMaxsize ? 3 : 4;
        menu->actions().at(entry)->trigger();
        return;
    }
    case CbdPosition:
        QVERIFY(sub);
        // Stands in for the position dialog and answers with the whole 960 by 540 area, so a
        // position that was accepted by mistake would show in the snapshot.
        cbdArea->setPositionAsker([](const QRect &) { return std::optional<QRect>(QRect(0, 0, 960, 540)); });
        sub->setPositionChange();
        return;
    case CbdDrop:
        QVERIFY(sub);
        sub->takeInputDrop(QStringLiteral("0_-1"));
        return;
    case CbdBand:
        // Lies to the right of and below the open sub-window, which was drawn from 100,100 to
        // 400,300, so the press falls on free area and would draw a new one.
        band(cbdArea, QPoint(500, 320), QPoint(900, 520));
        return;
    case CbdRightClickMenu: {
        QVERIFY(sub);
        // Should the menu open, the operator chooses Top.
        whenShown<QMenu>(&scope, [](QMenu *menu) {
            menu->actions().at(0)->trigger();
            menu->close();
        });
        mouse(sub, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, Qt::RightButton);
        // Synthetic presses do not bring a context menu event with them, so it is sent by hand
        // between press and release. The caller expects exactly one box, so an answer to the press
        // and another to the menu would fail the row.
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(20, 20), sub->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(sub, &menuAsked);
        mouse(sub, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton, Qt::NoButton);
        return;
    }
    case ScreenControlAllOn: {
        // With more than one screen, a box for each screen would be told apart from the one box
        // expected for the whole action.
        QVERIFY(Globals::getScreenInfoCount(w->getWorkState()) > 1);
        // Takes the place of running the dialog: ticks all screens, presses ON and returns as if
        // the dialog had been closed. It is taken away afterwards because the same window serves
        // further rows.
        w->launcherRun = [](QDialog *d) {
            d->findChild<QAbstractButton *>(QStringLiteral("pbtnAllSelect"))->click();
            d->findChild<QAbstractButton *>(QStringLiteral("pbtnScnOpen"))->click();
            return int(QDialog::Rejected);
        };
        w->findChild<QAbstractButton *>(QStringLiteral("btnScnOpenClose"))->click();
        w->launcherRun = nullptr;
        return;
    }
    case MonitorResolution:
    case MonitorSource:
    case MatrixResolution:
    case MatrixSource: {
        const bool onMonitor = control == MonitorResolution || control == MonitorSource;
        // value(0) gives null when there is no tile, which the check below catches. The casts
        // bring both kinds of tile to their common base.
        ExternTile *tile = onMonitor ? static_cast<ExternTile *>(monitor->tiles().value(0))
                                     : static_cast<ExternTile *>(matrix->tiles().value(0));
        QVERIFY(tile);
        std::unique_ptr<QMenu> menu(tile->makeMenu());
        QVERIFY(menu);
        if (control == MonitorResolution || control == MatrixResolution) {
            QAction *entry = menuAction(menu.get(), QStringLiteral("Resolution_2"));
            QVERIFY(entry);
            entry->trigger();
        } else {
            auto *sources = menu->findChild<QMenu *>(QStringLiteral("SourceMenu"));
            QVERIFY(sources);
            sources->actions().at(3)->trigger();
        }
        return;
    }
    case MonitorSize: {
        MonitorWidget *tile = monitor->tiles().value(0);
        QVERIFY(tile);
        // Armed before setMonitorSize() is called, since that call opens the dialog. The new size
        // is entered, applied and the dialog left.
        whenShown<CFGMonitorContext>(&scope, [](CFGMonitorContext *d) {
            d->setContextInit(100, 50, 1820, 1030);
            d->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        });
        tile->setMonitorSize();
        return;
    }
    case InputAdc:
        // The menu's action is called directly, without opening the menu.
        w->findChild<InputContextMenu *>()->setADCChange();
        return;
    case InputAuto:
        w->findChild<InputContextMenu *>()->setAutoChange();
        return;
    case CameraSlot: {
        cbdSplitWidget cell;
        cell.setInputIndex(0);
        cell.setIPCIndex(0);
        // The camera format is only marked as present, with no bytes; name and address travel in
        // the text, joined by the separator. The source is an object other than the cell, so this
        // is a drop from outside.
        QMimeData data;
        data.setData(QLatin1String(DragFormat::kCamera), QByteArray());
        data.setText(QStringLiteral("Door") + OnvifText::kSeparator + QStringLiteral("rtsp://127.0.0.1/door"));
        QObject source;
        cell.dropCamera(&data, &source);
        return;
    }
    case PreviewChannels:
    case PreviewParameters: {
        YZK_PrevEchoConfig dialog;
        dialog.findChild<QPushButton *>(QLatin1String(control == PreviewChannels ? "btnApplySubCh" : "pbtnCfgPreParam"))
            ->click();
        return;
    }
    case BoardAddress: {
        cfgipcaddress dialog(nullptr, 0);
        dialog.setBoardNetInfo(cfgipcaddress::kPreviewBoard, QStringLiteral("127.0.0.9"),
                               QStringLiteral("255.255.255.0"), QStringLiteral("127.0.0.1"));
        dialog.findChild<QPushButton *>(QStringLiteral("inputSplict_updateIP"))->click();
        return;
    }
    case BannerPalette:
    case BannerRestart:
    case BannerPreview: {
        CFGBannerConfig dialog;
        // The wall is chosen before the dialog is shown.
        dialog.setScreenWall(0);
        dialog.show();
        const char *name = control == BannerPalette ? "btnWritingPalette"
            : control == BannerRestart              ? "btnBannerRestart"
                                                    : "btnPreview";
        dialog.findChild<QPushButton *>(QLatin1String(name))->click();
        return;
    }
    case PictureFreeze:
    case PictureFlash:
    case PictureRestart: {
        CFGBackPicture dialog;
        dialog.setScreenWall(0);
        // Shown, the dialog reads the wall's record.
        dialog.show();
        const char *name = control == PictureFreeze ? "btnBackpicFreeze"
            : control == PictureFlash               ? "btnBackpicFlash"
                                                    : "btnBackpicRestart";
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
        // click() does nothing on a disabled button. Enabling it makes sure the press reaches the
        // handler, so that the refusal comes from there.
        button->setEnabled(true);
        button->click();
        return;
    }
    case BoardQuery: {
        BoardInfoDialog dialog;
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        return;
    }
    case LinkSettingAddress: {
        QLinkSetting dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("lineIPaddress"))->setText(QStringLiteral("127.0.0.9"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnSetIPAddress"))->click();
        return;
    }
    case ConnectionAddress: {
        CFGConnection dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEditIP"))->setText(QStringLiteral("127.0.0.9"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnSetNetworkAddress"))->click();
        return;
    }
    case EdidWrite: {
        CFGconfigEDID dialog;
        dialog.setInputInfoInit(0);
        // A notice here would mean the write was reported in some way other than the link box.
        // QFAIL marks the test as failed but returns only from the lambda.
        dialog.setNotice([](const QString &, const QString &text) { QFAIL(qPrintable(text)); });
        dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        return;
    }
    case ScreenMarkShow:
    case ScreenLinesClear: {
        CFGScnCharSet dialog;
        dialog.show();
        dialog.findChild<QAbstractButton *>(QLatin1String(control == ScreenMarkShow ? "rbtnCharShow" : "pbtnClearLines"))
            ->click();
        return;
    }
    case BackupImport:
        w->findChild<QAbstractButton *>(QStringLiteral("btnFileImport"))->click();
        return;
    case SceneSave:
        whenShown<SaveModeDialog>(&scope, [](SaveModeDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
        return;
    }
}

void tst_LinkDownControls::refusedWhileTheLinkIsDown_data()
{
    QTest::addColumn<Down>("down");
    QTest::addColumn<Control>("control");
    const QMetaEnum controls = QMetaEnum::fromType<Control>();
    const QMetaEnum downs = QMetaEnum::fromType<Down>();
    // Grouped by the way down: one window serves the rows of a group. The canvas's Save is
    // judged with its dialog below.
    for (int d = 0; d < downs.keyCount(); ++d) {
        // Stops at SceneSave, the last control. The rows read like "CbdPress, Discon".
        for (int c = 0; controls.value(c) != SceneSave; ++c)
            QTest::addRow("%s, %s", controls.key(c), downs.key(d))
                << Down(downs.value(d)) << Control(controls.value(c));
    }
}

// The order keeps the comparisons honest: first the link is down and shown as such, then older
// traffic is thrown away, then the snapshot is taken, and only then does the watch begin and the
// control act.
void tst_LinkDownControls::refusedWhileTheLinkIsDown()
{
    QFETCH(Down, down);
    QFETCH(Control, control);
    QVERIFY(bringDown(down));
    // Checked for every row, because the window may have served earlier rows and none of them may
    // have brought the link back.
    QVERIFY(linkShownDown());
    receivedUpToMarker();
    const QStringList before = snapshot();
    watch.reset(new DialogWatch);

    perform(control);
    // The whole list is compared, so no box, a second box or a different text all fail. An entry
    // is the box's title and text with a bar between them.
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    watch.reset();
    QCOMPARE(snapshot(), before);
    QCOMPARE(receivedUpToMarker(), QStringList());
}

void tst_LinkDownControls::judgedWhenTheDialogIsDone_data()
{
    QTest::addColumn<Control>("control");
    QTest::newRow("CBD sub-window position") << CbdPosition;
    QTest::newRow("monitor capture size") << MonitorSize;
    QTest::newRow("scene on a wall") << SceneSave;
}

// Starts each row with a linked window, opens the control's dialog, drops the link from inside it
// and then confirms. A control that looked at the link only before opening its dialog would let
// the change through.
void tst_LinkDownControls::judgedWhenTheDialogIsDone()
{
    QFETCH(Control, control);
    dropShared();
    QVERIFY(buildSynced());
    arrange();
    processor->clear();
    // The processor itself reports the disconnect, and the lambda waits until the window shows it.
    // It returns the outcome instead of checking it, since a check inside the dialog's handler
    // would leave only the handler.
    const auto dropLink = [this] {
        processor->reply("<linkstate,disconnect>");
        return QTest::qWaitFor([this] { return linkShownDown(); }, 20000);
    };
    const QStringList before = snapshot();
    watch.reset(new DialogWatch);
    QObject scope;
    bool dropped = false;
    if (control == CbdPosition) {
        // Called at the point where the operator would be asked, so the link is up when the action
        // starts and down when the answer comes back.
        cbdArea->setPositionAsker([&](const QRect &) {
            dropped = dropLink();
            return std::optional<QRect>(QRect(0, 0, 960, 540));
        });
        openSub()->setPositionChange();
    } else if (control == MonitorSize) {
        whenShown<CFGMonitorContext>(&scope, [&](CFGMonitorContext *d) {
            dropped = dropLink();
            d->setContextInit(100, 50, 1820, 1030);
            d->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        });
        monitor->tiles().value(0)->setMonitorSize();
    } else {
        // Save on the wall shown: the scene's name dialog is confirmed after the link dropped.
        whenShown<SaveModeDialog>(&scope, [&](SaveModeDialog *d) {
            dropped = dropLink();
            d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
    }
    // Also fails when the dialog did not open at all, because then the handler did not run and the
    // flag is still false.
    QVERIFY(dropped);
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    watch.reset();
    QCOMPARE(snapshot(), before);
    QCOMPARE(receivedUpToMarker(), QStringList());
    dropShared();
}

// Starts a switching sequence of four screens, drops the link after the first command has arrived
// and checks that the rest is neither sent nor passed over in silence.
void tst_LinkDownControls::screenSequenceStopsWhenTheLinkDrops()
{
    dropShared();
    QVERIFY(buildSynced());
    arrange();
    processor->clear();
    // The wall's settings are taken from the window and changed in this local variable only: four
    // commands through the processor, with a delay of 300 between them that leaves time for the
    // link to drop.
    ScreenCtrlInfo info = w->findChild<ScreenPower *>()->info();
    info.usePcPort = false;
    info.ctrlFlagB = true;
    info.ctrlDelay = 300;
    info.openCmdB = QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};
    auto *power = w->findChild<ScreenPower *>();
    watch.reset(new DialogWatch);
    power->startWall(info, true, Globals::currSWallIndex);
    // The first command has to be out before the drop, or the test would show a refused start and
    // not a stopped sequence.
    QVERIFY(QTest::qWaitFor([this] { return !processor->payloadTexts().filter(QStringLiteral("screen")).isEmpty(); }, 20000));
    processor->reply("<linkstate,disconnect>");
    QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 20000));
    // An inactive timer shows that the sequence has ended and is not just waiting for its next
    // step.
    QTRY_VERIFY_WITH_TIMEOUT(!power->sequenceTimer()->isActive(), 3000);
    const int switched = receivedUpToMarker().filter(QStringLiteral("screen")).size();
    // At least one command went out while the link was up, and fewer than four shows that the drop
    // cut the sequence short. The exact number depends on timing.
    QVERIFY(switched >= 1 && switched < 4);
    QStringList left;
    // The expected text follows from what arrived: with two commands received, the box has to name
    // screens "3, 4".
    for (int screen = switched + 1; screen <= 4; ++screen)
        left << QString::number(screen);
    QCOMPARE(watch->messages,
             QStringList{QStringLiteral("Primit | The link went down: screens %1 were not switched.")
                             .arg(left.join(QLatin1String(", ")))});
    dropShared();
}

// The network button is not pressed here, so the window has no processor. One is still started, so
// that its empty list of datagrams proves nothing was sent.
void tst_LinkDownControls::edidWriteWithoutAProcessorKeepsTheTiming()
{
    dropShared();
    QVERIFY(startProcessor());
    QVERIFY(buildLinkedWindow());
    w->show();
    QVERIFY(Globals::getInputInfoLenght(0) > 0);
    const InputResolutionInfo was = Globals::getInputInfo(0, 0).resolution;
    watch.reset(new DialogWatch);
    {
        CFGconfigEDID dialog;
        dialog.setInputInfoInit(0);
        QStringList notices;
        dialog.setNotice([&notices](const QString &, const QString &text) { notices << text; });
        auto *active = dialog.findChild<QSpinBox *>(QStringLiteral("spinHActive"));
        QVERIFY(active);
        active->setValue(1280);
        // setValue() does not emit editingFinished, which comes when an operator leaves the field,
        // so it is emitted by hand.
        QMetaObject::invokeMethod(active, "editingFinished");
        dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
        // The success notice must stay away, as no board was written; what happened is told in the
        // warning box checked below.
        QCOMPARE(notices, QStringList());
        dialog.findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
    }
    QCOMPARE(watch->messages, QStringList{QStringLiteral(
                                  "Warning | No processor is connected: the timing was kept for this input, no board was written.")});
    QCOMPARE(Globals::getInputInfo(0, 0).resolution.hActive, 1280);
    // Shows that the input had a different timing before, so finding 1280 is the result of the
    // write.
    QVERIFY(!(Globals::getInputInfo(0, 0).resolution == was));
    QCOMPARE(processor->datagrams().size(), 0);
    dropShared();
}

// The link is up here and only the control type is changed, after the synchronisation is over and
// its traffic thrown away.
void tst_LinkDownControls::edidWriteUnderCentralisedControlSendsItsFrames()
{
    dropShared();
    QVERIFY(buildSynced());
    receivedUpToMarker();
    Globals::appCtrlType = false;
    QStringList notices;
    {
        CFGconfigEDID dialog;
        dialog.setInputInfoInit(0);
        dialog.setNotice([&notices](const QString &, const QString &text) { notices << text; });
        dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
        // Told once the frames have left the link's queue.
        QTRY_VERIFY(!notices.isEmpty());
    }
    QCOMPARE(notices,
             QStringList{QStringLiteral("EDID Write successfully! Please unplug and plug the source once to re-identify! ! !")});
    // The start frame, 32 data frames and the end frame, raw.
    const QStringList sent = receivedUpToMarker();
    QCOMPARE(sent.size(), 34);
    // Every frame begins with the byte 0x0F, so a command sent as text among the 34 would fail
    // here.
    for (const QString &frame : sent)
        QVERIFY(frame.startsWith(QChar(0x0F)));
    dropShared();
}

// Linked to nothing, the dialog changes only the address the program will link to: it shows in the
// dialog's own field and in the network settings, and no datagram goes out.
void tst_LinkDownControls::addressModifyWithoutAProcessorTakesTheLinkAddress()
{
    dropShared();
    QVERIFY(startProcessor());
    rig.reset(new LoopbackSearchRig);
    QVERIFY(buildLinkedWindow());
    w->show();
    watch.reset(new DialogWatch);
    {
        CFGConnection dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEditIP"))->setText(QStringLiteral("127.0.0.9"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnSetNetworkAddress"))->click();
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtNetworkIP"))->text(), QStringLiteral("127.0.0.9"));
    }
    QCOMPARE(Commandlayer::getNetworkInfo().ip, QStringLiteral("127.0.0.9"));
    QCOMPARE(watch->messages,
             QStringList{QStringLiteral("Warning | No processor is connected: only the link address was changed.")});
    QCOMPARE(processor->datagrams().size(), 0);
    dropShared();
}

// Three actions under three ways down, less one pair that cannot be played: eight rows.
void tst_LinkDownControls::scenePagesRefuseWhileTheLinkIsDown_data()
{
    QTest::addColumn<bool>("onMonitor");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<LinkLoss>("loss");
    const struct
    {
        const char *name;
        bool onMonitor;
        bool recall;
    } actions[] = {{"monitor page Save", true, false}, {"monitor page recall", true, true}, {"matrix page Save", false, false}};
    const struct
    {
        const char *name;
        LinkLoss loss;
    } losses[] = {{"Discon", LinkLoss::Discon},
                  {"failed LAN press", LinkLoss::FailedLanPress},
                  {"linkstate disconnect", LinkLoss::ProcessorDisconnect}};
    for (const auto &l : losses) {
        for (const auto &a : actions) {
            // A LAN press empties the scene list until the processor answers: nothing to recall.
            if (a.recall && l.loss == LinkLoss::FailedLanPress)
                continue;
            QTest::addRow("%s, after %s", a.name, l.name) << a.onMonitor << a.recall << l.loss;
        }
    }
}

// Works on the window's own monitor and matrix pages, not on the models from arrange(). Each row
// takes the link down for itself, after the page has been opened and, for a recall, a scene has
// been saved.
void tst_LinkDownControls::scenePagesRefuseWhileTheLinkIsDown()
{
    QFETCH(bool, onMonitor);
    QFETCH(bool, recall);
    QFETCH(LinkLoss, loss);
    dropShared();
    QVERIFY(buildSynced());
    arrange();
    // Walls have the indexes 0 to n-1, the monitor page has n and the matrix page n+1. With four
    // walls, the buttons are splice_4 and splice_5.
    const int n = Globals::spliceNumber;
    MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(n);
    ctrl.independentCtrl = true;
    Globals::setMatrixCtrlInfo(ctrl, n);
    // The changed matrix settings are stored first, then the window follows them, and only then
    // are the two pages initialised and their buttons used.
    w->followSoftFunction();
    w->findChild<MatrixModel *>()->setMatrixModelInit();
    w->findChild<MonitorModel *>()->setMonitorModelInit();
    const int page = onMonitor ? n : n + 1;
    w->findChild<QAbstractButton *>(QStringLiteral("splice_%1").arg(page))->click();
    QTRY_COMPARE(w->getWorkState(), page);
    QObject scope;
    if (recall) {
        // A scene to recall, saved while the link is up.
        whenShown<SaveModeDialog>(&scope, [](SaveModeDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
        // The save must have worked while the link was up, or there would be nothing to recall
        // later. The table is filled with a delay, so its rows are waited for.
        QCOMPARE(w->findChild<MonitorModel *>()->getModeListCount(), 1);
        auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
        QVERIFY(table);
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, 20000);
    }
    QVERIFY(takeLinkDown(loss));
    receivedUpToMarker();
    // Taken after the scene was saved, so that scene belongs to the expected state.
    const QStringList before = snapshot();
    watch.reset(new DialogWatch);

    if (recall) {
        // Accepts the preview dialog should the recall open it, so the action is carried to its
        // end and judged there.
        whenShown<CFGPreviewModel>(&scope, [](CFGPreviewModel *d) { d->accept(); });
        auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
        QVERIFY(table);
        // The list may be filled again after the link dropped, so the table is looked up and its
        // rows waited for once more.
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, 20000);
        // The recall button sits in the third column of the scene's row.
        auto *button = qobject_cast<QPushButton *>(table->cellWidget(0, 2));
        QVERIFY(button);
        button->click();
    } else {
        // Confirms the name dialog if Save opens one, so the refusal is judged with the whole
        // action done.
        whenShown<SaveModeDialog>(&scope, [](SaveModeDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
    }
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    watch.reset();
    QCOMPARE(snapshot(), before);
    QCOMPARE(receivedUpToMarker(), QStringList());
    dropShared();
}

void tst_LinkDownControls::movedWhileUpGoesBackWhenTheLinkDropped_data()
{
    QTest::addColumn<bool>("onCanvas"); // a canvas window; otherwise a CBD sub-window
    QTest::addColumn<bool>("resize");   // by its bottom-right corner; otherwise by its inside
    QTest::addColumn<bool>("afterRelease"); // the link drops in the click delay after the release
    // Two kinds of window, two gestures and two moments for the drop give eight rows.
    for (const bool onCanvas : {false, true}) {
        for (const bool resize : {false, true}) {
            for (const bool afterRelease : {false, true}) {
                QTest::addRow("%s %s, link dropped %s", onCanvas ? "canvas window" : "CBD sub-window",
                              resize ? "resized" : "dragged", afterRelease ? "after the release" : "before the release")
                    << onCanvas << resize << afterRelease;
            }
        }
    }
}

// Pressed and moved while the link is up, then the processor reports the link down before the
// move goes out: the operator is told, the window goes back where the press found it and nothing
// reaches the processor.
void tst_LinkDownControls::movedWhileUpGoesBackWhenTheLinkDropped()
{
    QFETCH(bool, onCanvas);
    QFETCH(bool, resize);
    QFETCH(bool, afterRelease);
    dropShared();
    QVERIFY(buildSynced());
    arrange();
    QWidget *target = nullptr;
    WorkWinFrame *frame = nullptr;
    cbdWidget *sub = nullptr;
    // A static value shared by the canvas windows, so it is remembered here and put back before
    // the final comparisons.
    const int clickDelay = WorkWinFrame::singleClickDelayMs;
    // Long enough that the delay does not run out by itself: the test decides when it ends, after
    // the link has dropped.
    const int longDelay = 100000;
    if (onCanvas) {
        const QList<WorkWinFrame *> frames = w->findChild<WorkArea *>(QStringLiteral("workArea"))->windowList(true);
        QVERIFY(!frames.isEmpty());
        frame = frames.first();
        target = frame;
        if (afterRelease)
            WorkWinFrame::singleClickDelayMs = longDelay;
    } else {
        sub = openSub();
        QVERIFY(sub);
        target = sub;
        if (afterRelease)
            sub->setTimerIntervals(longDelay, longDelay);
    }
    // The rectangle in the window's record. It is compared apart from the widget's geometry,
    // because either could be put back without the other.
    const auto rect = [&] { return onCanvas ? frame->getWindowInfo().winRect : sub->getSubWindowInfo().childRect; };
    const QRect geometryBefore = target->geometry();
    const QRect rectBefore = rect();
    // The press raises the window: the order of the sub-windows is not compared.
    const auto sortedSnapshot = [this] {
        QStringList s = snapshot();
        s.sort();
        return s;
    };
    const QStringList before = sortedSnapshot();
    // Two pixels in from the bottom-right corner takes hold of the resize edge. On a sub-window of
    // 300 by 200 the grab is at 298,198 and the move ends at 268,178; a drag goes from 20,20 to
    // 50,40.
    const QPoint grab = resize ? QPoint(target->width() - 2, target->height() - 2) : QPoint(20, 20);
    const QPoint to = grab + (resize ? QPoint(-30, -20) : QPoint(30, 20));
    // The pointer first arrives without a button, as it does when an operator moves to the spot
    // before pressing.
    mouse(target, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    mouse(target, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, (grab + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // The window must really have moved while the link was up, or finding it in its old place
    // later would prove nothing.
    QVERIFY(target->geometry() != geometryBefore);
    // A resize by the bottom-right corner leaves the top-left corner where it was; a changed
    // position would mean the gesture was taken for a drag.
    if (resize)
        QCOMPARE(target->pos(), geometryBefore.topLeft());
    // What the press sent while the link was up (the window raised) is not what is asked here.
    receivedUpToMarker();

    watch.reset(new DialogWatch);
    const auto dropLink = [this] {
        processor->reply("<linkstate,disconnect>");
        QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 20000));
    };
    if (!afterRelease)
        dropLink();
    mouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    if (afterRelease) {
        // The link is still up at the release, so there is nothing to tell the operator yet.
        QCOMPARE(watch->messages, QStringList());
        dropLink();
        // The click delay ends now.
        if (onCanvas) {
            // The move has to be still waiting when the link drops, or the row would not test the
            // delay. Restarted with zero, the timer fires as soon as events are handled.
            QVERIFY(frame->clickTimer()->isActive());
            frame->clickTimer()->start(0);
            QTRY_VERIFY(!frame->clickTimer()->isActive());
        } else {
            // The same for a CBD sub-window, whose delay is ended by setting its first interval to
            // zero.
            QVERIFY(sub->isMoveCommandPending());
            sub->setTimerIntervals(0, longDelay);
            QTRY_VERIFY(!sub->isMoveCommandPending());
        }
    }
    WorkWinFrame::singleClickDelayMs = clickDelay;
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    watch.reset();
    // On the screen, in the record and in the sorted snapshot the window is back where the press
    // found it.
    QCOMPARE(target->geometry(), geometryBefore);
    QCOMPARE(rect(), rectBefore);
    QCOMPARE(sortedSnapshot(), before);
    QCOMPARE(receivedUpToMarker(), QStringList());
    dropShared();
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, below the class.
QTEST_MAIN(tst_LinkDownControls)
#include "tst_linkdowncontrols.moc"
