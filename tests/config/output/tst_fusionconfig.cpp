// The blend-zone editor: the seam list of a wall, the bands on the schematic, picking seams with
// the mouse, edits stored at once, and Confirm's text as it reaches the fake processor.
#include "config/output/cfgfusionconfig.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/config/output/outputtestkit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// An edit made before Confirm: the list entry picked, then the width typed into its box.
struct Typed
{
    int entry;
    int width;
};

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestFusionConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void seamList_data();
    void seamList();
    void bands_data();
    void bands();
    void bandsAreDrawn();
    void confirmSends_data();
    void confirmSends();
    void editsAreStoredAtOnceAndNotSent();
    void boxesKeepTheirRanges();
    void pickingSeams();
    void pickingOutsideChangesNothing();
    void crossingEditsBothSeams();
    void oddWallsDoNotCrash_data();
    void oddWallsDoNotCrash();
    void wallGoneOrLaidOutAgain_data();
    void wallGoneOrLaidOutAgain();

private:
    void makeWall(int columns, int rows, const QList<double> &widths = {}, int wall = 0);
    // Wall `index` laid out again as columns x rows screens, its seams as the store builds them.
    void layOut(int index, int columns, int rows);
    void open();
    void pick(int entry);
    void press(QPoint at);
    // What the dialog sent since the last call, up to a marker sent now. Texts of 254 bytes and
    // more (a wall of many seams) arrive as bulk chunks.
    QStringList sentBefore() { return m_store->processor.takeTexts(); }
    QStringList entries() const;
    template <typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    QSpinBox *box(const char *name) const { return child<QSpinBox>(name); }
    QImage view() const { return child<QLabel>("lblFusionModeView")->pixmap(Qt::ReturnByValue).toImage(); }
    static bool same(const QImage &a, const QImage &b)
    {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }
    static FusionInfo seam(int entry) { return Globals::getFusionInfo(0, entry); }

    std::unique_ptr<OutputTestKit::LinkedStore> m_store;
    std::unique_ptr<CFGFusionConfig> m_dialog;
};

void TestFusionConfig::init()
{
    m_store = std::make_unique<OutputTestKit::LinkedStore>();
    QVERIFY(m_store->start());
}

void TestFusionConfig::cleanup()
{
    m_dialog.reset();
    m_store.reset();
}

// Wall 0 becomes the current wall: columns x rows screens of its own resolution, the seams as
// the store builds them, then the given widths.
void TestFusionConfig::layOut(int index, int columns, int rows)
{
    WallInfo wall = Globals::getWallInfo(index);
    wall.columns = columns;
    wall.rows = rows;
    Globals::setWallInfo(wall, index);
    Globals::setScreenInfoInit(index);
    Globals::setFusionInfoInit(index);
}

void TestFusionConfig::makeWall(int columns, int rows, const QList<double> &widths, int index)
{
    Globals::currSWallIndex = index;
    layOut(index, columns, rows);
    Globals::setWallSize(index);
    QCOMPARE(Globals::getScreenInfoCount(index), columns * rows);
    for (int i = 0; i < widths.size(); ++i)
        Globals::workinfo[index].fusionList[i].fusionWidth = widths.at(i);
}

void TestFusionConfig::open()
{
    m_dialog = std::make_unique<CFGFusionConfig>();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// As the operator picks an entry from the list.
void TestFusionConfig::pick(int entry)
{
    auto *list = child<QComboBox>("cmbFusionBand");
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

void TestFusionConfig::press(QPoint at)
{
    QTest::mousePress(child<QLabel>("lblFusionModeView"), Qt::LeftButton, {}, at);
    QTest::mouseRelease(child<QLabel>("lblFusionModeView"), Qt::LeftButton, {}, at);
}

QStringList TestFusionConfig::entries() const
{
    QStringList out;
    auto *list = child<QComboBox>("cmbFusionBand");
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

void TestFusionConfig::seamList_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("widthBox"); // the box that shows the first seam

    QTest::newRow("3 x 2") << 3 << 2 << QStringList{"H1->1", "H2->1", "V1->1"} << "textBoxHFusion";
    QTest::newRow("one screen") << 1 << 1 << QStringList{"V1->1"} << "textBoxVFusion";
    QTest::newRow("3 x 1") << 3 << 1 << QStringList{"H1->1", "H2->1"} << "textBoxHFusion";
    QTest::newRow("1 x 3") << 1 << 3 << QStringList{"V1->1", "V2->1"} << "textBoxVFusion";
    QStringList thirty;
    for (int k = 1; k <= 29; ++k)
        thirty << QStringLiteral("H%1->1").arg(k);
    thirty << "V1->1" << "V2->1";
    QTest::newRow("30 x 3") << 30 << 3 << thirty << "textBoxHFusion";
}

void TestFusionConfig::seamList()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, expected);
    QFETCH(QString, widthBox);
    makeWall(columns, rows);
    Globals::workinfo[0].fusionList[0].fusionWidth = 300.75;
    open();
    QCOMPARE(entries(), expected);
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 0);
    QCOMPARE(box(qPrintable(widthBox))->value(), 300);
    QCOMPARE(box("widthProportion")->value(), 1);
    QVERIFY(child<QWidget>("textBoxHFusion_2")->isHidden());
    QVERIFY(child<QWidget>("label_11")->isHidden());
    QVERIFY(child<QWidget>("btnFusionSignalComSend")->isHidden());
    // Showing the width stored nothing.
    QCOMPARE(seam(0).fusionWidth, 300.75);
}

