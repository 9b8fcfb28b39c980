#include "wall/namefontfit.h"

#include <QFontMetrics>
#include <QRunnable>
#include <QThreadPool>

namespace {

// Measured on first use only: each size asked for loads that size's font, and fonts loaded
// beyond what is shown keep Qt's font cache busy trimming for a while after.
constexpr int kUnmeasured = -1;

} // namespace

NameFontFit::NameFontFit() = default;

NameFontFit::~NameFontFit() = default;

void NameFontFit::measure(const QFont &font, const QString *text, PerSize *widths, PerSize &heights, int from,
                          int maxWidth, int maxHeight)
{
    if (!measurer) {
        measurer = std::make_unique<QThreadPool>();
        measurer->setMaxThreadCount(1);
        measurer->setExpiryTimeout(-1);
    }
    // The caller waits, so the thread reads and fills the caller's arrays directly; it takes
    // a copy of the font and sizes its own copies of that, so the caller's font is never
    // touched from the other thread.
    const QFont base = font;
    measurer->start(QRunnable::create([&, base] {
        const int last = text ? int(kSmallest) : from;
        for (int size = from; size >= last; --size) {
            const size_t at = size_t(size - kFallback);
            QFont f = base;
            f.setPointSize(size);
            const QFontMetrics metrics(f);
            if (heights[at] == kUnmeasured)
                heights[at] = metrics.height();
            if (text && (*widths)[at] == kUnmeasured)
                (*widths)[at] = metrics.horizontalAdvance(*text);
            if (!text || ((*widths)[at] < maxWidth && heights[at] < maxHeight))
                break;
        }
    }));
    measurer->waitForDone();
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
        measure(font, nullptr, nullptr, e.heights, size, 0, 0);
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
        // What is not known yet is measured from here down to the first size that fits, in one
        // visit to the measuring thread.
        if (widths[at] == kUnmeasured || e.heights[at] == kUnmeasured)
            measure(font, &text, &widths, e.heights, size, maxWidth, maxHeight);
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
