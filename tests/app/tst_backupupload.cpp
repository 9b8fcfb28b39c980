// The upload after an accepted backup import, sent through the link to the fake processor.
#include "app/backupupload.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "overlay/pictureupload.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

bool isMark(const QString &text)
{
    return text.startsWith("<mark,");
}

// The texts between the marks the test pause leaves in the stream.
QList<QStringList> segments(const QStringList &texts)
{
    QList<QStringList> out{QStringList()};
    for (const QString &t : texts) {
        if (isMark(t))
            out << QStringList();
        else
            out.last() << t;
    }
    return out;
}

// Confirms each box the program runs modally while it is started, keeping the boxes' texts.
class BoxCloser : public QTimer
{
public:
    BoxCloser()
    {
        connect(this, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<YZK_MsgBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    told << label->text();
            }
            box->findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"))->click();
        });
    }
    QStringList told;
};

int firstIndex(const QStringList &texts, const QString &prefix)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

} // namespace

class TestBackupUpload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void previewMode_data();
    void previewMode();
    void wallsInOrderThenPreviewBoards();
    void noPreviewWithoutLivePreview();
    void defaultPauseRunsEvents();
    void importDuringAnUploadIsTold();
    void unreadWallIsSkipped_data();
    void unreadWallIsSkipped();
    void bannerErasesAreOwedToThePictureUploads();
    void linkDropEndsTheUpload_data();
    void linkDropEndsTheUpload();

private:
    // Runs the upload with a pause that records its length and marks the stream.
    void runUpload(bool *canvasClearedFirst = nullptr);
    void fillStore(int walls, bool livePreview);

    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
    QList<int> pauses;
    QStringList texts;
};

void TestBackupUpload::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    StoreSnapshot::clearStore();
    Globals::appCtrlType = true;
    sendEnabled = true;
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
    pauses.clear();
    texts.clear();
    PictureUpload::forgetOwed();
}

void TestBackupUpload::cleanup()
{
    PictureUpload::forgetOwed();
    LinkReach::reset();
    delete processor;
    processor = nullptr;
}

void TestBackupUpload::fillStore(int walls, bool livePreview)
{
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    for (int w = 0; w < walls; ++w) {
        WallInfo info = Globals::getWallInfo(w);
        info.outputWidth = 1280 + w;
        info.outputHeight = 1025 + w;
        info.bannerInfo.matrixCh = 3 + w;
        info.bannerInfo.rollEnable = w == 1;
        info.bannerInfo.rollSpeed = 7 + w;
        info.screenParam = livePreview ? 1 : 0;
        Globals::setWallInfo(info, w);
        // Inputs as a processor named them, and the wall read from it.
        InputInfo in = Globals::getInputInfo(w, 0);
        in.name = QStringLiteral("Camera %1").arg(w);
        Globals::setInputInfoItem(w, 0, in);
        Globals::setWallRead(w, true);
    }
    Globals::setCBDInfoInit(1, 2);

    PrevEchoInfo first;
    first.boardID = 5;
    first.ip = "127.0.0.1";
    first.cardType = 2;
    first.showMode = 0;
    first.streams[0].enabled = true;
    first.streams[0].channels = {1, 2, 3, 4};
    first.streams[2].enabled = true;
    first.streams[2].channels = {9, 10};
    PrevEchoInfo second;
    second.boardID = 6;
    second.ip = "127.0.0.2";
    second.cardType = 1;
    second.showMode = 3;
    for (PrevEchoStreamInfo &s : second.streams)
        s.enabled = false;
    Globals::prevEchoList = {first, second};
}

void TestBackupUpload::runUpload(bool *canvasClearedFirst)
{
    BackupUpload upload;
    upload.setResolutionRow(0);
    upload.setPause([this](int ms) {
        pauses << ms;
        Commandlayer::UI_SendCmdToService(QStringLiteral("<mark,%1>").arg(ms));
    });
    upload.setClearCanvas([canvasClearedFirst] {
        if (canvasClearedFirst)
            *canvasClearedFirst = outgoingQueueIsEmpty();
        Commandlayer::sendRsetAllScreen(0);
    });
    QSignalSpy finished(&upload, &BackupUpload::finished);
    upload.run();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!upload.isRunning());

    Commandlayer::UI_SendCmdToService(QStringLiteral("<mark,end>"));
    QVERIFY(QTest::qWaitFor([this] { return processor->payloadTexts().contains("<mark,end>"); }, 10000));
    texts = processor->payloadTexts();
}

