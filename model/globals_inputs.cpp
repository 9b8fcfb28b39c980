// Input channels, the external matrix, monitors, output boards, resolution presets, preview
// boards, decoder assignments and chassis types.
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/logcategory.h"

using GlobalsCheck::check;

namespace {

// The channel list of splice wall `wall`, or null (logged).
QList<InputInfo> *inputsOf(int wall, const char *where)
{
    if (!check(Globals::wallInputList, wall, where, "wall"))
        return nullptr;
    // Points into the live list, so use it at once; rebuilding wallInputList leaves it dangling.
    return &Globals::wallInputList[wall].inputs;
}

// Channel `channel` of splice wall `wall`; a channel at or past the end means the last one.
// Null (logged) when the wall does not exist, its list is empty or the channel is negative.
InputInfo *channelAt(int wall, int channel, const char *where)
{
    QList<InputInfo> *inputs = inputsOf(wall, where);
    if (!inputs)
        return nullptr;
    // With 8 channels, a request for channel 12 becomes 7. An empty list is left out so that the
    // index is not turned into -1 and the log shows the number the caller gave; a negative channel
    // is refused by the check below.
    if (!inputs->isEmpty() && channel >= inputs->size())
        channel = inputs->size() - 1;
    if (!check(*inputs, channel, where, "channel"))
        return nullptr;
    return &(*inputs)[channel];
}

// Changes channel `channel` of splice wall `wall` (as channelAt finds it) by `change`; the
// fields it changed are stamped.
template<typename Change>
void changeChannel(int wall, int channel, const char *where, Change change)
{
    InputInfo *in = channelAt(wall, channel, where);
    if (!in)
        return;
    const int count = Globals::wallInputList.at(wall).inputs.size();
    // `in` points at the live record, so the old state has to be copied before `change` runs.
    const InputInfo before = *in;
    change(*in);
    // Repeats the clamping of channelAt, so that the stamp goes to the channel really written: 12
    // of 8 channels is stamped as 7. The count is at least 1 here, since channelAt found a record.
    GlobalsWrites::inputChanged(wall, qMin(channel, count - 1), before, *in);
}

// An index outside the list is logged and gives a default-made T, which a caller cannot tell from
// a stored default record. Loops should take their bounds from the matching count method.
template<typename T>
T copyAt(const QList<T> &list, int index, const char *where, const char *what)
{
    return check(list, index, where, what) ? list.at(index) : T{};
}

// Replaces existing records only: it never extends the list, and a value for an index outside it
// is dropped after logging.
template<typename T>
void setAt(QList<T> &list, int index, const T &value, const char *where, const char *what)
{
    if (check(list, index, where, what))
        list[index] = value;
}

} // namespace

// Returns a copy, so changes to it reach the store only through setInputInfoItem. A channel past
// the end returns the last channel, not an empty record; only a missing wall, an empty list or a
// negative channel gives a default one.
InputInfo Globals::getInputInfo(int wall, int channel)
{
    const InputInfo *in = channelAt(wall, channel, "Globals::getInputInfo");
    return in ? *in : InputInfo{};
}

void Globals::setInputInfoItem(int wall, int channel, const InputInfo &info)
{
    if (InputInfo *in = channelAt(wall, channel, "Globals::setInputInfoItem")) {
        // The old record serves twice: reportedInput takes stored values back from it while a
        // report writes, and inputChanged compares it with the result. The stamping must come
        // last, so that it sees the record as finally stored.
        const InputInfo before = *in;
        *in = info;
        GlobalsWrites::reportedInput(before, *in);
        GlobalsWrites::inputChanged(wall, channel, before, *in);
    }
}

// Returns 0 both for a wall without channels and for one that does not exist; only the second is
// logged.
int Globals::getInputInfoLenght(int wall)
{
    const QList<InputInfo> *inputs = inputsOf(wall, "Globals::getInputInfoLenght");
    return inputs ? inputs->size() : 0;
}

BoardBasicInfo Globals::getInputBoardBasicInfo(int wall, int channel)
{
    const InputInfo *in = channelAt(wall, channel, "Globals::getInputBoardBasicInfo");
    return in ? in->boardInfo.basic : BoardBasicInfo{};
}

void Globals::setInputBoardBasicInfo(const BoardBasicInfo &block, int wall, int channel)
{
    changeChannel(wall, channel, "Globals::setInputBoardBasicInfo",
                  [&block](InputInfo &in) { in.boardInfo.basic = block; });
}

void Globals::setInputBoardWindowInfo(const BoardWindowInfo &block, int wall, int channel)
{
    changeChannel(wall, channel, "Globals::setInputBoardWindowInfo",
                  [&block](InputInfo &in) { in.boardInfo.window = block; });
}

