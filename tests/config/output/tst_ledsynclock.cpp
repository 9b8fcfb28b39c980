// The LED sync lock: the commands of its buttons and clock modes, and its 24-byte state file
// in the program folder (defaults, round trip, bounded values, short and foreign files).
#include "config/output/cfgledsynclock.h"
#include "model/safefile.h"
#include "link/commandlayer.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives the LED sync lock dialog through its widgets, found by object name, and checks what comes
// out: the command texts taken from the outgoing queue and the bytes of the state file. Each test
// builds its own dialog in a fresh program folder, so a state file has to be written before the
// dialog is constructed, since the constructor loads it. The exit button writes the file back.
// Tests of refused input also capture the log and the message boxes. The path is relative to the
// program folder.
const QString kFile = QStringLiteral("AppInfo/LedSyncLockInfo.data");

// lock line, delay, external sync, window mode, single trigger, row, field, rate, reserved
QByteArray fileBytes(bool h, qint32 delay, bool v, bool winF, bool shot, qint32 row, qint32 field,
                     qint32 rate, qint32 reserved)
{
    QByteArray b;
    // Appends the most significant byte first. The cast to unsigned keeps the shift well defined
    // for negative values: 12 becomes 00 00 00 0C and -3 becomes FF FF FF FD.
    auto word = [&b](qint32 x) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((quint32(x) >> shift) & 0xFF));
    };
    b.append(char(h));
    word(delay);
    b.append(char(v)).append(char(winF)).append(char(shot));
    word(row);
    word(field);
    word(rate);
    word(reserved);
    return b;
}

} // namespace

class TestLedSyncLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultsWrittenOnExit();
    void trimsSendTheirBoxes();
    void lockAndUnlockSendTheState();
    void clockModes();
    void sentUnlessTheLinkIsDown_data();
    void sentUnlessTheLinkIsDown();
    void fileRoundTrip();
    void valuesBounded();
    void badFilesRefused_data();
    void badFilesRefused();
    void escapeWritesNothing();
    void fileInProgramFolder();
    void trimsShowTheirWidestValue();

private:
    // The name must match the widget's object name and T its class or a base of it; otherwise
    // findChild returns null, and the callers use the result at once.
    template <typename T>
    static T *child(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QLatin1String(name));
    }
    // Replaced for each test, so a state file saved by one test is not loaded by the next.
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestLedSyncLock::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    // The tests write the state file straight into this folder, before a dialog has had a chance
    // to create it.
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("AppInfo"))));
    BuilderTable::openGate();
}

void TestLedSyncLock::cleanup()
{
    clearLinkCase();
    // Drops texts a test left in the queue, which would otherwise be counted by the next one.
    BuilderTable::takeOutgoing();
    m_root.reset();
}

void TestLedSyncLock::defaultsWrittenOnExit()
{
    CFGLEDSyncLock d;
    for (const char *name : {"FrameLockH", "FrameLockV", "FrameLockShot", "FrameLockWinF"})
        QVERIFY(!child<QCheckBox>(&d, name)->isChecked());
    QCOMPARE(child<QSpinBox>(&d, "FrameLocDelay")->value(), 1);
    QCOMPARE(child<QSpinBox>(&d, "spFieldTuning")->value(), 0);
    QVERIFY(child<QRadioButton>(&d, "rbClockMode1")->isChecked());
    child<QPushButton>(&d, "btnExit")->click();
    const QByteArray written = m_root->read(kFile);
    QCOMPARE(written.size(), 24);
    // Only the delay differs from zero: its word 00 00 00 01 follows the first flag byte.
    QCOMPARE(written, QByteArray::fromHex("000000000100000000000000000000000000000000000000"));
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
}

void TestLedSyncLock::trimsSendTheirBoxes()
{
    CFGLEDSyncLock d;
    child<QSpinBox>(&d, "spFieldTuning")->setValue(-5);
    child<QSpinBox>(&d, "spRowTrimming")->setValue(3);
    child<QSpinBox>(&d, "spReflashTuning")->setValue(-128);
    // Changing a box sends nothing by itself; the text goes out when the button beside it is
    // pressed.
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    child<QPushButton>(&d, "btnFieldTuning")->click();
    child<QPushButton>(&d, "btnRowTrimming")->click();
    child<QPushButton>(&d, "btnReflashTuning")->click();
    QCOMPARE(BuilderTable::takeOutgoing(),
             QList<QByteArray>({"<config,board,output,3dframe,field,-5>", "<config,board,output,3dframe,row,3>",
                                "<config,board,output,3dframe,rate,-128>"}));
    // The pressed value is also held in the dialog's state, not just sent.
    QCOMPARE(d.info().fieldTuning, -5);
}