void TestBackupUpload::previewMode_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("showMode");
    QTest::addColumn<int>("mode");
    QTest::newRow("type 2, mode 0") << 2 << 0 << 1;
    QTest::newRow("type 2, mode 2") << 2 << 2 << 1;
    QTest::newRow("type 2, mode 3") << 2 << 3 << 2;
    QTest::newRow("type 1, mode 0") << 1 << 0 << 2;
    QTest::newRow("type 1, mode 1") << 1 << 1 << 1;
    QTest::newRow("type 1, mode 2") << 1 << 2 << 1;
    QTest::newRow("type 1, mode 3") << 1 << 3 << 2;
    QTest::newRow("type 0, mode 1") << 0 << 1 << 1;
}

void TestBackupUpload::previewMode()
{
    QFETCH(int, cardType);
    QFETCH(int, showMode);
    QFETCH(int, mode);
    QCOMPARE(BackupUpload::previewMode(cardType, showMode), mode);
}

void TestBackupUpload::wallsInOrderThenPreviewBoards()
{
    fillStore(2, true);
    bool clearedFirst = false;
    runUpload(&clearedFirst);
    QVERIFY(clearedFirst);
    QCOMPARE(pauses, (QList<int>{2000, 4000, 2000, 4000}));

    const QList<QStringList> parts = segments(texts);
    QCOMPARE(parts.size(), 6); // four pauses and the end mark
    QVERIFY(parts.at(5).isEmpty());
    QCOMPARE(parts.at(0).first(), QString("<rset,0>"));

    for (int wall = 0; wall < 2; ++wall) {
        const QString w = QString::number(wall);
        const int inputs = Globals::getInputInfoLenght(wall);
        QVERIFY(inputs > 0);

        // Inputs: the count, then a property and a name text per input.
        QStringList in = parts.at(2 * wall);
        if (wall == 0)
            in.removeFirst(); // the canvas reset
        QCOMPARE(in.first(), QString("<webset,webinput,1,%1,%2>").arg(wall).arg(inputs));
        QCOMPARE(in.size(), 1 + 2 * inputs);
        for (int i = 1; i < in.size(); ++i)
            QVERIFY2(in.at(i).startsWith("<config,board,input,"), qPrintable(in.at(i)));

        // Screens, outputs, resolution, CBD cards, the current state, then the banner last.
        const QStringList cfg = parts.at(2 * wall + 1);
        const QStringList order{"<config,screen,size,", "<config,screen,property,",
                                "<config,board,output,grouping," + QString::number(wall + 1) + ">",
                                "<config,board,output,M_ID,groupID,resoindex,",
                                "<config,board,output,resolution,", "<config,cbd,size,",
                                "<save,current," + w + ">", "<config,board,output,banner,flash,"};
        int last = -1;
        for (const QString &prefix : order) {
            const int at = firstIndex(cfg, prefix);
            QVERIFY2(at > last, qPrintable(prefix + " in " + cfg.join(' ')));
            last = at;
        }
        QCOMPARE(firstIndex(cfg, "<config,cbd,property,") >= 0, wall == 1);
        QVERIFY(firstIndex(cfg, "<config,cbd,property,") < firstIndex(cfg, "<save,current,"));

        const WallInfo info = Globals::getWallInfo(wall);
        const int width = info.columns * (1280 + wall);
        QCOMPARE(cfg.last(), QString("<config,board,output,banner,flash,%1,%2,%3,%4,%5,%6,0,0,%5,%7>")
                                 .arg(wall)
                                 .arg(3 + wall)
                                 .arg(wall == 1 ? 1 : 0)
                                 .arg(7 + wall)
                                 .arg(width)
                                 .arg((1025 + wall) / 2)
                                 .arg(1025 + wall));
    }

    QCOMPARE(parts.at(4), (QStringList{"<config,preview,param,0,1,5,0,2,127,0,0,1>",
                                       "<config,preview,input,0,5,0,1,1,2,3,4>",
                                       "<config,preview,input,0,5,2,1,9,10>",
                                       "<config,preview,param,1,2,6,3,1,127,0,0,2>"}));
}

