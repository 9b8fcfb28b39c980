#include "wall/cfgwinlocation.h"

#include "model/globals.h"

#include "ui_cfgwinlocation.h"

CFGWinLocation::CFGWinLocation(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGWinLocation)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

CFGWinLocation::~CFGWinLocation()
{
    delete ui;
}

std::optional<QRect> CFGWinLocation::ask(const QRect &rect)
{
    CFGWinLocation dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setModal(true);
    dialog.locationRect = rect;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.locationRect;
}

void CFGWinLocation::showEvent(QShowEvent *event)
{
    // Connected at each showing; a second showing must not stack them.
    disconnect(ui->spStartX, nullptr, this, nullptr);
    disconnect(ui->spStartY, nullptr, this, nullptr);
    disconnect(ui->spEndX, nullptr, this, nullptr);
    disconnect(ui->spEndY, nullptr, this, nullptr);

    ui->spStartX->setValue(locationRect.x());
    ui->spStartY->setValue(locationRect.y());
    ui->spEndX->setValue(locationRect.x() + locationRect.width());
    ui->spEndY->setValue(locationRect.y() + locationRect.height());
    setChangeStartXMaximum(ui->spStartX->value());
    setChangeStartYMaximum(ui->spStartY->value());
    setChangeEndXMaximum(ui->spEndX->value());
    setChangeEndYMaximum(ui->spEndY->value());

    connect(ui->spStartX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CFGWinLocation::setChangeStartXMaximum);
    connect(ui->spStartY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CFGWinLocation::setChangeStartYMaximum);
    connect(ui->spEndX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CFGWinLocation::setChangeEndXMaximum);
    connect(ui->spEndY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CFGWinLocation::setChangeEndYMaximum);
    QDialog::showEvent(event);
}

void CFGWinLocation::setChangeStartXMaximum(int value)
{
    ui->spEndX->setMinimum(value + kMinWidth);
}

void CFGWinLocation::setChangeStartYMaximum(int value)
{
    ui->spEndY->setMinimum(value + kMinHeight);
}

void CFGWinLocation::setChangeEndXMaximum(int value)
{
    ui->spStartX->setMaximum(value - kMinWidth);
}

void CFGWinLocation::setChangeEndYMaximum(int value)
{
    ui->spStartY->setMaximum(value - kMinHeight);
}

void CFGWinLocation::on_btnConfrim_clicked()
{
    const int x0 = ui->spStartX->value();
    const int y0 = ui->spStartY->value();
    locationRect = QRect(x0, y0, ui->spEndX->value() - x0, ui->spEndY->value() - y0);
    accept();
}

void CFGWinLocation::on_btnCannel_clicked()
{
    reject();
}

void CFGWinLocation::on_btnExit_clicked()
{
    reject();
}