void TestLedSyncLock::lockAndUnlockSendTheState()
{
    CFGLEDSyncLock d;
    child<QCheckBox>(&d, "FrameLockH")->setChecked(true);
    child<QCheckBox>(&d, "FrameLockWinF")->setChecked(true);
    child<QSpinBox>(&d, "FrameLocDelay")->setValue(7);
    child<QPushButton>(&d, "btnFrameLock")->click();
    child<QPushButton>(&d, "btnFrameUnlock")->click();
    // Order of the state: lock line, external sync, window mode, single trigger.
    QCOMPARE(BuilderTable::takeOutgoing(),
             QList<QByteArray>({"<config,board,output,3dframe,state,1,0,1,0>", "<config,board,output,3dframe,lock,7>",
                                "<config,board,output,3dframe,state,1,0,1,0>",
                                "<config,board,output,3dframe,unlock,7>"}));
}

void TestLedSyncLock::clockModes()
{
    CFGLEDSyncLock d;
    child<QRadioButton>(&d, "rbClockMode2")->click();
    child<QRadioButton>(&d, "rbClockMode1")->click();
    // Mode 1 is already chosen here, yet the click sends its text again: sending follows the
    // click, not a change of the choice.
    child<QRadioButton>(&d, "rbClockMode1")->click();
    const QByteArray mode1 = "<forward,01,000F,0F,FF,04,00,FF,53,0F,15,00,00,00,00,00,00,00>";
    QCOMPARE(BuilderTable::takeOutgoing(),
             QList<QByteArray>({"<forward,01,000F,0F,FF,04,00,FF,53,0F,15,01,00,00,00,00,00,00>", mode1, mode1}));
}

// With the chosen link down each button is refused once and nothing reaches the queue; a
// refused clock mode shows the mode before it again. In the demonstration and in centralised
// control each acts: its text goes to the gate, which forwards none in centralised control.
void TestLedSyncLock::sentUnlessTheLinkIsDown_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows) {
        for (const char *name : {"btnFrameLock", "btnFrameUnlock", "btnRowTrimming", "btnFieldTuning",
                                 "btnReflashTuning", "rbClockMode2"})
            QTest::addRow("%s, %s", name, l.name) << QByteArray(name) << l.link;
    }
}

void TestLedSyncLock::sentUnlessTheLinkIsDown()
{
    QFETCH(QByteArray, button);
    QFETCH(LinkCase, link);
    CFGLEDSyncLock d;
    setLinkCase(link);
    // Empties the queue after the dialog is built and the link is set, so what is found later
    // comes from the click alone.
    BuilderTable::takeOutgoing();
    MsgBoxAnswerer boxes(true);
    // The common base class finds both the push buttons and the radio button of the table.
    child<QAbstractButton>(&d, button.constData())->click();
    if (link != LinkCase::Down) {
        QCOMPARE(boxes.texts, QStringList());
        // The queue must be empty in centralised control and filled in the remaining cases, so one
        // comparison covers both.
        QCOMPARE(BuilderTable::takeOutgoing().isEmpty(), link == LinkCase::Centralised);
        QCOMPARE(child<QRadioButton>(&d, "rbClockMode2")->isChecked(), button == "rbClockMode2");
        return;
    }
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Communication disconnection")});
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    QVERIFY(child<QRadioButton>(&d, "rbClockMode1")->isChecked());
    QVERIFY(!child<QRadioButton>(&d, "rbClockMode2")->isChecked());
}

void TestLedSyncLock::fileRoundTrip()
{
    // A negative row, flags that are not all equal and a reserved word with four different bytes
    // make a lost sign, a swapped field or a changed byte order show up.
    const QByteArray bytes = fileBytes(true, 12, false, true, true, -3, 4, 100, 0x12345678);
    QVERIFY(m_root->write(kFile, bytes));
    {
        CFGLEDSyncLock d;
        QVERIFY(child<QCheckBox>(&d, "FrameLockH")->isChecked());
        QVERIFY(!child<QCheckBox>(&d, "FrameLockV")->isChecked());
        QVERIFY(child<QCheckBox>(&d, "FrameLockWinF")->isChecked());
        QVERIFY(child<QCheckBox>(&d, "FrameLockShot")->isChecked());
        QCOMPARE(child<QSpinBox>(&d, "FrameLocDelay")->value(), 12);
        QCOMPARE(child<QSpinBox>(&d, "spRowTrimming")->value(), -3);
        QCOMPARE(child<QSpinBox>(&d, "spReflashTuning")->value(), 100);
        child<QPushButton>(&d, "btnExit")->click();
    }
    // The reserved word goes back as it came.
    QCOMPARE(m_root->read(kFile), bytes);
}

