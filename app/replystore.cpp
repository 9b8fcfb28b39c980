// The reply handlers' store as the program's store (model/globals.h).
#include "app/replystore.h"

#include "model/externrecords.h"
#include "model/globals.h"

namespace Replies {

namespace {

// Passes the store operations on to Globals and keeps only one thing itself, the splice walls held
// through a rebuild. The operations that take a change read a copy of the record, run the callback
// on that copy and then write the whole copy back, so nothing reaches Globals until the callback
// has returned.
class GlobalsStore final : public Store
{
public:
    int wallCount() const override { return Globals::spliceNumber; }
    int wallRecordCount() const override { return Globals::workinfo.size(); }
    int currentSpliceWall() const override { return Globals::currSWallIndex; }
    WallInfo wall(int wall) const override { return Globals::getWallInfo(wall); }
    void setWall(int wall, const WallInfo &info) override { Globals::setWallInfo(info, wall); }
    void changeWall(int wall, const std::function<void(WallInfo &)> &change) override
    {
        WallInfo rec = Globals::getWallInfo(wall);
        change(rec);
        Globals::setWallInfo(rec, wall);
    }
    // Runs in a fixed order: hold the old records, set the new current wall and count, let Globals
    // build its lists anew, then put the held records back over the fresh ones. Without keepWalls
    // the walls set aside by earlier rebuilds are dropped too, and clearCurrentWindows has no
    // effect.
    bool rebuildWalls(int count, int current, bool keepWalls, bool clearCurrentWindows) override
    {
        // Taken while the old wall count still places them.
        const ExternRecords kept = ExternRecords::take();
        // The old spliceNumber bounds what is taken, because workinfo also has records past the
        // splice walls. Going from 4 walls to 2 holds walls 0 to 3 here; 0 and 1 are put back
        // below, and 2 and 3 wait for a later rebuild.
        if (keepWalls)
            walls.take(Globals::workinfo, Globals::wallInputList, Globals::readWalls, Globals::spliceNumber,
                       Globals::wallListBuilds);
        else
            walls.clear();
        // From here on the old count is gone, which is why both kinds of records are taken above.
        Globals::currSWallIndex = current;
        Globals::spliceNumber = count;
        Globals::setGlobalsInfoInit(true, true);
        if (keepWalls) {
            // The build counter is read again after the rebuild, so the value remembered already
            // includes this one. Passing the earlier value would make the next take() drop the
            // walls set aside here.
            walls.putBack(Globals::workinfo, Globals::wallInputList, Globals::readWalls, count, Globals::wallListBuilds);
            // Has to follow putBack(), which brings the old windows back along with the record.
            if (clearCurrentWindows && current < Globals::workinfo.size())
                Globals::workinfo[current].winList.clear();
        }
        // Every account holds one wall record per wall of the new count.
        Globals::fitUserWallRights();
        // Comes last, once the lists have their new size and the splice walls are back in place.
        kept.restore();
        return kept.held;
    }
    int chassisCount() const override { return Globals::getBackboardCount(); }

    int screenCount(int wall) const override { return Globals::getScreenInfoCount(wall); }
    ScreenInfo screen(int wall, int screen) const override { return Globals::getScreenInfo(wall, screen); }
    void changeScreen(int wall, int screen, const std::function<void(ScreenInfo &)> &change) override
    {
        ScreenInfo info = Globals::getScreenInfo(wall, screen);
        change(info);
        Globals::setScreenInfoItem(wall, screen, info);
    }
    void layOutScreens(int wall) override { Globals::setSyncPanelScreenInit(wall); }
    void fitWallSize(int wall) override { Globals::setWallSize(wall); }
    void resetSeams(int wall) override { Globals::setFusionInfoInit(wall); }
    void fitSeamRects(int wall) override { Globals::setScreenFusionRect(wall); }
    int cbdCount(int wall) const override { return Globals::getCBDInfoCount(wall); }
    void resetCbdAreas(int wall, int count) override { Globals::setCBDInfoInit(wall, count); }
    void setCbdArea(int wall, int area, const CBDInfo &info) override { Globals::setCBDInfo(wall, area, info); }
    void changeCbdArea(int wall, int area, const std::function<void(CBDInfo &)> &change) override
    {
        CBDInfo info = Globals::getCBDInfo(wall, area);
        change(info);
        Globals::setCBDInfo(wall, area, info);
    }
    int protocolCount() const override { return Globals::protocolNameList.size(); }
    void changeScreenCtrl(int wall, const std::function<void(ScreenCtrlInfo &)> &change) override
    {
        ScreenCtrlInfo info = Globals::getScreenCtrlInfo(wall);
        change(info);
        Globals::setScreenCtrlInfo(info, wall);
    }

    int inputWallCount() const override { return Globals::wallInputList.size(); }
    int inputCount(int wall) const override { return Globals::getInputInfoLenght(wall); }
    // A wall outside the list gives an empty list of inputs.
    QList<InputInfo> inputs(int wall) const override { return Globals::wallInputList.value(wall).inputs; }
    InputInfo input(int wall, int channel) const override { return Globals::getInputInfo(wall, channel); }
    void setInput(int wall, int channel, const InputInfo &info) override
    {
        Globals::setInputInfoItem(wall, channel, info);
    }
    void changeInput(int wall, int channel, const std::function<void(InputInfo &)> &change) override
    {
        InputInfo info = Globals::getInputInfo(wall, channel);
        change(info);
        Globals::setInputInfoItem(wall, channel, info);
    }
    void resetInputs(int wall, int count) override { Globals::setWallInputInit(wall, count); }
    void setChannelTotals(int inputs, int outputs) override
    {
        Globals::setTotalInputChannels(inputs);
        Globals::setTotalOutputChannels(outputs);
    }
    void setInputBoardBasic(int wall, int channel, const BoardBasicInfo &block) override
    {
        Globals::setInputBoardBasicInfo(block, wall, channel);
    }
    void setInputBoardWindow(int wall, int channel, const BoardWindowInfo &block) override
    {
        Globals::setInputBoardWindowInfo(block, wall, channel);
    }

