#include <QTest>

#include "app/readsync.h"

#include <functional>

// The data sync's course on its own, without a window: from each state, each event leads to one
// state and asks the window for one thing. A sync that stopped asks nothing more; silence is
// counted in the answers the read waits for, not in the processor's own reports; a read owed
// after a failure starts only once the processor answers again and its answers have paused.
class tst_ReadSync : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void owedRead_data();
    void owedRead();
    void lossRereadsOnce();
    void failedReadsBackOff();
};

namespace {

using Step = std::function<void(ReadSync &)>;

QString asks(const ReadSync::Tick &t)
{
    QStringList parts;
    if (t.lastQueries)
        parts << QStringLiteral("lists");
    if (t.askAgain)
        parts << QStringLiteral("ask again");
    if (!t.send.isEmpty())
        parts << QStringLiteral("send ") + t.send;
    if (t.armDelayMs >= 0)
        parts << QStringLiteral("arm %1").arg(t.armDelayMs);
    if (t.delayReleased)
        parts << QStringLiteral("release");
    if (t.endInError)
        parts << QStringLiteral("end");
    return parts.join(QStringLiteral(", "));
}

// The ticks' asks, of those that asked anything.
QStringList tickTimes(ReadSync &s, int times, bool listsDue = false)
{
    QStringList out;
    for (int i = 0; i < times; ++i) {
        const QString a = asks(s.tick(listsDue));
        if (!a.isEmpty())
            out << a;
    }
    return out;
}

// The states, each reached by the events a sync meets on its way there.
ReadSync reach(const QString &where)
{
    ReadSync s;
    if (where == QLatin1String("never started"))
        return s;
    s.started();
    if (where == QLatin1String("asking"))
        return s;
    s.tick(false); // the split count goes
    if (where == QLatin1String("waiting"))
        return s;
    if (where == QLatin1String("no walls")) {
        s.saw(ReadSync::Event::NoWalls);
        return s;
    }
    // "websplitnum": the wall's queries; "matrix": its inputs, the placeholder gone.
    s.queueWallQueries(0);
    s.saw(ReadSync::Event::Answered);
    s.tick(false);
    if (where == QLatin1String("queue empty")) {
        s.queueInputQueries(0, 0);
        s.saw(ReadSync::Event::Answered);
        s.tick(false); // the layout goes
        return s;
    }
    s.queueInputQueries(0, 2);
    s.saw(ReadSync::Event::Answered);
    s.tick(false); // the first input's delay starts
    if (where == QLatin1String("delay armed"))
        return s;
    s.tick(false);
    Q_ASSERT(where == QLatin1String("delay waited"));
    return s;
}

} // namespace

Q_DECLARE_METATYPE(ReadSync::State)

void tst_ReadSync::transitions_data()
{
    using S = ReadSync::State;
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<S>("to");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("asked");

    const QString splitCount = QStringLiteral("send <webget,websplitnum,1>");
    // The next input's own delay starts as the input before it goes.
    const QString input1 = QStringLiteral("send <webget,webinputmain,1,0,1>, arm 80");
    auto row = [](const char *from, const char *event, S to, bool running, const QStringList &asked) {
        QTest::addRow("%s, %s", from, event) << QString::fromLatin1(from) << QString::fromLatin1(event) << to
                                             << running << asked;
    };
    row("never started", "tick", S::Idle, false, {});
    row("never started", "tick, lists due", S::Idle, false, {});
    row("never started", "started", S::Asking, true, {});
    row("never started", "queries asked", S::Idle, false, {});
    row("asking", "tick", S::Waiting, true, {splitCount});
    row("asking", "answered", S::Asking, true, {});
    row("asking", "no walls", S::Idle, true, {});
    row("waiting", "tick", S::Waiting, true, {});
    row("waiting", "answered", S::Asking, true, {});
    row("waiting", "no walls", S::Idle, true, {});
    row("no walls", "tick", S::Idle, true, {QStringLiteral("end")});
    // The processor sends nothing the read waits for: asked again once, on the first tick past
    // the wait, whatever it reports of its own meanwhile.
    row("waiting", "silence", S::Waiting, true, {QStringLiteral("ask again")});
    row("waiting", "reports during silence", S::Waiting, true, {QStringLiteral("ask again")});
    row("waiting", "answer during silence", S::Waiting, true, {});
    // A frame a read may wait for that this read did not ask (the processor's window report):
    // the read is still silent.
    row("waiting", "other answers during silence", S::Waiting, true, {QStringLiteral("ask again")});
    row("waiting", "asked again during silence", S::Waiting, true, {});
    row("queue empty", "tick", S::Waiting, true, {});
    row("queue empty", "tick, lists due", S::Waiting, true, {QStringLiteral("lists")});
    row("queue empty", "silence", S::Waiting, true, {QStringLiteral("ask again")});
    row("queue empty", "lists sent, silence", S::Waiting, true, {QStringLiteral("ask again")});
    row("delay armed", "tick", S::Waiting, true, {});
    row("delay armed", "delay released, tick", S::Waiting, true, {input1});
    row("delay waited", "delay runs out", S::Asking, true, {QStringLiteral("release")});
    row("delay waited", "answered, tick", S::Waiting, true, {});
    // A sync that stopped asks nothing more, whatever its clock still ticks: its read is gone.
    for (const char *from : {"asking", "waiting", "no walls", "queue empty", "delay armed", "delay waited"}) {
        row(from, "stopped, tick", S::Idle, false, {});
        row(from, "stopped, tick, lists due", S::Idle, false, {});
        row(from, "stopped, silence", S::Idle, false, {});
        row(from, "stopped, queries asked", S::Idle, false, {});
        row(from, "started", S::Asking, true, {});
    }
}

