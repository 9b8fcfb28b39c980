#pragma once

// Shared set-up of the canvas tests: a 4 x 2 wall of 1920 x 1080 screens, an operator with
// chosen wall rights, the outgoing queue read back as texts, mouse events with explicit
// global positions, and a driver that answers menus and message boxes from inside their
// modal loops.

#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "resources/resources.h"
#include "tests/support/tempprogramroot.h"
#include "wall/cyclemode.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace WallTestKit {

// Scene cycles as the file keeps them, by position: record i holds one entry, scene i + 1.
inline QList<CycleWallInfo> numberedCycles(int records)
{
    QList<CycleWallInfo> cycles;
    for (int record = 0; record < records; ++record) {
        CycleWallInfo c;
        CycleModeInfo entry;
        entry.number = record + 1;
        c.cycleList << entry;
        cycles << c;
    }
    return cycles;
}

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;

// A wall of columns x rows screens of 1920 x 1080, numbered row by row.
inline WallInfo makeWall(int index, int columns, int rows)
{
    WallInfo w = Globals::getWallInfo(index);
    w.workIndex = index;
    w.columns = columns;
    w.rows = rows;
    w.spliceType = 0;
    w.screenParam = 0;
    w.winList.clear();
    w.screenList.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            ScreenInfo s;
            s.gridRect = QRect(c * kScreenW, r * kScreenH, kScreenW, kScreenH);
            w.screenList.append(s);
        }
    w.wallWidth = columns * kScreenW;
    w.wallHeight = rows * kScreenH;
    return w;
}

// One splice wall (4 x 2) with eight inputs, the send gate open and the queues empty.
inline void setUpStore()
{
    initResources();
    setQueueBytesInit();
    Globals::appFullFunction = true;
    Globals::spliceNumber = 1;
    Globals::setWallInfoInit();
    Globals::setInputInfoInit(8);
    Globals::setWallInfo(makeWall(0, 4, 2), 0);
    currSWallIndex = 0;
    Globals::appCtrlType = true;
    sendEnabled = true;
    Commandlayer::unlockSendCommand();
}

// The current user holds every wall right except those cleared by `change`.
template <class Change>
inline void setOperator(Change change)
{
    Permission p;
    p.userName = QStringLiteral("operator");
    WallPermission rights = WallPermission::all(true);
    change(rights);
    for (int i = 0; i < Globals::spliceNumber + 2; ++i)
        p.wallRights.append(rights);
    Globals::setCurrentUser(p);
}

inline void setOperatorWithAllRights()
{
    setOperator([](WallPermission &) {});
}

// A 1000 x 600 canvas in a shown host window, showing `wall`; the host owns it.
inline WorkArea *showCanvas(std::unique_ptr<QWidget> &host, const WallInfo &wall)
{
    host.reset(new QWidget);
    host->resize(1000, 600);
    auto *area = new WorkArea(host.get());
    area->setGeometry(0, 0, 1000, 600);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()))
        qWarning() << LOG_WHERE("showCanvas") << "the canvas was not exposed";
    area->setWallInfoInit(wall);
    // The windows made ahead while the program is idle are all there: what a test counts or
    // stacks stays as it is.
    if (!QTest::qWaitFor([area] { return area->otherKindMade(); }))
        qWarning() << LOG_WHERE("showCanvas") << "the windows of the other kind were not made";
    return area;
}

// Loads the first free window of the canvas's pool (the last with `fromEnd`) as window `id` on
// `input` over `wallRect`; null when every window is in use.
inline WorkWinFrame *openPoolWindow(WorkArea *area, int id, int input, QRect wallRect, bool send = true,
                                    bool fromEnd = false)
{
    QList<WorkWinFrame *> pool = area->windowList(false);
    if (fromEnd)
        std::reverse(pool.begin(), pool.end());
    for (WorkWinFrame *w : pool) {
        if (w->isVisibleTo(area))
            continue;
        WindowInfo info;
        info.winId = id;
        info.inputINdex = input;
        info.winRect = wallRect;
        w->workWinLoad(info, send);
        return w;
    }
    return nullptr;
}

// The visible window of the canvas that carries number `id`, or null.
inline WorkWinFrame *windowWithId(const WorkArea &area, int id)
{
    for (WorkWinFrame *w : area.windowList(true))
        if (w->getWindowInfo().winId == id)
            return w;
    return nullptr;
}
inline WorkWinFrame *windowWithId(const WorkArea *area, int id)
{
    return windowWithId(*area, id);
}

// A "windata" record of the processor's window list: window `id` of `input` over `r`, in
// output group `group` (0 for none).
inline Reply::WinData windata(int id, int input, QRect r, int group = 0)
{
    Reply::WinData w;
    w.winIndex = id;
    w.input = input;
    w.rect = r;
    w.group = group;
    return w;
}

