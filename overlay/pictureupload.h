#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRgb>
#include <QTimer>

#include <functional>

// The picture formats and packets of a bitmap upload, and the acknowledged upload itself.
namespace PictureFormat {

constexpr int kPacketData = 3800;
constexpr int kPacketSize = kPacketData + 4;
constexpr quint8 kAckCommand = 0x5A;
constexpr int kAckErased = 2;
constexpr int kAckPacket = 3;

// One bit per pixel, seven pixels to a byte (first pixel bit 6), rows padded to a multiple of
// three bytes; a pixel of exactly `textColour` (red, green, blue) is a 1.
QByteArray encodeBanner(const QImage &image, QRgb textColour);
// Three bytes per pixel, red, green, blue, rows from the top, no padding.
QByteArray encodeBackground(const QImage &image);
int bannerStride(int width);
int packetCount(int size);
// Packet `index` of `data`: 2 bytes carried count (bit 15 on the last packet), 2 bytes index,
// 3800 data bytes zero-filled past the end.
QByteArray packet(const QByteArray &data, int index);

// An acknowledgement as the link hands it over: the 15 board-frame bytes, length byte first.
struct Ack
{
    bool valid = false; // an upload acknowledgement of a known kind
    int kind = 0;
    int status = 0;
};
Ack parseAck(const QByteArray &frame);

} // namespace PictureFormat

// One picture upload in packets, each sent when the processor acknowledged the one before (the
// first when it acknowledged the erase that the start command asks for). Held by the dialog
// that uploads; the sends are handed in, so tests and both dialogs share it. A packet goes out
// only while the link is up as the processor last said it (link/REPLYPATH.md): an
// acknowledgement behind a "<linkstate,disconnect>" counts its packet as written and sends
// nothing more.
//
// A stop with the erase or a packet in flight is told once the processor has answered it (a
// packet then counts as written; the last one finishes the upload), its wait has run out, or no
// answer can come (the link loop stopped, the processor shown silent, or its word that the link
// is down dropped the command unsent, which then owes nothing): the packets named as not written
// are those it did not take.
// Nothing is sent meanwhile, and the upload stays under way.
//
// The processor answers every upload command with one acknowledgement, in order, and they all
// come through hear(), whether a dialog is open or not. An upload that stops while one is owed
// leaves it owed: the next acknowledgements pay what is owed, each the oldest of its kind,
// before one can be the running upload's. An acknowledgement carries only its kind, so an upload
// never erases while an erase acknowledgement is owed (it could not tell that one from its own):
// it waits (Waiting) until the owed one comes or is given up, then erases. An erase
// acknowledgement given up may still come, and be taken for the next upload's own; the processor
// answers in order, so the next one's own then comes while its packets go: a second erase
// acknowledgement ends the upload at once (Contradicted), never told as a success. At most one
// upload runs (or waits) in the program.
class PictureUpload : public QObject
{
    Q_OBJECT
public:
    // LinkLost: the chosen link went down (or the processor said so) during the upload.
    // Unanswered: no acknowledgement came in time, or the link shows the processor silent.
    // Cancelled: stopped by cancel() (its dialog closed).
    // Each names the packets from acknowledged() on as not written.
    // Waiting: started, nothing sent yet; it erases once no erase acknowledgement is owed.
    // Contradicted: an erase acknowledgement came while the packets went: one of the two it took
    // was not its erase's, and the packets may have gone while the processor still erased.
    enum State { Idle, Erasing, Sending, Done, Failed, LinkLost, Unanswered, Cancelled, Waiting, Contradicted };

    struct Commands
    {
        std::function<void()> start;                 // the start (erase) command
        std::function<void(int index)> afterPacket;  // the command that follows each raw packet
    };

    static constexpr int kDefaultTimeoutMs = 10000;

    explicit PictureUpload(QObject *parent = nullptr);
    // An upload under way stops unheard; the acknowledgement it awaits stays owed.
    ~PictureUpload() override;

    // Starts an upload of `data`; false, with nothing sent, when it is empty or an upload (this
    // or another) is under way (the processor may still be erasing, or writing the packet in
    // flight). While an erase acknowledgement is owed by a stopped upload it waits (Waiting,
    // told by waiting()) and erases once that one came or was given up.
    bool start(const QByteArray &data, const Commands &commands);
    // Stops an upload under way, told by cancelled(); nothing more of it is sent.
    void cancel();
    // No acknowledgement within this time ends the upload with timedOut(). It judges the erase and
    // each packet: while one is awaited the link's silence watch times nothing (LongAnswer), and
    // when this time runs out it is told first, so the status bar shows the processor silent as
    // the box opens.
    void setTimeout(int ms) { timer.setInterval(ms); }

