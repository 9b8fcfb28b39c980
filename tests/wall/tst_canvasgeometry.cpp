/*
 * Checks plain rectangle arithmetic: fitting a wall of screens into a widget, then carrying
 * rectangles between wall pixels and canvas pixels. One worked case runs through the tests, a 7680
 * x 2160 wall of 4 x 2 screens shown in the canvas area (8, 120, 984, 368). That area is the
 * result the first fit row expects for a 1000 x 600 widget, so a change to the fit rule means
 * working out the constants of the other tests again.
 */
#include <QTest>

#include "wall/canvasgeometry.h"

// The fit-and-centre maths and the wall/canvas mappings, without a window.
class TestCanvasGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitWallRect_data();
    void fitWallRect();
    void screenRectsOfTheFittedWall();
    void mappings_data();
    void mappings();
    void edgesMapAsPositions_data();
    void edgesMapAsPositions();
    void roundTripWithinAPixel_data();
    void roundTripWithinAPixel();
    void emptySizesGiveNullRectangles();
};

void TestCanvasGeometry::fitWallRect_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QRect>("expected");

    // Equal to the last argument fitWallRect() passes, so a row expecting it checks that a grid
    // without columns or rows hands that rectangle back. The two literals have to change together.
    const QRect kept(1, 2, 3, 4);
    // a = 990 / 4 x 0.75 = 185.625 < b = 295: height 371, y 114; cut by 6 and 3 pixels.
    QTest::newRow("4x2 on 1000x600") << QSize(1000, 600) << 4 << 2 << true << QRect(8, 120, 984, 368);
    // a = 1890 / 2 x 0.75 = 708.75 > b = 395: width = 2 x 526.67 = 1053, x = 423, height 790;
    // cut by 1 and 2 pixels.
    QTest::newRow("2x2 on 1900x800, height bound") << QSize(1900, 800) << 2 << 2 << true
                                                   << QRect(428, 6, 1052, 788);
    // Only the margin is left, 5 pixels on each side: 1000 - 10 = 990 and 600 - 10 = 590. The
    // screen ratio plays no part here.
    QTest::newRow("full function off") << QSize(1000, 600) << 4 << 2 << false << QRect(5, 5, 990, 590);
    QTest::newRow("no grid keeps the rectangle") << QSize(1000, 600) << 0 << 0 << true << kept;
    QTest::newRow("no columns keeps the rectangle") << QSize(1000, 600) << 0 << 2 << true << kept;
    // The empty grid wins over the switched-off full function: the result is the kept rectangle,
    // not the one with the 5 pixel margin.
    QTest::newRow("no rows keeps the rectangle") << QSize(1000, 600) << 3 << 0 << false << kept;
}

void TestCanvasGeometry::fitWallRect()
{
    QFETCH(QSize, widget);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, full);
    QFETCH(QRect, expected);
    // The ratio is height over width: 990 / 4 = 247.5 wide gives 185.625 high.
    QCOMPARE(CanvasGeometry::fitWallRect(widget, columns, rows, 0.75f, full, QRect(1, 2, 3, 4)), expected);
}

void TestCanvasGeometry::screenRectsOfTheFittedWall()
{
    const QRect area(8, 120, 984, 368);
    QList<QRect> wall;
    // Row by row, so a screen's index is r x 4 + c; index 5 is row 1, column 1.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            wall << QRect(c * 1920, r * 1080, 1920, 1080);
    const QVector<QRect> screens = CanvasGeometry::screenRects(wall, area, QSize(7680, 2160));
    QCOMPARE(screens.size(), 8);
    QCOMPARE(screens.at(0), QRect(8, 120, 246, 184));
    // One screen right and one down from the first: 8 + 246 = 254 and 120 + 184 = 304.
    QCOMPARE(screens.at(5), QRect(254, 304, 246, 184));
    QCOMPARE(screens.at(7), QRect(746, 304, 246, 184));
    // The screens fill the area without a gap: the last one ends at 746 + 246 = 992 = 8 + 984 and
    // 304 + 184 = 488 = 120 + 368.
    QCOMPARE(CanvasGeometry::boundingRect(screens, QRect()), area);
    // With no screens there is nothing to unite, and the second argument comes back as the
    // fallback.
    QCOMPARE(CanvasGeometry::boundingRect({}, QRect(1, 1, 2, 2)), QRect(1, 1, 2, 2));
}

void TestCanvasGeometry::mappings_data()
{
    QTest::addColumn<QRect>("wall");
    QTest::addColumn<QRect>("canvas");

    // 984 / 7680 and 368 / 2160 canvas pixels per wall pixel.
    QTest::newRow("whole wall") << QRect(0, 0, 7680, 2160) << QRect(8, 120, 984, 368);
    QTest::newRow("screen at row 1, column 1") << QRect(1920, 1080, 1920, 1080) << QRect(254, 304, 246, 184);
    // 8 + 984 x 100 / 7680 = 20.81 -> 21; 120 + 368 x 50 / 2160 = 128.52 -> 129;
    // 984 x 300 / 7680 = 38.44 -> 38; 368 x 200 / 2160 = 34.07 -> 34.
    QTest::newRow("rounded edges") << QRect(100, 50, 300, 200) << QRect(21, 129, 38, 34);
}

