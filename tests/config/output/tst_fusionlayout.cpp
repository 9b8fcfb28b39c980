// The blended output layout without a window: output spans, the drawn picture, band picking,
// the upload's layer commands per mode, the preset search, the rebuilt wall and the 208-byte
// band file with its refusals.
#include "config/output/fusionlayout.h"
#include "model/constants.h"
#include "tests/config/output/outputtestkit.h"

#include <QBuffer>
#include <QDataStream>
#include <QLine>
#include <QTest>

using namespace FusionLayout;
using OutputTestKit::layout;

// Holds the FusionLayout functions to values worked out by hand, with no window or link involved.
// A case starts from a FusionSpliceInfo, taken from defaults() or the kit's layout(), turns it
// into output rectangles, and passes those on to the drawing, picking or layer functions; the
// upload and the rebuilt wall take the info directly. The helpers put results into comparable
// form: commands become their protocol texts, and band files are assembled integer by integer,
// apart from the program's own writer. Cases share no state, so each can run alone.
Q_DECLARE_METATYPE(FusionSpliceInfo)
Q_DECLARE_METATYPE(PanelInfo)

namespace {

// The commands as the processor receives them.
QStringList texts(const QVector<SeqCommand> &commands)
{
    // Indexed by the command's kind, so the order here must match the numeric values of the kinds.
    // Reordering either side gives commands the wrong word, and a kind above 3 would read past the
    // table.
    static const char *const prefix[] = {"seqcap", "seqwin", "seqoverlay", "seqreso"};
    QStringList out;
    for (const SeqCommand &c : commands) {
        QStringList numbers;
        for (int v : c.args)
            numbers << QString::number(v);
        // Arguments go out in stored order, joined by commas: an overlay command with 0, 2, 1
        // becomes "<send,seqextend,seqoverlay,0,2,1>".
        out << QStringLiteral("<send,seqextend,%1,%2>").arg(QLatin1String(prefix[c.kind]), numbers.join(','));
    }
    return out;
}

// Ten integers and two band lists as the file holds them.
QByteArray fileBytes(const QVector<qint32> &head, const QVector<qint32> &widths, const QVector<qint32> &heights)
{
    // Written out by hand so that the program's writer is compared with a second encoding and not
    // with itself. QDataStream stores the integers big-endian.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(15);
    for (qint32 v : head)
        s << v;
    // Each list is its 32-bit count followed by its values. With 20 entries per list the file has
    // 40 + 2 x (4 + 80) = 208 bytes.
    s << quint32(widths.size());
    for (qint32 v : widths)
        s << v;
    s << quint32(heights.size());
    for (qint32 v : heights)
        s << v;
    return bytes;
}

// Fills a list up to its stored length: resize() pads with zeros, so {256, 256} becomes two bands
// and 18 zeros. Another size makes a list of the wrong length for the refusal cases.
QVector<qint32> bands(std::initializer_list<qint32> first, int size = 20)
{
    QVector<qint32> v(first);
    v.resize(size);
    return v;
}

// A file counts as accepted when the stream is still Ok and no byte is left over. The reader
// reports a refusal through the stream's status, so both conditions are needed: without atEnd()
// bytes after the description could pass unnoticed.
bool readBytes(const QByteArray &bytes, FusionSpliceInfo &info)
{
    QDataStream s(bytes);
    FusionSpliceFile::read(s, info);
    return s.status() == QDataStream::Ok && s.atEnd();
}

// Sets just the active size and leaves the other fields as PanelInfo's constructor does, so
// presets made here differ in nothing but size.
PanelInfo preset(int w, int h)
{
    PanelInfo p;
    p.hActive = w;
    p.vActive = h;
    return p;
}

} // namespace

