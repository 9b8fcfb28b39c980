#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/app/msgboxanswer.h"
#include "ui_appproject.h"
#include "app/backupflow.h"
#include "app/backupupload.h"
#include "widgets/noticeboard.h"
#include "app/wallread.h"
#include "model/backupfile.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

// A wall's read against a processor that is caught in the middle of its answers: the store, a
// backup and the state files hold the wall's last whole picture until the read is whole; another
// wall's reports are kept; nothing only the client holds goes on one read's word; a read during
// which replies were lost is not taken.
class tst_WallRead : public QObject, private WallReadKit
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readTakenWholeOrNotAtAll_data();
    void readTakenWholeOrNotAtAll();
    void clientSceneOutlivesReads();
    void sceneTheProcessorDoesNotListIsSetAside();
    void otherWallsReplyDuringAReadIsKept_data();
    void otherWallsReplyDuringAReadIsKept();
    void readWithLostRepliesIsNotTaken();
    void writeGuardCountsLoops();
    void nameReportedBeforeAReadStandsAfterIt();
    void onlyReportsAfterAFailureStartNoRead();
    void aWholeReadClosesTheNoticesOfFailedOnes_data();
    void aWholeReadClosesTheNoticesOfFailedOnes();
    void everyAnswerAskedForIsCounted_data();
    void everyAnswerAskedForIsCounted();
    void everyPartOfTheLayoutAnswerIsCounted_data();
    void everyPartOfTheLayoutAnswerIsCounted();
    void sceneTheOperatorDeletedIsNotBlamedOnTheProcessor();
    void windowRefreshTakesAWindowOffOnTwoLists_data();
    void windowRefreshTakesAWindowOffOnTwoLists();
    void bothRefreshButtonsWhileAnswersCome_data();
    void bothRefreshButtonsWhileAnswersCome();
    void listsAskedAgainBeforeAnythingGoes_data();
    void listsAskedAgainBeforeAnythingGoes();
    void listsLeavingOutTwiceTellWhatWent_data();
    void listsLeavingOutTwiceTellWhatWent();
    void listsAskedAgainAreTheNewerAccount_data();
    void listsAskedAgainAreTheNewerAccount();
    void readOfAWallNoLongerShownIsNotTaken();
    void refreshGivenUpForSilenceIsTold_data();
    void refreshGivenUpForSilenceIsTold();
    void layoutAnswerWithEveryPartLostIsAskedAgain_data();
    void layoutAnswerWithEveryPartLostIsAskedAgain();
};

