/*
 * Gathers what the processor says of one wall and decides, by the order of asks and answers, which
 * of it may replace what the client holds. noteAsked enters a query, take matches a frame to the
 * oldest such query, and markFrame and heard then judge the same frame from the state take left,
 * so they must follow it in that order. Lists have no end of their own and run until the fence
 * query sent after them is answered; the sets named by the last two lists then settle what is
 * kept, left out or asked for again. ListRefresh applies the same two-list rule to a single list.
 * SceneMerge joins the reported scenes to the stored ones and parks the details of unlisted scenes
 * in SetAsideScenes until they are listed again.
 */
#include "app/wallread.h"

#include "app/syncanswers.h"
#include "link/replykeys.h"
#include "link/replytext.h"
#include "link/sendchecks.h"
#include "model/backupfile.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/scenepictures.h"
#include "model/statefiles.h"
#include "widgets/logcategory.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {

// A report of the rest of the layout's answer: a screen, a CBD area, a preview board or one of
// the reports it brings once.
bool partOfLayoutRest(const ReplyKeys::Key &row)
{
    // OwesScreens marks the layout's answer itself, which opens the rest rather than belonging to
    // it, so it is excluded together with the rows that have no part in a layout.
    return row.screens != ReplyKeys::ScreenPart::NoScreens && row.screens != ReplyKeys::ScreenPart::OwesScreens;
}

} // namespace

void WallRead::start()
{
    // The drop has to come before close: it copies the unanswered queries into the late fields,
    // which close leaves alone. With close by itself their answers would arrive later and look
    // like answers to the new read.
    if (open)
        drop("another read started");
    close();
    open = true;
}

void WallRead::drop(const char *why)
{
    if (!open)
        return;
    bool fenceOwed = false;
    for (const Query &q : qAsConst(queries)) {
        if (q.answered)
            continue;
        late.append(q.answer);
        fenceOwed = fenceOwed || q.fence;
    }
    // The late fields add up over several drops. If a second read is dropped before the first
    // one's answers came, both walls stay known and both sets of answers are still recognised.
    lateWalls.insert(readWall);
    lateRest = lateRest || restOwed;
    // The lists come before the fence's answer, so they are still owed only while that answer is.
    lateLists = lateLists || (listsAsked && fenceOwed);
    if (owesDropped())
        qCInfo(lcApp) << LOG_WHERE("WallRead::drop") << "read of wall" << readWall << "still owes" << late
                      << (lateRest ? "and the rest of an answer" : "") << (lateLists ? "and its lists" : "");
    // This comes last because abandon closes the read, which clears the queries, restOwed,
    // listsAsked and readWall used above.
    abandon(why);
}

bool WallRead::droppedReadsOwn(const ReplyKeys::Key &row, const QString &key, const QStringList &fields)
{
    // Each query's answer, and each list frame, is an answer to something: the rest of the
    // answer before it is over.
    const bool answers = *row.query || row.read == ReplyKeys::ReadPart::Listed;
    if (answers)
        restOwed = false;
    // restOwed is brought up to date before this exit, because it belongs to the open read and
    // must follow the answers also when no dropped read owes anything.
    if (!owesDropped())
        return false;
    // A negative wall means the frame names none. It then counts as the dropped read's, since
    // nothing in it speaks for another wall.
    const int wall = ReplyKeys::namedWall(key, fields);
    const bool ofDropped = wall < 0 || lateWalls.contains(wall);
    if (answers) {
        lateRest = false;
        const int owed = late.indexOf(SyncAnswers::ofAnswer(key, fields));
        if (owed >= 0) {
            // One occurrence is taken, not all equal ones. When two dropped reads owe the same
            // fence answer, the first to come leaves the other in `late`, so lateLists stays set
            // until the second comes.
            const QString answer = late.takeAt(owed);
            lateRest = row.answerGoesOn;
            // The lists a dropped read asked come before its fence's answer, in order.
            if (row.fence && !late.contains(answer))
                lateLists = false;
            return true;
        }
        return lateLists && row.read == ReplyKeys::ReadPart::Listed && ofDropped;
    }
    // The rest of an answer of a dropped read (the layout's screens, picture, banner, control):
    // the facts no query asks by themselves, of its wall or of none. Also when that answer itself
    // was lost on the way: a part of the layout's rest while a dropped read still owes a layout's
    // answer is that answer's rest (the processor sends it after a layout answer only).
    const bool restOfLost = partOfLayoutRest(row) && std::any_of(late.begin(), late.end(), [](const QString &owed) {
        // The text of an owed answer starts with its key, up to the first comma. A key the table
        // does not know gives null and counts as no layout answer.
        const ReplyKeys::Key *answer = ReplyKeys::find(owed.section(QLatin1Char(','), 0, 0));
        return answer && answer->answerGoesOn;
    });
    // A frame that chooses the wall is let through even when it looks like such a rest, so the
    // change of wall still reaches the caller.
    return (lateRest || restOfLost) && row.read == ReplyKeys::ReadPart::Gathered
        && !(row.roles & ReplyText::ChoosesWall) && ofDropped;
}

