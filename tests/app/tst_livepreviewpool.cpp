#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"
#include "wall/workwin.h"
#include "wall/workwinframe.h"

#include <QAbstractButton>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

// The canvas's windows while walls with and without live preview take turns: the processor's
// window list stays on the canvas whatever order the wall report, its closing panel reply and
// the window list come in. The preview tiles of the left dock are the current wall's, and a tile
// dropped on the canvas opens the input it shows.
class tst_LivePreviewPool : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wallSwitchesKeepTheReportedWindows_data();
    void wallSwitchesKeepTheReportedWindows();
    void firstFlipOfTheLargestWallKeepsItsWindows();
    void previewTilesAreTheCurrentWalls_data();
    void previewTilesAreTheCurrentWalls();

private:
    struct Shown
    {
        int id;
        int input;
        QRect rect;
        bool operator==(const Shown &o) const { return id == o.id && input == o.input && rect == o.rect; }
        bool operator<(const Shown &o) const { return id < o.id; }
    };
    QList<Shown> shownWindows() const;
    QList<Shown> reported(int wall) const;
    int liveWindowsShown() const;
    QToolButton *wallButton(int wall) const;
    WorkArea *canvas() const { return w->findChild<WorkArea *>(); }
    // Waits for the sync and then for the frames the processor sends last (a temperature that
    // no earlier round reported), so that every reply of the round has been applied.
    void waitForRound(const char *what);
    void setRoundEnd();
    // Opens the ribbon page that holds "Preview" and presses it.
    void pressPreview();
    // The names of the preview tiles the left dock shows, top to bottom, and the one named so.
    QStringList shownTiles() const;
    YZKSignalPreview *shownTile(const QString &name) const;
    // The middle of a screen that no window covers.
    QPoint freeScreenPoint() const;
    // The operator presses on the tile and moves the mouse with the button held, which starts
    // the tile's drag; `meanwhile` runs while the drag is held, then it is let go over a free
    // screen of the canvas.
    void dragTile(YZKSignalPreview *tile, const std::function<void()> &meanwhile = {});
    // The inputs of the windows opened since the device's commands were last cleared.
    QList<int> openedInputs() const;

    std::unique_ptr<DialogWatch> watch;
    int round = 0;
    QByteArray panelAfterWindows;
    QString lastTemperature;
};

namespace {

const QByteArray kPanel = "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>";

} // namespace

void tst_LivePreviewPool::initTestCase()
{
    prepareApplication();
}

void tst_LivePreviewPool::init()
{
    QVERIFY(startProcessor());
    Appproject::linkTimings.syncTickMs = 20;
    round = 0;
    panelAfterWindows.clear();
    lastTemperature.clear();
}

void tst_LivePreviewPool::cleanup()
{
    watch.reset();
    tearDown();
}

