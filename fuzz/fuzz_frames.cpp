// The receive ring and its splitter, then each text frame through its parser.
//
// The ring is small (256 bytes), so an input wraps it many times, and the first byte of the input
// decides how the rest arrives: in runs of 1 to 64 bytes, with the reader looking at the ring
// only after some of them, so that runs also meet a full ring and are dropped. Whatever was
// dropped, the frames read must be those that a ring with room for the whole input gives when it
// is handed the same runs and drops at once, and read only at the end; and after each read at
// most a binary frame's worth of bytes stays unread.
#include "link/receivering.h"
#include "link/replyrecords.h"
#include "link/replysplitter.h"
#include "link/replytext.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kRingBytes = 256;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool holds)
{
    if (!holds)
        abort();
}

// A run that cannot fit: the ring drops it whole and leaves a gap where it would have gone.
void dropRun(ReceiveRing &ring, const char *bytes)
{
    check(!ring.append(bytes, ring.capacity() + 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    // Drops are the point here: their log lines are not even formatted.
    QLoggingCategory::setFilterRules(QStringLiteral("wall.link.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // Bits 0-5: the run length seed; bits 6-7: how often the reader looks (after every run,
    // every second, every fourth, every eighth).
    const unsigned schedule = data[0];
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    const int total = int(size) - 1;

    ReceiveRing ring(kRingBytes);
    ReplySplitter splitter(ring);
    ReplyFrames got;
    // The same runs and drops, read once at the end from a ring that never wraps.
    ReceiveRing whole(total + 1);
    ReplySplitter wholeSplitter(whole);
    quint64 drops = 0;
    unsigned lengthSeed = (schedule & 0x3F) | 1;
    const int readEvery = 1 << (schedule >> 6);
    int runs = 0;
    for (int at = 0; at < total;) {
        lengthSeed = lengthSeed * 1103515245u + 12345u;
        const int run = qMin(total - at, 1 + int((lengthSeed >> 16) % 64));
        if (ring.append(bytes + at, run)) {
            check(whole.append(bytes + at, run));
        } else {
            ++drops;
            dropRun(whole, bytes);
        }
        check(ring.unread() <= ring.capacity());
        at += run;
        if (++runs % readEvery == 0 || at == total) {
            splitter.parse(got);
            // The splitter frees the ring up to the binary scanner, which may lag one frame.
            check(ring.unread() < ReplySplitter::kAckFrameLength);
        }
    }
    const ReplyFrames expected = wholeSplitter.parse();
    check(ring.droppedRuns() == drops && whole.droppedRuns() == drops);
    check(got.texts == expected.texts);
    check(got.acks == expected.acks);
    for (const QByteArray &t : qAsConst(got.texts))
        check(t.size() <= ReplySplitter::kMaxTextFrame && t.startsWith('<') && t.endsWith('>'));
    for (const QByteArray &a : qAsConst(got.acks))
        check(a.size() == ReplySplitter::kBoardFrameLength);

    for (const QByteArray &t : qAsConst(got.texts)) {
        const QString text = QString::fromUtf8(t);
        if (ReplyText::mentionsTemperature(text)) {
            QStringList fields;
            if (ReplyText::temperatureFields(text, fields))
                Reply::accepts(QStringLiteral("temperature"), fields);
            continue;
        }
        for (const ReplyText::Frame &f : ReplyText::splitFrames(text))
            Reply::accepts(f.key, f.fields);
    }
    return 0;
}