void WallRead::forgetDropped()
{
    if (owesDropped())
        qCInfo(lcApp) << LOG_WHERE("WallRead::forgetDropped") << "never came:" << late;
    late.clear();
    lateWalls.clear();
    lateRest = false;
    lateLists = false;
}

bool WallRead::heard(Answer answer, const ReplyKeys::Key &row, const QStringList &fields)
{
    if (!open)
        return false;
    if (answer != Answer::None)
        return true;
    if (row.read == ReplyKeys::ReadPart::Listed) {
        if (!listsAsked)
            return false;
        // Another report of a window or scene the lists named already: another operator at the
        // wall, as often as it likes, which keeps no read alive.
        const int naming = row.namingFields > 0 ? row.namingFields : int(fields.size());
        // With namingFields 2, key K and fields a,b,c the item is "K,a,b", so a later report with
        // another c is the same item. With namingFields 0 all fields name the item, and only an
        // exact repeat is refused.
        const QString item = (QStringList{QLatin1String(row.key)} + fields.mid(0, naming)).join(QLatin1Char(','));
        if (itemsThisAsk.contains(item))
            return false;
        itemsThisAsk.insert(item);
        return true;
    }
    // inAnswer is what markFrame left for this frame, so a gathered fact counts as asked for only
    // while the layout's answer is still running on without a break.
    return inAnswer && row.read == ReplyKeys::ReadPart::Gathered;
}

// Called directly, it leaves the late fields as they are, so answers still on their way are not
// remembered as this read's. drop fills those fields first and then ends here.
void WallRead::abandon(const char *why)
{
    if (!open)
        return;
    qCWarning(lcApp) << LOG_WHERE("WallRead::abandon") << "read of wall" << readWall << "not taken:" << why;
    close();
}

// Resets what belongs to one read. What has to outlive it is left out: the late fields, the
// preview boards with their wall count, and the fence answer isFenceCopy compares with. A new
// field that describes a single read needs its reset here, or it carries over into the next one.
void WallRead::close()
{
    open = false;
    walls = -1;
    readWall = -1;
    frames.clear();
    queries.clear();
    waiting.clear();
    pending = 0;
    listsAsked = false;
    listsAskedAgain = 0;
    itemsThisAsk.clear();
    screensOwed = 0;
    areasOwed = 0;
    partsCame.clear();
    layoutCame = false;
    layoutAskedAgain = false;
    asked.clear();
    scenes.clear();
    windows.clear();
    states.clear();
    clearListed();
    listsMark = 0;
    windowsWhenAsked.clear();
    windowMarkList.clear();
    windowsThisAsk.clear();
    answerMark = 0;
    inAnswer = false;
    answerGoesOn = false;
    restOwed = false;
}

void WallRead::setDevice(int wallCount, int wall)
{
    walls = wallCount;
    readWall = wall;
    // Another wall count starts the preview boards again.
    if (wallCount != boardsReportedWalls) {
        boardsReported.clear();
        boardsReportedWalls = wallCount;
    }
}