// Qt Test finds the cases through the private slots. A slot with a partner named _data runs once
// per row that the partner adds, so the two names must stay in step, and the column names must
// match those given to QFETCH.
class TestFusionLayout : public QObject
{
    Q_OBJECT
private slots:
    void defaultsFollowTheirBands();
    void outputSpans_data();
    void outputSpans();
    void bandsDrawnAtTheirSpans();
    void bandsPicked_data();
    void bandsPicked();
    void uploadPerMode_data();
    void uploadPerMode();
    void verticalNumbersRowByRow();
    void layersOutsideOutputs();
    void nearestPreset_data();
    void nearestPreset();
    void alteredWallPerMode_data();
    void alteredWallPerMode();
    void wideLayouts();
    void fileRoundTrip();
    void badFilesRefused_data();
    void badFilesRefused();
};

// The first opening: three 1920-wide columns, bands of 256 between them, one row.
void TestFusionLayout::defaultsFollowTheirBands()
{
    const FusionSpliceInfo d = defaults();
    QCOMPARE(d.fusionCountH, 3);
    QCOMPARE(d.fusionCountV, 1);
    QCOMPARE(d.fusionMode, int(FusionSpliceInfo::Horizontal));
    QCOMPARE(d.bandWidths.mid(0, 4), QVector<int>({256, 256, 256, 0}));
    QCOMPARE(d.bandHeights.mid(0, 2), QVector<int>({128, 0}));
    // Two bands are in use, not three; no row band.
    QCOMPARE(d.totalBandWidth, 512);
    QCOMPARE(d.totalBandHeight, 0);
    // 3 x 1920 less the two bands in use, 512, is 5248.
    QCOMPARE(totalWidth(d), qint64(5248));
    QCOMPARE(totalHeight(d), qint64(1080));
    QVERIFY(invalidReason(d).isEmpty());
}

// An output starts one band before its left neighbour ends: the second at 1920 - 256 = 1664, the
// third at 2 x 1664 = 3328. Right and bottom are the last pixel inside, so the second ends at 1664
// + 1919 = 3583.
void TestFusionLayout::outputSpans_data()
{
    QTest::addColumn<FusionSpliceInfo>("info");
    QTest::addColumn<QList<QList<int>>>("spans"); // left, top, right, bottom per output
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::newRow("defaults") << defaults()
                              << QList<QList<int>>{{0, 0, 1919, 1079}, {1664, 0, 3583, 1079}, {3328, 0, 5247, 1079}}
                              << qint64(5248) << qint64(1080);
    QTest::newRow("one output") << layout(1, 1, 0) << QList<QList<int>>{{0, 0, 1919, 1079}} << qint64(1920)
                                << qint64(1080);
    // The layout arguments are columns, rows, mode, column band, row band, output width and output
    // height. The second column starts at 1280 - 100 = 1180 and the second row at 720 - 50 = 670.
    // Outputs are listed row by row, the top right one second.
    QTest::newRow("2 x 2, bands 100 x 50")
        << layout(2, 2, 0, 100, 50, 1280, 720)
        << QList<QList<int>>{{0, 0, 1279, 719}, {1180, 0, 2459, 719}, {0, 670, 1279, 1389}, {1180, 670, 2459, 1389}}
        << qint64(2460) << qint64(1390);
}

void TestFusionLayout::outputSpans()
{
    QFETCH(FusionSpliceInfo, info);
    QFETCH(QList<QList<int>>, spans);
    QList<QList<int>> got;
    for (const OutputRect &o : outputRects(info))
        got << QList<int>{o.left, o.top, o.right, o.bottom};
    // Comparing the whole list also checks the number of outputs and their order.
    QCOMPARE(got, spans);
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QCOMPARE(totalWidth(info), width);
    QCOMPARE(totalHeight(info), height);
}

