#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/heldwallread.h"
#include "tests/app/linkedwindow.h"
#include "tests/support/linkquery.h"
#include "tests/support/uploadresponder.h"
#include "app/answerwatch.h"
#include "config/input/cfgconfigedid.h"
#include "config/output/backcolorrgb.h"
#include "config/output/cfgfusionseq.h"
#include "link/queuebytes.h"
#include "link/rsmachinethread.h"
#include "model/programroot.h"
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/pictureupload.h"
#include "app/replystore.h"
#include "widgets/yzkwaiting.h"

#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// The raw senders (the background picture and banner uploads, EDID, the background colour) and
// the blending upload, each under way when the chosen link goes down, in each way it goes down:
// nothing of it reaches the processor after the drop, the operator hears of it once, and an
// upload tells what it did not write. Under centralised control, which is never down, the EDID
// frames go out.
class tst_UploadLinkDrop : public QObject, private LinkedWindow
{
    Q_OBJECT

public:
    enum Sender { Picture, Banner, Edid, Blending, BackColour };
    Q_ENUM(Sender)

private slots:
    void initTestCase();
    void cleanup();
    void dropDuringTheUpload_data();
    void dropDuringTheUpload();
    void centralisedEdidFramesGoOut();
    void edidCutByTheProcessorsDisconnectIsNotASuccess();
    void theDoorHoldsWhatAControlDidNotAsk_data();
    void theDoorHoldsWhatAControlDidNotAsk();
    void processorDisconnectBeforeAnAcknowledgement_data();
    void processorDisconnectBeforeAnAcknowledgement();
    void silentProcessorDuringAnUpload_data();
    void silentProcessorDuringAnUpload();
    void refusalNamesWhatTheStatusBarShows_data();
    void refusalNamesWhatTheStatusBarShows();
    void closingTellsOneAccount_data();
    void closingTellsOneAccount();
    void refusalStandsOverTheLaunchedDialog_data();
    void refusalStandsOverTheLaunchedDialog();
    void eraseAcknowledgedLate_data();
    void eraseAcknowledgedLate();
    void uploadAfterAnUnansweredErase_data();
    void uploadAfterAnUnansweredErase();
    void disconnectWhileAPacketWaitsToLeave_data();
    void disconnectWhileAPacketWaitsToLeave();
    void uploadDuringAWallCountRebuild_data();
    void uploadDuringAWallCountRebuild();
    void pressMeetsTheWaitBox();

private:
    // The window synced with the processor; `noAnswerMs` unanswered shows the processor silent.
    bool buildSynced(int noAnswerMs = Appproject::LinkTimings{}.noAnswerMs);
    // Wall 0 as the picture dialogs' packet uploads need it, after a read.
    static void takePacketUploads();
    // Opens the dialog of `sender` (Picture or Banner) from the main window, which hands it the
    // link's acknowledgements, and runs `during` while it is open.
    void withUploadDialog(Sender sender, const std::function<void(QDialog *)> &during);
    // Loads a picture into dialog `d` where it needs one and presses its upload button; the upload,
    // given `timeoutMs` as its own time when that is not 0.
    PictureUpload *startWrite(QDialog *d, Sender sender, int timeoutMs = 0);
    // Writes the picture of dialog `d` until packet 1 was sent, takes the link down, lets the
    // processor acknowledge packet 1 late, and checks what the operator is told.
    // `answerCanCome`: the link loop still runs after the drop, so that answer may still come.
    void uploadUntilTheDrop(QDialog *d, Sender sender, UploadResponder &responder,
                            const std::function<bool()> &drop, bool answerCanCome);
    // What reached the processor since it was last cleared, the link checks left out: a query
    // sent the link's own way after it shows that what was handed to the link before has left;
    // a link that runs no more sends nothing once its queue is empty.
    QStringList reachedSinceCleared();

    std::unique_ptr<DialogWatch> watch;
    QTemporaryDir files;
};

// Nothing reached the processor since it was cleared; else what did.
#define QVERIFY2_NOTHING_REACHED()                                                                                     \
    do {                                                                                                               \
        const QStringList reached = reachedSinceCleared();                                                             \
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(QLatin1String(" | "))));                                   \
    } while (false)

namespace {

const QString kMarker = QStringLiteral("<get,marker>");
const QString kSecondErase = QStringLiteral("The device acknowledged a second erase during the upload: the picture may "
                                            "be incomplete. Please write again!");

void allRights()
{
    Permission p = Globals::getCurrentUser();
    p.wallRights.clear();
    for (int i = 0; i < Globals::spliceNumber + 2; ++i)
        p.wallRights.append(WallPermission::all(true));
    p.machine.BackgroundConfig = true;
    p.machine.OSDConfig = true;
    Globals::setCurrentUser(p);
    Globals::setUserInfoEdit(p, Globals::userIndex);
}

// The status bar's text as each message box shows: what the operator reads beside the box.
class StatusAtBoxes : public QObject
{
public:
    explicit StatusAtBoxes(QLabel *status) : status(status) { qApp->installEventFilter(this); }
    ~StatusAtBoxes() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<YZK_MsgBox *>(watched))
            seen << status->text();
        return false;
    }
    QLabel *status;
    QStringList seen;
};

// Whether the answer watch timed a silence or said one, at any event the program handled while
// this was kept.
class WatchSampler : public QObject
{
public:
    explicit WatchSampler(const AnswerWatch *answers) : answers(answers) { qApp->installEventFilter(this); }
    ~WatchSampler() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *) override
    {
        ++sampled;
        timed = timed || answers->isTiming();
        silent = silent || answers->isSilent();
        return false;
    }
    const AnswerWatch *answers;
    int sampled = 0;
    bool timed = false;
    bool silent = false;
};

QString text(const QByteArray &payload)
{
    return payload.startsWith('<') ? QString::fromLatin1(payload) : QStringLiteral("raw ") + QString::fromLatin1(payload.left(8).toHex(' '));
}

} // namespace

void tst_UploadLinkDrop::initTestCase()
{
    prepareApplication();
}

void tst_UploadLinkDrop::cleanup()
{
    watch.reset();
    tearDown();
    // Each case is a program of its own: what a stopped upload was owed stays with it.
    PictureUpload::forgetOwed();
    Globals::appCtrlType = true;
}

bool tst_UploadLinkDrop::buildSynced(int noAnswerMs)
{
    if (!startProcessor())
        return false;
    Appproject::linkTimings.noAnswerMs = noAnswerMs;
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    if (!buildLinkedWindow())
        return false;
    w->resize(1280, 760);
    w->show();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    if (!waitForSyncEnd())
        return false;
    takePacketUploads();
    return true;
}

void tst_UploadLinkDrop::takePacketUploads()
{
    // Wall 0 takes packet uploads (board generation 2) for both picture dialogs.
    // Its banner takes nine packets.
    WallInfo wall = Globals::getWallInfo(0);
    wall.boardGeneration = 2;
    wall.bannerInfo = BannerInfo::makeDefault();
    wall.bannerInfo.font = QFont(QStringLiteral("Times"), 4);
    wall.bannerInfo.showSize = QRect(0, 0, 700, 300);
    Globals::setWallInfo(wall, 0);
}

