/*
 * Builds and runs the modal message box, and routes the wall door's refusals into it. The
 * constructor hides the answer buttons, setMsgBoxInfo() shows those asked for and picks the focus,
 * and exec() then runs until a click slot or Esc ends it; ask() does all of this in one call. The
 * refusal hook is registered during static initialisation.
 */
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QtDebug>

#include "link/walldoor.h"
#include "model/globals.h"
#include "widgets/logcategory.h"
#include "ui_yzk_msgbox.h"

namespace {
constexpr int retryBit = QMessageBox::Retry;
constexpr int okBit = QMessageBox::Yes;
constexpr int cancelBit = QMessageBox::Cancel;
// Other bits are ignored: a request for QMessageBox::No alone has no known bit and gets the OK
// button.
constexpr int knownBits = retryBit | okBit | cancelBit;

// The wall door's refusals (link/walldoor.h) are told in this box wherever it is linked. One
// stands at a time: a refusal that comes while it is open (a timer's, under its loop) is logged.
void tellWallRefusal(const QString &why)
{
    static bool standing = false;
    if (standing) {
        qCWarning(lcApp).noquote() << LOG_WHERE("YZK_MsgBox::tellWallRefusal") << "already told:" << why;
        return;
    }
    // Set before ask(), because its nested event loop can deliver another refusal here before it
    // returns.
    standing = true;
    YZK_MsgBox::ask(QCoreApplication::translate("Appproject", "Primit"), why, QMessageBox::Yes, QMessageBox::Yes);
    standing = false;
}

// The value itself is not read; initialising it is what registers the hook.
[[maybe_unused]] const bool wallRefusalsTold = [] {
    WallDoor::setTellHook(&tellWallRefusal);
    return true;
}();
} // namespace

YZK_MsgBox::YZK_MsgBox(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::YZK_MsgBox)
{
    // Also connects the on_..._clicked slots by object name, so renaming a button or a slot breaks
    // the link without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    if (ui->BGMsgBox->width() < width() || ui->BGMsgBox->height() < height()) {
        ui->BGMsgBox->setMinimumWidth(width());
        ui->BGMsgBox->setMinimumHeight(height());
    }
    // setMsgBoxInfo() never hides a button, so all three must start hidden.
    ui->btnMsgRetry->hide();
    ui->btnMsgComfirm->hide();
    ui->btnMsgCancel->hide();
    setStyleSheet(Globals::getStyleSheet());
    qCDebug(lcApp) << LOG_WHERE("YZK_MsgBox::YZK_MsgBox") << "msgbox------";
    ui->lblMessage->setWordWrap(true);
}

YZK_MsgBox::~YZK_MsgBox()
{
    delete ui;
}

void YZK_MsgBox::setMsgBoxInfo(const QString &title, const QString &text, int buttons, int defaultButton)
{
    setWindowTitle(title);
    ui->TitleName->setText(title);
    ui->lblMessage->setText(text);
    if (ui->lblMsgImage->pixmap(Qt::ReturnByValue).isNull())
        ui->lblMsgImage->setPixmap(QPixmap(QStringLiteral(":/image/image/btnPoint.png")));

    // Only shows: a box is armed once, and nothing asked for is ever taken away.
    if (buttons & retryBit)
        ui->btnMsgRetry->show();
    if (buttons & okBit)
        ui->btnMsgComfirm->show();
    if (buttons & cancelBit)
        ui->btnMsgCancel->show();
    if (!(buttons & knownBits))
        ui->btnMsgComfirm->show();

    // Later steps take the focus from earlier ones: Cancel over OK, OK over Retry.
    const int focusBits = buttons & defaultButton;
    // For example, Yes | Cancel with a default of -1 keeps both bits: OK takes the focus first,
    // then Cancel takes it over.
    if (focusBits & retryBit)
        ui->btnMsgRetry->setFocus(Qt::OtherFocusReason);
    if (focusBits & okBit)
        ui->btnMsgComfirm->setFocus(Qt::OtherFocusReason);
    if (focusBits & cancelBit)
        ui->btnMsgCancel->setFocus(Qt::OtherFocusReason);
    if (!(defaultButton & knownBits) || !(buttons & knownBits))
        ui->btnMsgComfirm->setFocus(Qt::OtherFocusReason);
}

int YZK_MsgBox::ask(const QString &title, const QString &text, int buttons, int defaultButton)
{
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(title, text, buttons, defaultButton);
    const int answer = box->exec();
    delete box;
    return answer;
}

void YZK_MsgBox::on_btnExit_clicked()
{
    qCDebug(lcApp) << LOG_WHERE("YZK_MsgBox::on_btnExit_clicked") << "msgbox exit click...";
    reject();
}

void YZK_MsgBox::on_btnMsgRetry_clicked()
{
    qCDebug(lcApp) << LOG_WHERE("YZK_MsgBox::on_btnMsgRetry_clicked") << "msgbox retry click...";
    // Gives the same result as OK, so a caller that shows both cannot tell them apart by the
    // answer.
    accept();
}

void YZK_MsgBox::on_btnMsgComfirm_clicked()
{
    qCDebug(lcApp) << LOG_WHERE("YZK_MsgBox::on_btnMsgComfirm_clicked") << "msgbox comfirm click...";
    accept();
}

void YZK_MsgBox::on_btnMsgCancel_clicked()
{
    reject();
}
