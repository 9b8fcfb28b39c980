#include "widgets/linkrefusal.h"

#include "link/linkreach.h"
#include "widgets/refusal.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace LinkRefusal {

namespace {

// The main window's texts: the same words wherever the refusal comes from, naming what the
// status bar shows.
QString linkText()
{
    const bool silent = LinkReach::shown() == LinkReach::Shown::Silent;
    return silent ? QCoreApplication::translate("Appproject", "The processor does not answer")
                  : QCoreApplication::translate("Appproject", "Communication disconnection");
}

} // namespace

void show()
{
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"), linkText(), QMessageBox::Yes,
                    QMessageBox::Yes);
}

bool allows(const char *where)
{
    if (!LinkReach::linkDown())
        return true;
    Refusal::tell(where, linkText());
    return false;
}

} // namespace LinkRefusal
