#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/support/storesnapshot.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/customresolution.h"

#include <QColor>
#include <QMetaMethod>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

// Every sender of the command layer, taken from its meta-object (a sender added later joins the
// table), made for VideoWall 2 (wall 1) while the processor stands on it, and after each way the
// processor comes to stand on VideoWall 1: its own report, the operator's wall press, a passing
// report of one wall followed by two, and a read of VideoWall 1 still under way. A command that
// acts on a wall reaches the processor only while it stands on the wall the command was made
// for; otherwise nothing reaches it, one box names the wall, and nothing is written.
class tst_WallDoor : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Event { Nothing, ProcessorReportsWallZero, OperatorPressesWallZero, OneWallThenTwo, ReadUnderWay };
    Q_ENUM(Event)

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySenderIsJudged();
    void senderGoesOnlyToItsWall_data();
    void senderGoesOnlyToItsWall();

private:
    // Brings the window and the processor to `event`'s state, from the processor standing on
    // VideoWall 2 (wall 1) as read; does nothing when they are in it already.
    bool bringTo(Event event);
    bool inState(Event event) const;
    bool backOnTheWallMade();
    bool ready = false;
};

Q_DECLARE_METATYPE(tst_WallDoor::Event)

namespace {

// How the door must treat each sender of the command layer, written here, and the parameter
// that carries the wall (-1: none).
enum class Judged {
    NotASender,  // sends no operator text of its own, or changes the link itself: not called
    Free,        // acts on no wall: goes whatever wall the processor stands on
    Chooses,     // makes a wall the processor's: goes
    OnItsWall,   // acts on the wall the processor stands on: only while it stands on the wall made for
    NamesItsWall,// names its wall, and goes only while the processor stands on it
    AnyWall,     // names its wall and goes while that wall exists
    RawFrame,    // bytes, not a text: not judged by their text
};

struct Row
{
    Judged judged;
    int wallParameter;
};

const QMap<QByteArray, Row> &senders()
{
    static const QMap<QByteArray, Row> rows = {
        // The gate itself, the link and the link settings.
        {"UI_SendCmdToService", {Judged::NotASender, -1}},
        {"lockSendCommand", {Judged::NotASender, -1}},
        {"unlockSendCommand", {Judged::NotASender, -1}},
        {"setLinkState", {Judged::NotASender, -1}},
        {"getLinkState", {Judged::NotASender, -1}},
        {"isSendOpen", {Judged::NotASender, -1}},
        {"isSendLocked", {Judged::NotASender, -1}},
        {"StopThread", {Judged::NotASender, -1}},
        {"sendGetMachineLinkInfo", {Judged::NotASender, -1}},
        {"sendSerialInfo", {Judged::NotASender, -1}},
        {"getSerialInfo", {Judged::NotASender, -1}},
        {"sendNetworkInfo", {Judged::NotASender, -1}},
        {"getNetworkInfo", {Judged::NotASender, -1}},
        {"loadCommandInfo", {Judged::NotASender, -1}},
        {"saveCommandInfo", {Judged::NotASender, -1}},
        {"setCommandLayerInit", {Judged::NotASender, -1}},
        {"setCommandLayerClose", {Judged::NotASender, -1}},
        // The data sync's items, only built: the sync sends them its own way.
        {"querySplitCount", {Judged::NotASender, -1}},
        {"querySplitInfo", {Judged::NotASender, -1}},
        {"querySplitMatrixInfo", {Judged::NotASender, -1}},
        {"querySplitInputInfoByIndex", {Judged::NotASender, -1}},
        {"querySplitModeInfo", {Judged::NotASender, -1}},
        {"querySplitWinInfo", {Judged::NotASender, -1}},
        // Raw frames.
        {"sendBuffDirect", {Judged::RawFrame, -1}},
        {"sendForwardCommand(const uint8_t*,int)", {Judged::RawFrame, -1}},
        {"sendCctrlBackColor", {Judged::RawFrame, -1}},
        // Windows.
        {"sendOpenWindow", {Judged::OnItsWall, -1}},
        {"sendMoveWindow", {Judged::OnItsWall, -1}},
        {"sendShutWindow", {Judged::OnItsWall, -1}},
        {"sendTopWindow", {Judged::OnItsWall, -1}},
        {"sendBottomWindow", {Judged::OnItsWall, -1}},
        {"sendRsetAllScreen", {Judged::NamesItsWall, 0}},
        {"sendOpenChildWindow", {Judged::OnItsWall, -1}},
        {"sendMoveChildWindow", {Judged::OnItsWall, -1}},
        {"sendShutChildWindow", {Judged::OnItsWall, -1}},
        {"sendTopChildWindow", {Judged::OnItsWall, -1}},
        {"sendBottomChildWindow", {Judged::OnItsWall, -1}},
        {"sendOpenWindowCBD", {Judged::OnItsWall, -1}},
        {"sendShutWindowCBD", {Judged::OnItsWall, -1}},
        {"sendOpenWindowSwitcher", {Judged::OnItsWall, -1}},
        {"sendShutWindowSwitcher", {Judged::OnItsWall, -1}},
        {"sendCommandIntercept", {Judged::OnItsWall, -1}},
        {"sendLoopback", {Judged::OnItsWall, -1}},
        // Inputs.
        {"sendInputADC", {Judged::OnItsWall, -1}},
        {"sendInputAuto", {Judged::OnItsWall, -1}},
        {"sendInputSource", {Judged::OnItsWall, -1}},
        {"sendInputResolution", {Judged::OnItsWall, -1}},
        {"sendInputShowMode", {Judged::OnItsWall, -1}},
        {"sendInputUrl", {Judged::OnItsWall, -1}},
        {"sendInputColor", {Judged::OnItsWall, -1}},
        {"setInputNameInfo", {Judged::OnItsWall, -1}},
        {"sendInputConSize", {Judged::OnItsWall, 0}},
        {"sendInputWinSize", {Judged::OnItsWall, 0}},
        {"sendInputProperty", {Judged::OnItsWall, 0}},
        {"sendGetBoardBasicInfo", {Judged::Free, -1}},
        {"sendGetBoardDDCInfo", {Judged::Free, -1}},
        {"sendSetInputBoardDDC", {Judged::Free, -1}},
        {"setInputGroupNum", {Judged::AnyWall, 1}},
        {"setInputGroupName", {Judged::AnyWall, 1}},
        {"setInputNum", {Judged::AnyWall, 1}},
        // Screens, outputs and blending.
        {"sendScreenInfo", {Judged::OnItsWall, 0}},
        {"sendScreenProperty", {Judged::NamesItsWall, 0}},
        {"sendOutputGrouping", {Judged::NamesItsWall, 0}},
        {"sendShieldProperty", {Judged::OnItsWall, 0}},
        {"sendFusionProperty", {Judged::OnItsWall, 0}},
        {"setMulitMachineSplice", {Judged::Free, -1}},
        {"sendOutputResolution", {Judged::NamesItsWall, 0}},
        {"sendOutputResluConfig", {Judged::OnItsWall, -1}},
        {"sendResolutionProperty", {Judged::OnItsWall, -1}},
        {"sendColorAdjust", {Judged::OnItsWall, 0}},
        {"sendScreen3DframeLock", {Judged::Free, -1}},
        {"sendScreen3DframeUnlock", {Judged::Free, -1}},
        {"sendScreen3DframeRate", {Judged::Free, -1}},
        {"sendScreen3DframeRow", {Judged::Free, -1}},
        {"sendScreen3DframeField", {Judged::Free, -1}},
        {"sendScreen3DframeState", {Judged::Free, -1}},
        {"sendSeqOpenWinInfo", {Judged::OnItsWall, -1}},
        {"sendSeqOpenCapInfo", {Judged::OnItsWall, -1}},
        {"sendSeqOpenOverlay", {Judged::OnItsWall, -1}},
        {"sendSeqOpenReso", {Judged::OnItsWall, -1}},
        {"sendSaveWallName", {Judged::AnyWall, 1}},
        {"setSplitNum", {Judged::Free, -1}},
        {"setSplitParam", {Judged::AnyWall, 1}},
        // Background picture, banner and input overlays.
        {"sendBackPicReady", {Judged::NamesItsWall, 0}},
        {"sendBackPicFlash", {Judged::NamesItsWall, 0}},
        {"sendBackPicPacket", {Judged::NamesItsWall, 0}},
        {"sendBackPicFrozen", {Judged::NamesItsWall, 0}},
        {"sendBackPicOpen", {Judged::NamesItsWall, 0}},
        {"sendBackPicClose", {Judged::NamesItsWall, 0}},
        {"sendBackPicRestart", {Judged::NamesItsWall, 0}},
        {"sendBannerReady", {Judged::OnItsWall, -1}},
        {"sendBannerFlash", {Judged::OnItsWall, -1}},
        {"sendBannerPacket", {Judged::OnItsWall, -1}},
        {"sendBannerPreview", {Judged::OnItsWall, -1}},
        {"sendBannerOpen", {Judged::OnItsWall, -1}},
        {"sendBannerClose", {Judged::OnItsWall, -1}},
        {"sendBannerRestart", {Judged::OnItsWall, -1}},
        {"sendBannerSetColor", {Judged::OnItsWall, -1}},
        {"sendBannerPalette", {Judged::OnItsWall, -1}},
        {"sendBannerWriting", {Judged::OnItsWall, -1}},
        {"sendOsdDisplayStr", {Judged::OnItsWall, -1}},
        {"sendOsdBackColor", {Judged::OnItsWall, -1}},
        {"sendOsdFontColor", {Judged::OnItsWall, -1}},
        {"sendOsdFontSize", {Judged::OnItsWall, -1}},
        {"sendOsdLocation", {Judged::OnItsWall, -1}},
        {"sendOsdTransparent", {Judged::OnItsWall, -1}},
        // The external matrix and the monitor wall are no splice walls.
        {"sendMatrixChannel", {Judged::Free, -1}},
        {"sendMatrixSaveMode", {Judged::Free, -1}},
        {"sendMatrixLoadMode", {Judged::Free, -1}},
        {"sendMonitorInfo", {Judged::Free, -1}},
        {"sendMonitorGrouping", {Judged::Free, -1}},
        {"sendMonitorProperty", {Judged::Free, -1}},
        {"sendMonitorInput", {Judged::Free, -1}},
        {"sendMonitorSize", {Judged::Free, -1}},
        // Switchers and CBD areas.
        {"sendSwitcherSize", {Judged::OnItsWall, 0}},
        {"sendSwitcherProperty", {Judged::OnItsWall, 0}},
        {"sendSwitcherStep", {Judged::OnItsWall, -1}},
        {"sendSwitcherStepReset", {Judged::OnItsWall, -1}},
        {"sendSwitcherTrigger", {Judged::OnItsWall, -1}},
        {"sendSwitcherInputSync", {Judged::OnItsWall, -1}},
        {"sendCBDcardInfo", {Judged::OnItsWall, 0}},
        {"sendCBDcardProperty", {Judged::NamesItsWall, 0}},
        // Scenes.
        {"sendLoadMode", {Judged::NamesItsWall, 0}},
        {"sendSaveMode", {Judged::NamesItsWall, 0}},
        {"sendLoadCurrent", {Judged::Chooses, 0}},
        {"sendSaveCurrent", {Judged::NamesItsWall, 0}},
        {"setModelName", {Judged::AnyWall, 1}},
        {"delModel", {Judged::AnyWall, 1}},
        // The control system, the display units' port, pass-through and preview boards.
        {"sendSetControlSysIPAddress", {Judged::Free, -1}},
        {"sendSetCtrlBoardBaudrate", {Judged::Free, -1}},
        {"sendSetCtrlConfig", {Judged::OnItsWall, -1}},
        {"sendBuzzerSwitch", {Judged::Free, -1}},
        {"sendScrCtrlCmd", {Judged::OnItsWall, -1}},
        {"sendExtenedBoardCmd", {Judged::Free, -1}},
        {"sendForwardCommand(int,QStringList)", {Judged::Free, -1}},
        {"sendPreviewConfig", {Judged::Free, -1}},
        {"sendPreviewInChannels", {Judged::Free, -1}},
        // Queries: they read, they change nothing.
        {"getSplitsCntInfo", {Judged::Free, -1}},
        {"getMatrixInfo", {Judged::Free, -1}},
        {"getModelInfo", {Judged::Free, -1}},
        {"getSplitWinInfo", {Judged::Free, -1}},
    };
    return rows;
}

// The row of method `m`: by its signature where overloads differ, else by its name.
const Row *rowOf(const QMetaMethod &m)
{
    const auto bySignature = senders().find(m.methodSignature());
    if (bySignature != senders().end())
        return &bySignature.value();
    const auto byName = senders().find(m.name());
    return byName == senders().end() ? nullptr : &byName.value();
}

QList<QMetaMethod> commandLayerMethods()
{
    QList<QMetaMethod> out;
    const QMetaObject &mo = Commandlayer::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        out << mo.method(i);
    return out;
}

constexpr int kWallMade = 1;
constexpr int kOtherWall = 0;
const char kWallMadeName[] = "VideoWall 2";

// Arguments for a call through the meta-object: the wall made for at the wall parameter, 0 for
// every other number, and for the other types a value each builder takes.
class Arguments
{
public:
    bool fill(const QMetaMethod &m, int wallParameter, QString *why)
    {
        argv[0] = nullptr;
        for (int i = 0; i < m.parameterCount(); ++i) {
            const QByteArray type = m.parameterTypes().at(i);
            void *&slot = argv[size_t(i) + 1];
            if (type == "int") {
                ints[size_t(i)] = i == wallParameter ? kWallMade : 0;
                slot = &ints[size_t(i)];
            } else if (type == "bool") {
                bools[size_t(i)] = true;
                slot = &bools[size_t(i)];
            } else if (type == "QString") {
                strings[size_t(i)] = textFor(m.name(), m.parameterNames().at(i));
                slot = &strings[size_t(i)];
            } else if (type == "QStringList") {
                lists = QStringList{QStringLiteral("0A")};
                slot = &lists;
            } else if (type == "QColor") {
                colour = QColor(1, 2, 3);
                slot = &colour;
            } else if (type == "QPoint") {
                point = QPoint(10, 20);
                slot = &point;
            } else if (type == "QRect") {
                rect = QRect(0, 0, 100, 50);
                slot = &rect;
            } else if (type == "WindowInfo") {
                window.winId = 3;
                window.winRect = QRect(100, 100, 800, 600);
                slot = &window;
            } else if (type == "WallInfo") {
                wall = Globals::getWallInfo(kWallMade);
                slot = &wall;
            } else if (type == "SubWindowInfo") {
                child.parentId = 3;
                child.childRect = QRect(0, 0, 100, 100);
                slot = &child;
            } else if (type == "NEWColorAdjust") {
                colourKey = NEWColorAdjust(0);
                slot = &colourKey;
            } else if (type == "QList<int>") {
                numbers = {1, 2};
                slot = &numbers;
            } else if (type == "const char*" || type == "const uint8_t*") {
                bytes = QByteArray::fromHex("0a0b0c");
                pointer = bytes.constData();
                slot = &pointer;
            } else if (type == "QList<NetParmas>") {
                NetParmas p;
                p.name = QStringLiteral("targetip");
                p.value = QStringLiteral("127.0.0.9");
                netParams = {p};
                slot = &netParams;
            } else {
                *why = QStringLiteral("no argument of type %1").arg(QString::fromLatin1(type));
                return false;
            }
        }
        // A row the builder sends: a user-defined timing, the wall count as it is.
        if (m.name() == "sendResolutionProperty")
            ints[0] = customRow();
        if (m.name() == "setSplitNum")
            ints[1] = Globals::spliceNumber;
        if (type0(m) == "const char*" || type0(m) == "const uint8_t*")
            ints[1] = bytes.size();
        return true;
    }

