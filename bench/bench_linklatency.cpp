// From the command gate to the bytes at the processor's end, over loopback UDP, over a socat
// pty pair and over a bare pty pair (the client on the terminal end, this thread reading the
// controlling end with no socat between), with the send interval at 1 ms. UDP arrival times are the kernel's receive stamps;
// serial arrival times are taken when the reader of the far end wakes. Two cases for each end:
// - idle: the link has been idle for 5 ms when the command comes (the latency of the loop's
//   wake-up and hand-over);
// - back to back: ten commands pushed together; the counters give the gaps between them, which
//   the send interval must hold apart.
// The floors send the same bytes, made by the benchmark itself, without the client, in the same
// run: what loopback, the pty pairs and socat cost on this machine at the time. Each idle case runs
// beside its floor, a command through the client and one through the floor in turn, and reports
// both and their ratio (the machine is shared, so only the ratios carry from run to run).
//
// Instructions: under `valgrind --tool=callgrind` the client's commands and the floor's run one
// after the other, each set between a zeroing and a dump of the counts named after the case and
// "client" or "floor"; bench/linklatency-instructions.sh runs that and prints the instructions
// a command executes (all threads, the benchmark's own waiting included) and their ratio.
#include "link/commandlayer.h"
#include "link/serialline.h"
#include "tests/support/linkharness.h"
#include "tests/support/ptypair.h"
#include "tests/support/stampedreceiver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QUdpSocket>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <benchmark/benchmark.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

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

// Voluntary context switches of all this process's threads: each is a thread going to sleep
// and being woken again.
long processWakeUps()
{
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(24).trimmed().toLong();
    }
    return total;
}

// Counts command ends (">") in what one read brought: the first gets the read's time, the rest 0.
void countEnds(const char *bytes, qint64 n, qint64 now, std::vector<qint64> &arrived)
{
    bool first = true;
    for (qint64 i = 0; i < n; ++i) {
        if (bytes[i] == '>') {
            arrived.push_back(first ? now : 0);
            first = false;
        }
    }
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
        countEnds(bytes.constData(), bytes.size(), now, arrived);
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

// The bytes the client sends for a command to 127.0.0.1, made here as a program with a plain
// socket would make them: the 8-byte header (00 04, offset 0, 127.0.0.1) and the text, padded
// with zeros to 15 bytes.
QByteArray datagramOf(const QString &text)
{
    static const char header[] = {0x00, 0x04, 0x00, 0x00, 0x7f, 0x00, 0x00, 0x01};
    const QByteArray payload = text.toUtf8();
    QByteArray d(int(sizeof header) + qMax(15, payload.size()), '\0');
    std::memcpy(d.data(), header, sizeof header);
    std::memcpy(d.data() + sizeof header, payload.constData(), size_t(payload.size()));
    return d;
}

struct UdpEnd : UdpFar
{
    LinkHarness link;

    bool start()
    {
        LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
        if (!rx.isValid() || rx.read().bytes.isEmpty())
            return false;
        // The floors send what the client sends.
        send(command(0));
        return rx.read().bytes == datagramOf(command(0));
    }
    static void send(const QString &text) { Commandlayer::UI_SendCmdToService(text); }
};

// The same datagram sent by this thread with a plain socket, without the client: what loopback
// itself costs.
struct UdpFloor : UdpFar
{
    int tx = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};

    bool start()
    {
        to.sin_family = AF_INET;
        to.sin_port = htons(rx.port());
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return rx.isValid() && tx >= 0;
    }
    void send(const QString &text)
    {
        const QByteArray d = datagramOf(text);
        (void)::sendto(tx, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
    }
    ~UdpFloor()
    {
        if (tx >= 0)
            ::close(tx);
    }
};

// A second thread that writes what this one gives it, woken for each command: one hand-over
// between threads, as the client has (the gate's thread and the link loop).
class HandOverThread
{
public:
    template <class Write>
    void start(Write write)
    {
        thread = std::thread([this, write] {
            std::unique_lock<std::mutex> guard(lock);
            while (!stopping) {
                wake.wait(guard, [this] { return stopping || !pending.empty(); });
                for (const QByteArray &bytes : pending)
                    write(bytes);
                pending.clear();
            }
        });
    }
    void push(QByteArray bytes)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            pending.push_back(std::move(bytes));
        }
        wake.notify_one();
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }
    ~HandOverThread() { stop(); }

