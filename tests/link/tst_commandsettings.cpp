/*
 * Checks how the serial, network and link-state settings are kept in memory and in a small binary
 * file below the program root. The settings belong to Commandlayer and outlive a single test, so
 * the file tests create a TempProgramRoot and then call setCommandLayerInit() to start from known
 * values. From there they change values, save or close, and compare the bytes on disk, or feed in
 * a broken file and expect the defaults.
 */
#include <QTest>

#include "model/safefile.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "link/queuebytes.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempprogramroot.h"

namespace {
const QString kFile = QStringLiteral("AppInfo/AppLinkInfo.data");

// The file as it must look: delay before interval in each group.
QByteArray linkFileBytes(const QString &port, int baud, int sDelay, int sInterval, const QString &ip,
                         int netPort, int nDelay, int nInterval, int state)
{
    // A string is stored as a 4-byte length, counted in bytes, and then two bytes per character,
    // so "COM1" takes 4 + 8 bytes. The numbers take 4 bytes each. The cuts in
    // badFileKeepsDefaults_data() rely on these sizes.
    return ByteBuilder()
        .str(port).i32(baud).i32(sDelay).i32(sInterval)
        .str(ip).i32(netPort).i32(nDelay).i32(nInterval)
        .i32(state)
        .bytes();
}

QByteArray defaultFileBytes()
{
    return linkFileBytes("COM1", 115200, 1, 1, "192.168.3.100", 5000, 1, 1, 0);
}

void expectDefaults()
{
    const SerialInfo s = Commandlayer::getSerialInfo();
    QCOMPARE(s.portName, QString("COM1"));
    QCOMPARE(s.baudRate, 115200);
    QCOMPARE(s.interval, 1);
    QCOMPARE(s.delay, 1);
    const NetworkInfo n = Commandlayer::getNetworkInfo();
    QCOMPARE(n.ip, QString("192.168.3.100"));
    QCOMPARE(n.port, 5000);
    QCOMPARE(n.interval, 1);
    QCOMPARE(n.delay, 1);
    QCOMPARE(int(Commandlayer::getLinkState()), 0);
}
} // namespace

class TestCommandSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void defaultsWithoutFile();
    void defaultFileBytes();
    void delayIsStoredBeforeInterval();
    void roundTripRestoresLinkState();
    void settersCopy();
    void badFileKeepsDefaults_data();
    void badFileKeepsDefaults();
    void saveWithoutFolderFails();
};

void TestCommandSettings::initTestCase()
{
    // The queues must be set up before the tests below pop from them.
    setQueueBytesInit();
}

void TestCommandSettings::cleanup()
{
    QByteArray scratch;
    // A pop returns the size of the text, and 0 means the queue is empty. Draining it keeps one
    // test's control texts from showing up in the next.
    while (popControlQueue(scratch) > 0) {
    }
}

void TestCommandSettings::defaultsWithoutFile()
{
    TempProgramRoot root;
    // Values unlike the defaults, and a set lock, come first; otherwise the checks below would
    // pass even if the start-up left the settings alone.
    Commandlayer::sendNetworkInfo(NetworkInfo{"127.0.0.1", 6000, 9, 9});
    Commandlayer::setLinkState(LinkNetwork);
    Commandlayer::lockSendCommand();

    LogCapture log;
    // A missing file makes the start-up return false, yet the defaults are in force afterwards.
    QVERIFY(!Commandlayer::setCommandLayerInit());
    expectDefaults();
    // A first start has no file: nothing about writing, no warning.
    QVERIFY(!log.contains("Cannot open file for writing: "));
    QVERIFY(!log.contains("damaged"));

    // The lock is cleared by the start-up.
    {
        const WallDoor::Made made(Globals::currSWallIndex);
        Commandlayer::UI_SendCmdToService("<shut,1>");
    }
    QByteArray out;
    // Behind the link text handed above.
    QCOMPARE(popOutgoingQueue(out), 33);
    // The 8 bytes are "<shut,1>". It could be queued, so the lock taken before the start-up no
    // longer holds.
    QCOMPARE(popOutgoingQueue(out), 8);
}

void TestCommandSettings::defaultFileBytes()
{
    TempProgramRoot root;
    // Saving does not create the folder, as saveWithoutFolderFails() shows, so it has to be there
    // first.
    QVERIFY(QDir(root.path()).mkpath("AppInfo"));
    Commandlayer::setCommandLayerInit();
    QVERIFY(Commandlayer::saveCommandInfo());
    // The leading :: picks the free helper. Without it the name would mean this member function,
    // which returns nothing.
    QCOMPARE(root.read(kFile), ::defaultFileBytes());
}

void TestCommandSettings::delayIsStoredBeforeInterval()
{
    TempProgramRoot root;
    QVERIFY(QDir(root.path()).mkpath("AppInfo"));
    Commandlayer::setCommandLayerInit();
    // In the structs the interval comes before the delay, in the file after it: 20, 3 here must be
    // stored as 3, 20. The two numbers differ so that a swap shows, which the defaults of 1 and 1
    // would hide.
    Commandlayer::sendSerialInfo(SerialInfo{"/dev/pts/7", 9600, 20, 3});
    Commandlayer::sendNetworkInfo(NetworkInfo{"127.0.0.1", 15000, 40, 5});
    Commandlayer::setLinkState(LinkSerialPort);
    // Closing writes the file by itself; there is no explicit save here.
    Commandlayer::setCommandLayerClose();
    QCOMPARE(root.read(kFile), linkFileBytes("/dev/pts/7", 9600, 3, 20, "127.0.0.1", 15000, 5, 40, 2));
}

