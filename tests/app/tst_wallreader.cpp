#include <QTest>

#include "app/wallreader.h"
#include "link/commandlayer.h"
#include "link/replykeys.h"
#include "link/replyrecords.h"
#include "link/replytext.h"
#include "link/sendchecks.h"
#include "model/globals.h"
#include "tests/support/buildertable.h"
#include "tests/support/fakedevice.h"

#include <QSignalSpy>

// The read of a wall on its own, without a window: frames handed in as the dispatcher hands them,
// its clock ticked by hand. Until it is whole the store is not written; once whole, every fact it
// gathered goes through the store it was given, in the order it came, and nothing else of it; a
// read dropped or failed gives the store nothing.
class tst_WallReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesOnlyThroughTheStoreGiven_data();
    void writesOnlyThroughTheStoreGiven();
};

namespace {

// The window's part, done by hand: the routes of the dispatcher, the read steps of the wall
// count, the input count and an input's answer, the lists' handlers. Frames for the handlers
// applied at once are noted in `live`.
struct Harness
{
    WallReader::Timings timings;
    WallReader reader{timings};
    FakeDevice device;
    QStringList live;
    QStringList written;
    int merges = 0;
    // Answers that start with this are lost on the way, every time.
    QByteArray lose;

    Harness()
    {
        reader.canvas.wallShown = [] { return 0; };
        reader.canvas.windowsOn = [](int) { return QList<int>(); };
        reader.canvas.scenesOf = [](int) { return QList<ModeInfo>(); };
        reader.store.takeRepliesLost = [] { return false; };
        reader.store.apply = [this](int wall, const WallRead::Frame &f) {
            written << QStringLiteral("%1 %2").arg(wall).arg(f.key);
        };
        reader.store.mergeScenes = [this](int, const QList<ModeInfo> &, const QList<ModeInfo> &) { ++merges; };
    }

    void hand(const QString &text)
    {
        for (const ReplyText::Frame &f : ReplyText::splitFrames(text)) {
            const ReplyKeys::Key *row = ReplyKeys::find(f.key);
            QVERIFY2(row, qPrintable(f.key));
            reader.noteProcessorFrame(f.key);
            const WallReader::Routed routed = reader.takeFrame(*row, f.key, f.fields, SendChecks::queriesSent());
            if (routed.route == WallReader::Route::Drop || routed.route == WallReader::Route::ReadFence
                || routed.route == WallReader::Route::RefreshFence)
                continue;
            if (routed.route == WallReader::Route::Listed) {
                if (const auto scene = Reply::webMode(f.fields); scene && scene->present)
                    reader.facts.addScene(scene->scene + 1, scene->hexName);
                if (const auto win = Reply::winData(f.fields))
                    reader.facts.addWindow(*win);
                continue;
            }
            bool keep = false;
            if (!reader.beforeHandler(*row, f.key, f.fields, routed.answer, &keep))
                continue;
            if (keep) {
                const WallRead::Frame frame = reader.frameOf(f.key, f.fields);
                if (reader.course.frameAnswers())
                    readStep(f.key, f.fields);
                reader.facts.gather(frame);
            } else {
                live << f.key;
            }
            reader.afterHandler(*row, f.key, f.fields, routed.answer);
        }
    }

    void readStep(const QString &key, const QStringList &fields)
    {
        if (key == QLatin1String("websplitnum")) {
            reader.facts.setDevice(fields.value(1).toInt(), fields.value(2).toInt());
            reader.course.queueWallQueries(fields.value(2).toInt());
        } else if (const auto m = Reply::matrix(fields); key == QLatin1String("matrix") && m) {
            reader.course.queueInputQueries(m->wall, m->inputs);
        } else if (key != QLatin1String("webinputmain")) {
            return;
        }
        reader.course.saw(ReadSync::Event::Answered);
    }

