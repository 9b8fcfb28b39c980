/*
 * Supplies a built-in EDID block, checks blocks, reads and rewrites their first detailed timing,
 * and cuts a block into board frames for upload. A block is two 128-byte halves, each closed by
 * its own checksum byte. writeTiming changes the base half and renews its checksum itself, so a
 * block that passed problemOf still passes afterwards. The functions share no state; callers hand
 * the block from one to the next.
 */
#include "config/input/edid.h"

#include "link/commandlayer.h"

namespace {

const quint8 kDefault[Edid::kBlockSize] = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41, 0x0C, 0x10, 0x00, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x17, 0x01, 0x03, 0x80, 0x35, 0x1E, 0x78, 0x2A, 0x47, 0x89, 0xA3, 0x57, 0x47, 0x9F, 0x22,
    0x11, 0x48, 0x4C, 0xBF, 0xEF, 0x80, 0xB3, 0x00, 0x95, 0x00, 0x81, 0x80, 0x81, 0x40, 0x71, 0x4F,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x46, 0x69, 0x00, 0x2C, 0xF1, 0x70, 0x23, 0x80, 0x9C, 0x58,
    0x45, 0x00, 0x09, 0x25, 0x21, 0x00, 0x00, 0x1E, 0x66, 0x21, 0x50, 0xB0, 0x51, 0x00, 0x1B, 0x30,
    0x40, 0x70, 0x36, 0x00, 0x09, 0x25, 0x21, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0xFD, 0x00, 0x37,
    0x4C, 0x1E, 0x52, 0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0xFC,
    0x00, 0x56, 0x49, 0x44, 0x45, 0x4F, 0x20, 0x57, 0x41, 0x4C, 0x4C, 0x0A, 0x20, 0x20, 0x01, 0xCB,
    0x02, 0x03, 0x22, 0xF2, 0x4F, 0x9F, 0x14, 0x13, 0x12, 0x11, 0x16, 0x15, 0x90, 0x05, 0x04, 0x03,
    0x02, 0x07, 0x06, 0x01, 0x23, 0x09, 0x07, 0x01, 0x83, 0x01, 0x00, 0x00, 0x65, 0x03, 0x0C, 0x00,
    0x10, 0x00, 0x02, 0x3A, 0x80, 0xD0, 0x72, 0x38, 0x2D, 0x40, 0x10, 0x2C, 0x45, 0x80, 0x09, 0x25,
    0x21, 0x00, 0x00, 0x1E, 0x01, 0x1D, 0x80, 0xD0, 0x72, 0x1C, 0x16, 0x20, 0x10, 0x2C, 0x25, 0x80,
    0x09, 0x25, 0x21, 0x00, 0x00, 0x9E, 0x01, 0x1D, 0x00, 0xBC, 0x52, 0xD0, 0x1E, 0x20, 0xB8, 0x28,
    0x55, 0x40, 0x09, 0x25, 0x21, 0x00, 0x00, 0x1E, 0x8C, 0x0A, 0xD0, 0x90, 0x20, 0x40, 0x31, 0x20,
    0x0C, 0x40, 0x55, 0x00, 0x09, 0x25, 0x21, 0x00, 0x00, 0x18, 0x02, 0x3A, 0x80, 0x18, 0x71, 0x38,
    0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x09, 0x25, 0x21, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0xA0,
};

const quint8 kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

// Board frame fields of the upload.
constexpr quint8 kAllMachines = 0xFF;
constexpr quint8 kInputBoard = 3;
constexpr quint8 kUploadControl = 0x57;
constexpr quint8 kUploadData = 0x58;
constexpr int kBytesPerFrame = 8;

// The clock budget of the basic timing: 266.26 MHz, in Hz / 100 per pixel and frame.
constexpr qint64 kClockBudget = 266260000;

quint8 at(const QByteArray &b, int i)
{
    // The cast keeps bytes from 0x80 up positive; as a signed char they would spoil the shifts and
    // sums below.
    return quint8(b.at(i));
}

void put(QByteArray &b, int i, int value)
{
    // Keeps the low eight bits only: 1920 (0x780) is stored as 0x80, and the caller packs the 7
    // elsewhere.
    b[i] = char(value & 0xFF);
}

} // namespace