QStringList tst_UploadLinkDrop::reachedSinceCleared()
{
    if (Commandlayer::getLinkState() != LinkDisconnected) {
        LinkQuery::sendPastTheGate(kMarker);
        if (!QTest::qWaitFor([this] { return processor->payloadTexts().contains(kMarker); }, 5000))
            return {QStringLiteral("the query sent after the action did not arrive")};
    } else if (!QTest::qWaitFor([] { return outgoingQueueIsEmpty(); }, 5000)) {
        return {QStringLiteral("queue not drained")};
    }
    QStringList got;
    for (const QByteArray &payload : processor->payloads()) {
        const QString t = text(payload);
        if (t != kMarker && !t.startsWith(QLatin1String("<get,controlsys,sysstate,")))
            got << t;
    }
    return got;
}

PictureUpload *tst_UploadLinkDrop::startWrite(QDialog *d, Sender sender, int timeoutMs)
{
    PictureUpload *upload = nullptr;
    const char *write = nullptr;
    if (sender == Picture) {
        auto *picture = qobject_cast<CFGBackPicture *>(d);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString path = files.filePath(QStringLiteral("picture.png"));
        if (!picture || !image.save(path) || !picture->loadPicture(path))
            return nullptr;
        upload = picture->upload();
        write = "btnBackpicFlash";
    } else {
        auto *banner = qobject_cast<CFGBannerConfig *>(d);
        if (!banner)
            return nullptr;
        upload = banner->upload();
        write = "btnWrite";
    }
    if (timeoutMs)
        upload->setTimeout(timeoutMs);
    d->findChild<QPushButton *>(QLatin1String(write))->click();
    return upload;
}

void tst_UploadLinkDrop::withUploadDialog(Sender sender, const std::function<void(QDialog *)> &during)
{
    allRights();
    const char *button = sender == Picture ? "btnBackPicture" : "btnBannerConfig";
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        ran = true;
        d->show();
        during(d);
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(QLatin1String(button))->click();
    w->launcherRun = nullptr;
    QVERIFY(ran);
}

void tst_UploadLinkDrop::uploadUntilTheDrop(QDialog *d, Sender sender, UploadResponder &responder,
                                            const std::function<bool()> &drop, bool answerCanCome)
{
    PictureUpload *upload = startWrite(d, sender);
    QVERIFY(upload);
    // Packets 0 and 1 went out; the processor holds its answer to packet 1.
    QTRY_COMPARE_WITH_TIMEOUT(responder.packets, 2, 10000);
    const int count = upload->packetCount();
    QVERIFY(count > 2);
    QVERIFY(drop());
    // The upload has taken the drop in.
    QCoreApplication::processEvents();
    if (answerCanCome) {
        // The processor may still take packet 1: the box waits for its answer.
        QVERIFY(upload->stopping());
        QCOMPARE(watch->count(QStringLiteral("were not written")), 0);
        QVERIFY(responder.release());
        QTRY_VERIFY_WITH_TIMEOUT(watch->count(QStringLiteral("were not written")) > 0, 10000);
    } else {
        // The link loop stopped: nothing can answer, the box comes at once.
        QVERIFY(!upload->underWay());
        responder.release();
    }
    QCOMPARE(upload->state(), PictureUpload::LinkLost);
    // Packet 1 counts as written only when the processor answered it after the drop.
    const int firstUnwritten = answerCanCome ? 3 : 2;
    QVERIFY2(watch->count(QStringLiteral("Communication disconnection: packets %1 to %2 of %2 were not written.")
                              .arg(firstUnwritten)
                              .arg(count))
                 == 1,
             qPrintable(watch->messages.join(QLatin1String("\n"))));
    QCOMPARE(watch->count(QStringLiteral("were not written")), 1);
    QCOMPARE(watch->count(QStringLiteral("did not answer")), 0);
}

void tst_UploadLinkDrop::dropDuringTheUpload_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<LinkLoss>("loss");
    const struct
    {
        const char *name;
        Sender sender;
    } senders[] = {{"picture", Picture},  {"banner", Banner},          {"EDID", Edid},
                   {"blending", Blending}, {"background colour", BackColour}};
    const struct
    {
        const char *name;
        LinkLoss loss;
    } losses[] = {{"Discon", LinkLoss::Discon},
                  {"failed LAN press", LinkLoss::FailedLanPress},
                  {"processor's disconnect", LinkLoss::ProcessorDisconnect}};
    for (const auto &s : senders) {
        for (const auto &l : losses)
            QTest::addRow("%s, %s", s.name, l.name) << s.sender << l.loss;
    }
}

void tst_UploadLinkDrop::dropDuringTheUpload()
{
    QFETCH(Sender, sender);
    QFETCH(LinkLoss, loss);
    QVERIFY(buildSynced());
    UploadResponder responder(*processor);
    responder.holdAtPacket = 1;
    watch.reset(new DialogWatch);

    // The upload is under way when the link drops; returns whether the drop was taken.
    const std::function<bool()> drop = [this, loss] {
        // What was handed to the link before the drop has arrived.
        reachedSinceCleared();
        processor->clear();
        watch->clear();
        return takeLinkDown(loss);
    };
    const QString refusal = QStringLiteral("Primit | Communication disconnection");

    switch (sender) {
    case Picture:
    case Banner: {
        withUploadDialog(sender, [&](QDialog *d) {
            uploadUntilTheDrop(d, sender, responder, drop, loss != LinkLoss::Discon);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2_NOTHING_REACHED();
        QCOMPARE(responder.packets, 2);
        break;
    }
    case Edid: {
        CFGconfigEDID dialog;
        dialog.setInputInfoInit(0);
        QStringList notices;
        dialog.setNotice([&notices](const QString &, const QString &t) { notices << t; });
        dialog.show();
        QVERIFY(drop());
        dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
        QCOMPARE(notices, QStringList());
        QCOMPARE(watch->count(refusal), 1);
        QVERIFY2_NOTHING_REACHED();
        break;
    }
    case BackColour: {
        BackColorRGB dialog;
        dialog.show();
        QVERIFY(drop());
        dialog.findChild<QPushButton *>(QStringLiteral("btnSendBackColor"))->click();
        QCOMPARE(watch->count(refusal), 1);
        QVERIFY2_NOTHING_REACHED();
        break;
    }
    case Blending: {
        CFGFusionSeq dialog;
        dialog.setScreenWall(0);
        dialog.show();
        // The link drops while the question before the upload stands; then Yes.
        bool dropped = false;
        int asked = 0;
        auto *answer = new QTimer(&dialog);
        connect(answer, &QTimer::timeout, &dialog, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<YZK_MsgBox *>(top);
                if (!box || !box->isVisible() || asked)
                    continue;
                ++asked;
                answer->stop();
                dropped = drop();
                box->findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"))->click();
                return;
            }
        });
        // The drive closes every box it sees shown (a refusal): this one is answered here.
        struct KeepQuestion : QObject
        {
            bool eventFilter(QObject *o, QEvent *e) override
            {
                auto *box = qobject_cast<YZK_MsgBox *>(o);
                return e->type() == QEvent::Show && box && box->findChild<QLabel *>() &&
                    box->findChildren<QPushButton *>().size() > 1 && !seen++;
            }
            int seen = 0;
        } keep;
        qApp->installEventFilter(&keep);
        answer->start(5);
        dialog.findChild<QPushButton *>(QStringLiteral("btnFusionWriteInfo"))->click();
        qApp->removeEventFilter(&keep);
        QCOMPARE(asked, 1);
        QVERIFY(dropped);
        QCOMPARE(watch->count(refusal), 1);
        QVERIFY2_NOTHING_REACHED();
        QVERIFY(!QFile::exists(ProgramRoot::filePath(QStringLiteral("AppInfo/FusionSplice.data"))));
        break;
    }
    }
}

