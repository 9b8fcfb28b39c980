#include <QTest>

#include "video/previewtiles.h"

// The tiles of the inputs in use, stacked without gaps, and the band of the scroll area in
// which they get pictures.
class TestPreviewTiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void inView_data();
    void inView();
};

void TestPreviewTiles::layout_data()
{
    QTest::addColumn<QList<bool>>("states");
    QTest::addColumn<QList<int>>("tops"); // -1: hidden
    QTest::addColumn<int>("height");
    QList<bool> ten;
    for (int i = 0; i < 10; ++i)
        ten << (i != 2 && i != 5);
    QTest::newRow("10 inputs, 2 and 5 off") << ten << QList<int>{0, 124, -1, 248, 372, -1, 496, 620, 744, 868} << 992;
    QTest::newRow("none") << QList<bool>() << QList<int>() << 0;
    QTest::newRow("all off") << QList<bool>{false, false} << QList<int>{-1, -1} << 0;
}

void TestPreviewTiles::layout()
{
    QFETCH(QList<bool>, states);
    QFETCH(QList<int>, tops);
    QFETCH(int, height);
    const PreviewTiles::Layout l = PreviewTiles::layout(states);
    QCOMPARE(l.places.size(), tops.size());
    for (int i = 0; i < tops.size(); ++i) {
        if (tops[i] < 0) {
            QVERIFY(l.places[i].isNull());
        } else {
            QCOMPARE(l.places[i], QRect(0, tops[i], 200, 120));
        }
    }
    QCOMPARE(l.contentHeight, height);
}

void TestPreviewTiles::inView_data()
{
    QTest::addColumn<int>("tileY");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<bool>("seen");
    // The view is 400 high.
    QTest::newRow("top tile, no scroll") << 0 << 0 << true;
    QTest::newRow("touching the lower edge") << 400 << 0 << true;
    QTest::newRow("below") << 401 << 0 << false;
    QTest::newRow("bottom edge touches the top") << 0 << 120 << true;
    QTest::newRow("above") << 0 << 121 << false;
}

void TestPreviewTiles::inView()
{
    QFETCH(int, tileY);
    QFETCH(int, scroll);
    QFETCH(bool, seen);
    QCOMPARE(PreviewTiles::inView(tileY, scroll, 400), seen);
}

QTEST_GUILESS_MAIN(TestPreviewTiles)
#include "tst_previewtiles.moc"