// In a 600 x 300 view the default bands lie between 600 x 1664 / 5248 = 190 and
// 600 x 1919 / 5248 = 219, and between 380 and 409; a band widened to 512 moves the second.
void TestFusionLayout::bandsDrawnAtTheirSpans()
{
    FusionSpliceInfo info = defaults();
    // The last two arguments are the selected column band and row band, -1 for none.
    Picture p = picture(info, outputRects(info), 600, 300, 0, -1);
    // The outer edges (0 and 599 x 5247 / 5248, 299 x 1079 / 1080) are not drawn.
    const QVector<QLine> edges{QLine(219, 0, 219, 299), QLine(190, 0, 190, 299), QLine(409, 0, 409, 299),
                               QLine(380, 0, 380, 299)};
    // Lines come in pairs, one pair per band, the band's last pixel before its first: 219, then
    // 190. Band n therefore has the entries 2n and 2n + 1, which the lookups further down rely on.
    QCOMPARE(p.edges, edges);
    // The selection frame lies one pixel outside the band, at 190 - 1 = 189 and 219 + 1 = 220. Its
    // lines are ordered top, bottom, left, right.
    QCOMPARE(p.selected, QVector<QLine>({QLine(189, 3, 220, 3), QLine(189, 298, 220, 298), QLine(189, 3, 189, 296),
                                         QLine(220, 3, 220, 296)}));
    QCOMPARE(p.layers.size(), 2);
    // Horizontal mode has two layers, each filling half of the 600 pixel view with a small inset:
    // the first starts at 2, the second at 300 + 2.
    QCOMPARE(p.layers.at(0).rect, QRect(2, 2, 296, 292));
    QCOMPARE(p.layers.at(0).color, QColor(0, 255, 0, 32));
    QCOMPARE(p.layers.at(1).rect, QRect(302, 4, 296, 292));
    QCOMPARE(p.layers.at(1).color, QColor(0, 0, 255, 32));
    QCOMPARE(p.frame, QRect(0, 1, 598, 298));

    info.bandWidths[1] = 512;
    // The band totals are stored fields, so they are summed again after a band is edited directly.
    // The width becomes 3 x 1920 - 256 - 512 = 4992.
    recomputeTotals(info);
    QCOMPARE(totalWidth(info), qint64(4992));
    p = picture(info, outputRects(info), 600, 300, 1, -1);
    // The third output now spans 3072 .. 4991: the second band is 600 x 3072 / 4992 = 369 ..
    // 600 x 3583 / 4992 = 430.
    QCOMPARE(p.edges.at(2), QLine(430, 0, 430, 299));
    QCOMPARE(p.edges.at(3), QLine(369, 0, 369, 299));
    QCOMPARE(p.selected.first(), QLine(368, 3, 431, 3));

    // A row band of a 1 x 2 layout in single mode.
    info = layout(1, 2, FusionSpliceInfo::Single, 0, 128);
    // The picture is 2 x 1080 - 128 = 2032 high and its band covers rows 952 to 1079. For a row
    // band the frame's lines are ordered left, right, top, bottom, again one pixel outside the
    // band.
    p = picture(info, outputRects(info), 600, 300, -1, 0);
    QCOMPARE(p.layers.size(), 1);
    QCOMPARE(p.layers.at(0).rect, QRect(4, 4, 592, 292));
    // 300 x 952 / 2032 = 140 and 300 x 1079 / 2032 = 159.
    QCOMPARE(p.selected, QVector<QLine>({QLine(2, 139, 2, 160), QLine(596, 139, 596, 160), QLine(2, 139, 596, 139),
                                         QLine(2, 160, 596, 160)}));
}

// Points are in the 600 x 300 view that bandsPicked() passes on, and -1 means no band. With the
// defaults the bands cover x 190 to 219 and 380 to 409, ends included, so 190 and 409 still hit
// while 300 falls inside the middle output.
void TestFusionLayout::bandsPicked_data()
{
    QTest::addColumn<FusionSpliceInfo>("info");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("first band") << defaults() << QPoint(200, 100) << 0 << -1;
    QTest::newRow("band edges count") << defaults() << QPoint(190, 100) << 0 << -1;
    QTest::newRow("second band") << defaults() << QPoint(409, 5) << 1 << -1;
    QTest::newRow("inside an output") << defaults() << QPoint(300, 100) << -1 << -1;
    QTest::newRow("one output has no band") << layout(1, 1, 0) << QPoint(300, 150) << -1 << -1;
    // 2 x 2 of 1280 x 720 with bands 100 x 50: columns band 600 x 1180 / 2460 = 287 .. 311,
    // rows band 300 x 670 / 1390 = 144 .. 155.
    QTest::newRow("corner selects both") << layout(2, 2, 0, 100, 50, 1280, 720) << QPoint(300, 150) << 0 << 0;
    // x = 100 lies left of the column band at 287, while y = 150 is within the row band.
    QTest::newRow("row band only") << layout(2, 2, 0, 100, 50, 1280, 720) << QPoint(100, 150) << -1 << 0;
}

