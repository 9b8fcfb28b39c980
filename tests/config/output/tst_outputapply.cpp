// Confirm in the wall configuration: the wall's whole configuration reaches the fake processor on
// loopback in its fixed order, the store is saved and the buttons come back after the pause.
#include "config/output/cfgaddresolution.h"
#include "config/output/cfgoutputconfig.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/config/output/outputtestkit.h"
#include "tests/support/linkcase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// "VideoWall 1" as the web side receives names: four hex digits per UTF-16 unit.
const char kWallOneHex[] = "0056006900640065006f00570061006c006c00200031";

} // namespace

class TestOutputApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void confirmSendsTheWallInOrder();
    void confirmSendsTheStoredRecord();
    void cancelSendsNothing();
    void refusedConfirmSendsNothing_data();
    void refusedConfirmSendsNothing();
    void createRefusedWhileTheLinkIsDown();
    void previewChangeRecreatesPreviews();
    void customTimingGoesWithConfirm();

private:
    bool waitForTexts(int count) { return m_store->waitForTexts(count); }
    void open();
    void create2x2();
    template <typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }

    // The built-in accounts, hashed once: hashing their passwords takes a while.
    QList<Permission> m_accounts;
    std::unique_ptr<OutputTestKit::LinkedStore> m_store;
    std::unique_ptr<CFGOutputConfig> m_dialog;
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

void TestOutputApply::initTestCase()
{
    Globals::spliceNumber = 4;
    Globals::setUserPermissionInit();
    m_accounts = Globals::userList;
}

void TestOutputApply::init()
{
    m_store = std::make_unique<OutputTestKit::LinkedStore>();
    QVERIFY(m_store->start());
    Globals::userList = m_accounts;
    Globals::fitUserWallRights();
    Globals::setCurrentUser(Globals::getUserInfo(0));
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
}

void TestOutputApply::cleanup()
{
    m_dialog.reset();
    m_boxes.reset();
    LinkReach::reset();
    m_store.reset();
}

void TestOutputApply::open()
{
    m_dialog = std::make_unique<CFGOutputConfig>();
    m_dialog->setReenableInterval(200);
    m_dialog->show();
}

// Create on wall 0: chassis "2U 2Wins-1", 2 x 2 screens of 1920 x 1080, two windows from
// channel 1, no picture, banner or preview.
void TestOutputApply::create2x2()
{
    child<QComboBox>("cbMachineBackboard")->setCurrentIndex(0);
    child<QComboBox>("cmbWindowNumber")->setCurrentIndex(0);
    child<QSpinBox>("spInitChannel")->setValue(1);
    child<QSpinBox>("spScreenColumns")->setValue(2);
    child<QSpinBox>("spScreenLines")->setValue(2);
    child<QComboBox>("cmbResolution")->setCurrentIndex(0);
    child<QCheckBox>("checkBoxOsdEn")->setChecked(false);
    child<QCheckBox>("checkBoxPreEn")->setChecked(false);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    QCOMPARE(Globals::getScreenInfoCount(0), 4);
}

