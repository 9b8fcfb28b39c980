/*
 * Checks the texts and raw frames that the control-system commands put into the outgoing queue.
 * validRows() pairs builder calls with the exact output they must queue, refusedRows() lists calls
 * that must queue nothing, and kFamily names the builders that need an accepted row.
 * TestCommandControl hands all three to RefusalTableTest, whose inherited slots run them; its own
 * slots cover the checksum of the background-colour frame, the conditions that hold a frame back,
 * and the shared frame builder. The send lock and Globals::appCtrlType are global state, so the
 * tests that change them also have to set them back.
 */
#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"

using BuilderTable::texts;

Q_DECLARE_METATYPE(NetParmas)

namespace {

NetParmas param(const char *name, const char *value)
{
    NetParmas p;
    p.name = QLatin1String(name);
    p.value = QLatin1String(value);
    return p;
}

// The three parameters of one network setting. Sent as a list they become three commands joined in
// a single text, and the address gets port 5000 although none is given here.
const QList<NetParmas> kAddressMaskGate = {param("targetip", "192.168.3.100"),
                                           param("targetmask", "255.255.255.0"),
                                           param("targetgate", "192.168.3.1")};

// The fifteen bytes of a board frame as the LED sync-lock dialog passes them.
const QStringList kFrameItems = {"0x0F", "0xFF", "0x04", "0x00", "0xFF", "0x53", "0xFF", "0x0E",
                                 "0x00", "0x00", "0x00", "0x00", "0x00", "0x00", "0x8F"};

// A pass-through command whose whole text is `length` characters long.
QString passThroughOfLength(int length)
{
    // 17 characters before the payload and 1 after it: for a length of 1024 the returned payload
    // has 1006. The "2,1" here, in pieces() and in the rows' arguments must stay the same, or the
    // lengths no longer fit.
    const int prefix = int(qstrlen("<send,extend,2,1,")) + 1; // and the closing ">"
    QString cmd;
    for (int i = 0; cmd.size() < length - prefix; ++i)
        cmd += QLatin1Char("0123456789ABCDEF"[i % 16]);
    return cmd;
}

// The text cut into consecutive pieces of at most 1024 characters.
QList<QByteArray> pieces(const QString &cmd)
{
    // Wraps the payload as the builder is expected to, so that the cut falls at the same places in
    // the whole text.
    const QByteArray text = "<send,extend,2,1," + cmd.toLatin1() + ">";
    QList<QByteArray> out;
    // A text of exactly 1024 characters stays in one piece, 1025 leaves the closing ">" alone in a
    // second, and 2500 gives 1024, 1024 and 452.
    for (int at = 0; at < text.size(); at += 1024)
        out << text.mid(at, 1024);
    return out;
}

QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Coverage is checked against validRows() alone: a name added here needs an accepted row, and a
// refused one does not count.
const QList<QByteArray> kFamily = {
    "sendSetControlSysIPAddress", "sendSetCtrlBoardBaudrate", "sendSetCtrlConfig",
    "sendBuzzerSwitch",           "sendScrCtrlCmd",           "sendExtenedBoardCmd",
    "sendForwardCommand",         "sendCctrlBackColor",       "sendPreviewConfig",
    "sendPreviewInChannels",
};

// Each row holds a label, the builder call and the list of what must be queued, in order. Commands
// are written as text; the background frames are raw bytes and are given in hex.
QVector<BuilderCase> validRows()
{
    const QString longest = passThroughOfLength(1024);
    const QString oneOver = passThroughOfLength(1025);
    const QString long3 = passThroughOfLength(2500);
    // An address gets a port, 5000 unless one is passed; mask, gateway and dhcp get none.
    // Forwarded items are counted in four hex digits, 15 items as 000F, and written as two
    // upper-case digits, so "a" becomes 0A and "0x5" becomes 05; format 2 leaves the items out.
    // The last byte of a background frame balances the sum: colour 255, 128, 1 adds 0x180, so 8F
    // for black drops by 80 to 0F. The preview address is split into four fields at its dots, and
    // -1 among the inputs is passed on as it is.
    return {
        {"mask without port", BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QStringLiteral("targetmask"),
                                      QStringLiteral("255.255.255.0")),
         texts({"<config,board,controlsys,255,255,5,255,network,targetmask,255.255.255.0>"})},
        {"address with the default port",
         BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QStringLiteral("targetip"),
                 QStringLiteral("192.168.3.100")),
         texts({"<config,board,controlsys,255,255,5,255,network,targetip,192.168.3.100,5000>"})},
        {"address with a port", BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QStringLiteral("targetip"),
                                        QStringLiteral("192.168.3.100"), 6000),
         texts({"<config,board,controlsys,255,255,5,255,network,targetip,192.168.3.100,6000>"})},
        {"gateway", BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QStringLiteral("targetgate"),
                            QStringLiteral("192.168.3.1")),
         texts({"<config,board,controlsys,255,255,5,255,network,targetgate,192.168.3.1>"})},
        {"dhcp", BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QStringLiteral("targetdhcp"),
                         QStringLiteral("1")),
         texts({"<config,board,controlsys,255,255,5,255,network,targetdhcp,1>"})},
        {"decoder card", BUILDER(sendSetControlSysIPAddress, 255, 255, 3, 7, QStringLiteral("targetip"),
                                 QStringLiteral("192.168.3.120"), 5000),
         texts({"<config,board,controlsys,255,255,3,7,network,targetip,192.168.3.120,5000>"})},
        {"address, mask and gateway in one text",
         BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, kAddressMaskGate),
         texts({"<config,board,controlsys,255,255,5,255,network,targetip,192.168.3.100,5000>"
                "<config,board,controlsys,255,255,5,255,network,targetmask,255.255.255.0>"
                "<config,board,controlsys,255,255,5,255,network,targetgate,192.168.3.1>"})},
        {"baud rate", BUILDER(sendSetCtrlBoardBaudrate, 0, 9600),
         texts({"<config,board,controlsys,255,255,5,255,targetcom,0,9600>"})},
        {"own serial port", BUILDER(sendSetCtrlConfig, 1, 2, 115200, QStringLiteral("/dev/ttyUSB0")),
         texts({"<extend,config,screen,1,2,115200,/dev/ttyUSB0>"})},
        {"buzzer on", BUILDER(sendBuzzerSwitch, true), texts({"/:BellOn;"})},
        {"buzzer off", BUILDER(sendBuzzerSwitch, false), texts({"/:BellOff;"})},
        {"screen control", BUILDER(sendScrCtrlCmd, 1, QStringLiteral("AA BB 01")),
         texts({"<extend,send,screen,control,1,AA BB 01>"})},
        {"pass-through", BUILDER(sendExtenedBoardCmd, 2, 1, QStringLiteral("0102")),
         texts({"<send,extend,2,1,0102>"})},
        {"pass-through of 1024 characters", BUILDER(sendExtenedBoardCmd, 2, 1, longest), pieces(longest)},
        {"pass-through of 1025 characters", BUILDER(sendExtenedBoardCmd, 2, 1, oneOver), pieces(oneOver)},
        {"pass-through of 2500 characters", BUILDER(sendExtenedBoardCmd, 2, 1, long3), pieces(long3)},
        {"forward, no items", BUILDER(sendForwardCommand, 1, QStringList()), texts({"<forward,01,0000>"})},
        {"forward, format 2", BUILDER(sendForwardCommand, 2, kFrameItems), texts({"<forward,02,>"})},
        {"forward, board frame", BUILDER(sendForwardCommand, 1, kFrameItems),
         texts({"<forward,01,000F,0F,FF,04,00,FF,53,FF,0E,00,00,00,00,00,00,8F>"})},
        {"forward, items without prefix", BUILDER(sendForwardCommand, 1, QStringList({"a", "0x5", "ff"})),
         texts({"<forward,01,0003,0A,05,FF>"})},
        {"background black", BUILDER(sendCctrlBackColor, 0, 0, 0), {hexBytes("0FFF0400FF53FF0E0000000000008F")}},
        {"background colour", BUILDER(sendCctrlBackColor, 255, 128, 1), {hexBytes("0FFF0400FF53FF0E00FF800100000F")}},
        {"preview board", BUILDER(sendPreviewConfig, 0, 1, 1, 0, 2, QStringLiteral("127.0.3.50")),
         texts({"<config,preview,param,0,1,1,0,2,127,0,3,50>"})},
        {"preview inputs", BUILDER(sendPreviewInChannels, 0, 1, 2, 1, QList<int>({3, 4, -1, 7})),
         texts({"<config,preview,input,0,1,2,1,3,4,-1,7>"})},
        {"preview inputs, none", BUILDER(sendPreviewInChannels, 0, 1, 2, 0, QList<int>()),
         texts({"<config,preview,input,0,1,2,0>"})},
    };
}

