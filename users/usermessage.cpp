#include "users/usermessage.h"

#include <QMessageBox>

#include "widgets/yzk_msgbox.h"

void showUserMessage(const QString &title, const QString &text)
{
    YZK_MsgBox box;
    box.setMsgBoxInfo(title, text, QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
}