// Writes a single element of the block that setInputBoardBasicInfo replaces whole, so a basic
// block stored later overwrites the state set here.
void Globals::setInputBoardState(int state, int wall, int channel)
{
    changeChannel(wall, channel, "Globals::setInputBoardState",
                  [state](InputInfo &in) { in.boardInfo.basic.data[7] = state; });
}

InputInfo Globals::getMatrixInputInfo(int index)
{
    return copyAt(matrixInputList, index, "Globals::getMatrixInputInfo", "matrix input");
}

int Globals::getMatrixInputCount()
{
    return matrixInputList.size();
}

// Unlike the channels of a wall, a matrix index past the end is refused, not moved to the last
// record, and no field stamps are made.
void Globals::setMatrixInputInfo(int index, const InputInfo &info)
{
    setAt(matrixInputList, index, info, "Globals::setMatrixInputInfo", "matrix input");
}

ExternInfo Globals::getMatrixOutputInfo(int index)
{
    return copyAt(matrixOutputList, index, "Globals::getMatrixOutputInfo", "matrix output");
}

int Globals::getMatrixOutputCount()
{
    return matrixOutputList.size();
}

void Globals::setMatrixOutputInfo(int index, const ExternInfo &info)
{
    setAt(matrixOutputList, index, info, "Globals::setMatrixOutputInfo", "matrix output");
}

ExternInfo Globals::getMonitorInfo(int index)
{
    return copyAt(monitorList, index, "Globals::getMonitorInfo", "monitor");
}

int Globals::getMonitorCount()
{
    return monitorList.size();
}

void Globals::setMonitorInfo(int index, const ExternInfo &info)
{
    setAt(monitorList, index, info, "Globals::setMonitorInfo", "monitor");
}

BoardBasicInfo Globals::getOutputBoardBasicInfo(int output)
{
    if (!check(outputBoardInfoList, output, "Globals::getOutputBoardBasicInfo", "output"))
        return BoardBasicInfo{};
    return outputBoardInfoList.at(output).basic;
}

BoardWindowInfo Globals::getOutputBoardWindowInfo(int output)
{
    if (!check(outputBoardInfoList, output, "Globals::getOutputBoardWindowInfo", "output"))
        return BoardWindowInfo{};
    return outputBoardInfoList.at(output).window;
}

// The three output-board setters each write their own part of one record, so the blocks can arrive
// in any order without overwriting each other.
void Globals::setOutputBoardBasicInfo(const BoardBasicInfo &block, int output)
{
    if (check(outputBoardInfoList, output, "Globals::setOutputBoardBasicInfo", "output"))
        outputBoardInfoList[output].basic = block;
}

void Globals::setOutputBoardWindowInfo(const BoardWindowInfo &block, int output)
{
    if (check(outputBoardInfoList, output, "Globals::setOutputBoardWindowInfo", "output"))
        outputBoardInfoList[output].window = block;
}

// Takes over only the board index and the DDC fields; the basic and window parts carried in
// `block` are ignored and the stored ones stay.
void Globals::setOutputBoardDDCInfo(const BoardInfo &block, int output)
{
    if (!check(outputBoardInfoList, output, "Globals::setOutputBoardDDCInfo", "output"))
        return;
    BoardInfo &b = outputBoardInfoList[output];
    b.boardIndex = block.boardIndex;
    b.ddcParamA = block.ddcParamA;
    b.ddcParamB = block.ddcParamB;
    b.ddc = block.ddc;
}

PanelInfo Globals::getPixelInfo(int row)
{
    return copyAt(pixelList, row, "Globals::getPixelInfo", "resolution");
}

int Globals::getPixelInfoCount()
{
    return pixelList.size();
}

// Translates a preset row into its resolution code, despite the name. A missing row gives 0, the
// same fallback the screen layout uses.
int Globals::getPixelIndex(int row)
{
    if (!check(pixelList, row, "Globals::getPixelIndex", "resolution"))
        return 0;
    return pixelList.at(row).resolutionCode;
}

// Added at the end, so the numbers of the existing rows stay valid.
void Globals::setPixelInfoAdd(const PanelInfo &info)
{
    pixelList.append(info);
}

bool Globals::setPixelInfoEdit(int row, const PanelInfo &info)
{
    // Row 0 is the resolution every wall falls back to; it is never changed.
    if (row == 0 || !check(pixelList, row, "Globals::setPixelInfoEdit", "resolution"))
        return false;
    pixelList[row] = info;
    return true;
}

// Row 0 is protected as in setPixelInfoEdit. Rows behind the removed one move up: after row 3
// goes, the former row 5 is row 4, so row numbers read before the call have to be looked up again.
bool Globals::setPixelInfoDel(int row)
{
    if (row == 0 || !check(pixelList, row, "Globals::setPixelInfoDel", "resolution"))
        return false;
    pixelList.removeAt(row);
    return true;
}

