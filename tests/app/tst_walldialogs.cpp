#include <QDataStream>
#include <QTest>
#include <QTimer>

#include "app/answerwatch.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/msgboxanswer.h"
#include "app/cfgsoftfunction.h"
#include "config/input/cfginputchannel.h"
#include "config/output/cfgoutputconfig.h"
#include "display/cfgadvancedsettings.h"
#include "model/inputclass.h"
#include "tests/wall/walltestkit.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <memory>

// The main window against a scripted processor on loopback, with the wall-level dialogs driven
// through their own buttons: which wall they act on, what the canvas keeps afterwards, and what
// the operator is told.
class tst_WallDialogs : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modifyMcuStaysOnTheProcessorsWall();
    void closingAWallDialogKeepsTheCanvas_data();
    void closingAWallDialogKeepsTheCanvas();
    void silenceAfterAWallSwitchIsShown();
    void switchToAWallWithNothingOnIt_data();
    void switchToAWallWithNothingOnIt();
    void screenSettingShowsTheRecordItNames_data();
    void screenSettingShowsTheRecordItNames();
    void superSavesMatrixScenesOnAFirstStart();
    void inputOfClassZeroKeepsItsClass();
    void wallButtonsFollowTheCountAfterEsc();
    void wallCountRefusedWithoutLink_data();
    void wallCountRefusedWithoutLink();
    void escKeepsWhatTheDialogStored_data();
    void escKeepsWhatTheDialogStored();
    void functionChangesShownAfterEsc();

private:
    // A window logged in as `login`, linked over UDP to the fake device, its first sync done.
    void connectWindow(const QString &login = QStringLiteral("login=super:Kelpa472"));
    // Every right of the logged-in user, as an operator given them all.
    void grantEverything();
    QToolButton *wallButton(int wall) const;
    // "objectName text" of each wall button, in order.
    QStringList wallButtons() const;
    // Function dialog: the wall count set to `walls`, "Setting", then Esc. False if it did not open.
    bool setWallCountThenEsc(int walls);
    WorkArea *canvas() const { return w->findChild<WorkArea *>(); }
    // The monitor and matrix pages switched on, with their buttons.
    void enableExternPages();
    // The wall's record without its windows, as the state file holds it.
    static QByteArray storedWall(int wall);
    // Runs the launcher of `button`: the dialog shown, `steps` done on it, then Esc.
    void runThenEsc(const QString &button, const std::function<void(QDialog *)> &steps = {});

    std::unique_ptr<DialogWatch> watch;
    std::unique_ptr<MsgBoxAnswerer> boxes;
};

void tst_WallDialogs::initTestCase()
{
    prepareApplication();
}

void tst_WallDialogs::init()
{
    QVERIFY(startProcessor());
    Appproject::linkTimings.syncTickMs = 50;
}

void tst_WallDialogs::cleanup()
{
    watch.reset();
    boxes.reset();
    if (w)
        w->launcherRun = nullptr;
    tearDown();
    Globals::appCtrlType = true;
}

void tst_WallDialogs::connectWindow(const QString &login)
{
    if (!device)
        device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow(login));
    watch.reset(new DialogWatch);
    w->findChild<QAbstractButton *>("btnNetwork")->click();
    QTRY_VERIFY_WITH_TIMEOUT(finished > 0, 20000);
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(device->config().currentWall);
    QTRY_COMPARE(canvas()->windowList(true).size(), wall.windows.size());
    // From here the operator answers the boxes: yes.
    driven->drive.reset();
    boxes.reset(new MsgBoxAnswerer(true));
    watch->clear();
}

void tst_WallDialogs::grantEverything()
{
    Permission user = Globals::getCurrentUser();
    MachinePermission &m = user.machine;
    for (bool MachinePermission::*right :
         {&MachinePermission::SpliceConfig, &MachinePermission::AdjustColor, &MachinePermission::SettingBandRH4,
          &MachinePermission::SpliceCtrl, &MachinePermission::ChannelConfig, &MachinePermission::AdjustColor_2,
          &MachinePermission::CreateMode, &MachinePermission::CBDConfig, &MachinePermission::Shield})
        m.*right = true;
    Globals::setCurrentUser(user);
    Globals::setUserInfoEdit(user, Globals::userIndex);
}

