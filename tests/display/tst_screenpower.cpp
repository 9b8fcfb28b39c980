// The display units' power: the whole-wall sequence and the per-screen commands, through the
// processor (a fake one on loopback, behind the real link threads) and through a local serial
// port (one end of a socat pty pair). The timers are driven by calling their slots.
#include "display/screenpower.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "link/serialline.h"
#include "link/serialport.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/logcapture.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempprogramroot.h"

#include <QSerialPort>
#include <QTest>
#include <QTimer>

namespace {

// The text that sendBuzzerSwitch(false) puts on the wire. received() uses it as an end mark, so a
// test in this class cannot look for that command itself.
const QString kMarker = QStringLiteral("/:BellOff;");

// The expected form of a command on its way through the processor. Mode 1 goes with hex commands,
// ctrlFlagB true, and mode 0 with plain text.
QString wrapped(int mode, const QString &text)
{
    return QStringLiteral("<extend,send,screen,control,%1,%2>").arg(mode).arg(text);
}

// A hex command list of the user's own, to be sent through the processor at 300 ms per step. Tests
// that need text format, a preset or the local port change the copy they get. Both pairs of lists
// are filled alike.
ScreenCtrlInfo custom(const QStringList &open, const QStringList &close = QStringList{"0f"})
{
    ScreenCtrlInfo s = ScreenCtrlInfo::makeDefault();
    s.ctrlFlagA = false;
    s.ctrlFlagB = true;
    s.ctrlDelay = 300;
    s.openCmd = open;
    s.closeCmd = close;
    s.openCmdB = open;
    s.closeCmdB = close;
    s.usePcPort = false;
    return s;
}

} // namespace

// Both routes are open in each test, so a command can be shown to arrive on one and to be absent
// from the other. received() reads the processor's side and PtyPair::read() the serial side, while
// the timer slots are called directly to avoid waiting.
class TestScreenPower : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void wholeWallThroughProcessor();
    void wholeWallOnThePtyThenIdleClose();
    void shutdownRestartsAtTheFirstOffCommand();
    void emptyListStopsWithoutSending();
    void perScreen_data();
    void perScreen();
    void textCommandLosesBlanksOnlyThroughProcessor();
    void refusedTextSendsNothing();
    void linkPortIsNeverTaken();
    void localPortOnlyWhenAskedFor();
    void lockedThroughProcessorIsTold_data();
    void lockedThroughProcessorIsTold();

private:
    // What the processor received since the last call, up to the marker sent now.
    QStringList received();

    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
    PtyPair *pty = nullptr;
    // The other end of the pty pair. Bytes that ScreenPower writes to endA() are read from here.
    QSerialPort far;
    ScreenPower *power = nullptr;
};

void TestScreenPower::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    Globals::appCtrlType = true;
    sendEnabled = true;
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
    pty = new PtyPair;
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    QVERIFY(SerialLine::open(far, pty->endB(), 9600));
    // Created last, when the link and the pty pair are already up.
    power = new ScreenPower;
}

void TestScreenPower::cleanup()
{
    // Torn down in reverse: ScreenPower first, since it may still hold its end of the pty open,
    // then the far end, and only then the pair itself and the processor.
    delete power;
    power = nullptr;
    far.close();
    delete pty;
    pty = nullptr;
    delete processor;
    processor = nullptr;
}

QStringList TestScreenPower::received()
{
    // Counted before the marker is sent, so that a marker from an earlier call cannot end the
    // wait.
    const int before = processor->datagrams().size();
    Commandlayer::sendBuzzerSwitch(false);
    QStringList texts;
    if (!QTest::qWaitFor([&] {
            for (int i = before; i < processor->datagrams().size(); ++i) {
                // The marker is sent after the commands under test, so once it has arrived they
                // are expected to be in as well. That allows an empty result to mean "nothing was
                // sent" without a fixed waiting time. startsWith() is used because a payload may
                // end in zero bytes.
                if (processor->datagrams().at(i).payload.startsWith(kMarker.toLatin1()))
                    return true;
            }
            return false;
        }, 5000))
        return {QStringLiteral("no marker")};
    // The trailing zero bytes are cut off before the comparison, and the marker itself is left out
    // of the result.
    for (QByteArray p : processor->payloads()) {
        while (p.endsWith('\0'))
            p.chop(1);
        if (p == kMarker.toLatin1())
            continue;
        texts << QString::fromLatin1(p);
    }
    // Forgets what was handed out, so the next call reports only what comes later.
    processor->clear();
    return texts;
}

void TestScreenPower::wholeWallThroughProcessor()
{
    // A 2 x 2 wall with one power-on command per screen.
    power->startWall(custom({"01 01", "02 02", "03 03", "04 04"}), true, Globals::currSWallIndex);
    QTimer *t = power->sequenceTimer();
    QVERIFY(t->isActive());
    QCOMPARE(t->interval(), 300);
    QCOMPARE(received(), QStringList()); // nothing leaves before the first interval
    for (int step = 1; step <= 4; ++step) {
        // One call stands for one interval and sends one command. The fourth finds the list
        // finished, stops the timer and sets the step back to 0.
        power->sendIntervalTimer();
        QCOMPARE(t->isActive(), step < 4);
    }
    QCOMPARE(power->step(), 0);
    // The blanks are gone on this route: "01 01" arrives as "0101".
    QCOMPARE(received(), (QStringList{wrapped(1, "0101"), wrapped(1, "0202"), wrapped(1, "0303"), wrapped(1, "0404")}));
    QVERIFY(!power->port()->isOpen());
}