namespace {

// What a read brings of a wall, as a store holds it: layout, inputs, windows, scenes and mark.
QStringList picture(const WallInfo &wall, const WallInputInfo &inputs, const QList<ModeInfo> &scenes, bool read)
{
    QStringList out;
    out << QStringLiteral("layout %1x%2").arg(wall.rows).arg(wall.columns);
    for (const InputInfo &in : inputs.inputs)
        out << QStringLiteral("input ") + in.name;
    for (const StoreWinInfo &win : wall.winList) {
        const QRect &r = win.winInfo.winRect;
        out << QStringLiteral("window %1:%2@%3,%4 %5x%6").arg(win.winInfo.winId).arg(win.winInfo.inputINdex)
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    for (const ModeInfo &m : scenes)
        out << QStringLiteral("scene %1 %2 windows %3 picture %4").arg(m.number).arg(m.name).arg(m.winList.size())
                   .arg(m.picPath);
    out << (read ? QStringLiteral("read") : QStringLiteral("not read"));
    return out;
}

QStringList pictureOf(const BackupFile::BackupData &b, int wall)
{
    return picture(b.work.walls.value(wall), b.work.wallInputs.value(wall), b.scenes.value(wall),
                   b.readWalls.contains(wall));
}

// The same from the state files the exit writes.
QStringList pictureInStateFiles(int wall)
{
    StateFiles::WorkInfoData data;
    if (SafeFile::readStream(StateFiles::workInfoPath(), [&](QDataStream &s) { StateFiles::readWorkInfo(s, data); },
                             "test", QString())
        != SafeFile::ReadResult::Ok)
        return {QStringLiteral("no configuration file")};
    QList<QList<ModeInfo>> scenes;
    SceneLists::readSceneFile(ProgramRoot::filePath(QStringLiteral("Document/AppScreenWall.mode")), scenes, "test",
                              QString());
    QSet<int> read;
    SafeFile::readStream(ProgramRoot::filePath(QStringLiteral("AppInfo/AppWallsRead.data")), [&](QDataStream &m) {
        qint32 count = 0;
        m >> count;
        for (qint32 i = 0; i < count && m.status() == QDataStream::Ok; ++i) {
            qint32 w = -1;
            m >> w;
            read << w;
        }
    }, "test", QString());
    return picture(data.walls.value(wall), data.wallInputs.value(wall), scenes.value(wall), read.contains(wall));
}

// The processor's own picture of wall `w` after a read: what a client that read it whole holds.
QStringList devicePicture(const FakeDeviceConfig &c, int w, const QList<ModeInfo> &kept)
{
    const FakeDeviceConfig::Wall &wall = c.walls.at(w);
    WallInfo info;
    info.rows = wall.rows;
    info.columns = wall.columns;
    WallInputInfo inputs;
    for (const FakeDeviceConfig::Input &in : wall.inputs) {
        InputInfo i;
        i.name = in.name;
        inputs.inputs << i;
    }
    for (const FakeDeviceConfig::Window &win : wall.windows) {
        StoreWinInfo s;
        s.winInfo.winId = win.id;
        s.winInfo.inputINdex = win.input;
        s.winInfo.winRect = win.rect;
        info.winList << s;
    }
    QList<ModeInfo> scenes;
    for (const FakeDeviceConfig::Scene &sc : wall.scenes) {
        ModeInfo m;
        m.number = sc.number + 1;
        m.name = sc.name;
        for (const ModeInfo &k : kept) {
            if (k.number == m.number && k.name == m.name) {
                m.winList = k.winList;
                m.picPath = k.picPath;
            }
        }
        scenes << m;
    }
    return picture(info, inputs, scenes, true);
}

// Every part of a wall's layout answer a read counts: the key of its frames, how many frames of
// it one answer brings, and how a failed read names it when all of it was lost.
struct LayoutPart
{
    QByteArray key;
    int frames = 0;
    QString named;
};

// The parts of the layout answer of the wall `name` with `screens` screens and two CBD areas;
// with the two preview boards when the processor reported them before on this link.
QList<LayoutPart> layoutParts(const QString &name, int screens, bool boardsKnown)
{
    QStringList numbers;
    for (int s = 1; s <= screens; ++s)
        numbers << QString::number(s);
    QList<LayoutPart> parts = {
        {"webscrproperty", screens, QStringLiteral("screens %1 of %2").arg(numbers.join(QStringLiteral(", ")), name)},
        {"webpiccfg", 1, QStringLiteral("the background picture of %1").arg(name)},
        {"webbannercfg", 1, QStringLiteral("the banner of %1").arg(name)},
        {"webcbdproperty", 2, QStringLiteral("CBD areas 1, 2 of %1").arg(name)},
        {"webuserpanel", 1, QStringLiteral("the custom output timing reported with %1").arg(name)},
        {"webscreenctrl", 1, QStringLiteral("the display units' control reported with %1").arg(name)},
    };
    if (boardsKnown)
        parts.append({"webpreviewcfg", 2, QStringLiteral("preview boards 1, 2 reported with %1").arg(name)});
    return parts;
}

QStringList namesOf(const QList<LayoutPart> &parts)
{
    QStringList names;
    for (const LayoutPart &part : parts)
        names << part.named;
    names.sort();
    return names;
}

// The processor reports the rest of each layout answer whole: the display units' control, two
// CBD areas a wall and two preview boards.
void reportEveryPart(FakeDeviceConfig &c)
{
    for (FakeDeviceConfig::Wall &wall : c.walls) {
        wall.screenReport = true;
        wall.cbdAreas = 2;
    }
    c.screenControl = QStringList{"0", "0", "38400", "COM1"};
    c.previewBoards = {{"1", "0", "0", "1", "7", "1", "1", "4", "2", "10.1.7.20"},
                       {"1", "0", "1", "1", "8", "1", "1", "4", "2", "10.1.7.21"}};
}

// The first failed read's box, as it showed: the layout queries sent of `wall` until then,
// whether the wall was marked read then, and each part it told as lost on the way (sorted).
struct FirstFailure
{
    int layouts = -1;
    bool wallRead = false;
    QStringList lost;
    QString text;
};

void watchFirstFailure(DialogWatch &watch, FakeDevice &device, int wall, FirstFailure &seen)
{
    const QString layout = QStringLiteral("<webget,webscreennum,1,%1>").arg(wall);
    watch.onMessage = [&watch, &device, &seen, layout, wall] {
        const QString text = watch.messages.last();
        if (seen.layouts >= 0 || !text.contains(QLatin1String("Sync Data Failed!!!")))
            return;
        seen.layouts = device.commands().count(layout);
        seen.wallRead = Globals::isWallRead(wall);
        seen.text = text;
        const QString lead = QStringLiteral("Lost on the way, also when asked again: ");
        const int at = text.indexOf(lead);
        if (at < 0)
            return;
        QString list = text.mid(at + lead.size()).section(QLatin1Char('\n'), 0, 0).section(QLatin1String(" | "), 0, 0);
        if (list.endsWith(QLatin1Char('.')))
            list.chop(1);
        seen.lost = list.split(QStringLiteral("; "));
        seen.lost.sort();
    };
}

} // namespace

void tst_WallRead::initTestCase()
{
    prepareApplication();
}

void tst_WallRead::init()
{
    QVERIFY(startTwoWalls());
}

void tst_WallRead::cleanup()
{
    // No event loop ran while a read was written.
    QVERIFY(tearDownChecked());
}

void tst_WallRead::readTakenWholeOrNotAtAll_data()
{
    QTest::addColumn<QByteArray>("holdAt");
    QTest::addColumn<int>("passed");
    QTest::addColumn<QString>("then");
    // The moment: the answer the processor is caught in, and how many of its frames went.
    const struct
    {
        const char *name;
        const char *holdAt;
        int passed;
    } moments[] = {
        {"before the read", "<webget,websplitnum", 0},
        {"after websplitnum", "<webget,websplitnum", 1},
        {"after webscreennum", "<webget,webscreennum", 1},
        {"among the window answers", "<webget,windata", 1},
    };
    for (const auto &m : moments) {
        for (const char *then : {"export", "exit", "discon"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(m.name, then))) << QByteArray(m.holdAt) << m.passed
                                                                                   << QString(then);
    }
    QTest::newRow("after the read, export") << QByteArray() << 0 << QStringLiteral("export");
    QTest::newRow("after the read, exit") << QByteArray() << 0 << QStringLiteral("exit");
}

// VideoWall 2 is read while its processor holds other windows, scenes and input names than the
// client last read: until its read is whole, a backup and the state files hold the last whole
// picture; once whole, the new one; a read cut by Discon changes nothing.
void tst_WallRead::readTakenWholeOrNotAtAll()
{
    QFETCH(QByteArray, holdAt);
    QFETCH(int, passed);
    QFETCH(QString, then);
    QVERIFY(connectAndReadBothWalls());
    const BackupFile::BackupData before = exportNow();
    const QStringList whole = pictureOf(before, 1);
    QVERIFY2(whole.contains(QStringLiteral("window 4:0@2000,100 800x600")), qPrintable(whole.join(" | ")));
    QVERIFY(whole.contains(QStringLiteral("read")));

    // The processor's wall 1 changes: one window, another scene, an input renamed.
    FakeDeviceConfig::Wall &changed = device->config().walls[1];
    changed.windows = {{7, 1, QRect(0, 0, 1920, 1080), 0}, {8, 0, QRect(1920, 0, 1920, 1080), 0}};
    changed.scenes.append({4, QStringLiteral("Evening")});
    changed.inputs[1].name = QStringLiteral("DVI Lobby");
    const QStringList next = devicePicture(device->config(), 1, before.scenes.value(1));

    if (!holdAt.isEmpty())
        device->holdAnswersFrom(holdAt, passed);
    finished = 0;
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                          ->findChild<QAbstractButton *>(QStringLiteral("splice_1")),
                      Qt::LeftButton);
    if (holdAt.isEmpty()) {
        QVERIFY(waitForSyncEnd());
    } else {
        QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 10000));
        QVERIFY(waitForRepliesSoFar());
    }

    const QStringList expected = holdAt.isEmpty() ? next : whole;
    if (then == QLatin1String("exit")) {
        w->thisSoftwareClose();
        QCOMPARE(pictureInStateFiles(1), expected);
        return;
    }
    if (then == QLatin1String("discon")) {
        w->ui->btnDisconnect->click();
        QVERIFY(!w->readSync.isRunning());
        QCOMPARE(pictureOf(exportNow(), 1), whole);
        return;
    }
    QCOMPARE(pictureOf(exportNow(), 1), expected);
    if (holdAt.isEmpty())
        return;
    QCOMPARE(finished, 0);
    // The rest of the answers: the read is whole, and the store holds the new picture.
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(pictureOf(exportNow(), 1), next);
}

void tst_WallRead::otherWallsReplyDuringAReadIsKept_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("the read cut by Discon") << false;
    QTest::newRow("the read whole") << true;
}

