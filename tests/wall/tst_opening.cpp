#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/fillgeometry.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QDropEvent>
#include <QMimeData>

#include <memory>

using namespace WallTestKit;

namespace {

QList<int> openNumbers(WorkArea &area)
{
    QList<int> ids;
    for (WorkWinFrame *w : area.windowList(true))
        ids << w->getWindowInfo().winId;
    std::sort(ids.begin(), ids.end());
    return ids;
}

constexpr Qt::DropActions kActions = Qt::MoveAction | Qt::CopyAction;

// Qt hands a drop to the widget (or ancestor) that accepted the drag's entry, as in a real drag:
// an entry at `pos`, then the drop when some widget took the entry, else a leave. Whether the
// drag was taken.
bool drop(QWidget *target, const QString &format, const QString &text, QPoint pos, bool dropIt = true)
{
    QMimeData data;
    data.setData(format, "Channel");
    data.setText(text);
    QDragEnterEvent enter(pos, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted() || !dropIt) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return enter.isAccepted();
    }
    QDropEvent event(pos, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A preview tile's drag: the input's text, and the wall whose input it is.
bool dropTile(QWidget *target, int wall, const QString &text, QPoint pos)
{
    QMimeData data;
    data.setData(QStringLiteral("Input/channel"), "Channel");
    data.setData(QStringLiteral("Input/wall"), QByteArray::number(wall));
    data.setText(text);
    QDragEnterEvent enter(pos, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(pos, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

bool dragEnter(QWidget *target, const QString &format, QPoint pos = QPoint(5, 5))
{
    return drop(target, format, QString(), pos, false);
}

void setInput(int index, int source, int splitModel = 0, int board = 0)
{
    InputInfo in = Globals::getInputInfo(0, index);
    in.source = source;
    in.ipsSplitModel = splitModel;
    in.boardID = board;
    Globals::setInputInfoItem(0, index, in);
}

} // namespace

// New windows on the canvas: numbering, the pool limit, one per screen, filling the wall, drops
// onto the canvas and onto windows, and the window-list reply for a known number.
class TestOpening : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void screenCells_data();
    void screenCells();
    void customGridCells();
    void ipStreamCellAt_data();
    void ipStreamCellAt();

    void newWindowTakesTheSmallestFreeNumber();
    void requestBeyondThePoolIsTold();
    void wallWithoutInputsOpensNothing();
    void loopbackStateOfANewWindow_data();
    void loopbackStateOfANewWindow();
    void onePerScreenClosesTheOpenWindows();
    void fillOfFourSplitScreensIsBracketed();
    void fillPausesAfterEach64Windows_data();
    void fillPausesAfterEach64Windows();
    void customGridWithoutRowsOrColumnsIsRefused_data();
    void customGridWithoutRowsOrColumnsIsRefused();
    void canvasDropOpensOnePerScreenUnderThePoint_data();
    void canvasDropOpensOnePerScreenUnderThePoint();
    void canvasDropWithoutTheOpenRightIsRefused();

    void windowAcceptsTheThreeFormats();
    void inputDropSwitchesWithOneMove();
    void dropWithoutTheRightIsRefused();
    void dropOntoASwitcherTriggersIt();
    void tileOfAnotherWallIsRefused_data();
    void tileOfAnotherWallIsRefused();
    void cameraOntoANonIpInputIsRefused();
    void cameraAddress_data();
    void cameraAddress();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    WorkArea *area = nullptr;
    QList<int> pauses;

    void makeCanvas(const WallInfo &wall);
    WorkWinFrame *openWindow(int id, int input);
    // A small canvas rectangle inside the first screen.
    QRect inside() const { return area->getScreenRects().at(0).adjusted(10, 10, -10, -10); }
};

void TestOpening::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    pauses.clear();
    WorkArea::fillPause = [this](int ms) { pauses << ms; };
    makeCanvas(Globals::getWallInfo(0));
}

void TestOpening::cleanup()
{
    host.reset();
    area = nullptr;
    Commandlayer::unlockSendCommand();
    takeSent();
    root.reset();
}

void TestOpening::makeCanvas(const WallInfo &wall)
{
    Globals::setWallInfo(wall, 0);
    area = showCanvas(host, wall);
    // The main window answers every request with the input current in its tree; here none is.
    connect(area, &WorkArea::sgn_WinPar, area,
            [this](QRect rect, bool click) { area->setMy_ChWinPar(-1, -1, rect, click); });
    takeSent();
}

WorkWinFrame *TestOpening::openWindow(int id, int input)
{
    area->setSplitWinInfo(windata(id, input, QRect(0, 0, 1920, 1080)));
    takeSent();
    return windowWithId(*area, id);
}

void TestOpening::screenCells_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QRect>>("cells");
    const QRect s(10, 20, 101, 51);
    QTest::newRow("single") << 0 << QList<QRect>{s};
    QTest::newRow("left and right") << 1 << QList<QRect>{QRect(10, 20, 50, 51), QRect(60, 20, 50, 51)};
    QTest::newRow("top and bottom") << 2 << QList<QRect>{QRect(10, 20, 101, 25), QRect(10, 45, 101, 25)};
    QTest::newRow("four") << 3
                          << QList<QRect>{QRect(10, 20, 50, 25), QRect(60, 20, 50, 25), QRect(10, 45, 50, 25),
                                          QRect(60, 45, 50, 25)};
    QTest::newRow("other") << 4 << QList<QRect>{};
    QTest::newRow("negative") << -1 << QList<QRect>{};
}

void TestOpening::screenCells()
{
    QFETCH(int, mode);
    QFETCH(QList<QRect>, cells);
    QCOMPARE(FillGeometry::screenCells(QRect(10, 20, 101, 51), mode), cells);
}

void TestOpening::customGridCells()
{
    const QList<QRect> cells = FillGeometry::gridCells(QRect(0, 0, 1000, 600), 3, 3);
    QCOMPARE(cells.size(), 9);
    QCOMPARE(cells.first(), QRect(0, 0, 333, 200));
    QCOMPARE(cells.at(5), QRect(666, 200, 333, 200));
    QCOMPARE(cells.last().right(), 998); // one pixel short of the canvas' right edge
    QVERIFY(FillGeometry::gridCells(QRect(0, 0, 1000, 600), 0, 3).isEmpty());
    QVERIFY(FillGeometry::gridCells(QRect(0, 0, 1000, 600), 3, 0).isEmpty());
}

void TestOpening::ipStreamCellAt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cell");
    QTest::newRow("two across, on the line") << QSize(401, 100) << QPoint(200, 50) << 1 << 0;
    QTest::newRow("two across, right") << QSize(401, 100) << QPoint(201, 50) << 1 << 1;
    QTest::newRow("two across, right edge") << QSize(401, 100) << QPoint(400, 50) << 1 << 0;
    QTest::newRow("two down, lower") << QSize(100, 400) << QPoint(50, 300) << 2 << 1;
    QTest::newRow("four, left edge") << QSize(400, 400) << QPoint(0, 300) << 3 << 0;
    QTest::newRow("four, lower right") << QSize(400, 400) << QPoint(300, 300) << 3 << 3;
    QTest::newRow("nine, centre") << QSize(300, 300) << QPoint(150, 150) << 4 << 4;
    QTest::newRow("sixteen, last") << QSize(400, 400) << QPoint(350, 350) << 5 << 15;
    QTest::newRow("no split") << QSize(400, 400) << QPoint(350, 350) << 0 << 0;
}