QToolButton *tst_WallDialogs::wallButton(int wall) const
{
    return w->findChild<QWidget *>("widgetScreenWall")->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
}

void tst_WallDialogs::enableExternPages()
{
    const int n = Globals::spliceNumber;
    Globals::setWallActive(n, true);
    Globals::setWallActive(n + 1, true);
    qDeleteAll(w->findChild<QWidget *>("widgetScreenWall")->children());
    w->setGroupBoxScreenWallInit();
    QVERIFY(wallButton(n));
    QVERIFY(wallButton(n + 1));
}

// A wall the processor does not take (the wall count was raised here, the processor kept its
// own) gives way to the wall the processor and the main window are on; Modify MCU then
// configures and resets that one wall.
void tst_WallDialogs::modifyMcuStaysOnTheProcessorsWall()
{
    connectWindow();
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(w->getWorkState(), 0);

    QString comboAfterSync;
    int wallsAfterSync = -1;
    int wallNumberAfterSync = -1;
    int dialogWallAfterSync = -1;
    QStringList sentByConfirm;
    w->launcherRun = [&](QDialog *d) {
        auto *dialog = qobject_cast<CFGOutputConfig *>(d);
        if (!dialog)
            return 0;
        dialog->setReenableInterval(10);
        dialog->show();
        for (int key : CFGOutputConfig::kServiceKeys)
            QTest::keyClick(dialog, Qt::Key(key));
        dialog->findChild<QSpinBox *>("spinBox_WallNum")->setValue(3);
        dialog->findChild<QPushButton *>("pbtnSetting")->click();
        auto *walls = dialog->findChild<QComboBox *>("cmbxScnWall");
        if (walls->count() != 3)
            return 0;
        device->clearCommands();
        const int syncsBefore = finished;
        walls->setCurrentIndex(2);
        // The processor keeps two walls and wall 0; the sync says so, and the processor's user
        // panel closes it.
        if (!QTest::qWaitFor([&] { return finished > syncsBefore; }, 20000))
            return 0;
        processor->reply("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>");
        if (!QTest::qWaitFor([&] { return dialog->currentWall() != 2; }, 5000))
            return 0;
        // The dialog shows the walls in force; what it shows is checked below either way.
        auto *wallNumber = dialog->findChild<QSpinBox *>("spinBox_WallNum");
        const bool shown = QTest::qWaitFor([&] {
            return walls->count() == Globals::spliceNumber && wallNumber->value() == Globals::spliceNumber;
        }, 5000);
        Q_UNUSED(shown);
        comboAfterSync = walls->currentText();
        wallsAfterSync = walls->count();
        wallNumberAfterSync = dialog->findChild<QSpinBox *>("spinBox_WallNum")->value();
        dialogWallAfterSync = dialog->currentWall();

        device->clearCommands();
        dialog->findChild<QPushButton *>("Confirm")->click();
        const bool reset = QTest::qWaitFor([&] { return device->commands().contains(QStringLiteral("<rset,0>"))
                                     || device->commands().contains(QStringLiteral("<rset,1>")); },
                        5000);
        sentByConfirm = device->commands();
        if (!reset)
            sentByConfirm << QStringLiteral("no reset");
        return int(QDialog::Accepted);
    };
    w->findChild<QAbstractButton *>("btnSpliceConfig")->click();

    QCOMPARE(dialogWallAfterSync, 0);
    QCOMPARE(comboAfterSync, QStringLiteral("VideoWall 1"));
    // "Video Number" shows the walls in force, not the refused count.
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(wallsAfterSync, 2);
    QCOMPARE(wallNumberAfterSync, 2);
    QCOMPARE(watch->count(QStringLiteral("The processor did not switch to VideoWall 3; it stays on VideoWall 1.")), 1);
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(Globals::currSWallIndex, 0);
    // Every command of Modify MCU names wall 0.
    QVERIFY2(sentByConfirm.contains(QStringLiteral("<save,current,0>")), qPrintable(sentByConfirm.join(' ')));
    QVERIFY(sentByConfirm.contains(QStringLiteral("<rset,0>")));
    QVERIFY(sentByConfirm.contains(QStringLiteral("<config,board,output,grouping,1>")));
    for (const QString &c : sentByConfirm) {
        QVERIFY2(!c.startsWith(QLatin1String("<websave,websplit,1,1,")), qPrintable(c));
        QVERIFY2(c != QLatin1String("<save,current,1>") && c != QLatin1String("<rset,1>"), qPrintable(c));
    }
}

