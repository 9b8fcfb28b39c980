/*
 * Shows a wait with a title, a busy bar and an optional detail line. The setters only change
 * labels; nothing here measures progress or ends the wait on its own.
 */
#include "widgets/yzkwaiting.h"

#include "model/globals.h"
#include "ui_yzkwaiting.h"

YZKWaiting::YZKWaiting(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::YZKWaiting)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setStyleSheet(Globals::getStyleSheet());
    // An equal minimum and maximum of 0 puts QProgressBar in its busy state, without a percentage.
    ui->progressBar->setRange(0, 0);
    // Shown once an owner says what it waits for.
    ui->WaitDetail->hide();
    if (ui->BGWaitBox->width() < width() || ui->BGWaitBox->height() < height()) {
        ui->BGWaitBox->setMinimumWidth(width());
        ui->BGWaitBox->setMinimumHeight(height());
    }
}

YZKWaiting::~YZKWaiting()
{
    delete ui;
}

void YZKWaiting::setWaitText(const QString &text)
{
    ui->TitleName->setText(text);
}

void YZKWaiting::setWaitDetail(const QString &text)
{
    // Repeating the current text leaves the label and its visibility untouched.
    if (text == ui->WaitDetail->text())
        return;
    ui->WaitDetail->setText(text);
    ui->WaitDetail->setVisible(!text.isEmpty());
}

QString YZKWaiting::waitDetail() const
{
    return ui->WaitDetail->text();
}

void YZKWaiting::on_btnExit_clicked()
{
    close();
}
