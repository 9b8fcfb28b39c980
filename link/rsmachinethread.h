#pragma once

#include "link/linkframing.h"
#include "link/queuebytes.h"
#include "link/receivering.h"
#include "link/replysplitter.h"
#include "link/wakeevent.h"
#include "model/boardinfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QThread>

#include <atomic>
#include <deque>
#include <mutex>

#include <netinet/in.h>

class QSerialPort;
class QUdpSocket;

// The link loop: the only code that talks to the processor. Two threads serve it: the socket
// thread (an event-loop thread of its owner, where Initialise() runs and the socket and the port
// live) and its own, run(). What each does, the queues between them and the pushing thread that
// sends a command itself on an idle link: link/REPLYPATH.md. The socket thread shares each
// descriptor under a lock and withdraws it before it replaces the socket or closes or opens the
// port.
class RsMachineThread : public QThread, private QueueBytes::Taker
{
    Q_OBJECT
public:
    static constexpr quint16 kLocalPort = 5001;
    // Pacing is counted in passes of one millisecond each.
    static constexpr int kPassMs = 1;
    // Passes without sending after a link switch.
    static constexpr int kSwitchPasses = 10;

    explicit RsMachineThread(QObject *parent = nullptr);
    // Stops and joins the loop thread if it still runs.
    ~RsMachineThread() override;

    // Ends run() soon: it is woken if it sleeps.
    void stopThread();
    // What the link lost on the way in, since the object was made: datagrams the kernel dropped
    // for want of socket buffer, byte runs the receive ring had no room for, and text frames
    // dropped for their length. Any thread.
    struct ReceiveLosses
    {
        quint64 kernelDatagrams = 0;
        quint64 ringRuns = 0;
        quint64 longFrames = 0;
        quint64 total() const { return kernelDatagrams + ringRuns + longFrames; }
    };
    ReceiveLosses receiveLosses() const;
    // Receive buffer asked of the link socket.
    static constexpr int kReceiveBufferBytes = 8 << 20;

    // Local UDP port of the link socket, 5001 unless changed before Initialise (0: a free port).
    void setLocalPort(quint16 port) { m_localPort = port; }
    quint16 localPort() const { return m_localPort; }

public slots:
    void Initialise();
    void recvMsg();
    void slotUdpRecvHexData(QByteArray data, int offset, int count);
    void slotUartRecvHexData(QByteArray data, int count);
    void slotSendNetCard(QString netCardAddr);
    void slotReUDPSocket();
    void slotSetLinkState();
    void slotSendToMachine(char *data, int length);
    // Socket thread: binds the link socket again when it is not bound; whether it is bound.
    // The port is never shared, so no other program can take the processor's replies.
    bool ensureBound();

signals:
    // One upload acknowledgement: a copy of the 15 board-frame bytes (length byte first).
    void sigFlashPacketReturn(QByteArray frame);
    void sigRecvStrMsg(QString text);
    // Something was lost on the way in (see receiveLosses); sent again only after
    // receiveLosses() was read.
    void receiveLost();

protected:
    void run() override;

private slots:
    // Socket thread: does what the loop handed over, in order.
    void takeHandOvers();

private:
    // Work the loop gives the socket thread.
    struct HandOver
    {
        enum Kind { Datagram, SerialWrite, SerialOpen, SerialClose };
        Kind kind = Datagram;
        QByteArray bytes;
        QHostAddress host; // of a datagram
        QString name;      // the port to open
        int number = 0;    // UDP port of a datagram, or the baud rate
    };
    // Loop thread: queues the work; the socket thread is called only when the queue was empty.
    void handOver(HandOver work);
    // The network card chosen in the settings, or every IPv4 interface.
    static QHostAddress defaultBindAddress();
    void makeSocket(const QHostAddress &address);
    // Socket thread: replaces the socket, its descriptor withdrawn from the loop meanwhile.
    void replaceSocket(const QHostAddress &address);
    // Socket thread: the descriptor the loop may send on (the bound socket's), or none.
    void shareUdpHandle(bool bound);
    // Socket thread: asks for kReceiveBufferBytes and logs, once, what the system granted.
    void askReceiveBuffer();
    // Socket thread: counts the datagrams the kernel dropped on the link socket since the last look.
    void noteKernelDrops();
    // Any thread: counts a loss and tells of it once until the losses are read.
    void noteLoss();
    // Loop thread: the reader released room; a socket read held back for want of it goes on.
    void resumeHeldReceive();
    void sendDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    // Loop thread: sends the datagram on the shared descriptor itself; false when it must go
    // through the socket thread (no socket shared, or the socket did not take it at once).
    bool sendDatagramDirect(const char *datagram, int size);
    // Serial port work, in the socket thread.
    void openSerial(const QString &portName, int baudRate);
    void closeSerial();
    void writeSerial(const QByteArray &bytes);
    // Loop thread: writes the message to the open port's descriptor itself when nothing of the
    // port's is waiting to go before it; false when it must go through the socket thread. What
    // the line does not take at once is handed over for the rest (`rest`, from `written` on).
    bool writeSerialDirect(const QByteArray &bytes, int &written);
    // Socket thread: the descriptor the loop may write to, or none.
    void shareSerialHandle(bool open);
    void readSerial();
    // Takes what the ring holds now: text frames to the reply queue, acknowledgements signalled.
    void deliverReplies(ReplyFrames &frames);

