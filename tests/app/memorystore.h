/*
 * Serves the reply handlers' store interface from a snapshot of the records and a few counters,
 * all public so that a caller can look at them after a handler has run. Reads return copies, with
 * a default record where the index is past the end. Writes check the index first and quietly drop
 * what fits no record. Geometry is worked out by WallGeometry in steps that build on each other:
 * screens first, then the wall's size from the screens, then the seam rectangles from that size. A
 * rebuild replaces walls, inputs and output boards together and runs those steps, up to the wall
 * sizes, for each new wall.
 */
#pragma once

// A store of the reply handlers held in memory: it starts as a copy of the program's store and
// does what the program's store does with each operation, on its own records only. A rebuild of
// the walls keeps the monitors and the matrix lists as they are, as the program's store does when
// its wall list holds the two pseudo-walls.

#include "app/replystore.h"
#include "model/globals.h"
#include "model/recordfields.h"
#include "model/rights.h"
#include "model/wallgeometry.h"
#include "tests/support/storesnapshot.h"

#include <QSet>

class MemoryStore final : public Replies::Store
{
public:
    // Taken once, when the store is made: what the program's records become afterwards is not seen
    // here.
    StoreSnapshot::Records records = StoreSnapshot::Records::ofStore();
    // Counts the splice walls without the two pseudo-walls behind them. After a rebuild to 4 walls
    // this is 4 while records.workinfo holds 6 entries.
    int splice = Globals::spliceNumber;
    int current = Globals::currSWallIndex;
    QSet<quint64> answers = Globals::returnedBoards;
    int protocols = Globals::protocolNameList.size();
    int decoderWall = -1;   // the wall the decoder list was built for here
    // Lives as long as the store, not for one rebuild; a rebuild without keepWalls clears it.
    Replies::HeldWalls heldWalls;

    int wallCount() const override { return splice; }
    int wallRecordCount() const override { return records.workinfo.size(); }
    int currentSpliceWall() const override { return current; }
    // A negative index reads wall 0, while the writers, which go through wallAt, ignore it. An
    // index past the end reads a default wall.
    WallInfo wall(int wall) const override { return records.workinfo.value(qMax(wall, 0)); }
    void setWall(int wall, const WallInfo &info) override
    {
        if (WallInfo *w = wallAt(wall))
            *w = info;
    }
    // The change works on a copy that is written back whole once it returns. For an index without
    // a record it still runs, but its result is dropped.
    void changeWall(int wall, const std::function<void(WallInfo &)> &change) override
    {
        WallInfo rec = this->wall(wall);
        change(rec);
        setWall(wall, rec);
    }
    // Returns whether the old list held the two pseudo-walls, and so whether they were carried
    // over. clearCurrentWindows has an effect only together with keepWalls.
    bool rebuildWalls(int count, int currentWall, bool keepWalls, bool clearCurrentWindows) override
    {
        QList<WallInfo> &walls = records.workinfo;
        // Both pseudo-walls must exist past the last splice wall: with splice 4 and 6 entries, 5 <
        // 6 holds and entries 4 and 5 are copied. This has to use the old count, before splice is
        // overwritten and the list cleared.
        const bool held = splice >= 0 && splice + 1 < walls.size();
        const QList<WallInfo> pseudo = held ? walls.mid(splice, 2) : QList<WallInfo>();
        if (keepWalls)
            heldWalls.take(walls, records.wallInputList, records.readWalls, splice, 0);
        else
            heldWalls.clear();
        current = currentWall;
        splice = count;

        walls.clear();
        records.readWalls.clear();
        // Each wall is appended before its helpers run, because they find it by index in the list.
        // Screens are laid out before fitWallSize, which measures them.
        for (int i = 0; i < count + 2; ++i) {
            walls.append(WallInfo::makeDefault(i, count));
            resetSeams(i);
            layOutScreens(i);
            WallInfo &w = walls[i];
            // The banner spans the wall's width but is one output high: 3 columns of 1920 by 1080
            // give 5760 by 1080.
            w.bannerInfo.showSize.setWidth(w.columns * w.outputWidth);
            w.bannerInfo.showSize.setHeight(w.outputHeight);
            fitWallSize(i);
        }
        // Inputs exist for the splice walls only, 8 defaults each; the pseudo-walls get no entry.
        records.wallInputList.clear();
        for (int w = 0; w < count; ++w) {
            records.wallInputList.append(WallInputInfo{});
            resetInputs(w, 8);
        }
        records.outputBoardInfoList = QList<BoardInfo>();
        for (int i = 0; i < BoardInfo::OutputBoardCount; ++i)
            records.outputBoardInfoList.append(BoardInfo{});
        // Held walls go back only now, since they are laid over the finished default walls and
        // inputs.
        if (keepWalls) {
            heldWalls.putBack(walls, records.wallInputList, records.readWalls, count, 0);
            if (clearCurrentWindows)
                walls[current].winList.clear();
        }
        Rights::fitWallRights(records.userList, count);
        Rights::fitWallRights(records.currentUser, count);
        // Pseudo-walls move with the count: from 4 walls to 6, old entries 4 and 5 replace the
        // defaults at 6 and 7. Their workIndex still names the old place, so it is set again.
        for (int i = 0; i < pseudo.size(); ++i) {
            walls[count + i] = pseudo.at(i);
            walls[count + i].workIndex = count + i;
        }
        return held;
    }
    int chassisCount() const override { return records.backboardList.size(); }