    void call(const QMetaMethod &m)
    {
        const QMetaObject &mo = Commandlayer::staticMetaObject;
        mo.static_metacall(QMetaObject::InvokeMetaMethod, m.methodIndex() - mo.methodOffset(), argv.data());
    }

private:
    static QByteArray type0(const QMetaMethod &m) { return m.parameterTypes().value(0); }

    static QString textFor(const QByteArray &method, const QByteArray &parameter)
    {
        if (method == "sendInputUrl")
            return QStringLiteral("rtsp://127.0.0.1:8554/a");
        if (method == "sendScrCtrlCmd")
            return QStringLiteral("ffff");
        if (parameter == "NetType")
            return QStringLiteral("targetip");
        if (parameter == "NetParma" || parameter == "preEchoIP")
            return QStringLiteral("127.0.0.9");
        return QStringLiteral("A");
    }

    static int customRow()
    {
        for (int i = 0; i < Globals::getPixelInfoCount(); ++i) {
            if (CustomResolution::isCustom(Globals::getPixelInfo(i), i))
                return i;
        }
        return -1;
    }

    std::array<void *, 12> argv{};
    std::array<int, 11> ints{};
    std::array<bool, 11> bools{};
    std::array<QString, 11> strings;
    QStringList lists;
    QColor colour;
    QPoint point;
    QRect rect;
    WindowInfo window;
    WallInfo wall;
    SubWindowInfo child;
    NEWColorAdjust colourKey = NEWColorAdjust(0);
    QList<int> numbers;
    QList<NetParmas> netParams;
    QByteArray bytes;
    const char *pointer = nullptr;
};

} // namespace

