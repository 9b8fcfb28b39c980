#include <QTest>

#include "app/wallreader.h"
#include "link/replykeys.h"
#include "link/replytext.h"
#include "link/sendchecks.h"
#include "model/globals.h"
#include "tests/support/buildertable.h"
#include "tests/support/fakedevice.h"

#include <QCoreApplication>
#include <QSignalSpy>

// The read of a wall on its own, without a window: every frame of the processor handed to it as
// the dispatcher hands it, its clock ticked by hand, the window's side a fake that notes what it
// is asked. Until the read is whole the store is not written; once whole, every fact it gathered
// goes through the store it was given, in the order it came; a read dropped or failed gives the
// store nothing.
class tst_WallReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void wholeRead();
    void answerMissingAskedAgainThenFailed();
    void droppedWhileAnswersOnTheWay();
    void wallCountChangesMidRead_data();
    void wallCountChangesMidRead();
};

namespace {

// The window's side as the reader sees it: a canvas that shows wall 0 and holds nothing, a store
// that notes what is written, and a note of each thing the reader asks of the window.
struct FakeWindow
{
    WallReader::Timings timings;
    WallReader reader{timings};
    // Frames the reader handed on to their handlers ("key").
    QStringList handled;
    // What the reader asked of the window, in order ("named 0", "show 1", ...).
    QStringList asked;
    // Frames written when the read was taken ("wall key").
    QStringList written;
    int merges = 0;

    FakeWindow()
    {
        // A head query's delay runs out at the next look at the event queue.
        timings.itemDelayPercent = 0;
        WallReader::Canvas &c = reader.canvas;
        c.wallShown = [] { return 0; };
        c.canvasWall = [] { return 0; };
        c.windowsOn = [](int) { return QList<int>(); };
        c.scenesOf = [](int) { return QList<ModeInfo>(); };
        c.settle = [](const ReplyKeys::Key &) {};
        c.handle = [this](const ReplyKeys::Key &row, const QStringList &) { handled << QLatin1String(row.key); };
        c.wallNamed = [this](int wall) { asked << QStringLiteral("named %1").arg(wall); };
        c.otherWallCurrent = [this](int wall) { asked << QStringLiteral("current %1").arg(wall); };
        c.takeWallCount = [this](const Reply::WebSplitNum &r) { asked << QStringLiteral("count %1").arg(r.count); };
        c.showWall = [this](int wall) { asked << QStringLiteral("show %1").arg(wall); };
        c.flushScenes = [this] { asked << QStringLiteral("flush scenes"); };
        c.takeSceneList = [this](int wall, const QList<ModeInfo> &, const QList<ModeInfo> &) {
            asked << QStringLiteral("scene list %1").arg(wall);
        };
        c.closeWindows = [this](const QSet<int> &) { asked << QStringLiteral("close windows"); };
        reader.store.takeRepliesLost = [] { return false; };
        reader.store.apply = [this](int wall, const WallRead::Frame &f) {
            written << QStringLiteral("%1 %2").arg(wall).arg(f.key);
        };
        reader.store.mergeScenes = [this](int, const QList<ModeInfo> &, const QList<ModeInfo> &) { ++merges; };
    }
};

// The processor: what the reader sends is answered by the fake device, but for what is lost;
// held answers wait until handed.
struct Link
{
    explicit Link(WallReader &reader) : reader(reader) {}

    WallReader &reader;
    FakeDevice device;
    QStringList sent;
    // Answers that start with this are lost on the way, every time.
    QByteArray lose;
    // While set, answers wait in `owed`.
    bool hold = false;
    QList<QByteArray> owed;

    // One text from the processor, as the dispatcher hands its frames.
    void hand(const QByteArray &text)
    {
        for (const ReplyText::Frame &f : ReplyText::splitFrames(QString::fromLatin1(text))) {
            const ReplyKeys::Key *row = ReplyKeys::find(f.key);
            QVERIFY2(row, qPrintable(f.key));
            reader.noteProcessorFrame(f.key);
            reader.handFrame(*row, f.key, f.fields, SendChecks::queriesSent());
        }
    }

    void answerSent()
    {
        for (const QString &query : BuilderTable::takeOutgoingTexts()) {
            sent << query;
            for (const QByteArray &answer : device.answer(query.toLatin1())) {
                if (!lose.isEmpty() && answer.startsWith(lose))
                    continue;
                if (hold)
                    owed << answer;
                else
                    hand(answer);
            }
        }
    }

    // One tick of the read's clock, then what it sent is answered.
    void tick()
    {
        reader.tick();
        QCoreApplication::processEvents();
        answerSent();
    }

    // Ticks until the read ended, at most four silences long.
    void runOut()
    {
        for (int i = 0; i < 4 * (ReadSync::kSilenceTicks + 2) && reader.isRunning(); ++i)
            tick();
    }