void tst_WallDialogs::closingAWallDialogKeepsTheCanvas_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("screen colour") << QStringLiteral("btnColorAdjust");
    QTest::newRow("edge-blend bands") << QStringLiteral("btnFusion_RH");
    QTest::newRow("software function") << QStringLiteral("btnFunction");
}

// Closing the dialog unchanged: the processor keeps its windows, and so does the canvas.
void tst_WallDialogs::closingAWallDialogKeepsTheCanvas()
{
    QFETCH(QString, button);
    connectWindow();
    grantEverything();
    const int before = canvas()->windowList(true).size();
    QVERIFY(before > 0);

    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        ran = true;
        d->show();
        d->findChild<QPushButton *>("btnExit")->click();
        return d->result();
    };
    device->clearCommands();
    w->findChild<QToolButton *>(button)->click();
    QVERIFY(ran);
    QCOMPARE(canvas()->windowList(true).size(), before);
    // Nothing closed or reset on the processor either.
    for (const QString &c : reachedTheProcessor())
        QVERIFY2(!c.startsWith(QLatin1String("<rset,")) && !c.startsWith(QLatin1String("<close,")), qPrintable(c));
}

// The processor stops answering; a wall switch's link check goes unanswered and the status bar
// says so.
void tst_WallDialogs::silenceAfterAWallSwitchIsShown()
{
    Appproject::linkTimings.noAnswerMs = 300;
    connectWindow();
    QCOMPARE(w->findChild<QLabel *>("labelstate")->text(), QStringLiteral("Network has been connected"));
    device->setBehaviour(FakeDevice::Silent);
    device->clearCommands();
    wallButton(1)->click();
    QVERIFY(device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>")));
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>("labelstate")->text(), QStringLiteral("The processor does not answer"), 5000);
}

void tst_WallDialogs::switchToAWallWithNothingOnIt_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("silent");
    QTest::newRow("the processor answers: no scene, no window") << int(FakeDevice::Answer) << false;
    QTest::newRow("the processor stops after the link check") << int(FakeDevice::LinkOnly) << true;
}

