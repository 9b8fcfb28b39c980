// The watch over the processor's answers: silence after queries go unanswered for the set time,
// its end at the next answer, and nothing (no timer either) while no query is owed; an answer
// known to take long judged by what awaits it.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/answerwatch.h"
#include "link/longanswer.h"

class tst_AnswerWatch : public QObject
{
    Q_OBJECT

private slots:
    void unansweredQueriesMakeSilence();
    void anIdleLinkIsNeverSilent();
    void answersInTimeKeepItQuiet();
    void queriesBeforeTheStartAreOwedNothing();
    void stopEndsTheWatch();
    void nothingOwedSetsNoTimer();
    void aLongAnswerIsJudgedByWhatAwaitsIt_data();
    void aLongAnswerIsJudgedByWhatAwaitsIt();
    void onlyAnswersEndTheSilence_data();
    void onlyAnswersEndTheSilence();
    void aReadFailedOnSilenceIsSilence();
    void cleanup() { LongAnswer::setOwed(false); }

private:
    quint64 sent = 0;
    AnswerWatch *makeWatch(QObject *owner)
    {
        auto *w = new AnswerWatch(owner, [this] { return sent; });
        w->setSilenceMs(120);
        return w;
    }
    // The watch counts the queries sent at each turn of the event loop: one turn, then whether
    // it times a silence. A watch that times none reports nothing, however long it waits.
    static bool timing(AnswerWatch *w)
    {
        QCoreApplication::processEvents();
        return w->isTiming();
    }
};

void tst_AnswerWatch::unansweredQueriesMakeSilence()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    ++sent;
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.last().at(0).toBool(), true);
    QVERIFY(w->isSilent());
    // More unanswered queries report nothing new: a silence told times nothing more.
    ++sent;
    QVERIFY(!timing(w));
    QCOMPARE(changes.count(), 1);

    w->noteAnswer();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toBool(), false);
    QVERIFY(!w->isSilent());
}

void tst_AnswerWatch::anIdleLinkIsNeverSilent()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    QVERIFY(!timing(w));
    QCOMPARE(changes.count(), 0);
    // An answer without silence reports nothing either.
    w->noteAnswer();
    QCOMPARE(changes.count(), 0);
}

void tst_AnswerWatch::answersInTimeKeepItQuiet()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    // A time no machine reaches: each answer stops the time its query started.
    w->setSilenceMs(600000);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    for (int i = 0; i < 6; ++i) {
        ++sent;
        QVERIFY(timing(w));
        w->noteAnswer();
        QVERIFY(!timing(w));
    }
    QCOMPARE(changes.count(), 0);
}

void tst_AnswerWatch::queriesBeforeTheStartAreOwedNothing()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    sent += 5;
    w->start();
    QVERIFY(!timing(w));
    QCOMPARE(changes.count(), 0);
}

void tst_AnswerWatch::stopEndsTheWatch()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    ++sent;
    QTRY_VERIFY(w->isSilent());
    w->stop();
    QVERIFY(!w->isWatching());
    QVERIFY(!w->isSilent());
    ++sent;
    QVERIFY(!timing(w));
    QCOMPARE(changes.count(), 1);
}

// While nothing is owed the watch keeps no timer running, so it wakes nothing; a query owed
// starts one, its answer stops it, and a silence already told waits for the answer without one.
void tst_AnswerWatch::nothingOwedSetsNoTimer()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    w->setSilenceMs(60000);
    w->start();
    QVERIFY(w->isWatching());
    QVERIFY(!timing(w));
    ++sent;
    QVERIFY(timing(w));
    w->noteAnswer();
    QVERIFY(!w->isTiming());
    QVERIFY(!timing(w));

    w->setSilenceMs(100);
    ++sent;
    QTRY_VERIFY(w->isSilent());
    QVERIFY(!w->isTiming());
    QVERIFY(!timing(w));
    w->noteAnswer();
    QVERIFY(!w->isSilent());
    QVERIFY(!w->isTiming());
}

namespace {
// How the long answer stops being owed: it came (an answer), what awaited it stopped without it,
// or its own time ran out.
enum class LongEnd { Answered, NoLongerAwaited, Overdue };
} // namespace
Q_DECLARE_METATYPE(LongEnd)

void tst_AnswerWatch::aLongAnswerIsJudgedByWhatAwaitsIt_data()
{
    QTest::addColumn<bool>("queryTimed"); // a query was being timed when the long answer was owed
    QTest::addColumn<LongEnd>("end");
    QTest::addColumn<bool>("watching");
    for (bool queryTimed : {false, true}) {
        const char *before = queryTimed ? "a query timed before, " : "";
        QTest::newRow(qPrintable(QString::fromLatin1(before) + "answered")) << queryTimed << LongEnd::Answered << true;
        QTest::newRow(qPrintable(QString::fromLatin1(before) + "no longer awaited"))
            << queryTimed << LongEnd::NoLongerAwaited << true;
        QTest::newRow(qPrintable(QString::fromLatin1(before) + "overdue")) << queryTimed << LongEnd::Overdue << true;
        QTest::newRow(qPrintable(QString::fromLatin1(before) + "overdue, not watching"))
            << queryTimed << LongEnd::Overdue << false;
    }
}

