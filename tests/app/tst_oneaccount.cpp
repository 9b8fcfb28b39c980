#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/support/uploadresponder.h"
#include "app/answerwatch.h"
#include "overlay/cfgbackpicture.h"
#include "overlay/pictureupload.h"
#include "widgets/yzkwaiting.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>

// One account of the link: at the moment a box tells the operator something of the processor,
// the status bar and the controls' gate say the same; a processor that answers, however slowly,
// is never shown silent, and a press of a wall reads it once. A read's wait box says which wall
// it reads and how far it is.
class tst_OneAccount : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Moment {
        ReadMeetsSilence,
        ReadMeetsSilenceWithReports,
        UploadMeetsSilence,
        UploadMeetsSilenceWithReports,
        // The upload's own wait ends before the watch's time (a long erase is not the watch's).
        UploadWaitEndsFirst,
        // The processor never acknowledges the erase; it answers the link's queries meanwhile.
        EraseUnanswered,
        EraseUnansweredProcessorSilent,
        SlowProcessorAfterADroppedRead,
    };
    Q_ENUM(Moment)
    // Where a wall press meets the processor's silence.
    enum PressMoment {
        PressDuringSilence,
        SilenceAtReadStart,
        SilenceMidRead,
        // The press's read failed on the silence; then, still silent, a dialog closes and asks
        // for its read.
        DialogClosedInTheSilence,
    };
    Q_ENUM(PressMoment)
    // How the link goes down and comes back.
    enum LinkLoss {
        ProcessorSaysDownMidRead,
        ProcessorSaysDownIdle,
        // Discon while the processor still sends the read's last answers, then LAN.
        DisconMidRead,
        // The same, and the link check's own answer is lost on the way.
        DisconMidReadCheckLost,
        DisconIdle,
    };
    Q_ENUM(LinkLoss)
    // What the operator does during the read the link's return starts.
    enum DuringNewRead { NothingMore, WallPressed, DialogClosed };
    Q_ENUM(DuringNewRead)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void statusBarTellsWhatTheBoxesTell_data();
    void statusBarTellsWhatTheBoxesTell();
    void waitBoxSaysWhatIsReadAndHowFar();
    void accountFollowsTheProcessorAfterAFailedRead_data();
    void accountFollowsTheProcessorAfterAFailedRead();
    void lateLinkAnswerAndTheFailureNotice_data();
    void lateLinkAnswerAndTheFailureNotice();
    void closedWaitBoxStaysClosedForItsRead();
    void wallPressMeetsSilence_data();
    void wallPressMeetsSilence();
    void boxesAndBarThroughALinkLoss_data();
    void boxesAndBarThroughALinkLoss();

private:
    QLabel *statusBar() const { return w->findChild<QLabel *>(QStringLiteral("labelstate")); }
    // The processor reports its temperature every 100 ms from now on, as it does on its own.
    void startReports();
    // Linked to the processor, wall 0 read; a picture upload of wall 0 goes in packets.
    bool buildRead();
    // Opens the background picture dialog, loads a picture and presses Upload; `during` runs
    // while the dialog is open, with the upload.
    void uploadInTheDialog(const std::function<void(PictureUpload *)> &during);

    std::unique_ptr<QTimer> reports;
    int reported = 0;
    QTemporaryDir files;
};

Q_DECLARE_METATYPE(tst_OneAccount::Moment)
Q_DECLARE_METATYPE(tst_OneAccount::PressMoment)
Q_DECLARE_METATYPE(tst_OneAccount::LinkLoss)
Q_DECLARE_METATYPE(tst_OneAccount::DuringNewRead)

namespace {

const QString kSilent = QStringLiteral("The processor does not answer");
const QString kConnected = QStringLiteral("Network has been connected");
const QString kRefusal = QStringLiteral("Primit | The processor does not answer");
const QString kDisconnected = QStringLiteral("Communication disconnection");
const QString kLinkFailed = QStringLiteral("Connection Failed!!!");

// The notice that the link check failed, while it stands.
YZK_MsgBox *linkFailedNotice()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<YZK_MsgBox *>(top);
        const QLabel *message = box ? box->findChild<QLabel *>(QStringLiteral("lblMessage")) : nullptr;
        if (box && box->isVisible() && message && message->text() == kLinkFailed)
            return box;
    }
    return nullptr;
}

// What the status bar and the gate say at each box of the program, as it comes up.
class BoxMoments : public QObject
{
public:
    explicit BoxMoments(QLabel *status) : status(status) { qApp->installEventFilter(this); }
    ~BoxMoments() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<YZK_MsgBox *>(watched))
            hidden << Seen{QString(), status->text(), LinkReach::linkDown()};
        if (event->type() == QEvent::Show && qobject_cast<YZK_MsgBox *>(watched)) {
            QStringList texts;
            for (const QLabel *label : static_cast<QWidget *>(watched)->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    texts.append(label->text());
            }
            seen << Seen{texts.join(QLatin1String(" | ")), status->text(), LinkReach::linkDown()};
        }
        return false;
    }

    struct Seen
    {
        QString box;
        QString status;
        bool refused;
    };
    // The moments of the boxes whose text holds `fragment`.
    QList<Seen> of(const QString &fragment) const
    {
        QList<Seen> found;
        for (const Seen &s : seen) {
            if (s.box.contains(fragment))
                found << s;
        }
        return found;
    }

    QLabel *status;
    QList<Seen> seen;
    // The status bar and the gate as each box went.
    QList<Seen> hidden;
};