void TestBackupUpload::unreadWallIsSkipped_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("builtInNames");
    // Whether a wall was read is the fact kept with it, whatever names its inputs hold.
    QTest::newRow("unread wall with a processor's names, wall 0 shown") << 0 << false;
    QTest::newRow("unread wall with built-in names, wall 0 shown") << 0 << true;
    QTest::newRow("unread wall shown") << 1 << false;
}

void TestBackupUpload::unreadWallIsSkipped()
{
    QFETCH(int, shown);
    QFETCH(bool, builtInNames);
    fillStore(3, false);
    Globals::setWallRead(1, false);
    // Wall 2 was read although its inputs carry the built-in names.
    Globals::setWallInputInit(2, Globals::getInputInfoLenght(2));
    if (builtInNames)
        Globals::setWallInputInit(1, Globals::getInputInfoLenght(1));
    Globals::currSWallIndex = shown;

    BackupUpload upload;
    bool cleared = false;
    upload.setClearCanvas([&cleared] {
        cleared = true;
        Commandlayer::sendRsetAllScreen(Globals::currSWallIndex);
    });
    upload.setPause([](int) {
        Commandlayer::UI_SendCmdToService(QStringLiteral("<mark,0>"));
    });
    upload.run();
    Commandlayer::UI_SendCmdToService(QStringLiteral("<mark,end>"));
    QTRY_VERIFY_WITH_TIMEOUT(processor->payloadTexts().contains("<mark,end>"), 20000);
    texts = processor->payloadTexts();
    // Walls 0 and 2 go out with their pauses; nothing of wall 1, not even the close of its windows.
    QCOMPARE(texts.filter("<webset,webinput,1,").size(), 2);
    QVERIFY(texts.filter("<webset,webinput,1,1,").isEmpty());
    QVERIFY(!texts.filter("<webset,webinput,1,2,").isEmpty());
    QVERIFY(texts.filter("<save,current,1>").isEmpty());
    QVERIFY(!texts.filter("<save,current,2>").isEmpty());
    QCOMPARE(cleared, shown != 1);
    QVERIFY(texts.filter("<rset,1>").isEmpty());
    QCOMPARE(upload.skippedWalls(), QStringList{Globals::getWallInfo(1).name});
}

void TestBackupUpload::noPreviewWithoutLivePreview()
{
    fillStore(1, false);
    runUpload();
    QCOMPARE(pauses, (QList<int>{2000, 4000}));
    const QList<QStringList> parts = segments(texts);
    QCOMPARE(parts.size(), 4);
    QVERIFY2(parts.at(2).isEmpty(), qPrintable(parts.at(2).join(' ')));
    QVERIFY(firstIndex(texts, "<config,preview,") < 0);
}

void TestBackupUpload::defaultPauseRunsEvents()
{
    // The built-in pause keeps the event loop turning: a timer due inside it fires.
    bool fired = false;
    QTimer::singleShot(5, [&fired] { fired = true; });
    BackupUpload::eventLoopPause(50);
    QVERIFY(fired);
}

void TestBackupUpload::importDuringAnUploadIsTold()
{
    // A second import started from an upload's pause: told, and the first goes on alone.
    fillStore(1, false);
    BackupUpload upload;
    upload.setResolutionRow(0);
    BoxCloser closer;
    int pausesSeen = 0;
    QSignalSpy finished(&upload, &BackupUpload::finished);
    upload.setPause([&](int) {
        if (++pausesSeen != 1)
            return;
        closer.start(5);
        upload.run();
        closer.stop();
        QCOMPARE(finished.count(), 0);
    });
    upload.run();
    QCOMPARE(finished.count(), 1);
    QVERIFY2(closer.told.contains(QStringLiteral("A backup is already being sent to the processor: this one was not started.")),
             qPrintable(closer.told.join(QLatin1String(" | "))));
}

