#include "users/qlogin.h"

#include "app/common/yzk_msgbox.h"
#include "link/linkstate.h"
#include "model/globals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

void notice(const QString &title, const QString &text)
{
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(title, text, QMessageBox::Yes, -1);
    box->exec();
    delete box;
}

} // namespace

Qlogin::Qlogin(QWidget *parent)
    : FramelessDraggable<QDialog>(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Qlogin"));
    Globals::setPermissionsInfoInit();

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("BGLogin"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);

    auto *title = new QLabel(tr("Login"), background);
    title->setObjectName(QStringLiteral("TitleName"));
    cmbUserName = new QComboBox(background);
    cmbUserName->setObjectName(QStringLiteral("cmbUserName"));
    cmbUserName->setEditable(true);
    linePassWord = new QLineEdit(background);
    linePassWord->setObjectName(QStringLiteral("linePassWord"));
    linePassWord->setEchoMode(QLineEdit::Password);
    rdoSocketDemo = new QRadioButton(tr("Demo"), background);
    rdoSocketDemo->setObjectName(QStringLiteral("rdoSocketDemo"));
    rdoSocketDemo->setChecked(true);
    lineDevAddress = new QLineEdit(background);
    lineDevAddress->setObjectName(QStringLiteral("lineDevAddress"));
    lineDevAddress->setReadOnly(true);
    auto *btnLogin = new QPushButton(tr("Login"), background);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setDefault(true);
    auto *btnExit = new QPushButton(tr("Exit"), background);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto *form = new QFormLayout(background);
    form->addRow(title);
    form->addRow(tr("User:"), cmbUserName);
    form->addRow(tr("Password:"), linePassWord);
    form->addRow(rdoSocketDemo);
    form->addRow(tr("Device:"), lineDevAddress);
    form->addRow(btnLogin, btnExit);

    // The super user is not offered; combo entry i is user i + 1.
    for (int i = 0; i < Globals::getUserCount(); ++i) {
        const Permission user = Globals::getUserInfo(i);
        if (user.level != Permission::SuperUser)
            cmbUserName->addItem(user.userName);
    }
    const int preselect = Globals::userIndex - 1;
    if (preselect >= 0 && preselect < cmbUserName->count())
        cmbUserName->setCurrentIndex(preselect);

    connect(btnLogin, &QPushButton::clicked, this, &Qlogin::on_btnLogin_clicked);
    connect(btnExit, &QPushButton::clicked, this, &Qlogin::on_btnExit_clicked);
}

void Qlogin::slotsRecvFromAppServiceData(QString text)
{
    const QStringList frames = text.split(QLatin1Char('>'), Qt::SkipEmptyParts);
    for (const QString &frame : frames)
        qDebug() << "QLinkSetting::recvFromAppServiceData" << frame;
}

void Qlogin::on_btnLogin_clicked()
{
    Globals::userIndex = cmbUserName->currentIndex() + 1;
    const int match = Permissions::findLogin(Globals::userList, cmbUserName->currentText(),
                                             linePassWord->text());
    if (match < 0) {
        notice(tr("Warning:"), tr("user name or password error!"));
        return;
    }
    if (match == 0)
        Globals::userIndex = 0;
    Globals::setCurrentUser(Globals::getUserInfo(match));

    if (rdoSocketDemo->isChecked()) {
        confirmedLinkState = LinkDisconnected;
        accept();
        return;
    }
    if (!lineDevAddress->text().isEmpty()) {
        confirmedLinkState = linkKind;
        accept();
        return;
    }
    notice(tr("Warning:"),
           tr("Connection failed, please check device status and network communication!"));
}

void Qlogin::on_btnExit_clicked()
{
    reject();
}
