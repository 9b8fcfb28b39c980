#include "link/rsmachinethread.h"

#include "link/commandlayer.h"
#include "link/linkframing.h"
#include "link/linkreach.h"
#include "link/queuebytes_p.h"
#include "link/replyrecords.h"
#include "link/replytext.h"
#include "link/serialline.h"
#include "model/globals.h"
#include "link/logcategory.h"

#include <QNetworkDatagram>
#include <QSerialPort>
#include <QUdpSocket>
#include <QtDebug>

#include <chrono>
#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <unistd.h>

RsMachineThread::RsMachineThread(QObject *parent)
    : QThread(parent)
{
    qCDebug(lcLink) << "new thread: " << QThread::currentThreadId();
}

RsMachineThread::~RsMachineThread()
{
    stopThread();
    wait();
    // Emptied under its lock: the socket thread's end, seen inside Qt, is invisible to
    // ThreadSanitizer.
    std::lock_guard<std::mutex> guard(handOverLock);
    handOvers.clear();
}

void RsMachineThread::stopThread()
{
    stopFlag = true;
    wake.raise();
}

void RsMachineThread::Initialise()
{
    linkState = LinkDisconnected;
    networkInfo = NetworkInfo();
    serialInfo = SerialInfo();
    replaceSocket(defaultBindAddress());
    // The socket and the port go with their thread, before the thread's event dispatcher does.
    connect(QThread::currentThread(), &QThread::finished, this, [this] {
        shareUdpHandle(false);
        delete udpSocket;
        udpSocket = nullptr;
        shareSerialHandle(false);
        delete serialPort;
        serialPort = nullptr;
        serialState = SerialClosed;
    }, Qt::DirectConnection);
    qCDebug(lcLink) << "move thread: " << QThread::currentThreadId();
    if (!isRunning())
        start(QThread::InheritPriority);
}

void RsMachineThread::makeSocket(const QHostAddress &address)
{
    delete udpSocket;
    bindAddress = address;
    udpSocket = new QUdpSocket(this);
    // Exclusive: two clients sharing the port would split the processor's replies.
    if (!udpSocket->bind(address, m_localPort, QAbstractSocket::DontShareAddress))
        qCWarning(lcLink) << LOG_WHERE("RsMachineThread::makeSocket") << "bind" << address << m_localPort
                   << "failed:" << udpSocket->errorString();
    connect(udpSocket, &QUdpSocket::readyRead, this, &RsMachineThread::recvMsg);
    socketDropsSeen = 0;
    if (udpSocket->state() == QAbstractSocket::BoundState)
        askReceiveBuffer();
}

void RsMachineThread::askReceiveBuffer()
{
    // A whole answer set of the largest processor fits, whatever keeps the threads from reading.
    const int fd = int(udpSocket->socketDescriptor());
    int asked = kReceiveBufferBytes;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &asked, sizeof asked);
    int granted = 0;
    socklen_t length = sizeof granted;
    ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &granted, &length);
    static std::atomic<bool> logged{false};
    if (logged.exchange(true))
        return;
    // Linux reports twice what it books for the bytes themselves, and caps the request at
    // net.core.rmem_max.
    if (granted < asked)
        qCWarning(lcLink) << LOG_WHERE("RsMachineThread::askReceiveBuffer") << "link socket receive buffer:"
                          << asked << "bytes asked," << granted
                          << "granted (the system caps it: net.core.rmem_max)";
    else
        qCDebug(lcLink) << LOG_WHERE("RsMachineThread::askReceiveBuffer") << "link socket receive buffer:"
                        << asked << "bytes asked," << granted << "granted";
}

void RsMachineThread::noteKernelDrops()
{
#if defined(SO_MEMINFO)
    quint32 info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    if (::getsockopt(int(udpSocket->socketDescriptor()), SOL_SOCKET, SO_MEMINFO, info, &length) != 0
        || length <= socklen_t(SK_MEMINFO_DROPS * sizeof(quint32)))
        return;
    const quint32 drops = info[SK_MEMINFO_DROPS];
    if (drops == socketDropsSeen)
        return;
    const quint32 lost = drops - socketDropsSeen;
    socketDropsSeen = drops;
    kernelDrops += lost;
    qCWarning(lcLink) << LOG_WHERE("RsMachineThread::noteKernelDrops") << lost
                      << "datagrams dropped by the system before they were read";
    noteLoss();
#endif
}