void TestFusionConfig::bands_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("bandWidth");

    QTest::newRow("0") << 0.0 << 18;
    QTest::newRow("12.5") << 12.5 << 18;
    QTest::newRow("59") << 59.0 << 18;
    QTest::newRow("60") << 60.0 << 20;
    QTest::newRow("90") << 90.0 << 20; // trunc(3) / 2 = 1
    QTest::newRow("1920") << 1920.0 << 82;
}

// On a 3 x 2 wall the cells are 248 x 210: H seam k is centred on x = 248 (k + 1), the V seam
// on y = 210.
void TestFusionConfig::bands()
{
    QFETCH(double, width);
    QFETCH(int, bandWidth);
    const int half = bandWidth / 2;
    const QList<FusionInfo> seams = [&] {
        QList<FusionInfo> list;
        for (int i = 0; i < 3; ++i) {
            FusionInfo f;
            f.fusionWidth = width;
            list << f;
        }
        return list;
    }();
    const FusionZoneView v = FusionZoneView::make(3, 2, seams);
    QCOMPARE(v.fuseWinWidth, 248);
    QCOMPARE(v.fuseWinHeight, 210);
    QCOMPARE(v.hBandLeft, (QVector<double>{248.0 - half, 496.0 - half}));
    QCOMPARE(v.hBandRight, (QVector<double>{248.0 + half, 496.0 + half}));
    QCOMPARE(v.vBandTop, QVector<double>{210.0 - half});
    QCOMPARE(v.vBandBottom, QVector<double>{210.0 + half});
}

// The band lines are where the bands are: the current seam in the highlight pen, the others
// in the normal pen, nothing else on those columns.
void TestFusionConfig::bandsAreDrawn()
{
    const QColor pen(125, 0, 0);
    const QColor highlight(254, 67, 101);
    makeWall(3, 2, {60, 1920, 0});
    open();
    auto lineAt = [](const QImage &image, int x, int y) {
        // A pen 2 or 3 wide covers the column itself or its left neighbour.
        return QSet<QRgb>{image.pixel(x, y) & 0xFFFFFF, image.pixel(x - 1, y) & 0xFFFFFF};
    };
    QImage image = view();
    QCOMPARE(image.size(), QSize(746, 420));
    QVERIFY(lineAt(image, 238, 100).contains(highlight.rgb() & 0xFFFFFF)); // H1: 248 -/+ 10
    QVERIFY(lineAt(image, 258, 100).contains(highlight.rgb() & 0xFFFFFF));
    QVERIFY(lineAt(image, 455, 100).contains(pen.rgb() & 0xFFFFFF));       // H2: 496 -/+ 41
    QVERIFY(lineAt(image, 537, 100).contains(pen.rgb() & 0xFFFFFF));
    QVERIFY(!lineAt(image, 470, 100).contains(pen.rgb() & 0xFFFFFF));
    QCOMPARE(image.pixel(100, 201) & 0xFFFFFF, pen.rgb() & 0xFFFFFF);      // V1: 210 -/+ 9
    QCOMPARE(image.pixel(100, 219) & 0xFFFFFF, pen.rgb() & 0xFFFFFF);

    // Confirm redraws the band of the new width: 300 gives 248 -/+ 14.
    box("textBoxHFusion")->setValue(300);
    child<QPushButton>("btnFusionCommandSend")->click();
    image = view();
    QVERIFY(lineAt(image, 234, 100).contains(highlight.rgb() & 0xFFFFFF));
    QVERIFY(lineAt(image, 262, 100).contains(highlight.rgb() & 0xFFFFFF));
    QCOMPARE(m_dialog->view().hBandLeft.at(0), 234.0);
}