// The processor says the link is down as the fifth of the 34 frames arrives: the frames still
// waiting are not sent, and the operator is warned instead of told of a success.
void tst_UploadLinkDrop::edidCutByTheProcessorsDisconnectIsNotASuccess()
{
    QVERIFY(buildSynced());
    watch.reset(new DialogWatch);
    processor->clear();
    int frames = 0;
    QObject scope;
    connect(processor.get(), &FakeProcessor::datagramArrived, &scope, [&](const FakeProcessor::Datagram &d) {
        if (d.payload.size() == 15 && d.payload.at(0) == 0x0F && ++frames == 5)
            processor->reply("<linkstate,disconnect>");
    });
    QStringList notices;
    const quint64 notSentBefore = LinkReach::notSent();
    CFGconfigEDID dialog;
    dialog.setInputInfoInit(0);
    dialog.setNotice([&notices](const QString &, const QString &t) { notices << t; });
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
    const QString warning = QStringLiteral("Warning | The EDID was not written whole: the link went down while its "
                                           "frames were sent. Write it again once the link is back.");
    QVERIFY(QTest::qWaitFor([&] { return watch->count(warning) == 1 || !notices.isEmpty(); }, 10000));
    // Every frame either reached the processor or was counted as left unsent by the link.
    const int unsent = int(LinkReach::notSent() - notSentBefore);
    QVERIFY2(QTest::qWaitFor([&] { return frames == 34 - unsent; }, 60000),
             qPrintable(QStringLiteral("%1 arrived, %2 unsent").arg(frames).arg(unsent)));
    if (unsent > 0) {
        // Frames were left unsent: a warning, never a success.
        QCOMPARE(notices, QStringList());
        QCOMPARE(watch->count(warning), 1);
    } else {
        // A machine busy enough sends every frame before the word is handled: all of them
        // reached the processor, and that is what the success says.
        QCOMPARE(watch->count(warning), 0);
        QCOMPARE(notices.size(), 1);
    }
}

void tst_UploadLinkDrop::centralisedEdidFramesGoOut()
{
    QVERIFY(buildSynced());
    Globals::appCtrlType = false;
    processor->clear();
    QStringList notices;
    {
        CFGconfigEDID dialog;
        dialog.setInputInfoInit(0);
        dialog.setNotice([&notices](const QString &, const QString &t) { notices << t; });
        dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"))->click();
        // Told once the frames have left the link's queue.
        QTRY_COMPARE(notices.size(), 1);
    }
    QCOMPARE(notices.size(), 1);
    // The start frame, 32 data frames and the end frame, raw; then a raw marker (centralised
    // control forwards no text).
    const QByteArray raw = kMarker.toLatin1();
    Commandlayer::sendBuffDirect(raw.constData(), raw.size());
    QTRY_VERIFY(processor->payloadTexts().contains(kMarker));
    int frames = 0;
    for (const QByteArray &payload : processor->payloads())
        frames += payload.size() == 15 && payload.at(0) == 0x0F ? 1 : 0;
    QCOMPARE(frames, 34);
}

void tst_UploadLinkDrop::theDoorHoldsWhatAControlDidNotAsk_data()
{
    QTest::addColumn<LinkLoss>("loss");
    QTest::newRow("Discon") << LinkLoss::Discon;
    QTest::newRow("failed LAN press") << LinkLoss::FailedLanPress;
    QTest::newRow("processor's disconnect") << LinkLoss::ProcessorDisconnect;
}

namespace {
QStringList heldAtTheDoor;
void noteHeld(const QString &what)
{
    heldAtTheDoor << what;
}
} // namespace

// A text, a raw frame and the background colour handed to the link while it is down, as a
// control that did not ask first would: the door holds each and reports it, nothing arrives.
void tst_UploadLinkDrop::theDoorHoldsWhatAControlDidNotAsk()
{
    QFETCH(LinkLoss, loss);
    QVERIFY(buildSynced());
    QVERIFY(takeLinkDown(loss));
    processor->clear();
    heldAtTheDoor.clear();
    LinkReach::setRefusedTextHook(&noteHeld);
    Commandlayer::UI_SendCmdToService(QStringLiteral("<rset,-1>"));
    const char frame[3] = {char(0xFA), 0x00, char(0xAF)};
    Commandlayer::sendBuffDirect(frame, 3);
    Commandlayer::sendCctrlBackColor(1, 2, 3);
    LinkReach::setRefusedTextHook(&failOnTextRefusedAtTheGate);
    QCOMPARE(heldAtTheDoor, QStringList({QStringLiteral("<rset,-1>"), QStringLiteral("raw frame fa 00 af"),
                                         QStringLiteral("raw frame 0f ff 04 00 ff 53 ff 0e 00 01 02 03 00 00 89")}));
    QVERIFY2_NOTHING_REACHED();
}

void tst_UploadLinkDrop::processorDisconnectBeforeAnAcknowledgement_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<bool>("answeredAfterTheDrop");
    QTest::newRow("picture") << Picture << false;
    QTest::newRow("banner") << Banner << false;
    QTest::newRow("picture, answered once the link shows down") << Picture << true;
    QTest::newRow("banner, answered once the link shows down") << Banner << true;
}

