#include <QAbstractButton>
#include <QMessageBox>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "app/appproject.h"
#include "model/globals.h"
#include "tests/app/shownwindow.h"
#include "tests/support/echoboards.h"
#include "tests/support/rtsppeer.h"
#include "video/cffmpegplayer.h"
#include "video/cffmpegvideodecoder.h"
#include "video/cffmpegvideorender.h"
#include "video/echopreview.h"
#include "video/yzkimageplayer.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"
#include "wall/workwin.h"

// The live preview of the main window against GStreamer's RTSP server on loopback: the Echo and
// Preview switches, the pictures in the canvas windows and tiles of their input, the tiles'
// places, and the readers following the boards when the device's configuration ends.
class TestMainPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void echoShowsTheWindowsInput();
    void tilesSitInInputOrder();
    void tilesWaitForADecodableStream();
    void switchesShowOnlyWithLivePreview_data();
    void switchesShowOnlyWithLivePreview();
    void switchesStartAndStopTheReaders();
    void userPanelReplyMovesReadersToNewBoards();

private:
    RtspPeer peer;
};

namespace {

// A program folder whose wall 0 has live preview (or not) and the given boards.
std::function<void(const TempProgramRoot &)> previewWall(int screenParam, const QList<PrevEchoInfo> &boards,
                                                         QList<int> inputsOff = {})
{
    return [=](const TempProgramRoot &root) {
        QDir().mkpath(root.filePath(QStringLiteral("AppInfo")));
        AppSettings::loadStartupSettings();
        Globals::setGlobalsInfoInit(true, false);
        Globals::workinfo[0].screenParam = screenParam;
        for (int i : inputsOff)
            Globals::wallInputList[0].inputs[i].state = false;
        Globals::saveWorkInfo();
        EchoBoards::use(boards);
        Globals::savePrevEchoInfo();
    };
}

QAbstractButton *button(Appproject &w, const char *name)
{
    return w.findChild<QAbstractButton *>(QLatin1String(name));
}

bool threadsEnded(EchoPreview *echo)
{
    for (CFFmpegPlayer *r : echo->readers())
        if (r->isRunning() || r->videoDecoder()->isRunning())
            return false;
    return true;
}

// A live window's picture is not black.
bool showsPicture(WorkWin *win)
{
    if (!win->player() || !win->player()->hasPicture())
        return false;
    const QImage grab = win->player()->grabFramebuffer();
    const QRgb c = grab.pixel(grab.width() / 2, grab.height() / 2);
    return qRed(c) + qGreen(c) + qBlue(c) > 60;
}

} // namespace

void TestMainPreview::initTestCase()
{
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
}

void TestMainPreview::echoShowsTheWindowsInput()
{
    ShownWindow s(1, previewWall(1, {EchoBoards::board(peer.hostPort(), 0, {{5, -1, 7, 9}})}));
    Appproject &w = s.w();
    auto *area = w.findChild<WorkArea *>();
    QVERIFY(area);
    area->setMy_DataWinPar(QRect(0, 0, 1920, 1080), 1, 5, 0, false);
    area->setMy_DataWinPar(QRect(1920, 0, 1920, 1080), 2, 6, 0, false);
    QList<WorkWin *> live;
    for (WorkWinFrame *f : area->windowList(true))
        if (auto *win = qobject_cast<WorkWin *>(f))
            live << win;
    QCOMPARE(live.size(), 2);
    WorkWin *of5 = live[0]->getWindowInfo().inputINdex == 5 ? live[0] : live[1];
    WorkWin *of6 = of5 == live[0] ? live[1] : live[0];

    EchoPreview *echo = w.echoReaders();
    QVERIFY(echo);
    QCOMPARE(echo->readers().size(), 4);
    QCOMPARE(echo->playingCount(), 0);
    button(w, "btnEcho")->click();
    QVERIFY(button(w, "btnEcho")->isChecked());
    QCOMPARE(echo->playingCount(), 1); // only sub-channel 0 is enabled
    QCOMPARE(echo->readers().at(0)->url(), peer.url(QStringLiteral("/mjpg0")));
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(of5), 20000);
    QVERIFY(!of6->player() || !of6->player()->hasPicture());
    // Echo alone: the tiles get nothing.
    for (YZKSignalPreview *tile : w.signalPreviewTiles())
        QVERIFY(!tile->hasFrame());

    QString shot = qEnvironmentVariable("WALL_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        w.grab().save(shot + QStringLiteral("/echo-window.png"));

    button(w, "btnEcho")->click();
    QCOMPARE(echo->playingCount(), 0);
    QVERIFY(threadsEnded(echo));
    QVERIFY(!of5->player() || !of5->player()->hasPicture());
    w.close();
}

