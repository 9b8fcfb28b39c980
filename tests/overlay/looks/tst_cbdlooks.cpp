// Screenshots under Xvfb of a canvas window in CBD mode with three sub-windows and of the CBD
// card configuration, in English and in Simplified Chinese. The pictures go to the folder named
// by OVERLAY_SHOTS (a temporary folder otherwise) to be looked at; the test checks the widgets.
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "overlay/cfgcbdconfig.h"
#include "tests/overlay/looks/shots.h"
#include "tests/wall/walltestkit.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace WallTestKit;


// Both tests run once for each language: build the widgets under the translators, check a few of
// them and save the screen. The checks avoid translated words, so the same code serves both
// languages.
class TestCbdLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cbdWindow_data();
    void cbdWindow();
    void cardConfiguration_data();
    void cardConfiguration();

private:
    std::unique_ptr<TempProgramRoot> root;
};

void TestCbdLooks::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    // Sixteen inputs, so that the numbers 5 and 9 dropped below exist.
    Globals::setInputInfoInit(16);
    setOperatorWithAllRights();
    // Two CBD records for wall 0; the configuration dialog needs the second one for the row that
    // is selected there.
    Globals::setCBDInfoInit(0, 2);
}

void TestCbdLooks::cleanup()
{
    takeSent();
    root.reset();
}

void TestCbdLooks::cbdWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("zh") << "zh";
}

void TestCbdLooks::cbdWindow()
{
    QFETCH(QString, language);
    // Installed before any widget is made, so texts translated during construction are in the
    // right language. Being declared first, it is also removed last.
    Shots::Language lang(language);
    QVERIFY(lang.ok);

    QWidget host;
    host.setStyleSheet(Globals::getStyleSheet());
    host.setGeometry(100, 60, 1600, 900);
    // The host owns the canvas and deletes it at the end of the test.
    auto *canvas = new WorkArea(&host);
    canvas->setGeometry(0, 0, 1600, 900);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    canvas->setWallInfoInit(Globals::getWallInfo(0));
    WorkWinFrame *win = openPoolWindow(canvas, 1, 2, QRect(0, 0, 5760, 2160));
    QVERIFY(win);
    win->setWindowCBDState(true);
    CBDModules *area = win->getCBDModules();
    QVERIFY(area);
    // Laid out over its host.
    QTRY_VERIFY(!area->size().isEmpty() && area->size() == area->parentWidget()->size());

    const QSize s = area->size();
    // Two sub-windows share the upper half and a third sits centred below, ending 10 pixels above
    // the bottom edge. In an area of 960 x 540 the third would be at (240, 270) with a size of 480
    // x 260.
    area->setAddCBDWindow(QRect(0, 0, s.width() / 2, s.height() / 2));
    area->setAddCBDWindow(QRect(s.width() / 2, 0, s.width() / 2, s.height() / 2));
    area->setAddCBDWindow(QRect(s.width() / 4, s.height() / 2, s.width() / 2, s.height() / 2 - 10));
    const QList<cbdWidget *> subs = area->subWindows();
    // The text holds the input and its sub-channel, where -1 stands for the whole input.
    QVERIFY(subs.at(1)->takeInputDrop(QStringLiteral("5_-1_")));
    QVERIFY(subs.at(2)->takeInputDrop(QStringLiteral("9_-1_")));

    int shown = 0;
    // The list also holds sub-windows that are not in use, so the visible ones are counted and not
    // the entries.
    for (cbdWidget *sub : subs)
        shown += sub->isVisibleTo(area) ? 1 : 0;
    QCOMPARE(shown, 3);
    // Numbers start at 1 and list positions at 0, so position 2 carries number 3.
    QCOMPARE(subs.at(2)->getSubWindowInfo().childIndex, 3);
    QCOMPARE(subs.at(1)->findChild<QLabel *>("InputName")->text(), Globals::getInputInfo(0, 5).name);
    const QString location = subs.at(0)->findChild<QLabel *>("winLocation")->text();
    // The word ahead of the brackets depends on the language, so only the end of the text is
    // compared.
    QVERIFY2(location.endsWith(QStringLiteral("[0,0]")), qPrintable(location));
    QVERIFY(Shots::shoot(QStringLiteral("cbd-window-") + language));
}

void TestCbdLooks::cardConfiguration_data()
{
    cbdWindow_data();
}

void TestCbdLooks::cardConfiguration()
{
    QFETCH(QString, language);
    Shots::Language lang(language);
    QVERIFY(lang.ok);
    CFGcbdConfig dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setScreenWall(0);
    dialog.move(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QTableWidget *>("tabCBDlist")->selectRow(1);
    QVERIFY(Shots::shoot(QStringLiteral("cbd-config-") + language));
}

QTEST_MAIN(TestCbdLooks)
#include "tst_cbdlooks.moc"