void tst_WallDoor::initTestCase()
{
    prepareApplication();
    QVERIFY(startTwoWalls());
    // A read held under way for all the rows is no silence.
    Appproject::linkTimings.noAnswerMs = 3600000;
    QVERIFY(linkedOnWall(kWallMade));
    // A user-defined timing, so that sendResolutionProperty sends it.
    while (Globals::pixelList.size() <= CustomResolution::kFirstRow)
        Globals::pixelList.append(PanelInfo());
    Globals::pixelList[CustomResolution::kFirstRow].resolutionCode = CustomResolution::kCode;
    ready = true;
}

void tst_WallDoor::cleanupTestCase()
{
    if (device)
        device->releaseAnswers();
    QVERIFY(tearDownChecked());
}

// Every method of the command layer is one of the list's, so a sender added later is judged
// (and its rows below fail until it is).
void tst_WallDoor::everySenderIsJudged()
{
    QStringList unjudged;
    for (const QMetaMethod &m : commandLayerMethods()) {
        if (!rowOf(m))
            unjudged << QString::fromLatin1(m.methodSignature());
    }
    QVERIFY2(unjudged.isEmpty(), qPrintable(unjudged.join(QLatin1String(", "))));
}

bool tst_WallDoor::inState(Event event) const
{
    const int wall = event == Nothing ? kWallMade : kOtherWall;
    return Globals::spliceNumber == 2 && Globals::currSWallIndex == wall && device->config().currentWall == wall
        && w->getWorkState() == wall && readRunning() == (event == ReadUnderWay);
}

