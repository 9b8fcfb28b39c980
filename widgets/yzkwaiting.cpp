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
    ui->progressBar->setRange(0, 0);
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

void YZKWaiting::on_btnExit_clicked()
{
    close();
}
