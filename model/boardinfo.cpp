/*
 * Compares the hardware records and defines their byte layout in streams. Writers cast each int to
 * qint32, so its width is fixed, and readers take the fields in the same order. A BoardInfo is
 * built from the basic block, the window block and the DDC block, the last of which can also be
 * streamed alone. The stream operators read into a temporary and assign it once the status is
 * still Ok at the end.
 */
#include "model/boardinfo.h"

#include "model/blockstream.h"
#include "model/streamutil.h"

// Compares all 27 window ints although only 22 are streamed, so a record read into a fresh
// BoardInfo can differ from its source in ints 22 to 26.
bool BoardInfo::operator==(const BoardInfo &o) const
{
    return basic == o.basic && window == o.window && boardIndex == o.boardIndex
        && ddcParamA == o.ddcParamA && ddcParamB == o.ddcParamB && ddc == o.ddc;
}

// The refresh rate is compared exactly. A float survives the trip through an 8-byte double
// unchanged, so a stored preset still equals its source.
bool PanelInfo::operator==(const PanelInfo &o) const
{
    return name == o.name && resolutionCode == o.resolutionCode && hTotal == o.hTotal
        && hActive == o.hActive && hSyncBack == o.hSyncBack && hSync == o.hSync
        && hFlag == o.hFlag && vTotal == o.vTotal && vActive == o.vActive
        && vSyncBack == o.vSyncBack && vSync == o.vSync && vFlag == o.vFlag
        && refresh == o.refresh;
}

PrevEchoInfo::PrevEchoInfo()
{
    for (PrevEchoStreamInfo &stream : streams) {
        for (int i = 0; i < DefaultChannelsPerStream; ++i)
            stream.channels.append(-1);
    }
}

bool PrevEchoInfo::operator==(const PrevEchoInfo &o) const
{
    return boardID == o.boardID && ip == o.ip && mask == o.mask && gateway == o.gateway
        && peFlagA == o.peFlagA && showMode == o.showMode && cardType == o.cardType
        && peFlagB == o.peFlagB && streams == o.streams;
}

QList<PrevEchoInfo> PrevEchoInfo::defaultList()
{
    return QList<PrevEchoInfo>() << PrevEchoInfo();
}

// Blocks that put their int 0 last: ints 1 .. n-1, then int 0.
template<std::size_t N>
static void writeRotated(QDataStream &s, const std::array<int, N> &a, int n)
{
    // For n = 4, the array {9, 1, 2, 3} is written as 1, 2, 3, 9. Elements from n on are not
    // written.
    for (int i = 1; i < n; ++i)
        s << qint32(a[i]);
    s << qint32(a[0]);
}

template<std::size_t N>
static void readRotated(QDataStream &s, std::array<int, N> &a, int n)
{
    // Fills elements 1 to n-1 with one device read: 21 ints, or 84 bytes, for the window block. A
    // short stream can leave the array partly filled, so callers pass a temporary. n must be at
    // least 1 and at most N.
    StreamUtil::readInt32s(s, a.data() + 1, n - 1);
    s >> a[0];
}

QDataStream &operator<<(QDataStream &s, const BoardBasicInfo &b)
{
    writeRotated(s, b.data, BoardBasicInfo::Count);
    return s;
}

QDataStream &operator>>(QDataStream &s, BoardBasicInfo &b)
{
    BoardBasicInfo tmp;
    readRotated(s, tmp.data, BoardBasicInfo::Count);
    if (s.status() == QDataStream::Ok)
        b = tmp;
    return s;
}

QDataStream &operator<<(QDataStream &s, const BoardWindowInfo &w)
{
    writeRotated(s, w.data, BoardWindowInfo::StreamedCount);
    return s;
}

QDataStream &operator>>(QDataStream &s, BoardWindowInfo &w)
{
    BoardWindowInfo tmp = w; // the unstreamed tail stays as it was
    readRotated(s, tmp.data, BoardWindowInfo::StreamedCount);
    if (s.status() == QDataStream::Ok)
        w = tmp;
    return s;
}

// Stored in plain order, without the rotation of the other two blocks: 259 ints, 1036 bytes.
void writeBoardDdcBlock(QDataStream &s, const BoardInfo &b)
{
    s << qint32(b.boardIndex) << qint32(b.ddcParamA) << qint32(b.ddcParamB);
    for (int v : b.ddc)
        s << qint32(v);
}

