#include "widgets/sendgate.h"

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

} // namespace SendGate