QList<tst_LivePreviewPool::Shown> tst_LivePreviewPool::shownWindows() const
{
    QList<Shown> out;
    for (WorkWinFrame *win : canvas()->windowList(true)) {
        const WindowInfo info = win->getWindowInfo();
        out.append({info.winId, info.inputINdex, info.winRect});
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<tst_LivePreviewPool::Shown> tst_LivePreviewPool::reported(int wall) const
{
    QList<Shown> out;
    for (const FakeDeviceConfig::Window &win : device->config().walls.at(wall).windows)
        out.append({win.id, win.input, win.rect});
    std::sort(out.begin(), out.end());
    return out;
}

int tst_LivePreviewPool::liveWindowsShown() const
{
    int n = 0;
    for (WorkWinFrame *win : canvas()->windowList(true))
        n += qobject_cast<WorkWin *>(win) ? 1 : 0;
    return n;
}

QToolButton *tst_LivePreviewPool::wallButton(int wall) const
{
    return w->findChild<QWidget *>("widgetScreenWall")->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
}

void tst_LivePreviewPool::pressPreview()
{
    auto *preview = w->findChild<QAbstractButton *>("btnPreview");
    QVERIFY(preview);
    for (QWidget *page = preview; page; page = page->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
    QVERIFY(preview->isVisibleTo(w));
    preview->click();
    QVERIFY(preview->isChecked());
}

void tst_LivePreviewPool::setRoundEnd()
{
    // After the window list: the panel reply when the row asks for it, then the round's mark.
    ++round;
    QList<QPair<QByteArray, QByteArray>> &extra = device->config().extraAnswers;
    extra.clear();
    if (!panelAfterWindows.isEmpty())
        extra << qMakePair(QByteArray("<webget,windata,"), panelAfterWindows);
    extra << qMakePair(QByteArray("<webget,windata,"), "<temperature,0," + QByteArray::number(500 + round) + '>');
}

void tst_LivePreviewPool::waitForRound(const char *what)
{
    QVERIFY2(waitForSyncEnd(), what);
    auto *temperature = w->findChild<QLabel *>("labDevTemp");
    QTRY_VERIFY2_WITH_TIMEOUT(!temperature->text().isEmpty() && temperature->text() != lastTemperature, what, 10000);
    lastTemperature = temperature->text();
}

void tst_LivePreviewPool::wallSwitchesKeepTheReportedWindows_data()
{
    QTest::addColumn<bool>("panelAfterWindows");
    QTest::addColumn<int>("startWall");
    QTest::addColumn<int>("repeat");
    const int once = int(FakeDeviceConfig::Repeat::None);
    // The processor closes each wall report with the panel reply; one that sends it late, behind
    // the window list, lets the pool change after the windows are on the canvas.
    QTest::newRow("panel closes the wall report") << false << 0 << once;
    QTest::newRow("panel after the window list") << true << 0 << once;
    QTest::newRow("start on the second wall, panel after the window list") << true << 1 << once;
    QTest::newRow("start on the second wall, panel closes the wall report") << false << 1 << once;
    // A processor or network that repeats datagrams: the copies change nothing.
    QTest::newRow("each frame twice") << false << 0 << int(FakeDeviceConfig::Repeat::EachFrame);
    QTest::newRow("every answer again late, panel after the window list")
        << true << 0 << int(FakeDeviceConfig::Repeat::LateCopy);
}

void tst_LivePreviewPool::wallSwitchesKeepTheReportedWindows()
{
    QFETCH(bool, panelAfterWindows);
    QFETCH(int, startWall);
    QFETCH(int, repeat);
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.repeat = FakeDeviceConfig::Repeat(repeat);
    config.walls[0].preview = 1;
    config.walls[1].preview = 0;
    config.walls[0].windows << FakeDeviceConfig::Window{3, 1, QRect(0, 1080, 960, 540), 0};
    for (FakeDeviceConfig::Wall &wall : config.walls)
        wall.panelWithLayout = !panelAfterWindows;
    config.currentWall = startWall;
    this->panelAfterWindows = panelAfterWindows ? kPanel : QByteArray();
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    const QString shots = qEnvironmentVariable("WALL_SCREENSHOT_DIR");
    const bool chinese = qEnvironmentVariable("WALL_SCREENSHOT_LANG") == QLatin1String("zh");
    if (startWall > 0 || chinese) {
        QDir().mkpath(root->filePath(QStringLiteral("Document")));
        QSettings ini(root->filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        // An earlier session knew both walls: the processor's current wall is taken at start.
        if (startWall > 0)
            ini.setValue(QStringLiteral("/config/spliceNumber"), 2);
        if (chinese)
            ini.setValue(QStringLiteral("/config/Language"), 0);
    }
    QVERIFY(buildLinkedWindow());
    watch.reset(new DialogWatch);

    setRoundEnd();
    w->findChild<QAbstractButton *>("btnNetwork")->click();
    waitForRound("first sync");
    QCOMPARE(w->getWorkState(), startWall);
    QCOMPARE(shownWindows(), reported(startWall));

    // Live preview on where the wall has it.
    if (startWall == 0)
        pressPreview();

    int wall = startWall;
    for (int k = 0; k < 5; ++k) {
        wall = 1 - wall;
        finished = 0;
        setRoundEnd();
        wallButton(wall)->click();
        waitForRound(qPrintable(QStringLiteral("switch %1 to wall %2").arg(k + 1).arg(wall)));
        QCOMPARE(w->getWorkState(), wall);
        QCOMPARE(Globals::getWallInfo(wall).screenParam, device->config().walls.at(wall).preview);
        QVERIFY2(shownWindows() == reported(wall), qPrintable(QStringLiteral("switch %1 to wall %2: %3 of %4 windows shown")
                                                               .arg(k + 1).arg(wall).arg(shownWindows().size())
                                                               .arg(reported(wall).size())));
        // The wall with live preview shows its windows live.
        if (wall == 0)
            QCOMPARE(liveWindowsShown(), reported(0).size());
        if (!shots.isEmpty() && k >= 3)
            w->grab().save(QStringLiteral("%1/livepool-%2-wall%3.png")
                               .arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"))
                               .arg(wall + 1));
        if (wall == 0 && startWall == 1 && k == 0)
            pressPreview();
    }
    QCOMPARE(watch->messages, QStringList());
}

void tst_LivePreviewPool::firstFlipOfTheLargestWallKeepsItsWindows()
{
    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.noAnswerMs = 60000;
    device.reset(new FakeDevice(FakeDeviceConfig::largest()));
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow());
    watch.reset(new DialogWatch);
    setRoundEnd();
    w->findChild<QAbstractButton *>("btnNetwork")->click();
    QVERIFY(waitForSyncEnd(60000));
    auto *temperature = w->findChild<QLabel *>("labDevTemp");
    QTRY_VERIFY_WITH_TIMEOUT(!temperature->text().isEmpty(), 20000);
    const QList<Shown> before = shownWindows();
    QCOMPARE(before, reported(0));
    QCOMPARE(liveWindowsShown(), 0);

    // The wall's report with the preview flag set, closed by the panel reply; then cleared.
    const auto flip = [this](int preview) {
        QByteArray report = FakeDevice(device->config()).answer("<webget,webscreennum,1,0>").value(0);
        QList<QByteArray> fields = report.split(',');
        fields[11] = QByteArray::number(preview);
        QVERIFY(processor->reply(fields.join(',')));
        QVERIFY(processor->reply(kPanel));
        QVERIFY(processor->reply("<temperature,0," + QByteArray::number(600 + preview) + '>'));
    };
    for (int preview : {1, 0, 1}) {
        const QString shownBefore = temperature->text();
        flip(preview);
        QTRY_VERIFY_WITH_TIMEOUT(temperature->text() != shownBefore, 20000);
        QCOMPARE(Globals::getWallInfo(0).screenParam, preview);
        // Windows 1 to 64 are the live ones while the wall has live preview (flips as quick as
        // these may wait for the pool's hold).
        QTRY_COMPARE(liveWindowsShown(), preview ? WorkArea::kLiveWindowCount : 0);
        QCOMPARE(shownWindows(), before);
        for (WorkWinFrame *win : canvas()->windowList(true))
            if (qobject_cast<WorkWin *>(win))
                QVERIFY(win->getWindowInfo().winId <= WorkArea::kLiveWindowCount);
    }
    QCOMPARE(watch->messages, QStringList());
}

QStringList tst_LivePreviewPool::shownTiles() const
{
    QList<YZKSignalPreview *> shown;
    for (YZKSignalPreview *tile : w->signalPreviewTiles())
        if (tile->isVisibleTo(w))
            shown << tile;
    std::sort(shown.begin(), shown.end(), [](YZKSignalPreview *a, YZKSignalPreview *b) { return a->y() < b->y(); });
    QStringList names;
    for (YZKSignalPreview *tile : qAsConst(shown))
        names << tile->name();
    return names;
}

YZKSignalPreview *tst_LivePreviewPool::shownTile(const QString &name) const
{
    for (YZKSignalPreview *tile : w->signalPreviewTiles())
        if (tile->isVisibleTo(w) && tile->name() == name)
            return tile;
    return nullptr;
}

QPoint tst_LivePreviewPool::freeScreenPoint() const
{
    for (const QRect &screen : canvas()->getScreenRects()) {
        bool covered = false;
        for (WorkWinFrame *f : canvas()->windowList(true))
            covered = covered || f->geometry().contains(screen.center());
        if (!covered)
            return screen.center();
    }
    return QPoint(-1, -1);
}

void tst_LivePreviewPool::dragTile(YZKSignalPreview *tile, const std::function<void()> &meanwhile)
{
    QVERIFY(tile);
    bool dropped = false;
    tile->setDragRunner([&](QDrag *drag) {
        if (meanwhile)
            meanwhile();
        // Let go over the canvas: the drag enters it, then drops.
        const QPoint to = freeScreenPoint();
        QMimeData *data = drag->mimeData();
        QDragEnterEvent enter(to, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(canvas(), &enter);
        // As the platform ends a drag: the action taken, or none when nothing took it.
        Qt::DropAction result = Qt::IgnoreAction;
        if (enter.isAccepted()) {
            QDropEvent drop(to, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            drop.setAccepted(false);
            QApplication::sendEvent(canvas(), &drop);
            if (drop.isAccepted())
                result = Qt::MoveAction;
        }
        dropped = true;
        return result;
    });
    const QPoint from = tile->rect().center();
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(20, 10), tile->mapToGlobal(from + QPoint(20, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
    QTRY_VERIFY(dropped);
    tile->setDragRunner(nullptr);
}

QList<int> tst_LivePreviewPool::openedInputs() const
{
    QList<int> inputs;
    for (const QString &command : device->commands())
        if (command.startsWith(QLatin1String("<open,")))
            inputs << command.split(QLatin1Char(',')).value(2).toInt();
    return inputs;
}

void tst_LivePreviewPool::previewTilesAreTheCurrentWalls_data()
{
    QTest::addColumn<bool>("otherPreview");
    QTest::newRow("the other wall has no live preview") << false;
    QTest::newRow("the other wall has live preview") << true;
}

void tst_LivePreviewPool::previewTilesAreTheCurrentWalls()
{
    QFETCH(bool, otherPreview);
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.walls[0].preview = 1;
    config.walls[0].inputs[0].name = QStringLiteral("PC VGA");
    config.walls[1].preview = otherPreview ? 1 : 0;
    config.walls[1].inputs[0].name = QStringLiteral("Cam North");
    config.walls[1].inputs[1].name = QStringLiteral("Cam South");
    for (FakeDeviceConfig::Wall &wall : config.walls)
        wall.screenReport = true;
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    watch.reset(new DialogWatch);
    setRoundEnd();
    w->findChild<QAbstractButton *>("btnNetwork")->click();
    waitForRound("first sync");

    // The left dock's "Preview" tab: the tiles of the wall's enabled inputs.
    const QStringList wall0 = {QStringLiteral("PC VGA"), Globals::getInputInfo(0, 2).name};
    const QStringList wall1 = {QStringLiteral("Cam North"), QStringLiteral("Cam South")};
    auto *previewTab = w->findChild<QAbstractButton *>("btnSplicePreview");
    QTest::mouseClick(previewTab, Qt::LeftButton);
    QTRY_COMPARE(shownTiles(), wall0);

    // To the other wall: its tiles, or none.
    finished = 0;
    setRoundEnd();
    QTest::mouseClick(wallButton(1), Qt::LeftButton);
    waitForRound("switch to wall 1");
    QCOMPARE(w->getWorkState(), 1);
    QTRY_COMPARE(shownTiles(), otherPreview ? wall1 : QStringList());
    if (otherPreview) {
        // A tile dropped on a free screen opens its input.
        device->clearCommands();
        dragTile(shownTile(QStringLiteral("Cam South")));
        QTRY_COMPARE(openedInputs(), QList<int>{1});
    }

    // Back: the first wall's tiles again.
    finished = 0;
    setRoundEnd();
    QTest::mouseClick(wallButton(0), Qt::LeftButton);
    waitForRound("switch back to wall 0");
    QTRY_COMPARE(shownTiles(), wall0);

    // The processor makes the other wall current while "PC VGA" is being dragged: the drop
    // does not put another wall's input on the canvas under its number.
    // The client reads the wall named with a sync; the fake reports the same wall.
    device->clearCommands();
    finished = 0;
    setRoundEnd();
    dragTile(shownTile(QStringLiteral("PC VGA")), [this] {
        device->config().currentWall = 1;
        QVERIFY(processor->reply("<webcurrensplit,1,1>"));
        QTRY_COMPARE(w->getWorkState(), 1);
    });
    // Told either way: the canvas refuses the other wall's input, or the read's wait box, come up
    // during the drag, ended it.
    QCOMPARE(watch->messages.size(), 1);
    QVERIFY2(watch->messages.first() == QStringLiteral("Primit | The input dragged is not on the video wall shown.")
                 || watch->messages.first().endsWith(
                     QStringLiteral("Nothing was dropped while the box was open; drag again once it has closed.")),
             qPrintable(watch->messages.first()));
    waitForRound("the processor names wall 1");
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(openedInputs(), QList<int>());

    // On its own wall the tile opens its own input.
    watch->clear();
    finished = 0;
    setRoundEnd();
    device->config().currentWall = 0;
    QVERIFY(processor->reply("<webcurrensplit,1,0>"));
    waitForRound("the processor names wall 0");
    QCOMPARE(w->getWorkState(), 0);
    // The processor's switch closed the "Preview" tab.
    QTest::mouseClick(previewTab, Qt::LeftButton);
    QTRY_COMPARE(shownTiles(), wall0);
    dragTile(shownTile(QStringLiteral("PC VGA")));
    QTRY_COMPARE(openedInputs(), QList<int>{0});
    QCOMPARE(watch->messages, QStringList());
}

QTEST_MAIN(tst_LivePreviewPool)
#include "tst_livepreviewpool.moc"
