// The reply pump on its own: reply queue in, a bounded mailbox out, and the mailbox's rules.
#include "link/queuebytes_p.h"
#include "link/replymailbox.h"
#include "link/rscreatethread.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
// How long a wait for the pump's work may take: the work is bounded, its speed is not (a
// sanitizer build on a loaded machine needs many seconds for a flood). A fault that never
// ends still fails here, before the test's watchdog.
constexpr int kPatience = 240000;
// A window report of window `n`, its left edge at `x`, in output group `group` (0: none).
QString win(int n, int x, int group = 0)
{
    return QStringLiteral("<windata,%1,1,0,0,%2,0,%3,99,0,0,0,0,%4,0>").arg(n).arg(x).arg(x + 99).arg(group);
}

// A board answer of `fields` fields (its kind) for `owner` ("output,3"), its values from `v`.
QString boardBlock(const char *owner, int fields, int v)
{
    QString text = QStringLiteral("<board,") + QLatin1String(owner);
    for (int i = 2; i < fields; ++i)
        text += QLatin1Char(',') + QString::number(v + i);
    return text + QLatin1Char('>');
}

} // namespace

class TestReplyPump : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void emptyQueueGivesNoSignal();
    void floodWakesOnceAndStaysBounded();
    void mailbox_data();
    void mailbox();
    void keyTable_data();
    void keyTable();
    void reportsAcrossOthers_data();
    void reportsAcrossOthers();
    void boundByBytes();
    void keptCopyStaysReplaceable();
    void wakeAgainOnlyAfterEmpty();
    void quietIsTheRepliesPause();
    void gapsAreThePostsApart();
    void oldestWaitedIsTheFrontsAge();
    void sinceLastPostIsTheNewestReplysAge();

private:
    QThread *host = nullptr;
    RsCreateThread *pump = nullptr;
    QStringList got;
    int wakes = 0;
    QObject context;
};

void TestReplyPump::initTestCase()
{
    setQueueBytesInit();
}

void TestReplyPump::init()
{
    got.clear();
    wakes = 0;
    QByteArray scratch;
    while (replyQueue->pop(scratch)) {
    }
    host = new QThread;
    pump = new RsCreateThread;
    pump->moveToThread(host);
    connect(host, &QThread::started, pump, &RsCreateThread::Initialise);
    connect(pump, &RsCreateThread::repliesWaiting, &context, [this] {
        ++wakes;
        QString text;
        while (pump->mailbox().take(text))
            got.append(text);
    });
    host->start();
}

void TestReplyPump::cleanup()
{
    // Joined however the test ended: the pump's destructor stops and joins it.
    host->quit();
    host->wait();
    delete pump;
    pump = nullptr;
    delete host;
    host = nullptr;
}

void TestReplyPump::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("pushed");
    QTest::addColumn<QStringList>("emitted");

    const QByteArray longest = '<' + QByteArray(4097, 'w') + '>';
    QTest::newRow("two frames in order")
        << QList<QByteArray>{"<linkstate,network>", "<inputstate,1>"}
        << QStringList{"<linkstate,network>", "<inputstate,1>"};
    QTest::newRow("zero byte ends the text")
        << QList<QByteArray>{QByteArray("<ab\0cd>", 7)} << QStringList{"<ab"};
    QTest::newRow("4099-byte frame whole") << QList<QByteArray>{longest}
                                           << QStringList{QString::fromLatin1(longest)};
}

void TestReplyPump::frames()
{
    QFETCH(QList<QByteArray>, pushed);
    QFETCH(QStringList, emitted);
    for (const QByteArray &f : pushed)
        QVERIFY(pushReplyQueue(f));
    QVERIFY(QTest::qWaitFor([&] { return got.size() >= emitted.size(); }, kPatience));
    QCOMPARE(got, emitted);
}

