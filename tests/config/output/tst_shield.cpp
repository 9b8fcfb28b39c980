// The edge shield: what reaches the outgoing queue for each button, and what stays in the wall
// records.
#include "config/output/cfgshield.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/storesnapshot.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The tests press the dialog's real buttons by object name, then compare the stored wall record
// and the texts taken from the outgoing queue. Store, link state and queue are global, so init and
// cleanup have to reset them around every data row.
class TestShield : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void confirmStoresAndSends();
    void loadSendsTheStoredWidths();
    void closeKeepsTheWidths();
    void confirmZeroEqualsClose();
    void wallsKeepTheirOwnWidths();
    void switchButtonsAreExclusive();
    void storedUnlessTheLinkIsDown_data();
    void storedUnlessTheLinkIsDown();

private:
    // An unknown name gives null, which the callers use unchecked, so the names here must match
    // those in the dialog.
    static QSpinBox *box(QWidget *w, const char *name) { return w->findChild<QSpinBox *>(name); }
    static void click(QWidget *w, const char *name) { w->findChild<QPushButton *>(name)->click(); }
    // Builds the expected queue content. The comparison covers order and number as well as the
    // texts, so a command sent twice fails the test.
    static QList<QByteArray> texts(std::initializer_list<const char *> list)
    {
        QList<QByteArray> out;
        for (const char *t : list)
            out << QByteArray(t);
        return out;
    }
};

// Two walls are set up with shield widths of 0, which several tests take as their starting point.
void TestShield::init()
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    BuilderTable::openGate();
}

// The queue is emptied last, so that nothing left over by a test or by the two calls before it is
// counted in the next one.
void TestShield::cleanup()
{
    Commandlayer::unlockSendCommand();
    clearLinkCase();
    BuilderTable::takeOutgoing();
}

void TestShield::confirmStoresAndSends()
{
    // The processor stands on the dialog's wall.
    Globals::currSWallIndex = 1;
    CFGShield d;
    d.setScreenWall(1);
    QCOMPARE(box(&d, "spShieldHWidth")->value(), 0);
    box(&d, "spShieldHWidth")->setValue(40);
    box(&d, "spShieldVWidth")->setValue(20);
    // Typing stores nothing.
    QCOMPARE(Globals::getWallInfo(1).shieldHWidth, 0);
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    click(&d, "btnScreenShieldOK");
    QCOMPARE(Globals::getWallInfo(1).shieldHWidth, 40);
    QCOMPARE(Globals::getWallInfo(1).shieldVWidth, 20);
    QVERIFY(d.findChild<QPushButton *>("btnShieldOpen")->isChecked());
    // Both widths travel in one command. The 2 stands there for wall 0 as well, as the next test
    // shows, so it does not follow the index given to setScreenWall.
    QCOMPARE(BuilderTable::takeOutgoing(), texts({"<config,screen,shield,2,40,20>"}));
}

void TestShield::loadSendsTheStoredWidths()
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.shieldHWidth = 40;
    wall.shieldVWidth = 20;
    Globals::setWallInfo(wall, 0);
    CFGShield d;
    d.setScreenWall(0);
    QCOMPARE(box(&d, "spShieldHWidth")->value(), 40);
    // The typed 100 is never confirmed, so opening must still send the stored 40.
    box(&d, "spShieldHWidth")->setValue(100);
    click(&d, "btnShieldOpen");
    QCOMPARE(BuilderTable::takeOutgoing(), texts({"<config,screen,shield,2,40,20>"}));
}

// Closing sends zeros but leaves the record alone. That is why the second opening can send 40 and
// 20 again without a new Confirm.
void TestShield::closeKeepsTheWidths()
{
    CFGShield d;
    d.setScreenWall(0);
    box(&d, "spShieldHWidth")->setValue(40);
    box(&d, "spShieldVWidth")->setValue(20);
    click(&d, "btnScreenShieldOK");
    click(&d, "btnShieldClose");
    click(&d, "btnShieldOpen");
    QCOMPARE(BuilderTable::takeOutgoing(),
             texts({"<config,screen,shield,2,40,20>", "<config,screen,shield,2,0,0>",
                    "<config,screen,shield,2,40,20>"}));
    QCOMPARE(Globals::getWallInfo(0).shieldHWidth, 40);
}

// The stored widths are 0 from init, so Confirm sends the same text as closing. It sends even
// though no value changed.
void TestShield::confirmZeroEqualsClose()
{
    CFGShield d;
    d.setScreenWall(0);
    click(&d, "btnScreenShieldOK");
    click(&d, "btnShieldClose");
    QCOMPARE(BuilderTable::takeOutgoing(),
             texts({"<config,screen,shield,2,0,0>", "<config,screen,shield,2,0,0>"}));
}

