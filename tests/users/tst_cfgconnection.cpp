/*
 * Drives CFGConnection through its widgets against simulated processors and checks what it shows,
 * stores and sends. A test first builds a LinkDialogFixture, then the dialog, whose constructor
 * already starts a LAN search and reads the stored settings; anything the dialog should start from
 * must therefore be stored before it is built. Answers to modal boxes are queued before the click
 * that opens them, because the click does not return until the box is closed. Results are then
 * read from the widgets, from the settings and link state in Commandlayer, and from the frames the
 * fixture collected.
 */
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "link/linkreach.h"
#include "tests/users/linkdialogfixture.h"
#include "users/cfgconnection.h"

namespace {

// The expected messages are the source texts, since no translator is installed in these tests;
// rewording one in the dialog means changing it here too.
const QString kFailed =
    QStringLiteral("Connection failed, please check device status and network communication!");
const QString kInvalid = QStringLiteral("Please enter a valid IP address!");
const QString kDone = QStringLiteral("Successfully modified!");
const QString kReconnect = QStringLiteral("Parameters changed successfully, reconnect the machine!!!");

// Lists the search results as "text|objectName", one entry per table row. Both halves are compared
// because a result button carries its address twice, as its caption and as its object name. A row
// whose cell is not a button yields "?", so it shows up in a comparison instead of being skipped.
QStringList foundRows(CFGConnection &dialog)
{
    auto *table = child<QTableWidget>(&dialog, "tableWidgetIPlist");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        auto *button = qobject_cast<QPushButton *>(table->cellWidget(r, 0));
        rows << (button ? button->text() + "|" + button->objectName() : QString("?"));
    }
    return rows;
}

QString text(CFGConnection &dialog, const char *field)
{
    return child<QLineEdit>(&dialog, field)->text();
}

void click(CFGConnection &dialog, const char *button)
{
    child<QPushButton>(&dialog, button)->click();
}

} // namespace

// Each slot builds its own fixture and dialog, so the cases do not build on one another and can be
// run singly. The groups below follow the dialog: LAN search, initial form values, processor
// settings, the client's own link settings, and the network card.
class TestCFGConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstSearchAtConstruction();
    void answersFillTableAndProcessorAddress();
    void repeatedAndForeignAnswersAreDropped();
    void answerNeverReplacesOperatorEdits();
    void foundButtonSetsLinkAddress();
    void searchButtonStartsAFreshList();
    void searchEndsWhenSendsFail();

    void formStartsFromStoredSettings();
    void unlistedSerialValuesFallBack();
    void gatewayFollowsProcessorAddress_data();
    void gatewayFollowsProcessorAddress();

    void processorAddressNeedsLink();
    void processorAddressSentAndTakenAsLinkAddress();
    void processorAddressesAreChecked_data();
    void processorAddressesAreChecked();
    void controllerBaud_data();
    void controllerBaud();
    void controllerBaudNeedsLink();
    void noBaudChosen();

    void serialSettingsApplied();
    void serialSettingsCancelled();
    void networkSettingsApplied();
    void networkAddressIsChecked_data();
    void networkAddressIsChecked();

    void cardChoice();
    void cardChoiceCancelled();
    void noCardToChoose();
    void storedCardPreselected();
    void baudShowsFastestAtEveryShow();
};

void TestCFGConnection::firstSearchAtConstruction()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    // The datagrams arrive through the event loop, so the count is polled; a plain QCOMPARE
    // straight after construction could run before they are read.
    QTRY_COMPARE(f.broadcast.received.size(), 1);
    QTRY_COMPARE(f.multicast.received.size(), 1);
    QCOMPARE(f.broadcast.received.first(), QByteArray("SEARCHMX;"));
    QCOMPARE(f.multicast.received.first(), QByteArray("SEARCHMX;"));
    QCOMPARE(f.guard.violations, QStringList());
    // With nobody answering yet, the list must hold no row at all.
    QCOMPARE(foundRows(dialog), QStringList());
}