// The status bar against what the upload and the boxes say, at every event the program handles:
// each moment it contradicts them is kept. The processor is not said silent while its upload is
// said to go on (erasing or writing). A box telling in the past that the processor did not answer
// comes up while the status bar says it is silent (each box is answered once seen); it stays true
// when the processor answers again while it stands, so it is judged as it comes up, not after.
class AccountSampler : public QObject
{
public:
    explicit AccountSampler(QLabel *status) : status(status) { qApp->installEventFilter(this); }
    ~AccountSampler() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *) override
    {
        ++sampled;
        const bool silent = status->text() == kSilent;
        const PictureUpload *upload = PictureUpload::running();
        if (silent && upload)
            note(QStringLiteral("silent while the upload goes on, state %1").arg(upload->state()));
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<YZK_MsgBox *>(top);
            const QLabel *message = box && box->isVisible() ? box->findChild<QLabel *>(QStringLiteral("lblMessage"))
                                                           : nullptr;
            if (!message || !message->text().contains(QLatin1String("did not answer")))
                continue;
            // The event that shows a box is the first this filter sees it standing in.
            const Judged seen{box, message->text()};
            if (std::any_of(judged.cbegin(), judged.cend(), [&](const Judged &j) { return j == seen; }))
                continue;
            judged << seen;
            ++pastBoxes;
            if (!silent)
                note(QStringLiteral("\"%1\" came up while the status bar says \"%2\"").arg(message->text(), status->text()));
        }
        return false;
    }

    QLabel *status;
    int sampled = 0;
    // Boxes telling that the processor did not answer, judged as they came up.
    int pastBoxes = 0;
    QStringList contradictions;

private:
    struct Judged
    {
        QPointer<YZK_MsgBox> box;
        QString text;
        bool operator==(const Judged &o) const { return box && box == o.box && text == o.text; }
    };
    void note(const QString &moment)
    {
        if (contradictions.isEmpty() || contradictions.last() != moment)
            contradictions << moment;
    }
    QList<Judged> judged;
};

// The status bar against every box standing, at each turn of the program's event loop (between
// the events it handles, never inside one) and at each command that reaches the processor: a box
// that says the link is down or failed now stands only beside a bar that shows it down or silent.
// Once `armed` says the processor answers on a link it has not said is down, the bar shows the
// link up.
class LinkSampler : public QObject
{
public:
    LinkSampler(QLabel *status, FakeDevice *device, std::function<bool()> armed)
        : status(status), armed(std::move(armed))
    {
        QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
        connect(loop, &QAbstractEventDispatcher::awake, this, [this] { sample(); });
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { sample(); });
        connect(device, &FakeDevice::commandArrived, this, [this] { sample(); });
    }

    void sample()
    {
        ++sampled;
        const QString bar = status->text();
        const bool down = bar == kDisconnected || bar == kSilent;
        QStringList wrong;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<YZK_MsgBox *>(top);
            const QLabel *message = box && box->isVisible() ? box->findChild<QLabel *>(QStringLiteral("lblMessage"))
                                                           : nullptr;
            if (!message)
                continue;
            const QString text = message->text();
            const bool saysDown = text.contains(kDisconnected) || text.contains(kLinkFailed)
                                  || (text.contains(kSilent) && bar != kSilent);
            if (saysDown && !down)
                wrong << QStringLiteral("\"%1\" beside \"%2\"").arg(text, bar);
        }
        if (armed()) {
            ++armedSamples;
            if (bar != kConnected)
                wrong << QStringLiteral("the processor answers, the bar says \"%1\"").arg(bar);
        }
        for (const QString &moment : qAsConst(wrong)) {
            if (!contradictions.contains(moment))
                contradictions << moment;
        }
    }

    QLabel *status;
    std::function<bool()> armed;
    int sampled = 0;
    int armedSamples = 0;
    QStringList contradictions;
};

} // namespace

void tst_OneAccount::init()
{
    QVERIFY(startTwoWalls());
    reported = 0;
}

void tst_OneAccount::cleanup()
{
    reports.reset();
    QVERIFY(tearDownChecked());
    PictureUpload::forgetOwed();
}

void tst_OneAccount::startReports()
{
    reports.reset(new QTimer);
    QObject::connect(reports.get(), &QTimer::timeout, [this] {
        processor->reply(QStringLiteral("<temperature,0,%1>").arg(300 + (++reported % 200)).toLatin1());
    });
    reports->start(100);
}

bool tst_OneAccount::buildRead()
{
    if (!buildSuperWindow())
        return false;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    if (!waitForSyncEnd() || !Globals::isWallRead(0))
        return false;
    WallInfo wall = Globals::getWallInfo(0);
    wall.boardGeneration = 2;
    Globals::setWallInfo(wall, 0);
    return true;
}

void tst_OneAccount::uploadInTheDialog(const std::function<void(PictureUpload *)> &during)
{
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        ran = true;
        d->show();
        auto *picture = qobject_cast<CFGBackPicture *>(d);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString path = files.filePath(QStringLiteral("picture.png"));
        if (picture && image.save(path) && picture->loadPicture(path)) {
            d->findChild<QPushButton *>(QStringLiteral("btnBackpicFlash"))->click();
            during(picture->upload());
        } else {
            QTest::qFail("no picture in the dialog", __FILE__, __LINE__);
        }
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(QStringLiteral("btnBackPicture"))->click();
    w->launcherRun = nullptr;
    QVERIFY(ran);
}