    // Ticks until `query` went (at most a few).
    bool tickUntilSent(const QString &query)
    {
        for (int i = 0; i < 8 && !sent.contains(query); ++i)
            tick();
        return sent.contains(query);
    }
};

// The queries of a whole read of wall 0 of the sample device (three inputs, the layout), in the
// order they go: the wall count, the wall's input count, its inputs from the last, the layout,
// then its scenes and windows and the fence.
const QStringList kWholeReadQueries = {
    QStringLiteral("<webget,websplitnum,1>"),      QStringLiteral("<webget,matrix,1,0>"),
    QStringLiteral("<webget,webinputmain,1,0,2>"), QStringLiteral("<webget,webinputmain,1,0,1>"),
    QStringLiteral("<webget,webinputmain,1,0,0>"), QStringLiteral("<webget,webscreennum,1,0>"),
    QStringLiteral("<webget,webmode,1,0>"),        QStringLiteral("<webget,windata,1,0>"),
    QStringLiteral("<webget,matrix,1,0>"),
};

// The facts of that read as the store takes them, in the order the processor gave them: the wall
// count, the input count, the inputs, the layout with its four screens, picture, banner, panel
// and the display units' control.
const QStringList kWholeReadWritten = {
    QStringLiteral("0 websplitnum"),   QStringLiteral("0 matrix"),         QStringLiteral("0 webinputmain"),
    QStringLiteral("0 webinputmain"),  QStringLiteral("0 webinputmain"),   QStringLiteral("0 webscreennum"),
    QStringLiteral("0 webscrproperty"), QStringLiteral("0 webscrproperty"), QStringLiteral("0 webscrproperty"),
    QStringLiteral("0 webscrproperty"), QStringLiteral("0 webpiccfg"),      QStringLiteral("0 webbannercfg"),
    QStringLiteral("0 webuserpanel"),  QStringLiteral("0 webscreenctrl"),
};

QList<int> windowIds(const QList<Reply::WinData> &windows)
{
    QList<int> ids;
    for (const Reply::WinData &w : windows)
        ids << w.winIndex;
    return ids;
}

} // namespace

void tst_WallReader::initTestCase()
{
    BuilderTable::openGate();
}

void tst_WallReader::init()
{
    // The store holds the sample's two walls, under names of their own, neither of them read yet.
    Globals::spliceNumber = 2;
    Globals::workinfo = {WallInfo(), WallInfo()};
    Globals::workinfo[0].name = QStringLiteral("Lobby");
    Globals::workinfo[1].name = QStringLiteral("Hall");
    Globals::setWallRead(0, false);
    BuilderTable::takeOutgoingTexts();
}

void tst_WallReader::wholeRead()
{
    FakeWindow w;
    Link link(w.reader);
    QList<WallReader::Taken> taken;
    connect(&w.reader, &WallReader::written, this, [&taken](const WallReader::Taken &read) { taken << read; });
    QSignalSpy started(&w.reader, &WallReader::started);
    QSignalSpy failed(&w.reader, &WallReader::failed);
    QStringList ended;
    connect(&w.reader, &WallReader::ended, this, [&ended](const char *line) { ended << QLatin1String(line); });
    const quint64 before = Globals::writeMark();
    w.reader.start();
    QCOMPARE(started.size(), 1);
    for (int i = 0; i < 4 * (ReadSync::kSilenceTicks + 2) && w.reader.isRunning(); ++i) {
        link.tick();
        // Nothing goes into the store while the read runs.
        if (w.reader.isRunning()) {
            QCOMPARE(Globals::writeMark(), before);
            QCOMPARE(w.written, QStringList());
        }
    }
    QVERIFY(!w.reader.isRunning());
    QCOMPARE(link.sent, kWholeReadQueries);
    QCOMPARE(w.written, kWholeReadWritten);
    QCOMPARE(w.merges, 1);
    // The window was told the wall the processor named, and shown nothing else.
    QCOMPARE(w.asked, QStringList{QStringLiteral("named 0")});
    // The read's own lists went into it: no handler saw a scene or window of wall 0.
    QVERIFY2(!w.handled.contains(QStringLiteral("webmode")) && !w.handled.contains(QStringLiteral("windata")),
             qPrintable(w.handled.join(QLatin1Char(' '))));
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.first().wall, 0);
    QCOMPARE(windowIds(taken.first().reportedWindows), (QList<int>{1, 2}));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(ended, QStringList{QStringLiteral(" finist ok")});
    QVERIFY(Globals::isWallRead(0));
}

