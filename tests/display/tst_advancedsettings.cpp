// The screen control settings dialog against a real protocol file and the fake processor.
#include "display/cfgadvancedsettings.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "model/screenctrlfile.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/childwidget.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/tempprogramroot.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

// Picks a protocol the way a user does. QComboBox sends activated() only for a choice made by
// hand, so setCurrentIndex() alone would not reach a slot bound to that signal, and the helper
// emits it itself. The index is set first, so a slot that reads the combo box already finds the
// new entry.
void choose(CFGAdvancedSettings &d, int protocol)
{
    auto *c = child<QComboBox>(d, "cmbExProtocol");
    c->setCurrentIndex(protocol);
    emit c->activated(protocol);
}

// Translates only the custom protocol's name, as the English catalogue does.
class CustomNameTranslator : public QTranslator
{
public:
    // Both the context and the source text must match. For anything else the result is a null
    // QString, which Qt takes as "no translation here", so the other texts of the dialog fall back
    // to their source wording.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "CFGCreationMode") == 0 && QString::fromUtf8(source) == ScreenCtrlFile::customName()
                   ? QStringLiteral("Custom")
                   : QString();
    }
    // A QTranslator without a loaded catalogue reports itself empty, and installTranslator() then
    // returns false and sends no LanguageChange event. The one text of this class sits in
    // translate(), so it has to deny being empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Drives the dialog through its child widgets, found by object name, and checks the outcome in
// three places: the first wall's ScreenCtrlInfo in Globals, the bytes of
// Document/ScreenCtrlInfo.xml under the temporary root, and the texts that reached the fake
// processor. QtTest runs init() and cleanup() around each data row, so a row starts from a freshly
// written protocol file and a new link.
class TestAdvancedSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void openingChangesNothing_data();
    void openingChangesNothing();
    void damagedFileKeptAndTold();
    void presetStoresItsLists_data();
    void presetStoresItsLists();
    void listsHoldEachEntryOnce();
    void customLinesStored();
    void customNameShownTranslated();
    void spareSlotsAddedAndStored();
    void settingSendsInOrder_data();
    void settingSendsInOrder();
    void refusedCommandsAreNotStored_data();
    void refusedCommandsAreNotStored();
    void buzzerAndBackground();
    void lockedSendsNothing_data();
    void lockedSendsNothing();

private:
    QStringList received();

    // Owned here and replaced at the start of the next init(), so the directory outlives
    // cleanup(). The processor below is a plain pointer, made in init() and deleted in cleanup().
    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
};

void TestAdvancedSettings::init()
{
    // The old root is destroyed before the new one is built. A single reset(new TempProgramRoot)
    // would construct the second while the first still exists.
    root.reset();
    root.reset(new TempProgramRoot);
    QDir().mkpath(root->filePath("Document"));
    QDir().mkpath(root->filePath("AppInfo"));
    Globals::spliceNumber = 2;
    Globals::languageIndex = 0;
    Globals::setGlobalsInfoInit(true, false);
    Globals::createScreenCtrlInfoFile();
    // The first wall works with the custom protocol, as after the processor reported it.
    ScreenCtrlInfo custom = Globals::getScreenCtrlInfo(0);
    // Index 17 is the entry after the presets 0 to 16. It is stored before
    // loadScreenCtrlInfoFile() runs, and openingChangesNothing() keeps the same order when it
    // switches protocol.
    custom.protocolIndex = 17;
    Globals::setScreenCtrlInfo(custom, 0);
    Globals::loadScreenCtrlInfoFile();
    // Two fixed names take the place of the machine's real ports, so the port list has the same
    // length on any computer. listsHoldEachEntryOnce() counts on exactly these two.
    SerialPortList::setLister([] { return QStringList{"ttyS0", "ttyUSB0"}; });
    Globals::appCtrlType = true;
    sendEnabled = true;
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
}

void TestAdvancedSettings::cleanup()
{
    // The lister is static state and would outlive this test object's work, so it is replaced by
    // an empty one.
    SerialPortList::setLister({});
    delete processor;
    processor = nullptr;
}

QStringList TestAdvancedSettings::received()
{
    // An empty list is how the tests state that nothing was sent; otherwise the order of the
    // entries is compared as well.
    return processor->takeTexts();
}

