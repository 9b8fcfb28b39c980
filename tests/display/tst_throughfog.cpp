// The display units' serial remote and its keypad: the frames at the far end of a pty pair,
// the unit table, and a connect that fails.
#include "display/cfgcommonfunction.h"
#include "display/cfgthroughfog.h"
#include "link/serialline.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "model/rights.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/childwidget.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempprogramroot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Rewrites the screen list of wall 0 with `count` default-built entries and makes that wall the
// current one. The remote builds its unit table from this list, so a test that needs another count
// than the 4 of init() calls this before it creates the dialog.
void setScreens(int count)
{
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(0);
    w.screenList.clear();
    for (int i = 0; i < count; ++i)
        w.screenList << ScreenInfo{};
    // `w` is a local copy, so the new list takes effect only once it is written back.
    Globals::setWallInfo(w, 0);
    Globals::currSWallIndex = 0;
}

// A button and the frame (in hex) its click sends.
struct ButtonFrame
{
    // The object name of the button: the tests find the widget by it, so its spelling must match
    // the form's exactly.
    const char *button;
    // Sixteen hex digits, that is eight bytes.
    const char *hex;
};

// Fills the two columns that fixedFrames() and keypad() fetch by name. The button name is also the
// row's label, so a failing row tells which button sent the wrong bytes.
void addFrameRows(std::initializer_list<ButtonFrame> rows)
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("frame");
    for (const ButtonFrame &r : rows)
        QTest::newRow(r.button) << QString(r.button) << QByteArray::fromHex(r.hex);
}

} // namespace

class TestThroughFog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init() and cleanup() around every data row as well, so each row gets its own pty
    // pair, program root and screen list.
    void init();
    void cleanup();
    void fixedFrames_data();
    void fixedFrames();
    void unitSelection();
    void unitTableOfThree();
    void unit300IsOneByte();
    void noScreensStillSelectAll();
    void screenCountChangesWhileOpen_data();
    void screenCountChangesWhileOpen();
    void answersAreDropped();
    void failedOpenIsNotConnected();
    void connectRemembersTheLine();
    void keypad_data();
    void keypad();
    void keypadStrength();
    void keypadThroughTheRemote();
    void keypadRefusedWithoutTheRight();
    void nothingReachesTheUnitsBeforeConnection();
    void lostPortIsTold();
    void returnInTheStrengthBoxSendsOnlyTheStrength();

private:
    // Connects `d` to end A of the pair. The same button also disconnects, so call this only while
    // the port is closed.
    void connectRemote(CFGThroughFog &d);
    // The keypad opened from a connected remote with every unit selected; `operate` works it,
    // then it is left through its exit button.
    void runKeypad(const std::function<void(CFGCommonFunction *)> &operate);

    // The program folder of the running test; the remote's settings land below it in
    // Document/config.ini.
    QScopedPointer<TempProgramRoot> root;
    // Owned by the fixture: made in init(), deleted in cleanup().
    PtyPair *pty = nullptr;
    // End B of the pair, in the place of the display units: the tests read from it what the remote
    // sends and write to it what the units would answer.
    QSerialPort far;
};

// Builds the surroundings a dialog needs before a test constructs one: an empty program root, four
// screens, a running pty pair with its far end open, and a port list that names end A alone.
void TestThroughFog::init()
{
    // The old root is destroyed before the new one is built; the second line by itself would
    // construct the new root while the old one still lives.
    root.reset();
    root.reset(new TempProgramRoot);
    QDir().mkpath(root->filePath("Document"));
    setScreens(4);
    pty = new PtyPair;
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    QVERIFY(SerialLine::open(far, pty->endB(), 9600));
    const QString end = pty->endA();
    // The lambda holds its own copy of the name, not the pair, so it does not depend on the
    // lifetime of `pty`.
    SerialPortList::setLister([end] { return QStringList{end}; });
}

// Undoes init(): the port list is handed back first, then the far end is closed before the pair it
// belongs to is deleted.
void TestThroughFog::cleanup()
{
    SerialPortList::setLister({});
    far.close();
    delete pty;
    pty = nullptr;
}

