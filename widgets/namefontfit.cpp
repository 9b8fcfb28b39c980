#include "widgets/namefontfit.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace {

// Not measured yet.
constexpr int kUnmeasured = -1;

std::atomic<int> callerMeasurements{0};
int visits = 0;

// One measuring thread for the program, so that the fonts it loads serve every canvas; ended
// as the application object goes, while Qt's font database still stands.
QThreadPool *measuringThread()
{
    static QThreadPool *pool = nullptr;
    if (!pool) {
        pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        qAddPostRoutine([] {
            delete pool;
            pool = nullptr;
        });
    }
    return pool;
}

int batchDepth = 0;

struct Waiting
{
    QPointer<QObject> owner;
    std::function<void()> then;
};

// What the open batch holds: the texts to measure and who runs again.
struct BatchState
{
    QVector<NameFontFit::Pending> pending;
    QHash<QObject *, Waiting> waiting;
    QVector<QObject *> order;
};
BatchState &batchState()
{
    static BatchState state;
    return state;
}
} // namespace

NameFontFit::Batch::Batch()
{
    ++batchDepth;
}

NameFontFit::Batch::~Batch()
{
    // Also an inner batch (replies drained in a loop a reply opened): what waits is measured and
    // fitted before that loop paints.
    --batchDepth;
    NameFontFit::endBatch();
}

bool NameFontFit::Batch::isOpen()
{
    return batchDepth > 0;
}

void NameFontFit::endBatch()
{
    // Taken whole first: what runs again may open and end another batch, or ask again.
    BatchState state = std::exchange(batchState(), BatchState());
    // One visit per fit and font, for every text it was asked for.
    QVector<NameFontFit::Pending> &pending = state.pending;
    QVector<bool> done(pending.size(), false);
    for (int i = 0; i < pending.size(); ++i) {
        if (done[i] || !pending[i].owner)
            continue;
        QStringList texts;
        for (int j = i; j < pending.size(); ++j) {
            const NameFontFit::Pending &p = pending[j];
            if (done[j] || !p.owner || p.fit != pending[i].fit || !(p.font == pending[i].font))
                continue;
            done[j] = true;
            if (!texts.contains(p.text))
                texts << p.text;
        }
        pending[i].fit->measureAll(pending[i].font, texts);
    }
    for (QObject *key : state.order) {
        const Waiting w = state.waiting.value(key);
        if (w.owner && w.then)
            w.then();
    }
}

bool NameFontFit::knows(const QFont &font, const QString &text)
{
    FontEntry &e = entry(font);
    const auto it = e.advances.constFind(text);
    if (it == e.advances.constEnd())
        return false;
    for (int size = kLargest; size >= kSmallest; --size) {
        const size_t at = size_t(size - kFallback);
        if ((*it)[at] == kUnmeasured || e.heights[at] == kUnmeasured)
            return false;
    }
    return e.heights[0] != kUnmeasured;
}

bool NameFontFit::later(const QFont &font, const QString &text, QObject *owner, std::function<void()> then)
{
    if (!Batch::isOpen() || !owner || knows(font, text))
        return false;
    BatchState &state = batchState();
    state.pending.append(Pending{this, QPointer<QObject>(owner), font, text});
    if (!state.waiting.contains(owner))
        state.order << owner;
    state.waiting.insert(owner, Waiting{QPointer<QObject>(owner), std::move(then)});
    return true;
}

void NameFontFit::measureAll(const QFont &font, const QStringList &texts)
{
    FontEntry &e = entry(font);
    QVector<QString> todo;
    QVector<PerSize *> widths;
    for (const QString &text : texts) {
        if (knows(font, text))
            continue;
        if (!todo.contains(text))
            todo << text;
    }
    // The rest, past what is kept at once, is measured as it is asked for.
    if (todo.size() > kMaxTexts)
        todo.resize(kMaxTexts);
    // Kept texts are dropped now and then (advances): all of these fit under the limit.
    if (e.advances.size() + todo.size() > kMaxTexts)
        e.advances.clear();
    for (const QString &text : todo)
        widths << &advances(e, text);
    if (todo.isEmpty() && e.heights[0] != kUnmeasured)
        return;
    measure(font, todo, widths, e.heights);
}

