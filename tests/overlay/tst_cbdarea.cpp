/*
 * Checks how a CBD area turns mouse bands, drags, drops, menu choices and direct calls into
 * sub-window geometry, stored card rectangles and command texts. init() builds a fresh store, host
 * and area; band() then draws with the mouse and hands back the sub-window that appeared, which
 * the test goes on to handle. Two scales run side by side: area pixels on the screen and card
 * pixels of a 1920 x 1080 card, so at 960 x 540 each area pixel counts double. takeSent() empties
 * the queue as it reads it, so tests call it after their preparation to judge the next step alone.
 * Moves made with the mouse wait for a timer, while the others are sent at once.
 */
#include <QTest>

#include "overlay/cbdgeometry.h"
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "tests/wall/walltestkit.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

using namespace WallTestKit;

// A CBD area of 960 x 540 pixels hosted for window 7, area 0 of wall 0 (four sub-windows), with
// sixteen inputs of which only input 3 is live: bands become sub-windows, the sub-windows move,
// snap, maximise, close and take drops, and each change leaves its child-window command on the
// outgoing queue.
class TestCbdArea : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bandBelowThresholdCreatesNothing_data();
    void bandBelowThresholdCreatesNothing();
    void bandBecomesSubWindowInCardPixels();
    void newSubWindowWithoutLiveInputHasNoSource();
    void areaHoldsAtMostItsWindowCount_data();
    void areaHoldsAtMostItsWindowCount();
    void extraBandIsRefusedAndTold();
    void closingFreesTheNumber();
    void doubleClickSnapsAndSendsOneMoveAfterTheTimer();
    void dragStaysInsideAndSendsOnRelease();
    void borderDragResizesToTheMinimum();
    void drop_data();
    void drop();
    void dropFromAnotherProgramIsRefused();
    void rightsGuardTheSubWindows();
    void maxsizeAndReturnRestoreTheCardRect();
    void positionDialogPlacesOnTheCard_data();
    void positionDialogPlacesOnTheCard();
    void narrowSubWindowsHideButtons_data();
    void narrowSubWindowsHideButtons();
    void resizingTheAreaKeepsCardRects();
    void menuItems();
    void upperSubWindowHidesTheLower();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    // Owned by the host, its parent widget; this is just a way to reach it and must be cleared
    // when the host goes.
    CBDModules *area = nullptr;

    cbdWidget *band(QPoint from, QPoint to);
    QList<cbdWidget *> shown() const;
};

namespace {

// The first number in the commands of the area that init() builds.
constexpr int kWindow = 7;

// Writes the state of every input of wall 0, not just the listed ones, so an empty list switches
// all of them off.
void setLiveInputs(const QList<int> &live)
{
    for (int i = 0; i < Globals::getInputInfoLenght(0); ++i) {
        InputInfo in = Globals::getInputInfo(0, i);
        in.state = live.contains(i);
        Globals::setInputInfoItem(0, i, in);
    }
}

// The event keeps a pointer to the data, so the caller owns it and must keep it alive until the
// event has been delivered.
QDropEvent dropOf(const QString &text, QMimeData &data)
{
    data.setData(QStringLiteral("Input/channel"), text.toUtf8());
    data.setText(text);
    return QDropEvent(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
}

} // namespace

void TestCbdArea::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    Globals::setInputInfoInit(16);
    // With one live input the source of a new sub-window is predictable: it takes input 3.
    setLiveInputs({3});
    setOperatorWithAllRights();
    Globals::setCBDInfoInit(0, 2);

    host.reset(new QWidget);
    host->resize(960, 540);
    area = new CBDModules(host.get());
    area->setGeometry(0, 0, 960, 540);
    // The sub-windows exist from here on but are hidden; a band later brings one of them into use.
    // That is why the loop below can already set their timers.
    area->setCBDWindowInit(kWindow, 0, 0);
    for (cbdWidget *sub : area->subWindows())
        sub->setTimerIntervals(20, 1000);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    takeSent();
}

void TestCbdArea::cleanup()
{
    // Deleting the host deletes the area with it, so the pointer is cleared right after. The
    // program root goes last, when no widget is left that could still use the store.
    host.reset();
    area = nullptr;
    takeSent();
    root.reset();
}

