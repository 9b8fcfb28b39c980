/*
 * Tests QLinkSetting by itself, with LinkDialogFixture supplying ports, cards, search receivers
 * and scripted answers to message boxes. Stored settings and link state are put into Commandlayer
 * before a dialog is built, since the form is filled from them. Tests then press buttons by object
 * name and compare the signals, the stored settings and the frames taken from the fixture.
 * Searches use datagrams, so their results are awaited with QTRY macros, while the effects of a
 * button are compared directly after the click. A click that opens a message box needs its answer
 * queued beforehand.
 */
#include <QGroupBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "tests/users/linkdialogfixture.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "users/qlinksetting.h"

namespace {

// These three texts are compared whole with what the boxes showed, so a changed wording in the
// dialog has to be changed here too.
const QString kFailed =
    QStringLiteral("Connection failed, please check device status and network communication!");
const QString kInvalid = QStringLiteral("Please enter a valid IP address!");
const QString kDone = QStringLiteral("Successfully modified!");

// Returns the rows in display order, which lets a test check the order of arrival as well as the
// number of devices.
QStringList foundItems(QLinkSetting &dialog)
{
    auto *list = child<QListWidget>(&dialog, "lisvRecvIPaddress");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QString text(QLinkSetting &dialog, const char *field)
{
    return child<QLineEdit>(&dialog, field)->text();
}

// Runs the button's handler before returning. If the handler opens a box, its step must already be
// in f.modals.
void click(QLinkSetting &dialog, const char *button)
{
    child<QPushButton>(&dialog, button)->click();
}

} // namespace

class TestQLinkSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageFollowsLinkState_data();
    void pageFollowsLinkState();
    void formStartsFromStoredSettings();

    void noSearchUntilAsked();
    void searchButtonShowsItsIcon();
    void answersListedNewestTaken();
    void operatorChoiceKept();
    void searchEndsWhenSendsFail();

    void networkTaken();
    void networkAddressIsChecked_data();
    void networkAddressIsChecked();
    void serialConnect();
    void serialTakenWithoutPorts();

    void processorSettingsShownBySerialAnswer_data();
    void processorSettingsShownBySerialAnswer();
    void processorValueSent_data();
    void processorValueSent();
    void processorValueNeedsLink();
    void processorValueIsChecked_data();
    void processorValueIsChecked();
    void gatewayFromTypedAddress();

    void cardChoice();
    void exitKeepsEverything();
};

// Qt Test pairs this table with the test by the _data suffix. States 0 and 1 both open page 0, and
// state 2 opens page 1.
void TestQLinkSetting::pageFollowsLinkState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("page");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("network") << 1 << 0;
    QTest::newRow("serial") << 2 << 1;
}

void TestQLinkSetting::pageFollowsLinkState()
{
    QFETCH(int, state);
    QFETCH(int, page);
    LinkDialogFixture f;
    // Set before the dialog is built, because the page is compared right after construction with
    // no events processed in between.
    Commandlayer::setLinkState(LinkState(state));
    QLinkSetting dialog;
    QCOMPARE(child<QTabWidget>(&dialog, "tabLinkset")->currentIndex(), page);
}

void TestQLinkSetting::formStartsFromStoredSettings()
{
    LinkDialogFixture f;
    SerialInfo serial;
    serial.portName = "ttyUSB0";
    serial.baudRate = 9600;
    // Both sendSerialInfo and sendNetworkInfo come before the constructor, whose result is what
    // the comparisons look at.
    Commandlayer::sendSerialInfo(serial);
    NetworkInfo network;
    network.ip = "10.1.2.3";
    Commandlayer::sendNetworkInfo(network);
    QLinkSetting dialog;
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialPort")->currentText(), QString("ttyUSB0"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialBaud")->currentText(), QString("9600"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbSerialBaud")->count(), 3);
    QCOMPARE(text(dialog, "lineCurIPAddress"), QString("10.1.2.3"));
    QCOMPARE(text(dialog, "lineIPaddress"), QString("10.1.2.3"));
    QCOMPARE(text(dialog, "lineSubnet"), QString("255.255.255.0"));
    QCOMPARE(text(dialog, "lineGateway"), QString("10.1.2.1"));
    QCOMPARE(child<QComboBox>(&dialog, "cbxNetCardList")->itemText(0), QString("Ethernet[192.0.2.20]"));
    // isHidden() reads the group's own state. isVisible() would be false here in either case,
    // because the dialog has not been shown.
    QVERIFY(child<QGroupBox>(&dialog, "gbxNetworkSetting")->isHidden());
}