// Notes which part of the layout's rest the frame brings, for missingParts, and then keeps the
// frame. A frame whose fields do not parse is kept as well but counts as no part, so that part
// still shows as missing.
void WallRead::gather(Frame frame)
{
    // The rest of the layout's answer comes after the layout of the wall read, which says how
    // many screens and CBD areas there are.
    const ReplyKeys::Key *row = ReplyKeys::find(frame.key);
    const ReplyKeys::ScreenPart part = row ? row->screens : ReplyKeys::ScreenPart::NoScreens;
    std::optional<int> item;
    switch (part) {
    case ReplyKeys::ScreenPart::NoScreens:
        break;
    case ReplyKeys::ScreenPart::OwesScreens:
        if (frame.answersSync) {
            // Only the layout of the wall being read sets what is owed, so readWall must be set
            // before this frame comes; the layout of another wall would give wrong counts.
            if (const auto r = Reply::webScreenNum(frame.fields); r && r->wall == readWall) {
                // A wall of 2 rows and 3 columns owes 6 screens, which missingParts expects under
                // the numbers 0 to 5.
                screensOwed = r->rows * r->columns;
                areasOwed = r->cbdCount;
                layoutCame = true;
            }
        }
        break;
    case ReplyKeys::ScreenPart::ScreenCame:
        if (const auto r = Reply::webScrProperty(frame.fields))
            item = r->screen;
        break;
    case ReplyKeys::ScreenPart::AreaCame:
        if (const auto r = Reply::webCbdProperty(frame.fields))
            item = r->area;
        break;
    case ReplyKeys::ScreenPart::OnceCame:
        // A report that comes once has no number of its own. It is entered as 0, the one item
        // upTo(1) yields in missingParts.
        item = 0;
        break;
    case ReplyKeys::ScreenPart::BoardCame:
        if (const auto r = Reply::webPreviewCfg(frame.fields)) {
            item = r->position;
            // Right after a layout's answer: a board the processor reports with every layout.
            if (inAnswer)
                boardsReported.insert(r->position);
        }
        break;
    }
    if (item)
        partsCame[row].insert(*item);
    // The frame is moved away here, so everything read from it has to come before. `row` stays
    // valid, as it is looked up in the key table and is no part of the frame.
    frames.append(std::move(frame));
}

void WallRead::noteAsked(const QString &query)
{
    if (!open || !SendChecks::alwaysAnswered(query))
        return;
    Query q;
    q.text = query;
    q.answer = SyncAnswers::ofQuery(query);
    if (q.answer.isEmpty())
        return;
    // The count is taken when the query is noted, so noteAsked should run as the query is sent. A
    // store change between the two would be put on the wrong side of the answer.
    q.mark = Globals::writeMark();
    // Positions are kept instead of pointers, because append may move the items. They hold until
    // close, since queries only grows while the read is open.
    waiting[q.answer].append(int(queries.size()));
    queries.append(q);
    ++pending;
}

WallRead::Answer WallRead::take(const QString &key, const QStringList &fields)
{
    if (!open || pending == 0)
        return Answer::None;
    const auto owed = waiting.find(SyncAnswers::ofAnswer(key, fields));
    if (owed == waiting.end())
        return Answer::None;
    // Equal queries are answered in the order they were asked, so the answer goes to the oldest
    // one and takes over that query's mark.
    Query &q = queries[owed->takeFirst()];
    // An emptied entry must go: the lookup above tests only whether the key is present, and a
    // further copy of the answer would otherwise call takeFirst on an empty list.
    if (owed->isEmpty())
        waiting.erase(owed);
    q.answered = true;
    --pending;
    answerMark = q.mark;
    // Only some answers bring more frames after them (the layout's: the wall's screens,
    // picture, banner and control).
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    answerGoesOn = row && row->answerGoesOn;
    restOwed = answerGoesOn;
    return q.fence ? Answer::Fence : Answer::Query;
}

// Example: the layout was asked at count 10 and the store is now at 14. The answer and the screens
// right after it stand at 10. A frame of another kind stands at 14 and ends the run, so a screen
// that comes after it stands at the current count too.
quint64 WallRead::markFrame(Answer answer, bool gathered)
{
    if (!open)
        return Globals::writeMark();
    if (answer == Answer::Query) {
        inAnswer = answerGoesOn;
        return answerMark;
    }
    if (answer == Answer::None && gathered && inAnswer)
        return answerMark;
    // The fence's answer also ends here: nothing belongs to it, so it closes a running layout
    // answer and stands at the moment it came.
    inAnswer = false;
    return Globals::writeMark();
}

QList<WallRead::Missing> WallRead::missing() const
{
    QList<Missing> out;
    for (int i = 0; i < queries.size(); ++i) {
        const Query &q = queries.at(i);
        if (q.answered)
            continue;
        // With A, B and C asked in this order and A and C answered, B is lost. With only A
        // answered, B and C are merely unanswered.
        const bool answeredAfter = std::any_of(queries.begin() + i + 1, queries.end(),
                                               [](const Query &later) { return later.answered; });
        out.append(Missing{q.text, q.fence, answeredAfter});
    }
    return out;
}

