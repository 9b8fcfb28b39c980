/*
 * Tests an output group's frame in two layers: first the pure functions for dragging, resizing,
 * snapping and reading dropped text, then a real frame on a canvas, driven by synthetic mouse,
 * menu and drop events. For the frame tests useGroup() comes first: it places a frame and attaches
 * a Recorder, which turns each signal into a line of text, so a test compares what the windows
 * would be told, and in which order. Canvas points are half the wall's, offset by 5, and most
 * expected numbers follow from that. Dialogs and menus block their caller, so their answers are
 * queued before they open.
 */
#include <QTest>
#include <QTimer>

#include "link/linkreach.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgwinlocation.h"
#include "wall/groupdroptext.h"
#include "wall/groupframegeometry.h"
#include "wall/workarea.h"
#include "wall/workwingroup.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <optional>

// Test data columns pass through QMetaType, so addColumn and QFETCH need both types declared.
Q_DECLARE_METATYPE(MouseLocationStyle)
Q_DECLARE_METATYPE(std::optional<QList<int>>)

using namespace WallTestKit;

namespace {

// Gives the form the expected lines use, such as "1920,540 960x540": corner, then size.
QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString idsText(const QList<int> &ids)
{
    QStringList out;
    for (int id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

// What a frame told the canvas, one line per signal, in order.
class Recorder
{
public:
    // Each signal is written down as text the moment it is sent, so later changes to the group's
    // lists or rectangle cannot alter a recorded line.
    explicit Recorder(WorkWinGroup *g)
    {
        // Connected through a context of its own, so a replaced recorder hears no more.
        QObject::connect(g, &WorkWinGroup::sigSetTopChange, &context, [this](QList<int> ids) { add("top", ids); });
        QObject::connect(g, &WorkWinGroup::sigSetWindowMove, &context,
                         [this](QList<int> ids, QRect r) { add("move", ids, rectText(r)); });
        QObject::connect(g, &WorkWinGroup::sigSetMouseRelease, &context,
                         [this](QList<int> ids) { add("release", ids); });
        QObject::connect(g, &WorkWinGroup::sigSetSwitchChannel, &context,
                         [this](QList<int> ids, QList<int> inputs) { add("switch", ids, idsText(inputs)); });
        QObject::connect(g, &WorkWinGroup::sigSetChangeSize, &context,
                         [this](QList<int> ids, QRect r) { add("size", ids, rectText(r)); });
        QObject::connect(g, &WorkWinGroup::sigSetWindowGroupClose, &context,
                         [this](QList<int> ids) { add("close", ids); });
    }

    // Hands over the lines and empties the log, so each call reports only what came since the last
    // one.
    QStringList take()
    {
        QStringList out = lines;
        lines.clear();
        return out;
    }

    // The lines of one kind, without the kind.
    QStringList take(const char *kind)
    {
        // Goes through take(), so lines of other kinds are dropped too, not kept for a later call.
        // For "size", the line "size 1,2: 0,0 7680x2160" comes back as "1,2: 0,0 7680x2160".
        QStringList out;
        for (const QString &l : take())
            if (l.startsWith(QLatin1String(kind) + QLatin1Char(' ')))
                out << l.mid(int(qstrlen(kind)) + 1);
        return out;
    }

private:
    // Builds "top 1,2" when there is nothing beyond the ids, and "move 1,2: 0,0 1920x1080" when
    // there is.
    void add(const char *kind, const QList<int> &ids, const QString &what = QString())
    {
        QString line = QLatin1String(kind) + QLatin1Char(' ') + idsText(ids);
        if (!what.isEmpty())
            line += QStringLiteral(": ") + what;
        lines << line;
    }

    QStringList lines;
    // Declared after lines and therefore destroyed before it: the connections end while the log
    // they write to still exists.
    QObject context;
};

QSpinBox *spin(QWidget *dialog, const char *name)
{
    return dialog->findChild<QSpinBox *>(QLatin1String(name));
}

} // namespace

// The frame of an output group on a 4 x 2 wall of 1920 x 1080 screens. The canvas fills its
// widget less the margins, so the wall (7680 x 2160) is drawn at (5, 5, 3840 x 1080): one canvas
// pixel is exactly two wall pixels, and the wall rectangles of the examples are reached exactly.
class TestWorkWinGroup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Pure parts.
    void dragLimits_data();
    void dragLimits();
    void resizeLimits_data();
    void resizeLimits();
    void cornerSnapping_data();
    void cornerSnapping();
    void dropText_data();
    void dropText();

    // The frame on the canvas.
    void formAndLook();
    void pressZoneDecidesResizeOrDrag_data();
    void pressZoneDecidesResizeOrDrag();
    void dragStopsOnTheDrawnWall_data();
    void dragStopsOnTheDrawnWall();
    void dragSnapsTheCornerForTheWindows_data();
    void dragSnapsTheCornerForTheWindows();
    void resizeFromTheLeftKeepsTheRightEdge();
    void releaseWidensToHalfScreenLines_data();
    void releaseWidensToHalfScreenLines();
    void edgeSnapping_data();
    void edgeSnapping();
    void doubleClickWidensAndRestores();
    void doubleClickCycleOnTheWholeWall();
    void withoutMoveRightNothingMoves();
    void linkLostDuringADragEndsThePress();
    void linkLostWhileThePositionDialogIsOpen();
    void dissolving_data();
    void dissolving();
    void positionDialog_data();
    void positionDialog();
    void drops_data();
    void drops();
    void canvasNotLaidOut_data();
    void canvasNotLaidOut();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    WorkArea *area = nullptr;
    // Set by useGroup(), not by init(); the mouse helpers below work on this frame.
    WorkWinGroup *group = nullptr;
    std::unique_ptr<Recorder> rec;

    // Takes a free frame for group 1 of windows 1 and 2 over `wallRect`.
    void useGroup(const QRect &wallRect, const QList<int> &ids = {1, 2});
    // Mouse events on the frame; points in canvas coordinates.
    void hoverAt(const QPoint &canvasPoint);
    void pressAt(const QPoint &canvasPoint);
    void moveTo(const QPoint &canvasPoint);
    void releaseAt(const QPoint &canvasPoint);
    void doubleClickAt(const QPoint &canvasPoint);
    // A wall point on the canvas, halves rounded upward.
    QPoint canvasOf(const QPoint &wallPoint) const
    {
        // Wall x 1925 gives (1925 + 1) / 2 = 963 and is drawn at 968; 1920 gives 960 and 965. The
        // 5 is the corner of the drawn wall.
        return QPoint(5 + (wallPoint.x() + 1) / 2, 5 + (wallPoint.y() + 1) / 2);
    }
};

// Sizes the canvas so that the scale is exactly one half: 3850 x 1090 less a margin of 5 on each
// side leaves 3840 x 1080 for a wall of 7680 x 2160. The check on the drawn rectangle guards this,
// since the frame tests' numbers rest on it.
void TestWorkWinGroup::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    Globals::appFullFunction = false;
    area = showCanvas(host, Globals::getWallInfo(0));
    host->resize(3850, 1090);
    area->setGeometry(0, 0, 3850, 1090);
    QCOMPARE(area->getWorkAreaRect(), QRect(5, 5, 3840, 1080));
    group = nullptr;
}