void TestOpening::ipStreamCellAt()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(int, mode);
    QFETCH(int, cell);
    QCOMPARE(FillGeometry::ipStreamCellAt(size, point, mode), cell);
}

void TestOpening::newWindowTakesTheSmallestFreeNumber()
{
    for (int id : {1, 2, 4})
        openWindow(id, 0);
    QCOMPARE(area->findFreeWinIndex(1), 3);
    area->setMy_WinPar(inside(), true);
    QCOMPARE(openNumbers(*area), (QList<int>{1, 2, 3, 4}));
    const QStringList sent = takeSent();
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith("<open,3,"), qPrintable(sent.first()));
    area->setMy_WinPar(inside(), true);
    QCOMPARE(openNumbers(*area).last(), 5);
    takeSent();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkArea::setMy_ChWinPar .*-> input 8 outside"));
    ModalDriver driver;
    area->setMy_ChWinPar(8, -1, inside(), true);
    QCOMPARE(openNumbers(*area).size(), 5);
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes.at(0).text.contains(QLatin1String("nothing was sent")), qPrintable(driver.boxes.at(0).text));
}

void TestOpening::requestBeyondThePoolIsTold()
{
    for (int i = 0; i < WorkArea::kWindowCount; ++i)
        area->setMy_ChWinPar(0, -1, inside(), true);
    QCOMPARE(area->windowList(true).size(), WorkArea::kWindowCount);
    QCOMPARE(startingWith(takeSent(), "<open,").size(), WorkArea::kWindowCount);
    ModalDriver driver;
    area->setMy_ChWinPar(0, -1, inside(), true);
    QCOMPARE(area->windowList(true).size(), WorkArea::kWindowCount);
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes.at(0).text.contains(QLatin1String("no window was opened")), qPrintable(driver.boxes.at(0).text));
}

