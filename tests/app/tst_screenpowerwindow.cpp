// The main window's side of the display units' power: the protocol file at start-up, its
// re-reading after the processor's "webscreenctrl" answer, the "Open" and "Shutdown" buttons
// and the per-screen dialog, with the commands read at the far end of a pty pair.
#include "app/appproject.h"
#include "display/cfgscreencontrol.h"
#include "display/screenpower.h"
#include "link/serialline.h"
#include "link/serialport.h"
#include "model/globals.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/windowfixture.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempprogramroot.h"

#include <QDomDocument>
#include <QPushButton>
#include <QSerialPort>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kFile = QStringLiteral("Document/ScreenCtrlInfo.xml");

// Wall 0 as a 2 x 2 wall whose units take one hexadecimal power command each on the pty.
void setPowerWall(const QString &port)
{
    // The wall is stored as 2 x 2 before its screen information is set up again, and its 4 screens
    // match the 4 entries in each command list below.
    WallInfo w = Globals::getWallInfo(0);
    w.columns = 2;
    w.rows = 2;
    Globals::setWallInfo(w, 0);
    Globals::setScreenInfoInit(0);
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.ctrlFlagA = false;
    s.ctrlFlagB = true;
    s.ctrlDelay = 250;
    // Each screen has its own bytes, so what the far end reads shows which screens were switched
    // and in what order. Both open lists are equal, as are both close lists, so the result does
    // not depend on which one is used.
    s.openCmd = s.openCmdB = QStringList{"01 11", "02 12", "03 13", "04 14"};
    s.closeCmd = s.closeCmdB = QStringList{"0a", "0b", "0c", "0d"};
    s.usePcPort = true;
    s.COM = port;
    s.BaudRate = 9600;
    Globals::setScreenCtrlInfo(s, 0);
}

} // namespace

// Each test builds the window itself through makeWindow(), because some must first prepare the
// protocol file that the window reads as it starts.
class TestScreenPowerWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartWritesTheDefaultFile();
    void unreadableFileKeptAndTold();
    void webScreenCtrlReadsTheFileAgain();
    void openAndShutdownRunTheWallSequence();
    void screenDialogSendsPerScreen();
    void powerNeedsTheScreenControlRight();

private:
    void makeWindow();

    // w and power are borrowed: the window belongs to driven, and power is a child found inside
    // it, so both are valid only as long as driven holds that window.
    QScopedPointer<TempProgramRoot> root;
    QScopedPointer<DrivenWindow> driven;
    Appproject *w = nullptr;
    ScreenPower *power = nullptr;
};

void TestScreenPowerWindow::init()
{
    // Closing the window in cleanup() would otherwise ask the application to quit, with further
    // tests still to run.
    QApplication::setQuitOnLastWindowClosed(false);
    root.reset(new TempProgramRoot);
}

void TestScreenPowerWindow::cleanup()
{
    // w is still null if a test stopped before makeWindow(). The window goes before root, so its
    // program folder outlives it.
    if (w)
        w->close();
    driven.reset();
    w = nullptr;
    power = nullptr;
    root.reset();
}

void TestScreenPowerWindow::makeWindow()
{
    driven.reset(new DrivenWindow(QStringLiteral("login=super:Kelpa472")));
    w = driven->window.get();
    power = w->findChild<ScreenPower *>();
    QVERIFY(power);
}

void TestScreenPowerWindow::firstStartWritesTheDefaultFile()
{
    // With no file beforehand, the one read below can only come from the window's start.
    QVERIFY(!QFile::exists(root->filePath(kFile)));
    makeWindow();
    QDomDocument doc;
    QVERIFY(doc.setContent(root->read(kFile)));
    QCOMPARE(doc.documentElement().tagName(), QString("file"));
    QCOMPARE(doc.elementsByTagName("factory").size(), 17);
    QCOMPARE(doc.elementsByTagName("ScreenCtrlDirect").size(), 1);
}

void TestScreenPowerWindow::unreadableFileKeptAndTold()
{
    QDir().mkpath(root->filePath("Document"));
    // Neither element is closed, so this is not well-formed XML and cannot be parsed.
    QVERIFY(root->write(kFile, "<file><ScreenFactory>"));
    // The watch has to exist before the window, since the notice comes up while the window is
    // being made.
    DialogWatch watch;
    makeWindow();
    QCOMPARE(root->read(kFile + ".damaged"), QByteArray("<file><ScreenFactory>"));
    QCOMPARE(watch.count(".damaged"), 1);
    QDomDocument doc;
    QVERIFY(doc.setContent(root->read(kFile)));
}

