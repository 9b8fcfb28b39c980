// The scene preview of a backup before its import.
#include "model/globals.h"
#include "tests/support/storesnapshot.h"
#include "tests/widgets/modalanswer.h"
#include "wall/yzkimportprev.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

StoreWinInfo window(const QRect &rect, int input)
{
    StoreWinInfo w;
    w.winInfo.winRect = rect;
    w.winInfo.inputINdex = input;
    return w;
}

ModeInfo scene(const QString &name, const StoreWinList &windows)
{
    ModeInfo m;
    m.name = name;
    m.winList = windows;
    return m;
}

// The boxes are direct children of the drawing area. The dialog keeps unused ones hidden, so
// finding a box does not mean it is in use. isHidden reads the box's own state; isVisible would be
// false while the dialog is not on screen, as in windowColourAndName.
QList<QWidget *> shownBoxes(QWidget *dash)
{
    QList<QWidget *> shown;
    for (QWidget *w : dash->findChildren<QWidget *>("previewwin", Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden())
            shown << w;
    }
    return shown;
}

// Columns (vertical) or rows (horizontal) of the picture where at least a third of the pixels
// are dark: the lines drawn there; with `solid`, those where every pixel is.
QList<int> lines(const QImage &image, bool vertical, bool solid = false)
{
    QList<int> found;
    const int outer = vertical ? image.width() : image.height();
    const int inner = vertical ? image.height() : image.width();
    for (int a = 0; a < outer; ++a) {
        int dark = 0;
        for (int b = 0; b < inner; ++b) {
            // The coordinates swap with the direction, as pixel takes x before y. A pixel must be
            // more than half opaque to count as dark, so clear background is left out even where
            // its colour bits are black.
            const QRgb p = vertical ? image.pixel(a, b) : image.pixel(b, a);
            if (qAlpha(p) > 128 && qGray(p) < 64)
                ++dark;
        }
        // Multiplying by 3 keeps the third exact in whole numbers: of 300 pixels, 100 dark ones
        // are enough and 99 are not. A dashed line can pass this way, while solid wants all 300.
        if (solid ? dark == inner : dark * 3 >= inner)
            found << a;
    }
    return found;
}

} // namespace

// A test that needs the dialog sets up Globals, gets the dialog from makeDialog and works it
// through widgets looked up by object name. Qt Test runs init before each test function and each
// data row, so tests do not lean on one another. Expected positions are wall pixels scaled to the
// drawing area, separately across and down.
class TestImportPrev : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void wallEntriesAndSceneNames_data();
    void wallEntriesAndSceneNames();
    void gridAndWindowOfTwoScreenWall();
    void windowColourAndName();
    void atMost144Boxes();
    void choosingWallAndScene();
    void choosingWallDrawsItsGridAndFirstScene();
    void unreadWallIsSaidSo();
    void colourTable_data();
    void colourTable();
    void nothingToShow();
    void buttonsEndTheRun_data();
    void buttonsEndTheRun();

private:
    // A dialog with a drawing area of 600 x 300.
    yzkImportPrev *makeDialog(const QList<QList<ModeInfo>> &lists);
    // Owns the one dialog in use. A pointer from makeDialog is good until the next makeDialog call
    // or the next init, which delete it.
    QScopedPointer<yzkImportPrev> dialog;
};

void TestImportPrev::init()
{
    // The old dialog goes first, so none is alive while the store beneath it is cleared and set up
    // anew.
    dialog.reset();
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 4;
    Globals::setGlobalsInfoInit(true, false);
    // Walls read from a processor.
    for (int wall = 0; wall < Globals::spliceNumber; ++wall)
        Globals::setWallRead(wall, true);
}

yzkImportPrev *TestImportPrev::makeDialog(const QList<QList<ModeInfo>> &lists)
{
    dialog.reset(new yzkImportPrev);
    dialog->setWallModeList(lists);
    // The wall data is handed over here, so a test that alters a wall, an input or a read flag
    // does so before calling makeDialog.
    dialog->setWalls(Globals::workinfo, Globals::spliceNumber, Globals::wallInputList, Globals::readWalls);
    // The fixed size keeps the layout from stretching the label; the line and box positions
    // expected below hold for this size only.
    dialog->findChild<QLabel *>("lblDashBox")->setFixedSize(600, 300);
    return dialog.data();
}

void TestImportPrev::wallEntriesAndSceneNames_data()
{
    QTest::addColumn<int>("spliceWalls");
    QTest::newRow("one wall") << 1;
    QTest::newRow("two walls") << 2;
    QTest::newRow("four walls") << 4;
}