void TestCFGConnection::answersFillTableAndProcessorAddress()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    // The simulated devices can answer only once a search has reached them, so the test waits
    // until the fixture knows a search port.
    QTRY_VERIFY(f.searchPort() != 0);
    // B answers first, then A: B stays the processor whose settings are offered.
    QVERIFY(f.deviceSends("127.0.0.3", LinkDialogFixture::answerOf("127.0.0.3")));
    // Waiting for the first row before the second device sends fixes the order of arrival, on
    // which the address check below depends.
    QTRY_COMPARE(foundRows(dialog).size(), 1);
    QVERIFY(f.deviceSends("127.0.0.2", LinkDialogFixture::answerOf("127.0.0.2")));
    QTRY_COMPARE(foundRows(dialog),
                 QStringList({"127.0.0.3|127.0.0.3", "127.0.0.2|127.0.0.2"}));
    QCOMPARE(text(dialog, "lineEditIP"), QString("127.0.0.3"));
    QCOMPARE(text(dialog, "lineEditGate"), QString("127.0.0.1"));
    QCOMPARE(f.guard.violations, QStringList());
}

void TestCFGConnection::repeatedAndForeignAnswersAreDropped()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    QTRY_VERIFY(f.searchPort() != 0);
    // Each device's datagrams arrive in the order sent; the last one proves the others were read.
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.9"))); // names another device
    QVERIFY(f.broadcast.answer("QXVMATRIX;"));                            // 0.0.0.0
    QVERIFY(f.broadcast.answer("127000000001qxvmatrix;"));                // token in lower case
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1") + "QXVMATRIX;"));
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QVERIFY(f.deviceSends("127.0.0.4", LinkDialogFixture::answerOf("127.0.0.4")));
    // Seven datagrams may leave just two rows, one for each device that named its own address. The
    // order is part of the check: rows stand in the order in which the answers were accepted.
    QTRY_COMPARE(foundRows(dialog).size(), 2);
    QCOMPARE(foundRows(dialog), QStringList({"127.0.0.1|127.0.0.1", "127.0.0.4|127.0.0.4"}));
}

void TestCFGConnection::answerNeverReplacesOperatorEdits()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    QTRY_VERIFY(f.searchPort() != 0);

    // The gateway typed by the operator survives an answer that moves the address.
    typeInto(child<QLineEdit>(&dialog, "lineEditGate"), "127.0.0.254");
    // The address field is still untouched here, so the answer may fill it; only the gateway
    // counts as edited. Edits are thus respected field by field.
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QTRY_COMPARE(text(dialog, "lineEditIP"), QString("127.0.0.1"));
    QCOMPARE(text(dialog, "lineEditGate"), QString("127.0.0.254"));

    // Typing the address rewrites the gateway; later answers leave both alone.
    typeInto(child<QLineEdit>(&dialog, "lineEditIP"), "10.0.0.7");
    QCOMPARE(text(dialog, "lineEditIP"), QString("10.0.0.7"));
    QCOMPARE(text(dialog, "lineEditGate"), QString("10.0.0.1"));
    click(dialog, "btnSearch");
    // The count includes the search made at construction, so 2 means that the new search has gone
    // out.
    QTRY_COMPARE(f.broadcast.received.size(), 2);
    QVERIFY(f.deviceSends("127.0.0.5", LinkDialogFixture::answerOf("127.0.0.5")));
    QTRY_COMPARE(foundRows(dialog).size(), 1);
    QCOMPARE(text(dialog, "lineEditIP"), QString("10.0.0.7"));
    QCOMPARE(text(dialog, "lineEditGate"), QString("10.0.0.1"));
}

void TestCFGConnection::foundButtonSetsLinkAddress()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    QTRY_VERIFY(f.searchPort() != 0);
    QVERIFY(f.deviceSends("127.0.0.6", LinkDialogFixture::answerOf("127.0.0.6")));
    QTRY_COMPARE(foundRows(dialog).size(), 1);
    auto *table = child<QTableWidget>(&dialog, "tableWidgetIPlist");
    // The result button sits in the table as a cell widget, so it is clicked directly rather than
    // through a table item.
    qobject_cast<QPushButton *>(table->cellWidget(0, 0))->click();
    // The click fills the address the client links to, which is a different field from lineEditIP,
    // the address to be given to the processor.
    QCOMPARE(text(dialog, "txtNetworkIP"), QString("127.0.0.6"));
    // Nothing is stored until the network settings are applied.
    QCOMPARE(Commandlayer::getNetworkInfo().ip, NetworkInfo().ip);
}

