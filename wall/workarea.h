#pragma once

#include "link/replyrecords.h"
#include "link/walldoor.h"
#include "model/modeinfo.h"
#include "model/wallinfo.h"
#include "widgets/namefontfit.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

struct AVFrame;
#include <QMouseEvent>
class WorkWinFrame;
class WorkWinGroup;
class WorkWinVirtual;

namespace Ui {
class WorkArea;
}

// The scaled picture of the current wall: its outline and screens, a fixed pool of window
// widgets and group frames that are shown, hidden and placed, the rubber band that asks for a
// new window, the wheel zoom and the answer to the processor's window states. Wall pixels are
// the master coordinates; canvas positions are derived from them on every geometry pass.
//
// The implementation is split by concern: workarea.cpp (construction, pool, wall record),
// workarea_windows.cpp (operations on the windows, the window-state reply), workarea_open.cpp
// (opening windows, filling the wall, drops, the window-list reply), workarea_view.cpp (geometry, painting, zoom, rubber
// band), workarea_scenes.cpp (the scene lists of all walls).
class WorkArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWindowCount = 144;
    static constexpr int kLiveWindowCount = 64; // live-preview windows when the wall has them
    static constexpr int kGroupCount = 72;
    // Scenes of one wall are numbered 1 to this.
    static constexpr int kMaxScenes = 32;

    explicit WorkArea(QWidget *parent = nullptr);
    ~WorkArea() override;

    // What the windows read of the canvas.
    QRect getWorkAreaRect() const { return workAreaRect; }
    const WallInfo &getWallInfo() const { return workinfo; }
    QVector<QRect> getScreenRects() const { return screenRects; }
    // A screen's number as the canvas draws it: its plate inside the screen and its font size.
    // Screens too small for a readable number carry none (their tool tip names them).
    struct ScreenLabel
    {
        int screen = 0;
        QRect box;
        int pixels = 0;
    };
    static constexpr int kScreenLabelPixels = 20;
    static constexpr int kMinScreenLabelPixels = 9;
    // Pixels of the number's plate left and right of the digits.
    static constexpr int kScreenLabelMargin = 1;
    QVector<ScreenLabel> screenLabels() const;
    // Screen k's label; false when it carries none.
    bool screenLabel(int k, ScreenLabel *label) const;
    // The numbers' font at `pixels`: one family whatever the language and its skin font, so a
    // number fits its screen by the screen's size alone.
    static QFont screenLabelFont(int pixels);
    // The screens of the wall in wall pixels, in record order (columns x rows of them).
    QList<QRect> wallScreenRects() const;
    QSize wallSize() const;

    // Window widgets and group frames among the direct children, in child order.
    QList<WorkWinFrame *> windowList(bool visibleOnly) const;
    QList<WorkWinGroup *> groupList(bool visibleOnly) const;
    // The visible windows with their CBD sub-windows, in child order.
    StoreWinList storedWindows() const;
    // The windows numbered in `named`, as the canvas shows them, written into the store's
    // window list of the wall in their places; the other stored windows stay as they are.
    void storeWindowsNamed(const QSet<int> &named);

    // The wall record.
    void setWallInfoInit(WallInfo wall);
    // Whether the canvas was drawn from a wall record: before that its windows are nobody's.
    bool showsRecord() const { return recordShown; }
    // Takes the record with the windows the canvas shows (the record's own are not read);
    // rebuilds only when it lays out another wall. Returns whether it rebuilt.
    bool refreshWallInfo(WallInfo wall);
    void saveWorkWinInfo();
    void setWorkWinInit(bool clean);
    void setBackpicInfo(const BackpicInfo &info);
    void setBackpicState(bool shown);
    void setBannerInfo(const BannerInfo &info);
    void setBannerState(bool shown);
    // The banner and background picture of `wall`, which the canvas only holds.
    void setOverlays(const WallInfo &wall);
    void setScreenCtrlInfo(const ScreenCtrlInfo &info);
    void setWallName(const QString &name);
    // Keeps the copy's enabled flag in line with the store, which saveWorkWinInfo writes back.
    void setWallActive(bool active) { workinfo.active = active; }
    // Whether the wall shows a recalled scene unchanged; written back with the windows.
    void setRecalledSceneShown(bool shown) { workinfo.wallFlagC = shown; }

    // Operations on every window.
    void setCleanAllWin(bool sendReset);
    // Closes the windows without sending, but those numbered in `kept` and the groups that hold
    // one of them.
    void closeWindowsExcept(const QSet<int> &kept);
    // Without sending: each window of `windows` shown as it was stored, on top, in its order (a
    // window of its number in its place); a window numbered in `closed` and not in `windows` closed.
    void putBackWindows(const StoreWinList &windows, const QSet<int> &closed);
    void setCloseAllWin();
    void setAllWinLock();
    void setAllWinUnlock();
    void setAllWinLayout();
    void setWorkAreaWinUpdate();
    void setStraightModelWin();
    void setSignalFrame(AVFrame *frame, int channel, int capHStart, int capVStart, int capWidth,
                        int capHeight);
    void setSignalImage(QImage image, int channel);
    void clearSignalFrame();

    // The "winstate" reply: marks the shown windows of the numbers it names.
    void setWinStateInfo(const Reply::WinState &state);
    // The state of each shown window by number, and one shown window's state set (nothing moves).
    QHash<int, bool> windowStates() const;
    void setWindowActive(int winId, bool active);

    // Pause of the wall fill after each 64 windows (milliseconds); tests replace it.
    static std::function<void(int)> fillPause;
    static constexpr int kFillBatch = 64;
    static constexpr int kFillPauseMs = 2000;

    // Asks the main window for a new window over a canvas rectangle.
    void setMy_WinPar(QRect canvasRect, bool click);
    // Opens a window of input `channel` (the default channel when negative) over a canvas
    // rectangle, numbered with the smallest free number, and sends its open command.
    void setMy_ChWinPar(int channel, int second, QRect canvasRect, bool click);
    // Closes the visible windows and asks for one window per screen.
    void setMy_ScreenWinPar();
    // Clears the wall and asks for windows by the split settings, bracketed by the intercept.
    void setMy_SplitWinPar();
    // The smallest number from `start` up that no visible window carries.
    int findFreeWinIndex(int start) const;
    // The first marked input of the current wall; the first input when none is marked; -1 for
    // a wall without inputs.
    int getDefaultChIndex() const;
    // Opens a window from the processor's window list; the open command only when `send`.
    void setMy_DataWinPar(QRect wallRect, int winId, int input, int spare, bool send);
    // The "windata" reply: opens or moves the window it names; the open command only when
    // `send` (group members always send theirs).
    void setSplitWinInfo(const Reply::WinData &win, int send = 0);
    // Stacks the windows listed in the order listed, a window listed twice where it stands last;
    // windows not listed keep their places below them.
    void stackInListOrder(const QList<Reply::WinData> &listed);

    // True when the processor can take the operator's action or it is local (LinkReach), on the
    // wall shown (WallDoor); false while the chosen link is down or the processor stands on
    // another wall, the operator told of it when `tell`.
    bool allowsProcessorAction(bool tell = true) const;
    // The commands sent while the result stands are made for the wall shown.
    WallDoor::Made madeHere() const;
    // The wall rectangles of the windows numbered `ids` on the canvas, and putting such
    // rectangles back without sending anything (a group's drag the link did not carry).
    QList<QPair<int, QRect>> windowRects(const QList<int> &ids) const;
    void putBackWindowRects(const QList<QPair<int, QRect>> &rects);

    // The height of the main window's signal-preview area and an offset, kept for the canvas.
    void setScrollAreaHeight(int height, int offset);

    // Scene lists, one per wall record; the current wall's is the one of `workinfo`.
    int getModeListCount();
    ModeInfo getModeList(int index) const;
    QList<QList<ModeInfo>> getWallModeList() const { return wallmodelist; }
    QString getModeName(int index) const;
    int findModeIndex(int start) const;
    bool hasModeNumber(int number) const;
    void setModelListAdd(const ModeInfo &mode);
    void setModelListClear();
    void setImportModelListClear();
    // Takes the scene lists of an accepted backup import for every wall and writes the file.
    void setImportWallModeList(const QList<QList<ModeInfo>> &lists);
    // Saves the canvas as scene `number`; asks before replacing one. False when nothing was saved.
    bool saveMode(int number, const QString &name);
    void loadMode(int number);
    void deleteMode(int number);
    void setModelListName(int index, const QString &name);
    QString getModelPreview(int number);
    void setModelPreview(int number, const QString &path);
    // The picture of the canvas, under the name ScenePictures gives scene `number` of this wall
    // ("/AppInfo/Snapshoot/<wall>_<number>.png" while no other scene holds it); that name, empty
    // when it could not be saved.
    QString saveModelPreviewPic(int number);
    // Re-reads the scene file; false (lists unchanged) when it is missing, short or foreign.
    bool loadModeFile();
    // The scene file could not be read (damaged) and has not been read whole since: the walls'
    // scene lists are not known, whatever they hold now.
    bool sceneListsUnknown() const { return sceneListsUnread; }
    // How often the windows moved into widgets of the other kind since the canvas was made.
    int poolSwaps() const { return swaps; }
    // Whether the pool's first windows are live ones (the preview flag the windows follow).
    bool livePool() const { return poolLive; }
    // Whether the windows of the other kind are all made and set aside.
    bool otherKindMade() const { return keptWindows.size() >= kLiveWindowCount; }

