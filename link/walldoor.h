#pragma once

#include <QString>

// Which wall an operator's command is made for, and whether it may go now: the command gate asks
// it of every text, as it asks LinkReach whether the link is up. A command that acts on a wall
// (windows, scenes, inputs, outputs, overlays, screens, display units, CBD, blending) goes only
// while the processor stands on the wall it was made for, as the client knows it; one that names
// its wall and may act on any wall goes while that wall exists. Otherwise it is refused: nothing
// is sent and the operator is told once, the wall named by its name.
//
// Callers declare the wall with a Made that stands while they send; a builder that takes the
// wall declares it itself. A wall command that reaches the gate with no wall declared is refused
// too, so a sender added later cannot slip through. What writes to the store before it sends
// asks admits() first, so that a refusal writes nothing. GUI thread.
namespace WallDoor {

enum class Kind {
    // Acts on no wall: queries, the link, boards by their number, the matrix, preview boards.
    Free,
    // Acts on the wall the processor stands on.
    OnItsWall,
    // Names its wall, and acts there only while the processor stands on it.
    NamesItsWall,
    // Names its wall and acts on it whichever wall the processor stands on.
    AnyWall,
    // Makes the wall it names the processor's ("<load,current,"): it chooses, it is not bound.
    ChoosesWall,
};

struct Class
{
    Kind kind = Kind::Free;
    // The field after the verb and path that names the wall (-1: none), and what is added to
    // the wall's index there (walls counted from 1 have 1).
    int field = -1;
    int base = 0;
};

// What `text` is to the door.
Class classify(const QString &text);
// The wall `text` names in its wall field; -1 when it names none.
int wallNamed(const QString &text);

// While one stands, the commands sent are made for `wall`; the innermost one counts. `name` is
// the wall as the operator saw it when the action was made (empty: as the store names it).
class Made
{
public:
    explicit Made(int wall, const QString &name = QString());
    ~Made();
    Made(const Made &) = delete;
    Made &operator=(const Made &) = delete;

private:
    friend class Switched;
    friend class Page;
    friend class Shown;
    friend int madeFor();
    friend bool onPage(int wall);
    friend int processorWall();
    friend QString madeName();
    int m_wall;
    QString m_name;
    // The flow sent the processor to this wall itself.
    bool m_switched = false;
    // The index is a page's, not a splice wall's.
    bool m_page = false;
    Made *m_outer;
};

// The monitor wall's own page (`page`: its index, after the splice walls) acts on no splice wall:
// while this stands, what is made for that index goes as a command that acts on no wall does.
class Page
{
public:
    explicit Page(int page);
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

private:
    Made m_made;
};

// What the main window shows: splice wall `shown`, or past the splice walls the monitor or matrix
// page (a Page). The commands sent while this stands are made for it.
class Shown
{
public:
    explicit Shown(int shown);
    Shown(const Shown &) = delete;
    Shown &operator=(const Shown &) = delete;

private:
    Made m_made;
};

// A flow that switched the processor to `wall` itself (it sent "<load,current," with it): while
// this stands, the processor counts as standing on `wall`, and what is sent is made for it.
class Switched
{
public:
    explicit Switched(int wall);
    Switched(const Switched &) = delete;
    Switched &operator=(const Switched &) = delete;

private:
    Made m_made;
};

// Whether a wall is declared now, and which (-1: none); its name as the declaration gave it.
bool declared();
int madeFor();
QString madeName();

// The wall the processor stands on as the client knows it.
int processorWall();
// Whether `wall` is declared as a page's index (Page) now.
bool onPage(int wall);

// `wall`'s name as the operator's language shows it: the store's name while it holds the wall,
// else the default name of a splice wall at that place.
QString shownName(int wall);

// Why a command made for `wall` cannot go now; empty when it can. `anyWall`: it names its wall
// and may act there whichever wall the processor stands on, so the wall need only exist.
QString whyNot(int wall, bool anyWall = false, const QString &name = QString());
// As whyNot; when refused, logs `where`, tells the operator (once in one action) and is false.
bool admits(int wall, const char *where, const QString &name = QString(), bool anyWall = false);
// As admits for what the main window shows (Shown): a page is always admitted.
bool admitsShown(int shown, const char *where);

// The command gate's question: whether `text` goes now. A refusal is told and logged.
bool passes(const QString &text);
// The same answer, neither told nor logged: for what a builder writes beside its text (the
// stamps of the windows it names), which is written only when the text goes.
bool wouldPass(const QString &text);

// How a refusal reaches the operator: the program's box, installed where the box is linked.
// Without one, refusals are logged only.
using Tell = void (*)(const QString &why);
void setTellHook(Tell hook);
// Called with each wall command that reached the gate with no wall declared, or that names a
// wall other than the one declared: a sender that forgot to say which wall it acts on. None by
// default; the tests set one that fails the test.
using Undeclared = void (*)(const QString &text);
void setUndeclaredHook(Undeclared hook);
// Called with every text the gate asks the door about, and whether it goes on: what a sender
// handed over, seen where it is judged. None by default; the tests watch the door with it.
using Judged = void (*)(const QString &text, bool goes);
void setJudgedHook(Judged hook);

} // namespace WallDoor