void TestQLinkSetting::noSearchUntilAsked()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    QCOMPARE(f.guard.attempts, QStringList()); // every search send passes the guard first
    click(dialog, "btnSearchIP");
    // One click sends one request each way. Both arrive through the event loop, hence the waiting
    // comparisons.
    QTRY_COMPARE(f.broadcast.received.size(), 1);
    QTRY_COMPARE(f.multicast.received.size(), 1);
    QCOMPARE(f.broadcast.received.first(), QByteArray("SEARCHMX;"));
    QCOMPARE(f.multicast.received.first(), QByteArray("SEARCHMX;"));
    QCOMPARE(f.guard.violations, QStringList());
}

void TestQLinkSetting::searchButtonShowsItsIcon()
{
    LinkDialogFixture f;
    // The skin's pictures are looked up in the resources, so these must be registered before the
    // style sheet is applied.
    initResources();
    QLinkSetting dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.show();
    // Waiting for the window gives the style sheet time to be applied, so the icon and the width
    // are those of the shown button.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *search = child<QPushButton>(&dialog, "btnSearchIP");
    // The form gives it no text: the skin gives it the search picture.
    QVERIFY(search->text().isEmpty());
    QVERIFY(!search->icon().isNull());
    QVERIFY(search->width() >= 24);
}

void TestQLinkSetting::answersListedNewestTaken()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    click(dialog, "btnSearchIP");
    // The fixture knows the port to answer to only once a search request has arrived, so answers
    // sent earlier would have no target.
    QTRY_VERIFY(f.searchPort() != 0);
    QVERIFY(f.deviceSends("127.0.0.3", LinkDialogFixture::answerOf("127.0.0.3")));
    // Waiting for the first device alone fixes its place at the top before the others are sent.
    QTRY_COMPARE(foundItems(dialog).size(), 1);
    QVERIFY(f.deviceSends("127.0.0.2", LinkDialogFixture::answerOf("127.0.0.2")));
    QVERIFY(f.deviceSends("127.0.0.3", LinkDialogFixture::answerOf("127.0.0.3")));
    QVERIFY(f.deviceSends("127.0.0.2", LinkDialogFixture::answerOf("127.0.0.7"))); // not its own
    // Sent last on purpose: once this device is listed, the repeat and the mismatched answer have
    // gone out before it, and a count of 3 shows that neither added a row.
    QVERIFY(f.deviceSends("127.0.0.4", LinkDialogFixture::answerOf("127.0.0.4")));
    QTRY_COMPARE(foundItems(dialog).size(), 3);
    QCOMPARE(foundItems(dialog), QStringList({"127.0.0.3", "127.0.0.2", "127.0.0.4"}));
    // With no choice by the operator, the address field follows the device listed last.
    QCOMPARE(text(dialog, "lineCurIPAddress"), QString("127.0.0.4"));

    // A new search empties the list.
    click(dialog, "btnSearchIP");
    // Compared without waiting, because the list is emptied within the click and not when the
    // first new answer comes.
    QCOMPARE(foundItems(dialog), QStringList());
}

// Covers both ways an operator settles on an address, picking a listed device and typing one.
// After either, a later answer is still listed but must leave the address field alone.
void TestQLinkSetting::operatorChoiceKept()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    click(dialog, "btnSearchIP");
    QTRY_VERIFY(f.searchPort() != 0);
    QVERIFY(f.deviceSends("127.0.0.3", LinkDialogFixture::answerOf("127.0.0.3")));
    QVERIFY(f.deviceSends("127.0.0.2", LinkDialogFixture::answerOf("127.0.0.2")));
    QTRY_COMPARE(foundItems(dialog).size(), 2);
    auto *list = child<QListWidget>(&dialog, "lisvRecvIPaddress");
    // The signal is emitted directly, which spares the test from showing the dialog and working
    // out where the row is drawn.
    emit list->itemClicked(list->item(0));
    QCOMPARE(text(dialog, "lineCurIPAddress"), QString("127.0.0.3"));
    QVERIFY(f.deviceSends("127.0.0.4", LinkDialogFixture::answerOf("127.0.0.4")));
    QTRY_COMPARE(foundItems(dialog).size(), 3);
    QCOMPARE(text(dialog, "lineCurIPAddress"), QString("127.0.0.3"));

    QLinkSetting typed;
    typeInto(child<QLineEdit>(&typed, "lineCurIPAddress"), "127.0.0.9");
    click(typed, "btnSearchIP");
    // The count is 2 because the fixture is shared: the first dialog's search was received before
    // this one.
    QTRY_COMPARE(f.broadcast.received.size(), 2);
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QTRY_COMPARE(foundItems(typed).size(), 1);
    QCOMPARE(text(typed, "lineCurIPAddress"), QString("127.0.0.9"));
}

