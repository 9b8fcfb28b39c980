#pragma once

#include "model/boardinfo.h"
#include "model/globals.h"
#include "model/inputinfo.h"
#include "model/screeninfo.h"
#include "model/wallinfo.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

// The store the reply handlers (replies_*.cpp) read and write: exactly the operations they use.
// A write of a few fields takes a change applied to the record as the store holds it when the
// write happens (changeWall, changeScreen ...), so it names the fields it changes; a write of a
// whole record (setWall, setInput) is one the handler builds whole from the reply.
namespace Replies {

class Store
{
public:
    virtual ~Store() = default;

    // ---- Walls.
    virtual int wallCount() const = 0;                  // the splice walls
    virtual int wallRecordCount() const = 0;            // the wall records, pseudo-walls included
    virtual int currentSpliceWall() const = 0;
    virtual WallInfo wall(int wall) const = 0;
    virtual void setWall(int wall, const WallInfo &info) = 0;
    virtual void changeWall(int wall, const std::function<void(WallInfo &)> &change) = 0;
    // `count` walls, `current` current, built anew; with keepWalls every splice wall held keeps
    // its record, inputs and whether it was read (HeldWalls: a wall past the count waits aside
    // until a count holds it again), and with clearCurrentWindows the current wall's windows are
    // emptied. The monitor wall's and matrix's records stay. True when those records were there
    // to keep.
    virtual bool rebuildWalls(int count, int current, bool keepWalls, bool clearCurrentWindows) = 0;
    virtual int chassisCount() const = 0;               // chassis types of the chassis file

    // ---- A wall's screens, seams and CBD areas.
    virtual int screenCount(int wall) const = 0;
    virtual ScreenInfo screen(int wall, int screen) const = 0;
    virtual void changeScreen(int wall, int screen, const std::function<void(ScreenInfo &)> &change) = 0;
    virtual void layOutScreens(int wall) = 0;           // the screens from the layout and resolution
    virtual void fitWallSize(int wall) = 0;             // the wall's size from its screens
    virtual void resetSeams(int wall) = 0;
    virtual void fitSeamRects(int wall) = 0;
    virtual int cbdCount(int wall) const = 0;
    virtual void resetCbdAreas(int wall, int count) = 0;
    virtual void setCbdArea(int wall, int area, const CBDInfo &info) = 0;
    virtual void changeCbdArea(int wall, int area, const std::function<void(CBDInfo &)> &change) = 0;
    virtual int protocolCount() const = 0;              // rows of the display-unit control file
    virtual void changeScreenCtrl(int wall, const std::function<void(ScreenCtrlInfo &)> &change) = 0;

    // ---- Inputs of the splice walls.
    virtual int inputWallCount() const = 0;             // splice walls holding an input list
    virtual int inputCount(int wall) const = 0;
    virtual QList<InputInfo> inputs(int wall) const = 0;
    virtual InputInfo input(int wall, int channel) const = 0;
    virtual void setInput(int wall, int channel, const InputInfo &info) = 0;
    virtual void changeInput(int wall, int channel, const std::function<void(InputInfo &)> &change) = 0;
    virtual void resetInputs(int wall, int count) = 0;
    virtual void setChannelTotals(int inputs, int outputs) = 0;
    virtual void setInputBoardBasic(int wall, int channel, const BoardBasicInfo &block) = 0;
    virtual void setInputBoardWindow(int wall, int channel, const BoardWindowInfo &block) = 0;

    // ---- Output boards.
    virtual int outputBoardCount() const = 0;
    virtual BoardInfo outputBoard(int output) const = 0;
    virtual void setOutputBoardBasic(int output, const BoardBasicInfo &block) = 0;
    virtual void setOutputBoardWindow(int output, const BoardWindowInfo &block) = 0;
    virtual void setOutputBoardDdc(int output, const BoardInfo &block) = 0;
    // False for a copy of an answer counted since the board dialog last asked.
    virtual bool countBoardAnswer(quint64 answer) = 0;

    // ---- Resolutions.
    virtual int resolutionCount() const = 0;
    virtual PanelInfo resolution(int row) const = 0;
    virtual void setResolution(int row, const PanelInfo &info) = 0;
    virtual void addResolution(const PanelInfo &info) = 0;

    // ---- Preview boards and the decoders of the current splice wall.
    virtual int previewBoardCount() const = 0;
    virtual void setPreviewBoard(int index, const PrevEchoInfo &info) = 0;
    virtual void addPreviewBoard(const PrevEchoInfo &info) = 0;
    virtual void resetPreviewBoards() = 0;
    virtual bool hasDecoders() const = 0;
    virtual StreamDecInfo decoder(int input) const = 0;
    // The decoder list held for the current splice wall, built anew unless it has `inputs` records.
    virtual void fitDecoders(int inputs) = 0;

    // ---- The fields a report names.
    // From here to endNamed(), only the fields named are written (app/reportfields.h), and they
    // count as changes even where they repeat the stored value; returns what was named before.
    virtual unsigned beginNamed(const Globals::NamedFields &fields) = 0;
    virtual void endNamed(unsigned was) = 0;
};

// The splice walls a store holds, by wall, through a rebuild for a new wall count: each wall the
// new count holds gets back its record, its inputs and whether it was read; one past the count is
// set aside and comes back when a later count holds it again. A wall never held is built in.
class HeldWalls
{
public:
    // Before the rebuild: the first `count` walls of the lists, over any set aside. `builds`
    // counts the store's whole builds of its wall list (Globals::wallListBuilds): when it moved
    // since putBack, the walls set aside were the store's before it was built anew, and go.
    void take(const QList<WallInfo> &walls, const QList<WallInputInfo> &inputs, const QSet<int> &read, int count,
              quint64 builds);
    // After it: the walls held that the lists' `count` walls take back; the rest set aside.
    void putBack(QList<WallInfo> &walls, QList<WallInputInfo> &inputs, QSet<int> &read, int count, quint64 builds);
    // Nothing held or set aside (the walls were built in on purpose).
    void clear() { held.clear(); }
    // The walls waiting aside.
    QList<int> aside() const { return held.keys(); }

private:
    struct Wall
    {
        WallInfo record;
        WallInputInfo inputs;
        bool hasInputs = false;
        bool read = false;
    };
    QMap<int, Wall> held;
    quint64 buildsLeft = 0;
};

// A report's fields named for the scope of the guard.
class NamedWrites
{
public:
    NamedWrites(Store &store, const Globals::NamedFields &fields) : store(store), was(store.beginNamed(fields)) {}
    ~NamedWrites() { store.endNamed(was); }
    NamedWrites(const NamedWrites &) = delete;
    NamedWrites &operator=(const NamedWrites &) = delete;

private:
    Store &store;
    unsigned was;
};

// The program's store (model/globals.h).
Store &globalsStore();

} // namespace Replies
