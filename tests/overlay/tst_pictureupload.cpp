#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/longanswer.h"
#include "overlay/pictureupload.h"
#include "tests/support/buildertable.h"
#include "tests/support/uploadresponder.h"

#include <memory>

// The picture formats, the packets and the acknowledged upload, without a link: what the upload
// leaves on the outgoing queue for each acknowledgement.
class TestPictureUpload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bannerBits();
    void bannerStride_data();
    void bannerStride();
    void backgroundBytes();
    void packets_data();
    void packets();
    void packetCountOfA720pPicture();
    void acks_data();
    void acks();
    void acknowledgementsDriveTheUpload();
    void failureStatusStops();
    void emptyPictureIsRefused();
    void strayAcknowledgementsAreIgnored();
    void silenceTimesOut();
    void stopsNamingThePacketsNotAcknowledged_data();
    void stopsNamingThePacketsNotAcknowledged();
    void secondStartWaitsForTheEnd_data();
    void secondStartWaitsForTheEnd();
    void onlyTheAwaitedKindIsTaken_data();
    void onlyTheAwaitedKindIsTaken();
    void secondEraseAcknowledgementIsNeverASuccess_data();
    void secondEraseAcknowledgementIsNeverASuccess();
    void commandDroppedAtTheWordEndsAtOnce_data();
    void commandDroppedAtTheWordEndsAtOnce();
    void stoppedUploadsOweTheirAcknowledgement_data();
    void stoppedUploadsOweTheirAcknowledgement();
    void owedAcknowledgementsAreGivenUpAfterSilence();
    void lateAcknowledgementPaysTheOwedOfItsKind_data();
    void lateAcknowledgementPaysTheOwedOfItsKind();
    void awaitedAcknowledgementsAreLongAnswers_data();
    void awaitedAcknowledgementsAreLongAnswers();

private:
    PictureUpload::Commands commands();
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The 15 board-frame bytes of an acknowledgement, as the link hands them over.
QByteArray ack(int kind, int status, quint8 command = 0x5A)
{
    QByteArray data(8, '\0');
    data[0] = char(kind);
    data[1] = char(status);
    return FakeProcessor::ackFrame(command, data).mid(2);
}

} // namespace

void TestPictureUpload::init()
{
    BuilderTable::openGate();
    LinkReach::reset();
    LinkReach::setRunning(LinkDisconnected);
    PictureUpload::forgetOwed();
    PictureUpload::setOwedWait(PictureUpload::kDefaultTimeoutMs);
}

void TestPictureUpload::cleanup()
{
    // Nothing dropped by a word: a range a case noted would cover the next case's messages.
    LinkReach::noteDroppedAtWord(1, 0);
    LongAnswer::setOwed(false);
    LinkReach::reset();
    LinkReach::setRunning(LinkDisconnected);
    PictureUpload::forgetOwed();
    PictureUpload::setOwedWait(PictureUpload::kDefaultTimeoutMs);
}

PictureUpload::Commands TestPictureUpload::commands()
{
    PictureUpload::Commands c;
    c.start = [] { Commandlayer::sendBannerFlash(0, 3, 0, 5, 8, 2, 0, 0, 8, 2); };
    c.afterPacket = [](int index) { Commandlayer::sendBannerPacket(0, 3, index); };
    return c;
}

void TestPictureUpload::bannerBits()
{
    // Row 0: all eight pixels in the text colour; row 1: the first and the last only, the others
    // in another colour, one of them the text colour under another alpha (alpha is not compared).
    const QRgb text = qRgb(255, 0, 0);
    QImage image(8, 2, QImage::Format_ARGB32);
    image.fill(text);
    for (int x = 1; x < 7; ++x)
        image.setPixel(x, 1, qRgb(0, 0, 255));
    image.setPixel(3, 1, qRgba(255, 0, 0, 10));
    QCOMPARE(PictureFormat::encodeBanner(image, text).toHex(' '), hex("7F 40 00 48 40 00").toHex(' '));
}

void TestPictureUpload::bannerStride_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stride");
    QTest::newRow("8") << 8 << 3;
    QTest::newRow("21") << 21 << 3;
    QTest::newRow("22") << 22 << 6;
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("63") << 63 << 9;
}

void TestPictureUpload::bannerStride()
{
    QFETCH(int, width);
    QFETCH(int, stride);
    QCOMPARE(PictureFormat::bannerStride(width), stride);
    QImage image(width, 3, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QCOMPARE(PictureFormat::encodeBanner(image, qRgb(255, 255, 255)).size(), stride * 3);
}

void TestPictureUpload::backgroundBytes()
{
    QImage image(8, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgba(x, 16 * y, 200 + x, 100));
    const QByteArray bytes = PictureFormat::encodeBackground(image);
    QCOMPARE(bytes.size(), 8 * 2 * 3);
    QCOMPARE(bytes.left(6).toHex(' '), hex("00 00 C8 01 00 C9").toHex(' '));
    QCOMPARE(bytes.mid(8 * 3, 3).toHex(' '), hex("00 10 C8").toHex(' '));
    QCOMPARE(bytes.right(3).toHex(' '), hex("07 10 CF").toHex(' '));
}

void TestPictureUpload::packets_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("carried");
    QTest::newRow("7600, first") << 7600 << 0 << hex("0E D8 00 00") << 3800;
    QTest::newRow("7600, last") << 7600 << 1 << hex("8E D8 00 01") << 3800;
    QTest::newRow("3801, last carries one byte") << 3801 << 1 << hex("80 01 00 01") << 1;
    QTest::newRow("10, one short packet") << 10 << 0 << hex("80 0A 00 00") << 10;
}

