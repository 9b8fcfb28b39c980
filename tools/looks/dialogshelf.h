#pragma once

#include "tools/looks/lookscheck.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class QWidget;

// Every dialog and page the main window can open, each built as its launcher builds it over a
// store filled with wide sample data, for the looks check and the picture tool.
namespace DialogShelf {

struct Entry
{
    QString name;    // the dialog's class, or class-variant
    QString opener;  // how the operator reaches it
    std::function<QWidget *()> make;
    // Sibling pairs (object names) stacked on purpose; "*" pairs a widget with any sibling.
    QList<QPair<QString, QString>> stacks;
};

const QList<Entry> &entries();

// The three languages: "en", "zh" (Simplified) and "tw" (Traditional).
QStringList languages();
int languageIndex(const QString &language);

// Switches the program's catalogues, language index and default names to `language` and fills
// the store of the current program folder with the sample data.
class Language
{
public:
    explicit Language(const QString &language);
    ~Language();
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    bool ok = false;

private:
    QTranslator program;
    QTranslator qt;
};

// The sample data: two splice walls of 2 x 2 (wall 0 can be reshaped), 16 named inputs with
// board reports, the users, scenes, display-unit protocols and matrix and monitor records.
void fillStore();
// Wall 0 reshaped to columns x rows (the panel editor's wide walls).
void shapeWall(int columns, int rows);

// The check's settings for an entry in a language: the language's catalogue, the names that
// stay as they are in every language, the entry's stacks.
LooksCheck::Context context(const Entry &entry, const QString &language);

// The findings of a shown widget on every page of its tab widgets, each page shown in turn.
QStringList auditPages(QWidget *w, const LooksCheck::Context &context);

// Shows a made widget in the program's style sheet at a place on the screen and waits until
// it is laid out and painted.
bool show(QWidget *w);

} // namespace DialogShelf