void TestReplyPump::emptyQueueGivesNoSignal()
{
    // Frames one at a time, each pushed once the one before was taken: the pump finds its queue
    // empty between them. A signal of its own from the empty queue comes before the next frame's
    // and is counted by the time that frame is taken: one signal per frame, no more.
    constexpr int kFrames = 5;
    QStringList pushed;
    for (int i = 0; i < kFrames; ++i) {
        pushed << QStringLiteral("<end,%1>").arg(i);
        QVERIFY(pushReplyQueue(pushed.last().toLatin1()));
        QVERIFY(QTest::qWaitFor([&] { return got.size() == pushed.size(); }, kPatience));
    }
    QCOMPARE(got, pushed);
    QCOMPARE(wakes, kFrames);
}

void TestReplyPump::floodWakesOnceAndStaysBounded()
{
    // Nobody takes while the flood comes: the signal is sent once and the box stays bounded by
    // its bytes.
    disconnect(pump, &RsCreateThread::repliesWaiting, &context, nullptr);
    // Shared with the pump's thread, which may still signal after a failed check returned.
    const auto signalled = std::make_shared<std::atomic<int>>(0);
    connect(pump, &RsCreateThread::repliesWaiting, pump, [signalled] { ++*signalled; }, Qt::DirectConnection);
    const auto frame = [](int i) {
        return QByteArray("<windata,") + QByteArray::number(i) + ",1,0,0,0,0,9,9,0,0,0,0,0,0>";
    };
    const qint64 each = ReplyMailbox::cost(QStringLiteral("windata:100000"), QString::fromLatin1(frame(100000)));
    const int flood = int(ReplyMailbox::kMaxBytes / each) + 1000;
    for (int i = 100000; i < 100000 + flood; ++i)
        QVERIFY(pushReplyQueue(frame(i)));
    QVERIFY(QTest::qWaitFor([] { return replyQueue->isEmpty(); }, kPatience));
    QVERIFY(QTest::qWaitFor([&] {
        const ReplyMailbox::Losses l = pump->mailbox().losses();
        return l.dropped + quint64(pump->mailbox().waiting()) == quint64(flood);
    }, kPatience));
    QVERIFY(pump->mailbox().losses().dropped >= 1000);
    QVERIFY(pump->mailbox().waitingBytes() <= ReplyMailbox::kMaxBytes);
    QVERIFY(pump->mailbox().waitingBytes() > ReplyMailbox::kMaxBytes - each);
    QString first;
    QVERIFY(pump->mailbox().take(first));
    QVERIFY2(first.startsWith(QLatin1String("<windata,100000,")), qPrintable(first));
    QCOMPARE(signalled->load(), 1);
}