QStringList WallRead::askAgain()
{
    QStringList again;
    for (Query &q : queries) {
        if (q.answered || q.askedAgain)
            continue;
        // The existing entry is marked and no second one is added here, so `pending` does not grow
        // and whichever answer comes first settles the query.
        q.askedAgain = true;
        again.append(q.text);
    }
    return again;
}

QList<WallRead::MissingPart> WallRead::missingParts() const
{
    QList<MissingPart> out;
    // Without the layout's answer the number of screens and areas is unknown, so nothing can be
    // called missing; missing() reports the unanswered query instead.
    if (!layoutCame)
        return out;
    const auto upTo = [](int count) {
        QList<int> items;
        for (int item = 0; item < count; ++item)
            items.append(item);
        return items;
    };
    // Every row that is a part of the layout's answer, from the table: a report added to it is
    // counted with the others.
    for (const ReplyKeys::Key *row = ReplyKeys::begin(); row != ReplyKeys::end(); ++row) {
        QList<int> owed;
        switch (row->screens) {
        case ReplyKeys::ScreenPart::NoScreens:
        case ReplyKeys::ScreenPart::OwesScreens:
            // This continues the loop over the rows, not the switch: such a row owes no parts.
            continue;
        case ReplyKeys::ScreenPart::ScreenCame:
            owed = upTo(screensOwed);
            break;
        case ReplyKeys::ScreenPart::AreaCame:
            owed = upTo(areasOwed);
            break;
        case ReplyKeys::ScreenPart::OnceCame:
            owed = upTo(1);
            break;
        case ReplyKeys::ScreenPart::BoardCame:
            owed = boardsReported.values();
            // A QSet has no order. Sorting lists the boards by rising position, as upTo does for
            // the other parts.
            std::sort(owed.begin(), owed.end());
            break;
        }
        MissingPart part;
        part.row = row;
        // A row of which nothing came has no entry and gives an empty set, so all it owes is
        // missing. With 3 screens owed and 0 and 2 come, item 1 remains.
        const QSet<int> came = partsCame.value(row);
        for (const int item : qAsConst(owed)) {
            if (!came.contains(item))
                part.items.append(item);
        }
        if (!part.items.isEmpty())
            out.append(part);
    }
    return out;
}

void WallRead::awaitFence(int wall, const QString &fenceQuery, const QList<ModeInfo> &scenesAsked)
{
    // A sync begun without its start still reads whole.
    if (!open)
        start();
    readWall = wall;
    listsAsked = true;
    asked = scenesAsked;
    scenes.clear();
    windows.clear();
    clearListed();
    // askListsAgain does not renew this count. A window's first report in a later list therefore
    // still gives way to what the store changed after the first ask.
    listsMark = Globals::writeMark();
    windowMarkList.clear();
    windowsThisAsk.clear();
    itemsThisAsk.clear();
    awaitFenceAgain(fenceQuery);
}

void WallRead::clearListed()
{
    windowIds.clear();
    windowIdsBefore.clear();
    windowIdsEver.clear();
    sceneNumbers.clear();
    sceneNumbersBefore.clear();
    sceneNumbersEver.clear();
}

bool WallRead::listsLack(const QList<int> &heldWindows, const QList<ModeInfo> &scenesNow) const
{
    // The first lists are held against the client: with windows 4 and 5 held and only 4 named, the
    // result is true. From then on the last two lists are compared: 4 and 5 named before and only
    // 4 now gives true again, whatever the client holds.
    if (listsAskedAgain == 0)
        return !leftOut(heldWindows, scenesNow).isEmpty();
    // Named by the lists before, left out by these: closed meanwhile, or a report lost. A scene
    // the operator changed since the list was asked is the operator's.
    if (!(windowIdsBefore - windowIds).isEmpty())
        return true;
    const QSet<int> scenesGone = sceneNumbersBefore - sceneNumbers;
    return std::any_of(scenesGone.begin(), scenesGone.end(), [&](int number) {
        return !SceneMerge::changedSinceAsked(asked, scenesNow, number);
    });
}

bool WallRead::askListsAgain()
{
    if (listsAskedAgain >= 2)
        return false;
    ++listsAskedAgain;
    // With these cleared, the first report of each window or scene in the new lists counts as a
    // list item again, both for its mark and for heard.
    windowsThisAsk.clear();
    itemsThisAsk.clear();
    // The current set becomes the one before, and the set before that is forgotten. If the lists
    // name {1,2}, then {1}, then {1}, window 2 is kept after the second list and gone after the
    // third. windowIdsEver still holds it, so leftOut can report it.
    windowIdsBefore = std::exchange(windowIds, QSet<int>());
    sceneNumbersBefore = std::exchange(sceneNumbers, QSet<int>());
    return true;
}

