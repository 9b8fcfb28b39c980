/*
 * Edits one output timing through spin boxes and writes it to the resolution list. A new dialog
 * starts in add mode; a later setSPixelInit loads a list row and switches it to modify mode. Both
 * confirm buttons take the same path: timing() gathers the fields, ResolutionList::check judges
 * them, refused() shows the reason, and only a passing timing is written before the dialog closes.
 * The active size slots keep deriving the totals, so any code that sets both must set the size
 * first.
 */
#include "config/output/cfgaddresolution.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgaddresolution.h"

#include <QMessageBox>
#include <QtDebug>

using ResolutionList::Problem;

CFGAddResolution::CFGAddResolution(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGAddResolution)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(windowState() | Qt::WindowMaximized);
    setStyleSheet(Globals::getStyleSheet());

    // Add mode: the operator chooses the active size and the refresh rate.
    ui->spWidth->setEnabled(true);
    ui->spHeight->setEnabled(true);
    ui->spRefresh->setEnabled(true);
    setTimingFieldsEnabled(false);
    ui->spRefresh_2->setEnabled(false);
    ui->btnAddPixelToList->show();
    ui->btnChangePixelInfo->hide();
    ui->spRefresh_2->hide();
    ui->label_19->hide();
}

CFGAddResolution::~CFGAddResolution()
{
    delete ui;
}

void CFGAddResolution::setTimingFieldsEnabled(bool on)
{
    // The casts give the braced list a single element type; spin boxes and line edits mixed would
    // not deduce one.
    for (QWidget *w : {static_cast<QWidget *>(ui->spStartWidth), static_cast<QWidget *>(ui->spSyncWidth),
                       static_cast<QWidget *>(ui->spTotalWidth), static_cast<QWidget *>(ui->lineEditHSyncPol),
                       static_cast<QWidget *>(ui->spStartHeight), static_cast<QWidget *>(ui->spSyncHeight),
                       static_cast<QWidget *>(ui->spTotalHeight), static_cast<QWidget *>(ui->lineEditVSyncPol)})
        w->setEnabled(on);
}

ResolutionList::Timing CFGAddResolution::timing() const
{
    ResolutionList::Timing t;
    t.width = ui->spWidth->value();
    t.startWidth = ui->spStartWidth->value();
    t.syncWidth = ui->spSyncWidth->value();
    t.totalWidth = ui->spTotalWidth->value();
    t.hPolarity = ui->lineEditHSyncPol->text();
    t.height = ui->spHeight->value();
    t.startHeight = ui->spStartHeight->value();
    t.syncHeight = ui->spSyncHeight->value();
    t.totalHeight = ui->spTotalHeight->value();
    t.vPolarity = ui->lineEditVSyncPol->text();
    t.refresh = ui->spRefresh->value();
    return t;
}

// None returns before the message box; each other problem sets its text first. The result tells
// the caller whether to stop, so a refused timing never reaches the list.
bool CFGAddResolution::refused(Problem problem)
{
    QString text;
    switch (problem) {
    case Problem::None:
        return false;
    case Problem::LineLimit:
        text = tr("When the vertical active pixel is greater than 1361, the maximum field frequency is 50!");
        break;
    case Problem::PixelClock:
        text = tr("Exceeded maximum pixel clock supported!");
        break;
    case Problem::NoRefresh:
        text = tr("The field frequency must be above 0!");
        break;
    }
    YZK_MsgBox::ask(tr("Primit"), text, QMessageBox::Yes, QMessageBox::Yes);
    return true;
}

void CFGAddResolution::on_btnAddPixelToList_clicked()
{
    const ResolutionList::Timing t = timing();
    const Problem problem = ResolutionList::check(t);
    if (refused(problem)) {
        // Only a pixel clock refusal replaces the entries, here with 2560 x 768 at 60. With totals
        // of 2720 x 793 that is 2720 * 793 * 60 = 129,417,600, about 129 MHz. Each total is set
        // after its active size, because a changed size makes its slot write a derived total. The
        // dialog stays open with these values for another try.
        if (problem == Problem::PixelClock) {
            ui->spWidth->setValue(2560);
            ui->spTotalWidth->setValue(2720);
            ui->spHeight->setValue(768);
            ui->spTotalHeight->setValue(793);
            ui->spRefresh->setValue(60);
        }
        return;
    }
    const int row = ResolutionList::addCustom(ResolutionList::record(t, ResolutionList::kCustomCode));
    qDebug() << LOG_WHERE("CFGAddResolution::on_btnAddPixelToList_clicked") << "row" << row;
    close();
}