// While VideoWall 2 is read, the processor reports an input name of VideoWall 1: it is no part of
// the read, so VideoWall 1 keeps it whether the read is cut short or committed.
void tst_WallRead::otherWallsReplyDuringAReadIsKept()
{
    QFETCH(bool, whole);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(Globals::getInputInfoLenght(0) > 1);
    device->holdAnswersFrom("<webget,webscreennum", 1);
    finished = 0;
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                          ->findChild<QAbstractButton *>(QStringLiteral("splice_1")),
                      Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 10000));
    const QString name = QStringLiteral("W1-Cam B");
    processor->reply(
        QStringLiteral("<webinputmain,1,0,1,0,0,%1,1,1,5>").arg(FakeDevice::hexName(name)).toLatin1());
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(Globals::getInputInfo(0, 1).name, name);
    if (whole) {
        device->releaseAnswers();
        QVERIFY(waitForSyncEnd());
        QCOMPARE(w->workState, 1);
    } else {
        w->ui->btnDisconnect->click();
        QVERIFY(!w->readSync.isRunning());
    }
    QCOMPARE(Globals::getInputInfo(0, 1).name, name);
    QVERIFY(pictureOf(exportNow(), 0).contains(QStringLiteral("input ") + name));
}

// A scene the client saved on VideoWall 1 keeps its windows and picture across a switch to
// VideoWall 2 and back, and across a restart that reads the wall again.
void tst_WallRead::clientSceneOutlivesReads()
{
    QVERIFY(connectAndReadBothWalls());
    const QString name = QString(QChar(0x665a)) + QChar(0x73ed);
    QVERIFY(w->workArea->saveMode(6, name));
    QTRY_VERIFY(std::any_of(device->config().walls.at(0).scenes.begin(), device->config().walls.at(0).scenes.end(),
                            [&](const FakeDeviceConfig::Scene &s) { return s.name == name; }));
    const ModeInfo saved = sceneNamed(0, name);
    QCOMPARE(saved.winList.size(), 2);
    QVERIFY(!saved.picPath.isEmpty());
    QVERIFY(QFile::exists(ProgramRoot::filePath(saved.picPath)));
    const auto keeps = [&](const char *when) {
        const ModeInfo now = sceneNamed(0, name);
        QVERIFY2(now.winList.size() == saved.winList.size(), when);
        QVERIFY2(now.picPath == saved.picPath, when);
        QVERIFY2(QFile::exists(ProgramRoot::filePath(now.picPath)), when);
    };

    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    keeps("after a switch and back");

    QVERIFY(restartAndRead());
    QCOMPARE(w->workState, 0);
    QVERIFY(!LinkReach::linkDown());
    keeps("after a restart and a read");

    // Exported and imported again: the upload, then a read of each wall.
    QCOMPARE(pictureOf(exportNow(), 0).filter(name), QStringList{QStringLiteral("scene 6 %1 windows 2 picture %2")
                                                                     .arg(name, saved.picPath)});
    const QString backup = root->filePath(QStringLiteral("AppInfo/site.datbak"));
    BackupFlow::Hooks &hooks = w->backupFlow()->hooks;
    hooks.openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return backup; };
    hooks.runPreview = [](const BackupFile::BackupData &) { return 1; };
    hooks.showWaiting = [](const QString &) {};
    QSignalSpy uploaded(w->backupFlow()->upload(), &BackupUpload::finished);
    {
        MsgBoxAnswerer boxes(true);
        w->ui->btnFileImport->click();
        QVERIFY(uploaded.wait(FactWait::bound(20000)) || uploaded.count() == 1);
    }
    keeps("after an import");
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    keeps("after an import and a read");
}

// A scene the processor does not list leaves the list at the read, but what only the client holds
// of it (windows, picture) is set aside: it comes back with the next read that lists the scene
// under its number and name, and goes, with its picture file, once another scene takes the number.
void tst_WallRead::sceneTheProcessorDoesNotListIsSetAside()
{
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(w->workArea->saveMode(6, QStringLiteral("Late")));
    QTRY_COMPARE(device->config().walls.at(0).scenes.size(), 3);
    const ModeInfo saved = sceneNamed(0, QStringLiteral("Late"));
    QCOMPARE(saved.winList.size(), 2);
    QVERIFY(QFile::exists(ProgramRoot::filePath(saved.picPath)));

    const FakeDeviceConfig::Scene late = device->config().walls[0].scenes.takeLast();
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    QTRY_COMPARE(w->workArea->getWallModeList().value(0).size(), 2);
    QCOMPARE(sceneNamed(0, QStringLiteral("Late")).number, 0);
    QVERIFY(QFile::exists(ProgramRoot::filePath(saved.picPath)));

    // Across a restart, which reads the wall again without it.
    QVERIFY(restartAndRead());
    QCOMPARE(sceneNamed(0, QStringLiteral("Late")).number, 0);

    // Listed again: the scene comes back whole.
    device->config().walls[0].scenes.append(late);
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    QTRY_COMPARE(w->workArea->getWallModeList().value(0).size(), 3);
    QCOMPARE(sceneNamed(0, QStringLiteral("Late")).winList.size(), 2);
    QCOMPARE(sceneNamed(0, QStringLiteral("Late")).picPath, saved.picPath);

    // Another scene under the number: the one before goes, with its picture.
    device->config().walls[0].scenes.last().name = QStringLiteral("Other");
    device->config().walls[0].scenes.last().windows.clear();
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    QTRY_VERIFY(sceneNamed(0, QStringLiteral("Other")).number == 6);
    QCOMPARE(sceneNamed(0, QStringLiteral("Other")).winList.size(), 0);
    QVERIFY(!QFile::exists(ProgramRoot::filePath(saved.picPath)));
}

// A read during which the client knows replies were lost is not taken: the operator is told, the
// store keeps the last whole picture, and the wall is read again.
void tst_WallRead::readWithLostRepliesIsNotTaken()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(connectAndReadBothWalls());
    const QString before = Globals::getInputInfo(1, 1).name;
    device->config().walls[1].inputs[1].name = QStringLiteral("Renamed there");
    device->clearCommands();
    device->holdAnswersFrom("<webget,webscreennum", 1);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    // A frame longer than any reply, dropped on the way in, comes among the read's answers.
    QVERIFY(processor->reply('<' + QByteArray(5000, 'x') + '>'));
    device->releaseAnswers();
    // Told (behind the notice of the loss itself).
    QVERIFY(QTest::qWaitFor([this] { return w->notices->holds(QStringLiteral("syncLost")); }, 60000));
    QCOMPARE(Globals::getInputInfo(1, 1).name, before);
    QVERIFY(QTest::qWaitFor([this] { return Globals::getInputInfo(1, 1).name == QLatin1String("Renamed there"); },
                            60000));
    QVERIFY(settle());
    QCOMPARE(device->commands().count(QStringLiteral("<webget,webscreennum,1,1>")), 2);
}

