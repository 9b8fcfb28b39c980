#include "widgets/linkrefusal.h"

#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace LinkRefusal {

void show()
{
    // The main window's texts: the same box wherever the refusal comes from.
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate("Appproject", "Primit"),
                      QCoreApplication::translate("Appproject", "Communication disconnection"), QMessageBox::Yes,
                      QMessageBox::Yes);
    box.exec();
}

} // namespace LinkRefusal