void tst_OneAccount::statusBarTellsWhatTheBoxesTell_data()
{
    QTest::addColumn<Moment>("moment");
    // The box told at the moment ("" for none), and what the status bar says then and after it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    // The processor answers (its held acknowledgement comes) while the box still stands.
    QTest::addColumn<bool>("answeredUnderTheBox");
    const QString readFailed = QStringLiteral("Sync Data Failed!!!");
    const QString uploadFailed = QStringLiteral("The device did not answer the upload");
    QTest::newRow("a read meets silence") << ReadMeetsSilence << readFailed << kSilent << false;
    QTest::newRow("a read meets silence, the processor reporting") << ReadMeetsSilenceWithReports << readFailed
                                                                   << kSilent << false;
    QTest::newRow("an upload meets silence") << UploadMeetsSilence << uploadFailed << kSilent << false;
    QTest::newRow("an upload meets silence, the processor reporting") << UploadMeetsSilenceWithReports
                                                                      << uploadFailed << kSilent << false;
    QTest::newRow("an upload's own wait ends first") << UploadWaitEndsFirst << uploadFailed << kSilent << false;
    QTest::newRow("an erase never acknowledged") << EraseUnanswered << uploadFailed << kSilent << false;
    QTest::newRow("an erase never acknowledged, the processor silent") << EraseUnansweredProcessorSilent
                                                                       << uploadFailed << kSilent << false;
    QTest::newRow("a slow processor after a read dropped by a wall press") << SlowProcessorAfterADroppedRead
                                                                           << QString() << kConnected << false;
    // A late acknowledgement ends the silence while the failure's box stands: the box tells what
    // happened, the status bar what is now.
    QTest::newRow("an upload meets silence, answered under its box") << UploadMeetsSilence << uploadFailed
                                                                     << kConnected << true;
    QTest::newRow("an upload's own wait ends first, answered under its box") << UploadWaitEndsFirst << uploadFailed
                                                                             << kConnected << true;
    QTest::newRow("an erase never acknowledged, acknowledged under its box") << EraseUnanswered << uploadFailed
                                                                             << kConnected << true;
}