void tst_ReadSync::transitions()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(ReadSync::State, to);
    QFETCH(bool, running);
    QFETCH(QStringList, asked);

    ReadSync s = reach(from);
    const int silence = ReadSync::kSilenceTicks;
    QStringList got;
    const QHash<QString, Step> events = {
        {"tick", [&](ReadSync &r) { got << tickTimes(r, 1); }},
        {"tick, lists due", [&](ReadSync &r) { got << tickTimes(r, 1, true); }},
        {"started", [&](ReadSync &r) { r.started(); }},
        {"answered", [&](ReadSync &r) { r.saw(ReadSync::Event::Answered); }},
        {"no walls", [&](ReadSync &r) { r.saw(ReadSync::Event::NoWalls); }},
        {"silence", [&](ReadSync &r) { got << tickTimes(r, silence + 1); }},
        {"reports during silence",
         [&](ReadSync &r) {
             got << tickTimes(r, silence / 2);
             r.processorFrame(false);
             got << tickTimes(r, silence - silence / 2 + 1);
         }},
        {"answer during silence",
         [&](ReadSync &r) {
             got << tickTimes(r, silence / 2);
             r.answerHeard();
             got << tickTimes(r, silence - silence / 2 + 1);
         }},
        {"other answers during silence",
         [&](ReadSync &r) {
             for (int i = 0; i <= silence; ++i) {
                 r.processorFrame(true);
                 got << tickTimes(r, 1);
             }
         }},
        {"asked again during silence",
         [&](ReadSync &r) {
             got << tickTimes(r, silence / 2);
             r.askedAgain();
             got << tickTimes(r, silence - silence / 2 + 1);
         }},
        {"lists sent, silence",
         [&](ReadSync &r) {
             got << tickTimes(r, silence / 2);
             r.lastQueriesSent();
             got << tickTimes(r, silence + 1);
         }},
        {"delay released, tick",
         [&](ReadSync &r) {
             r.delayReleased();
             got << tickTimes(r, 1);
         }},
        {"delay runs out", [&](ReadSync &r) { got << tickTimes(r, ReadSync::kDelayReleaseTicks + 1); }},
        {"answered, tick",
         [&](ReadSync &r) {
             r.saw(ReadSync::Event::Answered);
             got << tickTimes(r, 1);
         }},
        {"stopped, tick",
         [&](ReadSync &r) {
             r.stopped();
             got << tickTimes(r, 1);
         }},
        {"stopped, tick, lists due",
         [&](ReadSync &r) {
             r.stopped();
             got << tickTimes(r, 1, true);
         }},
        {"queries asked",
         [&](ReadSync &r) {
             r.queueWallQueries(0);
             r.queueInputQueries(0, 2);
         }},
        {"stopped, queries asked",
         [&](ReadSync &r) {
             r.stopped();
             r.queueWallQueries(0);
             r.queueInputQueries(0, 2);
         }},
        {"stopped, silence",
         [&](ReadSync &r) {
             r.stopped();
             got << tickTimes(r, silence + 1);
         }},
    };
    QVERIFY2(events.contains(event), qPrintable(event));
    events.value(event)(s);
    QCOMPARE(got, asked);
    QCOMPARE(s.state(), to);
    QCOMPARE(s.isRunning(), running);
    if (!running)
        QVERIFY(s.queue().isEmpty());
    if (event == QLatin1String("started")) {
        // The split count first, then what stands for the wall's queries; no delay of an earlier
        // sync is left armed to release the first query.
        QCOMPARE(s.queue().size(), 2);
        QCOMPARE(s.queue().at(0).command, QStringLiteral("<webget,websplitnum,1>"));
        QCOMPARE(s.queue().at(1).command, ReadSync::placeholder());
        QVERIFY(!s.delayArmed());
        QCOMPARE(tickTimes(s, 1), QStringList{QStringLiteral("send <webget,websplitnum,1>")});
    }
}

