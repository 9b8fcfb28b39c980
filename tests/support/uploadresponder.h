#pragma once

// The processor's side of a picture upload for the fake processor: it answers a start command
// ("...,flash,") with an erase acknowledgement (kind 2) and each packet command ("...,packet,")
// with a packet acknowledgement (kind 3), as 17-byte frames with command 0x5A, at once. It can
// fail one packet (status 0), hold one packet's acknowledgement or every erase's until released
// (still erasing), stay silent, or
// report "<linkstate,disconnect>" just before one packet's acknowledgement, in the same datagram
// or with that acknowledgement held, and answer nothing after it.

#include "tests/support/fakeprocessor.h"

#include <QObject>

class UploadResponder
{
public:
    static constexpr quint8 kAck = 0x5A;

    explicit UploadResponder(FakeProcessor &processor) : processor(processor)
    {
        QObject::connect(&processor, &FakeProcessor::datagramArrived, &context,
                         [this](const FakeProcessor::Datagram &d) { answer(d); });
    }

    int failAtPacket = -1;  // this packet's acknowledgement carries status 0
    bool silent = false;    // nothing is answered
    int holdAtPacket = -1;  // this packet's acknowledgement waits for release()
    bool holdErases = false; // each erase acknowledgement waits for release(), oldest first
    int disconnectAtPacket = -1; // "<linkstate,disconnect>", then this packet's acknowledgement
    // That acknowledgement waits for release() instead of following the disconnect.
    bool holdAfterDisconnect = false;
    int erases = 0;
    int packets = 0;        // packet commands seen
    int bulkBytes = 0;      // raw picture bytes seen (type 00 08)
    // Packet commands that came while an acknowledgement was held: a second packet in flight.
    int packetsWhileHeld = 0;
    // How many datagrams the processor had taken when it reported the disconnect (-1: none yet).
    int datagramsAtDisconnect = -1;

    static QByteArray ack(int kind, int status)
    {
        QByteArray data(8, '\0');
        data[0] = char(kind);
        data[1] = char(status);
        return FakeProcessor::ackFrame(kAck, data);
    }

    // Sends the oldest acknowledgement held back; false when none is held.
    bool release()
    {
        if (held.isEmpty())
            return false;
        return processor.reply(held.takeFirst());
    }
    int heldCount() const { return held.size(); }

    // What arrived after the disconnect was reported, as the fake's payload texts (a raw packet
    // as "raw" and its first bytes), the link checks and `marker` left out.
    QStringList afterDisconnect(const QString &marker) const
    {
        QStringList out;
        if (datagramsAtDisconnect < 0)
            return out;
        const QList<FakeProcessor::Datagram> &all = processor.datagrams();
        for (int i = datagramsAtDisconnect; i < all.size(); ++i) {
            const QByteArray &p = all.at(i).payload;
            const QString text = all.at(i).type == 0x0008
                ? QStringLiteral("raw ") + QString::fromLatin1(p.left(8).toHex(' '))
                : QString::fromLatin1(p.left(p.indexOf('\0') < 0 ? p.size() : p.indexOf('\0')));
            if (text != marker && !text.startsWith(QLatin1String("<get,controlsys,sysstate,")))
                out << text;
        }
        return out;
    }

private:
    void answer(const FakeProcessor::Datagram &d)
    {
        if (!d.headerOk)
            return;
        if (d.type == 0x0008) {
            bulkBytes += d.payload.size();
            return;
        }
        const QByteArray text = d.payload;
        if (text.startsWith("<config,board,output,banner,flash,") || text.startsWith("<config,board,output,backpic,flash,")) {
            ++erases;
            if (silent || datagramsAtDisconnect >= 0)
                return;
            if (holdErases)
                held.append(ack(2, 1));
            else
                processor.reply(ack(2, 1));
        } else if (text.startsWith("<config,board,output,banner,packet,")
                   || text.startsWith("<config,board,output,backpic,packet,")) {
            const int index = packets++;
            packetsWhileHeld += held.isEmpty() ? 0 : 1;
            if (datagramsAtDisconnect >= 0)
                return;
            if (index == holdAtPacket) {
                held.append(ack(3, 1));
            } else if (index == disconnectAtPacket) {
                datagramsAtDisconnect = processor.datagrams().size();
                if (holdAfterDisconnect) {
                    processor.reply("<linkstate,disconnect>");
                    held.append(ack(3, 1));
                } else {
                    processor.reply("<linkstate,disconnect>" + ack(3, 1));
                }
            } else if (!silent) {
                processor.reply(ack(3, index == failAtPacket ? 0 : 1));
            }
        }
    }

    FakeProcessor &processor;
    QList<QByteArray> held;
    QObject context;
};