// Each moment the operator meets: the box that tells it and the status bar at that moment say
// the same, so does a control pressed then (refused with the status bar's words, or acting); when
// the processor answers again, all of it goes back to the link's look.
void tst_OneAccount::statusBarTellsWhatTheBoxesTell()
{
    QFETCH(Moment, moment);
    QFETCH(QString, box);
    QFETCH(QString, status);
    QFETCH(bool, answeredUnderTheBox);
    const bool reporting = moment == ReadMeetsSilenceWithReports || moment == UploadMeetsSilenceWithReports;
    // Each box answered as the operator would, once it has been seen.
    MsgBoxAnswerer answerer;
    // A read waits 1 s of silence; the watch's own time is longer.
    Appproject::linkTimings.syncTickMs = 10;
    std::unique_ptr<BoxMoments> moments;
    std::unique_ptr<UploadResponder> responder;
    std::unique_ptr<AccountSampler> sampler;
    QStringList statusSeen;

    switch (moment) {
    case ReadMeetsSilence:
    case ReadMeetsSilenceWithReports:
        QVERIFY(buildSuperWindow());
        moments.reset(new BoxMoments(statusBar()));
        device->holdAnswersFrom("<webget,webscreennum", 1);
        if (reporting)
            startReports();
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(QTest::qWaitFor([&] { return !moments->of(box).isEmpty(); }, 60000));
        break;
    case UploadMeetsSilence:
    case UploadMeetsSilenceWithReports:
    case UploadWaitEndsFirst:
    case EraseUnanswered:
    case EraseUnansweredProcessorSilent: {
        QVERIFY(buildRead());
        // Patient until the acknowledgement the row holds is the one awaited, however late the
        // ones before it come.
        auto *answers = w->findChild<AnswerWatch *>();
        answers->setSilenceMs(LinkedWindow::kPatientCheckMs);
        moments.reset(new BoxMoments(statusBar()));
        sampler.reset(new AccountSampler(statusBar()));
        responder.reset(new UploadResponder(*processor));
        if (moment == EraseUnanswered || moment == EraseUnansweredProcessorSilent)
            responder->holdErases = true;
        else
            responder->holdAtPacket = 1;
        if (moment == EraseUnansweredProcessorSilent)
            device->setBehaviour(FakeDevice::Silent);
        if (reporting)
            startReports();
        if (answeredUnderTheBox) {
            // The box is answered only once the acknowledgement held back has ended the silence.
            answerer.whileShown = [&](const QString &text) {
                if (!text.contains(box))
                    return;
                QVERIFY(responder->release());
                QVERIFY(QTest::qWaitFor([&] { return statusBar()->text() == kConnected; }, 20000));
            };
        }
        uploadInTheDialog([&](PictureUpload *upload) {
            upload->setTimeout(LinkedWindow::kPatientCheckMs);
            QVERIFY(QTest::qWaitFor([&] { return responder->heldCount() > 0; }, 60000));
            // From now on the waits are short (each starts again): the watch's where it judges
            // the silence, else the upload's own, which ends an upload the watch does not stop.
            if (moment == UploadMeetsSilence || moment == UploadMeetsSilenceWithReports)
                answers->setSilenceMs(300);
            upload->setTimeout(1500);
            QVERIFY(QTest::qWaitFor([&] { return !moments->of(box).isEmpty(); }, 20000));
        });
        break;
    }
    case SlowProcessorAfterADroppedRead: {
        QVERIFY(buildRead());
        moments.reset(new BoxMoments(statusBar()));
        // Slower than the quiet a read dropped by a press waits for before the next starts.
        device->setPaceMs(300);
        const int reads = device->commands().count(QStringLiteral("<webget,websplitnum,1>"));
        QObject scope;
        connect(device.get(), &FakeDevice::commandArrived, &scope,
                [&] { statusSeen << statusBar()->text() + (LinkReach::linkDown() ? " (refused)" : ""); });
        pressWall(1);
        // The read's last answers wait in the processor's queue.
        QVERIFY(QTest::qWaitFor([this] { return device->pacedFrames() >= 3; }, 60000));
        pressWall(0);
        statusSeen << statusBar()->text() + (LinkReach::linkDown() ? " (refused)" : "");
        // The box left standing names the wall pressed while the processor answers on.
        QVERIFY(HeldWallRead::waitBox());
        QVERIFY2(HeldWallRead::waitBox()->waitDetail().startsWith(
                     QLatin1String("Reading VideoWall 1 from the processor: the read starts once")),
                 qPrintable(HeldWallRead::waitBox()->waitDetail()));
        QVERIFY(settle());
        // One read a press: the first dropped, the second whole.
        QCOMPARE(device->commands().count(QStringLiteral("<webget,websplitnum,1>")), reads + 2);
        QCOMPARE(w->getWorkState(), 0);
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;

    if (box.isEmpty()) {
        QStringList boxes;
        for (const BoxMoments::Seen &s : moments->seen)
            boxes << s.box;
        QCOMPARE(boxes, QStringList());
        QVERIFY(!statusSeen.isEmpty());
        QCOMPARE(statusSeen.filter(status).size(), statusSeen.size());
        QVERIFY2(statusSeen.filter(QStringLiteral("refused")).isEmpty(), qPrintable(statusSeen.join(QLatin1String(", "))));
    } else {
        const QList<BoxMoments::Seen> told = moments->of(box);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().status, kSilent);
        QVERIFY(told.first().refused);
    }
    if (answeredUnderTheBox) {
        // The box went with the link shown up.
        QTRY_VERIFY(!moments->hidden.isEmpty());
        QCOMPARE(moments->hidden.last().status, kConnected);
        QVERIFY(!moments->hidden.last().refused);
    }
    if (sampler) {
        QVERIFY(sampler->sampled > 0);
        QCOMPARE(sampler->pastBoxes, box.contains(QLatin1String("did not answer")) ? 1 : 0);
        QVERIFY2(sampler->contradictions.isEmpty(), qPrintable(sampler->contradictions.join(QLatin1Char('\n'))));
    }
    QCOMPARE(statusBar()->text(), status);
    // A report of the processor's own, handled since, answers nothing.
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(statusBar()->text(), status);

    // A control pressed now says what the status bar says.
    watch->clear();
    w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
    QCOMPARE(watch->messages, status == kSilent ? QStringList{kRefusal} : QStringList());
    if (status != kSilent)
        return;

    // The processor answers again: the link's look is back, and nothing refuses.
    reports.reset();
    device->setBehaviour(FakeDevice::Answer);
    if (responder) {
        QVERIFY(responder->release());
    } else {
        finished = 0;
        device->releaseAnswers();
        QVERIFY(waitForSyncEnd());
        QVERIFY(Globals::isWallRead(0));
    }
    QTRY_COMPARE(statusBar()->text(), kConnected);
    QVERIFY(!LinkReach::linkDown());
}

// A slow processor's read: the wait box names the wall read and counts its answers as they come,
// and says the operator may close it; closed, the read goes on and ends whole.
void tst_OneAccount::waitBoxSaysWhatIsReadAndHowFar()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildRead());
    device->setPaceMs(100);
    QStringList texts;
    QObject scope;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [&] {
        if (YZKWaiting *box = HeldWallRead::waitBox())
            texts << box->waitDetail();
    });
    finished = 0;
    pressWall(1);
    QVERIFY(QTest::qWaitFor([&] { return texts.size() >= 4; }, 60000));
    // Closed by its title button; the read goes on.
    YZKWaiting *box = HeldWallRead::waitBox();
    QVERIFY(box);
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    QVERIFY(!HeldWallRead::waitBox());
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(1));
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());

    const QRegularExpression form(QStringLiteral(
        "^Reading VideoWall 2 from the processor: (\\d+) of (\\d+) answers so far\\. You may close this box and go "
        "on working; the read goes on\\.$"));
    int lastTaken = -1;
    QSet<int> takenSeen;
    for (const QString &text : qAsConst(texts)) {
        const QRegularExpressionMatch m = form.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int taken = m.captured(1).toInt();
        const int total = m.captured(2).toInt();
        QVERIFY2(taken >= lastTaken && taken < total, qPrintable(text));
        lastTaken = taken;
        takenSeen.insert(taken);
    }
    // It says how far the read is as the answers come.
    QVERIFY2(takenSeen.size() >= 2, qPrintable(texts.join(QLatin1String("\n"))));
}