void TestCFGConnection::searchButtonStartsAFreshList()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    QTRY_VERIFY(f.searchPort() != 0);
    QVERIFY(f.deviceSends("127.0.0.6", LinkDialogFixture::answerOf("127.0.0.6")));
    QTRY_COMPARE(foundRows(dialog).size(), 1);
    click(dialog, "btnSearch");
    // Compared without waiting: the list has to be emptied within the click itself, before any new
    // answer can come in.
    QCOMPARE(foundRows(dialog), QStringList());
    QTRY_COMPARE(f.multicast.received.size(), 2);
    QCOMPARE(f.multicast.received.last(), QByteArray("SEARCHMX;"));
    // The same device answers again and must be listed again, so repeats are dropped within one
    // search and not across searches.
    QVERIFY(f.deviceSends("127.0.0.6", LinkDialogFixture::answerOf("127.0.0.6")));
    QTRY_COMPARE(foundRows(dialog).size(), 1);
}

void TestCFGConnection::searchEndsWhenSendsFail()
{
    LinkDialogFixture f;
    // Both ports have to fail before the dialog is built, because the first search is sent from
    // its constructor.
    f.guard.failPorts << f.broadcast.port() << f.multicast.port();
    CFGConnection dialog; // returns: one re-created socket and one resend, then it gives up
    const QString b = f.rig.broadcastEndpoint();
    const QString m = f.rig.multicastEndpoint();
    // Each round tries broadcast and then multicast; the first round and the single resend make
    // the four attempts b, m, b, m. They are compared without waiting, so the resend must happen
    // before the constructor returns.
    QCOMPARE(f.guard.attempts, QStringList({b, m, b, m}));
    click(dialog, "btnSearch");
    // The button gets the same limit as the first search: four more attempts on top of four make
    // 8. An unlimited retry would show up here as a larger count or as a click that never returns.
    QCOMPARE(f.guard.attempts.size(), 8);
    QCOMPARE(f.seenTexts(), QStringList()); // the operator is not asked anything
}

void TestCFGConnection::formStartsFromStoredSettings()
{
    LinkDialogFixture f;
    // The values differ from one another and are stored before the dialog exists, so a field wired
    // to the wrong setting shows the wrong number.
    SerialInfo serial;
    serial.portName = "ttyUSB0";
    serial.baudRate = 19200;
    serial.interval = 7;
    serial.delay = 1500;
    Commandlayer::sendSerialInfo(serial);
    NetworkInfo network;
    network.ip = "10.1.2.3";
    network.port = 6001;
    network.interval = 9;
    network.delay = 20000;
    Commandlayer::sendNetworkInfo(network);

    CFGConnection dialog;
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialPort")->currentText(), QString("ttyUSB0"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialBaud")->currentText(), QString("19200"));
    QCOMPARE(child<QSpinBox>(&dialog, "spSerialInterval")->value(), 7);
    QCOMPARE(child<QSpinBox>(&dialog, "spSerialDelay")->value(), 1500);
    QCOMPARE(text(dialog, "txtNetworkIP"), QString("10.1.2.3"));
    QCOMPARE(child<QSpinBox>(&dialog, "spNetworkPort")->value(), 6001);
    QCOMPARE(child<QSpinBox>(&dialog, "spNetworkInterval")->value(), 9);
    // A QSpinBox starts with the range 0 to 99 and clamps what it is given, so 20000 appears only
    // if the dialog widens the range before setting the value.
    QCOMPARE(child<QSpinBox>(&dialog, "spNetworkDelay")->value(), 20000);
    QCOMPARE(child<QSpinBox>(&dialog, "spNetworkPort")->maximum(), 65535);
    QCOMPARE(child<QSpinBox>(&dialog, "spNetworkPort")->minimum(), 0);
    QCOMPARE(text(dialog, "lineEditIP"), QString("192.168.3.100"));
    QCOMPARE(text(dialog, "lineEditSubnet"), QString("255.255.255.0"));
    QCOMPARE(text(dialog, "lineEditGate"), QString("192.168.3.1"));
    QCOMPARE(child<QComboBox>(&dialog, "cbxNetCardSelect")->count(), 2);
    // A card is listed by its readable name with its address in brackets; cardChoice() shows that
    // the bare address is what gets stored.
    QCOMPARE(child<QComboBox>(&dialog, "cbxNetCardSelect")->itemText(1), QString("Wi-Fi[198.51.100.7]"));
}

