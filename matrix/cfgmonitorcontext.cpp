/*
 * Lets the user edit four edges, left, top, right and bottom, and hands them on by signal; it
 * stores nothing itself.
 */
#include "matrix/cfgmonitorcontext.h"

#include "ui_cfgmonitorcontext.h"

CFGMonitorContext::CFGMonitorContext(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGMonitorContext)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->sbxLeft->setRange(0, kMaxX);
    ui->sbxTop->setRange(0, kMaxY);
    ui->sbxRight->setRange(0, kMaxX);
    ui->sbxBottom->setRange(0, kMaxY);
}

CFGMonitorContext::~CFGMonitorContext()
{
    delete ui;
}

// Values outside the ranges set in the constructor are clamped by the spin boxes: a left of kMaxX
// + 5 shows as kMaxX.
void CFGMonitorContext::setContextInit(int left, int top, int right, int bottom)
{
    ui->sbxLeft->setValue(left);
    ui->sbxTop->setValue(top);
    ui->sbxRight->setValue(right);
    ui->sbxBottom->setValue(bottom);
}

// Emits the edges and leaves the dialog open.
void CFGMonitorContext::on_pushButton_clicked()
{
    emit setMonitorContext(ui->sbxLeft->value(), ui->sbxTop->value(), ui->sbxRight->value(),
                           ui->sbxBottom->value());
}

void CFGMonitorContext::on_btnExit_clicked()
{
    close();
}
