#pragma once

#include <QLocale>
#include <QString>

class QFileDialog;
class QWidget;

// The program's own file dialogs (never the desktop's): their texts come from the installed
// catalogues and their dates read in the program's locale, whatever the system's language.
namespace FileDialogs {

// A file to write or to read, chosen in a modal dialog; empty when cancelled.
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QLocale &locale);
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QLocale &locale);

// Makes `dialog` one of the program's: not the desktop's, its dates in `locale`.
void useLocale(QFileDialog &dialog, const QLocale &locale);

} // namespace FileDialogs
