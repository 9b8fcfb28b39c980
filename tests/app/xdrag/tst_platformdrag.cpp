// A drag from the Source tree run by the platform (X) while the wall switch's read puts up its
// wait box: the platform keeps such a drag going under the box, its picture following the mouse,
// until some later release drops it wherever the mouse is. The program cancels it when the box
// comes up and tells the operator; nothing reaches the processor.
#include "tests/app/dialogwatch.h"
#include "tests/app/heldwallread.h"
#include "tests/app/linkedwindow.h"

#include "app/treewidget.h"
#include "widgets/yzkwaiting.h"

#include <QDrag>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

class tst_PlatformDrag : public QObject, private LinkedWindow
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { tearDown(); }
    void boxDuringTheDragCancelsItWithAWord();

};

void tst_PlatformDrag::boxDuringTheDragCancelsItWithAWord()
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

    // The switch's link request is answered; the read it starts waits at the fake until released.
    HeldWallRead held(device.get());
    held.arm();
    finished = 0;
    device->clearCommands();
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                          ->findChild<QAbstractButton *>(QStringLiteral("splice_1")),
                      Qt::LeftButton);

    auto *tree = w->findChild<TreeWidget *>(QStringLiteral("SpliceInput"));
    QVERIFY(tree);
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
        if ((*it)->parent())
            item = *it;
    QVERIFY(item);
    tree->setCurrentItem(item);

    // Inside the drag's own loop: once the box stood, the read goes on; once the box has gone, a
    // drag still running is ended, as the operator's Escape would.
    DialogWatch watch;
    bool boxStood = false;
    bool endedAfterTheBox = false;
    QTimer facts;
    facts.setInterval(10);
    QObject context;
    connect(&facts, &QTimer::timeout, &context, [&] {
        if (HeldWallRead::waitBox()) {
            if (!boxStood) {
                boxStood = true;
                held.release();
            }
        } else if (boxStood && !endedAfterTheBox) {
            endedAfterTheBox = true;
            QDrag::cancel();
        }
    });
    facts.start();
    tree->startSignalTreeDrag();
    facts.stop();
    held.release();

    QVERIFY(boxStood || !watch.messages.isEmpty());
    QCOMPARE(watch.messages,
             QStringList{QStringLiteral("Tips | Nothing was dropped while the box was open; drag again once it has closed.")});
    QVERIFY(!endedAfterTheBox);
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(reachedTheProcessor().filter(QStringLiteral("<open,")), QStringList());
}

QTEST_MAIN(tst_PlatformDrag)
#include "tst_platformdrag.moc"
