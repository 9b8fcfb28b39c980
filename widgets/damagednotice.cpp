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
    for (const SafeFile::DamagedFile &f : damaged) {
        const QString path = QDir::toNativeSeparators(f.path);
        const QString copy = QDir::toNativeSeparators(f.copy);
        if (f.standIns.isEmpty()) {
            lines << QCoreApplication::translate("Appproject", "The file %1 could not be read; it is kept as %2.")
                         .arg(path, copy);
            continue;
        }
        // A settings file that was read: which of its values could not be used, and what is used.
        lines << QCoreApplication::translate("Appproject",
                                             "Settings in the file %1 are out of range; the file as it was is kept "
                                             "as %2. In their place:")
                     .arg(path, copy);
        for (const SafeFile::StandIn &s : f.standIns)
            lines << QCoreApplication::translate("Appproject", "%1: %2 is replaced by %3.")
                         .arg(s.key, s.found.isEmpty() ? QStringLiteral("\"\"") : s.found, s.used);
    }
    // A window of its own, as the program's other notices.
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate("Appproject", "Tips"), lines.join(QLatin1Char('\n')),
                      QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
    return true;
}

} // namespace DamagedNotice