// Each item is valid by itself, so a refusal can only come from their number.
QStringList manyItems(int n)
{
    QStringList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral("0x01");
    return items;
}

// Calls whose values would break the command text or do not fit their field. The expected list of
// every row is empty.
QVector<BuilderCase> refusedRows()
{
    // The call runs later, when the row is tested. The inner lambda copies only the two pointers,
    // which is enough because the rows pass string literals and those live as long as the program.
    const auto ip = [](const char *type, const char *value) {
        return BuilderCall([=] {
            Commandlayer::sendSetControlSysIPAddress(255, 255, 5, 255, QLatin1String(type),
                                                     QLatin1String(value));
        });
    };
    // These rows go through the lambda instead of BUILDER, so the builder's name is given by hand.
    const QByteArray name = "sendSetControlSysIPAddress";
    // Commas, angle brackets and line ends have a meaning in the command text: "1><rset,0" would
    // end this command and begin another. The numbers lie just outside a byte: 256, 0x100 and -1.
    // In the list with one bad parameter the address is valid, yet nothing may be queued, so a
    // list is sent whole or not at all.
    return {
        {"address of three parts", name, ip("targetip", "127.0.3"), {}},
        {"address part above 255", name, ip("targetip", "192.168.3.256"), {}},
        {"address with a field", name, ip("targetip", "192.168.3.1,80"), {}},
        {"mask of words", name, ip("targetmask", "a.b.c.d"), {}},
        {"gateway with a blank", name, ip("targetgate", "192.168.3.1 "), {}},
        {"parameter name with a comma", name, ip("targetdhcp,1", "1"), {}},
        {"dhcp value closing the command", name, ip("targetdhcp", "1><rset,0"), {}},
        {"one bad parameter in the list",
         BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255,
                 QList<NetParmas>({param("targetip", "192.168.3.100"), param("targetmask", "255.255.255")})),
         {}},
        {"empty parameter list", BUILDER(sendSetControlSysIPAddress, 255, 255, 5, 255, QList<NetParmas>()), {}},
        {"serial port with a comma", BUILDER(sendSetCtrlConfig, 1, 2, 9600, QStringLiteral("COM1,2")), {}},
        {"screen control with a line end", BUILDER(sendScrCtrlCmd, 0, QStringLiteral("PWR ON\r")), {}},
        {"pass-through opening a command", BUILDER(sendExtenedBoardCmd, 2, 1, QStringLiteral("01<02")), {}},
        {"forward item above a byte", BUILDER(sendForwardCommand, 1, QStringList({"0x0F", "0x100"})), {}},
        {"forward item not hex", BUILDER(sendForwardCommand, 1, QStringList({"zz"})), {}},
        {"forward of 256 items", BUILDER(sendForwardCommand, 1, manyItems(256)), {}},
        {"background red above 255", BUILDER(sendCctrlBackColor, 256, 0, 0), {}},
        {"background blue negative", BUILDER(sendCctrlBackColor, 0, 0, -1), {}},
        {"preview address of three parts", BUILDER(sendPreviewConfig, 0, 1, 1, 0, 2, QStringLiteral("127.0.3")),
         {}},
        {"preview address with a field", BUILDER(sendPreviewConfig, 0, 1, 1, 0, 2, QStringLiteral("1.2.3.4,5")),
         {}},
    };
}

} // namespace