void TestQLinkSetting::searchEndsWhenSendsFail()
{
    LinkDialogFixture f;
    // Set before the click, as the sends are made during it.
    f.guard.failPorts << f.broadcast.port();
    QLinkSetting dialog;
    click(dialog, "btnSearchIP"); // returns after a bounded number of re-created sockets
    const QString b = f.rig.broadcastEndpoint();
    // Both counts equal kSearchAttempts, so every attempt went to the broadcast endpoint and none
    // to the multicast one. The search gives up without a message box.
    QCOMPARE(f.guard.attempts.size(), QLinkSetting::kSearchAttempts);
    QCOMPARE(f.guard.attempts.count(b), QLinkSetting::kSearchAttempts);
    QCOMPARE(f.seenTexts(), QStringList());
}

void TestQLinkSetting::networkTaken()
{
    LinkDialogFixture f;
    NetworkInfo stored;
    // Port, interval and delay are given values of their own so that the comparison below can tell
    // whether they survive. Taking an address replaces ip and leaves the other fields as stored.
    stored.port = 6003;
    stored.interval = 2;
    stored.delay = 22;
    Commandlayer::sendNetworkInfo(stored);
    QLinkSetting dialog;
    dialog.show();
    QSignalSpy network(&dialog, &LinkSettingDialog::sgn_LinkSettingNetwork);
    typeInto(child<QLineEdit>(&dialog, "lineCurIPAddress"), "10.0.0.9");
    click(dialog, "btnBackNetwork");
    QCOMPARE(network.size(), 1);
    // btnBackNetwork takes the address, signals once and closes the dialog, in contrast to the
    // refused values in networkAddressIsChecked.
    QVERIFY(!dialog.isVisible());
    NetworkInfo expected = stored;
    expected.ip = "10.0.0.9";
    QCOMPARE(Commandlayer::getNetworkInfo(), expected);
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkDisconnected)); // set after the login
}

void TestQLinkSetting::networkAddressIsChecked_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("over 255") << "999.1.1.1";
    QTest::newRow("empty") << "";
}

void TestQLinkSetting::networkAddressIsChecked()
{
    QFETCH(QString, value);
    LinkDialogFixture f;
    QLinkSetting dialog;
    dialog.show();
    QSignalSpy network(&dialog, &LinkSettingDialog::sgn_LinkSettingNetwork);
    // setText() is not held back by a line edit's validator, which applies to the user's own
    // editing. The value therefore reaches the check behind the button even if it could not be
    // typed.
    child<QLineEdit>(&dialog, "lineCurIPAddress")->setText(value);
    f.modals.thenConfirm();
    click(dialog, "btnBackNetwork");
    QCOMPARE(f.seenTexts(), QStringList({kInvalid}));
    // A refused address has no effect beyond the message: no signal, the dialog stays open and the
    // stored settings keep their defaults.
    QCOMPARE(network.size(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Commandlayer::getNetworkInfo(), NetworkInfo());
}

// Connecting is separate from taking the serial link. btnSerialConn stores the settings, sets the
// link state and sends a state query, but the dialog stays open and sends no signal; btnBackSerial
// is the button that signals and closes.
void TestQLinkSetting::serialConnect()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    dialog.show();
    QSignalSpy serial(&dialog, &LinkSettingDialog::sgn_LinkSettingSerial);
    child<QComboBox>(&dialog, "cmbSerialPort")->setCurrentIndex(1);
    child<QComboBox>(&dialog, "cmbSerialBaud")->setCurrentText("19200");
    click(dialog, "btnSerialConn");
    SerialInfo expected;
    expected.portName = "ttyUSB0";
    expected.baudRate = 19200;
    // The test enters neither value. The port and rate come from the two lists, while interval 1
    // and delay 300 are expected without any input.
    expected.interval = 1;
    expected.delay = 300;
    QCOMPARE(Commandlayer::getSerialInfo(), expected);
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkSerialPort));
    QCOMPARE(LinkDialogFixture::takeControl(), QStringList({"<get,controlsys,sysstate,serialport>"}));
    QCOMPARE(serial.size(), 0);
    QVERIFY(dialog.isVisible());
}

