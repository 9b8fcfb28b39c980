#include <QTest>

#include "link/linkreach.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "wall/workwingroup.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

#include <memory>

using namespace WallTestKit;

namespace {

// An "Input/channel" drag with `text` entering and dropped on `target` at `at`.
void dropOn(QWidget *target, const QString &text, QPoint at)
{
    QMimeData data;
    data.setData(QStringLiteral("Input/channel"), QByteArray());
    data.setText(text);
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// An output group from the operator's side, through the real widgets of a 4 x 2 wall of
// 1920 x 1080 screens drawn at (8, 120) in 984 x 368 canvas pixels: asked for from a window's
// menu, dragged by its frame, switched by a drop on the frame and dissolved by its close button,
// with what reaches the processor at each step.
class TestGroupsEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void groupFromTheMenuToItsClose();
    void frameRefusesWithoutTheRights_data();
    void frameRefusesWithoutTheRights();
    void dragTheLinkDidNotCarryIsPutBack_data();
    void dragTheLinkDidNotCarryIsPutBack();

private:
    static constexpr int kDelayMs = 20;

    WindowBench bench;
    int clickDelay = 0;

    // Window 1 on input 2 over (2000, 600, 1500 x 900) asks for "4 Window" through its menu;
    // the frame of the group it starts, or null.
    WorkWinGroup *fourWindowGroupFromTheMenu();
    // A drag of `frame` with the left button from `from` by `by` (frame coordinates), with the
    // global positions the frame reads.
    static void dragFrame(WorkWinGroup *frame, QPoint from, QPoint by);
};

void TestGroupsEndToEnd::init()
{
    clickDelay = WorkWinFrame::singleClickDelayMs;
    WorkWinFrame::singleClickDelayMs = kDelayMs;
    bench.setUp();
    bench.win->closeWindow();
    takeSent();
}

void TestGroupsEndToEnd::cleanup()
{
    bench.tearDown();
    WorkWinFrame::singleClickDelayMs = clickDelay;
}

WorkWinGroup *TestGroupsEndToEnd::fourWindowGroupFromTheMenu()
{
    WorkWinFrame *first = openPoolWindow(bench.area, 1, 2, QRect(2000, 600, 1500, 900));
    if (!first)
        return nullptr;
    takeSent();
    const QPoint at(first->width() / 2, first->height() / 2);
    // The menu opens on the press and takes the release itself.
    mouse(first, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    ModalDriver driver;
    driver.menuChoice = QStringLiteral("Join Output Group>4 Window");
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, first->mapToGlobal(at));
    QApplication::sendEvent(first, &event);
    const QList<WorkWinGroup *> frames = bench.area->groupList(true);
    return frames.size() == 1 ? frames.first() : nullptr;
}

void TestGroupsEndToEnd::dragFrame(WorkWinGroup *frame, QPoint from, QPoint by)
{
    const QPoint global = frame->mapToGlobal(from);
    hover(frame, from);
    mouse(frame, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton);
    // In two steps, as a hand moves; local positions follow the frame as it moves.
    mouse(frame, QEvent::MouseMove, from + by / 2, global + by / 2, Qt::NoButton, Qt::LeftButton);
    mouse(frame, QEvent::MouseMove, from, global + by, Qt::NoButton, Qt::LeftButton);
    mouse(frame, QEvent::MouseButtonRelease, from, global + by, Qt::LeftButton, Qt::NoButton);
}

void TestGroupsEndToEnd::groupFromTheMenuToItsClose()
{
    WorkArea *area = bench.area;
    WorkWinGroup *frame = fourWindowGroupFromTheMenu();
    QVERIFY(frame);

    // The window's corner lies in the first halves of screen 2 and of the top row, its far
    // corner in the second half of screen 2 and the first half of the lower row: the group
    // reaches from (1920, 540) to (3840, 1620), four cells of 960 x 540.
    const QRect group(1920, 540, 1920, 1080);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->groupIndex, 1);
    QCOMPARE(frame->winGroupRect, group);
    QCOMPARE(frame->geometry(), area->getWinGeometrySize(group));
    QCOMPARE(frame->winIdList, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(area->children().last(), frame);
    const QList<QRect> cells{QRect(1920, 540, 960, 540), QRect(2880, 540, 960, 540), QRect(1920, 1080, 960, 540),
                             QRect(2880, 1080, 960, 540)};
    for (int k = 0; k < 4; ++k) {
        WorkWinFrame *w = windowWithId(area, k + 1);
        QVERIFY(w);
        QCOMPARE(w->getWindowInfo().winRect, cells.at(k));
        QVERIFY(w->isWindowGroup());
        QVERIFY(frame->geometry().contains(w->geometry().center()));
    }
    QCOMPARE(takeSent(), (QStringList{"<open,1,2,0,1920,540,2879,1079,0,0,1920,1080,1>",
                                      "<open,2,2,0,2880,540,3839,1079,0,0,1920,1080,1>",
                                      "<open,3,2,0,1920,1080,2879,1619,0,0,1920,1080,1>",
                                      "<open,4,2,0,2880,1080,3839,1619,0,0,1920,1080,1>"}));

    // Dragged 125 canvas pixels to the left: the corner lands at wall x 944, within 24 of the
    // half line 960, which the windows take.
    const QPoint inside(frame->width() / 2, frame->height() / 2);
    const QPoint global = frame->mapToGlobal(inside);
    hover(frame, inside);
    mouse(frame, QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(takeSent(), (QStringList{"<TorB,4,1>", "<TorB,3,1>", "<TorB,2,1>", "<TorB,1,1>"}));
    mouse(frame, QEvent::MouseMove, inside, global + QPoint(-60, 0), Qt::NoButton, Qt::LeftButton);
    mouse(frame, QEvent::MouseMove, inside, global + QPoint(-125, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(frame->winGroupRect, QRect(960, 540, 1920, 1080));
    QVERIFY(takeSent().isEmpty());
    mouse(frame, QEvent::MouseButtonRelease, inside, global + QPoint(-125, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(frame->geometry(), area->getWinGeometrySize(QRect(960, 540, 1920, 1080)));

    // Nothing at the release; one move per window after the pause, and no more.
    QStringList moves = takeSent();
    QVERIFY(moves.isEmpty());
    QTRY_COMPARE((moves << takeSent()).size(), 4);
    moves.sort();
    QCOMPARE(moves, (QStringList{"<move,1,2,0,960,540,1919,1079,0,0,1920,1080,1>",
                                 "<move,2,2,0,1920,540,2879,1079,0,0,1920,1080,1>",
                                 "<move,3,2,0,960,1080,1919,1619,0,0,1920,1080,1>",
                                 "<move,4,2,0,1920,1080,2879,1619,0,0,1920,1080,1>"}));
    QVERIFY(gesturesSettled(area));
    QVERIFY(takeSent().isEmpty());
    for (int k = 0; k < 4; ++k)
        QVERIFY(frame->geometry().contains(windowWithId(area, k + 1)->geometry().center()));

    // The first channel of a four-channel group input: each window takes its own channel.
    dropOn(frame, QStringLiteral("4_-1_,InputGroup_4_5_6_7_4_"), inside);
    QCOMPARE(takeSent(), (QStringList{"<move,4,7,0,1920,1080,2879,1619,0,0,1920,1080,1>",
                                      "<move,3,6,0,960,1080,1919,1619,0,0,1920,1080,1>",
                                      "<move,2,5,0,1920,540,2879,1079,0,0,1920,1080,1>",
                                      "<move,1,4,0,960,540,1919,1079,0,0,1920,1080,1>"}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(windowWithId(area, k + 1)->getWindowInfo().inputINdex, 4 + k);

    // The close button dissolves the group: every window shut, the frame free again.
    QTest::mouseClick(namedChild<QPushButton>(frame, "winClose"), Qt::LeftButton);
    QCOMPARE(takeSent(), (QStringList{"<shut,4>", "<shut,3>", "<shut,2>", "<shut,1>"}));
    QVERIFY(frame->isHidden());
    QCOMPARE(frame->groupIndex, 0);
    QVERIFY(frame->winIdList.isEmpty());
    QVERIFY(area->groupList(true).isEmpty());
    QVERIFY(area->windowList(true).isEmpty());

    // The freed number serves the next group.
    WorkWinGroup *next = fourWindowGroupFromTheMenu();
    QVERIFY(next);
    QCOMPARE(next->groupIndex, 1);
    QCOMPARE(next->winIdList, (QList<int>{1, 2, 3, 4}));
}

void TestGroupsEndToEnd::dragTheLinkDidNotCarryIsPutBack_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::newRow("moved") << QPoint(0, 0) << QPoint(-125, 0);
    QTest::newRow("resized from the right edge") << QPoint(1, 0) << QPoint(80, 0);
}

// The link goes down while the group's frame is dragged: the release sends nothing, the frame
// and its four windows go back to where the press found them (where the processor still has
// them), and the operator is told once.
void TestGroupsEndToEnd::dragTheLinkDidNotCarryIsPutBack()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    WorkArea *area = bench.area;
    WorkWinGroup *frame = fourWindowGroupFromTheMenu();
    QVERIFY(frame);
    takeSent();
    const QRect group(1920, 540, 1920, 1080);
    const QRect drawn = frame->geometry();
    QList<QRect> cells;
    QList<QRect> shown;
    for (int k = 0; k < 4; ++k) {
        cells << windowWithId(area, k + 1)->getWindowInfo().winRect;
        shown << windowWithId(area, k + 1)->geometry();
    }

    // (0, 0) picks the middle of the frame; (1, 0) its right edge.
    const QPoint at = from == QPoint(1, 0) ? QPoint(frame->width() - 2, frame->height() / 2)
                                           : QPoint(frame->width() / 2, frame->height() / 2);
    const QPoint global = frame->mapToGlobal(at);
    hover(frame, at);
    mouse(frame, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
    mouse(frame, QEvent::MouseMove, at + by / 2, global + by / 2, Qt::NoButton, Qt::LeftButton);
    mouse(frame, QEvent::MouseMove, at + by, global + by, Qt::NoButton, Qt::LeftButton);
    QVERIFY(frame->winGroupRect != group);
    takeSent();

    // A chosen link, shown down.
    LinkReach::reset();
    LinkReach::setChosen(true);
    {
        ModalDriver driver;
        mouse(frame, QEvent::MouseButtonRelease, at + by, global + by, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first().text, QStringLiteral("Communication disconnection"));
    }
    QCOMPARE(frame->winGroupRect, group);
    QCOMPARE(frame->geometry(), drawn);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(windowWithId(area, k + 1)->getWindowInfo().winRect, cells.at(k));
        QCOMPARE(windowWithId(area, k + 1)->geometry(), shown.at(k));
    }
    QVERIFY(gesturesSettled(area));
    QCOMPARE(takeSent(), QStringList{});
    LinkReach::reset();
}

void TestGroupsEndToEnd::frameRefusesWithoutTheRights_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("refusalBox");
    QTest::newRow("drag without MoveWin") << "drag" << false;
    QTest::newRow("resize without MoveWin") << "resize" << false;
    QTest::newRow("close button without CloseWin") << "close" << true;
    QTest::newRow("Delete Output Group without CloseWin") << "delete" << true;
    QTest::newRow("drop without SwitchSource") << "drop" << true;
}

void TestGroupsEndToEnd::frameRefusesWithoutTheRights()
{
    QFETCH(QString, action);
    QFETCH(bool, refusalBox);
    WorkWinGroup *frame = fourWindowGroupFromTheMenu();
    QVERIFY(frame);
    takeSent();
    const QRect geometry = frame->geometry();
    QList<WindowInfo> before;
    for (int k = 0; k < 4; ++k)
        before << windowWithId(bench.area, k + 1)->getWindowInfo();

    setOperator([&action](WallPermission &r) {
        if (action == QLatin1String("drag") || action == QLatin1String("resize"))
            r.MoveWin = false;
        else if (action == QLatin1String("drop"))
            r.SwitchSource = false;
        else
            r.CloseWin = false;
    });

    ModalDriver driver;
    const QPoint inside(frame->width() / 2, frame->height() / 2);
    if (action == QLatin1String("drag")) {
        dragFrame(frame, inside, QPoint(-125, 40));
    } else if (action == QLatin1String("resize")) {
        dragFrame(frame, QPoint(2, inside.y()), QPoint(-60, 0));
    } else if (action == QLatin1String("close")) {
        QTest::mouseClick(namedChild<QPushButton>(frame, "winClose"), Qt::LeftButton);
    } else if (action == QLatin1String("delete")) {
        driver.menuChoice = QStringLiteral("Delete Output Group");
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, frame->mapToGlobal(inside));
        QApplication::sendEvent(frame, &event);
    } else {
        dropOn(frame, QStringLiteral("5_-1_"), inside);
    }

    // Not a word to the processor, now or after the pause of a release.
    QVERIFY(gesturesSettled(bench.area));
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(driver.boxes.size(), refusalBox ? 1 : 0);
    if (refusalBox) {
        QCOMPARE(driver.boxes.first().title, QStringLiteral("Primit"));
        QCOMPARE(driver.boxes.first().text,
                 QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    }
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), geometry);
    QCOMPARE(frame->winGroupRect, QRect(1920, 540, 1920, 1080));
    QCOMPARE(frame->winIdList, (QList<int>{1, 2, 3, 4}));
    for (int k = 0; k < 4; ++k) {
        WorkWinFrame *w = windowWithId(bench.area, k + 1);
        QVERIFY(w);
        QCOMPARE(w->getWindowInfo().winRect, before.at(k).winRect);
        QCOMPARE(w->getWindowInfo().inputINdex, before.at(k).inputINdex);
        QVERIFY(w->isWindowGroup());
    }
}

QTEST_MAIN(TestGroupsEndToEnd)
#include "tst_groupsendtoend.moc"
