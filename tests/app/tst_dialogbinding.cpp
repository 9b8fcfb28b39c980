#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/support/searchpeers.h"
#include "app/inputmenu.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/channeltable.h"
#include "model/inputclass.h"
#include "video/cameratable.h"
#include "video/cbdsplitwidget.h"
#include "video/cfgonvifconfig.h"
#include "video/tablewidgetdrag.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopedPointer>
#include <QSpinBox>
#include <QToolButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

// A dialog of one input of VideoWall 2, opened through the window, while the processor or the
// operator moves to VideoWall 1, the wall count drops or the input goes: what it writes goes to
// the input it was opened for or nowhere, told; the other wall's input is never touched.
class tst_DialogBinding : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Dialog { Edid, OnvifSplit, CameraCell, IpcAddress, Overlay, Crop, Colour, InputChannels };
    Q_ENUM(Dialog)
    enum Event { Nothing, ProcessorTakesWallOne, OperatorPressesWallOne, WallCountDrops, InputVanishes };
    Q_ENUM(Event)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void dialogWritesWhereItWasOpened_data();
    void dialogWritesWhereItWasOpened();

private:
    // How a dialog is reached, driven and read back.
    struct Case
    {
        int channel;
        // Reaches the dialog: a menu entry of the input, or (empty) the button `launcher` names.
        QString menuEntry;
        // Whether its commands name the input by its place on the current wall.
        bool namesInputByPlace;
        // Text of a command of its write, as it reaches the processor (empty: raw frames only).
        QString command;
        std::function<QString(const InputInfo &)> field;
        QString written;
        // What the write leaves in the decoder assignments held (none: it writes none).
        std::function<QString()> decoder;
        std::function<void(QDialog *)> write;
        QString launcher = QStringLiteral("btnOnvif");
        // What the dialog shows of the field once the write is done or refused (none: not read).
        std::function<QString(QDialog *)> shown = nullptr;
    };
    static const Case &caseOf(Dialog dialog);
    static FakeDeviceConfig twoWallsOfEveryClass();
    // The event, taken by the window; false if it was not.
    bool happen(Event event);
    QPoint itemOf(int channel) const;
};

Q_DECLARE_METATYPE(tst_DialogBinding::Dialog)
Q_DECLARE_METATYPE(tst_DialogBinding::Event)

namespace {

QPushButton *button(QDialog *d, const char *name)
{
    return d->findChild<QPushButton *>(QLatin1String(name));
}

QList<cbdSplitWidget *> cellsOf(QDialog *d)
{
    return d->findChild<QWidget *>(QStringLiteral("splitModeParent"))->findChildren<cbdSplitWidget *>();
}

const char kCamera[] = "rtsp://127.0.0.1:8554/stream1";

} // namespace

FakeDeviceConfig tst_DialogBinding::twoWallsOfEveryClass()
{
    FakeDeviceConfig c = FakeDeviceConfig::sample();
    // The same classes on both walls, in the same places: channel 0 a plain input, 1 a VGA
    // input, 2 an IP stream, 3 an HDMI input.
    const auto inputs = [](const QString &wall) {
        return QList<FakeDeviceConfig::Input>{{wall + QStringLiteral("-Matrix"), true, InputClass::MxIn, 4},
                                              {wall + QStringLiteral("-VGA"), true, InputClass::Min, 1},
                                              {wall + QStringLiteral("-IP"), true, InputClass::H26x, 7},
                                              {wall + QStringLiteral("-HDMI"), true, InputClass::DpHdmi, 8}};
    };
    c.walls[0].inputs = inputs(QStringLiteral("A"));
    c.walls[1].inputs = inputs(QStringLiteral("B"));
    return c;
}

