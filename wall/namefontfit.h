#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <array>

// The point size of a canvas window's input name: the largest of 20 down to 7 at which the text
// is narrower than the width it may take and its line lower than the height it may take, else
// 6. The advance of a text and the line height at each size are measured once per font and
// kept, so a canvas of 144 windows showing a handful of names measures each name once, and
// only at the sizes tried (from the largest down to the first that fits).
class NameFontFit
{
public:
    static constexpr int kLargest = 20;
    static constexpr int kSmallest = 7;
    static constexpr int kFallback = 6;

    int fittedSize(const QFont &font, const QString &text, int maxWidth, int maxHeight);
    // The line height of `font` at pointSize (kFallback .. kLargest).
    int lineHeight(const QFont &font, int pointSize);

private:
    static constexpr int kSizes = kLargest - kFallback + 1;
    using PerSize = std::array<int, kSizes>;
    struct FontEntry
    {
        PerSize heights{};
        QHash<QString, PerSize> advances;
    };
    FontEntry &entry(const QFont &font);
    int height(FontEntry &e, const QFont &font, int size);
    PerSize &advances(FontEntry &e, const QString &text);

    // Names come from the input list; a renamed input leaves its old name behind, so the
    // kept texts are dropped now and then.
    static constexpr int kMaxTexts = 1024;
    QHash<QString, FontEntry> fonts;
    // The font asked for last (at kFallback) and its entry: a font's key is text built anew on
    // each call, and a canvas asks for one font over and over.
    QFont lastFont;
    FontEntry *lastEntry = nullptr;
};
