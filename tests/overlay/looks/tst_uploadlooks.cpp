// Screenshots under Xvfb of the banner dialog and the background-picture dialog, in English and
// in Simplified Chinese.
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "tests/overlay/looks/shots.h"
#include "tests/wall/walltestkit.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WallTestKit;

// init() stores a wall with a ready banner, and each test opens one dialog on it in each language,
// checks the size of the picture it holds and saves the screen.
class TestUploadLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void languages_data();
    void banner_data() { languages_data(); }
    void banner();
    void backgroundPicture_data() { languages_data(); }
    void backgroundPicture();

private:
    std::unique_ptr<TempProgramRoot> root;
    QTemporaryDir files;
};

void TestUploadLooks::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    WallInfo w = makeWall(0, 2, 2);
    w.bannerInfo = BannerInfo::makeDefault();
    // As wide as the two screens of 1920 side by side; its 600 rows run from 400 to 999.
    w.bannerInfo.showSize = QRect(0, 400, 3840, 600);
    w.bannerInfo.textLines = QStringList{QStringLiteral("Welcome"), QStringLiteral("Control room")};
    w.bannerInfo.backTransparent = false;
    // The banner has to be in the store before a dialog is given the wall, as the dialog is not
    // told of it in another way.
    Globals::setWallInfo(w, 0);
    setOperatorWithAllRights();
}

void TestUploadLooks::cleanup()
{
    takeSent();
    root.reset();
}

void TestUploadLooks::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("zh") << "zh";
}

void TestUploadLooks::banner()
{
    QFETCH(QString, language);
    Shots::Language lang(language);
    QVERIFY(lang.ok);
    CFGBannerConfig dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setScreenWall(0);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The transfer picture has the size of the banner alone, not of the wall.
    QCOMPARE(dialog.transferPicture().size(), QSize(3840, 600));
    QVERIFY(Shots::shoot(QStringLiteral("banner-") + language));
}

void TestUploadLooks::backgroundPicture()
{
    QFETCH(QString, language);
    Shots::Language lang(language);
    QVERIFY(lang.ok);
    // Red grows to the right and green downwards. The divisors keep them within a byte: 1279 / 5
    // is 255 and 719 / 3 is 239.
    QImage image(1280, 720, QImage::Format_RGB32);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            image.setPixel(x, y, qRgb(x / 5, y / 3, 160));
    const QString path = files.filePath(QStringLiteral("gradient.png"));
    QVERIFY(image.save(path));
    CFGBackPicture dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setScreenWall(0);
    dialog.move(100, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Needs the wall set above and a file that has been written, which is why the save is checked
    // first.
    QVERIFY(dialog.loadPicture(path));
    // The picture keeps its own size here and is not stretched over the 2 x 2 wall.
    QCOMPARE(dialog.picture().size(), QSize(1280, 720));
    QVERIFY(Shots::shoot(QStringLiteral("backpicture-") + language));
}

QTEST_MAIN(TestUploadLooks)
#include "tst_uploadlooks.moc"
