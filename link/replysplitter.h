#pragma once

#include "link/burstlog.h"
#include "link/receivering.h"

#include <QByteArray>
#include <QList>

// What one pass over the receive ring found, in stream order per kind.
struct ReplyFrames
{
    QList<QByteArray> texts; // "<" ... ">" frames, brackets included
    QList<QByteArray> acks;  // 15-byte board frames (from the length byte on) with command 0x5A
};

// Cuts the receive ring into the processor's replies: text frames from "<" to ">" and 17-byte
// binary frames FA AF 0F ... whose last 15 bytes sum to 0. Both scanners see every byte; each
// keeps its own read index.
class ReplySplitter
{
public:
    // Longest text frame passed on; the reply pump carries up to 4099 bytes of text.
    static constexpr int kMaxTextFrame = 4099;
    static constexpr int kAckFrameLength = 17;
    static constexpr int kBoardFrameLength = 15;
    static constexpr unsigned char kAckCommand = 0x5A;

    explicit ReplySplitter(ReceiveRing &ring);

    // Reads everything the ring holds now; a frame left open is continued by the next call.
    ReplyFrames parse();
    void parse(ReplyFrames &out);

    // Frames dropped for length or by a ring overflow, for the tests and the log.
    int droppedTextFrames() const { return m_droppedFrames; }
    // Frames dropped for their length alone.
    quint64 longFrames() const { return m_longFrames; }

private:
    void splitText(ReceiveRing::Position end, ReplyFrames &out);
    void scanBinary(ReceiveRing::Position end, ReplyFrames &out);
    void leaveFrame();

    ReceiveRing &m_ring;
    ReceiveRing::Position m_textRead = 0;
    ReceiveRing::Position m_binaryRead = 0;
    bool m_inFrame = false;
    bool m_frameTooLong = false;
    QByteArray m_frame;
    int m_droppedFrames = 0;
    quint64 m_longFrames = 0;
    BurstLog m_longLog;
};
