#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QUdpSocket>

#include "link/commandlayer.h"
#include "link/netcards.h"
#include "link/queuebytes.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "tests/support/searchpeers.h"
#include "tests/support/tempprogramroot.h"
#include "tests/users/modalscript.h"
#include "tests/users/userfixture.h"

// One test of a connection dialog: a fresh program folder, the searches aimed at two loopback
// responders under the loopback guard, two serial ports and two network cards of our own
// making, no link, default link settings, and every modal box answered by `modals`.
struct LinkDialogFixture
{
    TempProgramRoot root;
    ModalScript modals;
    LoopbackSearchRig rig;
    LoopbackSearchGuard &guard = rig.guard;
    SearchResponder &broadcast = rig.broadcast;
    SearchResponder &multicast = rig.multicast;

    // The cards carry documentation addresses: they are listed and stored, never reached.
    static QList<NetCardSource> twoCards()
    {
        QList<NetCardSource> cards;
        const char *rows[][4] = {{"eth0", "Ethernet", "3C:52:82:01:02:03", "192.0.2.20"},
                                 {"wlan0", "Wi-Fi", "A4:C3:F0:01:02:03", "198.51.100.7"}};
        for (const auto &row : rows) {
            NetCardSource s;
            s.name = QLatin1String(row[0]);
            s.humanReadableName = QLatin1String(row[1]);
            s.hardwareAddress = QLatin1String(row[2]);
            QNetworkAddressEntry e;
            e.setIp(QHostAddress(QLatin1String(row[3])));
            s.addressEntries << e;
            cards << s;
        }
        return cards;
    }

    explicit LinkDialogFixture(const QStringList &ports = {"ttyS0", "ttyUSB0"},
                               const QList<NetCardSource> &cards = twoCards())
    {
        setQueueBytesInit();
        SerialPortList::setLister([ports] { return ports; });
        NetCards::setLister([cards] { return cards; });
        Globals::setNetCard(QString());
        Globals::setNICNameStr(QString());
        Globals::appCtrlType = true;
        sendEnabled = true;
        Commandlayer::unlockSendCommand();
        Commandlayer::sendSerialInfo(SerialInfo());
        Commandlayer::sendNetworkInfo(NetworkInfo());
        Commandlayer::setLinkState(LinkDisconnected);
        takeOutgoing();
        takeControl();
    }

    ~LinkDialogFixture()
    {
        SerialPortList::setLister({});
        NetCards::setLister({});
        Commandlayer::setLinkState(LinkDisconnected);
    }

    // Texts the gate queued for the processor since the last call. A link switch hands its
    // text to both queues: it is reported by takeControl.
    static QStringList takeOutgoing()
    {
        return takeTexts(popOutgoingQueue).filter(QRegularExpression(QStringLiteral("^(?!<get,controlsys,sysstate,)")));
    }
    // Link-state texts queued for the link loop since the last call.
    static QStringList takeControl() { return takeTexts(popControlQueue); }
    static QStringList takeTexts(int (*pop)(QByteArray &))
    {
        QStringList texts;
        QByteArray bytes;
        while (pop(bytes) > 0)
            texts << QString::fromUtf8(bytes);
        return texts;
    }

    // A link is up: what the gate is handed goes out.
    static void linkUp(LinkState state = LinkNetwork)
    {
        Commandlayer::setLinkState(state);
        takeControl();
    }

    // The search socket's port, learnt from the request the broadcast responder received.
    quint16 searchPort() const { return broadcast.lastPort; }

    // A device at `from` (a loopback address) sends `bytes` to the search socket.
    bool deviceSends(const QString &from, const QByteArray &bytes) const
    {
        QUdpSocket device;
        if (!device.bind(QHostAddress(from), 0) || searchPort() == 0)
            return false;
        return device.writeDatagram(bytes, QHostAddress(QHostAddress::LocalHost), searchPort())
            == bytes.size();
    }

    // The answer of a processor at `address`, as it would send it.
    static QByteArray answerOf(const QString &address)
    {
        QByteArray head;
        for (const QString &part : address.split('.'))
            head += part.rightJustified(3, '0').toLatin1();
        return head + "QXVMATRIX;";
    }

    QStringList seenTexts() const
    {
        QStringList texts;
        for (const ModalScript::Seen &s : modals.seen)
            texts << s.text;
        return texts;
    }
};

// Replaces a masked field's text as typing would, so that it counts as the operator's edit.
inline void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
}