// Wall 1 holds neither scenes nor windows, so the processor answers their queries with nothing:
// the status bar keeps the link. A processor that leaves the wall count unanswered is told.
void tst_WallDialogs::switchToAWallWithNothingOnIt()
{
    QFETCH(int, behaviour);
    QFETCH(bool, silent);
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.walls[1].scenes.clear();
    config.walls[1].windows.clear();
    device.reset(new FakeDevice(config));
    Appproject::linkTimings.noAnswerMs = 300;
    connectWindow();
    auto *status = w->findChild<QLabel *>("labelstate");
    QCOMPARE(status->text(), QStringLiteral("Network has been connected"));
    device->setBehaviour(FakeDevice::Behaviour(behaviour));
    device->clearCommands();
    finished = 0;
    wallButton(1)->click();
    if (silent) {
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The processor does not answer"), 5000);
        QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color: #B20000;}"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(finished > 0, 20000);
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,1>")));
    // The empty lists are owed nothing: once every query owed is answered, the watch times no
    // silence, and nothing can turn the status bar.
    auto *answers = w->findChild<AnswerWatch *>();
    QVERIFY(answers && answers->isWatching());
    QTRY_VERIFY(!answers->isTiming());
    QVERIFY(!answers->isSilent());
    QCOMPARE(status->text(), QStringLiteral("Network has been connected"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color: #197C00;}"));
    QCOMPARE(watch->messages, QStringList());
    QVERIFY(canvas()->windowList(true).isEmpty());
}

void tst_WallDialogs::screenSettingShowsTheRecordItNames_data()
{
    QTest::addColumn<int>("page"); // 0 VideoWall 1, 1 the monitor page, 2 the matrix page
    QTest::newRow("from VideoWall 1") << 0;
    QTest::newRow("from the monitor page") << 1;
    QTest::newRow("from the matrix page") << 2;
}

void tst_WallDialogs::screenSettingShowsTheRecordItNames()
{
    QFETCH(int, page);
    connectWindow();
    grantEverything();
    enableExternPages();
    // The processor reports its display units' control: protocol 2 at 9600 through this
    // computer's port.
    QVERIFY(processor->reply("<webscreenctrl,1,2,9600,COM1>"));
    QTRY_COMPARE(Globals::getScreenCtrlInfo(0).protocolIndex, 2);
    const ScreenCtrlInfo reported = Globals::getScreenCtrlInfo(0);
    if (page > 0)
        wallButton(Globals::spliceNumber + page - 1)->click();

    QString wallShown;
    QString baudShown;
    int protocolShown = -1;
    bool portTicked = false;
    w->launcherRun = [&](QDialog *d) {
        auto *dialog = qobject_cast<CFGAdvancedSettings *>(d);
        if (!dialog)
            return 0;
        dialog->show();
        wallShown = dialog->findChild<QComboBox *>("cmbxScnWall")->currentText();
        baudShown = dialog->findChild<QComboBox *>("cmbSerialBaud")->currentText();
        protocolShown = dialog->findChild<QComboBox *>("cmbExProtocol")->currentIndex();
        portTicked = dialog->findChild<QCheckBox *>("checkBox_UsePC_COM")->isChecked();
        return 0;
    };
    w->findChild<QAbstractButton *>("btnSpliceSetting")->click();
    QCOMPARE(wallShown, Globals::getWallInfo(0).name);
    QCOMPARE(baudShown, QStringLiteral("9600"));
    QCOMPARE(protocolShown, reported.protocolIndex);
    QVERIFY(portTicked);
    QCOMPARE(Globals::getScreenCtrlInfo(0).BaudRate, 9600);
    QCOMPARE(Globals::getScreenCtrlInfo(0).protocolIndex, 2);
}

// The processor reports more walls than the first start assumed: the accounts follow, and the
// super user saves a matrix scene at once.
void tst_WallDialogs::superSavesMatrixScenesOnAFirstStart()
{
    connectWindow();
    QCOMPARE(Globals::spliceNumber, 2);
    for (int i = 0; i < Globals::getUserCount(); ++i)
        QCOMPARE(Globals::getUserInfo(i).wallRights.size(), Globals::spliceNumber + 2);
    QCOMPARE(Globals::getCurrentUser().wallRights.size(), Globals::spliceNumber + 2);

    enableExternPages();
    // Matrix scenes bound to the walls: the matrix page saves them.
    WallInfo matrix = Globals::getWallInfo(Globals::spliceNumber);
    matrix.matrixCtrlInfo.independentCtrl = true;
    Globals::setWallInfo(matrix, Globals::spliceNumber);
    wallButton(Globals::spliceNumber + 1)->click();
    QCOMPARE(w->getWorkState(), Globals::spliceNumber + 1);
    bool asked = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<SaveModeDialog *>(top); dialog && dialog->isVisible()) {
                asked = true;
                dialog->reject();
            }
        }
    });
    closer.start(10);
    w->findChild<QAbstractButton *>("btnSaveMode")->click();
    closer.stop();
    QVERIFY2(asked, qPrintable(watch->messages.join(QLatin1String(" // "))));
    QCOMPARE(watch->count(QStringLiteral("authority")), 0);
}

