#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "app/answerwatch.h"
#include "widgets/namefontfit.h"
#include "widgets/noticeboard.h"
#include "tests/app/linkedwindow.h"
#include "link/replytext.h"
#include "link/serialportlist.h"
#include "video/previewtiles.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"
#include "wall/workwin.h"
#include "wall/workwinframe.h"
#include "widgets/yzk_msgbox.h"
#include "widgets/yzkwaiting.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QUdpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// A thread joined however the test function ends (a failed check returns early), before the
// locals it uses, declared before it, go.
class JoinedThread
{
public:
    explicit JoinedThread(std::thread thread) : m_thread(std::move(thread)) {}
    JoinedThread(JoinedThread &&) = default;
    JoinedThread &operator=(JoinedThread &&) = delete;
    ~JoinedThread() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// Keeps the program's notices open (the test drive would close them) and records how many were
// open at once and whether a wait box was up when one showed.
class NoticeHolder : public QObject
{
public:
    NoticeHolder() { qApp->installEventFilter(this); }
    ~NoticeHolder() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<YZK_MsgBox *>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        ++shown;
        texts.append(box->findChild<QLabel *>(QStringLiteral("lblMessage"))->text());
        mostOpen = qMax(mostOpen, openCount());
        for (QWidget *top : QApplication::topLevelWidgets())
            overWaitBox |= qobject_cast<YZKWaiting *>(top) && top->isVisible();
        return true; // not seen by the test drive: the box stays open
    }

    static QList<YZK_MsgBox *> open()
    {
        QList<YZK_MsgBox *> boxes;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<YZK_MsgBox *>(top); box && box->isVisible())
                boxes.append(box);
        return boxes;
    }
    static int openCount() { return int(open().size()); }
    // Presses OK on every open notice, as a person would.
    static void pressOk()
    {
        for (YZK_MsgBox *box : open())
            box->findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"))->click();
    }

    int shown = 0;
    int mostOpen = 0;
    bool overWaitBox = false;
    QStringList texts;
};

QString basicFrame(const QString &owner, int index, int classCode, bool identity, int sourceCode = 0)
{
    QString f = QStringLiteral("<board,%1,%2,31,32,%3,%4,60,61,62,63,64,65,66,67")
                    .arg(owner)
                    .arg(index)
                    .arg(classCode)
                    .arg(sourceCode);
    if (identity)
        f += QStringLiteral(",0,0,0,0,0,0");
    return f + QLatin1Char('>');
}

QString windowFrame(const QString &owner, int index)
{
    QStringList f{owner, QString::number(index)};
    for (int i = 2; i <= 24; ++i)
        f << QString::number(100 + i);
    return QStringLiteral("<board,") + f.join(QLatin1Char(',')) + QLatin1Char('>');
}

QByteArray webScreenNum(int preview)
{
    FakeDeviceConfig c = FakeDeviceConfig::sample();
    c.walls[0].preview = preview;
    return FakeDevice(c).answer("<webget,webscreennum,1,0>").value(0);
}

const QByteArray kUserPanel = "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>";

// A processor flipping the preview flag every `everyMs` since `since` began: sends the next flip
// when it is due, its panel reply `panelAfterMs` after the wall's report.
void flipWhenDue(const std::function<void(const QByteArray &)> &send, const QElapsedTimer &since, int everyMs,
                 int &flips, int panelAfterMs = 0)
{
    if (since.elapsed() < qint64(everyMs) * (flips + 1))
        return;
    ++flips;
    send(webScreenNum(flips % 2));
    if (panelAfterMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(panelAfterMs));
    send(kUserPanel);
}

// What the input tree's model went through: rows made, renamed (column 0 changed in place) and
// removed, and whole resets.
struct TreeChanges
{
    int made = 0;
    int renamed = 0;
    int removed = 0;
    int resets = 0;
    QObject context;

    explicit TreeChanges(QTreeWidget *tree)
    {
        const QAbstractItemModel *m = tree->model();
        QObject::connect(m, &QAbstractItemModel::rowsInserted, &context,
                         [this](const QModelIndex &, int first, int last) { made += last - first + 1; });
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, &context,
                         [this](const QModelIndex &, int first, int last) { removed += last - first + 1; });
        QObject::connect(m, &QAbstractItemModel::dataChanged, &context,
                         [this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                             if (from.column() == 0 && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
                                 renamed += to.row() - from.row() + 1;
                         });
        QObject::connect(m, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
    }
};

// The item of input `index` in the tree, and the name of its group; null when not listed.
QTreeWidgetItem *inputRow(QTreeWidget *tree, int index, QString *group = nullptr)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *top = tree->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            if (top->child(c)->text(1).toInt() == index) {
                if (group)
                    *group = top->text(0);
                return top->child(c);
            }
        }
    }
    return nullptr;
}

QByteArray inputMain(int wall, int channel, const QString &name, bool on, const FakeDeviceConfig::Input &as)
{
    return "<webinputmain,1," + QByteArray::number(wall) + ',' + QByteArray::number(channel) + ",0,0," + FakeDevice::hexName(name).toLatin1() + ','
        + (on ? "1," : "0,") + QByteArray::number(as.boardClass) + ',' + QByteArray::number(as.source) + '>';
}

} // namespace

// The main window's side of the reply path against the fake processor over loopback: what a
// reply costs the window, what it writes, and that notices hold nothing up.
class tst_ReplySlice : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boardAnswersRefreshTheInputTreeOncePerSlice();
    void sliceRefreshesOnlyWhatItsRepliesChanged_data();
    void sliceRefreshesOnlyWhatItsRepliesChanged();
    void unchangedRepliesWriteAndListNothing();
    void portsTheMachineLacksListItsPortsOnlyAfterAChange();
    void wallReportsRebuildTheCanvasOnlyWhenItsLayoutChanges();
    void noticeHoldsNoRepliesBack();
    void noticeDuringTheSyncWaitsForTheWaitBox();
    void previewFlagFlipsReuseThePool();
    void hostileFloodStaysBounded();
    void steadyRepliesAreAppliedOnABeat();
    void previewFlagOnTheBeatIsFollowedOncePerHold_data();
    void previewFlagOnTheBeatIsFollowedOncePerHold();
    void beatStretchesWithWhatItCost_data();
    void beatStretchesWithWhatItCost();
    void beatsPayWhatTheyCostOverTheNextFew_data();
    void beatsPayWhatTheyCostOverTheNextFew();
    void sliceOnTheBeatTakesWhatWaited_data();
    void sliceOnTheBeatTakesWhatWaited();
    void repliesThatStoppedAreTakenAtOnce_data();
    void repliesThatStoppedAreTakenAtOnce();
    void inputNameShowsAtOnce_data();
    void inputNameShowsAtOnce();
    void renamedInputsAreMeasuredOncePerSlice();

