/*
 * Compares paintings of one canvas pixel by pixel, as RGB32 images. Both tests build their canvas
 * through showWindows, which sets the static switch WorkWinFrame::drawsOwnParts and the language
 * before any window exists and then loads the kWindows table into the canvas's pool. One test
 * paints with the switch off, then on, and compares the two grabs. The other leaves it on, applies
 * one change after another and compares what the screen holds with a fresh grab. Program root,
 * store and user are set up anew for each data row.
 */
#include <QTest>

#include "model/constants.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/button.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

using namespace WallTestKit;

// A plain canvas window draws its form's parts itself, in one painting. What the canvas shows is
// pixel for pixel what the parts show when each paints itself under the program's skin: for
// windows of every size (all parts, fewer, none), active and not, locked, with Latin, Chinese,
// long, ampersand, rich-text and stream inputs, overlapping, with and without live views, in
// both skin fonts; and what partial repaints leave on the screen after renames, hovers,
// presses and state changes is what a whole painting shows.
class TestWorkWinPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void drawnAsThePartsPaint_data();
    void drawnAsThePartsPaint();
    void partialPaintsLeaveTheWhole_data();
    void partialPaintsLeaveTheWhole();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    // Owned by the host as its child widget, so it dangles once the host is reset.
    WorkArea *area = nullptr;

    // The canvas in a host carrying the program's skin, its windows opened as `windows` says.
    void showWindows(bool ownParts, int language, bool live);
    // Makes every widget paint again into a pixmap, whatever the screen shows. RGB32 drops the
    // alpha channel, so the result compares with a screen picture.
    QImage whole() { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage onScreen()
    {
        // Two rounds, so that repaints requested while the first one runs also get their turn
        // before the screen is read.
        QApplication::processEvents();
        QApplication::processEvents();
        // Reads the pixels already displayed without asking for a painting; a spot that a partial
        // repaint missed therefore stays visible here, while whole() would paint over it.
        return host->screen()->grabWindow(host->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

namespace {

// One window to open. The rectangle is in wall pixels, not canvas pixels: at 1000 / 7680, a window
// 1920 wide is drawn 250 wide, and the 480 x 270 one comes to about 62 x 35.
struct Win
{
    int id;
    int input;
    QRect rect;
    bool active;
    bool locked;
};

// On a 4 x 2 wall (7680 x 2160) drawn 1000 wide: a tall window with every part, windows with a
// title bar and fewer lines, a locked one, one too small for a title bar, an overlapping pair.
const Win kWindows[] = {
    {1, 0, QRect(0, 0, 1920, 2160), true, false},
    {2, 1, QRect(1920, 0, 1920, 1080), false, false},
    {3, 2, QRect(3840, 0, 960, 540), true, false},
    {4, 3, QRect(4800, 0, 960, 540), false, true},
    {5, 4, QRect(3840, 540, 480, 270), true, false},
    {6, 5, QRect(1920, 1080, 1920, 1080), true, false},
    {7, 6, QRect(3840, 1080, 1920, 1080), false, false},
    {8, 7, QRect(5760, 0, 1920, 1620), true, false},
    {9, 1, QRect(5000, 900, 1600, 1260), false, false},
    {10, 2, QRect(7180, 1650, 420, 500), true, false},
    {11, 0, QRect(6800, 1650, 300, 500), false, false},
};

// Fills the store's eight inputs, matching the eight that setUpStore makes; position in the list
// is the input index that kWindows refers to. Language 2 gives English names, other values Chinese
// ones.
void nameInputs(int language)
{
    const bool chinese = language != 2;
    const QStringList names = {
        chinese ? QStringLiteral("摄像机一号") : QStringLiteral("Camera 1"),
        QStringLiteral("R&D"),
        chinese ? QStringLiteral("会议室左侧高清摄像机输入一号会议室左侧高清摄像机输入二号会议室左侧高清摄像机输入三号") : QStringLiteral("A very long input name that does not fit in any window on this wall at any size"),
        chinese ? QStringLiteral("锁定") : QStringLiteral("Locked"),
        QStringLiteral("Tiny"),
        QStringLiteral("<b>Rich</b>"),
        QString(),
        chinese ? QStringLiteral("大屏 DVI 8") : QStringLiteral("DVI 8"),
    };
    for (int i = 0; i < names.size(); ++i) {
        // Read, change one field, write back: the input's other settings stay as the store had
        // them.
        InputInfo input = Globals::getInputInfo(0, i);
        input.name = names.at(i);
        Globals::setInputInfoItem(0, i, input);
    }
    // Input 7 (window 7 shows input 6) is a stream: its name label holds the stream grid.
    InputInfo stream = Globals::getInputInfo(0, 6);
    stream.source = InputInfo::IpStreamSource;
    stream.ipsSplitModel = 4;
    Globals::setInputInfoItem(0, 6, stream);
}

// True when size and pixels agree. Otherwise it reports the differences, saves both pictures and
// returns false, even with a count of 0, which happens when only the sizes differ, since just the
// common area is scanned.
bool samePixels(const QImage &a, const QImage &b, const QString &what)
{
    if (a == b)
        return true;
    QRect bad;
    int count = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                // Grows to the bounding box of the differing pixels: (3,4) and (10,6) give an 8 x
                // 3 rectangle at (3,4).
                bad |= QRect(x, y, 1, 1);
            }
    // Static, so all failures of a run share one folder; automatic removal is off so that the
    // pictures outlive the process.
    static QTemporaryDir keep;
    keep.setAutoRemove(false);
    a.save(keep.filePath(what + QStringLiteral("-a.png")));
    b.save(keep.filePath(what + QStringLiteral("-b.png")));
    qWarning().noquote() << what << ":" << count << "pixels differ within" << bad << "sizes" << a.size() << b.size()
                         << "pictures in" << keep.path();
    return false;
}

} // namespace

void TestWorkWinPaint::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
}

void TestWorkWinPaint::cleanup()
{
    // Deletes the canvas and its windows too, while the program root still exists; the root goes
    // last.
    host.reset();
    area = nullptr;
    // These two are globals that showWindows changes. Left alone, one row's values would carry
    // over into whatever runs next.
    WorkWinFrame::drawsOwnParts = true;
    Globals::languageIndex = 2;
    root.reset();
}

// A failed QVERIFY or QCOMPARE returns from this function only, not from the test that called it,
// so callers must ask currentTestFailed() before they touch `area`.
void TestWorkWinPaint::showWindows(bool ownParts, int language, bool live)
{
    // The earlier canvas goes before the switch and the language change, so no window lives
    // through both modes.
    host.reset();
    WorkWinFrame::drawsOwnParts = ownParts;
    Globals::languageIndex = language;
    nameInputs(language);
    host.reset(new QWidget);
    host->resize(1000, 600);
    // Set on the host before the canvas exists, so the skin reaches the canvas and its windows by
    // inheritance.
    host->setStyleSheet(Globals::getStyleSheet());
    area = new WorkArea(host.get());
    area->setGeometry(0, 0, 1000, 600);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    WallInfo wall = makeWall(0, 4, 2);
    // Decides the pool's kind: 1 is meant to give WorkWin windows with live views, 0 WorkWinStyle
    // windows. The class name check below confirms it for each window.
    wall.screenParam = live ? 1 : 0;
    Globals::setWallInfo(wall, 0);
    area->setWallInfoInit(wall);
    QVERIFY(QTest::qWaitFor([this] { return area->otherKindMade(); }));
    // The pool may still be of the other kind after the wall is loaded; only then is it rebuilt.
    if (area->livePool() != live)
        area->slotSetWorkWinRecreate();
    QCOMPARE(area->livePool(), live);
    for (const Win &w : kWindows) {
        // Opened without sending, in table order. Lock and active state are applied after loading.
        WorkWinFrame *win = openPoolWindow(area, w.id, w.input, w.rect, false);
        QVERIFY(win);
        QCOMPARE(QByteArray(win->metaObject()->className()), QByteArray(live ? "WorkWin" : "WorkWinStyle"));
        if (w.locked)
            win->setWindowLock(true);
        win->setWindowInfoState(w.active);
    }
    QApplication::processEvents();
    // Empties the outgoing queues of anything the set-up put there.
    takeSent();
}

void TestWorkWinPaint::drawnAsThePartsPaint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("live");
    QTest::newRow("English") << 2 << false;
    QTest::newRow("Simplified Chinese") << 0 << false;
    QTest::newRow("English, live views") << 2 << true;
    QTest::newRow("Simplified Chinese, live views") << 0 << true;
}