void TestMainPreview::tilesSitInInputOrder()
{
    ShownWindow s(1, previewWall(1, {EchoBoards::board(peer.hostPort(), 0, {{0, 3, 7, -1}})}, {2, 5}));
    Appproject &w = s.w();
    const QList<YZKSignalPreview *> &tiles = w.signalPreviewTiles();
    QCOMPARE(tiles.size(), 144);
    const int inputs = Globals::getInputInfoLenght(0);
    QVERIFY(inputs >= 8);
    int y = 0;
    for (int i = 0; i < inputs; ++i) {
        if (i == 2 || i == 5) {
            QVERIFY(tiles[i]->isHidden());
            continue;
        }
        QVERIFY(!tiles[i]->isHidden());
        QCOMPARE(tiles[i]->geometry(), QRect(0, y, 200, 120));
        QCOMPARE(tiles[i]->name(), Globals::getInputInfo(0, i).name);
        QCOMPARE(tiles[i]->channel(), Globals::getInputInfo(0, i).index);
        y += 124;
    }
    auto *contents = w.findChild<QWidget *>(QStringLiteral("scrollAreaContents"));
    QCOMPARE(contents->minimumHeight(), y);
    for (int i = inputs; i < tiles.size(); ++i)
        QVERIFY(tiles[i]->isHidden());

    // The preview page shown, Preview on: the tiles of inputs 0 and 3 (at 0 and 248) show
    // pictures; the one of input 7 (at 620) is below the visible band and gets none.
    button(w, "btnSplicePreview")->click();
    auto *page = w.findChild<QScrollArea *>(QStringLiteral("signalPreview"));
    QTRY_VERIFY(page->isVisible());
    QVERIFY2(page->height() > 250 && page->height() < 620, qPrintable(QString::number(page->height())));
    // The pictures of input 7 come with those of inputs 0 and 3, cut from the same stream, and
    // each is handed to its tile before a receiver connected after the window hears of it.
    QSet<int> pictured;
    QObject listener;
    connect(w.echoReaders(), &EchoPreview::cellPicture, &listener,
            [&pictured](const CellPicture &, int, int, int input) { pictured.insert(input); });
    button(w, "btnPreview")->click();
    QVERIFY(button(w, "btnPreview")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(tiles[0]->hasFrame() && tiles[3]->hasFrame(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(pictured.contains(7), 20000);
    QVERIFY(!tiles[7]->hasFrame());
    QVERIFY(!tiles[1]->hasFrame());
    // Input 3 sits in cell 1: the green quadrant (the first pictures may still be black).
    auto centre = [&] {
        const QImage grab = tiles[3]->player()->grabFramebuffer();
        return grab.pixel(grab.width() / 2, grab.height() / 2);
    };
    QTRY_VERIFY_WITH_TIMEOUT(qGreen(centre()) > 150 && qRed(centre()) < 80, 20000);
    QString shot = qEnvironmentVariable("WALL_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        w.grab().save(shot + QStringLiteral("/preview-tiles.png"));
    button(w, "btnPreview")->click();
    QVERIFY(threadsEnded(w.echoReaders()));
    QVERIFY(!tiles[0]->hasFrame());
    w.close();
}

// A board whose stream opens but cannot be decoded: its reader keeps reopening it, and the tiles
// keep their no-frame look with no message to the operator. Once the stream decodes, the tiles
// show it without anyone touching a switch.
void TestMainPreview::tilesWaitForADecodableStream()
{
    RtspPeer board;
    QVERIFY2(board.startUndecodable(RtspPeer::Undecodable::BadConfig), qPrintable(board.errorText()));
    ShownWindow s(1, previewWall(1, {EchoBoards::board(board.hostPort(), 0, {{0, 1, -1, -1}})}));
    Appproject &w = s.w();
    const QList<YZKSignalPreview *> &tiles = w.signalPreviewTiles();
    button(w, "btnSplicePreview")->click();
    QTRY_VERIFY(w.findChild<QScrollArea *>(QStringLiteral("signalPreview"))->isVisible());
    button(w, "btnPreview")->click();
    CFFmpegPlayer *reader = w.echoReaders()->readers().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(reader->decoderFailures() >= 2, 20000);
    QVERIFY(reader->isPlaying());
    QVERIFY(!tiles[0]->hasFrame());
    QVERIFY(!tiles[1]->hasFrame());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!(qobject_cast<QMessageBox *>(top) && top->isVisible()), qPrintable(top->objectName()));

    QVERIFY(board.makeDecodable());
    QTRY_VERIFY_WITH_TIMEOUT(tiles[0]->hasFrame() && tiles[1]->hasFrame(), 20000);
    button(w, "btnPreview")->click();
    QVERIFY(threadsEnded(w.echoReaders()));
    w.close();
}

void TestMainPreview::switchesShowOnlyWithLivePreview_data()
{
    QTest::addColumn<int>("screenParam");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("tiles");
    QTest::newRow("live preview") << 1 << true << 144;
    QTest::newRow("none") << 0 << false << 0;
}

void TestMainPreview::switchesShowOnlyWithLivePreview()
{
    QFETCH(int, screenParam);
    QFETCH(bool, shown);
    QFETCH(int, tiles);
    ShownWindow s(1, previewWall(screenParam, {EchoBoards::board(peer.hostPort(), 0, {{5}})}));
    Appproject &w = s.w();
    QCOMPARE(!w.findChild<QWidget *>(QStringLiteral("groupBoxEchoPreview"))->isHidden(), shown);
    QCOMPARE(!button(w, "btnPrevEchoConfig")->isHidden(), shown);
    QVERIFY(button(w, "btnEcho")->isCheckable());
    QVERIFY(button(w, "btnPreview")->isCheckable());
    QCOMPARE(w.signalPreviewTiles().size(), tiles);
    w.close();
}

void TestMainPreview::switchesStartAndStopTheReaders()
{
    ShownWindow s(1, previewWall(1, {EchoBoards::board(peer.hostPort(), 0, {{5}, {6}, {}, {7}})}));
    Appproject &w = s.w();
    EchoPreview *echo = w.echoReaders();
    w.launcherRun = [](QDialog *) { return 0; };

    button(w, "btnPreview")->click(); // preview and echo on
    QCOMPARE(echo->playingCount(), 3);
    w.on_btnEcho_clicked(false); // echo off, preview stays: readers keep playing
    QCOMPARE(echo->playingCount(), 3);
    button(w, "btnPreview")->click(); // preview off: every reader stops, even with echo on before
    QCOMPARE(echo->playingCount(), 0);
    QVERIFY(threadsEnded(echo));

    button(w, "btnEcho")->click();
    QCOMPARE(echo->playingCount(), 3);
    // The board dialog's button stops everything and unchecks both switches.
    w.on_btnPrevEchoConfig_clicked();
    QVERIFY(!button(w, "btnEcho")->isChecked());
    QVERIFY(!button(w, "btnPreview")->isChecked());
    QCOMPARE(echo->playingCount(), 0);
    QVERIFY(threadsEnded(echo));
    w.close();
}

void TestMainPreview::userPanelReplyMovesReadersToNewBoards()
{
    RtspPeer second;
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    ShownWindow s(1, previewWall(1, {EchoBoards::board(peer.hostPort(), 0, {{5}})}));
    Appproject &w = s.w();
    EchoPreview *echo = w.echoReaders();
    button(w, "btnEcho")->click();
    QCOMPARE(echo->readers().at(0)->url(), peer.url(QStringLiteral("/mjpg0")));
    QTRY_VERIFY_WITH_TIMEOUT(echo->readers().at(0)->openCount() == 1, 20000);
    CFFmpegPlayer *old = echo->readers().at(0);

    // The device's board replies changed the list: one more board, the first one moved.
    EchoBoards::use({EchoBoards::board(second.hostPort(), 0, {{5}}), EchoBoards::board(peer.hostPort(), 1, {{}, {8}})});
    w.slotsCcsmRecvStrMsg(QStringLiteral("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>"));
    QCOMPARE(echo->readers().size(), 8);
    QCOMPARE(echo->readers().at(0), old); // readers are kept, joined and prepared anew
    QCOMPARE(old->url(), second.url(QStringLiteral("/mjpg0")));
    QCOMPARE(echo->readers().at(5)->url(), peer.url(QStringLiteral("/mjpg1")));
    QCOMPARE(echo->playingCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(old->openCount() == 2, 20000);

    // An unchanged list leaves the readers alone: a reader made to follow the boards is stopped
    // and joined before the reply's handling returns, and its thread would have ended.
    QSignalSpy ended(old, &QThread::finished);
    QSignalSpy started(old, &QThread::started);
    w.slotsCcsmRecvStrMsg(QStringLiteral("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>"));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(started.count(), 0);
    QVERIFY(old->isRunning());
    QCOMPARE(old->openCount(), 2);
    w.close();
    QVERIFY(threadsEnded(echo));
}

QTEST_MAIN(TestMainPreview)
#include "tst_mainpreview.moc"