private:
    // `built` runs once the window is there, before the link button is pressed.
    void connectAndSync(const std::function<void()> &built = {});
    // Sends frames to the window and waits until the temperature marker after them is shown.
    void sendThenMark(const QList<QByteArray> &frames);
    // Runs `body` on a thread of its own, handing it a sender of frames from the processor's
    // address, as a processor reporting on its own sends them.
    using Send = std::function<void(const QByteArray &)>;
    JoinedThread fromProcessor(const std::function<void(const Send &)> &body) const;
    // The live windows in the canvas's pool (those set aside for the next flip left out).
    QSet<WorkWin *> liveWindows() const;
    // The names the shown preview tiles of an input show.
    QStringList tileNames(int wall, int channel) const
    {
        QStringList names;
        for (const YZKSignalPreview *tile : w->signalPreviewTiles()) {
            if (tile->isVisibleTo(w) && tile->wall() == wall && tile->channel() == channel)
                names << tile->name();
        }
        return names;
    }
    WorkArea *canvas() const { return w->findChild<WorkArea *>(); }
    NoticeBoard *notices() const { return w->findChild<NoticeBoard *>(); }
    // What the window asked has been answered and applied, and the scene replies, which wait for
    // a quiet moment, have reached their file.
    void settle();

    int listings = 0;
    int marker = 500;
    int probes = 0;
};

namespace {

// Runs the event loop as the program does (QTRY's waits sleep between passes) until `done`.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(FactWait::bound(timeoutMs), &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace

void tst_ReplySlice::initTestCase()
{
    prepareApplication();
}

void tst_ReplySlice::init()
{
    listings = 0;
    SerialPortList::setLister([this] {
        ++listings;
        return QStringList{QStringLiteral("ttyS7"), QStringLiteral("/dev/ttyS7")};
    });
    QVERIFY(startProcessor());
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
}

void tst_ReplySlice::cleanup()
{
    NoticeHolder::pressOk();
    tearDown();
    SerialPortList::setLister({});
}

void tst_ReplySlice::connectAndSync(const std::function<void()> &built)
{
    QVERIFY(buildLinkedWindow());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (built)
        built();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(finished > 0, 20000);
    settle();
}

void tst_ReplySlice::settle()
{
    // A query sent now reaches the processor behind all the window asked; their answers come
    // before the marker.
    const QString probe = QStringLiteral("<get,probe,%1>").arg(++probes);
    LinkQuery::sendPastTheGate(probe);
    QVERIFY(device->waitForCommand(probe));
    sendThenMark({});
    QTRY_VERIFY(!w->sceneRepliesPending());
}

void tst_ReplySlice::sendThenMark(const QList<QByteArray> &frames)
{
    for (const QByteArray &f : frames)
        QVERIFY(processor->reply(f));
    ++marker;
    QVERIFY(processor->reply("<temperature,0," + QByteArray::number(marker) + '>'));
    const QString shown = QString::number(double(ReplyText::temperatureCelsius(marker)), 'f', 2);
    const QLabel *label = w->findChild<QLabel *>(QStringLiteral("labDevTemp"));
    QTRY_VERIFY2(label->text().contains(shown), qPrintable(label->text()));
}

JoinedThread tst_ReplySlice::fromProcessor(const std::function<void(const Send &)> &body) const
{
    const quint16 port = processor->clientPort();
    const QByteArray header = FakeProcessor::header(0x0004, 0, QHostAddress(QHostAddress::LocalHost));
    return JoinedThread(std::thread([port, header, body] {
        QUdpSocket socket;
        body([&](const QByteArray &frame) {
            socket.writeDatagram(header + frame, QHostAddress(QHostAddress::LocalHost), port);
        });
    }));
}

QSet<WorkWin *> tst_ReplySlice::liveWindows() const
{
    QSet<WorkWin *> live;
    for (WorkWinFrame *win : canvas()->windowList(false)) {
        if (auto *l = qobject_cast<WorkWin *>(win))
            live.insert(l);
    }
    return live;
}

void tst_ReplySlice::boardAnswersRefreshTheInputTreeOncePerSlice()
{
    connectAndSync();
    constexpr int kBoards = 144;
    sendThenMark({"<matrix,1,0,144,144>"});
    QCOMPARE(Globals::getInputInfoLenght(0), kBoards);
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
    const TreeChanges changes(tree);
    Globals::clearReturnBoardCount();

    // The answers of a board query, a few dozen datagrams at a time as the link delivers them;
    // every input's board reports a DVI source (code 1).
    QList<QByteArray> answers;
    for (int i = 0; i < kBoards; ++i) {
        answers << basicFrame(QStringLiteral("input"), i, 3, true, 1).toLatin1()
                << windowFrame(QStringLiteral("input"), i).toLatin1()
                << basicFrame(QStringLiteral("output"), i, 5, false).toLatin1()
                << windowFrame(QStringLiteral("output"), i).toLatin1();
    }
    constexpr int kBatch = 48;
    for (int at = 0; at < answers.size(); at += kBatch) {
        for (const QByteArray &a : answers.mid(at, kBatch))
            QVERIFY(processor->reply(a));
        const int expected = int(qMin(answers.size(), at + kBatch));
        QTRY_COMPARE(Globals::returnBoardCount, expected);
    }
    sendThenMark({});

    // Every answer applied; the tree lists every input under DVI, each row moved there once:
    // per slice of answers, not the whole tree again for each of the 144 identity answers.
    for (int i = 0; i < kBoards; ++i)
        QCOMPARE(Globals::getInputInfo(0, i).type, 3);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("DVI"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), kBoards);
    QVERIFY2(changes.resets <= kBoards / 4, qPrintable(QString::number(changes.resets)));
    QVERIFY2(changes.made <= kBoards + 1, qPrintable(QString::number(changes.made)));
}