void TestAdvancedSettings::openingChangesNothing_data()
{
    // Crosses the two kinds of protocol with two languages. Only the custom protocol has command
    // boxes that may be edited, so the "custom" column is also the expected enabled state of that
    // area and of the button that shows it.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("language");
    QTest::newRow("custom") << 17 << true << 0;
    QTest::newRow("preset 3") << 3 << false << 0;
    QTest::newRow("custom, English") << 17 << true << 2;
    QTest::newRow("preset 3, English") << 3 << false << 2;
}

// Opening shows the first wall's own protocol and stores nothing; the list can be used in every
// language.
void TestAdvancedSettings::openingChangesNothing()
{
    QFETCH(int, protocol);
    QFETCH(bool, custom);
    QFETCH(int, language);
    Globals::languageIndex = language;
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.protocolIndex = protocol;
    Globals::setScreenCtrlInfo(s, 0);
    Globals::loadScreenCtrlInfoFile();
    const ScreenCtrlInfo before = Globals::getScreenCtrlInfo(0);
    // Taken after the setup has settled and before the dialog exists. The comparison further down
    // is byte for byte, so even a rewrite with the same meaning but another layout would fail.
    const QByteArray file = root->read("Document/ScreenCtrlInfo.xml");

    CFGAdvancedSettings d;
    d.show();
    auto *list = child<QComboBox>(d, "cmbExProtocol");
    QVERIFY(list->isEnabled());
    QCOMPARE(list->count(), 18);
    QCOMPARE(list->currentIndex(), protocol);
    QCOMPARE(Globals::getScreenCtrlInfo(0).protocolIndex, protocol);
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmd, before.openCmd);
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmdB, before.openCmdB);
    QCOMPARE(root->read("Document/ScreenCtrlInfo.xml"), file);
    // Enabled and hidden are separate states here: the area is enabled for the custom protocol but
    // stays folded away until btnShowProtocol is pressed.
    QCOMPARE(child<QWidget>(d, "groupSeftScrctrlSet")->isEnabled(), custom);
    QVERIFY(child<QWidget>(d, "groupSeftScrctrlSet")->isHidden());
    QCOMPARE(child<QPushButton>(d, "btnShowProtocol")->isEnabled(), custom);
    if (custom) {
        QCOMPARE(child<QTextEdit>(d, "txtScreenOpenCmd")->toPlainText(), QString("ff ff"));
        child<QPushButton>(d, "btnShowProtocol")->click();
        QVERIFY(!child<QWidget>(d, "groupSeftScrctrlSet")->isHidden());
    }
    // Any of the presets can be chosen.
    choose(d, 5);
    // The choice reaches Globals at once, while the dialog is still open; no button has to be
    // pressed for it.
    QCOMPARE(Globals::getScreenCtrlInfo(0).protocolIndex, 5);
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmd, QStringList{"3030765020300d"});
}

// A protocol file that cannot be read when the dialog opens is kept beside itself, the factory
// file takes its place, and the operator hears of it once.
void TestAdvancedSettings::damagedFileKeptAndTold()
{
    // The elements are never closed, so this is not well-formed XML and a parser has to reject it.
    const QByteArray damaged("<file><ScreenFactory><factory>");
    QVERIFY(root->write("Document/ScreenCtrlInfo.xml", damaged));
    // Has to exist before the dialog, since the message comes up while the dialog opens.
    MsgBoxAnswerer answer;
    {
        // The inner block destroys this dialog before the files are examined, so the second one
        // below opens on its own against whatever the first left on disk.
        CFGAdvancedSettings d;
        d.show();
        QCOMPARE(child<QComboBox>(d, "cmbExProtocol")->count(), 18);
    }
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.first().contains("ScreenCtrlInfo.xml.damaged"), qPrintable(answer.texts.first()));
    // The copy must hold the unreadable bytes unchanged, so that an operator's own entries can
    // still be recovered from it.
    QCOMPARE(root->read("Document/ScreenCtrlInfo.xml.damaged"), damaged);
    QDomDocument doc;
    QVERIFY(doc.setContent(root->read("Document/ScreenCtrlInfo.xml")));
    {
        // The file is readable by now, so a second opening adds no message and the count stays at
        // 1.
        CFGAdvancedSettings again;
        again.show();
    }
    QCOMPARE(answer.texts.size(), 1);
}

