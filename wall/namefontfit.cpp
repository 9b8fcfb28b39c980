#include "wall/namefontfit.h"

#include <QFontMetrics>

namespace {

// Measured on first use only: each size asked for loads that size's font, and fonts loaded
// beyond what is shown keep Qt's font cache busy trimming for a while after.
constexpr int kUnmeasured = -1;

} // namespace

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
    if (h == kUnmeasured) {
        QFont f = font;
        f.setPointSize(size);
        h = QFontMetrics(f).height();
    }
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
        int &width = widths[size_t(size - kFallback)];
        if (width == kUnmeasured) {
            QFont f = font;
            f.setPointSize(size);
            width = QFontMetrics(f).horizontalAdvance(text);
        }
        if (width < maxWidth && height(e, font, size) < maxHeight)
            return size;
    }
    return kFallback;
}

int NameFontFit::lineHeight(const QFont &font, int pointSize)
{
    const int size = qBound(int(kFallback), pointSize, int(kLargest));
    return height(entry(font), font, size);
}
