#include <QTest>

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QScopeGuard>

#include <functional>
#include <utility>

#include "widgets/noticeboard.h"
#include "link/commandlayer.h"
#include "link/replykeys.h"
#include "link/replyrecords.h"
#include "tests/app/windowfixture.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"
#include "wall/carvegrid.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/yzk_msgbox.h"

// The reply dispatcher of the main window: its key table, the small handlers, and frames that
// are short or malformed.
class tst_Dispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void keyTable();
    void temperature_data();
    void temperature();
    void temperatureInsideAnotherFrame();
    void badFramesChangeNothing_data();
    void badFramesChangeNothing();
    void webmodeAddsScene();
    void webmodeInUseFlagZeroOnlyRefreshes();
    void webmodeBurstReplacesAndWritesOnce();
    void noWallsNoticeOpenOnceAtATime();
    void windataThenWinstate();
    void inputstateSetsTheChannel();
    void inputReplyOutsideSyncRedrawsTheSplitGrids();
    void webcurrensplit();
    void severalFramesInOneText();

private:
    // Everything a reply may change.
    struct State
    {
        StoreSnapshot::Snapshot store;
        QString temperature;
        int workState = 0;
        int windows = 0;
        QList<bool> active;
        int scenes = 0;
        QByteArray sceneFile;
        bool operator==(const State &o) const
        {
            return store == o.store && temperature == o.temperature && workState == o.workState
                   && windows == o.windows && active == o.active && scenes == o.scenes
                   && sceneFile == o.sceneFile;
        }
    };
    State state() const;
    // One reply, as one slice of the drain.
    void send(const QString &text)
    {
        w->slotsCcsmRecvStrMsg(text);
        w->finishReplySlice();
    }

    TempProgramRoot *root = nullptr;
    DrivenWindow *driven = nullptr;
    Appproject *w = nullptr;
};

tst_Dispatch::State tst_Dispatch::state() const
{
    State s;
    s.store = StoreSnapshot::take();
    s.temperature = w->ui->labDevTemp->text();
    s.workState = w->workState;
    const QList<WorkWinFrame *> shown = w->workArea->windowList(true);
    s.windows = shown.size();
    for (WorkWinFrame *c : shown)
        s.active.append(c->getWindowInfo().infoState);
    s.scenes = w->workArea->getModeListCount();
    s.sceneFile = root->read(QStringLiteral("Document/AppScreenWall.mode"));
    return s;
}

void tst_Dispatch::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    root = new TempProgramRoot;
    driven = new DrivenWindow(QStringLiteral("login=user:"));
    w = driven->window.get();
    w->show();
}

void tst_Dispatch::cleanupTestCase()
{
    w->close();
    delete driven;
    delete root;
}

void tst_Dispatch::init()
{
    // Each case starts on wall 0 with an empty canvas and no scenes.
    w->flushSceneReplies();
    w->setCurWorkState(0, false);
    // The wall shown keeps its windows until a window list comes: emptied here.
    w->workArea->setCleanAllWin(false);
    w->workArea->setModelListClear();
    w->savedSceneStreams.clear();
}

void tst_Dispatch::keyTable()
{
    const QStringList keys = {
        "temperature", "linkstate", "winstate", "winid", "wininfo", "board", "inputstate",
        "websplitnum", "matrix", "webinputmain", "webscreennum", "webscrproperty", "webuserpanel",
        "webpiccfg", "webbannercfg", "webscreenctrl", "webpreviewcfg", "webcbdproperty",
        "webcurrensplit", "webmode", "windata",
    };
    QCOMPARE(Appproject::replyKeys(), keys);
    // Each key has its parser in link/, whose table test covers them all.
    QCOMPARE(Reply::keys(), keys);
    // The row marked as the read's fence answers the query the read sends after its lists.
    QVERIFY(Commandlayer::querySplitMatrixInfo(1, 2).command.startsWith(QLatin1String(ReplyKeys::fence().query)));
}

void tst_Dispatch::temperature_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    const QString degrees = QString(QChar(0x00B0)) + QLatin1Char('C');
    QTest::newRow("550") << "<temperature,0,550>" << "Temp: 42.40" + degrees;
    QTest::newRow("600") << "<temperature,0,600>" << "Temp: 38.55" + degrees;
    QTest::newRow("200 above 69") << "<temperature,0,200>" << "Temp: 40.58" + degrees;
}

void tst_Dispatch::temperature()
{
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    send(reply);
    QCOMPARE(w->ui->labDevTemp->text(), shown);
    QCOMPARE(w->ui->labDevTemp->styleSheet(), QStringLiteral("color:#000;font-size:15px;"));
}