void TestFusionLayout::bandsPicked()
{
    QFETCH(FusionSpliceInfo, info);
    QFETCH(QPoint, at);
    const QVector<OutputRect> rects = outputRects(info);
    QFETCH(int, column);
    QFETCH(int, row);
    // Each direction is picked from its own coordinate and view length. That is why a point where
    // two bands cross selects both.
    QCOMPARE(pickColumnBand(info, rects, at.x(), 600), column);
    QCOMPARE(pickRowBand(info, rects, at.y(), 300), row);
}

// Each row worked out by hand from the capture, window, overlay and resolution rules.
void TestFusionLayout::uploadPerMode_data()
{
    QTest::addColumn<FusionSpliceInfo>("info");
    QTest::addColumn<QStringList>("expected");

    // The dialog's upload test takes the same table, so a change to these texts applies to both
    // the calculation and what the processor receives.
    for (const OutputTestKit::Upload &u : OutputTestKit::twoByOneUploads())
        QTest::addRow("2 x 1 %s", u.mode) << layout(2, 1, u.value) << u.texts;
    // Captures are cut from a 1920 x 1080 picture standing for the whole 5248 x 1080. The second
    // output starts at 1664 x 1920 / 5248, about 608.8, and the third at about 1217.6; the
    // expected captures start at 608 and 1218. The starts are even and the ends odd. Windows stay
    // in the output's own pixels, and the last argument is the channel.
    FusionSpliceInfo three = layout(3, 1, FusionSpliceInfo::Single);
    QTest::newRow("3 x 1 single") << three
                                  << QStringList{"<send,seqextend,seqcap,1,0,0,701,1079,1>",
                                                 "<send,seqextend,seqcap,1,608,0,1311,1079,2>",
                                                 "<send,seqextend,seqcap,1,1218,0,1919,1079,3>",
                                                 "<send,seqextend,seqwin,1,0,0,1919,1079,1>",
                                                 "<send,seqextend,seqwin,1,0,0,1919,1079,2>",
                                                 "<send,seqextend,seqwin,1,0,0,1919,1079,3>",
                                                 "<send,seqextend,seqoverlay,0,2,1>",
                                                 "<send,seqextend,seqoverlay,0,2,2>",
                                                 "<send,seqextend,seqoverlay,0,2,3>",
                                                 "<send,seqextend,seqreso,0,1>",
                                                 "<send,seqextend,seqreso,0,2>",
                                                 "<send,seqextend,seqreso,0,3>"};
    // The start channel and the resolution entry travel as they are.
    FusionSpliceInfo moved = layout(1, 1, FusionSpliceInfo::Single, 0, 0, 1280, 720);
    // The capture keeps its 1920 x 1080 scale while the window follows the 1280 x 720 output. The
    // resolution command carries the entry first and the channel last: 1, 9.
    moved.startChannel = 9;
    moved.resoIndex = 1;
    QTest::newRow("1 x 1 from channel 9") << moved
                                          << QStringList{"<send,seqextend,seqcap,1,0,0,1919,1079,9>",
                                                         "<send,seqextend,seqwin,1,0,0,1279,719,9>",
                                                         "<send,seqextend,seqoverlay,0,2,9>",
                                                         "<send,seqextend,seqreso,1,9>"};
}