void TestThroughFog::connectRemote(CFGThroughFog &d)
{
    child<QComboBox>(d, "cmbSerialPort")->setCurrentText(pty->endA());
    child<QPushButton>(d, "pushPower")->click();
    QVERIFY(d.portOpen());
    QCOMPARE(child<QPushButton>(d, "pushPower")->text(), QString("Disconnect"));
}

// Opens the keypad as an operator would, through pushFun, which needs the user's right, an open
// port and a selected unit. Both dialogs are gone when this returns; the caller then reads the
// keypad's frames from `far`.
void TestThroughFog::runKeypad(const std::function<void(CFGCommonFunction *)> &operate)
{
    Permission user = Globals::getCurrentUser();
    user.software.SoftFunction = true;
    Globals::setCurrentUser(user);
    CFGThroughFog d;
    connectRemote(d);
    child<QPushButton>(d, "pushAllChoose")->click();
    // Takes the selection frame off the line, so that the caller's first read starts with what the
    // keypad sent.
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
    bool ran = false;
    // The click on pushFun returns only after the keypad is left, so the work on it is queued
    // beforehand and runs inside the keypad's own event loop. Capturing by reference is fine
    // because these locals outlive that loop.
    QTimer::singleShot(0, [&] {
        auto *k = qobject_cast<CFGCommonFunction *>(QApplication::activeModalWidget());
        QVERIFY(k);
        operate(k);
        // Set only after the cast and `operate` went through, so the check after the click also
        // notices a keypad that never opened.
        ran = true;
        k->findChild<QPushButton *>("btnExit")->click();
    });
    child<QPushButton>(d, "pushFun")->click();
    QVERIFY(ran);
}

void TestThroughFog::fixedFrames_data()
{
    // Every frame is eight bytes, starts with 80 and is filled up with ff. The rows for
    // pushAllChoose and pushAllCancel press the selection buttons a second time, after the test
    // itself has already selected all units.
    addFrameRows({
        {"pushScrennOff", "807440ffffffffff"},       {"pushSceeenOn", "80743fffffffffff"},
        {"pushThroughFogPower", "807461ffffffffff"}, {"pushLowLightPower", "807460ffffffffff"},
        {"pushThermostatOn", "807476ffffffffff"},    {"pushThermostatOff", "807477ffffffffff"},
        {"pushTemDisPower", "807475ffffffffff"},     {"pushSS", "8089752101ffffff"},
        {"pushMenu", "8089732301ffffff"},            {"pushOk", "8089963301ffffff"},
        {"pushQuit", "8089b83301ffffff"},            {"pushUp", "8089633301ffffff"},
        {"pushDown", "8089831301ffffff"},            {"pushLift", "8089722401ffffff"},
        {"pushRight", "8089742201ffffff"},           {"pushAllChoose", "80741bffffffffff"},
        {"pushAllCancel", "80741cffffffffff"},
    });
}

// A connected remote with no unit selected keeps its function buttons disabled; selecting all
// enables them. The selection frame is read off first, so the second read sees only the frame of
// the button under test.
void TestThroughFog::fixedFrames()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, frame);
    CFGThroughFog d;
    connectRemote(d);
    for (QPushButton *b : d.functionButtons())
        QVERIFY(!b->isEnabled());
    child<QPushButton>(d, "pushAllChoose")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
    for (QPushButton *b : d.functionButtons())
        QVERIFY(b->isEnabled());
    d.findChild<QPushButton *>(button)->click();
    QCOMPARE(PtyPair::read(far, 8), frame);
}