// The reference comes first and is kept as an image, because the second showWindows destroys the
// canvas it was taken from.
void TestWorkWinPaint::drawnAsThePartsPaint()
{
    QFETCH(int, language);
    QFETCH(bool, live);
    showWindows(false, language, live);
    if (QTest::currentTestFailed())
        return;
    const QImage parts = whole();
    showWindows(true, language, live);
    if (QTest::currentTestFailed())
        return;
    // Two canvases that both lack windows would also match, so the full count is checked.
    QCOMPARE(area->windowList(true).size(), int(std::size(kWindows)));
    const QImage own = whole();
    QVERIFY(samePixels(own, parts, QStringLiteral("whole-%1-%2").arg(language).arg(live)));
    // The window itself does draw them: its parts' own painting shows nothing of them.
    WorkWinFrame *first = windowWithId(*area, 1);
    QVERIFY(first);
    auto *title = first->findChild<QWidget *>(QStringLiteral("winTitle"));
    QVERIFY(title && title->isVisible());
    // Needs an alpha channel: untouched pixels must stay transparent to be told from painted ones.
    QImage alone(title->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground renders the title and its child widgets but not
    // the background behind them, so a painted centre pixel could only come from the parts
    // themselves.
    title->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(alone.pixel(title->width() / 2, title->height() / 2), QColor(Qt::transparent).rgba());
}

void TestWorkWinPaint::partialPaintsLeaveTheWhole_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("plain") << false;
    QTest::newRow("live views") << true;
}