// An input whose class was never read (0) shows as MX_IN and keeps its class through Confirm.
void tst_WallDialogs::inputOfClassZeroKeepsItsClass()
{
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.walls[0].inputs[0].boardClass = 0;
    device.reset(new FakeDevice(config));
    connectWindow();
    grantEverything();
    QCOMPARE(Globals::getInputInfo(0, 0).type, 0);
    const int secondClass = Globals::getInputInfo(0, 1).type;

    QString shown;
    w->launcherRun = [&](QDialog *d) {
        auto *dialog = qobject_cast<CFGInputChannel *>(d);
        if (!dialog)
            return 0;
        dialog->show();
        auto *table = dialog->findChild<QTableWidget *>("SpliceSource");
        shown = table->item(0, 5)->text();
        device->clearCommands();
        dialog->findChild<QPushButton *>("btnConfirm")->click();
        // What Confirm handed to the link has arrived.
        reachedTheProcessor();
        return 0;
    };
    w->findChild<QAbstractButton *>("btnCFGInput")->click();
    QCOMPARE(shown, QStringLiteral("MX_IN"));
    QCOMPARE(Globals::getInputInfo(0, 0).type, 0);
    QCOMPARE(Globals::getInputInfo(0, 1).type, secondClass);
    // The property command carries the class as the processor had it: "<config,board,input,"
    // index ",property," channel, board, machine, state, then the class.
    QStringList properties;
    for (const QString &c : device->commands()) {
        if (c.contains(QLatin1String(",property,")))
            properties << c;
    }
    QVERIFY(properties.size() >= 2);
    QCOMPARE(properties.at(0).split(',').value(9), QStringLiteral("0"));
    QCOMPARE(properties.at(1).split(',').value(9), QString::number(secondClass));
}

// "Setting" in the Function dialog rebuilds the walls at once; closed with Esc, the dialog still
// leaves the wall buttons as the stored walls are.
QStringList tst_WallDialogs::wallButtons() const
{
    QStringList shown;
    for (const QToolButton *b : w->findChild<QWidget *>("widgetScreenWall")
                                    ->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        shown << b->objectName() + QLatin1Char(' ') + b->text();
    return shown;
}

bool tst_WallDialogs::setWallCountThenEsc(int walls)
{
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        if (!qobject_cast<CFGSoftFunction *>(d))
            return 0;
        ran = true;
        d->show();
        d->findChild<QSpinBox *>("spinBox")->setValue(walls);
        d->findChild<QPushButton *>("pbtnSetting")->click();
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    };
    w->findChild<QToolButton *>("btnFunction")->click();
    w->launcherRun = nullptr;
    return ran;
}

void tst_WallDialogs::wallButtonsFollowTheCountAfterEsc()
{
    connectWindow();
    QCOMPARE(Globals::spliceNumber, 2);
    // Scene cycles by position: walls 0 and 1, then the monitor wall and the matrix.
    QVERIFY(CycleLists::save(WallTestKit::numberedCycles(4)));
    QVERIFY(setWallCountThenEsc(1));
    QCOMPARE(Globals::spliceNumber, 1);
    // The monitor's and the matrix's cycles moved with their pages; wall 1's went with it.
    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    QCOMPARE(back.size(), 3);
    for (int record = 0; record < 3; ++record)
        QCOMPARE(back.at(record).cycleList.value(0).number, (QList<int>{1, 3, 4}).at(record));

    QStringList expected;
    for (int i = 0; i <= Globals::spliceNumber + 1; ++i) {
        if (Globals::getWallInfo(i).active)
            expected << QStringLiteral("splice_%1 %2").arg(i).arg(Globals::getWallInfo(i).name);
    }
    QCOMPARE(wallButtons(), expected);
}

void tst_WallDialogs::wallCountRefusedWithoutLink_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("after Discon") << "Discon";
    QTest::newRow("after a failed LAN press") << "FailedLanPress";
    QTest::newRow("after linkstate disconnect") << "ProcessorDisconnect";
    QTest::newRow("demo") << "demo";
    QTest::newRow("centralised control") << "centralised";
}