void tst_WallReader::answerMissingAskedAgainThenFailed()
{
    FakeWindow w;
    Link link(w.reader);
    QSignalSpy failed(&w.reader, &WallReader::failed);
    int writes = 0;
    connect(&w.reader, &WallReader::written, this, [&writes] { ++writes; });
    // The answer for input 1 of wall 0 is lost every time.
    link.lose = "<webinputmain,1,0,0,";
    const quint64 before = Globals::writeMark();
    w.reader.start();
    link.runOut();
    QVERIFY(!w.reader.isRunning());
    // Up to the input lost, as a whole read; then that input asked once more, and nothing after.
    const QStringList expected = kWholeReadQueries.mid(0, 5) + QStringList{QStringLiteral("<webget,webinputmain,1,0,0>")};
    QCOMPARE(link.sent.mid(0, expected.size()), expected);
    QCOMPARE(link.sent.count(QStringLiteral("<webget,webinputmain,1,0,0>")), 2);
    QCOMPARE(link.sent.count(QStringLiteral("<webget,webscreennum,1,0>")), 0);
    QCOMPARE(failed.size(), 1);
    const QString text = failed.first().first().toString();
    QVERIFY2(text.contains(QStringLiteral("Not answered, also when asked again: input 1 of Lobby.")), qPrintable(text));
    QCOMPARE(w.written, QStringList());
    QCOMPARE(w.merges, 0);
    QCOMPARE(writes, 0);
    QCOMPARE(Globals::writeMark(), before);
    QVERIFY(!Globals::isWallRead(0));
}

void tst_WallReader::droppedWhileAnswersOnTheWay()
{
    FakeWindow w;
    Link link(w.reader);
    QSignalSpy failed(&w.reader, &WallReader::failed);
    QStringList ended;
    connect(&w.reader, &WallReader::ended, this, [&ended](const char *line) { ended << QLatin1String(line); });
    int writes = 0;
    connect(&w.reader, &WallReader::written, this, [&writes] { ++writes; });
    const quint64 before = Globals::writeMark();
    w.reader.start();
    QVERIFY(link.tickUntilSent(QStringLiteral("<webget,matrix,1,0>")));
    // The input count and the first input go; their answers are on the way when the read is
    // dropped.
    link.hold = true;
    QVERIFY(link.tickUntilSent(QStringLiteral("<webget,webinputmain,1,0,2>")));
    QVERIFY(!link.owed.isEmpty());
    w.reader.drop("another wall is current");
    QVERIFY(!w.reader.isRunning());
    link.hold = false;
    for (const QByteArray &answer : qAsConst(link.owed))
        link.hand(answer);
    link.runOut();
    // The answers of the dropped read went to nothing: neither the store nor a handler.
    QCOMPARE(w.handled, QStringList());
    QCOMPARE(w.written, QStringList());
    QCOMPARE(w.merges, 0);
    QCOMPARE(writes, 0);
    QCOMPARE(Globals::writeMark(), before);
    // Nothing of it went on: no list nor fence was asked, and it did not fail.
    QCOMPARE(link.sent.count(QStringLiteral("<webget,windata,1,0>")), 0);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(ended, QStringList());
}

void tst_WallReader::wallCountChangesMidRead_data()
{
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<bool>("whole");
    // A new count drops the read; its handler takes the count (the window reads the new walls).
    QTest::newRow("new count") << 3 << 0 << QStringList{QStringLiteral("named 0")}
                               << QStringList{QStringLiteral("websplitnum")} << false;
    // The same walls with another current: the window is told, the read goes on.
    QTest::newRow("same count, another wall current")
        << 2 << 1 << QStringList{QStringLiteral("named 0"), QStringLiteral("current 1")} << QStringList() << true;
    // The same walls and wall: nothing changes.
    QTest::newRow("same count and wall") << 2 << 0 << QStringList{QStringLiteral("named 0")} << QStringList() << true;
}

void tst_WallReader::wallCountChangesMidRead()
{
    QFETCH(int, walls);
    QFETCH(int, current);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, handled);
    QFETCH(bool, whole);
    FakeWindow w;
    Link link(w.reader);
    int writes = 0;
    connect(&w.reader, &WallReader::written, this, [&writes] { ++writes; });
    const quint64 before = Globals::writeMark();
    w.reader.start();
    QVERIFY(link.tickUntilSent(QStringLiteral("<webget,webinputmain,1,0,2>")));
    // The processor reports its walls on its own, in the middle of the read.
    FakeDeviceConfig changed = link.device.config();
    while (changed.walls.size() < walls)
        changed.walls.append(changed.walls.last());
    changed.currentWall = current;
    const FakeDevice other(changed);
    const QList<QByteArray> report = other.answer("<webget,websplitnum,1>");
    QCOMPARE(report.size(), 1);
    link.hand(report.first());
    QCOMPARE(w.reader.isRunning(), whole);
    link.runOut();
    QCOMPARE(w.asked, asked);
    QCOMPARE(w.handled, handled);
    if (whole) {
        // The report is no fact of the read: the read writes what it asked for, once.
        QCOMPARE(w.written, kWholeReadWritten);
        QCOMPARE(writes, 1);
        return;
    }
    QCOMPARE(w.written, QStringList());
    QCOMPARE(writes, 0);
    QCOMPARE(Globals::writeMark(), before);
    QCOMPARE(link.sent.count(QStringLiteral("<webget,windata,1,0>")), 0);
}

QTEST_GUILESS_MAIN(tst_WallReader)
#include "tst_wallreader.moc"
