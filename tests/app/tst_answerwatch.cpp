// The watch over the processor's answers: silence after queries go unanswered for the set time,
// its end at the next answer, and nothing while no query is owed.
#include <QtTest>

#include "app/answerwatch.h"

class tst_AnswerWatch : public QObject
{
    Q_OBJECT

private slots:
    void unansweredQueriesMakeSilence();
    void anIdleLinkIsNeverSilent();
    void answersInTimeKeepItQuiet();
    void queriesBeforeTheStartAreOwedNothing();
    void stopEndsTheWatch();

private:
    quint64 sent = 0;
    AnswerWatch *makeWatch(QObject *owner)
    {
        auto *w = new AnswerWatch(owner, [this] { return sent; });
        w->setSilenceMs(120);
        return w;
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
    // More unanswered queries report nothing new.
    ++sent;
    QTest::qWait(200);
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
    QTest::qWait(300);
    QCOMPARE(changes.count(), 0);
    // An answer without silence reports nothing either.
    w->noteAnswer();
    QCOMPARE(changes.count(), 0);
}

void tst_AnswerWatch::answersInTimeKeepItQuiet()
{
    QObject owner;
    AnswerWatch *w = makeWatch(&owner);
    QSignalSpy changes(w, &AnswerWatch::silenceChanged);
    w->start();
    for (int i = 0; i < 6; ++i) {
        ++sent;
        QTest::qWait(50);
        w->noteAnswer();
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
    QTest::qWait(300);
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
    QTest::qWait(300);
    QCOMPARE(changes.count(), 1);
}

QTEST_GUILESS_MAIN(tst_AnswerWatch)
#include "tst_answerwatch.moc"