bool tst_WallDoor::backOnTheWallMade()
{
    device->releaseAnswers();
    if (!settle())
        return false;
    if (Globals::currSWallIndex == kWallMade && device->config().currentWall == kWallMade)
        return true;
    pressWall(kWallMade);
    return QTest::qWaitFor([] { return Globals::currSWallIndex == kWallMade; }, 60000) && settle()
        && device->config().currentWall == kWallMade;
}

bool tst_WallDoor::bringTo(Event event)
{
    if (inState(event))
        return true;
    if (!backOnTheWallMade())
        return false;
    switch (event) {
    case Nothing:
        break;
    case ProcessorReportsWallZero:
        if (!processorReportsWall(kOtherWall))
            return false;
        break;
    case OperatorPressesWallZero:
        pressWall(kOtherWall);
        if (!QTest::qWaitFor([] { return Globals::currSWallIndex == kOtherWall; }, 60000) || !settle())
            return false;
        break;
    case OneWallThenTwo:
        // The processor says it has one wall; asked again, it has two, and VideoWall 1 current.
        if (!passingOneWallReport(kOtherWall))
            return false;
        break;
    case ReadUnderWay:
        // The read of VideoWall 1 asks and gets no answer while the rows run.
        device->holdAnswersFrom("<webget,", 0);
        device->config().currentWall = kOtherWall;
        processor->reply("<webcurrensplit,1,0>");
        if (!QTest::qWaitFor([] { return Globals::currSWallIndex == kOtherWall && readRunning(); }, 60000))
            return false;
        break;
    }
    return inState(event);
}

