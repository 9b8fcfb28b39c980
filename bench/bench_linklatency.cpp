// From the command gate to the datagram at the processor, over loopback, with the send interval
// at 1 ms: the link loop's polling and pacing are what this measures. Argument: idle time in ms
// before each command (0: each command right after the previous one arrived, so the interval
// pass is part of the latency; 5: the link is idle when the command comes).
#include "link/commandlayer.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_GateToDatagram(benchmark::State &state)
{
    qInstallMessageHandler(quiet); // the gate logs every command
    FakeProcessor processor;
    if (!processor.start()) {
        state.SkipWithError("fake processor cannot bind");
        return;
    }
    LinkHarness link;
    if (!link.connectNetwork(processor, 1)) {
        state.SkipWithError("link did not come up");
        return;
    }
    QEventLoop wait;
    QObject::connect(&processor, &FakeProcessor::datagramArrived, &wait, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);

    const int idleMs = int(state.range(0));
    std::vector<double> latencies;
    int sequence = 0;
    for (auto _ : state) {
        if (idleMs > 0)
            QThread::msleep(unsigned(idleMs));
        const int before = processor.datagrams().size();
        const qint64 t0 = FakeProcessor::nowNs();
        Commandlayer::UI_SendCmdToService(QStringLiteral("<get,bench,%1>").arg(++sequence));
        timeout.start(1000);
        while (processor.datagrams().size() == before && timeout.isActive())
            wait.exec();
        timeout.stop();
        if (processor.datagrams().size() == before) {
            state.SkipWithError("datagram lost");
            break;
        }
        const double seconds = double(processor.datagrams().at(before).arrivedNs - t0) / 1e9;
        latencies.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) { return latencies[size_t(q * double(latencies.size() - 1))] * 1e6; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = latencies.back() * 1e6;
}

} // namespace

BENCHMARK(BM_GateToDatagram)->Arg(0)->Arg(5)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