void tst_ReplySlice::sliceRefreshesOnlyWhatItsRepliesChanged_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<int>("removed");

    const FakeDeviceConfig::Wall wall = FakeDeviceConfig::largest().walls.at(0);
    const FakeDeviceConfig::Input last = wall.inputs.at(143);
    // The processor reports its last channel last to a query of all: that answer refreshes.
    QTest::newRow("last input renamed") << QList<QByteArray>{inputMain(0, 143, QStringLiteral("Camera"), true, last)}
                                        << 0 << 1 << 0;
    QTest::newRow("two inputs renamed")
        << QList<QByteArray>{inputMain(0, 7, QStringLiteral("Door"), true, wall.inputs.at(7)),
                             inputMain(0, 143, QStringLiteral("Camera"), true, last)}
        << 0 << 2 << 0;
    QTest::newRow("last input switched off")
        << QList<QByteArray>{inputMain(0, 143, last.name, false, last)} << 0 << 0 << 1;
    // Input 7 is HDMI; its board reports DVI (code 1): the row moves from one group to the other.
    QTest::newRow("an input's board names another source")
        << QList<QByteArray>{basicFrame(QStringLiteral("input"), 7, 2, true, 1).toLatin1()} << 1 << 0 << 1;
    QTest::newRow("signal states") << QList<QByteArray>{"<inputstate,5,1>", "<inputstate,143,0>"} << 0 << 0 << 0;
    QTest::newRow("banner and picture of the wall")
        << QList<QByteArray>{"<webbannercfg,1,0,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>",
                             "<webpiccfg,1,0,2,0,1,3,0,0,100,50>"}
        << 0 << 0 << 0;
    QTest::newRow("windows moved and their states")
        << QList<QByteArray>{"<windata,3,3,0,0,100,100,2019,1179,0,0,0,0,0,0>", "<winstate,2,3,1,4,0>"} << 0 << 0 << 0;
}

void tst_ReplySlice::sliceRefreshesOnlyWhatItsRepliesChanged()
{
    QFETCH(QList<QByteArray>, frames);
    QFETCH(int, made);
    QFETCH(int, renamed);
    QFETCH(int, removed);

    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.noAnswerMs = 60000;
    device.reset(new FakeDevice(FakeDeviceConfig::largest()));
    device->serveUdp(processor.get());
    connectAndSync();
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
    QTRY_COMPARE(inputRow(tree, 143) != nullptr, true);
    QTreeWidgetItem *const untouched = inputRow(tree, 100);
    const QString untouchedGroup = [&] {
        QString g;
        inputRow(tree, 100, &g);
        return g;
    }();

    const TreeChanges changes(tree);
    sendThenMark(frames);
    // A reply behind the marker is applied in a later slice: what the first left for later has
    // run by then.
    sendThenMark({});
    QCOMPARE(changes.resets, 0);
    QCOMPARE(changes.made, made);
    QCOMPARE(changes.renamed, renamed);
    QCOMPARE(changes.removed, removed);
    // The rows the slice left alone are the same items, where they were.
    QString group;
    QCOMPARE(inputRow(tree, 100, &group), untouched);
    QCOMPARE(group, untouchedGroup);
    // What changed shows.
    for (const QByteArray &f : frames) {
        if (!f.startsWith("<webinputmain"))
            continue;
        const int channel = f.split(',').value(3).toInt();
        const InputInfo in = Globals::getInputInfo(0, channel);
        QTreeWidgetItem *row = inputRow(tree, channel);
        QCOMPARE(row != nullptr, in.state);
        if (row)
            QCOMPARE(row->text(0), in.name);
    }
}

void tst_ReplySlice::unchangedRepliesWriteAndListNothing()
{
    connectAndSync();
    const QStringList files = {QStringLiteral("Document/config.ini"), QStringLiteral("AppInfo/AppPrevEcho.data"),
                               QStringLiteral("Document/AppScreenWall.mode")};
    // What the device told in the sync, and its screen-control port once.
    QList<QByteArray> again = device->answer("<webget,websplitnum,1>");
    again += device->answer("<webget,webmode,1,0>");
    sendThenMark({"<webscreenctrl,1,0,9600,ttyS7>"});
    settle();
    QHash<QString, QPair<QDateTime, QByteArray>> before;
    for (const QString &f : files) {
        QVERIFY2(QFileInfo::exists(root->filePath(f)), qPrintable(f));
        before.insert(f, qMakePair(QFileInfo(root->filePath(f)).lastModified(), root->read(f)));
    }
    const int listed = listings;
    // The file system's clock has passed the stamps: a rewrite from now on shows in them.
    QDateTime newest = before.begin()->first;
    for (const auto &b : qAsConst(before))
        newest = qMax(newest, b.first);
    QTRY_VERIFY(root->write(QStringLiteral("stamp"), "stamp")
                && QFileInfo(root->filePath(QStringLiteral("stamp"))).lastModified() > newest);

    for (int round = 0; round < 5; ++round) {
        QList<QByteArray> burst = again;
        for (int i = 0; i < 4; ++i)
            burst << "<webscreenctrl,1,0,9600,ttyS7>";
        sendThenMark(burst);
    }
    settle();
    for (const QString &f : files) {
        QCOMPARE(root->read(f), before.value(f).second);
        QVERIFY2(QFileInfo(root->filePath(f)).lastModified() == before.value(f).first, qPrintable(f));
    }
    // The port is known: the machine's ports are not listed again.
    QCOMPARE(listings, listed);
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QStringLiteral("ttyS7"));
    QCOMPARE(NoticeHolder::openCount(), 0);
}

void tst_ReplySlice::portsTheMachineLacksListItsPortsOnlyAfterAChange()
{
    connectAndSync();
    NoticeHolder holder;
    sendThenMark({"<webscreenctrl,1,0,9600,ttyS7>"});
    const int listed = listings;
    // Ports the machine lacks, named again and again, also long after the last listing: the
    // machine's devices did not change, so its ports are not listed again.
    sendThenMark({"<webscreenctrl,1,0,9600,ttyNEW1>", "<websplitnum,1,0,0>"});
    // Time itself: past the age after which a list the machine's devices cannot vouch for is
    // taken again.
    QTest::qWait(1100);
    for (int i = 2; i < 6; ++i)
        sendThenMark({"<webscreenctrl,1,0,9600,ttyNEW" + QByteArray::number(i) + '>'});
    QCOMPARE(listings, listed);
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QStringLiteral("ttyS7"));

    // A port comes: the next name the list lacks lists the ports again, once, and finds it.
    SerialPortList::setLister([this] {
        ++listings;
        return QStringList{QStringLiteral("ttyS7"), QStringLiteral("/dev/ttyS7"), QStringLiteral("ttyUSB3"),
                           QStringLiteral("/dev/ttyUSB3")};
    });
    sendThenMark({"<webscreenctrl,1,0,9600,ttyUSB3>", "<webscreenctrl,1,0,9600,ttyNEW6>",
                  "<webscreenctrl,1,0,9600,ttyUSB3>"});
    QCOMPARE(listings, listed + 1);
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QStringLiteral("ttyUSB3"));
}