    int screenCount(int wall) const override { return this->wall(wall).screenList.size(); }
    ScreenInfo screen(int wall, int screen) const override { return this->wall(wall).screenList.value(screen); }
    void changeScreen(int wall, int screen, const std::function<void(ScreenInfo &)> &change) override
    {
        WallInfo *w = wallAt(wall);
        if (w && screen >= 0 && screen < w->screenList.size())
            change(w->screenList[screen]);
    }
    // Leaves the old screens in place when the wall does not exist or its geometry cannot be laid
    // out. The wall's size and seam rectangles are not touched; fitWallSize and fitSeamRects
    // follow separately.
    void layOutScreens(int wall) override
    {
        WallInfo *w = wallAt(wall);
        if (!w || !WallGeometry::canLayOut(*w, "MemoryStore::layOutScreens"))
            return;
        const QList<ScreenInfo> before = w->screenList;
        w->screenList = WallGeometry::screens(*w, records.pixelList.value(w->resolutionIndex).resolutionCode);
        // Screens that stay keep what only the client holds of them.
        if (before.size() == w->screenList.size()) {
            // Matched by position, and only when the number of screens is unchanged; otherwise an
            // old index need not mean the same screen, and the new screens keep their fresh
            // values.
            for (int i = 0; i < before.size(); ++i)
                RecordFields::copyFlagged(RecordFields::ClientOnly, w->screenList[i], before.at(i));
        }
    }
    // When no size can be worked out from the screens, the wall keeps the size it had.
    void fitWallSize(int wall) override
    {
        WallInfo *w = wallAt(wall);
        int width = 0;
        int height = 0;
        if (w && WallGeometry::wallSize(w->screenList, &width, &height)) {
            w->wallWidth = width;
            w->wallHeight = height;
        }
    }
    void resetSeams(int wall) override
    {
        if (WallInfo *w = wallAt(wall))
            w->fusionList = WallGeometry::seams(w->columns, w->rows);
    }
    // Reads the seams, the screens and the wall's size, so resetSeams, layOutScreens and
    // fitWallSize have to be up to date first.
    void fitSeamRects(int wall) override
    {
        WallInfo *w = wallAt(wall);
        if (w && w->columns >= 1)
            WallGeometry::fusionRects(w->screenList, w->fusionList, w->columns, w->wallWidth, w->wallHeight);
    }
    int cbdCount(int wall) const override { return this->wall(wall).cbdList.size(); }
    void resetCbdAreas(int wall, int count) override
    {
        if (WallInfo *w = wallAt(wall)) {
            w->cbdList.clear();
            // Defaults are numbered from 1 while the list is indexed from 0, so area 0 holds
            // makeDefault(1). A count of 0 leaves the wall without areas.
            for (int n = 1; n <= count; ++n)
                w->cbdList.append(CBDInfo::makeDefault(n));
        }
    }
    void setCbdArea(int wall, int area, const CBDInfo &info) override
    {
        changeCbdArea(wall, area, [&info](CBDInfo &c) { c = info; });
    }
    void changeCbdArea(int wall, int area, const std::function<void(CBDInfo &)> &change) override
    {
        WallInfo *w = wallAt(wall);
        if (w && area >= 0 && area < w->cbdList.size())
            change(w->cbdList[area]);
    }
    int protocolCount() const override { return protocols; }
    void changeScreenCtrl(int wall, const std::function<void(ScreenCtrlInfo &)> &change) override
    {
        if (WallInfo *w = wallAt(wall))
            change(w->ctrlInfo);
    }

