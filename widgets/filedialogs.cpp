/*
 * Asks for one file to save or open, showing dates in a given locale. saveFileName and
 * openFileName differ only in the flag they pass to chosenFile, which sets up the dialog, has
 * useLocale put the LocaleDates proxy over its file model, and returns the chosen path, or an
 * empty string on cancel.
 */
#include "widgets/filedialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace {

// The file list as the dialog's model gives it, with the dates written in a locale of the
// program's: the model itself writes them in the system's.
class LocaleDates : public QIdentityProxyModel
{
public:
    LocaleDates(const QLocale &locale, QObject *parent) : QIdentityProxyModel(parent), locale(locale) {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        // QFileSystemModel keeps the modification date in column 3.
        constexpr int kDateColumn = 3;
        if (index.column() == kDateColumn && role == Qt::DisplayRole) {
            // The index belongs to the proxy, so it is mapped to the source before the file model
            // is asked.
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return locale.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    const QLocale locale;
};

QString chosenFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                   const QLocale &locale, bool save)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the operator type a name that does not exist yet; ExistingFile does not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    FileDialogs::useLocale(dialog, locale);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

namespace FileDialogs {

void useLocale(QFileDialog &dialog, const QLocale &locale)
{
    // A native dialog draws its own list and would bypass the proxy.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(locale);
    // The dialog is the proxy's parent, so the proxy is deleted with it.
    dialog.setProxyModel(new LocaleDates(locale, &dialog));
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QLocale &locale)
{
    return chosenFile(parent, caption, dir, filter, locale, true);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QLocale &locale)
{
    return chosenFile(parent, caption, dir, filter, locale, false);
}

} // namespace FileDialogs