void TestReplyPump::mailbox_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<int>("replaced");
    // Every reply handed out as posted.
    const auto allKept = [](const char *name, const QStringList &posted) {
        QTest::newRow(name) << posted << posted << 0;
    };

    QTest::newRow("same frame again: the newer one only")
        << QStringList{"<webscreenctrl,0,1,9600,COM1>", "<webscreenctrl,0,1,9600,COM1>"}
        << QStringList{"<webscreenctrl,0,1,9600,COM1>"} << 1;
    // A "webmode" is filed under the wall shown: the wall named before it keeps it.
    allKept("each scene under the wall named before it",
            {"<webcurrensplit,1,0>", "<webmode,1,0,3,1,41>", "<webcurrensplit,1,1>", "<webmode,1,0,5,1,42>"});
    allKept("a wall named again over a reply filed under it",
            {"<webcurrensplit,1,0>", "<matrix,1,0,8,8>", "<webcurrensplit,1,2>"});
    allKept("a layout again over a screen of it",
            {"<webscreennum,1,0,0,1,0,0,2,2,4,0,0,1,0,0>",
             "<webscrproperty,0,0,8,1,4,1,8,0,0,0,0,0,0,0,0,0,1919,1079>",
             "<webscreennum,1,0,0,1,0,0,3,3,4,0,1,1,0,0>"});
    // Nothing between reads the wall: the newer copy alone, in its own place.
    QTest::newRow("a wall named again over nothing filed under it")
        << QStringList{"<webcurrensplit,1,0>", "<temperature,0,550>", "<linkstate,network>", "<webcurrensplit,1,2>",
                       "<webmode,1,0,3,1,41>"}
        << QStringList{"<temperature,0,550>", "<linkstate,network>", "<webcurrensplit,1,2>", "<webmode,1,0,3,1,41>"}
        << 1;
    // A scene is filed under the wall shown when it comes: after another wall, it is another one.
    allKept("a scene again after another wall",
            {"<webmode,1,0,3,1,41>", "<webcurrensplit,1,1>", "<webmode,1,0,3,1,42>"});
    allKept("an input again after another wall count",
            {"<webinputmain,1,0,5,0,0,41,1,1,4>", "<websplitnum,1,2,1>", "<webinputmain,1,0,5,0,0,42,1,1,4>"});
    // The same wall's layout between: the newer copy still restates the same scene.
    QTest::newRow("a scene again after the wall's layout")
        << QStringList{"<webmode,1,0,3,1,41>", "<webscreennum,1,0,0,1,0,0,2,2,4,0,0,1,0,0>", "<webmode,1,0,3,1,42>"}
        << QStringList{"<webscreennum,1,0,0,1,0,0,2,2,4,0,0,1,0,0>", "<webmode,1,0,3,1,42>"} << 1;
    // A kept copy, then one more: the newest replaces the one after the wall it follows.
    QTest::newRow("a third copy replaces the second")
        << QStringList{"<webcurrensplit,1,0>", "<webmode,1,0,3,1,41>", "<webcurrensplit,1,1>", "<temperature,0,550>",
                       "<webcurrensplit,1,2>"}
        << QStringList{"<webcurrensplit,1,0>", "<webmode,1,0,3,1,41>", "<temperature,0,550>", "<webcurrensplit,1,2>"}
        << 1;
    // Each scene goes after the ones before it in the wall's list: a scene again after another
    // one keeps both, in the processor's order.
    allKept("other scenes and walls are kept",
            {"<webmode,1,0,3,1,41>", "<webmode,1,0,4,1,42>", "<webmode,1,1,3,1,43>", "<webmode,1,0,3,1,44>"});
    allKept("a scene list again, late: the list's order",
            {"<webmode,1,0,0,1,41>", "<webmode,1,0,1,1,42>", "<webmode,1,0,0,1,41>"});
    QTest::newRow("one scene again over no other scene")
        << QStringList{"<webmode,1,0,3,1,41>", "<inputstate,2,1>", "<webmode,1,0,3,1,42>"}
        << QStringList{"<inputstate,2,1>", "<webmode,1,0,3,1,42>"} << 1;
    QTest::newRow("temperature anywhere in the text")
        << QStringList{"<temperature,0,550>", "<temperature,0,600>"} << QStringList{"<temperature,0,600>"} << 1;
    allKept("two frames in one text never replaced",
            {"<winid,1><winid,1>", "<winid,2><winid,2>", "<winid,1><winid,1>"});
    allKept("unknown key never replaced", {"<what,1>", "<what,2>", "<what,1>"});
    // A list of some windows: a newer frame says nothing of the windows of an older one.
    allKept("winstate frames all kept", {"<winstate,2,1,1,2,1>", "<winstate,2,19,1,20,1>", "<winstate,2,1,0,2,0>"});
}

