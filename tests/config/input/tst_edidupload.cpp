/*
 * Clicks OK in the EDID dialog and captures the bytes at the far end of the link, once as UDP
 * datagrams and once as a serial byte stream. Both tests call write() and then hand the captured
 * frames to checkFrames(), so the two transports must carry the same frame layout. The link has to
 * stand before write() runs, because write() waits for the notice that follows the sending. Wall
 * and board ID come from the global store that init() fills.
 */
#include <QTest>

#include "config/input/cfgconfigedid.h"
#include "tests/support/linkquery.h"
#include "config/input/edid.h"
#include "link/commandlayer.h"
#include "link/serialline.h"
#include "model/globals.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"
#include "tests/support/ptypair.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QPushButton>
#include <QSerialPort>

#include <memory>

// The EDID upload as it leaves the program: 34 board frames of 15 bytes, over UDP to the fake
// processor and raw on a serial line.
class TestEdidUpload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void overTheNetwork();
    void overASerialLine();

private:
    // Runs Write on input 1 (board ID 4) of the current wall.
    void write();
    static void checkFrames(const QList<QByteArray> &frames);

    std::unique_ptr<TempProgramRoot> root;
};

void TestEdidUpload::init()
{
    root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    Globals::appCtrlType = true;
    Commandlayer::unlockSendCommand();
    InputInfo in = Globals::getInputInfo(0, 1);
    in.boardID = 4;
    Globals::setInputInfoItem(0, 1, in);
}

void TestEdidUpload::cleanup()
{
    root.reset();
}

void TestEdidUpload::write()
{
    CFGconfigEDID d;
    int notices = 0;
    d.setNotice([&](const QString &, const QString &) { ++notices; });
    d.setInputInfoInit(1);
    d.findChild<QPushButton *>("pbtOK")->click();
    // Told once the frames have left the link's queue.
    QTRY_COMPARE(notices, 1);
}

// A failed check returns from this helper alone, so the calling test still goes on to stop its
// link. The count is checked first because the loop below indexes up to frame 32.
void TestEdidUpload::checkFrames(const QList<QByteArray> &frames)
{
    QCOMPARE(frames.size(), Edid::kUploadFrameCount);
    for (const QByteArray &f : frames) {
        QCOMPARE(f.size(), 15);
        // All 15 bytes count: if fourteen of them add up to 0x3A4, the remaining one must be 0x5C,
        // making 0x400, which leaves 0.
        int sum = 0;
        for (char c : f)
            sum += quint8(c);
        QCOMPARE(sum % 256, 0);
        QCOMPARE(quint8(f.at(4)), quint8(5)); // board ID 4 is device 5
    }
    QCOMPARE(frames.first().mid(5, 3), QByteArray::fromHex("570101"));
    QCOMPARE(frames.last().mid(5, 3), QByteArray::fromHex("570102"));
    QByteArray block;
    // Frames 1 to 32 carry 8 bytes each at offsets 6 to 13, which join to 32 * 8 = 256 bytes, two
    // EDID blocks of 128.
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(quint8(frames.at(k).at(5)), quint8(0x58));
        block += frames.at(k).mid(6, 8);
    }
    QCOMPARE(Edid::problemOf(block), QString());
    QCOMPARE(Edid::readTiming(block).hActive, 3840);
}

void TestEdidUpload::overTheNetwork()
{
    FakeProcessor processor;
    QVERIFY(processor.start());
    LinkHarness link;
    QVERIFY(link.connectNetwork(processor));
    // Drops what arrived during connecting, so that the counts below start with the upload.
    processor.clear();
    write();
    QVERIFY(processor.waitForDatagrams(Edid::kUploadFrameCount));
    // Nothing more follows: a query sent now arrives right behind the frames.
    LinkQuery::sendPastTheGate(QStringLiteral("<get,probe>"));
    QVERIFY(processor.waitForDatagrams(Edid::kUploadFrameCount + 1));
    QCOMPARE(processor.datagrams().size(), Edid::kUploadFrameCount + 1);
    QVERIFY(processor.datagrams().last().payload.startsWith("<get,probe>"));
    QCOMPARE(processor.badHeaderCount(), 0);
    checkFrames(processor.payloads().mid(0, Edid::kUploadFrameCount));
    QVERIFY(link.stop());
}

void TestEdidUpload::overASerialLine()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QSerialPort far;
    QVERIFY(SerialLine::open(far, pty.endB(), 115200));
    LinkHarness link;
    SerialInfo serial;
    serial.portName = pty.endA();
    serial.baudRate = 115200;
    serial.interval = 1;
    Commandlayer::sendSerialInfo(serial);
    Commandlayer::setLinkState(LinkSerialPort);
    const QByteArray echo("<get,controlsys,sysstate,serialport>");
    // Takes the link's opening text off the line first; left there, it would stand before the
    // frames in raw and shift every cut.
    QCOMPARE(PtyPair::read(far, echo.size()), echo);
    write();
    const QByteArray raw = PtyPair::read(far, 15 * Edid::kUploadFrameCount);
    QCOMPARE(raw.size(), 15 * Edid::kUploadFrameCount);
    QList<QByteArray> frames;
    // A serial stream has no message borders, so the 34 * 15 = 510 bytes are cut by length.
    for (int i = 0; i < raw.size(); i += 15)
        frames << raw.mid(i, 15);
    checkFrames(frames);
    QVERIFY(link.stop());
    far.close();
}

QTEST_MAIN(TestEdidUpload)
#include "tst_edidupload.moc"
