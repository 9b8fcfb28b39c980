// Board information answers: basic and identity blocks, the window block and the DDC block of
// an output, as the parser told them apart by their field count.
#include "app/replies.h"
#include "app/replies_p.h"

#include "model/globals.h"
#include "widgets/logcategory.h"

using Reply::BoardAnswer;
using Reply::BoardOwner;
using Replies::Detail::indexOk;

namespace Replies {

namespace {

const char *const kWhere = "Replies::board";

bool outputOk(int output)
{
    return indexOk(kWhere, output, Globals::outputBoardInfoList.size(), "output");
}

// Channel `channel` of splice wall `wall`; the store would read past the end as the last
// channel, which an answer must not do.
bool channelOk(int wall, int channel)
{
    return indexOk(kWhere, wall, Globals::wallInputList.size(), "wall")
        && indexOk(kWhere, channel, Globals::getInputInfoLenght(wall), "input");
}

// The answer's input or output exists on the current wall; other owners name nothing.
bool ownerOk(const BoardAnswer &r, int wall)
{
    return (r.owner != BoardOwner::Input || channelOk(wall, r.index))
        && (r.owner != BoardOwner::Output || outputOk(r.index));
}

// Counts the answer for the board dialog, once since it last asked: a copy of an answer (a
// repeated datagram) is stored again, the same, but neither counted nor shown twice.
bool counted(const BoardAnswer &r)
{
    const quint64 answer = (quint64(r.kind) << 40) | (quint64(r.owner) << 32) | quint32(r.index);
    return Globals::addReturnBoardAnswer(answer);
}

Effects answered(const BoardAnswer &r, BoardSignal signal)
{
    Effects e;
    e.applied = true;
    e.boardSignal = signal;
    e.boardFields = r.fields;
    e.boardIndex = r.index;
    return e;
}

// Ints the answer leaves out (1 and 15, and the class and kind when their codes are unknown)
// keep the values of the stored block.
BoardBasicInfo basicBlock(const QVector<int> &v, BoardBasicInfo block, bool *hasClass,
                          int *boardClass, bool *hasKind, int *kind)
{
    block.data[0] = v.at(1);
    block.data[2] = 0;
    block.data[3] = v.at(2);
    block.data[4] = v.at(3);
    *hasClass = boardClassOf(v.at(4), boardClass);
    if (*hasClass)
        block.data[5] = *boardClass;
    *hasKind = sourceKindOf(v.at(5), kind);
    if (*hasKind)
        block.data[6] = *kind;
    for (int i = 7; i <= 14; ++i)
        block.data[i] = v.at(i - 1);
    return block;
}

Effects basicAnswer(const BoardAnswer &r, const Context &ctx)
{
    const int index = r.index;
    const int wall = ctx.workState;
    if (!ownerOk(r, wall))
        return Effects{};

    const bool fresh = counted(r);
    BoardBasicInfo stored;
    if (r.owner == BoardOwner::Input)
        stored = Globals::getInputBoardBasicInfo(wall, index);
    else if (r.owner == BoardOwner::Output)
        stored = Globals::getOutputBoardBasicInfo(index);
    bool hasClass = false;
    bool hasKind = false;
    int boardClass = 0;
    int kind = 0;
    const BoardBasicInfo block = basicBlock(r.values, stored, &hasClass, &boardClass, &hasKind, &kind);

    Effects e = answered(r, fresh ? BoardSignal::ReturnInfo : BoardSignal::None);
    if (r.owner == BoardOwner::Input) {
        Globals::setInputBoardBasicInfo(block, wall, index);
        if (r.kind == Reply::BoardAnswerKind::Identity) {
            InputInfo in = Globals::getInputInfo(wall, index);
            if (hasKind)
                in.source = kind;
            in.boardID = r.values.at(2);
            if (hasClass)
                in.type = boardClass;
            Globals::setInputInfoItem(wall, index, in);
            e.rebuildInputTree = true;
        }
    } else if (r.owner == BoardOwner::Output) {
        Globals::setOutputBoardBasicInfo(block, index);
    }
    return e;
}

Effects windowAnswer(const BoardAnswer &r)
{
    // Window blocks of inputs belong to the first wall, whichever wall is current.
    const bool input = r.owner == BoardOwner::Input;
    const int index = r.index;
    if (input ? !channelOk(0, index) : !outputOk(index))
        return Effects{};

    const bool fresh = counted(r);
    BoardWindowInfo block = input ? Globals::getInputInfo(0, index).boardInfo.window
                                  : Globals::getOutputBoardWindowInfo(index);
    block.data[0] = index;
    block.data[2] = 0;
    for (int i = 3; i <= 25; ++i)
        block.data[i] = r.values.at(i - 1);
    if (input)
        Globals::setInputBoardWindowInfo(block, 0, index);
    else
        Globals::setOutputBoardWindowInfo(block, index);
    return answered(r, fresh ? BoardSignal::ReturnInfo : BoardSignal::None);
}

Effects ddcAnswer(const BoardAnswer &r, const Context &ctx)
{
    const int index = r.index;
    if (!ownerOk(r, ctx.workState))
        return Effects{};

    if (r.owner == BoardOwner::Output) {
        BoardInfo block = Globals::outputBoardInfoList.at(index);
        block.boardIndex = index;
        for (int i = 0; i < BoardInfo::DdcCount; ++i)
            block.ddc[i] = r.values.at(i + 2);
        Globals::setOutputBoardDDCInfo(block, index);
    }
    return answered(r, BoardSignal::OutputDDC);
}

} // namespace

bool boardClassOf(int code, int *boardClass)
{
    if ((code >= 1 && code <= 7) || (code >= 129 && code <= 135)) {
        *boardClass = code;
        return true;
    }
    return false;
}

bool sourceKindOf(int code, int *kind)
{
    // HDMI, DVI, VGA, AV, YPbPr, S-Video, SDI, DP/HDMI1.4, IP Stream
    static const int kinds[] = {5, 4, 1, 2, 3, 10, 6, 8, 7};
    if (code < 0 || code >= int(sizeof(kinds) / sizeof(kinds[0])))
        return false;
    *kind = kinds[code];
    return true;
}

Effects board(const BoardAnswer &r, const Context &ctx)
{
    switch (r.kind) {
    case Reply::BoardAnswerKind::Basic:
    case Reply::BoardAnswerKind::Identity:
        return basicAnswer(r, ctx);
    case Reply::BoardAnswerKind::Window:
        return windowAnswer(r);
    case Reply::BoardAnswerKind::Ddc:
        break;
    }
    return ddcAnswer(r, ctx);
}

} // namespace Replies
