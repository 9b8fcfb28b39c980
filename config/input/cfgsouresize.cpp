/*
 * Lets the operator edit two rectangles as start and end coordinates and emits a rectangle once it
 * is confirmed. Both confirm slots take the same path: the edges are checked, the owner's gate is
 * asked, the operator is asked, and then the signal goes out. Nothing is kept here besides the
 * spin box values, so the owner fills them through the setters and acts on the signals.
 */
#include "config/input/cfgsouresize.h"

#include "widgets/yzk_msgbox.h"

#include "ui_cfgsouresize.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QRect edges(int left, int top, int right, int bottom)
{
    // setCoords takes the corners themselves, both inclusive: left 0 and right 1919 make a width
    // of 1920. That matches the right() and bottom() the setters show, so an unedited rectangle
    // within the boxes' ranges comes back unchanged.
    QRect r;
    r.setCoords(left, top, right, bottom);
    return r;
}

// A rectangle whose start lies past its end in either direction cannot be sent.
bool refusedEdges(int left, int top, int right, int bottom)
{
    // Equal edges pass, being one pixel wide or high: 10 to 10 is accepted, 11 to 10 is refused.
    // True means refused, with the operator already told.
    if (left <= right && top <= bottom)
        return false;
    YZK_MsgBox::ask(QCoreApplication::translate("CFGSoureSize", "Error"),
                    QCoreApplication::translate("CFGSoureSize",
                                                "The start lies past the end! Each start must not be "
                                                "greater than its end; nothing was sent."),
                    QMessageBox::Yes, QMessageBox::Yes);
    return true;
}

} // namespace

CFGSoureSize::CFGSoureSize(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGSoureSize)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Hidden before the height is worked out, since a layout leaves hidden widgets out of its size
    // hint.
    ui->groupBox->hide();
    // The window box alone: the dialog takes the height it needs, not the form's for two boxes.
    resize(width(), qMin(height(), sizeHint().height()));
    // Follows the resize so that it takes the reduced height, not the form's.
    if (ui->BGSourceSize->minimumWidth() < width() || ui->BGSourceSize->minimumHeight() < height())
        ui->BGSourceSize->setMinimumSize(size());
}

CFGSoureSize::~CFGSoureSize()
{
    delete ui;
}

void CFGSoureSize::setWinSize(QRect rect)
{
    // A spin box clamps to its range, so a coordinate outside it is shown, and later emitted, as
    // the nearest limit.
    ui->winSize_startx->setValue(rect.left());
    ui->winSize_starty->setValue(rect.top());
    ui->winSize_endx->setValue(rect.right());
    ui->winSize_endy->setValue(rect.bottom());
}

void CFGSoureSize::setConSize(QRect rect)
{
    ui->conSize_startx->setValue(rect.left());
    ui->conSize_starty->setValue(rect.top());
    ui->conSize_endx->setValue(rect.right());
    ui->conSize_endy->setValue(rect.bottom());
}

void CFGSoureSize::on_btnConSizeConfrim_clicked()
{
    if (refusedEdges(ui->conSize_startx->value(), ui->conSize_starty->value(), ui->conSize_endx->value(),
                     ui->conSize_endy->value()))
        return;
    // An unset std::function tests false and is skipped; calling it would throw.
    if (actionGate && !actionGate())
        return;
    if (YZK_MsgBox::ask(tr("Warning"),
                        tr("Are you sure you want to modify the input channel content size? After "
                           "modification the original content size will change!!!"),
                        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != 1)
        return;
    emit setConSizeChange(edges(ui->conSize_startx->value(), ui->conSize_starty->value(),
                                ui->conSize_endx->value(), ui->conSize_endy->value()));
}

void CFGSoureSize::on_btnWinSizeConfrim_clicked()
{
    if (refusedEdges(ui->winSize_startx->value(), ui->winSize_starty->value(), ui->winSize_endx->value(),
                     ui->winSize_endy->value()))
        return;
    if (actionGate && !actionGate())
        return;
    // Any answer but 1 ends here without a signal, and the edited values stay in the boxes.
    if (YZK_MsgBox::ask(tr("Warning"),
                        tr("Are you sure you want to modify the input window size? After modification "
                           "the original window size will change!!!"),
                        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != 1)
        return;
    emit setWinSizeChange(edges(ui->winSize_startx->value(), ui->winSize_starty->value(),
                                ui->winSize_endx->value(), ui->winSize_endy->value()));
}

void CFGSoureSize::on_btnExit_clicked()
{
    close();
}