// Draws a band with the left button and returns the sub-window that became visible through it, or
// null when none did. Both end points belong to the band: (0, 0) to (479, 269) is 480 x 270.
cbdWidget *TestCbdArea::band(QPoint from, QPoint to)
{
    // Sub-windows are reused and not created, so the new one is found by comparing what was
    // visible before and after.
    const QList<cbdWidget *> before = shown();
    mouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // As with real mouse moves, no button is named as the cause while the left one is reported as
    // held.
    mouse(area, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    for (cbdWidget *sub : shown())
        if (!before.contains(sub))
            return sub;
    return nullptr;
}

QList<cbdWidget *> TestCbdArea::shown() const
{
    QList<cbdWidget *> out;
    // Keeps the order of the area's own list. isVisibleTo() judges against the area, so it works
    // even while the host itself is not shown.
    for (cbdWidget *sub : area->subWindows())
        if (sub->isVisibleTo(area))
            out << sub;
    return out;
}

void TestCbdArea::bandBelowThresholdCreatesNothing_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("creates");
    // The band starts at (100, 100) and counts both ends: 138 - 100 + 1 = 39 wide and 129 - 100 +
    // 1 = 30 high. A width of 40 and a height of 30 are both needed.
    QTest::newRow("39 x 30") << QPoint(138, 129) << false;
    QTest::newRow("40 x 29") << QPoint(139, 128) << false;
    QTest::newRow("40 x 30") << QPoint(139, 129) << true;
    // Large enough in both directions, yet a band drawn backwards is not turned round and creates
    // nothing.
    QTest::newRow("drawn to the upper left") << QPoint(10, 10) << false;
}

void TestCbdArea::bandBelowThresholdCreatesNothing()
{
    QFETCH(QPoint, to);
    QFETCH(bool, creates);
    cbdWidget *sub = band(QPoint(100, 100), to);
    QCOMPARE(sub != nullptr, creates);
    QCOMPARE(startingWith(takeSent(), "<openchild,").size(), creates ? 1 : 0);
}

void TestCbdArea::bandBecomesSubWindowInCardPixels()
{
    cbdWidget *sub = band(QPoint(0, 0), QPoint(479, 269));
    QVERIFY(sub);
    const SubWindowInfo info = sub->getSubWindowInfo();
    // requestRect stays in area pixels while childRect is on the card, twice as large here.
    QCOMPARE(info.requestRect, QRect(0, 0, 480, 270));
    QCOMPARE(info.childRect, QRect(0, 0, 960, 540));
    QCOMPARE(info.childIndex, 1);
    QCOMPARE(info.parentId, kWindow);
    QCOMPARE(info.sourceInput, 3);
    QCOMPARE(info.subChannel, -1);
    QCOMPARE(info.subParam2, -1);
    QCOMPARE(sub->geometry(), QRect(0, 0, 480, 270));
    // Behind the window come the sub-window, its source and a 0, then the left, top, right and
    // bottom edges. The last two are inclusive: 0 + 960 - 1 = 959.
    QCOMPARE(takeSent(), QStringList{"<openchild,7,1,3,0,0,0,959,539>"});
}

void TestCbdArea::newSubWindowWithoutLiveInputHasNoSource()
{
    setLiveInputs({});
    cbdWidget *sub = band(QPoint(10, 10), QPoint(300, 200));
    QVERIFY(sub);
    QCOMPARE(sub->getSubWindowInfo().sourceInput, -1);
    // The band is 291 x 191 from (10, 10), on the card 582 x 382 from (20, 20), so the far edges
    // are 20 + 582 - 1 = 601 and 20 + 382 - 1 = 401. The source is sent as -1.
    QCOMPARE(startingWith(takeSent(), "<openchild,7,1,-1,0,"), QStringList{"<openchild,7,1,-1,0,20,20,601,401>"});
    // No input record and no colour entry: an empty name and the neutral colour, nothing read.
    QCOMPARE(sub->findChild<QLabel *>("InputName")->text(), QString());
}

void TestCbdArea::areaHoldsAtMostItsWindowCount_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("windows");
    // The mask has one bit for each port: 15 has four bits set and 10, binary 1010, has two, which
    // need not be neighbours.
    QTest::newRow("four ports") << 15 << 4;
    QTest::newRow("two ports") << 10 << 2;
}

