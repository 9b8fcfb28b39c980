#include <QTest>

#include <functional>

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/walldoor.h"
#include "link/queuebytes_p.h"
#include "model/globals.h"

class TestCommandGate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void gate_data();
    void gate();
    void unlockLetsTextsPassAgain();
    void queuesUtf8Bytes();
    void linkStateControlText_data();
    void linkStateControlText();
    void rawFramesGoOutUnlessTheLinkIsDown_data();
    void rawFramesGoOutUnlessTheLinkIsDown();
    void machineLinkQueryNeverReachesTheLink();
    void linkShownDown_data();
    void linkShownDown();
    void noQueryOfTheLinkPassesWhileDown_data();
    void noQueryOfTheLinkPassesWhileDown();

public:
    enum Sender { OperatorQuery, OperatorSet, OperatorFrame, BackColour, LinkCheck };
    Q_ENUM(Sender)

private:
    static void drainAll();
};

void TestCommandGate::drainAll()
{
    QByteArray scratch;
    while (popOutgoingQueue(scratch) > 0) {
    }
    while (popControlQueue(scratch) > 0) {
    }
}

void TestCommandGate::initTestCase()
{
    setQueueBytesInit();
}

void TestCommandGate::init()
{
    Commandlayer::unlockSendCommand();
    Commandlayer::setLinkState(LinkDisconnected);
    Globals::appCtrlType = true;
    sendEnabled = true;
    drainAll();
}

void TestCommandGate::cleanup()
{
    LinkReach::reset();
    LinkReach::setRefusedTextHook(nullptr);
    init();
}

// lock x link state x control type x send enable: whether the text reaches the outgoing queue.
void TestCommandGate::gate_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("ctrlType");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("queued");

    //                                  locked  state ctrl   enabled  queued
    QTest::newRow("locked s0 c1 e1") << true  << 0 << true  << true  << false;
    QTest::newRow("locked s0 c1 e0") << true  << 0 << true  << false << false;
    QTest::newRow("locked s0 c0 e1") << true  << 0 << false << true  << false;
    QTest::newRow("locked s0 c0 e0") << true  << 0 << false << false << false;
    QTest::newRow("locked s1 c1 e1") << true  << 1 << true  << true  << false;
    QTest::newRow("locked s1 c1 e0") << true  << 1 << true  << false << false;
    QTest::newRow("locked s1 c0 e1") << true  << 1 << false << true  << false;
    QTest::newRow("locked s1 c0 e0") << true  << 1 << false << false << false;
    QTest::newRow("locked s2 c1 e1") << true  << 2 << true  << true  << false;
    QTest::newRow("locked s2 c1 e0") << true  << 2 << true  << false << false;
    QTest::newRow("locked s2 c0 e1") << true  << 2 << false << true  << false;
    QTest::newRow("locked s2 c0 e0") << true  << 2 << false << false << false;
    QTest::newRow("locked s3 c1 e1") << true  << 3 << true  << true  << false;
    QTest::newRow("locked s3 c1 e0") << true  << 3 << true  << false << false;
    QTest::newRow("locked s3 c0 e1") << true  << 3 << false << true  << false;
    QTest::newRow("locked s3 c0 e0") << true  << 3 << false << false << false;

    QTest::newRow("open s0 c1 e1")   << false << 0 << true  << true  << true;
    QTest::newRow("open s0 c1 e0")   << false << 0 << true  << false << true;
    QTest::newRow("open s0 c0 e1")   << false << 0 << false << true  << false;
    QTest::newRow("open s0 c0 e0")   << false << 0 << false << false << false;
    QTest::newRow("open s1 c1 e1")   << false << 1 << true  << true  << true;
    QTest::newRow("open s1 c1 e0")   << false << 1 << true  << false << false;
    QTest::newRow("open s1 c0 e1")   << false << 1 << false << true  << false;
    QTest::newRow("open s1 c0 e0")   << false << 1 << false << false << false;
    QTest::newRow("open s2 c1 e1")   << false << 2 << true  << true  << true;
    QTest::newRow("open s2 c1 e0")   << false << 2 << true  << false << false;
    QTest::newRow("open s2 c0 e1")   << false << 2 << false << true  << false;
    QTest::newRow("open s2 c0 e0")   << false << 2 << false << false << false;
    QTest::newRow("open s3 c1 e1")   << false << 3 << true  << true  << false;
    QTest::newRow("open s3 c1 e0")   << false << 3 << true  << false << false;
    QTest::newRow("open s3 c0 e1")   << false << 3 << false << true  << false;
    QTest::newRow("open s3 c0 e0")   << false << 3 << false << false << false;
}