void tst_ReplySlice::wallReportsRebuildTheCanvasOnlyWhenItsLayoutChanges()
{
    device.reset(new FakeDevice(FakeDeviceConfig::largest()));
    device->serveUdp(processor.get());
    connectAndSync();
    QVERIFY(!canvas()->storedWindows().isEmpty());
    QSignalSpy rebuilds(canvas(), &WorkArea::sendCBDstate);

    // The banner and picture of the wall shown, as the processor reports them again and again
    // (new values each time), and the same report repeated: the canvas only holds them.
    for (int k = 0; k < 4; ++k) {
        const QByteArray n = QByteArray::number(k);
        sendThenMark({"<webbannercfg,1,0,2,1," + n + ",0,0,0,1,4,1,2,30,40,5,6,70" + n + ",80>",
                      "<webpiccfg,1,0,2,0,1,3,0,0,10" + n + ",50>",
                      "<webpiccfg,1,0,2,0,1,3,0,0,10" + n + ",50>"});
    }
    sendThenMark({});
    QCOMPARE(rebuilds.count(), 0);
    QCOMPARE(canvas()->getWallInfo().bannerInfo.rollSpeed, Globals::getWallInfo(0).bannerInfo.rollSpeed);
    QCOMPARE(canvas()->getWallInfo().backpicInfo.backpicSize, Globals::getWallInfo(0).backpicInfo.backpicSize);
    QCOMPARE(canvas()->getWallInfo().bannerInfo.showSize, Globals::getWallInfo(0).bannerInfo.showSize);

    // The preview flag flipped: the windows move into widgets of the other kind, nothing is
    // laid out anew. On a busy machine the report's replies are applied in more than one slice:
    // the wall first, its screens and settings after it.
    FakeDeviceConfig flipped = FakeDeviceConfig::largest();
    flipped.walls[0].preview = !flipped.walls[0].preview;
    flipped.screenControl = QStringList{"1", "0", "9600", "ttyS7"};
    const QList<QByteArray> report = FakeDevice(flipped).answer("<webget,webscreennum,1,0>");
    QVERIFY(report.size() > 2 && report.first().startsWith("<webscreennum,"));
    sendThenMark(report.mid(0, 1));
    sendThenMark(report.mid(1) + QList<QByteArray>{kUserPanel});
    QTRY_COMPARE(liveWindows().size(), flipped.walls[0].preview ? int(WorkArea::kLiveWindowCount) : 0);
    QCOMPARE(rebuilds.count(), 0);
    QCOMPARE(canvas()->getWallInfo().ctrlInfo.COM, QStringLiteral("ttyS7"));

    // A report that lays the wall out anew (another output resolution) still rebuilds it.
    FakeDeviceConfig other = flipped;
    other.walls[0].resolutionIndex = flipped.walls[0].resolutionIndex == 0 ? 1 : 0;
    sendThenMark(FakeDevice(other).answer("<webget,webscreennum,1,0>"));
    QTRY_VERIFY(rebuilds.count() > 0);
}

void tst_ReplySlice::noticeHoldsNoRepliesBack()
{
    connectAndSync();
    NoticeHolder holder;
    // The test drive is kept from the boxes: should one run a loop of its own, it ends here.
    QTimer rescue;
    connect(&rescue, &QTimer::timeout, [] { NoticeHolder::pressOk(); });
    rescue.start(FactWait::bound(8000));

    // Ten ports this computer lacks and a device without walls, then a window.
    QList<QByteArray> frames;
    for (int i = 0; i < 10; ++i)
        frames << "<webscreenctrl,1,0,9600,COM" + QByteArray::number(10 + i) + '>';
    frames << "<websplitnum,1,0,0>" << "<websplitnum,1,0,0>";
    sendThenMark(frames);
    QCOMPARE(NoticeHolder::openCount(), 1);
    QCOMPARE(holder.shown, 1);
    // The port replies replace each other while they wait: the newest name is told.
    QVERIFY(holder.texts.value(0).contains(QLatin1String("COM1")));
    QCOMPARE(notices()->waiting(), 1);

    // Each notice in its turn: the port notice once, whatever the names, then the other kind.
    NoticeHolder::pressOk();
    QTRY_COMPARE(holder.shown, 2);
    QVERIFY(holder.texts.value(1).contains(QLatin1String("Need to config first")));
    NoticeHolder::pressOk();
    // Nothing waits to be shown.
    QCOMPARE(notices()->waiting(), 0);
    QCOMPARE(holder.shown, 2);
    QCOMPARE(holder.mostOpen, 1);
    QCOMPARE(NoticeHolder::openCount(), 0);
}

void tst_ReplySlice::noticeDuringTheSyncWaitsForTheWaitBox()
{
    // The device names a port this computer lacks while the sync runs.
    NoticeHolder holder;
    QTimer rescue;
    connect(&rescue, &QTimer::timeout, [] { NoticeHolder::pressOk(); });
    rescue.start(FactWait::bound(15000));
    device->config().screenControl = QStringList{"1", "0", "9600", "COM7"};
    int silences = 0;
    QObject counting;
    connectAndSync([&] {
        connect(w->findChild<AnswerWatch *>(), &AnswerWatch::silenceChanged, &counting,
                [&silences](bool silent) { silences += silent ? 1 : 0; });
    });
    QTRY_COMPARE(holder.shown, 1);
    // The sync went on with the notice waiting: the windows are on the canvas and nobody
    // pressed OK; the notice came after the wait box, and the processor never looked silent.
    QVERIFY(rescue.isActive());
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());
    QVERIFY(!holder.overWaitBox);
    QCOMPARE(silences, 0);
    QVERIFY(holder.texts.value(0).contains(QLatin1String("COM7")));
}