void TestPictureUpload::packets()
{
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(QByteArray, head);
    QFETCH(int, carried);
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(1 + i % 251);
    const QByteArray p = PictureFormat::packet(data, index);
    QCOMPARE(p.size(), 3804);
    QCOMPARE(p.left(4).toHex(' '), head.toHex(' '));
    QCOMPARE(p.mid(4, carried), data.mid(index * 3800, carried));
    QCOMPARE(p.mid(4 + carried), QByteArray(3800 - carried, '\0'));
    QVERIFY(PictureFormat::packet(data, PictureFormat::packetCount(size)).isEmpty());
}

void TestPictureUpload::packetCountOfA720pPicture()
{
    QImage image(1280, 720, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QByteArray bytes = PictureFormat::encodeBackground(image);
    QCOMPARE(bytes.size(), 2764800);
    QCOMPARE(PictureFormat::packetCount(bytes.size()), 728);
    QCOMPARE(PictureFormat::packetCount(7600), 2);
    QCOMPARE(PictureFormat::packetCount(3801), 2);
    QCOMPARE(PictureFormat::packetCount(0), 0);
}

void TestPictureUpload::acks_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("erased") << ack(2, 1) << true << 2 << 1;
    QTest::newRow("packet failed") << ack(3, 0) << true << 3 << 0;
    QTest::newRow("high nibble of the kind ignored") << ack(0x13, 7) << true << 3 << 7;
    QTest::newRow("kind 5") << ack(5, 1) << false << 5 << 1;
    QTest::newRow("another command") << ack(3, 1, 0x5B) << false << 0 << 0;
    QTest::newRow("short") << QByteArray("\x0F\x00", 2) << false << 0 << 0;
}

void TestPictureUpload::acks()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(int, status);
    const PictureFormat::Ack a = PictureFormat::parseAck(frame);
    QCOMPARE(a.valid, valid);
    QCOMPARE(a.kind, kind);
    QCOMPARE(a.status, status);
}

void TestPictureUpload::acknowledgementsDriveTheUpload()
{
    PictureUpload upload;
    QSignalSpy progress(&upload, &PictureUpload::progressChanged);
    QSignalSpy finished(&upload, &PictureUpload::finished);
    const QByteArray data(7601, 'x');
    QVERIFY(upload.start(data, commands()));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<config,board,output,banner,flash,0,3,0,5,8,2,0,0,8,2>"});

    PictureUpload::hear(ack(2, 1));
    QList<QByteArray> out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0).left(4).toHex(' '), hex("0E D8 00 00").toHex(' '));
    QCOMPARE(out.at(1), QByteArray("<config,board,output,banner,packet,0,3,0>"));
    PictureUpload::hear(ack(3, 1));
    PictureUpload::hear(ack(3, 1));
    out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(2).left(4).toHex(' '), hex("80 01 00 02").toHex(' '));
    QCOMPARE(finished.count(), 0);
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(upload.state(), PictureUpload::Done);
    QList<int> values;
    for (const QList<QVariant> &args : progress)
        values << args.at(0).toInt();
    QCOMPARE(values, (QList<int>{0, 33, 66, 100, 100}));
    // Later acknowledgements reach nothing.
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(finished.count(), 1);
}

void TestPictureUpload::failureStatusStops()
{
    PictureUpload upload;
    QSignalSpy failed(&upload, &PictureUpload::failed);
    QVERIFY(upload.start(QByteArray(8000, 'x'), commands()));
    PictureUpload::hear(ack(2, 1));
    BuilderTable::takeOutgoing();
    PictureUpload::hear(ack(3, 0));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(upload.packetIndex(), 1);
    QCOMPARE(upload.state(), PictureUpload::Failed);
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
}

void TestPictureUpload::emptyPictureIsRefused()
{
    PictureUpload upload;
    QVERIFY(!upload.start(QByteArray(), commands()));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(upload.state(), PictureUpload::Idle);
}

