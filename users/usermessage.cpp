/*
 * Shows the one-button message box and decides whether a value can go to the processor, explaining
 * a refusal to the operator.
 */
#include "users/usermessage.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "link/linkreach.h"
#include "users/logcategory.h"
#include "widgets/linkrefusal.h"
#include "widgets/yzk_msgbox.h"

void showUserMessage(const QString &title, const QString &text)
{
    YZK_MsgBox box;
    box.setMsgBoxInfo(title, text, QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
}

bool processorTakesValue(const char *caller)
{
    if (LinkReach::reachesProcessor())
        return true;
    qCWarning(lcUsers).noquote() << caller << "-> no link to the processor, nothing sent";
    // A link that is down has its own refusal box, so it is handled before the general message.
    if (LinkReach::linkDown()) {
        LinkRefusal::show();
        return false;
    }
    // A free function has no tr(), so the context is named here.
    showUserMessage(QCoreApplication::translate("CFGConnection", "Warning"),
                    QCoreApplication::translate(
                        "CFGConnection", "Connection failed, please check device status and network communication!"));
    return false;
}
