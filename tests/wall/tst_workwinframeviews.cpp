/*
 * Drives one canvas window through its context menu, direct calls and repaints, then checks the
 * commands queued for the processor, the stored input and decoder records, and what the name label
 * or the player shows. init() builds a new store, canvas and window for every test row and
 * cleanup() takes them down. takeSent() empties the shared command queue, so tests drain it before
 * the step they measure. ModalDriver picks menu entries by their text, because an open menu would
 * otherwise wait for a user.
 */
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "matrix/cfgmonitorcontext.h"
#include "tests/support/tempprogramroot.h"
#include "tests/support/yuvframes.h"
#include "tests/wall/walltestkit.h"
#include "video/yzkimageplayer.h"
#include "wall/workarea.h"
#include "wall/workwin.h"
#include "wall/workwinstyle.h"

#include <QPicture>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

using namespace WallTestKit;

// The IP-stream views of a canvas window (grid picture, full-window swap), its live preview,
// its preview flag and the LED frame of its rectangle, on a 4 x 2 wall with live windows.
// Input 3 is an IP-stream input on board 4 whose sixteen slots hold cameras cam0 .. cam15.
class TestWorkWinViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fullWinThenNoFull_data();
    void fullWinThenNoFull();
    void fullWinOnAGridLineEnlargesNothing();
    void noFullWithoutFullWinDoesNothing();
    void swapNeedsTheInputsOwnDecoderRecord_data();
    void swapNeedsTheInputsOwnDecoderRecord();
    void noFullRefusesASlotPastTheSixteen();
    void pressSubAtTheWindowsWidth_data();
    void pressSubAtTheWindowsWidth();
    void gridIsDrawnIntoTheNameLabel();
    void paintRedrawsAfterTheSplitModelChanged();
    void liveImageOfAnotherInputIsIgnored();
    void liveFrameOfItsInputIsShown();
    void clearSignalFrame_data();
    void clearSignalFrame();
    void previewItemSwitchesTheFlag();
    void ledFrameOfTheWindowsInput();
    void windowSizeDialogSendsEachSetting();

private:
    static constexpr int kIpInput = 3;
    // The contrast to input 3: it has another source value, so the split update must leave its
    // window's name alone.
    static constexpr int kPlainInput = 2;

    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    // area and win point into what host keeps alive and are not owned here.
    WorkArea *area = nullptr;
    WorkWinFrame *win = nullptr;

    WorkWinFrame *open(int id, int input, QRect wallRect, bool live = true);
    void setSplit(int mode);
    static QString camera(int k) { return QStringLiteral("rtsp://127.0.0.1:8554/cam%1").arg(k); }
    static void compareSlot(int slot, int camera, int fromSub, int savedSplit);
    static void rightPress(WorkWinFrame *w, QPoint at);
    static QLabel *nameLabel(WorkWinFrame *w) { return namedChild<QLabel>(w, "InputName"); }
};

// The order follows what depends on what: store, wall, inputs, decoder records, then the canvas. A
// check that fails here makes Qt Test skip the test function for that row.
void TestWorkWinViews::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    WallInfo wall = makeWall(0, 4, 2);
    wall.screenParam = 1; // windows with a live view
    Globals::setWallInfo(wall, 0);

    InputInfo ip = Globals::getInputInfo(0, kIpInput);
    QCOMPARE(ip.index, kIpInput);
    ip.source = 7;
    ip.boardID = 4;
    ip.name = QStringLiteral("Decoder");
    // Model 5 is the 4 x 4 grid, the one with a cell for each of the sixteen slots.
    ip.ipsSplitModel = 5;
    Globals::setInputInfoItem(0, kIpInput, ip);
    InputInfo plain = Globals::getInputInfo(0, kPlainInput);
    plain.source = 5;
    plain.machineID = 1;
    plain.boardID = 2;
    Globals::setInputInfoItem(0, kPlainInput, plain);

    // The records are made after the input has its split model, because they take it over: the
    // check further down finds the 5 in the record's splitMode.
    Globals::initStreamDecInfo(Globals::getInputInfoLenght(0));
    for (int k = 0; k < StreamDecInfo::SlotCount; ++k) {
        IPCStreamInfo slot = Globals::getIPCStreamInfo(kIpInput, k);
        slot.url = camera(k);
        slot.streamName = QStringLiteral("cam%1").arg(k);
        Globals::setIPCStreamInfo(kIpInput, k, slot);
    }
    QCOMPARE(Globals::getStreamDecInfo(kIpInput).splitMode, 5);

    area = showCanvas(host, wall);
    // Half the wall: drawn 493 x 369 at the canvas' wall origin.
    win = open(1, kIpInput, QRect(0, 0, 3840, 2160));
    QVERIFY(qobject_cast<WorkWin *>(win));
    // Drops whatever building the canvas queued, so a test sees only its own commands.
    takeSent();
}

