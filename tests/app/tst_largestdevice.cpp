#include <QTest>

#include "config/input/boardinfodialog.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "app/appsettings.h"
#include "link/replytext.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

// The main window against a processor of the largest size that answers at full speed over UDP
// on loopback: nothing it says is lost on the way to the window.
class tst_LargestDevice : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void syncFillsTheWholeWall();
    void boardQueryCountsEveryAnswer_data();
    void boardQueryCountsEveryAnswer();
    void everyWinStateFrameApplied();
    void waitDialogDoesNotHoldRepliesBack();
    void lostRepliesAreToldOnce();
    void everyScreenNumberedInEveryLanguage_data();
    void everyScreenNumberedInEveryLanguage();

private:
    // Builds the window, connects it over UDP and waits for the sync's end.
    void connectAndSync();
    // Whether a temperature the processor reports now is shown: the replies before it are
    // handled by then.
    bool repliesHandled();

    std::unique_ptr<DialogWatch> watch;
    std::unique_ptr<QSignalSpy> wallReports;
    QVector<int> englishSizes;

    // The window's parts, found as the operator sees them: by their names.
    template <typename T>
    T *child(const char *name) const
    {
        T *found = w->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    WorkArea *canvas() const
    {
        WorkArea *found = w->findChild<WorkArea *>();
        if (!found)
            qFatal("no canvas");
        return found;
    }
};

void tst_LargestDevice::initTestCase()
{
    prepareApplication();
}

void tst_LargestDevice::init()
{
    QVERIFY(startProcessor());
    // 144 input queries one after another: a short tick, and room for a busy machine.
    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.noAnswerMs = 60000;
    device.reset(new FakeDevice(FakeDeviceConfig::largest()));
    device->serveUdp(processor.get());
}

void tst_LargestDevice::cleanup()
{
    wallReports.reset();
    watch.reset();
    tearDown();
}

void tst_LargestDevice::connectAndSync()
{
    QVERIFY(buildLinkedWindow());
    watch.reset(new DialogWatch);
    wallReports.reset(new QSignalSpy(w, &Appproject::sgn_scnSyncComplete));
    child<QAbstractButton>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd(60000));
}

bool tst_LargestDevice::repliesHandled()
{
    auto *label = child<QLabel>("labDevTemp");
    const QString before = label->text();
    for (int raw = 500; raw < 510; ++raw) {
        const QString shown = QStringLiteral("Temp: ") + QString::number(double(ReplyText::temperatureCelsius(raw)), 'f', 2);
        if (before.startsWith(shown))
            continue;
        processor->reply("<temperature,0," + QByteArray::number(raw) + '>');
        return QTest::qWaitFor([&] { return label->text().startsWith(shown); });
    }
    return false;
}