// The processor acknowledges each packet at once and says "<linkstate,disconnect>" just before
// packet 2's acknowledgement, in one datagram, or first, with that acknowledgement sent once the
// window shows the link down: nothing of the upload reaches it after that, and the box names
// exactly the packets it did not take.
void tst_UploadLinkDrop::processorDisconnectBeforeAnAcknowledgement()
{
    QFETCH(Sender, sender);
    QFETCH(bool, answeredAfterTheDrop);
    QVERIFY(buildSynced());
    UploadResponder responder(*processor);
    responder.disconnectAtPacket = 2;
    responder.holdAfterDisconnect = answeredAfterTheDrop;
    watch.reset(new DialogWatch);
    int count = 0;
    withUploadDialog(sender, [&](QDialog *d) {
        PictureUpload *upload = startWrite(d, sender);
        QVERIFY(upload);
        count = upload->packetCount();
        if (answeredAfterTheDrop) {
            QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 5000));
            QCoreApplication::processEvents();
            QVERIFY(upload->stopping());
            QCOMPARE(watch->count(QStringLiteral("were not written")), 0);
            QVERIFY(responder.release());
        }
        QVERIFY(QTest::qWaitFor([&] { return watch->count(QStringLiteral("were not written")) > 0; }, 10000));
        QCOMPARE(upload->state(), PictureUpload::LinkLost);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(count > 3);
    // The window has taken the disconnect in; a query sent the link's own way now arrives with
    // nothing but itself since the disconnect.
    QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 5000));
    LinkQuery::sendPastTheGate(kMarker);
    QVERIFY(QTest::qWaitFor([this] { return processor->payloadTexts().contains(kMarker); }, 5000));
    QCOMPARE(responder.afterDisconnect(kMarker), QStringList());
    QCOMPARE(responder.packets, 3);
    QCOMPARE(watch->count(QStringLiteral("were not written")), 1);
    const QString told = QStringLiteral("Communication disconnection: packets %1 to %2 of %2 were not written.")
                             .arg(responder.packets + 1)
                             .arg(count);
    QVERIFY2(watch->count(told) == 1, qPrintable(watch->messages.join(QLatin1String("\n"))));
}

void tst_UploadLinkDrop::silentProcessorDuringAnUpload_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::newRow("picture") << Picture;
    QTest::newRow("banner") << Banner;
}

// The processor stops answering after packet 0: once the upload's own time has run out the status
// bar says it does not answer as the box opens, the box names the packets it did not acknowledge,
// packet 1 among them, and nothing more is sent.
void tst_UploadLinkDrop::silentProcessorDuringAnUpload()
{
    QFETCH(Sender, sender);
    // The silence watch's bound is not what judges the packet.
    QVERIFY(buildSynced(LinkedWindow::kPatientCheckMs));
    UploadResponder responder(*processor);
    responder.holdAtPacket = 1;
    watch.reset(new DialogWatch);
    StatusAtBoxes status(w->findChild<QLabel *>(QStringLiteral("labelstate")));
    int count = 0;
    withUploadDialog(sender, [&](QDialog *d) {
        PictureUpload *upload = startWrite(d, sender);
        QVERIFY(upload);
        count = upload->packetCount();
        // Packet 1 is in flight and held: from now on its wait is short.
        QTRY_COMPARE(responder.packets, 2);
        upload->setTimeout(300);
        QVERIFY(QTest::qWaitFor([&] { return watch->count(QStringLiteral("were not written")) > 0; }, 10000));
        QCOMPARE(upload->state(), PictureUpload::Unanswered);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(status.seen, QStringList{QStringLiteral("The processor does not answer")});
    QVERIFY(count > 2);
    const QString told =
        QStringLiteral("The device did not answer the upload: packets 2 to %1 of %1 were not written.").arg(count);
    QVERIFY2(watch->count(told) == 1, qPrintable(watch->messages.join(QLatin1String("\n"))));
    QCOMPARE(watch->count(QStringLiteral("were not written")), 1);
    processor->clear();
    QVERIFY2_NOTHING_REACHED();
    QCOMPARE(responder.packets, 2);
}

namespace {
enum class AfterClose { EraseOwed, EraseUnanswered, Discon, EraseAcknowledged };
}
Q_DECLARE_METATYPE(AfterClose)

void tst_UploadLinkDrop::refusalNamesWhatTheStatusBarShows_data()
{
    QTest::addColumn<AfterClose>("after");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("told");
    // The processor has answered since: the next upload goes once the erase still owed is answered.
    QTest::newRow("erase acknowledgement still owed, the processor answering")
        << AfterClose::EraseOwed << QStringLiteral("Network has been connected")
        << QStringLiteral("Tips | Write Back Picture success!");
    QTest::newRow("erase unanswered") << AfterClose::EraseUnanswered << QStringLiteral("The processor does not answer")
                                      << QStringLiteral("Primit | The processor does not answer");
    QTest::newRow("Discon") << AfterClose::Discon << QStringLiteral("Communication disconnection")
                            << QStringLiteral("Primit | Communication disconnection");
    QTest::newRow("erase acknowledged") << AfterClose::EraseAcknowledged
                                        << QStringLiteral("Network has been connected")
                                        << QStringLiteral("Tips | Write Back Picture success!");
}

// The background dialog closed while the processor still erases, the erase left unanswered for
// the upload's wait; the dialog opened again, and Upload pressed: a refusal names what the status
// bar shows, and nothing is sent; while the status bar shows the link up (the processor answering
// again, its erase for the closed upload maybe still owed), the upload goes and ends whole.
void tst_UploadLinkDrop::refusalNamesWhatTheStatusBarShows()
{
    QFETCH(AfterClose, after);
    QFETCH(QString, status);
    QFETCH(QString, told);
    const bool refused = told.startsWith(QLatin1String("Primit"));
    QVERIFY(buildSynced(300));
    UploadResponder responder(*processor);
    responder.holdErases = true;
    watch.reset(new DialogWatch);
    QPointer<PictureUpload> closed;
    withUploadDialog(Picture, [&](QDialog *d) {
        closed = startWrite(d, Picture);
        QVERIFY(closed);
        QTRY_COMPARE(responder.erases, 1);
        d->close();
    });
    if (QTest::currentTestFailed())
        return;
    // The close waits for the erase; from now on its wait is short.
    QVERIFY(closed && closed->stopping());
    closed->setTimeout(300);
    QTRY_COMPARE(watch->count(QStringLiteral("The window was closed during the upload")), 1);
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    switch (after) {
    case AfterClose::EraseOwed: {
        // The processor answers a link check; the erase owed times no silence.
        LinkQuery::sendPastTheGate(QStringLiteral("<get,controlsys,sysstate,network>"));
        QTRY_COMPARE_WITH_TIMEOUT(state->text(), status, 5000);
        auto *answers = w->findChild<AnswerWatch *>();
        QCoreApplication::processEvents();
        QVERIFY(answers->isWatching() && !answers->isTiming() && !answers->isSilent());
        break;
    }
    case AfterClose::EraseUnanswered:
        break;
    case AfterClose::Discon:
        QVERIFY(takeLinkDown(LinkLoss::Discon));
        break;
    case AfterClose::EraseAcknowledged:
        QVERIFY(responder.release());
        QTRY_COMPARE(PictureUpload::owedByStopped(), 0);
        responder.holdErases = false;
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state->text(), status, 5000);
    reachedSinceCleared();
    processor->clear();
    watch->clear();

    QString shownAtThePress;
    withUploadDialog(Picture, [&](QDialog *d) {
        QVERIFY(startWrite(d, Picture));
        shownAtThePress = state->text();
        if (after == AfterClose::EraseOwed) {
            // This upload waits for the closed upload's erase acknowledgement, then erases.
            QCOMPARE(PictureUpload::running()->state(), PictureUpload::Waiting);
            QVERIFY(responder.release());
            QTRY_COMPARE(responder.erases, 2);
            QVERIFY(responder.release());
        }
        if (!refused)
            QTRY_VERIFY(!watch->messages.isEmpty());
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownAtThePress, status);
    QCOMPARE(watch->messages, QStringList{told});
    if (refused) {
        QVERIFY2_NOTHING_REACHED();
        QCOMPARE(responder.erases, 1);
    }
}

namespace {
// What the processor does with the command in flight when the upload's dialog is closed.
enum class InFlightAnswer { WithinTheWait, AfterTheWait, Never };
}
Q_DECLARE_METATYPE(InFlightAnswer)

void tst_UploadLinkDrop::closingTellsOneAccount_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<bool>("erase"); // the erase in flight, else packet 1
    QTest::addColumn<InFlightAnswer>("answer");
    const struct
    {
        const char *name;
        InFlightAnswer answer;
    } answers[] = {{"acknowledged within the wait", InFlightAnswer::WithinTheWait},
                   {"acknowledged after the wait", InFlightAnswer::AfterTheWait},
                   {"never acknowledged", InFlightAnswer::Never}};
    for (Sender sender : {Picture, Banner}) {
        for (const bool erase : {true, false}) {
            for (const auto &a : answers) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 %3")
                                             .arg(QLatin1String(sender == Picture ? "picture" : "banner"),
                                                  QLatin1String(erase ? "the erase" : "packet 1"),
                                                  QLatin1String(a.name))))
                    << sender << erase << a.answer;
            }
        }
    }
}

