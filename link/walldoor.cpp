#include "link/walldoor.h"

#include "link/logcategory.h"
#include "model/globals.h"
#include "model/wallnames.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QtDebug>

#include <atomic>
#include <iterator>

namespace WallDoor {

namespace {

struct Row
{
    const char *prefix;
    Kind kind;
    int field;
    int base;
};

// The more particular prefix comes first. Any text not listed acts on no wall.
const Row kRows[] = {
    {"<load,current,", Kind::ChoosesWall, 0, 0},
    // Windows and their children: they name windows of the wall the processor stands on.
    {"<open,", Kind::OnItsWall, -1, 0},
    {"<move,", Kind::OnItsWall, -1, 0},
    {"<shut,", Kind::OnItsWall, -1, 0},
    {"<TorB,", Kind::OnItsWall, -1, 0},
    {"<rset,", Kind::NamesItsWall, 0, 0},
    {"<openchild,", Kind::OnItsWall, -1, 0},
    {"<movechild,", Kind::OnItsWall, -1, 0},
    {"<shutchild,", Kind::OnItsWall, -1, 0},
    {"<TorBchild,", Kind::OnItsWall, -1, 0},
    {"<opencbd,", Kind::OnItsWall, -1, 0},
    {"<shutcbd,", Kind::OnItsWall, -1, 0},
    {"<switcher,", Kind::OnItsWall, -1, 0},
    {"<config,switcher,", Kind::OnItsWall, -1, 0},
    {"<intercept,", Kind::OnItsWall, -1, 0},
    {"<loopback,", Kind::OnItsWall, -1, 0},
    // Inputs, named by their place on the wall the processor stands on; their overlays too.
    {"<config,board,input,", Kind::OnItsWall, -1, 0},
    // The web side's records of a wall's inputs, walls and scenes, filed under the wall named.
    {"<webset,webgroup,", Kind::AnyWall, 1, 0},
    {"<websave,webgroup,", Kind::AnyWall, 1, 0},
    {"<webset,webinput,", Kind::AnyWall, 1, 0},
    {"<websave,webwallname,", Kind::AnyWall, 1, 0},
    {"<websave,websplit,", Kind::AnyWall, 1, 0},
    {"<websave,webmodename,", Kind::AnyWall, 1, 0},
    {"<webdel, webmode,", Kind::AnyWall, 1, 0},
    {"<delete,mode,", Kind::AnyWall, 0, 0},
    // Screens, outputs, blending, overlays and CBD areas.
    {"<config,screen,property,", Kind::NamesItsWall, 1, 1},
    {"<config,screen,", Kind::OnItsWall, -1, 0},
    {"<config,board,output,grouping,", Kind::NamesItsWall, 0, 1},
    {"<config,board,output,M_ID,groupID,resoindex,", Kind::NamesItsWall, 1, 1},
    {"<config,board,output,resolution,", Kind::NamesItsWall, 1, 1},
    {"<config,board,output,backpic,", Kind::NamesItsWall, 1, 0},
    // The frame lock of the processor's output boards (LED sync lock) is the machine's.
    {"<config,board,output,3dframe,", Kind::Free, -1, 0},
    {"<config,board,output,", Kind::OnItsWall, -1, 0},
    {"<send,seqextend,", Kind::OnItsWall, -1, 0},
    {"<config,cbd,property,", Kind::NamesItsWall, 1, 1},
    {"<config,cbd,", Kind::OnItsWall, -1, 0},
    // Scenes.
    {"<load,mode,", Kind::NamesItsWall, 0, 0},
    {"<save,mode,", Kind::NamesItsWall, 0, 0},
    {"<save,current,", Kind::NamesItsWall, 0, 0},
    // Display units, through the processor's control port.
    {"<extend,config,screen,", Kind::OnItsWall, -1, 0},
    {"<extend,send,screen,control,", Kind::OnItsWall, -1, 0},
};

const Row *rowOf(const QString &text)
{
    for (const Row &row : kRows) {
        if (text.startsWith(QLatin1String(row.prefix)))
            return &row;
    }
    return nullptr;
}

thread_local Made *innermost = nullptr;

std::atomic<Tell> tellHook{nullptr};
std::atomic<Undeclared> undeclaredHook{nullptr};
std::atomic<Judged> judgedHook{nullptr};

// The refusal told in the operator's action under way: one action that sends several commands
// is told once. Until the event loop takes the next event.
QString &toldInThisAction()
{
    static QString told;
    return told;
}

void tell(const QString &why)
{
    if (toldInThisAction() == why)
        return;
    toldInThisAction() = why;
    if (const Tell hook = tellHook.load())
        hook(why);
    // After the box: the events it ran belong to the same action.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { toldInThisAction().clear(); });
}

void undeclared(const QString &what)
{
    if (const Undeclared hook = undeclaredHook.load())
        hook(what);
}

bool wallExists(int wall)
{
    return wall >= 0 && wall < Globals::spliceNumber;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("WallDoor", text);
}

} // namespace

Class classify(const QString &text)
{
    const Row *row = rowOf(text);
    if (!row)
        return Class();
    return Class{row->kind, row->field, row->base};
}

int wallNamed(const QString &text)
{
    const Row *row = rowOf(text);
    if (!row || row->field < 0 || !text.endsWith(QLatin1Char('>')))
        return -1;
    const QString fields = text.mid(int(qstrlen(row->prefix)), text.size() - int(qstrlen(row->prefix)) - 1);
    bool ok = false;
    const int value = fields.split(QLatin1Char(',')).value(row->field).toInt(&ok);
    return ok ? value - row->base : -1;
}

Made::Made(int wall, const QString &name)
    : m_wall(wall), m_name(name), m_outer(innermost)
{
    innermost = this;
}

Made::~Made()
{
    innermost = m_outer;
}

Switched::Switched(int wall)
    : m_made(wall)
{
    m_made.m_switched = true;
}

Page::Page(int page)
    : m_made(page)
{
    m_made.m_page = true;
}

Shown::Shown(int shown)
    : m_made(shown)
{
    m_made.m_page = shown >= Globals::spliceNumber;
}

bool admitsShown(int shown, const char *where)
{
    return shown >= Globals::spliceNumber || admits(shown, where);
}

bool onPage(int wall)
{
    for (const Made *m = innermost; m; m = m->m_outer) {
        if (m->m_page && m->m_wall == wall)
            return true;
    }
    return false;
}

bool declared()
{
    return innermost != nullptr;
}

int madeFor()
{
    return innermost ? innermost->m_wall : -1;
}

QString madeName()
{
    // A builder's own declaration names no wall: the caller's of the same wall may.
    for (const Made *m = innermost; m && m->m_wall == innermost->m_wall; m = m->m_outer) {
        if (!m->m_name.isEmpty())
            return m->m_name;
    }
    return QString();
}

int processorWall()
{
    for (const Made *m = innermost; m; m = m->m_outer) {
        if (m->m_switched)
            return m->m_wall;
    }
    return Globals::currSWallIndex;
}

QString shownName(int wall)
{
    if (wallExists(wall) && wall < Globals::workinfo.size())
        return WallNames::shown(Globals::getWallInfo(wall).name, wall);
    return WallNames::shown(WallNames::defaultName(wall, wall + 1), wall);
}

QString whyNot(int wall, bool anyWall, const QString &name)
{
    if (wall < 0)
        return tr("No wall was chosen for this: nothing was sent or written.");
    const QString shown = name.isEmpty() ? shownName(wall) : name;
    if (!wallExists(wall))
        return tr("%1 is not one of the processor's walls now: nothing was sent or written.").arg(shown);
    const int on = processorWall();
    if (!anyWall && wall != on)
        return tr("This was made for %1, but the processor was on %2: nothing was sent or written.")
            .arg(shown, shownName(on));
    return QString();
}

bool admits(int wall, const char *where, const QString &name, bool anyWall)
{
    const QString why = whyNot(wall, anyWall, name);
    if (why.isEmpty())
        return true;
    qCWarning(lcLink).noquote() << LOG_WHERE(where) << "wall" << wall << "refused:" << why;
    tell(why);
    return false;
}

namespace {

// Why `text` cannot go now (empty: it goes). `report`: the refusal is logged and told, and a
// sender that declared no wall, or another than its text names, is reported.
QString refusal(const QString &text, bool report)
{
    const Class c = classify(text);
    if (c.kind == Kind::Free || c.kind == Kind::ChoosesWall)
        return QString();
    if (!declared()) {
        const QString why = whyNot(-1);
        if (report) {
            qCWarning(lcLink).noquote() << LOG_WHERE("WallDoor::passes") << "no wall declared, refused:" << text;
            undeclared(QStringLiteral("no wall declared: ") + text);
            tell(why);
        }
        return why;
    }
    const int wall = madeFor();
    if (onPage(wall))
        return QString();
    if (c.field >= 0 && wallNamed(text) != wall) {
        const QString why = whyNot(-1);
        if (report) {
            qCWarning(lcLink).noquote() << LOG_WHERE("WallDoor::passes") << "made for wall" << wall
                                        << "but names another, refused:" << text;
            undeclared(QStringLiteral("made for wall %1: ").arg(wall) + text);
            tell(why);
        }
        return why;
    }
    const QString why = whyNot(wall, c.kind == Kind::AnyWall, madeName());
    if (!why.isEmpty() && report) {
        qCWarning(lcLink).noquote() << LOG_WHERE("WallDoor::passes") << "refused:" << text << "-" << why;
        tell(why);
    }
    return why;
}

} // namespace

bool passes(const QString &text)
{
    const bool goes = refusal(text, true).isEmpty();
    if (const Judged hook = judgedHook.load())
        hook(text, goes);
    return goes;
}

bool wouldPass(const QString &text)
{
    return refusal(text, false).isEmpty();
}

void setTellHook(Tell hook)
{
    tellHook = hook;
}

void setUndeclaredHook(Undeclared hook)
{
    undeclaredHook = hook;
}

void setJudgedHook(Judged hook)
{
    judgedHook = hook;
}

} // namespace WallDoor
