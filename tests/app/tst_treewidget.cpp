/*
 * Qt Test cases that check what a TreeWidget drag carries, when a drag starts and which drag moves
 * it accepts. A Tree subclass replaces the drag runner with a recorder, so a drag returns at once
 * and leaves a DragSeen entry. Tests fill the tree, then either make an item current and start the
 * drag directly, or send mouse events and let the event loop deliver the delayed request. The
 * group text for DP inputs is built from the global input lists, which init() resets before each
 * test function or data row.
 */
#include <QTest>

#include <QDrag>
#include <QMimeData>
#include <QTimer>

#include "app/treewidget.h"
#include "model/globals.h"
#include "resources/resources.h"

namespace {

constexpr int VGA = 1;
constexpr int DP = 8;

InputInfo input(int source, int index)
{
    InputInfo in;
    in.source = source;
    in.index = index;
    in.state = true;
    in.name = QStringLiteral("in %1").arg(index);
    return in;
}

// What one drag carried.
struct DragSeen
{
    // Values are copied out while the runner executes, so a record stays readable after the QDrag
    // is gone.
    QString text;
    QStringList formats;
    QByteArray channel;
    QImage picture;
    QPoint hotSpot;
    // State of isDragging() sampled inside the runner, to be compared with the state after the
    // drag has returned.
    bool dragging = false;
};

// A tree as the left dock holds it, with the event handlers in reach and a drag runner that needs
// no mouse.
class Tree : public TreeWidget
{
public:
    explicit Tree(const QString &name)
    {
        setObjectName(name);
        // Even with a zero delay, a drag requested by a mouse move starts only once events are
        // processed.
        setDragRequestDelay(0);
        // The runner takes the place of the blocking drag loop. It stores its record before
        // calling duringDrag, so a nested drag that got through would show up as a further entry.
        setDragRunner([this](QDrag *drag) {
            DragSeen seen;
            seen.text = drag->mimeData()->text();
            seen.formats = drag->mimeData()->formats();
            seen.channel = drag->mimeData()->data(QStringLiteral("Input/channel"));
            seen.picture = drag->pixmap().toImage();
            seen.hotSpot = drag->hotSpot();
            seen.dragging = isDragging();
            drags << seen;
            if (duringDrag)
                duringDrag();
            return Qt::IgnoreAction;
        });
    }

    // A top-level item with one input child per column set; returns the children.
    QList<QTreeWidgetItem *> fill(const QList<QStringList> &children)
    {
        // Parent constructors hand ownership to the tree, so the returned pointers are valid only
        // while the tree and its items live. Column 0 is the label; column 1 holds the index that
        // ends up in the drag text.
        auto *group = new QTreeWidgetItem(this, {QStringLiteral("group"), QStringLiteral("-1")});
        QList<QTreeWidgetItem *> items;
        for (const QStringList &columns : children)
            items << new QTreeWidgetItem(group, columns);
        return items;
    }

    // A move without a button.
    void move()
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        mouseMoveEvent(&event);
    }

    // A press with `button` on the middle of `item`, then a move of `distance` pixels to the right
    // with the button held, as a person starts a drag.
    void pressAndMove(QTreeWidgetItem *item, int distance, Qt::MouseButton button = Qt::LeftButton)
    {
        // The item must be visible: a child of a collapsed group has an empty rectangle, which is
        // why tests that use the mouse call expandAll() first.
        const QPoint at = visualItemRect(item).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &press);
        const QPoint to = at + QPoint(distance, 0);
        // A move has no causing button, so the held one is passed only in the buttons state.
        // sendEvent() is synchronous, but the drag it asks for may still be pending on return.
        QMouseEvent moved(QEvent::MouseMove, to, viewport()->mapToGlobal(to), Qt::NoButton, button,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &moved);
    }

    void release(QTreeWidgetItem *item)
    {
        const QPoint at = visualItemRect(item).center();
        // The causing button is fixed to the left one and no button remains held, so this pairs
        // only with a left press.
        QMouseEvent e(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &e);
    }

    bool dragMove(const QMimeData *mime)
    {
        QDragMoveEvent event(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts out ignored and set to copy, so the result is true only if the handler
        // both accepts it and switches it to move.
        event.setDropAction(Qt::CopyAction);
        event.ignore();
        dragMoveEvent(&event);
        return event.isAccepted() && event.dropAction() == Qt::MoveAction;
    }

    QList<DragSeen> drags;
    std::function<void()> duringDrag;
};