void tst_WallDoor::senderGoesOnlyToItsWall_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<Event>("event");
    const QMetaEnum events = QMetaEnum::fromType<Event>();
    for (int e = 0; e < events.keyCount(); ++e) {
        for (const QMetaMethod &m : commandLayerMethods()) {
            const Row *row = rowOf(m);
            if (row && row->judged == Judged::NotASender)
                continue;
            QTest::addRow("%s, %s", m.methodSignature().constData(), events.key(e))
                << m.methodIndex() << Event(events.value(e));
        }
    }
}

void tst_WallDoor::senderGoesOnlyToItsWall()
{
    QFETCH(int, method);
    QFETCH(Event, event);
    QVERIFY(ready);
    const QMetaMethod m = Commandlayer::staticMetaObject.method(method);
    const Row *row = rowOf(m);
    QVERIFY2(row, "a sender the test does not judge: add it to its list");

    QVERIFY2(bringTo(event), "the event was not taken");
    // The answers to what the rows before asked are in (a read under way holds every answer).
    if (event != ReadUnderWay)
        QVERIFY(settle());
    // What a row needs of the store: switchers and a CBD area on the wall made for.
    Globals::setSwitcherInfoInit(kWallMade, 2, 0, 0, 0, 0, 0, 0);
    if (Globals::getCBDInfoCount(kWallMade) == 0)
        Globals::setCBDInfoInit(kWallMade, 1);

    Arguments arguments;
    QString why;
    QVERIFY2(arguments.fill(m, row->wallParameter, &why), qPrintable(why));
    MsgBoxAnswerer boxes(true);
    device->clearCommands();
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    const quint64 writesBefore = Globals::writeMark();
    // What the sender handed to the gate, as the door judged it.
    static QStringList handed;
    handed.clear();
    WallDoor::setJudgedHook([](const QString &text, bool) { handed << text; });
    {
        const WallDoor::Made made(kWallMade);
        arguments.call(m);
    }
    WallDoor::setJudgedHook(nullptr);
    const QStringList reached = reachedTheProcessor();
    // The refusals told (a read's own notices are no refusal).
    const QStringList told = boxes.texts.filter(QStringLiteral("nothing was sent"));

    const bool onWallMade = event == Nothing;
    bool goes = true;
    switch (row->judged) {
    case Judged::OnItsWall:
    case Judged::NamesItsWall:
        goes = onWallMade;
        break;
    case Judged::RawFrame:
        // Bytes: no text to see at the processor, and nothing to tell.
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        return;
    default:
        break;
    }
    QVERIFY2(!handed.isEmpty(), "the sender handed nothing to the gate with these arguments");
    if (goes) {
        for (const QString &text : qAsConst(handed))
            QVERIFY2(reached.contains(text), qPrintable(text + QStringLiteral(" did not reach the processor")));
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        return;
    }
    for (const QString &text : qAsConst(handed))
        QVERIFY2(!reached.contains(text), qPrintable(text + QStringLiteral(" reached the processor")));
    QVERIFY2(told.size() == 1, qPrintable(told.join(QLatin1Char('\n'))));
    QVERIFY2(told.first().contains(QLatin1String(kWallMadeName)), qPrintable(told.first()));
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(Globals::writeMark(), writesBefore);
}

QTEST_MAIN(tst_WallDoor)
#include "tst_walldoor.moc"
