#include "model/windowinfo.h"

#include "model/blockstream.h"
#include "model/recordread.h"
#include "model/streamutil.h"

#include <QtEndian>

using StreamUtil::readRecord;

namespace {

// The stored order of the fields. Windows make up most of a store (every scene keeps its
// wall's windows), so each record is one block on the stream.
const auto windowFields = [](auto &r, auto &visit) {
    visit(r.inputINdex, r.winId, r.rectC, r.winRect, r.rectD, r.rectB, r.lock, r.winFlagB, r.winFlagC,
          r.cbdState, r.cbdIndex, r.winParam, r.preview, r.infoState, r.subChannel, r.switcherState,
          r.switcherIndex, r.splitMode);
};

const auto childFields = [](auto &r, auto &visit) {
    visit(r.sourceInput, r.childIndex, r.subRectC, r.requestRect, r.subRectD, r.childRect, r.subFlagA,
          r.subFlagB, r.subFlagC, r.subParam, r.subParam2, r.parentId, r.subChannel);
};

} // namespace

QDataStream &operator<<(QDataStream &s, const WindowInfo &r)
{
    return StreamUtil::writeBlock(s, r, windowFields);
}

QDataStream &operator>>(QDataStream &s, WindowInfo &r)
{
    return readRecord(s, r, [&s](WindowInfo &t) { StreamUtil::readBlock(s, t, windowFields); });
}

QDataStream &operator<<(QDataStream &s, const SubWindowInfo &r)
{
    return StreamUtil::writeBlock(s, r, childFields);
}

QDataStream &operator>>(QDataStream &s, SubWindowInfo &r)
{
    return readRecord(s, r, [&s](SubWindowInfo &t) { StreamUtil::readBlock(s, t, childFields); });
}

QDataStream &operator<<(QDataStream &s, const StoreWinInfo &r)
{
    s << r.winInfo;
    StreamUtil::writeList(s, r.subWinList);
    return s;
}

QDataStream &operator>>(QDataStream &s, StoreWinInfo &r)
{
    // The window is read straight into the copy that readRecord keeps or drops.
    return readRecord(s, r, [&s](StoreWinInfo &t) {
        StreamUtil::readBlock(s, t.winInfo, windowFields);
        StreamUtil::readList(s, t.subWinList);
    });
}

void writeWindowList(QDataStream &s, const StoreWinList &list)
{
    StreamUtil::writeList(s, list);
}

namespace {

// The bytes of one window list, viewed in place in the stream's unread bytes and taken as the
// list grows: all windows' blocks and counts at once, children as they come. Never more than
// the stream holds, so a damaged count makes no large allocation.
class ListBytes
{
public:
    explicit ListBytes(StreamUtil::StreamBytes &bytes) : m_bytes(bytes) {}

    qint64 left() const { return m_bytes.left() - m_taken; }
    // Takes the next n bytes into the list's bytes; false when they are not there.
    bool take(qint64 n)
    {
        const char *at = n <= left() ? m_bytes.view(m_taken + n) : nullptr;
        if (!at)
            return false;
        m_data = at;
        m_taken += n;
        return true;
    }
    // Makes the first `end` bytes of the list taken.
    bool takeTo(qint64 end) { return end <= m_taken || take(end - m_taken); }
    qint64 taken() const { return m_taken; }
    // The bytes taken; moves when more are taken.
    const char *data() const { return m_data; }
    // Moves the stream past the bytes taken, or past all of them.
    void finish(bool all) { m_bytes.skip(all ? m_bytes.left() : m_taken); }

private:
    StreamUtil::StreamBytes &m_bytes;
    const char *m_data = nullptr;
    qint64 m_taken = 0;
};

// Decodes `count` windows and their children. Only as many records as the bytes left can hold
// are reserved; a list that does not fit ends past the end or at a damaged count, as a read
// record by record does.
bool decodeWindows(QDataStream &s, ListBytes &bytes, quint32 count, StoreWinList &list)
{
    StreamUtil::BlockDecoder decoder(s);
    WindowInfo sampleWindow;
    SubWindowInfo sampleChild;
    const qint64 windowBytes = StreamUtil::blockSize(decoder, sampleWindow, windowFields);
    const qint64 childBytes = StreamUtil::blockSize(decoder, sampleChild, childFields);
    const qint64 leastBytes = windowBytes + 4; // a window and its children's count
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    const auto fail = [&](QDataStream::Status status) {
        bytes.finish(status == QDataStream::ReadPastEnd);
        s.setStatus(status);
        list.clear();
        return false;
    };
    // Every window's block and count at once (or all there is); children as they come.
    if (!bytes.take(qMin(qint64(count) * leastBytes, bytes.left())))
        return fail(QDataStream::ReadPastEnd);
    list.resize(int(bytes.taken() / leastBytes));
    StoreWinInfo *out = list.data();
    qint64 at = 0;
    for (quint32 i = 0; i < count; ++i, ++out) {
        // Past the records reserved the bytes have run out.
        if (int(i) >= list.size() || !bytes.takeTo(at + leastBytes))
            return fail(QDataStream::ReadPastEnd);
        StreamUtil::decodeBlock(decoder, bytes.data() + at, out->winInfo, windowFields);
        at += windowBytes;
        const char *countAt = bytes.data() + at;
        const quint32 children = big ? qFromBigEndian<quint32>(countAt) : qFromLittleEndian<quint32>(countAt);
        at += 4;
        if (children == 0)
            continue;
        if (!StreamUtil::checkCount(s, children))
            return fail(QDataStream::ReadCorruptData);
        if (!bytes.takeTo(at + qint64(children) * childBytes))
            return fail(QDataStream::ReadPastEnd);
        QList<SubWindowInfo> &subs = out->subWinList;
        subs.reserve(int(children));
        for (quint32 k = 0; k < children; ++k) {
            SubWindowInfo child;
            StreamUtil::decodeBlock(decoder, bytes.data() + at, child, childFields);
            at += childBytes;
            subs.append(child);
        }
    }
    bytes.finish(false);
    return true;
}

} // namespace

bool readWindowList(QDataStream &s, StoreWinList &list, quint32 maxCount)
{
    list.clear();
    quint32 n = 0;
    if (!StreamUtil::readCount(s, n, maxCount))
        return false;
    StreamUtil::StreamBytes unread(s);
    if (unread.isValid()) {
        ListBytes bytes(unread);
        return decodeWindows(s, bytes, n, list);
    }
    // Another device: record by record through the stream.
    return StreamUtil::readItems(s, list, n);
}