void tst_OneAccount::accountFollowsTheProcessorAfterAFailedRead_data()
{
    // The processor leaves the link checks after the failure unanswered for a while.
    QTest::addColumn<bool>("silentAfter");
    // The answer lost twice, and how the box names it.
    QTest::addColumn<QByteArray>("lost");
    QTest::addColumn<QString>("named");
    // Nothing the read asked after the layout was answered; a screen's report is lost from an
    // answer that came.
    const QByteArray layoutLost("<webscreennum,1,1,");
    const QString layoutNamed = QStringLiteral("Not answered, also when asked again: the layout of VideoWall 2");
    QTest::newRow("the processor answering the next check") << false << layoutLost << layoutNamed;
    QTest::newRow("the processor silent for a while, then answering") << true << layoutLost << layoutNamed;
    QTest::newRow("a screen lost, the processor answering the next check")
        << false << QByteArray("<webscrproperty,1,")
        << QStringLiteral("Lost on the way, also when asked again: screens 2 of VideoWall 2");
}

// A read of VideoWall 2 fails because an answer was lost twice. Left unanswered, the status bar
// says the processor does not answer as the box tells the failure, and controls are refused; lost
// on the way from a processor that answered the read, the bar stays green and controls act, also
// once the processor's own time for the answers it owed has run out. The client keeps asking
// at the link check's pace: while the processor leaves that unanswered, the account stays; once
// it answers, the status bar shows the link up, the owed read runs and is whole, and controls act.
void tst_OneAccount::accountFollowsTheProcessorAfterAFailedRead()
{
    QFETCH(bool, silentAfter);
    QFETCH(QByteArray, lost);
    QFETCH(QString, named);
    // Each box answered as the operator would, once it has been seen.
    MsgBoxAnswerer answerer;
    Appproject::linkTimings.syncTickMs = 10;
    // VideoWall 2 reports its screens after its layout.
    device->config().walls[1].screenReport = true;
    QVERIFY(buildRead());
    Appproject::linkTimings.connCheckMs = 200;
    // What the client asks a silent processor, and what each read of VideoWall 2 asks once.
    const QString check = QStringLiteral("<webget,websplitnum,1>");
    const QString layout = QStringLiteral("<webget,webscreennum,1,1>");
    BoxMoments moments(statusBar());
    device->dropFrames(lost, 2);
    QObject scope;
    if (silentAfter) {
        // From the layout asked again on, the answers to the wall count and all after them wait.
        connect(device.get(), &FakeDevice::commandArrived, &scope, [&](const QString &command) {
            if (command == layout && device->commands().count(layout) == 2)
                device->holdAnswersFrom("<webget,websplitnum,", 0);
        });
    }
    pressWall(1);
    const QString failed = QStringLiteral("Sync Data Failed!!!");
    QVERIFY(QTest::qWaitFor([&] { return !moments.of(failed).isEmpty(); }, 60000));
    const QList<BoxMoments::Seen> told = moments.of(failed);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().box.contains(named),
             qPrintable(told.first().box));
    const bool answeredTheRead = named.startsWith(QLatin1String("Lost on the way"));
    QCOMPARE(told.first().status, answeredTheRead ? kConnected : kSilent);
    QCOMPARE(told.first().refused, !answeredTheRead);
    QCOMPARE(device->framesDropped(), 2);
    // From the box on, at every turn of the event loop: a processor that answered the read is
    // never shown silent.
    QStringList silentSeen;
    QObject sampling;
    const auto sampleBar = [&] {
        if (statusBar()->text() == kSilent && silentSeen.isEmpty())
            silentSeen << statusBar()->text();
    };
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &sampling, sampleBar);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &sampling, sampleBar);
    const int checksAtTheFailure = device->commands().count(check);
    const int readsAtTheFailure = device->commands().count(layout);

    if (silentAfter) {
        // Asked again and again, unanswered: silent, and controls refused.
        QVERIFY(QTest::qWaitFor([&] { return device->commands().count(check) >= checksAtTheFailure + 2; }, 20000));
        QCOMPARE(statusBar()->text(), kSilent);
        watch->clear();
        w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
        QCOMPARE(watch->messages, QStringList{kRefusal});
        QCOMPARE(device->commands().count(layout), readsAtTheFailure);
        finished = 0;
        device->releaseAnswers();
    } else {
        finished = 0;
    }
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(1));
    if (answeredTheRead)
        QVERIFY2(silentSeen.isEmpty(), "the status bar said the processor does not answer");
    QVERIFY(device->commands().count(check) > checksAtTheFailure);
    // One read, whole.
    QCOMPARE(device->commands().count(layout), readsAtTheFailure + 1);
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());
    QCOMPARE(statusBar()->text(), kConnected);
    QVERIFY(!LinkReach::linkDown());
    QCOMPARE(moments.of(failed).size(), 1);

    // A control acts: its query reaches the processor.
    watch->clear();
    w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
    QCOMPARE(watch->messages, QStringList());
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,1>"), 10000));
}

void tst_OneAccount::lateLinkAnswerAndTheFailureNotice_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("the processor answers after the check's time") << true;
    QTest::newRow("the processor never answers") << false;
}