// The sequence of a fresh 2 x 2 wall with two CBD areas, each text worked out by hand from the
// command formats: screen k sits on board (k x 2) / 4, its channels are 2k + 1 and 2k + 2,
// even screens on levels 1 and 2 with mask 8, odd ones on levels 3 and 4 with mask 2.
void TestOutputApply::confirmSendsTheWallInOrder()
{
    WallInfo w = Globals::getWallInfo(0);
    w.chassisIndex = 0; // "2U 2Wins-1": picture channel 9, banner channel 10 for wall 0
    Globals::setWallInfo(w, 0);
    Globals::setCBDInfoInit(0, 2);
    open();
    create2x2();
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    QSignalSpy previews(m_dialog.get(), &CFGOutputConfig::sgn_setOpenGLOrCLose);
    QFile::remove(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data")));

    child<QPushButton>("Confirm")->click();
    // The pages wait for the processor (checked before the wait for the texts, which may outlast it).
    auto *exit = child<QPushButton>("btnExit");
    QVERIFY(!exit->isEnabled());
    QVERIFY(!child<QWidget>("wdgtMainPanel")->isEnabled());
    QVERIFY(!child<QWidget>("wdgtBoardConfig")->isEnabled());
    const QStringList expected{
        "<config,board,output,backpic,close,0,9>",
        "<config,board,output,banner,close,10,0,0,3840,1080,0>",
        "<config,screen,size,4,2,2,2,0,0,2,0,0,1,0,0>",
        "<config,screen,property,0,1,0,1,2,1,1,2,2,8,0,0,1919,1079>",
        "<config,screen,property,1,1,0,1,2,3,3,4,4,2,1920,0,3839,1079>",
        "<config,screen,property,2,1,1,1,2,1,5,2,6,8,0,1080,1919,2159>",
        "<config,screen,property,3,1,1,1,2,3,7,4,8,2,1920,1080,3839,2159>",
        "<config,board,output,grouping,1>",
        "<config,board,output,M_ID,groupID,resoindex,1,1,0>",
        "<config,board,output,resolution,1,1,1,0>",
        "<config,board,output,resolution,1,1,1,1>",
        "<config,cbd,size,2>",
        "<config,cbd,property,0,1,0,1,15,4,32,1,1,2,3,4>",
        "<config,cbd,property,1,1,1,1,15,4,31,1,5,6,7,8>",
        "<save,current,0>",
        QStringLiteral("<websave,websplit,1,0,%1,2,2,1920,1080,0>").arg(QLatin1String(kWallOneHex)),
        "<config,board,output,banner,flash,0,1,0,5,3840,540,0,0,3840,1080>",
    };
    QVERIFY(waitForTexts(expected.size()));
    // Nothing more was handed to the link behind them.
    QCOMPARE(m_store->processor.takeTexts(), expected);
    QCOMPARE(m_store->processor.badHeaderCount(), 0);

    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.last().at(0).toInt(), 0);
    QCOMPARE(previews.count(), 0);
    QVERIFY(QFile::exists(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data"))));
    const WallInfo stored = Globals::getWallInfo(0);
    QCOMPARE(QSize(stored.wallWidth, stored.wallHeight), QSize(3840, 2160));

    // ...then come back by themselves.
    QTRY_VERIFY(exit->isEnabled());
    QVERIFY(child<QWidget>("wdgtMainPanel")->isEnabled());
    QVERIFY(child<QWidget>("wdgtBoardConfig")->isEnabled());
}

// Without Create the close channels are 0; the size command carries the stored rows and the web
// side the rows of the form.
void TestOutputApply::confirmSendsTheStoredRecord()
{
    WallInfo w = Globals::getWallInfo(1);
    w.columns = 1;
    w.rows = 1;
    w.startChannel = 5;
    w.windowsPerScreen = 4;
    Globals::setWallInfo(w, 1);
    Globals::setScreenInfoInit(1);
    Globals::currSWallIndex = 1;
    open();
    child<QSpinBox>("spScreenLines")->setValue(3);
    child<QPushButton>("Confirm")->click();
    QVERIFY(waitForTexts(11));
    const QStringList texts = m_store->processor.takeTexts();
    QCOMPARE(texts.size(), 11);
    QCOMPARE(texts.at(0), QStringLiteral("<config,board,output,backpic,close,1,0>"));
    QCOMPARE(texts.at(1), QStringLiteral("<config,board,output,banner,close,0,0,0,1920,1080,0>"));
    QCOMPARE(texts.at(2), QStringLiteral("<config,screen,size,1,1,1,2,0,0,4,0,0,5,0,0>"));
    // One screen, board 1, levels 1 to 4 with channels 5 to 8, all four ports.
    QCOMPARE(texts.at(3), QStringLiteral("<config,screen,property,0,2,1,1,4,1,5,2,6,3,7,4,8,15,0,0,1919,1079>"));
    QCOMPARE(texts.at(4), QStringLiteral("<config,board,output,grouping,2>"));
    QCOMPARE(texts.at(5), QStringLiteral("<config,board,output,M_ID,groupID,resoindex,1,2,0>"));
    QCOMPARE(texts.at(6), QStringLiteral("<config,board,output,resolution,1,2,1,1>"));
    QCOMPARE(texts.at(7), QStringLiteral("<config,cbd,size,0>"));
    QCOMPARE(texts.at(8), QStringLiteral("<save,current,1>"));
    QVERIFY(texts.at(9).startsWith(QStringLiteral("<websave,websplit,1,1,")));
    QVERIFY(texts.at(9).endsWith(QStringLiteral(",3,1,1920,1080,0>")));
    QCOMPARE(texts.at(10), QStringLiteral("<config,board,output,banner,flash,1,1,0,5,1920,540,0,0,1920,1080>"));
}

void TestOutputApply::cancelSendsNothing()
{
    open();
    m_boxes->setAnswer(false);
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("Confirm")->click();
    QCOMPARE(m_boxes->titles.size(), 1);
    QCOMPARE(m_store->processor.takeTexts(), QStringList());
    QCOMPARE(rebuilt.count(), 0);
    QVERIFY(child<QPushButton>("btnExit")->isEnabled());
}

// A screen without a level, sending locked or the chosen link down: the operator is told once,
// nothing reaches the processor and nothing is saved, before the confirmation question is asked.
void TestOutputApply::refusedConfirmSendsNothing_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    QTest::newRow("screen 2 without a level") << "level" << "Screen 2 has no window level ticked!";
    QTest::newRow("sending locked") << "locked" << "Nothing was sent: the processor is not connected";
    QTest::newRow("chosen link down") << "down" << "Communication disconnection";
}

void TestOutputApply::refusedConfirmSendsNothing()
{
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    open();
    create2x2();
    if (refusal == QLatin1String("level")) {
        ScreenInfo s = Globals::getScreenInfo(0, 1);
        s.windowsPerScreen = 0;
        Globals::setScreenInfoItem(0, 1, s);
    } else if (refusal == QLatin1String("locked")) {
        Commandlayer::lockSendCommand();
    } else {
        // As a failed LAN press leaves it: the command layer still holds the network link.
        LinkReach::setChosen(true);
    }
    QFile::remove(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data")));
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("Confirm")->click();
    QTRY_COMPARE(m_boxes->texts.size(), 2); // the Create question, then the refusal
    QVERIFY2(m_boxes->texts.last().startsWith(message), qPrintable(m_boxes->texts.last()));
    Commandlayer::unlockSendCommand();
    QCOMPARE(m_store->processor.takeTexts(), QStringList());
    QCOMPARE(rebuilt.count(), 0);
    QVERIFY(!QFile::exists(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data"))));
    QVERIFY(child<QPushButton>("btnExit")->isEnabled());
}

// A preview flag changed by Create is announced by every Confirm after it; Confirm alone, or a
// Create without a change, is not.
// Create replaces the stored wall at once: while the link is down it is refused once the
// question is answered, and the store keeps the wall.
void TestOutputApply::createRefusedWhileTheLinkIsDown()
{
    LinkReach::setChosen(true);
    const WallInfo before = Globals::getWallInfo(0);
    open();
    child<QComboBox>("cbMachineBackboard")->setCurrentIndex(0);
    child<QSpinBox>("spInitChannel")->setValue(1);
    child<QSpinBox>("spScreenColumns")->setValue(before.columns == 3 ? 2 : 3);
    child<QSpinBox>("spScreenLines")->setValue(2);
    child<QComboBox>("cmbResolution")->setCurrentIndex(0);
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    QTRY_COMPARE(m_boxes->texts.size(), 2); // the Create question, then the refusal
    QVERIFY2(m_boxes->texts.last().startsWith(QLatin1String("Communication disconnection")),
             qPrintable(m_boxes->texts.last()));
    const WallInfo after = Globals::getWallInfo(0);
    QCOMPARE(after.columns, before.columns);
    QCOMPARE(after.rows, before.rows);
    QCOMPARE(after.screenList.size(), before.screenList.size());
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(m_store->processor.takeTexts(), QStringList());
}

void TestOutputApply::previewChangeRecreatesPreviews()
{
    open();
    QSignalSpy previews(m_dialog.get(), &CFGOutputConfig::sgn_setOpenGLOrCLose);
    auto confirm = [&] {
        // The buttons wait for the pause after the previous Confirm.
        QTRY_VERIFY(child<QWidget>("wdgtMainPanel")->isEnabled());
        child<QPushButton>("Confirm")->click();
    };
    confirm();
    QCOMPARE(previews.count(), 0);

    QTRY_VERIFY(child<QWidget>("wdgtMainPanel")->isEnabled());
    create2x2();
    create2x2();
    confirm();
    QCOMPARE(previews.count(), 0);

    QTRY_VERIFY(child<QWidget>("wdgtMainPanel")->isEnabled());
    child<QCheckBox>("checkBoxPreEn")->setChecked(true);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    QCOMPARE(Globals::getWallInfo(0).screenParam, 1);
    confirm();
    QCOMPARE(previews.count(), 1);
    confirm();
    QCOMPARE(previews.count(), 2);
    QCOMPARE(m_boxes->titles.size(), 7);
}

// A custom timing of 1920 x 1080 at 60 Hz, entered in the timing dialog and chosen in the wall
// configuration, goes out with Confirm as its seven timing texts: totals 2080 x 1105 and 60 Hz in
// hundredths, syncs 44 and 5, starts 132 and 9, polarities +, active 1920 x 1080.
void TestOutputApply::customTimingGoesWithConfirm()
{
    {
        CFGAddResolution timing;
        timing.findChild<QSpinBox *>("spWidth")->setValue(1920);
        timing.findChild<QSpinBox *>("spHeight")->setValue(1080);
        timing.findChild<QSpinBox *>("spRefresh")->setValue(60);
        timing.findChild<QPushButton *>("btnAddPixelToList")->click();
    }
    const int row = Globals::getPixelInfoCount() - 1;
    QCOMPARE(row, 20);
    open();
    child<QComboBox>("cmbResolution")->setCurrentIndex(row);
    QCOMPARE(child<QComboBox>("cmbResolution")->currentText(), QStringLiteral("1920x1080 60.00Hz"));
    child<QPushButton>("Confirm")->click();
    QVERIFY(waitForTexts(17));
    const QStringList texts = m_store->processor.takeTexts();
    const QStringList expected{
        "<config,board,output,resoluconfig,0,2080,1105,6000>",
        "<config,board,output,resoluconfig,1,44,5,0>",
        "<config,board,output,resoluconfig,2,132,9,0>",
        "<config,board,output,resoluconfig,3,0,0,0>",
        "<config,board,output,resoluconfig,4,1920,1080,0>",
        "<config,board,output,resoluconfig,5,132,9,0>",
        "<config,board,output,resoluconfig,6,1920,1080,0>",
    };
    const int first = texts.indexOf(expected.first());
    QVERIFY(first > 0);
    QCOMPARE(texts.mid(first, 7), expected);
    QVERIFY(texts.at(first - 1).startsWith(QStringLiteral("<config,board,output,resolution,")));
    QVERIFY(texts.at(first + 7).startsWith(QStringLiteral("<config,cbd,size,")));
}

QTEST_MAIN(TestOutputApply)
#include "tst_outputapply.moc"