// The dialog closed while the processor erases tells what a close while it writes a packet
// tells: the dialog goes at once and no box stands over it; the box comes when the processor has
// answered the command in flight (the status bar showing the link up beside it) or when the
// upload's wait has run out (the status bar saying the processor does not answer, as the box
// opens); a late answer shows the link up again; nothing of the upload leaves after the close.
void tst_UploadLinkDrop::closingTellsOneAccount()
{
    QFETCH(Sender, sender);
    QFETCH(bool, erase);
    QFETCH(InFlightAnswer, answer);
    // The silence watch's bound is not what judges the command.
    QVERIFY(buildSynced(LinkedWindow::kPatientCheckMs));
    UploadResponder responder(*processor);
    if (erase)
        responder.holdErases = true;
    else
        responder.holdAtPacket = 1;
    watch.reset(new DialogWatch);
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    StatusAtBoxes status(state);
    const QString connected = QStringLiteral("Network has been connected");
    const QString silent = QStringLiteral("The processor does not answer");
    QPointer<PictureUpload> upload;
    int count = 0;
    withUploadDialog(sender, [&](QDialog *d) {
        upload = startWrite(d, sender);
        QVERIFY(upload);
        count = upload->packetCount();
        if (erase)
            QTRY_COMPARE(responder.erases, 1);
        else
            QTRY_COMPARE(responder.packets, 2);
        QCOMPARE(responder.heldCount(), 1);
        d->close();
        QCoreApplication::processEvents();
        QVERIFY(!d->isVisible());
        QCOMPARE(watch->messages, QStringList{});
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(upload && upload->stopping());
    QCOMPARE(state->text(), connected);
    if (answer == InFlightAnswer::WithinTheWait)
        QVERIFY(responder.release());
    else
        upload->setTimeout(300);
    QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 10000));
    const int firstUnwritten = erase ? 1 : answer == InFlightAnswer::WithinTheWait ? 3 : 2;
    QCOMPARE(watch->messages,
             QStringList{QStringLiteral("Tips | The window was closed during the upload: packets %1 to %2 of %2 were "
                                        "not written.")
                             .arg(firstUnwritten)
                             .arg(count)});
    const bool answered = answer == InFlightAnswer::WithinTheWait;
    QCOMPARE(status.seen, QStringList{answered ? connected : silent});
    QCOMPARE(state->text(), answered ? connected : silent);
    QCOMPARE(LinkReach::linkDown(), !answered);
    if (answer == InFlightAnswer::AfterTheWait) {
        QVERIFY(responder.release());
        QTRY_COMPARE(PictureUpload::owedByStopped(), 0);
        QTRY_COMPARE(state->text(), connected);
        QVERIFY(!LinkReach::linkDown());
    }
    QCOMPARE(PictureUpload::running(), nullptr);
    processor->clear();
    QVERIFY2_NOTHING_REACHED();
    QCOMPARE(responder.packets, erase ? 0 : 2);
    QCOMPARE(watch->messages.size(), 1);
}

void tst_UploadLinkDrop::refusalStandsOverTheLaunchedDialog_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::newRow("picture") << Picture;
    QTest::newRow("banner") << Banner;
}

// Upload pressed again in the dialog the main window runs modally: the refusal shows over it at
// once, and the success follows when the upload ends.
void tst_UploadLinkDrop::refusalStandsOverTheLaunchedDialog()
{
    QFETCH(Sender, sender);
    QVERIFY(buildSynced());
    UploadResponder responder(*processor);
    responder.holdAtPacket = 1;
    watch.reset(new DialogWatch);
    const QString refusal = QStringLiteral("Tips | An upload is under way: wait until it ends.");
    const QString success = sender == Picture ? QStringLiteral("Tips | Write Back Picture success!")
                                              : QStringLiteral("Tips | Write Banner success!");
    withUploadDialog(sender, [&](QDialog *d) {
        QVERIFY(QApplication::activeModalWidget() == d);
        QVERIFY(startWrite(d, sender));
        QTRY_COMPARE(responder.packets, 2);
        d->findChild<QPushButton *>(QLatin1String(sender == Picture ? "btnBackpicFlash" : "btnWrite"))->click();
        QTRY_COMPARE(watch->messages, QStringList{refusal});
        QVERIFY(responder.release());
        QTRY_COMPARE(watch->count(success), 1);
    });
    QCOMPARE(watch->messages, (QStringList{refusal, success}));
}

namespace {
// When the processor acknowledges the erase, against the silence watch's bound and the upload's
// own wait (4 s and 10 s in the program).
enum class EraseAck {
    WithinTheSilenceBound,     // 3 s
    PastTheSilenceBound,       // 4.5 s
    PastItTwiceQueryUnread,    // 8 s, a query sent meanwhile read only after the erase
    PastTheUploadsWait,        // after 10 s
};
} // namespace
Q_DECLARE_METATYPE(EraseAck)