int NameFontFit::measuringVisits()
{
    return visits;
}

void NameFontFit::measure(const QFont &font, const QVector<QString> &texts, const QVector<PerSize *> &widths,
                          PerSize &heights)
{
    // The caller waits, so the thread reads and fills the caller's arrays directly; it takes
    // a copy of the font and sizes its own copies of that, so the caller's font is never
    // touched from the other thread. Every size at once: each visit costs two thread switches,
    // which on a busy machine take longer than measuring.
    // Always queued to that thread, never measured here when it is busy: the thread stays busy
    // for a moment after it has released a caller, so a caller fitting one name after another
    // found it busy every other time and loaded the fonts into its own cache after all.
    // (Not the pool's waitForDone: that ends its thread, and with it the fonts it has loaded.)
    const QFont base = font;
    QThread *const caller = QThread::currentThread();
    QSemaphore done;
    const auto work = [&, base] {
        if (QThread::currentThread() == caller)
            callerMeasurements.fetch_add(1, std::memory_order_relaxed);
        for (int size = kLargest; size >= kFallback; --size) {
            const size_t at = size_t(size - kFallback);
            QFont f = base;
            f.setPointSize(size);
            const QFontMetrics metrics(f);
            if (heights[at] == kUnmeasured)
                heights[at] = metrics.height();
            if (size < kSmallest)
                continue;
            for (int i = 0; i < texts.size(); ++i) {
                if ((*widths[i])[at] == kUnmeasured)
                    (*widths[i])[at] = metrics.horizontalAdvance(texts[i]);
            }
        }
        done.release();
    };
    ++visits;
    measuringThread()->start(work);
    done.acquire();
}

int NameFontFit::measuredByCaller()
{
    return callerMeasurements.load(std::memory_order_relaxed);
}

NameFontFit::FontEntry &NameFontFit::entry(const QFont &font)
{
    // Sizes are measured as they are asked for, so the font's own size is no part of the key.
    QFont sized = font;
    sized.setPointSize(kFallback);
    if (lastEntry && sized == lastFont && sized.resolve() == lastFont.resolve())
        return *lastEntry;
    const QString key = sized.key();
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        FontEntry e;
        e.heights.fill(kUnmeasured);
        it = fonts.insert(key, e);
    }
    // Entries are never removed, and a hash keeps its values in place as it grows.
    lastFont = sized;
    lastEntry = &*it;
    return *it;
}

int NameFontFit::height(FontEntry &e, const QFont &font, int size)
{
    int &h = e.heights[size_t(size - kFallback)];
    if (h == kUnmeasured)
        measure(font, {}, {}, e.heights);
    return h;
}

NameFontFit::PerSize &NameFontFit::advances(FontEntry &e, const QString &text)
{
    auto it = e.advances.find(text);
    if (it != e.advances.end())
        return *it;
    if (e.advances.size() >= kMaxTexts)
        e.advances.clear();
    PerSize widths;
    widths.fill(kUnmeasured);
    return *e.advances.insert(text, widths);
}

int NameFontFit::fittedSize(const QFont &font, const QString &text, int maxWidth, int maxHeight)
{
    FontEntry &e = entry(font);
    PerSize &widths = advances(e, text);
    for (int size = kLargest; size >= kSmallest; --size) {
        const size_t at = size_t(size - kFallback);
        if (widths[at] == kUnmeasured || e.heights[at] == kUnmeasured)
            measure(font, {text}, {&widths}, e.heights);
        if (widths[at] < maxWidth && e.heights[at] < maxHeight)
            return size;
    }
    return kFallback;
}

int NameFontFit::lineHeight(const QFont &font, int pointSize)
{
    const int size = qBound(int(kFallback), pointSize, int(kLargest));
    return height(entry(font), font, size);
}