void TestCommandGate::gate()
{
    QFETCH(bool, locked);
    QFETCH(int, state);
    QFETCH(bool, ctrlType);
    QFETCH(bool, enabled);
    QFETCH(bool, queued);

    Commandlayer::setLinkState(LinkState(state));
    drainAll();
    Globals::appCtrlType = ctrlType;
    sendEnabled = enabled;
    if (locked)
        Commandlayer::lockSendCommand();

    const QString text = QStringLiteral("<rset,0>");
    {
        const WallDoor::Made made(Globals::currSWallIndex);
        Commandlayer::UI_SendCmdToService(text);
    }

    QByteArray out("none");
    QCOMPARE(popOutgoingQueue(out), queued ? 8 : 0);
    QCOMPARE(out, queued ? QByteArray("<rset,0>") : QByteArray("none"));
    QVERIFY(outgoingQueue->isEmpty());
    QVERIFY(controlQueue->isEmpty()); // commands never reach the link loop's control queue
}

void TestCommandGate::unlockLetsTextsPassAgain()
{
    Commandlayer::setLinkState(LinkNetwork);
    drainAll();
    const WallDoor::Made made(Globals::currSWallIndex);
    Commandlayer::lockSendCommand();
    Commandlayer::UI_SendCmdToService("<shut,1>");
    Commandlayer::unlockSendCommand();
    Commandlayer::UI_SendCmdToService("<shut,2>");
    QByteArray out;
    QCOMPARE(popOutgoingQueue(out), 8);
    QCOMPARE(out, QByteArray("<shut,2>"));
    QCOMPARE(popOutgoingQueue(out), 0);
}

void TestCommandGate::queuesUtf8Bytes()
{
    // "<x," + U+4E2D U+6587 + ">": two CJK characters of three UTF-8 bytes each.
    const QString text = QStringLiteral("<x,") + QChar(0x4E2D) + QChar(0x6587) + QStringLiteral(">");
    Commandlayer::UI_SendCmdToService(text);
    QByteArray out;
    QCOMPARE(popOutgoingQueue(out), 4 + 6);
    QCOMPARE(out, QByteArray("<x,\xE4\xB8\xAD\xE6\x96\x87>"));
}

void TestCommandGate::linkStateControlText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("disconnect") << 0 << QByteArray("<get,controlsys,sysstate,disconnect>");
    QTest::newRow("network") << 1 << QByteArray("<get,controlsys,sysstate,network>");
    QTest::newRow("serial port") << 2 << QByteArray("<get,controlsys,sysstate,serialport>");
    QTest::newRow("other") << 7 << QByteArray();
}

// The control text passes whatever the lock and the two flags say.
void TestCommandGate::linkStateControlText()
{
    QFETCH(int, state);
    QFETCH(QByteArray, control);

    Commandlayer::lockSendCommand();
    Globals::appCtrlType = false;
    sendEnabled = false;
    Commandlayer::setLinkState(LinkState(state));

    QCOMPARE(int(Commandlayer::getLinkState()), state);
    QByteArray out("none");
    QCOMPARE(popControlQueue(out), control.size());
    QCOMPARE(out, control.isEmpty() ? QByteArray("none") : control);
    QCOMPARE(popControlQueue(out), 0);
    // The text of a link that is sent waits in the outgoing queue, where it was handed.
    const bool sent = control.contains("network") || control.contains("serialport");
    QCOMPARE(popOutgoingQueue(out), sent ? control.size() : 0);
    if (sent)
        QCOMPARE(out, control);
    QVERIFY(outgoingQueue->isEmpty());
}

void TestCommandGate::rawFramesGoOutUnlessTheLinkIsDown_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("disconnect") << 0;
    QTest::newRow("network") << 1;
    QTest::newRow("serial port") << 2;
    QTest::newRow("other") << 5;
}