void tst_Dispatch::temperatureInsideAnotherFrame()
{
    send(QStringLiteral("<temperature,0,550>"));
    const State before = state();
    // Taken for a temperature text, whose first field is then not "temperature": nothing happens,
    // not even the scene the frame describes.
    send(QStringLiteral("<webmode,1,0,3,1,temperature>"));
    QVERIFY(state() == before);
}

void tst_Dispatch::badFramesChangeNothing_data()
{
    QTest::addColumn<QString>("reply");

    // For every key a frame one field short of what its handler reads, then frames whose values
    // are out of range.
    const struct
    {
        const char *key;
        int fields;
    } keys[] = {
        {"temperature", 2}, {"linkstate", 1}, {"winstate", 1}, {"board", 2}, {"inputstate", 2},
        {"websplitnum", 3}, {"matrix", 4}, {"webinputmain", 9}, {"webscreennum", 14},
        {"webscrproperty", 18}, {"webuserpanel", 11}, {"webpiccfg", 10}, {"webbannercfg", 18},
        {"webscreenctrl", 4}, {"webpreviewcfg", 10}, {"webcbdproperty", 12},
        {"webcurrensplit", 2}, {"webmode", 5}, {"windata", 14},
    };
    for (const auto &k : keys) {
        QStringList fields;
        for (int i = 0; i < k.fields - 1; ++i)
            fields.append(QStringLiteral("1"));
        const QString frame = QLatin1Char('<') + QLatin1String(k.key)
                              + (fields.isEmpty() ? QString() : QLatin1Char(',') + fields.join(QLatin1Char(',')))
                              + QLatin1Char('>');
        QTest::newRow(qPrintable(QStringLiteral("%1 short").arg(QLatin1String(k.key)))) << frame;
    }
    QTest::newRow("winid") << "<winid,1,2>";
    QTest::newRow("wininfo") << "<wininfo>";
    QTest::newRow("temperature without fields") << "<temperature>";
    QTest::newRow("winstate count and pairs differ") << "<winstate,2,1,1>";
    QTest::newRow("winstate negative count") << "<winstate,-1>";
    QTest::newRow("inputstate channel past the end") << "<inputstate,9999,1>";
    QTest::newRow("inputstate negative channel") << "<inputstate,-1,1>";
    QTest::newRow("webcurrensplit -1") << "<webcurrensplit,1,-1>";
    QTest::newRow("webcurrensplit past the walls") << "<webcurrensplit,1,99>";
    QTest::newRow("webmode negative scene") << "<webmode,1,0,-3,1,0041>";
    QTest::newRow("webmode scene 33") << "<webmode,1,0,32,1,0041>";
    QTest::newRow("webmode scene far out") << "<webmode,1,0,4000,1,0041>";
    QTest::newRow("windata negative left") << "<windata,5,1,0,0,-1,0,100,100,0,0,0,0,0,0>";
    QTest::newRow("windata empty rectangle") << "<windata,5,1,0,0,100,0,100,100,0,0,0,0,0,0>";
    QTest::newRow("unknown key") << "<nosuchkey,1,2,3>";
    QTest::newRow("key in other case") << "<WINDATA,5,1,0,0,0,0,100,100,0,0,0,0,0,0>";
    QTest::newRow("no frame end") << "<windata,5,1,0,0,0,0,100,100,0,0,0,0,0,0";
    QTest::newRow("empty text") << "";
    QTest::newRow("only brackets") << "<<<>>>";
    QTest::newRow("non-numbers everywhere") << "<webcurrensplit,x,y><inputstate,a,b><winstate,z>";
    QTest::newRow("temperature not a number") << "<temperature,0,hot>";
    QTest::newRow("webmode scene not a number") << "<webmode,1,0,x,1,0041>";
    QTest::newRow("windata rectangle not a number") << "<windata,5,1,0,0,a,0,100,100,0,0,0,0,0,0>";
    QTest::newRow("winstate id not a number") << "<winstate,1,w,0>";
    QTest::newRow("very many fields") << "<winstate," + QString(QStringLiteral("7,")).repeated(5000) + "7>";
    QTest::newRow("binary noise") << QString::fromLatin1("<\xfa\xaf\x0f,\x01\x02>", 7);
}

void tst_Dispatch::badFramesChangeNothing()
{
    QFETCH(QString, reply);
    // A window on the canvas, so that window frames have something they could wrongly change.
    send(QStringLiteral("<windata,5,1,0,0,0,0,100,100,0,0,0,0,0,0>"));
    const State before = state();
    send(reply);
    QVERIFY(state() == before);
}