// The table shows two units per row, each as a box and a name: unit u sits in row (u - 1) / 2,
// with its box in column 0 or 2 and its name right of it. Selecting a unit sends 80 74 19 and its
// number, deselecting sends 1a instead of 19, and the function buttons follow whether a unit is
// ticked.
void TestThroughFog::unitSelection()
{
    CFGThroughFog d;
    connectRemote(d);
    auto *t = child<QTableWidget>(d, "twScreenList");
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QString("Srceen_ID"));
    QCOMPARE(t->item(0, 3)->text(), QString("Srceen_2"));
    // Emitting the signal alone does not make Qt toggle a box, so the tick checked next comes from
    // the dialog's own handler.
    emit t->cellClicked(0, 3); // unit 2's name
    QCOMPARE(t->item(0, 2)->checkState(), Qt::Checked);
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741902ffffffff"));
    QVERIFY(child<QPushButton>(d, "pushFun")->isEnabled());
    emit t->cellClicked(0, 3);
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741a02ffffffff"));
    QVERIFY(!child<QPushButton>(d, "pushFun")->isEnabled());

    // A click beside the box sends the frame of its state again.
    t->item(1, 0)->setCheckState(Qt::Checked);
    // Row 1, column 0 is the box of unit 1 * 2 + 1 = 3. Here the handler takes the state as it
    // finds it and does not flip it, unlike a click on the name.
    emit t->cellClicked(1, 0);
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741903ffffffff"));
    QVERIFY(child<QPushButton>(d, "pushFun")->isEnabled());
}

// Three units need two rows, and the right half of the last row stays without a unit.
void TestThroughFog::unitTableOfThree()
{
    setScreens(3);
    CFGThroughFog d;
    connectRemote(d);
    auto *t = child<QTableWidget>(d, "twScreenList");
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(1, 1)->text(), QString("Srceen_3"));
    // Columns 2 and 3 of row 1 would be unit 4, which does not exist, so these two clicks send
    // nothing.
    emit t->cellClicked(1, 2);
    emit t->cellClicked(1, 3);
    emit t->cellClicked(1, 1);
    // Asks for one byte more than a frame: the three clicks together must yield the eight bytes of
    // unit 3 and no more within the wait.
    QCOMPARE(PtyPair::read(far, 9, 500), QByteArray::fromHex("80741903ffffffff"));
}

// The unit number travels in a single byte. Row 149, column 3 is unit 149 * 2 + 2 = 300, which is
// 0x12c, and the frame carries its low byte 2c.
void TestThroughFog::unit300IsOneByte()
{
    setScreens(300);
    CFGThroughFog d;
    connectRemote(d);
    emit child<QTableWidget>(d, "twScreenList")->cellClicked(149, 3);
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("8074192cffffffff"));
}

// Selecting all does not depend on the table having rows: with no screens the frame is still sent
// and the function buttons come on.
void TestThroughFog::noScreensStillSelectAll()
{
    setScreens(0);
    CFGThroughFog d;
    connectRemote(d);
    QCOMPARE(child<QTableWidget>(d, "twScreenList")->rowCount(), 0);
    child<QPushButton>(d, "pushAllChoose")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
    QVERIFY(child<QPushButton>(d, "pushSS")->isEnabled());
}

void TestThroughFog::screenCountChangesWhileOpen_data()
{
    // `before` is the count when the dialog is built, `after` the count set while it is open.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("more screens") << 2 << 4;
    QTest::newRow("fewer screens") << 4 << 1;
    QTest::newRow("none left") << 3 << 0;
}

// The processor may report another screen count while the remote is open: the table and the
// frames stay those of the units shown, and nothing reads past the table.
void TestThroughFog::screenCountChangesWhileOpen()
{
    QFETCH(int, before);
    QFETCH(int, after);
    setScreens(before);
    CFGThroughFog d;
    connectRemote(d);
    auto *t = child<QTableWidget>(d, "twScreenList");
    setScreens(after);
    child<QPushButton>(d, "pushAllChoose")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
    // `u` counts from 0 here: u = 3 is unit 4, with its box in row 1, column 2. The loop runs to
    // `before`, since the table keeps the units it was opened with.
    for (int u = 0; u < before; ++u)
        QCOMPARE(t->item(u / 2, (u % 2) * 2)->checkState(), Qt::Checked);
    emit t->cellClicked(0, 1); // unit 1's name: unticked now
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741a01ffffffff"));
    // Outside the table in each row of the data: before = 2 gives row 2 of a one-row table, before
    // = 4 gives row 3 of two rows. The next read finds the frame of pushAllCancel first, which
    // proves that this click sent nothing.
    emit t->cellClicked(before / 2 + 1, 1); // past the table
    child<QPushButton>(d, "pushAllCancel")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741cffffffffff"));
    QVERIFY(!child<QPushButton>(d, "pushSS")->isEnabled());
}