namespace Edid {

QByteArray defaultBlock()
{
    return QByteArray(reinterpret_cast<const char *>(kDefault), kBlockSize);
}

quint8 blockChecksum(const QByteArray &block, int first)
{
    unsigned sum = 0;
    // Sums the 127 bytes ahead of the checksum byte, which is chosen so that the half adds up to a
    // multiple of 256: a sum of 0x1234 gives 0xCC. A low byte of 0 gives 0x100, which the cast
    // turns into 0.
    for (int i = first; i < first + 127 && i < block.size(); ++i)
        sum += at(block, i);
    return quint8(0x100 - (sum & 0xFF));
}

QString problemOf(const QByteArray &block)
{
    // Has to come first, as the checks below read up to byte 255. An empty result means no problem
    // was found.
    if (block.size() != kBlockSize)
        return QStringLiteral("the block has %1 bytes, not %2").arg(block.size()).arg(kBlockSize);
    if (block.left(8) != QByteArray(reinterpret_cast<const char *>(kHeader), 8))
        return QStringLiteral("the header is not 00 FF FF FF FF FF FF 00");
    if (blockChecksum(block, 0) != at(block, 127))
        return QStringLiteral("the base block's checksum does not match");
    if (blockChecksum(block, 128) != at(block, 255))
        return QStringLiteral("the extension's checksum does not match");
    return QString();
}

InputResolutionInfo readTiming(const QByteArray &b)
{
    InputResolutionInfo t;
    if (b.size() < 128)
        return t;
    // Low byte first, in units of 10 kHz: 14850 is 148.5 MHz.
    t.pixelClock = at(b, 54) | (at(b, 55) << 8);
    // Active and blanking have 12 bits, with the top four of both sharing a byte: 0x80 in byte 56
    // and 7 in the high half of byte 58 make 0x780, 1920.
    t.hActive = at(b, 56) | ((at(b, 58) >> 4) << 8);
    t.hBlanking = at(b, 57) | ((at(b, 58) & 0x0F) << 8);
    t.vActive = at(b, 59) | ((at(b, 61) >> 4) << 8);
    t.vBlanking = at(b, 60) | ((at(b, 61) & 0x0F) << 8);
    // Byte 65 holds the top two bits of four fields, giving the horizontal offset and sync 10 bits
    // and the vertical ones 6, so at most 1023 and 63.
    const int hOffset = at(b, 62) | (((at(b, 65) >> 6) & 3) << 8);
    t.hSync = at(b, 63) | (((at(b, 65) >> 4) & 3) << 8);
    const int vOffset = (at(b, 64) >> 4) | (((at(b, 65) >> 2) & 3) << 4);
    t.vSync = (at(b, 64) & 0x0F) | ((at(b, 65) & 3) << 4);
    t.hTotal = t.hActive + t.hBlanking;
    t.vTotal = t.vActive + t.vBlanking;
    // The start counts from the beginning of blanking to the end of sync: offset 88 and sync 44
    // give 132. writeTiming subtracts the sync again.
    t.hStart = hOffset + t.hSync;
    t.vStart = vOffset + t.vSync;
    t.hPol = (at(b, 71) >> 1) & 1;
    t.vPol = (at(b, 71) >> 2) & 1;
    return t;
}

void writeTiming(const InputResolutionInfo &t, QByteArray &b)
{
    if (b.size() < 128)
        return;
    put(b, 56, t.hActive);
    put(b, 57, t.hBlanking);
    put(b, 58, (((t.hActive >> 8) & 0x0F) << 4) | ((t.hBlanking >> 8) & 0x0F));
    put(b, 59, t.vActive);
    put(b, 60, t.vBlanking);
    put(b, 61, (((t.vActive >> 8) & 0x0F) << 4) | ((t.vBlanking >> 8) & 0x0F));
    // Needs starts no smaller than their syncs, because the differences are stored as unsigned
    // fields.
    const int hOffset = t.hStart - t.hSync;
    const int vOffset = t.vStart - t.vSync;
    put(b, 62, hOffset);
    put(b, 63, t.hSync);
    put(b, 64, ((vOffset & 0x0F) << 4) | (t.vSync & 0x0F));
    put(b, 65, (((hOffset >> 8) & 3) << 6) | (((t.hSync >> 8) & 3) << 4) | (((vOffset >> 4) & 3) << 2)
                   | ((t.vSync >> 4) & 3));
    // Replaces bits 1 and 2 and keeps the rest of the byte, which describes other properties of
    // the timing.
    put(b, 71, (at(b, 71) & ~0x06) | ((t.vPol & 1) << 2) | ((t.hPol & 1) << 1));
    put(b, 54, t.pixelClock);
    put(b, 55, t.pixelClock >> 8);
    // Comes last because it covers the bytes written above; the extension half is untouched, so
    // byte 255 still fits.
    b[127] = char(blockChecksum(b, 0));
}

int basicPixelClock(int hTotal, int vTotal)
{
    if (hTotal <= 0 || vTotal <= 0)
        return 0;
    // Widened before multiplying so that large totals can't overflow an int.
    const qint64 pixels = qint64(hTotal) * vTotal;
    // Whole-number division, so a quotient of exactly 60 also takes the maximum. 2200 x 1125 is
    // 2475000 pixels, the quotient is 107, and the result is 2475000 * 60 / 10000 = 14850.
    if (kClockBudget / pixels <= 60)
        return kMaxPixelClock;
    return int(pixels * 60 / 10000);
}

QList<QByteArray> uploadFrames(int boardId, const QByteArray &block)
{
    // Board numbers count from 0 and device numbers from 1: board 0 is device 1.
    const quint8 device = quint8((boardId + 1) & 0xFF);
    auto frame = [device](quint8 command, const QByteArray &data) {
        return CommandText::boardFrame(kAllMachines, kInputBoard, 0, device, command, data);
    };
    QList<QByteArray> frames;
    frames << frame(kUploadControl, QByteArray::fromHex("0101"));
    // The data frames carry no offset, so they have to be sent in list order, between the two
    // control frames. A block shorter than kBlockSize would yield short or empty frames at the
    // end.
    for (int k = 0; k < kBlockSize / kBytesPerFrame; ++k)
        frames << frame(kUploadData, block.mid(k * kBytesPerFrame, kBytesPerFrame));
    frames << frame(kUploadControl, QByteArray::fromHex("0102"));
    return frames;
}

} // namespace Edid