void CFGAddResolution::setSPixelInit(int row)
{
    // A row outside the list leaves the dialog and m_row as they were, so a fresh dialog stays in
    // add mode.
    if (row < 0 || row >= Globals::getPixelInfoCount()) {
        qWarning() << LOG_WHERE("CFGAddResolution::setSPixelInit") << "no resolution row" << row;
        return;
    }
    // The change button writes back to this row.
    m_row = row;
    const PanelInfo entry = Globals::getPixelInfo(row);
    qDebug() << "HTotalPol:" << entry.hTotal;
    qDebug() << "VTotalPol:" << entry.vTotal;
    const ResolutionList::Timing t = ResolutionList::timingOf(entry);
    // The active sizes first: the stored totals then replace the derived ones.
    ui->spWidth->setValue(t.width);
    ui->spTotalWidth->setValue(t.totalWidth);
    ui->spStartWidth->setValue(t.startWidth);
    ui->spSyncWidth->setValue(t.syncWidth);
    ui->lineEditHSyncPol->setText(t.hPolarity);
    ui->spHeight->setValue(t.height);
    ui->spTotalHeight->setValue(t.totalHeight);
    ui->spStartHeight->setValue(t.startHeight);
    ui->spSyncHeight->setValue(t.syncHeight);
    ui->lineEditVSyncPol->setText(t.vPolarity);
    ui->spRefresh->setValue(t.refresh);

    // With the active size locked, the width and height slots have no edits to react to, so they
    // cannot overwrite the totals the operator types here.
    ui->spWidth->setEnabled(false);
    ui->spHeight->setEnabled(false);
    setTimingFieldsEnabled(true);
    ui->spRefresh->setEnabled(true);
    ui->btnAddPixelToList->hide();
    ui->btnChangePixelInfo->show();
    qDebug() << "CFGAddResolution::setSPixelInit" << entry.resolutionCode;
    // A factory preset is shown, not changed.
    if (!ResolutionList::isCustom(entry, row)) {
        setTimingFieldsEnabled(false);
        ui->spRefresh->setEnabled(false);
        ui->btnChangePixelInfo->setEnabled(false);
    }
}

void CFGAddResolution::on_btnChangePixelInfo_clicked()
{
    // m_row is -1 until setSPixelInit has accepted a row, so there is nothing to change before
    // that.
    if (m_row < 0)
        return;
    const ResolutionList::Timing t = timing();
    // The same checks as a new timing.
    if (refused(ResolutionList::check(t)))
        return;
    // Whether the row is custom is asked again at the moment of writing. The record takes the
    // row's own index rather than kCustomCode, which only new entries get. For a row that is not
    // custom the dialog just closes.
    if (ResolutionList::isCustom(m_row))
        Globals::setPixelInfoEdit(m_row, ResolutionList::record(t, Globals::getPixelIndex(m_row)));
    close();
}

void CFGAddResolution::on_btnCanclePixelList_clicked()
{
    close();
}

void CFGAddResolution::on_btnExit_clicked()
{
    close();
}

void CFGAddResolution::on_spWidth_valueChanged(int value)
{
    // This overwrites a total typed earlier whenever the active width changes.
    ui->spTotalWidth->setValue(ResolutionList::totalFor(value, ResolutionList::kHorizontalBlank));
    // Widened to 64 bits before multiplying, so that large timings do not overflow int. The log
    // shows whole MHz: 60 * 2720 * 793 gives 129.
    const qint64 clock = qint64(ui->spRefresh->value()) * ui->spTotalWidth->value() * ui->spTotalHeight->value();
    qDebug() << "CFGAddResolution::on_spWidth_valueChanged" << "fPorch:"
             << ResolutionList::kHorizontalBlank - ui->spStartWidth->value() << ui->spTotalWidth->value()
             << ui->spTotalHeight->value() << clock / 1000000;
}

void CFGAddResolution::on_spHeight_valueChanged(int value)
{
    ui->spTotalHeight->setValue(ResolutionList::totalFor(value, ResolutionList::kVerticalBlank));
    qDebug() << "CFGAddResolution::on_spHeight_valueChanged" << "fPorchh:"
             << ResolutionList::kVerticalBlank - ui->spStartHeight->value();
}

void CFGAddResolution::on_spRefresh_valueChanged(int value)
{
    // Refresh rate times total lines is the line rate, and dividing by 1000 makes it kHz. The
    // integer division drops the fraction: 60 * 793 = 47580 shows as 47.
    ui->spRefresh_2->setValue(value * ui->spTotalHeight->value() / 1000);
}

void CFGAddResolution::on_spTotalHeight_valueChanged(int value)
{
    // The same line rate recomputed from its other factor, so it stays current whichever of the
    // two changes.
    ui->spRefresh_2->setValue(value * ui->spRefresh->value() / 1000);
}