// The child widget of `parent` with the object name `name`; the test fails on a missing one.
template <class T>
T *namedChild(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Saves a picture of a widget when WALL_TEST_SHOTS names a folder, to be looked at.
inline void shoot(QWidget *w, const QString &name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("WALL_TEST_SHOTS"));
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name);
}

// Everything queued for the processor since the last call, one text per command.
inline QStringList takeSent()
{
    QStringList out;
    QByteArray bytes;
    // The link's own texts (a switch hands one to both queues) are left out.
    while (popOutgoingQueue(bytes) > 0) {
        if (!bytes.startsWith("<get,controlsys,sysstate,"))
            out << QString::fromUtf8(bytes);
    }
    QByteArray control;
    while (popControlQueue(control) > 0) {
    }
    return out;
}

inline QStringList startingWith(const QStringList &texts, const QString &prefix)
{
    QStringList out;
    for (const QString &t : texts)
        if (t.startsWith(prefix))
            out << t;
    return out;
}

// Waits for the commands beginning with `prefix` (at most 3 s, grown with the build), taking
// everything sent meanwhile; the first that arrive, joined by blanks.
inline QString waitForSent(const QString &prefix)
{
    QStringList found;
    if (!QTest::qWaitFor([&] { return !(found = startingWith(takeSent(), prefix)).isEmpty(); }, 3000))
        return QString();
    return found.join(QLatin1Char(' '));
}

// Until no window of the canvas waits out a click, a long press or a menu delay: what a gesture
// sends after its pause is in the queue by then.
inline bool gesturesSettled(WorkArea *area, int timeoutMs = 3000)
{
    return QTest::qWaitFor([area] {
        const QList<WorkWinFrame *> windows = area->windowList(false);
        return std::none_of(windows.begin(), windows.end(), [](WorkWinFrame *w) {
            return w->clickTimer()->isActive() || w->longPressTimer()->isActive() || w->menuDelayTimer()->isActive();
        });
    }, timeoutMs);
}

// What the window tests start from: a program folder, the store of setUpStore, an operator
// with every right, the canvas of wall 0 and window 1 on input 2 over the lower half of screen 1
// and the upper half of screen 6, its open command taken.
struct WindowBench
{
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    WorkArea *area = nullptr;
    WorkWinFrame *win = nullptr;

    void setUp()
    {
        root.reset(new TempProgramRoot);
        setUpStore();
        setOperatorWithAllRights();
        area = showCanvas(host, Globals::getWallInfo(0));
        win = openPoolWindow(area, 1, 2, QRect(960, 540, 1920, 1080));
        takeSent();
    }

    void tearDown()
    {
        host.reset();
        area = nullptr;
        win = nullptr;
        takeSent();
        root.reset();
    }
};

// A mouse event at `local` (widget coordinates) and `global` (screen coordinates).
inline void mouse(QWidget *w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    mouse(w, type, local, w->mapToGlobal(local), button, buttons);
}

inline void hover(QWidget *w, QPoint local)
{
    mouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
}

// Answers what opens modally while it lives: a context menu picks the item `menuChoice` (or
// closes when there is none; "Title>Item" picks Item from the submenu Title), a message box is
// recorded and closed.
class ModalDriver : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
    };

    QString menuChoice;
    QStringList menuTexts; // items of the last top-level menu, submenus as "title>"
    QList<Box> boxes;

    ModalDriver()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

private:
    void tick()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && !choosing) {
            int depth = 0;
            QMenu *root = menu;
            while (auto *parent = qobject_cast<QMenu *>(root->parentWidget())) {
                root = parent;
                ++depth;
            }
            const QString wanted = menuChoice.split(QLatin1Char('>')).value(depth);
            if (depth == 0)
                menuTexts.clear();
            QAction *chosen = nullptr;
            for (QAction *a : menu->actions()) {
                if (depth == 0)
                    menuTexts << (a->menu() ? a->text() + QLatin1Char('>') : a->text());
                if (!wanted.isEmpty() && a->text() == wanted)
                    chosen = a;
            }
            if (!chosen) {
                menu->close();
                root->close();
                return;
            }
            // Chosen from a timer of its own: what the item opens runs a modal loop, and this
            // driver's timer does not fire again while its own slot is still running. A submenu
            // is opened as the keyboard opens it.
            choosing = true;
            const bool opensSubmenu = chosen->menu() != nullptr;
            QTimer::singleShot(0, menu, [this, menu, chosen, opensSubmenu] {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, opensSubmenu ? Qt::Key_Right : Qt::Key_Return);
                choosing = false;
            });
            return;
        }
        if (auto *box = qobject_cast<YZK_MsgBox *>(QApplication::activeModalWidget())) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
            boxes.append({box->windowTitle(), label ? label->text() : QString()});
            box->done(0);
        }
    }

    QTimer timer;
    bool choosing = false;
};

} // namespace WallTestKit