void TestCFGConnection::unlistedSerialValuesFallBack()
{
    LinkDialogFixture f;
    SerialInfo serial;
    // Neither value is in its list: the port falls back to ttyS0 and the rate to 9600. The rate
    // 4800 is offered for the controller in comboBoxBaud, but not for the client's own port.
    serial.portName = "COM9";
    serial.baudRate = 4800;
    Commandlayer::sendSerialInfo(serial);
    CFGConnection dialog;
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialPort")->currentText(), QString("ttyS0"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialBaud")->currentText(), QString("9600"));
}

void TestCFGConnection::gatewayFollowsProcessorAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("typed") << "10.0.0.7" << "10.0.0.1";
    // A cleared address still yields a gateway: its blank parts count as 0 and the last becomes 1,
    // giving 0.0.0.1.
    QTest::newRow("cleared") << "" << "0.0.0.1";
}

void TestCFGConnection::gatewayFollowsProcessorAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, gateway);
    LinkDialogFixture f;
    CFGConnection dialog;
    // Goes through typeInto() so that the change reaches the dialog as the operator's typing,
    // which is what the gateway follows.
    typeInto(child<QLineEdit>(&dialog, "lineEditIP"), typed);
    QCOMPARE(text(dialog, "lineEditGate"), gateway);
}