// No link chosen: the link is not down. A raw frame then goes out whatever the lock, the control
// type (centralised control's EDID frames) and the link state; the link loop drops what it pops
// without a link. linkShownDown holds them while the chosen link is down.
void TestCommandGate::rawFramesGoOutUnlessTheLinkIsDown()
{
    QFETCH(int, state);
    Commandlayer::setLinkState(LinkState(state));
    drainAll();
    Commandlayer::lockSendCommand();
    Globals::appCtrlType = false;
    sendEnabled = false;

    const char frame[15] = {0x0F, char(0xFF), 0x04, 0x00, char(0xFF), 0x53, char(0xFF), 0x0E,
                            0x00, 0x10, 0x20, 0x30, 0x00, 0x00, 0x00};
    Commandlayer::sendBuffDirect(frame, 15);
    const uint8_t fwd[3] = {0xFA, 0x00, 0xAF};
    Commandlayer::sendForwardCommand(fwd, 3);

    QByteArray out;
    QCOMPARE(popOutgoingQueue(out), 15);
    QCOMPARE(out, QByteArray(frame, 15));
    QCOMPARE(popOutgoingQueue(out), 3);
    QCOMPARE(out, QByteArray("\xFA\x00\xAF", 3));
}

// The query is made only while the control type is off, which is exactly when the gate forwards
// nothing: in no link state does it reach the link.
void TestCommandGate::machineLinkQueryNeverReachesTheLink()
{
    for (const LinkState state : {LinkDisconnected, LinkNetwork, LinkSerialPort}) {
        Commandlayer::setLinkState(state);
        drainAll();
        for (const bool ctrlType : {true, false}) {
            Globals::appCtrlType = ctrlType;
            sendEnabled = true;
            Commandlayer::sendGetMachineLinkInfo();
            QVERIFY(outgoingQueue->isEmpty());
            QVERIFY(controlQueue->isEmpty());
        }
    }
}


namespace {
QStringList refusedAtTheGate;
void noteRefused(const QString &text)
{
    refusedAtTheGate << text;
}
} // namespace

// The running link is network in every row; what the status bar shows decides. While the chosen
// link is shown down (not confirmed, or silent: a check unanswered too) an operator's text stays at
// the gate and is reported, a query as much as a setting; the link's own check goes on. The
// demonstration and centralised control are never down.
void TestCommandGate::linkShownDown_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<bool>("control");
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<bool>("forwarded");
    const struct
    {
        const char *name;
        bool chosen;
        int confirmed;
        bool silent;
        bool awaiting;
        bool control;
        bool down;
    } states[] = {
        {"confirmed network", true, 1, false, false, true, false},
        {"confirmed serial port", true, 2, false, false, true, false},
        {"not confirmed", true, 0, false, false, true, true},
        {"silent", true, 1, true, false, true, true},
        // A check waiting for its answer is no silence by itself; left unanswered for the
        // watch's time, the processor is silent.
        {"check awaiting its answer", true, 1, false, true, true, false},
        {"serial check awaiting its answer", true, 2, false, true, true, false},
        {"check unanswered", true, 1, true, true, true, true},
        {"serial check unanswered", true, 2, true, true, true, true},
        {"demonstration", false, 0, false, false, true, false},
        {"centralised", true, 0, false, false, false, false},
    };
    const struct
    {
        const char *name;
        Sender sender;
    } senders[] = {{"operator query", OperatorQuery}, {"operator set", OperatorSet},
                   {"operator frame", OperatorFrame}, {"background colour", BackColour},
                   {"link check", LinkCheck}};
    for (const auto &st : states) {
        for (const auto &se : senders) {
            // Centralised control forwards no text, yet raw frames (EDID); the background colour
            // keeps to the control type. The link check goes to the loop in every state.
            const bool forwarded = se.sender == LinkCheck || (se.sender == OperatorFrame && !st.down)
                || (st.control && !st.down);
            QTest::addRow("%s, %s", st.name, se.name)
                << st.chosen << st.confirmed << st.silent << st.awaiting << st.control << se.sender << forwarded;
        }
    }
}

