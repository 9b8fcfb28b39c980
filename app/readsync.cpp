#include "app/readsync.h"

#include "link/commandlayer.h"

namespace {

// The processor's machine number in every query.
constexpr int kMachine = 1;

} // namespace

QString ReadSync::placeholder()
{
    return QStringLiteral("<blank,cmd>");
}

void ReadSync::started()
{
    owed = false;
    retryQuiet = false;
    retryNeedsAnswer = false;
    running = true;
    queued.clear();
    queued.append(Commandlayer::querySplitCount(kMachine));
    QuerySuitableCmd stand;
    stand.command = placeholder();
    stand.delay = 0;
    stand.ready = false;
    queued.append(stand);
    // A delay left armed by an earlier sync must not release this one's first query.
    waited = 0;
    silentTicks = 0;
    armed = false;
    step = State::Asking;
}

void ReadSync::stopped()
{
    waited = 0;
    step = State::Idle;
    queued.clear();
    running = false;
}

ReadSync::Tick ReadSync::tick(bool listsDue)
{
    Tick t;
    // A clock tick left over from a sync that stopped asks nothing: its read is gone.
    if (!running)
        return t;
    // The sync fails only after the processor has sent nothing the read waits for during the
    // whole wait: every such frame shows it is still at it.
    const bool silent = silentTicks >= kSilenceTicks;
    ++silentTicks;
    if (queued.isEmpty()) {
        // The lists go once every answer asked for came; the fence's answer then ends the read.
        if (listsDue)
            t.lastQueries = true;
        else if (silent)
            t.askAgain = "timeout: the wall's read is not whole";
        return t;
    }
    switch (step) {
    case State::Asking:
        if (queued.first().ready) {
            waited = 0;
            silentTicks = 0;
            step = State::Waiting;
            t.send = queued.takeFirst().command;
        }
        if (queued.isEmpty() || queued.first().delay <= 0)
            return t;
        if (armed) {
            waited = 0;
            step = State::Waiting;
        } else {
            t.armDelayMs = queued.first().delay;
            armed = true;
        }
        return t;
    case State::Waiting:
        if (silent) {
            t.askAgain = "timeout: fail to sync data";
            return t;
        }
        ++waited;
        if (armed && waited > kDelayReleaseTicks) {
            delayReleased();
            t.delayReleased = true;
        }
        return t;
    case State::Idle:
        t.endInError = true;
        return t;
    }
    return t;
}

void ReadSync::delayReleased()
{
    if (!queued.isEmpty())
        queued.first().ready = true;
    armed = false;
    step = State::Asking;
}

void ReadSync::saw(Event event)
{
    switch (event) {
    case Event::None:
        return;
    case Event::Answered:
        step = State::Asking;
        return;
    case Event::NoWalls:
        step = State::Idle;
        return;
    }
}

void ReadSync::lastQueriesSent()
{
    waited = 0;
    silentTicks = 0;
    step = State::Waiting;
}

void ReadSync::askedAgain()
{
    waited = 0;
    silentTicks = 0;
}

void ReadSync::queueWallQueries(int wall)
{
    if (!running)
        return;
    queued.prepend(Commandlayer::querySplitInfo(kMachine, wall));
    queued.prepend(Commandlayer::querySplitMatrixInfo(kMachine, wall));
}

void ReadSync::queueInputQueries(int wall, int count)
{
    if (!running)
        return;
    for (int i = 0; i < count; ++i)
        queued.prepend(Commandlayer::querySplitInputInfoByIndex(kMachine, wall, i));
    if (!queued.isEmpty())
        queued.removeLast();
}

void ReadSync::failed()
{
    ++failuresInARow;
    owed = true;
    retryQuiet = true;
    // A processor that sends only its own reports is not answering: no read is started until
    // it answers again, however long it reports.
    retryNeedsAnswer = true;
}

void ReadSync::owedAfterQuiet()
{
    owed = true;
    retryQuiet = true;
    retryNeedsAnswer = false;
}

ReadSync::Resume ReadSync::processorFrame(bool readAnswer)
{
    if (!owed || running)
        return Resume::Nothing;
    if (retryNeedsAnswer) {
        if (!readAnswer)
            return Resume::Nothing;
        retryNeedsAnswer = false;
    }
    if (!retryQuiet)
        return Resume::Soon;
    // The answers a read asks for keep the quiet from starting; the processor's own reports
    // start it but do not hold it back.
    return readAnswer ? Resume::QuietAgain : Resume::QuietIfIdle;
}