void tst_Dispatch::webmodeAddsScene()
{
    Appproject::SceneStreams first;
    first.number = 5;
    first.decList.append(StreamDecInfo());
    Appproject::SceneStreams second = first;
    second.decList.append(StreamDecInfo());
    w->savedSceneStreams = {first, second};
    w->savedSceneStreamsWall = 0;
    // Kept for a read of wall 0: its scene replies take them while it runs.
    w->reader.facts.start();
    w->reader.facts.setDevice(2, 0);
    const auto closeRead = qScopeGuard([this] { w->reader.facts.close(); });

    // Scene 4 counted from 0, in use, named "ABCD" in hex.
    send(QStringLiteral("<webmode,1,0,4,1,0041004200430044>"));
    QTRY_COMPARE(w->workArea->getModeListCount(), 1);
    const ModeInfo mode = w->workArea->getModeList(0);
    QCOMPARE(mode.name, QStringLiteral("ABCD"));
    QCOMPARE(mode.number, 5);
    QVERIFY(mode.picPath.isEmpty());
    QVERIFY(mode.winList.isEmpty());
    // The last saved entry with that number wins.
    QCOMPARE(mode.decList.size(), 2);
    // And it reached the scene file.
    QVERIFY(!root->read(QStringLiteral("Document/AppScreenWall.mode")).isEmpty());
}

void tst_Dispatch::webmodeInUseFlagZeroOnlyRefreshes()
{
    send(QStringLiteral("<webmode,1,0,4,0,0041>"));
    QCOMPARE(w->workArea->getModeListCount(), 0);
}

void tst_Dispatch::webmodeBurstReplacesAndWritesOnce()
{
    QTRY_VERIFY(w->pendingScenes.isEmpty() && !w->sceneTablePending);
    const QString file = QStringLiteral("Document/AppScreenWall.mode");
    const QByteArray before = root->read(file);
    // Scene 5 again and again, then scene 3, as a flooding device sends them.
    for (int i = 0; i < 500; ++i)
        send(QStringLiteral("<webmode,1,0,4,1,%1>").arg(i % 2 ? "0041" : "0042"));
    send(QStringLiteral("<webmode,1,0,2,1,0043>"));
    // Nothing written during the burst; the list, the file and the table follow once it ends.
    QCOMPARE(root->read(file), before);
    QTRY_VERIFY(w->pendingScenes.isEmpty() && !w->sceneTablePending);
    QCOMPARE(w->workArea->getModeListCount(), 2);
    QCOMPARE(w->workArea->getModeList(0).number, 5);
    QCOMPARE(w->workArea->getModeList(0).name, QStringLiteral("A"));
    QCOMPARE(w->workArea->getModeList(1).number, 3);
    QVERIFY(root->read(file) != before);
    QCOMPARE(w->ui->SpliceMode->rowCount() > 0, true);

    // A later burst for a listed number replaces it: still two scenes.
    send(QStringLiteral("<webmode,1,0,2,1,0044>"));
    QTRY_VERIFY(w->pendingScenes.isEmpty());
    QCOMPARE(w->workArea->getModeListCount(), 2);
    QCOMPARE(w->workArea->getModeList(1).name, QStringLiteral("D"));
}

namespace {

// At each message box's show: how many are open, and once a hook run while the first is open.
class BoxShows : public QObject
{
public:
    std::function<void()> whileFirstOpen;
    int mostOpen = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !qobject_cast<YZK_MsgBox *>(watched))
            return false;
        int open = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            open += qobject_cast<YZK_MsgBox *>(top) && top->isVisible() ? 1 : 0;
        mostOpen = qMax(mostOpen, open);
        if (whileFirstOpen)
            std::exchange(whileFirstOpen, nullptr)();
        return false;
    }
};

} // namespace

void tst_Dispatch::noWallsNoticeOpenOnceAtATime()
{
    BoxShows shows;
    // While the notice is open, the device says it again three times.
    shows.whileFirstOpen = [this] {
        for (int i = 0; i < 3; ++i)
            send(QStringLiteral("<websplitnum,1,0,0>"));
    };
    qApp->installEventFilter(&shows);
    const int counted = w->notices->counted();
    send(QStringLiteral("<websplitnum,1,0,0>"));
    // The notice holds nothing up: the test drive closes it after this returns.
    QVERIFY(w->notices->openNotice());
    QTRY_VERIFY(!w->notices->openNotice());
    qApp->removeEventFilter(&shows);
    QCOMPARE(shows.mostOpen, 1);
    QCOMPARE(w->notices->counted() - counted, 3);
    QCOMPARE(w->notices->waiting(), 0);
}