void TestOpening::wallWithoutInputsOpensNothing()
{
    Globals::setInputInfoInit(0);
    QCOMPARE(area->getDefaultChIndex(), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkArea::setMy_ChWinPar .*->.*no input"));
    ModalDriver driver;
    area->setMy_WinPar(inside(), true);
    QCOMPARE(area->windowList(true).size(), 0);
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes.at(0).text.contains(QLatin1String("no window was opened")), qPrintable(driver.boxes.at(0).text));
}

void TestOpening::loopbackStateOfANewWindow_data()
{
    QTest::addColumn<int>("loopbackInput");
    QTest::addColumn<bool>("byOperator");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("subChannel");
    QTest::addColumn<QString>("name");

    // The operator's window reads the wall's first input; a listed window its own.
    QTest::newRow("operator, own input in loopback") << 3 << true << QStringList{"<open,1,"} << -1 << "";
    QTest::newRow("operator, first input in loopback")
        << 0 << true << QStringList{"<loopback,44,1,2>", "<open,1,"} << 1 << "sub of 1";
    QTest::newRow("window list, own input in loopback")
        << 3 << false << QStringList{"<loopback,44,1,2>"} << 1 << "sub of 4";
    QTest::newRow("window list, first input in loopback") << 0 << false << QStringList{} << -1 << "";
}

void TestOpening::loopbackStateOfANewWindow()
{
    QFETCH(int, loopbackInput);
    QFETCH(bool, byOperator);
    QFETCH(QStringList, sent);
    QFETCH(int, subChannel);
    QFETCH(QString, name);
    for (int i : {0, 3}) {
        InputInfo in = Globals::getInputInfo(0, i);
        in.channel = i + 1;
        in.machineID = 2;
        in.switchChannel = 44;
        in.switchState = i == loopbackInput;
        in.subWinNames[0] = QStringLiteral("sub of %1").arg(i + 1);
        Globals::setInputInfoItem(0, i, in);
    }
    if (byOperator)
        area->setMy_ChWinPar(3, -1, inside(), true);
    else
        area->setSplitWinInfo(windata(1, 3, QRect(0, 0, 1920, 1080)));

    const QStringList out = takeSent();
    QCOMPARE(out.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i)
        QVERIFY2(out.at(i).startsWith(sent.at(i)), qPrintable(out.join(' ')));
    WorkWinFrame *w = windowWithId(*area, 1);
    QVERIFY(w);
    QCOMPARE(w->getWindowInfo().inputINdex, 3);
    QCOMPARE(w->getWindowInfo().subChannel, subChannel);
    // Where the loopback applies, the window shows sub-window name 1 of the record it read.
    if (subChannel == 1)
        QCOMPARE(w->findChild<QLabel *>("InputName")->text(), name);
}