void tst_ReplySlice::previewFlagFlipsReuseThePool()
{
    connectAndSync();
    // The windows of the other kind are made ahead: no flip makes or drops a window widget, the
    // first included.
    QTRY_VERIFY(canvas()->otherKindMade());
    const auto widgets = [this] {
        const QList<WorkWinFrame *> all = canvas()->findChildren<WorkWinFrame *>();
        return QSet<WorkWinFrame *>(all.cbegin(), all.cend());
    };
    const QSet<WorkWinFrame *> made = widgets();
    sendThenMark({webScreenNum(1), kUserPanel});
    QTRY_COMPARE(liveWindows().size(), int(WorkArea::kLiveWindowCount));
    const QSet<WorkWin *> first = liveWindows();
    // Tiles are made a few at a time while the wall has preview, and kept.
    const QList<YZKSignalPreview *> tiles = w->signalPreviewTiles();
    for (int flip = 0; flip < 4; ++flip) {
        sendThenMark({webScreenNum(flip % 2 == 0 ? 0 : 1), kUserPanel});
        const bool live = flip % 2 == 1;
        const auto inPool = [this] {
            int n = 0;
            for (WorkWinFrame *win : canvas()->windowList(false))
                n += qobject_cast<WorkWin *>(win) ? 1 : 0;
            return n;
        };
        // Flips coming as quickly as the replies may wait for the hold (see below).
        QTRY_COMPARE(inPool(), live ? int(WorkArea::kLiveWindowCount) : 0);
        QCOMPARE(canvas()->windowList(false).size(), int(WorkArea::kWindowCount));
    }
    // The same live windows and preview tiles throughout: nothing made again, nothing piling up.
    QCOMPARE(liveWindows(), first);
    QCOMPARE(widgets(), made);
    QVERIFY(w->signalPreviewTiles().size() <= PreviewTiles::kTileCount);
    QCOMPARE(w->signalPreviewTiles().mid(0, tiles.size()), tiles);
}