void TestReplyPump::keyTable_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<bool>("replaced");

    // Every key the processor answers with: two replies about the same thing, and whether the
    // newer one restates all the older one said.
    QTest::newRow("temperature") << "<temperature,0,550>" << "<temperature,0,600>" << true;
    QTest::newRow("linkstate") << "<linkstate,network>" << "<linkstate,disconnect>" << true;
    QTest::newRow("winstate") << "<winstate,1,1,1>" << "<winstate,1,1,0>" << false;
    QTest::newRow("winid") << "<winid,1>" << "<winid,1>" << false;
    QTest::newRow("wininfo") << "<wininfo,1>" << "<wininfo,1>" << false;
    // A basic block keeps what the answer leaves out; a window block is written whole.
    QTest::newRow("board, basic block") << "<board,output,3,1,1,1,1,6,7,8,9,10,11,12,13>"
                                        << "<board,output,3,1,1,1,1,6,7,8,9,10,11,12,13>" << false;
    QTest::newRow("board, window block") << boardBlock("output,3", 25, 1) << boardBlock("output,3", 25, 2) << true;
    QTest::newRow("inputstate") << "<inputstate,4,1>" << "<inputstate,4,0>" << true;
    QTest::newRow("websplitnum") << "<websplitnum,1,2,0>" << "<websplitnum,1,3,1>" << true;
    QTest::newRow("matrix") << "<matrix,1,0,8,8>" << "<matrix,1,0,16,8>" << true;
    QTest::newRow("webinputmain") << "<webinputmain,1,0,5,0,0,41,1,1,4>" << "<webinputmain,1,0,5,0,0,42,1,1,4>"
                                  << true;
    QTest::newRow("webscreennum") << "<webscreennum,1,0,0,1,0,0,2,2,4,0,0,1,0,0>"
                                  << "<webscreennum,1,0,0,1,0,0,3,3,4,0,1,1,0,0>" << true;
    QTest::newRow("webscrproperty") << "<webscrproperty,7,0,8,1,4,1,8,0,0,0,0,0,0,0,0,0,1919,1079>"
                                    << "<webscrproperty,7,0,9,1,4,1,9,0,0,0,0,0,0,0,0,0,1919,1079>" << true;
    QTest::newRow("webuserpanel") << "<webuserpanel,2200,1125,6000,44,5,192,41,1,1,1920,1080>"
                                  << "<webuserpanel,2200,1125,5000,44,5,192,41,1,1,1920,1080>" << true;
    QTest::newRow("webpiccfg") << "<webpiccfg,1,0,0,0,1,3,0,0,10,10>" << "<webpiccfg,1,0,1,0,1,3,0,0,10,10>" << true;
    QTest::newRow("webbannercfg") << "<webbannercfg,1,0,0,0,0,0,0,0,1,2,0,0,0,0,0,0,0,0>"
                                  << "<webbannercfg,1,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0>" << true;
    QTest::newRow("webscreenctrl") << "<webscreenctrl,1,0,9600,COM1>" << "<webscreenctrl,1,0,9600,COM2>" << true;
    // Stored by arrival, not at the position it names: kept.
    QTest::newRow("webpreviewcfg") << "<webpreviewcfg,1,0,2,1,5,0,1,1,0,10.1.7.20>"
                                   << "<webpreviewcfg,1,0,2,0,5,0,1,1,0,10.1.7.20>" << false;
    QTest::newRow("webcbdproperty") << "<webcbdproperty,0,0,1,1,1,1,0,0,1,2,3,4>"
                                    << "<webcbdproperty,0,0,1,1,2,1,0,0,1,2,3,4>" << true;
    QTest::newRow("webcurrensplit") << "<webcurrensplit,1,0>" << "<webcurrensplit,1,2>" << true;
    QTest::newRow("webmode") << "<webmode,1,0,3,1,41>" << "<webmode,1,0,3,0,41>" << true;
    QTest::newRow("windata") << "<windata,5,1,0,0,0,0,9,9,0,0,0,0,0,0>" << "<windata,5,2,0,0,0,0,9,9,0,0,0,0,0,0>"
                             << true;
    // Other things of a key that names one: kept.
    QTest::newRow("matrix of another wall") << "<matrix,1,0,8,8>" << "<matrix,1,1,8,8>" << false;
    QTest::newRow("another input") << "<webinputmain,1,0,5,0,0,41,1,1,4>" << "<webinputmain,1,0,6,0,0,41,1,1,4>"
                                   << false;
    QTest::newRow("another screen") << "<webscrproperty,7,0,8,1,4,1,8,0,0,0,0,0,0,0,0,0,1919,1079>"
                                    << "<webscrproperty,8,0,8,1,4,1,8,0,0,0,0,0,0,0,0,0,1919,1079>" << false;
    QTest::newRow("another window") << "<windata,5,1,0,0,0,0,9,9,0,0,0,0,0,0>" << "<windata,6,1,0,0,0,0,9,9,0,0,0,0,0,0>"
                                    << false;
    QTest::newRow("another area's wall") << "<webcbdproperty,0,0,1,1,1,1,0,0,1,2,3,4>"
                                         << "<webcbdproperty,0,1,1,1,1,1,0,0,1,2,3,4>" << false;
}

