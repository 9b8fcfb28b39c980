#include "widgets/damagednotice.h"

#include "model/safefile.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSet>
#include <QStringList>

namespace DamagedNotice {

bool tell()
{
    // A file read again while still damaged is not told again: its copy is the same.
    static QSet<QString> told;
    QList<SafeFile::DamagedFile> damaged;
    for (const SafeFile::DamagedFile &f : SafeFile::takeDamagedFiles()) {
        const QString key = f.path + QLatin1Char('\n') + f.copy;
        if (!told.contains(key)) {
            told.insert(key);
            damaged << f;
        }
    }
    if (damaged.isEmpty())
        return false;
    // The main window's texts, so that its catalogue entries serve every caller.
    QStringList lines;
    for (const SafeFile::DamagedFile &f : damaged)
        lines << QCoreApplication::translate("Appproject", "The file %1 could not be read; it is kept as %2.")
                     .arg(QDir::toNativeSeparators(f.path), QDir::toNativeSeparators(f.copy));
    // A window of its own, as the program's other notices.
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate("Appproject", "Tips"), lines.join(QLatin1Char('\n')),
                      QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
    return true;
}

} // namespace DamagedNotice