class TestCommandControl : public RefusalTableTest
{
    Q_OBJECT
public:
    // Passes the row functions themselves, not their results; the rows are built when an inherited
    // slot asks for them.
    TestCommandControl() : RefusalTableTest(validRows, refusedRows, kFamily) {}

private Q_SLOTS:
    // A failed check leaves a test at once, so one that stops between lock and unlock would
    // otherwise leave the lock set for the tests after it.
    void cleanup() { Commandlayer::unlockSendCommand(); }
    // The background-colour frame sums to 0 modulo 256 whatever the colour.
    void backgroundFrame_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("black") << 0 << 0 << 0;
        QTest::newRow("white") << 255 << 255 << 255;
        QTest::newRow("mixed") << 18 << 200 << 77;
        // The bytes besides colour and checksum add up to 0x71 modulo 256. Red 0x8F makes that
        // 0x100, so the checksum itself has to be 0.
        QTest::newRow("checksum zero") << 0x8F << 0 << 0;
    }
    void backgroundFrame()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        Commandlayer::sendCctrlBackColor(r, g, b);
        // The builder returns nothing, so the frame is fetched from the outgoing queue.
        const QList<QByteArray> out = BuilderTable::takeOutgoing();
        QCOMPARE(out.size(), 1);
        const QByteArray frame = out.first();
        QCOMPARE(frame.size(), 15);
        // Nine fixed bytes, then red, green and blue at 9 to 11, two zero bytes, and the checksum
        // at 14.
        QCOMPARE(frame.left(9), hexBytes("0FFF0400FF53FF0E00"));
        // char may be signed, so both sides are compared as unsigned bytes.
        QCOMPARE(quint8(frame.at(9)), quint8(r));
        QCOMPARE(quint8(frame.at(10)), quint8(g));
        QCOMPARE(quint8(frame.at(11)), quint8(b));
        QCOMPARE(frame.mid(12, 2), hexBytes("0000"));
        // The checksum byte is part of this sum. For the mixed colour the others give 0x71 + 18 +
        // 200 + 77 = 408, which is 152 modulo 256, and a checksum of 104 completes it to 256.
        unsigned sum = 0;
        for (char c : frame)
            sum += quint8(c);
        QCOMPARE(sum % 256, 0u);
    }

    // Raw frame or not, the send lock and the control mode hold it back like every command.
    void backgroundFrameHeldBack()
    {
        Commandlayer::lockSendCommand();
        Commandlayer::sendCctrlBackColor(1, 2, 3);
        QVERIFY(BuilderTable::takeOutgoing().isEmpty());
        Commandlayer::unlockSendCommand();
        // The lock is off again here, so an empty queue can only be due to the control mode.
        Globals::appCtrlType = false;
        Commandlayer::sendCctrlBackColor(1, 2, 3);
        QVERIFY(BuilderTable::takeOutgoing().isEmpty());
        Globals::appCtrlType = true;
        Commandlayer::sendCctrlBackColor(1, 2, 3);
        // Exactly one frame: the two held back earlier were dropped, not kept for later.
        QCOMPARE(BuilderTable::takeOutgoing().size(), 1);
    }

    // The board frame builder that the EDID dialog shares.
    void boardFrameChecksum()
    {
        // The frame is 0F, the five bytes given one by one, eight data bytes and the checksum, 15
        // bytes in all.
        const QByteArray frame = CommandText::boardFrame(0xFF, 0x04, 0x00, 0xFF, 0x53,
                                                         hexBytes("FF0E000000000000"));
        QCOMPARE(frame, hexBytes("0FFF0400FF53FF0E0000000000008F"));
        // Given a finished frame, the function leaves its last byte out of the sum; with the 8F
        // counted in, the result would be 0. In the frame below, 0F + 1 + 2 + 3 + 4 + 5 is 1E, and
        // 100 - 1E gives E2 in hex.
        QCOMPARE(CommandText::boardFrameChecksum(frame), quint8(0x8F));
        // Missing data bytes are zero.
        QCOMPARE(CommandText::boardFrame(1, 2, 3, 4, 5, QByteArray()),
                 hexBytes("0F01020304050000000000000000E2"));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestCommandControl)
#include "tst_commandcontrol.moc"