// The guard counts an event loop entered while it lives, and nothing otherwise.
void tst_WallRead::writeGuardCountsLoops()
{
    const int before = WallRead::WriteGuard::nestedLoops();
    {
        const WallRead::WriteGuard guard;
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(WallRead::WriteGuard::nestedLoops(), before);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("an event loop ran")));
    {
        const WallRead::WriteGuard guard;
        QCoreApplication::processEvents();
    }
    QCOMPARE(WallRead::WriteGuard::nestedLoops(), before + 1);
    loopsAtStart = WallRead::WriteGuard::nestedLoops();
}

// An input name the processor reported on its own before a read of its wall is the processor's,
// not the operator's: it stands after the read, also when the read's input count resets every
// name of the wall first.
void tst_WallRead::nameReportedBeforeAReadStandsAfterIt()
{
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    const FakeDeviceConfig::Wall &other = device->config().walls.at(1);
    // The read's count differs from the one the client holds for the wall: the names are reset.
    QVERIFY(Globals::getInputInfoLenght(1) != other.inputs.size());
    const QString name = other.inputs.at(0).name;
    QString hex;
    for (const QChar c : name)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    processor->reply(QStringLiteral("<webinputmain,1,1,0,0,0,%1,%2,%3,%4>")
                         .arg(hex)
                         .arg(other.inputs.at(0).signal ? 1 : 0)
                         .arg(other.inputs.at(0).boardClass)
                         .arg(other.inputs.at(0).source)
                         .toLatin1());
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(Globals::getInputInfo(1, 0).name, name);
    finished = 0;
    QVERIFY(clickWall(1));
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(Globals::getInputInfoLenght(1), other.inputs.size());
    QCOMPARE(Globals::getInputInfo(1, 0).name, name);
}

// After a failed read, a processor that sends only its own reports is not read again: no read
// waits to start. When it answers again, it is read once its answers pause.
void tst_WallRead::onlyReportsAfterAFailureStartNoRead()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildSuperWindow());
    device->holdAnswersFrom("<webget,webscreennum", 1);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(QTest::qWaitFor([this] { return watch->count(QStringLiteral("Sync Data Failed!!!")) == 1; }, 60000));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(w->readSync.isOwed());
        QVERIFY(!w->readSync.isRunning());
        QVERIFY(!w->syncRetryTimer || !w->syncRetryTimer->isActive());
    }
    QCOMPARE(device->commands().count(QStringLiteral("<webget,websplitnum,1>")), 1);
    finished = 0;
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(0));
    QCOMPARE(device->commands().count(QStringLiteral("<webget,websplitnum,1>")), 2);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
}

void tst_WallRead::aWholeReadClosesTheNoticesOfFailedOnes_data()
{
    QTest::addColumn<bool>("lost");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("a read the processor left unanswered") << false << QStringList{QStringLiteral("syncFailed")};
    QTest::newRow("a read during which replies were lost")
        << true << QStringList{QStringLiteral("replyLoss"), QStringLiteral("syncLost")};
}

// A read fails (the processor stops answering, or replies are lost on the way in) and its notices
// stand, unanswered by the operator; the next read is whole: they no longer hold, and go.
void tst_WallRead::aWholeReadClosesTheNoticesOfFailedOnes()
{
    QFETCH(bool, lost);
    QFETCH(QStringList, kinds);
    Appproject::linkTimings.syncTickMs = 10;
    if (lost) {
        QVERIFY(connectAndReadBothWalls());
        device->holdAnswersFrom("<webget,webscreennum", 1);
        pressWall(1);
        QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
        QVERIFY(processor->reply('<' + QByteArray(5000, 'x') + '>'));
        device->releaseAnswers();
        // The read that follows waits in the middle of its answers.
        device->holdAnswersFrom("<webget,webscreennum", 1);
    } else {
        QVERIFY(buildSuperWindow());
        device->holdAnswersFrom("<webget,webscreennum", 1);
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    }
    const QString last = kinds.last();
    QVERIFY(QTest::qWaitFor([&] { return w->notices->holds(last); }, 60000));
    for (const QString &kind : kinds)
        QVERIFY2(w->notices->holds(kind), qPrintable(kind));
    QPointer<YZK_MsgBox> open = w->notices->openNotice();
    QVERIFY(open && open->isVisible());

    finished = 0;
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(!open || !open->isVisible());
    for (const QString &kind : kinds)
        QVERIFY2(!w->notices->holds(kind), qPrintable(kind));
    QVERIFY(!w->notices->openNotice());
}

void tst_WallRead::everyAnswerAskedForIsCounted_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("lost");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("told");
    // Each answer the processor always gives, in a read of VideoWall 2: the frame lost, the query
    // that asks for it, how often the read asks it when the answer is lost once and twice (once
    // more than a whole read; the input count's read stops before its fence), and how the
    // operator is told of it: lost on the way when the processor answered a query sent after it,
    // else unanswered.
    const QString lostOnTheWay = QStringLiteral("Lost on the way, also when asked again: ");
    const QString unanswered = QStringLiteral("Not answered, also when asked again: ");
    const struct
    {
        const char *name;
        const char *prefix;
        int skip;
        const char *query;
        int askedOnce;
        int askedTwice;
        const char *named;
        bool lost;
    } answers[] = {
        {"the number of walls", "<websplitnum,", 0, "<webget,websplitnum,1>", 2, 2, "the number of walls", false},
        {"the input count", "<matrix,1,1,", 0, "<webget,matrix,1,1>", 3, 2, "the input count of VideoWall 2", false},
        {"an input", "<webinputmain,1,1,1,", 0, "<webget,webinputmain,1,1,1>", 2, 2, "input 2 of VideoWall 2", true},
        {"the layout", "<webscreennum,1,1,", 0, "<webget,webscreennum,1,1>", 2, 2, "the layout of VideoWall 2", false},
        {"a screen", "<webscrproperty,1,", 0, "<webget,webscreennum,1,1>", 2, 2, "screens 2 of VideoWall 2", true},
        {"the fence", "<matrix,1,1,", 1, "<webget,matrix,1,1>", 3, 3, "the end of the read of VideoWall 2", false},
    };
    for (const auto &a : answers) {
        const QString told = (a.lost ? lostOnTheWay : unanswered) + a.named;
        QTest::newRow(qPrintable(QStringLiteral("%1 lost once").arg(a.name)))
            << QByteArray(a.prefix) << a.skip << QString(a.query) << a.askedOnce << 1 << false << QString(a.named)
            << told;
        QTest::newRow(qPrintable(QStringLiteral("%1 lost twice").arg(a.name)))
            << QByteArray(a.prefix) << a.skip << QString(a.query) << a.askedTwice << 2 << false << QString(a.named)
            << told;
    }
    // The processor's own reports go on meanwhile: they are no answer, and the read still fails.
    QTest::newRow("an input lost twice, temperatures coming")
        << QByteArray("<webinputmain,1,1,1,") << 0 << QStringLiteral("<webget,webinputmain,1,1,1>") << 2 << 2 << true
        << QStringLiteral("input 2 of VideoWall 2") << lostOnTheWay + QStringLiteral("input 2 of VideoWall 2");
}