// A backup holds a scene list for each splice wall and for the monitor and matrix pages; only
// the splice walls are offered.
void TestImportPrev::wallEntriesAndSceneNames()
{
    QFETCH(int, spliceWalls);
    Globals::spliceNumber = spliceWalls;
    Globals::setGlobalsInfoInit(true, false);
    QList<QList<ModeInfo>> lists{{scene("Morning", {}), scene("Evening", {})}};
    // There are two lists more than splice walls: with one wall, three lists go in and one entry
    // is expected. The fillers hold one scene, so a count of 2 points to the first list.
    while (lists.size() < spliceWalls + 2)
        lists.append(QList<ModeInfo>{scene("Page", {})});
    yzkImportPrev *d = makeDialog(lists);
    auto *walls = d->findChild<QComboBox *>("cbxSpliceWall");
    QStringList entries;
    for (int i = 0; i < walls->count(); ++i)
        entries << walls->itemText(i);
    QStringList expected;
    for (int i = 1; i <= spliceWalls; ++i)
        expected << QString("Video Wall %1").arg(i);
    QCOMPARE(entries, expected);
    QCOMPARE(walls->currentIndex(), 0);
    auto *scenes = d->findChild<QListWidget *>("listvModeView");
    QCOMPARE(scenes->count(), 2);
    QCOMPARE(scenes->item(1)->text(), QString("Evening"));
    QCOMPARE(scenes->currentRow(), 0);
}

void TestImportPrev::gridAndWindowOfTwoScreenWall()
{
    // Wall 0: two full-HD screens side by side, (0,0)-(1919,1079) and (1920,0)-(3839,1079).
    const WallInfo wall = Globals::getWallInfo(0);
    QCOMPARE(wall.columns, 2);
    QCOMPARE(wall.rows, 1);
    QCOMPARE(wall.screenList.at(1).gridRect, QRect(QPoint(1920, 0), QPoint(3839, 1079)));

    // A QRect built from two points includes both corners: 3839 - 1920 + 1 = 1920 pixels, exactly
    // the second screen.
    yzkImportPrev *d = makeDialog({{scene("s", {window(QRect(QPoint(1920, 0), QPoint(3839, 1079)), 0)})}});
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    QCOMPARE(dash->size(), QSize(600, 300));

    const QImage picture = dash->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(picture.size(), QSize(600, 300));
    // Two screens share 600 columns, 300 each: borders at 0, 299 and 599, half-screen guides at
    // 150 and 300 + 150 = 450. Downwards one screen fills all 300 rows, which gives 0, 150 and
    // 299.
    QCOMPARE(lines(picture, true), (QList<int>{0, 150, 299, 450, 599}));
    QCOMPARE(lines(picture, false), (QList<int>{0, 150, 299}));
    // The screen borders are solid, as on the canvas; the half-screen guides dashed.
    QCOMPARE(lines(picture, true, true), (QList<int>{0, 299, 599}));
    QCOMPARE(lines(picture, false, true), (QList<int>{0, 299}));

    const QList<QWidget *> shown = shownBoxes(dash);
    QCOMPARE(shown.size(), 1);
    // Across, 1920 * 600 / 3840 = 300 is both left edge and width; down, 1080 * 300 / 1080 = 300.
    QCOMPARE(shown.first()->geometry(), QRect(300, 0, 300, 300));
}

void TestImportPrev::windowColourAndName()
{
    InputInfo in = Globals::getInputInfo(0, 0);
    in.name = "Camera A";
    Globals::setInputInfoItem(0, 0, in);
    const int last = Globals::getInputInfoLenght(0) - 1;
    in = Globals::getInputInfo(0, last);
    in.name = "Last input";
    Globals::setInputInfoItem(0, last, in);

    yzkImportPrev *d = makeDialog({{scene("s", {window(QRect(0, 0, 960, 540), 0),
                                                window(QRect(960, 0, 960, 540), 500)})}});
    // This draws straight from a list of windows, without the wall and scene choice. Input 500
    // lies past the end of both the inputs and the colour table.
    d->drawPreviewByInfo({window(QRect(0, 0, 960, 540), 0), window(QRect(960, 0, 960, 540), 500)});
    const QList<QWidget *> shown = shownBoxes(d->findChild<QLabel *>("lblDashBox"));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0)->styleSheet(), QString("QWidget{background:#A0BF7C66;border:1px solid #000;}"));
    QCOMPARE(shown.at(0)->findChild<QLabel *>("lblPreviewName")->text(), QString("Camera A"));
    // Beyond the inputs: the last input's name; beyond the colours: the neutral white.
    QCOMPARE(shown.at(1)->findChild<QLabel *>("lblPreviewName")->text(), QString("Last input"));
    QCOMPARE(shown.at(1)->styleSheet(), QString("QWidget{background:#FFFFFF66;border:1px solid #000;}"));
}