void TestWorkWinGroup::cleanup()
{
    // The recorder's connections are dropped first, so nothing is logged while the widgets go. The
    // program root goes last, after the canvas built on it.
    rec.reset();
    host.reset();
    area = nullptr;
    group = nullptr;
    takeSent();
    root.reset();
}

void TestWorkWinGroup::useGroup(const QRect &wallRect, const QList<int> &ids)
{
    // The first frame not in use is taken, as the canvas keeps a pool of them.
    group = area->groupList(false).first();
    group->groupIndex = 1;
    group->winIdList = ids;
    group->winGroupRect = wallRect;
    group->setWinGroupGeometry();
    group->show();
    // Attached last, so signals from placing the frame would not be in the log. A second call
    // replaces the recorder, and the old one's connections end with it.
    rec.reset(new Recorder(group));
}

// The frame's own position is subtracted at each call, because the frame moves under the mouse: a
// point that stays put on the canvas changes its local coordinates.
void TestWorkWinGroup::hoverAt(const QPoint &canvasPoint)
{
    mouse(group, QEvent::MouseMove, canvasPoint - group->pos(), area->mapToGlobal(canvasPoint), Qt::NoButton,
          Qt::NoButton);
}

void TestWorkWinGroup::pressAt(const QPoint &canvasPoint)
{
    // A real pointer arrives before it presses. The move without a button lets the frame see where
    // the pointer is first.
    hoverAt(canvasPoint);
    mouse(group, QEvent::MouseButtonPress, canvasPoint - group->pos(), area->mapToGlobal(canvasPoint),
          Qt::LeftButton, Qt::LeftButton);
}

void TestWorkWinGroup::moveTo(const QPoint &canvasPoint)
{
    // By Qt's convention a move names no button of its own; the held one appears only in the
    // button state.
    mouse(group, QEvent::MouseMove, canvasPoint - group->pos(), area->mapToGlobal(canvasPoint), Qt::NoButton,
          Qt::LeftButton);
}

void TestWorkWinGroup::releaseAt(const QPoint &canvasPoint)
{
    // The reverse of a press: the left button is named as the cause, but is no longer among those
    // held.
    mouse(group, QEvent::MouseButtonRelease, canvasPoint - group->pos(), area->mapToGlobal(canvasPoint),
          Qt::LeftButton, Qt::NoButton);
}

// Sends the sequence Qt delivers for a double click: press, release, double click, release. The
// plain press and release add "top" and "release" lines, which is why callers ask the recorder for
// "size" lines only.
void TestWorkWinGroup::doubleClickAt(const QPoint &canvasPoint)
{
    pressAt(canvasPoint);
    releaseAt(canvasPoint);
    mouse(group, QEvent::MouseButtonDblClick, canvasPoint - group->pos(), area->mapToGlobal(canvasPoint),
          Qt::LeftButton, Qt::LeftButton);
    releaseAt(canvasPoint);
}

// ---------------------------------------------------------------------------------------------

void TestWorkWinGroup::dragLimits_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");

    // A 100 x 80 frame on (8, 120, 984 x 368): right at most 8 + 984 - 100 - 1 = 891,
    // bottom at most 120 + 368 - 80 - 1 = 407.
    QTest::newRow("inside") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("past the left edge") << QPoint(2, 200) << QPoint(8, 200);
    QTest::newRow("past the top edge") << QPoint(300, 100) << QPoint(300, 120);
    QTest::newRow("past the right edge") << QPoint(950, 200) << QPoint(891, 200);
    // The limit itself is allowed, but it is one pixel short of flush: 8 + 984 - 100 = 892 would
    // put the frame's last column on the wall's last.
    QTest::newRow("at the right limit") << QPoint(891, 200) << QPoint(891, 200);
    QTest::newRow("past the bottom edge") << QPoint(300, 480) << QPoint(300, 407);
    QTest::newRow("past the bottom-right corner") << QPoint(2000, 2000) << QPoint(891, 407);
}

void TestWorkWinGroup::dragLimits()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    QCOMPARE(GroupFrameGeometry::clampMove(to, QSize(100, 80), QRect(8, 120, 984, 368)), expected);
}

// Each row moves the edges named by the zone to the point and keeps the others. The least size is
// 40 x 30, and the edge opposite the moving one always stays where it was.
void TestWorkWinGroup::resizeLimits_data()
{
    QTest::addColumn<MouseLocationStyle>("zone");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("expected");

    // The frame (100, 200, 100 x 60) on the drawn wall (8, 120, 984 x 368).
    QTest::newRow("left edge out") << LocationLeft << QPoint(60, 230) << QRect(60, 200, 140, 60);
    QTest::newRow("right edge ends before the point") << LocationRight << QPoint(300, 230) << QRect(100, 200, 200, 60);
    // The fixed right side is at 100 + 100 = 200. The point leaves only 200 - 180 = 20, so the
    // width becomes 40 and the left edge goes back to 160.
    QTest::newRow("left below 40 keeps the right edge") << LocationLeft << QPoint(180, 230) << QRect(160, 200, 40, 60);
    QTest::newRow("bottom-left below 40 keeps the right edge")
        << LocationBottomLeft << QPoint(190, 300) << QRect(160, 200, 40, 100);
    QTest::newRow("right below 40 keeps the left edge") << LocationRight << QPoint(110, 230) << QRect(100, 200, 40, 60);
    // The fixed bottom is at 260, and 260 - 250 = 10 is under the least height, so the top ends at
    // 230.
    QTest::newRow("top below 30 keeps the bottom edge") << LocationTop << QPoint(150, 250) << QRect(100, 230, 100, 30);
    QTest::newRow("top-right below 30 keeps the bottom edge")
        << LocationTopRight << QPoint(250, 255) << QRect(100, 230, 150, 30);
    QTest::newRow("bottom below 30 keeps the top edge") << LocationBottom << QPoint(150, 210) << QRect(100, 200, 100, 30);
    // The point is first held at the wall's corner (8, 120), which gives 200 - 8 = 192 by 260 -
    // 120 = 140.
    QTest::newRow("top-left past the drawn wall") << LocationTopLeft << QPoint(0, 50) << QRect(8, 120, 192, 140);
    // The far limits are 8 + 984 = 992 and 120 + 368 = 488, so the size ends at 892 x 288.
    QTest::newRow("bottom-right past the drawn wall")
        << LocationBottomRight << QPoint(1200, 900) << QRect(100, 200, 892, 288);
    QTest::newRow("inside changes nothing") << LocationInside << QPoint(0, 0) << QRect(100, 200, 100, 60);
}