private:
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    std::vector<QByteArray> pending;
    bool stopping = false;
};

// The same datagram sent by another thread, woken for each command: loopback with one hand-over.
struct UdpHandOver : UdpFloor
{
    HandOverThread sender; // stopped before the socket closes

    bool start()
    {
        if (!UdpFloor::start())
            return false;
        sender.start([this](const QByteArray &d) {
            (void)::sendto(tx, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
        });
        return true;
    }
    void send(const QString &text) { sender.push(datagramOf(text)); }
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

// A bare pty pair: the client opens the terminal end, this thread reads the controlling end.
struct BarePtyFar
{
    int master = -1;
    QString terminal;

    bool open()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return false;
        termios raw{};
        if (tcgetattr(master, &raw) == 0) {
            cfmakeraw(&raw);
            tcsetattr(master, TCSANOW, &raw);
        }
        terminal = QString::fromLocal8Bit(ptsname(master));
        return true;
    }
    std::vector<qint64> arrivals(int count)
    {
        std::vector<qint64> arrived;
        char bytes[4096];
        pollfd p{master, POLLIN, 0};
        while (int(arrived.size()) < count && poll(&p, 1, 1000) == 1) {
            const qint64 now = StampedReceiver::nowNs();
            const ssize_t n = read(master, bytes, sizeof bytes);
            if (n <= 0)
                break;
            countEnds(bytes, n, now, arrived);
        }
        return arrived;
    }
    ~BarePtyFar()
    {
        if (master >= 0)
            ::close(master);
    }
};

struct BareSerialEnd : BarePtyFar
{
    LinkHarness *link = nullptr;

    bool start()
    {
        if (!open())
            return false;
        link = new LinkHarness;
        LinkHarness::switchToSerial(terminal, 1);
        return arrivals(1).size() == 1;
    }
    static void send(const QString &text) { Commandlayer::UI_SendCmdToService(text); }
    ~BareSerialEnd() { delete link; }
};

// The same bytes written to the terminal end by this thread: what the bare pty pair costs.
struct BareSerialFloor : BarePtyFar
{
    QSerialPort near;

    bool start() { return open() && SerialLine::open(near, terminal, 115200); }
    void send(const QString &text)
    {
        near.write(text.toLatin1());
        near.flush();
    }
};

// The same bytes written to the terminal end by another thread, woken for each command: the pty
// pair with one hand-over between threads, and this thread's wake-up on arrival.
struct BareSerialHandOver : BarePtyFar
{
    int near = -1;
    HandOverThread writer;

