// The display capture of board generation 1 on an Xvfb with two screens: the viewer fills the
// second one, shows the wall region by region and the processor is told to capture each region.
// Each region shown is saved under OVERLAY_SHOTS to be looked at.
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/displaycapture.h"
#include "tests/overlay/looks/shots.h"
#include "tests/wall/walltestkit.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WallTestKit;

// Each test lets a dialog run its DisplayCapture, records what the viewer holds at each
// regionShown signal, waits for finished and only then compares the record and the queued
// commands. The listeners have to be connected before the button is clicked, or the first regions
// could go unrecorded.
class TestDisplayCapture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void backgroundPictureRegionByRegion();
    void bannerPreviewAndUpload_data();
    void bannerPreviewAndUpload();

private:
    std::unique_ptr<TempProgramRoot> root;
    // Lives as long as the test object, and the folder is removed with it.
    QTemporaryDir files;
};

void TestDisplayCapture::init()
{
    // A failure in init() makes Qt Test skip the test function, so the later screens().at(1) is
    // not reached without a second screen.
    QVERIFY2(DisplayCapture::hasSecondDisplay(), "run under an Xvfb with two screens");
    root.reset(new TempProgramRoot);
    setUpStore();
    // Two by two screens make the four regions that both tests count on.
    WallInfo w = makeWall(0, 2, 2);
    w.boardGeneration = 1;
    Globals::setWallInfo(w, 0);
    setOperatorWithAllRights();
    // Empties the queue after the set-up, so that a later takeSent() returns what the test itself
    // caused.
    takeSent();
}

void TestDisplayCapture::cleanup()
{
    takeSent();
    root.reset();
}

void TestDisplayCapture::backgroundPictureRegionByRegion()
{
    // Four quarters of different colours, stretched over the 2 x 2 wall.
    QImage image(64, 64, QImage::Format_RGB32);
    // The order is the order of the regions, row by row: q = 2 gives column 2 % 2 = 0 and row 2 /
    // 2 = 1, so blue fills the lower left quarter from (0, 32).
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int q = 0; q < 4; ++q)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                image.setPixelColor((q % 2) * 32 + x, (q / 2) * 32 + y, colours[q]);
    // PNG keeps the pixels exactly, which the comparison of whole colours further down relies on.
    const QString path = files.filePath(QStringLiteral("quarters.png"));
    QVERIFY(image.save(path));

    CFGBackPicture dialog;
    dialog.setScreenWall(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.loadPicture(path));
    // The 64 x 64 file now covers the wall: 2 x 1920 by 2 x 1080.
    QCOMPARE(dialog.picture().size(), QSize(3840, 2160));
    DisplayCapture *capture = dialog.capture();
    capture->setIntervals(600, 150);
    QList<QColor> shown;
    QList<QImage> screens;
    // A failing check in here returns from the lambda alone. The region is then missing from the
    // lists, and the count of four after the run catches it.
    connect(capture, &DisplayCapture::regionShown, this, [&](int region) {
        // The viewer is up and what it shows has reached the window system.
        QVERIFY(QTest::qWaitForWindowExposed(capture->viewer()));
        capture->viewer()->repaint();
        QGuiApplication::sync();
        QScreen *second = QGuiApplication::screens().at(1);
        QCOMPARE(capture->viewer()->windowHandle()->screen(), second);
        // Window 0 stands for the whole screen, so the grab shows what is really displayed there
        // and not what the widget believes it draws.
        const QImage grabbed = second->grabWindow(0).toImage();
        // The middle of a region is far from the border between two quarters, so the blending done
        // by the stretching cannot tint it.
        shown << grabbed.pixelColor(grabbed.width() / 2, grabbed.height() / 2);
        screens << grabbed;
        Q_UNUSED(region);
    });
    // Set up before the click, because a spy does not know of signals emitted before it existed.
    QSignalSpy finished(capture, &DisplayCapture::finished);
    namedChild<QPushButton>(&dialog, "btnBackpicFreeze")->click();
    // Flashing stays locked while the regions are still being captured; it opens again once the
    // run has finished.
    QVERIFY(!namedChild<QPushButton>(&dialog, "btnBackpicFlash")->isEnabled());
    // wait() counts a signal that arrives during the wait, so this also requires that the click
    // returns before the capture is over.
    QVERIFY(finished.wait(FactWait::bound(10000)));
    QCOMPARE(shown.size(), 4);
    // Saved ahead of the colour checks, so the pictures are there to be looked at even when a
    // colour is wrong.
    for (int i = 0; i < screens.size(); ++i)
        screens.at(i).save(Shots::shotsDir() + QStringLiteral("/capture-region-%1.png").arg(i));
    for (int q = 0; q < 4; ++q)
        QCOMPARE(shown.at(q), colours[q]);
    // The last number is the region, 0 to 3, one command for each. No flash command may be among
    // them: for the background picture that waits for its own button.
    QCOMPARE(takeSent(), (QStringList{"<config,board,output,backpic,frozen,0,0>", "<config,board,output,backpic,frozen,0,1>",
                                      "<config,board,output,backpic,frozen,0,2>", "<config,board,output,backpic,frozen,0,3>"}));
    QVERIFY(namedChild<QPushButton>(&dialog, "btnBackpicFlash")->isEnabled());
    QVERIFY(!capture->viewer()->isVisible());

    namedChild<QPushButton>(&dialog, "btnBackpicFlash")->click();
    QCOMPARE(takeSent(), QStringList{"<config,board,output,backpic,flash,0,0,0,0>"});
    QVERIFY(namedChild<QPushButton>(&dialog, "btnBackpicRestart")->isEnabled());
}

