#include <QTest>

#include <QMimeData>
#include <QTreeWidget>

#include "tests/support/inputwalls.h"
#include "tests/support/tempprogramroot.h"
#include "video/cameralistdrag.h"
#include "video/cbdsplitwidget.h"

// The camera tree's drag payload and what a stream cell shows of its slot.
class TestCameraDrags : public QObject
{
    Q_OBJECT

private slots:
    void treeDragsCameraLeavesOnly();
    void cellShowsItsSlot_data();
    void cellShowsItsSlot();
    void longAddressIsCutWithinThreeLines();
};

void TestCameraDrags::treeDragsCameraLeavesOnly()
{
    CameraListDrag tree;
    auto *root = new QTreeWidgetItem(&tree, {"Camera URL"});
    auto *group = new QTreeWidgetItem(root, {"Group-1"});
    auto *lobby = new QTreeWidgetItem(group, {"Lobby", "rtsp://192.168.1.64:554/stream1"});
    auto *empty = new QTreeWidgetItem(root, {"Group-2"});   // a group without cameras
    QScopedPointer<QMimeData> data(CameraListDrag::cameraMimeData(lobby));
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("Lobby`rtsp://192.168.1.64:554/stream1"));
    QCOMPARE(data->data("IPStream/rtsp"), QByteArray("IPC"));
    QVERIFY(!CameraListDrag::cameraMimeData(group));
    QVERIFY(!CameraListDrag::cameraMimeData(root));
    QVERIFY(!CameraListDrag::cameraMimeData(empty));
    QVERIFY(!CameraListDrag::cameraMimeData(nullptr));
}

void TestCameraDrags::cellShowsItsSlot_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tip");
    // An empty slot shows nothing.
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("null") << "null" << "" << "";
    QTest::newRow("cleared") << "0000000000" << "" << "";
    QTest::newRow("address") << "rtsp://10.0.0.1/a" << "rtsp:// 10.0.0.1/a" << "rtsp://10.0.0.1/a";
    QTest::newRow("credentials hidden") << "rtsp://admin:pw@10.0.0.1/a" << "rtsp:// admin:***@10.0.0.1/a"
                                        << "rtsp://admin:***@10.0.0.1/a";
    QTest::newRow("slash in the password") << "rtsp://admin:pa/ss@10.0.0.1/a" << "rtsp:// admin:***@10.0.0.1/a"
                                           << "rtsp://admin:***@10.0.0.1/a";
}

void TestCameraDrags::cellShowsItsSlot()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QFETCH(QString, tip);
    TempProgramRoot root;
    InputWalls::setWalls({{InputWalls::input(InputWalls::IPStream, 0)}});
    InputWalls::setDecoders({0});
    IPCStreamInfo slot = IPCStreamInfo::emptySlot();
    slot.url = url;
    Globals::streamDecList[0].streams[2] = slot;
    cbdSplitWidget cell;
    cell.resize(600, 200);
    cell.setInputIndex(0);
    cell.setIPCIndex(2);
    cell.show();
    QCOMPARE(cell.shownText().trimmed(), shown);
    QCOMPARE(cell.toolTip(), tip);
}

void TestCameraDrags::longAddressIsCutWithinThreeLines()
{
    const QString address = "rtsp://192.168.1.64:554/" + QString(300, 'x');
    const QFontMetrics metrics(QFont("Arial", 10));
    const QSize cell(120, 60);
    const QString shown = cbdSplitWidget::spacedAddress(address, metrics, cell);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(shown) <= 3 * cell.width());
    QVERIFY(shown.startsWith("rtsp:// 192"));
}

QTEST_MAIN(TestCameraDrags)
#include "tst_cameradrags.moc"