void TestWorkWinGroup::resizeLimits()
{
    QFETCH(MouseLocationStyle, zone);
    QFETCH(QPoint, point);
    QFETCH(QRect, expected);
    QCOMPARE(GroupFrameGeometry::resizeRect(QRect(100, 200, 100, 60), point, zone, QRect(8, 120, 984, 368)),
             expected);
}

// Only the corner moves and the size is kept. The lines lie at every half screen, and each axis
// snaps by itself when it is less than 24 pixels away.
void TestWorkWinGroup::cornerSnapping_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");

    const QSize full(1920, 1080);
    // The corner is 15 and 20 pixels away from the second screen's column and row lines, so both
    // axes snap.
    QTest::newRow("near a screen corner") << QRect(1935, 1060, 800, 600) << 4 << 2 << full
                                          << QRect(1920, 1080, 800, 600);
    QTest::newRow("near a half-screen line") << QRect(2900, 10, 800, 600) << 4 << 2 << full
                                             << QRect(2880, 0, 800, 600);
    // Both axes are at the last distance that still snaps: 1943 - 1920 = 23 and 540 - 517 = 23.
    QTest::newRow("23 away snaps") << QRect(1943, 517, 100, 100) << 4 << 2 << full << QRect(1920, 540, 100, 100);
    QTest::newRow("24 away stays") << QRect(1944, 516, 100, 100) << 4 << 2 << full << QRect(1944, 516, 100, 100);
    // 7670 and 2150 are only 10 pixels from 7680 and 2160, but a group starting there would lie
    // off the wall, so the lines stop before the far edges.
    QTest::newRow("the wall's far edges are no lines") << QRect(7670, 2150, 100, 100) << 4 << 2 << full
                                                       << QRect(7670, 2150, 100, 100);
    // 1921 / 2 is cut to 960, so x 950 goes to 960. The y of 300 is far from both 0 and 540 and
    // stays.
    QTest::newRow("half screens are truncated") << QRect(950, 300, 100, 100) << 1 << 1 << QSize(1921, 1081)
                                                << QRect(960, 300, 100, 100);
    // With screens 40 wide the lines are 0, 20, 40 and 60. x 30 is 10 from both 20 and 40, and the
    // later one is taken. Distances count from the original x: measured from the snapped 40, the
    // line at 60 would also be in reach.
    QTest::newRow("a later line wins") << QRect(30, 0, 10, 10) << 2 << 1 << QSize(40, 1080) << QRect(40, 0, 10, 10);
}

void TestWorkWinGroup::cornerSnapping()
{
    QFETCH(QRect, rect);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QCOMPARE(GroupFrameGeometry::snapCorner(rect, columns, rows, screen), expected);
}

// The first field is the dragged input. A group input adds a tag, its four channels and, last, the
// channel that was dragged.
void TestWorkWinGroup::dropText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("windows");
    QTest::addColumn<std::optional<QList<int>>>("expected");

    using L = QList<int>;
    // No value means the text is refused, which differs from a list holding 0: a field that is not
    // a number still yields input 0.
    const std::optional<QList<int>> none;
    QTest::newRow("plain input") << "5_-1_" << 2 << std::optional<L>(L{5});
    QTest::newRow("plain input with preview number") << "3_-1_2" << 4 << std::optional<L>(L{3});
    QTest::newRow("plain input not a number") << "x_-1_" << 2 << std::optional<L>(L{0});
    QTest::newRow("first channel, two windows") << "4_-1_,InputGroup_4_5_6_7_4_" << 2 << std::optional<L>(L{4, 5, 6, 7});
    QTest::newRow("second channel, two windows") << "5_-1_,InputGroup_4_5_6_7_5_" << 2 << std::optional<L>(L{4, 5, 6, 7});
    // Two windows show only one pair, so the pair holding the dragged channel comes first: 6 is in
    // the second pair, hence 6, 7, 4, 5.
    QTest::newRow("third channel, two windows") << "6_-1_,InputGroup_4_5_6_7_6_" << 2 << std::optional<L>(L{6, 7, 4, 5});
    QTest::newRow("fourth channel, two windows") << "7_-1_,InputGroup_4_5_6_7_7_" << 2 << std::optional<L>(L{6, 7, 4, 5});
    // Four windows take all four channels, so the dragged one does not change the order.
    QTest::newRow("third channel, four windows") << "6_-1_,InputGroup_4_5_6_7_6_" << 4 << std::optional<L>(L{4, 5, 6, 7});
    QTest::newRow("first inputs of the wall") << "0_-1_,InputGroup_0_1_2_3_0_" << 2 << std::optional<L>(L{0, 1, 2, 3});
    QTest::newRow("a field not a number reads 0") << "6_-1_,InputGroup_4_x_6_7_6_" << 2 << std::optional<L>(L{6, 7, 4, 0});
    // Two windows need the dragged channel to choose a pair, so its absence refuses the drop; four
    // windows, in the next row, can do without it.
    QTest::newRow("no dragged channel, two windows") << "6_-1_,InputGroup_4_5_6_7_" << 2 << none;
    QTest::newRow("no dragged channel, four windows") << "6_-1_,InputGroup_4_5_6_7_" << 4 << std::optional<L>(L{4, 5, 6, 7});
    QTest::newRow("three channels, four windows") << "6_-1_,InputGroup_4_5_6_" << 4 << none;
    QTest::newRow("tag alone") << "6_-1_,InputGroup_" << 2 << none;
}

void TestWorkWinGroup::dropText()
{
    QFETCH(QString, text);
    QFETCH(int, windows);
    QFETCH(std::optional<QList<int>>, expected);
    QCOMPARE(GroupDropText::inputs(text, windows), expected);
}

// ---------------------------------------------------------------------------------------------

