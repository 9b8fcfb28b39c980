/*
 * Puts the current user's rights to the shared rules and answers a shortfall with the refusal box.
 * Both checks fetch the user at each call and keep no copy. After false the user has already been
 * told, so the caller only has to stop.
 */
#include "widgets/rightsgate.h"

#include "model/globals.h"
#include "model/rights.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace RightsGate {

bool allow(const Rights::Requirement &requirement)
{
    if (Rights::meets(Globals::getCurrentUser(), requirement))
        return true;
    showRefusal();
    return false;
}

// `right` points to a member, so one function serves any bool field of WallPermission.
bool allowWall(int wall, bool WallPermission::*right)
{
    if (Rights::hasWall(Globals::getCurrentUser(), wall, right))
        return true;
    showRefusal();
    return false;
}

void showRefusal()
{
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"),
                    QCoreApplication::translate(
                        "Appproject", "I'm sorry you do not have the function of operating authority!"),
                    QMessageBox::Yes, QMessageBox::Yes);
}

} // namespace RightsGate