void TestFusionLayout::uploadPerMode()
{
    QFETCH(FusionSpliceInfo, info);
    QFETCH(QStringList, expected);
    // The order counts too: captures, windows, overlays, then resolutions.
    QCOMPARE(texts(uploadCommands(info)), expected);
}

// Mode 2 numbers its captures, windows and overlays row by row, its resolutions column by
// column: on a 2 x 2 grid the top right output is channel 2 for the first and 3 for the second.
void TestFusionLayout::verticalNumbersRowByRow()
{
    const QVector<SeqCommand> commands = uploadCommands(layout(2, 2, FusionSpliceInfo::Vertical, 0, 0));
    QVector<int> captureChannels;
    QVector<int> overlayChannels;
    QVector<int> resolutionChannels;
    QVector<int> captureX;
    for (const SeqCommand &c : commands) {
        // The first argument of a capture is the layer counted from 1, so this keeps the captures
        // of layer 0. The last argument is the channel for all three kinds collected here.
        if (c.kind == SeqCommand::Capture && c.args.at(0) == 1) {
            captureChannels << c.args.last();
            captureX << c.args.at(1);
        }
        if (c.kind == SeqCommand::Overlay)
            overlayChannels << c.args.last();
        if (c.kind == SeqCommand::Resolution)
            resolutionChannels << c.args.last();
    }
    // Layer 0 is the top half: only the top row shows it.
    QCOMPARE(captureChannels, QVector<int>({1, 2}));
    // Without bands the right column starts halfway across the 1920 pixel capture picture, at 960.
    QCOMPARE(captureX, QVector<int>({0, 960}));
    QCOMPARE(overlayChannels, QVector<int>({1, 2, 3, 4}));
    QCOMPARE(resolutionChannels, QVector<int>({1, 2, 3, 4}));
    QStringList overlays = texts(commands).filter(QStringLiteral("seqoverlay"));
    // The top row shows layer 0, flags "0,2", and the bottom row layer 1, flags "1,0".
    QCOMPARE(overlays, QStringList({"<send,seqextend,seqoverlay,0,2,1>", "<send,seqextend,seqoverlay,0,2,2>",
                                    "<send,seqextend,seqoverlay,1,0,3>", "<send,seqextend,seqoverlay,1,0,4>"}));
}

// A layer that misses an output gives it no capture or window and a flag of 0.
void TestFusionLayout::layersOutsideOutputs()
{
    // Without bands the picture is 5760 wide and the layers meet at 2880. Output 0 (0 to 1919)
    // lies in the first layer and output 2 (3840 to 5759) in the second.
    const FusionSpliceInfo info = layout(3, 1, FusionSpliceInfo::Horizontal, 0);
    // Indexed by output first, then by layer.
    const QVector<std::array<LayerCell, 2>> cells = layerCells(info, outputRects(info), layers(info));
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells.at(0)[0].flag, 2);
    QCOMPARE(cells.at(0)[1].flag, 0);
    QVERIFY(!cells.at(0)[1].valid());
    QCOMPARE(cells.at(1)[0].flag, 2); // 2880 splits the middle output
    QCOMPARE(cells.at(1)[1].flag, 1);
    QCOMPARE(cells.at(2)[0].flag, 0);
    QCOMPARE(cells.at(2)[1].flag, 1);
    const QStringList overlays = texts(uploadCommands(info)).filter(QStringLiteral("seqoverlay"));
    // An overlay command lists the second layer's flag before the first's, then the channel. The
    // middle output has cell flags 2 and 1 and is sent as "1,2,2".
    QCOMPARE(overlays, QStringList({"<send,seqextend,seqoverlay,0,2,1>", "<send,seqextend,seqoverlay,1,2,2>",
                                    "<send,seqextend,seqoverlay,1,0,3>"}));
}