void tst_LargestDevice::syncFillsTheWholeWall()
{
    connectAndSync();
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(0);
    // The closing report of the wall, each screen's properties, every scene and every window.
    QTRY_COMPARE_WITH_TIMEOUT(wallReports->count(), 1, 20000);
    QCOMPARE(Globals::getScreenInfoCount(0), 144);
    for (int s = 0; s < 144; ++s)
        QCOMPARE(Globals::getScreenInfo(0, s).cardIndex, s);
    QTRY_COMPARE_WITH_TIMEOUT(canvas()->getModeListCount(), wall.scenes.size(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(canvas()->windowList(true).size(), wall.windows.size(), 20000);
    QSet<int> ids;
    for (WorkWinFrame *win : canvas()->windowList(true))
        ids.insert(win->getWindowInfo().winId);
    QCOMPARE(ids.size(), 144);
    QCOMPARE(watch->count(QStringLiteral("lost")), 0);
}

void tst_LargestDevice::boardQueryCountsEveryAnswer_data()
{
    QTest::addColumn<int>("repeat");
    QTest::newRow("each answer once") << int(FakeDeviceConfig::Repeat::None);
    QTest::newRow("each frame twice") << int(FakeDeviceConfig::Repeat::EachFrame);
    QTest::newRow("every answer again late") << int(FakeDeviceConfig::Repeat::LateCopy);
}

// 576 board answers at full speed, also when every one of them arrives twice: each board is
// counted once and stored where its answer names it.
void tst_LargestDevice::boardQueryCountsEveryAnswer()
{
    QFETCH(int, repeat);
    FakeDeviceConfig config = FakeDeviceConfig::largest();
    config.repeat = FakeDeviceConfig::Repeat(repeat);
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    connectAndSync();
    QTRY_COMPARE_WITH_TIMEOUT(Globals::getTotalInputChannels(), 144, 20000);
    QCOMPARE(Globals::getTotalOutputChannels(), 144);
    BoardInfoDialog dialog;
    connect(w, &Appproject::setTotalChannels, &dialog, &BoardInfoDialog::setTotalChannels);
    connect(w, &Appproject::updataReturnInfo, &dialog, &BoardInfoDialog::updataReturnInfo);
    dialog.setTotalChannels(QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("144"),
                                        QStringLiteral("144")});
    QCOMPARE(dialog.progress()->maximum(), 576);
    auto *query = dialog.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(query);
    query->click();
    QVERIFY(device->waitForCommand(QStringLiteral("<get,board,basic,0>")));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.progress()->value(), 576, 30000);
    // The fake sends the copies it keeps before it reads the next command: once a query sent
    // now has reached it, they are on their way, and a reply behind them shown by the window
    // says they were handled.
    QVERIFY(reachedTheProcessor().contains(QStringLiteral("<get,board,basic,0>")));
    QVERIFY(!device->lateCopiesWaiting());
    if (config.repeat == FakeDeviceConfig::Repeat::LateCopy)
        QVERIFY(device->lateCopiesSent() > 0);
    QVERIFY(repliesHandled());
    QCOMPARE(Globals::getReturnBoardCount(), 576);
    auto *shown = dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    QVERIFY(shown);
    // The channel totals, then one line an answer.
    QCOMPARE(shown->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1 + 576);
    // Every board's blocks are stored where their answers name them.
    for (int i = 0; i < 144; ++i) {
        QCOMPARE(Globals::getInputBoardBasicInfo(0, i).data[3], 100 + i);
        QCOMPARE(Globals::getOutputBoardBasicInfo(i).data[3], 100 + i);
        QCOMPARE(Globals::getOutputBoardWindowInfo(i).data[3], 2 + i % 7);
    }
    QCOMPARE(watch->count(QStringLiteral("lost")), 0);
}

void tst_LargestDevice::everyWinStateFrameApplied()
{
    connectAndSync();
    QTRY_COMPARE_WITH_TIMEOUT(canvas()->windowList(true).size(), 144, 20000);
    const auto stateOf = [this](int id) {
        for (WorkWinFrame *win : canvas()->windowList(true)) {
            if (win->getWindowInfo().winId == id)
                return int(win->getWindowInfo().infoState);
        }
        return -1;
    };
    for (int id = 1; id <= 20; ++id)
        QCOMPARE(stateOf(id), 0);
    // Ten frames at once, each naming two windows: windows 1 to 20 come on.
    for (int k = 0; k < 10; ++k)
        QVERIFY(processor->reply(FakeDevice::winState({{2 * k + 1, 1}, {2 * k + 2, 1}})));
    for (int id = 1; id <= 20; ++id)
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(id), 1, 10000);
    for (int id = 21; id <= 144; ++id)
        QCOMPARE(stateOf(id), 0);
}

void tst_LargestDevice::waitDialogDoesNotHoldRepliesBack()
{
    // The link confirmation opens the sync's wait dialog, a nested loop, while the replies the
    // processor sent right behind it still wait: they and the whole sync go on in that loop.
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    for (int i = 0; i < 40; ++i)
        config.afterLink << "<winid," + QByteArray::number(i) + '>';
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    // A sync that stalls fails after 100 ticks of 10 ms.
    connectAndSync();
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
    QCOMPARE(finished, 1);
    QTRY_COMPARE(canvas()->windowList(true).size(), config.walls.at(0).windows.size());
}