QImage icon(const char *path)
{
    return QImage(QString::fromLatin1(path));
}

} // namespace

// Qt Test runs initTestCase() once, then init() before each test function and each row from a
// matching _data slot.
class TestTreeWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void spliceInputDrag();
    void matrixInputDrag();
    void dpGroupDrag();
    void noDragFromGroupOrNothing();
    void oneDragAtATime();
    void moveStartsDragAfterDelay();
    void dragCarriesThePressedItem_data();
    void dragCarriesThePressedItem();
    void strFormatJoinSlot();
    void dpIndexGroupOfCurrentWall();
    void dragMove();
};

void TestTreeWidget::initTestCase()
{
    initResources();
    // Checked first because two null images compare equal, so the picture comparisons could pass
    // with nothing loaded. A failure here keeps the tests from running.
    QVERIFY(!icon(":/image/image/source_vga.png").isNull());
}

void TestTreeWidget::init()
{
    // Wall 1 is the current wall: inputs 0 to 3 VGA, 4 to 7 DP/HDMI1.4, each index its position.
    WallInputInfo other;
    // The other wall stays empty and lands at index 0, where dpIndexGroupOfCurrentWall() uses it.
    WallInputInfo current;
    for (int i = 0; i < 8; ++i)
        current.inputs << input(i < 4 ? VGA : DP, i);
    current.channelCount = current.inputs.size();
    Globals::wallInputList = {other, current};
    Globals::currSWallIndex = 1;
    // Matrix input 1 is DP while input 1 of the current wall is VGA; dpGroupDrag() relies on this
    // difference.
    Globals::matrixInputList = {input(VGA, 0), input(DP, 1)};
}

