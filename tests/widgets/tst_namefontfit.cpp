#include <QFontMetrics>
#include <QTest>
#include <QThread>

#include "widgets/namefontfit.h"

#include <memory>

// The kept measurements give the sizes that measuring each size on the spot gives: names in
// Latin and Chinese letters, boxes from roomy to too small, asked for in turn through one
// fitter (so later answers come from what earlier ones measured) and through a fresh one.
class TestNameFontFit : public QObject
{
    Q_OBJECT

private slots:
    void sameAsMeasuringOnTheSpot_data();
    void sameAsMeasuringOnTheSpot();
    void lineHeightsAtEverySize();
    void measuredOffTheCallersThread();
    void aBatchMeasuresInOneVisit_data();
    void aBatchMeasuresInOneVisit();
};

namespace {

int measuredHere(const QFont &font, const QString &text, int maxWidth, int maxHeight)
{
    for (int size = NameFontFit::kLargest; size >= NameFontFit::kSmallest; --size) {
        QFont f = font;
        f.setPointSize(size);
        const QFontMetrics metrics(f);
        if (metrics.horizontalAdvance(text) < maxWidth && metrics.height() < maxHeight)
            return size;
    }
    return NameFontFit::kFallback;
}

} // namespace

void TestNameFontFit::sameAsMeasuringOnTheSpot_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("names");
    const QStringList latin = {QStringLiteral("HDMI 1"), QStringLiteral("Camera north gate"), QStringLiteral("W"),
                               QString()};
    const QStringList chinese = {QString::fromUtf8("\u8f93\u5165\u901a\u9053") + QStringLiteral("1"),
                                 QString::fromUtf8("\u5927\u5c4f\u5e55\u4e3b\u753b\u9762"),
                                 QStringLiteral("DVI ") + QString::fromUtf8("\u4fe1\u53f7")};
    QTest::newRow("latin names, default font") << QString() << latin;
    QTest::newRow("chinese names, default font") << QString() << chinese;
    QTest::newRow("chinese names, the skin's family") << QStringLiteral("SimSun") << chinese;
}

void TestNameFontFit::sameAsMeasuringOnTheSpot()
{
    QFETCH(QString, family);
    QFETCH(QStringList, names);
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    NameFontFit kept;
    const QList<QSize> boxes = {QSize(900, 400), QSize(300, 60), QSize(120, 30), QSize(61, 17),
                                QSize(40, 12),   QSize(5, 5),    QSize(-3, 100), QSize(200, 0)};
    for (const QSize &box : boxes) {
        for (const QString &name : names) {
            const int expected = measuredHere(font, name, box.width(), box.height());
            QCOMPARE(kept.fittedSize(font, name, box.width(), box.height()), expected);
            NameFontFit fresh;
            QCOMPARE(fresh.fittedSize(font, name, box.width(), box.height()), expected);
        }
    }
}

void TestNameFontFit::lineHeightsAtEverySize()
{
    QFont font;
    NameFontFit kept;
    // From the smallest up, then again: the first asks measure, the second read what was kept.
    for (int round = 0; round < 2; ++round) {
        for (int size = NameFontFit::kFallback; size <= NameFontFit::kLargest; ++size) {
            QFont f = font;
            f.setPointSize(size);
            QCOMPARE(kept.lineHeight(font, size), QFontMetrics(f).height());
        }
    }
    // Sizes outside the range are taken as its nearest end.
    QFont largest = font;
    largest.setPointSize(NameFontFit::kLargest);
    QCOMPARE(kept.lineHeight(font, 40), QFontMetrics(largest).height());
}

