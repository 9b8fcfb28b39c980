// From the command gate to the bytes at the processor's end, over loopback UDP and over a socat
// pty pair, with the send interval at 1 ms. UDP arrival times are the kernel's receive stamps;
// serial arrival times are taken when the reader of the far end wakes. Two cases for each end:
// - idle: the link has been idle for 5 ms when the command comes (the latency of the loop's
//   wake-up and hand-over);
// - back to back: ten commands pushed together; the counters give the gaps between them, which
//   the send interval must hold apart.
// The floors send the same bytes from the benchmark's thread without the client, in the same run:
// what loopback, the pty pair and socat cost on this machine at the time.
#include "link/commandlayer.h"
#include "link/serialline.h"
#include "tests/support/linkharness.h"
#include "tests/support/ptypair.h"
#include "tests/support/stampedreceiver.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QUdpSocket>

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

// The processor's end over loopback UDP: arrival times are the kernel's receive stamps.
struct UdpFar
{
    StampedReceiver rx;

    std::vector<qint64> arrivals(int count)
    {
        std::vector<qint64> arrived;
        for (const StampedReceiver::Datagram &d : rx.read(count, 2000))
            arrived.push_back(d.arrivedNs);
        return arrived;
    }
};

struct UdpEnd : UdpFar
{
    LinkHarness link;

    bool start()
    {
        LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
        return rx.isValid() && !rx.read().bytes.isEmpty();
    }
    static void send(const QString &text) { Commandlayer::UI_SendCmdToService(text); }
};

// The same datagram sent by this thread without the client: what loopback itself costs.
struct UdpFloor : UdpFar
{
    QUdpSocket tx;

    bool start() { return rx.isValid(); }
    void send(const QString &text) { tx.writeDatagram(text.toLatin1(), QHostAddress::LocalHost, rx.port()); }
};

// The processor's end of a pty pair, read on this thread.
struct PtyFar
{
    PtyPair pty;
    QSerialPort far;

    bool open()
    {
        if (!pty.start())
            return false;
        far.setPortName(pty.endB());
        return SerialLine::open(far, pty.endB(), 115200);
    }
    std::vector<qint64> arrivals(int count) { return readCommands(far, count); }
};

struct SerialEnd : PtyFar
{
    LinkHarness *link = nullptr;

    bool start()
    {
        if (!open())
            return false;
        link = new LinkHarness;
        LinkHarness::switchToSerial(pty.endA(), 1);
        return readCommands(far, 1).size() == 1;
    }
    static void send(const QString &text) { Commandlayer::UI_SendCmdToService(text); }
    ~SerialEnd()
    {
        delete link;
        far.close();
    }
};

// The same bytes written to the near end by this thread: what the pty pair and socat cost.
struct SerialFloor : PtyFar
{
    QSerialPort near;

    bool start() { return open() && SerialLine::open(near, pty.endA(), 115200); }
    void send(const QString &text)
    {
        near.write(text.toLatin1());
        near.flush();
    }
};

template <class End>
void BM_Idle(benchmark::State &state)
{
    End end;
    if (!end.start()) {
        state.SkipWithError("link did not come up");
        return;
    }
    std::vector<double> us;
    int sequence = 0;
    for (auto _ : state) {
        QThread::msleep(5);
        const qint64 t0 = StampedReceiver::nowNs();
        end.send(command(++sequence));
        const std::vector<qint64> arrived = end.arrivals(1);
        if (arrived.size() != 1 || arrived.front() == 0) {
            state.SkipWithError("command lost");
            break;
        }
        const double seconds = double(arrived.front() - t0) / 1e9;
        us.push_back(seconds * 1e6);
        state.SetIterationTime(seconds);
    }
    report(state, us, "");
}

template <class End>
void BM_BackToBack(benchmark::State &state)
{
    End end;
    if (!end.start()) {
        state.SkipWithError("link did not come up");
        return;
    }
    std::vector<double> gaps;
    int joined = 0; // gaps not measured: two commands came in one read
    int sequence = 0;
    for (auto _ : state) {
        const qint64 t0 = StampedReceiver::nowNs();
        for (int i = 0; i < kBatch; ++i)
            end.send(command(++sequence));
        const std::vector<qint64> arrived = end.arrivals(kBatch);
        if (int(arrived.size()) != kBatch) {
            state.SkipWithError("command lost");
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

BENCHMARK_TEMPLATE(BM_Idle, UdpEnd)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BackToBack, UdpEnd)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Idle, SerialEnd)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BackToBack, SerialEnd)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Idle, UdpFloor)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Idle, SerialFloor)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // the gate logs every command
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