// The link check's time runs out before the processor's answer: the failure is told with the
// indicators down and the controls refused. An answer coming later confirms the link after all:
// the notice it disproves goes with the red status bar, and from then on every moment shows the
// link up, with no notice saying it failed. Without an answer the notice stands and the link
// shows down.
void tst_OneAccount::lateLinkAnswerAndTheFailureNotice()
{
    QFETCH(bool, answered);
    QVERIFY(buildSuperWindow());
    Appproject::linkTimings.connCheckMs = 300;
    Appproject::linkTimings.syncTickMs = 10;
    BoxMoments moments(statusBar());
    device->deferAnswerTo("<get,controlsys,sysstate,");
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(QTest::qWaitFor([] { return linkFailedNotice() != nullptr; }, 20000));
    QTRY_VERIFY(device->deferredFrames() > 0);
    const QList<BoxMoments::Seen> told = moments.of(kLinkFailed);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().status, kDisconnected);
    QVERIFY(told.first().refused);

    if (!answered) {
        // A report of the processor's own, handled since, confirms nothing.
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(linkFailedNotice());
        QCOMPARE(statusBar()->text(), kDisconnected);
        QVERIFY(LinkReach::linkDown());
        QVERIFY(!HeldWallRead::waitBox());
        watch->clear();
        MsgBoxAnswerer answerer;
        w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
        QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | ") + kDisconnected});
        QCOMPARE(moments.of(kLinkFailed).size(), 1);
        return;
    }

    // Each query of the read the answer starts meets the link up and no failure standing.
    QStringList seen;
    QObject scope;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [&] {
        seen << QStringLiteral("%1, %2%3")
                    .arg(linkFailedNotice() ? QStringLiteral("failure told") : QStringLiteral("no failure"),
                         statusBar()->text(), LinkReach::linkDown() ? QStringLiteral(" (refused)") : QString());
    });
    const int hiddenBefore = moments.hidden.size();
    finished = 0;
    device->releaseDeferred();
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(0));
    QVERIFY(!linkFailedNotice());
    // The notice went as the link showed up, not before.
    QVERIFY(moments.hidden.size() > hiddenBefore);
    QCOMPARE(moments.hidden.at(hiddenBefore).status, kConnected);
    QVERIFY(!moments.hidden.at(hiddenBefore).refused);
    QVERIFY(!seen.isEmpty());
    const QString up = QStringLiteral("no failure, ") + kConnected;
    QVERIFY2(seen.filter(up).size() == seen.size(), qPrintable(seen.join(QLatin1String("\n"))));
    QCOMPARE(moments.of(kLinkFailed).size(), 1);
    QCOMPARE(statusBar()->text(), kConnected);
    // A control pressed now acts.
    watch->clear();
    w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
    QCOMPARE(watch->messages, QStringList());
}

// The operator closes the wait box a dropped read left for the next: the read of the wall
// pressed runs and ends whole without the box coming back. A later press shows its own box.
void tst_OneAccount::closedWaitBoxStaysClosedForItsRead()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildRead());
    device->setPaceMs(300);
    const int reads = device->commands().count(QStringLiteral("<webget,websplitnum,1>"));
    pressWall(1);
    // The read's last answers wait in the processor's queue.
    QVERIFY(QTest::qWaitFor([this] { return device->pacedFrames() >= 3; }, 60000));
    pressWall(0);
    YZKWaiting *box = HeldWallRead::waitBox();
    QVERIFY(box);
    QVERIFY2(box->waitDetail().contains(QLatin1String("the read starts once")), qPrintable(box->waitDetail()));
    const int boxes = watch->waitBoxes;
    finished = 0;
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    QVERIFY(!HeldWallRead::waitBox());
    QVERIFY(waitForSyncEnd());
    QCOMPARE(device->commands().count(QStringLiteral("<webget,websplitnum,1>")), reads + 2);
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(watch->waitBoxes, boxes);

    device->setPaceMs(0);
    finished = 0;
    pressWall(1);
    QVERIFY(QTest::qWaitFor([] { return HeldWallRead::waitBox() != nullptr; }, 60000));
    QVERIFY(waitForSyncEnd());
    QCOMPARE(watch->waitBoxes, boxes + 1);
}

void tst_OneAccount::wallPressMeetsSilence_data()
{
    QTest::addColumn<PressMoment>("moment");
    // Whether the processor keeps what came while it was silent (a processor that stopped and
    // goes on) or loses it (what it was sent never reached it).
    QTest::addColumn<bool>("kept");
    QTest::newRow("pressed while the processor is silent, then it goes on") << PressDuringSilence << true;
    QTest::newRow("pressed while the processor is silent, the press lost on the way") << PressDuringSilence << false;
    QTest::newRow("silent from the read's first query, then it goes on") << SilenceAtReadStart << true;
    QTest::newRow("silent from the read's first query, the queries lost") << SilenceAtReadStart << false;
    QTest::newRow("silent from the middle of the read, then it goes on") << SilenceMidRead << true;
    QTest::newRow("silent from the middle of the read, the queries lost") << SilenceMidRead << false;
    QTest::newRow("a dialog closed in the silence, then it goes on") << DialogClosedInTheSilence << true;
    QTest::newRow("a dialog closed in the silence, its check lost") << DialogClosedInTheSilence << false;
}

