#pragma once

#include "app/dialogrunner.h"
#include "app/replies.h"
#include "app/readsync.h"
#include "app/syncanswers.h"
#include "app/wallread.h"
#include "app/wallreader.h"
#include "link/linkstate.h"
#include "link/querysuitablecmd.h"
#include "link/replykeys.h"
#include "link/replyrecords.h"
#include "model/inputinfo.h"
#include "model/modeinfo.h"
#include "model/wallinfo.h"
#include "video/cellpicture.h"
#include "video/previewtiles.h"
#include "widgets/uistyles.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QImage>
#include <QModelIndex>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <functional>

class AnswerWatch;
class BackupFlow;
class EchoPreview;
class InputContextMenu;
class MatrixModel;
class MonitorModel;
class NoticeBoard;
class QDialog;
class QMenu;
class QFileSystemWatcher;
class QTimer;
class QTreeWidgetItem;
class Qlogin;
class RsCreateThread;
class RsMachineThread;
class ScreenPower;
class WorkArea;
class YZKSignalPreview;

struct AVFrame;

namespace Ui {
class Appproject;
}

namespace Rights {
struct Requirement;
}

namespace Replies {
struct Context;
struct Effects;
}

// The main window and the owner of the program's running state: the form, the link threads and
// byte queues, the login, the loaded store, the work-area pages and the timers. One class split
// over files by concern:
//   appproject.cpp            construction, show, close and destruction
//   appproject_dispatch.cpp   the reply dispatcher and its small handlers
//   appproject_replies.cpp    the handlers of the configuration and board replies
//   appproject_link.cpp       connecting and the initial data sync
//   appproject_settings.cpp   "Document/config.ini" and the language choice
//   appproject_chrome.cpp     the frameless window's title bar, edges, buttons and logos
//   appproject_workstate.cpp  the work-area pages, the work state and the wall buttons
//   appproject_zoom.cpp       whole-wall operations, display models, zoom and resolution
//   appproject_inputs.cpp     the input trees, the input context menu and input changes
//   appproject_scenes.cpp     the scene table and its commands; appproject_scenecycle.cpp the cycle
//   appproject_launchers.cpp  the toolbar's dialog launchers and the picture and banner switches
//   appproject_rights.cpp     the tool area fitted to the user's rights
//   appproject_panels.cpp     the data folders and small pieces still to come
//   appproject_screenpower.cpp the display units' power buttons and the protocol file
//   appproject_backup.cpp     backup export and import, the upload, the restart
//   appproject_preview.cpp    the live preview: echo readers, switches, picture routing, tiles
// The read of a wall itself (its facts, course, clocks, the read steps of its answers, its lists,
// asking again, failing and commit) and the refresh buttons' lists are WallReader's
// (app/wallreader.h): the dispatcher hands it every frame, and the window shows what it tells
// and does the canvas's part it asks for.
class Appproject : public QWidget
{
    Q_OBJECT
public:
    explicit Appproject(QWidget *parent = nullptr);
    // Joins any link thread still running; saves nothing.
    ~Appproject() override;

    // Exit code that asks main for a fresh copy of the program.
    static constexpr int kRestartCode = 771;

    // The login was left without logging in: nothing past it was built or loaded.
    bool loginWasCancelled() const { return loginCancelled; }

    // The reply keys the dispatcher knows, in table order.
    static QStringList replyKeys();

    // The toolbar buttons that open a dialog (or only check a right), in table order.
    static QStringList launcherButtons();

    // Runs the toolbar launchers' dialogs; empty runs exec(). Tests answer the dialogs here,
    // set up as they would be on screen.
    DialogRunner launcherRun;

    // Export and import as this window runs them; its hooks take the file dialogs' answers.
    BackupFlow *backupFlow();

    // The live preview's readers and tiles (appproject_preview.cpp).
    EchoPreview *echoReaders() const { return echoPreview; }
    const QList<YZKSignalPreview *> &signalPreviewTiles() const { return previewTiles; }

    // One saved scene's IP-stream assignments, kept across a re-read of the scene list.
    struct SceneStreams
    {
        int number = 0;
        QList<StreamDecInfo> decList;
    };

