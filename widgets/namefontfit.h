#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

// The point size of a name on the canvas or a tile: the largest of 20 down to 7 at which the text
// is narrower than the width it may take and its line lower than the height it may take, else
// 6. The advance of a text and the line height at each size are measured once per font and
// kept, so a canvas of 144 windows showing a handful of names measures each name once.
//
// The measuring is done in a thread of its own (one for the program), which the caller waits
// for: every size measured loads fonts (a name in Chinese three or four a size, with the
// fallback font), and in the GUI thread they would fill Qt's font cache past the point where it
// trims itself every ten seconds, long after the canvas has settled. The thread keeps its own
// font cache and runs no event loop, so its fonts stay loaded for the next measurement and
// nothing wakes for them.
//
// A batch (one while replies are applied) gathers the names not measured yet and measures them
// in one visit to that thread when it ends, so a slice that renames many inputs waits for the
// thread once, not once a name; what asked for a name runs again then, before anything is painted.
class NameFontFit
{
public:
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        static bool isOpen();
    };

    static constexpr int kLargest = 20;
    static constexpr int kSmallest = 7;
    static constexpr int kFallback = 6;

    int fittedSize(const QFont &font, const QString &text, int maxWidth, int maxHeight);
    // The line height of `font` at pointSize (kFallback .. kLargest).
    int lineHeight(const QFont &font, int pointSize);
    // How many measurements ran in the thread that asked for them (none should).
    static int measuredByCaller();
    // Visits to the measuring thread so far.
    static int measuringVisits();

    // Whether fittedSize of `text` in `font` needs no visit to the measuring thread.
    bool knows(const QFont &font, const QString &text);
    // While a batch is open and `text` is not known: keeps it for the batch's measurement and
    // runs `then` (once per `owner`, the last given, while `owner` lives) when the batch ends;
    // true. Without an open batch, or with the text known, false: fit it now.
    bool later(const QFont &font, const QString &text, QObject *owner, std::function<void()> then);

    // A text a batch measures when it ends, for the fit that keeps it, while its asker lives.
    struct Pending
    {
        NameFontFit *fit;
        QPointer<QObject> owner;
        QFont font;
        QString text;
    };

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
    // Measures in one visit to the measuring thread whatever is not known yet of the line heights
    // at every size and of each text's advances (into the array beside it).
    void measure(const QFont &font, const QVector<QString> &texts, const QVector<PerSize *> &widths,
                 PerSize &heights);
    // Measures the heights and, for each text not known, the advances, in one visit.
    void measureAll(const QFont &font, const QStringList &texts);
    static void endBatch();

    // Names come from the input list; a renamed input leaves its old name behind, so the
    // kept texts are dropped now and then.
    static constexpr int kMaxTexts = 1024;
    QHash<QString, FontEntry> fonts;
    // The font asked for last (at kFallback) and its entry: a font's key is text built anew on
    // each call, and a canvas asks for one font over and over.
    QFont lastFont;
    FontEntry *lastEntry = nullptr;
};