void TestImportPrev::atMost144Boxes()
{
    StoreWinList many;
    for (int i = 0; i < 150; ++i)
        many << window(QRect(i, i, 100, 100), i % 10);
    yzkImportPrev *d = makeDialog({{scene("busy", many)}});
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    // This counts hidden boxes too, so the limit holds for what is created and not just for what
    // is shown.
    QCOMPARE(dash->findChildren<QWidget *>("previewwin", Qt::FindDirectChildrenOnly).size(), 144);
    d->drawPreviewByInfo(many);
    QCOMPARE(shownBoxes(dash).size(), 144);
    // A smaller scene afterwards hides the rest.
    d->drawPreviewByInfo(StoreWinList(many.windows().mid(0, 3)));
    // The other 141 boxes must be out of view, or windows of the busy scene would show in this
    // one.
    QCOMPARE(shownBoxes(dash).size(), 3);
}

void TestImportPrev::choosingWallAndScene()
{
    // Wall 1 gets four columns, so its boxes scale differently.
    WallInfo w1 = Globals::getWallInfo(1);
    // Columns and rows are enough for scaling boxes. The next test also looks at the grid and
    // therefore calls setSyncPanelScreenInit as well.
    w1.columns = 4;
    w1.rows = 2;
    Globals::setWallInfo(w1, 1);
    yzkImportPrev *d = makeDialog({{scene("a", {window(QRect(0, 0, 1920, 1080), 1)})},
                                   {scene("b", {}), scene("c", {window(QRect(0, 0, 3840, 1080), 2)})}});
    auto *walls = d->findChild<QComboBox *>("cbxSpliceWall");
    auto *scenes = d->findChild<QListWidget *>("listvModeView");
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    walls->setCurrentIndex(1);
    QCOMPARE(scenes->count(), 2);
    QCOMPARE(scenes->item(0)->text(), QString("b"));
    QCOMPARE(scenes->currentRow(), 0);

    // The click slot is called by name with the second scene's index. The list's current row is
    // still 0, so the slot has to go by the index it is given.
    QMetaObject::invokeMethod(d, "on_listvModeView_clicked", Q_ARG(QModelIndex, scenes->model()->index(1, 0)));
    const QList<QWidget *> shown = shownBoxes(dash);
    QCOMPARE(shown.size(), 1);
    // 3840 of 4 x 1920 wall pixels is half of 600; 1080 of 2 x 1080 is half of 300.
    QCOMPARE(shown.first()->geometry(), QRect(0, 0, 300, 150));
}

void TestImportPrev::choosingWallDrawsItsGridAndFirstScene()
{
    // Wall 0 is two screens side by side, wall 1 three in a row.
    WallInfo w1 = Globals::getWallInfo(1);
    w1.columns = 3;
    w1.rows = 1;
    Globals::setWallInfo(w1, 1);
    // This brings wall 1's screen rectangles in line with its new columns; the check below expects
    // the third screen at 2 * 1920 = 3840.
    Globals::setSyncPanelScreenInit(1);
    QCOMPARE(Globals::getWallInfo(1).screenList.at(2).gridRect, QRect(QPoint(3840, 0), QPoint(5759, 1079)));
    yzkImportPrev *d = makeDialog({{scene("a", {window(QRect(0, 0, 1920, 1080), 0)})},
                                   {scene("b", {window(QRect(QPoint(1920, 0), QPoint(3839, 1079)), 1)}), scene("c", {})}});
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    QCOMPARE(lines(dash->pixmap(Qt::ReturnByValue).toImage(), true, true), (QList<int>{0, 299, 599}));

    d->findChild<QComboBox *>("cbxSpliceWall")->setCurrentIndex(1);
    const QImage picture = dash->pixmap(Qt::ReturnByValue).toImage();
    // Three screens share 600 columns, 200 each, so they end at 199, 399 and 599.
    QCOMPARE(lines(picture, true, true), (QList<int>{0, 199, 399, 599}));
    QCOMPARE(lines(picture, false, true), (QList<int>{0, 299}));
    const QList<QWidget *> shown = shownBoxes(dash);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->geometry(), QRect(200, 0, 200, 300));

    // A wall without scenes shows nothing.
    d->findChild<QComboBox *>("cbxSpliceWall")->setCurrentIndex(2);
    // Two lists were handed in, so index 2 has none; both the grid and the boxes of wall 1 must
    // go.
    QVERIFY(dash->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(shownBoxes(dash).isEmpty());
}