void TestCanvasGeometry::mappings()
{
    QFETCH(QRect, wall);
    QFETCH(QRect, canvas);
    const QRect area(8, 120, 984, 368);
    QCOMPARE(CanvasGeometry::wallToCanvas(wall, area, QSize(7680, 2160)), canvas);
    // A rounded rectangle cannot find its way back: canvas x 21 stands for wall x 101.46, while it
    // came from 100.
    if (QByteArray(QTest::currentDataTag()) != "rounded edges")
        QCOMPARE(CanvasGeometry::canvasToWall(canvas, area, QSize(7680, 2160)), wall);
}

void TestCanvasGeometry::edgesMapAsPositions_data()
{
    QTest::addColumn<QRect>("canvas");
    QTest::addColumn<QRect>("wall");

    QTest::newRow("whole wall") << QRect(8, 120, 984, 368) << QRect(0, 0, 7680, 2160);
    QTest::newRow("screen at row 1, column 1") << QRect(254, 304, 246, 184) << QRect(1920, 1080, 1920, 1080);
    // Left (21 - 8) x 7680 / 984 = 101.46 -> 101, right (59 - 8) x 7680 / 984 = 398.05 -> 398; top
    // (129 - 120) x 2160 / 368 = 52.83 -> 53, bottom (163 - 120) x 2160 / 368 = 252.39 -> 252.
    QTest::newRow("rounded edges") << QRect(21, 129, 38, 34) << QRect(101, 53, 297, 199);
}

// Each edge is mapped as a position: two rectangles that meet on the canvas meet on the wall.
void TestCanvasGeometry::edgesMapAsPositions()
{
    QFETCH(QRect, canvas);
    QFETCH(QRect, wall);
    const QRect area(8, 120, 984, 368);
    const QSize size(7680, 2160);
    const QRect mapped = CanvasGeometry::canvasEdgesToWall(canvas, area, size);
    QCOMPARE(mapped, wall);
    // Starts at x + width and y + height because QRect::right() and bottom() lie one pixel short
    // of that.
    const QRect beside(canvas.x() + canvas.width(), canvas.y() + canvas.height(), 3, 5);
    const QRect besideMapped = CanvasGeometry::canvasEdgesToWall(beside, area, size);
    QCOMPARE(besideMapped.left(), mapped.left() + mapped.width());
    // Scaling the height by itself would break this in the rounded row: 34 x 2160 / 368 = 199.57
    // -> 200, and 53 + 200 = 253 runs past the neighbour's top at 252.
    QCOMPARE(besideMapped.top(), mapped.top() + mapped.height());
    QVERIFY(CanvasGeometry::canvasEdgesToWall(canvas, QRect(8, 120, 0, 368), size).isNull());
}

void TestCanvasGeometry::roundTripWithinAPixel_data()
{
    QTest::addColumn<QRect>("canvas");
    QTest::newRow("small") << QRect(20, 130, 40, 30);
    QTest::newRow("odd") << QRect(333, 211, 97, 61);
    QTest::newRow("far corner") << QRect(900, 400, 91, 87);
}

void TestCanvasGeometry::roundTripWithinAPixel()
{
    QFETCH(QRect, canvas);
    const QRect area(8, 120, 984, 368);
    const QSize wall(7680, 2160);
    const QRect back = CanvasGeometry::wallToCanvas(CanvasGeometry::canvasToWall(canvas, area, wall), area, wall);
    // A canvas pixel spans about 7.8 wall pixels across and 5.9 down, so rounding to whole wall
    // pixels costs a fraction of a canvas pixel, and one pixel of play is enough.
    QVERIFY2(qAbs(back.x() - canvas.x()) <= 1 && qAbs(back.y() - canvas.y()) <= 1
                 && qAbs(back.width() - canvas.width()) <= 1 && qAbs(back.height() - canvas.height()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(back.x()).arg(back.y()).arg(back.width()).arg(back.height())));
}

void TestCanvasGeometry::emptySizesGiveNullRectangles()
{
    // Each direction is given an empty size where it would divide: the wall size on the way to the
    // canvas, the canvas area on the way back. isNull() wants width and height both 0, so one
    // empty side alone would not pass.
    QVERIFY(CanvasGeometry::wallToCanvas(QRect(1, 1, 5, 5), QRect(8, 120, 984, 368), QSize(0, 2160)).isNull());
    QVERIFY(CanvasGeometry::canvasToWall(QRect(1, 1, 5, 5), QRect(8, 120, 0, 368), QSize(7680, 2160)).isNull());
}

QTEST_APPLESS_MAIN(TestCanvasGeometry)
#include "tst_canvasgeometry.moc"