void TestFusionLayout::nearestPreset_data()
{
    QTest::addColumn<QList<PanelInfo>>("presets");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<int>("expected");
    // 1920 x 1080 stands in the list twice, at 0 and 3, so that an exact match can tie; the lower
    // index is expected.
    const QList<PanelInfo> list{preset(1920, 1080), preset(1280, 720), preset(3840, 2160), preset(1920, 1080)};
    QTest::newRow("exact") << list << qint64(1280) << qint64(720) << 1;
    QTest::newRow("first on a tie") << list << qint64(1920) << qint64(1080) << 0;
    // 3840 x 2160 is 840 and 660 pixels away, 1,141,200 squared; 1920 x 1080 is 1080 and 420 away,
    // 1,342,800 squared. Index 2 wins.
    QTest::newRow("nearest") << list << qint64(3000) << qint64(1500) << 2;
    // Farther than 1,000,000,000 squared pixels from every preset.
    QTest::newRow("38400 wide") << list << qint64(38400) << qint64(1080) << 2;
    // The squared distances are near 5 x 10^13 here, so they need 64-bit arithmetic.
    QTest::newRow("far beyond 32 bits") << list << qint64(5000000) << qint64(5000000) << 2;
    QTest::newRow("no presets") << QList<PanelInfo>() << qint64(1920) << qint64(1080) << -1;
    QTest::newRow("one preset") << QList<PanelInfo>{preset(800, 600)} << qint64(0) << qint64(0) << 0;
}

void TestFusionLayout::nearestPreset()
{
    QFETCH(QList<PanelInfo>, presets);
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    QFETCH(int, expected);
    // The namespace must be spelled out: inside this class the plain name finds the test slot of
    // the same name and hides the function.
    QCOMPARE(FusionLayout::nearestPreset(presets, w, h), expected);
}

void TestFusionLayout::alteredWallPerMode_data()
{
    QTest::addColumn<FusionSpliceInfo>("info");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("output");
    // The full-function presets; 5248 x 1080 is nearest to 1920 x 1080.
    QTest::newRow("single 3 x 1") << layout(3, 1, FusionSpliceInfo::Single) << 1 << 1 << QSize(1920, 1080);
    // 3584 / 2 = 1792 x 1080: 1920 x 1080.
    QTest::newRow("horizontal 2 x 1") << layout(2, 1, FusionSpliceInfo::Horizontal) << 2 << 1 << QSize(1920, 1080);
    // 1282 x 1440: 1280 x 720 after rounding to multiples of 4.
    QTest::newRow("vertical") << layout(1, 1, FusionSpliceInfo::Vertical, 0, 0, 1282, 1440) << 1 << 2
                              << QSize(1280, 720);
    // Two rows share the height: 1536 / 2 = 768.
    QTest::newRow("stereo") << layout(1, 1, FusionSpliceInfo::PassiveStereo, 0, 0, 1024, 1536) << 1 << 2
                            << QSize(1024, 768);
}

void TestFusionLayout::alteredWallPerMode()
{
    QFETCH(FusionSpliceInfo, info);
    const QList<PanelInfo> presets = Constants::pixelPresetsFull();
    WallInfo wall;
    // The wall starts with values that differ from the expected ones, such as channel 5 against 1
    // and 2 windows per screen against 4, so the checks below show that the rebuild really
    // replaced them.
    wall.winList.append(StoreWinInfo());
    wall.startChannel = 5;
    wall.windowsPerScreen = 2;
    wall.boardGeneration = 2;
    wall.autoSaveMode = true;
    QVERIFY(alteredWall(wall, info, true, false, presets));
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, output);
    QCOMPARE(wall.columns, columns);
    QCOMPARE(wall.rows, rows);
    QCOMPARE(QSize(wall.outputWidth, wall.outputHeight), output);
    // The stored index refers to the very list passed in, so index and output size must name the
    // same preset.
    QCOMPARE(presets.at(wall.resolutionIndex).hActive, wall.outputWidth);
    QVERIFY(wall.winList.isEmpty());
    QCOMPARE(wall.startChannel, 1);
    QCOMPARE(wall.windowsPerScreen, 4);
    QCOMPARE(wall.boardGeneration, 1);
    QVERIFY(wall.autoCalculate);
    QVERIFY(!wall.autoSaveMode);
    QCOMPARE(wall.osdMode, 1);
    QCOMPARE(wall.backpicMode, 0);

    WallInfo untouched;
    // With no presets there is no size to choose: the call reports failure and the wall's columns
    // stay as they were.
    QVERIFY(!alteredWall(untouched, info, false, true, {}));
    QCOMPARE(untouched.columns, WallInfo().columns);
}

