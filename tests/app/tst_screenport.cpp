// The display units' port of this computer as the processor reports it back: a port typed in
// Screen Setting (a pty) survives the wall switches and a restart and carries the per-screen
// power; ports that cannot be opened are told, in one notice at a time.
#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "widgets/noticeboard.h"
#include "display/cfgadvancedsettings.h"
#include "display/cfgscreencontrol.h"
#include "link/serialline.h"
#include "link/serialportlist.h"
#include "tests/support/ptypair.h"

#include <QComboBox>
#include <QPushButton>
#include <QSerialPort>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {

// The notices the window shows now.
QList<YZK_MsgBox *> shownBoxes()
{
    QList<YZK_MsgBox *> boxes;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<YZK_MsgBox *>(top); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

QString boxText(YZK_MsgBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
    return label ? label->text() : QString();
}

} // namespace

class tst_ScreenPort : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedPortSurvivesSwitchesAndRestart();
    void portsThatCannotOpenAreToldInOneNotice();

private:
    void connectWindow();
    void switchWall(int wall);
    QToolButton *wallButton(int wall) const;
    // Screen Setting: the port typed into "COM Port:", then "Setting" and the closing button.
    void sendPortFromScreenSetting(const QString &port);
    QString portShownInScreenSetting();
    // The per-screen dialog: screen 1 ticked, then its on button.
    void switchScreenOneOn();

    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<DialogWatch> watch;
};

void tst_ScreenPort::initTestCase()
{
    prepareApplication();
}

void tst_ScreenPort::init()
{
    QVERIFY(startProcessor());
    Appproject::linkTimings.syncTickMs = 50;
    // This computer lists one port; the pty of the test is listed by nobody.
    SerialPortList::setLister([] { return QStringList{QStringLiteral("COM1")}; });
    device.reset(new FakeDevice);
    // Protocol 2 through this computer's COM1, as a processor reports it after a wall's layout.
    device->config().screenControl = QStringList{"1", "2", "9600", "COM1"};
    for (FakeDeviceConfig::Wall &wall : device->config().walls)
        wall.screenReport = true;
    device->serveUdp(processor.get());
}

void tst_ScreenPort::cleanup()
{
    watch.reset();
    if (w)
        w->launcherRun = nullptr;
    tearDown();
    pty.reset();
    SerialPortList::setLister({});
}

void tst_ScreenPort::connectWindow()
{
    finished = 0;
    QVERIFY(buildLinkedWindow(QStringLiteral("login=super:Kelpa472")));
    Permission user = Globals::getCurrentUser();
    user.machine.SpliceCtrl = true;
    Globals::setCurrentUser(user);
    watch.reset(new DialogWatch);
    w->findChild<QAbstractButton *>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd());
    QTRY_VERIFY(Globals::getScreenCtrlInfo(0).usePcPort);
    // From here the boxes stay until the test answers them.
    driven->drive.reset();
}

QToolButton *tst_ScreenPort::wallButton(int wall) const
{
    return w->findChild<QWidget *>("widgetScreenWall")->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
}

void tst_ScreenPort::switchWall(int wall)
{
    finished = 0;
    wallButton(wall)->click();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->getWorkState(), wall);
}

void tst_ScreenPort::sendPortFromScreenSetting(const QString &port)
{
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        auto *dialog = qobject_cast<CFGAdvancedSettings *>(d);
        if (!dialog)
            return 0;
        ran = true;
        dialog->show();
        auto *ports = dialog->findChild<QComboBox *>("cmbSerialPort");
        if (!ports->isEnabled())
            return 0;
        ports->setCurrentText(port);
        dialog->findChild<QPushButton *>("pbtn_SendConfig")->click();
        dialog->findChild<QPushButton *>("btnExit")->click();
        return 0;
    };
    w->findChild<QAbstractButton *>("btnSpliceSetting")->click();
    QVERIFY(ran);
}

QString tst_ScreenPort::portShownInScreenSetting()
{
    QString shown;
    w->launcherRun = [&](QDialog *d) {
        if (auto *dialog = qobject_cast<CFGAdvancedSettings *>(d)) {
            dialog->show();
            shown = dialog->findChild<QComboBox *>("cmbSerialPort")->currentText();
        }
        return 0;
    };
    w->findChild<QAbstractButton *>("btnSpliceSetting")->click();
    return shown;
}

void tst_ScreenPort::switchScreenOneOn()
{
    w->launcherRun = [](QDialog *d) {
        if (auto *dialog = qobject_cast<CFGScreenControl *>(d)) {
            dialog->findChild<QTableWidget *>("tviewScreen")->item(0, 0)->setCheckState(Qt::Checked);
            dialog->findChild<QPushButton *>("pbtnScnOpen")->click();
        }
        return 0;
    };
    w->findChild<QToolButton *>("btnScnOpenClose")->click();
}