void TestScreenPower::wholeWallOnThePtyThenIdleClose()
{
    ScreenCtrlInfo s = custom({"01 01", "02 02", "03 03", "04 04"});
    s.usePcPort = true;
    s.COM = pty->endA();
    s.BaudRate = 9600;
    power->startWall(s, true, Globals::currSWallIndex);
    for (int step = 0; step < 4; ++step)
        power->sendIntervalTimer();
    // The port closes after a second without sends: 100 ticks of 10 ms, driven by hand here.
    QTimer *idle = power->idleTimer();
    QVERIFY(idle->isActive());
    QCOMPARE(idle->interval(), 10);
    // Stopped so that no real tick mixes with those counted by hand below.
    idle->stop();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("0101020203030404"));
    QCOMPARE(received(), QStringList());

    QVERIFY(power->port()->isOpen());
    // One tick short of the limit leaves the port open; the next call closes it.
    for (int tick = 1; tick < ScreenPower::kIdleTicks; ++tick)
        power->checkSerialState();
    QVERIFY(power->port()->isOpen());
    // Started again because the test had stopped it. Only then does finding it inactive show that
    // checkSerialState() did it.
    idle->start();
    power->checkSerialState();
    QVERIFY(!power->port()->isOpen());
    QVERIFY(!idle->isActive());

    // A send reopens it and starts the watch again.
    power->startWall(s, false, Globals::currSWallIndex);
    power->sendIntervalTimer();
    // The default closing list of custom() holds the single command "0f", hence one byte.
    QCOMPARE(PtyPair::read(far, 1), QByteArray::fromHex("0f"));
    QVERIFY(idle->isActive());
}

void TestScreenPower::shutdownRestartsAtTheFirstOffCommand()
{
    power->startWall(custom({"01", "02", "03"}, {"0a", "0b"}), true, Globals::currSWallIndex);
    power->sendIntervalTimer();
    power->startWall(custom({"01", "02", "03"}, {"0a", "0b"}), false, Globals::currSWallIndex);
    // One power-on command is out when the wall is switched off. The step must go back to 0;
    // carried over as 1, it would skip "0a". The remaining power-on commands "02" and "03" are
    // never sent.
    QCOMPARE(power->step(), 0);
    power->sendIntervalTimer();
    power->sendIntervalTimer();
    QVERIFY(!power->sequenceTimer()->isActive());
    QCOMPARE(received(), (QStringList{wrapped(1, "01"), wrapped(1, "0a"), wrapped(1, "0b")}));
}

void TestScreenPower::emptyListStopsWithoutSending()
{
    power->startWall(custom({}), true, Globals::currSWallIndex);
    // With no command to send, the first interval ends the sequence instead of leaving the timer
    // running.
    power->sendIntervalTimer();
    QVERIFY(!power->sequenceTimer()->isActive());
    QCOMPARE(received(), QStringList());
}

void TestScreenPower::perScreen_data()
{
    QTest::addColumn<bool>("preset");
    QTest::addColumn<QList<int>>("screens");
    QTest::addColumn<QStringList>("expected");
    // A preset list holds one command for the whole wall, tied to screen 0. Screens 1 and 3 still
    // cause a frame, with nothing in its command field. A custom list is indexed by screen, so
    // screens 2 and 3 lie past its two entries and send nothing at all.
    QTest::newRow("preset: other screens get an empty command")
        << true << QList<int>{0, 1, 3} << QStringList{wrapped(1, "aa11fe010110"), wrapped(1, ""), wrapped(1, "")};
    QTest::newRow("custom: screens past the list get nothing")
        << false << QList<int>{0, 1, 2, 3} << QStringList{wrapped(1, "aa11fe010110"), wrapped(1, "0202")};
}

void TestScreenPower::perScreen()
{
    QFETCH(bool, preset);
    QFETCH(QList<int>, screens);
    ScreenCtrlInfo s = custom(preset ? QStringList{"aa11fe010110"} : QStringList{"aa11fe010110", "02 02"});
    s.ctrlFlagA = preset;
    power->setInfo(s, Globals::currSWallIndex);
    for (int i : screens)
        power->sendSingleScnCmd(i, true);
    QTEST(received(), "expected");
}