void TestWorkWinGroup::formAndLook()
{
    // Drawn at half scale from (5, 5), this rectangle becomes 5 + 960, 5 + 270 and 960 x 540, as
    // checked further down.
    useGroup(QRect(1920, 540, 1920, 1080));
    QCOMPARE(group->objectName(), QStringLiteral("workwingroup"));
    QCOMPARE(group->styleSheet(), QStringLiteral("background-color: rgba(0,0,0,2);"));
    QVERIFY(group->hasMouseTracking());
    QVERIFY(group->acceptDrops());
    QCOMPARE(namedChild<QLabel>(group, "label")->text(), QStringLiteral("Output Group"));
    auto *close = namedChild<QPushButton>(group, "winClose");
    QVERIFY(close->text().isEmpty());
    QVERIFY(close->styleSheet().contains(QLatin1String(":/image/image/closewin.png")));
    // The title and the layout let the mouse through, so that presses on them reach the frame and
    // can drag it.
    QVERIFY(namedChild<QWidget>(group, "winTitle")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(namedChild<QWidget>(group, "winGroupLayout")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!close->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Mouse transparency covers a widget's children as well; inside the title the close button
    // could not be clicked.
    QVERIFY(!namedChild<QWidget>(group, "winTitle")->isAncestorOf(close));

    // Placement from the group rectangle; nothing covers the drawn wall.
    QCOMPARE(group->geometry(), QRect(965, 275, 960, 540));
    QVERIFY(!group->isGroupMax);

    // The menu: its name and look, and its two entries.
    QString name;
    QString sheet;
    QStringList texts;
    QWidget *menuParent = nullptr;
    // Queued before the event is sent, since the menu holds up sendEvent() until it closes. If no
    // menu appears, the strings stay empty and the comparisons below fail.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            name = menu->objectName();
            sheet = menu->styleSheet();
            menuParent = menu->parentWidget();
            for (QAction *a : menu->actions())
                texts << a->text();
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), group->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(group, &event);
    QCOMPARE(name, QStringLiteral("TrayIconMenu"));
    QVERIFY(sheet.endsWith(QLatin1String("border:none;")));
    QCOMPARE(texts, (QStringList{"Position", "Delete Output Group"}));
    // The frame's own near-transparent background must not reach the menu.
    QCOMPARE(menuParent, group->parentWidget());
    QVERIFY(rec->take().isEmpty());
}

void TestWorkWinGroup::pressZoneDecidesResizeOrDrag_data()
{
    QTest::addColumn<QPoint>("at"); // frame coordinates
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("resizes");

    // The frame is 960 x 540: the bands are x <= 6, x > 953, y <= 6, y > 533.
    QTest::newRow("left band") << QPoint(6, 100) << int(Qt::SizeHorCursor) << true;
    QTest::newRow("one further in from the left") << QPoint(7, 100) << int(Qt::ArrowCursor) << false;
    QTest::newRow("right band") << QPoint(954, 100) << int(Qt::SizeHorCursor) << true;
    QTest::newRow("one further in from the right") << QPoint(953, 100) << int(Qt::ArrowCursor) << false;
    QTest::newRow("top band") << QPoint(100, 6) << int(Qt::SizeVerCursor) << true;
    QTest::newRow("one below the top band") << QPoint(100, 7) << int(Qt::ArrowCursor) << false;
    QTest::newRow("bottom band") << QPoint(100, 534) << int(Qt::SizeVerCursor) << true;
    QTest::newRow("top-left corner") << QPoint(0, 0) << int(Qt::SizeFDiagCursor) << true;
    QTest::newRow("top-right corner") << QPoint(959, 2) << int(Qt::SizeBDiagCursor) << true;
    QTest::newRow("over the title") << QPoint(40, 8) << int(Qt::ArrowCursor) << false;
}

// Presses at one point of the frame and pulls by (-20, -30). In a band the pull must change the
// size; anywhere else it must move the frame and keep its size.
void TestWorkWinGroup::pressZoneDecidesResizeOrDrag()
{
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    QFETCH(bool, resizes);
    useGroup(QRect(1920, 540, 1920, 1080)); // drawn at (965, 275, 960 x 540)
    const QPoint canvasPoint = group->pos() + at;

    pressAt(canvasPoint);
    QCOMPARE(int(group->cursor().shape()), cursor);
    // Every press first asks for the group's windows to be brought to the top, whichever of the
    // two follows.
    QCOMPARE(rec->take(), QStringList{"top 1,2"});

    moveTo(canvasPoint + QPoint(-20, -30));
    const QStringList told = rec->take();
    QCOMPARE(told.size(), 1);
    if (resizes) {
        QVERIFY2(told.first().startsWith(QLatin1String("size 1,2: ")), qPrintable(told.first()));
        QVERIFY(group->size() != QSize(960, 540));
    } else {
        // Twenty canvas pixels left and thirty up: forty and sixty wall pixels.
        QCOMPARE(told, QStringList{"move 1,2: 1880,480 1920x1080"});
        QCOMPARE(group->geometry(), QRect(945, 245, 960, 540));
    }
    QVERIFY(!takeSent().size()); // the frame itself never talks to the processor
}

void TestWorkWinGroup::dragStopsOnTheDrawnWall_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("framePos");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QRect>("placed");

    // The 960 x 540 frame stops at x 5 + 3840 - 960 - 1 = 2884 (its right edge 3843, one pixel
    // inside the last of the drawn wall, 3844) and y 5 + 1080 - 540 - 1 = 544. The windows get
    // the corner 5758, 1078, snapped to 5760, 1080; so is the frame at the release.
    QTest::newRow("beyond the bottom-right") << QPoint(5000, 5000) << QPoint(2884, 544)
                                             << "move 1,2: 5760,1080 1920x1080" << QRect(2885, 545, 960, 540);
    QTest::newRow("beyond the top-left") << QPoint(-5000, -5000) << QPoint(5, 5) << "move 1,2: 0,0 1920x1080"
                                         << QRect(5, 5, 960, 540);
    QTest::newRow("beyond the right only") << QPoint(5000, 0) << QPoint(2884, 275) << "move 1,2: 5760,540 1920x1080"
                                           << QRect(2885, 275, 960, 540);
}