void TestWorkWinViews::cleanup()
{
    // The widgets go before the program root they were built on.
    host.reset();
    area = nullptr;
    win = nullptr;
    takeSent();
    // This setting is global and outlives the fixture, so the test that turns it on must not pass
    // it to the next.
    Globals::setPreviewBox(false);
    root.reset();
}

// Opens a window over wallRect, given in wall pixels. The flag is handed on inverted; with live
// false the window is a WorkWinStyle instead of a WorkWin.
WorkWinFrame *TestWorkWinViews::open(int id, int input, QRect wallRect, bool live)
{
    // The live windows come first in the canvas' pool.
    return openPoolWindow(area, id, input, wallRect, true, !live);
}

// The split model is held twice, in the input and in its decoder record, and both must agree. The
// window is not told; it finds out at its next repaint.
void TestWorkWinViews::setSplit(int mode)
{
    InputInfo ip = Globals::getInputInfo(0, kIpInput);
    ip.ipsSplitModel = mode;
    Globals::setInputInfoItem(0, kIpInput, ip);
    StreamDecInfo decoder = Globals::getStreamDecInfo(kIpInput);
    decoder.splitMode = mode;
    Globals::setStreamDecInfo(kIpInput, decoder);
}

// Checks one slot of input 3. streamParamA is the slot an enlarged stream came from, -1 for none,
// and streamParamB the split model to return to: after slot 11 of the 4 x 4 grid is enlarged, slot
// 0 holds 11 and 5. A failed check leaves only this helper, so the calling test runs on, though it
// counts as failed.
void TestWorkWinViews::compareSlot(int slot, int cam, int fromSub, int savedSplit)
{
    const IPCStreamInfo s = Globals::getIPCStreamInfo(kIpInput, slot);
    QCOMPARE(s.url, camera(cam));
    QCOMPARE(s.streamName, QStringLiteral("cam%1").arg(cam));
    QCOMPARE(s.streamParamA, fromSub);
    QCOMPARE(s.streamParamB, savedSplit);
}

// Full Win takes the cell from the last right press, so this has to come before the menu or the
// direct call.
void TestWorkWinViews::rightPress(WorkWinFrame *w, QPoint at)
{
    mouse(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
}

// The slot is row * across + column: row 2, column 3 of a grid 4 across gives 2 * 4 + 3 = 11.
void TestWorkWinViews::fullWinThenNoFull_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("live");

    QTest::newRow("4 x 4, row 2 column 3") << 5 << 4 << 4 << 2 << 3 << 11 << true;
    QTest::newRow("2 x 2, lower left") << 3 << 2 << 2 << 1 << 0 << 2 << true;
    QTest::newRow("side by side, right") << 1 << 2 << 1 << 0 << 1 << 1 << true;
    QTest::newRow("stacked, lower") << 2 << 1 << 2 << 1 << 0 << 1 << true;
    QTest::newRow("3 x 3 centre, window without live view") << 4 << 3 << 3 << 1 << 1 << 4 << false;
    // Nothing has to trade places here, yet slot 0 must still note its origin 0 and model 5, or No
    // Full would have nothing to go by.
    QTest::newRow("slot 0 itself") << 5 << 4 << 4 << 0 << 0 << 0 << true;
}

