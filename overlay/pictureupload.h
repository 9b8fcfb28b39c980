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
class PictureUpload : public QObject
{
    Q_OBJECT
public:
    // LinkLost: the chosen link went down (or the processor said so) during the upload.
    // Unanswered: no acknowledgement came in time, or the link shows the processor silent.
    // Both name the packets from acknowledged() on as not written.
    enum State { Idle, Erasing, Sending, Done, Failed, LinkLost, Unanswered };

    struct Commands
    {
        std::function<void()> start;                 // the start (erase) command
        std::function<void(int index)> afterPacket;  // the command that follows each raw packet
    };

    static constexpr int kDefaultTimeoutMs = 10000;

    explicit PictureUpload(QObject *parent = nullptr);

    // Starts an upload of `data`; false, with nothing sent, when it is empty or one is under
    // way (the processor may still be erasing, or writing the packet in flight).
    bool start(const QByteArray &data, const Commands &commands);
    // No acknowledgement within this time ends the upload with timedOut().
    void setTimeout(int ms) { timer.setInterval(ms); }

    State state() const { return m_state; }
    // Erasing or sending: an acknowledgement is awaited.
    bool underWay() const { return m_state == Erasing || m_state == Sending; }
    int packetIndex() const { return m_index; }
    // Packets the processor acknowledged, from the first on.
    int acknowledged() const { return m_acked; }
    int packetCount() const { return m_count; }
    int progress() const;

public slots:
    // One acknowledgement (a copy of its bytes); ignored while no upload waits for one.
    void takeAck(const QByteArray &frame);

signals:
    void progressChanged(int percent);
    void erased();
    void packetSent(int index);
    void finished();
    void failed();
    // Each is told once and ends the upload: nothing of it is sent after it. The packets from
    // `firstUnwritten` (counted from 0) to the last were not acknowledged.
    void timedOut(int firstUnwritten, int count);
    void linkLost(int firstUnwritten, int count);

private:
    void sendNext();
    // Counts the acknowledgement the command just sent is owed.
    void oweAcknowledgement();
    // Ends an upload under way when the chosen link is down or the processor said it is;
    // whether it did.
    bool stopIfLinkDown();
    void stop(State state);

    QByteArray m_data;
    Commands m_commands;
    int m_index = 0;
    int m_acked = 0;
    int m_count = 0;
    State m_state = Idle;
    QTimer timer;
};