void TestPictureUpload::strayAcknowledgementsAreIgnored()
{
    PictureUpload upload;
    PictureUpload::hear(ack(2, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QVERIFY(upload.start(QByteArray(8000, 'x'), commands()));
    BuilderTable::takeOutgoing();
    PictureUpload::hear(ack(5, 1));
    PictureUpload::hear(ack(2, 1, 0x5B));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    PictureUpload::hear(ack(3, 1));
    // A packet's acknowledgement while erasing is not the erase's.
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    PictureUpload::hear(ack(2, 1));
    const QList<QByteArray> out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(1), QByteArray("<config,board,output,banner,packet,0,3,0>"));
}

void TestPictureUpload::silenceTimesOut()
{
    PictureUpload upload;
    upload.setTimeout(50);
    QSignalSpy timedOut(&upload, &PictureUpload::timedOut);
    QVERIFY(upload.start(QByteArray(100, 'x'), commands()));
    QVERIFY(timedOut.wait(FactWait::bound(5000)));
    QCOMPARE(upload.state(), PictureUpload::Unanswered);
    QCOMPARE(timedOut.first(), (QList<QVariant>{0, 1}));
    PictureUpload::hear(ack(2, 1));
    BuilderTable::takeOutgoing();
    QCOMPARE(upload.state(), PictureUpload::Unanswered);
}

namespace {
enum class Stop { ProcessorSaidDown, LinkShownDown, LinkShownSilent, NoAnswerInTime, Cancelled };
// What the processor does with packet 1 after the stop: it took it, refused it, or says nothing.
// Behind, RefusedBehind: its answer came behind a "disconnect" the window has not applied yet.
enum class Answer { Behind, RefusedBehind, Taken, Refused, None };
}
Q_DECLARE_METATYPE(Stop)
Q_DECLARE_METATYPE(Answer)

void TestPictureUpload::stopsNamingThePacketsNotAcknowledged_data()
{
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<bool>("loopRuns");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("held"); // the stop waits for packet 1's answer before it is told
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("firstUnwritten");
    QTest::addColumn<int>("inFlight"); // the packet in flight at the stop (of 4)
    const int lost = PictureUpload::LinkLost;
    const int done = PictureUpload::Done;
    const int unanswered = PictureUpload::Unanswered;
    const int cancelled = PictureUpload::Cancelled;
    // Packet 1 is written, nothing more goes.
    QTest::newRow("the processor said disconnect, packet 1 acknowledged behind it")
        << Stop::ProcessorSaidDown << true << Answer::Behind << false << lost << 2 << 1;
    // Packet 1 is in flight when the link shows down: the box waits for what the processor does
    // with it.
    QTest::newRow("the link shown down, packet 1 acknowledged after")
        << Stop::LinkShownDown << true << Answer::Taken << true << lost << 2 << 1;
    QTest::newRow("the link shown down, packet 1 refused after")
        << Stop::LinkShownDown << true << Answer::Refused << true << lost << 1 << 1;
    QTest::newRow("the link shown down, packet 1 never answered")
        << Stop::LinkShownDown << true << Answer::None << true << lost << 1 << 1;
    QTest::newRow("cancelled, packet 1 acknowledged after") << Stop::Cancelled << true << Answer::Taken << true
                                                            << cancelled << 2 << 1;
    // Nothing can answer: told at once.
    QTest::newRow("the link shown down, the link loop stopped")
        << Stop::LinkShownDown << false << Answer::None << false << lost << 1 << 1;
    QTest::newRow("cancelled, the link loop stopped") << Stop::Cancelled << false << Answer::None << false
                                                      << cancelled << 1 << 1;
    QTest::newRow("the link shown silent") << Stop::LinkShownSilent << true << Answer::None << false << unanswered
                                           << 1 << 1;
    // Refused behind the processor's "disconnect": the stop names the packets, as when the refusal
    // comes after it.
    QTest::newRow("the processor said disconnect, packet 1 refused behind it")
        << Stop::ProcessorSaidDown << true << Answer::RefusedBehind << false << lost << 1 << 1;
    // The last packet taken: the picture is whole, however the upload stopped.
    QTest::newRow("the processor said disconnect, the last packet acknowledged behind it")
        << Stop::ProcessorSaidDown << true << Answer::Behind << false << done << 4 << 3;
    QTest::newRow("the link shown down, the last packet acknowledged after")
        << Stop::LinkShownDown << true << Answer::Taken << true << done << 4 << 3;
    QTest::newRow("cancelled, the last packet acknowledged after") << Stop::Cancelled << true << Answer::Taken << true
                                                                   << done << 4 << 3;
    QTest::newRow("no acknowledgement in time") << Stop::NoAnswerInTime << true << Answer::None << false
                                                << unanswered << 1 << 1;
}

// The box names the packets the processor did not take: an upload stopped with a packet in flight
// is told once the processor has answered that packet, or its wait ran out, or no answer can come;
// nothing is sent after the stop, a late acknowledgement included.
void TestPictureUpload::stopsNamingThePacketsNotAcknowledged()
{
    QFETCH(Stop, stop);
    QFETCH(bool, loopRuns);
    QFETCH(Answer, answer);
    QFETCH(bool, held);
    QFETCH(int, state);
    QFETCH(int, firstUnwritten);
    QFETCH(int, inFlight);
    // A chosen link, up.
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    LinkReach::setRunning(loopRuns ? LinkNetwork : LinkDisconnected);
    PictureUpload upload;
    QSignalSpy lost(&upload, &PictureUpload::linkLost);
    QSignalSpy timedOut(&upload, &PictureUpload::timedOut);
    QSignalSpy cancelled(&upload, &PictureUpload::cancelled);
    QSignalSpy failed(&upload, &PictureUpload::failed);
    QSignalSpy finished(&upload, &PictureUpload::finished);
    const auto told = [&] { return lost.size() + timedOut.size() + cancelled.size() + finished.size(); };
    // Four packets; the erase and the packets before the one in flight acknowledged.
    QVERIFY(upload.start(QByteArray(4 * 3800, 'x'), commands()));
    PictureUpload::hear(ack(2, 1));
    for (int i = 0; i < inFlight; ++i)
        PictureUpload::hear(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1 + 2 * (inFlight + 1));
    switch (stop) {
    case Stop::ProcessorSaidDown:
        LinkReach::setProcessorSaid(LinkDisconnected);
        break;
    case Stop::LinkShownDown:
        LinkReach::setConfirmed(LinkDisconnected);
        break;
    case Stop::LinkShownSilent:
        LinkReach::setSilent(true);
        break;
    case Stop::NoAnswerInTime:
        upload.setTimeout(50);
        QTRY_COMPARE(told(), 1);
        break;
    case Stop::Cancelled:
        upload.cancel();
        break;
    }
    if (answer == Answer::Behind || answer == Answer::RefusedBehind)
        PictureUpload::hear(ack(3, answer == Answer::Behind ? 1 : 0));
    // The upload has taken the stop in.
    QCoreApplication::processEvents();
    QCOMPARE(upload.stopping(), held);
    if (held) {
        QCOMPARE(told(), 0);
        QVERIFY(upload.underWay());
        QCOMPARE(PictureUpload::running(), &upload);
        QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
        switch (answer) {
        case Answer::Taken:
            PictureUpload::hear(ack(3, 1));
            break;
        case Answer::Refused:
            PictureUpload::hear(ack(3, 0));
            break;
        default:
            upload.setTimeout(50);
            break;
        }
        QTRY_COMPARE(told(), 1);
    }
    QCOMPARE(told(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(int(upload.state()), state);
    QCOMPARE(PictureUpload::running(), nullptr);
    QCOMPARE(upload.acknowledged(), firstUnwritten);
    if (state == PictureUpload::Done) {
        QCOMPARE(finished.size(), 1);
    } else {
        QSignalSpy &which =
            state == PictureUpload::LinkLost ? lost : state == PictureUpload::Cancelled ? cancelled : timedOut;
        QCOMPARE(which.first(), (QList<QVariant>{firstUnwritten, 4}));
    }
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    // A late acknowledgement sends nothing either.
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(told(), 1);
}

void TestPictureUpload::secondStartWaitsForTheEnd_data()
{
    QTest::addColumn<bool>("another");
    QTest::newRow("the same upload") << false;
    QTest::newRow("another upload") << true;
}

// One packet in flight in the whole program: a start, of this upload or of another, while an
// upload waits for an acknowledgement sends nothing; once the upload has ended, one starts again.
void TestPictureUpload::secondStartWaitsForTheEnd()
{
    QFETCH(bool, another);
    PictureUpload upload;
    PictureUpload other;
    PictureUpload &second = another ? other : upload;
    QVERIFY(upload.start(QByteArray(100, 'x'), commands()));
    QCOMPARE(PictureUpload::running(), &upload);
    BuilderTable::takeOutgoing();
    QVERIFY(!second.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    PictureUpload::hear(ack(2, 1));
    QVERIFY(!second.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 2);
    QCOMPARE(upload.state(), PictureUpload::Sending);
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(upload.state(), PictureUpload::Done);
    QCOMPARE(PictureUpload::running(), nullptr);
    QVERIFY(second.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1);
    QCOMPARE(second.state(), PictureUpload::Erasing);
    QCOMPARE(PictureUpload::running(), &second);
}

void TestPictureUpload::onlyTheAwaitedKindIsTaken_data()
{
    QTest::addColumn<int>("acknowledgedFirst"); // acknowledgements taken before the stray one
    QTest::addColumn<int>("strayKind");
    QTest::addColumn<int>("strayStatus");
    QTest::addColumn<int>("state");
    QTest::newRow("a packet's while erasing") << 0 << 3 << 1 << int(PictureUpload::Erasing);
    QTest::newRow("a packet's failure while erasing") << 0 << 3 << 0 << int(PictureUpload::Erasing);
}

// A packet's acknowledgement while the erase is awaited is no one's: nothing is sent on it, and
// the erase's still drives the upload. (An erase's while the packets go ends the upload:
// secondEraseAcknowledgementIsNeverASuccess.)
void TestPictureUpload::onlyTheAwaitedKindIsTaken()
{
    QFETCH(int, acknowledgedFirst);
    QFETCH(int, strayKind);
    QFETCH(int, strayStatus);
    QFETCH(int, state);
    PictureUpload upload;
    QSignalSpy failed(&upload, &PictureUpload::failed);
    QSignalSpy sent(&upload, &PictureUpload::packetSent);
    QVERIFY(upload.start(QByteArray(4 * 3800, 'x'), commands()));
    for (int i = 0; i < acknowledgedFirst; ++i)
        PictureUpload::hear(ack(i == 0 ? 2 : 3, 1));
    BuilderTable::takeOutgoing();
    QCOMPARE(sent.size(), acknowledgedFirst);

    PictureUpload::hear(ack(strayKind, strayStatus));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(int(upload.state()), state);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(sent.size(), acknowledgedFirst);

    PictureUpload::hear(ack(state == PictureUpload::Erasing ? 2 : 3, 1));
    const QList<QByteArray> out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(1), QByteArray("<config,board,output,banner,packet,0,3,") + QByteArray::number(acknowledgedFirst)
                            + '>');
}

void TestPictureUpload::secondEraseAcknowledgementIsNeverASuccess_data()
{
    QTest::addColumn<int>("packetsTaken"); // packet acknowledgements taken before the second erase's
    QTest::addColumn<int>("status");       // of the second erase acknowledgement
    QTest::addColumn<bool>("closed");      // the upload was stopped, awaiting the packet in flight
    QTest::newRow("packet 0 in flight") << 0 << 1 << false;
    QTest::newRow("packet 0 in flight, a refused erase") << 0 << 0 << false;
    QTest::newRow("packet 2 in flight") << 2 << 1 << false;
    QTest::newRow("the last packet in flight") << 3 << 1 << false;
    QTest::newRow("the last packet in flight, the window closed") << 3 << 1 << true;
}

// One erase acknowledgement came already, taken as the upload's own, and another comes while
// the packets go (an erase given up that came late, then the processor's answer to this erase,
// in order): the packets may have gone while the processor still erased. The upload ends at once
// and says so; it is never told a success, not by the acknowledgement of the packet in flight
// either, which stays owed and is paid when it comes. The next upload goes on its own erase.
void TestPictureUpload::secondEraseAcknowledgementIsNeverASuccess()
{
    QFETCH(int, packetsTaken);
    QFETCH(int, status);
    QFETCH(bool, closed);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    LinkReach::setRunning(LinkNetwork);
    PictureUpload upload;
    QSignalSpy contradicted(&upload, &PictureUpload::contradicted);
    QSignalSpy finished(&upload, &PictureUpload::finished);
    QSignalSpy failed(&upload, &PictureUpload::failed);
    QSignalSpy cancelled(&upload, &PictureUpload::cancelled);
    QSignalSpy ended(&upload, &PictureUpload::ended);
    QVERIFY(upload.start(QByteArray(4 * 3800, 'x'), commands()));
    PictureUpload::hear(ack(2, 1));
    for (int i = 0; i < packetsTaken; ++i)
        PictureUpload::hear(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1 + 2 * (packetsTaken + 1));
    if (closed) {
        upload.cancel();
        QVERIFY(upload.stopping());
    }

    PictureUpload::hear(ack(2, status));
    QCOMPARE(contradicted.size(), 1);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(upload.state(), PictureUpload::Contradicted);
    QVERIFY(!upload.underWay());
    QCOMPARE(PictureUpload::running(), nullptr);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    // The packet in flight answered: it pays what is owed, and tells nothing.
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(PictureUpload::owedByStopped(), 0);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(finished.size() + failed.size() + cancelled.size(), 0);
    QCOMPARE(contradicted.size(), 1);
    QVERIFY(!LongAnswer::owed());

    // Nothing of an erase is owed: the next upload erases at once, and its own answer drives it.
    PictureUpload next;
    QSignalSpy nextFinished(&next, &PictureUpload::finished);
    QVERIFY(next.start(QByteArray(100, 'y'), commands()));
    QCOMPARE(next.state(), PictureUpload::Erasing);
    PictureUpload::hear(ack(2, 1));
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(nextFinished.size(), 1);
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1 + 2);
}

namespace {
// What the processor's word that the link is down dropped of the upload's last command.
enum class Word { DroppedBytesAndText, DroppedTextAfterTheBytes, LeftBeforeIt };
} // namespace
Q_DECLARE_METATYPE(Word)

void TestPictureUpload::commandDroppedAtTheWordEndsAtOnce_data()
{
    QTest::addColumn<bool>("erasing"); // the erase in flight, else packet 1
    QTest::addColumn<Word>("word");
    QTest::newRow("packet 1's bytes and text dropped") << false << Word::DroppedBytesAndText;
    QTest::newRow("packet 1's bytes gone, its text dropped") << false << Word::DroppedTextAfterTheBytes;
    QTest::newRow("packet 1's text gone, what followed it dropped") << false << Word::LeftBeforeIt;
    QTest::newRow("the erase dropped") << true << Word::DroppedTextAfterTheBytes;
    QTest::newRow("the erase gone, what followed it dropped") << true << Word::LeftBeforeIt;
}

// The processor says the link is down while the upload's last command waits to leave: the link
// loop drops it, so no answer can come. The upload ends as the window shows the link down, tells
// which packets were not written (the one dropped among them) and owes nothing: the next upload
// goes as soon as the link is up. A command that left before the word may still be answered:
// that stop waits for its answer, as any stop does.
void TestPictureUpload::commandDroppedAtTheWordEndsAtOnce()
{
    QFETCH(bool, erasing);
    QFETCH(Word, word);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    LinkReach::setRunning(LinkNetwork);
    PictureUpload upload;
    QSignalSpy lost(&upload, &PictureUpload::linkLost);
    QVERIFY(upload.start(QByteArray(4 * 3800, 'x'), commands()));
    if (!erasing) {
        PictureUpload::hear(ack(2, 1));
        PictureUpload::hear(ack(3, 1));
    }
    // What the upload handed last, by the numbers the link loop gives what it queues.
    const QList<QByteArray> handed = BuilderTable::takeOutgoing();
    QCOMPARE(handed.size(), erasing ? 1 : 5);
    const quint64 last = LinkReach::handedMark();
    switch (word) {
    case Word::DroppedBytesAndText:
        LinkReach::noteDroppedAtWord(last - 1, last);
        break;
    case Word::DroppedTextAfterTheBytes:
        LinkReach::noteDroppedAtWord(last, last);
        break;
    case Word::LeftBeforeIt:
        LinkReach::noteDroppedAtWord(last + 1, last + 2);
        break;
    }
    LinkReach::setProcessorSaid(LinkDisconnected);
    // The window applies the word.
    LinkReach::setConfirmed(LinkDisconnected);
    QCoreApplication::processEvents();
    const int firstUnwritten = erasing ? 0 : 1;
    if (word == Word::LeftBeforeIt) {
        QVERIFY(upload.stopping());
        QCOMPARE(lost.size(), 0);
        upload.setTimeout(20);
        QTRY_COMPARE(lost.size(), 1);
        QCOMPARE(PictureUpload::owedByStopped(), 1);
    } else {
        QVERIFY(!upload.underWay());
        QCOMPARE(lost.size(), 1);
        QCOMPARE(PictureUpload::owedByStopped(), 0);
    }
    QCOMPARE(lost.first(), (QList<QVariant>{firstUnwritten, 4}));
    QCOMPARE(upload.state(), PictureUpload::LinkLost);
    QCOMPARE(PictureUpload::running(), nullptr);
    QVERIFY(!LongAnswer::owed());
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});

    // The link up again: the next upload erases at once unless an erase answer is owed.
    LinkReach::forgetProcessorSaid();
    LinkReach::setConfirmed(LinkNetwork);
    PictureUpload next;
    QVERIFY(next.start(QByteArray(100, 'y'), commands()));
    const bool waits = word == Word::LeftBeforeIt && erasing;
    QCOMPARE(next.state(), waits ? PictureUpload::Waiting : PictureUpload::Erasing);
    QCOMPARE(BuilderTable::takeOutgoing().size(), waits ? 0 : 1);
}