// With the chosen link down, however it went down, "Setting" in the Function dialog is refused
// and told once: the walls, their buttons and the stored count stay, and nothing goes to the
// processor. In the demonstration and in centralised control the count is stored, written and
// the walls rebuilt.
void tst_WallDialogs::wallCountRefusedWithoutLink()
{
    QFETCH(QString, state);
    const bool local = state == QLatin1String("demo") || state == QLatin1String("centralised");
    if (state == QLatin1String("demo")) {
        if (!device)
            device.reset(new FakeDevice);
        device->serveUdp(processor.get());
        QVERIFY(buildLinkedWindow(QStringLiteral("login=super:Kelpa472")));
        watch.reset(new DialogWatch);
        driven->drive.reset();
        boxes.reset(new MsgBoxAnswerer(true));
    } else {
        connectWindow();
    }
    if (state == QLatin1String("centralised")) {
        Globals::appCtrlType = false;
    } else if (!local) {
        const LinkLoss loss = state == QLatin1String("Discon")           ? LinkLoss::Discon
                              : state == QLatin1String("FailedLanPress") ? LinkLoss::FailedLanPress
                                                                          : LinkLoss::ProcessorDisconnect;
        QVERIFY(takeLinkDown(loss));
    }
    const QStringList before = wallButtons();
    const auto storedCount = [this] {
        return QSettings(root->filePath("Document/config.ini"), QSettings::IniFormat)
            .value("config/spliceNumber")
            .toString();
    };
    const QString stored = storedCount();
    device->clearCommands();
    watch->clear();
    QVERIFY(setWallCountThenEsc(1));

    if (local) {
        QCOMPARE(watch->messages, QStringList());
        QCOMPARE(Globals::spliceNumber, 1);
        QCOMPARE(Globals::workinfo.size(), 3);
        QCOMPARE(storedCount(), QStringLiteral("1"));
        QCOMPARE(reachedTheProcessor(), QStringList());
        return;
    }
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(Globals::workinfo.size(), 4);
    QCOMPARE(wallButtons(), before);
    QCOMPARE(storedCount(), stored);
    // Opening the dialog leaves the current wall as a wall switch does ("<save,current,...>",
    // "<load,current,...>"); the refused count itself sends nothing.
    const QStringList sent = reachedTheProcessor();
    QVERIFY2(sent.filter(QStringLiteral("websplitnum")).isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
}

QByteArray tst_WallDialogs::storedWall(int wall)
{
    WallInfo record = Globals::getWallInfo(wall);
    record.winList.clear();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    return bytes;
}

void tst_WallDialogs::runThenEsc(const QString &button, const std::function<void(QDialog *)> &steps)
{
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        ran = true;
        d->show();
        if (steps)
            steps(d);
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    };
    w->findChild<QToolButton *>(button)->click();
    w->launcherRun = nullptr;
    QVERIFY2(ran, qPrintable(button));
}

void tst_WallDialogs::escKeepsWhatTheDialogStored_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("first"); // clicked before the value is set
    QTest::addColumn<QString>("box");   // the spin box set, shown again when the dialog reopens
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("then"); // clicked after the value is set
    QTest::addColumn<QString>("sent");
    QTest::newRow("colour") << "btnColorAdjust" << "" << "spBrightness" << 33 << ""
                            << "<config,board,output,color,dw,0,33>";
    QTest::newRow("colour, contrast") << "btnColorAdjust" << "" << "spContrast" << 61 << ""
                                      << "<config,board,output,color,bw,0,61>";
    QTest::newRow("colour from the sequence button")
        << "btnColorAdjust_2" << "" << "spLight_Red" << 12 << "" << "<config,board,output,color,br,0,12>";
    QTest::newRow("screen split") << "btnCreateMode" << "rbCustom" << "columns" << 3 << "" << "";
    QTest::newRow("CBD") << "btnCBDConfig" << "" << "spCBDlength" << 2 << "btnADD" << "";
    QTest::newRow("blend bands") << "btnFusion_RH" << "" << "" << 0 << "btnInitSpliceInfo" << "";
}