WallRead::LeftOut WallRead::leftOut(const QList<int> &heldWindows, const QList<ModeInfo> &scenesNow) const
{
    LeftOut out;
    const QSet<int> windowsKept = keptWindows();
    QList<int> windowsNamed = heldWindows;
    // Windows the client never held are added too: one named by an early list and missing from the
    // last two would otherwise vanish unmentioned.
    for (const int id : windowIdsEver) {
        if (!windowsNamed.contains(id))
            windowsNamed << id;
    }
    for (const int id : qAsConst(windowsNamed)) {
        if (!windowsKept.contains(id))
            out.windows << id;
    }
    const QSet<int> scenesKept = keptScenes();
    QList<int> scenesNamed;
    for (const ModeInfo &scene : scenesNow)
        scenesNamed << scene.number;
    for (const int number : sceneNumbersEver) {
        if (!scenesNamed.contains(number))
            scenesNamed << number;
    }
    for (const int number : qAsConst(scenesNamed)) {
        // Saved, renamed or deleted by the operator since the list was asked: the operator's.
        if (scenesKept.contains(number) || SceneMerge::changedSinceAsked(asked, scenesNow, number))
            continue;
        ModeInfo scene;
        scene.number = number;
        const auto named = [number](const ModeInfo &m) { return m.number == number; };
        // `scenes` keeps the names from earlier lists too, so a scene the last lists left out can
        // still be found here. Only one no list named falls back to the store's name, and without
        // either the name stays empty.
        if (const auto it = std::find_if(scenes.begin(), scenes.end(), named); it != scenes.end())
            scene.name = it->name;
        else if (const auto held = std::find_if(scenesNow.begin(), scenesNow.end(), named); held != scenesNow.end())
            scene.name = held->name;
        out.scenes << scene;
    }
    return out;
}

QList<ModeInfo> WallRead::reportedScenes() const
{
    const QSet<int> kept = keptScenes();
    QList<ModeInfo> out;
    for (const ModeInfo &m : scenes) {
        // addScene never removes a scene when the lists are asked again, so the ones the last two
        // lists do not name are filtered out here.
        if (kept.contains(m.number))
            out.append(m);
    }
    return out;
}

void WallRead::awaitFenceAgain(const QString &fenceQuery)
{
    noteAsked(fenceQuery);
    // noteAsked can refuse a query, for instance when no read is open. Without the comparison, the
    // query before it would be marked as the fence and its answer would end the read too early.
    if (!queries.isEmpty() && queries.last().text == fenceQuery)
        queries.last().fence = true;
}

void WallRead::addWindow(const Reply::WinData &win)
{
    windows.append(win);
    windowIds.insert(win.winIndex);
    windowIdsEver.insert(win.winIndex);
    // This must be read before the insert below, which would make every report look like a repeat.
    const bool again = windowsThisAsk.contains(win.winIndex);
    windowsThisAsk.insert(win.winIndex);
    // Exactly one mark is added for each window appended above, so both lists can be walked by the
    // same index.
    windowMarkList.append(again ? Globals::writeMark() : listsMark);
}

void WallRead::keepFenceAnswer(const QString &key, const QStringList &fields, quint64 queriesSent)
{
    fenceAnswer = QStringList{key} + fields;
    fenceQueries = queriesSent;
}

bool WallRead::isFenceCopy(const QString &key, const QStringList &fields, quint64 queriesSent)
{
    if (fenceAnswer.isEmpty())
        return false;
    // A query sent since may rightly bring the same answer again, so the remembered one is
    // forgotten and the frame counts as new.
    if (queriesSent != fenceQueries) {
        fenceAnswer.clear();
        return false;
    }
    return fenceAnswer.first() == key && fenceAnswer.mid(1) == fields;
}

void WallRead::addScene(int number, const QString &name)
{
    ModeInfo mode;
    mode.number = number;
    mode.name = name;
    const auto same = std::find_if(scenes.begin(), scenes.end(),
                                   [number](const ModeInfo &m) { return m.number == number; });
    // A scene named again is replaced in place, so it keeps its position and the newest name
    // stands.
    if (same != scenes.end())
        *same = mode;
    else
        scenes.append(mode);
    sceneNumbers.insert(number);
    sceneNumbersEver.insert(number);
}