void tst_UploadLinkDrop::eraseAcknowledgedLate_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<EraseAck>("when");
    const struct
    {
        const char *name;
        EraseAck when;
    } moments[] = {{"3 s: within the silence bound", EraseAck::WithinTheSilenceBound},
                   {"4.5 s: past the silence bound", EraseAck::PastTheSilenceBound},
                   {"8 s: past it twice, a query unread meanwhile", EraseAck::PastItTwiceQueryUnread},
                   {"after the upload's wait", EraseAck::PastTheUploadsWait}};
    for (Sender sender : {Picture, Banner}) {
        for (const auto &m : moments) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2")
                                         .arg(QLatin1String(sender == Picture ? "picture" : "banner"),
                                              QLatin1String(m.name))))
                << sender << m.when;
        }
    }
}

// The processor acknowledges the erase late. Within the upload's own wait nothing says it does
// not answer (the silence watch times nothing, past its bound too), the dialog says it erases, and
// the upload ends whole; the status bar shows the link up beside the success. Past that wait, the
// status bar says the processor does not answer as the box says it did not, nothing more is sent,
// and the late acknowledgement ends the silence. The moments are facts: the acknowledgement is held
// until the bound it is to pass has run out.
void tst_UploadLinkDrop::eraseAcknowledgedLate()
{
    QFETCH(Sender, sender);
    QFETCH(EraseAck, when);
    const bool pastSilence = when == EraseAck::PastTheSilenceBound || when == EraseAck::PastItTwiceQueryUnread;
    const bool pastWait = when == EraseAck::PastTheUploadsWait;
    // A silence bound that runs out during the erase where the row passes it; else one no
    // machine reaches, so that only the upload's wait can judge.
    const int silenceMs = pastSilence ? 100 : LinkedWindow::kPatientCheckMs;
    QVERIFY(buildSynced(silenceMs));
    UploadResponder responder(*processor);
    responder.holdErases = true;
    watch.reset(new DialogWatch);
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    auto *answers = w->findChild<AnswerWatch *>();
    QVERIFY(answers && answers->isWatching());
    StatusAtBoxes status(state);
    const QString connected = QStringLiteral("Network has been connected");
    const QString silent = QStringLiteral("The processor does not answer");
    const QString success = sender == Picture ? QStringLiteral("Tips | Write Back Picture success!")
                                              : QStringLiteral("Tips | Write Banner success!");
    const QString query = QStringLiteral("<get,controlsys,sysstate,network>");
    int count = 0;
    withUploadDialog(sender, [&](QDialog *d) {
        auto *bar = d->findChild<QProgressBar *>(QLatin1String(sender == Picture ? "prgBackpicBar" : "prgFontBar"));
        QVERIFY(bar);
        // Patient: the erase is held as long as the row needs.
        PictureUpload *upload = startWrite(d, sender, LinkedWindow::kPatientCheckMs);
        QVERIFY(upload);
        count = upload->packetCount();
        QTRY_COMPARE(responder.erases, 1);
        QCOMPARE(responder.heldCount(), 1);
        // From the erase on: a watch that timed the erase, or the query left unread during it,
        // is seen timing at the next event, whatever the time.
        WatchSampler sampler(answers);
        if (when == EraseAck::PastItTwiceQueryUnread) {
            // The processor reads nothing more until it has erased: a query sent now stays unanswered.
            device->setBehaviour(FakeDevice::Stopped);
            Commandlayer::UI_SendCmdToService(query);
            QTRY_VERIFY(processor->payloadTexts().contains(query));
        }
        if (pastSilence) {
            // Time itself: the silence bound runs out (twice) while the processor erases. What
            // proves the watch judged nothing is the sampler, not this span.
            QTest::qWait(silenceMs * (when == EraseAck::PastItTwiceQueryUnread ? 2 : 1) + 50);
        }
        if (pastWait) {
            // From now on the upload's wait is short.
            upload->setTimeout(300);
            QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 10000));
            QCOMPARE(upload->state(), PictureUpload::Unanswered);
            QVERIFY(!bar->isTextVisible());
            // Late: it pays what the stopped upload owed, and answers.
            QCOMPARE(PictureUpload::owedByStopped(), 1);
            QVERIFY(responder.release());
            QTRY_COMPARE(PictureUpload::owedByStopped(), 0);
            QTRY_COMPARE(state->text(), connected);
            return;
        }
        // Within the upload's wait: nothing can say the processor does not answer, and the
        // dialog says what it does.
        QCoreApplication::processEvents();
        QVERIFY(sampler.sampled > 0);
        QVERIFY(!sampler.timed);
        QVERIFY(!sampler.silent);
        QVERIFY(!answers->isTiming());
        QVERIFY(!answers->isSilent());
        QCOMPARE(state->text(), connected);
        QCOMPARE(upload->state(), PictureUpload::Erasing);
        QVERIFY(watch->messages.isEmpty());
        QVERIFY(bar->isTextVisible());
        QCOMPARE(bar->text(), QStringLiteral("The processor is erasing..."));
        QVERIFY(responder.release());
        if (when == EraseAck::PastItTwiceQueryUnread)
            device->resume();
        QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 20000));
        QCOMPARE(upload->state(), PictureUpload::Done);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->value(), 100);
    });
    if (QTest::currentTestFailed())
        return;
    if (pastWait) {
        QCOMPARE(watch->messages,
                 QStringList{QStringLiteral("Tips | The device did not answer the upload: packets 1 to %1 of %1 were not written.")
                                 .arg(count)});
        QCOMPARE(status.seen, QStringList{silent});
        // Nothing of the upload went after its end, the late acknowledgement's packet included:
        // a query sent the link's own way since has arrived alone.
        LinkQuery::sendPastTheGate(kMarker);
        QTRY_VERIFY(processor->payloadTexts().contains(kMarker));
        QCOMPARE(responder.packets, 0);
        QCOMPARE(responder.bulkBytes, 0);
    } else {
        QCOMPARE(watch->messages, QStringList{success});
        QCOMPARE(status.seen, QStringList{connected});
        QCOMPARE(responder.packets, count);
    }
    QCOMPARE(responder.erases, 1);
}

namespace {
// When the acknowledgement of the failed upload's erase comes.
enum class OldAck {
    Never,              // lost on the way
    BeforeTheNewErase,  // while the next upload waits for it
    DuringTheNewErase,  // after the next upload's erase reached the processor
};
} // namespace
Q_DECLARE_METATYPE(OldAck)

void tst_UploadLinkDrop::uploadAfterAnUnansweredErase_data()
{
    QTest::addColumn<Sender>("first");
    QTest::addColumn<Sender>("second");
    // Tenths of the owed wait gone at the second press (the wait runs out); 0: the wait lasts
    // until the old acknowledgement came.
    QTest::addColumn<int>("later");
    QTest::addColumn<OldAck>("oldAck");
    const struct
    {
        const char *name;
        OldAck when;
    } acks[] = {{"old acknowledgement lost", OldAck::Never},
                {"old acknowledgement during the new erase", OldAck::DuringTheNewErase}};
    const auto name = [](Sender s) { return QLatin1String(s == Picture ? "picture" : "banner"); };
    for (Sender first : {Picture, Banner}) {
        for (Sender second : {Picture, Banner}) {
            for (const int later : {2, 5, 9}) {
                for (const auto &a : acks) {
                    QTest::newRow(qPrintable(QStringLiteral("%1 then %2, %3 s later, %4")
                                                 .arg(name(first), name(second))
                                                 .arg(later)
                                                 .arg(QLatin1String(a.name))))
                        << first << second << later << a.when;
                }
            }
            // The old acknowledgement comes while the upload waits, however long it takes.
            QTest::newRow(qPrintable(QStringLiteral("%1 then %2, old acknowledgement before the new erase")
                                         .arg(name(first), name(second))))
                << first << second << 0 << OldAck::BeforeTheNewErase;
        }
    }
}