    // Pacing of the link check and of the data sync (WallReader::Timings).
    using LinkTimings = WallReader::Timings;
    static LinkTimings linkTimings;
    // Slices of replies start at least this far apart once this many in a row came sooner; a
    // drain asked for sooner then waits for the beat.
    static constexpr qint64 kSliceBeatMs = 100;
    static constexpr int kSteadySlices = 4;
    // On the beat the GUI thread spends at most this share of a core, from slice start to slice
    // start, taken over a few beats: what a beat cost beyond its share (a repaint of the whole
    // canvas, a preview swap) is paid over the next kBeatSpread beats, not by one long beat, and
    // the beats' sum stays what the thread's CPU time asks for. A beat lasts up to kLongestBeatMs.
    // Under the thread's budget of a quarter of a core, with room for clicks and timers.
    static constexpr double kBeatCpuShare = 0.22;
    static constexpr qint64 kLongestBeatMs = 1000;
    static constexpr qint64 kBeatSpread = 4;
    // The clock the thread's CPU time since the slice began asks for at kBeatCpuShare.
    static qint64 beatNeedMs(qint64 cpuNs) { return qint64(double(qMax<qint64>(cpuNs, 0)) / 1e6 / kBeatCpuShare); }
    // The beat after a slice for which the thread has used cpuNs since the slice began, with
    // carryMs still owed by the beats before it.
    static qint64 beatAfter(qint64 cpuNs, qint64 carryMs = 0)
    {
        return qBound(kSliceBeatMs, (beatNeedMs(cpuNs) + qMax<qint64>(carryMs, 0)) / kBeatSpread, kLongestBeatMs);
    }
    // What is still owed once a beat that asked for cpuNs, with carryMs owed before it, lasted
    // beatMs; never more than the longest beats after it can pay.
    static qint64 carryAfter(qint64 cpuNs, qint64 carryMs, qint64 beatMs)
    {
        return qBound(qint64(0), beatNeedMs(cpuNs) + qMax<qint64>(carryMs, 0) - beatMs,
                      (kBeatSpread - 1) * kLongestBeatMs);
    }
    // A slice ends, with replies still waiting, once it took what waited when it began (`due`, of
    // which it took `taken`) or used kBeatSliceCpuMs of the thread's CPU time (`cpuMs`) on the
    // beat, however long the clock ran meanwhile (a busy machine makes it wait for a core: a slice
    // of the clock would then apply less than came in the beat, and the box would grow); any other
    // after kSliceMs of the clock (`clockMs`).
    static constexpr qint64 kSliceMs = 20;
    static constexpr qint64 kBeatSliceCpuMs = 100;
    static bool sliceEnds(bool onBeat, int taken, int due, qint64 cpuMs, qint64 clockMs)
    {
        return onBeat ? taken >= due || cpuMs >= kBeatSliceCpuMs : clockMs >= kSliceMs;
    }
    // Replies still waiting are the last of a stream once none came for a beat
    // (`sinceLastPostMs`; `oldestWaitedMs` -1: none waits): a drain takes them at once, each
    // slice as one on the beat, instead of waiting for the beat; the benchmarks' held replies
    // (`holdMs`, app/benchhooks.h) once the oldest has waited that long.
    static bool repliesStopped(qint64 sinceLastPostMs, qint64 oldestWaitedMs, qint64 holdMs)
    {
        return sinceLastPostMs >= kSliceBeatMs && oldestWaitedMs >= qMax<qint64>(holdMs, 0);
    }
    // While replies come on the beat, the windows follow the wall's preview flag at most this
    // often, to its latest state.
    static constexpr qint64 kPreviewSwapMs = 1000;
    // Slices that applied replies since the window was made.
    int replySlices() const { return slicesApplied; }
    // Pauses of a beat in the replies outside a sync: each starts a few quick slices again.
    int replyPauses() const { return quietBeats; }
    // Where the replies paused a beat on their way to the mailbox (a pause needs one).
    quint64 replyGaps() const;
    // When the last slice started, in milliseconds of a monotonic clock (differences only).
    qint64 lastSliceStarted() const { return sliceBeat.isValid() ? sliceBeat.msecsSinceReference() : -1; }
    // Scene replies wait to be written to the scene file.
    bool sceneRepliesPending() const;
    // Local UDP port of the link socket for windows made from now on; 0 takes a free port.
    static quint16 linkLocalPort;

    // Named like form slots but bound by hand (the wall buttons are made at run time, the form
    // has no slider of that name): plain functions, so the form's automatic binding does not
    // look for objects that are not there.
    void on_btnScnWall_Clicked();
    void on_vScrolLeftMenu_sliderMoved(int value);

public slots:
    void thisSoftwareClose();
    int getWorkState();