    State state() const { return m_state; }
    // Waiting to erase, erasing or sending.
    bool underWay() const { return m_state == Erasing || m_state == Sending || m_state == Waiting; }
    // Stopped, and waiting for the answer to the erase or packet in flight before telling it.
    bool stopping() const { return underWay() && m_held != Idle; }
    int packetIndex() const { return m_index; }
    // Packets the processor acknowledged, from the first on.
    int acknowledged() const { return m_acked; }
    int packetCount() const { return m_count; }
    int progress() const;

    // One acknowledgement as the link hands it over (the main window connects the link's
    // acknowledgements here, once). It pays the oldest one of its kind owed by a stopped upload;
    // else the running upload takes it when it is the kind it awaits (the erase's while erasing,
    // a packet's while sending); else it is ignored.
    static void hear(const QByteArray &frame);
    // The upload under way in the program, or null.
    static const PictureUpload *running();
    // Acknowledgements owed by uploads that stopped waiting for one, each of its kind (erase or
    // packet). The processor answers in order: a late one pays the oldest owed of its kind, those
    // owed before it are lost, and all are lost once the upload under way has taken the answer to
    // its own command. Given up once the processor has sent none for the owed wait (the upload's
    // 10 s) after the last was expected.
    static int owedByStopped();
    static void setOwedWait(int ms);
    // Upload acknowledgements heard since the program started.
    static int heard();
    // Gives up the acknowledgements owed: none will come.
    static void forgetOwed();
    // A start command sent outside an upload (a backup sends each wall's banner one): the
    // processor answers it with an erase acknowledgement, owed as a stopped upload's, so that no
    // upload takes that one for its own.
    static void oweErase();

signals:
    void progressChanged(int percent);
    // Started while an erase acknowledgement is owed: nothing is sent until it came or was given up.
    void waiting();
    void erased();
    void packetSent(int index);
    // Every end, before the signal that tells how it ended.
    void ended();
    void finished();
    void failed();
    // Each is told once and ends the upload: nothing of it is sent after it. The packets from
    // `firstUnwritten` (counted from 0) to the last were not acknowledged.
    void timedOut(int firstUnwritten, int count);
    void linkLost(int firstUnwritten, int count);
    void cancelled(int firstUnwritten, int count);
    // A second erase acknowledgement: the picture may be incomplete. Told at once; the
    // acknowledgement of the packet in flight stays owed.
    void contradicted();

private:
    // Awaits an acknowledgement of `kind` for the command it sent last.
    bool awaits(int kind) const;
    void takeAck(const PictureFormat::Ack &ack);
    void sendNext();
    // Sends the start (erase) command.
    void erase();
    // The upload waiting for an owed erase acknowledgement erases once none is owed.
    static void releaseWaiting();
    // Notes the acknowledgement the command just sent is owed: an answer known to take long.
    void oweAcknowledgement();
    // Ends an upload under way when the chosen link is down or the processor said it is;
    // whether it did.
    bool stopIfLinkDown();
    // The chosen link is down or the processor said it is; and how an upload ends on it.
    static bool linkShownDown();
    static State downState();
    // Stops in `state` (the first cause stands), told now or once the packet in flight is
    // answered.
    void stop(State state);
    // The processor may still answer what is in flight: the link loop runs, it is not shown
    // silent, and the command left.
    bool answerMayCome() const;
    // The command in flight never left: the processor's word that the link is down dropped it.
    bool commandDropped() const;
    // Ends the stopped upload and tells which packets were not written.
    // `overdue`: the command in flight went unanswered for the upload's own time.
    void tell(bool overdue = false);
    // Ends the upload in `state`; an acknowledgement still awaited is left owed. `end` tells it
    // (ended), `settle` only keeps the books (the destructor's).
    void end(State state);
    void settle(State state);

    QByteArray m_data;
    Commands m_commands;
    int m_index = 0;
    int m_acked = 0;
    int m_count = 0;
    State m_state = Idle;
    // The stop waiting to be told (Idle: none).
    State m_held = Idle;
    // The last command sent still owes its acknowledgement.
    bool m_awaiting = false;
    // What the last command was handed to the link as (LinkReach::handedMark).
    quint64 m_mark = 0;
    QTimer timer;
};