    // One tick of the read's clock; what it sent is answered by the processor, but for what is
    // lost. A head query's delay runs out at once.
    void tick()
    {
        reader.tick();
        if (reader.delayTimer.isActive())
            reader.releaseDelay();
        for (const QString &query : BuilderTable::takeOutgoingTexts()) {
            sent << query;
            for (const QByteArray &answer : device.answer(query.toLatin1())) {
                if (lose.isEmpty() || !answer.startsWith(lose))
                    hand(QString::fromLatin1(answer));
            }
        }
    }

    QStringList sent;
};

} // namespace

void tst_WallReader::initTestCase()
{
    BuilderTable::openGate();
}

void tst_WallReader::writesOnlyThroughTheStoreGiven_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("whole") << QString();
    QTest::newRow("dropped once the inputs were counted") << QStringLiteral("drop");
    QTest::newRow("an input's answer lost for good") << QStringLiteral("lose");
}

void tst_WallReader::writesOnlyThroughTheStoreGiven()
{
    QFETCH(QString, fault);
    Harness h;
    QList<WallReader::Taken> taken;
    connect(&h.reader, &WallReader::written, this, [&taken](const WallReader::Taken &read) { taken << read; });
    QSignalSpy failed(&h.reader, &WallReader::failed);
    QSignalSpy ended(&h.reader, &WallReader::ended);
    if (fault == QLatin1String("lose"))
        h.lose = "<webinputmain,1,0,0,";
    const quint64 before = Globals::writeMark();
    h.reader.start();
    // The wall count and the input count of wall 0 (three inputs).
    for (int i = 0; i < 4 && !h.sent.contains(QStringLiteral("<webget,webinputmain,1,0,2>")); ++i)
        h.tick();
    QVERIFY(h.sent.contains(QStringLiteral("<webget,matrix,1,0>")));
    if (fault == QLatin1String("drop"))
        h.reader.drop("another wall is current");
    // The processor goes on answering: the ticks run until the read ended, a bound of four
    // silences.
    for (int i = 0; i < 4 * (ReadSync::kSilenceTicks + 2) && h.reader.isRunning(); ++i) {
        h.tick();
        if (h.reader.isRunning()) {
            QCOMPARE(Globals::writeMark(), before);
            QVERIFY(h.written.isEmpty());
        }
    }
    QVERIFY(!h.reader.isRunning());
    if (fault.isEmpty()) {
        // Each fact gathered, in the order the processor gave it, for the wall read (the layout
        // with its four screens, picture, banner, timing and the display units' control), and the
        // scene list once.
        QStringList gathered;
        for (const QString &key : {"websplitnum", "matrix", "webinputmain", "webinputmain", "webinputmain",
                                   "webscreennum", "webscrproperty", "webscrproperty", "webscrproperty",
                                   "webscrproperty", "webpiccfg", "webbannercfg", "webuserpanel", "webscreenctrl"})
            gathered << QStringLiteral("0 ") + key;
        QCOMPARE(h.written, gathered);
        QCOMPARE(h.merges, 1);
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.first().wall, 0);
        QCOMPARE(taken.first().reportedWindows.size(), h.device.config().walls.at(0).windows.size());
        QCOMPARE(failed.size(), 0);
        return;
    }
    QCOMPARE(h.written, QStringList());
    QCOMPARE(h.merges, 0);
    QCOMPARE(taken.size(), 0);
    QCOMPARE(Globals::writeMark(), before);
    if (fault == QLatin1String("lose")) {
        // Asked again once, then failed, naming it; the read asked nothing after it.
        QCOMPARE(h.sent.count(QStringLiteral("<webget,webinputmain,1,0,0>")), 2);
        QCOMPARE(h.sent.count(QStringLiteral("<webget,webscreennum,1,0>")), 0);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().first().toString().contains(
                     QStringLiteral("Not answered, also when asked again: input 1 of wall 1.")),
                 qPrintable(failed.first().first().toString()));
    } else {
        // Nothing of the dropped read went on: no list nor fence was asked.
        QCOMPARE(h.sent.count(QStringLiteral("<webget,windata,1,0>")), 0);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(ended.size(), 0);
    }
}

QTEST_GUILESS_MAIN(tst_WallReader)
#include "tst_wallreader.moc"