void TestWorkWinViews::fullWinThenNoFull()
{
    QFETCH(int, mode);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, slot);
    QFETCH(bool, live);

    setSplit(mode);
    WorkWinFrame *w = live ? win : open(2, kIpInput, QRect(3840, 0, 3840, 2160), false);
    QVERIFY(w);
    QCOMPARE(qobject_cast<WorkWinStyle *>(w) != nullptr, !live);
    takeSent();
    // The press goes to the middle of the cell, clear of the grid lines. A 493 x 369 window in 4 x
    // 4 has cells of 123 x 92, so row 2, column 3 is pressed at (430, 230).
    const int cw = w->width() / across;
    const int ch = w->height() / down;
    rightPress(w, QPoint(column * cw + cw / 2, row * ch + ch / 2));

    ModalDriver driver;
    driver.menuChoice = QStringLiteral("Full Win");
    w->showRightMenu();
    // The camera's address goes to slot 0 first and the switch to a single picture follows; the
    // comparison holds that order.
    QCOMPARE(takeSent(), (QStringList{QStringLiteral("<config,board,input,4,url,0,%1>").arg(camera(slot)),
                                      QStringLiteral("<config,board,input,3,split,0>")}));
    // The two slots have traded cameras, and only slot 0 carries the way back.
    compareSlot(0, slot, slot, mode);
    if (slot != 0)
        compareSlot(slot, 0, -1, 0);
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, 0);
    QCOMPARE(Globals::getStreamDecInfo(kIpInput).splitMode, 0);
    QVERIFY(!nameLabel(w)->picture(Qt::ReturnByValue).isNull());

    // The menu stays shut through the hold-off.
    QVERIFY(!w->isMenuEnabled());
    QVERIFY(w->menuDelayTimer()->isActive());
    // The interval is in milliseconds. The test calls the timer's slot by hand further down
    // instead of waiting 1.8 seconds.
    QCOMPARE(w->menuDelayTimer()->interval(), 1800);
    // The list still holds the first menu's entries; only when cleared does an empty list prove
    // that no second menu opened.
    driver.menuTexts.clear();
    driver.menuChoice = QStringLiteral("No Full");
    w->showRightMenu();
    QVERIFY(driver.menuTexts.isEmpty());
    QVERIFY(takeSent().isEmpty());

    w->slotRightMenuDelayShow(); // the hold-off ends
    w->showRightMenu();
    QCOMPARE(takeSent(), (QStringList{QStringLiteral("<config,board,input,4,url,0,%1>").arg(camera(0)),
                                      QStringLiteral("<config,board,input,3,split,%1>").arg(mode)}));
    // The slot the stream came from keeps the split model it returned to.
    compareSlot(slot, slot, -1, mode);
    if (slot != 0)
        compareSlot(0, 0, -1, 0);
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, mode);
    QCOMPARE(Globals::getStreamDecInfo(kIpInput).splitMode, mode);
    QVERIFY(!w->isMenuEnabled());
}

// In a 2 x 2 grid, half the width is the line between the columns. Such a press is told apart from
// one in cell 0, which would have stored a way back in slot 0.
void TestWorkWinViews::fullWinOnAGridLineEnlargesNothing()
{
    setSplit(3);
    rightPress(win, QPoint(win->width() / 2, win->height() / 4));
    win->setIPStreamFullWin();
    QVERIFY(takeSent().isEmpty());
    compareSlot(0, 0, -1, 0);
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, 3);
    QVERIFY(!win->isMenuEnabled()); // the hold-off applies all the same
}

// With streamParamA at -1 in slot 0 there is nothing to return to, so the entry sends nothing and,
// unlike Full Win on a grid line, starts no hold-off.
void TestWorkWinViews::noFullWithoutFullWinDoesNothing()
{
    ModalDriver driver;
    driver.menuChoice = QStringLiteral("No Full");
    win->showRightMenu();
    QCOMPARE(driver.menuTexts.mid(driver.menuTexts.size() - 3),
             (QStringList{"Full Win", "No Full", "Join Output Group>"}));
    QVERIFY(takeSent().isEmpty());
    QVERIFY(win->isMenuEnabled());
    QVERIFY(!win->menuDelayTimer()->isActive());
    for (int k = 0; k < StreamDecInfo::SlotCount; ++k)
        compareSlot(k, k, -1, 0);
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, 5);
}