void TestQLinkSetting::serialTakenWithoutPorts()
{
    // An empty port list leaves nothing to select. Taking the link must still signal and close,
    // with an empty port name stored and the link state untouched.
    LinkDialogFixture f(QStringList{});
    QLinkSetting dialog;
    dialog.show();
    QSignalSpy serial(&dialog, &LinkSettingDialog::sgn_LinkSettingSerial);
    click(dialog, "btnBackSerial");
    QCOMPARE(serial.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Commandlayer::getSerialInfo().portName, QString());
    QCOMPARE(int(Commandlayer::getLinkState()), int(LinkDisconnected));
}

// The group is shown for a closed linkstate frame whose value is serialport, even when another
// frame precedes it. A different value, a missing value, a different key or a missing closing
// bracket leaves it hidden.
void TestQLinkSetting::processorSettingsShownBySerialAnswer_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("shown");
    QTest::newRow("serial") << "<linkstate,serialport>" << true;
    QTest::newRow("after another frame") << "<winstate,1,2><linkstate,serialport>" << true;
    QTest::newRow("network") << "<linkstate,network>" << false;
    QTest::newRow("disconnect") << "<linkstate,disconnect>" << false;
    QTest::newRow("key alone") << "<linkstate>" << false;
    QTest::newRow("other key") << "<state,serialport>" << false;
    QTest::newRow("unclosed") << "<linkstate,serialport" << false;
}

void TestQLinkSetting::processorSettingsShownBySerialAnswer()
{
    QFETCH(QString, reply);
    QFETCH(bool, shown);
    LinkDialogFixture f;
    QLinkSetting dialog;
    dialog.recvFromAppServiceData(reply);
    // The dialog is not shown in this test, so the group's own hidden flag is compared instead of
    // its visibility.
    QCOMPARE(!child<QGroupBox>(&dialog, "gbxNetworkSetting")->isHidden(), shown);
}

// Each button sends one frame with its own key. The address frame also ends with the stored
// network port, 6004 here, while the mask and gateway frames carry their value alone.
void TestQLinkSetting::processorValueSent_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("frame");
    QTest::newRow("address") << "btnSetIPAddress" << "lineIPaddress" << "10.0.0.101"
                             << "<config,board,controlsys,255,255,5,255,network,targetip,10.0.0.101,6004>";
    QTest::newRow("mask") << "btnSetSubnet" << "lineSubnet" << "255.255.255.0"
                          << "<config,board,controlsys,255,255,5,255,network,targetmask,255.255.255.0>";
    QTest::newRow("gateway") << "btnSetGateway" << "lineGateway" << "10.0.0.1"
                             << "<config,board,controlsys,255,255,5,255,network,targetgate,10.0.0.1>";
}

void TestQLinkSetting::processorValueSent()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, frame);
    LinkDialogFixture f;
    NetworkInfo stored;
    stored.port = 6004;
    Commandlayer::sendNetworkInfo(stored);
    QLinkSetting dialog;
    // Brings the serial link up through the dialog itself, since a value is refused without a
    // link, as processorValueNeedsLink shows.
    click(dialog, "btnSerialConn");
    // Discards the state query made by connecting, which is not part of what this test compares.
    LinkDialogFixture::takeControl();
    dialog.recvFromAppServiceData("<linkstate,serialport>");
    child<QLineEdit>(&dialog, qPrintable(field))->setText(value);
    f.modals.thenConfirm();
    click(dialog, qPrintable(button));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList({frame}));
    QCOMPARE(f.seenTexts(), QStringList({kDone}));
    // Nothing is kept in the client: the login still uses the network page's address.
    QCOMPARE(Commandlayer::getNetworkInfo(), stored);
}

// A serialport reply shows the group but does not count as a link. No link was opened here, so the
// button must answer with the connection message and send nothing.
void TestQLinkSetting::processorValueNeedsLink()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    dialog.recvFromAppServiceData("<linkstate,serialport>");
    f.modals.thenConfirm();
    click(dialog, "btnSetSubnet");
    QCOMPARE(f.seenTexts(), QStringList({kFailed}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
}

void TestQLinkSetting::processorValueIsChecked_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("address over 255") << "btnSetIPAddress" << "lineIPaddress" << "999.1.1.1";
    QTest::newRow("empty mask") << "btnSetSubnet" << "lineSubnet" << "";
    // 256 is the first number past the range of an address part, so this row sits right at the
    // limit.
    QTest::newRow("gateway 256") << "btnSetGateway" << "lineGateway" << "10.0.0.256";
}

