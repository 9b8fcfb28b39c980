// A drag from the Source tree released on the canvas after a box of the program came up during
// it: the operator is told that nothing was dropped, nothing reaches the processor, and the same
// drag once the box has gone opens its window. A drag begun while the wall read's wait box stands
// (it blocks nothing) opens its window.
#include "tests/app/canvasdrop.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/heldwallread.h"
#include "tests/app/linkedwindow.h"
#include "app/treewidget.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/yzkwaiting.h"

#include <QCursor>
#include <QDrag>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

class tst_DropUnderBox : public QObject, private LinkedWindow
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { tearDown(); }
    void dropDuringTheWallReadsWaitBox();
    void dragBegunUnderTheWaitBoxOpensItsWindow();

private:
    // The drag runner of the tree, as the platform ends a drag released at `at` on the canvas:
    // a window that a modal box blocks gets no drop. `during` runs first, while the drag is on.
    Qt::DropAction releaseOnCanvas(QDrag *drag, const QPoint &at, const std::function<void()> &during);
    // A point of the canvas on a screen, under no window and not under the wait box.
    std::optional<QPoint> freeCanvasPoint(const QWidget *box) const;
    YZKWaiting *waitBox() const;
    WorkArea *canvas() const { return w->findChild<WorkArea *>(); }
    TreeWidget *tree() const { return w->findChild<TreeWidget *>(QStringLiteral("SpliceInput")); }
    // Drags the first input of the Source tree with `runner`.
    void dragFirstInput(const TreeWidget::DragRunner &runner);
};

YZKWaiting *tst_DropUnderBox::waitBox() const
{
    return HeldWallRead::waitBox();
}

std::optional<QPoint> tst_DropUnderBox::freeCanvasPoint(const QWidget *box) const
{
    const QRect boxArea = box ? box->frameGeometry() : QRect();
    for (const QRect &screen : canvas()->getScreenRects()) {
        for (int fx = 1; fx < 8; ++fx) {
            for (int fy = 1; fy < 8; ++fy) {
                const QPoint at(screen.x() + screen.width() * fx / 8, screen.y() + screen.height() * fy / 8);
                bool covered = boxArea.contains(canvas()->mapToGlobal(at));
                for (WorkWinFrame *win : canvas()->windowList(true))
                    covered = covered || win->geometry().contains(at);
                if (!covered)
                    return at;
            }
        }
    }
    return std::nullopt;
}

Qt::DropAction tst_DropUnderBox::releaseOnCanvas(QDrag *drag, const QPoint &at, const std::function<void()> &during)
{
    if (during)
        during();
    QCursor::setPos(canvas()->mapToGlobal(at));
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != w)
        return Qt::IgnoreAction;
    return CanvasDrop::letGoOver(canvas(), at, drag->mimeData());
}

void tst_DropUnderBox::dragFirstInput(const TreeWidget::DragRunner &runner)
{
    QTreeWidgetItem *item = CanvasDrop::firstInput(tree());
    QVERIFY(item);
    CanvasDrop::drag(tree(), item, runner);
}

// VideoWall 2 pressed and at once an input dragged; the processor answers the switch, and the
// read it starts stands behind its wait box (the fake holds the read's queries) when the drag is
// released on the canvas.
void tst_DropUnderBox::dropDuringTheWallReadsWaitBox()
{
    QVERIFY(startProcessor());
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow(QStringLiteral("login=super:Kelpa472")));
    w->resize(1280, 760);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());

    // The switch's link request is answered; the read it starts waits at the fake.
    HeldWallRead held(device.get());
    held.arm();
    finished = 0;
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                          ->findChild<QAbstractButton *>(QStringLiteral("splice_1")),
                      Qt::LeftButton);

    DialogWatch watch;
    QPoint at;
    bool boxStood = false;
    dragFirstInput([&](QDrag *drag) {
        return releaseOnCanvas(drag, at, [&] {
            boxStood = QTest::qWaitFor([this] { return waitBox() != nullptr; }, 20000);
            if (const std::optional<QPoint> free = freeCanvasPoint(waitBox()))
                at = *free;
        });
    });
    QVERIFY(boxStood);
    QVERIFY(!at.isNull());
    QCOMPARE(watch.messages,
             QStringList{QStringLiteral("Tips | Nothing was dropped while the box was open; drag again once it has closed.")});

    held.release();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->getWorkState(), 1);
    // The canvas shows the processor's windows of the wall, none of the drop.
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());
    const QStringList sent = reachedTheProcessor();
    QCOMPARE(sent.filter(QStringLiteral("<open,")), QStringList());

    // Once the box has gone, the same drag opens its window.
    device->clearCommands();
    std::optional<QPoint> free = freeCanvasPoint(nullptr);
    QVERIFY(free);
    dragFirstInput([&](QDrag *drag) { return releaseOnCanvas(drag, *free, {}); });
    QVERIFY(QTest::qWaitFor([this] {
        const QStringList c = device->commands();
        return std::any_of(c.begin(), c.end(), [](const QString &t) { return t.startsWith(QLatin1String("<open,")); });
    }, 5000));
}

// The wait box blocks nothing: a drag begun while it stands is the operator going on working,
// and its drop on the canvas opens its window.
void tst_DropUnderBox::dragBegunUnderTheWaitBoxOpensItsWindow()
{
    QVERIFY(startProcessor());
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow(QStringLiteral("login=super:Kelpa472")));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());

    HeldWallRead held(device.get());
    held.arm();
    finished = 0;
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                          ->findChild<QAbstractButton *>(QStringLiteral("splice_1")),
                      Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return waitBox() != nullptr; }, 20000));
    const std::optional<QPoint> free = freeCanvasPoint(waitBox());
    QVERIFY(free);

    DialogWatch watch;
    device->clearCommands();
    dragFirstInput([&](QDrag *drag) { return releaseOnCanvas(drag, *free, {}); });
    QVERIFY(waitBox());
    QCOMPARE(watch.messages, QStringList());
    // What the drop sent reaches the processor once it reads again.
    held.release();
    QVERIFY(QTest::qWaitFor([this] {
        const QStringList c = device->commands();
        return std::any_of(c.begin(), c.end(), [](const QString &t) { return t.startsWith(QLatin1String("<open,")); });
    }, 60000));
    QVERIFY(waitForSyncEnd());
}

QTEST_MAIN(tst_DropUnderBox)
#include "tst_dropunderbox.moc"
