// From the command gate to the bytes at the processor's end, over loopback UDP and over a socat
// pty pair, with the send interval at 1 ms. UDP arrival times are the kernel's receive stamps;
// serial arrival times are taken when the reader of the far end wakes. Two cases each:
// - idle: the link has been idle for 5 ms when the command comes (the latency of the loop's
//   wake-up and hand-over);
// - back to back: ten commands pushed together; the counters give the gaps between them, which
//   the send interval must hold apart.
#include "link/commandlayer.h"
#include "link/serialline.h"
#include "tests/support/linkharness.h"
#include "tests/support/ptypair.h"
#include "tests/support/stampedreceiver.h"

#include <QCoreApplication>
#include <QSerialPort>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

constexpr int kBatch = 10;

QString command(int sequence)
{
    return QStringLiteral("<get,bench,%1>").arg(sequence);
}

void report(benchmark::State &state, std::vector<double> &us, const char *prefix)
{
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[size_t(q * double(us.size() - 1))]; };
    const std::string p(prefix);
    state.counters[p + "min_us"] = us.front();
    state.counters[p + "median_us"] = at(0.5);
    state.counters[p + "p99_us"] = at(0.99);
    state.counters[p + "max_us"] = us.back();
}

// Reads the far end of the pty until it has seen `count` more command ends (">"); the real-time
// arrival of each, 0 for a command that came in one read with the one before (a late reader
// cannot tell when it arrived).
std::vector<qint64> readCommands(QSerialPort &far, int count)
{
    std::vector<qint64> arrived;
    while (int(arrived.size()) < count && far.waitForReadyRead(1000)) {
        const qint64 now = StampedReceiver::nowNs();
        const QByteArray bytes = far.readAll();
        bool first = true;
        for (char c : bytes) {
            if (c == '>') {
                arrived.push_back(first ? now : 0);
                first = false;
            }
        }
    }
    return arrived;
}

void BM_UdpIdle(benchmark::State &state)
{
    StampedReceiver rx;
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
    if (!rx.isValid() || rx.read().bytes.isEmpty()) {
        state.SkipWithError("link did not come up");
        return;
    }
    std::vector<double> us;
    int sequence = 0;
    for (auto _ : state) {
        QThread::msleep(5);
        const qint64 t0 = StampedReceiver::nowNs();
        Commandlayer::UI_SendCmdToService(command(++sequence));
        const StampedReceiver::Datagram d = rx.read(1000);
        if (d.bytes.isEmpty()) {
            state.SkipWithError("datagram lost");
            break;
        }
        const double seconds = double(d.arrivedNs - t0) / 1e9;
        us.push_back(seconds * 1e6);
        state.SetIterationTime(seconds);
    }
    report(state, us, "");
}

void BM_UdpBackToBack(benchmark::State &state)
{
    StampedReceiver rx;
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
    if (!rx.isValid() || rx.read().bytes.isEmpty()) {
        state.SkipWithError("link did not come up");
        return;
    }
    std::vector<double> gaps;
    int sequence = 0;
    for (auto _ : state) {
        const qint64 t0 = StampedReceiver::nowNs();
        for (int i = 0; i < kBatch; ++i)
            Commandlayer::UI_SendCmdToService(command(++sequence));
        const QList<StampedReceiver::Datagram> got = rx.read(kBatch, 2000);
        if (got.size() != kBatch) {
            state.SkipWithError("datagram lost");
            break;
        }
        for (int i = 1; i < kBatch; ++i)
            gaps.push_back(double(got.at(i).arrivedNs - got.at(i - 1).arrivedNs) / 1e3);
        state.SetIterationTime(double(got.last().arrivedNs - t0) / 1e9);
    }
    report(state, gaps, "gap_");
}

// The serial cases share one pty pair; the far end is read on this thread.
struct SerialRig
{
    PtyPair pty;
    QSerialPort far;
    LinkHarness *link = nullptr;

    bool start()
    {
        if (!pty.start())
            return false;
        far.setPortName(pty.endB());
        if (!SerialLine::open(far, pty.endB(), 115200))
            return false;
        link = new LinkHarness;
        LinkHarness::switchToSerial(pty.endA(), 1);
        return readCommands(far, 1).size() == 1;
    }
    ~SerialRig()
    {
        delete link;
        far.close();
    }
};

void BM_SerialIdle(benchmark::State &state)
{
    SerialRig rig;
    if (!rig.start()) {
        state.SkipWithError("serial link did not come up");
        return;
    }
    std::vector<double> us;
    int sequence = 0;
    for (auto _ : state) {
        QThread::msleep(5);
        const qint64 t0 = StampedReceiver::nowNs();
        Commandlayer::UI_SendCmdToService(command(++sequence));
        const std::vector<qint64> arrived = readCommands(rig.far, 1);
        if (arrived.size() != 1 || arrived.front() == 0) {
            state.SkipWithError("bytes lost");
            break;
        }
        const double seconds = double(arrived.front() - t0) / 1e9;
        us.push_back(seconds * 1e6);
        state.SetIterationTime(seconds);
    }
    report(state, us, "");
}

void BM_SerialBackToBack(benchmark::State &state)
{
    SerialRig rig;
    if (!rig.start()) {
        state.SkipWithError("serial link did not come up");
        return;
    }
    std::vector<double> gaps;
    int joined = 0; // gaps not measured: two commands came in one read
    int sequence = 0;
    for (auto _ : state) {
        const qint64 t0 = StampedReceiver::nowNs();
        for (int i = 0; i < kBatch; ++i)
            Commandlayer::UI_SendCmdToService(command(++sequence));
        const std::vector<qint64> arrived = readCommands(rig.far, kBatch);
        if (int(arrived.size()) != kBatch) {
            state.SkipWithError("bytes lost");
            break;
        }
        for (int i = 1; i < kBatch; ++i) {
            if (arrived[size_t(i)] && arrived[size_t(i - 1)])
                gaps.push_back(double(arrived[size_t(i)] - arrived[size_t(i - 1)]) / 1e3);
            else
                ++joined;
        }
        state.SetIterationTime(double(*std::max_element(arrived.begin(), arrived.end()) - t0) / 1e9);
    }
    report(state, gaps, "gap_");
    state.counters["joined_reads"] = joined;
}

} // namespace

BENCHMARK(BM_UdpIdle)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UdpBackToBack)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerialIdle)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerialBackToBack)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // the gate logs every command
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