public slots:
    void setWorkAreaSizeInit();
    QRect getWinSize(QRect canvasRect);
    QRect getWinGeometrySize(QRect wallRect);
    // Empties the canvas and fits the pool to the wall's preview flag: only the first
    // kLiveWindowCount windows differ, and they swap with those kept aside from the last change.
    void slotSetWorkWinRecreate();
    void setWinSaveInputName(QString name, int input, int subCh);
    // The windows of `input` show its stored name, when the canvas shows wall `wall`.
    void showInputName(int wall, int input);
    void slotIModeInfoUpdate(int input);
    // Opens a window of output group `group` (1 to 72) and sends its open command.
    void setMy_GroupWinPar(QRect wallRect, int winId, int input, int group);
    // A window changed while a recalled scene is shown: re-save that scene.
    void needSaveMode(int number);

    // Output groups. A window's menu asks for a group of two (mode 0) or four (mode 1) cells
    // over the half-screen lines around it.
    void slotSetOutputWindowGroup(WindowInfo window, int mode);
    // A window of the processor's window list that belongs to group `group` (1 to 72): its
    // frame takes the window in, or a free frame becomes that group.
    void setWindowGroupSize(int group, int winId, QRect rect);
    // A wall rectangle widened to the half-screen lines around it.
    QRect getWinGroupAdjustRect(QRect rect);
    // Cell k of a group rectangle of mode m (wall pixels).
    QRect getGroupItemWinSize(QRect rect, int k, int m);
    // Counts up from `origin` while a visible frame carries the next number; the number reached
    // plus one is the next free group number.
    int fineWinGroupIndex(int origin);
    // The frames' signals, applied to the window of each listed id.
    void slotSetTopChange(QList<int> ids);
    void slotSetWindowMove(QList<int> ids, QRect rect);
    void slotSetMouseRelease(QList<int> ids);
    void slotSetSwitchChannel(QList<int> ids, QList<int> inputs);
    void slotSetChangeSize(QList<int> ids, QRect rect);
    void slotSetWindowGroupClose(QList<int> ids);