// What the units send back is taken off the port and dropped: it does not pile up.
void TestThroughFog::answersAreDropped()
{
    CFGThroughFog d;
    connectRemote(d);
    auto *port = d.findChild<QSerialPort *>();
    QVERIFY(port);
    // The dialog reads when the port tells of bytes; a receiver connected after it sees them gone.
    QSignalSpy arrived(port, &QSerialPort::readyRead);
    far.write(QByteArray(4096, 'x'));
    QVERIFY(far.waitForBytesWritten(FactWait::bound(1000)));
    QTRY_VERIFY(!arrived.isEmpty());
    // The bytes were read by the dialog, not by the test, which never reads from `port`.
    QCOMPARE(port->bytesAvailable(), qint64(0));
    // The remote must still send normally after the flood.
    child<QPushButton>(d, "pushAllChoose")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
}

void TestThroughFog::failedOpenIsNotConnected()
{
    CFGThroughFog d;
    child<QComboBox>(d, "cmbSerialPort")->setCurrentText(root->filePath("no-such-port"));
    // Must exist before the click, because the message box appears during it.
    MsgBoxAnswerer answer(false);
    child<QPushButton>(d, "pushPower")->click();
    QVERIFY(!d.portOpen());
    QCOMPARE(child<QPushButton>(d, "pushPower")->text(), QString("Connection"));
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY(answer.texts.first().contains("no-such-port"));
    // Frames of a closed port go nowhere.
    child<QPushButton>(d, "pushAllChoose")->click();
    // Waits for a single byte, so even a part of a frame would fail the test.
    QCOMPARE(PtyPair::read(far, 1, 200), QByteArray());
}

void TestThroughFog::connectRemembersTheLine()
{
    {
        // The first dialog lives in its own block, so it is gone before the file is read and
        // before the second one is built.
        CFGThroughFog d;
        child<QComboBox>(d, "cmbSerialBaud")->setCurrentText("57600");
        connectRemote(d);
        child<QPushButton>(d, "pushPower")->click();
        QVERIFY(!d.portOpen());
        QCOMPARE(child<QPushButton>(d, "pushPower")->text(), QString("Connection"));
    }
    QSettings s(root->filePath("Document/config.ini"), QSettings::IniFormat);
    QCOMPARE(s.value(CFGThroughFog::kPortKey).toString(), pty->endA());
    QCOMPARE(s.value(CFGThroughFog::kBaudKey).toString(), QString("57600"));
    // Nothing is chosen in this dialog: the values it shows are the ones it starts with.
    CFGThroughFog again;
    QCOMPARE(child<QComboBox>(again, "cmbSerialBaud")->currentText(), QString("57600"));
    QCOMPARE(child<QComboBox>(again, "cmbSerialPort")->currentText(), pty->endA());
}