    // What run() does after one sending step.
    struct Step
    {
        enum Kind { Again, Sleep, SleepUntil, AwaitHandOver };
        Kind kind = Again;
        WakeEvent::Clock::time_point deadline; // SleepUntil
        quint64 posted = 0;                    // AwaitHandOver: hand-overs to wait for
    };
    // Loop thread, under sendLock: takes a link switch or the next message (or chunk) and sends
    // or hands it over, when the pacing allows.
    Step sendStep();
    // Under sendLock, once the processor said the link is down: drops the message on its way
    // and the messages that waited then.
    void dropWhatWaitedAtTheWord();
    // Under sendLock: the processor's "<linkstate,disconnect>" was cut, with this many messages
    // waiting.
    bool dropAtWord = false;
    int dropCountAtWord = 0;
    // Under sendLock: once nothing handed over is on its way, the deadline the last hand-over
    // set is in holdUntil; false while a hand-over is still on its way.
    bool paceFromHandOvers();
    // Loop thread, under sendLock: queues work for the socket thread; the next message waits
    // `holdPasses` passes after it was handed over (none when 0).
    void post(int holdPasses, HandOver::Kind kind, QByteArray bytes);
    void postSerial(HandOver::Kind kind);
    // Producer's thread: sends a command itself while the network link is idle.
    bool takeNow(const char *bytes, int length) override;
    void appendReceived(const char *data, int count);
    // In the socket thread, after each message or chunk went to the socket or port (or was
    // dropped there): the loop's pacing counts from this moment.
    void handedOver();

    enum SerialState { SerialClosed, SerialOpening, SerialOpen };

    std::atomic<bool> stopFlag{false};
    // The loop's own copy of the link state; recvMsg reads it from the socket thread.
    std::atomic<int> linkState{0};
    QUdpSocket *udpSocket = nullptr; // socket thread only
    QHostAddress bindAddress;        // socket thread only: the address last asked for
    QSerialPort *serialPort = nullptr; // socket thread only
    // Set by the loop when it asks for the port, by the socket thread once it is (not) open.
    std::atomic<int> serialState{SerialClosed};
    // The open port's descriptor for the loop's own writes (-1: none), and whether the port
    // still holds bytes of its own to write; both under serialWriteLock, which the socket thread
    // holds while it opens or closes the port.
    std::mutex serialWriteLock;
    int serialHandle = -1;
    bool serialBacklog = false;
    // The bound socket's descriptor for the loop's own sends (-1: none), under udpSendLock; the
    // socket thread withdraws it under the lock before it replaces or deletes the socket.
    std::mutex udpSendLock;
    int udpHandle = -1;
    // The loop's sending state, under sendLock: run() holds it while it takes and sends a
    // message, a producer's thread while it sends a command itself.
    std::mutex sendLock;
    // The processor's address for the direct sends, set at each link switch.
    sockaddr_in peer{};
    bool peerValid = false;
    QHostAddress peerHost; // the same, for the socket thread's sends
    LinkFraming::Framer framer; // the datagrams' header for that address
    QByteArray message; // the outgoing message in progress
    int chunkIndex = 0;
    int chunkCount = 0;
    WakeEvent::Clock::time_point holdUntil; // nothing leaves before this time
    // Passes to hold once the socket thread has handed over what was posted (-1: none), so
    // that two messages never leave closer together, however late the first one went.
    int holdAfterHandOver = -1;
    quint64 posted = 0; // hand-overs asked for
    std::mutex handOverLock;
    std::deque<HandOver> handOvers; // under handOverLock
    quint16 m_localPort = kLocalPort;
    WakeEvent wake;
    std::atomic<quint64> handedOverCount{0};
    std::atomic<bool> handOverAwaited{false}; // the loop sleeps until the next hand-over
    std::atomic<WakeEvent::Clock::rep> lastHandOver{0}; // steady clock, time since its epoch

    ReceiveRing ring;
    ReplySplitter splitter{ring};
    // Set by the socket thread when it left bytes in the socket or port for want of ring room;
    // cleared by whoever resumes the read.
    std::atomic<bool> receiveHeld{false};
    std::atomic<quint64> kernelDrops{0};
    std::atomic<quint64> longFrames{0};
    mutable std::atomic<bool> lossTold{false};
    quint32 socketDropsSeen = 0; // socket thread only: the link socket's drop count last read

    // Loop-thread copies of the link settings, refreshed at each link switch (under sendLock).
    NetworkInfo networkInfo;
    SerialInfo serialInfo;
};