void TestAdvancedSettings::presetStoresItsLists_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QStringList>("wallOpen");
    QTest::addColumn<QStringList>("wallClose");
    QTest::newRow("preset 3") << 3 << QStringList{"aa11fe010110"} << QStringList{"aa11fe010111"};
    QTest::newRow("preset 8, text with a carriage return")
        << 8 << QStringList{"4a203939203939393920323138343520323138343520323138343520353534333820300d"}
        << QStringList{"4a203939203939393920343336393020343336393020343336393020353534333820310d"};
    QTest::newRow("preset 9, no commands") << 9 << QStringList{""} << QStringList{""};
}

void TestAdvancedSettings::presetStoresItsLists()
{
    QFETCH(int, protocol);
    CFGAdvancedSettings d;
    d.show();
    choose(d, protocol);
    QVERIFY(!child<QWidget>(d, "groupSeftScrctrlSet")->isEnabled());
    QVERIFY(!child<QPushButton>(d, "btnShowProtocol")->isEnabled());
    // Asks for text format on purpose. ctrlFlagB is expected to be true afterwards, so for a
    // preset the radio button does not decide the stored format; only custom commands follow it.
    child<QRadioButton>(d, "charSend")->setChecked(true);
    child<QPushButton>(d, "btnExit")->click();
    const ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    QCOMPARE(s.protocolIndex, protocol);
    QTEST(s.openCmdB, "wallOpen");
    QTEST(s.closeCmdB, "wallClose");
    QVERIFY(s.ctrlFlagB);
    // ctrlFlagA marks a preset. customLinesStored() expects the opposite value after leaving the
    // dialog with the custom protocol.
    QVERIFY(s.ctrlFlagA);
}

void TestAdvancedSettings::listsHoldEachEntryOnce()
{
    // Hiding and showing again, then switching to a preset and back, repeats the moments at which
    // the lists could be filled. Code that appends without clearing would show up as 4 ports
    // instead of 2, or 36 protocols instead of 18.
    CFGAdvancedSettings d;
    d.show();
    d.hide();
    d.show();
    choose(d, 2);
    choose(d, 17);
    QCOMPARE(child<QComboBox>(d, "cmbSerialPort")->count(), 2);
    QCOMPARE(child<QComboBox>(d, "cmbSerialBaud")->count(), 7);
    QCOMPARE(child<QComboBox>(d, "cmbExProtocol")->count(), 18);
}

void TestAdvancedSettings::customLinesStored()
{
    CFGAdvancedSettings d;
    d.show();
    // The blank line in the middle must vanish while the blanks inside a line stay: "01 02\n\n03
    // 04" becomes the two entries "01 02" and "03 04". Entry positions matter, because the
    // per-screen commands are picked by screen number.
    child<QTextEdit>(d, "txtScreenOpenCmd")->setPlainText("01 02\n\n03 04");
    child<QTextEdit>(d, "txtScreenCloseCmd")->setPlainText("0a");
    child<QPushButton>(d, "btnExit")->click();
    const ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    QCOMPARE(s.openCmd, (QStringList{"01 02", "03 04"}));
    // Leaving the dialog fills both lists, openCmd and openCmdB, from the same box.
    QCOMPARE(s.openCmdB, (QStringList{"01 02", "03 04"}));
    QCOMPARE(s.closeCmdB, QStringList{"0a"});
    QVERIFY(!s.ctrlFlagA);
}

// The custom protocol is shown by its translated name and stored by its own.
void TestAdvancedSettings::customNameShownTranslated()
{
    // Installed before the dialog is built, so the protocol list is filled with the translation
    // already in force.
    CustomNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CFGAdvancedSettings d;
    d.show();
    auto *list = child<QComboBox>(d, "cmbExProtocol");
    QCOMPARE(list->itemText(17), QString("Custom"));
    QCOMPARE(list->itemText(3), Globals::protocolNameList.at(3));
    // The name box keeps the untranslated name, although the list shows "Custom". Storing takes
    // the name from this side, and the file therefore stays the same whatever language the program
    // runs in.
    QCOMPARE(child<QLineEdit>(d, "newProtocolName")->text(), ScreenCtrlFile::customName());
    child<QPushButton>(d, "addNewProtocol")->click();
    QCoreApplication::removeTranslator(&translator);
    const QString file = QString::fromUtf8(root->read("Document/ScreenCtrlInfo.xml"));
    QVERIFY(file.contains(ScreenCtrlFile::customName()));
    QVERIFY(!file.contains("Custom"));
    // Storing under a name that is already there updates that entry; the list does not grow to 19.
    QCOMPARE(Globals::protocolNameList.size(), 18);
}