    bool start()
    {
        if (!open())
            return false;
        near = ::open(terminal.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (near < 0)
            return false;
        termios raw{};
        tcgetattr(near, &raw);
        cfmakeraw(&raw);
        tcsetattr(near, TCSANOW, &raw);
        writer.start([this](const QByteArray &bytes) { (void)::write(near, bytes.constData(), size_t(bytes.size())); });
        return true;
    }
    void send(const QString &text) { writer.push(text.toLatin1()); }
    ~BareSerialHandOver()
    {
        writer.stop();
        if (near >= 0)
            ::close(near);
    }
};

// One idle command: 5 ms without traffic, then the command; its latency in microseconds and,
// unless the instructions are being counted, the wake-ups of all this process's threads meanwhile
// (the sleep and the wait for the far end included). False when it did not arrive.
template <class End>
bool idleCommand(End &end, int sequence, std::vector<double> &us, long &wakeUps, bool counting)
{
    const long before = counting ? 0 : processWakeUps();
    QThread::msleep(5);
    const qint64 t0 = StampedReceiver::nowNs();
    end.send(command(sequence));
    const std::vector<qint64> arrived = end.arrivals(1);
    if (!counting)
        wakeUps += processWakeUps() - before;
    if (arrived.size() != 1 || arrived.front() == 0)
        return false;
    us.push_back(double(arrived.front() - t0) / 1e3);
    return true;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double quantile99(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(0.99 * double(v.size() - 1))];
}

// Idle commands through the client (End) and through its floor (Reference), in turn, in the
// same run. Under callgrind the two run one after the other instead, each between a zeroing and
// a dump of the counts.
template <class End, class Reference>
void BM_Idle(benchmark::State &state, const std::string &name)
{
    End end;
    Reference reference;
    if (!end.start() || !reference.start()) {
        state.SkipWithError("link did not come up");
        return;
    }
    const bool counting = RUNNING_ON_VALGRIND;
    std::vector<double> us, floorUs;
    long wakeUps = 0, floorWakeUps = 0;
    int sequence = 0;
    if (counting)
        CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        if (!idleCommand(end, ++sequence, us, wakeUps, counting)
            || (!counting && !idleCommand(reference, ++sequence, floorUs, floorWakeUps, false))) {
            state.SkipWithError("command lost");
            return;
        }
        state.SetIterationTime(us.back() / 1e6);
    }
    if (counting) {
        const std::string client = name + " client";
        CALLGRIND_DUMP_STATS_AT(client.c_str());
        for (size_t i = 0; i < us.size(); ++i) {
            if (!idleCommand(reference, ++sequence, floorUs, floorWakeUps, true)) {
                state.SkipWithError("command lost");
                return;
            }
        }
        const std::string floor = name + " floor";
        CALLGRIND_DUMP_STATS_AT(floor.c_str());
    }
    const double n = double(qMax<size_t>(1, us.size()));
    state.counters["wakeups_per_command"] = double(wakeUps) / n;
    state.counters["floor_wakeups_per_command"] = double(floorWakeUps) / n;
    state.counters["floor_median_us"] = median(floorUs);
    state.counters["floor_p99_us"] = quantile99(floorUs);
    state.counters["median_over_floor"] = median(us) / qMax(1e-3, median(floorUs));
    state.counters["p99_over_floor"] = quantile99(us) / qMax(1e-3, quantile99(floorUs));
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
    // The reference of the gaps is the send interval, 1 ms.
    state.counters["gap_median_over_interval"] = median(gaps) / 1000.0;
    state.counters["gap_min_over_interval"] = gaps.empty() ? 0 : *std::min_element(gaps.begin(), gaps.end()) / 1000.0;
    state.counters["joined_reads"] = joined;
}

} // namespace

// BENCH_LINK_COMMANDS: commands a case (default 2000 idle, 200 batches back to back).
int commandsPerCase(int fallback)
{
    const int n = qEnvironmentVariableIntValue("BENCH_LINK_COMMANDS");
    return n > 0 ? n : fallback;
}

void add(const char *name, void (*fn)(benchmark::State &), int iterations)
{
    benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMicrosecond);
}

template <class End, class Reference>
void addIdle(const char *name, int iterations)
{
    const std::string n(name);
    benchmark::RegisterBenchmark(name, [n](benchmark::State &state) { BM_Idle<End, Reference>(state, n); })
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMicrosecond);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // the gate logs every command
    const int idle = commandsPerCase(2000);
    const int batches = qMax(1, commandsPerCase(2000) / 10);
    addIdle<UdpEnd, UdpFloor>("BM_Idle<UdpEnd,UdpFloor>", idle);
    addIdle<UdpEnd, UdpHandOver>("BM_Idle<UdpEnd,UdpHandOver>", idle);
    add("BM_BackToBack<UdpEnd>", BM_BackToBack<UdpEnd>, batches);
    addIdle<BareSerialEnd, BareSerialHandOver>("BM_Idle<BareSerialEnd,BareSerialHandOver>", idle);
    addIdle<BareSerialEnd, BareSerialFloor>("BM_Idle<BareSerialEnd,BareSerialFloor>", idle);
    add("BM_BackToBack<BareSerialEnd>", BM_BackToBack<BareSerialEnd>, batches);
    addIdle<SerialEnd, SerialFloor>("BM_Idle<SerialEnd,SerialFloor>", idle);
    add("BM_BackToBack<SerialEnd>", BM_BackToBack<SerialEnd>, batches);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