// An answer the processor always gives is lost on the way during a read of VideoWall 2. Lost
// once: it is asked for again, and the read is whole. Lost twice: the read fails, the operator is
// told once what did not come, and nothing of the wall's last whole picture goes.
void tst_WallRead::everyAnswerAskedForIsCounted()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, skip);
    QFETCH(QString, query);
    QFETCH(int, asked);
    QFETCH(int, lost);
    QFETCH(bool, temperature);
    QFETCH(QString, named);
    QFETCH(QString, told);
    Appproject::linkTimings.syncTickMs = 10;
    // VideoWall 2 reports its screens after its layout.
    device->config().walls[1].screenReport = true;
    QVERIFY(connectAndReadBothWalls());
    const BackupFile::BackupData before = exportNow();
    const QStringList whole = pictureOf(before, 1);
    QVERIFY2(whole.contains(QStringLiteral("input DVI 2")), qPrintable(whole.join(" | ")));
    QCOMPARE(Globals::getScreenInfoCount(1), 3);

    device->config().walls[1].inputs[1].name = QStringLiteral("DVI Lobby");
    device->clearCommands();
    device->dropFrames(prefix, lost, skip);
    watch->clear();
    QTimer reports;
    connect(&reports, &QTimer::timeout, this, [this] {
        processor->reply(QStringLiteral("<temperature,0,%1>").arg(300 + (temperatureRaw++ % 200)).toLatin1());
    });
    if (temperature)
        reports.start(50);
    QVERIFY(clickWall(1));
    reports.stop();
    QVERIFY(settle());
    QCOMPARE(device->framesDropped(), lost);
    // Asked again once, never more.
    QCOMPARE(device->commands().count(query), asked);
    if (lost == 1) {
        QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
        QCOMPARE(Globals::getInputInfo(1, 1).name, QStringLiteral("DVI Lobby"));
        QCOMPARE(Globals::getScreenInfoCount(1), 3);
        for (int screen = 0; screen < 3; ++screen)
            QCOMPARE(Globals::getScreenInfo(1, screen).cardIndex, screen);
        QTRY_COMPARE(canvas()->windowList(true).size(), 2);
        return;
    }
    QTRY_COMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
    QCOMPARE(watch->count(named), 1);
    // An answer lost while the processor answered what went after it is not told as silence.
    QCOMPARE(watch->count(told), 1);
    const bool lostOnTheWay = told.startsWith(QLatin1String("Lost"));
    QCOMPARE(watch->count(QStringLiteral("The processor did not answer: VideoWall 2 could not be read.")),
             lostOnTheWay ? 0 : 1);
    QCOMPARE(watch->count(QStringLiteral("VideoWall 2 could not be read: the processor answered the read, but answers "
                                         "of it were lost on the way.")),
             lostOnTheWay ? 1 : 0);
    QCOMPARE(pictureOf(exportNow(), 1), whole);
    QCOMPARE(canvas()->windowList(true).size(), 2);
}

void tst_WallRead::everyPartOfTheLayoutAnswerIsCounted_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("lost");
    QTest::addColumn<QString>("named");
    // Every part of VideoWall 2's layout answer (1 x 3 screens, two CBD areas, the two preview
    // boards reported by the reads before): all of its frames in one answer lost, once and for
    // good.
    for (const LayoutPart &part : layoutParts(QStringLiteral("VideoWall 2"), 3, true)) {
        const QByteArray prefix = '<' + part.key + ',';
        QTest::newRow(qPrintable(QStringLiteral("%1 lost once").arg(QLatin1String(part.key))))
            << prefix << part.frames << 1 << part.named;
        QTest::newRow(qPrintable(QStringLiteral("%1 lost for good").arg(QLatin1String(part.key))))
            << prefix << part.frames << 2 << part.named;
    }
}

// VideoWall 2 reports the rest of its layout's answer: its screens, picture, banner, CBD areas,
// output timing, the display units' control and the preview boards. What of it is lost on the way
// in one answer is asked for again with the layout, and the read is whole; lost again, the read
// fails, the operator is told it by name as lost, and the wall keeps its last whole picture.
void tst_WallRead::everyPartOfTheLayoutAnswerIsCounted()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, frames);
    QFETCH(int, lost);
    QFETCH(QString, named);
    Appproject::linkTimings.syncTickMs = 10;
    reportEveryPart(device->config());
    QVERIFY(connectAndReadBothWalls());
    const QStringList whole = pictureOf(exportNow(), 1);
    QCOMPARE(Globals::getCBDInfoCount(1), 2);
    QCOMPARE(Globals::getPrevEchoCount(), 2);

    device->config().walls[1].inputs[1].name = QStringLiteral("DVI Lobby");
    device->clearCommands();
    device->dropFrames(prefix, frames * lost);
    watch->clear();
    FirstFailure failure;
    watchFirstFailure(*watch, *device, 1, failure);
    // Asked again with the layout once, never more.
    const QString layout = QStringLiteral("<webget,webscreennum,1,1>");
    QVERIFY(clickWall(1));
    if (lost == 1) {
        QVERIFY(settle());
        QCOMPARE(device->framesDropped(), frames);
        QCOMPARE(device->commands().count(layout), 2);
        QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
        QVERIFY(Globals::isWallRead(1));
        QCOMPARE(Globals::getInputInfo(1, 1).name, QStringLiteral("DVI Lobby"));
        QCOMPARE(Globals::getScreenInfoCount(1), 3);
        QCOMPARE(Globals::getCBDInfo(1, 1).boardId, 6);
        QTRY_COMPARE(canvas()->windowList(true).size(), 2);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return failure.layouts >= 0; }, 60000));
    QCOMPARE(device->framesDropped(), frames * lost);
    QCOMPARE(failure.layouts, 2);
    QCOMPARE(failure.lost, QStringList{named});
    QVERIFY2(!failure.text.contains(QStringLiteral("The processor did not answer")), qPrintable(failure.text));
    QCOMPARE(pictureOf(exportNow(), 1), whole);
    QCOMPARE(canvas()->windowList(true).size(), 2);
}