void TestAdvancedSettings::spareSlotsAddedAndStored()
{
    CFGAdvancedSettings d;
    d.show();
    // The spare slots lie in the custom area, which is folded away at first, so it is opened
    // before they are examined.
    child<QPushButton>(d, "btnShowProtocol")->click();
    auto *add = child<QPushButton>(d, "btnExpandCmdAdd");
    const char *names[] = {"labelExpandCmd1", "labelExpandCmd2", "labelExpandCmd3", "labelExpandCmd4"};
    for (const char *n : names)
        QVERIFY(child<QLineEdit>(d, n)->isHidden());
    // Each press uncovers the next slot in order, and after the fourth there is none left to add,
    // so the button hides itself.
    for (int i = 0; i < 4; ++i) {
        add->click();
        QVERIFY(!child<QLineEdit>(d, names[i])->isHidden());
    }
    QVERIFY(add->isHidden());
    // Four cases in one go: slots 1 and 3 have a name and commands, slot 2 has a command but no
    // name, slot 4 has neither. Only a slot with a name may reach the file.
    child<QLineEdit>(d, "labelExpandCmd1")->setText("A");
    child<QLineEdit>(d, "labelExpandCmd2")->setText("");
    child<QLineEdit>(d, "labelExpandCmd3")->setText("C");
    child<QLineEdit>(d, "labelExpandCmd4")->setText("");
    child<QTextEdit>(d, "txtExpandCmd1")->setPlainText("aa");
    child<QTextEdit>(d, "txtExpandCmd2")->setPlainText("bb");
    child<QTextEdit>(d, "txtExpandCmd3")->setPlainText("cc\ndd");
    child<QLineEdit>(d, "newProtocolName")->setText("Mine");
    child<QPushButton>(d, "addNewProtocol")->click();

    QDomDocument doc;
    QVERIFY(doc.setContent(root->read("Document/ScreenCtrlInfo.xml")));
    QStringList indexes;
    const QDomNodeList spares = doc.elementsByTagName("expandcmd");
    for (int i = 0; i < spares.size(); ++i)
        indexes << spares.at(i).firstChildElement("index").text();
    // The stored index is the slot's own position, counted from zero. Slot 3 is written as 2 and
    // does not move up into the gap left by slot 2, so a reader must not number the elements by
    // their order.
    QCOMPARE(indexes, (QStringList{"0", "2"}));
    const ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    QCOMPARE(s.expandName[0], QString("A"));
    QCOMPARE(s.expandCmd[2], (QStringList{"cc", "dd"}));
    // The "bb" typed into the unnamed slot is dropped from Globals as well, not just from the
    // file.
    QVERIFY(s.expandCmd[1].isEmpty());
    QCOMPARE(Globals::protocolNameList.last(), QString("Mine"));
    // The slots follow the stored names again.
    QVERIFY(!child<QLineEdit>(d, "labelExpandCmd3")->isHidden());
    QVERIFY(child<QLineEdit>(d, "labelExpandCmd2")->isHidden());
}

void TestAdvancedSettings::settingSendsInOrder_data()
{
    QTest::addColumn<bool>("usePc");
    QTest::addColumn<QStringList>("expected");
    // On the way through the processor its controller is set up first and the screen settings
    // follow; with this computer's own port the first command is left out. In the second command 0
    // or 1 follows usePcPort, 17 is the protocol set in init() and 19200 the baud rate set by the
    // test.
    QTest::newRow("through the processor's controller")
        << false << QStringList{"<config,board,controlsys,255,255,5,255,targetcom,2,19200>",
                                "<extend,config,screen,0,17,19200,COM1>"};
    QTest::newRow("through this computer's port") << true << QStringList{"<extend,config,screen,1,17,19200,COM1>"};
}