namespace {
enum class FirstEnd { TimedOutErasing, CancelledErasing, CancelledSending, DestroyedErasing, LinkDownSending,
                      DisconnectBehindTheAck, Failed };
}
Q_DECLARE_METATYPE(FirstEnd)

void TestPictureUpload::stoppedUploadsOweTheirAcknowledgement_data()
{
    QTest::addColumn<FirstEnd>("firstEnd");
    QTest::addColumn<int>("owed");
    QTest::addColumn<int>("lateKind"); // of the acknowledgement the first upload awaited
    QTest::newRow("no answer while erasing") << FirstEnd::TimedOutErasing << 1 << 2;
    QTest::newRow("cancelled while erasing") << FirstEnd::CancelledErasing << 1 << 2;
    QTest::newRow("cancelled with a packet in flight") << FirstEnd::CancelledSending << 1 << 3;
    QTest::newRow("destroyed while erasing") << FirstEnd::DestroyedErasing << 1 << 2;
    QTest::newRow("link down with a packet in flight") << FirstEnd::LinkDownSending << 1 << 3;
    // The acknowledgement came: nothing is owed.
    QTest::newRow("the processor's disconnect behind the acknowledgement") << FirstEnd::DisconnectBehindTheAck << 0
                                                                          << 0;
    QTest::newRow("a failed packet") << FirstEnd::Failed << 0 << 0;
}