const tst_DialogBinding::Case &tst_DialogBinding::caseOf(Dialog dialog)
{
    static const QMap<Dialog, Case> cases = {
        {Edid,
         {3, QStringLiteral("Input EDID"), false, QString(),
          [](const InputInfo &r) { return QStringLiteral("%1x%2").arg(r.resolution.hActive).arg(r.resolution.vActive); },
          QStringLiteral("1280x720"), nullptr,
          [](QDialog *d) {
              static_cast<CFGconfigEDID *>(d)->setNotice([](const QString &, const QString &) {});
              for (const auto &[name, value] : {std::pair<const char *, int>{"spinHActive", 1280}, {"spinVActive", 720}}) {
                  auto *spin = d->findChild<QSpinBox *>(QLatin1String(name));
                  spin->setValue(value);
                  emit spin->editingFinished();
              }
              button(d, "pbtOK")->click();
              button(d, "btnExit")->click();
          }}},
        {OnvifSplit,
         {2, QString(), true, QStringLiteral(",split,3>"),
          [](const InputInfo &r) { return QString::number(r.ipsSplitModel); }, QStringLiteral("3"),
          [] { return QString::number(Globals::getStreamDecInfo(2).splitMode); },
          [](QDialog *d) { d->findChild<QToolButton *>(QStringLiteral("toolButton_splictModelSel_3"))->click(); }}},
        {CameraCell,
         {2, QString(), true, QStringLiteral(",url,0,"),
          [](const InputInfo &r) { return r.extraNames[0]; }, QLatin1String(kCamera),
          [] { return Globals::getIPCStreamInfo(2, 0).url; },
          [](QDialog *d) {
              auto *onvif = static_cast<CFGOnvifConfig *>(d);
              CameraTable::Camera camera;
              camera.name = QStringLiteral("Lobby");
              camera.url = QLatin1String(kCamera);
              CameraTable::appendRow(onvif->cameraModel(), camera);
              auto *table = d->findChild<TableWidgetDrag *>(QStringLiteral("tableView_ExistedIPC"));
              QScopedPointer<QMimeData> data(table->rowMimeData(0));
              cellsOf(d).first()->dropCamera(data.data(), table);
          }}},
        {IpcAddress,
         {2, QStringLiteral("Network"), true, QStringLiteral("targetip"),
          [](const InputInfo &r) { return r.ipAddress; }, QStringLiteral("127.0.5.77"), nullptr,
          [](QDialog *d) {
              d->findChild<QLineEdit *>(QStringLiteral("lineEdit_IP"))->setText(QStringLiteral("127.0.5.77"));
              button(d, "inputSplict_updateIP")->click();
          }}},
        {Overlay,
         {1, QStringLiteral("Source OSD"), true, QStringLiteral(",osd,string,"),
          [](const InputInfo &r) { return r.osdInfo.text; }, QStringLiteral("AB"), nullptr,
          [](QDialog *d) {
              d->findChild<QLineEdit *>(QStringLiteral("OsdLineEdit"))->setText(QStringLiteral("AB"));
              button(d, "btnSendOsdLineEdit")->click();
          }}},
        {Crop,
         {1, QStringLiteral("Source Size"), true, QStringLiteral(",consize,"),
          [](const InputInfo &r) {
              return QStringLiteral("%1,%2,%3,%4").arg(r.conSize.left()).arg(r.conSize.top()).arg(r.conSize.right()).arg(r.conSize.bottom());
          },
          QStringLiteral("100,50,1819,1029"), nullptr,
          [](QDialog *d) {
              const char *names[] = {"conSize_startx", "conSize_starty", "conSize_endx", "conSize_endy"};
              const int values[] = {100, 50, 1819, 1029};
              for (int i = 0; i < 4; ++i)
                  d->findChild<QSpinBox *>(QLatin1String(names[i]))->setValue(values[i]);
              button(d, "btnConSizeConfrim")->click();
          }}},
        {Colour,
         {1, QStringLiteral("Source Color"), true, QStringLiteral(",color,"),
          [](const InputInfo &r) { return QString::number(r.colorValues[0]); }, QStringLiteral("77"), nullptr,
          [](QDialog *d) { d->findChild<QSpinBox *>(QStringLiteral("spLight_Red"))->setValue(77); },
          QStringLiteral("btnOnvif"),
          [](QDialog *d) { return QString::number(d->findChild<QSpinBox *>(QStringLiteral("spLight_Red"))->value()); }}},
        // The input channel table of the wall: its Confirm writes the rows the operator edited
        // and sends them, naming each input by its place on the processor's current wall. Each
        // wall of its own machine, so that Confirm writes its wall alone.
        {InputChannels,
         {1, QString(), true, QStringLiteral("input,1,property,"),
          [](const InputInfo &r) { return QString::number(r.machineID); }, QStringLiteral("9"), nullptr,
          [](QDialog *d) {
              Globals::mulitMachineSplice = true;
              ChannelTable::selectOnlyRow(d->findChild<QTableWidget *>(QStringLiteral("SpliceSource")), 1);
              d->findChild<QSpinBox *>(QStringLiteral("MachineID"))->setValue(9);
              button(d, "btnConfirm")->click();
          },
          QStringLiteral("btnCFGInput")}},
    };
    return cases.find(dialog).value();
}

