#pragma once

// The processor's side of a picture upload for the fake processor: it answers a start command
// ("...,flash,") with an erase acknowledgement (kind 2) and each packet command ("...,packet,")
// with a packet acknowledgement (kind 3), as 17-byte frames with command 0x5A, in the order the
// commands came: an answer waits behind those before it. Each erase is answered at once or after
// eraseDelayMs. It can fail one packet (status 0), hold one packet's acknowledgement or every
// erase's until released (still erasing), lose erase acknowledgements on the way, stay silent,
// or report "<linkstate,disconnect>" just before one packet's acknowledgement, in the same
// datagram or with that acknowledgement held, and answer nothing after it. What it holds is
// kept as the processor writes it: an erase, done at its turn, clears the picture memory; a
// packet taken at its turn is written there under the index its command names.

#include "tests/support/fakeprocessor.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <functional>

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
    int eraseDelayMs = 0;   // each erase takes this long before it is answered
    int loseErases = 0;     // the next erase acknowledgements are lost on the way (the erase is done)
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
    // Erases done, and the packets written since the last one: index -> times written.
    int erasesDone = 0;
    QMap<int, int> written;
    // The last packet written carried the end mark.
    bool lastMarked = false;

    static QByteArray ack(int kind, int status)
    {
        QByteArray data(8, '\0');
        data[0] = char(kind);
        data[1] = char(status);
        return FakeProcessor::ackFrame(kAck, data);
    }

    // Lets the oldest acknowledgement held back go, with those queued behind it; false when none
    // is held.
    bool release()
    {
        for (Answer &a : queue) {
            if (a.held) {
                a.held = false;
                flush();
                return true;
            }
        }
        return false;
    }
    // The oldest acknowledgement held back is lost on the way: its command is done, nothing is
    // sent, and those queued behind it go; false when none is held.
    bool lose()
    {
        for (Answer &a : queue) {
            if (a.held) {
                a.held = false;
                a.frame.clear();
                flush();
                return true;
            }
        }
        return false;
    }
    // Acknowledgements not yet sent: held, delayed or queued behind those.
    int heldCount() const { return queue.size(); }
    // The picture memory holds packets 0 to count - 1, each written once, the last marked.
    bool holdsWhole(int count) const
    {
        if (written.size() != count || !lastMarked)
            return false;
        for (auto it = written.begin(); it != written.end(); ++it)
            if (it.key() < 0 || it.key() >= count || it.value() != 1)
                return false;
        return true;
    }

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
    // One command's answer in its turn: what the processor does then, and what it sends.
    struct Answer
    {
        QByteArray frame;     // empty: nothing reaches the client
        bool held = false;    // waits for release()
        bool delayed = false; // waits for its time
        std::function<void()> done;
    };

    void enqueue(Answer a, int delayMs = 0)
    {
        a.delayed = delayMs > 0;
        queue.append(a);
        if (a.delayed) {
            // Every delay is the same: the oldest answer still delayed is this one's.
            QTimer::singleShot(delayMs, &context, [this] {
                for (Answer &q : queue) {
                    if (q.delayed) {
                        q.delayed = false;
                        break;
                    }
                }
                flush();
            });
        }
        flush();
    }

    // Sends the answers whose turn has come, oldest first.
    void flush()
    {
        while (!queue.isEmpty() && !queue.first().held && !queue.first().delayed) {
            const Answer a = queue.takeFirst();
            if (a.done)
                a.done();
            if (!a.frame.isEmpty())
                processor.reply(a.frame);
        }
    }

    void answer(const FakeProcessor::Datagram &d)
    {
        if (!d.headerOk)
            return;
        if (d.type == 0x0008) {
            bulkBytes += d.payload.size();
            if (d.offset == 0)
                bulk.clear();
            bulk.append(d.payload);
            return;
        }
        const QByteArray text = d.payload;
        if (text.startsWith("<config,board,output,banner,flash,") || text.startsWith("<config,board,output,backpic,flash,")) {
            ++erases;
            if (silent || datagramsAtDisconnect >= 0)
                return;
            Answer a;
            a.frame = ack(2, 1);
            if (loseErases > 0) {
                --loseErases;
                a.frame.clear();
            }
            a.held = holdErases;
            a.done = [this] {
                ++erasesDone;
                written.clear();
                lastMarked = false;
            };
            enqueue(a, eraseDelayMs);
        } else if (text.startsWith("<config,board,output,banner,packet,")
                   || text.startsWith("<config,board,output,backpic,packet,")) {
            const int index = packets++;
            packetsWhileHeld += queue.isEmpty() ? 0 : 1;
            if (datagramsAtDisconnect >= 0)
                return;
            const int named = commandIndex(text);
            const QByteArray data = bulk;
            bulk.clear();
            const bool fails = index == failAtPacket;
            Answer a;
            a.done = [this, named, data, fails] {
                // The raw packet before the command carries the same index.
                if (fails || data.size() < 4 || ((quint8(data.at(2)) << 8) | quint8(data.at(3))) != named)
                    return;
                ++written[named];
                lastMarked = (quint8(data.at(0)) & 0x80) != 0;
            };
            if (index == holdAtPacket) {
                a.frame = ack(3, 1);
                a.held = true;
            } else if (index == disconnectAtPacket) {
                datagramsAtDisconnect = processor.datagrams().size();
                if (holdAfterDisconnect) {
                    Answer said;
                    said.frame = "<linkstate,disconnect>";
                    enqueue(said);
                    a.frame = ack(3, 1);
                    a.held = true;
                } else {
                    a.frame = "<linkstate,disconnect>" + ack(3, 1);
                }
            } else if (!silent) {
                a.frame = ack(3, fails ? 0 : 1);
            } else {
                return;
            }
            enqueue(a);
        }
    }

    // The packet index a packet command names (its last field).
    static int commandIndex(const QByteArray &text)
    {
        const int end = text.indexOf('>');
        const int comma = text.lastIndexOf(',', end);
        return comma < 0 || end < 0 ? -1 : text.mid(comma + 1, end - comma - 1).toInt();
    }

    FakeProcessor &processor;
    QList<Answer> queue;
    QByteArray bulk; // the raw packet arriving
    QObject context;
};