void TestCommandGate::linkShownDown()
{
    QFETCH(bool, chosen);
    QFETCH(int, confirmed);
    QFETCH(bool, silent);
    QFETCH(bool, awaiting);
    QFETCH(bool, control);
    QFETCH(Sender, sender);
    QFETCH(bool, forwarded);
    Commandlayer::setLinkState(LinkNetwork);
    drainAll();
    Globals::appCtrlType = control;
    LinkReach::setChosen(chosen);
    LinkReach::setConfirmed(LinkState(confirmed));
    LinkReach::setSilent(silent);
    LinkReach::setAwaiting(awaiting);
    refusedAtTheGate.clear();
    LinkReach::setRefusedTextHook(&noteRefused);

    QString text;
    QByteArray bytes; // a raw frame's
    switch (sender) {
    case OperatorQuery:
        text = QStringLiteral("<webget,websplitnum,1>");
        Commandlayer::UI_SendCmdToService(text);
        break;
    case OperatorSet:
        text = QStringLiteral("<load,current,1>");
        Commandlayer::UI_SendCmdToService(text);
        break;
    case OperatorFrame: {
        const char frame[3] = {char(0xFA), 0x00, char(0xAF)};
        bytes = QByteArray(frame, 3);
        Commandlayer::sendBuffDirect(frame, 3);
        break;
    }
    case BackColour:
        bytes = QByteArray::fromHex("0FFF0400FF53FF0E00FF800100000F");
        Commandlayer::sendCctrlBackColor(255, 128, 1);
        break;
    case LinkCheck:
        text = QStringLiteral("<get,controlsys,sysstate,network>");
        Commandlayer::setLinkState(LinkNetwork);
        break;
    }
    QByteArray out;
    // A link check goes both to the loop's control queue (the switch) and, as its text, to the
    // outgoing queue.
    if (sender == LinkCheck) {
        QVERIFY(controlQueue->pop(out));
        QCOMPARE(out, text.toUtf8());
    }
    QCOMPARE(outgoingQueue->pop(out), forwarded);
    if (forwarded)
        QCOMPARE(out, bytes.isEmpty() ? text.toUtf8() : bytes);
    QVERIFY(outgoingQueue->isEmpty());
    QVERIFY(controlQueue->isEmpty());
    // Only an operator's text or frame held because the link is down is reported (a frame by its
    // bytes in hex).
    const bool heldForTheLink = !forwarded && LinkReach::linkDown();
    const QString reported = bytes.isEmpty() ? text : QStringLiteral("raw frame ") + QString::fromLatin1(bytes.toHex(' '));
    QCOMPARE(refusedAtTheGate, heldForTheLink ? QStringList{reported} : QStringList());
    // The gate and the status bar say the same.
    QCOMPARE(LinkReach::linkDown(), chosen && control && !(confirmed != 0 && !silent));
}

using QueryCall = std::function<void()>;
Q_DECLARE_METATYPE(QueryCall)

// Only the data sync's own queries pass the gate while the link is shown down, and no code of
// the link can make their key: every query the link builds or sends for a control stays at the
// gate, the sync's items as much as the rest, and the queries sent are reported as held.
void TestCommandGate::noQueryOfTheLinkPassesWhileDown_data()
{
    QTest::addColumn<QueryCall>("call");
    QTest::addColumn<QString>("held");
    const auto row = [](const char *name, QueryCall call, const char *held = "") {
        QTest::newRow(name) << call << QString::fromLatin1(held);
    };
    row("wall count", [] { Commandlayer::getSplitsCntInfo(1); }, "<webget,websplitnum,1>");
    row("wall totals", [] { Commandlayer::getMatrixInfo(1, 0); }, "<webget,matrix,1,0>");
    row("scenes", [] { Commandlayer::getModelInfo(1, 0); }, "<webget,webmode,1,0>");
    row("windows", [] { Commandlayer::getSplitWinInfo(1, 0); }, "<webget,windata,1,0>");
    row("boards", [] { Commandlayer::sendGetBoardBasicInfo(0); }, "<get,board,basic,0>");
    row("sync item: wall count", [] { Commandlayer::querySplitCount(1); });
    row("sync item: wall layout", [] { Commandlayer::querySplitInfo(1, 0); });
    row("sync item: wall totals", [] { Commandlayer::querySplitMatrixInfo(1, 0); });
    row("sync item: input", [] { Commandlayer::querySplitInputInfoByIndex(1, 0, 3); });
    row("sync item: scenes", [] { Commandlayer::querySplitModeInfo(1, 0); });
    row("sync item: windows", [] { Commandlayer::querySplitWinInfo(1, 0); });
}

void TestCommandGate::noQueryOfTheLinkPassesWhileDown()
{
    QFETCH(QueryCall, call);
    QFETCH(QString, held);
    // A network link chosen and running, not confirmed: shown down.
    Commandlayer::setLinkState(LinkNetwork);
    drainAll();
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkDisconnected);
    QVERIFY(LinkReach::linkDown());
    refusedAtTheGate.clear();
    LinkReach::setRefusedTextHook(&noteRefused);
    call();
    QByteArray out;
    QVERIFY2(!outgoingQueue->pop(out), out.constData());
    QCOMPARE(refusedAtTheGate, held.isEmpty() ? QStringList() : QStringList{held});
}

QTEST_GUILESS_MAIN(TestCommandGate)
#include "tst_commandgate.moc"
