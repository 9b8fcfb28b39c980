/*
 * Builds the control system, pass-through, forward, back colour and preview commands. Most leave
 * as text through UI_SendCmdToService, while the back colour is a binary frame that goes through
 * sendBuffDirect. Where a method checks its arguments, it finishes the checks before the first
 * send, so a refused call sends nothing at all. The file-local helpers report a refusal to their
 * callers by an empty text or by false.
 */
#include "link/commandlayer.h"

#include "link/logcategory.h"
#include "model/globals.h"

#include <QtDebug>

using CommandText::build;
using CommandText::number;

namespace {

const char kControlSysPrefix[] = "<config,board,controlsys,";

// Pieces of a pass-through text that the processor takes at once.
constexpr int kPassThroughPiece = 1024;

// The network parameters whose value is an address.
bool isAddressParameter(const QString &name)
{
    return name == QLatin1String("targetip") || name == QLatin1String("targetmask")
        || name == QLatin1String("targetgate");
}

// One network command, or an empty text when its parameter cannot be sent.
QString controlSysNetworkText(int a, int b, int c, int d, const QString &netType,
                              const QString &netParma, int ipPort)
{
    const char *caller = "Commandlayer::sendSetControlSysIPAddress";
    if (!CommandText::checkPlainText(netType, caller))
        return QString();
    // The parameter name picks the check: the three address parameters need a dotted IPv4 value,
    // any other value just has to be plain text. Both branches are negated, so true means refuse.
    if (isAddressParameter(netType) ? !CommandCheck::ipv4(netParma, caller)
                                    : !CommandText::checkPlainText(netParma, caller))
        return QString();
    QStringList fields{number(a), number(b), number(c), number(d), QStringLiteral("network"),
                       netType, netParma};
    // The port belongs to "targetip" alone and becomes one extra field at the end. For the other
    // parameters ipPort is ignored.
    if (netType == QLatin1String("targetip"))
        fields << number(ipPort);
    return build(kControlSysPrefix, fields);
}

// A hex byte as the forward command's callers write it: "0F" or "0x0F".
bool parseHexByte(const QString &item, int *value)
{
    bool ok = false;
    // Base 16 accepts the digits with or without "0x". The range test then rejects what parses but
    // is no byte: "1FF" is 511 and "-1" is negative. On failure *value keeps its old content.
    const int v = item.trimmed().toInt(&ok, 16);
    if (!ok || v < 0 || v > 0xFF)
        return false;
    *value = v;
    return true;
}

} // namespace

// ---- Control system ----

void Commandlayer::sendSetControlSysIPAddress(int a, int b, int c, int d, const QString &NetType,
                                              const QString &NetParma, int ipPort)
{
    // An empty text is the sign of a refused parameter, so it must not reach the send.
    const QString text = controlSysNetworkText(a, b, c, d, NetType, NetParma, ipPort);
    if (!text.isEmpty())
        UI_SendCmdToService(text);
}

void Commandlayer::sendSetControlSysIPAddress(int a, int b, int c, int d,
                                              const QList<NetParmas> &NetParmaList, int ipPort)
{
    // Without this test an empty list would skip the loop and send an empty text.
    if (NetParmaList.isEmpty()) {
        CommandCheck::refuse("Commandlayer::sendSetControlSysIPAddress",
                             QStringLiteral("no network parameters"));
        return;
    }
    // One text holding every command; a single bad parameter stops the whole set.
    QString text;
    for (const NetParmas &p : NetParmaList) {
        // The same ipPort is offered to every entry, but it shows up just in the "targetip" ones.
        const QString one = controlSysNetworkText(a, b, c, d, p.name, p.value, ipPort);
        if (one.isEmpty())
            return;
        text += one;
    }
    UI_SendCmdToService(text);
}

void Commandlayer::sendSetCtrlBoardBaudrate(int port, int baud)
{
    UI_SendCmdToService(build(kControlSysPrefix, {number(255), number(255), number(5), number(255),
                                                  QStringLiteral("targetcom"), number(port),
                                                  number(baud)}));
}

void Commandlayer::sendSetCtrlConfig(int a, int b, int c, const QString &s)
{
    if (!CommandText::checkPlainText(s, "Commandlayer::sendSetCtrlConfig"))
        return;
    UI_SendCmdToService(build("<extend,config,screen,", {number(a), number(b), number(c), s}));
}

void Commandlayer::sendBuzzerSwitch(bool state)
{
    // These two texts are complete as they stand and do not use the "<...>" form, so build() is
    // not involved.
    UI_SendCmdToService(state ? QStringLiteral("/:BellOn;") : QStringLiteral("/:BellOff;"));
}

// ---- Pass-through to extension ports ----

void Commandlayer::sendScrCtrlCmd(int IsHex, const QString &cmd)
{
    qCDebug(lcLink) << "....." << cmd;
    // Runs after the debug line above, so a refused command can still be seen in the debug log.
    if (!CommandText::checkPlainText(cmd, "Commandlayer::sendScrCtrlCmd"))
        return;
    const QString text = build("<extend,send,screen,control,", {number(IsHex), cmd});
    qCDebug(lcLink) << "....." << text;
    UI_SendCmdToService(text);
}