// An upload stopped while an acknowledgement was owed: that acknowledgement, when it comes late,
// is not the next upload's; the next one's first packet leaves on its own erase's.
void TestPictureUpload::stoppedUploadsOweTheirAcknowledgement()
{
    QFETCH(FirstEnd, firstEnd);
    QFETCH(int, owed);
    QFETCH(int, lateKind);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    {
        auto first = std::make_unique<PictureUpload>();
        QSignalSpy ended(first.get(), &PictureUpload::timedOut);
        QVERIFY(first->start(QByteArray(4 * 3800, 'x'), commands()));
        const bool sending = firstEnd == FirstEnd::CancelledSending || firstEnd == FirstEnd::LinkDownSending
            || firstEnd == FirstEnd::DisconnectBehindTheAck || firstEnd == FirstEnd::Failed;
        if (sending)
            PictureUpload::hear(ack(2, 1));
        switch (firstEnd) {
        case FirstEnd::TimedOutErasing:
            first->setTimeout(20);
            QVERIFY(ended.wait(FactWait::bound(5000)));
            break;
        case FirstEnd::CancelledErasing:
        case FirstEnd::CancelledSending:
            first->cancel();
            break;
        case FirstEnd::DestroyedErasing:
            first.reset();
            break;
        case FirstEnd::LinkDownSending:
            LinkReach::setConfirmed(LinkDisconnected);
            QTRY_COMPARE(first->state(), PictureUpload::LinkLost);
            break;
        case FirstEnd::DisconnectBehindTheAck:
            LinkReach::setProcessorSaid(LinkDisconnected);
            PictureUpload::hear(ack(3, 1));
            QCOMPARE(first->state(), PictureUpload::LinkLost);
            break;
        case FirstEnd::Failed:
            PictureUpload::hear(ack(3, 0));
            QCOMPARE(first->state(), PictureUpload::Failed);
            break;
        }
        QCOMPARE(PictureUpload::running(), nullptr);
        QCOMPARE(PictureUpload::owedByStopped(), owed);
    }
    LinkReach::reset();
    BuilderTable::takeOutgoing();

    PictureUpload second;
    QSignalSpy sent(&second, &PictureUpload::packetSent);
    QVERIFY(second.start(QByteArray(2 * 3800, 'y'), commands()));
    // An erase acknowledgement owed: the second waits for it before it erases.
    const bool waits = lateKind == PictureFormat::kAckErased && owed > 0;
    QCOMPARE(BuilderTable::takeOutgoing().size(), waits ? 0 : 1);
    for (int i = 0; i < owed; ++i) {
        // The late one of the first upload sends no packet, whatever its kind; the second erases
        // once no erase acknowledgement is owed.
        PictureUpload::hear(ack(lateKind, 1));
        QCOMPARE(BuilderTable::takeOutgoing().size(), waits ? 1 : 0);
        QCOMPARE(second.state(), PictureUpload::Erasing);
    }
    QCOMPARE(PictureUpload::owedByStopped(), 0);
    PictureUpload::hear(ack(2, 1));
    QCOMPARE(sent.size(), 1);
    PictureUpload::hear(ack(3, 1));
    PictureUpload::hear(ack(3, 1));
    QCOMPARE(second.state(), PictureUpload::Done);
    QCOMPARE(sent.size(), 2);
}