// A dialog that stores and sends every change at once, closed with Esc: the wall record keeps
// what it stored when the canvas next stores its windows (here for the masking dialog), and the
// dialog shows it when opened again.
void tst_WallDialogs::escKeepsWhatTheDialogStored()
{
    QFETCH(QString, button);
    QFETCH(QString, first);
    QFETCH(QString, box);
    QFETCH(int, value);
    QFETCH(QString, then);
    QFETCH(QString, sent);
    connectWindow();
    grantEverything();
    const int wall = w->getWorkState();
    const QByteArray before = storedWall(wall);
    device->clearCommands();

    runThenEsc(button, [&](QDialog *d) {
        if (!first.isEmpty())
            d->findChild<QAbstractButton *>(first)->click();
        if (!box.isEmpty())
            d->findChild<QSpinBox *>(box)->setValue(value);
        if (!then.isEmpty())
            d->findChild<QAbstractButton *>(then)->click();
    });
    if (!sent.isEmpty())
        QVERIFY2(device->waitForCommand(sent), qPrintable(device->commands().join(' ')));
    const QByteArray stored = storedWall(wall);
    QVERIFY(stored != before);

    runThenEsc(QStringLiteral("btnShield"));
    QVERIFY(storedWall(wall) == stored);
    if (box.isEmpty())
        return;
    int shown = -1;
    runThenEsc(button, [&](QDialog *d) { shown = d->findChild<QSpinBox *>(box)->value(); });
    QCOMPARE(shown, value);
    QVERIFY(storedWall(wall) == stored);
}

// Monitor and matrix activated, a wall renamed and the title set in the Function dialog, then
// Esc: the main window shows what the dialog stored.
void tst_WallDialogs::functionChangesShownAfterEsc()
{
    connectWindow();
    const int n = Globals::spliceNumber;
    QVERIFY(!Globals::getWallInfo(n).active);
    QVERIFY(!Globals::getWallInfo(n + 1).active);
    QVERIFY(!wallButton(n) && !wallButton(n + 1));

    QStringList states;
    runThenEsc(QStringLiteral("btnFunction"), [&](QDialog *d) {
        auto *list = d->findChild<QTableWidget *>("twSpliceList");
        const auto pick = [list](int row) {
            const QModelIndex cell = list->model()->index(row, 2);
            list->scrollTo(cell);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        };
        for (int row : {n, n + 1}) {
            pick(row);
            d->findChild<QCheckBox *>("chckbxActivate")->click();
            states << list->item(row, 3)->text();
        }
        pick(1);
        d->findChild<QLineEdit *>("leSpliceName")->setText(QStringLiteral("Atrium"));
        d->findChild<QLineEdit *>("editSoftTitle")->setText(QStringLiteral("Control Room"));
        d->findChild<QPushButton *>("pbtnSetTitle")->click();
    });
    QCOMPARE(states, QStringList({CFGSoftFunction::tr("activate"), CFGSoftFunction::tr("activate")}));
    QVERIFY(Globals::getWallInfo(n).active);
    QVERIFY(Globals::getWallInfo(n + 1).active);

    QStringList expected;
    for (int i = 0; i <= n + 1; ++i) {
        if (Globals::getWallInfo(i).active)
            expected << QStringLiteral("splice_%1 %2").arg(i).arg(Globals::getWallInfo(i).name);
    }
    QVERIFY(expected.contains(QStringLiteral("splice_1 Atrium")));
    QVERIFY(expected.contains(QStringLiteral("splice_%1 %2").arg(n).arg(Globals::getWallInfo(n).name)));
    QVERIFY(expected.contains(QStringLiteral("splice_%1 %2").arg(n + 1).arg(Globals::getWallInfo(n + 1).name)));
    QCOMPARE(wallButtons(), expected);
    QCOMPARE(w->findChild<QLabel *>("TitleName")->text(), QStringLiteral("Control Room"));
}

QTEST_MAIN(tst_WallDialogs)
#include "tst_walldialogs.moc"