// The third byte says which function is meant. The frames with 65 and 66 also carry a setting from
// 00 to 03 in the fourth byte; in the other rows that byte is ff.
void TestThroughFog::keypad_data()
{
    addFrameRows({
        {"pushBrightnessAdd", "807410ffffffffff"},   {"pushBrightnessLess", "807411ffffffffff"},
        {"pushContrastAdd", "807412ffffffffff"},     {"pushContrastLess", "807413ffffffffff"},
        {"pushLocationAuto", "807420ffffffffff"},    {"pushWbAuto", "807421ffffffffff"},
        {"pushRgainAdd", "807426ffffffffff"},        {"pushRgainLess", "807427ffffffffff"},
        {"pushGGainAdd", "807428ffffffffff"},        {"pushGgainLess", "807429ffffffffff"},
        {"pushBgainAdd", "80742affffffffff"},        {"pushBgainLess", "80742bffffffffff"},
        {"pushRoffsetAdd", "80742dffffffffff"},      {"pushRoffsetLess", "80742effffffffff"},
        {"pushGoffsetAdd", "80742fffffffffff"},      {"pushGoffsetLess", "807430ffffffffff"},
        {"pushBoffsetAdd", "807431ffffffffff"},      {"pushBoffsetLess", "807432ffffffffff"},
        {"pushMocoOff", "80746500ffffffff"},         {"pushMocoOn", "80746501ffffffff"},
        {"pushDemonLift", "80746502ffffffff"},       {"pushDomonIn", "80746503ffffffff"},
        {"pushMocointenOff", "80746600ffffffff"},    {"pushMocointenWeak", "80746601ffffffff"},
        {"pushMocointenIn", "80746602ffffffff"},     {"pushMocointenStrong", "80746603ffffffff"},
        {"pushDemonPower", "807462ffffffffff"},      {"pushAutointePower", "807463ffffffffff"},
    });
}

// Works the keypad by itself, without remote or port: it hands its frames out through the sendcmd
// signal, and one click must emit exactly one.
void TestThroughFog::keypad()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, frame);
    CFGCommonFunction k;
    QSignalSpy sent(&k, &CFGCommonFunction::sendcmd);
    k.findChild<QPushButton *>(button)->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toByteArray(), frame);
}

// Spin box and slider show the same strength and move each other, yet a change on either side must
// send one frame only. The value travels in the fourth byte of 80 74 64.
void TestThroughFog::keypadStrength()
{
    CFGCommonFunction k;
    QSignalSpy sent(&k, &CFGCommonFunction::sendcmd);
    auto *spin = child<QSpinBox>(k, "spinBox");
    auto *slider = child<QSlider>(k, "horizontalSlider");
    // The start value 50 is set without a frame being sent.
    QCOMPARE(spin->value(), 50);
    QCOMPARE(slider->value(), 50);
    QCOMPARE(sent.count(), 0);
    spin->stepUp();
    spin->stepUp();
    QCOMPARE(slider->value(), 52);
    slider->setValue(100);
    spin->setValue(0);
    // Four changes, four frames: 51 is 33, 52 is 34, 100 is 64 and 0 is 00 in hex. If the widget
    // that merely follows sent its value too, the count would be higher.
    QCOMPARE(sent.count(), 4);
    QCOMPARE(sent.at(0).first().toByteArray(), QByteArray::fromHex("80746433ffffffff"));
    QCOMPARE(sent.at(1).first().toByteArray(), QByteArray::fromHex("80746434ffffffff"));
    QCOMPARE(sent.at(2).first().toByteArray(), QByteArray::fromHex("80746464ffffffff"));
    QCOMPARE(sent.at(3).first().toByteArray(), QByteArray::fromHex("80746400ffffffff"));
}

// Checks the way from the keypad's signal to the port: 100 arrives at the far end as 64.
void TestThroughFog::keypadThroughTheRemote()
{
    runKeypad([](CFGCommonFunction *k) { k->findChild<QSpinBox *>("spinBox")->setValue(100); });
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80746464ffffffff"));
}

void TestThroughFog::keypadRefusedWithoutTheRight()
{
    Permission user = Globals::getCurrentUser();
    user.software.SoftFunction = false;
    Globals::setCurrentUser(user);
    CFGThroughFog d;
    connectRemote(d);
    // pushFun is disabled until a unit is selected, so without this click the refusal would never
    // be reached.
    child<QPushButton>(d, "pushAllChoose")->click();
    QString title;
    // As in runKeypad(), the box blocks the click on pushFun, so the callback has to be queued
    // first and has to close the box. The title is kept for the comparison after the click.
    QTimer::singleShot(0, [&title] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        title = box->windowTitle();
        QVERIFY(!qobject_cast<CFGCommonFunction *>(box));
        box->close();
    });
    child<QPushButton>(d, "pushFun")->click();
    QCOMPARE(title, QString("Primit"));
}