void TestWorkWinViews::swapNeedsTheInputsOwnDecoderRecord_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("records of inputs 0 to 2 only") << 3;
    QTest::newRow("no records at all") << 0;
}

// Three records cover inputs 0, 1 and 2, so input 3 lies past the end. Both directions of the swap
// must then refuse, not work on record 0.
void TestWorkWinViews::swapNeedsTheInputsOwnDecoderRecord()
{
    QFETCH(int, records);
    Globals::initStreamDecInfo(records);
    if (records > 0) {
        // Record 0, which the store hands out for unknown inputs, looks enlarged from its slot 2.
        IPCStreamInfo first = Globals::getIPCStreamInfo(0, 0);
        first.streamParamA = 2;
        first.streamParamB = 3;
        Globals::setIPCStreamInfo(0, 0, first);
    }
    // The whole list is kept, so a stray write to another input's record shows as well.
    const QList<StreamDecInfo> before = Globals::streamDecList;

    rightPress(win, QPoint(10, 10));
    // ignoreMessage also demands the message: the test fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setSubChFullWin.*no decoder record"));
    win->setIPStreamFullWin();
    if (records > 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setIPStreamNoFull.*no decoder record"));
    win->setIPStreamNoFull();
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, 5);
    QCOMPARE(Globals::streamDecList, before);
}

// Slots run from 0 to 15, so 16 is the first number out of range. It must be refused before
// anything is sent or stored.
void TestWorkWinViews::noFullRefusesASlotPastTheSixteen()
{
    IPCStreamInfo first = Globals::getIPCStreamInfo(kIpInput, 0);
    first.streamParamA = 16;
    first.streamParamB = 3;
    Globals::setIPCStreamInfo(kIpInput, 0, first);
    const QList<StreamDecInfo> before = Globals::streamDecList;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setIPStreamNoFull.*slot 16"));
    win->setIPStreamNoFull();
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(Globals::getInputInfo(0, kIpInput).ipsSplitModel, 5);
    QCOMPARE(Globals::streamDecList, before);
}

// Cells of a 401 pixel window split in two are 401 / 2 = 200 wide: x 200 is the line between them,
// 201 the right cell, and 400 that cell's far line. A point on a line or on the window's edge
// gives 0, so (0, 75) does not give the lower left cell's 2.
void TestWorkWinViews::pressSubAtTheWindowsWidth_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::newRow("on the line") << QSize(401, 100) << QPoint(200, 50) << 1 << 0;
    QTest::newRow("right cell") << QSize(401, 100) << QPoint(201, 50) << 1 << 1;
    QTest::newRow("last column") << QSize(401, 100) << QPoint(400, 50) << 1 << 0;
    QTest::newRow("left edge, lower row") << QSize(400, 100) << QPoint(0, 75) << 3 << 0;
}

void TestWorkWinViews::pressSubAtTheWindowsWidth()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(int, mode);
    QFETCH(int, sub);
    win->resize(size);
    QCOMPARE(win->getIPStreamPressSub(point, mode), sub);
}

// A QLabel shows either text or a picture, and setting one drops the other. Marker text that
// survives a call therefore proves that no grid was drawn.
void TestWorkWinViews::gridIsDrawnIntoTheNameLabel()
{
    QLabel *label = nameLabel(win);
    const QPicture picture = label->picture(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.boundingRect(), QRect(QPoint(0, 0), win->size()));

    label->setText(QStringLiteral("kept"));
    win->setWinCarveMode(false);
    QCOMPARE(label->text(), QStringLiteral("kept"));
    win->setWinSplitMode();
    QVERIFY(!label->picture(Qt::ReturnByValue).isNull());

    // A plain input: the split update leaves the name; the carve view draws whatever the kind.
    WorkWinFrame *plain = open(2, kPlainInput, QRect(3840, 0, 1920, 1080));
    QLabel *plainLabel = nameLabel(plain);
    const QString name = plainLabel->text();
    QVERIFY(!name.isEmpty());
    plain->setWinSplitMode();
    QCOMPARE(plainLabel->text(), name);
    QVERIFY(plainLabel->picture(Qt::ReturnByValue).isNull());
    plain->setWinCarveMode(true);
    QVERIFY(!plainLabel->picture(Qt::ReturnByValue).isNull());
}

