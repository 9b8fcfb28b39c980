/*
 * Hands the values of three colour spin boxes to the command layer when the send gate allows it;
 * nothing is stored, and the dialog stays open after a send.
 */
#include "config/output/backcolorrgb.h"

#include "link/commandlayer.h"
#include "widgets/sendgate.h"

#include "ui_backcolorrgb.h"

BackColorRGB::BackColorRGB(QWidget *parent)
    : QDialog(parent), ui(new Ui::BackColorRGB)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A background smaller than the dialog would leave part of it uncovered.
    if (ui->BGBackColorRGB->width() < width() || ui->BGBackColorRGB->height() < height())
        ui->BGBackColorRGB->setMinimumSize(size());
}

BackColorRGB::~BackColorRGB()
{
    delete ui;
}

void BackColorRGB::on_btnSendBackColor_clicked()
{
    if (!SendGate::allows())
        return;
    Commandlayer::sendCctrlBackColor(ui->spxColorR->value(), ui->spxColorG->value(),
                                     ui->spxColorB->value());
}

void BackColorRGB::on_btnExit_clicked()
{
    close();
}