void TestWorkWinPaint::partialPaintsLeaveTheWhole()
{
    QFETCH(bool, live);
    showWindows(true, 2, live);
    if (QTest::currentTestFailed())
        return;
    // The baseline: before any change, screen and whole painting must already agree, or a later
    // mismatch could not be blamed on a step.
    QImage shown = onScreen();
    QVERIFY(samePixels(shown, whole(), QStringLiteral("settled")));

    WorkWinFrame *one = windowWithId(*area, 1);
    WorkWinFrame *two = windowWithId(*area, 2);
    QVERIFY(one && two);
    auto *close = one->findChild<QPushButton *>(QStringLiteral("winClose"));
    auto *maximum = one->findChild<QPushButton *>(QStringLiteral("winMaximum"));
    // The close button must be visible because the hover step aims the mouse at its centre.
    QVERIFY(close && maximum && close->isVisible());
    QWindow *handle = host->windowHandle();
    QVERIFY(handle);

    // The steps run in this order on the same canvas, each starting from what the one before left:
    // "released" undoes "pressed", "unlocked" undoes "locked". "moved" shifts window 2 from
    // (1920,0) to (2400,300) at the same size, so it then overlaps windows 3, 5, 6 and 7 and
    // uncovers part of its old place.
    const struct
    {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"renamed", [&] {
             InputInfo input = Globals::getInputInfo(0, 0);
             input.name = QStringLiteral("Renamed camera");
             Globals::setInputInfoItem(0, 0, input);
             one->showInputName();
         }},
        {"hovered", [&] {
             const QPoint at = close->mapTo(host.get(), close->rect().center());
             // Sent to the native window, so Qt works out enter and leave itself. Coming from 30
             // pixels lower makes the pointer travel onto the button.
             QTest::mouseMove(handle, at + QPoint(0, 30));
             QTest::mouseMove(handle, at);
         }},
        {"pressed", [&] { close->setDown(true); }},
        {"released", [&] {
             close->setDown(false);
             // A place near the bottom of the host, away from the button, so its hover look ends
             // as well.
             QTest::mouseMove(handle, QPoint(500, 590));
         }},
        {"checked", [&] { maximum->setChecked(true); }},
        {"made inactive", [&] { one->setWindowInfoState(false); }},
        {"locked", [&] { two->setWindowLock(true); }},
        {"unlocked", [&] { two->setWindowLock(false); }},
        {"moved", [&] { area->setSplitWinInfo(windata(2, 1, QRect(2400, 300, 1920, 1080))); }},
        {"grouped", [&] {
             // Setting the group state is followed by a layout call, here and when ungrouping.
             two->setWindowGroupState(true);
             two->setWorkWinLayout();
         }},
        {"ungrouped", [&] {
             two->setWindowGroupState(false);
             two->setWorkWinLayout();
         }},
    };
    for (const auto &step : steps) {
        const QImage before = shown;
        step.change();
        // What the partial paints left, then a painting of the whole.
        shown = onScreen();
        // A step that changed nothing on the screen would pass the comparison below without
        // testing anything.
        QVERIFY2(shown != before, step.what);
        QVERIFY(samePixels(shown, whole(), QString::fromLatin1(step.what).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }
    takeSent();
}

QTEST_MAIN(TestWorkWinPaint)
#include "tst_workwinpaint.moc"
