// A CBD area's child-window commands travelling the real link to the fake processor on loopback.
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"
#include "tests/wall/walltestkit.h"

#include <QtTest>

using namespace WallTestKit;

namespace {

// Trailing zero bytes are cut so that payloads compare as plain command text. The loop works on a
// copy, leaving the processor's own record as it was, and a payload of zeros alone ends as an
// empty string.
QStringList received(const FakeProcessor &processor)
{
    QStringList texts;
    for (QByteArray p : processor.payloads()) {
        while (p.endsWith('\0'))
            p.chop(1);
        texts << QString::fromUtf8(p);
    }
    return texts;
}

} // namespace

class TestCbdLink : public QObject
{
    Q_OBJECT
private slots:
    void childWindowCommandsReachTheProcessor();
};

void TestCbdLink::childWindowCommandsReachTheProcessor()
{
    TempProgramRoot root;
    setUpStore();
    Globals::setInputInfoInit(16);
    setOperatorWithAllRights();
    Globals::setCBDInfoInit(0, 1);

    // Processor and link are declared before the host widget, so the widgets are destroyed first,
    // while both still exist.
    FakeProcessor processor;
    QVERIFY(processor.start());
    LinkHarness link;
    QVERIFY(link.connectNetwork(processor));
    // Connecting may already have sent datagrams. This count is later used as an index into the
    // payload list, so it relies on one payload per datagram.
    const int before = processor.datagrams().size();

    QWidget host;
    host.resize(960, 540);
    auto *area = new CBDModules(&host);
    area->setGeometry(0, 0, 960, 540);
    area->setCBDWindowInit(5, 0, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    area->setAddCBDWindow(QRect(0, 0, 480, 270));
    cbdWidget *sub = area->subWindows().first();
    QVERIFY(sub->takeInputDrop(QStringLiteral("12_2_")));
    sub->setCloseChange();

    // The 480 x 270 rectangle doubles to 960 x 540 on the card, and the commands carry inclusive
    // corners, hence 959,539.
    const QStringList expected{"<openchild,5,1,0,0,0,0,959,539>", "<movechild,5,1,5062,0,0,0,959,539>",
                               "<TorBchild,5,1,1>", "<shutchild,5,1>"};
    // Delivery over loopback is asynchronous, so the comparison has to wait for the four
    // datagrams.
    QVERIFY(processor.waitForDatagrams(before + expected.size()));
    QCOMPARE(received(processor).mid(before), expected);
    QCOMPARE(processor.badHeaderCount(), 0);
}

QTEST_MAIN(TestCbdLink)
#include "tst_cbdlink.moc"