void TestCFGConnection::processorAddressNeedsLink()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    // The link the operator chose is down (without a chosen link the address is the link's own).
    LinkReach::setChosen(true);
    f.modals.thenConfirm();
    click(dialog, "btnSetNetworkAddress");
    // Undone before the checks, because a failing QCOMPARE returns from the test at once and the
    // chosen flag would stay set for the tests that follow.
    LinkReach::reset();
    // The refusal is the only box shown, nothing is sent and the stored address keeps its default.
    QCOMPARE(f.seenTexts(), QStringList({QStringLiteral("Communication disconnection")}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
    QCOMPARE(Commandlayer::getNetworkInfo(), NetworkInfo());
    // Nothing changed, so leaving asks nothing.
    click(dialog, "btnExit");
    QCOMPARE(f.seenTexts().size(), 1);
}

void TestCFGConnection::processorAddressSentAndTakenAsLinkAddress()
{
    LinkDialogFixture f;
    // The port, interval and delay differ from the defaults, so the checks below can tell whether
    // they were kept when the address changed.
    NetworkInfo stored;
    stored.port = 6002;
    stored.interval = 4;
    stored.delay = 44;
    Commandlayer::sendNetworkInfo(stored);
    CFGConnection dialog;
    LinkDialogFixture::linkUp();
    typeInto(child<QLineEdit>(&dialog, "lineEditIP"), "10.0.0.7");
    f.modals.thenConfirm();
    click(dialog, "btnSetNetworkAddress");
    QCOMPARE(f.seenTexts(), QStringList({kDone}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(),
             QStringList({"<config,board,controlsys,255,255,5,255,network,targetip,10.0.0.7,6002>"
                          "<config,board,controlsys,255,255,5,255,network,targetmask,255.255.255.0>"
                          "<config,board,controlsys,255,255,5,255,network,targetgate,10.0.0.1>"}));
    // Only the address moves to the new value; port, interval and delay stay as stored.
    NetworkInfo expected = stored;
    expected.ip = "10.0.0.7";
    QCOMPARE(Commandlayer::getNetworkInfo(), expected);
    QCOMPARE(text(dialog, "txtNetworkIP"), QString("10.0.0.7"));
    // Changing the processor's address leaves the recorded link state alone, unlike
    // networkSettingsApplied(), where the link is dropped.
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkNetwork));

    // The reminder offers its one confirm button: there is nothing left to cancel.
    QStringList buttons;
    // Runs while the box is open. It notes which of the box's own buttons are visible, then
    // presses confirm; without that press the click on btnExit below would not return. The list is
    // captured by reference, which holds because the box closes before this test ends.
    f.modals.then([&buttons](QDialog *box) {
        for (const QPushButton *b : box->findChildren<QPushButton *>()) {
            if (b->isVisibleTo(box) && b->objectName().startsWith(QLatin1String("btnMsg")))
                buttons << b->objectName();
        }
        box->findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"))->click();
    });
    click(dialog, "btnExit");
    QCOMPARE(f.seenTexts(), QStringList({kDone, kReconnect}));
    QCOMPARE(buttons, QStringList{"btnMsgComfirm"});
    // Leaving through btnExit ends the dialog as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCFGConnection::processorAddressesAreChecked_data()
{
    // The first column is the object name of the field to spoil; the other fields stay valid, so a
    // single bad value has to be enough for a refusal.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("address over 255") << "lineEditIP" << "999.1.1.1";
    QTest::newRow("empty address") << "lineEditIP" << "";
    QTest::newRow("short mask") << "lineEditSubnet" << "255.255.255";
    QTest::newRow("empty gateway") << "lineEditGate" << "";
    QTest::newRow("gateway 256") << "lineEditGate" << "10.0.0.256";
}

void TestCFGConnection::processorAddressesAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    LinkDialogFixture f;
    CFGConnection dialog;
    // The link is up, so a refusal can come only from the address check and not from the check for
    // a link.
    LinkDialogFixture::linkUp();
    child<QLineEdit>(&dialog, qPrintable(field))->setText(value);
    if (field == "lineEditIP") // keep a valid gateway so that the address alone is judged
        child<QLineEdit>(&dialog, "lineEditGate")->setText("10.0.0.1");
    f.modals.thenConfirm();
    click(dialog, "btnSetNetworkAddress");
    // Exactly one message is expected, and since nothing is sent or stored, all three fields must
    // have been checked before the first command goes out.
    QCOMPARE(f.seenTexts(), QStringList({kInvalid}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
    QCOMPARE(Commandlayer::getNetworkInfo(), NetworkInfo());
}

void TestCFGConnection::controllerBaud_data()
{
    // The index is the position in comboBoxBaud, which runs from slowest to fastest; the frame
    // carries the rate itself. Index 2, for example, has to send 19200. Reordering the list breaks
    // these rows.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("frame");
    QTest::newRow("4800") << 0 << "<config,board,controlsys,255,255,5,255,targetcom,0,4800>";
    QTest::newRow("9600") << 1 << "<config,board,controlsys,255,255,5,255,targetcom,0,9600>";
    QTest::newRow("19200") << 2 << "<config,board,controlsys,255,255,5,255,targetcom,0,19200>";
    QTest::newRow("115200") << 3 << "<config,board,controlsys,255,255,5,255,targetcom,0,115200>";
}

void TestCFGConnection::controllerBaud()
{
    QFETCH(int, index);
    QFETCH(QString, frame);
    LinkDialogFixture f;
    CFGConnection dialog;
    // Uses a serial link where the address tests use the network, so the rate command is seen to
    // go out over that kind of link as well.
    LinkDialogFixture::linkUp(LinkSerialPort);
    child<QComboBox>(&dialog, "comboBoxBaud")->setCurrentIndex(index);
    f.modals.thenConfirm();
    click(dialog, "btnModifyBaud");
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList({frame}));
    QCOMPARE(f.seenTexts(), QStringList({kDone}));
    QCOMPARE(Commandlayer::getSerialInfo(), SerialInfo()); // the client's own port is untouched
}

void TestCFGConnection::controllerBaudNeedsLink()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    f.modals.thenConfirm();
    click(dialog, "btnModifyBaud");
    // No link has to be marked as chosen for this refusal, unlike in processorAddressNeedsLink(),
    // and the message differs too.
    QCOMPARE(f.seenTexts(), QStringList({kFailed}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
}

void TestCFGConnection::noBaudChosen()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    LinkDialogFixture::linkUp();
    // Index -1 clears the selection. The link is up, so the missing rate is the only reason left
    // to refuse.
    child<QComboBox>(&dialog, "comboBoxBaud")->setCurrentIndex(-1);
    f.modals.thenConfirm();
    click(dialog, "btnModifyBaud");
    QCOMPARE(f.seenTexts(), QStringList({"Please check baudrate!"}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
}

void TestCFGConnection::serialSettingsApplied()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    // Index 1 is ttyUSB0, the entry after the fallback ttyS0.
    child<QComboBox>(&dialog, "cmbSerialPort")->setCurrentIndex(1);
    child<QComboBox>(&dialog, "cmbSerialBaud")->setCurrentText("19200");
    child<QSpinBox>(&dialog, "spSerialInterval")->setValue(5);
    child<QSpinBox>(&dialog, "spSerialDelay")->setValue(250);
    f.modals.thenConfirm();
    click(dialog, "btnSerialportSetting");
    SerialInfo expected;
    expected.portName = "ttyUSB0";
    expected.baudRate = 19200;
    expected.interval = 5;
    expected.delay = 250;
    QCOMPARE(Commandlayer::getSerialInfo(), expected);
    // The order matters: the current connection is closed before the serial port is asked for. The
    // disconnect request goes out although this test never brought a link up.
    QCOMPARE(LinkDialogFixture::takeControl(),
             QStringList({"<get,controlsys,sysstate,disconnect>", "<get,controlsys,sysstate,serialport>"}));
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkSerialPort));
    f.modals.thenConfirm();
    click(dialog, "btnExit");
    // The last text is checked because the confirmation of the settings was recorded before it.
    // Having applied settings is what makes leaving show the reminder.
    QCOMPARE(f.seenTexts().last(), kReconnect);
}