void TestScreenPower::textCommandLosesBlanksOnlyThroughProcessor()
{
    ScreenCtrlInfo s = custom({"PWR ON"});
    s.ctrlFlagB = false;
    s.expandCmd[2] = QStringList{"IN HDMI"};
    power->setInfo(s, Globals::currSWallIndex);
    power->sendSingleScnCmd(0, true);
    // The arguments are screen 0 and spare slot 2, the slot filled above.
    power->sendSingleScnExpandCmd(0, 2);
    QCOMPARE(received(), (QStringList{wrapped(0, "PWRON"), wrapped(0, "INHDMI")}));

    s.usePcPort = true;
    s.COM = pty->endA();
    power->setInfo(s, Globals::currSWallIndex);
    power->sendSingleScnCmd(0, true);
    // All six characters, the blank included, reach the unit when this computer's port is used.
    QCOMPARE(PtyPair::read(far, 6), QByteArray("PWR ON"));
}

void TestScreenPower::refusedTextSendsNothing()
{
    ScreenCtrlInfo s = custom({"PWR>ON", "A,B", "ok"});
    s.ctrlFlagB = false;
    power->setInfo(s, Globals::currSWallIndex);
    LogCapture log;
    // The first two commands contain characters that the processor's frames use as separators.
    // Each screen is judged by itself, so a refusal does not keep the third from being sent.
    for (int i = 0; i < 3; ++i)
        power->sendSingleScnCmd(i, true);
    QVERIFY(log.contains("command refused"));
    QCOMPARE(received(), QStringList{wrapped(0, "ok")});

    s.ctrlFlagB = true;
    // In hex format letters past f are refused in the same way.
    s.openCmd = QStringList{"zz 01"};
    power->setInfo(s, Globals::currSWallIndex);
    power->sendSingleScnCmd(0, true);
    QCOMPARE(received(), QStringList());
}

void TestScreenPower::linkPortIsNeverTaken()
{
    SerialInfo serial = Commandlayer::getSerialInfo();
    // The link to the processor is given the same port that the display units are set to use.
    // usesLocalPort() must then say no despite usePcPort, and both the single command and the
    // sequence take the way through the processor.
    serial.portName = pty->endA();
    Commandlayer::sendSerialInfo(serial);
    ScreenCtrlInfo s = custom({"01"});
    s.usePcPort = true;
    s.COM = pty->endA();
    power->setInfo(s, Globals::currSWallIndex);
    QVERIFY(!power->usesLocalPort());
    power->sendSingleScnCmd(0, true);
    power->startWall(s, true, Globals::currSWallIndex);
    power->sendIntervalTimer();
    QCOMPARE(received(), (QStringList{wrapped(1, "01"), wrapped(1, "01")}));
    QVERIFY(!power->port()->isOpen());
    // The serial settings belong to Commandlayer and not to this test, so the port name is changed
    // away from the pty.
    serial.portName = QStringLiteral("COM1");
    Commandlayer::sendSerialInfo(serial);
}

void TestScreenPower::localPortOnlyWhenAskedFor()
{
    ScreenCtrlInfo s = custom({"01"});
    // A port name alone is not enough: custom() leaves usePcPort false, so the port stays closed.
    s.COM = pty->endA();
    power->startWall(s, true, Globals::currSWallIndex);
    power->sendIntervalTimer();
    QVERIFY(!power->port()->isOpen());
    QCOMPARE(received(), QStringList{wrapped(1, "01")});
}

void TestScreenPower::lockedThroughProcessorIsTold_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("wall");
    QTest::newRow("wall through the processor") << false << true;
    QTest::newRow("screen through the processor") << false << false;
    QTest::newRow("wall on this computer's port") << true << true;
    QTest::newRow("screen on this computer's port") << true << false;
}

// Sending locked: what goes through the processor is told once (a whole wall too) and not
// started; this computer's own port does not need the processor and still sends.
void TestScreenPower::lockedThroughProcessorIsTold()
{
    QFETCH(bool, local);
    QFETCH(bool, wall);
    ScreenCtrlInfo s = custom({"01", "02"});
    s.usePcPort = local;
    s.COM = pty->endA();
    s.BaudRate = 9600;
    power->setInfo(s, Globals::currSWallIndex);
    Commandlayer::lockSendCommand();
    MsgBoxAnswerer boxes(true);
    if (wall) {
        power->startWall(s, true, Globals::currSWallIndex);
        // On the locked route the sequence is not even started, so no further message can follow
        // from its timer.
        QCOMPARE(power->sequenceTimer()->isActive(), local);
        if (local) {
            power->sendIntervalTimer();
            power->sendIntervalTimer();
        }
    } else {
        power->sendSingleScnCmd(0, true);
        power->sendSingleScnCmd(1, true);
    }
    // A whole wall is refused once at the start, two single screens are refused one by one, and
    // the local port gives no message.
    QCOMPARE(boxes.texts.size(), local ? 0 : (wall ? 1 : 2));
    for (const QString &text : boxes.texts)
        QVERIFY2(text.startsWith(QStringLiteral("Nothing was sent")), qPrintable(text));
    // Must come before received(), whose marker is itself a buzzer command and would be held back
    // by the lock.
    Commandlayer::unlockSendCommand();
    if (local)
        QCOMPARE(PtyPair::read(far, 2), QByteArray::fromHex("0102"));
    QCOMPARE(received(), QStringList());
}

QTEST_MAIN(TestScreenPower)
#include "tst_screenpower.moc"