// Layouts past the dialog's limits: a 30-column grid is laid out and drawn but neither sent nor
// built into a wall; a 20-column picture 38,400 pixels wide finds the largest preset.
void TestFusionLayout::wideLayouts()
{
    FusionSpliceInfo thirty = layout(30, 1, FusionSpliceInfo::Horizontal, 64);
    // 30 columns have 29 gaps, more than the 20 band entries a file holds.
    QCOMPARE(thirty.bandWidths.size(), 29);
    const QVector<OutputRect> rects = outputRects(thirty);
    QCOMPARE(rects.size(), 30);
    QCOMPARE(rects.last().right, 30 * 1920 - 29 * 64 - 1);
    // The last output starts at 29 x (1920 - 64) = 53824 of 55744, so band 28 covers the pixels
    // 579 and 580 of the 600 pixel view.
    QCOMPARE(pickColumnBand(thirty, rects, 580, 600), 28);
    // 29 bands with two edges each.
    QCOMPARE(picture(thirty, rects, 600, 300, 28, -1).edges.size(), 58);
    QVERIFY(!invalidReason(thirty).isEmpty());
    QVERIFY(uploadCommands(thirty).isEmpty());
    WallInfo wall;
    QVERIFY(!alteredWall(wall, thirty, false, false, Constants::pixelPresetsFull()));

    const FusionSpliceInfo wide = layout(20, 1, FusionSpliceInfo::Single, 0);
    QCOMPARE(totalWidth(wide), qint64(38400));
    // One layer per output gives four commands each: capture, window, overlay and resolution.
    QCOMPARE(uploadCommands(wide).size(), 20 * 4);
    QVERIFY(alteredWall(wall, wide, false, false, Constants::pixelPresetsFull()));
    QCOMPARE(QSize(wall.outputWidth, wall.outputHeight), QSize(1920, 1080));

    // 20 x 20 of the largest outputs.
    const FusionSpliceInfo big = layout(20, 20, FusionSpliceInfo::PassiveStereo, 0, 0, 8192, 8192);
    // Passive stereo sends each output's four commands twice, which makes 3200 for 400 outputs.
    QCOMPARE(uploadCommands(big).size(), 400 * 4 * 2);
}

void TestFusionLayout::fileRoundTrip()
{
    // The file should hold the totals 3 x 200 = 600 and 1 x 100 = 100, since four columns have
    // three bands and two rows have one.
    FusionSpliceInfo info = layout(4, 2, FusionSpliceInfo::Vertical, 200, 100, 1280, 720);
    info.bandWidths[5] = 17; // unused entries are kept too
    info.resoIndex = 1;
    info.startChannel = 7;
    QByteArray bytes;
    {
        // The inner block ends the stream before the bytes are examined.
        QDataStream s(&bytes, QIODevice::WriteOnly);
        FusionSpliceFile::write(s, info);
    }
    QCOMPARE(bytes.size(), FusionSpliceFile::kSize);
    // The order of the integers: resolution entry, output width and height, total band width and
    // height, columns, rows, start channel, mode, and a last one that is 0 here.
    const QByteArray expected = fileBytes({1, 1280, 720, 600, 100, 4, 2, 7, 2, 0}, bands({200, 200, 200, 0, 0, 17}),
                                          bands({100}));
    // Compared as hex so that a mismatch can be read in the test output.
    QCOMPARE(bytes.toHex(), expected.toHex());
    FusionSpliceInfo back;
    QVERIFY(readBytes(bytes, back));
    QCOMPARE(back, info);

    // Stored totals are summed again from the bands.
    FusionSpliceInfo summed;
    // The file claims 768, all three entries added up, but three columns use two of them. The file
    // is still accepted and the total becomes 512.
    QVERIFY(readBytes(fileBytes({0, 1920, 1080, 768, 0, 3, 1, 1, 1, 0}, bands({256, 256, 256}), bands({128})),
                      summed));
    QCOMPARE(summed.totalBandWidth, 512);
    QCOMPARE(totalWidth(summed), qint64(5248));
}