// The operator deletes VideoWall 2's scene while its read runs, after the first lists named it and
// before they are asked again (a window report was lost): the lists asked again leave it out as
// the operator wanted, the read is taken, and no box blames the processor for it.
void tst_WallRead::sceneTheOperatorDeletedIsNotBlamedOnTheProcessor()
{
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->getWallModeList().value(1).size(), 1);
    QVERIFY(clickWall(0));
    device->clearCommands();
    watch->clear();
    device->dropNextFrame("<windata,3,");
    // The first fence's answer waits while the operator deletes the scene.
    QObject scope;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [this](const QString &command) {
        if (command == QLatin1String("<webget,windata,1,1>") && device->commands().count(command) == 1)
            device->holdAnswersFrom("<webget,matrix,1,1>", 0);
    });
    finished = 0;
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(waitForRepliesSoFar());
    QPushButton *del = nullptr;
    for (QPushButton *b : w->findChildren<QPushButton *>(QStringLiteral("1_0"))) {
        if (b->text() == QLatin1String("Del"))
            del = b;
    }
    QVERIFY(del);
    {
        MsgBoxAnswerer yes(true);
        del->click();
    }
    QVERIFY(QTest::qWaitFor([this] { return device->config().walls.at(1).scenes.isEmpty(); }, 10000));
    disconnect(device.get(), nullptr, &scope, nullptr);
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(canvas()->getWallModeList().value(1).size(), 0);
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QCOMPARE(watch->count(QStringLiteral("taken off")), 0);
    QCOMPARE(watch->count(QStringLiteral("did not list")), 0);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WallRead::windowRefreshTakesAWindowOffOnTwoLists_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("lists");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("every report came") << QString() << 1 << QList<int>{3, 4};
    QTest::newRow("one report lost") << QStringLiteral("lose window 3") << 2 << QList<int>{3, 4};
    QTest::newRow("the report lost from both lists") << QStringLiteral("lose window 3 twice") << 2 << QList<int>{4};
    QTest::newRow("closed at the processor") << QStringLiteral("close window 4") << 2 << QList<int>{3};
}

// The window list's refresh button on VideoWall 2 keeps a read's list rule: a window the canvas
// shows goes only when two lists leave it out; the reports that come are applied as they come.
void tst_WallRead::windowRefreshTakesAWindowOffOnTwoLists()
{
    QFETCH(QString, fault);
    QFETCH(int, lists);
    QFETCH(QList<int>, kept);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QVERIFY(settle());
    device->clearCommands();
    watch->clear();
    if (fault == QLatin1String("lose window 3"))
        device->dropNextFrame("<windata,3,");
    else if (fault == QLatin1String("lose window 3 twice"))
        device->dropFrames("<windata,3,", 2);
    else if (fault == QLatin1String("close window 4"))
        device->config().walls[1].windows.removeLast();
    w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateWin"))->click();
    QVERIFY(askedAndItsAnswersHandled());
    QList<int> shown;
    for (WorkWinFrame *win : canvas()->windowList(true))
        shown << win->getWindowInfo().winId;
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, kept);
    QList<int> stored;
    for (const StoreWinInfo &win : Globals::getWallInfo(1).winList)
        stored << win.winInfo.winId;
    std::sort(stored.begin(), stored.end());
    QCOMPARE(stored, kept);
    // The list, each time followed by the read's fence.
    QCOMPARE(device->commands().count(QStringLiteral("<webget,windata,1,1>")), lists);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,matrix,1,1>")), lists);
}

void tst_WallRead::bothRefreshButtonsWhileAnswersCome_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("scenes, then windows") << QStringLiteral("pbtnUpdateModel");
    QTest::newRow("windows, then scenes") << QStringLiteral("pbtnUpdateWin");
}

// Both refresh buttons pressed, the second while the first one's answers are still coming, with a
// report of each list lost once: each refresh ends at its own fence, so neither takes a window or
// scene off on one list.
void tst_WallRead::bothRefreshButtonsWhileAnswersCome()
{
    QFETCH(QString, first);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QVERIFY(settle());
    // The first refresh is not given up for silence however slow the machine.
    Appproject::linkTimings.noAnswerMs = 60000;
    const QString scenesButton = QStringLiteral("pbtnUpdateModel");
    const QString second = first == scenesButton ? QStringLiteral("pbtnUpdateWin") : scenesButton;
    const QString firstList = first == scenesButton ? QStringLiteral("<webget,webmode,1,1>") : QStringLiteral("<webget,windata,1,1>");
    const QString secondList = first == scenesButton ? QStringLiteral("<webget,windata,1,1>") : QStringLiteral("<webget,webmode,1,1>");
    const QByteArray firstLost = first == scenesButton ? QByteArray("<webmode,1,1,0,") : QByteArray("<windata,3,");
    const QByteArray secondLost = first == scenesButton ? QByteArray("<windata,3,") : QByteArray("<webmode,1,1,0,");
    device->clearCommands();
    watch->clear();
    QObject scope;
    // The second list's report is lost once too, when its list is asked.
    connect(device.get(), &FakeDevice::commandArrived, &scope, [this, secondList, secondLost](const QString &command) {
        if (command == secondList && device->commands().count(command) == 1)
            device->dropNextFrame(secondLost);
    });
    device->dropNextFrame(firstLost);
    device->holdAnswersFrom(firstList.toLatin1(), 0);
    w->findChild<QAbstractButton *>(first)->click();
    QVERIFY(device->waitForCommand(firstList));
    w->findChild<QAbstractButton *>(second)->click();
    device->releaseAnswers();
    // Each list asked twice, the second refresh's after the first one's.
    QVERIFY(device->waitForCommand(secondList));
    QTRY_COMPARE(device->commands().count(secondList), 2);
    QVERIFY(askedAndItsAnswersHandled());
    disconnect(device.get(), nullptr, &scope, nullptr);

    QList<int> shown;
    for (WorkWinFrame *win : canvas()->windowList(true))
        shown << win->getWindowInfo().winId;
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<int>{3, 4}));
    QCOMPARE(Globals::getWallInfo(1).winList.size(), 2);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), 1);
    QCOMPARE(sceneNamed(1, QStringLiteral("All")).number, 1);
    QCOMPARE(device->commands().count(firstList), 2);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,matrix,1,1>")), 4);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WallRead::listsAskedAgainBeforeAnythingGoes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the fence answered before the lists") << QStringLiteral("fence first");
    QTest::newRow("a late copy of the first matrix before the lists") << QStringLiteral("matrix copy");
    QTest::newRow("one windata lost") << QStringLiteral("<windata,3,");
    QTest::newRow("one webmode lost") << QStringLiteral("<webmode,1,1,0,");
    QTest::newRow("the client's scene's webmode lost") << QStringLiteral("<webmode,1,1,5,");
}