// Checks the two positions of a drag that runs off the wall: while the button is held, the frame
// stops at its limit and the windows are already told the snapped corner; at the release the frame
// joins them.
void TestWorkWinGroup::dragStopsOnTheDrawnWall()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, framePos);
    QFETCH(QString, told);
    QFETCH(QRect, placed);
    useGroup(QRect(1920, 540, 1920, 1080));
    const QPoint from = group->pos() + QPoint(400, 300);
    pressAt(from);
    // A first step half way, so the limit is reached from a drag already under way; its lines are
    // thrown away.
    moveTo(from + delta / 2);
    rec->take();
    moveTo(from + delta);
    QCOMPARE(group->pos(), framePos);
    // The drawn wall's last column is 5 + 3840 - 1 = 3844. At its limit the frame ends at 2884 +
    // 959 = 3843, one pixel inside.
    QCOMPARE(group->geometry().right(), qMin(framePos.x() + 959, area->getWorkAreaRect().right() - 1));
    QCOMPARE(rec->take(), QStringList{told});

    releaseAt(from + delta);
    QCOMPARE(group->geometry(), placed);
    // The move was already reported, so the release adds no second one.
    QCOMPARE(rec->take(), QStringList{"release 1,2"});
    // Turns the frame's place back into wall pixels: (2885 - 5) * 2 = 5760.
    QCOMPARE(group->winGroupRect, QRect(QPoint((placed.x() - 5) * 2, (placed.y() - 5) * 2), QSize(1920, 1080)));
}

void TestWorkWinGroup::dragSnapsTheCornerForTheWindows_data()
{
    QTest::addColumn<QPoint>("corner"); // where the drag puts the corner, wall pixels
    QTest::addColumn<QPoint>("snapped");

    QTest::newRow("near a screen corner") << QPoint(1936, 1060) << QPoint(1920, 1080);
    QTest::newRow("near a half-screen line") << QPoint(2900, 10) << QPoint(2880, 0);
    QTest::newRow("far from every line") << QPoint(2000, 600) << QPoint(2000, 600);
}

// The corners in the table are even, so they survive the halving onto the canvas and back
// unchanged: 1936 is drawn at 973, and (973 - 5) * 2 = 1936.
void TestWorkWinGroup::dragSnapsTheCornerForTheWindows()
{
    QFETCH(QPoint, corner);
    QFETCH(QPoint, snapped);
    useGroup(QRect(100, 100, 800, 600)); // drawn at (55, 55, 400 x 300)
    const QPoint from(155, 155);
    pressAt(from);
    rec->take();
    // The press was 100 pixels inside the frame both ways. Moving the mouse by the difference of
    // the two corners puts the frame's corner exactly on the wanted point.
    moveTo(from + canvasOf(corner) - QPoint(55, 55));
    // The frame follows the mouse; the windows are told the snapped corner.
    QCOMPARE(group->pos(), canvasOf(corner));
    QCOMPARE(rec->take(), QStringList{"move 1,2: " + rectText(QRect(snapped, QSize(800, 600)))});
    QVERIFY(!group->isGroupMax);

    releaseAt(from + canvasOf(corner) - QPoint(55, 55));
    // Only the release brings the frame onto the corner the windows were given during the drag.
    QCOMPARE(group->pos(), canvasOf(snapped));
    QCOMPARE(group->winGroupRect, QRect(snapped, QSize(800, 600)));
    QCOMPARE(rec->take(), QStringList{"release 1,2"});
}

void TestWorkWinGroup::resizeFromTheLeftKeepsTheRightEdge()
{
    useGroup(QRect(1920, 540, 1920, 1080)); // drawn at (965, 275, 960 x 540), right edge 1924
    // Three pixels into the frame, within the 6 pixel left band, so this press starts a resize.
    pressAt(QPoint(968, 400));
    rec->take();

    // Out to the left first: the left edge follows the mouse, the right one stays.
    moveTo(QPoint(865, 400));
    QCOMPARE(group->geometry(), QRect(865, 275, 1060, 540));
    // The group rectangle is that of the frame less one pixel each way: (860, 270, 1059 x 539).
    QCOMPARE(rec->take(), QStringList{"size 1,2: 1720,540 2118x1078"});

    // Then past the right edge: 40 wide, the right edge where it was.
    moveTo(QPoint(1915, 400));
    // The frame covers columns up to 1924, so at the least width of 40 its left edge is 1925 - 40
    // = 1885.
    QCOMPARE(group->geometry(), QRect(1885, 275, 40, 540));
    QCOMPARE(group->geometry().right(), 1924);
    QCOMPARE(rec->take(), QStringList{"size 1,2: 3760,540 78x1078"});

    // The release widens it to the half screen it lies in.
    releaseAt(QPoint(1915, 400));
    // The rectangle spans 3760 to 3838 across and 540 to 1618 down. The lines around it are 2880
    // and 3840, 540 and 1620. The size is told before the release.
    QCOMPARE(rec->take(), (QStringList{"size 1,2: 2880,540 960x1080", "release 1,2"}));
}

// A resize grows outward to the half-screen lines around it, with some tolerance: an end near 1930
// still counts as 1920, while one near 2000 takes in the next half screen, up to 2880.
void TestWorkWinGroup::releaseWidensToHalfScreenLines_data()
{
    QTest::addColumn<QRect>("start");  // wall pixels
    QTest::addColumn<QRect>("resized"); // what the frame maps to at the release, wall pixels
    QTest::addColumn<QRect>("widened");

    QTest::newRow("within the first screen") << QRect(100, 100, 400, 400) << QRect(100, 100, 1800, 900)
                                             << QRect(0, 0, 1920, 1080);
    QTest::newRow("10 pixels into the second screen") << QRect(100, 100, 400, 400) << QRect(100, 100, 1830, 900)
                                                      << QRect(0, 0, 1920, 1080);
    QTest::newRow("into the second screen") << QRect(100, 100, 400, 400) << QRect(100, 100, 1900, 900)
                                            << QRect(0, 0, 2880, 1080);
    // Half screens are 960 x 540, so 1000 to 1500 across widens to 960 and 1920, and 600 to 900
    // down to 540 and 1080.
    QTest::newRow("lower right quarter") << QRect(1000, 600, 200, 200) << QRect(1000, 600, 500, 300)
                                         << QRect(960, 540, 960, 540);
}