void TestCFGConnection::serialSettingsCancelled()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    LinkDialogFixture::linkUp();
    child<QComboBox>(&dialog, "cmbSerialPort")->setCurrentIndex(1);
    // The new port is already selected in the form; cancelling must keep that selection from
    // reaching the stored settings or the link.
    f.modals.thenClick("btnMsgCancel");
    click(dialog, "btnSerialportSetting");
    QCOMPARE(Commandlayer::getSerialInfo(), SerialInfo());
    QCOMPARE(LinkDialogFixture::takeControl(), QStringList());
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkNetwork));
    click(dialog, "btnExit");
    QCOMPARE(f.seenTexts().size(), 1); // the question only; no reminder
}

void TestCFGConnection::networkSettingsApplied()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    LinkDialogFixture::linkUp();
    child<QLineEdit>(&dialog, "txtNetworkIP")->setText("010.001.002.003");
    child<QSpinBox>(&dialog, "spNetworkPort")->setValue(6000);
    child<QSpinBox>(&dialog, "spNetworkInterval")->setValue(3);
    child<QSpinBox>(&dialog, "spNetworkDelay")->setValue(30);
    f.modals.thenConfirm();
    click(dialog, "btnNetworkSetting");
    NetworkInfo expected;
    expected.ip = "10.1.2.3"; // decimal, as the operator meant it
    expected.port = 6000;
    expected.interval = 3;
    expected.delay = 30;
    QCOMPARE(Commandlayer::getNetworkInfo(), expected);
    // Only the disconnect is requested. serialSettingsApplied() goes on to ask for the new port,
    // whereas here the link ends up disconnected and no connect request follows.
    QCOMPARE(LinkDialogFixture::takeControl(), QStringList({"<get,controlsys,sysstate,disconnect>"}));
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkDisconnected));
}

void TestCFGConnection::networkAddressIsChecked_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("over 255") << "999.1.1.1";
    QTest::newRow("empty") << "";
    QTest::newRow("three parts") << "10.1.2";
}

void TestCFGConnection::networkAddressIsChecked()
{
    QFETCH(QString, value);
    LinkDialogFixture f;
    CFGConnection dialog;
    LinkDialogFixture::linkUp();
    child<QLineEdit>(&dialog, "txtNetworkIP")->setText(value);
    f.modals.thenConfirm();
    click(dialog, "btnNetworkSetting");
    QCOMPARE(f.seenTexts(), QStringList({kInvalid}));
    QCOMPARE(Commandlayer::getNetworkInfo(), NetworkInfo());
    // The address is checked before the link is touched, so a refused value costs the operator
    // neither the connection nor the stored settings.
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkNetwork));
    QCOMPARE(LinkDialogFixture::takeControl(), QStringList());
}