// While an answer known to take long is owed (an upload's erase) the watch times nothing, queries
// sent meanwhile included: nothing can make silence. Overdue, it is silence at once; no longer
// awaited, the queries owed are timed from then; answered, nothing is owed.
void tst_AnswerWatch::aLongAnswerIsJudgedByWhatAwaitsIt()
{
    QFETCH(bool, queryTimed);
    QFETCH(LongEnd, end);
    QFETCH(bool, watching);
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    if (queryTimed) {
        ++sent;
        QVERIFY(timing(w));
    }
    LongAnswer::setOwed(true);
    QVERIFY(!timing(w));
    ++sent;
    QVERIFY(!timing(w));
    QVERIFY(!w->isSilent());
    if (!watching)
        w->stop();
    switch (end) {
    case LongEnd::Answered:
        w->noteAnswer();
        LongAnswer::setOwed(false);
        QVERIFY(!timing(w));
        QVERIFY(!w->isSilent());
        QCOMPARE(changes.count(), 0);
        break;
    case LongEnd::NoLongerAwaited:
        LongAnswer::setOwed(false);
        QVERIFY(w->isTiming());
        QTRY_VERIFY(w->isSilent());
        QCOMPARE(changes.count(), 1);
        break;
    case LongEnd::Overdue:
        LongAnswer::tellOverdue();
        QVERIFY(!LongAnswer::owed());
        QCOMPARE(w->isSilent(), watching);
        QCOMPARE(changes.count(), watching ? 1 : 0);
        QVERIFY(!timing(w));
        // Told once; the next answer ends it.
        LongAnswer::tellOverdue();
        QCOMPARE(changes.count(), watching ? 1 : 0);
        w->noteAnswer();
        QVERIFY(!w->isSilent());
        QCOMPARE(changes.count(), watching ? 2 : 0);
        break;
    }
}

void tst_AnswerWatch::onlyAnswersEndTheSilence_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("answers");
    // The processor's own reports.
    QTest::newRow("temperature") << "temperature" << false;
    QTest::newRow("winstate") << "winstate" << false;
    QTest::newRow("winid") << "winid" << false;
    QTest::newRow("wininfo") << "wininfo" << false;
    QTest::newRow("webcurrensplit") << "webcurrensplit" << false;
    // What a query or a read waits for, the link's answer to its check among them.
    QTest::newRow("linkstate") << "linkstate" << true;
    QTest::newRow("websplitnum") << "websplitnum" << true;
    QTest::newRow("matrix") << "matrix" << true;
    QTest::newRow("webinputmain") << "webinputmain" << true;
    QTest::newRow("webscreennum") << "webscreennum" << true;
    QTest::newRow("webscrproperty") << "webscrproperty" << true;
    QTest::newRow("webmode") << "webmode" << true;
    QTest::newRow("windata") << "windata" << true;
    QTest::newRow("board") << "board" << true;
    QTest::newRow("a key no row knows") << "webunknown" << true;
}

// A silence ends at a frame that answers, as a read counts answers; the processor's own
// reports leave it, and do not stop the time of a query owed either.
void tst_AnswerWatch::onlyAnswersEndTheSilence()
{
    QFETCH(QString, key);
    QFETCH(bool, answers);
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    ++sent;
    QTRY_VERIFY(w->isSilent());
    w->noteFrame(key);
    QCOMPARE(w->isSilent(), !answers);
    QCOMPARE(changes.count(), answers ? 2 : 1);

    AnswerWatch *timed = makeWatch(&owner);
    timed->setSilenceMs(60000);
    timed->start();
    ++sent;
    QVERIFY(timing(timed));
    timed->noteFrame(key);
    QCOMPARE(timed->isTiming(), !answers);
}

// A read that failed on the processor's silence makes the watch silent at once, whatever its
// own time; the next answer ends it. Not watching, or silent already, nothing is told.
void tst_AnswerWatch::aReadFailedOnSilenceIsSilence()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    w->setSilenceMs(600000);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->noteSilence();
    QCOMPARE(changes.count(), 0);
    w->start();
    ++sent;
    QVERIFY(timing(w));
    w->noteSilence();
    QVERIFY(w->isSilent());
    QVERIFY(!w->isTiming());
    QCOMPARE(changes.count(), 1);
    w->noteSilence();
    w->noteFrame(QStringLiteral("temperature"));
    QCOMPARE(changes.count(), 1);
    w->noteFrame(QStringLiteral("matrix"));
    QVERIFY(!w->isSilent());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(tst_AnswerWatch)
#include "tst_answerwatch.moc"