    int inputWallCount() const override { return records.wallInputList.size(); }
    int inputCount(int wall) const override { return records.wallInputList.value(wall).inputs.size(); }
    QList<InputInfo> inputs(int wall) const override { return records.wallInputList.value(wall).inputs; }
    // A channel past the end reads the last input: with 8 inputs, channel 10 gives index 7. A
    // negative channel or an empty list gives a default input.
    InputInfo input(int wall, int channel) const override
    {
        const QList<InputInfo> list = inputs(wall);
        return list.isEmpty() || channel < 0 ? InputInfo{} : list.at(qMin(channel, list.size() - 1));
    }
    void setInput(int wall, int channel, const InputInfo &info) override
    {
        changeInput(wall, channel, [&info](InputInfo &in) { in = info; });
    }
    // Clamps as input() does, so a write to channel 10 of 8 changes the last input. Negative
    // channels, unknown walls and empty lists are ignored without calling the change.
    void changeInput(int wall, int channel, const std::function<void(InputInfo &)> &change) override
    {
        if (wall < 0 || wall >= records.wallInputList.size())
            return;
        QList<InputInfo> &list = records.wallInputList[wall].inputs;
        if (!list.isEmpty() && channel >= 0)
            change(list[qMin(channel, list.size() - 1)]);
    }
    void resetInputs(int wall, int count) override
    {
        if (wall < 0 || wall >= records.wallInputList.size())
            return;
        WallInputInfo &entry = records.wallInputList[wall];
        // Set along with the list so that the recorded count and the number of inputs agree.
        entry.channelCount = count;
        entry.wallInputParam = 1;
        entry.inputs.clear();
        for (int n = 0; n < count; ++n)
            entry.inputs.append(Globals::defaultChannelInfo(wall, n));
    }
    void setChannelTotals(int inputs, int outputs) override
    {
        records.totalInputChannels = inputs;
        records.totalOutputChannels = outputs;
    }
    void setInputBoardBasic(int wall, int channel, const BoardBasicInfo &block) override
    {
        changeInput(wall, channel, [&block](InputInfo &in) { in.boardInfo.basic = block; });
    }
    void setInputBoardWindow(int wall, int channel, const BoardWindowInfo &block) override
    {
        changeInput(wall, channel, [&block](InputInfo &in) { in.boardInfo.window = block; });
    }

    int outputBoardCount() const override { return records.outputBoardInfoList.size(); }
    BoardInfo outputBoard(int output) const override { return records.outputBoardInfoList.value(output); }
    void setOutputBoardBasic(int output, const BoardBasicInfo &block) override
    {
        if (BoardInfo *b = boardAt(output))
            b->basic = block;
    }
    void setOutputBoardWindow(int output, const BoardWindowInfo &block) override
    {
        if (BoardInfo *b = boardAt(output))
            b->window = block;
    }
    // Takes only the board index and the DDC fields; the basic and window blocks inside the
    // argument are ignored, as they have setters of their own.
    void setOutputBoardDdc(int output, const BoardInfo &block) override
    {
        if (BoardInfo *b = boardAt(output)) {
            b->boardIndex = block.boardIndex;
            b->ddcParamA = block.ddcParamA;
            b->ddcParamB = block.ddcParamB;
            b->ddc = block.ddc;
        }
    }
    // True the first time an answer is seen, false for a repeat. The set starts with the answers
    // the program had already counted, and a rebuild does not empty it.
    bool countBoardAnswer(quint64 answer) override
    {
        if (answers.contains(answer))
            return false;
        answers.insert(answer);
        return true;
    }

    int resolutionCount() const override { return records.pixelList.size(); }
    PanelInfo resolution(int row) const override { return records.pixelList.value(row); }
    void setResolution(int row, const PanelInfo &info) override
    {
        // Row 0 is refused as well as rows out of range, so it can be read but not replaced here.
        if (row > 0 && row < records.pixelList.size())
            records.pixelList[row] = info;
    }
    void addResolution(const PanelInfo &info) override { records.pixelList.append(info); }

    int previewBoardCount() const override { return records.prevEchoList.size(); }
    void setPreviewBoard(int index, const PrevEchoInfo &info) override
    {
        if (index >= 0 && index < records.prevEchoList.size())
            records.prevEchoList[index] = info;
    }
    void addPreviewBoard(const PrevEchoInfo &info) override { records.prevEchoList.append(info); }
    void resetPreviewBoards() override { records.prevEchoList = PrevEchoInfo::defaultList(); }
    bool hasDecoders() const override { return !records.streamDecList.isEmpty(); }
    StreamDecInfo decoder(int input) const override { return StreamDec::findRecord(records.streamDecList, input); }
    void fitDecoders(int count) override
    {
        // The list depends on the current wall as well as the count: 8 decoders built for wall 0
        // are built again once wall 1 is current. The initial -1 stands for no wall, so a copied
        // list of the right length is still rebuilt on first use.
        if (decoderWall == current && records.streamDecList.size() == count)
            return;
        records.streamDecList = StreamDec::buildList(inputs(current), count);
        decoderWall = current;
    }
    // Stamps are the program store's: the memory store keeps none.
    unsigned beginNamed(const Globals::NamedFields &) override { return 0; }
    void endNamed(unsigned) override {}

private:
    // Covers the pseudo-walls too. The pointer leads into the list itself, so it must not be kept
    // across a rebuild or an append.
    WallInfo *wallAt(int wall)
    {
        return wall >= 0 && wall < records.workinfo.size() ? &records.workinfo[wall] : nullptr;
    }
    BoardInfo *boardAt(int output)
    {
        return output >= 0 && output < records.outputBoardInfoList.size() ? &records.outputBoardInfoList[output]
                                                                           : nullptr;
    }
};