// Before "Connection" nothing that would write to the units can be pressed; after it the
// buttons work, and a disconnect takes them away again with the selection kept.
void TestThroughFog::nothingReachesTheUnitsBeforeConnection()
{
    CFGThroughFog d;
    auto *selectAll = child<QPushButton>(d, "pushAllChoose");
    auto *open = child<QPushButton>(d, "pushSceeenOn");
    // These widgets need only the connection; the function buttons need the connection and a
    // selected unit.
    const QList<QWidget *> selection = {selectAll, child<QPushButton>(d, "pushAllCancel"),
                                        child<QTableWidget>(d, "twScreenList")};
    for (QWidget *w : selection)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // click() on a disabled button does nothing, so both clicks must leave the line silent.
    selectAll->click();
    open->click();
    for (QPushButton *b : d.functionButtons())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(PtyPair::read(far, 1, 200), QByteArray());

    connectRemote(d);
    for (QWidget *w : selection)
        QVERIFY(w->isEnabled());
    QVERIFY(!open->isEnabled());
    selectAll->click();
    QVERIFY(open->isEnabled());
    open->click();
    // Both frames in one read, which also fixes their order: the selection first, then
    // pushSceeenOn.
    QCOMPARE(PtyPair::read(far, 16), QByteArray::fromHex("80741bffffffffff80743fffffffffff"));

    child<QPushButton>(d, "pushPower")->click();
    QVERIFY(!d.portOpen());
    for (QWidget *w : selection)
        QVERIFY(!w->isEnabled());
    for (QPushButton *b : d.functionButtons())
        QVERIFY(!b->isEnabled());

    connectRemote(d);
    // No unit was selected again after the reconnect, so the button is enabled only because the
    // selection was kept.
    QVERIFY(open->isEnabled());
}

// The port goes away under the dialog (its peer ends): the operator is told and the buttons
// wait for a new connect.
void TestThroughFog::lostPortIsTold()
{
    CFGThroughFog d;
    connectRemote(d);
    child<QPushButton>(d, "pushAllChoose")->click();
    QCOMPARE(PtyPair::read(far, 8), QByteArray::fromHex("80741bffffffffff"));
    // In place before the peer ends, since the message can come as soon as the event loop runs.
    MsgBoxAnswerer answer(false);
    far.close();
    pty->stop();
    // The loss is noticed in the event loop, which the QTRY macros keep running while they wait.
    QTRY_VERIFY(!d.portOpen());
    QTRY_COMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.first().contains(pty->endA()), qPrintable(answer.texts.first()));
    QCOMPARE(child<QPushButton>(d, "pushPower")->text(), QString("Connection"));
    for (QPushButton *b : d.functionButtons())
        QVERIFY(!b->isEnabled());
    QVERIFY(!child<QPushButton>(d, "pushAllChoose")->isEnabled());
}

// Return in the strength box takes the typed value and presses no button of the keypad.
void TestThroughFog::returnInTheStrengthBoxSendsOnlyTheStrength()
{
    runKeypad([](CFGCommonFunction *k) {
        auto *spin = k->findChild<QSpinBox *>("spinBox");
        spin->setFocus();
        // The typed digits must replace the 50 in the box, not be added to it.
        spin->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(spin, "30");
        QTest::keyClick(spin, Qt::Key_Return);
    });
    // The number of frames is left open, because the box may report the 3 on the way to 30. So
    // whatever arrives in the wait is read and checked in steps of eight bytes.
    const QByteArray sent = PtyPair::read(far, 64, 500);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.size() % 8, 0);
    // Only the strength frame starts with 80 74 64; a keypad button pressed by Return would show
    // up here with another third byte.
    for (int at = 0; at < sent.size(); at += 8)
        QVERIFY2(sent.mid(at, 3) == QByteArray::fromHex("807464"), sent.toHex(' ').constData());
    // The last frame must hold the full value: 30 is 1e.
    QCOMPARE(sent.right(8), QByteArray::fromHex("8074641effffffff"));
}

// The dialogs are widgets, so the test needs the QApplication this macro creates.
QTEST_MAIN(TestThroughFog)
#include "tst_throughfog.moc"
