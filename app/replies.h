#pragma once

#include "app/readsync.h"
#include "app/replystore.h"
#include "link/replyrecords.h"
#include "model/inputinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// Handlers of the processor's configuration and board replies. Each takes the record its link
// parser read from one frame, checks the indexes it names against the store, writes the store
// and tells the main window what it has to redo. A record that names something outside the
// store is dropped with a log line and changes nothing.
namespace Replies {

// The main window's state a handler reads, and the store it writes.
struct Context
{
    Store *store = &globalsStore();
    int workState = 0;                  // the current wall (or page) of the main window
    bool syncRunning = false;           // a data sync is in progress
    bool syncAnswer = false;            // the frame answers a query of that sync, for the first time
    // Outside a sync every frame counts; during one only the first answer to its own query.
    bool takesSyncAnswer() const { return !syncRunning || syncAnswer; }
    bool previewFlagChanged = false;    // a wall's preview flag changed since the last panel reply
    QList<InputInfo> savedInputList;    // the inputs of wall savedInputWall before the last rebuild
    int savedInputWall = -1;            // the wall savedInputList belongs to; -1: none
    QStringList serialPorts;            // serial ports this machine can open
};

// Signals the main window emits for an open board information dialog.
enum class BoardSignal { None, TotalChannels, ReturnInfo, OutputDDC };

// What the main window does after a handler returned, in the order of the fields.
struct Effects
{
    bool applied = false;               // false: the frame was dropped, nothing changed

    // Window state.
    int workState = -1;                 // >= 0: the new current wall
    bool setSavedInputs = false;        // replace the window's savedInputList with savedInputs
    QList<InputInfo> savedInputs;
    int savedInputsWall = -1;           // the wall savedInputs belong to
    bool previewFlagChanged = false;    // set the window's preview-changed flag
    bool notifyNeedConfig = false;      // the device has no walls: tell the user
    QString missingScreenPort;          // the device's display-unit port this machine lacks: tell

    // Data sync.
    ReadSync::Event syncEvent = ReadSync::Event::None; // what the sync goes on with
    int wallQueries = -1;               // >= 0: matrix then wall query of this wall at the front
    int inputQueryWall = -1;            // >= 0: input queries 0 .. inputQueryCount - 1 at the
    int inputQueryCount = 0;            //       front, then the placeholder at the end removed
    bool clearSyncQueue = false;

    // Refreshes.
    bool resetLeftWidget = false;       // re-show the current left-dock page
    bool rebuildWallButtons = false;    // delete and rebuild the wall buttons
    bool wallsChanged = false;          // a new wall count outside a sync: the current wall is read whole
    bool keepCanvasWindows = false;     // the same walls, the wall shown kept: the canvas keeps its windows
    int namedWall = -1;                 // >= 0: the same walls, this other wall made current outside a
                                        //       sync: shown as stored, read again whole
    bool refreshWallButtons = false;    // re-apply the wall buttons
    bool refillResolutions = false;     // refill the resolution box (its row is the current wall's)
    int canvasWall = -1;                // >= 0: give the canvas the stored record of this wall
    int canvasOverlays = -1;            // >= 0: give the canvas this wall's stored banner and picture
    bool canvasWinUpdate = false;       // the canvas re-applies the windows' split modes
    bool rebuildInputTree = false;
    int renamedInput = -1;              // >= 0: this input of the current wall shows anew in the canvas's windows
    bool checkOsdClose = false;         // the banner is off: check the close button
    bool overlaySwitches = false;       // the picture and banner switches show the wall shown's flags
    bool reloadScreenCtrlFile = false;  // re-read the display-unit control file
    bool updateIPCameraPage = false;    // hide the camera page when the wall has no IP stream
    bool recreatePreview = false;       // recreate the preview tiles and the window pool
    bool syncComplete = false;          // the wall configuration has been read

    BoardSignal boardSignal = BoardSignal::None;
    QStringList boardFields;            // the frame the board dialog is given
    int boardIndex = 0;                 // the board answer's input or output number
};

// Wall and input configuration.
// The wall a wall count makes current: the one it reports while the walls it counts hold it,
// else the first.
int currentWallOf(const Reply::WebSplitNum &r);
Effects webSplitNum(const Reply::WebSplitNum &r, const Context &ctx);
Effects matrix(const Reply::MatrixTotals &r, const Context &ctx);
Effects webInputMain(const Reply::WebInputMain &r, const Context &ctx);
Effects webScreenNum(const Reply::WebScreenNum &r, const Context &ctx);
Effects webScrProperty(const Reply::WebScrProperty &r, const Context &ctx);
Effects webUserPanel(const Reply::WebUserPanel &r, const Context &ctx);

// One input as the device reports it, merged into the record of the wall it names: the locally
// known fields come from ctx.savedInputList when that list is the same wall's and matches its
// input count. Only an input of the wall shown (ctx.workState) asks for the views to follow.
Effects inputInfo(const Reply::WebInputMain &r, const Context &ctx);

// Overlays, display-unit control, preview boards and CBD areas.
Effects webPicCfg(const Reply::WebPicCfg &r, const Context &ctx);
Effects webBannerCfg(const Reply::WebBannerCfg &r, const Context &ctx);
Effects webScreenCtrl(const Reply::WebScreenCtrl &r, const Context &ctx);
Effects webPreviewCfg(const Reply::WebPreviewCfg &r, const Context &ctx);
Effects webCbdProperty(const Reply::WebCbdProperty &r, const Context &ctx);

// Board information answers of 14, 20, 25 and 260 fields.
Effects board(const Reply::BoardAnswer &r, const Context &ctx);

// Board class of a basic answer's class code (1 to 7, 129 to 135); false for any other code.
bool boardClassOf(int code, int *boardClass);
// Source kind of a basic answer's device source code; false for codes outside the table.
bool sourceKindOf(int code, int *kind);

} // namespace Replies