// A press of VideoWall 2 while the processor is silent, or going silent during the read the press
// starts: the box tells the processor does not answer and names the wall not read, as the status
// bar says then; the pressed button, the canvas and the current wall name one wall all along.
// When the processor answers again, the wall it holds current is shown and read once.
void tst_OneAccount::wallPressMeetsSilence()
{
    QFETCH(PressMoment, moment);
    QFETCH(bool, kept);
    MsgBoxAnswerer answerer;
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildRead());
    Appproject::linkTimings.connCheckMs = 200;
    w->findChild<AnswerWatch *>()->setSilenceMs(300);
    BoxMoments moments(statusBar());
    // The wall each view names: the button checked, the canvas, the store's current wall and the
    // window's; one number when they agree.
    const auto wallsNamed = [this] {
        QSet<int> walls{w->getWorkState(), canvas()->getWallInfo().workIndex, Globals::currSWallIndex};
        for (const QAbstractButton *b : w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                                            ->findChildren<QAbstractButton *>()) {
            if (b->isChecked())
                walls.insert(b->objectName().section(QLatin1Char('_'), 1).toInt());
        }
        QStringList out;
        for (const int wall : walls)
            out << QString::number(wall);
        out.sort();
        return out.join(QLatin1Char(' '));
    };
    const FakeDevice::Behaviour quiet = kept ? FakeDevice::Stopped : FakeDevice::Silent;
    QObject scope;
    if (moment == PressDuringSilence || moment == DialogClosedInTheSilence) {
        device->setBehaviour(quiet);
    } else {
        const QString from = moment == SilenceAtReadStart ? QStringLiteral("<webget,websplitnum,")
                                                          : QStringLiteral("<webget,webscreennum,1,1>");
        connect(device.get(), &FakeDevice::commandArrived, &scope, [&, from](const QString &command) {
            if (command.startsWith(from))
                device->setBehaviour(quiet);
        });
    }
    pressWall(1);
    QCOMPARE(wallsNamed(), QStringLiteral("1"));
    const QString failed = QStringLiteral("Sync Data Failed!!!");
    QVERIFY(QTest::qWaitFor([&] { return !moments.of(failed).isEmpty(); }, 60000));
    const QList<BoxMoments::Seen> told = moments.of(failed);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().box.contains(QStringLiteral("The processor did not answer: VideoWall 2 could not be read.")),
             qPrintable(told.first().box));
    QCOMPARE(told.first().status, kSilent);
    QVERIFY(told.first().refused);
    QCOMPARE(wallsNamed(), QStringLiteral("1"));
    QCOMPARE(statusBar()->text(), kSilent);
    disconnect(device.get(), nullptr, &scope, nullptr);
    if (moment == DialogClosedInTheSilence) {
        // As a configuration dialog does when it closes: its link check meets the silence told.
        // Counted as they reach the socket: a stopped processor reads nothing yet.
        const auto checksSent = [this] {
            int n = 0;
            for (const auto &d : processor->datagrams())
                n += d.payload.startsWith("<get,controlsys,sysstate,network>") ? 1 : 0;
            return n;
        };
        const int checks = checksSent();
        w->slot_setScnWallSync();
        QVERIFY(QTest::qWaitFor([&] { return checksSent() > checks; }, 10000));
        QCOMPARE(statusBar()->text(), kSilent);
    }

    // The processor answers again: what it holds current is shown and read, once.
    const int mark = processor->datagrams().size();
    finished = 0;
    if (kept)
        device->resume();
    else
        device->setBehaviour(FakeDevice::Answer);
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    // Only a press lost on the way leaves the processor on the wall it had.
    const int current = device->config().currentWall;
    QCOMPARE(current, (moment == PressDuringSilence || moment == DialogClosedInTheSilence) && !kept ? 0 : 1);
    QCOMPARE(wallsNamed(), QString::number(current));
    // What the client sent from then on.
    QStringList after;
    for (int i = mark; i < processor->datagrams().size(); ++i) {
        const QByteArray &payload = processor->datagrams().at(i).payload;
        after << QString::fromLatin1(payload.left(payload.indexOf('\0') < 0 ? payload.size() : payload.indexOf('\0')));
    }
    for (const int wall : {0, 1}) {
        const int reads = wall == current ? 1 : 0;
        QCOMPARE(after.count(QStringLiteral("<webget,webmode,1,%1>").arg(wall)), reads);
        QCOMPARE(after.count(QStringLiteral("<webget,webscreennum,1,%1>").arg(wall)), reads);
    }
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(current).windows.size());
    QCOMPARE(statusBar()->text(), kConnected);
    QVERIFY(!LinkReach::linkDown());
    QCOMPARE(moments.of(failed).size(), 1);
}

void tst_OneAccount::boxesAndBarThroughALinkLoss_data()
{
    QTest::addColumn<LinkLoss>("loss");
    QTest::addColumn<DuringNewRead>("during");
    QTest::newRow("the processor says the link down mid-read, then up") << ProcessorSaysDownMidRead << NothingMore;
    QTest::newRow("the processor says the link down mid-read, then up; a wall pressed during the new read")
        << ProcessorSaysDownMidRead << WallPressed;
    QTest::newRow("the processor says the link down mid-read, then up; a dialog closed during the new read")
        << ProcessorSaysDownMidRead << DialogClosed;
    QTest::newRow("the processor says the link down between reads, then up") << ProcessorSaysDownIdle << NothingMore;
    QTest::newRow("Discon mid-read, then LAN, the dropped read's answers still coming") << DisconMidRead << NothingMore;
    QTest::newRow("Discon mid-read, then LAN; a wall pressed during the new read") << DisconMidRead << WallPressed;
    QTest::newRow("Discon mid-read, then LAN; a dialog closed during the new read") << DisconMidRead << DialogClosed;
    QTest::newRow("Discon mid-read, then LAN; the link check's answer lost") << DisconMidReadCheckLost << NothingMore;
    QTest::newRow("Discon between reads, then LAN") << DisconIdle << NothingMore;
}

