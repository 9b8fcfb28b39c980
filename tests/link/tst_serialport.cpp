// The serial port wrapper for the matrix and the display units, against a socat pty pair.
#include "link/serialline.h"
#include "link/serialport.h"
#include "link/serialportlist.h"
#include "tests/support/logcapture.h"
#include "tests/support/ptypair.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

namespace {

// Nothing was sent before: a marker sent now is the first byte at the far end.
bool nothingBefore(QSerialPort &far, SerialPort &wrapper)
{
    // The marker is no hex digit, so it has to go out as text, whatever mode the wrapper was left
    // in.
    wrapper.setHexMode(false);
    wrapper.send(QStringLiteral("#"));
    return PtyPair::read(far, 1) == "#";
}

} // namespace

// The tests put a SerialPort on end A of the pair and talk to it through far, which holds end B. A
// fresh pair is built before every test row, so bytes left over from one row cannot reach the
// next.
class TestSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sends_data();
    void sends();
    void sendOnANeverOpenedPortSendsNothing();
    void reopenTakesTheNewName();
    void receivedBytesAreSignalled();
    void portsThatOpenAsTerminals_data();
    void portsThatOpenAsTerminals();

private:
    PtyPair *pty = nullptr;
    QSerialPort far;
};

void TestSerialPort::init()
{
    pty = new PtyPair;
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    QVERIFY(SerialLine::open(far, pty->endB(), 9600));
}

void TestSerialPort::cleanup()
{
    // The port lets go of its end before the pair behind it is deleted.
    far.close();
    delete pty;
    pty = nullptr;
}

void TestSerialPort::sends_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The same eight characters make three bytes here and eight in the text row below.
    QTest::newRow("hex pairs with blanks") << true << "ff 01 0a" << QByteArray::fromHex("ff010a");
    QTest::newRow("hex pairs together") << true << "0A0b" << QByteArray::fromHex("0a0b");
    QTest::newRow("text as Latin-1") << false << "ff 01 0a" << QByteArray("ff 01 0a");
    // The accented letter takes two bytes in UTF-8 but must leave as the single byte E9.
    QTest::newRow("Latin-1 beyond ASCII") << false << QString::fromUtf8("PWR\xc3\xa9\r")
                                          << QByteArray("PWR\xe9\r");
}

void TestSerialPort::sends()
{
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    SerialPort port;
    port.open(pty->endA(), 9600);
    QVERIFY(port.isOpen());
    port.setHexMode(hex);
    port.send(text);
    QCOMPARE(PtyPair::read(far, bytes.size()), bytes);
}

void TestSerialPort::sendOnANeverOpenedPortSendsNothing()
{
    LogCapture log;
    SerialPort never;
    QVERIFY(!never.isOpen());
    never.send(QStringLiteral("<lost>"));
    QVERIFY(log.contains("[SerialPort send]"));

    // A closed port sends nothing either; the first byte the far end sees comes later.
    SerialPort port;
    port.open(pty->endA(), 9600);
    port.close();
    QVERIFY(!port.isOpen());
    port.send(QStringLiteral("<lost>"));
    // The far end stayed open all along, so if the lost text had gone out, its < would be read
    // instead of the marker.
    port.open(pty->endA(), 9600);
    QVERIFY(nothingBefore(far, port));
}

void TestSerialPort::reopenTakesTheNewName()
{
    PtyPair second;
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    QSerialPort secondFar;
    QVERIFY(SerialLine::open(secondFar, second.endB(), 19200));

    SerialPort port;
    port.open(pty->endA(), 9600);
    // No close comes in between: the second open alone must move the wrapper to the other pair.
    port.open(second.endA(), 19200);
    QVERIFY(port.isOpen());
    port.send(QStringLiteral("<two>"));
    QCOMPARE(PtyPair::read(secondFar, 5), QByteArray("<two>"));

    // A port that cannot be opened leaves the wrapper closed.
    port.open(QStringLiteral("/nonexistent/tty"), 9600);
    // The wrapper was open on the second pair until now, so a failed open must also give up the
    // old port.
    QVERIFY(!port.isOpen());
}

void TestSerialPort::receivedBytesAreSignalled()
{
    SerialPort port;
    port.open(pty->endA(), 9600);
    QSignalSpy spy(&port, &SerialPort::UART_RecvHexCmd);
    far.write(QByteArray::fromHex("aa5500ff"));
    QVERIFY(far.waitForBytesWritten(FactWait::bound(1000)));
    QByteArray got;
    // The line may deliver the four bytes in several signals, so each poll joins all of them again
    // from the start. A length argument that differs from the size of its byte array keeps the
    // wait from succeeding, and it fails after 5 seconds.
    QVERIFY(QTest::qWaitFor([&] {
        got.clear();
        for (const QList<QVariant> &args : spy) {
            got += args.at(0).toByteArray();
            if (args.at(1).toInt() != args.at(0).toByteArray().size())
                return false;
        }
        return got.size() >= 4;
    }, 5000));
    QCOMPARE(got, QByteArray::fromHex("aa5500ff"));
}

// The port's signals need an event loop but no GUI.
QTEST_GUILESS_MAIN(TestSerialPort)
void TestSerialPort::portsThatOpenAsTerminals_data()
{
    QTest::addColumn<QString>("port"); // "A" and "B": the ends of the pty pair
    QTest::addColumn<bool>("opens");
    QTest::newRow("pty end") << "A" << true;
    QTest::newRow("pty end this program holds") << "B" << true;
    QTest::newRow("not a terminal") << "/dev/null" << false;
    // Terminals that are no serial port: never taken from a name the processor sends.
    QTest::newRow("controlling terminal") << "/dev/tty" << false;
    QTest::newRow("pty master") << "/dev/ptmx" << false;
    QTest::newRow("plain file") << "/etc/passwd" << false;
    QTest::newRow("folder") << "/tmp" << false;
    QTest::newRow("missing path") << "/dev/no-such-port" << false;
    QTest::newRow("missing name") << "COM77" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSerialPort::portsThatOpenAsTerminals()
{
    QFETCH(QString, port);
    QFETCH(bool, opens);
    // The row holds only a letter because the pair gets its device names in init, after the rows
    // are made and anew for each one.
    if (port == QLatin1String("A"))
        port = pty->endA();
    else if (port == QLatin1String("B"))
        port = pty->endB();
    QCOMPARE(SerialPortList::opensAsTerminal(port), opens);
    // Asking leaves the line working.
    SerialPort wrapper;
    wrapper.open(pty->endA(), 9600);
    // The probe must neither write to the line nor keep it from being opened afterwards.
    QVERIFY(nothingBefore(far, wrapper));
}

#include "tst_serialport.moc"