void tst_ReadSync::owedRead_data()
{
    QTest::addColumn<QString>("owing");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("resumes");
    QTest::addColumn<bool>("due");

    // Frames: A an answer a read may wait for, R the processor's own report, Q the quiet came.
    // Resumes: N nothing, S start soon, Q restart the quiet, I start the quiet unless it runs.
    QTest::newRow("failed, reports only") << "failed" << "RRR" << "NNN" << true;
    QTest::newRow("failed, an answer") << "failed" << "A" << "Q" << true;
    QTest::newRow("failed, answers") << "failed" << "AA" << "QQ" << true;
    QTest::newRow("failed, an answer then reports") << "failed" << "ARR" << "QII" << true;
    QTest::newRow("failed, quiet after an answer") << "failed" << "AQR" << "QS" << true;
    QTest::newRow("failed, quiet before any answer") << "failed" << "QRA" << "NS" << true;
    QTest::newRow("not taken, a report") << "not taken" << "R" << "I" << true;
    QTest::newRow("not taken, an answer") << "not taken" << "A" << "Q" << true;
    QTest::newRow("not taken, quiet") << "not taken" << "RQA" << "IS" << true;
    QTest::newRow("nothing owed") << "none" << "ARQA" << "NNN" << false;
    QTest::newRow("failed, given up") << "failed, dropped" << "AQA" << "NN" << false;
    QTest::newRow("failed, read again") << "failed, started" << "AQA" << "NN" << false;
    QTest::newRow("failed, read again and stopped") << "failed, started, stopped" << "AQA" << "NN" << false;
}

void tst_ReadSync::owedRead()
{
    QFETCH(QString, owing);
    QFETCH(QString, frames);
    QFETCH(QString, resumes);
    QFETCH(bool, due);

    ReadSync s;
    s.started();
    s.stopped();
    if (owing.startsWith(QLatin1String("failed")))
        s.failed();
    else if (owing == QLatin1String("not taken"))
        s.owedAfterQuiet();
    if (owing.contains(QLatin1String("dropped")))
        s.dropOwed();
    if (owing.contains(QLatin1String("started")))
        s.started();
    if (owing.contains(QLatin1String("stopped")))
        s.stopped();

    QString got;
    for (const QChar c : frames) {
        if (c == QLatin1Char('Q')) {
            s.quietCame();
            continue;
        }
        switch (s.processorFrame(c == QLatin1Char('A'))) {
        case ReadSync::Resume::Nothing:
            got += QLatin1Char('N');
            break;
        case ReadSync::Resume::Soon:
            got += QLatin1Char('S');
            break;
        case ReadSync::Resume::QuietAgain:
            got += QLatin1Char('Q');
            break;
        case ReadSync::Resume::QuietIfIdle:
            got += QLatin1Char('I');
            break;
        }
    }
    QCOMPARE(got, resumes);
    QCOMPARE(s.owedDue(), due);
}

void tst_ReadSync::lossRereadsOnce()
{
    // A processor whose answers keep going missing is read again once, not in a loop; a read
    // taken whole allows the next reread.
    ReadSync s;
    QVERIFY(s.rereadAfterLoss());
    QVERIFY(!s.rereadAfterLoss());
    QVERIFY(!s.rereadAfterLoss());
    s.taken();
    QVERIFY(s.rereadAfterLoss());
}

void tst_ReadSync::failedReadsBackOff()
{
    // A read that fails again and again waits twice as long each time for its retry, up to a
    // bound; a read taken whole starts again from the first wait.
    const int first = ReadSync::kRetryQuietTicks;
    const QList<int> waits{first, 2 * first, 4 * first, 8 * first, 16 * first, 32 * first, 32 * first, 32 * first};
    ReadSync s;
    for (int failure = 0; failure < waits.size(); ++failure) {
        s.started();
        s.failed();
        QCOMPARE(s.retryQuietTicks(), waits.at(failure));
    }
    s.started();
    s.taken();
    s.failed();
    QCOMPARE(s.retryQuietTicks(), first);
}

QTEST_GUILESS_MAIN(tst_ReadSync)
#include "tst_readsync.moc"