void TestWorkWinGroup::releaseWidensToHalfScreenLines()
{
    QFETCH(QRect, start);
    QFETCH(QRect, resized);
    QFETCH(QRect, widened);
    useGroup(start);
    // Pulled by the bottom-right corner: the frame ends one pixel before the mouse.
    const QPoint corner = group->geometry().bottomRight();
    // bottomRight() is the frame's last pixel, so the press lies in both the right and the bottom
    // band and moves both edges.
    pressAt(corner);
    // The top-left corner stays put in this drag, so the target is that corner plus the wanted
    // size, half scale.
    const QPoint to = canvasOf(resized.topLeft()) + QPoint(resized.width() / 2, resized.height() / 2);
    moveTo(to);
    QCOMPARE(group->geometry(), QRect(canvasOf(resized.topLeft()), resized.size() / 2));
    rec->take();

    releaseAt(to);
    QCOMPARE(rec->take(), (QStringList{"size 1,2: " + rectText(widened), "release 1,2"}));
    QCOMPARE(group->winGroupRect, widened);
    QCOMPARE(group->geometry(), QRect(canvasOf(widened.topLeft()), widened.size() / 2));

    // A later release without a resize leaves the rectangle alone.
    pressAt(group->pos() + QPoint(100, 100));
    // The widening belongs to the resize alone. A plain click must not repeat it, or a rectangle
    // that lies off the lines could change without being pulled.
    releaseAt(group->pos() + QPoint(100, 100));
    QCOMPARE(rec->take(), (QStringList{"top 1,2", "release 1,2"}));
    QCOMPARE(group->winGroupRect, widened);
}

void TestWorkWinGroup::edgeSnapping_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("snapped");
    QTest::addColumn<bool>("coversWall");

    // All four edges are 5 pixels off: 1925 and 5, then 1925 + 1910 = 3835 and 5 + 1070 = 1075.
    QTest::newRow("edges within 6 of a screen's") << QRect(1925, 5, 1910, 1070) << QRect(1920, 0, 1920, 1080) << false;
    QTest::newRow("edges 7 away stay") << QRect(1927, 7, 1906, 1066) << QRect(1927, 7, 1906, 1066) << false;
    // 7000 + 700 = 7700 passes the wall's 7680, so the width loses 20; the other edges are near no
    // screen edge and stay.
    QTest::newRow("beyond the wall is cut back") << QRect(7000, 100, 700, 300) << QRect(7000, 100, 680, 300) << false;
    QTest::newRow("nearly the whole wall") << QRect(3, 2, 7675, 2156) << QRect(0, 0, 7680, 2160) << true;
}

void TestWorkWinGroup::edgeSnapping()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, snapped);
    QFETCH(bool, coversWall);
    useGroup(rect);
    QVERIFY(!group->isGroupMax);
    // Works on winGroupRect and redraws the frame, but tells the windows nothing, as the empty log
    // at the end confirms.
    group->AdjustCoordinate();
    QCOMPARE(group->winGroupRect, snapped);
    QCOMPARE(group->geometry(), QRect(canvasOf(snapped.topLeft()), snapped.size() / 2));
    QCOMPARE(group->isGroupMax, coversWall);
    QVERIFY(rec->take().isEmpty());
}

// The flag isGroupMax is also set for a group merely widened to half screens, and it decides
// whether the next double click widens or restores.
void TestWorkWinGroup::doubleClickWidensAndRestores()
{
    const QRect start(2000, 600, 300, 200);
    useGroup(start);
    // Fifty pixels in from the small frame's corner is inside the widened frame as well, so the
    // same point serves for both double clicks.
    const QPoint inside = group->pos() + QPoint(50, 50);

    doubleClickAt(inside);
    QVERIFY(group->isGroupMax);
    QCOMPARE(group->winGroupRect, QRect(1920, 540, 960, 540));
    QCOMPARE(group->geometry(), QRect(965, 275, 480, 270));
    QCOMPARE(rec->take("size"), QStringList{"1,2: 1920,540 960x540"});

    doubleClickAt(inside);
    QVERIFY(!group->isGroupMax);
    QCOMPARE(group->winGroupRect, start);
    QCOMPARE(rec->take("size"), QStringList{"1,2: 2000,600 300x200"});

    // A drag in between forgets the widening: the next double click widens again.
    doubleClickAt(inside);
    QVERIFY(group->isGroupMax);
    pressAt(inside);
    // Ten canvas pixels are 20 wall pixels, which still snap back to 1920 at the release. The
    // group ends where it was, yet the flag is cleared.
    moveTo(inside + QPoint(10, 0));
    releaseAt(inside + QPoint(10, 0));
    QVERIFY(!group->isGroupMax);
    rec->take();
    doubleClickAt(group->pos() + QPoint(50, 50));
    QVERIFY(group->isGroupMax);
    // Had the widened state been kept, this would have returned to 2000,600 300x200.
    QCOMPARE(rec->take("size"), QStringList{"1,2: 1920,540 960x540"});
}

void TestWorkWinGroup::doubleClickCycleOnTheWholeWall()
{
    const QRect whole(0, 0, 7680, 2160);
    useGroup(whole);
    QCOMPARE(group->geometry(), area->getWorkAreaRect());
    // Covering the wall sets the flag at placement, before any double click has stored a rectangle
    // to go back to.
    QVERIFY(group->isGroupMax);
    const QPoint inside(500, 500);

    // Nothing to return to yet: the first double click only remembers the rectangle.
    mouse(group, QEvent::MouseButtonDblClick, inside - group->pos(), area->mapToGlobal(inside), Qt::LeftButton,
          Qt::LeftButton);
    QVERIFY(rec->take().isEmpty());
    QCOMPARE(group->groupRestoreRect, whole);
    QCOMPARE(group->winGroupRect, whole);

    // The second returns to that same rectangle.
    mouse(group, QEvent::MouseButtonDblClick, inside - group->pos(), area->mapToGlobal(inside), Qt::LeftButton,
          Qt::LeftButton);
    QCOMPARE(rec->take(), QStringList{"size 1,2: 0,0 7680x2160"});
    QCOMPARE(group->geometry(), area->getWorkAreaRect());

    // Every later one gives the whole wall again, restored or widened alike.
    mouse(group, QEvent::MouseButtonDblClick, inside - group->pos(), area->mapToGlobal(inside), Qt::LeftButton,
          Qt::LeftButton);
    QCOMPARE(rec->take(), QStringList{"size 1,2: 0,0 7680x2160"});
    QVERIFY(group->isGroupMax);
}

// Without the right, the mouse does nothing and says nothing, not even the request to bring the
// windows to the top. The menu entry is an explicit wish, so its refusal is shown in a box.
void TestWorkWinGroup::withoutMoveRightNothingMoves()
{
    setOperator([](WallPermission &r) { r.MoveWin = false; });
    useGroup(QRect(1920, 540, 1920, 1080));
    const QRect before = group->geometry();

    // A drag from inside, a resize from the left band and a double click: silent no-ops.
    for (const QPoint &at : {QPoint(1200, 500), QPoint(967, 500)}) {
        pressAt(at);
        moveTo(at + QPoint(-100, -50));
        releaseAt(at + QPoint(-100, -50));
        QCOMPARE(group->cursor().shape(), Qt::ArrowCursor);
    }
    doubleClickAt(QPoint(1200, 500));
    QVERIFY(rec->take().isEmpty());
    QCOMPARE(group->geometry(), before);
    QCOMPARE(group->winGroupRect, QRect(1920, 540, 1920, 1080));

    // The menu's Position is refused with the box.
    ModalDriver driver;
    driver.menuChoice = QStringLiteral("Position");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), group->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(group, &event);
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    QVERIFY(rec->take().isEmpty());
}

