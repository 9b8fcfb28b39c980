#pragma once

#include "model/inputinfo.h"
#include "model/permission.h"
#include "model/wallinfo.h"
#include "widgets/namefontfit.h"
#include "wall/windowmenu.h"
#include "wall/workwinvirtual.h"
#include "widgets/mouselocation.h"

#include <QColor>
#include <QPoint>
#include <QTimer>

class QGridLayout;
class QLabel;
class QPainter;
#include <QMouseEvent>
class WorkArea;

namespace Ui {
class WorkWin;
}

// What the two canvas window classes share: the record, the form and its layout, the
// conversions, the mouse handling with snapping and enlargement, the frame buttons, the context
// menu and closing. The window stands for `windowInfo.winRect` (wall pixels); its widget
// geometry is derived from it through the canvas.
//
// Split by concern: workwinframe.cpp (construction, record, geometry, layout),
// workwinframe_mouse.cpp (zones, drag, resize, snapping, double click),
// workwinframe_actions.cpp (buttons, menu, closing, group operations), workwinframe_drop.cpp
// (sources dropped onto the window), workwinframe_cbd.cpp (CBD areas, switchers, output groups).
class WorkWinFrame : public WorkWinVirtual
{
    Q_OBJECT

public:
    ~WorkWinFrame() override;

    // Pause between a release and the move command it causes. Tests may shorten it.
    static int singleClickDelayMs;
    // Whether a plain window draws its form's parts itself, in one painting, as their sheets
    // draw them (workwinframe_paint.cpp); off, each part paints itself. Tests compare the two.
    static bool drawsOwnParts;
    static constexpr int kLongPressMs = 1000;
    static constexpr int kMenuHoldOffMs = 1800;

    void setWinInputName(QString name) override;
    int getSwitcherInput() override { return switcherInput; }
    void setSwitcherInput(int input) override { switcherInput = input; }
    int getSwitcherType() override { return switcherType; }
    void setSwitcherType(int type) override { switcherType = type; }
    CBDModules *getCBDModules() override { return cbdModules; }
    void setCBDModules(CBDModules *modules) override { cbdModules = modules; }
    WindowInfo getWindowInfo() override { return windowInfo; }
    void setWindowInfo(WindowInfo info) override { windowInfo = info; }
    void groupSetTopChange() override;
    void groupSetWindowMove(QPoint point) override;
    void gruopSetMouseRelease() override;
    void groupSetSwitchChannel(int input) override;
    void groupSetWindowSize(QRect rect) override;
    // Takes the window out of its output group while it stays open (a locked window outlives
    // its group's dissolving): no group state, group number 0, and the processor is told so.
    void leaveGroup();

    // A rebuild of the canvas empties the open windows and loads them again while they stay
    // shown (emptyForRebuild: the record reset, the CBD area and switcher given back, no command);
    // those it does not need again are put away (hidden, at no size) after it.
    void emptyForRebuild();
    void putAway();
    // Takes the open window `from` over as it stands (record, group state, CBD area, switcher,
    // a drag on it), sending nothing; `from` is put away, free.
    void takeOver(WorkWinFrame &from);
    // Lays a hidden pool window's form out once, as an open window of its size (its parts
    // shown or hidden, their sizes measured under the skin), so that its first use costs
    // about what a later one costs.
    void prepareInPool();

    void setWindowInfoInit();
    QRect setWinSizeToThisGeometry(QRect wall);
    QRect getGeometry() const;
    int getWidth() const { return width() - 1; }
    int getHeight() const { return height() - 1; }
    void setWinLocationSize();
    // The name shown again from the input's record, fitted to the window (a renamed input).
    void showInputName();
    int getInputNameFontSize();
    // The colour the window shows for its input and state.
    QColor shownColour() const { return windowColour; }
    // The canvas's kept name measurements (the canvas outlives its windows); without it the
    // window measures for itself.
    void setNameFontFit(NameFontFit *fit) { nameFit = fit; }

    bool isWindowGroup() const { return isGroup; }
    bool isMenuEnabled() const { return rightMenuEnabled; }
    int wallIndex() const { return winWallIndex; }
    QTimer *clickTimer() { return &singleClickTimer; }
    // The number of the window a drag in progress on this widget addresses (0: none); a rebuild
    // gives that window back to this widget, so that the drag goes on.
    int draggedWindow() const { return dragWinId; }
    QTimer *longPressTimer() { return &rightMenuTimer; }

public slots:
    void setWindowGroupState(bool group) override { isGroup = group; }
    void groupSetMoveWinSize(QRect rect) override;
    void workWinLoad(WindowInfo info, bool send = true) override;
    void setCBDModulesInit(int area) override;
    void setWorkWinLayout() override;
    void setWindowInfoState(bool active) override;
    void setThisGeometry(QRect rect) override;
    QRect setThisGeometryToWinSize(QRect canvas) override;
    void closeWindow() override;
    void closeAllWindow() override;
    void setWindowLock(bool lock) override;
    void AdjustCoordinate() override;