ModeInfo WallRead::takeOver(const ModeInfo &reported, const ModeInfo *kept)
{
    ModeInfo mode = reported;
    if (!kept)
        return mode;
    // Decoders that come with the report win; the kept ones only fill an empty list.
    if (mode.decList.isEmpty())
        mode.decList = kept->decList;
    if (kept->name == reported.name) {
        mode.winList = kept->winList;
        mode.picPath = kept->picPath;
    }
    return mode;
}

bool WallRead::sameScene(const ModeInfo &a, const ModeInfo &b)
{
    // These cheap comparisons settle most differences before both scenes are written out. The byte
    // comparison then covers whatever ModeInfo's stream operator writes, without naming the fields
    // here.
    if (a.number != b.number || a.name != b.name || a.picPath != b.picPath
        || a.winList.size() != b.winList.size())
        return false;
    QByteArray left;
    QByteArray right;
    {
        QDataStream s(&left, QIODevice::WriteOnly);
        s << a;
    }
    {
        QDataStream s(&right, QIODevice::WriteOnly);
        s << b;
    }
    return left == right;
}

namespace {

int writeGuardLoops = 0;
// Guards may be nested. Only the outermost connects and disconnects, so a wake of the dispatcher
// is not counted once for each guard.
int writeGuardsOpen = 0;
QMetaObject::Connection writeGuardWatch;

} // namespace

WallRead::WriteGuard::WriteGuard()
{
    // Every event loop that runs, a nested one included, wakes the dispatcher first.
    if (writeGuardsOpen++ == 0) {
        // A thread without an event dispatcher gives null. Nothing is watched then, and the
        // disconnect at the end does nothing.
        if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance(QThread::currentThread())) {
            writeGuardWatch = QObject::connect(d, &QAbstractEventDispatcher::awake, [] {
                ++writeGuardLoops;
                qCCritical(lcApp) << LOG_WHERE("WallRead::WriteGuard") << "an event loop ran while a read was written";
            });
        }
    }
}

WallRead::WriteGuard::~WriteGuard()
{
    if (--writeGuardsOpen == 0)
        QObject::disconnect(writeGuardWatch);
}

int WallRead::WriteGuard::nestedLoops()
{
    return writeGuardLoops;
}

void ListRefresh::start(Kind kind, int wall, const QSet<int> &held, const QString &fenceQuery,
                        std::function<bool(int)> changedSincePress)
{
    open = true;
    refreshKind = kind;
    refreshWall = wall;
    fenceAnswer = SyncAnswers::ofQuery(fenceQuery);
    heldAtStart = held;
    named.clear();
    namedBefore.clear();
    lists = 1;
    changed = std::move(changedSincePress);
    since.start();
}

void ListRefresh::noteItem(Kind of, int ofWall, int id)
{
    if (isOpen(of, ofWall))
        named.insert(id);
}

bool ListRefresh::takeFence(const QString &key, const QStringList &fields)
{
    // An empty fenceAnswer means the fence query has no known answer; the test keeps it from
    // matching a frame whose own identity is empty. Nothing changes here: askAgain moves the
    // refresh on or ends it.
    return open && !fenceAnswer.isEmpty() && SyncAnswers::ofAnswer(key, fields) == fenceAnswer;
}

// Example: items 1, 2 and 3 are held and the first list names 1 and 3. Item 2 is left out, so the
// result is true and `gone` is untouched. If the second list names only 1, item 3 is still covered
// by namedBefore and `gone` becomes {2}.
bool ListRefresh::askAgain(QSet<int> *gone)
{
    QSet<int> leftOut;
    for (const int id : qAsConst(heldAtStart)) {
        if (!named.contains(id) && !namedBefore.contains(id) && !(changed && changed(id)))
            leftOut.insert(id);
    }
    // `lists` limits this to one repeat, so a refresh ends at its second fence at the latest. The
    // clock starts anew, which makes openFor measure the current ask.
    if (lists == 1 && !leftOut.isEmpty()) {
        ++lists;
        namedBefore = std::exchange(named, QSet<int>());
        since.start();
        return true;
    }
    open = false;
    if (gone)
        *gone = leftOut;
    return false;
}

void ListRefresh::queue(Kind of)
{
    if (!queued.contains(of))
        queued.append(of);
}

std::optional<ListRefresh::Kind> ListRefresh::takeQueued()
{
    if (queued.isEmpty())
        return std::nullopt;
    return queued.takeFirst();
}