void TestOpening::onePerScreenClosesTheOpenWindows()
{
    openWindow(7, 1);
    area->setMy_ScreenWinPar();
    QCOMPARE(openNumbers(*area), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    const WindowInfo last = windowWithId(*area, 8)->getWindowInfo();
    QCOMPARE(last.winRect, QRect(3 * kScreenW, kScreenH, kScreenW, kScreenH));
    QCOMPARE(startingWith(takeSent(), "<open,").size(), 8);
}

void TestOpening::fillOfFourSplitScreensIsBracketed()
{
    WallInfo wall = makeWall(0, 4, 2);
    for (ScreenInfo &s : wall.screenList)
        s.screenParamA = 3;
    makeCanvas(wall);
    openWindow(1, 0);
    area->setMy_SplitWinPar();
    const QStringList sent = takeSent();
    QVERIFY(sent.size() >= 4);
    QCOMPARE(sent.first(), QString("<intercept,1>"));
    QCOMPARE(sent.last(), QString("<intercept,0>"));
    QCOMPARE(sent.count("<rset,0>"), 1);
    const int rset = sent.indexOf("<rset,0>");
    QCOMPARE(startingWith(sent, "<open,").size(), 32);
    for (int i = 0; i < sent.size(); ++i)
        if (sent.at(i).startsWith("<open,"))
            QVERIFY(i > rset && i < sent.size() - 1);
    QCOMPARE(area->windowList(true).size(), 32);
    QCOMPARE(windowWithId(*area, 2)->getWindowInfo().winRect, QRect(960, 0, 960, 540));
    QVERIFY(pauses.isEmpty());
}

void TestOpening::fillPausesAfterEach64Windows_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("modes"); // of the first screens; the rest are four-split
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("pauseCount");
    QTest::newRow("20 four-split screens") << 5 << 4 << QList<int>{} << 80 << 1;
    QTest::newRow("first two screens without windows") << 2 << 2 << QList<int>{7, 7} << 8 << 2;
}

void TestOpening::fillPausesAfterEach64Windows()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, modes);
    QFETCH(int, windows);
    QFETCH(int, pauseCount);
    WallInfo wall = makeWall(0, columns, rows);
    for (int k = 0; k < wall.screenList.size(); ++k)
        wall.screenList[k].screenParamA = modes.value(k, 3);
    makeCanvas(wall);
    area->setMy_SplitWinPar();
    QCOMPARE(area->windowList(true).size(), windows);
    QCOMPARE(pauses.size(), pauseCount);
    QCOMPARE(pauses.first(), WorkArea::kFillPauseMs);
}

void TestOpening::customGridWithoutRowsOrColumnsIsRefused_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("pauseCount");
    QTest::newRow("3 x 3") << 3 << 3 << 9 << 0;
    QTest::newRow("8 x 9, a pause after the 64th") << 8 << 9 << 72 << 1;
    QTest::newRow("no rows") << 0 << 3 << 0 << 0;
    QTest::newRow("no columns") << 2 << 0 << 0 << 0;
    QTest::newRow("negative") << -1 << 2 << 0 << 0;
}

void TestOpening::customGridWithoutRowsOrColumnsIsRefused()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, windows);
    QFETCH(int, pauseCount);
    WallInfo wall = makeWall(0, 4, 2);
    wall.wallFlagA = true;
    wall.wallParamD = rows;
    wall.wallParamE = columns;
    makeCanvas(wall);
    if (windows == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkArea::setMy_SplitWinPar .*->.*refused"));
    area->setMy_SplitWinPar();
    QCOMPARE(area->windowList(true).size(), windows);
    const QStringList sent = takeSent();
    QCOMPARE(sent.first(), QString("<intercept,1>"));
    QCOMPARE(sent.last(), QString("<intercept,0>"));
    QCOMPARE(startingWith(sent, "<open,").size(), windows);
    QCOMPARE(pauses.size(), pauseCount);
}

void TestOpening::canvasDropOpensOnePerScreenUnderThePoint_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("onBorder");
    QTest::addColumn<int>("windows");
    QTest::newRow("inside one screen") << "Input/channel" << false << 1;
    QTest::newRow("on the border of two") << "Input/channel" << true << -1;
    QTest::newRow("other format") << "IPStream/rtsp" << false << 0;
}

void TestOpening::canvasDropOpensOnePerScreenUnderThePoint()
{
    QFETCH(QString, format);
    QFETCH(bool, onBorder);
    QFETCH(int, windows);
    const QVector<QRect> screens = area->getScreenRects();
    const QRect first = screens.at(0);
    QPoint point = first.center();
    if (onBorder) {
        // Every screen whose rectangle holds the point, edges included, gets a window.
        point = QPoint(screens.at(1).left(), first.center().y());
        windows = 0;
        for (const QRect &s : screens)
            windows += s.contains(point) ? 1 : 0;
        QVERIFY(windows >= 1);
    }
    QCOMPARE(dragEnter(area, format), format == "Input/channel");
    drop(area, format, "5_-1_2", point);
    const QList<WorkWinFrame *> open = area->windowList(true);
    QCOMPARE(open.size(), windows);
    for (WorkWinFrame *w : open)
        QCOMPARE(w->getWindowInfo().inputINdex, 5);
    if (windows > 0) {
        const QRect expected(onBorder ? kScreenW : 0, 0, kScreenW, kScreenH);
        QCOMPARE(windowWithId(*area, windows)->getWindowInfo().winRect, expected);
    }
    QCOMPARE(startingWith(takeSent(), "<open,").size(), windows);
}