void TestCommandSettings::roundTripRestoresLinkState()
{
    TempProgramRoot root;
    QVERIFY(QDir(root.path()).mkpath("AppInfo"));
    Commandlayer::setCommandLayerInit();
    const SerialInfo serial{"/dev/ttyUSB0", 57600, 11, 22};
    const NetworkInfo network{"127.0.0.1", 15001, 33, 44};
    Commandlayer::sendSerialInfo(serial);
    Commandlayer::sendNetworkInfo(network);
    Commandlayer::setLinkState(LinkNetwork);
    QVERIFY(Commandlayer::saveCommandInfo());

    // The state is changed after the save, so finding LinkNetwork again below proves that it was
    // read from the file.
    Commandlayer::setLinkState(LinkDisconnected);
    QVERIFY(Commandlayer::setCommandLayerInit());
    QCOMPARE(Commandlayer::getSerialInfo(), serial);
    QCOMPARE(Commandlayer::getNetworkInfo(), network);
    QCOMPARE(Commandlayer::getLinkState(), LinkNetwork);
}

void TestCommandSettings::settersCopy()
{
    SerialInfo s{"COM3", 38400, 2, 4};
    Commandlayer::sendSerialInfo(s);
    // Changing the caller's struct after the call must not reach the stored settings.
    s.portName = "changed";
    QCOMPARE(Commandlayer::getSerialInfo().portName, QString("COM3"));
    NetworkInfo n{"127.0.0.2", 7000, 5, 6};
    Commandlayer::sendNetworkInfo(n);
    n.port = 1;
    QCOMPARE(Commandlayer::getNetworkInfo().port, 7000);
}

void TestCommandSettings::badFileKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // No field holds its default value, so a load that stops halfway and keeps what it had read
    // would fail in expectDefaults().
    const QByteArray good = linkFileBytes("COM2", 9600, 5, 6, "127.0.0.1", 15000, 7, 8, 1);
    QTest::newRow("empty") << QByteArray();
    // Six bytes are the length and one of the four characters.
    QTest::newRow("inside the port name") << good.left(6);
    QTest::newRow("after the serial group") << good.left(4 + 8 + 12);
    QTest::newRow("link state missing") << good.left(good.size() - 4);
    QTest::newRow("last byte missing") << good.left(good.size() - 1);
    QTest::newRow("trailing bytes") << good + QByteArray(4, '\0');
    // The first 12 bytes, the length and "COM2", are replaced and the rest stays valid. Three
    // bytes cannot hold whole two-byte characters.
    QTest::newRow("odd string length") << ByteBuilder().u32(3).raw("abc").bytes() + good.mid(4 + 8);
    // The length claims far more bytes than the file has; the load must refuse it like the other
    // rows.
    QTest::newRow("huge string length") << ByteBuilder().u32(0x7FFFFFF0u).bytes() + good.mid(4 + 8);
    QTest::newRow("link state 3") << linkFileBytes("COM2", 9600, 5, 6, "127.0.0.1", 15000, 7, 8, 3);
    QTest::newRow("link state -1") << linkFileBytes("COM2", 9600, 5, 6, "127.0.0.1", 15000, 7, 8, -1);
    // 70000 fits the 4-byte field but not a port number, so the range has to be checked after
    // reading.
    QTest::newRow("port above 65535") << linkFileBytes("COM2", 9600, 5, 6, "127.0.0.1", 70000, 7, 8, 1);
    QTest::newRow("text file") << QByteArray("[config]\nip=127.0.0.1\n");
}

void TestCommandSettings::badFileKeepsDefaults()
{
    QFETCH(QByteArray, bytes);
    TempProgramRoot root;
    QVERIFY(root.write(kFile, bytes));

    LogCapture log;
    // A damaged file is treated like a missing one as far as the result and the defaults go, but
    // it is logged, copied and reported as well.
    QVERIFY(!Commandlayer::setCommandLayerInit());
    expectDefaults();
    QVERIFY(!log.linesStartingWith("Commandlayer::loadCommandInfo ->").isEmpty());
    QCOMPARE(root.read(kFile), bytes); // the bad file is left for inspection
    // ... and kept beside itself before a save can replace it.
    const QStringList copies = QDir(root.filePath("AppInfo")).entryList({"AppLinkInfo.data.damaged-*"});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(root.read("AppInfo/" + copies.first()), bytes);
    const QList<SafeFile::DamagedFile> told = SafeFile::takeDamagedFiles();
    QCOMPARE(told.size(), 1);
    // Canonical paths are compared, so a relative path or a link in the temporary folder's path
    // makes no difference.
    QCOMPARE(QFileInfo(told.first().path).canonicalFilePath(), QFileInfo(root.filePath(kFile)).canonicalFilePath());
}

void TestCommandSettings::saveWithoutFolderFails()
{
    TempProgramRoot root;
    Commandlayer::setCommandLayerInit();
    LogCapture log;
    // Without the AppInfo folder the save must return false and log the reason, and it must not
    // create the folder on the way.
    QVERIFY(!Commandlayer::saveCommandInfo());
    QVERIFY(log.contains("Cannot open file for writing: "));
    QVERIFY(!QFileInfo::exists(root.filePath("AppInfo")));
}

QTEST_GUILESS_MAIN(TestCommandSettings)
#include "tst_commandsettings.moc"