void RsMachineThread::noteLoss()
{
    if (!lossTold.exchange(true))
        emit receiveLost();
}

RsMachineThread::ReceiveLosses RsMachineThread::receiveLosses() const
{
    lossTold = false;
    ReceiveLosses l;
    l.kernelDatagrams = kernelDrops;
    l.ringRuns = ring.droppedRuns();
    l.longFrames = longFrames;
    return l;
}

void RsMachineThread::resumeHeldReceive()
{
    // Pairs with the fence of the reader that held back: one of the two sees the other.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (receiveHeld.exchange(false))
        QMetaObject::invokeMethod(this, [this] {
            recvMsg();
            readSerial();
        }, Qt::QueuedConnection);
}

void RsMachineThread::replaceSocket(const QHostAddress &address)
{
    shareUdpHandle(false);
    makeSocket(address);
    shareUdpHandle(true);
}

void RsMachineThread::shareUdpHandle(bool bound)
{
    std::lock_guard<std::mutex> guard(udpSendLock);
    udpHandle = bound && udpSocket && udpSocket->state() == QAbstractSocket::BoundState
        ? int(udpSocket->socketDescriptor())
        : -1;
}

bool RsMachineThread::ensureBound()
{
    if (udpSocket && udpSocket->state() == QAbstractSocket::BoundState)
        return true;
    replaceSocket(bindAddress);
    return udpSocket->state() == QAbstractSocket::BoundState;
}

void RsMachineThread::slotSendNetCard(QString netCardAddr)
{
    qCDebug(lcLink) << "bind:" << netCardAddr;
    replaceSocket(QHostAddress(netCardAddr));
}

QHostAddress RsMachineThread::defaultBindAddress()
{
    const QString card = Globals::getNetCard();
    return card.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(card);
}

void RsMachineThread::slotReUDPSocket()
{
    qCDebug(lcLink) << "re...udpsocket";
    replaceSocket(defaultBindAddress());
}

void RsMachineThread::slotSetLinkState()
{
}

void RsMachineThread::slotSendToMachine(char *, int)
{
}

void RsMachineThread::sendDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    if (udpSocket) {
        udpSocket->writeDatagram(datagram, host, port);
        udpSocket->flush();
    }
    // A socket that was not bound binds on its first datagram.
    shareUdpHandle(true);
    handedOver();
}

bool RsMachineThread::sendDatagramDirect(const char *datagram, int size)
{
    if (!peerValid || size <= 0)
        return false;
    std::lock_guard<std::mutex> guard(udpSendLock);
    if (udpHandle < 0)
        return false;
    const ssize_t n = ::sendto(udpHandle, datagram, size_t(size), MSG_DONTWAIT | MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr *>(&peer), sizeof peer);
    return n == size;
}

void RsMachineThread::handOver(HandOver work)
{
    bool wasEmpty = false;
    {
        std::lock_guard<std::mutex> guard(handOverLock);
        wasEmpty = handOvers.empty();
        handOvers.push_back(std::move(work));
    }
    // Called by name: Qt's event carries no bytes, the queue above does.
    if (wasEmpty)
        QMetaObject::invokeMethod(this, "takeHandOvers", Qt::QueuedConnection);
}

void RsMachineThread::takeHandOvers()
{
    for (;;) {
        HandOver work;
        {
            std::lock_guard<std::mutex> guard(handOverLock);
            if (handOvers.empty())
                return;
            work = std::move(handOvers.front());
            handOvers.pop_front();
        }
        switch (work.kind) {
        case HandOver::Datagram:
            sendDatagram(work.bytes, work.host, quint16(work.number));
            break;
        case HandOver::SerialWrite:
            writeSerial(work.bytes);
            break;
        case HandOver::SerialOpen:
            openSerial(work.name, work.number);
            break;
        case HandOver::SerialClose:
            closeSerial();
            break;
        }
    }
}

