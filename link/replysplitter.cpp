/*
 * Turns the received bytes into reply frames, pass by pass. Each pass fixes the write position
 * once, then walks the stretch up to each gap the ring reports and the stretch after the last one,
 * running the text scanner and then the binary scanner over each. A text frame still open is
 * carried in m_frame from pass to pass, while an incomplete binary frame stays in the ring until
 * its rest arrives.
 */
#include "link/replysplitter.h"
#include "link/logcategory.h"

#include <QtDebug>

ReplySplitter::ReplySplitter(ReceiveRing &ring)
    : m_ring(ring)
{
    m_frame.reserve(kMaxTextFrame);
}

ReplyFrames ReplySplitter::parse()
{
    ReplyFrames out;
    parse(out);
    return out;
}

void ReplySplitter::parse(ReplyFrames &out)
{
    const ReceiveRing::Position write = m_ring.writePosition();
    int dropped = 0;
    const QVector<ReceiveRing::Position> gaps = m_ring.takeGaps(write, &dropped);
    for (const ReceiveRing::Position gap : gaps) {
        // What lies before a gap is read as usual; a frame still open there lost its rest.
        splitText(gap, out);
        scanBinary(gap, out);
        if (m_inFrame) {
            ++m_droppedFrames;
            leaveFrame();
        }
        // The text scanner already stands at the gap. The binary one may have stopped short of it,
        // and its leftover bytes must not be joined with those after the gap.
        m_binaryRead = gap;
    }
    if (!gaps.isEmpty())
        qCWarning(lcLink) << LOG_WHERE("ReplySplitter::parse") << dropped << "bytes dropped by the receive ring in"
                          << gaps.size() << "places; open frames discarded, reading on at the next frame";
    splitText(write, out);
    scanBinary(write, out);
    // The binary scanner can lag by up to 16 bytes, so only what both have passed goes back to the
    // ring.
    m_ring.release(qMin(m_textRead, m_binaryRead));
}

void ReplySplitter::leaveFrame()
{
    m_inFrame = false;
    m_frameTooLong = false;
    // resize, not clear: the frame keeps the room reserved for it.
    m_frame.resize(0);
}

void ReplySplitter::splitText(ReceiveRing::Position end, ReplyFrames &out)
{
    while (m_textRead < end) {
        const unsigned char c = m_ring.at(m_textRead);
        if (c == '<') {
            if (m_inFrame && m_frameTooLong)
                ++m_droppedFrames;
            leaveFrame();
            m_inFrame = true;
        }
        if (m_inFrame && !m_frameTooLong) {
            // Both brackets count: a frame of 4099 bytes still passes, a 4100th byte drops it.
            if (m_frame.size() >= kMaxTextFrame) {
                // Keep reading to its ">" so that the tail is not taken for a frame of its own.
                m_frameTooLong = true;
                m_frame.resize(0);
                ++m_longFrames;
                quint64 unwritten = 0;
                if (m_longLog.note(&unwritten))
                    qCWarning(lcLink) << LOG_WHERE("ReplySplitter::splitText") << "reply frame longer than"
                                      << kMaxTextFrame << "bytes dropped;" << unwritten
                                      << "more dropped since the last such line";
            } else {
                m_frame.append(char(c));
            }
        }
        if (c == '>') {
            if (m_inFrame && m_frameTooLong)
                ++m_droppedFrames;
            else if (m_inFrame && m_frame.size() > 3)
                out.texts.append(QByteArray(m_frame.constData(), m_frame.size())); // a copy of its own size
            leaveFrame();
        }
        ++m_textRead;
    }
}

void ReplySplitter::scanBinary(ReceiveRing::Position end, ReplyFrames &out)
{
    for (;;) {
        const ReceiveRing::Position available = end - m_binaryRead;
        if (available < ReceiveRing::Position(kAckFrameLength - 1))
            return;
        if (m_ring.at(m_binaryRead) == 0xFA && m_ring.at(m_binaryRead + 1) == 0xAF) {
            if (m_ring.at(m_binaryRead + 2) != kBoardFrameLength) {
                ++m_binaryRead;
                continue;
            }
            // With exactly 16 bytes the start can be judged but the last byte is missing, so the
            // index stays on the FA for the next pass.
            if (available < ReceiveRing::Position(kAckFrameLength))
                return;
            QByteArray frame(kBoardFrameLength, Qt::Uninitialized);
            unsigned char sum = 0;
            for (int i = 0; i < kBoardFrameLength; ++i) {
                const unsigned char b = m_ring.at(m_binaryRead + 2 + i);
                frame[i] = char(b);
                sum = static_cast<unsigned char>(sum + b);
            }
            if (sum != 0) {
                // One byte on, not seventeen: a real frame may begin inside what only looked like
                // one.
                ++m_binaryRead;
                continue;
            }
            m_binaryRead += kAckFrameLength;
            qCDebug(lcLink) << "get return data!!!!!!!!!!!!!!!!!!";
            // Index 5 counts from the length byte, so this is the eighth byte of the frame in the
            // stream.
            if (static_cast<unsigned char>(frame[5]) == kAckCommand)
                out.acks.append(frame);
            continue;
        }
        ++m_binaryRead;
    }
}