// Acknowledgements owed that never come block no upload for ever: once the processor has sent
// none for the owed wait, they are given up, and the next erase acknowledgement is the next
// upload's.
void TestPictureUpload::owedAcknowledgementsAreGivenUpAfterSilence()
{
    const int timeoutMs = 200;
    PictureUpload::setOwedWait(timeoutMs);
    QElapsedTimer sinceLastOwed;
    // A packet's acknowledgement owed, then an erase's.
    for (const int kind : {PictureFormat::kAckPacket, PictureFormat::kAckErased}) {
        PictureUpload stopped;
        QVERIFY(stopped.start(QByteArray(2 * 3800, 'x'), commands()));
        if (kind == PictureFormat::kAckPacket)
            PictureUpload::hear(ack(2, 1));
        stopped.cancel();
        sinceLastOwed.start();
    }
    QCOMPARE(PictureUpload::owedByStopped(), 2);
    // One of them comes: the wait starts again.
    PictureUpload::hear(ack(3, 1));
    sinceLastOwed.start();
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(PictureUpload::owedByStopped(), 0, 10000);
    // A coarse timer may fire a twentieth early.
    QVERIFY2(sinceLastOwed.elapsed() >= timeoutMs * 9 / 10, qPrintable(QString::number(sinceLastOwed.elapsed())));
    BuilderTable::takeOutgoing();

    PictureUpload next;
    QVERIFY(next.start(QByteArray(100, 'y'), commands()));
    PictureUpload::hear(ack(2, 1));
    QCOMPARE(next.state(), PictureUpload::Sending);
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1 + 2);
}