void RsMachineThread::handedOver()
{
    lastHandOver = WakeEvent::Clock::now().time_since_epoch().count();
    ++handedOverCount;
    // Only a loop that holds a message back for this moment is woken; an idle one learns the
    // time when the next message comes.
    if (handOverAwaited)
        wake.raise();
}

void RsMachineThread::recvMsg()
{
    if (!udpSocket)
        return;
    // Each datagram on its own: a later datagram's header never reaches the ring as data.
    while (udpSocket->hasPendingDatagrams()) {
        // Left in the socket while the ring has no room for it: the kernel's buffer holds it
        // until the loop has read the ring and resumes this read.
        const qint64 size = udpSocket->pendingDatagramSize();
        if (linkState == LinkNetwork && size > ring.room() && size <= ring.capacity()) {
            receiveHeld = true;
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (size > ring.room())
                break;
            receiveHeld = false;
        }
        const QNetworkDatagram d = udpSocket->receiveDatagram();
        if (linkState != LinkNetwork)
            continue;
        const QByteArray data = d.data();
        // A local copy: the loop thread owns the member copy of the settings.
        const NetworkInfo net = Commandlayer::getNetworkInfo();
        if (!LinkFraming::acceptReply(data, d.senderAddress(), net.ip))
            continue;
        const int header = LinkFraming::kHeaderBytes;
        slotUdpRecvHexData(data, header, data.size() - header);
    }
    noteKernelDrops();
}

void RsMachineThread::slotUdpRecvHexData(QByteArray data, int offset, int count)
{
    if (offset < 0 || count <= 0 || offset > data.size() || count > data.size() - offset)
        return;
    appendReceived(data.constData() + offset, count);
}

void RsMachineThread::slotUartRecvHexData(QByteArray data, int count)
{
    appendReceived(data.constData(), qBound(0, count, data.size()));
}

void RsMachineThread::appendReceived(const char *data, int count)
{
    if (count <= 0)
        return;
    if (!ring.append(data, count))
        noteLoss();
    wake.raise();
}

void RsMachineThread::openSerial(const QString &portName, int baudRate)
{
    shareSerialHandle(false);
    if (!serialPort) {
        serialPort = new QSerialPort(this);
        connect(serialPort, &QSerialPort::readyRead, this, &RsMachineThread::readSerial);
        connect(serialPort, &QSerialPort::bytesWritten, this, [this] { shareSerialHandle(serialPort->isOpen()); });
    }
    serialState = SerialLine::open(*serialPort, portName, baudRate) ? SerialOpen : SerialClosed;
    shareSerialHandle(serialState == SerialOpen);
}

void RsMachineThread::closeSerial()
{
    shareSerialHandle(false);
    if (serialPort && serialPort->isOpen())
        serialPort->close();
    serialState = SerialClosed;
}

void RsMachineThread::shareSerialHandle(bool open)
{
    std::lock_guard<std::mutex> guard(serialWriteLock);
    serialHandle = open && serialPort && serialPort->isOpen() ? int(serialPort->handle()) : -1;
    serialBacklog = serialPort && serialPort->bytesToWrite() > 0;
}

void RsMachineThread::writeSerial(const QByteArray &bytes)
{
    // What the line does not take at once goes out as it drains, through this thread's events.
    if (serialPort && serialPort->isOpen()) {
        serialPort->write(bytes);
        serialPort->flush();
    }
    shareSerialHandle(serialState == SerialOpen);
    handedOver();
}

bool RsMachineThread::writeSerialDirect(const QByteArray &bytes, int &written)
{
    written = 0;
    std::lock_guard<std::mutex> guard(serialWriteLock);
    if (serialHandle < 0 || serialBacklog)
        return false;
    const ssize_t n = ::write(serialHandle, bytes.constData(), size_t(bytes.size()));
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; // all of it is the rest
    written = int(n);
    return true;
}

