#include "overlay/pictureupload.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/longanswer.h"
#include "model/logwhere.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtDebug>

namespace PictureFormat {

int bannerStride(int width)
{
    const int groups = (width + 6) / 7;
    return (groups + 2) / 3 * 3;
}

QByteArray encodeBanner(const QImage &source, QRgb textColour)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int stride = bannerStride(image.width());
    QByteArray out(stride * image.height(), '\0');
    const QRgb key = textColour & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *dst = out.data() + y * stride;
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & RGB_MASK) == key)
                dst[x / 7] = char(quint8(dst[x / 7]) | (0x40 >> (x % 7)));
        }
    }
    return out;
}

QByteArray encodeBackground(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    out.reserve(image.width() * image.height() * 3);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(char(qRed(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qBlue(row[x])));
        }
    }
    return out;
}

int packetCount(int size)
{
    return size <= 0 ? 0 : (size + kPacketData - 1) / kPacketData;
}

QByteArray packet(const QByteArray &data, int index)
{
    QByteArray p(kPacketSize, '\0');
    const int count = packetCount(data.size());
    if (index < 0 || index >= count)
        return QByteArray();
    const int offset = index * kPacketData;
    const int carried = qMin(kPacketData, data.size() - offset);
    const int head = carried | (index + 1 == count ? 0x8000 : 0);
    p[0] = char(head >> 8);
    p[1] = char(head & 0xFF);
    p[2] = char((index >> 8) & 0xFF);
    p[3] = char(index & 0xFF);
    p.replace(4, carried, data.constData() + offset, carried);
    return p;
}

Ack parseAck(const QByteArray &frame)
{
    Ack a;
    if (frame.size() < 8 || quint8(frame.at(5)) != kAckCommand)
        return a;
    a.kind = quint8(frame.at(6)) & 0x0F;
    a.status = quint8(frame.at(7));
    a.valid = a.kind == kAckErased || a.kind == kAckPacket;
    return a;
}

} // namespace PictureFormat

namespace {

// What the program knows of the acknowledgements, whichever dialog is open.
struct Ledger
{
    PictureUpload *running = nullptr;
    // The kinds of the acknowledgements owed by stopped uploads, oldest first: the processor
    // answers in order, so each late one pays the oldest of its kind, and those owed before it
    // were lost on the way.
    QList<int> owed;
    int heard = 0;
    int owedWaitMs = PictureUpload::kDefaultTimeoutMs;
    QPointer<QTimer> silence;
};

Ledger &ledger()
{
    static Ledger l;
    return l;
}

// Waits for the processor's silence about the acknowledgements owed; then gives them up.
void awaitOwed()
{
    Ledger &l = ledger();
    // An upload released as the program ends (one that outlived its dialog) waits for nothing.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (!l.silence) {
        l.silence = new QTimer(QCoreApplication::instance());
        l.silence->setSingleShot(true);
        QObject::connect(l.silence, &QTimer::timeout, [] {
            qWarning() << LOG_WHERE("PictureUpload") << ledger().owed.size()
                       << "acknowledgements of stopped uploads never came; given up";
            PictureUpload::forgetOwed();
        });
    }
    if (!l.owed.isEmpty())
        l.silence->start(l.owedWaitMs);
    else
        l.silence->stop();
}

} // namespace

PictureUpload::PictureUpload(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setInterval(kDefaultTimeoutMs);
    connect(LinkReach::watch(), &LinkReach::Watch::wentDown, this, &PictureUpload::stopIfLinkDown,
            Qt::QueuedConnection);
    // The wait for the command in flight is over: told now, whatever stopped it.
    connect(&timer, &QTimer::timeout, this, [this] {
        if (!underWay())
            return;
        qWarning() << LOG_WHERE("PictureUpload") << "no acknowledgement for packet" << m_index << "of" << m_count;
        if (m_held == Idle)
            m_held = linkShownDown() ? downState() : Unanswered;
        // The processor left the command unanswered for the upload's time (a link shown down
        // says its own).
        tell(m_held != LinkLost);
    });
}

PictureUpload::~PictureUpload()
{
    if (underWay())
        settle(Cancelled);
}