// Names fitted one after another, as a canvas of many windows does, each new name measured at
// every size, while another caller keeps the measuring thread busy (as the thread itself is for
// a moment after it lets a caller go): all of it measured in that thread, none in a caller's
// (the caller's font cache would keep the fonts of every size tried and trim itself on a timer
// long after).
void TestNameFontFit::measuredOffTheCallersThread()
{
    const int before = NameFontFit::measuredByCaller();
    const auto fitMany = [](const QString &prefix) {
        NameFontFit kept;
        const QFont font;
        for (int i = 0; i < 200; ++i)
            kept.fittedSize(font, prefix + QString::number(i), 40 + i, 12 + i % 20);
    };
    std::unique_ptr<QThread> other(QThread::create(fitMany, QStringLiteral("Camera ")));
    other->start();
    fitMany(QString::fromUtf8("\u8f93\u5165 "));
    // Joined however long it takes: the test's own bound ends a thread that never does.
    QVERIFY(other->wait());
    QCOMPARE(NameFontFit::measuredByCaller() - before, 0);
}

void TestNameFontFit::aBatchMeasuresInOneVisit_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("gone"); // owners deleted before the batch ends
    QTest::addColumn<bool>("nested"); // asked in a batch inside another
    QTest::newRow("one name") << 1 << 0 << false;
    QTest::newRow("forty names") << 40 << 0 << false;
    QTest::newRow("forty names, ten owners gone") << 40 << 10 << false;
    QTest::newRow("every owner gone") << 5 << 5 << false;
    QTest::newRow("inner batch") << 12 << 0 << true;
}

// Names asked for while a batch is open are measured in one visit to the measuring thread when
// it ends (an inner batch ending measures what waits too); each owner still there runs its last
// request once then, and the sizes are those measured on the spot. Outside a batch, or for a
// name known, nothing waits.
void TestNameFontFit::aBatchMeasuresInOneVisit()
{
    QFETCH(int, names);
    QFETCH(int, gone);
    QFETCH(bool, nested);
    const QFont font;
    NameFontFit kept;
    QVERIFY(!kept.later(font, QStringLiteral("outside"), this, [] {}));

    std::vector<std::unique_ptr<QObject>> owners;
    QVector<int> runs(names, 0);
    QVector<int> fitted(names, -1);
    const auto name = [](int i) { return QStringLiteral("Input %1 ").arg(i) + QString::fromUtf8("\u8f93\u5165"); };
    const int visitsBefore = NameFontFit::measuringVisits();
    {
        NameFontFit::Batch outer;
        std::unique_ptr<NameFontFit::Batch> inner(nested ? new NameFontFit::Batch : nullptr);
        for (int i = 0; i < names; ++i) {
            owners.push_back(std::make_unique<QObject>());
            // The first request of an owner is replaced by its second.
            QVERIFY(kept.later(font, name(i) + QStringLiteral("old"), owners.back().get(), [&runs, i] { runs[i] += 100; }));
            QVERIFY(kept.later(font, name(i), owners.back().get(), [&, i] {
                ++runs[i];
                fitted[i] = kept.fittedSize(font, name(i), 60 + i, 30);
            }));
        }
        QCOMPARE(NameFontFit::measuringVisits(), visitsBefore);
        for (int i = 0; i < gone; ++i)
            owners[size_t(i)].reset();
        inner.reset();
        if (nested) {
            QCOMPARE(NameFontFit::measuringVisits(), gone < names ? visitsBefore + 1 : visitsBefore);
            // Known now: nothing more waits in the outer batch.
            if (gone < names)
                QVERIFY(!kept.later(font, name(names - 1), owners.back().get(), [] {}));
        }
    }
    QCOMPARE(NameFontFit::measuringVisits(), gone < names ? visitsBefore + 1 : visitsBefore);
    for (int i = 0; i < names; ++i) {
        QCOMPARE(runs[i], i < gone ? 0 : 1);
        if (i >= gone)
            QCOMPARE(fitted[i], measuredHere(font, name(i), 60 + i, 30));
    }
    QCOMPARE(NameFontFit::measuringVisits(), gone < names ? visitsBefore + 1 : visitsBefore);
}

QTEST_MAIN(TestNameFontFit)
#include "tst_namefontfit.moc"