void TestCbdArea::areaHoldsAtMostItsWindowCount()
{
    QFETCH(int, mask);
    QFETCH(int, windows);
    // The record of area 1 is changed, so the area that init() built on record 0 is not affected.
    CBDInfo info = Globals::getCBDInfo(0, 1);
    info.levelMask = mask;
    info.levelCount = windows;
    Globals::setCBDInfo(0, 1, info);
    auto *other = new CBDModules(host.get());
    other->setGeometry(0, 0, 960, 540);
    // Window 8, area 1, wall 0. The record has to be stored by now, because the number of
    // sub-windows is settled in this call.
    other->setCBDWindowInit(8, 1, 0);
    // A child added to a host that is already visible stays hidden until it is shown itself.
    other->show();
    area->hide();
    QCOMPARE(other->subWindows().size(), windows);

    const QRect bands[5] = {{0, 0, 200, 100}, {300, 0, 200, 100}, {0, 200, 200, 100}, {300, 200, 200, 100},
                            {600, 300, 200, 100}};
    // Has to exist before the bands, since a refused one opens a modal box that would otherwise
    // stop the test. It keeps a list of the boxes it met.
    ModalDriver driver;
    for (const QRect &r : bands)
        other->setAddCBDWindow(r);
    // Five bands are tried, so four ports give one refusal and two ports give three.
    QCOMPARE(driver.boxes.size(), 5 - windows);
    QCOMPARE(startingWith(takeSent(), "<openchild,8,").size(), windows);
    int visible = 0;
    for (cbdWidget *sub : other->subWindows())
        visible += sub->isVisibleTo(other) ? 1 : 0;
    QCOMPARE(visible, windows);
}

// A band drawn on an area of two levels that already shows both is refused, and the operator
// is told why nothing appeared.
void TestCbdArea::extraBandIsRefusedAndTold()
{
    CBDInfo info = Globals::getCBDInfo(0, 0);
    info.levelMask = 3;
    info.levelCount = 2;
    Globals::setCBDInfo(0, 0, info);
    // The area from init() already has its sub-windows, so the new limit needs a new area.
    // Deleting a child also takes it off its parent, and the host will not delete it again.
    delete area;
    area = new CBDModules(host.get());
    area->setGeometry(0, 0, 960, 540);
    area->setCBDWindowInit(kWindow, 0, 0);
    area->show();

    QVERIFY(band(QPoint(0, 0), QPoint(200, 100)));
    QVERIFY(band(QPoint(300, 0), QPoint(500, 100)));
    takeSent();
    ModalDriver driver;
    // The band is far above the smallest size, so the limit of two is what refuses it.
    QVERIFY(!band(QPoint(0, 200), QPoint(200, 300)));
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text,
             QStringLiteral("This CBD window holds at most 2 sub-window(s); close one before drawing another."));
    QCOMPARE(shown().size(), 2);
    // A refusal is a matter between the program and the operator; the processor hears nothing.
    QCOMPARE(takeSent(), QStringList{});
}

void TestCbdArea::closingFreesTheNumber()
{
    band(QPoint(0, 0), QPoint(100, 100));
    cbdWidget *second = band(QPoint(200, 0), QPoint(300, 100));
    band(QPoint(400, 0), QPoint(500, 100));
    QCOMPARE(second->getSubWindowInfo().childIndex, 2);
    takeSent();

    second->setCloseChange();
    QCOMPARE(takeSent(), QStringList{"<shutchild,7,2>"});
    QVERIFY(!second->isVisibleTo(area));
    // Numbers 1 and 3 are still in use, so the lowest free one is 2. Once it is taken again the
    // answer below is 4.
    QCOMPARE(area->findWindowIndex(1), 2);

    cbdWidget *next = band(QPoint(0, 300), QPoint(100, 400));
    QCOMPARE(next->getSubWindowInfo().childIndex, 2);
    QCOMPARE(area->findWindowIndex(1), 4);
}

