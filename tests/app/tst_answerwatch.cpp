// The watch over the processor's answers: silence after queries go unanswered for the set time,
// its end at the next answer, and nothing (no timer either) while no query is owed.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/answerwatch.h"
#include "link/sendchecks.h"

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
    void anUploadCommandIsOwedItsAcknowledgement();
    void onlyAnswersEndTheSilence_data();
    void onlyAnswersEndTheSilence();
    void aReadFailedOnSilenceIsSilence();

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

// By default the link's counters are watched: an upload command is owed its acknowledgement as a
// query is owed its answer, and left unanswered it makes silence.
void tst_AnswerWatch::anUploadCommandIsOwedItsAcknowledgement()
{
    QObject owner;
    auto *w = new AnswerWatch(&owner);
    w->setSilenceMs(60000);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    SendChecks::oweAcknowledgement();
    QTRY_VERIFY(w->isTiming());
    w->noteAnswer();
    QVERIFY(!w->isTiming());
    w->setSilenceMs(50);
    SendChecks::oweAcknowledgement();
    QTRY_VERIFY(w->isSilent());
    QCOMPARE(changes.count(), 1);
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