void TestScreenPowerWindow::webScreenCtrlReadsTheFileAgain()
{
    makeWindow();
    // The file changes on disk between the start and the processor's answer.
    QByteArray bytes = root->read(kFile);
    // QByteArray::replace does nothing when it finds no match, so the command is looked for first.
    // Only the opencmd elements change; the same bytes in closecmd stay, which is why closeCmdB is
    // still d5eeb01001a8 below.
    QVERIFY(bytes.contains("d5eeb01001a8"));
    bytes.replace("<opencmd>d5eeb01001a8</opencmd>", "<opencmd>d5eeb0100999</opencmd>");
    QVERIFY(root->write(kFile, bytes));

    w->slotsCcsmRecvStrMsg(QStringLiteral("<webscreenctrl,1,2,9600,COM1>"));
    const ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    QCOMPARE(s.protocolIndex, 2);
    QVERIFY(s.usePcPort);
    QCOMPARE(s.BaudRate, 9600);
    QCOMPARE(s.openCmd, QStringList{"d5eeb0100999"});
    QCOMPARE(s.openCmdB, QStringList{"d5eeb0100999"});
    QCOMPARE(s.closeCmdB, QStringList{"d5eeb01001a8"});
    QVERIFY(s.ctrlFlagA);
    QCOMPARE(Globals::protocolNameList.size(), 18);
}

void TestScreenPowerWindow::openAndShutdownRunTheWallSequence()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QSerialPort far;
    QVERIFY(SerialLine::open(far, pty.endB(), 9600));
    makeWindow();
    setPowerWall(pty.endA());

    w->findChild<QToolButton *>("btnSpliceOpen")->click();
    QVERIFY(power->sequenceTimer()->isActive());
    QCOMPARE(power->sequenceTimer()->interval(), 250);
    // The test takes the timer's steps itself instead of waiting 250 ms for each. One step sends
    // one screen's command, so the fourth ends the sequence and stops the timer.
    for (int i = 0; i < 4; ++i)
        w->sendIntervalTimer();
    QVERIFY(!power->sequenceTimer()->isActive());
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("0111021203130414"));

    w->findChild<QToolButton *>("btnSpliceClose")->click();
    for (int i = 0; i < 4; ++i)
        w->sendIntervalTimer();
    QCOMPARE(PtyPair::read(far, 4), QByteArray::fromHex("0a0b0c0d"));

    // The port stays open after a sequence and is closed by idle checks; kIdleTicks of them with
    // nothing sent in between must be enough.
    for (int i = 0; i < ScreenPower::kIdleTicks; ++i)
        w->checkSerialState();
    QVERIFY(!power->port()->isOpen());
}

void TestScreenPowerWindow::screenDialogSendsPerScreen()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QSerialPort far;
    QVERIFY(SerialLine::open(far, pty.endB(), 9600));
    makeWindow();
    setPowerWall(pty.endA());

    w->launcherRun = [](QDialog *d) {
        auto *dialog = qobject_cast<CFGScreenControl *>(d);
        if (!dialog)
            return 0;
        auto *t = dialog->findChild<QTableWidget *>("tviewScreen");
        // Each screen takes two table columns, with its check box in the first: row 1, column 2 is
        // screen 1 * 2 + 2 / 2 + 1 = 4.
        t->item(0, 2)->setCheckState(Qt::Checked); // screen 2
        t->item(1, 2)->setCheckState(Qt::Checked); // screen 4
        dialog->findChild<QPushButton *>("pbtnScnOpen")->click();
        // The ticks outlast the first button, so off reaches the same two screens: 0212 and 0414,
        // then 0b and 0d, 6 bytes in all.
        dialog->findChild<QPushButton *>("pbtnScnClose")->click();
        return 0;
    };
    w->findChild<QToolButton *>("btnScnOpenClose")->click();
    QCOMPARE(PtyPair::read(far, 6), QByteArray::fromHex("021204140b0d"));
}

void TestScreenPowerWindow::powerNeedsTheScreenControlRight()
{
    makeWindow();
    setPowerWall(QStringLiteral("/nonexistent"));
    Permission user = Globals::getCurrentUser();
    // The right is withdrawn after the window is built, so it has to be checked at each click.
    user.machine.SpliceCtrl = false;
    Globals::setCurrentUser(user);
    DialogWatch watch;
    bool ran = false;
    w->launcherRun = [&ran](QDialog *) {
        ran = true;
        return 0;
    };
    for (const char *b : {"btnSpliceOpen", "btnSpliceClose", "btnScnOpenClose"})
        w->findChild<QToolButton *>(b)->click();
    QVERIFY(!power->sequenceTimer()->isActive());
    QVERIFY(!ran);
    // One refusal for each of the three buttons.
    QCOMPARE(watch.count("I'm sorry you do not have the function of operating authority!"), 3);
}

QTEST_MAIN(TestScreenPowerWindow)
#include "tst_screenpowerwindow.moc"
