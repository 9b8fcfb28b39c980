#include "widgets/linkrefusal.h"

#include "link/linkreach.h"
#include "model/logwhere.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtDebug>

namespace LinkRefusal {

void show()
{
    // The main window's texts: the same box wherever the refusal comes from, naming what the
    // status bar shows.
    const bool silent = LinkReach::shown() == LinkReach::Shown::Silent;
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate("Appproject", "Primit"),
                      silent ? QCoreApplication::translate("Appproject", "The processor does not answer")
                             : QCoreApplication::translate("Appproject", "Communication disconnection"),
                      QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
}

bool allows(const char *where)
{
    if (!LinkReach::linkDown())
        return true;
    qWarning().noquote() << LOG_WHERE(where) << "no link, action refused";
    show();
    return false;
}

} // namespace LinkRefusal