// An upload whose erase the processor never acknowledged has failed; the operator uploads again
// (in the same dialog or the other) while that acknowledgement is still owed, and the processor
// now answers each erase after a while. The old acknowledgement is lost, or comes while the new
// upload waits, or comes once the new erase reached the processor, given up by then at one of
// three moments of the owed wait (the program's 10 s in tenths; the processor answers in order:
// the new erase's follows). Every case ends with the picture whole at the processor, each packet written once
// after the last erase, and the success box; nothing says the processor did not answer; while the
// upload waits, its bar says for what. The old acknowledgement taken for the new erase's is
// contradicted by the new one's: that upload says the picture may be incomplete, never a success,
// and Upload pressed again ends whole.
void tst_UploadLinkDrop::uploadAfterAnUnansweredErase()
{
    QFETCH(Sender, first);
    QFETCH(Sender, second);
    QFETCH(int, later);
    QFETCH(OldAck, oldAck);
    const int tenthMs = 100;
    QVERIFY(buildSynced(LinkedWindow::kPatientCheckMs));
    UploadResponder responder(*processor);
    if (oldAck == OldAck::Never)
        responder.loseErases = 1;
    else
        responder.holdErases = true;
    // Until the second press nothing gives the owed acknowledgement up.
    PictureUpload::setOwedWait(LinkedWindow::kPatientCheckMs);
    watch.reset(new DialogWatch);
    withUploadDialog(first, [&](QDialog *d) {
        PictureUpload *upload = startWrite(d, first, 300);
        QVERIFY(upload);
        QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 10000));
        QCOMPARE(watch->messages,
                 QStringList{QStringLiteral("Tips | The device did not answer the upload: packets 1 to %1 of %1 were "
                                            "not written.")
                                 .arg(upload->packetCount())});
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    QCOMPARE(responder.erases, 1);
    // The processor answers the link's check: the status bar shows it answering again.
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    LinkQuery::sendPastTheGate(QStringLiteral("<get,controlsys,sysstate,network>"));
    QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Network has been connected"), 5000);
    watch->clear();
    responder.holdErases = false;
    responder.eraseDelayMs = 3 * tenthMs;

    const QString success = second == Picture ? QStringLiteral("Tips | Write Back Picture success!")
                                              : QStringLiteral("Tips | Write Banner success!");
    int count = 0;
    withUploadDialog(second, [&](QDialog *d) {
        auto *bar = d->findChild<QProgressBar *>(QLatin1String(second == Picture ? "prgBackpicBar" : "prgFontBar"));
        QVERIFY(bar);
        // The owed wait has this long to run.
        if (later > 0)
            PictureUpload::setOwedWait((10 - later) * tenthMs);
        PictureUpload *upload = startWrite(d, second, 5000);
        QVERIFY(upload);
        count = upload->packetCount();
        // Its own erase acknowledgement could not be told from the owed one: it waits, saying so.
        QCOMPARE(upload->state(), PictureUpload::Waiting);
        QVERIFY(bar->isTextVisible());
        QCOMPARE(bar->text(), QStringLiteral("Awaiting the last erase's answer..."));
        // Whole in the bar.
        QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->text()) <= bar->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(bar->fontMetrics().horizontalAdvance(bar->text())).arg(bar->contentsRect().width())));
        if (oldAck == OldAck::BeforeTheNewErase)
            QVERIFY(responder.release());
        QTRY_COMPARE(responder.erases, 2);
        if (oldAck == OldAck::DuringTheNewErase) {
            // In order: the new erase's answer waits behind the old one.
            QCOMPARE(responder.erasesDone, 0);
            QVERIFY(responder.release());
        }
        QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 20000));
    });
    if (QTest::currentTestFailed())
        return;
    int erases = 2;
    if (oldAck == OldAck::DuringTheNewErase) {
        QCOMPARE(watch->messages, QStringList{QStringLiteral("Tips | ") + kSecondErase});
        // Packet 0 went on the old acknowledgement; nothing after the new one.
        QCOMPARE(responder.packets, 1);
        QCOMPARE(responder.erases, 2);
        watch->clear();
        withUploadDialog(second, [&](QDialog *d) {
            QVERIFY(startWrite(d, second, 5000));
            QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 20000));
        });
        if (QTest::currentTestFailed())
            return;
        erases = 3;
    }
    QCOMPARE(watch->messages, QStringList{success});
    QCOMPARE(responder.erases, erases);
    QCOMPARE(responder.erasesDone, erases);
    QVERIFY2(responder.holdsWhole(count), qPrintable(QStringLiteral("%1 packets of %2 written, %3")
                                                         .arg(responder.written.size())
                                                         .arg(count)
                                                         .arg(QLatin1String(responder.lastMarked ? "the last marked"
                                                                                                 : "no end mark"))));
    QCOMPARE(PictureUpload::owedByStopped(), 0);
}

void tst_UploadLinkDrop::disconnectWhileAPacketWaitsToLeave_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::newRow("picture") << Picture;
    QTest::newRow("banner") << Banner;
}