void TestFusionConfig::confirmSends_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("stored");
    QTest::addColumn<QList<Typed>>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("3 x 2 typed") << 3 << 2 << QList<double>{} << QList<Typed>{{0, 128}, {1, 128}, {2, 64}}
                                 << "<config,screen,fusion,3,128,128,64>";
    QTest::newRow("one screen") << 1 << 1 << QList<double>{} << QList<Typed>{}
                                << "<config,screen,fusion,1,0>";
    QTest::newRow("one screen typed") << 1 << 1 << QList<double>{} << QList<Typed>{{0, 40}}
                                      << "<config,screen,fusion,1,40>";
    QTest::newRow("stored 12.5 beside") << 3 << 2 << QList<double>{0, 12.5, 0} << QList<Typed>{{0, 100}}
                                        << "<config,screen,fusion,3,100,12.5,0>";
    // The box shows 12; Confirm without a change keeps the stored width.
    QTest::newRow("stored 12.5 current") << 3 << 2 << QList<double>{12.5, 0, 0} << QList<Typed>{}
                                         << "<config,screen,fusion,3,12.5,0,0>";
    QTest::newRow("stored 12.5 retyped") << 3 << 2 << QList<double>{12.5, 0, 0} << QList<Typed>{{0, 13}}
                                         << "<config,screen,fusion,3,13,0,0>";
    QTest::newRow("stored above the box") << 3 << 2 << QList<double>{2500, 0, 0} << QList<Typed>{}
                                          << "<config,screen,fusion,3,2500,0,0>";
    QString thirty = "<config,screen,fusion,29";
    for (int k = 0; k < 29; ++k)
        thirty += k == 28 ? ",1920" : k == 20 ? ",64" : ",0";
    thirty += ">";
    QTest::newRow("30 x 1") << 30 << 1 << QList<double>{} << QList<Typed>{{20, 64}, {28, 1920}} << thirty;
}

void TestFusionConfig::confirmSends()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<double>, stored);
    QFETCH(QList<Typed>, typed);
    QFETCH(QString, expected);
    makeWall(columns, rows, stored);
    open();
    for (const Typed &t : typed) {
        pick(t.entry);
        box(m_dialog->view().isHEntry(t.entry) ? "textBoxHFusion" : "textBoxVFusion")->setValue(t.width);
    }
    child<QPushButton>("btnFusionCommandSend")->click();
    QCOMPARE(sentBefore(), QStringList{expected});
}

void TestFusionConfig::editsAreStoredAtOnceAndNotSent()
{
    makeWall(3, 2);
    const QRect before = Globals::getScreenInfo(0, 1).fusionRect;
    open();
    pick(1);
    box("widthProportion")->setValue(5);
    QCOMPARE(seam(1).widthProportion, 5);
    QCOMPARE(entries(), (QStringList{"H1->1", "H2->5", "V1->1"}));
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 1);
    box("textBoxHFusion")->setValue(200);
    QCOMPARE(seam(1).fusionWidth, 200.0);
    // Only the box of the current seam's direction can be typed into; the other writes nothing.
    QVERIFY(box("textBoxHFusion")->isEnabled());
    QVERIFY(!box("textBoxVFusion")->isEnabled());
    box("textBoxVFusion")->setValue(77);
    QCOMPARE(seam(2).fusionWidth, 0.0);
    pick(2);
    QVERIFY(box("textBoxVFusion")->isEnabled());
    QVERIFY(!box("textBoxHFusion")->isEnabled());
    QCOMPARE(box("textBoxVFusion")->value(), 0);
    box("textBoxVFusion")->setValue(30);
    QCOMPARE(seam(2).fusionWidth, 30.0);
    // An H box change while a V seam is current stores nothing.
    box("textBoxHFusion")->setValue(9);
    QCOMPARE(seam(1).fusionWidth, 200.0);
    m_dialog->findChild<QPushButton *>("btnExit")->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    m_dialog.reset();
    // Closing keeps the edits, sends nothing and leaves the screens where they were.
    QCOMPARE(seam(1).fusionWidth, 200.0);
    QCOMPARE(seam(1).widthProportion, 5);
    QCOMPARE(Globals::getScreenInfo(0, 1).fusionRect, before);
    QCOMPARE(sentBefore(), QStringList{});
}

