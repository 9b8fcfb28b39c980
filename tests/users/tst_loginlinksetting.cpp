/*
 * Runs a Qlogin against the real link settings dialog and checks what the login keeps once that
 * dialog has closed. The click on btnSwichLinkSetting returns after the dialog is finished, so
 * each test queues its step in f.modals first and compares afterwards. Inside the step, replies
 * enter through the login and choices are made on the dialog's own widgets. The results are then
 * read from the login's link type, its address field, its card signal and the stored network
 * settings.
 */
#include <QGroupBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "model/programroot.h"
#include "tests/users/linkdialogfixture.h"
#include "tests/users/userfixture.h"
#include "users/qlinksetting.h"
#include "users/qlogin.h"

namespace {

// The login's own settings: cheap password hashes, so that building the accounts is quick.
void cheapPasswords()
{
    // Has to run before a Qlogin is built. Clearing userList at the end drops accounts that are
    // already in memory.
    QSettings ini(ProgramRoot::filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("/config/superPassword"), UserFixture::cheapHash("s1"));
    ini.setValue(QStringLiteral("/config/adminPassword"), UserFixture::cheapHash("a1"));
    ini.setValue(QStringLiteral("/config/userPassword"), UserFixture::cheapHash(QString()));
    ini.sync();
    Globals::userList.clear();
}

} // namespace

// The login's "Settings" button runs the link settings dialog; what is chosen there reaches the
// login, and the login hands replies and the card choice through.
class TestLoginLinkSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void networkChoiceReachesLogin();
    void serialChoiceReachesLogin();
    void cardChoiceRelayed();
};

void TestLoginLinkSetting::networkChoiceReachesLogin()
{
    LinkDialogFixture f;
    cheapPasswords();
    Qlogin login;
    bool groupShown = false;
    f.modals.then([&login, &groupShown](QDialog *box) {
        auto *dialog = qobject_cast<QLinkSetting *>(box);
        // Another box is closed with -1, so the blocked click can return and the className
        // comparison reports the mismatch.
        if (!dialog) {
            box->done(-1);
            return;
        }
        // The reply goes to the login while the dialog is open, so the group can appear only if
        // the login hands the reply on.
        login.slotsRecvFromAppServiceData("<linkstate,serialport>");
        groupShown = !child<QGroupBox>(dialog, "gbxNetworkSetting")->isHidden();
        typeInto(child<QLineEdit>(dialog, "lineCurIPAddress"), "10.0.0.9");
        child<QPushButton>(dialog, "btnBackNetwork")->click();
    });
    child<QPushButton>(&login, "btnSwichLinkSetting")->click();
    QCOMPARE(f.modals.seen.size(), 1);
    QCOMPARE(f.modals.seen.first().className, QString("QLinkSetting"));
    QVERIFY(groupShown);
    QCOMPARE(login.chosenLinkType(), int(LinkNetwork));
    QCOMPARE(child<QLineEdit>(&login, "lineDevAddress")->text(), QString("10.0.0.9"));
    QCOMPARE(Commandlayer::getNetworkInfo().ip, QString("10.0.0.9"));
}

void TestLoginLinkSetting::serialChoiceReachesLogin()
{
    LinkDialogFixture f;
    cheapPasswords();
    Qlogin login;
    f.modals.then([](QDialog *box) {
        // Row 1 is ttyUSB0, the text expected in the login's address field.
        child<QComboBox>(box, "cmbSerialPort")->setCurrentIndex(1);
        child<QPushButton>(box, "btnBackSerial")->click();
    });
    child<QPushButton>(&login, "btnSwichLinkSetting")->click();
    QCOMPARE(login.chosenLinkType(), int(LinkSerialPort));
    QCOMPARE(child<QLineEdit>(&login, "lineDevAddress")->text(), QString("ttyUSB0"));
}

void TestLoginLinkSetting::cardChoiceRelayed()
{
    LinkDialogFixture f;
    cheapPasswords();
    Qlogin login;
    QSignalSpy card(&login, &Qlogin::sigSendNetCard);
    f.modals.then([](QDialog *box) {
        child<QComboBox>(box, "cbxNetCardList")->setCurrentIndex(1);
        child<QPushButton>(box, "btnxNetCardSet")->click(); // its question is the next step
        child<QPushButton>(box, "btnExit")->click();
    });
    // Queued behind the dialog's own step because the question opens while that step is still
    // running.
    f.modals.thenConfirm();
    child<QPushButton>(&login, "btnSwichLinkSetting")->click();
    QCOMPARE(card.size(), 1);
    // The row reads as a card, but the signal carries just the address, here that of row 1.
    QCOMPARE(card.first().first().toString(), QString("198.51.100.7"));
    // Leaving by the exit button keeps the login's link as it was.
    QCOMPARE(login.chosenLinkType(), int(LinkDisconnected));
    QCOMPARE(child<QLineEdit>(&login, "lineDevAddress")->text(), QString());
    QCOMPARE(f.guard.violations, QStringList());
}

QTEST_MAIN(TestLoginLinkSetting)
#include "tst_loginlinksetting.moc"