void tst_DialogBinding::init()
{
    QVERIFY(startProcessor());
    Appproject::linkTimings.syncTickMs = 50;
    device.reset(new FakeDevice(twoWallsOfEveryClass()));
    device->serveUdp(processor.get());
    watch.reset(new DialogWatch);
    QVERIFY(linkedOnWall(1));
    QCOMPARE(Globals::getInputInfo(1, 3).name, QStringLiteral("B-HDMI"));
}

void tst_DialogBinding::cleanup()
{
    Globals::mulitMachineSplice = false;
    QVERIFY(tearDownChecked());
}

bool tst_DialogBinding::happen(Event event)
{
    switch (event) {
    case Nothing:
        return true;
    case ProcessorTakesWallOne:
    case InputVanishes:
        device->config().currentWall = 0;
        processor->reply("<websplitnum,1,2,0>");
        if (!QTest::qWaitFor([] { return Globals::currSWallIndex == 0; }, 20000) || !settle())
            return false;
        if (event == ProcessorTakesWallOne)
            return true;
        // The processor reports on its own that VideoWall 2 has one input left.
        device->config().walls[1].inputs = device->config().walls[1].inputs.mid(0, 1);
        processor->reply("<matrix,1,1,1,3>");
        return QTest::qWaitFor([] { return Globals::getInputInfoLenght(1) == 1; }, 20000) && settle();
    case OperatorPressesWallOne:
        w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
            ->findChild<QAbstractButton *>(QStringLiteral("splice_0"))
            ->click();
        return QTest::qWaitFor([] { return Globals::currSWallIndex == 0; }, 20000) && settle();
    case WallCountDrops:
        device->config().walls.removeLast();
        device->config().currentWall = 0;
        processor->reply("<websplitnum,1,1,0>");
        return QTest::qWaitFor([] { return Globals::spliceNumber == 1; }, 20000) && settle();
    }
    return false;
}

QPoint tst_DialogBinding::itemOf(int channel) const
{
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
            if (tree->topLevelItem(g)->child(c)->text(1).toInt() == channel)
                return tree->visualItemRect(tree->topLevelItem(g)->child(c)).center();
    return QPoint(-1, -1);
}

void tst_DialogBinding::dialogWritesWhereItWasOpened_data()
{
    addRowsOfEveryPair<tst_DialogBinding::Dialog, tst_DialogBinding::Event>("dialog", "event");
}