void TestImportPrev::unreadWallIsSaidSo()
{
    // Nothing of wall 1 was read from a processor, whatever its inputs hold; wall 0 was read,
    // though its inputs are the built-in ones.
    Globals::setWallRead(1, false);
    for (int n = 0; n < Globals::getInputInfoLenght(0); ++n)
        Globals::setInputInfoItem(0, n, Globals::defaultChannelInfo(0, n));
    InputInfo named = Globals::getInputInfo(1, 0);
    named.name = "Camera 1";
    Globals::setInputInfoItem(1, 0, named);
    yzkImportPrev *d = makeDialog({{scene("a", {window(QRect(0, 0, 1920, 1080), 0)})},
                                   {scene("b", {window(QRect(0, 0, 1920, 1080), 0)})}});
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    auto *note = dash->findChild<QLabel *>("lblNotRead");
    QVERIFY(!d->chosenWallUnread());
    QVERIFY(note->isHidden());
    QCOMPARE(shownBoxes(dash).size(), 1);

    auto *walls = d->findChild<QComboBox *>("cbxSpliceWall");
    walls->setCurrentIndex(1);
    QVERIFY(d->chosenWallUnread());
    // isVisible is true only when the parents are visible too, which is why the dialog was shown
    // first.
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString("This wall was never read from a processor: the backup holds a default layout "
                                   "for it, not the processor's. It is not imported to the machine."));
    QVERIFY(dash->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(shownBoxes(dash).isEmpty());
    auto *scenes = d->findChild<QListWidget *>("listvModeView");
    // The scenes of an unread wall are still listed, but a click on one must not bring boxes back.
    QCOMPARE(scenes->count(), 1);
    QMetaObject::invokeMethod(d, "on_listvModeView_clicked", Q_ARG(QModelIndex, scenes->model()->index(0, 0)));
    QVERIFY(shownBoxes(dash).isEmpty());

    walls->setCurrentIndex(0);
    QVERIFY(note->isHidden());
    QVERIFY(!dash->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(shownBoxes(dash).size(), 1);
}

void TestImportPrev::colourTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    QTest::newRow("0") << 0 << "#A0BF7C";
    QTest::newRow("1") << 1 << "#DCCD85";
    QTest::newRow("4") << 4 << "#dcf2ec";
    QTest::newRow("5") << 5 << "#DCEEAE";
    QTest::newRow("6") << 6 << "#dcffb3";
    QTest::newRow("7") << 7 << "#D6C84B";
    QTest::newRow("156") << 156 << "#DC8080";
    // White is also the answer for an index outside the table, so this row alone cannot tell an
    // entry from the fallback. Row 158 shows that the table goes on, and 159 is the first index
    // past its end.
    QTest::newRow("157") << 157 << "#FFFFFF";
    QTest::newRow("158") << 158 << "#dcbdb6";
    QTest::newRow("159 outside") << 159 << "#FFFFFF";
    QTest::newRow("negative") << -1 << "#FFFFFF";
}

void TestImportPrev::colourTable()
{
    QFETCH(int, index);
    QFETCH(QString, colour);
    // The comparison minds upper and lower case, so the table's mixed spelling has to stay as it
    // is.
    QCOMPARE(yzkImportPrev::inputColor(index), colour);
}

void TestImportPrev::nothingToShow()
{
    // No wall at all, then a wall without scenes: nothing is drawn and nothing is read past
    // the end of the lists.
    yzkImportPrev *d = makeDialog({});
    QCOMPARE(d->findChild<QComboBox *>("cbxSpliceWall")->count(), 0);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *dash = d->findChild<QLabel *>("lblDashBox");
    QVERIFY(dash->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(shownBoxes(dash).isEmpty());
    // A default QModelIndex is invalid and has row -1, so the slot must not use it to reach into a
    // list.
    QMetaObject::invokeMethod(d, "on_listvModeView_clicked", Q_ARG(QModelIndex, QModelIndex()));
    d->hide();

    // One list, itself empty. makeDialog deletes the first dialog, so d has to be taken anew.
    d = makeDialog({{}});
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(d->findChild<QLabel *>("lblDashBox")->pixmap(Qt::ReturnByValue).isNull());
}

void TestImportPrev::buttonsEndTheRun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    // The codes are those of QDialog, 1 for Accepted and 0 for Rejected; cancel and exit end
    // alike.
    QTest::newRow("import") << "btnAImportToM" << 1;
    QTest::newRow("cancel") << "pushButton_2" << 0;
    QTest::newRow("exit") << "btnExit" << 0;
}

void TestImportPrev::buttonsEndTheRun()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    yzkImportPrev *d = makeDialog({{scene("a", {})}});
    QCOMPARE(execAnswered(d, [button](QDialog *dlg) { dlg->findChild<QPushButton *>(button)->click(); }), result);
}

QTEST_MAIN(TestImportPrev)
#include "tst_importprev.moc"