void tst_LargestDevice::lostRepliesAreToldOnce()
{
    device.reset(new FakeDevice(FakeDeviceConfig::sample()));
    device->serveUdp(processor.get());
    connectAndSync();
    QCOMPARE(child<QLabel>("labelstate")->text(), QStringLiteral("Network has been connected"));

    // Frames longer than a reply may be are dropped on the way in: told once, in the status
    // bar until a sync completes without loss.
    for (int i = 0; i < 3; ++i)
        QVERIFY(processor->reply('<' + QByteArray(5000, 'x') + '>'));
    QVERIFY(processor->reply("<temperature,0,550>"));
    QTRY_COMPARE(watch->count(QStringLiteral("were lost")), 1);
    QTRY_VERIFY(child<QLabel>("labelstate")->text().contains(QStringLiteral("lost")));
    QVERIFY(processor->reply('<' + QByteArray(5000, 'y') + '>'));
    QVERIFY(processor->reply("<temperature,0,600>"));
    QTRY_VERIFY(child<QLabel>("labDevTemp")->text().contains(QStringLiteral("38.55")));
    QCOMPARE(watch->count(QStringLiteral("were lost")), 1);

    // A sync during which replies are lost is not complete: the status bar still says so.
    device->config().extraAnswers << qMakePair(QByteArray("<webget,matrix,"), '<' + QByteArray(5000, 'z') + '>');
    finished = 0;
    child<QAbstractButton>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd(30000));
    QVERIFY2(child<QLabel>("labelstate")->text().contains(QStringLiteral("lost")), qPrintable(child<QLabel>("labelstate")->text()));

    // A sync without loss clears it.
    device->config().extraAnswers.clear();
    finished = 0;
    child<QAbstractButton>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd(30000));
    QCOMPARE(child<QLabel>("labelstate")->text(), QStringLiteral("Network has been connected"));
    QCOMPARE(watch->count(QStringLiteral("were lost")), 1);
}

void tst_LargestDevice::everyScreenNumberedInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 2;
    QTest::newRow("Simplified Chinese") << 0;
    QTest::newRow("Traditional Chinese") << 1;
}

// 144 screens as one wall of 48 x 3 on the main window at its own size, the program's catalogues
// and style sheet in the chosen language: every screen carries its number, as large in every
// language.
void tst_LargestDevice::everyScreenNumberedInEveryLanguage()
{
    QFETCH(int, language);
    FakeDeviceConfig config;
    FakeDeviceConfig::Wall wall;
    wall.columns = 48;
    wall.rows = 3;
    wall.outputs = 144;
    wall.inputs = {{QStringLiteral("Camera 1"), true, 1, 4}, {QStringLiteral("PC"), true, 2, 3}};
    config.walls = {wall};
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("Document"))));
    {
        QSettings s(root->filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/Language"), language);
    }

    // As start-up does: the catalogues first, then the window.
    QTranslator program;
    QTranslator qt;
    AppSettings::installCatalogues(language, program, qt);
    QVERIFY(buildLinkedWindow());
    QCOMPARE(Globals::languageIndex, language);
    w->setStyleSheet(Globals::getStyleSheet());
    // The window's own size, where no window manager maximises it.
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(0, 0, 1280, 760);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QAbstractButton>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd(60000));
    QTRY_COMPARE(canvas()->getScreenRects().size(), 144);

    QVector<int> sizes;
    for (const WorkArea::ScreenLabel &label : canvas()->screenLabels())
        sizes.append(label.pixels);
    QCOMPARE(sizes.size(), 144);
    // The sizes of the English row, when it ran first.
    if (language == 2)
        englishSizes = sizes;
    else if (!englishSizes.isEmpty())
        QCOMPARE(sizes, englishSizes);

    const QString shots = qEnvironmentVariable("WALL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        w->grab().save(QStringLiteral("%1/screen-numbers-48x3-%2.png").arg(shots).arg(language));
}

QTEST_MAIN(tst_LargestDevice)
#include "tst_largestdevice.moc"