void tst_ReplySlice::hostileFloodStaysBounded()
{
    connectAndSync();
    NoticeHolder holder;
    QPushButton probe(QStringLiteral("probe"));
    probe.show();
    int clicks = 0;
    connect(&probe, &QPushButton::clicked, [&clicks] { ++clicks; });

    // Distinct keys from the processor's address for a short while: every 250 ms the preview
    // flag flips, every few frames a port the computer lacks is named anew, a notice is open
    // throughout; clicks come in between.
    constexpr int kFrames = 3000;
    constexpr int kClicks = 10;
    std::atomic<int> sent{0};
    JoinedThread flood = fromProcessor([&](const Send &send) {
        QElapsedTimer clock;
        clock.start();
        int flips = 0;
        for (int i = 0; i < kFrames; ++i) {
            flipWhenDue(send, clock, 250, flips);
            if (i % 10 == 0)
                send("<webscreenctrl,1,0,9600,ttyNEW" + QByteArray::number(i) + '>');
            else if (i % 10 == 1)
                send("<websplitnum,1,0,0>");
            else
                send("<windata," + QByteArray::number(1 + i % 140) + ",1,0,0,0,0,959,539,0,0,0,0,0,0>");
            if (i % (kFrames / kClicks) == 0) {
                const QPointF at(5, 5);
                QCoreApplication::postEvent(&probe, new QMouseEvent(QEvent::MouseButtonPress, at, at, at,
                                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(&probe, new QMouseEvent(QEvent::MouseButtonRelease, at, at, at,
                                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            }
            ++sent;
            if (i % 30 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(sent.load() == kFrames, 120000);
    flood.join();
    QTRY_COMPARE(clicks, kClicks);
    sendThenMark({});

    // One notice at a time, the others counted; the live windows made once; the ports listed
    // at most once a second.
    QCOMPARE(holder.shown, 1);
    QCOMPARE(NoticeHolder::openCount(), 1);
    QVERIFY(notices()->waiting() <= 1);
    QVERIFY(canvas()->findChildren<WorkWin *>().size() <= int(WorkArea::kLiveWindowCount));
    QVERIFY(listings < 40);
}

void tst_ReplySlice::steadyRepliesAreAppliedOnABeat()
{
    connectAndSync();
    WorkWinFrame *moved = nullptr;
    for (WorkWinFrame *win : canvas()->windowList(true))
        moved = win->getWindowInfo().winId == 1 ? win : moved;
    QVERIFY(moved);
    sendThenMark({"<matrix,1,0,144,144>"});
    Globals::clearReturnBoardCount();
    const int slicesBefore = w->replySlices();
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } paints;
    canvas()->installEventFilter(&paints);
    // Now and then a slice takes longer than a beat (the thread held up while it moves the
    // window: the first two moves, however few a slow machine makes, and every fourth after)
    // while the replies keep coming: that is no pause in the replies.
    struct SlowMoves : QObject
    {
        int moves = 0;
        int slow = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Move && (++moves <= 2 || moves % 4 == 0)) {
                ++slow;
                QThread::msleep(Appproject::kSliceBeatMs + 20);
            }
            return false;
        }
    } slowMoves;
    moved->installEventFilter(&slowMoves);
    const int pausesBefore = w->replyPauses();
    const quint64 gapsBefore = w->replyGaps();

    // Window 1 moves a step at a time, a board answer after each move (boards 1 to 100 in turn),
    // as steadily as a processor reporting on its own: every answer counts, the last place is
    // shown, and the canvas is painted at most once a beat, not once a reply.
    constexpr int kMoves = 700;
    // Steps along the wall, then from its left edge again.
    constexpr int kSteps = 150;
    std::atomic<int> sent{0};
    // The window has other work too (within the thread's share), so the beat's timer comes late
    // now and then.
    QTimer otherWork;
    connect(&otherWork, &QTimer::timeout, [] {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 5) {
        }
    });
    otherWork.start(40);
    QElapsedTimer clock;
    clock.start();
    JoinedThread steady = fromProcessor([&](const Send &send) {
        for (int i = 1; i <= kMoves; ++i) {
            const int left = 10 * (i % kSteps);
            const QByteArray x = QByteArray::number(left), right = QByteArray::number(left + 1919);
            send("<windata,1,0,0,0," + x + ",0," + right + ",1079,0,0,0,0,0,0>");
            send(basicFrame(QStringLiteral("input"), (i - 1) % 100 + 1, 3, true, 1).toLatin1());
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // When each slice started, polled as the stream runs.
    QList<QPair<qint64, int>> seen;
    int counted = w->replySlices();
    QVERIFY(runUntil(
        [&] {
            if (w->replySlices() != counted) {
                seen.append({w->lastSliceStarted(), w->replySlices() - counted});
                counted = w->replySlices();
            }
            return sent.load() == kMoves;
        },
        120000));
    steady.join();
    otherWork.stop();
    moved->removeEventFilter(&slowMoves);
    const int pauses = w->replyPauses() - pausesBefore;
    // Where the replies themselves paused a beat before the mailbox (the sender, the socket's
    // thread or the pump held up on a busy machine).
    const quint64 gaps = w->replyGaps() - gapsBefore;
    sendThenMark({});
    QTRY_COMPARE(moved->getWindowInfo().winRect, QRect(10 * (kMoves % kSteps), 0, 1920, 1080));
    // Every board that answered counts (a hundred, each answering seven times).
    QCOMPARE(Globals::returnBoardCount, 100);
    QCoreApplication::processEvents();
    // Slow slices are no pause: only the replies' own, on a busy machine.
    QVERIFY(slowMoves.slow >= 2);
    QVERIFY2(quint64(pauses) <= gaps,
             qPrintable(QStringLiteral("%1 pauses seen, the replies paused %2 times, %3 slow slices")
                            .arg(pauses)
                            .arg(gaps)
                            .arg(slowMoves.slow)));
    // The first slices of a stream, and those after a pause, come as quickly as the replies.
    const qint64 beats
        = clock.elapsed() / Appproject::kSliceBeatMs + 1 + Appproject::kSteadySlices * (1 + pauses);
    QVERIFY2(paints.count <= beats + 1,
             qPrintable(QStringLiteral("%1 paints in %2 beats").arg(paints.count).arg(beats)));
    // Applied once a beat too, not only painted: past the first quick slices, no two slices
    // start within a beat of each other, also when the beat came late (the slice the beat
    // starts keeps the beat).
    const int slices = w->replySlices() - slicesBefore;
    QVERIFY2(slices <= beats + 1, qPrintable(QStringLiteral("%1 slices in %2 beats").arg(slices).arg(beats)));
    // A sender held up for a beat on a busy machine starts a few quick slices again.
    int before = 0;
    QStringList quick;
    for (int k = 0; k < seen.size(); ++k) {
        before += seen.at(k).second;
        if (before <= Appproject::kSteadySlices + 1 || k == 0)
            continue;
        const qint64 gap = seen.at(k).first - seen.at(k - 1).first;
        if (seen.at(k).second > 1 || gap < Appproject::kSliceBeatMs)
            quick << QStringLiteral("slice %1: %2 slices %3 ms after the one before")
                         .arg(before)
                         .arg(seen.at(k).second)
                         .arg(gap);
    }
    QVERIFY2(quick.size() <= Appproject::kSteadySlices * pauses, qPrintable(quick.join(QStringLiteral("; "))));
}

void tst_ReplySlice::previewFlagOnTheBeatIsFollowedOncePerHold_data()
{
    QTest::addColumn<int>("panelAfterMs");
    QTest::newRow("panel reply with the flag") << 0;
    // The windows follow on the panel reply: a slice or more apart from the flag's.
    QTest::newRow("panel reply a beat and more later") << int(Appproject::kSliceBeatMs + 50);
}

void tst_ReplySlice::previewFlagOnTheBeatIsFollowedOncePerHold()
{
    QFETCH(int, panelAfterMs);
    connectAndSync();
    QCOMPARE(liveWindows().size(), 0);
    const int swapsBefore = canvas()->poolSwaps();

    // A processor reporting steadily flips the preview flag every 100 ms, eleven times (ending
    // with live preview): the windows follow at most once a hold, and end live.
    constexpr int kFlips = 11;
    std::atomic<bool> done{false};
    const int pausesBefore = w->replyPauses();
    QElapsedTimer clock;
    clock.start();
    JoinedThread steady = fromProcessor([&](const Send &send) {
        QElapsedTimer since;
        since.start();
        int flips = 0;
        for (int i = 0; flips < kFlips; ++i) {
            flipWhenDue(send, since, 100, flips, panelAfterMs);
            send("<temperature,0," + QByteArray::number(500 + i % 90) + '>');
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        done = true;
    });
    // The preview controls of the panel and the ribbon show what the windows follow.
    const QWidget *previewButton = w->findChild<QWidget *>(QStringLiteral("btnSplicePreview"));
    QVERIFY(previewButton);
    int apart = 0;
    QVERIFY(runUntil(
        [&] {
            apart += previewButton->isHidden() == canvas()->livePool() ? 1 : 0;
            return done.load();
        },
        120000));
    steady.join();
    QCOMPARE(apart, 0);
    const qint64 elapsed = clock.elapsed();
    QTRY_COMPARE(Globals::getWallInfo(0).screenParam, 1);
    const auto livePool = [this] {
        int n = 0;
        for (WorkWinFrame *win : canvas()->windowList(false))
            n += qobject_cast<WorkWin *>(win) ? 1 : 0;
        return n;
    };
    QTRY_COMPARE(livePool(), int(WorkArea::kLiveWindowCount));
    const int swaps = canvas()->poolSwaps() - swapsBefore;
    // A flip after a pause in the replies (the sender held up on a busy machine) is followed at
    // once.
    const int pauses = w->replyPauses() - pausesBefore;
    const qint64 holds = elapsed / Appproject::kPreviewSwapMs + 2 + pauses;
    QVERIFY2(swaps <= holds,
             qPrintable(QStringLiteral("%1 swaps in %2 ms, %3 pauses").arg(swaps).arg(elapsed).arg(pauses)));
    // Every window the processor reported is still shown.
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());
}

void tst_ReplySlice::beatStretchesWithWhatItCost_data()
{
    QTest::addColumn<qint64>("cpuMs");
    QTest::addColumn<qint64>("carryMs");
    QTest::addColumn<qint64>("beatMs");
    // The thread's CPU since the last slice began and what earlier beats still owe; the beat
    // after them pays a share of the whole (kBeatCpuShare of a core, spread over kBeatSpread beats).
    const qint64 spread = Appproject::kBeatSpread;
    const auto need = [](qint64 cpuMs) { return Appproject::beatNeedMs(cpuMs * 1000000); };
    QCOMPARE(need(110), qint64(110 / Appproject::kBeatCpuShare)); // the share: CPU time to clock
    QTest::newRow("nothing") << qint64(0) << qint64(0) << Appproject::kSliceBeatMs;
    QTest::newRow("within its share") << qint64(20) << qint64(0) << Appproject::kSliceBeatMs;
    QTest::newRow("a full repaint, nothing owed") << qint64(200) << qint64(0) << need(200) / spread;
    QTest::newRow("a steady beat: owed three beats") << qint64(66) << need(66) * (spread - 1) << need(66);
    QTest::newRow("a costly beat after steady ones")
        << qint64(170) << need(66) * (spread - 1) << (need(170) + need(66) * (spread - 1)) / spread;
    QTest::newRow("past the longest") << qint64(900) << qint64(0) << Appproject::kLongestBeatMs;
    QTest::newRow("a clock gone back") << qint64(-5) << qint64(0) << Appproject::kSliceBeatMs;
    QTest::newRow("a carry gone negative") << qint64(20) << qint64(-500) << Appproject::kSliceBeatMs;
}

void tst_ReplySlice::beatStretchesWithWhatItCost()
{
    QFETCH(qint64, cpuMs);
    QFETCH(qint64, carryMs);
    QFETCH(qint64, beatMs);
    QCOMPARE(Appproject::beatAfter(cpuMs * 1000000, carryMs), beatMs);
}

void tst_ReplySlice::beatsPayWhatTheyCostOverTheNextFew_data()
{
    QTest::addColumn<QList<int>>("cpuMs"); // the thread's CPU in each beat, in turn
    QTest::addColumn<bool>("spikes");      // a few costly beats among steady ones
    QList<int> steady;
    for (int k = 0; k < 40; ++k)
        steady << 60;
    QTest::newRow("steady") << steady << false;
    QList<int> swaps = steady;
    for (int k = 3; k < swaps.size(); k += 4)
        swaps[k] = 180;
    QTest::newRow("a preview swap now and then") << swaps << true;
    QList<int> stall = steady;
    stall[20] = 400;
    QTest::newRow("one long stall") << stall << true;
    QTest::newRow("light, then heavy, then light")
        << QList<int>{10, 10, 10, 120, 120, 120, 120, 120, 120, 10, 10, 10, 10, 10, 10, 10, 10, 10} << false;
}

// Run beat by beat as the window runs them (each beat lasts what beatAfter asks, the next carries
// what is still owed): no beat is shorter than the least beat; over the whole run the thread keeps
// to its share of a core (the beats and what is still owed at the end pay at least what the CPU
// asks); a costly beat among steady ones is paid over the next few, so the longest beat stays well
// short of what that beat alone asks; and once steady, a beat lasts what it asks.
void tst_ReplySlice::beatsPayWhatTheyCostOverTheNextFew()
{
    QFETCH(QList<int>, cpuMs);
    QFETCH(bool, spikes);
    qint64 carry = 0;
    qint64 clock = 0;
    qint64 asked = 0;
    qint64 longest = 0;
    qint64 longestAlone = 0;
    qint64 beat = 0;
    for (const int cpu : qAsConst(cpuMs)) {
        const qint64 ns = qint64(cpu) * 1000000;
        beat = Appproject::beatAfter(ns, carry);
        QVERIFY(beat >= Appproject::kSliceBeatMs);
        carry = Appproject::carryAfter(ns, carry, beat);
        QVERIFY(carry >= 0);
        clock += beat;
        asked += Appproject::beatNeedMs(ns);
        longest = qMax(longest, beat);
        longestAlone = qMax(longestAlone, qMax(Appproject::kSliceBeatMs, Appproject::beatNeedMs(ns)));
    }
    QVERIFY2(clock + carry >= asked, qPrintable(QStringLiteral("%1 + %2 < %3").arg(clock).arg(carry).arg(asked)));
    QVERIFY(carry <= (Appproject::kBeatSpread - 1) * Appproject::kLongestBeatMs);
    if (spikes)
        QVERIFY2(longest * 10 <= longestAlone * 6,
                 qPrintable(QStringLiteral("longest beat %1 ms, alone %2 ms").arg(longest).arg(longestAlone)));
    if (cpuMs.count(cpuMs.first()) == cpuMs.size()) {
        const qint64 alone = qMax(Appproject::kSliceBeatMs, Appproject::beatNeedMs(qint64(cpuMs.first()) * 1000000));
        QVERIFY2(qAbs(beat - alone) * 20 <= alone, qPrintable(QStringLiteral("%1 ms, alone %2 ms").arg(beat).arg(alone)));
    }
}

void tst_ReplySlice::sliceOnTheBeatTakesWhatWaited_data()
{
    QTest::addColumn<bool>("onBeat");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("due");
    QTest::addColumn<qint64>("cpuMs");
    QTest::addColumn<qint64>("clockMs");
    QTest::addColumn<bool>("ends");
    // On the beat a slice takes all that gathered since the last, however long a busy machine
    // keeps the thread from a core meanwhile; only its own CPU time bounds it.
    QTest::newRow("beat: half of what waited, the clock long past") << true << 500 << 1000 << qint64(30) << qint64(400)
                                                                   << false;
    QTest::newRow("beat: all that waited") << true << 1000 << 1000 << qint64(30) << qint64(40) << true;
    QTest::newRow("beat: its CPU time spent") << true << 500 << 1000 << Appproject::kBeatSliceCpuMs
                                              << Appproject::kBeatSliceCpuMs << true;
    QTest::newRow("beat: just short of it") << true << 500 << 1000 << Appproject::kBeatSliceCpuMs - 1
                                            << qint64(900) << false;
    // Off the beat (a sync, the first replies after a pause) slices are short, by the clock.
    QTest::newRow("off the beat: the clock's slice") << false << 5 << 0 << qint64(1) << Appproject::kSliceMs << true;
    QTest::newRow("off the beat: within it") << false << 5 << 0 << qint64(1) << Appproject::kSliceMs - 1 << false;
}

void tst_ReplySlice::sliceOnTheBeatTakesWhatWaited()
{
    QFETCH(bool, onBeat);
    QFETCH(int, taken);
    QFETCH(int, due);
    QFETCH(qint64, cpuMs);
    QFETCH(qint64, clockMs);
    QFETCH(bool, ends);
    QCOMPARE(Appproject::sliceEnds(onBeat, taken, due, cpuMs, clockMs), ends);
}

void tst_ReplySlice::repliesThatStoppedAreTakenAtOnce_data()
{
    QTest::addColumn<qint64>("sinceLastPostMs");
    QTest::addColumn<qint64>("oldestWaitedMs");
    QTest::addColumn<qint64>("holdMs");
    QTest::addColumn<bool>("atOnce");
    const qint64 beat = Appproject::kSliceBeatMs;
    // Replies still coming wait for the beat, however long the oldest has waited.
    QTest::newRow("coming: the last 5 ms ago") << qint64(5) << qint64(900) << qint64(0) << false;
    QTest::newRow("coming: just short of a beat") << beat - 1 << beat + 400 << qint64(0) << false;
    // None came for a beat: what waits is the end of them.
    QTest::newRow("stopped a beat ago") << beat << beat + 400 << qint64(0) << true;
    QTest::newRow("stopped long ago, the last one waiting") << qint64(4000) << qint64(4000) << qint64(0) << true;
    QTest::newRow("stopped, nothing waiting") << qint64(4000) << qint64(-1) << qint64(0) << false;
    QTest::newRow("nothing came yet") << qint64(-1) << qint64(-1) << qint64(0) << false;
    // The benchmarks' held replies wait out their hold all the same.
    QTest::newRow("stopped, the oldest not yet held enough") << beat * 2 << qint64(499) << qint64(500) << false;
    QTest::newRow("stopped, the oldest held enough") << beat * 2 << qint64(500) << qint64(500) << true;
}

void tst_ReplySlice::repliesThatStoppedAreTakenAtOnce()
{
    QFETCH(qint64, sinceLastPostMs);
    QFETCH(qint64, oldestWaitedMs);
    QFETCH(qint64, holdMs);
    QFETCH(bool, atOnce);
    QCOMPARE(Appproject::repliesStopped(sinceLastPostMs, oldestWaitedMs, holdMs), atOnce);
}

void tst_ReplySlice::inputNameShowsAtOnce_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("name");

    // The sample's first wall shows input 0 in window 1; the second input 1 in window 3.
    QTest::newRow("first wall, its first input") << 0 << 0 << QStringLiteral("Lobby East");
    QTest::newRow("second wall, its last input")
        << 1 << 1 << QString(QChar(0x5927)) + QChar(0x5385) + QChar(0x4E1C) + QChar(0x95E8);
}

void tst_ReplySlice::inputNameShowsAtOnce()
{
    QFETCH(int, wall);
    QFETCH(int, channel);
    QFETCH(QString, name);
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    // Both walls with live preview, reported as a processor does (the panel reply last).
    for (FakeDeviceConfig::Wall &each : config.walls) {
        each.preview = 1;
        each.screenReport = true;
    }
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    connectAndSync();
    if (wall > 0)
        QVERIFY(clickWall(wall));
    QTRY_COMPARE(w->getWorkState(), wall);
    // The window of the input is shown once the wall's windows are read.
    const auto windowOfInput = [&]() -> WorkWinFrame * {
        for (WorkWinFrame *win : canvas()->windowList(true)) {
            if (win->getWindowInfo().inputINdex == channel)
                return win;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(windowOfInput(), 20000);
    QTest::mouseClick(w->findChild<QAbstractButton *>(QStringLiteral("btnSplicePreview")), Qt::LeftButton);
    const FakeDeviceConfig::Input &as = config.walls.at(wall).inputs.at(channel);
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
    QTRY_VERIFY(inputRow(tree, channel));
    QCOMPARE(inputRow(tree, channel)->text(0), as.name);
    WorkWinFrame *shownIn = windowOfInput();
    QVERIFY(shownIn);
    QTRY_COMPARE(tileNames(wall, channel), QStringList{as.name});

    // The processor reports the new name on its own, no sync running.
    sendThenMark({inputMain(wall, channel, name, true, as)});
    QCOMPARE(Globals::getInputInfo(wall, channel).name, name);
    QVERIFY(inputRow(tree, channel));
    QCOMPARE(inputRow(tree, channel)->text(0), name);
    QCOMPARE(tileNames(wall, channel), QStringList{name});
    QCOMPARE(shownIn->findChild<QLabel *>(QStringLiteral("InputName"))->text(), name);
    // Fitted to the new name before it was shown.
    QCOMPARE(shownIn->findChild<QLabel *>(QStringLiteral("InputName"))->font().pointSize(),
             shownIn->getInputNameFontSize());
}

// Every input of the wall renamed at once, as a processor may report them: each window shows its
// new name at the size fitted to it, and the names were measured once per slice that brought
// them, not once a name.
void tst_ReplySlice::renamedInputsAreMeasuredOncePerSlice()
{
    FakeDeviceConfig config = FakeDeviceConfig::largest();
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    connectAndSync();
    QTRY_VERIFY_WITH_TIMEOUT(canvas()->windowList(true).size() == config.walls.at(0).rows * config.walls.at(0).columns,
                             30000);
    const int slicesBefore = w->replySlices();
    const int visitsBefore = NameFontFit::measuringVisits();
    QList<QByteArray> frames;
    const int inputs = config.walls.at(0).inputs.size();
    for (int ch = 0; ch < inputs; ++ch)
        frames << inputMain(0, ch, QStringLiteral("Renamed source %1").arg(ch), true, config.walls.at(0).inputs.at(ch));
    sendThenMark(frames);
    const int slices = w->replySlices() - slicesBefore;
    const int visits = NameFontFit::measuringVisits() - visitsBefore;
    QVERIFY2(visits <= slices, qPrintable(QStringLiteral("%1 visits in %2 slices").arg(visits).arg(slices)));
    int checked = 0;
    for (WorkWinFrame *win : canvas()->windowList(true)) {
        const int ch = win->getWindowInfo().inputINdex;
        if (ch < 0 || ch >= inputs)
            continue;
        const auto *label = win->findChild<QLabel *>(QStringLiteral("InputName"));
        QCOMPARE(label->text(), QStringLiteral("Renamed source %1").arg(ch));
        QCOMPARE(label->font().pointSize(), win->getInputNameFontSize());
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(tst_ReplySlice)
#include "tst_replyslice.moc"