void TestOpening::canvasDropWithoutTheOpenRightIsRefused()
{
    setOperator([](WallPermission &r) { r.OpenWin = false; });
    ModalDriver driver;
    drop(area, "Input/channel", "5_-1_2", area->getScreenRects().at(0).center());
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text, QString("I'm sorry you do not have the function of operating authority!"));
    QCOMPARE(area->windowList(true).size(), 0);
    QVERIFY(takeSent().isEmpty());
}

void TestOpening::windowAcceptsTheThreeFormats()
{
    WorkWinFrame *w = openWindow(1, 0);
    for (const char *format : {"Input/channel", "Input/preview", "IPStream/rtsp"})
        QVERIFY2(dragEnter(w, format), format);
    QVERIFY(!dragEnter(w, "text/plain"));
    WindowInfo cbd = w->getWindowInfo();
    cbd.cbdState = true;
    w->setWindowInfo(cbd);
    QVERIFY(!dragEnter(w, "Input/channel"));
    QVERIFY(!drop(w, "Input/channel", "5_-1_2", QPoint(5, 5)));
    QCOMPARE(area->windowList(true).size(), 1);
    QVERIFY(takeSent().isEmpty());
}

void TestOpening::inputDropSwitchesWithOneMove()
{
    WorkWinFrame *w = openWindow(1, 1);
    QVERIFY(drop(w, "Input/channel", "5_-1_2", QPoint(5, 5)));
    QCOMPARE(w->getWindowInfo().inputINdex, 5);
    QCOMPARE(w->getWindowInfo().subChannel, -1);
    const QStringList sent = takeSent();
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith("<move,1,"), qPrintable(sent.first()));

    // The wall has eight inputs: number 8 names none.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkWinStyle::dropEvent -> input 8 outside"));
    ModalDriver driver;
    drop(w, "Input/channel", "8_-1_2", QPoint(5, 5));
    QCOMPARE(w->getWindowInfo().inputINdex, 5);
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(driver.boxes.size(), 1);
}

void TestOpening::dropWithoutTheRightIsRefused()
{
    WorkWinFrame *w = openWindow(1, 1);
    WindowInfo switcher = w->getWindowInfo();
    setOperator([](WallPermission &r) { r.SwitchSource = false; });
    for (bool isSwitcher : {false, true}) {
        switcher.switcherState = isSwitcher;
        w->setWindowInfo(switcher);
        ModalDriver driver;
        drop(w, "Input/channel", "5_-1_2", QPoint(5, 5));
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first().text, QString("I'm sorry you do not have the function of operating authority!"));
        QCOMPARE(w->getWindowInfo().inputINdex, 1);
        QCOMPARE(area->windowList(true).size(), 1);
        QVERIFY(takeSent().isEmpty());
    }
}

void TestOpening::dropOntoASwitcherTriggersIt()
{
    WorkWinFrame *w = openWindow(3, 1);
    WindowInfo info = w->getWindowInfo();
    info.switcherState = true;
    w->setWindowInfo(info);
    drop(w, "Input/channel", "6_-1_0", QPoint(5, 5));
    QCOMPARE(takeSent(), QStringList{"<switcher,trigger,3,6>"});
    QCOMPARE(w->getWindowInfo().inputINdex, 1);
    drop(w, "IPStream/rtsp", "cam`rtsp://127.0.0.1/a", QPoint(5, 5));
    QCOMPARE(takeSent(), QStringList{"<switcher,trigger,3,0>"});
}