void TestReplyPump::keyTable()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(bool, replaced);
    ReplyMailbox box;
    box.post(older);
    box.post(QStringLiteral("<winid,9>"));
    box.post(newer);
    QStringList out;
    QString text;
    while (box.take(text))
        out << text;
    const QStringList expected = replaced ? QStringList{"<winid,9>", newer} : QStringList{older, "<winid,9>", newer};
    QCOMPARE(out, expected);
    QCOMPARE(box.losses().replaced, quint64(replaced ? 1 : 0));
}

void TestReplyPump::reportsAcrossOthers_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("taken");

    // A window report ("windata") puts its window where it says and on top: the window's newest
    // report replaces its older one across the reports of other windows, and the stacking comes
    // out as the processor's (each window above those reported before its last report).
    QTest::newRow("a window again across other windows")
        << QStringList{win(5, 0), win(6, 100), win(7, 200), win(5, 300)}
        << QStringList{win(6, 100), win(7, 200), win(5, 300)};
    QTest::newRow("a window list again, late: the stacking stays")
        << QStringList{win(1, 0), win(2, 0), win(3, 0), win(1, 100), win(2, 100)}
        << QStringList{win(3, 0), win(1, 100), win(2, 100)};
    QTest::newRow("a window again across replies of other things")
        << QStringList{win(5, 0), "<inputstate,2,1>", "<webmode,1,0,3,1,41>", "<winid,7>", "<temperature,0,550>",
                       "<webinputmain,1,0,5,0,0,41,1,1,4>", win(5, 300)}
        << QStringList{"<inputstate,2,1>", "<webmode,1,0,3,1,41>", "<winid,7>", "<temperature,0,550>",
                       "<webinputmain,1,0,5,0,0,41,1,1,4>", win(5, 300)};
    // The states of other windows say nothing of this one.
    QTest::newRow("a window again across other windows' states")
        << QStringList{win(5, 0), "<winstate,2,6,1,7,0>", win(5, 300)}
        << QStringList{"<winstate,2,6,1,7,0>", win(5, 300)};
    // A list the window refuses (its count does not match) names nothing.
    QTest::newRow("a window again across a refused state list")
        << QStringList{win(5, 0), "<winstate,2,5,1>", win(5, 300)} << QStringList{"<winstate,2,5,1>", win(5, 300)};
    QTest::newRow("many moves of one window among many windows")
        << QStringList{win(5, 0), win(6, 0), win(5, 100), win(6, 100), win(5, 200), win(7, 0), win(5, 300)}
        << QStringList{win(6, 100), win(7, 0), win(5, 300)};

    // Kept apart, in the processor's order.
    const auto kept = [](const char *name, const QStringList &posted) { QTest::newRow(name) << posted << posted; };
    kept("a window again after a wall chosen", {win(5, 0), "<webcurrensplit,1,1>", win(5, 300)});
    kept("a window again after a wall count", {win(5, 0), "<websplitnum,1,2,1>", win(5, 300)});
    kept("a window again after the wall's layout", {win(5, 0), "<webscreennum,1,0,0,1,0,0,2,2,4,0,0,1,0,0>", win(5, 300)});
    kept("a window again after the wall's input count", {win(5, 0), "<matrix,1,0,8,8>", win(5, 300)});
    kept("a window again after its state", {win(5, 0), "<winstate,1,5,1>", win(5, 300)});
    kept("a window again after a state list naming it among others",
         {win(5, 0), "<winstate,3,6,1,5,0,7,1>", win(6, 100), win(5, 300)});
    // A report in an output group sends the group's opens back and widens the group's frame.
    kept("a window in a group again", {win(5, 0, 3), win(6, 100), win(5, 300, 3)});
    kept("a window in a group again at once", {win(5, 0, 3), win(5, 300, 3)});
    kept("a window again after it joined a group", {win(5, 0), win(5, 100, 3), win(5, 300)});
    kept("a window again after another one joined a group", {win(5, 0), win(6, 100, 2), win(5, 300)});
    kept("a window again after several frames in one text", {win(5, 0), "<winid,1><winid,2>", win(5, 300)});
    // A report the window refuses (its right edge left of its left) restates nothing.
    kept("a refused report of the window", {win(5, 0), "<windata,5,1,0,0,300,0,200,99,0,0,0,0,0,0>"});
    // Text after the frame's end is not read, but such a text is not one report.
    kept("a report of the window with more after its end", {win(5, 0), win(5, 300) + QLatin1String("x")});

    // A board answer that writes its block whole (a window block, a DDC block) restates that
    // block of its input or output.
    QTest::newRow("a window block again across other answers")
        << QStringList{boardBlock("output,3", 25, 1), boardBlock("input,3", 25, 1), "<inputstate,2,1>",
                       boardBlock("output,4", 25, 1), boardBlock("output,3", 25, 2)}
        << QStringList{boardBlock("input,3", 25, 1), "<inputstate,2,1>", boardBlock("output,4", 25, 1),
                       boardBlock("output,3", 25, 2)};
    QTest::newRow("a DDC block again across other answers")
        << QStringList{boardBlock("output,3", 260, 1), boardBlock("output,3", 25, 1), boardBlock("output,3", 260, 2)}
        << QStringList{boardBlock("output,3", 25, 1), boardBlock("output,3", 260, 2)};
    // A basic block keeps the class and kind it stores when the answer's codes are not known.
    kept("a basic block again", {boardBlock("output,3", 14, 1), boardBlock("output,3", 14, 2)});
    kept("an identity block again", {boardBlock("input,3", 20, 1), boardBlock("input,3", 20, 2)});
    kept("a window block again after a wall chosen",
         {boardBlock("input,3", 25, 1), "<webcurrensplit,1,1>", boardBlock("input,3", 25, 2)});
    kept("a window block again after the wall's input count",
         {boardBlock("input,3", 25, 1), "<matrix,1,0,8,8>", boardBlock("input,3", 25, 2)});
}

