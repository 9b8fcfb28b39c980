#pragma once

#include "model/inputinfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// EDID blocks as the input boards take them: 256 bytes, a base block and one extension. The
// timing the dialog edits lives in the base block's first detailed timing descriptor (bytes 54
// to 71). Pure functions.
namespace Edid {

constexpr int kBlockSize = 256;
constexpr int kFileSizeWithTail = 257; // some tools save one byte more

// The built-in block: EDID 1.3 with a CEA-861 extension, 3840 x 2160 first; both checksums valid.
QByteArray defaultBlock();

// Two's complement of the sum of bytes first .. first + 126 (a block's checksum byte).
quint8 blockChecksum(const QByteArray &block, int first);

// What is wrong with a 256-byte block, or an empty text when it is sound: size, the header
// 00 FF FF FF FF FF FF 00, the base block's and the extension's checksums.
QString problemOf(const QByteArray &block);

// The first detailed timing descriptor as a timing, and back. Writing touches bytes 54 to 65,
// bits 1 and 2 of byte 71 and the base checksum (byte 127) only; values wider than their
// fields lose their high bits.
InputResolutionInfo readTiming(const QByteArray &block);
void writeTiming(const InputResolutionInfo &timing, QByteArray &block);

// The pixel clock (10 kHz) Write gives a basic timing of hTotal x vTotal pixels: 60 Hz while the
// 266.26 MHz ceiling allows more than 60, else that ceiling. 0 when a total is not positive.
constexpr int kMaxPixelClock = 26626;
int basicPixelClock(int hTotal, int vTotal);

// The upload of `block` to the board of input board ID `boardId`: a start frame, 32 frames of
// eight bytes each and an end frame, 15-byte board frames.
constexpr int kUploadFrameCount = 34;
QList<QByteArray> uploadFrames(int boardId, const QByteArray &block);

} // namespace Edid