    // Replies.
    void slotsRecvFromAppServiceData(QString info);
    // Redoes, once, the views that the replies of the slice just handled changed; where a slice
    // ends: link/REPLYPATH.md.
    void finishReplySlice();
    // Hands the waiting replies to the login dialog or the dispatcher, a slice at a time
    // (link/REPLYPATH.md).
    void drainReplies();
    // Compares what the link and the mailbox lost with what was last seen: a new loss is told to
    // the operator once and stays in the status bar until a sync completes without loss.
    void checkReplyLosses();
    void slotsCcsmRecvStrMsg(QString strHex);
    void setReturnBoardAnalysis(QStringList list);
    // One input as the device reports it ("webinputmain").
    void setInputInfo(int inCh, int sub, QString hexName, bool state, int type, int source);

    // Settings.
    void loadConfigInfo();
    void saveConfigInfo();
    void setComboLanguageInit();
    void on_comboLanguage_activated(int index);

    // Data folders.
    void CreateModePreviewFile();
    // Tells the operator, once, which state files could not be read and where their copies are.
    void tellDamagedFiles();

    // Window chrome.
    MouseLocationStyle GetLocationStyle(QPoint point);
    QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);
    void setMouseCursor();
    void showMainWindowInit();
    void on_btnExit_clicked();
    void on_btnMaximize_clicked();
    void on_btnMinimize_clicked();
    void on_btnFullScreen_clicked();
    void on_btnExFullScreen_clicked();

    // Backups and the restart (appproject_backup.cpp).
    void on_btnExportFile_clicked();
    void on_btnFileImport_clicked();
    void fromImportUpToMachine();
    // The close routine, then the end of the event loop with kRestartCode; the software-function
    // dialog's launcher runs it when the user agreed to restart.
    void restartProgram();
    // After the software-function dialog, however it ended: the title, the wall buttons and the
    // input tree follow what it stored.
    void followSoftFunction();

    // Work states and pages.
    void setCurWorkState(int state, bool click);
    void setSpliceBtnBorder(int state);
    void setLeftWidgetState(LeftWidgetStyle style, bool click);
    void setWorkSpaceInit();
    void setMonitorSpaceInit();
    void setMatrixSpaceInit();
    void setGroupBoxScreenWallInit();
    void setNewWorkSpace(int wall);
    void on_btnSpliceInput_clicked();
    void on_btnSpliceMode_clicked();
    void on_btnLoadMode_clicked();
    void on_btnSplicePreview_clicked();
    void on_btnShowMonitSpace_clicked();

    // Whole-wall operations, display models, zoom and the output resolution.
    void on_btnNewWindow_clicked();
    void on_btnRefresh_clicked();
    void on_btnAllWinLock_clicked();
    void on_btnAllWinUnlock_clicked();
    void on_btnStraightModel_clicked();
    void on_btnOpenWinModel_clicked();
    void on_btnLarge_clicked();
    void on_btnSmall_clicked();
    void setWorkAreaScroll(int x, int y, int width, int height);
    void on_horizontalScrollBar_valueChanged(int value);
    void on_verticalScrollBar_valueChanged(int value);
    void slot_defaultChIndex(QRect param, bool click);
    void slot_setCleanAllWin();
    void setResolutionInit();
    // The resolution box shows the row the current wall's record holds: the one place that sets it.
    void showStoredResolution();
    void on_cmbResolution_activated(int index);

    // Input panels.
    void setSpliceInputInit();
    // The input tree brought in line with the store: only rows that changed are touched (the
    // whole tree is rebuilt while CBD channel sharing is on, whose fill sends commands).
    void refreshSpliceInput();
    void setMatrixInputInit();
    void setSpliceIPCameraInit();
    // Shows the camera tree where it belongs: on the input page of a wall with IP-stream inputs.
    void placeCameraTree();
    // What follows a fill or refresh of the input tree: the camera tree placed after it and,
    // on a wall with preview, the rows' preview tiles.
    void afterSpliceInputFill();
    // Gives the shown camera tree its height in the splitter under the input tree: the height the
    // operator last dragged it to while open, within the tree's maximum.
    void sizeCameraTree();
    int getInputTypeCount(int kind);
    void setTreeWidgetItem(QString groupName, int kind);
    QString getPreviewInputIndex(int input);
    void on_SpliceIPCamera_expanded(QModelIndex index);
    void on_SpliceIPCamera_collapsed(QModelIndex index);
    void on_SpliceInput_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_MatrixInput_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_SpliceInput_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_MatrixInput_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_SpliceInput_itemClicked(QTreeWidgetItem *item, int column);

    // The input context menu and input changes.
    void on_SpliceInput_customContextMenuRequested(QPoint pos);
    void setCurSelectAction(QMenu *menu);
    void setADCChange();
    void setAutoChange();
    void setOSDChange();
    void setInputOSD(InputOsdInfo osd, int kind);
    void setSizeChange();
    void setInputWinSize(QRect rect);
    void setInputConSize(QRect rect);
    void setEDIDChange();
    void setInputBoardSplit();
    void setInputBoardNetwork();
    void on_SpliceInput_itemChanged(QTreeWidgetItem *item, int column);
    void on_MatrixInput_itemChanged(QTreeWidgetItem *item, int column);

    // IP-stream input channels.
    void on_btnOnvif_clicked();
    void slotsIPStreamInputChs(QList<InputInfo> inputs);

    // The scene table and its commands (appproject_scenes.cpp).
    void setSpliceModeInit();
    void setMonitorModeInit();
    void setMatrixModeInit();
    void on_btnSaveMode_clicked();
    void loadMode();
    void changeNameEvent();
    void deleteMode();
    void showSplicePreview();
    void showMonitorPreview();
    void showMatrixPreview();
    // Scene cycle and scene management (appproject_scenecycle.cpp).
    void on_btnModePolling_clicked();
    void on_btnModifyMode_clicked();
    void slotCirculatingMode(int number);
    void setAppVisible();
    void getOneFrame(QImage image, int index);
    void signalPreScrollValue(int value);

    // Toolbar launchers; the picture and banner switches (appproject_launchers.cpp).
    void on_btnBackPicture_clicked();
    void on_btnBannerConfig_clicked();
    void on_btnCBDConfig_clicked();
    void on_btnCFGInput_clicked();
    void on_btnColorAdjust_clicked();
    void on_btnColorAdjust_2_clicked();
    void on_btnCreateMode_clicked();
    void on_btnCusResolution_clicked();
    void on_btnEDID_clicked();
    void on_btnFusion_RH_clicked();
    void on_btnFusion_clicked();
    void on_btnLEDSyncLock_clicked();
    void on_btnReturnBoardInfo_clicked();
    void on_btnScreenTagging_clicked();
    void on_btnShield_clicked();
    void on_btnSpliceConfig_clicked();
    void on_btnSpliceSetting_clicked();
    void on_btnStreamPreview_clicked();
    void on_btnSwitchStation_clicked();
    void on_btnThroughFog_clicked();
    void on_btnUserManagement_clicked();
    void on_btnAbout_clicked();
    void on_btnFunction_clicked();
    void on_btnCommunication_clicked();
    void on_btnBackpicOpen_clicked();
    void on_btnBackpicClose_clicked();
    void on_btnOsdOpen_clicked();
    void on_btnOsdClose_clicked();

    // What the launched dialogs are connected to (the work-state and canvas slots above too).
    void slot_setOpenGLOrCLose();

    // Live preview (appproject_preview.cpp).
    void on_btnEcho_clicked(bool checked);
    void on_btnPreview_clicked(bool checked);
    void on_btnPrevEchoConfig_clicked();
    void startEchoPreview();
    void slot_GetStreamImageFrame(CellPicture picture, int board, int subChannel, int input);
    void setSpliceInputPreviewInit();

    // Connecting (appproject_link.cpp).
    void on_btnNetwork_clicked();
    void on_btnSerialport_clicked();
    void on_btnDisconnect_clicked();
    void slot_setScnWallSync();

    // The data sync and the single queries of the refresh buttons.
    void showWaitingDialog(QString text);
    void on_pbtnUpdateWallInfo_clicked();
    void on_pbtnUpdateCh_clicked();
    void on_pbtnUpdateModel_clicked();
    void on_pbtnUpdateWin_clicked();

    // Timer slots.
    void setConnState();
    void timer_queryDevInfo();
    void timer_queryInputMainInfo();
    void slogSetModePreview();
    void slogSetCanLMode();
    void slotRightMenuDelayShow();
    void sendIntervalTimer();
    void checkSerialState();

    // Display-unit power (appproject_screenpower.cpp).
    void on_btnSpliceOpen_clicked();
    void on_btnSpliceClose_clicked();
    void on_btnScnOpenClose_clicked();
    void sendSingleScnCmd(int screen, bool on);
    void sendSingleScnExpandCmd(int screen, int spare);
    void setScreenControlCMD(QString command);
    void setScreenSerialInit();