void TestReplyPump::reportsAcrossOthers()
{
    QFETCH(QStringList, posted);
    QFETCH(QStringList, taken);
    ReplyMailbox box;
    for (const QString &p : posted)
        box.post(p);
    QStringList out;
    QString text;
    while (box.take(text))
        out << text;
    QCOMPARE(out, taken);
    QCOMPARE(box.losses().replaced, quint64(posted.size() - taken.size()));
    QCOMPARE(box.losses().dropped, quint64(0));
}

void TestReplyPump::boundByBytes()
{
    const QString a = QStringLiteral("<winid,1>");
    const qint64 each = ReplyMailbox::cost(QString(), a);
    ReplyMailbox box(3 * each);
    QVERIFY(box.post(a));
    QVERIFY(!box.post(a));
    QVERIFY(!box.post(a));
    QCOMPARE(box.waitingBytes(), 3 * each);
    // Full: a fourth is dropped and counted.
    QVERIFY(!box.post(a));
    QCOMPARE(box.losses().dropped, quint64(1));
    QCOMPARE(box.waiting(), 3);
    // One that replaces its older copy still goes in.
    const QString on = QStringLiteral("<inputstate,1,1>");
    const QString off = QStringLiteral("<inputstate,1,0>");
    ReplyMailbox keyed(ReplyMailbox::cost(QStringLiteral("inputstate:1"), on));
    QVERIFY(keyed.post(on));
    QVERIFY(!keyed.post(off));
    QCOMPARE(keyed.losses().dropped, quint64(0));
    QCOMPARE(keyed.losses().replaced, quint64(1));
    // A reply larger than the bound still goes into an empty box, never cut.
    ReplyMailbox small(each);
    const QString big = QStringLiteral("<what,") + QString(4000, QLatin1Char('b')) + QLatin1Char('>');
    QVERIFY(small.post(big));
    QVERIFY(!small.post(a));
    QCOMPARE(small.losses().dropped, quint64(1));
    QString text;
    bool more = true;
    QVERIFY(small.take(text, &more));
    QCOMPARE(text, big);
    QVERIFY(!more);
    QCOMPARE(small.waitingBytes(), qint64(0));
    // Room again once taken.
    QVERIFY(small.post(a));
}

