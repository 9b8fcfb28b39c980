// Board information answers: basic and identity blocks, the window block and the DDC block of
// an output, as the parser told them apart by their field count.
#include "app/replies.h"
#include "app/replies_p.h"

#include "widgets/logcategory.h"

using Reply::BoardAnswer;
using Reply::BoardOwner;
using Replies::Detail::indexOk;

namespace Replies {

namespace {

const char *const kWhere = "Replies::board";

bool outputOk(const Store &store, int output)
{
    return indexOk(kWhere, output, store.outputBoardCount(), "output");
}

// Channel `channel` of splice wall `wall`; the store would read past the end as the last
// channel, which an answer must not do.
bool channelOk(const Store &store, int wall, int channel)
{
    return indexOk(kWhere, wall, store.inputWallCount(), "wall")
        && indexOk(kWhere, channel, store.inputCount(wall), "input");
}

// The answer's input or output exists on the current wall; other owners name nothing.
bool ownerOk(const Store &store, const BoardAnswer &r, int wall)
{
    return (r.owner != BoardOwner::Input || channelOk(store, wall, r.index))
        && (r.owner != BoardOwner::Output || outputOk(store, r.index));
}

// Counts the answer for the board dialog, once since it last asked: a copy of an answer (a
// repeated datagram) is stored again, the same, but neither counted nor shown twice.
bool counted(Store &store, const BoardAnswer &r)
{
    const quint64 answer = (quint64(r.kind) << 40) | (quint64(r.owner) << 32) | quint32(r.index);
    return store.countBoardAnswer(answer);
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
    Store &store = *ctx.store;
    if (!ownerOk(store, r, wall))
        return Effects{};

    const bool fresh = counted(store, r);
    BoardBasicInfo stored;
    if (r.owner == BoardOwner::Input)
        stored = store.input(wall, index).boardInfo.basic;
    else if (r.owner == BoardOwner::Output)
        stored = store.outputBoard(index).basic;
    bool hasClass = false;
    bool hasKind = false;
    int boardClass = 0;
    int kind = 0;
    const BoardBasicInfo block = basicBlock(r.values, stored, &hasClass, &boardClass, &hasKind, &kind);

    Effects e = answered(r, fresh ? BoardSignal::ReturnInfo : BoardSignal::None);
    if (r.owner == BoardOwner::Input) {
        store.setInputBoardBasic(wall, index, block);
        if (r.kind == Reply::BoardAnswerKind::Identity) {
            store.changeInput(wall, index, [&](InputInfo &in) {
                if (hasKind)
                    in.source = kind;
                in.boardID = r.values.at(2);
                if (hasClass)
                    in.type = boardClass;
            });
            e.rebuildInputTree = true;
        }
    } else if (r.owner == BoardOwner::Output) {
        store.setOutputBoardBasic(index, block);
    }
    return e;
}

Effects windowAnswer(const BoardAnswer &r, Store &store)
{
    // Window blocks of inputs belong to the first wall, whichever wall is current.
    const bool input = r.owner == BoardOwner::Input;
    const int index = r.index;
    if (input ? !channelOk(store, 0, index) : !outputOk(store, index))
        return Effects{};

    const bool fresh = counted(store, r);
    BoardWindowInfo block = input ? store.input(0, index).boardInfo.window
                                  : store.outputBoard(index).window;
    block.data[0] = index;
    block.data[2] = 0;
    for (int i = 3; i <= 25; ++i)
        block.data[i] = r.values.at(i - 1);
    if (input)
        store.setInputBoardWindow(0, index, block);
    else
        store.setOutputBoardWindow(index, block);
    return answered(r, fresh ? BoardSignal::ReturnInfo : BoardSignal::None);
}

Effects ddcAnswer(const BoardAnswer &r, const Context &ctx)
{
    const int index = r.index;
    Store &store = *ctx.store;
    if (!ownerOk(store, r, ctx.workState))
        return Effects{};

    if (r.owner == BoardOwner::Output) {
        BoardInfo block = store.outputBoard(index);
        block.boardIndex = index;
        for (int i = 0; i < BoardInfo::DdcCount; ++i)
            block.ddc[i] = r.values.at(i + 2);
        store.setOutputBoardDdc(index, block);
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
        return windowAnswer(r, *ctx.store);
    case Reply::BoardAnswerKind::Ddc:
        break;
    }
    return ddcAnswer(r, ctx);
}

} // namespace Replies