void RsMachineThread::readSerial()
{
    if (!serialPort)
        return;
    if (linkState != LinkSerialPort) {
        serialPort->readAll();
        return;
    }
    // What the ring has no room for stays in the port until the loop has read the ring.
    qint64 room = ring.room();
    if (serialPort->bytesAvailable() > room) {
        receiveHeld = true;
        std::atomic_thread_fence(std::memory_order_seq_cst);
        room = ring.room();
        if (serialPort->bytesAvailable() <= room)
            receiveHeld = false;
    }
    const QByteArray bytes = serialPort->read(room);
    if (!bytes.isEmpty())
        slotUartRecvHexData(bytes, bytes.size());
}

namespace {

// Notes what a "linkstate" frame says of the link; other frames say nothing of it. True when
// it says the link is down.
bool noteLinkWord(const QByteArray &frame)
{
    if (!frame.startsWith("<linkstate,"))
        return false;
    const QList<ReplyText::Frame> cut = ReplyText::splitFrames(QString::fromLatin1(frame));
    if (cut.size() != 1)
        return false;
    const std::optional<Reply::LinkStateRecord> r = Reply::linkState(cut.first().fields);
    if (!r)
        return false;
    switch (r->kind) {
    case Reply::LinkKind::Network:
        LinkReach::setProcessorSaid(LinkNetwork);
        break;
    case Reply::LinkKind::SerialPort:
        LinkReach::setProcessorSaid(LinkSerialPort);
        break;
    case Reply::LinkKind::Disconnected:
        return true;
    }
    return false;
}

} // namespace

void RsMachineThread::deliverReplies(ReplyFrames &frames)
{
    frames.texts.clear();
    frames.acks.clear();
    splitter.parse(frames);
    resumeHeldReceive();
    if (splitter.longFrames() != longFrames.load(std::memory_order_relaxed)) {
        longFrames = splitter.longFrames();
        noteLoss();
    }
    // The processor's word on the link first, then the acknowledgements, then the texts: an
    // acknowledgement reaches the window knowing every link state said before it, and before the
    // window can act on a text of the same pass (link/REPLYPATH.md).
    for (const QByteArray &text : qAsConst(frames.texts)) {
        if (!noteLinkWord(text))
            continue;
        // What waits to leave when the processor says the link is down is dropped, the rest of
        // a message on its way too; counted before the word is known outside this thread, so
        // what is handed after it is the gate's to judge.
        {
            std::lock_guard<std::mutex> guard(sendLock);
            dropAtWord = true;
            const QueueBytes::Counts at = outgoingQueue ? outgoingQueue->counts() : QueueBytes::Counts{};
            dropCountAtWord = int(at.queued - at.taken);
            // The message on its way is the last one taken.
            const int onItsWay = message.isEmpty() ? 0 : 1;
            // Counted now: a sender that sees its messages gone from the queue knows then, and
            // one that marked what it handed knows which of its messages never leave.
            LinkReach::noteNotSent(dropCountAtWord + onItsWay);
            LinkReach::noteDroppedAtWord(at.taken + 1 - onItsWay, at.queued);
        }
        LinkReach::setProcessorSaid(LinkDisconnected);
    }
    for (const QByteArray &ack : qAsConst(frames.acks))
        emit sigFlashPacketReturn(ack);
    for (const QByteArray &text : qAsConst(frames.texts))
        pushReplyQueue(text);
}

namespace {

WakeEvent::Clock::duration passes(int n)
{
    return std::chrono::milliseconds(n * RsMachineThread::kPassMs);
}

} // namespace

void RsMachineThread::post(int holdPasses, HandOver::Kind kind, QByteArray bytes)
{
    HandOver work;
    work.kind = kind;
    work.bytes = std::move(bytes);
    if (kind == HandOver::Datagram) {
        work.host = peerHost;
        work.number = networkInfo.port;
    }
    handOver(std::move(work));
    ++posted;
    holdAfterHandOver = holdPasses > 0 ? holdPasses : -1;
}

void RsMachineThread::postSerial(HandOver::Kind kind)
{
    HandOver work;
    work.kind = kind;
    work.name = serialInfo.portName;
    work.number = serialInfo.baudRate;
    handOver(std::move(work));
}

