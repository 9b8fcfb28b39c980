// The receive ring and its splitter, then each text frame through its parser.
//
// The ring is small (256 bytes), so an input wraps it many times, and the first byte of the input
// decides how the rest arrives: in runs of 1 to 64 bytes, with the reader looking at the ring
// only after some of them, so that runs also meet a full ring and are dropped. Whatever was
// dropped, the frames read must be exactly those found by a plain scan of the input's stretches
// between the drops (no frame spans a drop); and after each read at most a binary frame's worth
// of bytes stays unread.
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
#include <cstring>

namespace {

constexpr int kRingBytes = 256;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool holds)
{
    if (!holds)
        abort();
}

// A stretch of the input stored without a drop in it.
struct Stretch
{
    int begin;
    int end;
};

// Walks the frames a plain scan finds in the stretches and checks them against what was read.
class Expected
{
public:
    Expected(const char *bytes, const ReplyFrames &got) : m_bytes(bytes), m_got(got) {}

    void scan(const Stretch &s)
    {
        scanText(s);
        scanBinary(s);
    }
    bool allSeen() const { return m_text == m_got.texts.size() && m_ack == m_got.acks.size(); }

private:
    // "<" ... ">": the last "<" before each ">" opens the frame; bytes outside frames are skipped.
    void scanText(const Stretch &s)
    {
        int from = s.begin;
        while (from < s.end) {
            const char *close = static_cast<const char *>(std::memchr(m_bytes + from, '>', size_t(s.end - from)));
            if (!close)
                return;
            const int end = int(close - m_bytes) + 1;
            const char *open = static_cast<const char *>(memrchr(m_bytes + from, '<', size_t(end - 1 - from)));
            if (open) {
                const int length = end - int(open - m_bytes);
                if (length > 3 && length <= ReplySplitter::kMaxTextFrame) {
                    check(m_text < m_got.texts.size());
                    const QByteArray &t = m_got.texts.at(m_text++);
                    check(t.size() == length && std::memcmp(t.constData(), open, size_t(length)) == 0);
                }
            }
            from = end;
        }
    }

    // FA AF 0F and 15 bytes from the length byte on that sum to 0; acknowledgements have 0x5A.
    void scanBinary(const Stretch &s)
    {
        const auto *u = reinterpret_cast<const unsigned char *>(m_bytes);
        int at = s.begin;
        while (s.end - at >= ReplySplitter::kAckFrameLength) {
            const void *fa = std::memchr(u + at, 0xFA, size_t(s.end - at - ReplySplitter::kAckFrameLength + 1));
            if (!fa)
                return;
            at = int(static_cast<const unsigned char *>(fa) - u);
            unsigned char sum = 0;
            if (u[at + 1] == 0xAF && u[at + 2] == ReplySplitter::kBoardFrameLength) {
                for (int i = 0; i < ReplySplitter::kBoardFrameLength; ++i)
                    sum = static_cast<unsigned char>(sum + u[at + 2 + i]);
                if (sum == 0) {
                    if (u[at + 7] == ReplySplitter::kAckCommand) {
                        check(m_ack < m_got.acks.size());
                        const QByteArray &a = m_got.acks.at(m_ack++);
                        check(a.size() == ReplySplitter::kBoardFrameLength
                              && std::memcmp(a.constData(), u + at + 2, size_t(a.size())) == 0);
                    }
                    at += ReplySplitter::kAckFrameLength;
                    continue;
                }
            }
            ++at;
        }
    }

    const char *m_bytes;
    const ReplyFrames &m_got;
    int m_text = 0;
    int m_ack = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    // Drops and refusals are the point here: their log lines are not even formatted.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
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
    // Kept between inputs so that their storage is reused.
    static ReplyFrames got;
    static QVector<Stretch> stretches;
    got.texts.erase(got.texts.begin(), got.texts.end());
    got.acks.erase(got.acks.begin(), got.acks.end());
    stretches.clear();
    quint64 drops = 0;
    unsigned lengthSeed = (schedule & 0x3F) | 1;
    const int readEvery = 1 << (schedule >> 6);
    int runs = 0;
    bool open = false; // the last run was stored, so the next one continues its stretch
    for (int at = 0; at < total;) {
        lengthSeed = lengthSeed * 1103515245u + 12345u;
        const int run = qMin(total - at, 1 + int((lengthSeed >> 16) % 64));
        if (ring.append(bytes + at, run)) {
            if (open)
                stretches.last().end = at + run;
            else
                stretches.append({at, at + run});
            open = true;
        } else {
            ++drops;
            open = false;
        }
        check(ring.unread() <= ring.capacity());
        at += run;
        if (++runs % readEvery == 0 || at == total) {
            splitter.parse(got);
            // The splitter frees the ring up to the binary scanner, which may lag one frame.
            check(ring.unread() < ReplySplitter::kAckFrameLength);
        }
    }
    check(ring.droppedRuns() == drops);
    Expected expected(bytes, got);
    for (const Stretch &s : qAsConst(stretches))
        expected.scan(s);
    check(expected.allSeen());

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