// The link goes down and comes back, mid-read or between reads, by the processor's word or the
// operator's buttons. At every moment no box says the link is down or failed beside a bar that
// shows it up; from the processor's first answer after LAN (a dropped read's, queued ahead of the
// link check's) the bar shows the link up, and a read cut by the processor's word is told in the
// past while the link is back. The read the link's return starts ends whole, also when a wall is
// pressed or a dialog closes during it.
void tst_OneAccount::boxesAndBarThroughALinkLoss()
{
    QFETCH(LinkLoss, loss);
    QFETCH(DuringNewRead, during);
    const bool checkLost = loss == DisconMidReadCheckLost;
    const bool midRead = loss == ProcessorSaysDownMidRead || loss == DisconMidRead || checkLost;
    const bool discon = loss == DisconMidRead || loss == DisconIdle || checkLost;
    Appproject::linkTimings.syncTickMs = 10;
    // Only a processor that stops answering is silent, however busy the machine.
    Appproject::linkTimings.noAnswerMs = 600000;
    QVERIFY(buildRead());
    auto *answers = w->findChild<AnswerWatch *>();
    answers->setSilenceMs(600000);
    BoxMoments moments(statusBar());
    // Armed once the processor answers after LAN, or once the bar showed the link up after the
    // processor said so.
    bool armOnAnswer = false;
    bool upSaid = false;
    bool armed = false;
    quint64 heardAtLan = 0;
    LinkSampler sampler(statusBar(), device.get(), [&] {
        if (!armed)
            armed = (armOnAnswer && answers->answersHeard() > heardAtLan) || (upSaid && statusBar()->text() == kConnected);
        return armed;
    });
    // A read of wall 1 whose last answers (the scenes, the windows and the read's end) wait at
    // the processor; they go, one frame after the other, once the link is taken down.
    int wallRead = 0;
    if (midRead) {
        device->holdAnswersFrom("<webget,webmode,", 0);
        pressWall(1);
        wallRead = 1;
        QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() >= 3; }, 60000));
        // A connect button's check shorter than the processor's pace: the answers still owed
        // ahead of its own give it the silence watch's time.
        Appproject::linkTimings.connCheckMs = 50;
    }
    const auto answersGoOn = [this] {
        device->setPaceMs(150);
        device->releaseAnswers();
    };
    const QString failed = QStringLiteral("Sync Data Failed!!!");
    if (discon) {
        w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
        QVERIFY(linkShownDown());
        heardAtLan = answers->answersHeard();
        armOnAnswer = true;
        const int ahead = device->heldFrames();
        const QString check = QStringLiteral("<get,controlsys,sysstate,network>");
        const int checks = device->commands().count(check);
        if (checkLost)
            device->dropNextFrame("<linkstate,");
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (midRead) {
            // The check's answer waits behind the dropped read's.
            QVERIFY(QTest::qWaitFor([&] { return device->commands().count(check) > checks; }, 60000));
            // Behind them only the checks' answers (the check goes again at its pace).
            QVERIFY(device->heldFrames() > ahead);
            for (int i = ahead; i < device->heldFrames(); ++i)
                QVERIFY2(device->held().at(i).startsWith("<linkstate,"), device->held().at(i).constData());
            answersGoOn();
        }
        QVERIFY(QTest::qWaitFor([] { return !LinkReach::awaiting(); }, 60000));
    } else {
        processor->reply("<linkstate,disconnect>");
        QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 20000));
        if (midRead) {
            QVERIFY(QTest::qWaitFor([&] { return !moments.of(failed).isEmpty(); }, 20000));
            answersGoOn();
        }
        upSaid = true;
        processor->reply("<linkstate,network>");
        QVERIFY(QTest::qWaitFor([this] { return statusBar()->text() == kConnected; }, 20000));
    }
    if (during != NothingMore) {
        // The read the link's return started runs.
        QVERIFY(QTest::qWaitFor([] { return readRunning(); }, 60000));
        if (during == WallPressed) {
            wallRead = 1 - wallRead;
            pressWall(wallRead);
        } else {
            w->slot_setScnWallSync();
        }
    }
    QVERIFY(settle());
    QVERIFY(sampler.sampled > 0);
    QVERIFY(armed);
    QVERIFY2(sampler.contradictions.isEmpty(), qPrintable(sampler.contradictions.join(QLatin1Char('\n'))));
    // A processor that answered never had its check told failed.
    if (loss == DisconMidRead || checkLost)
        QCOMPARE(moments.of(kLinkFailed).size(), 0);
    // The read the processor's word cut is told once, as the bar then said, naming the wall.
    if (loss == ProcessorSaysDownMidRead) {
        const QList<BoxMoments::Seen> told = moments.of(failed);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().status, kDisconnected);
        QVERIFY2(told.first().box.contains(
                     QStringLiteral("The processor reported the link down: VideoWall 2 was not read.")),
                 qPrintable(told.first().box));
    }
    QCOMPARE(w->getWorkState(), wallRead);
    QVERIFY(Globals::isWallRead(wallRead));
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(wallRead).windows.size());
    QCOMPARE(statusBar()->text(), kConnected);
    QVERIFY(!LinkReach::linkDown());
    if (checkLost)
        QCOMPARE(device->framesDropped(), 1);
}

QTEST_MAIN(tst_OneAccount)
#include "tst_oneaccount.moc"