void PictureUpload::hear(const QByteArray &frame)
{
    const PictureFormat::Ack ack = PictureFormat::parseAck(frame);
    if (!ack.valid)
        return;
    Ledger &l = ledger();
    ++l.heard;
    const int paid = l.owed.indexOf(ack.kind);
    if (paid >= 0) {
        l.owed.erase(l.owed.begin(), l.owed.begin() + paid + 1);
        qDebug() << LOG_WHERE("PictureUpload::hear") << "acknowledgement of a stopped upload, kind" << ack.kind << ";"
                 << paid << "owed before it lost," << l.owed.size() << "still owed";
        awaitOwed();
        releaseWaiting();
        return;
    }
    if (!l.running) {
        qDebug() << LOG_WHERE("PictureUpload::hear") << "acknowledgement without an upload ignored";
        return;
    }
    // The answer to the upload's command: what stopped uploads owed before it was lost.
    if (l.running->awaits(ack.kind) && !l.owed.isEmpty()) {
        qWarning() << LOG_WHERE("PictureUpload::hear") << l.owed.size()
                   << "acknowledgements owed by stopped uploads were lost: the processor answered a later command";
        l.owed.clear();
        awaitOwed();
    }
    l.running->takeAck(ack);
}

const PictureUpload *PictureUpload::running()
{
    return ledger().running;
}

int PictureUpload::owedByStopped()
{
    return ledger().owed.size();
}

int PictureUpload::heard()
{
    return ledger().heard;
}

void PictureUpload::forgetOwed()
{
    ledger().owed.clear();
    awaitOwed();
    releaseWaiting();
}

void PictureUpload::oweErase()
{
    ledger().owed.append(PictureFormat::kAckErased);
    awaitOwed();
}

void PictureUpload::releaseWaiting()
{
    PictureUpload *waiting = ledger().running;
    if (!waiting || waiting->m_state != Waiting || ledger().owed.contains(PictureFormat::kAckErased))
        return;
    qDebug() << LOG_WHERE("PictureUpload") << "no erase acknowledgement owed any more: the waiting upload erases";
    if (!waiting->stopIfLinkDown())
        waiting->erase();
}

void PictureUpload::setOwedWait(int ms)
{
    ledger().owedWaitMs = ms;
    awaitOwed();
}

int PictureUpload::progress() const
{
    if (m_state == Done)
        return 100;
    return m_count > 0 ? m_index * 100 / m_count : 0;
}

bool PictureUpload::start(const QByteArray &data, const Commands &commands)
{
    if (underWay() || ledger().running) {
        const PictureUpload *other = ledger().running ? ledger().running : this;
        qWarning() << LOG_WHERE("PictureUpload::start") << "an upload is under way, packet" << other->m_index << "of"
                   << other->m_count;
        return false;
    }
    if (PictureFormat::packetCount(data.size()) == 0) {
        qWarning() << LOG_WHERE("PictureUpload::start") << "an empty picture is not uploaded";
        m_state = Idle;
        return false;
    }
    m_data = data;
    m_commands = commands;
    m_index = 0;
    m_acked = 0;
    m_count = PictureFormat::packetCount(data.size());
    m_held = Idle;
    ledger().running = this;
    if (ledger().owed.contains(PictureFormat::kAckErased)) {
        // Its own erase acknowledgement could not be told from the one owed.
        qDebug() << LOG_WHERE("PictureUpload::start") << "an erase acknowledgement is owed: waiting for it";
        m_state = Waiting;
        emit progressChanged(progress());
        emit waiting();
        return true;
    }
    erase();
    return true;
}

void PictureUpload::erase()
{
    m_state = Erasing;
    if (m_commands.start)
        m_commands.start();
    m_mark = LinkReach::handedMark();
    oweAcknowledgement();
    timer.start();
    emit progressChanged(progress());
}

void PictureUpload::cancel()
{
    if (underWay())
        stop(Cancelled);
}

bool PictureUpload::awaits(int kind) const
{
    const int awaited = m_state == Erasing ? PictureFormat::kAckErased : PictureFormat::kAckPacket;
    return underWay() && m_awaiting && kind == awaited;
}