bool RsMachineThread::paceFromHandOvers()
{
    if (holdAfterHandOver < 0)
        return true;
    if (handedOverCount < posted)
        return false;
    using Clock = WakeEvent::Clock;
    holdUntil = Clock::time_point(Clock::duration(lastHandOver.load())) + passes(holdAfterHandOver);
    holdAfterHandOver = -1;
    return true;
}

bool RsMachineThread::takeNow(const char *bytes, int length)
{
    if (length >= LinkFraming::kBulkThreshold || stopFlag)
        return false;
    // Busy with a message of its own: this one goes behind it.
    std::unique_lock<std::mutex> guard(sendLock, std::try_to_lock);
    if (!guard.owns_lock())
        return false;
    // The same checks as run() makes before it sends on the descriptor itself, and nothing
    // waiting before this command: no link switch, no message, no hand-over.
    if (linkState != LinkNetwork || !peerValid || !message.isEmpty() || handedOverCount != posted
        || !paceFromHandOvers() || WakeEvent::Clock::now() < holdUntil || dropAtWord)
        return false;
    if ((controlQueue && !controlQueue->isEmpty()) || (outgoingQueue && !outgoingQueue->isEmpty()))
        return false;
    char datagram[LinkFraming::kMaxCommandDatagram];
    if (!sendDatagramDirect(datagram, framer.writeCommand(bytes, length, datagram)))
        return false;
    holdUntil = WakeEvent::Clock::now() + passes(networkInfo.interval);
    return true;
}

void RsMachineThread::dropWhatWaitedAtTheWord()
{
    int dropped = message.isEmpty() ? 0 : 1;
    message.clear();
    QByteArray next;
    for (int i = 0; i < dropCountAtWord && popOutgoingQueue(next) > 0; ++i)
        ++dropped;
    dropAtWord = false;
    dropCountAtWord = 0;
    if (dropped > 0)
        qCWarning(lcLink) << LOG_WHERE("RsMachineThread::sendStep") << dropped
                          << "messages not sent: the processor said the link is down";
}