    MouseLocationStyle GetLocationStyle(QPoint point);
    QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);
    void changeSize(QPoint point, MouseLocationStyle zone);
    void handleSingleClick();
    void setMouseCursor();
    void showRightMenu();
    void slotRightMenuDelayShow();

    void on_winClose_clicked();
    void setCloseChange();
    void on_winTop_clicked();
    void setTopChange();
    void on_winBottom_clicked();
    void setBottomChange();
    void on_winMaximum_clicked();
    void setMaxsizeChange();
    void on_winReturn_clicked();
    void setPositionChange();
    void setLockChange(bool lock);

    // CBD areas, switchers and output groups (workwinframe_cbd.cpp). Free records are counted
    // on the window's own wall and taken first-free; setCBDModulesInit is with the overrides.
public slots:
    int getCBDcardRestNumber() const;
    int getCBDcardRestIndex() const;
    int getSwitcherRestNumber() const;
    int getSwitcherRestIndex() const;
    void setWindowCBDState(bool state);
    void setSwitcherState(bool state);
    // Without the move right the area stays (hidden once the window is no CBD window).
    void clearCBDModules();
    // Slot of the "Join Output Group" actions; reads the group code from the action's name.
    void setOutputWindowGroup();
    // Gives the CBD area and the switcher of the current record back to the wall without a
    // command: the processor's window list is about to replace the record.
    void releaseHeldLocally();

protected:
    // Sees the release of a drag whose widget was put away with the button held (see putAway).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Deletes the area's widget and layout whatever the rights.
    void removeCBDArea();
    // Lays `area` (a child of the window's CBD place) out in that place as the window's area.
    void hostCBDArea(CBDModules *area);
    void releaseCBDArea(int id, bool always);
    void releaseSwitcher(int id);
    void releaseCBDAndSwitcher(int id);

signals:
    // Mouse events the canvas takes as its own (positions in this window's coordinates).
    void parentMousePressEvent(QMouseEvent *event);
    void parentMouseMoveEvent(QMouseEvent *event);
    void parentMouseReleaseEvent(QMouseEvent *event);
    void setOtherWinInputName(QString name, int input, int subCh);
    void saveModel(int index);
    void sgnWorkAreaUpdate(int intputIndex);
    void sgnSetOutputWindowGroup(WindowInfo info, int group);

    // ---- IP-stream views, live preview and the LED frame (workwinframe_views.cpp) ----
    // Declared for the live preview's frame hand-over; nothing emits or connects it yet.
    void readOneFrameMag(QImage image, int channel);

public:
    // The grid picture of split model `mode` with each cell's stream name, shown in the name
    // label in place of its text.
    void drawWinCarveByInMode(int mode);
    // The sub-channel under a point of the window; 0 when none.
    int getIPStreamPressSub(QPoint mouseDLocation, int ipcMode);
    // Shows stream slot `subCh` of `input` over the whole window; "No Full" swaps it back.
    void setSubChFullWin(InputInfo input, int subCh);
    QTimer *menuDelayTimer() { return &rightMenuDelayTimer; }

public slots:
    void setWinCarveMode(bool isCarve) override;
    void setWinSplitMode() override;
    void setIPStreamFullWin();
    void setIPStreamNoFull();
    void setPreViewSwitch(bool state);
    void setLEDwinSize();
    void setLEDContext(int left, int top, int right, int bottom);
    void getOneFrameMag(QImage image, int channel);

protected:
    // Redraws the grid when the input's split model changed since the last drawing.
    void paintEvent(QPaintEvent *event) override;
    // ---- end of IP-stream views, live preview and the LED frame ----

