/*
 * Sends hand-made mouse events to a hidden dialog and checks where it ends up. A press starts the
 * drag, moves shift the window by the grabbed point, and a release stops it; the tests cover which
 * presses count, how exactly the window follows, and what ends the drag.
 */
#include <QDialog>
#include <QTest>

#include "widgets/framelessdrag.h"

namespace {
// A frameless window carrying the shared handlers, kept hidden so moves apply at once.
class DragDialog : public FramelessDraggable<QDialog>
{
public:
    DragDialog()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(400, 200);
        move(300, 200);
    }
    // Makes the handlers' inner drag state readable, because a drag can be on without the window
    // moving.
    bool dragging() const { return drag.isDragging(); }
};

// Follows Qt's conventions: a move has no button of its own but reports the held one, and a
// release reports none held. The local position is worked out from where the window is now, so it
// stays right after earlier moves.
void send(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, global - w->pos(), global, b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestFramelessDrag : public QObject
{
    Q_OBJECT

private slots:
    void pressDecidesDrag_data();
    void pressDecidesDrag();
    void grabbedPointStaysUnderCursor();
    void releaseEndsDrag();
};

void TestFramelessDrag::pressDecidesDrag_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("dragFlag");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left at the top edge") << 0 << int(Qt::LeftButton) << true << true;
    // 34 and 35 are the two sides of the limit: a left press within the top 35 rows moves the
    // window. Below that the drag flag is still set, yet the window stays.
    QTest::newRow("left 34 below the top") << 34 << int(Qt::LeftButton) << true << true;
    QTest::newRow("left 35 below the top") << 35 << int(Qt::LeftButton) << true << false;
    QTest::newRow("left in the body") << 120 << int(Qt::LeftButton) << true << false;
    QTest::newRow("right on the title") << 10 << int(Qt::RightButton) << false << false;
    QTest::newRow("middle on the title") << 10 << int(Qt::MiddleButton) << false << false;
}

void TestFramelessDrag::pressDecidesDrag()
{
    QFETCH(int, pressY);
    QFETCH(int, button);
    QFETCH(bool, dragFlag);
    QFETCH(bool, moves);

    DragDialog w;
    const QPoint start = w.pos();
    const QPoint press = start + QPoint(150, pressY);
    send(&w, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
    QCOMPARE(w.dragging(), dragFlag);
    send(&w, QEvent::MouseMove, press + QPoint(-70, 45), Qt::MouseButton(button));
    // From (300,200) a moving drag ends at (230,245).
    QCOMPARE(w.pos(), moves ? start + QPoint(-70, 45) : start);
}

void TestFramelessDrag::grabbedPointStaysUnderCursor()
{
    DragDialog w;
    const QPoint grab(370, 20); // far from the top-left corner
    send(&w, QEvent::MouseButtonPress, w.pos() + grab);
    // No bounds: the last point takes the window partly off any screen.
    for (const QPoint cursor : {QPoint(900, 40), QPoint(905, 41), QPoint(120, 700), QPoint(-250, -300)}) {
        send(&w, QEvent::MouseMove, cursor);
        // The offset must hold at each stop: with the cursor at (900,40) and the grab at (370,20),
        // the window is at (530,20).
        QCOMPARE(w.pos() + grab, cursor);
    }
}

void TestFramelessDrag::releaseEndsDrag()
{
    DragDialog w;
    const QPoint start = w.pos();
    send(&w, QEvent::MouseButtonPress, start + QPoint(10, 10));
    // A release with any button ends the drag.
    send(&w, QEvent::MouseButtonRelease, start + QPoint(10, 10), Qt::RightButton);
    QVERIFY(!w.dragging());
    // This move still reports the left button as held, so only the ended drag keeps the window in
    // place.
    send(&w, QEvent::MouseMove, start + QPoint(200, 200));
    QCOMPARE(w.pos(), start);
}

QTEST_MAIN(TestFramelessDrag)
#include "tst_framelessdrag.moc"