// The link goes down while the frame is dragged: the release sends nothing, puts the frame
// back where the press found it, and ends the press all the same, so the frame no longer
// follows a mouse whose button is up.
void TestWorkWinGroup::linkLostDuringADragEndsThePress()
{
    useGroup(QRect(1920, 540, 1920, 1080));
    const QPoint pressed = group->pos();
    const QPoint from = group->pos() + QPoint(400, 300);
    pressAt(from);
    moveTo(from + QPoint(100, 50));
    // Makes sure the drag really moved the frame; otherwise finding it back at its old place would
    // prove nothing.
    QVERIFY(group->pos() != pressed);
    // A chosen link, shown down.
    LinkReach::reset();
    LinkReach::setChosen(true);
    {
        ModalDriver driver;
        releaseAt(from + QPoint(100, 50));
        QCOMPARE(driver.boxes.size(), 1);
    }
    QCOMPARE(group->pos(), pressed);
    QCOMPARE(group->winGroupRect, QRect(1920, 540, 1920, 1080));
    // The log still has the lines of the press and the drag; emptied, it shows only what the hover
    // below causes.
    rec->take();
    // A move without a button. If the press had not ended, the frame would go along with it.
    hoverAt(from + QPoint(600, 400));
    QCOMPARE(group->pos(), pressed);
    QCOMPARE(rec->take(), QStringList{});
    // The link state is global and cleanup() does not touch it, so it is put back here for the
    // tests that follow.
    LinkReach::reset();
}

// The link goes down while the Position dialog is open: its OK is refused with the box and
// the group keeps its place.
void TestWorkWinGroup::linkLostWhileThePositionDialogIsOpen()
{
    useGroup(QRect(100, 100, 800, 600));
    std::unique_ptr<ModalDriver> driver;
    bool shown = false;
    // Runs once the dialog's own event loop has started, as setPositionChange() does not return
    // before the dialog is closed.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<CFGWinLocation *>(QApplication::activeModalWidget());
        if (!d)
            return;
        shown = true;
        spin(d, "spEndX")->setValue(2000);
        spin(d, "spEndY")->setValue(1000);
        spin(d, "spStartX")->setValue(1000);
        spin(d, "spStartY")->setValue(600);
        // A chosen link, shown down.
        LinkReach::reset();
        LinkReach::setChosen(true);
        // In place just before OK is clicked, so that it meets the box that refuses the change;
        // one box is expected.
        driver.reset(new ModalDriver);
        d->findChild<QPushButton *>("btnConfrim")->click();
    });
    group->setPositionChange();
    QVERIFY(shown);
    // Also guards the next line, since the driver exists only if the dialog was found.
    QVERIFY(driver);
    QCOMPARE(driver->boxes.size(), 1);
    QCOMPARE(rec->take(), QStringList{});
    QCOMPARE(group->winGroupRect, QRect(100, 100, 800, 600));
    LinkReach::reset();
}

void TestWorkWinGroup::dissolving_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("right");

    QTest::newRow("close button") << false << true;
    QTest::newRow("Delete Output Group") << true << true;
    QTest::newRow("close button without the close right") << false << false;
    QTest::newRow("Delete Output Group without the close right") << true << false;
}

// Both ways of dissolving must behave alike. With the right, the windows are told and the frame
// goes back to the pool with its state cleared; without it, a box appears and the group stays as
// it was.
void TestWorkWinGroup::dissolving()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, right);
    setOperator([right](WallPermission &r) { r.CloseWin = right; });
    useGroup(QRect(0, 0, 7680, 2160), {3, 4, 5, 6});
    group->groupType = 1;
    // A remembered rectangle from a double click must not outlive the group.
    mouse(group, QEvent::MouseButtonDblClick, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    rec->take();

    ModalDriver driver;
    if (byMenu) {
        driver.menuChoice = QStringLiteral("Delete Output Group");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), group->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(group, &event);
    } else {
        namedChild<QPushButton>(group, "winClose")->click();
    }

    if (!right) {
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first().title, QStringLiteral("Primit"));
        QVERIFY(rec->take().isEmpty());
        QVERIFY(group->isVisible());
        QCOMPARE(group->winIdList, (QList<int>{3, 4, 5, 6}));
        return;
    }
    QVERIFY(driver.boxes.isEmpty());
    // The line carries all four ids although winIdList is empty afterwards, so the signal has to
    // get them before the list is cleared.
    QCOMPARE(rec->take(), QStringList{"close 3,4,5,6"});
    QVERIFY(group->isHidden());
    QCOMPARE(group->groupIndex, 0);
    QVERIFY(group->winIdList.isEmpty());
    QCOMPARE(group->winGroupRect, QRect(0, 0, 0, 0));
    QVERIFY(!group->isGroupMax);
    QVERIFY(!area->groupList(true).contains(group));

    // Taken again for a group over the whole wall, its first double click only remembers.
    useGroup(QRect(0, 0, 7680, 2160));
    // Had the stored rectangle survived, this double click would return to it and log a "size"
    // line.
    mouse(group, QEvent::MouseButtonDblClick, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(rec->take().isEmpty());
}

void TestWorkWinGroup::positionDialog_data()
{
    QTest::addColumn<QRect>("typed"); // x0, y0 and the exclusive x1, y1 as a rectangle
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QRect>("result");

    // 1000 to 2000 across widens to 960 and 2880, and 600 to 1000 down to 540 and 1080.
    QTest::newRow("widened to half screens") << QRect(1000, 600, 1000, 400) << true
                                             << QStringList{"size 1,2: 960,540 1920x540", "release 1,2"}
                                             << QRect(960, 540, 1920, 540);
    // The typed end 8000, 2500 is cut to 7680, 2160 first. What is left, from 7000 and 1800,
    // widens to start at 6720 and 1620.
    QTest::newRow("beyond the wall, cut back first") << QRect(7000, 1800, 1000, 700) << true
                                                     << QStringList{"size 1,2: 6720,1620 960x540", "release 1,2"}
                                                     << QRect(6720, 1620, 960, 540);
    // x 8000 is past the wall's 7680, so cutting back leaves nothing and the group keeps its
    // place.
    QTest::newRow("wholly off the wall") << QRect(8000, 100, 500, 400) << true << QStringList{}
                                         << QRect(100, 100, 800, 600);
    QTest::newRow("cancelled") << QRect(1000, 600, 1000, 400) << false << QStringList{} << QRect(100, 100, 800, 600);
}