void TestReplyPump::mailbox()
{
    QFETCH(QStringList, posted);
    QFETCH(QStringList, taken);
    QFETCH(int, replaced);
    ReplyMailbox box;
    for (const QString &p : posted)
        box.post(p);
    QStringList out;
    QString text;
    while (box.take(text))
        out << text;
    QCOMPARE(out, taken);
    QCOMPARE(box.losses().replaced, quint64(replaced));
    QCOMPARE(box.losses().dropped, quint64(0));
}

void TestReplyPump::keptCopyStaysReplaceable()
{
    // The older copy of a pair both kept is taken: the newer one can still be replaced.
    ReplyMailbox box;
    box.post(QStringLiteral("<webcurrensplit,1,0>"));
    box.post(QStringLiteral("<webmode,1,0,3,1,41>"));
    box.post(QStringLiteral("<webcurrensplit,1,1>"));
    QString text;
    QVERIFY(box.take(text));
    QCOMPARE(text, QStringLiteral("<webcurrensplit,1,0>"));
    box.post(QStringLiteral("<temperature,0,550>"));
    box.post(QStringLiteral("<webcurrensplit,1,2>"));
    QStringList out;
    while (box.take(text))
        out << text;
    QCOMPARE(out, (QStringList{"<webmode,1,0,3,1,41>", "<temperature,0,550>", "<webcurrensplit,1,2>"}));
    QCOMPARE(box.losses().replaced, quint64(1));
    QCOMPARE(box.waitingBytes(), qint64(0));
}

void TestReplyPump::wakeAgainOnlyAfterEmpty()
{
    ReplyMailbox box(2 * ReplyMailbox::cost(QString(), QStringLiteral("<winid,1>")));
    QVERIFY(box.post("<winid,1>"));
    QVERIFY(!box.post("<winid,2>"));
    QVERIFY(!box.post("<winid,3>")); // full: dropped
    QCOMPARE(box.losses().dropped, quint64(1));
    QString text;
    bool more = false;
    QVERIFY(box.take(text, &more));
    QVERIFY(more);
    QVERIFY(!box.post("<winid,4>")); // the consumer has not found it empty yet
    QVERIFY(box.take(text, &more));
    QVERIFY(more);
    QVERIFY(box.take(text, &more));
    QVERIFY(!more);
    QCOMPARE(text, QStringLiteral("<winid,4>"));
    // Emptied: the next post wakes, even while the consumer is still busy with the last one
    // (in a nested loop, say) and has not looked again.
    QVERIFY(box.post("<winid,5>"));
    QVERIFY(!box.post("<winid,6>"));
    QVERIFY(box.take(text));
    QVERIFY(box.take(text));
    QVERIFY(!box.take(text));
    QVERIFY(box.post("<winid,7>"));
}

void TestReplyPump::quietIsTheRepliesPause()
{
    qint64 now = 1000;
    ReplyMailbox box(ReplyMailbox::kMaxBytes, [&now] { return now; });
    QString text;
    bool more = false;
    // Before the box ever emptied, the first replies came after an endless pause.
    QCOMPARE(box.quietBefore(), qint64(-1));
    QVERIFY(box.post("<winid,1>"));
    QCOMPARE(box.quietBefore(), ReplyMailbox::kNeverEmptied);
    now += 5;
    QVERIFY(box.take(text, &more));
    QVERIFY(!more);
    QCOMPARE(box.quietBefore(), qint64(-1));

    // The next reply 3 ms after the box emptied: however late the consumer looks, the replies
    // did not pause.
    now += 3;
    QVERIFY(box.post("<winid,2>"));
    now += 400;
    QVERIFY(!box.post("<winid,3>"));
    QCOMPARE(box.quietBefore(), qint64(3));
    QVERIFY(box.take(text, &more));
    QVERIFY(more);
    QCOMPARE(box.quietBefore(), qint64(3));
    QVERIFY(box.take(text, &more));
    QVERIFY(!more);

    // Looking into the empty box again does not shorten the pause that follows.
    now += 60;
    QVERIFY(!box.take(text));
    now += 90;
    QVERIFY(box.post("<winid,4>"));
    QCOMPARE(box.quietBefore(), qint64(150));
}