// The processor says the link is down while packet 1's bytes and its text wait to leave (the
// link paced so that they wait behind packet 0's text): the link drops them, so nothing can
// answer packet 1. The upload ends as the status bar shows the link down and the box says so
// beside it, packet 1 among the packets not written; once the link is up again, Upload goes and
// ends whole, the status bar showing the link up beside the success.
void tst_UploadLinkDrop::disconnectWhileAPacketWaitsToLeave()
{
    QFETCH(Sender, sender);
    QVERIFY(buildSynced(LinkedWindow::kPatientCheckMs));
    UploadResponder responder(*processor);
    watch.reset(new DialogWatch);
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    StatusAtBoxes status(state);
    const QString connected = QStringLiteral("Network has been connected");
    const QString down = QStringLiteral("Communication disconnection");
    // A pacing no wait of the test reaches, taken by the link loop at a switch.
    const NetworkInfo paced = Commandlayer::getNetworkInfo();
    NetworkInfo held = paced;
    held.interval = FactWait::bound(3000);
    Commandlayer::sendNetworkInfo(held);
    processor->clear();
    Commandlayer::setLinkState(LinkNetwork);
    QTRY_VERIFY(processor->payloadTexts().contains(QStringLiteral("<get,controlsys,sysstate,network>")));
    QTRY_COMPARE(state->text(), connected);
    const quint64 notSent = LinkReach::notSent();
    int count = 0;
    int unsent = 0;
    withUploadDialog(sender, [&](QDialog *d) {
        QObject scope;
        PictureUpload *upload = startWrite(d, sender);
        QVERIFY(upload);
        count = upload->packetCount();
        // As packet 1 is handed to the link.
        connect(upload, &PictureUpload::packetSent, &scope, [this](int index) {
            if (index == 1)
                processor->reply("<linkstate,disconnect>");
        });
        QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 60000));
        // The upload has taken the drop in.
        QCoreApplication::processEvents();
        unsent = int(LinkReach::notSent() - notSent);
        if (unsent == 0) {
            // A machine slow enough to send packet 1 before the word came: the processor's
            // answer to it counts it written.
            QVERIFY(QTest::qWaitFor([&] { return !upload->underWay(); }, 10000));
            return;
        }
        // Nothing can answer packet 1: told at once.
        QVERIFY(!upload->underWay());
        QCOMPARE(upload->state(), PictureUpload::LinkLost);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(count > 2);
    const int firstUnwritten = unsent == 0 ? 3 : 2;
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Tips | Communication disconnection: packets %1 to %2 of %2 "
                                                         "were not written.")
                                              .arg(firstUnwritten)
                                              .arg(count)});
    QCOMPARE(status.seen, QStringList{down});
    QCOMPARE(PictureUpload::running(), nullptr);
    QCOMPARE(PictureUpload::owedByStopped(), 0);

    // The link back, paced as before: Upload goes at once and ends whole.
    Commandlayer::sendNetworkInfo(paced);
    finished = 0;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(state->text(), connected);
    takePacketUploads();
    watch->clear();
    status.seen.clear();
    const QString success = sender == Picture ? QStringLiteral("Tips | Write Back Picture success!")
                                              : QStringLiteral("Tips | Write Banner success!");
    withUploadDialog(sender, [&](QDialog *d) {
        PictureUpload *upload = startWrite(d, sender);
        QVERIFY(upload);
        QCOMPARE(upload->state(), PictureUpload::Erasing);
        QVERIFY(QTest::qWaitFor([&] { return !watch->messages.isEmpty(); }, 20000));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watch->messages, QStringList{success});
    QCOMPARE(status.seen, QStringList{connected});
    QVERIFY(responder.holdsWhole(count));
}

void tst_UploadLinkDrop::uploadDuringAWallCountRebuild_data()
{
    QTest::addColumn<Sender>("sender");
    QTest::newRow("picture") << Picture;
    QTest::newRow("banner") << Banner;
}

// The dialog is open on VideoWall 2 when the processor's new wall count (one wall) rebuilds the
// walls: Upload says why it cannot act, beside a status bar that shows the link up, and sends
// nothing; once the processor counts two walls again, Upload goes.
void tst_UploadLinkDrop::uploadDuringAWallCountRebuild()
{
    QFETCH(Sender, sender);
    QVERIFY(buildSynced(LinkedWindow::kPatientCheckMs));
    QVERIFY(Globals::spliceNumber >= 2);
    WallInfo wall = Globals::getWallInfo(1);
    wall.boardGeneration = 2;
    wall.bannerInfo = Globals::getWallInfo(0).bannerInfo;
    Globals::setWallInfo(wall, 1);
    UploadResponder responder(*processor);
    watch.reset(new DialogWatch);
    auto *state = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    StatusAtBoxes status(state);
    const QString connected = QStringLiteral("Network has been connected");
    allRights();
    std::unique_ptr<QDialog> d;
    if (sender == Picture) {
        auto *picture = new CFGBackPicture;
        picture->setScreenWall(1);
        d.reset(picture);
    } else {
        auto *banner = new CFGBannerConfig;
        banner->setScreenWall(1);
        d.reset(banner);
    }
    d->show();
    // The walls as the processor's count of one wall rebuilds them.
    Replies::globalsStore().rebuildWalls(1, 0, false, false);
    QCOMPARE(Globals::spliceNumber, 1);
    PictureUpload *upload = startWrite(d.get(), sender);
    QVERIFY(upload);
    QCOMPARE(watch->messages,
             QStringList{QStringLiteral("Primit | VideoWall 2 was not among the processor's walls (wall count then: "
                                        "1): nothing was sent.")});
    QCOMPARE(upload->state(), PictureUpload::Idle);
    QCOMPARE(responder.erases, 0);
    // Two walls again: the press acts.
    Replies::globalsStore().rebuildWalls(2, 0, false, false);
    watch->clear();
    QVERIFY(startWrite(d.get(), sender));
    QTRY_COMPARE(responder.erases, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!watch->messages.isEmpty(), 10000);
    QCOMPARE(status.seen, (QStringList{connected, connected}));
    QCOMPARE(watch->messages, QStringList{sender == Picture ? QStringLiteral("Tips | Write Back Picture success!")
                                                            : QStringLiteral("Tips | Write Banner success!")});
}

// The EDID dialog is open (modal, as the main window runs it) when the link comes back and a read
// opens its wait box. Write pressed on the dialog then is not swallowed: the frames reach the
// processor and the dialog tells so, beside the wait box that still stands over the main window.
void tst_UploadLinkDrop::pressMeetsTheWaitBox()
{
    QVERIFY(buildSynced());
    CFGconfigEDID dialog;
    dialog.setInputInfoInit(0);
    QStringList notices;
    dialog.setNotice([&notices](const QString &, const QString &t) { notices << t; });
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(takeLinkDown(LinkLoss::Discon));
    // The link comes back; the read it starts waits for the processor.
    device->holdAnswersFrom("<webget,webscreennum", 1);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(HeldWallRead::waitBox() && HeldWallRead::waitBox()->isVisible(), 20000);
    QTRY_VERIFY(device->heldFrames() > 0);
    processor->clear();
    watch.reset(new DialogWatch);
    // The operator's press on the dialog's window, as the window system hands it over.
    auto *write = dialog.findChild<QPushButton *>(QStringLiteral("pbtOK"));
    QVERIFY(write);
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      write->mapTo(&dialog, write->rect().center()));
    // Either the frames leave and the dialog says they did, or a box says why not: never nothing.
    QVERIFY(QTest::qWaitFor([&] { return !notices.isEmpty() || !watch->messages.isEmpty(); }, 10000));
    QCOMPARE(watch->messages, QStringList{});
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(QLatin1String("EDID Write successfully!")), qPrintable(notices.first()));
    // The board frames went out raw, not as text commands.
    int frames = 0;
    for (const QByteArray &payload : processor->payloads())
        frames += payload.startsWith('<') ? 0 : 1;
    QVERIFY(frames > 0);
    QVERIFY(HeldWallRead::waitBox() && HeldWallRead::waitBox()->isVisible());
    device->releaseAnswers();
}

QTEST_MAIN(tst_UploadLinkDrop)
#include "tst_uploadlinkdrop.moc"