void TestCFGConnection::cardChoice()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    // The spy has to exist before the click, since it records only signals emitted after it was
    // created.
    QSignalSpy card(&dialog, &CFGConnection::sigSendNetCard);
    child<QComboBox>(&dialog, "cbxNetCardSelect")->setCurrentIndex(1);
    f.modals.thenConfirm();
    click(dialog, "btnlNetCardSelect");
    QCOMPARE(card.size(), 1);
    QCOMPARE(card.first().first().toString(), QString("198.51.100.7"));
    QCOMPARE(Globals::getNetCard(), QString("198.51.100.7"));
    QCOMPARE(Globals::getNICNameStr(), QString("wlan0"));
    // The re-bound search socket still takes answers.
    click(dialog, "btnSearch");
    // One search came from construction and one from the click, so the count of 2 shows that
    // sending works after the card change.
    QTRY_COMPARE(f.broadcast.received.size(), 2);
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QTRY_COMPARE(foundRows(dialog).size(), 1);
    // A card choice alone needs no reconnect.
    click(dialog, "btnExit");
    // The single text is the confirmation of the card choice; leaving added no reminder.
    QCOMPARE(f.seenTexts().size(), 1);
    QCOMPARE(f.guard.violations, QStringList());
}

void TestCFGConnection::cardChoiceCancelled()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    QSignalSpy card(&dialog, &CFGConnection::sigSendNetCard);
    f.modals.thenClick("btnMsgCancel");
    click(dialog, "btnlNetCardSelect");
    // Without confirmation no signal is emitted and no card is stored, so both are checked.
    QCOMPARE(card.size(), 0);
    QCOMPARE(Globals::getNetCard(), QString());
}

void TestCFGConnection::noCardToChoose()
{
    // The arguments are the serial ports and the cards; the empty second list stands for a machine
    // with no usable card.
    LinkDialogFixture f({"ttyS0"}, {});
    CFGConnection dialog;
    QCOMPARE(child<QComboBox>(&dialog, "cbxNetCardSelect")->count(), 0);
    QSignalSpy card(&dialog, &CFGConnection::sigSendNetCard);
    f.modals.thenConfirm();
    click(dialog, "btnlNetCardSelect");
    // With no entry to take an address from, the button must neither announce nor store a card,
    // even if a box is confirmed.
    QCOMPARE(card.size(), 0);
    QCOMPARE(Globals::getNetCard(), QString());
    // The search still works on the default socket.
    QTRY_COMPARE(f.broadcast.received.size(), 1);
}

void TestCFGConnection::storedCardPreselected()
{
    LinkDialogFixture f;
    // Stored before the dialog is built, because the preselection is made from the stored card
    // during construction.
    Globals::setNetCard("198.51.100.7");
    Globals::setNICNameStr("wlan0");
    CFGConnection dialog;
    QCOMPARE(child<QComboBox>(&dialog, "cbxNetCardSelect")->currentIndex(), 1);
    // The stored address belongs to a range reserved for documentation, so the test machine is not
    // expected to own it. The search has to go out all the same.
    QTRY_COMPARE(f.broadcast.received.size(), 1);
}

void TestCFGConnection::baudShowsFastestAtEveryShow()
{
    LinkDialogFixture f;
    CFGConnection dialog;
    auto *baud = child<QComboBox>(&dialog, "comboBoxBaud");
    QCOMPARE(baud->count(), 4);
    dialog.show();
    QCOMPARE(baud->currentText(), QString("115200"));
    // Picks 4800, so the second show can pass only if showing the dialog selects 115200 again;
    // setting it once in the constructor would not be enough.
    baud->setCurrentIndex(0);
    dialog.hide();
    dialog.show();
    QCOMPARE(baud->currentText(), QString("115200"));
}

// Widgets need a QApplication, which this macro creates once QtWidgets is included. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCFGConnection)
#include "tst_cfgconnection.moc"