// The scene and window lists have no count: a window or scene the client holds that a read does
// not list is asked for again before it goes. A processor that answers the fence before the lists,
// or one report lost, takes nothing away: not a window of the canvas, not a scene, not the windows
// and picture of a scene the client saved.
void tst_WallRead::listsAskedAgainBeforeAnythingGoes()
{
    QFETCH(QString, fault);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QVERIFY(canvas()->saveMode(6, QStringLiteral("Mine")));
    QTRY_COMPARE(device->config().walls.at(1).scenes.size(), 2);
    const ModeInfo mine = sceneNamed(1, QStringLiteral("Mine"));
    QCOMPARE(mine.winList.size(), 2);
    QVERIFY(QFile::exists(ProgramRoot::filePath(mine.picPath)));
    QVERIFY(clickWall(0));

    device->clearCommands();
    QObject scope;
    int copies = 0;
    if (fault == QLatin1String("fence first")) {
        device->deferAnswerTo("<webget,webmode,");
        device->deferAnswerTo("<webget,windata,");
    } else if (fault == QLatin1String("matrix copy")) {
        // The copy reaches the client ahead of the answers to the lists.
        const FakeDeviceConfig::Wall &wall = device->config().walls.at(1);
        const QByteArray copy = QStringLiteral("<matrix,1,1,%1,%2>").arg(wall.inputs.size()).arg(wall.outputs).toLatin1();
        connect(device.get(), &FakeDevice::commandArrived, &scope, [this, copy, &copies](const QString &command) {
            if (command == QLatin1String("<webget,webmode,1,1>") && copies++ == 0)
                processor->reply(copy);
        });
    } else {
        device->dropNextFrame(fault.toLatin1());
    }
    const auto keepsAll = [&](const char *when) {
        QVERIFY2(canvas()->windowList(true).size() == 2, when);
        QVERIFY2(canvas()->getWallModeList().value(1).size() == 2, when);
        QVERIFY2(sceneNamed(1, QStringLiteral("All")).number == 1, when);
        const ModeInfo now = sceneNamed(1, QStringLiteral("Mine"));
        QVERIFY2(now.number == 6 && now.winList.size() == 2 && now.picPath == mine.picPath, when);
        QVERIFY2(QFile::exists(ProgramRoot::filePath(mine.picPath)), when);
    };
    QVERIFY(clickWall(1));
    QCOMPARE(w->workState, 1);
    keepsAll("at the read's end");
    // Asked again (a read whose late fence came meanwhile may end before they reach the processor).
    QTRY_COMPARE(device->commands().count(QStringLiteral("<webget,webmode,1,1>")), 2);
    QTRY_COMPARE(device->commands().count(QStringLiteral("<webget,windata,1,1>")), 2);
    // The answers held back come after the read: nothing changes.
    device->releaseDeferred();
    QVERIFY(settle());
    keepsAll("after the late answers");
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WallRead::listsLeavingOutTwiceTellWhatWent_data()
{
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("scenes");
    QTest::newRow("a window") << QStringLiteral("<windata,3,") << QStringLiteral("window 3") << 1 << 1;
    QTest::newRow("a scene") << QStringLiteral("<webmode,1,1,0,") << QStringLiteral("scene 1 \"All\"") << 2 << 0;
}

// Left out by the lists asked again too, a window or scene goes with the read, and the operator is
// told once, naming it; the read itself is taken.
void tst_WallRead::listsLeavingOutTwiceTellWhatWent()
{
    QFETCH(QString, lost);
    QFETCH(QString, named);
    QFETCH(int, windows);
    QFETCH(int, scenes);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), 1);
    QVERIFY(clickWall(0));
    device->clearCommands();
    watch->clear();
    device->dropFrames(lost.toLatin1(), 2);
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(device->framesDropped(), 2);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,windata,1,1>")), 2);
    QTRY_COMPARE(watch->count(named), 1);
    QCOMPARE(watch->count(QStringLiteral("VideoWall 2")), 1);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
    QCOMPARE(canvas()->windowList(true).size(), windows);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), scenes);
}

void tst_WallRead::listsAskedAgainAreTheNewerAccount_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("scenes");
    QTest::addColumn<QString>("named");
    QTest::newRow("a window closed") << QStringLiteral("close window 4") << 1 << 1 << QStringLiteral("window 4");
    QTest::newRow("a window's report lost") << QStringLiteral("lose window 4") << 2 << 1 << QString();
    QTest::newRow("a scene deleted") << QStringLiteral("delete scene") << 2 << 0 << QStringLiteral("scene 1 \"All\"");
    QTest::newRow("a scene's report lost") << QStringLiteral("lose scene") << 2 << 1 << QString();
}

// The first lists of VideoWall 2 lose window 3, so they are asked again; as they are asked, the
// processor closes window 4 or deletes the scene the first lists named, or the report of it is
// lost on the way. The lists asked again are the processor's newer account: what it closed goes
// (asked a third time first, and told), what was only lost stays.
void tst_WallRead::listsAskedAgainAreTheNewerAccount()
{
    QFETCH(QString, between);
    QFETCH(int, windows);
    QFETCH(int, scenes);
    QFETCH(QString, named);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), 1);
    QVERIFY(clickWall(0));
    device->clearCommands();
    watch->clear();
    device->dropNextFrame("<windata,3,");
    QObject scope;
    int asked = 0;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [&](const QString &command) {
        if (command != QLatin1String("<webget,webmode,1,1>") || ++asked != 2)
            return;
        FakeDeviceConfig::Wall &wall = device->config().walls[1];
        if (between == QLatin1String("close window 4"))
            wall.windows.removeLast();
        else if (between == QLatin1String("lose window 4"))
            device->dropNextFrame("<windata,4,");
        else if (between == QLatin1String("delete scene"))
            wall.scenes.clear();
        else
            device->dropNextFrame("<webmode,1,1,0,");
    });
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(canvas()->windowList(true).size(), windows);
    QCOMPARE(Globals::getWallInfo(1).winList.size(), windows);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), scenes);
    QCOMPARE(asked, 3);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,windata,1,1>")), 3);
    if (!named.isEmpty())
        QTRY_COMPARE(watch->count(named), 1);
    QCOMPARE(watch->count(QStringLiteral("taken off")), named.isEmpty() ? 0 : 1);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

// The processor names the monitor page while VideoWall 2 is read: the read is of a wall no longer
// shown, and is not taken; the wall keeps its last whole picture.
void tst_WallRead::readOfAWallNoLongerShownIsNotTaken()
{
    QVERIFY(connectAndReadBothWalls());
    enableExternPages();
    const QStringList whole = pictureOf(exportNow(), 1);
    device->config().walls[1].inputs[1].name = QStringLiteral("DVI Lobby");
    device->holdAnswersFrom("<webget,webscreennum", 1);
    finished = 0;
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    processor->reply(QStringLiteral("<webcurrensplit,1,%1>").arg(Globals::spliceNumber).toLatin1());
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->workState, Globals::spliceNumber);
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->workState, Globals::spliceNumber);
    QCOMPARE(Globals::getInputInfo(1, 1).name, QStringLiteral("DVI 2"));
    QCOMPARE(pictureOf(exportNow(), 1), whole);
}

QTEST_MAIN(tst_WallRead)
#include "tst_wallread.moc"

