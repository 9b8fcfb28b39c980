/*
 * Checks the arithmetic of a window split into cells, and the text of an LED frame. The mode
 * numbers are shared by the grid tests: 0 is a single cell, 1 side by side, 2 stacked, and 3, 4
 * and 5 are 2 x 2, 3 x 3 and 4 x 4. Cells count row by row from 0, and their sizes come from
 * whole-number division, so lines, labels and presses have to use the same truncated size. The LED
 * test also listens for warnings, because a value that had to be clamped must be reported.
 */
#include <QTest>

#include "wall/carvegrid.h"
#include "wall/ledframe.h"

#include <QRegularExpression>

// The grid of an IP-stream window (lines, label places, the cell under a right press) and the
// LED frame of a window's rectangle.
class TestCarveGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gridLines_data();
    void gridLines();
    void labelPositions_data();
    void labelPositions();
    void captionStartsLeftOfTheCentre();
    void cellUnderPress_data();
    void cellUnderPress();
    void ledFrameText_data();
    void ledFrameText();
};

using IntList = QList<int>;

void TestCarveGrid::gridLines_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<IntList>("xs");
    QTest::addColumn<IntList>("ys");

    // The lines are multiples of the truncated cell: 200 / 3 = 66, then 2 x 66 = 132 and not 133.
    // The spare pixels fall to the last row.
    QTest::newRow("3 x 3 on 300 x 200") << QSize(300, 200) << 4 << IntList{100, 200} << IntList{66, 132};
    QTest::newRow("single") << QSize(300, 200) << 0 << IntList{} << IntList{};
    QTest::newRow("side by side, odd width") << QSize(401, 100) << 1 << IntList{200} << IntList{};
    QTest::newRow("stacked") << QSize(400, 301) << 2 << IntList{} << IntList{150};
    QTest::newRow("2 x 2") << QSize(400, 300) << 3 << IntList{200} << IntList{150};
    // 402 / 4 = 100 and 303 / 4 = 75, leaving 2 and 3 pixels over at the right and the bottom.
    QTest::newRow("4 x 4, uneven") << QSize(402, 303) << 5 << IntList{100, 200, 300} << IntList{75, 150, 225};
    QTest::newRow("unknown model") << QSize(300, 200) << 6 << IntList{} << IntList{};
    QTest::newRow("negative model") << QSize(300, 200) << -1 << IntList{} << IntList{};
}

void TestCarveGrid::gridLines()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(IntList, xs);
    QFETCH(IntList, ys);
    const CarveGrid::Lines lines = CarveGrid::lines(size, mode);
    QCOMPARE(lines.xs, xs);
    QCOMPARE(lines.ys, ys);
}

void TestCarveGrid::labelPositions_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("sampleWidth");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QPoint>("start");

    // The centre of cell 4 of a 3 x 3 grid on 300 x 200 is (150, 99).
    QTest::newRow("3 x 3, centre cell, bare") << QSize(300, 200) << 4 << 4 << 0 << 0 << QPoint(150, 99);
    // From the centre, left by half the sample (40 / 2 = 20) and down by half the font height (16
    // / 2 = 8).
    QTest::newRow("3 x 3, centre cell") << QSize(300, 200) << 4 << 4 << 40 << 16 << QPoint(130, 107);
    // Cell 8 is row 2, column 2, with its centre at 2 x 100 + 50 = 250 and 2 x 66 + 33 = 165; the
    // shifts of 20 and 8 then give (230, 173).
    QTest::newRow("3 x 3, last cell") << QSize(300, 200) << 4 << 8 << 40 << 16 << QPoint(230, 173);
    QTest::newRow("single: 20 above the middle") << QSize(300, 200) << 0 << 0 << 40 << 16 << QPoint(130, 80);
    // Side by side: the labels start at the cell centres, not shifted by half the sample.
    QTest::newRow("side by side, left") << QSize(400, 200) << 1 << 0 << 40 << 16 << QPoint(100, 108);
    QTest::newRow("side by side, right") << QSize(400, 200) << 1 << 1 << 40 << 16 << QPoint(300, 108);
    // Stacked cells are shifted by half the sample again: 200 - 20 = 180, and 100 + 50 + 8 = 158.
    QTest::newRow("stacked, lower") << QSize(400, 200) << 2 << 1 << 40 << 16 << QPoint(180, 158);
    QTest::newRow("2 x 2, lower left") << QSize(400, 200) << 3 << 2 << 40 << 16 << QPoint(80, 158);
    // Cell 11 = 2 x 4 + 3, so x is 3 x 100 + 50 - 20 = 330 and y is 2 x 100 + 50 + 5 = 255.
    QTest::newRow("4 x 4, row 2 column 3") << QSize(400, 400) << 5 << 11 << 40 << 10 << QPoint(330, 255);
}

void TestCarveGrid::labelPositions()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(int, cell);
    QFETCH(int, sampleWidth);
    QFETCH(int, fontHeight);
    QFETCH(QPoint, start);
    QCOMPARE(CarveGrid::labelPosition(size, mode, cell, sampleWidth, fontHeight), start);
}

void TestCarveGrid::captionStartsLeftOfTheCentre()
{
    QCOMPARE(CarveGrid::captionPosition(QSize(300, 200), 40), QPoint(130, 100));
    // Odd sizes land on the same point: 150.5 - 20.5 = 130, and 100.5 is cut to 100.
    QCOMPARE(CarveGrid::captionPosition(QSize(301, 201), 41), QPoint(130, 100));
}