    int outputBoardCount() const override { return Globals::outputBoardInfoList.size(); }
    // An output outside the list gives a default BoardInfo, so callers that must tell the two
    // apart check outputBoardCount() first.
    BoardInfo outputBoard(int output) const override { return Globals::outputBoardInfoList.value(output); }
    void setOutputBoardBasic(int output, const BoardBasicInfo &block) override
    {
        Globals::setOutputBoardBasicInfo(block, output);
    }
    void setOutputBoardWindow(int output, const BoardWindowInfo &block) override
    {
        Globals::setOutputBoardWindowInfo(block, output);
    }
    void setOutputBoardDdc(int output, const BoardInfo &block) override
    {
        Globals::setOutputBoardDDCInfo(block, output);
    }
    bool countBoardAnswer(quint64 answer) override { return Globals::addReturnBoardAnswer(answer); }

    int resolutionCount() const override { return Globals::getPixelInfoCount(); }
    PanelInfo resolution(int row) const override { return Globals::getPixelInfo(row); }
    void setResolution(int row, const PanelInfo &info) override { Globals::setPixelInfoEdit(row, info); }
    void addResolution(const PanelInfo &info) override { Globals::setPixelInfoAdd(info); }

    int previewBoardCount() const override { return Globals::getPrevEchoCount(); }
    void setPreviewBoard(int index, const PrevEchoInfo &info) override { Globals::setPrevEchoInfo(index, info); }
    void addPreviewBoard(const PrevEchoInfo &info) override { Globals::addPrevEchoInfo(info); }
    void resetPreviewBoards() override { Globals::initPrevEchoInfo(); }
    bool hasDecoders() const override { return !Globals::streamDecList.isEmpty(); }
    StreamDecInfo decoder(int input) const override { return Globals::getStreamDecInfo(input); }
    // Leaves a list of the right length alone, so the decoder records in it survive repeated
    // calls. The length is compared only after holdStreamDecInfo() has said that a list is held.
    void fitDecoders(int inputs) override
    {
        if (!Globals::holdStreamDecInfo() || Globals::getStreamDecInfoCount() != inputs)
            Globals::initStreamDecInfo(inputs);
    }

    unsigned beginNamed(const Globals::NamedFields &fields) override { return Globals::beginNamedFields(fields); }
    void endNamed(unsigned was) override { Globals::endNamedFields(was); }

private:
    // Lives as long as the store, so a wall set aside by one rebuild is still there for a later
    // one.
    HeldWalls walls;
};

} // namespace

// Writes over the entries of the walls taken and leaves the other entries alone, so walls set
// aside at higher indexes stay held.
void HeldWalls::take(const QList<WallInfo> &walls, const QList<WallInputInfo> &inputs, const QSet<int> &read,
                     int count, quint64 builds)
{
    // If putBack() left the counter at 7 and it is still 7, the walls set aside belong to the
    // present list. At 8 the list was built anew in between, and they must not return to it.
    if (builds != buildsLeft)
        held.clear();
    // Bounded by the count and by the list: a count of 4 with 3 records takes walls 0 to 2.
    for (int w = 0; w < count && w < walls.size(); ++w) {
        Wall &wall = held[w];
        wall.record = walls.at(w);
        // Tells a wall without an input entry from one whose entry is empty. For the former,
        // value() gives a default that putBack() does not write.
        wall.hasInputs = w < inputs.size();
        wall.inputs = inputs.value(w);
        wall.read = read.contains(w);
    }
}

// Moves entries from held into the rebuilt lists. What remains in held afterwards is exactly what
// waits aside, which is what aside() reports.
void HeldWalls::putBack(QList<WallInfo> &walls, QList<WallInputInfo> &inputs, QSet<int> &read, int count,
                        quint64 builds)
{
    buildsLeft = builds;
    // The loop header does not step the iterator, because erase() already returns the next entry;
    // only the skipping branch advances it.
    for (auto it = held.begin(); it != held.end();) {
        const int w = it.key();
        // A wall needs both a place in the new count and a record in the rebuilt list; otherwise
        // it stays held.
        if (w >= count || w >= walls.size()) {
            ++it;
            continue;
        }
        walls[w] = it->record;
        // The record's index is set to the position it is put back to, whatever the held copy
        // carried.
        walls[w].workIndex = w;
        if (it->hasInputs && w < inputs.size())
            inputs[w] = it->inputs;
        // Set both ways, so that whatever the rebuild left in the set for this wall gives way to
        // the held state.
        if (it->read)
            read.insert(w);
        else
            read.remove(w);
        it = held.erase(it);
    }
}

// The store is built on the first call, and every caller shares that one object and with it the
// walls set aside.
Store &globalsStore()
{
    static GlobalsStore store;
    return store;
}

} // namespace Replies