void TestAdvancedSettings::settingSendsInOrder()
{
    QFETCH(bool, usePc);
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.usePcPort = usePc;
    s.BaudRate = 19200;
    Globals::setScreenCtrlInfo(s, 0);
    CFGAdvancedSettings d;
    d.show();
    // Opening alone must send nothing. It also separates what came before the press from what the
    // press causes.
    QCOMPARE(received(), QStringList());
    child<QPushButton>(d, "pbtn_SendConfig")->click();
    QTEST(received(), "expected");
}

void TestAdvancedSettings::refusedCommandsAreNotStored_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("command");
    // The text rows use characters that separate the parts of a processor command, as in
    // <extend,config,screen,0,17,19200,COM1>. Inside a command text they would cut that frame
    // short or shift its fields.
    QTest::newRow("text with >") << false << "PWR>ON";
    QTest::newRow("text with a comma") << false << "PWR,ON";
    QTest::newRow("hex with a letter past f") << true << "ff zz";
}

void TestAdvancedSettings::refusedCommandsAreNotStored()
{
    QFETCH(bool, hex);
    QFETCH(QString, command);
    const QByteArray fileBefore = root->read("Document/ScreenCtrlInfo.xml");
    CFGAdvancedSettings d;
    d.show();
    const ScreenCtrlInfo before = Globals::getScreenCtrlInfo(0);
    (hex ? child<QRadioButton>(d, "hexSend") : child<QRadioButton>(d, "charSend"))->setChecked(true);
    // The first line, "01", is acceptable in both formats and only the second is not. One bad line
    // is enough to refuse the whole entry, and the message has to quote that line.
    child<QTextEdit>(d, "txtScreenOpenCmd")->setPlainText("01\n" + command);

    MsgBoxAnswerer answer;
    child<QPushButton>(d, "addNewProtocol")->click();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY(answer.texts.first().contains(command));
    QCOMPARE(root->read("Document/ScreenCtrlInfo.xml"), fileBefore);

    // Leaving runs the same check: a second message appears, the dialog stays open so the text can
    // be corrected, and Globals keeps the old commands.
    child<QPushButton>(d, "btnExit")->click();
    QCOMPARE(answer.texts.size(), 2);
    QVERIFY(d.isVisible());
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmd, before.openCmd);
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmdB, before.openCmdB);
    QCOMPARE(received(), QStringList());
}

void TestAdvancedSettings::buzzerAndBackground()
{
    CFGAdvancedSettings d;
    d.show();
    // The background button only emits a signal for the owner of the dialog to act on. Three
    // presses therefore give two texts at the processor and one signal.
    QSignalSpy background(&d, &CFGAdvancedSettings::backColorRequested);
    child<QPushButton>(d, "btnBuzzerOn")->click();
    child<QPushButton>(d, "btnBuzzerOff")->click();
    child<QPushButton>(d, "btnBackColorSet")->click();
    QCOMPARE(received(), (QStringList{"/:BellOn;", "/:BellOff;"}));
    QCOMPARE(background.count(), 1);
}

void TestAdvancedSettings::lockedSendsNothing_data()
{
    // The object names travel as QByteArray because child() is given a plain character pointer,
    // which constData() supplies.
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("send config") << QByteArray("pbtn_SendConfig");
    QTest::newRow("buzzer on") << QByteArray("btnBuzzerOn");
    QTest::newRow("buzzer off") << QByteArray("btnBuzzerOff");
}

// Sending locked: each press is told once and nothing reaches the processor.
void TestAdvancedSettings::lockedSendsNothing()
{
    QFETCH(QByteArray, button);
    CFGAdvancedSettings d;
    d.show();
    // Locked only once the dialog is open, so the message counted below comes from the press and
    // not from the opening.
    Commandlayer::lockSendCommand();
    MsgBoxAnswerer answer;
    child<QPushButton>(d, button.constData())->click();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.first().startsWith(QStringLiteral("Nothing was sent")), qPrintable(answer.texts.first()));
    Commandlayer::unlockSendCommand();
    QCOMPARE(received(), QStringList());
}

QTEST_MAIN(TestAdvancedSettings)
#include "tst_advancedsettings.moc"