void PictureUpload::takeAck(const PictureFormat::Ack &ack)
{
    // Only the acknowledgement of the command sent last is taken: an erase's while erasing, a
    // packet's while sending.
    if (ack.kind == PictureFormat::kAckErased && m_state == Sending) {
        // Not owed by a stopped upload, and this upload took one already: one of the two was
        // another erase's, and packets went on it.
        qWarning() << LOG_WHERE("PictureUpload::takeAck") << "a second erase acknowledgement at packet" << m_index
                   << "of" << m_count << "- the picture may be incomplete";
        end(Contradicted);
        emit contradicted();
        return;
    }
    if (!awaits(ack.kind)) {
        qWarning() << LOG_WHERE("PictureUpload::takeAck") << "acknowledgement of kind" << ack.kind
                   << "not awaited in state" << m_state << "- ignored";
        return;
    }
    m_awaiting = false;
    LongAnswer::setOwed(false);
    if (ack.kind == PictureFormat::kAckErased)
        emit erased();
    timer.stop();
    if (ack.status == 0) {
        // Refused behind the processor's word that the link is down: the stop names the packets,
        // as when the refusal comes after it.
        if (m_held == Idle && linkShownDown())
            m_held = downState();
        if (m_held != Idle) {
            tell();
            return;
        }
        end(Failed);
        emit failed();
        return;
    }
    // The packet in flight is written, whatever the link does next; the last one finishes the
    // upload, stopped or not: the processor holds the whole picture.
    m_acked = m_index;
    if (m_index < m_count) {
        if (m_held != Idle) {
            tell();
            return;
        }
        if (stopIfLinkDown())
            return;
        sendNext();
        return;
    }
    if (m_held != Idle)
        qDebug() << LOG_WHERE("PictureUpload") << "the last packet was acknowledged after the stop: the upload is whole";
    end(Done);
    emit progressChanged(100);
    emit finished();
}

bool PictureUpload::linkShownDown()
{
    return LinkReach::linkDown() || LinkReach::processorSaidDown();
}

PictureUpload::State PictureUpload::downState()
{
    // A link shown silent is the processor not answering, not a disconnection.
    return LinkReach::silent() ? Unanswered : LinkLost;
}

bool PictureUpload::stopIfLinkDown()
{
    if (!underWay() || !linkShownDown())
        return false;
    stop(downState());
    return true;
}

void PictureUpload::end(State state)
{
    settle(state);
    emit ended();
}

void PictureUpload::settle(State state)
{
    timer.stop();
    const int awaitedKind = m_state == Erasing ? PictureFormat::kAckErased : PictureFormat::kAckPacket;
    m_state = state;
    m_held = Idle;
    Ledger &l = ledger();
    if (l.running == this)
        l.running = nullptr;
    if (m_awaiting) {
        const bool dropped = commandDropped();
        m_awaiting = false;
        // No longer awaited by an upload: the watch times the processor's answers again.
        LongAnswer::setOwed(false);
        if (!dropped) {
            l.owed.append(awaitedKind);
            awaitOwed();
        }
    }
}

bool PictureUpload::commandDropped() const
{
    return m_awaiting && LinkReach::droppedAtWord(m_mark);
}

bool PictureUpload::answerMayCome() const
{
    return LinkReach::running() != LinkDisconnected && !LinkReach::silent() && !commandDropped();
}

void PictureUpload::stop(State state)
{
    if (m_held == Idle)
        m_held = state;
    // The processor may still answer the command in flight: the erase (which may take seconds)
    // or a packet, whose answer tells whether it was written. The stop is told at that answer or
    // at the end of its wait, which stays the command's.
    if (m_awaiting && answerMayCome()) {
        qDebug() << LOG_WHERE("PictureUpload") << "stopped; awaiting the answer to"
                 << (m_state == Erasing ? "the erase" : "packet") << m_index;
        return;
    }
    tell();
}

void PictureUpload::tell(bool overdue)
{
    const State state = m_held;
    end(state);
    // Once the upload no longer says it goes on, and before the box: the status bar says the
    // processor is silent at the moment the upload stops on it.
    if (overdue)
        LongAnswer::tellOverdue();
    const char *why = state == LinkLost ? "link down," : state == Cancelled ? "cancelled," : "no answer,";
    qWarning() << LOG_WHERE("PictureUpload") << why << "packets" << m_acked + 1 << "to" << m_count << "not written";
    if (state == LinkLost)
        emit linkLost(m_acked, m_count);
    else if (state == Cancelled)
        emit cancelled(m_acked, m_count);
    else
        // Shown silent already: by the overdue answer (above) or by the watch.
        emit timedOut(m_acked, m_count);
}

void PictureUpload::oweAcknowledgement()
{
    m_awaiting = true;
    // An erase, or a packet written, may take long: the upload's own time judges it, not the
    // link's silence watch.
    LongAnswer::setOwed(true);
}

void PictureUpload::sendNext()
{
    m_state = Sending;
    const QByteArray p = PictureFormat::packet(m_data, m_index);
    Commandlayer::sendBuffDirect(p.constData(), p.size());
    if (m_commands.afterPacket)
        m_commands.afterPacket(m_index);
    m_mark = LinkReach::handedMark();
    oweAcknowledgement();
    emit packetSent(m_index);
    ++m_index;
    timer.start();
    emit progressChanged(progress());
}