void TestTreeWidget::spliceInputDrag()
{
    Tree tree(QStringLiteral("SpliceInput"));
    tree.setCurrentItem(tree.fill({{"VGA 4", "3", "-1", ""}}).first());
    tree.startSignalTreeDrag();

    QCOMPARE(tree.drags.size(), 1);
    const DragSeen &seen = tree.drags.first();
    // Columns 1 and 2 are each followed by an underscore: "3" and "-1" give "3_-1_". Input 3 is
    // VGA, so no group text follows.
    QCOMPARE(seen.text, QStringLiteral("3_-1_"));
    QVERIFY(seen.formats.contains(QStringLiteral("Input/channel")));
    QCOMPARE(seen.channel, QByteArray("Channel"));
    const QImage vga = icon(":/image/image/source_vga.png");
    // Both sides are brought to one format, since the trip through a pixmap may change it.
    QCOMPARE(seen.picture.convertToFormat(QImage::Format_ARGB32), vga.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(seen.hotSpot, QPoint(vga.width() / 2, vga.height() / 2));
    QVERIFY(seen.dragging);
    QVERIFY(!tree.isDragging());
}

void TestTreeWidget::matrixInputDrag()
{
    Tree tree(QStringLiteral("MatrixInput"));
    tree.setCurrentItem(tree.fill({{"Matrix in 1", "0"}}).first());
    tree.startSignalTreeDrag();
    QCOMPARE(tree.drags.size(), 1);
    // The item has no column 2, which reads as empty, so "0" is followed by two underscores.
    QCOMPARE(tree.drags.first().text, QStringLiteral("0__"));
}

void TestTreeWidget::dpGroupDrag()
{
    Tree tree(QStringLiteral("SpliceInput"));
    const auto items = tree.fill({{"DP 5", "4", "-1", ""}, {"DP 6", "5", "-1", ""}});
    tree.setCurrentItem(items.at(1));
    tree.startSignalTreeDrag();
    QCOMPARE(tree.drags.size(), 1);
    // After the comma come the DP inputs 4 to 7 of the current wall in ascending order, then the
    // dragged index 5 once more.
    QCOMPARE(tree.drags.first().text, QStringLiteral("5_-1_,InputGroup_4_5_6_7_5_"));
    const QImage dp = icon(":/image/image/source_dp.png");
    QCOMPARE(tree.drags.first().picture.convertToFormat(QImage::Format_ARGB32),
             dp.convertToFormat(QImage::Format_ARGB32));

    // A DP matrix input takes its group from the current wall, where input 1 is a VGA input: the
    // group shrinks to the dragged input itself.
    Tree matrix(QStringLiteral("MatrixInput"));
    matrix.setCurrentItem(matrix.fill({{"Matrix in 2", "1"}}).first());
    matrix.startSignalTreeDrag();
    QCOMPARE(matrix.drags.first().text, QStringLiteral("1__,InputGroup_1_1_1_"));
}

void TestTreeWidget::noDragFromGroupOrNothing()
{
    Tree tree(QStringLiteral("SpliceInput"));
    tree.startSignalTreeDrag(); // no current item
    tree.fill({{"VGA 1", "0", "-1", ""}});
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.startSignalTreeDrag();
    tree.move();
    // Gives a wrongly queued request the chance to run before the list is checked.
    QCoreApplication::processEvents();
    QVERIFY(tree.drags.isEmpty());
}

void TestTreeWidget::oneDragAtATime()
{
    Tree tree(QStringLiteral("SpliceInput"));
    QTreeWidgetItem *item = tree.fill({{"VGA 1", "0", "-1", ""}}).first();
    tree.expandAll();
    tree.resize(300, 200);
    tree.show();
    const int far = 2 * QApplication::startDragDistance();

    // A move during the drag asks for nothing, and a request that comes due during it does nothing.
    tree.duringDrag = [&tree, item, far] {
        tree.pressAndMove(item, far);
        // If this were not refused while a drag runs, the runner would call duringDrag again and
        // recurse.
        tree.startSignalTreeDrag();
    };
    tree.pressAndMove(item, far);
    QCoreApplication::processEvents();
    QCOMPARE(tree.drags.size(), 1);
    // A second pass catches a request that was queued during the drag and comes due only
    // afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(tree.drags.size(), 1);
    tree.release(item);

    // Once the drag has returned, the next pressed move drags again.
    tree.duringDrag = nullptr;
    tree.pressAndMove(item, far);
    QCoreApplication::processEvents();
    QCOMPARE(tree.drags.size(), 2);
}

void TestTreeWidget::moveStartsDragAfterDelay()
{
    Tree tree(QStringLiteral("SpliceInput"));
    tree.setDragRequestDelay(50);
    QTreeWidgetItem *item = tree.fill({{"VGA 1", "0", "-1", ""}}).first();
    tree.expandAll();
    tree.resize(300, 200);
    tree.show();
    tree.pressAndMove(item, 2 * QApplication::startDragDistance());
    // The request is pending but its 50 ms have not passed, so one pass over the events must start
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(tree.drags.size(), 0);
    QTRY_COMPARE(tree.drags.size(), 1);
}

void TestTreeWidget::dragCarriesThePressedItem_data()
{
    QTest::addColumn<int>("button");
    // A factor for startDragDistance(), not pixels: 2 clears the threshold, 0 leaves the pointer
    // where it was pressed.
    QTest::addColumn<int>("distanceTimesDragDistance");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<QStringList>("dragged");
    QTest::newRow("left, far enough") << int(Qt::LeftButton) << 2 << false << QStringList{"2_-1_"};
    QTest::newRow("left, too short") << int(Qt::LeftButton) << 0 << false << QStringList{};
    QTest::newRow("right button") << int(Qt::RightButton) << 2 << false << QStringList{};
    QTest::newRow("released before the drag came due") << int(Qt::LeftButton) << 2 << true << QStringList{};
}

void TestTreeWidget::dragCarriesThePressedItem()
{
    QFETCH(int, button);
    QFETCH(int, distanceTimesDragDistance);
    QFETCH(bool, releaseFirst);
    QFETCH(QStringList, dragged);
    Tree tree(QStringLiteral("SpliceInput"));
    const auto items = tree.fill({{"Channel 2", "1", "-1", ""}, {"Channel 3", "2", "-1", ""}});
    tree.expandAll();
    tree.resize(300, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    // A drag the tree asks for starts after its pause: a call queued behind it with the same
    // pause runs after it.
    const int pause = releaseFirst ? 50 : 0;
    const auto pauseOver = [pause] {
        bool ran = false;
        QTimer::singleShot(pause, [&ran] { ran = true; });
        return QTest::qWaitFor([&ran] { return ran; });
    };
    tree.setDragRequestDelay(pause);

    // Channel 2 is current; a bare move over the tree drags nothing.
    tree.setCurrentItem(items.at(0));
    tree.move();
    QVERIFY(pauseOver());
    QVERIFY(tree.drags.isEmpty());

    // The press on Channel 3 and a move drag Channel 3, not the item that was current.
    tree.pressAndMove(items.at(1), distanceTimesDragDistance * QApplication::startDragDistance(),
                      Qt::MouseButton(button));
    if (releaseFirst)
        tree.release(items.at(1));
    QVERIFY(pauseOver());
    // Comparing the whole list checks the number of drags as well as their text; an empty list
    // means no drag.
    QStringList texts;
    for (const DragSeen &seen : qAsConst(tree.drags))
        texts << seen.text;
    QCOMPARE(texts, dragged);
}

void TestTreeWidget::strFormatJoinSlot()
{
    TreeWidget tree;
    // The result opens with the separator, and each non-empty part is followed by one; the empty
    // part is skipped. An empty list therefore leaves just the separator.
    QCOMPARE(tree.strFormatJoin({"3", "", "4"}, QStringLiteral("_")), QStringLiteral("_3_4_"));
    QCOMPARE(tree.strFormatJoin({}, QStringLiteral("_")), QStringLiteral("_"));
}

void TestTreeWidget::dpIndexGroupOfCurrentWall()
{
    // The given index comes first, then the other DP inputs, parted by double underscores. Index 1
    // is VGA and gets no partners, leaving "1__".
    QCOMPARE(TreeWidget::buildDPIndexGroup(4, 5), QStringLiteral("5__4__6__7"));
    QCOMPARE(TreeWidget::buildDPIndexGroup(4, 1), QStringLiteral("1__"));
    Globals::currSWallIndex = 0; // a wall without inputs
    QCOMPARE(TreeWidget::buildDPIndexGroup(4, 5), QStringLiteral("5__"));
}

void TestTreeWidget::dragMove()
{
    Tree tree(QStringLiteral("SpliceInput"));
    const auto items = tree.fill({{"VGA 1", "0", "-1", ""}});
    QMimeData channel;
    channel.setData(QStringLiteral("Input/channel"), "Channel");
    QMimeData other;
    // The same kind of text a real drag carries, but without the channel format, so text alone
    // must not be enough.
    other.setText(QStringLiteral("0_-1_"));

    tree.setCurrentItem(items.first());
    QVERIFY(tree.dragMove(&channel));
    QVERIFY(!tree.dragMove(&other));
    // The format decides, whatever item is current.
    tree.setCurrentItem(tree.topLevelItem(0));
    QVERIFY(tree.dragMove(&channel));
    QVERIFY(!tree.dragMove(&other));
}

// Supplies the application object that widgets need. The moc include below is required because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTreeWidget)
#include "tst_treewidget.moc"
