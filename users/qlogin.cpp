#include "users/qlogin.h"

#include <QCompleter>
#include <QIcon>
#include <QKeySequence>
#include <QListView>
#include <QtDebug>

#include "link/linkreach.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/passwordhash.h"
#include "model/permission.h"
#include "model/sheetrules.h"
#include "ui_qlogin.h"
#include "users/linksettingdialog.h"
#include "users/qlinksetting.h"
#include "users/usermessage.h"
#include "users/logcategory.h"

namespace {

// The skin's rules that can reach the dialog as built, with the menus and tips Qt makes inside
// it later: the same look for a third of the rules to match against each widget.
QString skinRulesForLogin(const QWidget *dialog)
{
    QSet<QString> types{QStringLiteral("QMenu"), QStringLiteral("QToolTip")};
    QSet<QString> names;
    QList<const QWidget *> widgets{dialog};
    for (const QWidget *child : dialog->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *w : qAsConst(widgets)) {
        names.insert(w->objectName());
        for (const QMetaObject *m = w->metaObject(); m; m = m->superClass())
            types.insert(QString::fromLatin1(m->className()).replace(QLatin1Char(':'), QLatin1Char('-')));
    }
    return sheetRulesFor(Globals::getStyleSheet(), types, names);
}

} // namespace

Qlogin::Qlogin(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::Qlogin)
{
    // The skin gives every widget one family: starting in it, the first text laid out (the
    // editable name's) loads no font that the dialog never shows.
    QFont skinFont = font();
    skinFont.setFamily(Globals::skinFontFamily());
    setFont(skinFont);
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/image/image/App-logo.ico")));

    ui->btnLogin->setShortcut(QKeySequence(Qt::Key_Return));
    ui->cmbUsername->setEditable(true);
    ui->cmbUsername->setView(new QListView(ui->cmbUsername));
    // Names are exact: a case-blind completer would turn a typed "Admin" into "admin" as the
    // field loses focus.
    if (QCompleter *completer = ui->cmbUsername->completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
    setStyleSheet(skinRulesForLogin(this));

    Globals::setPermissionsInfoInit();

    if (Globals::logoType == 1)
        ui->logo->setStyleSheet(QStringLiteral("image: url(:/image/image/logo.png);"));
    else
        ui->Logo->hide();

    ui->lineDevAddress->setEnabled(false);
    switch (Commandlayer::getLinkState()) {
    case LinkNetwork:
        slot_LinkSettingNetwork();
        break;
    case LinkSerialPort:
        slot_LinkSettingSerial();
        break;
    default:
        linkType = LinkDisconnected;
        ui->lineDevAddress->clear();
        break;
    }
    ui->rdoUdpSocket->setChecked(true);
}

Qlogin::~Qlogin()
{
    delete ui;
}

void Qlogin::showEvent(QShowEvent *event)
{
    // The super user is never offered: it logs in by typing its name. Each entry carries its
    // account's list position, which is what Globals::userIndex holds.
    ui->cmbUsername->clear();
    for (int i = 0; i < Globals::getUserCount(); ++i) {
        const Permission user = Globals::getUserInfo(i);
        if (user.level != Permission::SuperUser)
            ui->cmbUsername->addItem(user.userName, i);
    }
    const int row = ui->cmbUsername->findData(Globals::userIndex);
    ui->cmbUsername->setCurrentIndex(row);
    if (row < 0)
        ui->cmbUsername->clearEditText();
    FramelessDraggable<QDialog>::showEvent(event);
}

void Qlogin::on_btnLogin_clicked()
{
    const QString name = ui->cmbUsername->currentText();
    // Exact, case-sensitive name; the password is checked against its salted hash.
    const int match = Permissions::findLogin(Globals::userList, name, ui->password->text());
    if (match < 0) {
        qCDebug(lcUsers) << LOG_WHERE("Qlogin::on_btnLogin_clicked") << "login refused for" << name;
        showUserMessage(tr("Warning:"), tr("user name or password error!"));
        ui->password->clear();
        return;
    }

    // The position of the account that matched, whatever row the name came from.
    Globals::userIndex = match;
    Globals::setCurrentUser(Globals::getUserInfo(match));
    // A built-in password still in clear in the settings file is kept there as its hash from now on.
    PasswordHash::hashBuiltinPasswordAtLogin(name, ui->password->text(), Globals::getCurrentUser().password);
    qCDebug(lcUsers) << LOG_WHERE("Qlogin::on_btnLogin_clicked") << "logged in as" << name << "at" << match;

    if (ui->rdoSocketDemo->isChecked()) {
        LinkReach::setLoginChoice(LinkDisconnected);
        accept();
        return;
    }
    if (!ui->lineDevAddress->text().isEmpty()) {
        LinkReach::setLoginChoice(LinkState(linkType));
        accept();
        return;
    }
    showUserMessage(tr("Warning:"),
                    tr("Connection failed, please check device status and network communication!"));
}

void Qlogin::on_btnSwichLinkSetting_clicked()
{
    LinkSettingDialog *dialog = createLinkSetting();
    if (!dialog) {
        qCDebug(lcUsers) << LOG_WHERE("Qlogin::on_btnSwichLinkSetting_clicked") << "no link settings dialog";
        return;
    }
    linkSetting = dialog;
    connect(dialog, &LinkSettingDialog::sgn_LinkSettingNetwork, this,
            &Qlogin::slot_LinkSettingNetwork);
    connect(dialog, &LinkSettingDialog::sgn_LinkSettingSerial, this,
            &Qlogin::slot_LinkSettingSerial);
    connect(dialog, &LinkSettingDialog::sigSendNetCard, this, &Qlogin::slotSendNetCard);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    dialog->deleteLater();
    linkSetting = nullptr;
}

LinkSettingDialog *Qlogin::createLinkSetting()
{
    return new QLinkSetting;
}

void Qlogin::on_btnExit_clicked()
{
    close();
}

void Qlogin::on_btnExit1_clicked()
{
    close();
}

void Qlogin::slotsRecvFromAppServiceData(QString text)
{
    if (linkSetting)
        linkSetting->recvFromAppServiceData(text);
}

void Qlogin::slotSendNetCard(QString strncard)
{
    emit sigSendNetCard(strncard);
}

void Qlogin::slot_LinkSettingNetwork()
{
    linkType = LinkNetwork;
    ui->lineDevAddress->setText(Commandlayer::getNetworkInfo().ip);
}

void Qlogin::slot_LinkSettingSerial()
{
    linkType = LinkSerialPort;
    ui->lineDevAddress->setText(Commandlayer::getSerialInfo().portName);
}