signals:
    void WorkAreaSizeInit();
    void readOneFrame(QImage image, int index);
    void setTotalChannels(QStringList list);
    // A "matrix" reply that was not taken (its totals out of range or unreadable).
    void refusedTotalChannels(QStringList list);
    void updataReturnInfo(QStringList list);
    void updataOutputDDC(int output, QStringList list);
    void sigMainSetLinkState();
    void sgn_finishSyncDevInfo();
    void sgn_eSerialConnectSuccess();
    void sgn_scnSyncComplete();
    // The processor made another splice wall current; the canvas shows it.
    void processorNamedWall(int wall);
    void sigReMachineUDPSocket();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class tst_Appproject;
    friend class tst_ReadDrop;
    friend class tst_Dispatch;
    friend class tst_LinkSync;
    friend class tst_SyncEndToEnd;
    friend class tst_AppprojectInputs;
    friend class tst_ReplyDispatch;
    friend class tst_Chrome;
    friend class tst_WorkState;
    friend class tst_Zoom;
    friend class tst_Launchers;
    friend class tst_SceneTable;
    friend class tst_WallRead;

    // One row of the scene table: number, name, position in its store's list.
    struct SceneRow
    {
        int number;
        QString name;
        int position;
    };
    void fillSceneTable(const QList<SceneRow> &rows, int count, bool splice);
    // Whether the table already holds these rows of a splice wall, each in its place.
    bool sceneTableHolds(const QList<SceneRow> &rows, int count, bool splice) const;
    // The sender's object name "<number>_<position>", part `part`; -1 when it is not a row's.
    int senderRowPart(int part) const;
    friend class tst_SceneCycle;

    // The dispatcher's table, the rows of link/replykeys.def with their handlers: each key's entry
    // runs the key's link parser on the fields after the key and applies the record it accepts.
    using ReplyEntryPoint = void (Appproject::*)(const QStringList &fields);
    struct ReplyEntry
    {
        const char *key;
        ReplyEntryPoint run;
    };
    static const ReplyEntry replyTable[];
    static const ReplyEntry *replyEntry(const QString &key);
    // The entry of the row `row` of ReplyKeys: both tables hold the rows in the same order.
    static const ReplyEntry &replyEntry(const ReplyKeys::Key &row);
    template <auto Parse, auto Apply>
    void parseThenApply(const QStringList &fields);
    // The same for the store's replies: the handler of app/replies*.cpp, then its effects.
    template <auto Parse, auto Handle>
    void parseThenHandle(const QStringList &fields);
    // Each frame goes to the reader, which hands what is not its own to the frame's handler.
    void dispatchFrame(const QString &key, const QStringList &fields);
    // Adds what `e` asks of the views to `v`.
    static void mergeViews(Replies::Effects &v, const Replies::Effects &e);

    // The window's own appliers; the store's replies go to the handlers of app/replies*.cpp.
    void replyTemperature(const Reply::Temperature &r);
    void replyLinkState(const Reply::LinkStateRecord &r);
    void replyWinState(const Reply::WinState &r);
    void replyWinId(const Reply::WinId &r);
    void replyWinInfo(const Reply::WinInfo &r);
    void replyInputState(const Reply::InputState &r);
    void replyWebUserPanel(const Reply::WebUserPanel &r);
    void replyWebScreenCtrl(const Reply::WebScreenCtrl &r);
    void replyWebCurrenSplit(const Reply::WebCurrenSplit &r);
    // The wall count and current wall (Replies::webSplitNum).
    void replyWebSplitNum(const Reply::WebSplitNum &r);
    void replyWebMode(const Reply::WebMode &r);
    void replyWinData(const Reply::WinData &r);
    void replyMatrix(const QStringList &fields);
    // "webmode" replies wait here, one per wall and scene number; the scene lists, the scene
    // file and the scene table take them once per burst (after a pause of kSceneBurstQuietMs,
    // or every kSceneBurstMaxMs of a long one).
    static constexpr int kSceneBurstQuietMs = 200;
    static constexpr int kSceneBurstMaxMs = 2000;
    QTimer *sceneReplyTimer = nullptr;
    QElapsedTimer sceneReplyBurst;
    QList<QPair<int, ModeInfo>> pendingScenes; // (wall, scene), in order of arrival
    bool sceneTablePending = false;
    void flushSceneReplies();
    // Empties the canvas wall's scene list with the replies waiting for it, and removes the
    // pictures no scene names then; the replies of other walls stay for their own walls.
    void clearCanvasScenes();

    // Connecting and the data sync (appproject_link.cpp).
    void showLinkIndicators(LinkState kind);
    // The status bar while queries go unanswered, and back to the link's look after an answer.
    void showProcessorSilence(bool silent);
    // While the processor shows silent it is asked at the link check's pace: its answer ends the
    // silence and starts a read owed.
    void checkSilentLink();
    // The status bar as LinkReach has it.
    void showLinkCondition();
    // A link check sent (or settled): the status bar shows it while it is unanswered.
    void setLinkAwaiting(bool awaiting);
    // Every link check goes this way: the connect buttons and the login (Timed: the check has its
    // own time, connStateTimer), a wall press and a dialog closing (Untimed: the watch over the
    // processor's answers judges it, as any query). Any answer the processor gives meanwhile
    // proves the link up (noteLinkAnswer): the check's own answer may queue behind others.
    enum class LinkCheck { Timed, Untimed };
    void sendLinkCheck(LinkState kind, LinkCheck how);
    // A frame of `key` from the processor, seen while a link check is owed its answer.
    void noteLinkAnswer(const QString &key);
    void showNotice(const QString &title, const QString &text);
    // Whether the link socket holds its local port; when another program holds it, the
    // operator is told at once and the link shows as down.
    bool linkSocketReady();
    // After a dialog changed the link outside the window: the buttons and the status bar show
    // the link as down unless it is still the confirmed one.
    void followLinkState();
    void startDataSync();
    // A read taken (WallReader::commit): before it is written the canvas notes what the operator
    // wrote since the read's reports (a window written after its last report stays as the canvas
    // holds it); each frame runs its handler, the effects it asks of the views held; once
    // written, the views follow the store and the canvas takes the windows reported.
    void noteCanvasBeforeWrite(const WallReader::Taken &read);
    void applyReadFrame(int wall, const WallRead::Frame &frame);
    void showWrittenRead(const WallReader::Taken &read);
    struct ReadWriting
    {
        Replies::Effects views;
        QStringList screenPorts;
        bool needConfig = false;
        QSet<int> newerWindows;
        StoreWinList keptWindows;
        QHash<int, bool> heldStates;
    };
    ReadWriting readWriting;
    void openSyncWaitBox();
    // The wait box says which wall is read and how many of the answers known so far came.
    void showReadProgress();
    void endDataSync(const char *line);
    // The reader's sync ended: the link check it answered is settled and its wait box closes.
    void syncEnded(const char *line);
    // A sync that gave up for want of answers is owed: the next thing the processor sends on a
    // link still chosen starts it again.
    void resumeOwedSync();
    // The window's state the configuration handlers read, and what they ask of the window.
    Replies::Context replyContext() const;
    void applyReplyEffects(const Replies::Effects &e);
    // The notices replies ask for: one open at a time, none holding back the replies.
    NoticeBoard *notices = nullptr;
    // What replies changed in the views, redone by finishReplySlice.
    struct ViewRefresh
    {
        bool inputTree = false;
        bool wallButtons = false;
        int canvasWall = -1;     // >= 0: the canvas takes the stored record of this wall
        bool previewPool = false;
    };
    ViewRefresh viewRefresh;
    bool viewRefreshPosted = false;
    // Notes a refresh and makes sure a finishReplySlice follows.
    void refreshLater();
    // The canvas takes the wall record now, when a refresh of it waits.
    void flushCanvasRefresh();
    // Set by a new picture of the device: the next canvas refresh drops the windows shown.
    bool canvasFromStore = false;
    // How the work state changes: shown again, clicked by the operator (the wall left is saved,
    // here and on the processor), or named by the processor.
    enum class WallSwitch { Shown, Clicked, Named };
    void switchWorkState(int state, WallSwitch how);
    // The processor made another splice wall current on its own, outside a sync: the wall left
    // keeps the canvas's windows, the canvas shows the named wall as the store last read it and
    // its windows are read again.
    void showWallNamedByProcessor(int wall);
    // Starts a sync (queries only) over a confirmed link that is up; false when none started.
    bool syncProcessorChange();
    // Serial ports this machine lists, by name and by path: listed once, and again when a reply
    // names a port the list lacks and a device came or went in /dev since (without a watch on
    // /dev, at most once a second). Dialogs list the ports themselves.
    QStringList serialPortsKnowing(const QString &port);
    QStringList knownSerialPorts;
    QElapsedTimer serialPortsAge;
    QFileSystemWatcher *deviceWatch = nullptr;
    bool devicesChanged = false;
    int serialListerSeen = -1;
    // Display-unit ports the processor named that this computer cannot open: each told once;
    // those named while the notice is up join it.
    QStringList toldScreenPorts;
    QStringList screenPortsInNotice;
    QString screenPortNotice() const;

    void startLinkThreads();
    bool runLogin();
    void buildForm();
    void loadStoredState();
    void createTimers();
    void initToolButtons();

    // After splice scene `number` of the current wall was recalled: the external matrix's scene
    // of the same number when its scenes are bound to this wall.
    void recallBoundMatrixScene(int number);
    // Tells the operator that a page's scene file cannot be read and is kept as it is.
    void showSceneFileUnreadable(const QString &path);

    // Clears the stored wall's recalled-scene flag before its windows change.
    void clearSceneFlag();
    // Gives the canvas a new geometry and shows where it then lies.
    void zoomWorkArea(const QRect &geometry);
    void stopLinkThreads();
    void showImportedWall();

    // Launchers (appproject_launchers.cpp): one table row per button.
    struct Launcher;
    static const QList<Launcher> &launcherTable();
    template <typename Dialog>
    static Launcher uploadLauncher(const char *button, const Rights::Requirement &right);
    void runLauncher(const char *button);
    // Live preview (appproject_preview.cpp).
    // Makes up to `most` of the missing tiles.
    void createPreviewTiles(int most = PreviewTiles::kTileCount);
    // Makes the missing tiles a few at a time while the program is idle, then lays them out.
    void createPreviewTilesWhenIdle();
    bool tilesPosted = false;
    // The tiles of the current wall's inputs on the "Signal Preview" page, or none when the
    // wall has no live preview.
    void showWallTiles();
    void createEchoReaders();
    void showTileFrame(AVFrame *frame, int input, int capHStart, int capVStart, int capWidth, int capHeight);
    void runPrevEchoConfig();
    void followPreviewBoards();
    void stopEchoReaders();
    // The picture's or banner's pair of switches as the last press of either found them
    // (open checked, close checked): a refused click puts them back.
    QPair<bool, bool> switchMarksAtPress;
    // The operator's picture and banner switches of the wall shown, on the canvas and in the store.
    void setPictureShown(bool shown);
    void setBannerShown(bool shown);
    // The steps after a dialog that changed the wall.
    void refreshAfterOverlayDialog();
    // The picture and banner switches show the record's flags.
    void showOverlaySwitches(const WallInfo &wall);
    // The picture's and the banner's tools on the ribbon, as the wall's modes have them.
    void showOverlayTools(const WallInfo &wall);
    void reloadWallAfterDialog();
    // Moves what sits after the splice walls by position to a wall count a dialog changed.
    void followWallCount();
    void restoreAfterOutputConfig();
    // The number of splice walls when the wall configuration or the Function dialog opened:
    // either may change them.
    int wallsBeforeDialog = 0;

    Ui::Appproject *ui;

    bool mousePressed = false;
    int borderWidth = 6;
    MouseLocationStyle locationStyle = LocationInside;
    QPoint dragOffset;

    MonitorModel *monitorModel = nullptr;
    MatrixModel *matrixModel = nullptr;
    QList<YZKSignalPreview *> previewTiles;
    EchoPreview *echoPreview = nullptr;
    WorkArea *workArea = nullptr;

    int workState = 0;
    LeftWidgetStyle leftWidgetState = SystemChannel;
    // The input context menu: the channel it acts on and its lock-out after a split change.
    InputContextMenu *inputMenu = nullptr;
    bool spliceInputFilling = false;
    // The open camera tree's height in the source page's splitter; 0 until the operator drags it.
    int cameraTreeHeight = 0;
    bool matrixInputFilling = false;

    // Display-unit power: the sequence, its timers and the screen-control port.
    ScreenPower *screenPower = nullptr;
    // Writes the default protocol file when needed; tells the operator when an unreadable one
    // was kept aside.
    void createScreenCtrlFile();

    int curPlayerMID = 0;

    // Link.
    QTimer *connStateTimer = nullptr;
    // A link check went and the processor has not said what the link is since.
    bool linkCheckOwed = false;
    // The link went down while the processor still owed answers: they come ahead of the next
    // check's answer.
    bool answersOwedAtDrop = false;
    AnswerWatch *answerWatch = nullptr;
    QTimer *silentLinkTimer = nullptr;
    // True when the processor can take the operator's action, or the action is local (the
    // demonstration, centralised control); false, once the operator was told, while the chosen
    // link is down (LinkReach). `where` names the action in the log.
    bool processorActionAllowed(const char *where);
    // Whether a scene saved on `wall` reaches what keeps it (told when not).
    bool sceneSaveAllowed(int wall);
    // False, after telling the operator, when another wall is shown than `wall`.
    bool sceneWallStillShown(int wall, const QString &openedOn);
    // Wall or page `wall` by its name in the language shown.
    static QString shownWallName(int wall);
    // Whether the display units' commands of `info` for splice wall `wall` can go: this
    // computer's port, or the processor's gate above while the processor stands on `wall`.
    bool screenPowerReachable(const ScreenCtrlInfo &info, int wall, const char *where);
    // A cycle's scene `number` of `wall`, recalled while the processor stands on that wall; false
    // when refused (told), so that the cycle stops.
    bool recallCycledScene(int wall, int number);
    QThread pumpHostThread;
    RsCreateThread *replyPump = nullptr;
    QThread socketThread;
    RsMachineThread *linkLoop = nullptr;
    bool linkStopped = false;
    // A drain is queued while replies wait behind the one in hand (link/REPLYPATH.md).
    bool drainQueued = false;
    QElapsedTimer sliceBeat;
    qint64 sliceCpuNs = -1; // the thread's CPU time when the last slice began
    qint64 beatCarryMs = 0; // clock owed by the beats so far (beatAfter)
    qint64 beatNow() const;
    bool repliesStoppedNow() const;
    QTimer *drainBeat = nullptr;
    bool drainOnBeat = false; // the drain running was started by the beat
    int slicesApplied = 0;
    int quickSlices = 0;
    int quietBeats = 0;         // times the replies paused a beat outside a sync
    bool sliceEmptiedBox = true; // the last slice left the mailbox empty
    // Whether the processor keeps reporting on its own (replies applied on the beat).
    bool repliesOnBeat() const { return !reader.isRunning() && quickSlices >= kSteadySlices; }
    // On the beat, and the replies still come or wait to be taken.
    bool repliesGoOn() const;
    // The windows and preview tiles follow the wall's preview flag; on the beat, at most once
    // every kPreviewSwapMs.
    void followPreviewFlag();
    // The panel's and ribbon's preview controls, shown while the wall has live preview.
    void showPreviewControls(const WallInfo &wall);
    QElapsedTimer previewSwapped;
    QTimer *previewSwapHold = nullptr;
    // Replies lost on the way in (link and mailbox), as last seen, and at the start of the sync.
    quint64 replyLossesSeen = 0;
    quint64 replyLossesAtSync = 0;
    bool replyLossShown = false; // told, and in the status bar until a sync completes whole
    quint64 replyLossTotal() const;
    void showReplyLossState();

    // The read of a wall and the refresh of its lists: the window shows what the reader's
    // signals tell and does the canvas's part it asks for.
    WallReader reader;
    // The decoders of the read wall's scenes when the processor named it, given back to the
    // scenes its replies list while that read runs.
    QList<SceneStreams> savedSceneStreams;
    int savedSceneStreamsWall = -1; // the wall savedSceneStreams belong to
    void keepSceneStreams(int wall);
    // The wall's scene list after `reported`, the processor's list of it asked when the wall held
    // `asked` (SceneMerge::merge); what the client holds of a scene left out is set aside.
    void mergeReportedScenes(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &reported);
    // While a read's gathered frames are written, the effects their handlers ask for wait here.
    QList<Replies::Effects> *heldEffects = nullptr;
    // The wall whose read is written (the handlers' wall shown); -1 outside.
    int replayWall = -1;
    // The wall a reply that names none is filed under: the wall read while its frames are
    // written, the wall shown otherwise.
    int replyWall() const { return replayWall >= 0 ? replayWall : workState; }
    // What only the client holds of scenes a read did not list.
    SetAsideScenes setAsideScenes;
    // The window's side of the reader: what it knows of the canvas, and what it shows on the
    // reader's signals.
    void connectReader();
    // The sync's wait box while it stands.
    QPointer<QWidget> syncWaitBox;
    // The operator closed the wait box of the read under way or owed: it stays closed until
    // that read ends or another press starts one.
    bool syncWaitBoxDismissed = false;
    QList<InputInfo> savedInputList;
    int savedInputWall = -1; // the wall savedInputList belongs to

    // Login and show.
    Qlogin *loginDialog = nullptr;
    bool firstShow = true;
    bool loginCancelled = false;

    // Scene preview.
    QTimer *modePreviewTimer = nullptr;
    QTimer *canLModeTimer = nullptr;
    int previewModeIndex = -1;

    bool echoSwitch = false;
    bool previewSwitch = false;
    bool monitorSpaceShown = false;
    bool previewFlagChanged = false;

    BackupFlow *backup = nullptr;
};