void TestQLinkSetting::processorValueIsChecked()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    LinkDialogFixture f;
    QLinkSetting dialog;
    // With the link up, a refusal can come only from the value. Without it, the connection message
    // could appear instead of kInvalid.
    LinkDialogFixture::linkUp(LinkSerialPort);
    child<QLineEdit>(&dialog, qPrintable(field))->setText(value);
    f.modals.thenConfirm();
    click(dialog, qPrintable(button));
    QCOMPARE(f.seenTexts(), QStringList({kInvalid}));
    QCOMPARE(LinkDialogFixture::takeOutgoing(), QStringList());
}

// The gateway is derived from the typed address in two places, when editing ends and when the
// address button is pressed. Both keep the first three parts and put 1 last.
void TestQLinkSetting::gatewayFromTypedAddress()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    auto *address = child<QLineEdit>(&dialog, "lineIPaddress");
    typeInto(address, "10.0.0.7");
    // Emitted by hand because the field in this unshown dialog does not lose focus as it would for
    // an operator.
    emit address->editingFinished();
    QCOMPARE(text(dialog, "lineGateway"), QString("10.0.0.1"));
    // The address button derives the gateway before it sends.
    LinkDialogFixture::linkUp(LinkSerialPort);
    typeInto(address, "172.16.5.9");
    f.modals.thenConfirm();
    click(dialog, "btnSetIPAddress");
    QCOMPARE(text(dialog, "lineGateway"), QString("172.16.5.1"));
}

// The card takes effect only after its question is confirmed. The cancelled round comes first,
// while the stored card is still empty, so that any leak from it would show.
void TestQLinkSetting::cardChoice()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    QSignalSpy card(&dialog, &LinkSettingDialog::sigSendNetCard);
    f.modals.thenClick("btnMsgCancel");
    click(dialog, "btnxNetCardSet");
    QCOMPARE(card.size(), 0);
    QCOMPARE(Globals::getNetCard(), QString());

    child<QComboBox>(&dialog, "cbxNetCardList")->setCurrentIndex(0);
    f.modals.thenConfirm();
    click(dialog, "btnxNetCardSet");
    QCOMPARE(card.size(), 1);
    // One choice gives three results: the address goes out with the signal and is stored, and the
    // interface name eth0 is stored beside it.
    QCOMPARE(card.first().first().toString(), QString("192.0.2.20"));
    QCOMPARE(Globals::getNetCard(), QString("192.0.2.20"));
    QCOMPARE(Globals::getNICNameStr(), QString("eth0"));
    // A search after the choice must still send its request and list the answer, so the chosen
    // card does not cut the search off.
    click(dialog, "btnSearchIP");
    QTRY_COMPARE(f.broadcast.received.size(), 1);
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QTRY_COMPARE(foundItems(dialog).size(), 1);
    QCOMPARE(f.guard.violations, QStringList());
}

// A search result has already been found when the dialog is left, so this also shows that a device
// merely found is not stored.
void TestQLinkSetting::exitKeepsEverything()
{
    LinkDialogFixture f;
    QLinkSetting dialog;
    dialog.show();
    QSignalSpy network(&dialog, &LinkSettingDialog::sgn_LinkSettingNetwork);
    QSignalSpy serial(&dialog, &LinkSettingDialog::sgn_LinkSettingSerial);
    click(dialog, "btnSearchIP");
    QTRY_VERIFY(f.searchPort() != 0);
    QVERIFY(f.broadcast.answer(LinkDialogFixture::answerOf("127.0.0.1")));
    QTRY_COMPARE(foundItems(dialog).size(), 1);
    click(dialog, "btnExit");
    QVERIFY(!dialog.isVisible());
    // Neither count can be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(network.size() + serial.size(), 0);
    QCOMPARE(Commandlayer::getNetworkInfo(), NetworkInfo());
    QCOMPARE(Commandlayer::getSerialInfo(), SerialInfo());
}

QTEST_MAIN(TestQLinkSetting)
#include "tst_qlinksetting.moc"