signals:
    void sendCBDstate();
    void setMouseState();
    void sgn_WinPar(QRect canvasRect, bool click);
    void workAreaScroll(int x, int y, int width, int height);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The first showing (under the main window's skin) polishes the pool once the program is
    // idle, so that the first scene shows windows that already have their final look.
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void on_clearScreen_clicked();
    // Mouse events a window hands on, in the window's coordinates.
    void slotWindowMousePress(QMouseEvent *event);
    void slotWindowMouseMove(QMouseEvent *event);
    void slotWindowMouseRelease(QMouseEvent *event);

private:
    // Name measurements shared by the pool's windows.
    NameFontFit nameFit;

    // Geometry passes.
    void setWorkAreaRect();
    void setScreenRectInit();
    void setWorkWinResize();
    void setWorkWinGroupResize();
    void runGeometryPasses();

    // Pools.
    void createWindowPool();
    WorkWinFrame *makeWindow(bool live);
    // Whether the pool holds the live-preview windows; the windows of the other kind that a
    // preview-flag change took out wait in `keptWindows` (hidden children, not in the pool) for
    // the next change.
    bool poolLive = false;
    int swaps = 0;
    QSet<WorkWinFrame *> keptWindows;
    void createGroupPool();
    void polishPoolWhenIdle();
    bool poolPolishPosted = false;
    // Makes the windows of the other kind that the next preview-flag change takes in, set aside
    // ahead, so that the change only moves windows.
    void makeOtherKindWhenIdle();
    bool otherKindPosted = false;

    // What the windows changed before the next paint (a window's old and new place, a restacked
    // window's place) is marked for it in a few rectangles, each the bound of the places that
    // fell near it: a place inside one is a test for Qt, not a union, and the paint covers what
    // changed, not the whole canvas. Qt's own union of every place costs more the more places
    // it holds, and it builds it again for each part of each window painted.
    static constexpr int kChangedRects = 4;
    void noteWindowChange(const QRect &place);
    // Around a change of `win` (shown, moved, raised): its place before and after.
    void changeWindow(WorkWinFrame *win, const std::function<void()> &change);
    QVarLengthArray<QRect, kChangedRects> changedSincePaint;

    // The first free window for window number `winId`: a live-preview one for numbers up to 64
    // while there are any, else a plain one; null when the pool is used up.
    WorkWinFrame *freeWindowFor(int winId) const;
    // The widget of `pool` a drag on window `winId` is in progress on; null when none.
    static WorkWinFrame *draggedWidgetFor(int winId, const QList<WorkWinFrame *> &pool);
    // A shown window as the store keeps it, with its CBD sub-windows.
    static StoreWinInfo storedWindow(WorkWinFrame *win);
    // Whether `child` is a window storedWindows() lists (set in `win` when it is a window).
    bool isShownWindow(QObject *child, WorkWinFrame **win) const;
    // The number of the nearest window under `win` in storedWindows()'s order that the store's
    // list of the wall holds; none when there is none.
    std::optional<int> storedWindowUnder(WorkWinFrame *win) const;
    // Fills a new window's record and shows it; shared by the window builders.
    // `reuse`, when given, is the open window that takes the record instead of a pool window.
    enum class OpenedBy { Operator, ListOrGroup };
    void openWindow(QRect wallRect, int winId, int input, int group, bool inGroup, bool send,
                    WorkWinFrame *reuse = nullptr, OpenedBy by = OpenedBy::ListOrGroup);
    // Whether a visible window covers a canvas point.
    bool isOverWindow(const QPoint &point) const;
    // A visible window carrying number `winId` (never 0), or null: the first of
    // windowList(true) that carries it.
    WorkWinFrame *openWindowNumbered(int winId) const;
    // The open windows by number, each the first of windowList(true) carrying it. A number
    // names one open window (the canvas opens none under a number in use), so an entry stands
    // while its window is open under that number; a number not found makes the whole again.
    mutable QHash<int, QPointer<WorkWinFrame>> openByNumber;
    // The windows carrying number `winId`, hidden ones too; free pool windows carry 0, so for 0
    // only visible windows count.
    QList<WorkWinFrame *> windowsNumbered(int winId) const;
    // The first hidden group frame in child order, or null.
    WorkWinGroup *freeGroupFrame() const;
    // A group request of window `winId` that builds no group: its windows outside any group
    // lose the group state they took when they asked.
    void dropGroupRequest(int winId);

    void padModeLists();
    // The current wall's scene list, or null when the wall has none.
    QList<ModeInfo> *wallModes();
    const QList<ModeInfo> *wallModes() const;
    void saveModeFile() const;

    // Rubber band, with points in canvas coordinates.
    void bandPress(const QPoint &point, Qt::MouseButton button);
    void bandMove(const QPoint &point);
    void bandRelease(const QPoint &point, Qt::MouseButton button);
    QPoint mapFromSender(QMouseEvent *event) const;

    Ui::WorkArea *ui;
    // The outline and screens as the last whole paint drew them (not known after a partial one).
    struct DrawnOutline
    {
        QRect wall;
        QVector<QRect> screens;
        bool fullFunction = false;
        bool known = false;
        bool operator==(const DrawnOutline &o) const
        {
            return known && o.known && wall == o.wall && screens == o.screens && fullFunction == o.fullFunction;
        }
    };
    DrawnOutline drawnOutline;
    DrawnOutline currentOutline() const;
    QRect workAreaRect;
    QVector<QRect> screenRects;
    WallInfo workinfo;
    bool bandPressed = false;
    QPoint bandStart;
    QPoint bandEnd;
    float ratio;
    QList<QList<ModeInfo>> wallmodelist;
    bool sceneListsUnread = false;
    bool recordShown = false;
    int scrollHeight = 0;
    int scrollOffset = 0;
};