void TestCbdArea::doubleClickSnapsAndSendsOneMoveAfterTheTimer()
{
    band(QPoint(0, 0), QPoint(100, 100));
    band(QPoint(200, 0), QPoint(300, 100));
    // From (500, 100), 201 pixels each way, which makes (1000, 200) and 402 x 402 on the card.
    cbdWidget *third = band(QPoint(500, 100), QPoint(700, 300));
    QCOMPARE(third->getSubWindowInfo().childIndex, 3);
    takeSent();

    const QPoint inside(50, 50);
    // The order in which Qt reports a double click: press, release, double click, release.
    mouse(third, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    mouse(third, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    mouse(third, QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    mouse(third, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);

    // The number of the sub-window picks the quarter, row by row, and not the place where it lay.
    // Number 3 gives column (3 - 1) % 2 = 0 and row (3 - 1) / 2 = 1, the lower left.
    QCOMPARE(third->geometry(), QRect(0, 270, 480, 270));
    const SubWindowInfo info = third->getSubWindowInfo();
    QCOMPARE(info.childRect, QRect(0, 540, 960, 540));
    // The card rectangle from before the snap is kept here, and the flag below goes with it.
    QCOMPARE(info.subRectC, QRect(1000, 200, 402, 402));
    QVERIFY(info.subFlagB);
    // Raised at the press; the move waits for the single-click timer.
    QCOMPARE(takeSent(), QStringList{"<TorBchild,7,3,1>"});
    QVERIFY(third->isMoveCommandPending());
    QTRY_VERIFY(!third->isMoveCommandPending());
    // One move for the whole double click, and it carries the snapped place.
    QCOMPARE(takeSent(), QStringList{"<movechild,7,3,3,0,0,540,959,1079>"});
}

void TestCbdArea::dragStaysInsideAndSendsOnRelease()
{
    cbdWidget *sub = band(QPoint(100, 100), QPoint(299, 199));
    takeSent();
    // The drag is given in global positions, because the sub-window moves along under the pointer
    // and its local position stays at (50, 50).
    const QPoint g0 = sub->mapToGlobal(QPoint(50, 50));
    mouse(sub, QEvent::MouseButtonPress, QPoint(50, 50), g0, Qt::LeftButton, Qt::LeftButton);
    mouse(sub, QEvent::MouseMove, QPoint(50, 50), g0 + QPoint(2000, 2000), Qt::NoButton, Qt::LeftButton);
    // Pushed far past the corner, it stops where it still fits: 960 - 200 = 760 and 540 - 100 =
    // 440. The card rectangle already follows during the drag, before any move is sent.
    QCOMPARE(sub->geometry(), QRect(760, 440, 200, 100));
    QCOMPARE(sub->getSubWindowInfo().childRect, QRect(1520, 880, 400, 200));
    mouse(sub, QEvent::MouseButtonRelease, QPoint(50, 50), g0 + QPoint(2000, 2000), Qt::LeftButton, Qt::NoButton);
    // Right after the release there is just the raise from the press; the move is still held by
    // the timer and comes out once.
    QCOMPARE(takeSent(), QStringList{"<TorBchild,7,1,1>"});
    QVERIFY(sub->isMoveCommandPending());
    QTRY_VERIFY(!sub->isMoveCommandPending());
    QCOMPARE(takeSent(), QStringList{"<movechild,7,1,3,0,1520,880,1919,1079>"});
}

void TestCbdArea::borderDragResizesToTheMinimum()
{
    cbdWidget *sub = band(QPoint(100, 100), QPoint(299, 199));
    // Hover the bottom-right corner, then drag it far to the upper left.
    hover(sub, QPoint(198, 98));
    // The corner is at (199, 99), so hovering one pixel inside it is enough to arm the resize. The
    // cursor shows that before the button goes down.
    QCOMPARE(sub->cursor().shape(), Qt::SizeFDiagCursor);
    mouse(sub, QEvent::MouseButtonPress, QPoint(198, 98), Qt::LeftButton, Qt::LeftButton);
    mouse(sub, QEvent::MouseMove, QPoint(-150, -150), Qt::NoButton, Qt::LeftButton);
    // The top left corner stays put and the size stops at 40 x 30, the same limit a new band has
    // to reach.
    QCOMPARE(sub->geometry(), QRect(100, 100, 40, 30));
    QCOMPARE(sub->getSubWindowInfo().childRect, QRect(200, 200, 80, 60));
    // Ends the resize, so the sub-window is not left in the middle of a drag when it is torn down.
    mouse(sub, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);
}

void TestCbdArea::drop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sent");
    // A drop sends the new source first and then raises the sub-window. The text reads input,
    // sub-channel, each closed by an underscore.
    QTest::newRow("whole input") << "12_-1_"
                                 << QStringList{"<movechild,7,1,12,0,0,0,959,539>", "<TorBchild,7,1,1>"};
    // A cell is sent under a source number of its own, 5062 here, while the sub-window still
    // remembers input 12.
    QTest::newRow("IP-stream cell 2") << "12_2_"
                                      << QStringList{"<movechild,7,1,5062,0,0,0,959,539>", "<TorBchild,7,1,1>"};
    // There are sixteen inputs, so 99 is past the end. This and the rows below must change nothing
    // and send nothing.
    QTest::newRow("no such input") << "99_-1_" << QStringList{};
    QTest::newRow("negative input") << "-3_-1_" << QStringList{};
    QTest::newRow("not a number") << "x_-1_" << QStringList{};
    QTest::newRow("sub-channel past 4") << "12_5_" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestCbdArea::drop()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sent);
    cbdWidget *sub = band(QPoint(0, 0), QPoint(479, 269));
    takeSent();
    // An empty list of commands doubles as the mark of a refused drop; the source then stays at 3,
    // the live input it was opened with.
    QCOMPARE(sub->takeInputDrop(text), !sent.isEmpty());
    QCOMPARE(takeSent(), sent);
    QCOMPARE(sub->getSubWindowInfo().sourceInput, sent.isEmpty() ? 3 : 12);
}

void TestCbdArea::dropFromAnotherProgramIsRefused()
{
    cbdWidget *sub = band(QPoint(0, 0), QPoint(479, 269));
    takeSent();
    QMimeData data;
    QDropEvent event = dropOf(QStringLiteral("12_-1_"), data);
    // No drag was started in this program, so the event has no source widget. The same text is
    // accepted when it is handed to takeInputDrop() directly.
    QApplication::sendEvent(sub, &event);
    QCOMPARE(takeSent(), QStringList{});
    QCOMPARE(sub->getSubWindowInfo().sourceInput, 3);
}

void TestCbdArea::rightsGuardTheSubWindows()
{
    // Drawn while the operator still has all rights, as the band itself needs the right to open
    // windows.
    cbdWidget *sub = band(QPoint(100, 100), QPoint(299, 199));
    takeSent();
    setOperator([](WallPermission &r) {
        r.MoveWin = false;
        r.SwitchSource = false;
        r.CloseWin = false;
        r.OpenWin = false;
    });
    // Far enough to count as a drag and well inside the area, so it is the missing right that
    // holds the sub-window back and not the edge.
    const QPoint g0 = sub->mapToGlobal(QPoint(50, 50));
    mouse(sub, QEvent::MouseButtonPress, QPoint(50, 50), g0, Qt::LeftButton, Qt::LeftButton);
    mouse(sub, QEvent::MouseMove, QPoint(50, 50), g0 + QPoint(100, 100), Qt::NoButton, Qt::LeftButton);
    mouse(sub, QEvent::MouseButtonRelease, QPoint(50, 50), g0 + QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    sub->setMaxsizeChange();
    sub->setCloseChange();
    {
        // A band drawn and an input dropped without their rights: each refusal is told.
        ModalDriver driver;
        area->setAddCBDWindow(QRect(500, 300, 200, 100));
        QVERIFY(!sub->takeInputDrop(QStringLiteral("12_-1_")));
        QCOMPARE(driver.boxes.size(), 2);
        for (const auto &box : driver.boxes)
            QCOMPARE(box.text, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    }
    // The click's time is over: a move it held has been judged.
    QTRY_VERIFY(!sub->isMoveCommandPending());
    QCOMPARE(sub->geometry(), QRect(100, 100, 200, 100));
    QVERIFY(sub->isVisibleTo(area));
    QCOMPARE(shown().size(), 1);
    // Not even the raise that a press sends otherwise.
    QCOMPARE(takeSent(), QStringList{});
}

void TestCbdArea::maxsizeAndReturnRestoreTheCardRect()
{
    cbdWidget *sub = band(QPoint(100, 100), QPoint(299, 199));
    // (200, 200) with 400 x 200, the rectangle that the second call has to bring back.
    const QRect before = sub->getSubWindowInfo().childRect;
    takeSent();

    sub->setMaxsizeChange();
    QCOMPARE(sub->geometry(), QRect(0, 0, 960, 540));
    QVERIFY(sub->getSubWindowInfo().subFlagC);
    QVERIFY(sub->findChild<QPushButton *>("winMaximum")->isChecked());
    // Sent at once, without the timer that a click has to wait for.
    QCOMPARE(takeSent(), QStringList{"<movechild,7,1,3,0,0,0,1919,1079>"});
    // The menu belongs to the caller, so the scoped pointer deletes it.
    QScopedPointer<QMenu> menu(sub->buildMenu());
    // The entry at position 3 is named after what it would do next: Maxsize normally and Return
    // while the sub-window is maximised.
    QCOMPARE(menu->actions().at(3)->text(), QStringLiteral("Return"));

    sub->setMaxsizeChange();
    QCOMPARE(sub->getSubWindowInfo().childRect, before);
    QCOMPARE(sub->geometry(), QRect(100, 100, 200, 100));
    QVERIFY(!sub->getSubWindowInfo().subFlagC);
    QVERIFY(!sub->findChild<QPushButton *>("winMaximum")->isChecked());
    // Back to the inclusive edges of the old rectangle: 200 + 400 - 1 = 599 and 200 + 200 - 1 =
    // 399.
    QCOMPARE(takeSent(), QStringList{"<movechild,7,1,3,0,200,200,599,399>"});
}

void TestCbdArea::positionDialogPlacesOnTheCard_data()
{
    QTest::addColumn<QRect>("typed");
    QTest::addColumn<QRect>("card");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("inside") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600)
                            << QStringList{"<movechild,7,1,3,0,100,100,899,699>"};
    // Cut at the card's edge: 1920 - 1600 = 320 wide and 1080 - 900 = 180 high.
    QTest::newRow("past the card") << QRect(1600, 900, 800, 600) << QRect(1600, 900, 320, 180)
                                   << QStringList{"<movechild,7,1,3,0,1600,900,1919,1079>"};
    // Nothing of it lies on the card, so the old rectangle stays and no command is sent.
    QTest::newRow("off the card") << QRect(3000, 2000, 400, 300) << QRect(200, 200, 400, 200) << QStringList{};
}

void TestCbdArea::positionDialogPlacesOnTheCard()
{
    QFETCH(QRect, typed);
    QFETCH(QRect, card);
    QFETCH(QStringList, sent);
    QRect asked;
    // Stands in for the position dialog: it notes the rectangle it is offered and answers with the
    // typed one. It has to be set before setPositionChange() asks.
    area->setPositionAsker([&](const QRect &r) -> std::optional<QRect> {
        asked = r;
        return typed;
    });
    cbdWidget *sub = band(QPoint(100, 100), QPoint(299, 199));
    takeSent();
    sub->setPositionChange();
    // The dialog is offered card pixels, twice the band's (100, 100) and 200 x 100.
    QCOMPARE(asked, QRect(200, 200, 400, 200));
    QCOMPARE(sub->getSubWindowInfo().childRect, card);
    QCOMPARE(sub->geometry(), CbdGeometry::cardToArea(card, area->size()));
    QCOMPARE(takeSent(), sent);
}

void TestCbdArea::narrowSubWindowsHideButtons_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("location");
    QTest::addColumn<bool>("title");
    // As the sub-window shrinks, the maximise button goes first, then the close button; the
    // location depends on the height. All sizes stay above 40 x 30, or the band would create
    // nothing.
    QTest::newRow("200 x 100") << QSize(200, 100) << true << true << true << true;
    QTest::newRow("90 wide") << QSize(90, 100) << false << true << true << true;
    QTest::newRow("60 wide") << QSize(60, 100) << false << false << true << true;
    QTest::newRow("60 high") << QSize(200, 60) << true << true << false << true;
    // Without the title bar its buttons go with it.
    QTest::newRow("35 high") << QSize(200, 35) << false << false << false << false;
}

void TestCbdArea::narrowSubWindowsHideButtons()
{
    QFETCH(QSize, size);
    QFETCH(bool, maximum);
    QFETCH(bool, close);
    QFETCH(bool, location);
    QFETCH(bool, title);
    // One less than the size, because a band includes its last pixel.
    cbdWidget *sub = band(QPoint(100, 100), QPoint(100 + size.width() - 1, 100 + size.height() - 1));
    QVERIFY(sub);
    // Judged up to the sub-window, so a button inside a hidden title bar counts as hidden too.
    auto visible = [sub](const char *name) { return sub->findChild<QWidget *>(name)->isVisibleTo(sub); };
    QCOMPARE(visible("winMaximum"), maximum);
    QCOMPARE(visible("winClose"), close);
    QCOMPARE(visible("winLocation"), location);
    QCOMPARE(visible("winTitle"), title);
    QVERIFY(!visible("winReturn"));
    QVERIFY(!visible("winTop"));
    QVERIFY(!visible("winBottom"));
    QCOMPARE(sub->findChild<QLabel *>("windowIndex")->text(), QStringLiteral(" No.1"));
    // The location is given in card pixels, twice the band's start of 100. The text is kept up to
    // date even where the label is hidden.
    QCOMPARE(sub->findChild<QLabel *>("winLocation")->text(), QStringLiteral(" Location:[200,200]"));
}

void TestCbdArea::resizingTheAreaKeepsCardRects()
{
    cbdWidget *a = band(QPoint(0, 0), QPoint(479, 269));
    cbdWidget *b = band(QPoint(480, 270), QPoint(959, 539));
    // The area shrinks to half, so one area pixel is now four card pixels: 960 / 4 = 240. The card
    // rectangles are what counts and the geometry follows them, which is why no size may creep
    // into them here.
    area->resize(480, 270);
    QCOMPARE(a->geometry(), QRect(0, 0, 240, 135));
    QCOMPARE(b->geometry(), QRect(240, 135, 240, 135));
    QCOMPARE(a->getSubWindowInfo().childRect, QRect(0, 0, 960, 540));
    QCOMPARE(b->getSubWindowInfo().childRect, QRect(960, 540, 960, 540));
}

// Two sub-windows over each other: in the overlap only the upper one is seen.
void TestCbdArea::upperSubWindowHidesTheLower()
{
    cbdWidget *lower = band(QPoint(0, 0), QPoint(399, 299));
    cbdWidget *upper = band(QPoint(100, 100), QPoint(499, 399));
    QVERIFY(lower && upper);
    // The overlap runs from (100, 100) to (399, 299). Raising makes the order certain instead of
    // relying on which was drawn last.
    upper->raise();
    QCoreApplication::processEvents();
    // Where the upper one has nothing but its background, the area shows exactly that colour.
    const QImage alone = upper->grab().toImage();
    const QImage together = area->grab().toImage();
    const QPoint inside(200, 240); // the upper one's (100, 140): below its labels' text
    // Taking off the upper one's position turns the area's point into its own: (200, 240) - (100,
    // 100) = (100, 140).
    QCOMPARE(together.pixelColor(inside), alone.pixelColor(inside - upper->pos()));
    // Fully opaque, so nothing of the lower one can shine through.
    QCOMPARE(together.pixelColor(inside).alpha(), 255);
}

void TestCbdArea::menuItems()
{
    cbdWidget *sub = band(QPoint(0, 0), QPoint(479, 269));
    QScopedPointer<QMenu> menu(sub->buildMenu());
    QCOMPARE(menu->objectName(), QStringLiteral("TrayIconMenu"));
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Top", "Bottom", "Position", "Maxsize", "Close"}));
    // Drops the command of the band, so the menu choice is judged alone.
    takeSent();
    {
        ModalDriver driver;
        // Chosen beforehand, because showRightMenu() does not return until the menu is closed.
        driver.menuChoice = QStringLiteral("Bottom");
        sub->showRightMenu();
    }
    // The last number tells the direction: 0 sends the sub-window to the bottom, where a press
    // sends 1 to raise it.
    QCOMPARE(takeSent(), QStringList{"<TorBchild,7,1,0>"});
}

QTEST_MAIN(TestCbdArea)
#include "tst_cbdarea.moc"