void TestDisplayCapture::bannerPreviewAndUpload_data()
{
    QTest::addColumn<QString>("button");
    // The commands expected behind the four preview commands. A mere preview adds none, while the
    // upload goes on to send the colours and the flash by itself.
    QTest::addColumn<QStringList>("after");
    QTest::newRow("preview") << "btnPreview" << QStringList{};
    // The default banner: background colour 20, text colour 10, not transparent (key 7).
    QTest::newRow("upload") << "btnWrite"
                            << QStringList{"<config,board,output,banner,color,0,1,7,10,20>",
                                           "<config,board,output,banner,flash,0,0,0,0,0,0,0,0,0,0>"};
}

void TestDisplayCapture::bannerPreviewAndUpload()
{
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    // w is a copy, so the changes count once it is set back, and that happens before the dialog is
    // given the wall.
    WallInfo w = Globals::getWallInfo(0);
    w.bannerInfo = BannerInfo::makeDefault();
    w.bannerInfo.backTransparent = false;
    Globals::setWallInfo(w, 0);
    CFGBannerConfig dialog;
    dialog.setScreenWall(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.capture()->setIntervals(200, 50);
    // Each region as the viewer shows it: the viewer's size, and its left edge.
    QList<QSize> viewerSizes;
    QList<QSize> pictureSizes;
    QList<QColor> leftEdges;
    connect(dialog.capture(), &DisplayCapture::regionShown, this, [&](int) {
        // Asked for at each signal, so the size and the picture belong to the region just shown.
        ShowPicture *viewer = dialog.capture()->viewer();
        const QImage shown = viewer->shownPixmap().toImage();
        viewerSizes << viewer->size();
        pictureSizes << shown.size();
        // Two pixels in from the left at half height, where an outline around the screen would be
        // met.
        leftEdges << shown.pixelColor(2, shown.height() / 2);
    });
    QSignalSpy finished(dialog.capture(), &DisplayCapture::finished);
    namedChild<QPushButton>(&dialog, qPrintable(button))->click();
    QVERIFY(finished.wait(FactWait::bound(10000)));
    const QSize screen = QGuiApplication::screens().at(1)->size();
    // Checked first, since the loop below reads the entries 0 to 3 without asking.
    QCOMPARE(viewerSizes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Viewer and picture both have the size of the screen, so the picture is shown pixel for
        // pixel, without scaling.
        QCOMPARE(viewerSizes.at(i), screen);
        QCOMPARE(pictureSizes.at(i), screen);
    }
    // The clean transfer picture: no red screen outline at any region's edge.
    for (const QColor &edge : leftEdges)
        QVERIFY2(edge != QColor(Qt::red), qPrintable(edge.name()));
    // Region 0 begins at the top left of the transfer picture, so both use the same coordinates:
    // half of a 1080 line screen is row 540.
    QCOMPARE(leftEdges.first(), QColor(dialog.transferPicture().pixelColor(2, 540)));
    QStringList expected;
    for (int region = 0; region < 4; ++region)
        expected << QStringLiteral("<config,board,output,banner,preview,0,%1>").arg(region);
    expected << after;
    QCOMPARE(takeSent(), expected);
}

QTEST_MAIN(TestDisplayCapture)
#include "tst_displaycapture.moc"