void TestFusionConfig::boxesKeepTheirRanges()
{
    makeWall(3, 2);
    open();
    QCOMPARE(box("widthProportion")->minimum(), 0);
    QCOMPARE(box("widthProportion")->maximum(), 512);
    for (const char *name : {"textBoxHFusion", "textBoxHFusion_2", "textBoxVFusion"}) {
        QCOMPARE(box(name)->minimum(), 0);
        QCOMPARE(box(name)->maximum(), 1920);
    }
    box("textBoxHFusion")->setValue(5000);
    box("widthProportion")->setValue(600);
    QCOMPARE(seam(0).fusionWidth, 1920.0);
    QCOMPARE(seam(0).widthProportion, 512);
    box("textBoxHFusion")->setValue(-3);
    QCOMPARE(seam(0).fusionWidth, 0.0);
}

// 3 x 2: H1 at x 239 .. 257, H2 at 487 .. 505, V1 at y 201 .. 219.
void TestFusionConfig::pickingSeams()
{
    makeWall(3, 2, {10, 20, 30});
    open();
    press(QPoint(496, 100));
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 1);
    QCOMPARE(box("textBoxHFusion")->value(), 20);
    QVERIFY(!child<QWidget>("cmbFusionBand")->isHidden());
    QVERIFY(child<QWidget>("textBoxHFusion_2")->isHidden());
    QVERIFY(view().pixel(487, 100) == QColor(254, 67, 101).rgb()
            || view().pixel(486, 100) == QColor(254, 67, 101).rgb());

    press(QPoint(100, 210));
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 2);
    QCOMPARE(box("textBoxVFusion")->value(), 30);

    // Inside no band: nothing highlighted, selection and boxes as they were.
    const QImage before = view();
    press(QPoint(100, 100));
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 2);
    QCOMPARE(box("textBoxVFusion")->value(), 30);
    QVERIFY(!same(view(), before));
    QVERIFY(same(view(), m_dialog->view().draw(-1, 0, 0)));
    // Picking stored nothing.
    QCOMPARE(seam(0).fusionWidth, 10.0);
    QCOMPARE(seam(1).fusionWidth, 20.0);
    QCOMPARE(seam(2).fusionWidth, 30.0);
}

void TestFusionConfig::pickingOutsideChangesNothing()
{
    makeWall(3, 2);
    open();
    pick(1);
    const QImage before = view();
    for (QPoint at : {QPoint(0, 100), QPoint(-5, 210), QPoint(248, 0), QPoint(248, -3)}) {
        press(at);
        QVERIFY(same(view(), before));
        QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 1);
    }
}

// A press where H1 and V1 cross: V1 current, the second H box for H1, the list hidden; a press
// on a single band brings the list back.
void TestFusionConfig::crossingEditsBothSeams()
{
    makeWall(3, 2, {48, 0, 64});
    open();
    press(QPoint(248, 210));
    QCOMPARE(child<QComboBox>("cmbFusionBand")->currentIndex(), 2);
    for (const char *name : {"label_6", "cmbFusionBand", "label_7", "widthProportion", "label_8", "textBoxHFusion"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    QVERIFY(!child<QWidget>("label_11")->isHidden());
    QVERIFY(!child<QWidget>("textBoxHFusion_2")->isHidden());
    QVERIFY(!child<QWidget>("textBoxVFusion")->isHidden());
    QCOMPARE(box("textBoxHFusion_2")->value(), 48);
    QCOMPARE(box("textBoxVFusion")->value(), 64);
    QVERIFY(same(view(), m_dialog->view().draw(2, 2, 0)));

    box("textBoxHFusion_2")->setValue(90);
    box("textBoxVFusion")->setValue(120);
    QCOMPARE(seam(0).fusionWidth, 90.0);
    QCOMPARE(seam(2).fusionWidth, 120.0);
    child<QPushButton>("btnFusionCommandSend")->click();
    QCOMPARE(sentBefore(), QStringList{"<config,screen,fusion,3,90,0,120>"});
    // Both bands follow what was sent: 90 gives 248 -/+ 10, 120 gives 210 -/+ 11.
    QCOMPARE(m_dialog->view().hBandLeft.at(0), 238.0);
    QCOMPARE(m_dialog->view().vBandTop.at(0), 199.0);

    press(QPoint(496, 100));
    QVERIFY(!child<QWidget>("cmbFusionBand")->isHidden());
    QVERIFY(!child<QWidget>("textBoxHFusion")->isHidden());
    QVERIFY(child<QWidget>("textBoxHFusion_2")->isHidden());
}

void TestFusionConfig::oddWallsDoNotCrash_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("extraSeams"); // records beyond what the grid has
    QTest::addColumn<double>("width");

    QTest::newRow("30 columns wide bands") << 30 << 2 << 0 << 1920.0;
    QTest::newRow("1 x 40") << 1 << 40 << 0 << 0.0;
    QTest::newRow("64 x 64") << 64 << 64 << 0 << 60.0;
    QTest::newRow("list longer than the grid") << 2 << 2 << 25 << 0.0;
    QTest::newRow("huge width") << 3 << 2 << 0 << 1.0e300;
    QTest::newRow("not a number") << 3 << 2 << 0 << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("negative width") << 3 << 2 << 0 << -4000.0;
}

// Walls past 20 seams a direction, seam lists that do not match the grid and widths from a
// damaged file: everything is listed, drawn, picked and sent without a write past an array.
void TestFusionConfig::oddWallsDoNotCrash()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, extraSeams);
    QFETCH(double, width);
    makeWall(columns, rows);
    QList<FusionInfo> &list = Globals::workinfo[0].fusionList;
    for (int i = 0; i < extraSeams; ++i)
        list << FusionInfo();
    for (FusionInfo &f : list)
        f.fusionWidth = width;
    const int n = list.size();
    open();
    QCOMPARE(entries().size(), n);
    QCOMPARE(m_dialog->view().entryCount(), n);
    for (int x = 1; x < 746; x += 7)
        press(QPoint(x, (x * 3) % 419 + 1));
    pick(n - 1);
    child<QPushButton>("btnFusionCommandSend")->click();
    const QStringList sent = sentBefore();
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.at(0).startsWith(QStringLiteral("<config,screen,fusion,%1,").arg(n)));
}

