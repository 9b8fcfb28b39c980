/*
 * Edits a rectangle as two typed corners. ask sets locationRect and runs the dialog, showEvent
 * spreads the rectangle over the four boxes, and Confirm checks them and writes the result back
 * before accepting. Until then locationRect keeps the value it came with.
 */
#include "wall/cfgwinlocation.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "wall/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgwinlocation.h"

#include <QMessageBox>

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
    // Has to be set before exec, because showEvent fills the boxes from it.
    dialog.locationRect = rect;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.locationRect;
}

void CFGWinLocation::showEvent(QShowEvent *event)
{
    // The corners are typed freely; the rectangle is checked when it is confirmed. A rectangle
    // given smaller than the least size opens at that size.
    ui->spStartX->setValue(locationRect.x());
    ui->spStartY->setValue(locationRect.y());
    // The end is x plus width, one past QRect::right(). A rectangle of 200 x 300 at 100, 50 opens
    // with its end at 420, 350: the width is raised to 320 and the height kept.
    ui->spEndX->setValue(qMax(locationRect.x() + locationRect.width(), locationRect.x() + kMinWidth));
    ui->spEndY->setValue(qMax(locationRect.y() + locationRect.height(), locationRect.y() + kMinHeight));
    QDialog::showEvent(event);
}

void CFGWinLocation::on_btnConfrim_clicked()
{
    const int x0 = ui->spStartX->value();
    const int y0 = ui->spStartY->value();
    const int x1 = ui->spEndX->value();
    const int y1 = ui->spEndY->value();
    // Exactly 320 x 250 passes. Corners typed in swapped order give a negative difference and are
    // refused here as well.
    if (x1 - x0 < kMinWidth || y1 - y0 < kMinHeight) {
        qCWarning(lcWall) << LOG_WHERE("CFGWinLocation::on_btnConfrim_clicked") << "corners" << x0 << y0 << x1 << y1 << "give less than" << kMinWidth << "x"
                   << kMinHeight << ", not taken";
        YZK_MsgBox::ask(tr("Tips"),
                        tr("The window must be at least %1 x %2 pixels: x1 at least x0 + %1, y1 at least y0 + %2.")
                            .arg(kMinWidth)
                            .arg(kMinHeight),
                        QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    locationRect = QRect(x0, y0, x1 - x0, y1 - y0);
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
