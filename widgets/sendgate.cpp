/*
 * Turns the link's reach into a yes or no for a dialog's action, and on a no tells the operator
 * before returning.
 */
#include "widgets/sendgate.h"

#include "link/linkreach.h"
#include "widgets/linkrefusal.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace SendGate {

void tellNotSent()
{
    YZK_MsgBox::ask(QCoreApplication::translate("SendGate", "Primit"),
                    QCoreApplication::translate(
                        "SendGate", "Nothing was sent: the processor is not connected or sending is locked!"),
                    QMessageBox::Yes, QMessageBox::Yes);
}

bool allows()
{
    switch (LinkReach::reach()) {
    case LinkReach::Reach::LinkDown:
        LinkRefusal::show();
        return false;
    case LinkReach::Reach::SendLocked:
        tellNotSent();
        return false;
    // LocalOnly passes as well, so true does not promise that anything reaches the processor.
    case LinkReach::Reach::Sends:
    case LinkReach::Reach::LocalOnly:
        break;
    }
    return true;
}

} // namespace SendGate