PrevEchoInfo Globals::getPrevEchoInfo(int index)
{
    // An unknown index quietly falls back to the first board. Only an empty list then fails the
    // check in copyAt, which logs index 0 and returns a default record.
    if (!GlobalsCheck::inRange(prevEchoList, index))
        index = 0;
    return copyAt(prevEchoList, index, "Globals::getPrevEchoInfo", "preview board");
}

int Globals::getPrevEchoCount()
{
    return prevEchoList.size();
}

void Globals::setPrevEchoInfo(int index, const PrevEchoInfo &info)
{
    setAt(prevEchoList, index, info, "Globals::setPrevEchoInfo", "preview board");
    // Preview boards are saved on each change, unlike the matrix and monitor records above. The
    // save also runs when the index was refused, and then writes the unchanged list.
    savePrevEchoInfo();
}

void Globals::initPrevEchoInfo()
{
    prevEchoList = PrevEchoInfo::defaultList();
    savePrevEchoInfo();
}

void Globals::addPrevEchoInfo(const PrevEchoInfo &info)
{
    prevEchoList.append(info);
    savePrevEchoInfo();
}

// The warning does not end the call; findRecord supplies the result for an empty list too.
StreamDecInfo Globals::getStreamDecInfo(int input)
{
    if (streamDecList.isEmpty())
        qCWarning(lcModel) << LOG_WHERE("Globals::getStreamDecInfo") << "no decoder records, input" << input;
    return StreamDec::findRecord(streamDecList, input);
}

int Globals::getStreamDecInfoCount()
{
    return streamDecList.size();
}

IPCStreamInfo Globals::getIPCStreamInfo(int input, int slot)
{
    if (streamDecList.isEmpty())
        qCWarning(lcModel) << LOG_WHERE("Globals::getIPCStreamInfo") << "no decoder records, input" << input;
    return StreamDec::findSlot(streamDecList, input, slot);
}

// Builds the decoder records from the channels of the current wall. If that wall has no channel
// list, the method returns early and both the records in memory and the saved ones stay.
void Globals::initStreamDecInfo(int count)
{
    const QList<InputInfo> *inputs = inputsOf(currSWallIndex, "Globals::initStreamDecInfo");
    if (!inputs)
        return;
    // This only logs; count is passed on to buildList as given.
    if (count > inputs->size())
        qCWarning(lcModel) << LOG_WHERE("Globals::initStreamDecInfo") << "count" << count << "cut to"
                   << inputs->size() << "channels";
    streamDecList = StreamDec::buildList(*inputs, count);
    for (int n = 0; n < streamDecList.size(); ++n)
        qCDebug(lcModel) << LOG_WHERE("Globals::initStreamDecInfo", __LINE__) << "initStreamDecInfo" << n
                 << streamDecList.at(n).inputIndex;
    // Set together with the list, so that streamDecWall names the wall whose channels the records
    // were built from.
    streamDecWall = currSWallIndex;
    saveStreamDecInfo();
}

void Globals::setStreamDecInfo(int input, const StreamDecInfo &info)
{
    // The result decides only about the log line; the save below runs whether or not a record was
    // written.
    if (StreamDec::setRecord(streamDecList, input, info))
        qCDebug(lcModel) << LOG_WHERE("Globals::setStreamDecInfo", __LINE__) << "Stream Save:"
                 << info.inputIndex << info.splitMode;
    saveStreamDecInfo();
}

void Globals::setIPCStreamInfo(int input, int slot, const IPCStreamInfo &info)
{
    StreamDec::setSlot(streamDecList, input, slot, info);
    saveStreamDecInfo();
}

void Globals::setInputSplitModel(int wall, int channel, int mode)
{
    // Works on a copy and writes it back through setInputInfoItem, so the change is stamped like
    // any other. For an unknown wall both calls log and refuse, and the default record made here
    // is dropped.
    InputInfo record = getInputInfo(wall, channel);
    record.ipsSplitModel = mode;
    setInputInfoItem(wall, channel, record);

    // The store hands back record 0 when no decoder record names the channel; writing it back
    // under the channel then changes nothing, and the decoder file is saved all the same.
    StreamDecInfo decoder = getStreamDecInfo(channel);
    decoder.splitMode = mode;
    setStreamDecInfo(channel, decoder);
}

// An index outside the list is logged and gives a default record; getBackboardCount supplies the
// bound.
BackboardInfo Globals::getBackboardInfo(int index)
{
    return copyAt(backboardList, index, "Globals::getBackboardInfo", "chassis");
}

int Globals::getBackboardCount()
{
    return backboardList.size();
}
