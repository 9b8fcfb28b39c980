/*
 * Translates between a stored output record and the flat fields an editor works on, and derives a
 * few values from the record. fieldsOf reads a record and apply writes the fields back, which also
 * brings the record to one stored form. The functions keep no state and work only on their
 * arguments.
 */
#include "config/output/externoutput.h"

#include <utility>

namespace ExternOutput {

int boardTypeRow(int stored)
{
    // The two accepted ranges do not overlap: 131 and an older 2 both give row 2, while 7 and 128
    // give -1.
    if (stored >= kFirstBoardCode && stored < kFirstBoardCode + kBoardCodes)
        return stored - kFirstBoardCode;
    if (stored >= 0 && stored < kBoardCodes)
        return stored;
    return -1;
}

Fields fieldsOf(const ExternInfo &e)
{
    Fields f;
    f.name = e.name;
    f.boardTypeRow = boardTypeRow(e.boardType);
    f.sourceKind = e.sourceType;
    f.resolutionIndex = e.resolutionIndex;
    f.splitModel = e.splitModel;
    f.board = e.boardNo;
    f.machine = e.machineNo;
    for (int k = 0; k < 4; ++k) {
        f.channels[k] = e.channels[size_t(k)].global;
        f.ports[k] = (e.outputBit & (1 << k)) != 0;
    }
    // A built list keeps each window in the pair of its channel, an edited one packs them from
    // the first pair: every pair is read, unused ones hold 0.
    for (int k = 0; k < 4; ++k) {
        const int v = e.channels[size_t(k)].local;
        // Locals 0, 3, 0, 1 set windows 1 and 3; a value outside 1 to 4 would index past the
        // array.
        if (v >= 1 && v <= 4)
            f.windows[v - 1] = true;
    }
    return f;
}

// A row outside the list leaves the stored board type as it was.
void apply(ExternInfo &e, const Fields &f)
{
    e.name = f.name;
    // A new record holds the code; an edit stores the same form.
    if (f.boardTypeRow >= 0 && f.boardTypeRow < kBoardCodes)
        e.boardType = kFirstBoardCode + f.boardTypeRow;
    e.resolutionIndex = f.resolutionIndex;
    e.splitModel = f.splitModel;
    e.sourceType = f.sourceKind;
    e.boardNo = f.board;
    e.machineNo = f.machine;
    int mask = 0;
    int packed = 0;
    for (int k = 0; k < 4; ++k) {
        mask |= f.ports[k] ? (1 << k) : 0;
        e.channels[size_t(k)].global = f.channels[k];
        e.channels[size_t(k)].local = 0;
    }
    // Needs the locals cleared above: windows 1 and 3 fill slots 0 and 1, and packed ends at 2.
    for (int k = 0; k < 4; ++k) {
        if (f.windows[k])
            e.channels[size_t(packed++)].local = k + 1;
    }
    e.outputBit = mask;
    e.winCount = packed;
}

int outputNumber(const ExternInfo &e)
{
    int port = 1;
    for (int k = 0; k < 4; ++k) {
        if (e.outputBit & (1 << k)) {
            port = k + 1;
            break;
        }
    }
    // Board 2 with ports 3 and 4 set gives 4 * 2 + 3 = 11.
    return 4 * e.boardNo + port;
}

void swapOutputs(ExternInfo &a, ExternInfo &b)
{
    std::swap(a.boardNo, b.boardNo);
    std::swap(a.machineNo, b.machineNo);
    std::swap(a.outputBit, b.outputBit);
    std::swap(a.winCount, b.winCount);
    std::swap(a.channels, b.channels);
}

QStringList matrixFrameItems(const ExternInfo &e)
{
    // Keeps the low byte only, so 300 becomes 0x2c.
    auto hex = [](int v) { return QString::asprintf("0x%02x", unsigned(v & 0xFF)); };
    return {QStringLiteral("0x0F"), hex(e.machineNo), QStringLiteral("0x04"), QStringLiteral("0x00"),
            QStringLiteral("0xFF"), QStringLiteral("0x0b"), QStringLiteral("0xFF"), QStringLiteral("0x01"),
            QStringLiteral("0x00"), hex(e.resolutionIndex), QStringLiteral("0x00"), QStringLiteral("0x00"),
            QStringLiteral("0x00"), QStringLiteral("0x00"), QStringLiteral("0x00")};
}

} // namespace ExternOutput