QString SetAsideScenes::keep(int wall, const ModeInfo &scene)
{
    // A scene with only a number and a name holds nothing a list could not bring back, so it is
    // not stored. What was kept under its number before stays as it is.
    if (scene.winList.isEmpty() && scene.picPath.isEmpty() && scene.decList.isEmpty())
        return QString();
    const auto before = kept.constFind(qMakePair(wall, scene.number));
    // The old picture is copied before the insert, which overwrites the entry and may invalidate
    // the iterator.
    const QString displaced = before != kept.constEnd() && before->picPath != scene.picPath ? before->picPath : QString();
    kept.insert(qMakePair(wall, scene.number), scene);
    changed = true;
    return displaced;
}

void SetAsideScenes::clear()
{
    // An earlier change not yet saved stays noted, while clearing an already empty store asks for
    // no write.
    changed = changed || !kept.isEmpty();
    kept.clear();
}

QString SetAsideScenes::filePath()
{
    return ProgramRoot::filePath(QLatin1String(ScenePictures::kAsideSceneFile));
}

void SetAsideScenes::load()
{
    kept.clear();
    changed = false;
    QList<QList<ModeInfo>> lists;
    // On failure the store is empty and counts as unchanged, so saveIfChanged writes nothing over
    // the file until a scene is set aside.
    if (SceneLists::readSceneFile(filePath(), lists, "SetAsideScenes::load", QString()) != SafeFile::ReadResult::Ok)
        return;
    BackupFile::confinePicturePaths(lists);
    // The position of a list in the file is its wall number; saveIfChanged keeps to the same
    // layout.
    for (int wall = 0; wall < lists.size(); ++wall) {
        for (const ModeInfo &scene : lists.at(wall))
            kept.insert(qMakePair(wall, scene.number), scene);
    }
}

void SetAsideScenes::saveIfChanged()
{
    if (!changed)
        return;
    QList<QList<ModeInfo>> lists;
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
        const int wall = it.key().first;
        if (wall < 0 || wall >= int(StateFiles::kMaxWalls))
            continue;
        // Walls without kept scenes get empty lists so that positions stay right: if only wall 3
        // has scenes, four lists are written, the first three empty.
        while (lists.size() <= wall)
            lists.append(QList<ModeInfo>());
        lists[wall].append(it.value());
    }
    // The hash gives the scenes in no fixed order; sorting by number makes the file's order follow
    // from its content.
    for (QList<ModeInfo> &scenes : lists)
        std::sort(scenes.begin(), scenes.end(), [](const ModeInfo &a, const ModeInfo &b) { return a.number < b.number; });
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    // The change stays noted when the write fails, so the next call tries again.
    if (SceneLists::writeSceneFile(filePath(), lists, "SetAsideScenes::saveIfChanged", QString()))
        changed = false;
}

std::optional<ModeInfo> SetAsideScenes::takeBack(int wall, int number, const QString &name)
{
    const auto it = kept.find(qMakePair(wall, number));
    // A kept scene of another name is left in place; adopt removes it afterwards through forget.
    if (it == kept.end() || it->name != name)
        return std::nullopt;
    // The scene is copied out first, because erase ends the iterator.
    ModeInfo scene = *it;
    kept.erase(it);
    changed = true;
    return scene;
}

QString SetAsideScenes::forget(int wall, int number)
{
    const auto it = kept.find(qMakePair(wall, number));
    if (it == kept.end())
        return QString();
    const QString picture = it->picPath;
    kept.erase(it);
    changed = true;
    return picture;
}

QStringList SetAsideScenes::pictures() const
{
    QStringList paths;
    for (const ModeInfo &m : kept) {
        if (!m.picPath.isEmpty())
            paths.append(m.picPath);
    }
    return paths;
}

