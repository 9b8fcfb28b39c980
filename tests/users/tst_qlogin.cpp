/*
 * Tests the login dialog from typed name and password through to the account and link that the
 * program goes on with. UserFixture provides the accounts, and tests that need other ones write
 * them with storeUsers before building a Qlogin. Much of the outcome is global state,
 * Globals::userIndex, the current user and LinkReach::loginChoice(), so it is read there as well
 * as from the dialog. Message boxes block the click that opens them and are answered by steps
 * queued in f.modals. A fake link settings dialog isolates the login's relaying, and further tests
 * compare its look, its log output and the hashing of stored passwords.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "link/linkreach.h"
#include "tests/support/logcapture.h"
#include "link/linkstate.h"
#include "tests/users/modalscript.h"
#include "tests/users/userfixture.h"
#include "users/linksettingdialog.h"
#include "users/qlogin.h"
#include "model/passwordhash.h"
#include "model/programroot.h"
#include "resources/resources.h"

#include <QSettings>

namespace {

// Stands in for the link settings dialog: records the replies handed to it.
class FakeLinkSetting : public LinkSettingDialog
{
public:
    // Keeps the replies in order of arrival, so a test can see both what was handed on and that
    // nothing followed after closing.
    QStringList replies;
    void recvFromAppServiceData(const QString &text) override { replies << text; }
};

class LoginWithLinkSetting : public Qlogin
{
public:
    // A QPointer turns null when the dialog is destroyed, which is how linkSettingsRelay notices
    // that it has gone.
    QPointer<FakeLinkSetting> made;

protected:
    // The fake has no parent and is not deleted here; the login that receives it has to see to its
    // end.
    LinkSettingDialog *createLinkSetting() override
    {
        made = new FakeLinkSetting;
        return made;
    }
};

// Enters the login data without pressing the button. With demo false the link choice is left as
// the dialog set it.
void fillIn(Qlogin &login, const QString &name, const QString &password, bool demo)
{
    auto *combo = child<QComboBox>(&login, "cmbUsername");
    combo->setEditText(name);
    // setEditText() does not emit this signal itself, so handling tied to the end of editing would
    // otherwise be skipped.
    emit combo->lineEdit()->editingFinished(); // as when the field loses focus
    child<QLineEdit>(&login, "password")->setText(password);
    if (demo)
        child<QRadioButton>(&login, "rdoSocketDemo")->setChecked(true);
}

// Writes a user list to the user file, where the dialog loads it from.
void storeUsers(const QList<Permission> &users)
{
    // savePermissionsInfo() takes no list and writes the global one, so the users pass through it.
    // Clearing it afterwards leaves the file as their source.
    Globals::userList = users;
    Globals::savePermissionsInfo();
    Globals::userList.clear();
}

} // namespace

class TestQlogin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void login_data();
    void login();
    void looksAsWithTheWholeSkin_data();
    void looksAsWithTheWholeSkin();
    void userIndexIsTheMatchedAccount();
    void earlierOfTwinAccountsWins();
    void offeredNamesAndPreselection_data();
    void offeredNamesAndPreselection();
    void cancelRejectsAfterFailedLinkCheck();
    void linkSettingsRelay();
    void passwordNeverLoggedOrShown();
    void plainBuiltinPasswordHashedAtItsLogin_data();
    void plainBuiltinPasswordHashedAtItsLogin();
};

// In the expected values, linkType -1 means that no login choice was made, and 0, 1 and 2 stand
// for demo, network and serial. A refused name or password leaves userIndex at its starting value
// of 2.
void TestQlogin::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<int>("linkState"); // restored from the previous run
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("userIndex");
    QTest::addColumn<int>("linkType");

    const QString refused = QStringLiteral("user name or password error!");
    // The built-in accounts: super (0), admin (1), user (2); userIndex starts at 2.
    QTest::newRow("super by typed name") << "super" << "s1" << true << 0 << true << "" << 0 << 0;
    QTest::newRow("admin") << "admin" << "a1" << true << 0 << true << "" << 1 << 0;
    QTest::newRow("user, empty password") << "user" << "" << true << 0 << true << "" << 2 << 0;
    QTest::newRow("wrong password") << "admin" << "a2" << true << 0 << false << refused << 2 << -1;
    // Names are compared exactly: neither a capital letter nor a trailing blank is forgiven.
    QTest::newRow("name differs in case") << "Admin" << "a1" << true << 0 << false << refused << 2
                                          << -1;
    QTest::newRow("trailing blank") << "admin " << "a1" << true << 0 << false << refused << 2 << -1;
    // The account "user" has an empty password too, so this row makes sure that an empty name does
    // not match it by password alone.
    QTest::newRow("empty name") << "" << "" << true << 0 << false << refused << 2 << -1;
    // With demo off, the link state left from before decides: state 1 gives link type 1, and state
    // 2 in the next row gives 2.
    QTest::newRow("network link restored") << "admin" << "a1" << false << 1 << true << "" << 1 << 1;
    QTest::newRow("serial link restored") << "admin" << "a1" << false << 2 << true << "" << 1 << 2;
    // The account matched and stays the current user, but without a link there is no login.
    QTest::newRow("no link chosen")
        << "admin" << "a1" << false << 0 << false
        << "Connection failed, please check device status and network communication!" << 1 << -1;
}

void TestQlogin::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, demo);
    QFETCH(int, linkState);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(int, userIndex);
    QFETCH(int, linkType);

    UserFixture f;
    NetworkInfo net;
    net.ip = QStringLiteral("127.0.0.1");
    Commandlayer::sendNetworkInfo(net);
    // The link state has to be in place before the dialog is built, as it stands for what an
    // earlier run left behind.
    Commandlayer::setLinkState(LinkState(linkState));

    Qlogin login;
    login.show();
    fillIn(login, name, password, demo);
    ModalScript &script = f.modals;
    // Rows without a message queue no step, and the count of seen boxes below must then be 0.
    if (!message.isEmpty())
        script.thenConfirm();
    child<QPushButton>(&login, "btnLogin")->click();

    QCOMPARE(login.result() == QDialog::Accepted, accepted);
    // A refused login stays open for another try; an accepted one closes.
    QCOMPARE(login.isVisible(), !accepted);
    QCOMPARE(script.seen.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(script.seen.at(0).title, QStringLiteral("Warning:"));
        QCOMPARE(script.seen.at(0).text, message);
    }
    QCOMPARE(Globals::userIndex, userIndex);
    QCOMPARE(int(LinkReach::loginChoice()), linkType);
    if (accepted || linkType == -1) {
        // The current user is a copy of the matched account (or nobody).
        const bool matched = message != QStringLiteral("user name or password error!");
        // In the row "no link chosen" the account matched although the login was refused, so the
        // current user is still expected to be admin.
        QCOMPARE(Globals::getCurrentUser().userName, matched ? name : QString());
    }
    // After a wrong name or password the password field is emptied, while the name stays as typed
    // for correction.
    if (message == QStringLiteral("user name or password error!")) {
        QVERIFY(child<QLineEdit>(&login, "password")->text().isEmpty());
        QCOMPARE(child<QComboBox>(&login, "cmbUsername")->currentText(), name);
    }
}

// The stored order is admin 0, user 1, super 2. The list offers no level-0 account, so user sits
// in row 1 and also at index 1. With the built-in order, super first, the same row would have been
// index 2, so a fixed offset between row and index would fail here.
void TestQlogin::userIndexIsTheMatchedAccount()
{
    UserFixture f;
    // The level-0 account last: list positions and list rows no longer differ by one.
    storeUsers({UserFixture::account(1, "super", "admin", "a1"),
                UserFixture::account(2, "admin", "user", "u1"),
                UserFixture::account(0, "ULTIMATE", "super", "s1")});

    {
        Qlogin login;
        login.show();
        auto *combo = child<QComboBox>(&login, "cmbUsername");
        combo->setCurrentIndex(combo->findText(QStringLiteral("user")));
        QCOMPARE(combo->currentIndex(), 1);
        child<QLineEdit>(&login, "password")->setText(QStringLiteral("u1"));
        child<QRadioButton>(&login, "rdoSocketDemo")->setChecked(true);
        child<QPushButton>(&login, "btnLogin")->click();
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(Globals::userIndex, 1);
        QCOMPARE(Globals::getCurrentUser().userName, QStringLiteral("user"));
    }
    {
        // A name typed over the chosen row logs in as the typed account.
        Qlogin login;
        login.show();
        auto *combo = child<QComboBox>(&login, "cmbUsername");
        // Row 0, admin, is chosen first so that a login going by the row would end up with the
        // wrong account. The typed name super is in no row and is found in the account list at
        // index 2.
        combo->setCurrentIndex(0);
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("super"));
        child<QLineEdit>(&login, "password")->setText(QStringLiteral("s1"));
        child<QRadioButton>(&login, "rdoSocketDemo")->setChecked(true);
        child<QPushButton>(&login, "btnLogin")->click();
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(Globals::userIndex, 2);
        QCOMPARE(Globals::getCurrentUser().level, 0);
    }
}

// The list is super 0, the first twin 1, admin 2, the second twin 3. Both twins accept the same
// name and password, so the match must stop at index 1.
void TestQlogin::earlierOfTwinAccountsWins()
{
    UserFixture f;
    Permission first = UserFixture::account(2, "admin", "twin", "pw");
    Permission second = UserFixture::account(2, "boss", "twin", "pw");
    storeUsers({UserFixture::account(0, "ULTIMATE", "super", "s1"), first,
                UserFixture::account(1, "super", "admin", "a1"), second});

    Qlogin login;
    login.show();
    fillIn(login, QStringLiteral("twin"), QStringLiteral("pw"), true);
    child<QPushButton>(&login, "btnLogin")->click();
    QCOMPARE(Globals::userIndex, 1);
    // The creator is the one field in which the twins differ, so it tells which of them became the
    // current user.
    QCOMPARE(Globals::getCurrentUser().creator, QStringLiteral("admin"));
}

void TestQlogin::looksAsWithTheWholeSkin_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Simplified") << 0;
    QTest::newRow("English") << 2;
}

void TestQlogin::looksAsWithTheWholeSkin()
{
    // The dialog carries only the skin's rules that can reach it: it must look as it does with
    // the whole skin, the open name list included.
    QFETCH(int, language);
    initResources();
    UserFixture f;
    // The language is global and a failed comparison returns from the test early, so the guard
    // puts the old value back on every way out.
    const auto restore = qScopeGuard([saved = Globals::languageIndex] { Globals::languageIndex = saved; });
    // Set before either dialog is built, so both are made in the same language.
    Globals::languageIndex = language;
    // One dialog as built, one given the whole skin before it is shown, as it used to be.
    Qlogin filtered;
    Qlogin whole;
    const QString wholeSkin = Globals::getStyleSheet();
    // Makes sure that the two dialogs really carry different sheets; otherwise the picture
    // comparison would prove nothing.
    QVERIFY(filtered.styleSheet().size() < wholeSkin.size());
    // Polished first, or the rules parsed for the dialog so far would stay in Qt's cache; and in
    // the application's font, as the dialog was built before it started in the skin's family.
    whole.setFont(QFont());
    whole.ensurePolished();
    whole.setStyleSheet(wholeSkin);
    // Takes two pictures, one of the dialog and one of its open name list. The list is a window of
    // its own and is missing from login.grab(), so it is taken through the view's window.
    const auto grab = [](Qlogin &login) {
        login.show();
        // Lets the pending layout and paint events run before the picture is taken; the open list
        // gets the same treatment.
        QApplication::processEvents();
        const QImage dialog = login.grab().toImage();
        auto *combo = child<QComboBox>(&login, "cmbUsername");
        combo->showPopup();
        QApplication::processEvents();
        const QImage list = combo->view()->window()->grab().toImage();
        combo->hidePopup();
        // Hidden again so that the first dialog is out of the way when the second one is shown.
        login.hide();
        return qMakePair(dialog, list);
    };
    const auto a = grab(filtered);
    const auto b = grab(whole);
    // Sizes are compared ahead of the pixels because a failed size comparison prints both values,
    // whereas a failed picture comparison says only that they differ.
    QCOMPARE(a.first.size(), b.first.size());
    QVERIFY(a.first == b.first);
    QCOMPARE(a.second.size(), b.second.size());
    QVERIFY(a.second == b.second);
}

// An index that names an offered account preselects it: 2 gives user and 1 gives admin. The super
// user's index and those outside the list, 3 and -1, leave the field empty.
void TestQlogin::offeredNamesAndPreselection_data()
{
    QTest::addColumn<int>("userIndex");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default, the common user") << 2 << "user";
    QTest::newRow("the administrator") << 1 << "admin";
    QTest::newRow("the super user, never offered") << 0 << "";
    QTest::newRow("past the end") << 3 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestQlogin::offeredNamesAndPreselection()
{
    QFETCH(int, userIndex);
    QFETCH(QString, shown);
    UserFixture f;
    // Has to precede the Qlogin, which picks its starting name from this index.
    Globals::userIndex = userIndex;
    Qlogin login;
    login.show();
    auto *combo = child<QComboBox>(&login, "cmbUsername");
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QCOMPARE(offered, QStringList({"admin", "user"}));
    QCOMPARE(combo->currentText(), shown);
    QVERIFY(!child<QLineEdit>(&login, "lineDevAddress")->isEnabled());
    QVERIFY(child<QRadioButton>(&login, "rdoUdpSocket")->isChecked());
}

// Uses exec() so that the return value itself is tested: a refused attempt before it must not
// change what the exit button gives.
void TestQlogin::cancelRejectsAfterFailedLinkCheck()
{
    UserFixture f;
    Qlogin login;
    ModalScript &script = f.modals;
    script.then([&login](QDialog *) {
        // Runs inside exec(). The login click opens the connection message, which is answered by
        // the thenConfirm step queued below, and the exit button is pressed after that.
        fillIn(login, QStringLiteral("admin"), QStringLiteral("a1"), false);
        child<QPushButton>(&login, "btnLogin")->click(); // refused: no link
        child<QPushButton>(&login, "btnExit1")->click();
    });
    script.thenConfirm();
    QCOMPARE(login.exec(), int(QDialog::Rejected));
    // The login is itself a scripted dialog and takes position 0, so the message is at position 1.
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.at(1).text,
             QStringLiteral("Connection failed, please check device status and network "
                            "communication!"));
}

// Follows one visit to the link settings: a reply goes in, a serial choice and a card come out,
// the dialog closes, and the login then succeeds over the chosen link.
void TestQlogin::linkSettingsRelay()
{
    UserFixture f;
    LoginWithLinkSetting login;
    login.show();
    QSignalSpy netCard(&login, &Qlogin::sigSendNetCard);
    QCOMPARE(child<QLineEdit>(&login, "lineDevAddress")->text(), QString());

    ModalScript &script = f.modals;
    script.then([&login](QDialog *box) {
        // The cast holds because LoginWithLinkSetting makes a FakeLinkSetting for this dialog.
        auto *fake = static_cast<FakeLinkSetting *>(box);
        login.slotsRecvFromAppServiceData(QStringLiteral("<linkstate,serialport>"));
        SerialInfo serial;
        serial.portName = QStringLiteral("/tmp/ttyWallA");
        // Stored ahead of the signal, which has no arguments: the login can get the port name for
        // its address field only from the stored settings.
        Commandlayer::sendSerialInfo(serial);
        emit fake->sgn_LinkSettingSerial();
        emit fake->sigSendNetCard(QStringLiteral("127.0.0.1"));
        box->done(QDialog::Accepted);
    });
    child<QPushButton>(&login, "btnSwichLinkSetting")->click();

    QCOMPARE(script.seen.size(), 1);
    // Still there right after closing, since it is destroyed later from the event loop. The reads
    // through made below rely on this, so no events may be processed before them.
    QVERIFY(login.made);
    QCOMPARE(login.made->replies, QStringList{QStringLiteral("<linkstate,serialport>")});
    QCOMPARE(netCard.size(), 1);
    QCOMPARE(netCard.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(child<QLineEdit>(&login, "lineDevAddress")->text(), QStringLiteral("/tmp/ttyWallA"));
    QCOMPARE(login.chosenLinkType(), 2);

    // Closed: later replies are dropped, and the dialog goes away.
    login.slotsRecvFromAppServiceData(QStringLiteral("<linkstate,network>"));
    // The reply after closing must not be added, so the count stays at 1.
    QCOMPARE(login.made->replies.size(), 1);
    // QTRY_VERIFY runs the event loop, which is what lets the pending deletion happen.
    QTRY_VERIFY(!login.made);

    fillIn(login, QStringLiteral("admin"), QStringLiteral("a1"), false);
    // No link state was restored in this test, so the login is accepted on the strength of the
    // choice made in the dialog.
    child<QPushButton>(&login, "btnLogin")->click();
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(int(LinkReach::loginChoice()), 2);
}

void TestQlogin::passwordNeverLoggedOrShown()
{
    UserFixture f;
    const QString secret = QStringLiteral("Sekr3t-pw");
    storeUsers({UserFixture::account(0, "ULTIMATE", "super", "s1"),
                UserFixture::account(1, "super", "admin", secret)});
    // Capturing starts before the login is built, so lines written during its construction are
    // searched as well.
    LogCapture log;
    Qlogin login;
    login.show();
    auto *password = child<QLineEdit>(&login, "password");
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    ModalScript &script = f.modals;
    script.thenConfirm();
    // The wrong password is the right one plus an x. A log line with either of them contains the
    // secret, so a single search covers the failed and the successful attempt.
    fillIn(login, QStringLiteral("admin"), secret + QLatin1Char('x'), true);
    child<QPushButton>(&login, "btnLogin")->click();
    fillIn(login, QStringLiteral("admin"), secret, true);
    child<QPushButton>(&login, "btnLogin")->click();
    QCOMPARE(login.result(), int(QDialog::Accepted));
    // Without any captured lines the loop below would pass without checking anything.
    QVERIFY(!log.lines().isEmpty());
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

// An empty key marks the row that must fail, and it decides both the expected result and whether a
// message is confirmed.
void TestQlogin::plainBuiltinPasswordHashedAtItsLogin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("key"); // the key hashed; none when the login fails

    QTest::newRow("super") << "super" << "s1" << "superPassword";
    QTest::newRow("admin") << "admin" << "a1" << "adminPassword";
    // The empty password counts as a stored one and is hashed too, so the entry does not remain
    // empty.
    QTest::newRow("user, empty password") << "user" << "" << "userPassword";
    QTest::newRow("wrong password") << "admin" << "a2" << "";
}

// An installation whose settings file holds the built-in passwords in clear: the account that
// logs in has its own replaced by a hash that still verifies; the others stay until theirs.
void TestQlogin::plainBuiltinPasswordHashedAtItsLogin()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, key);

    UserFixture f;
    const QString path = ProgramRoot::filePath(QStringLiteral("Document/config.ini"));
    const QMap<QString, QString> plain = {{QStringLiteral("superPassword"), QStringLiteral("s1")},
                                          {QStringLiteral("adminPassword"), QStringLiteral("a1")},
                                          {QStringLiteral("userPassword"), QString()}};
    {
        // The inner scope ends this object's life, which writes the values out before the login
        // reads the file.
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = plain.constBegin(); it != plain.constEnd(); ++it)
            ini.setValue(QStringLiteral("/config/") + it.key(), it.value());
    }
    // Removes a user list saved earlier, so that it cannot stand in for the passwords just written
    // to the settings.
    QFile::remove(ProgramRoot::filePath(QStringLiteral("AppInfo/AppPrimitInfo.data")));

    Qlogin login;
    login.show();
    fillIn(login, name, password, true);
    if (key.isEmpty())
        f.modals.thenConfirm();
    child<QPushButton>(&login, "btnLogin")->click();
    QCOMPARE(login.result() == QDialog::Accepted, !key.isEmpty());

    QSettings ini(path, QSettings::IniFormat);
    for (auto it = plain.constBegin(); it != plain.constEnd(); ++it) {
        const QString stored = ini.value(QStringLiteral("/config/") + it.key()).toString();
        // One entry at most equals the key. In the failing row none does, so all three passwords
        // must still be found in clear.
        if (it.key() == key) {
            QVERIFY2(PasswordHash::isHashed(stored), qPrintable(it.key()));
            // A hash of some other text would pass isHashed(), so it is also verified against the
            // password it replaced.
            QVERIFY(PasswordHash::verify(it.value(), stored));
        } else {
            QCOMPARE(stored, it.value());
        }
    }
    // Once a hash has been written, the settings file must not be readable by group or others:
    // masking its permissions with those two bits has to leave nothing.
    if (!key.isEmpty())
        QCOMPARE(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
}

QTEST_MAIN(TestQlogin)
#include "tst_qlogin.moc"
