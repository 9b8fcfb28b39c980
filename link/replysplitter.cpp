#include "link/replysplitter.h"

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
    // The overflow flag is read before the write index: while it is set no writer moves the
    // index, so the index read after it is exactly where the dropped bytes would have gone.
    const bool overflow = m_ring.overflowPending();
    const int write = m_ring.writeIndex();

    splitText(write, out);
    if (overflow) {
        // Bytes before the gap may still hold whole binary frames; look at them first, then
        // give up what could only be the front of a frame cut by the gap.
        scanBinary(write, out);
        if (m_inFrame) {
            ++m_droppedFrames;
            leaveFrame();
        }
        m_binaryRead = write;
        m_ring.release(write);
        const int dropped = m_ring.resynced();
        qWarning() << "ReplySplitter::parse ->" << "resync after" << dropped
                   << "dropped bytes; waiting for the next frame";
        return;
    }
    scanBinary(write, out);
    m_ring.release(m_binaryRead);
}

void ReplySplitter::leaveFrame()
{
    m_inFrame = false;
    m_frameTooLong = false;
    m_frame.clear();
}

void ReplySplitter::splitText(int write, ReplyFrames &out)
{
    while (m_textRead != write) {
        const unsigned char c = m_ring.at(m_textRead);
        if (c == '<') {
            if (m_inFrame && m_frameTooLong)
                ++m_droppedFrames;
            leaveFrame();
            m_inFrame = true;
        }
        if (m_inFrame && !m_frameTooLong) {
            if (m_frame.size() >= kMaxTextFrame) {
                // Keep reading to its ">" so that the tail is not taken for a frame of its own.
                m_frameTooLong = true;
                m_frame.clear();
                qWarning() << "ReplySplitter::splitText ->" << "reply frame longer than"
                           << kMaxTextFrame << "bytes dropped";
            } else {
                m_frame.append(char(c));
            }
        }
        if (c == '>') {
            if (m_inFrame && m_frameTooLong)
                ++m_droppedFrames;
            else if (m_inFrame && m_frame.size() > 3)
                out.texts.append(m_frame);
            leaveFrame();
        }
        m_textRead = (m_textRead + 1) & ReceiveRing::kMask;
    }
}

void ReplySplitter::scanBinary(int write, ReplyFrames &out)
{
    for (;;) {
        const int available = (write - m_binaryRead) & ReceiveRing::kMask;
        if (available < kAckFrameLength - 1)
            return;
        if (m_ring.at(m_binaryRead) == 0xFA && m_ring.at(m_binaryRead + 1) == 0xAF) {
            if (m_ring.at(m_binaryRead + 2) != kBoardFrameLength) {
                m_binaryRead = (m_binaryRead + 1) & ReceiveRing::kMask;
                continue;
            }
            if (available < kAckFrameLength)
                return;
            QByteArray frame(kBoardFrameLength, Qt::Uninitialized);
            unsigned char sum = 0;
            for (int i = 0; i < kBoardFrameLength; ++i) {
                const unsigned char b = m_ring.at(m_binaryRead + 2 + i);
                frame[i] = char(b);
                sum = static_cast<unsigned char>(sum + b);
            }
            if (sum != 0) {
                m_binaryRead = (m_binaryRead + 1) & ReceiveRing::kMask;
                continue;
            }
            m_binaryRead = (m_binaryRead + kAckFrameLength) & ReceiveRing::kMask;
            qDebug() << "get return data!!!!!!!!!!!!!!!!!!";
            if (static_cast<unsigned char>(frame[5]) == kAckCommand)
                out.acks.append(frame);
            continue;
        }
        m_binaryRead = (m_binaryRead + 1) & ReceiveRing::kMask;
    }
}
