/*
 * Turns down operator actions whose wall or input is not there now. wallPresent and inputAbsent
 * word the reason and pass it to tell, which logs it before opening the box, so the log has it
 * while the box still waits.
 */
#include "widgets/refusal.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "model/wallnames.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtDebug>

namespace Refusal {

void tell(const char *where, const QString &why)
{
    qWarning().noquote() << LOG_WHERE(where) << "refused:" << why;
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"), why, QMessageBox::Yes, QMessageBox::Yes);
}

bool wallPresent(int wall, const QString &name, const char *where)
{
    // The count and the wall list are held separately, so the index must fit both: with a count of
    // 4 but 3 entries, wall 3 is refused.
    if (wall >= 0 && wall < Globals::spliceNumber && wall < Globals::workinfo.size())
        return true;
    const QString shown = name.isEmpty() ? WallNames::shown(WallNames::defaultName(wall, wall + 1), wall) : name;
    tell(where, QCoreApplication::translate("Refusal", "%1 was not among the processor's walls (wall count then: %2): "
                                                       "nothing was sent.")
                    .arg(shown)
                    .arg(Globals::spliceNumber));
    return false;
}

// Tests nothing itself: the caller has to find the input out of range first.
void inputAbsent(int input, int wall, const char *where)
{
    const int count = Globals::getInputInfoLenght(wall);
    // Logs the raw indexes, which the operator's text leaves out.
    qWarning().noquote() << LOG_WHERE(where) << "input" << input << "outside the" << count << "inputs of wall" << wall;
    tell(where, QCoreApplication::translate("Refusal", "The input chosen is not among the %1 inputs of %2 now: "
                                                       "nothing was sent.")
                    .arg(count)
                    .arg(WallNames::shown(Globals::getWallInfo(wall).name, wall)));
}

} // namespace Refusal
