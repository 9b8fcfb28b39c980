#pragma once

// What the flood benchmarks share: replies sent from the processor's address on loopback,
// clicks posted from another thread and how late the window answers them (each from its own
// post), notices kept open,
// resident memory, and how soon the process falls idle.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace FloodProbe {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Resident memory of this process in MB.
inline double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// CPU seconds this process used so far (all threads).
inline double cpuSeconds()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

// Seconds from now until the process uses under 2 % of a core over 200 ms (running the event
// loop meanwhile), -1 when not within `limit` seconds; `rssPeak` follows the resident memory.
inline double secondsToIdle(double limit, double &rssPeak)
{
    const auto ended = Clock::now();
    double lastCpu = cpuSeconds();
    auto lastAt = Clock::now();
    while (secondsSince(ended) < limit) {
        QTest::qWait(200);
        rssPeak = std::max(rssPeak, rssMb());
        const double cpu = cpuSeconds();
        const double share = (cpu - lastCpu) / std::chrono::duration<double>(Clock::now() - lastAt).count();
        lastCpu = cpu;
        lastAt = Clock::now();
        if (share < 0.02)
            return std::max(0.0, secondsSince(ended) - 0.2);
    }
    return -1;
}

// Keeps the notices open: the test drive never sees them shown.
class HeldNotices : public QObject
{
public:
    int shown = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->inherits("YZK_MsgBox"))
            return false;
        ++shown;
        return true;
    }
};

// A button of its own whose clicks are posted from another thread (as the window system
// delivers them), each timed from its own post to its click, which the button has painted
// (repaint) just before: the release carries its post time, so clicks that wait behind a busy
// GUI thread count all the time they waited.
class ClickProbe
{
public:
    ClickProbe() : m_button(QStringLiteral("probe"))
    {
        m_button.resize(80, 30);
        m_button.installEventFilter(&m_watch);
        QObject::connect(&m_button, &QPushButton::clicked,
                         [this] { m_latenciesMs.push_back(double(nowNs() - m_watch.releasePosted) / 1e6); });
    }
    bool show()
    {
        m_button.show();
        return QTest::qWaitForWindowExposed(&m_button);
    }
    // From any thread.
    void post()
    {
        // A press and its release go in as a pair: interleaved with another thread's pair, the
        // second press would find the button down and one click would never come.
        std::lock_guard<std::mutex> pair(m_postLock);
        ++m_posted;
        const QPointF at(10, 10);
        QCoreApplication::postEvent(&m_button, new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&m_button, new PostedRelease(at, nowNs()));
    }
    int posted() const { return m_posted; }
    // Clicks answered so far (GUI thread).
    int answered() const { return int(m_latenciesMs.size()); }
    std::vector<double> sortedMs() const
    {
        std::vector<double> v = m_latenciesMs;
        std::sort(v.begin(), v.end());
        return v;
    }
    // The answered clicks in the order they were posted (and answered).
    const std::vector<double> &msInOrder() const { return m_latenciesMs; }

private:
    static qint64 nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    }

    // A release that knows when it was posted.
    struct PostedRelease : QMouseEvent
    {
        PostedRelease(const QPointF &at, qint64 ns)
            : QMouseEvent(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier),
              postedNs(ns)
        {
        }
        qint64 postedNs;
    };

    // Notes the post time of the release in hand.
    struct Watch : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                if (auto *r = dynamic_cast<PostedRelease *>(event))
                    releasePosted = r->postedNs;
            }
            return false;
        }
        qint64 releasePosted = 0;
    };

    Watch m_watch;
    QPushButton m_button;
    std::mutex m_postLock;
    std::atomic<int> m_posted{0};
    std::vector<double> m_latenciesMs;
};

// The value at share p of sorted values, -1 when there are none.
inline double percentile(const std::vector<double> &sorted, double p)
{
    return sorted.empty() ? -1.0 : sorted.at(std::min(sorted.size() - 1, size_t(p * double(sorted.size()))));
}

// Datagrams from the processor's address (127.0.0.1, its header) to the client's link port.
class ProcessorSender
{
public:
    explicit ProcessorSender(quint16 clientPort) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        m_to.sin_family = AF_INET;
        m_to.sin_port = htons(clientPort);
        m_to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The client takes replies only from the processor's address.
        sockaddr_in from = m_to;
        from.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&from), sizeof from);
        m_header = QByteArray::fromHex("00040000");
        const quint32 own = htonl(INADDR_LOOPBACK);
        m_header.append(reinterpret_cast<const char *>(&own), 4);
    }
    ~ProcessorSender() { ::close(m_fd); }
    ProcessorSender(const ProcessorSender &) = delete;
    ProcessorSender &operator=(const ProcessorSender &) = delete;

    void send(const QByteArray &frame)
    {
        const QByteArray d = m_header + frame;
        ::sendto(m_fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr *>(&m_to), sizeof m_to);
    }

private:
    int m_fd;
    sockaddr_in m_to{};
    QByteArray m_header;
};

// Frames sent and the peak resident memory of a flood.
struct FloodRun
{
    qint64 sent = 0;
    double rssPeak = 0;
};

// Floods the client from a thread of its own, as the network and the window system come:
// every 2 ms `sendDue(sender, seconds since the start)` sends what is due and returns the frames
// sent so far; a click is posted every `clickEvery`; the event loop runs meanwhile.
template <typename SendDue>
FloodRun flood(quint16 clientPort, int seconds, ClickProbe &probe, SendDue sendDue,
               std::chrono::milliseconds clickEvery = std::chrono::milliseconds(100))
{
    FloodRun run;
    run.rssPeak = rssMb();
    std::atomic<bool> flooding{true};
    std::thread sending([&] {
        ProcessorSender sender(clientPort);
        const auto start = Clock::now();
        auto nextClick = start;
        while (secondsSince(start) < seconds) {
            run.sent = sendDue(sender, secondsSince(start));
            if (Clock::now() >= nextClick) {
                probe.post();
                nextClick += clickEvery;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        flooding = false;
    });
    double peak = run.rssPeak;
    while (flooding) {
        QTest::qWait(50);
        peak = std::max(peak, rssMb());
    }
    sending.join();
    run.rssPeak = peak;
    return run;
}

} // namespace FloodProbe