// The first repaint settles the window on model 5, so the second finds no change and keeps the
// marker. The store is then changed without telling the window, and the next repaint alone must
// notice.
void TestWorkWinViews::paintRedrawsAfterTheSplitModelChanged()
{
    QLabel *label = nameLabel(win);
    win->repaint();
    label->setText(QStringLiteral("unchanged"));
    win->repaint();
    QCOMPARE(label->text(), QStringLiteral("unchanged"));

    setSplit(3);
    win->repaint();
    QVERIFY(label->text().isEmpty());
    QVERIFY(!label->picture(Qt::ReturnByValue).isNull());
}

// The player is made only when a picture of the window's own input arrives, so a null player shows
// that the other picture was dropped before it got that far.
void TestWorkWinViews::liveImageOfAnotherInputIsIgnored()
{
    auto *live = qobject_cast<WorkWin *>(win);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);

    // No player is made for another input's picture.
    live->setSignalImage(image, kIpInput + 1);
    QVERIFY(!live->player());
    QVERIFY(!live->hasLiveFrame());

    live->setSignalImage(image, kIpInput);
    QCOMPARE(live->player()->image(), image);
    QVERIFY(live->hasLiveFrame());
}

using YuvFrames::colourOf;

void TestWorkWinViews::liveFrameOfItsInputIsShown()
{
    auto *live = qobject_cast<WorkWin *>(win);
    auto frame = YuvFrames::redBlueFrame();
    QVERIFY(frame);

    live->setSignalFrame(frame.get(), kPlainInput, 16, 8, 32, 24);
    QVERIFY(!live->player());
    QVERIFY(!live->hasLiveFrame());

    // The player takes the whole picture; the capture window is not used.
    live->setSignalFrame(frame.get(), kIpInput, 16, 8, 32, 24);
    // A 32 x 24 capture window at (16, 8) was offered, but the plane size stays that of the whole
    // 64 x 48 frame.
    QVERIFY(live->hasLiveFrame());
    QVERIFY(live->player()->hasPicture());
    QCOMPARE(live->player()->planeSize(), QSize(64, 48));
}

void TestWorkWinViews::clearSignalFrame_data()
{
    QTest::addColumn<bool>("ipStream");
    QTest::newRow("IP-stream input") << true;
    QTest::newRow("plain input") << false;
}

void TestWorkWinViews::clearSignalFrame()
{
    QFETCH(bool, ipStream);
    WorkWinFrame *w = ipStream ? win : open(2, kPlainInput, QRect(3840, 0, 1920, 1080));
    takeSent();
    auto *live = qobject_cast<WorkWin *>(w);
    QVERIFY(live);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    live->setSignalImage(image, ipStream ? kIpInput : kPlainInput);
    QVERIFY(live->hasLiveFrame());
    // Magenta is planted so that a back colour left untouched would be caught below.
    live->player()->setBackColor(Qt::magenta);
    QLabel *label = nameLabel(w);
    label->setText(QStringLiteral("before"));

    live->clearSignalFrame();
    QVERIFY(!live->hasLiveFrame());
    const QColor window = w->shownColour();
    QVERIFY(window != QColor(Qt::magenta));
    QCOMPARE(live->player()->backColor(), window);
    // Without a live picture the IP-stream window gets its grid back over the marker, while the
    // plain one keeps its label.
    if (ipStream) {
        QVERIFY(label->text().isEmpty());
        QVERIFY(!label->picture(Qt::ReturnByValue).isNull());
    } else {
        QCOMPARE(label->text(), QStringLiteral("before"));
    }
    QVERIFY(takeSent().isEmpty());
}

