#include "model/windowinfo.h"

#include "model/blockstream.h"
#include "model/logcategory.h"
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

int StoreWinList::placeOf(int winId) const
{
    if (!m_placed) {
        m_places.clear();
        m_places.reserve(m_windows.size());
        m_unique = true;
        for (int i = 0; i < m_windows.size(); ++i) {
            const int id = m_windows.at(i).winInfo.winId;
            if (m_places.contains(id))
                m_unique = false;
            else
                m_places.insert(id, i);
        }
        m_placed = true;
    }
    return m_places.value(winId, -1);
}

void StoreWinList::placeRange(int from, int to)
{
    if (!m_placed)
        return;
    if (!m_unique) {
        dropPlaces();
        return;
    }
    for (int i = from; i < to; ++i)
        m_places.insert(m_windows.at(i).winInfo.winId, i);
}

void StoreWinList::dropPlaces()
{
    m_places.clear();
    m_placed = false;
}

bool StoreWinList::refused(int place, int limit, const char *where) const
{
    if (place >= 0 && place < limit)
        return false;
    qCWarning(lcModel) << LOG_WHERE(where) << "place" << place << "outside a list of" << m_windows.size();
    return true;
}

void StoreWinList::append(const StoreWinInfo &window)
{
    m_windows.append(window);
    if (!m_placed)
        return;
    // A number already held keeps its first place.
    const int id = window.winInfo.winId;
    if (m_places.contains(id))
        m_unique = false;
    else
        m_places.insert(id, m_windows.size() - 1);
}

void StoreWinList::insert(int place, const StoreWinInfo &window)
{
    if (refused(place, m_windows.size() + 1, "StoreWinList::insert"))
        return;
    m_windows.insert(place, window);
    if (m_placed && m_places.contains(window.winInfo.winId))
        dropPlaces();
    placeRange(place, m_windows.size());
}

void StoreWinList::replace(int place, const StoreWinInfo &window)
{
    if (refused(place, m_windows.size(), "StoreWinList::replace"))
        return;
    const int was = m_windows.at(place).winInfo.winId;
    const int id = window.winInfo.winId;
    m_windows.replace(place, window);
    if (!m_placed || was == id)
        return;
    if (!m_unique || m_places.contains(id)) {
        dropPlaces();
        return;
    }
    m_places.remove(was);
    m_places.insert(id, place);
}

void StoreWinList::removeAt(int place)
{
    if (refused(place, m_windows.size(), "StoreWinList::removeAt"))
        return;
    const int id = m_windows.at(place).winInfo.winId;
    m_windows.removeAt(place);
    if (m_placed && m_unique)
        m_places.remove(id);
    placeRange(place, m_windows.size());
}

void StoreWinList::move(int from, int to)
{
    if (refused(from, m_windows.size(), "StoreWinList::move") || refused(to, m_windows.size(), "StoreWinList::move"))
        return;
    if (from == to)
        return;
    m_windows.move(from, to);
    placeRange(qMin(from, to), qMax(from, to) + 1);
}

void StoreWinList::clear()
{
    m_windows.clear();
    m_places.clear();
    m_placed = true;
    m_unique = true;
}

void StoreWinList::assign(const QVector<StoreWinInfo> &windows)
{
    m_windows = windows;
    dropPlaces();
}

void writeWindowList(QDataStream &s, const StoreWinList &list)
{
    StreamUtil::writeList(s, list.windows());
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
bool decodeWindows(QDataStream &s, ListBytes &bytes, quint32 count, QVector<StoreWinInfo> &list)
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
    QVector<StoreWinInfo> windows;
    StreamUtil::StreamBytes unread(s);
    bool ok = false;
    if (unread.isValid()) {
        ListBytes bytes(unread);
        ok = decodeWindows(s, bytes, n, windows);
    } else {
        // Another device: record by record through the stream.
        ok = StreamUtil::readItems(s, windows, n);
    }
    list.assign(windows);
    return ok;
}