namespace {
// What ends the wait for the erase's or the last packet's acknowledgement.
enum class AwaitEnd { Acknowledged, Refused, NotInTime, Cancelled, LinkDownNotInTime, LinkDownLoopStopped };
} // namespace
Q_DECLARE_METATYPE(AwaitEnd)

void TestPictureUpload::lateAcknowledgementPaysTheOwedOfItsKind_data()
{
    // The kinds the stopped uploads owe, oldest first; what the processor then sends after the
    // next upload started; where that upload is; what is still owed.
    QTest::addColumn<QList<int>>("owed");
    QTest::addColumn<QList<int>>("heard");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("owedAfter");
    const int waiting = PictureUpload::Waiting;
    const int erasing = PictureUpload::Erasing;
    const int sending = PictureUpload::Sending;
    // An erase owed: the next upload waits for it, and erases once it came.
    QTest::newRow("an erase owed, nothing heard") << QList<int>{2} << QList<int>{} << waiting << 1;
    QTest::newRow("an erase owed, paid by the first erase acknowledgement") << QList<int>{2} << QList<int>{2} << erasing
                                                                         << 0;
    QTest::newRow("an erase owed, then both erases acknowledged") << QList<int>{2} << QList<int>{2, 2} << sending << 0;
    // Not the erase's: the erase stays owed, and the next erase acknowledgement pays it.
    QTest::newRow("an erase owed, a packet acknowledgement first") << QList<int>{2} << QList<int>{3, 2} << erasing << 0;
    // In order, the erase acknowledgement comes after the packet's: that one was lost.
    QTest::newRow("a packet owed, the next erase acknowledged") << QList<int>{3} << QList<int>{2} << sending << 0;
    QTest::newRow("a packet then an erase owed, an erase acknowledged") << QList<int>{3, 2} << QList<int>{2} << erasing
                                                                      << 0;
    QTest::newRow("a packet then an erase owed, a packet acknowledged") << QList<int>{3, 2} << QList<int>{3} << waiting
                                                                      << 1;
    QTest::newRow("a packet then an erase owed, both acknowledged, then the next erase")
        << QList<int>{3, 2} << QList<int>{3, 2, 2} << sending << 0;
}

// The processor answers in order, each upload command with one acknowledgement of its kind: a
// late one pays the oldest owed of its kind (those owed before it were lost), never the next
// upload's erase; the next upload erases only once no erase acknowledgement is owed, and its own
// erase acknowledgement shows the older ones lost.
void TestPictureUpload::lateAcknowledgementPaysTheOwedOfItsKind()
{
    QFETCH(QList<int>, owed);
    QFETCH(QList<int>, heard);
    QFETCH(int, state);
    QFETCH(int, owedAfter);
    for (const int kind : owed) {
        PictureUpload stopped;
        QVERIFY(stopped.start(QByteArray(4 * 3800, 'x'), commands()));
        if (kind == PictureFormat::kAckPacket)
            PictureUpload::hear(ack(2, 1));
        // The link loop stopped: told at once, the acknowledgement awaited left owed.
        stopped.cancel();
        QVERIFY(!stopped.underWay());
    }
    QCOMPARE(PictureUpload::owedByStopped(), owed.size());
    BuilderTable::takeOutgoing();

    PictureUpload next;
    QSignalSpy sent(&next, &PictureUpload::packetSent);
    QVERIFY(next.start(QByteArray(2 * 3800, 'y'), commands()));
    for (const int kind : heard)
        PictureUpload::hear(ack(kind, 1));
    QCOMPARE(int(next.state()), state);
    // Nothing while it waits; the erase; the erase, packet 0 and its command.
    QCOMPARE(BuilderTable::takeOutgoing().size(), state == PictureUpload::Waiting ? 0 : state == PictureUpload::Erasing ? 1 : 3);
    QCOMPARE(sent.size(), state == PictureUpload::Sending ? 1 : 0);
    QCOMPARE(PictureUpload::owedByStopped(), owedAfter);
}

