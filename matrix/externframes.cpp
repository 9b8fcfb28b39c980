/*
 * Builds board frames as lists of byte values from output records, computes the tile grid's
 * geometry and holds the switching table until it is sent. The public frame builders choose a
 * command and fields and leave the layout to boardFrame; toBytes and hexText render such a list as
 * raw bytes or as text. ChannelTable stands apart: store fills its cells, and takeFrames turns the
 * filled rows into frames of another layout and empties it.
 */
#include "matrix/externframes.h"

#include "model/logwhere.h"

#include <QtDebug>

namespace ExternFrames {

int outputChannel(const ExternInfo &record)
{
    switch (record.outputBit) {
    case 1:
        return record.channels[0].global;
    case 2:
        return record.channels[1].global;
    case 4:
        return record.channels[2].global;
    case 8:
        return record.channels[3].global;
    default:
        return 0;
    }
}

int boardMaskByte(const ExternInfo &record)
{
    switch (record.channels[0].local) {
    case 2:
        return 0x02;
    case 3:
        return 0x04;
    case 4:
        return 0x08;
    default:
        return 0x01;
    }
}

int levelByte(const ExternInfo &record)
{
    switch (record.channels[0].local) {
    case 2:
        return 0x20;
    case 3:
        return 0x40;
    case 4:
        return 0x80;
    default:
        return 0x10;
    }
}

namespace {

// Places 6 to 11 hold `middle`, padded with zeros, and 12 to 14 hold machine, board and `last`.
// `middle` may have at most six values, or the tail moves and the frame grows past 15.
QList<int> boardFrame(int command, int b4, int b5, const QList<int> &middle, const ExternInfo &r, int last)
{
    QList<int> v{0xFA, 0xAF, 0x02, command, b4 & 0xFF, b5 & 0xFF};
    v << middle;
    while (v.size() < 12)
        v << 0;
    v << (r.machineNo & 0xFF) << (r.boardNo & 0xFF) << (last & 0xFF);
    return v;
}

} // namespace

QList<int> resolutionFrame(const ExternInfo &record, int mask, int resolution)
{
    return boardFrame(0x0B, mask, resolution, {}, record, 0);
}

QList<int> sourceFrame(const ExternInfo &record, int source, int last)
{
    return boardFrame(0x0A, boardMaskByte(record), source, {}, record, last);
}

QList<int> captureFrame(const ExternInfo &record, const QRect &c)
{
    const int left = c.left();
    const int top = c.top();
    const int right = c.right();
    const int bottom = c.bottom();
    // Coordinates go high byte first, and the level shares a byte with the high part of left:
    // board channel 2 and left 300 give 0x20 + 1 = 0x21, then 44. QRect's right() is inclusive, so
    // a width of 1920 from 0 sends 1919 as 7, 127.
    return boardFrame(0x18, levelByte(record) + left / 256, left % 256,
                      {top / 256, top % 256, right / 256, right % 256, bottom / 256, bottom % 256}, record, 0);
}

QByteArray toBytes(const QList<int> &values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v & 0xFF));
    return bytes;
}

QString hexText(const QList<int> &values)
{
    QString text;
    for (int v : values)
        text += QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0'));
    return text;
}

int sourceNumber(int input, int sub)
{
    return sub == -1 ? input : 5000 + 5 * input + sub;
}

const QList<int> &sourceCodes()
{
    static const QList<int> codes = {5, 1, 2, 3, 10};
    return codes;
}

QRect tileArea(int width, int height, int columns, int rows)
{
    if (columns <= 0 || rows <= 0) {
        qWarning() << LOG_WHERE("ExternFrames::tileArea") << "grid of" << columns << "x" << rows << "refused";
        return QRect();
    }
    // a is the cell height the width allows at 5:4, b the one the rows allow; the smaller decides.
    // A page of 1922 x 1082 with 4 columns and 3 rows has a = 384 and b = 360, so the grid is 4 x
    // 450 = 1800 wide.
    const double a = double(width - 2) / columns * 0.8;
    const double b = double(height - 2) / rows;
    QRect r;
    if (a > b) {
        const int w = int(b / 0.8 * columns);
        r = QRect((width - w) / 2, 0, w, height - 2);
    } else {
        const int h = int(rows * a);
        r = QRect(0, (height - h) / 2, width - 2, h);
    }
    // Trimming to a multiple of twice the columns and rows lets the grid divide into cells of
    // whole, even size. A width of 1003 with 4 columns becomes 1000, and x moves by 3 / 2 + 1 = 2.
    const int w = r.width();
    const int h = r.height();
    return QRect(r.x() + (w % (2 * columns)) / 2 + 1, r.y() + (h % (2 * rows)) / 2 + 1, w - w % (2 * columns),
                 h - h % (2 * rows));
}

int channelCount(const QList<ExternInfo> &outputs)
{
    int count = 0;
    for (const ExternInfo &e : outputs)
        for (const ExternChannel &c : e.channels)
            count = qMax(count, c.global);
    return count;
}

} // namespace ExternFrames

bool ChannelTable::store(int group, int channel, int value)
{
    // The bound is on the running index, not on 144 entries per group: group 0, channel 150 lands
    // in row 18, place 6, the cell of group 1, channel 6.
    if (group < 0 || group >= kGroups || channel < 0 || group * kChannels + channel >= kCapacity) {
        qWarning() << LOG_WHERE("ChannelTable::store") << "channel" << channel << "of group" << group << "outside the table";
        return false;
    }
    const int row = kRowsPerGroup * group + channel / kPerRow;
    rows[row][channel % kPerRow] = value;
    return true;
}

int ChannelTable::entry(int group, int channel) const
{
    if (group < 0 || group >= kGroups || channel < 0 || group * kChannels + channel >= kCapacity)
        return 0;
    return rows[kRowsPerGroup * group + channel / kPerRow][channel % kPerRow];
}

bool ChannelTable::isZero() const
{
    for (const auto &row : rows)
        for (int v : row)
            if (v != 0)
                return false;
    return true;
}

void ChannelTable::clear()
{
    for (auto &row : rows)
        for (int &v : row)
            v = 0;
}

QList<QByteArray> ChannelTable::takeFrames(int machineId)
{
    auto hasData = [this](int row) {
        for (int v : rows[row])
            if (v != 0)
                return true;
        return false;
    };
    QList<QByteArray> frames;
    for (int g = 0; g < kGroups; ++g) {
        for (int r = 0; r < kRowsPerGroup; ++r) {
            const int row = g * kRowsPerGroup + r;
            if (hasData(row)) {
                // The row byte gets 0x80 when no later row of the group up to 7 holds data: rows 2
                // and 5 filled give 0x02 and 0x85. The search looks only ahead, so rows already
                // cleared do not disturb it.
                bool later = false;
                for (int next = r + 1; next <= 7 && next < kRowsPerGroup; ++next)
                    later = later || hasData(g * kRowsPerGroup + next);
                QByteArray f;
                f.append(char(0xF0)).append(char(0x0F)).append(char(0x03)).append(char(0x09));
                f.append(char(machineId & 0xFF));
                f.append(char(r + (later ? 0 : 0x80)));
                for (int v : rows[row])
                    f.append(char(v & 0xFF));
                frames << f;
            }
            for (int &v : rows[row])
                v = 0;
        }
    }
    return frames;
}