namespace SceneMerge {

namespace {

const ModeInfo *numbered(const QList<ModeInfo> &list, int number)
{
    // The result points into the caller's list and holds only until that list is changed.
    const auto it = std::find_if(list.begin(), list.end(), [number](const ModeInfo &m) { return m.number == number; });
    return it == list.end() ? nullptr : &*it;
}

// The reported scene `r`, taking over from `current` (the list's scene of its number) or from the
// one set aside under its number and name; the pictures of what it replaces go to `gone`.
ModeInfo adopt(int wall, const ModeInfo &r, const ModeInfo *current, SetAsideScenes &aside, QStringList &gone)
{
    const ModeInfo *kept = current;
    std::optional<ModeInfo> back;
    // A current scene of the same name is used as it is. Otherwise one set aside under the
    // reported name is preferred; if there is none, the current scene stays in `kept`, so takeOver
    // can still carry its decoders over by number.
    if (!kept || kept->name != r.name) {
        back = aside.takeBack(wall, r.number, r.name);
        if (back)
            kept = &*back;
    }
    // Another scene under the number: what was kept of the one before goes.
    gone.append(aside.forget(wall, r.number));
    const ModeInfo merged = WallRead::takeOver(r, kept);
    // Both may be the same scene, which enters its picture twice, and paths may be empty.
    // dropUnheld sorts out repeats, empty paths and pictures still in use.
    for (const ModeInfo *was : {current, kept}) {
        if (was && was->picPath != merged.picPath)
            gone.append(was->picPath);
    }
    return merged;
}

// The pictures of `gone` that neither `out` nor `aside` names, once each, added to `dropped`.
void dropUnheld(const QStringList &gone, const QList<ModeInfo> &out, const SetAsideScenes &aside, QStringList *dropped)
{
    if (!dropped)
        return;
    const QStringList held = aside.pictures();
    for (const QString &path : gone) {
        const bool stays = std::any_of(out.begin(), out.end(), [&path](const ModeInfo &m) { return m.picPath == path; });
        if (!path.isEmpty() && !stays && !held.contains(path) && !dropped->contains(path))
            dropped->append(path);
    }
}

} // namespace

bool changedSinceAsked(const QList<ModeInfo> &asked, const QList<ModeInfo> &current, int number)
{
    const ModeInfo *before = numbered(asked, number);
    const ModeInfo *now = numbered(current, number);
    // With one of the two absent, the scene was saved or deleted in between and the pointers
    // differ. With both absent they are equal, which is no change.
    if (!before || !now)
        return before != now;
    return !WallRead::sameScene(*before, *now);
}

QList<ModeInfo> merge(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &current,
                      const QList<ModeInfo> &reported, SetAsideScenes &aside, QStringList *dropped)
{
    // Example: scenes 1, 2 and 3 were asked, the operator then deleted 2 and saved 4, and the list
    // reports 1 and 2. Scene 1 is adopted, 2 stays deleted, 3 is set aside and 4 is kept, so the
    // result is 1, 4.
    QList<ModeInfo> out;
    QStringList gone;
    for (const ModeInfo &r : reported) {
        if (changedSinceAsked(asked, current, r.number)) {
            if (const ModeInfo *mine = numbered(current, r.number))
                out.append(*mine);
            continue;
        }
        out.append(adopt(wall, r, numbered(current, r.number), aside, gone));
    }
    for (const ModeInfo &c : current) {
        if (numbered(reported, c.number))
            continue;
        if (changedSinceAsked(asked, current, c.number)) {
            // Saved by the operator meanwhile: the processor has it, the list asked before did not.
            out.append(c);
            continue;
        }
        // Not listed this time: what only the client holds of it waits for the next list.
        gone.append(aside.keep(wall, c));
    }
    // This has to wait until both loops are done: a picture replaced early may still be named by a
    // scene appended or set aside later.
    dropUnheld(gone, out, aside, dropped);
    return out;
}

void takeReported(int wall, QList<ModeInfo> &modes, const ModeInfo &reported, SetAsideScenes &aside,
                  QStringList *dropped)
{
    QStringList gone;
    const auto same = std::find_if(modes.begin(), modes.end(),
                                   [&reported](const ModeInfo &m) { return m.number == reported.number; });
    if (same != modes.end())
        *same = adopt(wall, reported, &*same, aside, gone);
    else
        modes.append(adopt(wall, reported, nullptr, aside, gone));
    dropUnheld(gone, modes, aside, dropped);
}

void removePictures(const QStringList &paths, const QList<QList<ModeInfo>> &lists, const QStringList &kept)
{
    QStringList unnamed;
    for (const QString &path : paths) {
        bool named = kept.contains(path);
        for (const QList<ModeInfo> &modes : lists) {
            named = named || std::any_of(modes.begin(), modes.end(),
                                         [&path](const ModeInfo &m) { return m.picPath == path; });
        }
        // A path that BackupFile does not allow for pictures is never passed on for removal, even
        // when no scene names it.
        if (named || !BackupFile::isPicturePathAllowed(path))
            continue;
        unnamed.append(path);
    }
    ScenePictures::removeUnnamed(unnamed, "SceneMerge::removePictures");
}

} // namespace SceneMerge