void TestOpening::tileOfAnotherWallIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("wall");
    QTest::addColumn<QString>("sent"); // the start of the one command sent, or none
    QTest::newRow("free screen, this wall") << "screen" << 0 << "<open,1,5,";
    QTest::newRow("free screen, another wall") << "screen" << 1 << "";
    QTest::newRow("window, this wall") << "window" << 0 << "<move,1,5,";
    QTest::newRow("window, another wall") << "window" << 1 << "";
    QTest::newRow("switcher, this wall") << "switcher" << 0 << "<switcher,trigger,1,5>";
    QTest::newRow("switcher, another wall") << "switcher" << 1 << "";
}

void TestOpening::tileOfAnotherWallIsRefused()
{
    QFETCH(QString, target);
    QFETCH(int, wall);
    QFETCH(QString, sent);
    // The canvas shows wall 0; a tile's drag names the wall of its input.
    QCOMPARE(currSWallIndex, 0);
    WorkWinFrame *w = nullptr;
    if (target != QLatin1String("screen")) {
        w = openWindow(1, 1);
        WindowInfo info = w->getWindowInfo();
        info.switcherState = target == QLatin1String("switcher");
        w->setWindowInfo(info);
    }
    ModalDriver driver;
    if (wall != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DropWall::allows -> input of wall 1 dropped on wall 0"));
    QVERIFY(w ? dropTile(w, wall, "5_-1_", QPoint(5, 5)) : dropTile(area, wall, "5_-1_", inside().center()));
    const QStringList commands = takeSent();
    if (sent.isEmpty()) {
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first().text, QString("The input dragged is not on the video wall shown."));
        QVERIFY(commands.isEmpty());
        QCOMPARE(area->windowList(true).size(), w ? 1 : 0);
        if (w)
            QCOMPARE(w->getWindowInfo().inputINdex, 1);
    } else {
        QCOMPARE(driver.boxes.size(), 0);
        QCOMPARE(commands.size(), 1);
        QVERIFY2(commands.first().startsWith(sent), qPrintable(commands.first()));
    }
}

void TestOpening::cameraOntoANonIpInputIsRefused()
{
    WorkWinFrame *w = openWindow(1, 2);
    ModalDriver driver;
    drop(w, "IPStream/rtsp", "cam`rtsp://127.0.0.1:8554/a", QPoint(5, 5));
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text, QString("Invalid input source!"));
    QVERIFY(takeSent().isEmpty());
}

void TestOpening::cameraAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "rtsp://127.0.0.1:8554/cam" << true;
    QTest::newRow("with credentials") << "rtsp://admin:pa%24s@127.0.0.1:8554/cam?x=1" << true;
    QTest::newRow("comma") << "rtsp://127.0.0.1/a,b" << false;
    QTest::newRow("less than") << "rtsp://127.0.0.1/<a" << false;
    QTest::newRow("greater than") << "rtsp://127.0.0.1/a>" << false;
    QTest::newRow("not rtsp") << "http://127.0.0.1/cam" << false;
    QTest::newRow("empty") << "" << false;
}

void TestOpening::cameraAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    setInput(3, 7, 1, 9);
    Globals::initStreamDecInfo(8);
    WorkWinFrame *w = openWindow(1, 3);
    w->resize(401, 200);
    const IPCStreamInfo before = Globals::getIPCStreamInfo(3, 1);
    QSignalSpy redraw(w, &WorkWinFrame::sgnWorkAreaUpdate);
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("->.*camera address refused"));
    ModalDriver driver;
    drop(w, "IPStream/rtsp", "Gate`" + address, QPoint(300, 100));
    const QStringList sent = takeSent();
    // A refused address is told.
    QCOMPARE(driver.boxes.size(), valid ? 0 : 1);
    if (valid) {
        QCOMPARE(sent, QStringList{"<config,board,input,9,url,1," + address + ">"});
        QCOMPARE(Globals::getIPCStreamInfo(3, 1).url, address);
        QCOMPARE(Globals::getIPCStreamInfo(3, 1).streamName, QString("Gate"));
        QCOMPARE(redraw.size(), 1);
        QCOMPARE(redraw.first().first().toInt(), 3);
    } else {
        QVERIFY(sent.isEmpty());
        QVERIFY(Globals::getIPCStreamInfo(3, 1) == before);
        QCOMPARE(redraw.size(), 0);
    }
    QCOMPARE(w->getWindowInfo().inputINdex, 3);
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