void tst_WallRead::refreshGivenUpForSilenceIsTold_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("told");
    QTest::newRow("windows") << QStringLiteral("pbtnUpdateWin")
                             << QStringLiteral("The processor did not answer: the window list of VideoWall 2 could not "
                                               "be refreshed. Nothing was taken off it.");
    QTest::newRow("scenes") << QStringLiteral("pbtnUpdateModel")
                            << QStringLiteral("The processor did not answer: the scene list of VideoWall 2 could not "
                                              "be refreshed. Nothing was taken off it.");
}

// A refresh button pressed while the other's refresh waits for a processor that stays silent: the
// waiting one is given up, taking nothing off, and the operator is told so by name; the press that
// waited runs once the processor answers again.
void tst_WallRead::refreshGivenUpForSilenceIsTold()
{
    QFETCH(QString, first);
    QFETCH(QString, told);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QVERIFY(settle());
    Appproject::linkTimings.noAnswerMs = 1000;
    const QString scenesButton = QStringLiteral("pbtnUpdateModel");
    const QString second = first == scenesButton ? QStringLiteral("pbtnUpdateWin") : scenesButton;
    const QString firstList = first == scenesButton ? QStringLiteral("<webget,webmode,1,1>") : QStringLiteral("<webget,windata,1,1>");
    const QString secondList = first == scenesButton ? QStringLiteral("<webget,windata,1,1>") : QStringLiteral("<webget,webmode,1,1>");
    device->clearCommands();
    watch->clear();
    device->holdAnswersFrom(firstList.toLatin1(), 0);
    // The second press at once: it waits for the first refresh, whose list is unanswered.
    w->findChild<QAbstractButton *>(first)->click();
    w->findChild<QAbstractButton *>(second)->click();
    QVERIFY(device->waitForCommand(firstList, 60000));
    // The second refresh starts once the first is given up.
    QVERIFY(device->waitForCommand(secondList, 60000));
    QTRY_COMPARE_WITH_TIMEOUT(watch->count(told), 1, 60000);
    device->releaseAnswers();
    QVERIFY(askedAndItsAnswersHandled());
    QVERIFY(settle());
    QCOMPARE(canvas()->windowList(true).size(), 2);
    QCOMPARE(Globals::getWallInfo(1).winList.size(), 2);
    QCOMPARE(sceneNamed(1, QStringLiteral("All")).number, 1);
    QCOMPARE(watch->count(QStringLiteral("could not be refreshed")), 1);
}

void tst_WallRead::layoutAnswerWithEveryPartLostIsAskedAgain_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("forGood");
    QTest::addColumn<QStringList>("named");
    // The read that loses every part of its layout answer, and what it owes: on the link's first
    // read nothing told of preview boards yet (a processor without them reports none); on a
    // later one the two boards the reads before saw too.
    const struct
    {
        const char *read;
        QStringList named;
    } reads[] = {
        {"the link's first read", namesOf(layoutParts(QStringLiteral("VideoWall 1"), 4, false))},
        {"VideoWall 2's first read", namesOf(layoutParts(QStringLiteral("VideoWall 2"), 3, true))},
        {"a later read of VideoWall 2", namesOf(layoutParts(QStringLiteral("VideoWall 2"), 3, true))},
    };
    for (const auto &r : reads) {
        QTest::addRow("%s, lost once", r.read) << QString::fromLatin1(r.read) << false << r.named;
        QTest::addRow("%s, lost for good", r.read) << QString::fromLatin1(r.read) << true << r.named;
    }
}

// The processor reports the rest of every layout answer (screens, CBD areas, picture, banner, user
// panel, display units' control, preview boards); in one read all of it is lost on the way: the
// read of the wall the link is chosen on, the first read of VideoWall 2, or a later one. The
// layout is asked again once, and the read is whole when they come then, or fails naming each part
// the answer owed: the wall is not marked read by it and keeps its last whole picture.
void tst_WallRead::layoutAnswerWithEveryPartLostIsAskedAgain()
{
    QFETCH(QString, read);
    QFETCH(bool, forGood);
    QFETCH(QStringList, named);
    Appproject::linkTimings.syncTickMs = 10;
    reportEveryPart(device->config());
    const int wall = read.startsWith(QLatin1String("the link's")) ? 0 : 1;
    const QString layout = QStringLiteral("<webget,webscreennum,1,%1>").arg(wall);
    QStringList whole;
    QObject scope;
    // No part follows the layout's answer; asked again, it comes whole unless lost for good.
    const auto loseTheRest = [&] {
        device->config().walls[wall].screenReport = false;
        if (forGood)
            return;
        connect(device.get(), &FakeDevice::commandArrived, &scope, [this, layout, wall](const QString &command) {
            if (command == layout && device->commands().count(command) == 2)
                device->config().walls[wall].screenReport = true;
        });
    };
    FirstFailure failure;
    watchFirstFailure(*watch, *device, wall, failure);
    if (wall == 0) {
        QVERIFY(buildSuperWindow());
        loseTheRest();
        watch->clear();
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(waitForSyncEnd());
    } else {
        if (read.startsWith(QLatin1String("a later"))) {
            QVERIFY(connectAndReadBothWalls());
            whole = pictureOf(exportNow(), 1);
        } else {
            QVERIFY(buildSuperWindow());
            w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
            QVERIFY(waitForSyncEnd());
            QVERIFY(Globals::isWallRead(0));
            QVERIFY(!Globals::isWallRead(1));
        }
        device->config().walls[1].inputs[1].name = QStringLiteral("DVI Lobby");
        device->clearCommands();
        loseTheRest();
        watch->clear();
        QVERIFY(clickWall(1));
    }
    if (!forGood) {
        QVERIFY(settle());
        QCOMPARE(device->commands().count(layout), 2);
        QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
        QVERIFY(Globals::isWallRead(wall));
        QCOMPARE(Globals::getInputInfo(wall, 1).name, device->config().walls.at(wall).inputs.at(1).name);
        QCOMPARE(Globals::getScreenInfoCount(wall), wall == 0 ? 4 : 3);
        QCOMPARE(Globals::getCBDInfo(wall, 1).boardId, 6);
        QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(wall).windows.size());
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return failure.layouts >= 0; }, 60000));
    QCOMPARE(failure.layouts, 2);
    QCOMPARE(failure.lost, named);
    QVERIFY2(!failure.text.contains(QStringLiteral("The processor did not answer")), qPrintable(failure.text));
    // Not marked read by it: a wall read before keeps its last whole picture.
    QCOMPARE(failure.wallRead, !whole.isEmpty());
    if (!whole.isEmpty())
        QCOMPARE(pictureOf(exportNow(), 1), whole);
    // The processor reports whole again: the read owed after the failure is whole.
    device->config().walls[wall].screenReport = true;
    QVERIFY(QTest::qWaitFor([&] { return Globals::isWallRead(wall) && !readRunning(); }, 60000));
    QVERIFY(settle());
    QCOMPARE(Globals::getScreenInfoCount(wall), wall == 0 ? 4 : 3);
}