void tst_Dispatch::inputReplyOutsideSyncRedrawsTheSplitGrids()
{
    const int last = Globals::getInputInfoLenght(0) - 1;
    QVERIFY(last >= 0);
    InputInfo in = Globals::getInputInfo(0, last);
    in.source = 7;
    in.ipsSplitModel = 0;
    Globals::setInputInfoItem(0, last, in);
    Globals::initStreamDecInfo(last + 1);
    StreamDecInfo dec = Globals::getStreamDecInfo(last);
    dec.splitMode = 3;
    Globals::setStreamDecInfo(last, dec);
    send(QStringLiteral("<windata,1,%1,0,0,0,0,1919,1079,0,0,0,0,0,0>").arg(last));
    WorkWinFrame *win = w->workArea->windowList(true).value(0);
    QVERIFY(win);
    const QLabel *grid = win->findChild<QLabel *>(QStringLiteral("InputName"));
    QVERIFY(grid);

    // Pixels the window's grid picture paints down column x.
    const auto paintedDown = [win, grid](int x) {
        QImage image(win->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (const QPicture *picture = grid->picture()) {
            QPainter p(&image);
            p.drawPicture(0, 0, *picture);
        }
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return n;
    };
    const CarveGrid::Lines lines = CarveGrid::lines(win->size(), 3);
    QVERIFY(!lines.xs.isEmpty());
    const int x = lines.xs.first();
    QVERIFY(paintedDown(x) < win->height() / 4);

    // The device reports the last input on its own: the windows take the split it now has.
    QVERIFY(!w->reader.course.isRunning());
    send(QStringLiteral("<webinputmain,1,0,%1,0,0,0041,1,3,7>").arg(last));
    QCOMPARE(Globals::getInputInfo(0, last).ipsSplitModel, 3);
    QVERIFY(paintedDown(x) >= win->height() / 4);
    w->workArea->setCleanAllWin(false);
}

void tst_Dispatch::windataThenWinstate()
{
    // Right and bottom are inclusive: the window is 101 x 201 wall pixels. Nothing is sent.
    send(QStringLiteral("<windata,3,2,0,0,10,20,110,220,0,0,0,0,0,0>"));
    QList<WorkWinFrame *> shown = w->workArea->windowList(true);
    QCOMPARE(shown.size(), 1);
    const WindowInfo info = shown.first()->getWindowInfo();
    QCOMPARE(info.winId, 3);
    QCOMPARE(info.inputINdex, 2);
    QCOMPARE(info.winRect, QRect(10, 20, 101, 201));
    QCOMPARE(info.splitMode, 0);

    // A line for the same number moves that window; group 7 makes it a group member.
    send(QStringLiteral("<windata,3,2,0,0,0,0,50,50,0,0,0,0,7,0>"));
    shown = w->workArea->windowList(true);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.last()->getWindowInfo().winRect, QRect(0, 0, 51, 51));
    QCOMPARE(shown.last()->getWindowInfo().splitMode, 7);
    QVERIFY(shown.last()->isWindowGroup());

    // The state reply marks the window of that number.
    send(QStringLiteral("<winstate,1,3,1>"));
    QVERIFY(shown.first()->getWindowInfo().infoState);
    send(QStringLiteral("<winstate,1,3,0>"));
    QVERIFY(!shown.first()->getWindowInfo().infoState);
}

void tst_Dispatch::inputstateSetsTheChannel()
{
    send(QStringLiteral("<inputstate,2,1>"));
    QCOMPARE(Globals::getInputInfo(0, 2).boardInfo.basic.data[7], 1);
    send(QStringLiteral("<inputstate,2,0>"));
    QCOMPARE(Globals::getInputInfo(0, 2).boardInfo.basic.data[7], 0);
}

void tst_Dispatch::webcurrensplit()
{
    // One splice wall: 1 is the monitor page, 2 the matrix page.
    QCOMPARE(Globals::spliceNumber, 1);
    send(QStringLiteral("<webcurrensplit,1,-1>"));
    QCOMPARE(w->workState, 0);
    send(QStringLiteral("<webcurrensplit,1,2>"));
    QCOMPARE(w->workState, 2);
    QCOMPARE(w->workArea->getWallInfo().workIndex, 2);
    // The splice wall stays the current one.
    QCOMPARE(Globals::currSWallIndex, 0);
}

void tst_Dispatch::severalFramesInOneText()
{
    send(QStringLiteral("<winid,1><inputstate,4,1>tail<inputstate,5,1"));
    QCOMPARE(Globals::getInputInfo(0, 4).boardInfo.basic.data[7], 1);
    QCOMPARE(Globals::getInputInfo(0, 5).boardInfo.basic.data[7], 0);
}

QTEST_MAIN(tst_Dispatch)
#include "tst_dispatch.moc"