void tst_ScreenPort::typedPortSurvivesSwitchesAndRestart()
{
    pty.reset(new PtyPair);
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    QSerialPort far;
    QVERIFY(SerialLine::open(far, pty->endB(), 9600));
    const QString path = pty->endA();

    connectWindow();
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QStringLiteral("COM1"));
    sendPortFromScreenSetting(path);
    QVERIFY(device->waitForCommand("<extend,config,screen,1,2,9600," + path + '>'));
    // The processor's answer names the pty: it is kept.
    QTRY_COMPARE(device->config().screenControl.value(3), path);
    QTRY_COMPARE(Globals::getScreenCtrlInfo(0).COM, path);

    const QList<int> walls = {1, 0};
    for (int wall : walls)
        switchWall(wall);
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, path);
    QVERIFY(Globals::getScreenCtrlInfo(0).usePcPort);
    QCOMPARE(watch->count(QStringLiteral("display-unit commands")), 0);
    const QString command = Globals::getScreenCtrlInfo(0).openCmd.value(0);
    QVERIFY(!command.isEmpty());
    const QByteArray onBytes = QByteArray::fromHex(QString(command).remove(QLatin1Char(' ')).toLatin1());

    device->clearCommands();
    switchScreenOneOn();
    QCOMPARE(PtyPair::read(far, onBytes.size()), onBytes);
    QVERIFY(device->commands().filter(QStringLiteral("<extend,send,screen,control")).isEmpty());

    // A new start on the same program folder.
    w->close();
    driven.reset();
    w = nullptr;
    connectWindow();
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, path);
    QCOMPARE(portShownInScreenSetting(), path);
    device->clearCommands();
    switchScreenOneOn();
    QCOMPARE(PtyPair::read(far, onBytes.size()), onBytes);
    QVERIFY(device->commands().filter(QStringLiteral("<extend,send,screen,control")).isEmpty());
    QCOMPARE(watch->count(QStringLiteral("display-unit commands")), 0);
}

void tst_ScreenPort::portsThatCannotOpenAreToldInOneNotice()
{
    connectWindow();
    const QStringList ports = {"COM7", "COM8", "COM9", "COM10", "COM11"};
    // One after another, as a processor names them while the notice is up.
    QVERIFY(processor->reply("<webscreenctrl,1,2,9600,COM7>"));
    QTRY_COMPARE(shownBoxes().size(), 1);
    YZK_MsgBox *box = shownBoxes().first();
    for (const QString &port : ports.mid(1)) {
        QVERIFY(processor->reply("<webscreenctrl,1,2,9600," + port.toLatin1() + '>'));
        QTRY_VERIFY2(boxText(box).contains(port), qPrintable(boxText(box)));
    }
    QCOMPARE(shownBoxes().size(), 1);
    const QString text = boxText(box);
    QVERIFY2(text.contains(QStringLiteral("COM7")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("4 more")), qPrintable(text));
    for (const QString &port : ports.mid(1))
        QVERIFY2(text.contains(port), qPrintable(text));
    QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QStringLiteral("COM1"));

    // Replies lost on the way in while the port notice is up: told after it, not beside it.
    for (int i = 0; i < 3; ++i)
        QVERIFY(processor->reply('<' + QByteArray(5000, 'x') + '>'));
    QTRY_VERIFY(w->findChild<QLabel *>("labelstate")->text().contains(QStringLiteral("lost")));
    QCOMPARE(shownBoxes().size(), 1);
    QCOMPARE(shownBoxes().first(), box);
    QCOMPARE(watch->count(QStringLiteral("were lost")), 0);

    box->findChild<QPushButton *>("btnMsgComfirm")->click();
    QTRY_COMPARE(watch->count(QStringLiteral("were lost")), 1);
    QCOMPARE(shownBoxes().size(), 1);
    QVERIFY(boxText(shownBoxes().first()).contains(QStringLiteral("were lost")));

    // A port told before is not told again; a new one is.
    shownBoxes().first()->findChild<QPushButton *>("btnMsgComfirm")->click();
    QTRY_COMPARE(shownBoxes().size(), 0);
    QVERIFY(processor->reply("<webscreenctrl,1,2,9600,COM8>"));
    QVERIFY(processor->reply("<webscreenctrl,1,2,9600,COM12>"));
    QTRY_COMPARE(shownBoxes().size(), 1);
    const QString again = boxText(shownBoxes().first());
    QVERIFY2(again.contains(QStringLiteral("COM12")) && !again.contains(QStringLiteral("COM8"))
                 && !again.contains(QStringLiteral("more")),
             qPrintable(again));
}

QTEST_MAIN(tst_ScreenPort)
#include "tst_screenport.moc"
