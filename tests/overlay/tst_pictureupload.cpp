#include <QSignalSpy>
#include <QTest>

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "overlay/pictureupload.h"
#include "tests/support/buildertable.h"
#include "tests/support/uploadresponder.h"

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
    void secondStartWaitsForTheEnd();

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
}

void TestPictureUpload::cleanup()
{
    LinkReach::reset();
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

    upload.takeAck(ack(2, 1));
    QList<QByteArray> out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0).left(4).toHex(' '), hex("0E D8 00 00").toHex(' '));
    QCOMPARE(out.at(1), QByteArray("<config,board,output,banner,packet,0,3,0>"));
    upload.takeAck(ack(3, 1));
    upload.takeAck(ack(3, 1));
    out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(2).left(4).toHex(' '), hex("80 01 00 02").toHex(' '));
    QCOMPARE(finished.count(), 0);
    upload.takeAck(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(upload.state(), PictureUpload::Done);
    QList<int> values;
    for (const QList<QVariant> &args : progress)
        values << args.at(0).toInt();
    QCOMPARE(values, (QList<int>{0, 33, 66, 100, 100}));
    // Later acknowledgements reach nothing.
    upload.takeAck(ack(3, 1));
    QCOMPARE(finished.count(), 1);
}

void TestPictureUpload::failureStatusStops()
{
    PictureUpload upload;
    QSignalSpy failed(&upload, &PictureUpload::failed);
    QVERIFY(upload.start(QByteArray(8000, 'x'), commands()));
    upload.takeAck(ack(2, 1));
    BuilderTable::takeOutgoing();
    upload.takeAck(ack(3, 0));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(upload.packetIndex(), 1);
    QCOMPARE(upload.state(), PictureUpload::Failed);
    upload.takeAck(ack(3, 1));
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
    upload.takeAck(ack(2, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QVERIFY(upload.start(QByteArray(8000, 'x'), commands()));
    BuilderTable::takeOutgoing();
    upload.takeAck(ack(5, 1));
    upload.takeAck(ack(2, 1, 0x5B));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    upload.takeAck(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 2);
    // An erase acknowledgement in the middle counts as a packet acknowledgement.
    upload.takeAck(ack(2, 1));
    const QList<QByteArray> out = BuilderTable::takeOutgoing();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(1), QByteArray("<config,board,output,banner,packet,0,3,1>"));
}

void TestPictureUpload::silenceTimesOut()
{
    PictureUpload upload;
    upload.setTimeout(50);
    QSignalSpy timedOut(&upload, &PictureUpload::timedOut);
    QVERIFY(upload.start(QByteArray(100, 'x'), commands()));
    QVERIFY(timedOut.wait(5000));
    QCOMPARE(upload.state(), PictureUpload::Unanswered);
    QCOMPARE(timedOut.first(), (QList<QVariant>{0, 1}));
    upload.takeAck(ack(2, 1));
    BuilderTable::takeOutgoing();
    QCOMPARE(upload.state(), PictureUpload::Unanswered);
}

namespace {
enum class Stop { ProcessorSaidDown, LinkShownDown, LinkShownSilent, NoAnswerInTime };
}
Q_DECLARE_METATYPE(Stop)

void TestPictureUpload::stopsNamingThePacketsNotAcknowledged_data()
{
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<bool>("lastAcknowledged"); // packet 1's acknowledgement came
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("firstUnwritten");
    // The acknowledgement of packet 1 comes behind the processor's "disconnect", which the
    // window has not applied yet: packet 1 is written, nothing more goes.
    QTest::newRow("the processor said disconnect") << Stop::ProcessorSaidDown << true << int(PictureUpload::LinkLost) << 2;
    // Packet 1 is in flight when the link goes down or silent: it is among those not written.
    QTest::newRow("the link shown down") << Stop::LinkShownDown << false << int(PictureUpload::LinkLost) << 1;
    QTest::newRow("the link shown silent") << Stop::LinkShownSilent << false << int(PictureUpload::Unanswered) << 1;
    QTest::newRow("no acknowledgement in time") << Stop::NoAnswerInTime << false << int(PictureUpload::Unanswered) << 1;
}

void TestPictureUpload::stopsNamingThePacketsNotAcknowledged()
{
    QFETCH(Stop, stop);
    QFETCH(bool, lastAcknowledged);
    QFETCH(int, state);
    QFETCH(int, firstUnwritten);
    // A chosen link, up.
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    PictureUpload upload;
    QSignalSpy lost(&upload, &PictureUpload::linkLost);
    QSignalSpy timedOut(&upload, &PictureUpload::timedOut);
    // Four packets; the erase and packet 0 acknowledged, packet 1 in flight.
    QVERIFY(upload.start(QByteArray(4 * 3800, 'x'), commands()));
    upload.takeAck(ack(2, 1));
    upload.takeAck(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1 + 2 * 2);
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
        break;
    }
    if (lastAcknowledged)
        upload.takeAck(ack(3, 1));
    QTRY_COMPARE(lost.size() + timedOut.size(), 1);
    QCOMPARE(int(upload.state()), state);
    QSignalSpy &told = state == PictureUpload::LinkLost ? lost : timedOut;
    QCOMPARE(told.first(), (QList<QVariant>{firstUnwritten, 4}));
    QCOMPARE(upload.acknowledged(), firstUnwritten);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    // A late acknowledgement sends nothing either.
    upload.takeAck(ack(3, 1));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    QCOMPARE(lost.size() + timedOut.size(), 1);
}

// One packet in flight: a start while an upload waits for an acknowledgement sends nothing;
// once the upload has ended, one starts again.
void TestPictureUpload::secondStartWaitsForTheEnd()
{
    PictureUpload upload;
    QVERIFY(upload.start(QByteArray(100, 'x'), commands()));
    BuilderTable::takeOutgoing();
    QVERIFY(!upload.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{});
    upload.takeAck(ack(2, 1));
    QVERIFY(!upload.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 2);
    QCOMPARE(upload.state(), PictureUpload::Sending);
    upload.takeAck(ack(3, 1));
    QCOMPARE(upload.state(), PictureUpload::Done);
    QVERIFY(upload.start(QByteArray(200, 'y'), commands()));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 1);
    QCOMPARE(upload.state(), PictureUpload::Erasing);
}

QTEST_MAIN(TestPictureUpload)
#include "tst_pictureupload.moc"
