/*
 * Looks up a wall right for the current user and shows the refusal message. The two functions do
 * not call each other: the caller tests with has() and, when refused, calls showRefusal() with its
 * own class name.
 */
#include "wall/wallrights.h"

#include "model/globals.h"
#include "model/rights.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtDebug>

namespace WallRights {

// The texts are translated in the context of each class that refuses.
[[maybe_unused]] static const char *const kRightsTexts[] = {
    QT_TRANSLATE_NOOP("WorkArea", "Primit"),
    QT_TRANSLATE_NOOP("WorkArea", "I'm sorry you do not have the function of operating authority!"),
    QT_TRANSLATE_NOOP("WorkWin", "Primit"),
    QT_TRANSLATE_NOOP("WorkWin", "I'm sorry you do not have the function of operating authority!"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Primit"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "I'm sorry you do not have the function of operating authority!"),
};

bool has(int wall, bool WallPermission::*right)
{
    // The user is fetched on each call, so a change of user takes effect at the next check.
    return Rights::hasWall(Globals::getCurrentUser(), wall, right);
}

void showRefusal(const char *context)
{
    YZK_MsgBox box;
    // A context without a translation shows the English source text, so a new refusing class needs
    // its own pair in kRightsTexts.
    box.setMsgBoxInfo(QCoreApplication::translate(context, "Primit"),
                      QCoreApplication::translate(context, "I'm sorry you do not have the function of operating authority!"),
                      QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
}

} // namespace WallRights
