// The click probe of the flood benchmarks against a GUI thread stalled on purpose: every click
// counts from its own post, so the stall shows whole however often clicks are posted meanwhile,
// and the clicks posted after it show quick.
#include "bench/floodprobe.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

class TestFloodProbe : public QObject
{
    Q_OBJECT

private slots:
    void stallShowsWhole_data();
    void stallShowsWhole();
};

void TestFloodProbe::stallShowsWhole_data()
{
    QTest::addColumn<int>("stallMs");
    QTest::addColumn<int>("clickEveryMs");
    QTest::newRow("300 ms stall, a click every 20 ms") << 300 << 20;
    QTest::newRow("500 ms stall, a click every 100 ms") << 500 << 100;
}

void TestFloodProbe::stallShowsWhole()
{
    QFETCH(int, stallMs);
    QFETCH(int, clickEveryMs);
    FloodProbe::ClickProbe probe;
    QVERIFY(probe.show());

    // Clicks posted from another thread all along; one more right before the GUI thread stops.
    std::atomic<bool> posting{true};
    std::thread clicker([&] {
        while (posting) {
            probe.post();
            std::this_thread::sleep_for(std::chrono::milliseconds(clickEveryMs));
        }
    });
    // The clicks flow: one is answered before the stall.
    QVERIFY(QTest::qWaitFor([&] { return probe.answered() >= 1; }, 60000));
    probe.post();
    std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
    // The clicks posted from here on find the GUI thread free.
    const int postedByResume = probe.posted();
    constexpr int kAfter = 5;
    QVERIFY(QTest::qWaitFor([&] { return probe.posted() >= postedByResume + kAfter; }, 60000));
    posting = false;
    clicker.join();
    QVERIFY(QTest::qWaitFor([&] { return probe.answered() == probe.posted(); }, 5000));

    const std::vector<double> ms = probe.sortedMs();
    QCOMPARE(int(ms.size()), probe.posted());
    QVERIFY2(ms.back() >= stallMs, qPrintable(QStringLiteral("worst click %1 ms").arg(ms.back())));
    // Two-sided: the stall shows only in the clicks that waited for it.
    std::vector<double> after(probe.msInOrder().begin() + postedByResume, probe.msInOrder().end());
    std::sort(after.begin(), after.end());
    QVERIFY(int(after.size()) >= kAfter);
    const double median = FloodProbe::percentile(after, 0.5);
    QVERIFY2(median < stallMs / 2.0,
             qPrintable(QStringLiteral("clicks posted after the stall: median %1 ms").arg(median)));
}

QTEST_MAIN(TestFloodProbe)
#include "tst_floodprobe.moc"