void TestPictureUpload::awaitedAcknowledgementsAreLongAnswers_data()
{
    QTest::addColumn<bool>("erasing"); // the erase is awaited, else the last packet
    QTest::addColumn<AwaitEnd>("end");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("owedAfter"); // the next command awaits its acknowledgement
    QTest::addColumn<bool>("overdue");   // the upload's time ran out on an answering link
    const struct
    {
        const char *name;
        AwaitEnd end;
        int erasing; // the state after it, while erasing
        int last;    // and while the last packet is in flight
        bool overdue;
    } ends[] = {
        {"acknowledged", AwaitEnd::Acknowledged, PictureUpload::Sending, PictureUpload::Done, false},
        {"refused", AwaitEnd::Refused, PictureUpload::Failed, PictureUpload::Failed, false},
        {"not in time", AwaitEnd::NotInTime, PictureUpload::Unanswered, PictureUpload::Unanswered, true},
        {"cancelled", AwaitEnd::Cancelled, PictureUpload::Cancelled, PictureUpload::Cancelled, true},
        {"link shown down, not in time", AwaitEnd::LinkDownNotInTime, PictureUpload::LinkLost, PictureUpload::LinkLost,
         false},
        {"link shown down, the link loop stopped", AwaitEnd::LinkDownLoopStopped, PictureUpload::LinkLost,
         PictureUpload::LinkLost, false},
    };
    for (const auto &e : ends) {
        // A cancel waits for the erase or the packet in flight.
        QTest::newRow(qPrintable(QStringLiteral("erase, %1").arg(QLatin1String(e.name))))
            << true << e.end << e.erasing << (e.end == AwaitEnd::Acknowledged) << e.overdue;
        QTest::newRow(qPrintable(QStringLiteral("last packet, %1").arg(QLatin1String(e.name))))
            << false << e.end << e.last << false << e.overdue;
    }
}

// Each acknowledgement the upload awaits is an answer known to take long: owed while it is
// awaited, whatever the state, and no longer once it came or the upload ended. When the
// upload's own time runs out on a link that can still answer, that is told once the upload has
// ended and before its box, so that the silence shows with the box and never while the upload
// still says it goes on.
void TestPictureUpload::awaitedAcknowledgementsAreLongAnswers()
{
    QFETCH(bool, erasing);
    QFETCH(AwaitEnd, end);
    QFETCH(int, state);
    QFETCH(bool, owedAfter);
    QFETCH(bool, overdue);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    LinkReach::setRunning(end == AwaitEnd::LinkDownLoopStopped ? LinkDisconnected : LinkNetwork);
    QStringList order;
    QObject scope;
    connect(LongAnswer::notice(), &LongAnswer::Notice::overdue, &scope, [&order] { order << QStringLiteral("overdue"); });
    PictureUpload upload;
    connect(&upload, &PictureUpload::ended, &scope, [&order] { order << QStringLiteral("ended"); });
    for (const auto told : {&PictureUpload::timedOut, &PictureUpload::cancelled})
        connect(&upload, told, &scope, [&order] { order << QStringLiteral("told"); });
    QVERIFY(!LongAnswer::owed());
    QVERIFY(upload.start(QByteArray(2 * 3800, 'x'), commands()));
    QVERIFY(LongAnswer::owed());
    if (!erasing) {
        PictureUpload::hear(ack(2, 1));
        QVERIFY(LongAnswer::owed());
        PictureUpload::hear(ack(3, 1));
        QCOMPARE(upload.packetIndex(), 2);
    }
    // Between the commands nothing else gets in: owed all along.
    QVERIFY(LongAnswer::owed());
    switch (end) {
    case AwaitEnd::Acknowledged:
        PictureUpload::hear(ack(erasing ? 2 : 3, 1));
        break;
    case AwaitEnd::Refused:
        PictureUpload::hear(ack(erasing ? 2 : 3, 0));
        break;
    case AwaitEnd::NotInTime:
        upload.setTimeout(20);
        QTRY_VERIFY(!upload.underWay());
        break;
    case AwaitEnd::Cancelled:
        upload.cancel();
        // The erase or packet in flight is awaited still.
        QVERIFY(upload.stopping());
        QVERIFY(LongAnswer::owed());
        upload.setTimeout(20);
        QTRY_VERIFY(!upload.underWay());
        break;
    case AwaitEnd::LinkDownNotInTime:
    case AwaitEnd::LinkDownLoopStopped:
        LinkReach::setConfirmed(LinkDisconnected);
        QCoreApplication::processEvents();
        if (upload.stopping()) {
            QVERIFY(LongAnswer::owed());
            upload.setTimeout(20);
            QTRY_VERIFY(!upload.underWay());
        }
        break;
    }
    QCOMPARE(int(upload.state()), state);
    QCOMPARE(LongAnswer::owed(), owedAfter);
    if (upload.underWay())
        QCOMPARE(order, QStringList());
    else if (overdue)
        QCOMPARE(order, (QStringList{QStringLiteral("ended"), QStringLiteral("overdue"), QStringLiteral("told")}));
    else
        QCOMPARE(order.mid(0, 1), QStringList{QStringLiteral("ended")});
}

QTEST_MAIN(TestPictureUpload)
#include "tst_pictureupload.moc"
