#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// Checks the looks of a shown dialog, widget by widget: every text fits the room the style
// gives it, every widget lies inside its parent and the dialog, no two sibling controls
// overlap, and no text is left in the wrong language. Each finding reads
// "DIALOG / LANG / WIDGET / what".
namespace LooksCheck {

// What a catalogue translates: source text -> translation, for the entries whose translation
// differs from the source. Read from a .ts file.
using Catalogue = QHash<QString, QString>;
Catalogue readCatalogue(const QString &tsFile);

struct Context
{
    QString dialog;
    QString language;          // "en", "zh" or "tw"
    const Catalogue *catalogue = nullptr; // the language's catalogue (Chinese languages)
    bool english = false;      // no Chinese text is allowed outside properNames
    QSet<QString> properNames; // texts that stay as they are in every language
    // Sibling pairs (object names) stacked on purpose.
    QList<QPair<QString, QString>> stacks;
};

// Every finding for `top` (shown, laid out) and its visible widgets.
QStringList audit(QWidget *top, const Context &context);

// True when the text holds a Chinese character (a CJK ideograph).
bool hasChinese(const QString &text);

} // namespace LooksCheck