void TestLedSyncLock::valuesBounded()
{
    // Delay 0 is below its minimum and becomes 1, row 500 is cut to 127 and field -500 is raised
    // to -128. The file has the right size and valid flags, so it is corrected rather than
    // refused.
    QVERIFY(m_root->write(kFile, fileBytes(false, 0, false, false, false, 500, -500, 0, 0)));
    // Has to exist before the dialog, because the message is logged while the constructor loads
    // the file.
    LogCapture log;
    CFGLEDSyncLock d;
    QVERIFY(log.contains(QStringLiteral("bounded")));
    QCOMPARE(d.info().frameLockDelay, 1);
    QCOMPARE(d.info().rowTrimming, 127);
    QCOMPARE(d.info().fieldTuning, -128);
    child<QPushButton>(&d, "btnFrameLock")->click();
    // The lock text is the second of the press, after the state. The bounded delay is sent, not
    // the 0 from the file.
    QCOMPARE(BuilderTable::takeOutgoing().value(1), QByteArray("<config,board,output,3dframe,lock,1>"));
}

void TestLedSyncLock::badFilesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Ten bytes end inside the row word, after a complete delay and all four flags, so a partial
    // load would show as a ticked box or a delay of 9.
    QTest::newRow("10 bytes") << fileBytes(true, 9, true, true, true, 1, 2, 3, 4).left(10);
    QTest::newRow("25 bytes") << fileBytes(true, 9, true, true, true, 1, 2, 3, 4) + QByteArray(1, 'x');
    QByteArray foreign = fileBytes(true, 9, true, true, true, 1, 2, 3, 4);
    // Byte 5 is the external sync flag; 0x41 is neither 0 nor 1, although the length is right.
    foreign[5] = char(0x41);
    QTest::newRow("foreign flag") << foreign;
    QTest::newRow("empty") << QByteArray();
}

void TestLedSyncLock::badFilesRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(m_root->write(kFile, bytes));
    LogCapture log;
    CFGLEDSyncLock d;
    QVERIFY(!log.linesStartingWith(QStringLiteral("CFGLEDSyncLock::loadLedSyncLockInfo ->")).isEmpty());
    // The values before the damage were good (lock line on, delay 9), but the whole file is
    // dropped for the defaults.
    QVERIFY(!child<QCheckBox>(&d, "FrameLockH")->isChecked());
    QCOMPARE(d.info().frameLockDelay, 1);
    QCOMPARE(d.info().rowTrimming, 0);
    // The damaged file is kept once beside the one the exit button writes, and noted for the
    // operator.
    const QFileInfo file(m_root->filePath(kFile));
    // Looked up before the exit button is pressed, so the copy must have been made while loading.
    const QStringList kept = file.dir().entryList({file.fileName() + QStringLiteral(".damaged*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith(file.fileName() + QStringLiteral(".damaged-")));
    // Cutting the plain file name off leaves the suffix, which is put behind the relative path to
    // read the copy.
    QCOMPARE(m_root->read(kFile + kept.first().mid(file.fileName().size())), bytes);
    const QList<SafeFile::DamagedFile> noted = SafeFile::takeDamagedFiles();
    QCOMPARE(noted.size(), 1);
    QCOMPARE(QFileInfo(noted.first().path).fileName(), file.fileName());
    child<QPushButton>(&d, "btnExit")->click();
    QCOMPARE(m_root->read(kFile).size(), 24);
}

void TestLedSyncLock::escapeWritesNothing()
{
    CFGLEDSyncLock d;
    d.show();
    // A changed value gives the dialog something to save, so a write on Escape would leave a file
    // behind.
    child<QSpinBox>(&d, "FrameLocDelay")->setValue(5);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(m_root->filePath(kFile)));
}

void TestLedSyncLock::fileInProgramFolder()
{
    QTemporaryDir elsewhere;
    // Moves the working directory away from the program folder, so a path resolved against it
    // would miss the expected place.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    {
        CFGLEDSyncLock d;
        child<QPushButton>(&d, "btnExit")->click();
    }
    QVERIFY(QFile::exists(m_root->filePath(kFile)));
    QVERIFY(!QFile::exists(elsewhere.filePath(kFile)));
    // Goes back before the temporary folder is removed at the end of the scope, so the process
    // does not stay in a deleted directory.
    QVERIFY(QDir::setCurrent(m_root->path()));
}

// -128 is shown whole: each trim box is at least as wide as its own size hint, which measures the
// widest value of its range.
void TestLedSyncLock::trimsShowTheirWidestValue()
{
    CFGLEDSyncLock d;
    d.show();
    // The layout gives the boxes their real widths once the window is shown; before that the
    // comparison would mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const char *name : {"spRowTrimming", "spFieldTuning", "spReflashTuning", "FrameLocDelay"}) {
        auto *box = child<QSpinBox>(&d, name);
        box->setValue(box->minimum());
        QVERIFY2(box->width() >= box->sizeHint().width(), name);
    }
}

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestLedSyncLock)
#include "tst_ledsynclock.moc"