void Commandlayer::sendExtenedBoardCmd(int bid, int port, const QString &cmd)
{
    qCDebug(lcLink) << "....." << cmd;
    if (!CommandText::checkPlainText(cmd, "Commandlayer::sendExtenedBoardCmd"))
        return;
    QString text = build("<send,extend,", {number(bid), number(port), cmd});
    qCDebug(lcLink) << "....." << text;
    // The processor takes at most 1024 characters at once, so every piece is cut to that.
    while (text.size() > kPassThroughPiece) {
        // The finished text is cut, prefix included, so the later pieces carry no header of their
        // own and must follow in order. A text of 2500 characters goes out as 1024, 1024 and 452.
        // One of exactly 1024 skips the loop, and the rest sent after the loop is never empty.
        UI_SendCmdToService(text.left(kPassThroughPiece));
        text.remove(0, kPassThroughPiece);
    }
    UI_SendCmdToService(text);
}

// ---- Forward and raw frames ----

void Commandlayer::sendForwardCommand(int format, const QStringList &items)
{
    const char *caller = "Commandlayer::sendForwardCommand";
    QString text = QLatin1String("<forward,") + CommandText::hexByte(format) + QLatin1Char(',');
    // Items are read for format 1 alone. With another format the text holds just the header, and
    // the items are neither checked nor sent.
    if (format == 1) {
        // The count goes out from one byte.
        if (items.size() > 0xFF) {
            CommandCheck::refuse(caller, QStringLiteral("%1 items, at most 255").arg(items.size()));
            return;
        }
        // The count stands before the items, which is why the list size is tested first.
        text += CommandText::hexCount(items.size());
        for (const QString &item : items) {
            int value = 0;
            // Each item is parsed and written again by hexByte(), so "0F" and "0x0F" go out alike.
            // A bad item returns here, and the text built so far is dropped unsent.
            if (!parseHexByte(item, &value)) {
                CommandCheck::refuse(caller, QStringLiteral("item is not a hex byte: %1")
                                                 .arg(QString::fromLatin1(
                                                     item.toUtf8().toPercentEncoding())));
                return;
            }
            text += QLatin1Char(',') + CommandText::hexByte(value);
        }
    }
    UI_SendCmdToService(text + QLatin1Char('>'));
}

void Commandlayer::sendCctrlBackColor(int r, int g, int b)
{
    // Raw bytes, yet held back like every command by the send lock and the control mode.
    if (sendLocked || !Globals::appCtrlType) {
        qDebug() << LOG_WHERE("Commandlayer::sendCctrlBackColor") << "sending is locked or off, frame dropped";
        return;
    }
    // Checked before the casts to char below, which would keep just the low byte: 256 would turn
    // into 0.
    for (int v : {r, g, b}) {
        if (v < 0 || v > 255) {
            CommandCheck::refuse("Commandlayer::sendCctrlBackColor",
                                 QStringLiteral("colour %1, %2, %3 is not 0..255").arg(r).arg(g).arg(b));
            return;
        }
    }
    // The casts are needed because a brace list does not allow 0xFF to narrow into a signed char.
    // The colour bytes sit at 3 to 5 here, and boardFrame() copies data from byte 6 on, so they
    // land in frame bytes 9 to 11.
    const char data[8] = {char(0xFF), 0x0E, 0x00, char(r), char(g), char(b), 0x00, 0x00};
    const QByteArray frame =
        CommandText::boardFrame(0xFF, 0x04, 0x00, 0xFF, 0x53, QByteArray(data, sizeof data));
    QString dump;
    // Going through quint8 stops sign extension; otherwise, where char is signed, 0xFF would print
    // as FFFFFFFF.
    for (char byte : frame)
        dump += QString::asprintf("%02X ", unsigned(quint8(byte)));
    qCDebug(lcLink).noquote() << dump;
    // Through the door of every raw frame: held while the link is shown down.
    sendBuffDirect(frame.constData(), frame.size());
}

// ---- Preview boards ----

void Commandlayer::sendPreviewConfig(int Index, int IsEn, int boardID, int showMode, int serdesCnt,
                                     const QString &preEchoIP)
{
    if (!CommandCheck::ipv4(preEchoIP, "Commandlayer::sendPreviewConfig"))
        return;
    QStringList fields{number(Index), number(IsEn), number(boardID), number(showMode),
                       number(serdesCnt)};
    // The check above guarantees exactly four parts, so the command has nine fields in every case,
    // one for each number of the address.
    fields << preEchoIP.split(QLatin1Char('.'));
    UI_SendCmdToService(build("<config,preview,param,", fields));
}

void Commandlayer::sendPreviewInChannels(int Index, int boardID, int SubCh, int SubChEnable,
                                         const QList<int> &InputChs)
{
    // Four fixed fields come first, then one per channel in list order. An empty list sends the
    // four alone.
    QStringList fields{number(Index), number(boardID), number(SubCh), number(SubChEnable)};
    for (int ch : InputChs)
        fields << number(ch);
    UI_SendCmdToService(build("<config,preview,input,", fields));
}
