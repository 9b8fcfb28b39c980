// The link loop over a serial line: a socat pty pair stands in for the cable to the processor.
#include "link/queuebytes_p.h"
#include "link/serialline.h"
#include "tests/support/linkharness.h"
#include "tests/support/ptypair.h"

#include <QSerialPort>
#include <QTest>

namespace {

QByteArray everyByte()
{
    QByteArray b(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

} // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT
private slots:
    void deviceName_data();
    void deviceName();
    void init();
    void cleanup();
    void bytesArriveUnchanged();
    void bytesBackBecomeFrames();
    void aLineThatFallsBehindKeepsTheOrder();

private:
    bool connectSerial();

    PtyPair *pty = nullptr;
    LinkHarness *link = nullptr;
    QSerialPort far; // the processor's end of the cable
};

void TestSerialLink::deviceName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM1") << "COM1" << "/dev/ttyS0";
    QTest::newRow("com12") << "com12" << "/dev/ttyS11";
    QTest::newRow("full path") << "/dev/pts/7" << "/dev/pts/7";
    QTest::newRow("bare device") << "ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("COM0 is no COM port") << "COM0" << "/dev/COM0";
}

void TestSerialLink::deviceName()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    QCOMPARE(SerialLine::deviceName(name), device);
}

void TestSerialLink::init()
{
    if (QTest::currentTestFunction() == QByteArray("deviceName"))
        return;
    pty = new PtyPair;
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    far.setPortName(pty->endB());
    QVERIFY(SerialLine::open(far, pty->endB(), 115200));
    link = new LinkHarness;
}

void TestSerialLink::cleanup()
{
    if (link)
        QVERIFY(link->stop());
    delete link;
    link = nullptr;
    far.close();
    delete pty;
    pty = nullptr;
}

bool TestSerialLink::connectSerial()
{
    SerialInfo serial;
    serial.portName = pty->endA();
    serial.baudRate = 115200;
    serial.interval = 1;
    Commandlayer::sendSerialInfo(serial);
    Commandlayer::setLinkState(LinkSerialPort);
    const QByteArray echo("<get,controlsys,sysstate,serialport>");
    return PtyPair::read(far, echo.size()) == echo;
}

void TestSerialLink::bytesArriveUnchanged()
{
    QVERIFY(connectSerial());
    // No header, no padding and no chunking on the serial line.
    const QByteArray bulk = everyByte().repeated(12);
    QVERIFY(pushOutgoingQueue(QByteArray("<a,1>")));
    QVERIFY(pushOutgoingQueue(everyByte()));
    QVERIFY(pushOutgoingQueue(bulk));
    const QByteArray expected = "<a,1>" + everyByte() + bulk;
    QCOMPARE(PtyPair::read(far, expected.size()), expected);
}

void TestSerialLink::bytesBackBecomeFrames()
{
    QVERIFY(connectSerial());
    const QByteArray ack = FakeProcessor::ackFrame(0x5A, QByteArray::fromHex("0301"));
    far.write("xx<linkstate,serialport>yy" + ack);
    far.write("<input");
    QVERIFY(far.waitForBytesWritten(FactWait::bound(1000)));
    far.write("state,3>");
    QVERIFY(far.waitForBytesWritten(FactWait::bound(1000)));
    QVERIFY(link->waitForReplies(2));
    QCOMPARE(link->replies, (QStringList{"<linkstate,serialport>", "<inputstate,3>"}));
    QVERIFY(link->waitForAcks(1));
    QCOMPARE(link->acks, QList<QByteArray>{ack.mid(2)});
}

// The loop writes a message to the line itself while nothing waits before it; once the line
// takes only part of one (the far end reads nothing for a while), the rest and every message
// after it go through the port's own buffer, in their order, until it has drained.
void TestSerialLink::aLineThatFallsBehindKeepsTheOrder()
{
    QVERIFY(connectSerial());
    QByteArray expected;
    // Far more than the pty pair and socat hold between them.
    for (int i = 0; i < 100; ++i) {
        QByteArray message = QStringLiteral("<n,%1>").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        message += QByteArray(4000 - message.size(), char('a' + i % 26));
        QVERIFY(pushOutgoingQueue(message));
        expected += message;
    }
    QTRY_VERIFY_WITH_TIMEOUT(outgoingQueue->isEmpty(), 5000);
    QVERIFY(pushOutgoingQueue(QByteArray("<last,1>")));
    expected += "<last,1>";
    const QByteArray got = PtyPair::read(far, expected.size(), 10000);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