RsMachineThread::Step RsMachineThread::sendStep()
{
    using Clock = WakeEvent::Clock;
    Step step;
    // Pacing holds back only what waits to leave: with nothing to send the loop sleeps until
    // a push, received bytes or the stop, and no hand-over or pacing deadline wakes it.
    const bool sending = !message.isEmpty() || (controlQueue && !controlQueue->isEmpty())
                         || (outgoingQueue && !outgoingQueue->isEmpty());
    if (!sending) {
        step.kind = Step::Sleep;
        return step;
    }
    if (!paceFromHandOvers()) {
        step.kind = Step::AwaitHandOver;
        step.posted = posted;
        return step;
    }
    if (Clock::now() < holdUntil) {
        step.kind = Step::SleepUntil;
        step.deadline = holdUntil;
        return step;
    }

    QByteArray control;
    if (popControlQueue(control) > 0) {
        const int zero = control.indexOf('\0');
        if (zero >= 0)
            control.truncate(zero);
        if (control.contains("sysstate")) {
            // What the processor said was of the link left.
            LinkReach::forgetProcessorSaid();
            linkState = Commandlayer::getLinkState();
            serialInfo = Commandlayer::getSerialInfo();
            networkInfo = Commandlayer::getNetworkInfo();
            peer = sockaddr_in{};
            peer.sin_family = AF_INET;
            peer.sin_port = htons(quint16(networkInfo.port));
            peerValid = networkInfo.port > 0 && networkInfo.port <= 0xFFFF
                && inet_pton(AF_INET, networkInfo.ip.toLatin1().constData(), &peer.sin_addr) == 1;
            peerHost = QHostAddress(networkInfo.ip);
            framer = LinkFraming::Framer(networkInfo.ip);
            // The link text waits in the outgoing queue where it was handed: the switch's
            // passes go first.
            switch (linkState) {
            case LinkDisconnected:
                qCDebug(lcLink) << "RsMachine-----------------1";
                serialState = SerialClosed;
                postSerial(HandOver::SerialClose);
                break;
            case LinkNetwork:
                qCDebug(lcLink) << "RsMachine-----------------2";
                serialState = SerialClosed;
                postSerial(HandOver::SerialClose);
                holdUntil = Clock::now() + passes(kSwitchPasses);
                break;
            case LinkSerialPort: {
                qCDebug(lcLink) << "RsMachine-----------------3";
                serialState = SerialOpening;
                postSerial(HandOver::SerialOpen);
                holdUntil = Clock::now() + passes(kSwitchPasses);
                break;
            }
            default:
                break;
            }
            return step;
        }
    }

    if (dropAtWord) {
        dropWhatWaitedAtTheWord();
        return step;
    }

    if (message.isEmpty()) {
        popOutgoingQueue(message);
        chunkIndex = 0;
        chunkCount = LinkFraming::datagramCount(message.size());
        // A switch handed before this message and not yet taken goes first: the message
        // leaves on the link it was handed for.
        if (!message.isEmpty() && controlQueue && !controlQueue->isEmpty())
            return step;
    }
    if (message.isEmpty()) {
        // Nothing to send: sleep until something is pushed or received.
        if (!controlQueue || controlQueue->isEmpty())
            step.kind = Step::Sleep;
        return step;
    }

    switch (linkState) {
    case LinkNetwork: {
        QByteArray d = framer.datagram(message, chunkIndex);
        const bool command = message.size() < LinkFraming::kBulkThreshold;
        // One chunk a pass, and the message after the last chunk a pass later.
        const int hold = command ? networkInfo.interval : 1;
        // Sent here when nothing handed over is still on its way: one thread fewer to wake
        // between the command and the wire.
        if (handedOverCount == posted && sendDatagramDirect(d.constData(), d.size())) {
            holdUntil = Clock::now() + passes(hold);
            holdAfterHandOver = -1;
        } else {
            post(hold, HandOver::Datagram, std::move(d));
        }
        if (command) {
            qCDebug(lcLink) << "RsMachineThread: " << "udpsocket...1";
            message.clear();
        } else if (++chunkIndex >= chunkCount) {
            message.clear();
        }
        break;
    }
    case LinkSerialPort:
        if (serialState != SerialClosed) {
            // Written here when the port is open and nothing handed over is still on its
            // way: one thread fewer to wake between the command and the line. The rest, or
            // all of it, goes through the socket thread, behind what went before.
            int written = 0;
            if (handedOverCount == posted && writeSerialDirect(message, written)) {
                if (written < message.size()) {
                    post(serialInfo.interval, HandOver::SerialWrite, message.mid(written));
                } else {
                    holdUntil = Clock::now() + passes(serialInfo.interval);
                    holdAfterHandOver = -1;
                }
            } else {
                post(serialInfo.interval, HandOver::SerialWrite, message);
            }
        } else {
            LinkReach::noteNotSent(1);
        }
        message.clear();
        break;
    default:
        LinkReach::noteNotSent(1);
        message.clear();
        break;
    }
    return step;
}

void RsMachineThread::run()
{
    // Pushes onto the two queues wake the loop, as do received bytes and stopThread().
    for (QueueBytes *queue : {controlQueue, outgoingQueue}) {
        if (queue)
            queue->attachWakeEvent(&wake);
    }
    if (outgoingQueue)
        outgoingQueue->attachTaker(this);
    ReplyFrames frames;

    while (!stopFlag) {
        deliverReplies(frames);
        Step step;
        {
            std::lock_guard<std::mutex> guard(sendLock);
            step = sendStep();
        }
        switch (step.kind) {
        case Step::Again:
            break;
        case Step::Sleep:
            wake.wait();
            break;
        case Step::SleepUntil:
            wake.waitUntil(step.deadline);
            break;
        case Step::AwaitHandOver:
            handOverAwaited = true;
            if (handedOverCount < step.posted)
                wake.wait(); // raised by the hand-over
            handOverAwaited = false;
            break;
        }
    }
    if (outgoingQueue)
        outgoingQueue->detachTaker(this);
    for (QueueBytes *queue : {controlQueue, outgoingQueue}) {
        if (queue)
            queue->detachWakeEvent(&wake);
    }
    stopFlag = true;
}
