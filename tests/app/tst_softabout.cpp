// The about dialog: logo by the logo setting, build number, exit.
#include "app/cfgsoftabout.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/support/tempprogramroot.h"
#include "tests/widgets/modalanswer.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// Builds the about dialog against a prepared Globals::logoType and program folder, then reads the
// finished widgets by object name. The checks look at what the constructor produced, so a test has
// to set the logo type, the logo file or the translator before it creates the dialog. init() gives
// each test a new program folder and logo type 0, because Globals outlives the single test.
class TestSoftAbout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void logo_data();
    void logo();
    void ownLogoScaledToFit();
    void buildText();
    void languages_data();
    void languages();
    void exitAccepts();

private:
    QScopedPointer<TempProgramRoot> root;
};

void TestSoftAbout::init()
{
    // The old root goes first: reset(new ...) alone would construct the new root while the old one
    // still existed.
    root.reset();
    root.reset(new TempProgramRoot);
    Globals::logoType = 0;
}

void TestSoftAbout::logo_data()
{
    QTest::addColumn<int>("logoType");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("style");
    QTest::newRow("none") << 0 << false << "";
    QTest::newRow("built-in") << 1 << true << "image: url(:/image/image/logo.png);";
    // Type 2 without its file still leaves the label shown, but with neither style sheet nor
    // pixmap.
    QTest::newRow("own, file missing") << 2 << true << "";
    QTest::newRow("second built-in") << 3 << true << "image: url(:/image/image/velmorin.png);";
    // Values on either side of the known 1 to 3, here 4 and -1, hide the label just as 0 does.
    QTest::newRow("unknown") << 4 << false << "";
    QTest::newRow("negative") << -1 << false << "";
}

void TestSoftAbout::logo()
{
    QFETCH(int, logoType);
    QFETCH(bool, shown);
    QFETCH(QString, style);
    Globals::logoType = logoType;
    CFGSoftAbout dialog;
    auto *logo = dialog.findChild<QLabel *>("LOGO");
    QVERIFY(logo);
    // The dialog is not shown in this test, so isVisible() would be false for a wanted logo too;
    // isHidden() tells whether the label itself was hidden.
    QCOMPARE(!logo->isHidden(), shown);
    QCOMPARE(logo->styleSheet(), style);
    // Built-in logos come through the style sheet, so the pixmap stays empty for them as well.
    QVERIFY(logo->pixmap(Qt::ReturnByValue).isNull());
}

void TestSoftAbout::ownLogoScaledToFit()
{
    QImage image(640, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    // QImage::save() creates no missing folders, so AppInfo has to exist first.
    QDir(root->path()).mkpath("AppInfo");
    QVERIFY(image.save(root->filePath("AppInfo/logo.png")));
    Globals::logoType = 2;
    CFGSoftAbout dialog;
    auto *logo = dialog.findChild<QLabel *>("LOGO");
    QVERIFY(!logo->isHidden());
    // Both sides are halved: 640 x 100 becomes 320 x 50, which keeps the shape.
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).size(), QSize(320, 50));
}

void TestSoftAbout::buildText()
{
    CFGSoftAbout dialog;
    QCOMPARE(dialog.findChild<QLabel *>("labelBuild")->text(), QString("Build V5.3.1"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestSoftAbout::languages_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "English" << "About";
    QTest::newRow("Simplified") << "Simplified" << "关于软件";
    QTest::newRow("Traditional") << "Traditional" << "關於軟件";
}

void TestSoftAbout::languages()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    // The catalogues are read from ":/" resource paths, so the resources are registered before
    // load().
    initResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    CFGSoftAbout dialog;
    // The labels keep the texts they were given during construction, so the translator can go
    // before the comparisons.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.findChild<QLabel *>("TitleName")->text(), title);
    // The build text is the same under each catalogue.
    QCOMPARE(dialog.findChild<QLabel *>("labelBuild")->text(), QString("Build V5.3.1"));
}

void TestSoftAbout::exitAccepts()
{
    CFGSoftAbout dialog;
    const int result = execAnswered(&dialog, [](QDialog *d) {
        d->findChild<QPushButton *>("btnExit")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

QTEST_MAIN(TestSoftAbout)
#include "tst_softabout.moc"