void TestFusionConfig::wallGoneOrLaidOutAgain_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("wallCount");   // the processor's wall count once it is open
    QTest::addColumn<int>("newColumns"); // the wall laid out again (0: not)
    QTest::addColumn<int>("newRows");
    QTest::addColumn<int>("current"); // the processor's current wall once it is open (-1: as opened)
    QTest::addColumn<QString>("expected"); // sent, or the refusal's words

    QTest::newRow("its wall past the new count") << 1 << 1 << 0 << 0 << -1 << "was not among the processor's walls";
    QTest::newRow("no walls") << 0 << 0 << 0 << 0 << -1 << "was not among the processor's walls";
    QTest::newRow("fewer screens") << 1 << 2 << 2 << 1 << -1 << "laid out again with other screens";
    QTest::newRow("more screens") << 0 << 2 << 4 << 3 << -1 << "laid out again with other screens";
    QTest::newRow("the processor on the other wall") << 1 << 2 << 0 << 0 << 0 << "but the processor was on";
    QTest::newRow("the processor back on it") << 0 << 2 << 0 << 0 << 0 << "<config,screen,fusion,3,0,77,0>";
    QTest::newRow("the same screens again") << 1 << 2 << 3 << 2 << -1 << "<config,screen,fusion,3,0,77,0>";
    QTest::newRow("kept") << 1 << 2 << 0 << 0 << -1 << "<config,screen,fusion,3,0,77,0>";
}

// The dialog edits the seams of the wall it was opened for: once the processor no longer has
// that wall, or it has other screens, an edit stores nothing and Confirm sends nothing and says
// why, with no write past the seams the wall now has; the widths, which go to the processor's
// current wall, go only while that is the wall opened for.
void TestFusionConfig::wallGoneOrLaidOutAgain()
{
    QFETCH(int, wall);
    QFETCH(int, wallCount);
    QFETCH(int, newColumns);
    QFETCH(int, newRows);
    QFETCH(int, current);
    QFETCH(QString, expected);
    makeWall(3, 2, {}, wall);
    open();
    pick(1);
    Globals::spliceNumber = wallCount;
    if (current >= 0)
        Globals::currSWallIndex = current;
    if (newColumns > 0)
        layOut(wall, newColumns, newRows);
    const QList<FusionInfo> before = Globals::workinfo[wall].fusionList;
    MsgBoxAnswerer boxes(true);
    box("textBoxHFusion")->setValue(77);
    child<QPushButton>("btnFusionCommandSend")->click();
    const QStringList sent = sentBefore();
    if (expected.startsWith(QLatin1Char('<'))) {
        QCOMPARE(sent, QStringList{expected});
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(Globals::workinfo[wall].fusionList.at(1).fusionWidth, 77.0);
        return;
    }
    QCOMPARE(sent, QStringList{});
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(expected), qPrintable(boxes.texts.first()));
    QCOMPARE(Globals::workinfo[wall].fusionList.size(), before.size());
    // The wall opened for, with its screens, takes the edit all the same; a wall gone or laid
    // out again takes none.
    const bool kept = expected.contains(QLatin1String("processor was on"));
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(Globals::workinfo[wall].fusionList.at(i).fusionWidth, kept && i == 1 ? 77.0 : before.at(i).fusionWidth);
}

QTEST_MAIN(TestFusionConfig)
#include "tst_fusionconfig.moc"
