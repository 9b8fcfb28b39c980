#pragma once

#include "model/inputinfo.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

// The frames of the external matrix and of the monitor boards, and the sums behind the two
// pages. Pure functions over the records; the pages and tiles send what they return.
namespace ExternFrames {

// The output channel of a tile: the global channel of the pair its mask bit selects (mask 1
// pair 0, 2 pair 1, 4 pair 2, 8 pair 3); 0 for any other mask.
int outputChannel(const ExternInfo &record);
// The board mask byte from the first pair's board channel: 2 -> 0x02, 3 -> 0x04, 4 -> 0x08,
// else 0x01.
int boardMaskByte(const ExternInfo &record);
// The level byte of the capture frame: 2 -> 0x20, 3 -> 0x40, 4 -> 0x80, else 0x10.
int levelByte(const ExternInfo &record);

// The 15 values of a board frame (FA AF 02 ...). Values of a byte; larger record values keep
// their low 8 bits.
QList<int> resolutionFrame(const ExternInfo &record, int mask, int resolution);
// The source frame; byte 14 is `last` (0 for matrix outputs, the wall number for monitors).
QList<int> sourceFrame(const ExternInfo &record, int source, int last);
QList<int> captureFrame(const ExternInfo &record, const QRect &capture);

QByteArray toBytes(const QList<int> &values);
// Two lower-case hexadecimal digits per value: the text the processor forwards.
QString hexText(const QList<int> &values);

// The source number of a monitor assignment: the input itself for a whole input (sub -1), else
// 5000 + 5 x input + sub.
int sourceNumber(int input, int sub);

// Source codes of the tiles' source menu, in menu order: HDMI, VGA, AV, YPbPr, S-Video.
const QList<int> &sourceCodes();

// The rectangle of the tile grid on a page of width x height for columns x rows cells of
// ratio 5:4; an empty rectangle for a grid without columns or rows.
QRect tileArea(int width, int height, int columns, int rows);

// The largest global output channel of a list of outputs: the channels a matrix has.
int channelCount(const QList<ExternInfo> &outputs);

} // namespace ExternFrames

// The switching table of the external matrix: four groups of 144 entries, 18 rows of 8 each,
// run on one after the other, so a channel past 143 of group 0 falls into a later group.
class ChannelTable
{
public:
    static constexpr int kGroups = 4;
    static constexpr int kChannels = 144;
    static constexpr int kRowsPerGroup = 18;
    static constexpr int kPerRow = 8;
    static constexpr int kCapacity = kGroups * kChannels; // channels 0 .. 575 of group 0

    // Stores the value; false (logged) for a place outside the table.
    bool store(int group, int channel, int value);
    int entry(int group, int channel) const;
    bool isZero() const;
    void clear();
    // One 14-byte switching frame per row that holds data, in group and row order; the table
    // is zero afterwards.
    QList<QByteArray> takeFrames(int machineId);

private:
    int rows[kGroups * kRowsPerGroup][kPerRow] = {};
};