// Opened on an input of VideoWall 2 (wall 1); the event comes while it stands; then the
// operator writes. The write lands on VideoWall 2's input unless it cannot: its wall or input is
// gone, or its commands name the input by its place and the processor is on another wall. Then
// nothing reaches the processor, nothing is stored, and a box says why.
void tst_DialogBinding::dialogWritesWhereItWasOpened()
{
    QFETCH(Dialog, dialog);
    QFETCH(Event, event);
    const Case &c = caseOf(dialog);
    QString expectedBox;
    if (event == WallCountDrops)
        expectedBox = QStringLiteral("was not one of the processor's walls");
    else if (event == InputVanishes)
        expectedBox = QStringLiteral("had no input");
    else if (event != Nothing && c.namesInputByPlace)
        expectedBox = QStringLiteral("but the processor was on");
    const bool lands = expectedBox.isEmpty();

    LoopbackSearchRig searches;
    MsgBoxAnswerer boxes(true);
    auto *menu = w->findChild<InputContextMenu *>();
    QVERIFY(menu);
    QString failure = QStringLiteral("the dialog did not run");
    QString otherWallBefore;
    QString ownBefore;
    QString shownBefore;
    QString shownAfter;
    const auto run = [&](QDialog *d) {
        if (qobject_cast<CFGOnvifConfig *>(d)) {
            // The split cells are laid out when the dialog is first painted.
            d->show();
            if (!QTest::qWaitForWindowExposed(d) || !QTest::qWaitFor([d] { return !cellsOf(d).isEmpty(); }, 5000)) {
                failure = QStringLiteral("no split cells");
                return 0;
            }
        }
        if (!happen(event)) {
            failure = QStringLiteral("the event was not taken");
            return 0;
        }
        otherWallBefore = c.field(Globals::getInputInfo(0, c.channel));
        ownBefore = c.field(Globals::getInputInfo(1, c.channel));
        device->clearCommands();
        boxes.texts.clear();
        boxes.cancelShown.clear();
        if (c.shown)
            shownBefore = c.shown(d);
        c.write(d);
        if (c.shown)
            shownAfter = c.shown(d);
        failure.clear();
        return 0;
    };
    menu->setDialogRunner(run);
    w->launcherRun = run;
    if (c.menuEntry.isEmpty()) {
        w->findChild<QAbstractButton *>(c.launcher)->click();
    } else {
        menu->setMenuRunner([&](QMenu *m) {
            for (QAction *a : m->actions()) {
                if (a->text() == c.menuEntry)
                    a->trigger();
            }
        });
        menu->requestMenu(w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput")), itemOf(c.channel));
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList reached = reachedTheProcessor().filter(c.command);
    const QStringList refusals = boxes.texts.filter(QStringLiteral("nothing was"));
    // The other wall's input is never written.
    QCOMPARE(c.field(Globals::getInputInfo(0, c.channel)), otherWallBefore);
    if (lands) {
        QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
        QCOMPARE(c.field(Globals::getInputInfo(1, c.channel)), c.written);
        if (!c.command.isEmpty())
            QCOMPARE(reached.size(), 1);
        // Into VideoWall 2's decoder assignments, which are the ones held while it is current.
        if (c.decoder) {
            QCOMPARE(Globals::getStreamDecWall(), 1);
            QCOMPARE(c.decoder(), c.written);
        }
        return;
    }
    QVERIFY2(reached.isEmpty() || c.command.isEmpty(), qPrintable(reached.join(QLatin1Char(' '))));
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(expectedBox), qPrintable(refusals.first()));
    // The wall by its name, never its number alone.
    QVERIFY2(refusals.first().contains(QStringLiteral("VideoWall 2")), qPrintable(refusals.first()));
    // Refused before the dialog asks its own question: no box offered a choice.
    QVERIFY2(!boxes.cancelShown.contains(true), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    // The value refused is not left standing as if it had been applied.
    if (c.shown)
        QCOMPARE(shownAfter, shownBefore);
    if (event == InputVanishes)
        QCOMPARE(Globals::getInputInfoLenght(1), 1);
    else
        QCOMPARE(c.field(Globals::getInputInfo(1, c.channel)), ownBefore);
}

QTEST_MAIN(tst_DialogBinding)
#include "tst_dialogbinding.moc"