protected:
    // `liveView`, when given, takes the place of the form's plain live view.
    WorkWinFrame(QWidget *parent, QWidget *liveView);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Sources dropped onto the window (workwinframe_drop.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Hooks for the live view of the window class that has one.
    virtual void showIdleLiveView(const QColor &) {}
    virtual void setLiveViewInputKind(bool) {}

    // "Class::method" of the concrete class, for log lines.
    QString where(const char *method) const;
    QString trClass(const char *text) const;

    WorkArea *canvas() const;
    QRect canvasWallRect() const;
    QSize canvasWallSize() const;
    bool hasRight(bool WallPermission::*right) const;
    // Whether the processor can take an operator's action on the window now: while the chosen
    // link is down it cannot, and the operator is told unless `tell` is false (a later event
    // of a gesture already refused).
    bool linkAllows(bool tell = true) const;
    void applyGeometryFromWall();
    // Sets the name's size for the label as laid out; whether it changed.
    bool fitInputNameFont();
    // Fits the name shown now to a shown window, laying the form out again when its size changed.
    void refitName();
    // Shows or hides the title-bar parts and the location and size lines for the window's size
    // and state.
    void showPartsForSize();
    // Lays the form out at once, from the window down, as showing it would.
    void layOutNow();
    // Sets the form's sheet and the colour the window paints for its input and state.
    void applyWindowColour();
    void paintColour(QPainter &painter, const QRect &rect) const;
    // The form's parts a plain window draws itself (workwinframe_paint.cpp): the frame, the
    // title bar and its parts, and without a live view the name area and its lines.
    QList<QWidget *> drawnParts;
    bool partsDrawnHere = false;
    // Draws the parts itself exactly while the window paints its colour (and drawsOwnParts).
    void updatePartsDrawing();
    // Whether `part` is drawn by the window now (its own painting is left out).
    bool partDrawnHere(const QObject *part) const;
    QRect partRect(const QWidget *part) const;
    void beginPart(QPainter &painter, const QWidget *part) const;
    void paintLabelText(QPainter &painter, QLabel *label) const;
    void paintParts(QPainter &painter);
    // Whether the form's plain view gave way to a live view.
    virtual bool hasLiveView() const { return false; }
    // The height the location and size lines take at the top of the name label, as shown.
    int nameLinesHeight() const;
    void raiseAndSendTop();
    void placeOnTopAndSend();

    // The window an action was opened for (its menu, a dialog of it, a drag, a drop): its wall
    // and number, taken when the action starts.
    struct Opened
    {
        int wall = -1;
        int winId = 0;
    };
    Opened opened() const { return {winWallIndex, windowInfo.winId}; }
    // Whether this widget still holds the window `o` names.
    bool holds(const Opened &o) const { return o.winId != 0 && windowInfo.winId == o.winId && winWallIndex == o.wall; }
    // Whether the action opened for `o` may act now: the processor is still on the window's
    // wall (a window command names the window on the processor's current wall) and this widget
    // still holds that window. Else the operator is told why, and nothing is sent or written.
    bool stillFor(const Opened &o, const char *method) const;
    void menuAction(WindowMenu::Item item, bool checked, const Opened &at);
    // Joins output group `code` (0: two windows, 1: four).
    void joinOutputGroup(int code);

    Ui::WorkWin *ui;
    WindowInfo windowInfo;
    WallInfo workInfo;
    int winWallIndex = 0;
    CBDModules *cbdModules = nullptr;
    QGridLayout *cbdLayout = nullptr;
    int switcherInput = 0;
    int switcherType = 0;
    bool isPressed = false;
    int borderWidth = 6;
    int adjustDistance = 6;
    MouseLocationStyle mouseLocation = LocationInside;
    QPoint pressOffset;
    // Where a drag started, put back when its move cannot be sent (the link went down).
    QRect pressWinRect;
    // The zone pressed: inside moves the window, an edge or corner resizes it.
    MouseLocationStyle pressZone = LocationInside;
    bool pressEnlarged = false;
    bool dragged = false;   // moved or resized since the press
    bool moveOwed = false;  // released after a drag, its move not sent yet
    // The number of the window a drag (pressed, or released with its move owed) addresses; 0
    // when none. The drag goes on only while this widget holds that window.
    int dragWinId = 0;
    int dragWall = -1; // the wall of that window
    void putBackUnsentDrag();
    // Snaps the window at the end of the operator's own gesture by `zone` (inside: a move).
    void snapGesture(MouseLocationStyle zone);
    // Ends a drag without sending anything: its window is no longer this widget's.
    void endDrag();
    // endDrag for a drag whose window left this widget (closed, replaced, or the canvas rebuilt
    // without it): the operator is told its move was not sent.
    void loseDrag();
    bool releaseWatched = false; // the application's mouse releases are watched for a held drag
    QPoint rightPressPos;
    QRect wallRect;
    QTimer rightMenuTimer;
    QTimer singleClickTimer;
    QTimer rightMenuDelayTimer;
    bool rightMenuEnabled = true;
    bool hasFrame = false;
    int drawnSplitModel = 0;
    bool isGroup = false;
    bool loading = false; // in workWinLoad, which fits the name itself
    // The colour the window paints, and whether it paints it (see applyWindowColour); the form
    // comes with the plain window's sheet, before anything is loaded into it.
    QColor windowColour;
    bool colourPainted = true;
    int shownColourIndex = -1;
    int nameSizeAsked = -1; // the name's point size as last set (see fitInputNameFont)
    bool sheetGrouped = false;
    NameFontFit *nameFit = nullptr;
    NameFontFit ownNameFit;
    NameFontFit &nameFontFit() { return nameFit ? *nameFit : ownNameFit; }
};