void TestFusionLayout::badFilesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QVector<qint32> head{0, 1920, 1080, 512, 0, 3, 1, 1, 1, 0};
    const QByteArray good = fileBytes(head, bands({256, 256, 256}), bands({128}));
    // Takes the good file and replaces one of its ten integers, so each such row has a single
    // cause for refusal: 0 is the resolution entry, 1 the output width, 5 the columns, 6 the rows,
    // 7 the start channel and 8 the mode.
    auto with = [&](int at, qint32 value) {
        QVector<qint32> h = head;
        h[at] = value;
        return fileBytes(h, bands({256, 256, 256}), bands({128}));
    };
    QTest::newRow("50 columns") << with(5, 50);
    QTest::newRow("no rows") << with(6, 0);
    // Counts are checked before the bands are summed over them.
    QTest::newRow("columns INT_MAX") << with(5, INT_MAX);
    QTest::newRow("rows INT_MIN") << with(6, INT_MIN);
    QTest::newRow("columns INT_MIN") << with(5, INT_MIN);
    // Written by no dialog: the output size is always its resolution's.
    QTest::newRow("output size not its resolution's") << with(1, 1280);
    QTest::newRow("resolution 1 with 1920 x 1080") << with(0, 1);
    QTest::newRow("negative columns") << with(5, -3);
    QTest::newRow("mode 7") << with(8, 7);
    QTest::newRow("resolution 11") << with(0, 11);
    QTest::newRow("no output width") << with(1, 0);
    QTest::newRow("start channel 0") << with(7, 0);
    // Two bands of 512 take 1024 pixels from 3 x 300 = 900, which would leave a negative width.
    QTest::newRow("bands wider than the picture")
        << fileBytes({0, 300, 1080, 0, 0, 3, 1, 1, 0, 0}, bands({512, 512}), bands({}));
    QTest::newRow("band of 600") << fileBytes(head, bands({600}), bands({}));
    QTest::newRow("negative band") << fileBytes(head, bands({-5}), bands({}));
    // The lists must have exactly 20 entries; one more or one fewer is refused.
    QTest::newRow("list of 21") << fileBytes(head, bands({256}, 21), bands({}));
    QTest::newRow("list of 19") << fileBytes(head, bands({256}, 19), bands({}));
    // Keeps the 40 bytes of the ten integers and adds a count of 2^31 with no values behind it.
    // Making room for that many integers would take 8 GB, so the count has to be checked before a
    // list is sized from it.
    QTest::newRow("list of 2^31") << fileBytes(head, {}, {}).left(40) + QByteArray::fromHex("80000000");
    QTest::newRow("short") << good.left(207);
    // A single char adds one zero byte, whereas the string literal "\0" would count as empty and
    // add nothing.
    QTest::newRow("trailing byte") << good + '\0';
    QTest::newRow("empty") << QByteArray();
}

void TestFusionLayout::badFilesRefused()
{
    QFETCH(QByteArray, bytes);
    // The target starts with a complete description, so the comparison at the end shows that a
    // refused file leaves it whole. A caller can set the defaults first and keep them when reading
    // fails.
    FusionSpliceInfo info = defaults();
    const FusionSpliceInfo before = info;
    QVERIFY(!readBytes(bytes, info));
    QCOMPARE(info, before);
}

// The test runs without an application object, as it needs neither windows nor an event loop. The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_APPLESS_MAIN(TestFusionLayout)
#include "tst_fusionlayout.moc"