void TestReplyPump::gapsAreThePostsApart()
{
    qint64 now = 1000;
    ReplyMailbox box(ReplyMailbox::kMaxBytes, [&now] { return now; });
    QVERIFY(box.post("<winid,1>"));
    now += 500;
    QVERIFY(!box.post("<winid,2>"));
    QCOMPARE(box.gaps(), quint64(0)); // not watched
    box.watchGaps(100);
    QVERIFY(!box.post("<winid,3>"));
    now += 99;
    QVERIFY(!box.post("<winid,4>"));
    QCOMPARE(box.gaps(), quint64(0));
    // However late the consumer takes, only the posts' own distance counts.
    now += 100;
    QString text;
    while (box.take(text)) {
    }
    now += 400;
    QVERIFY(box.post("<winid,5>"));
    QCOMPARE(box.gaps(), quint64(1));
    QVERIFY(box.quietBefore() >= 100);
    // A post the full box refuses still came.
    ReplyMailbox full(ReplyMailbox::cost(QString(), QStringLiteral("<winid,1>")), [&now] { return now; });
    full.watchGaps(100);
    QVERIFY(full.post("<winid,1>"));
    now += 150;
    QVERIFY(!full.post("<winid,2>"));
    QCOMPARE(full.losses().dropped, quint64(1));
    QCOMPARE(full.gaps(), quint64(1));
}

void TestReplyPump::oldestWaitedIsTheFrontsAge()
{
    qint64 now = 1000;
    ReplyMailbox box(ReplyMailbox::kMaxBytes, [&now] { return now; });
    QCOMPARE(box.oldestWaited(), qint64(-1));
    box.post(win(5, 0));
    now += 30;
    box.post(QStringLiteral("<winid,1>"));
    now += 40;
    QCOMPARE(box.oldestWaited(), qint64(70));
    // A newer report in the older one's stead waits from its own post, at the back.
    box.post(win(5, 100));
    now += 5;
    QCOMPARE(box.oldestWaited(), qint64(45));
    QString text;
    QVERIFY(box.take(text));
    QCOMPARE(box.oldestWaited(), qint64(5));
    QVERIFY(box.take(text));
    QCOMPARE(box.oldestWaited(), qint64(-1));
}

void TestReplyPump::sinceLastPostIsTheNewestReplysAge()
{
    qint64 now = 1000;
    ReplyMailbox box(ReplyMailbox::kMaxBytes, [&now] { return now; });
    QCOMPARE(box.sinceLastPost(), qint64(-1));
    box.post(win(5, 0));
    now += 30;
    box.post(QStringLiteral("<winid,1>"));
    now += 40;
    QCOMPARE(box.sinceLastPost(), qint64(40));
    // The consumer's pace moves nothing: taking, emptying, looking into the empty box.
    QString text;
    QVERIFY(box.take(text));
    now += 10;
    QCOMPARE(box.sinceLastPost(), qint64(50));
    while (box.take(text)) {
    }
    now += 100;
    QVERIFY(!box.take(text));
    QCOMPARE(box.sinceLastPost(), qint64(150));
    // A newer report in an older one's stead came too; so did the one it replaced.
    box.post(win(7, 0));
    now += 20;
    box.post(win(7, 100));
    now += 5;
    QCOMPARE(box.waiting(), 1);
    QCOMPARE(box.sinceLastPost(), qint64(5));
    // Watching for gaps, or not, changes nothing of it.
    box.watchGaps(100);
    QCOMPARE(box.sinceLastPost(), qint64(5));
    now += 300;
    box.post(QStringLiteral("<winid,2>"));
    QCOMPARE(box.sinceLastPost(), qint64(0));
    // A post the full box refuses still came.
    ReplyMailbox full(ReplyMailbox::cost(QString(), QStringLiteral("<winid,1>")), [&now] { return now; });
    QVERIFY(full.post("<winid,1>"));
    now += 150;
    QCOMPARE(full.sinceLastPost(), qint64(150));
    QVERIFY(!full.post("<winid,2>"));
    QCOMPARE(full.losses().dropped, quint64(1));
    now += 7;
    QCOMPARE(full.sinceLastPost(), qint64(7));
}

QTEST_GUILESS_MAIN(TestReplyPump)
#include "tst_replypump.moc"