void TestShield::wallsKeepTheirOwnWidths()
{
    {
        CFGShield d;
        d.setScreenWall(0);
        box(&d, "spShieldHWidth")->setValue(3840);
        // QSpinBox holds setValue to its maximum, so 9999 becomes 2160 and that is what Confirm
        // stores.
        box(&d, "spShieldVWidth")->setValue(9999); // bounded by the box
        click(&d, "btnScreenShieldOK");
    }
    QCOMPARE(Globals::getWallInfo(0).shieldVWidth, 2160);
    // The processor stands on the dialog's wall.
    Globals::currSWallIndex = 1;
    CFGShield d;
    d.setScreenWall(1);
    // A new dialog on wall 1 shows that wall's own zeros and not the 3840 and 2160 just stored for
    // wall 0.
    QCOMPARE(box(&d, "spShieldHWidth")->value(), 0);
    QCOMPARE(box(&d, "spShieldVWidth")->value(), 0);
    QCOMPARE(Globals::getWallInfo(1).shieldHWidth, 0);
}

void TestShield::switchButtonsAreExclusive()
{
    CFGShield d;
    d.setScreenWall(0);
    auto *open = d.findChild<QPushButton *>("btnShieldOpen");
    auto *close = d.findChild<QPushButton *>("btnShieldClose");
    // Neither side is pressed in a new dialog; the switch takes a position only after a click.
    QVERIFY(!open->isChecked() && !close->isChecked());
    close->click();
    QVERIFY(close->isChecked() && !open->isChecked());
    open->click();
    QVERIFY(open->isChecked() && !close->isChecked());
}

// With the chosen link down Confirm and the switch are refused once, before anything is stored:
// the boxes show the stored widths, the switch what was last sent, and nothing reaches the queue.
// In the demonstration and in centralised control they keep their local effect: the widths are
// stored, the switch moves; the texts go to the gate, which forwards none in centralised control.
void TestShield::storedUnlessTheLinkIsDown_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows) {
        QTest::addRow("confirm, %s", l.name) << QByteArray("btnScreenShieldOK") << l.link;
        QTest::addRow("open, %s", l.name) << QByteArray("btnShieldOpen") << l.link;
        QTest::addRow("close, %s", l.name) << QByteArray("btnShieldClose") << l.link;
    }
}

void TestShield::storedUnlessTheLinkIsDown()
{
    QFETCH(QByteArray, button);
    QFETCH(LinkCase, link);
    // Stored 12 and 8 differ from the 40 and 20 typed later, so each check can tell which pair was
    // used.
    WallInfo wall = Globals::getWallInfo(1);
    wall.shieldHWidth = 12;
    wall.shieldVWidth = 8;
    Globals::setWallInfo(wall, 1);
    // The processor stands on the dialog's wall.
    Globals::currSWallIndex = 1;
    CFGShield d;
    d.setScreenWall(1);
    // Open first, so that each button moves the switch.
    click(&d, "btnShieldOpen");
    QCOMPARE(BuilderTable::takeOutgoing(), texts({"<config,screen,shield,2,12,8>"}));
    box(&d, "spShieldHWidth")->setValue(40);
    box(&d, "spShieldVWidth")->setValue(20);
    // The link changes only after the first opening, which therefore goes out normally. The queue
    // is then emptied so that only the click under test is counted.
    setLinkCase(link);
    BuilderTable::takeOutgoing();
    // Created just before the click, so its texts belong to that click alone.
    MsgBoxAnswerer boxes(true);
    click(&d, button.constData());
    const bool stores = button == "btnScreenShieldOK";
    const bool closes = button == "btnShieldClose";
    if (link == LinkCase::Down) {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Communication disconnection")});
        QVERIFY(BuilderTable::takeOutgoing().isEmpty());
        QCOMPARE(Globals::getWallInfo(1).shieldHWidth, 12);
        QCOMPARE(Globals::getWallInfo(1).shieldVWidth, 8);
        // Only Confirm is checked for putting the stored widths back into the boxes.
        if (stores) {
            QCOMPARE(box(&d, "spShieldHWidth")->value(), 12);
            QCOMPARE(box(&d, "spShieldVWidth")->value(), 8);
        }
        // The switch still shows the earlier opening, even when closing was the refused button.
        QVERIFY(d.findChild<QPushButton *>("btnShieldOpen")->isChecked());
        QVERIFY(!d.findChild<QPushButton *>("btnShieldClose")->isChecked());
        return;
    }
    QCOMPARE(boxes.texts, QStringList());
    // Only Confirm takes over the typed values; opening and closing leave 12 and 8 in the record.
    QCOMPARE(Globals::getWallInfo(1).shieldHWidth, stores ? 40 : 12);
    QCOMPARE(Globals::getWallInfo(1).shieldVWidth, stores ? 20 : 8);
    QCOMPARE(d.findChild<QPushButton *>("btnShieldClose")->isChecked(), closes);
    const QList<QByteArray> sent = BuilderTable::takeOutgoing();
    // The local effect is the same in every case that gets here; only the queue differs. Outside
    // centralised control one click gives exactly one command.
    if (link == LinkCase::Centralised)
        QCOMPARE(sent, QList<QByteArray>());
    else
        QCOMPARE(sent.size(), 1);
}

// The dialog needs the QApplication that this main creates.
QTEST_MAIN(TestShield)
#include "tst_shield.moc"