void TestWorkWinGroup::positionDialog()
{
    QFETCH(QRect, typed);
    QFETCH(bool, confirm);
    QFETCH(QStringList, told);
    QFETCH(QRect, result);
    useGroup(QRect(100, 100, 800, 600));

    QRect shown;
    QString sheet;
    // The dialog blocks setPositionChange(), so its answers are queued first and run from the
    // dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<CFGWinLocation *>(QApplication::activeModalWidget());
        if (!d)
            return;
        sheet = d->styleSheet();
        // The end fields name the first pixel outside, while a QRect built from two points
        // includes the second, hence the 1 taken off. A group 800 wide at 100 shows 900.
        shown = QRect(QPoint(spin(d, "spStartX")->value(), spin(d, "spStartY")->value()),
                      QPoint(spin(d, "spEndX")->value() - 1, spin(d, "spEndY")->value() - 1));
        spin(d, "spEndX")->setValue(typed.x() + typed.width());
        spin(d, "spEndY")->setValue(typed.y() + typed.height());
        spin(d, "spStartX")->setValue(typed.x());
        spin(d, "spStartY")->setValue(typed.y());
        d->findChild<QPushButton *>(confirm ? "btnConfrim" : "btnCannel")->click();
    });
    group->setPositionChange();
    QCOMPARE(shown, QRect(100, 100, 800, 600));
    QCOMPARE(sheet, Globals::getStyleSheet());
    QCOMPARE(rec->take(), told);
    QCOMPARE(group->winGroupRect, result);
    QCOMPARE(group->geometry(), QRect(canvasOf(result.topLeft()), result.size() / 2));
}

void TestWorkWinGroup::drops_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("boxes");

    const QString input = QStringLiteral("Input/channel");
    // A plain input gives one number for the whole group, here two windows and one input.
    QTest::newRow("plain input") << input << "3_-1_" << true << QStringList{"switch 1,2: 3"} << 0;
    QTest::newRow("third channel of a group input") << input << "6_-1_,InputGroup_4_5_6_7_6_" << true
                                                    << QStringList{"switch 1,2: 6,7,4,5"} << 0;
    QTest::newRow("first channel of a group input") << input << "4_-1_,InputGroup_4_5_6_7_4_" << true
                                                    << QStringList{"switch 1,2: 4,5,6,7"} << 0;
    // Refused with a word: nothing switches silently.
    QTest::newRow("group input with too few fields") << input << "6_-1_,InputGroup_4_5_6_7_" << true
                                                     << QStringList{} << 1;
    QTest::newRow("input beyond the wall's inputs") << input << "8_-1_" << true << QStringList{} << 1;
    // The drag is let in, yet its drop neither switches nor complains.
    QTest::newRow("preview drop") << QStringLiteral("Input/preview") << "3_-1_" << true << QStringList{} << 0;
    QTest::newRow("without the source right") << input << "3_-1_" << false << QStringList{} << 1;
}

// The entering drag is judged by its format alone. Text, input number and operator right count
// only at the drop, so a drag that will be refused is still accepted on entry.
void TestWorkWinGroup::drops()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(QStringList, told);
    QFETCH(int, boxes);
    setOperator([right](WallPermission &r) { r.SwitchSource = right; });
    useGroup(QRect(1920, 540, 1920, 1080));

    QMimeData data;
    // The format has no bytes of its own; it marks the kind of drag, and the text carries the
    // input.
    data.setData(format, QByteArray());
    data.setText(text);
    QDragEnterEvent enter(QPoint(100, 100), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    QVERIFY(enter.isAccepted());

    ModalDriver driver;
    QDropEvent drop(QPointF(100, 100), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &drop);
    QCOMPARE(rec->take(), told);
    QCOMPARE(driver.boxes.size(), boxes);
    QVERIFY(takeSent().isEmpty());

    // Other data is refused at the door.
    QMimeData other;
    other.setText(text);
    QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestWorkWinGroup::canvasNotLaidOut_data()
{
    QTest::addColumn<bool>("onCanvas");
    QTest::newRow("wall of no size") << true;
    QTest::newRow("frame outside a canvas") << false;
}

// Two ways to have no scale between canvas and wall: a wall of no size, and a parent that is no
// canvas. Calls that need the scale must then leave the frame and its rectangle alone.
void TestWorkWinGroup::canvasNotLaidOut()
{
    QFETCH(bool, onCanvas);
    WorkArea canvas;
    QWidget plain;
    WorkWinGroup *g = nullptr;
    if (onCanvas) {
        WallInfo none = Globals::getWallInfo(0);
        none.columns = 0;
        none.rows = 0;
        none.screenList.clear();
        none.wallWidth = 0;
        none.wallHeight = 0;
        canvas.setWallInfoInit(none);
        QVERIFY(canvas.wallSize().isEmpty());
        g = canvas.groupList(false).first();
    } else {
        // The parent deletes this frame. It is declared before the recorder, so the recorder lets
        // go first.
        g = new WorkWinGroup(&plain);
    }
    g->winIdList = {1, 2};
    g->winGroupRect = QRect(100, 100, 800, 600);
    // A size is set by hand, since there is no wall to derive it from; it gives the presses below
    // an inside and a left band.
    g->setThisGeometry(QRect(10, 10, 200, 150));
    Recorder told(g);

    g->setWinGroupGeometry();
    g->AdjustCoordinate();
    QCOMPARE(g->geometry(), QRect(10, 10, 200, 150));
    QCOMPARE(g->winGroupRect, QRect(100, 100, 800, 600));

    // A drag and a resize map nothing; the press and the release still reach the windows.
    for (const QPoint &at : {QPoint(100, 100), QPoint(2, 100)}) {
        mouse(g, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(g, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(g, QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        mouse(g, QEvent::MouseButtonRelease, at + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    }
    // Neither a "move" nor a "size" line may appear, since both would need wall pixels.
    QCOMPARE(told.take(), (QStringList{"top 1,2", "release 1,2", "top 1,2", "release 1,2"}));
    QCOMPARE(g->geometry(), QRect(10, 10, 200, 150));
    QCOMPARE(g->winGroupRect, QRect(100, 100, 800, 600));
}

QTEST_MAIN(TestWorkWinGroup)
#include "tst_workwingroup.moc"