// Each wall sent ends with its banner's start command, which the processor answers with an
// erase acknowledgement, maybe after the upload has ended: a picture upload started then waits
// for those answers instead of taking one for its own erase's, and erases once they came.
void TestBackupUpload::bannerErasesAreOwedToThePictureUploads()
{
    fillStore(2, false);
    Globals::setWallRead(1, false);
    runUpload();
    QCOMPARE(segments(texts).at(1).filter("<config,board,output,banner,flash,").size(), 1);
    QCOMPARE(PictureUpload::owedByStopped(), 1);

    PictureUpload picture;
    const PictureUpload::Commands none;
    QVERIFY(picture.start(QByteArray(100, 'x'), none));
    QCOMPARE(picture.state(), PictureUpload::Waiting);
    QByteArray erased(8, '\0');
    erased[0] = 2;
    erased[1] = 1;
    PictureUpload::hear(FakeProcessor::ackFrame(0x5A, erased).mid(2));
    QCOMPARE(PictureUpload::owedByStopped(), 0);
    QCOMPARE(picture.state(), PictureUpload::Erasing);
}

void TestBackupUpload::linkDropEndsTheUpload_data()
{
    QTest::addColumn<bool>("eventLoopPause");
    QTest::newRow("down at the pause after the first wall's inputs") << false;
    QTest::newRow("down during the program's pause there") << true;
}

// The chosen link goes down after the first wall's inputs were sent: the upload ends there (the
// program's pause at once), says the backup was not sent whole, and sends nothing more: no
// wall's screens or banner, no preview board, no erase owed.
void TestBackupUpload::linkDropEndsTheUpload()
{
    QFETCH(bool, eventLoopPause);
    fillStore(2, true);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(LinkNetwork);
    BackupUpload upload;
    upload.setResolutionRow(0);
    BoxCloser closer;
    closer.start(5);
    int pausesSeen = 0;
    bool endedByTheDrop = !eventLoopPause;
    upload.setPause([&](int) {
        ++pausesSeen;
        if (!eventLoopPause) {
            LinkReach::setConfirmed(LinkDisconnected);
            return;
        }
        QTimer::singleShot(0, [] { LinkReach::setConfirmed(LinkDisconnected); });
        // A pause that only the drop ends within any test's wait: one ended by its own time
        // would have outlasted a timer of half its length.
        const int pauseMs = FactWait::bound(600000);
        QTimer halfway;
        halfway.setSingleShot(true);
        halfway.start(pauseMs / 2);
        BackupUpload::eventLoopPause(pauseMs);
        endedByTheDrop = halfway.isActive();
    });
    QSignalSpy finished(&upload, &BackupUpload::finished);
    upload.run();
    closer.stop();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!upload.isRunning());
    QCOMPARE(pausesSeen, 1);
    QVERIFY(endedByTheDrop);
    QCOMPARE(closer.told, (QStringList{QStringLiteral("Primit"),
                                QStringLiteral("The backup was not sent whole: the link went down while it was sent "
                                               "to the processor. Import it again once the link is back.")}));
    const QStringList sent = processor->takeTexts();
    QCOMPARE(sent.value(0), QStringLiteral("<webset,webinput,1,0,%1>").arg(Globals::getInputInfoLenght(0)));
    QCOMPARE(firstIndex(sent, "<webset,webinput,1,1,"), -1);
    QCOMPARE(firstIndex(sent, "<config,screen,"), -1);
    QCOMPARE(firstIndex(sent, "<config,board,output,"), -1);
    QCOMPARE(firstIndex(sent, "<config,preview,"), -1);
    QCOMPARE(PictureUpload::owedByStopped(), 0);
}

QTEST_MAIN(TestBackupUpload)
#include "tst_backupupload.moc"
