// Board information answers. The kind of answer is told by its number of fields: 14 and 20
// basic blocks, 25 the window block, 260 the DDC block of an output.
#include "app/replies.h"
#include "app/replies_p.h"

#include "model/globals.h"
#include "app/common/logcategory.h"

using Replies::Detail::Fields;

namespace Replies {

namespace {

constexpr int kBasicFields = 14;
constexpr int kIdentityFields = 20;
constexpr int kWindowFields = 25;
constexpr int kDdcFields = 260;

enum class Owner { Input, Output, Other };

Owner ownerOf(const QString &text)
{
    if (text == QLatin1String("input"))
        return Owner::Input;
    if (text == QLatin1String("output"))
        return Owner::Output;
    return Owner::Other;
}

bool outputOk(const Fields &f, int output)
{
    return f.indexIn(output, Globals::outputBoardInfoList.size(), "output");
}

// Channel `channel` of splice wall `wall`; the store would read past the end as the last
// channel, which an answer must not do.
bool channelOk(const Fields &f, int wall, int channel)
{
    return f.indexIn(wall, Globals::wallInputList.size(), "wall")
        && f.indexIn(channel, Globals::getInputInfoLenght(wall), "input");
}

// Ints the answer leaves out (1 and 15, and the class and kind when their codes are unknown)
// keep the values of the stored block.
BoardBasicInfo basicBlock(const Fields &f, BoardBasicInfo block, bool *hasClass, int *boardClass,
                          bool *hasKind, int *kind)
{
    block.data[0] = f.num(1);
    block.data[2] = 0;
    block.data[3] = f.num(2);
    block.data[4] = f.num(3);
    *hasClass = boardClassOf(f.num(4), boardClass);
    if (*hasClass)
        block.data[5] = *boardClass;
    *hasKind = sourceKindOf(f.num(5), kind);
    if (*hasKind)
        block.data[6] = *kind;
    for (int i = 7; i <= 14; ++i)
        block.data[i] = f.num(i - 1);
    return block;
}

Effects basicAnswer(const Fields &f, const Context &ctx, bool identity)
{
    Effects e;
    const Owner owner = ownerOf(f.text(0));
    const int index = f.num(1);
    const int wall = ctx.workState;
    if ((owner == Owner::Input && !channelOk(f, wall, index))
        || (owner == Owner::Output && !outputOk(f, index)))
        return e;

    Globals::addReturnBoardCount();
    BoardBasicInfo stored;
    if (owner == Owner::Input)
        stored = Globals::getInputBoardBasicInfo(wall, index);
    else if (owner == Owner::Output)
        stored = Globals::getOutputBoardBasicInfo(index);
    bool hasClass = false;
    bool hasKind = false;
    int boardClass = 0;
    int kind = 0;
    const BoardBasicInfo block = basicBlock(f, stored, &hasClass, &boardClass, &hasKind, &kind);

    if (owner == Owner::Input) {
        Globals::setInputBoardBasicInfo(block, wall, index);
        if (identity) {
            InputInfo in = Globals::getInputInfo(wall, index);
            if (hasKind)
                in.source = kind;
            in.boardID = f.num(2);
            if (hasClass)
                in.type = boardClass;
            Globals::setInputInfoItem(wall, index, in);
            e.rebuildInputTree = true;
        }
    } else if (owner == Owner::Output) {
        Globals::setOutputBoardBasicInfo(block, index);
    }
    e.applied = true;
    e.boardSignal = BoardSignal::ReturnInfo;
    return e;
}

Effects windowAnswer(const Fields &f)
{
    Effects e;
    // Window blocks of inputs belong to the first wall, whichever wall is current.
    const bool input = ownerOf(f.text(0)) == Owner::Input;
    const int index = f.num(1);
    if (input ? !channelOk(f, 0, index) : !outputOk(f, index))
        return e;

    Globals::addReturnBoardCount();
    BoardWindowInfo block = input ? Globals::getInputInfo(0, index).boardInfo.window
                                  : Globals::getOutputBoardWindowInfo(index);
    block.data[0] = index;
    block.data[2] = 0;
    for (int i = 3; i <= 25; ++i)
        block.data[i] = f.num(i - 1);
    if (input)
        Globals::setInputBoardWindowInfo(block, 0, index);
    else
        Globals::setOutputBoardWindowInfo(block, index);
    e.applied = true;
    e.boardSignal = BoardSignal::ReturnInfo;
    return e;
}

Effects ddcAnswer(const Fields &f, const Context &ctx)
{
    Effects e;
    const Owner owner = ownerOf(f.text(0));
    const int index = f.num(1);
    if ((owner == Owner::Input && !channelOk(f, ctx.workState, index))
        || (owner == Owner::Output && !outputOk(f, index)))
        return e;

    if (owner == Owner::Output) {
        BoardInfo block = Globals::outputBoardInfoList.at(index);
        block.boardIndex = index;
        for (int i = 0; i < BoardInfo::DdcCount; ++i)
            block.ddc[i] = f.num(i + 2);
        Globals::setOutputBoardDDCInfo(block, index);
    }
    e.applied = true;
    e.boardSignal = BoardSignal::OutputDDC;
    return e;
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

Effects board(const QStringList &fields, const Context &ctx)
{
    const Fields f(fields, "Replies::board");
    switch (fields.size()) {
    case kBasicFields:
        return basicAnswer(f, ctx, false);
    case kIdentityFields:
        return basicAnswer(f, ctx, true);
    case kWindowFields:
        return windowAnswer(f);
    case kDdcFields:
        return ddcAnswer(f, ctx);
    default:
        qCWarning(lcApp) << "Replies::board" << "->" << "answer with" << fields.size()
                   << "fields is none of 14, 20, 25 or 260, dropped";
        return Effects{};
    }
}

} // namespace Replies
