#include "wall/namefontfit.h"

#include <QFontMetrics>

NameFontFit::FontEntry &NameFontFit::entry(const QFont &font)
{
    // Every size is measured here, so the font's own size is no part of the key.
    QFont sized = font;
    sized.setPointSize(kFallback);
    if (lastEntry && sized == lastFont && sized.resolve() == lastFont.resolve())
        return *lastEntry;
    const QString key = sized.key();
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        FontEntry e;
        QFont f = font;
        for (int size = kFallback; size <= kLargest; ++size) {
            f.setPointSize(size);
            e.heights[size_t(size - kFallback)] = QFontMetrics(f).height();
        }
        it = fonts.insert(key, e);
    }
    // Entries are never removed, and a hash keeps its values in place as it grows.
    lastFont = sized;
    lastEntry = &*it;
    return *it;
}

const NameFontFit::PerSize &NameFontFit::advances(FontEntry &e, const QFont &font, const QString &text)
{
    auto it = e.advances.find(text);
    if (it != e.advances.end())
        return *it;
    if (e.advances.size() >= kMaxTexts)
        e.advances.clear();
    PerSize widths{};
    QFont f = font;
    for (int size = kFallback; size <= kLargest; ++size) {
        f.setPointSize(size);
        widths[size_t(size - kFallback)] = QFontMetrics(f).horizontalAdvance(text);
    }
    return *e.advances.insert(text, widths);
}

int NameFontFit::fittedSize(const QFont &font, const QString &text, int maxWidth, int maxHeight)
{
    FontEntry &e = entry(font);
    const PerSize &widths = advances(e, font, text);
    for (int size = kLargest; size >= kSmallest; --size) {
        const size_t i = size_t(size - kFallback);
        if (widths[i] < maxWidth && e.heights[i] < maxHeight)
            return size;
    }
    return kFallback;
}

int NameFontFit::lineHeight(const QFont &font, int pointSize)
{
    const int size = qBound(int(kFallback), pointSize, int(kLargest));
    return entry(font).heights[size_t(size - kFallback)];
}
