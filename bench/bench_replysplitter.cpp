// Throughput of the receive ring and both frame splitters on a 64 KiB stream that mixes text
// replies, acknowledgement frames and noise, fed in datagram-sized runs.
#include "link/receivering.h"
#include "link/replysplitter.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace {

// Ten fixed bytes, the sequence, five zeros and a checksum make a 17-byte frame.
QByteArray ackFrame(quint8 sequence)
{
    QByteArray f = QByteArray::fromHex("faaf0fff0400ff5a0301");
    f.append(char(sequence));
    f.append(QByteArray(5, '\0'));
    quint8 sum = 0;
    for (int i = 2; i < f.size(); ++i)
        sum = quint8(sum + quint8(f[i]));
    // Brings the sum of the bytes from index 2 on to zero modulo 256; the first two are left out.
    // For sequence 1 they add up to 0x70, so 0x90 is appended.
    f.append(char(quint8(-sum)));
    return f;
}

QByteArray mixedStream(int bytes)
{
    QByteArray s;
    s.reserve(bytes + 256);
    int i = 0;
    while (s.size() < bytes) {
        switch (i % 4) {
        case 0:
            s += "<inputstate," + QByteArray::number(i % 144) + ",1,0,1920,1080,60>";
            break;
        case 1:
            s += ackFrame(quint8(i));
            break;
        case 2:
            s += "<wininfo,1," + QByteArray::number(i) + ",0,0,960,540,3,"
                 + QByteArray(40, '7') + ">";
            break;
        default:
            s += QByteArray("\r\n..noise..\x01\x02", 15);
            break;
        }
        ++i;
    }
    // The last piece usually overshoots, so the cut can leave an unfinished frame at the end of
    // the stream.
    s.truncate(bytes);
    return s;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_SplitMixedStream(benchmark::State &state)
{
    qInstallMessageHandler(quiet); // one debug line per ack would dominate
    const int run = int(state.range(0));
    const QByteArray stream = mixedStream(64 * 1024);
    // Ring and splitter outlive the passes, so bytes left pending by one pass meet the start of
    // the next.
    ReceiveRing ring;
    ReplySplitter splitter(ring);
    ReplyFrames frames;
    qint64 texts = 0;
    for (auto _ : state) {
        for (int off = 0; off < stream.size(); off += run) {
            ring.append(stream.constData() + off, qMin(run, stream.size() - off));
            // Emptied before each parse, so that texts adds up only what this run completed.
            frames.texts.clear();
            frames.acks.clear();
            splitter.parse(frames);
            texts += frames.texts.size();
        }
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
    // Counts text replies only; acknowledgements are parsed but not included.
    state.counters["frames/pass"] = double(texts) / double(state.iterations());
}

} // namespace

// At 64 bytes a run, each wininfo frame (68 bytes or more) spans at least two appends; at 1300 a
// run holds many frames.
BENCHMARK(BM_SplitMixedStream)->Arg(1300)->Arg(64)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