void TestCarveGrid::cellUnderPress_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cell");

    QTest::newRow("side by side, left") << QSize(401, 100) << QPoint(100, 50) << 1 << 0;
    // The borders of a cell belong to no cell: with a cell width of 401 / 2 = 200, the left cell
    // takes x 1 to 199 and the right one 201 to 399.
    QTest::newRow("side by side, on the line") << QSize(401, 100) << QPoint(200, 50) << 1 << -1;
    QTest::newRow("side by side, right") << QSize(401, 100) << QPoint(201, 50) << 1 << 1;
    // The second cell ends at 2 x 200 = 400, so the spare column of an odd width is outside the
    // grid.
    QTest::newRow("side by side, past the last cell") << QSize(401, 100) << QPoint(400, 50) << 1 << -1;
    QTest::newRow("side by side, left edge") << QSize(401, 100) << QPoint(0, 50) << 1 << -1;
    QTest::newRow("side by side ignores y") << QSize(401, 100) << QPoint(300, 0) << 1 << 1;
    // Stacked cells look at y alone, so x = 0 is accepted here, while the 2 x 2 grid below refuses
    // it.
    QTest::newRow("stacked, lower") << QSize(100, 400) << QPoint(0, 300) << 2 << 1;
    QTest::newRow("stacked, on the line") << QSize(100, 400) << QPoint(50, 200) << 2 << -1;
    QTest::newRow("2 x 2, left edge") << QSize(400, 400) << QPoint(0, 300) << 3 << -1;
    QTest::newRow("2 x 2, lower left") << QSize(400, 400) << QPoint(100, 300) << 3 << 2;
    QTest::newRow("3 x 3, centre") << QSize(300, 200) << QPoint(150, 99) << 4 << 4;
    QTest::newRow("3 x 3, on a line") << QSize(300, 200) << QPoint(100, 99) << 4 << -1;
    // x 350 lies between 300 and 400, y 250 between 200 and 300: 2 x 4 + 3 = 11.
    QTest::newRow("4 x 4, row 2 column 3") << QSize(400, 400) << QPoint(350, 250) << 5 << 11;
    QTest::newRow("4 x 4, first") << QSize(400, 400) << QPoint(1, 1) << 5 << 0;
    // A single cell answers -1 and not 0, the same as a miss.
    QTest::newRow("single has nothing to choose") << QSize(400, 400) << QPoint(200, 200) << 0 << -1;
    QTest::newRow("unknown model") << QSize(400, 400) << QPoint(200, 200) << 9 << -1;
}

void TestCarveGrid::cellUnderPress()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(int, mode);
    QFETCH(int, cell);
    QCOMPARE(CarveGrid::cellUnderPress(size, point, mode), cell);
}

namespace {

// Global because a Qt message handler is a plain function and cannot carry a test object with it.
QStringList ledWarnings;

// Keeps only the warnings that start with the LED function's name, so an unrelated message cannot
// pass for a report of clamping.
void collectLedWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("LedFrame::text")))
        ledWarnings << text;
}

} // namespace

void TestCarveGrid::ledFrameText_data()
{
    QTest::addColumn<QList<int>>("values"); // left, top, right, bottom, machine, board
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clamped");

    // After the eight fixed digits come left, top, right and bottom with four hex digits each,
    // machine and board with two, and a closing 00. Left is sent with 4096 added: 1920 + 4096 =
    // 0x1780, while right is plain, 3839 = 0x0eff.
    QTest::newRow("second screen of a 1080p row") << IntList{1920, 0, 3839, 1079, 1, 2}
                                                 << "faaf0218178000000eff0437010200" << false;
    QTest::newRow("origin") << IntList{0, 0, 0, 0, 0, 0} << "faaf02181000000000000000000000" << false;
    // 61439 + 4096 = 65535 is the most that four digits hold, so left has a lower limit than the
    // other edges.
    QTest::newRow("largest encodable") << IntList{61439, 65535, 65535, 65535, 255, 255}
                                       << "faaf0218ffffffffffffffffffff00" << false;
    // Negative edges become 0 before the 4096 is added, which is why left still reads 1000.
    QTest::newRow("negative edges") << IntList{-5, -1, -300, -65536, 1, 2}
                                    << "faaf02181000000000000000010200" << true;
    QTest::newRow("left past its byte") << IntList{61440, 0, 0, 0, 0, 0}
                                        << "faaf0218ffff000000000000000000" << true;
    QTest::newRow("edges past 16 bits") << IntList{0, 70000, 65536, 1000000, 0, 0}
                                        << "faaf02181000ffffffffffff000000" << true;
    // Clamped, not wrapped: 256 gives ff where wrapping would give 00, and -2 gives 00 where
    // wrapping would give fe.
    QTest::newRow("machine and board past a byte") << IntList{1920, 0, 3839, 1079, 256, -2}
                                                   << "faaf0218178000000eff0437ff0000" << true;
}

void TestCarveGrid::ledFrameText()
{
    QFETCH(IntList, values);
    QFETCH(QString, text);
    QFETCH(bool, clamped);

    ledWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectLedWarnings);
    const QString out = LedFrame::text(values[0], values[1], values[2], values[3], values[4], values[5]);
    // Put back before the first check, since a failing QCOMPARE returns from the function at once
    // and would leave the handler installed.
    qInstallMessageHandler(previous);

    QCOMPARE(out, text);
    QCOMPARE(out.size(), 30);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{30}$")).match(out).hasMatch());
    // Works both ways: a row that fits must not warn, and a clamped row must.
    QCOMPARE(!ledWarnings.isEmpty(), clamped);
}

QTEST_GUILESS_MAIN(TestCarveGrid)
#include "tst_carvegrid.moc"