// Fills b directly, so a short stream can leave it half changed. Callers that need all or nothing
// pass a copy, as the BoardInfo reader does, and check the status afterwards.
void readBoardDdcBlock(QDataStream &s, BoardInfo &b)
{
    s >> b.boardIndex >> b.ddcParamA >> b.ddcParamB;
    StreamUtil::readInt32s(s, b.ddc.data(), int(b.ddc.size()));
}

QDataStream &operator<<(QDataStream &s, const BoardInfo &b)
{
    s << b.basic << b.window;
    writeBoardDdcBlock(s, b);
    return s;
}

QDataStream &operator>>(QDataStream &s, BoardInfo &b)
{
    // Starts as a copy so that window ints 22 to 26, which the stream does not carry, keep their
    // values. A failure in any block stays in the status until the check at the end.
    BoardInfo tmp = b;
    s >> tmp.basic >> tmp.window;
    readBoardDdcBlock(s, tmp);
    if (s.status() == QDataStream::Ok)
        b = tmp;
    return s;
}

// The refresh rate is always eight bytes, whatever precision the caller set on the stream.
static void writeDouble(QDataStream &s, double v)
{
    // Precision is a setting of the stream, so the old value is put back for whatever the caller
    // streams next.
    const QDataStream::FloatingPointPrecision old = s.floatingPointPrecision();
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s << v;
    s.setFloatingPointPrecision(old);
}

// Must match writeDouble(): in single precision the stream would take four bytes instead of eight,
// and every later item would be read from the wrong place.
static void readDouble(QDataStream &s, double &v)
{
    const QDataStream::FloatingPointPrecision old = s.floatingPointPrecision();
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s >> v;
    s.setFloatingPointPrecision(old);
}

QDataStream &operator<<(QDataStream &s, const PanelInfo &p)
{
    s << p.name << qint32(p.resolutionCode) << qint32(p.hTotal) << qint32(p.hActive)
      << qint32(p.hSyncBack) << qint32(p.hSync) << qint32(p.hFlag) << qint32(p.vTotal)
      << qint32(p.vActive) << qint32(p.vSyncBack) << qint32(p.vSync) << qint32(p.vFlag);
    writeDouble(s, p.refresh);
    return s;
}

QDataStream &operator>>(QDataStream &s, PanelInfo &p)
{
    PanelInfo tmp;
    double refresh = 0.0;
    s >> tmp.name >> tmp.resolutionCode >> tmp.hTotal >> tmp.hActive >> tmp.hSyncBack
        >> tmp.hSync >> tmp.hFlag >> tmp.vTotal >> tmp.vActive >> tmp.vSyncBack >> tmp.vSync
        >> tmp.vFlag;
    readDouble(s, refresh);
    // Nothing is lost in narrowing a value that was written from a float.
    tmp.refresh = float(refresh);
    if (s.status() == QDataStream::Ok)
        p = tmp;
    return s;
}

QDataStream &operator<<(QDataStream &s, const PrevEchoInfo &p)
{
    s << qint32(p.boardID) << p.ip << p.mask << p.gateway << p.peFlagA << qint32(p.showMode)
      << qint32(p.cardType) << p.peFlagB;
    // The number of streams is not stored, so changing StreamCount would change the file format.
    for (const PrevEchoStreamInfo &stream : p.streams) {
        s << stream.enabled;
        StreamUtil::writeList(s, stream.channels);
    }
    return s;
}

QDataStream &operator>>(QDataStream &s, PrevEchoInfo &p)
{
    PrevEchoInfo tmp;
    s >> tmp.boardID >> tmp.ip >> tmp.mask >> tmp.gateway >> tmp.peFlagA >> tmp.showMode
        >> tmp.cardType >> tmp.peFlagB;
    for (PrevEchoStreamInfo &stream : tmp.streams) {
        s >> stream.enabled;
        // Stops at the first channel list that fails; what was read so far stays in the temporary.
        if (!StreamUtil::readList(s, stream.channels))
            break;
    }
    if (s.status() == QDataStream::Ok)
        p = tmp;
    return s;
}