void TestWorkWinViews::previewItemSwitchesTheFlag()
{
    Globals::setPreviewBox(true);
    ModalDriver driver;
    QVERIFY(win->getWindowInfo().preview);
    // The choice stays set for both menus, so the flag goes from true to false and back.
    driver.menuChoice = QStringLiteral("PreView");
    win->showRightMenu();
    QVERIFY(!win->getWindowInfo().preview);
    win->showRightMenu();
    QVERIFY(win->getWindowInfo().preview);
    QVERIFY(takeSent().isEmpty());
}

// The edges travel in hexadecimal: right 3839 is 0eff and bottom 1079 is 0437. A right edge of
// 70000 does not fit four hex digits, so it is warned about and sent as the largest value, ffff.
void TestWorkWinViews::ledFrameOfTheWindowsInput()
{
    WorkWinFrame *w = open(2, kPlainInput, QRect(1920, 0, 1920, 1080));
    takeSent();
    w->setLEDContext(1920, 0, 3839, 1079);
    QCOMPARE(takeSent(), QStringList{"<send,extend,0,0,faaf0218178000000eff0437010200>"});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("LedFrame::text.*right.*70000"));
    w->setLEDContext(1920, 0, 70000, 1079);
    QCOMPARE(takeSent(), QStringList{"<send,extend,0,0,faaf021817800000ffff0437010200>"});
}

void TestWorkWinViews::windowSizeDialogSendsEachSetting()
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.spliceType = 2; // LED
    Globals::setWallInfo(wall, 0);
    // The store and the canvas each need the changed wall before the window is opened on it.
    area->setWallInfoInit(wall);
    WorkWinFrame *w = open(2, kPlainInput, QRect(1920, 0, 1920, 1080));
    takeSent();

    QList<int> initial;
    bool stillOpenAfterSetUp = false;
    QTimer poll;
    poll.setInterval(5);
    // The dialog runs inside showRightMenu(), which returns only after it closes, so a timer has
    // to work it from the nested event loop. Ticks before the dialog is up do nothing.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<CFGMonitorContext *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the clicks, so no later tick can work the dialog a second time.
        poll.stop();
        auto *left = namedChild<QSpinBox>(dialog, "sbxLeft");
        auto *top = namedChild<QSpinBox>(dialog, "sbxTop");
        auto *right = namedChild<QSpinBox>(dialog, "sbxRight");
        auto *bottom = namedChild<QSpinBox>(dialog, "sbxBottom");
        initial = {left->value(), top->value(), right->value(), bottom->value()};
        auto *setUp = namedChild<QPushButton>(dialog, "pushButton");
        setUp->click();
        left->setValue(0);
        right->setValue(1919);
        setUp->click();
        stillOpenAfterSetUp = dialog->isVisible();
        // Closes the dialog and so lets showRightMenu() return.
        namedChild<QPushButton>(dialog, "btnExit")->click();
    });
    poll.start();

    ModalDriver driver;
    driver.menuChoice = QStringLiteral("Window Size");
    w->showRightMenu();
    const int close = driver.menuTexts.indexOf(QStringLiteral("Close"));
    // A missing entry would give -1, and the next line would then look at entry 0.
    QVERIFY(close >= 0);
    QCOMPARE(driver.menuTexts.value(close + 1), QStringLiteral("Window Size"));

    // The right edge 3839 is held at the dialog's 1920.
    QCOMPARE(initial, (QList<int>{1920, 0, 1920, 1079}));
    QVERIFY(stillOpenAfterSetUp);
    // One frame for each click: the right edge is 0780, or 1920, as first shown, then 077f, or
    // 1919, as edited.
    QCOMPARE(takeSent(), (QStringList{"<send,extend,0,0,faaf02181780000007800437010200>",
                                      "<send,extend,0,0,faaf021810000000077f0437010200>"}));
}

QTEST_MAIN(TestWorkWinViews)
#include "tst_workwinframeviews.moc"
