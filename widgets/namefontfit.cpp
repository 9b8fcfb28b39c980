#include "widgets/namefontfit.h"

#include <atomic>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace {

// Not measured yet.
constexpr int kUnmeasured = -1;

std::atomic<int> callerMeasurements{0};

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

} // namespace

void NameFontFit::measure(const QFont &font, const QString *text, PerSize *widths, PerSize &heights)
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
            if (text && size >= kSmallest && (*widths)[at] == kUnmeasured)
                (*widths)[at] = metrics.horizontalAdvance(*text);
        }
        done.release();
    };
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
        measure(font, nullptr, nullptr, e.heights);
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
            measure(font, &text, &widths, e.heights);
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
