// Commands of the CBD areas, the marker dialog and the switcher dialog travelling the real link to
// the fake processor on loopback.
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "overlay/cfgscncharset.h"
#include "overlay/cfgswitchstation.h"
#include "tests/support/linkedprocessor.h"
#include "tests/wall/walltestkit.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace WallTestKit;

// Each test performs dialog actions and compares what the fake processor received, so the commands
// pass through the real sending path and not just the queue.
class TestOverlayLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void childWindowCommandsReachTheProcessor();
    void markerPayloadsReachTheProcessor();
    void switcherCommandsReachTheProcessor();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<LinkedProcessor> processor;
    // Counts taken once the link is up. The tests look only at what arrives beyond them, so the
    // traffic of connecting does not disturb the comparison.
    int before = 0;      // datagrams
    int beforeTexts = 0; // command texts
};

void TestOverlayLink::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    Globals::setInputInfoInit(16);
    setOperatorWithAllRights();
    processor.reset(new LinkedProcessor);
    QVERIFY(processor->startLinked());
    before = processor->datagrams().size();
    beforeTexts = processor->commandTexts().size();
}

// The processor goes before the temporary root, the reverse of the order in init().
void TestOverlayLink::cleanup()
{
    processor.reset();
    root.reset();
}

void TestOverlayLink::childWindowCommandsReachTheProcessor()
{
    Globals::setCBDInfoInit(0, 1);

    QWidget host;
    host.resize(960, 540);
    auto *area = new CBDModules(&host);
    area->setGeometry(0, 0, 960, 540);
    area->setCBDWindowInit(5, 0, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The area is 960 x 540 and the expected commands carry doubled coordinates: 480 x 270 becomes
    // 960 x 540, written with inclusive ends as 0,0,959,539.
    area->setAddCBDWindow(QRect(0, 0, 480, 270));
    cbdWidget *sub = area->subWindows().first();
    QVERIFY(sub->takeInputDrop(QStringLiteral("12_2_")));
    sub->setCloseChange();

    const QStringList expected{"<openchild,5,1,0,0,0,0,959,539>", "<movechild,5,1,5062,0,0,0,959,539>",
                               "<TorBchild,5,1,1>", "<shutchild,5,1>"};
    // Waits for one datagram per expected command. Arrival is asynchronous, so comparing without
    // the wait could see a shorter list.
    QVERIFY(processor->waitForDatagrams(before + expected.size()));
    // mid() without a length takes everything after the starting count, so an extra or reordered
    // command that has arrived fails the comparison too.
    QCOMPARE(processor->commandTexts().mid(beforeTexts), expected);
    QCOMPARE(processor->badHeaderCount(), 0);
}

void TestOverlayLink::markerPayloadsReachTheProcessor()
{
    CFGScnCharSet dialog;
    dialog.findChild<QComboBox *>("cmbxCharName")->setCurrentIndex(2);
    dialog.findChild<QRadioButton *>("rbtnCharShow")->click();
    // Both payloads are compared as whole texts and in order, so a change in a single byte or in
    // the sequence shows up here.
    const QStringList expected{"<forward,01,000F,0F,00,04,00,00,F8,01,01,00,00,03,01,00,00,00>",
                               "<forward,01,000F,0F,00,04,00,00,F9,21,82,00,A0,0A,00,A0,0A,00>"};
    QVERIFY(processor->waitForDatagrams(before + expected.size()));
    QCOMPARE(processor->commandTexts().mid(beforeTexts), expected);
}

void TestOverlayLink::switcherCommandsReachTheProcessor()
{
    CFGSwitchStation dialog;
    dialog.setScreenWall(0);
    dialog.findChild<QSpinBox *>("spSwitcherLength")->setValue(3);
    dialog.findChild<QPushButton *>("btnADD")->click();
    // One click makes five commands: the size, one property text for each of the three switchers,
    // then the save. The same texts are expected from the queue in the switcher dialog's own test;
    // here they must also survive the journey over the link.
    const QStringList expected{"<config,switcher,size,3>", "<config,switcher,property,0,1,32,4,4,3,1,8,0>",
                               "<config,switcher,property,1,1,32,4,4,3,1,8,0>",
                               "<config,switcher,property,2,1,32,4,4,3,1,8,0>", "<save,current,0>"};
    QVERIFY(processor->waitForDatagrams(before + expected.size()));
    QCOMPARE(processor->commandTexts().mid(beforeTexts), expected);
}

QTEST_MAIN(TestOverlayLink)
#include "tst_overlaylink.moc"
