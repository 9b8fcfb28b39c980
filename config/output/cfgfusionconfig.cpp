/*
 * Lets the operator pick a blend seam from a list or on a schematic and edit its width and
 * proportion. The wall is fixed at construction, and its size is remembered with the view laid out
 * for it. Edits go straight into the wall's global seam records; Confirm then lays out the
 * screens, sends the widths and redraws the bands. Slots reach the records through seams(), which
 * gives null once the wall no longer fits the view. The loading flag keeps the dialog's own box
 * changes out of the records.
 */
#include "config/output/cfgfusionconfig.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/boundinput.h"
#include "widgets/refusal.h"
#include "widgets/sendgate.h"

#include "ui_cfgfusionconfig.h"

#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QSpinBox>
#include <QtDebug>

#include <climits>
#include <cmath>

namespace {

// Cuts toward zero, so 12.5 gives 12; NaN and infinity give 0. The value is bounded before the
// cast because converting a double outside int's range is undefined.
int truncated(double width)
{
    const double t = std::trunc(width);
    return std::isfinite(t) ? int(qBound(double(INT_MIN), t, double(INT_MAX))) : 0;
}

} // namespace

CFGFusionConfig::CFGFusionConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGFusionConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbFusionBand->setView(new QListView(ui->cmbFusionBand));
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(Qt::WindowMaximized);
    ui->btnFusionSignalComSend->hide();

    // Taken once: the dialog keeps to this wall even if the current wall changes later.
    wallIndex = Globals::currSWallIndex;
    if (wallIndex < 0 || wallIndex >= Globals::workinfo.size()) {
        qWarning() << LOG_WHERE("CFGFusionConfig::CFGFusionConfig") << "no wall" << wallIndex
                   << ", nothing to edit";
        wallIndex = -1;
    }
    // zoneColumns is still -1 here, so seams() tests only that the wall exists. Recording the
    // columns and rows below switches on the layout comparison for later calls. Without a wall the
    // view stays empty, with no entries.
    if (QList<FusionInfo> *list = seams()) {
        const WallInfo &wall = Globals::workinfo.at(wallIndex);
        zone = FusionZoneView::make(wall.columns, wall.rows, *list);
        zoneColumns = wall.columns;
        zoneRows = wall.rows;
    }
    drawView(0);
    fillSeamList(0);
    showEntry(0);
    // The second H box is for crossings only and appears once a press hits two bands.
    ui->label_11->hide();
    ui->textBoxHFusion_2->hide();
}

CFGFusionConfig::~CFGFusionConfig()
{
    delete ui;
}

QString CFGFusionConfig::whyNoSeams() const
{
    if (wallIndex < 0 || wallIndex >= Globals::spliceNumber || wallIndex >= Globals::workinfo.size())
        return tr("The wall of these seams was not among the processor's walls: nothing was sent.");
    // Columns and rows are compared separately: a 3 x 2 wall changed to 2 x 3 has as many screens,
    // but its seams mean something else. The record list may be longer than the view but not
    // shorter, as entries index into it.
    const WallInfo &wall = Globals::workinfo.at(wallIndex);
    if (zoneColumns >= 0
        && (wall.columns != zoneColumns || wall.rows != zoneRows || wall.fusionList.size() < zone.entryCount()))
        return tr("The wall of these seams was laid out again with other screens since this opened: nothing was sent.");
    return QString();
}

QList<FusionInfo> *CFGFusionConfig::seams()
{
    // The pointer leads into the global store, so each slot fetches it anew and none keeps it
    // between calls.
    return whyNoSeams().isEmpty() ? &Globals::workinfo[wallIndex].fusionList : nullptr;
}

void CFGFusionConfig::setBoxValue(QSpinBox *box, int value)
{
    // Showing a record stores nothing: a stored width above the box's range or with a fraction
    // stays as it is until the operator types a new one.
    loading = true;
    box->setValue(value);
    // Cleared rather than put back to its former value, so a call from inside another loading
    // section would end that section early.
    loading = false;
}

void CFGFusionConfig::fillSeamList(int current)
{
    // The labels contain the proportions, so the list is rebuilt after one changes, and the given
    // entry is selected again. Without seams the list is left empty.
    const QList<FusionInfo> *list = seams();
    loading = true;
    ui->cmbFusionBand->clear();
    for (int i = 0; list && i < zone.entryCount(); ++i)
        ui->cmbFusionBand->addItem(FusionZoneView::seamLabel(i, zone.columns, list->at(i).widthProportion));
    if (current >= 0 && current < ui->cmbFusionBand->count())
        ui->cmbFusionBand->setCurrentIndex(current);
    loading = false;
}

void CFGFusionConfig::showEntry(int entry)
{
    const QList<FusionInfo> *list = seams();
    if (!list || entry < 0 || entry >= zone.entryCount())
        return;
    setBoxValue(ui->widthProportion, list->at(entry).widthProportion);
    // Only the box of the seam's direction takes a width: the other one cannot be typed into.
    ui->textBoxHFusion->setEnabled(zone.isHEntry(entry));
    ui->textBoxVFusion->setEnabled(!zone.isHEntry(entry));
    setBoxValue(zone.isHEntry(entry) ? ui->textBoxHFusion : ui->textBoxVFusion,
                truncated(list->at(entry).fusionWidth));
    // At a crossing the second box shows the H seam's width beside the entry just shown.
    if (hitCount == 2 && zone.isHEntry(crossHSeam))
        setBoxValue(ui->textBoxHFusion_2, truncated(list->at(crossHSeam).fusionWidth));
}

void CFGFusionConfig::drawView(int highlight)
{
    ui->lblFusionModeView->setPixmap(QPixmap::fromImage(zone.draw(highlight, hitCount, crossHSeam)));
}

void CFGFusionConfig::mousePressEvent(QMouseEvent *event)
{
    drag.press(this, event);
    // The picture's top-left corner is the view's origin.
    const QPoint p = ui->lblFusionModeView->mapFromGlobal(event->globalPos());
    // A press left of or above the picture keeps the current selection.
    if (p.x() <= 0 || p.y() <= 0)
        return;
    const QVector<int> hit = zone.hits(p);
    // Counted up inside the loop because showEntry() and drawView() depend on it: they treat the
    // second hit as a crossing. Hits come in list order, H before V. If H entry 0 and V entry 2
    // are hit, the list ends on 2, the V box edits 2, and crossHSeam stays 0 for the second H box.
    hitCount = 0;
    for (int i : hit) {
        ++hitCount;
        drawView(i);
        loading = true;
        ui->cmbFusionBand->setCurrentIndex(i);
        loading = false;
        // Before the entry is shown, so that two H bands hit at once show and edit the same seam.
        if (zone.isHEntry(i))
            crossHSeam = i;
        showEntry(i);
    }
    QWidget *const single[] = {ui->label_6, ui->cmbFusionBand, ui->label_7,
                               ui->widthProportion, ui->label_8, ui->textBoxHFusion};
    QWidget *const crossing[] = {ui->label_11, ui->textBoxHFusion_2};
    // A press on no band only removes the highlight. One hit shows the normal controls, and two
    // hits swap them for the crossing box; the V box is in neither group and stays visible. More
    // than two hits leave the controls as they were.
    if (hitCount == 0) {
        drawView(-1);
    } else if (hitCount <= 2) {
        for (QWidget *w : single)
            w->setVisible(hitCount == 1);
        for (QWidget *w : crossing)
            w->setVisible(hitCount == 2);
    }
}

void CFGFusionConfig::on_btnExit_clicked()
{
    accept();
}

void CFGFusionConfig::on_btnFusionCommandSend_clicked()
{
    if (!SendGate::allows())
        return;
    QList<FusionInfo> *list = seams();
    if (!list) {
        Refusal::tell("CFGFusionConfig::on_btnFusionCommandSend_clicked", whyNoSeams());
        return;
    }
    // The widths go to the processor's current wall: only while that is still the wall opened for.
    if (!BoundInput(wallIndex, -1).maySend("CFGFusionConfig::on_btnFusionCommandSend_clicked"))
        return;
    // The list is empty when the view has no entries, which gives -1 here; the stored widths are
    // then used as they stand.
    const int i = ui->cmbFusionBand->currentIndex();
    if (i >= 0 && i < zone.entryCount()) {
        // The box shows the width cut to whole pixels and to its range: a stored 12.5 or 2500
        // that the operator did not retype stays as it is.
        QSpinBox *box = zone.isHEntry(i) ? ui->textBoxHFusion : ui->textBoxVFusion;
        const int shown = qBound(box->minimum(), truncated(list->at(i).fusionWidth), box->maximum());
        if (box->value() != shown)
            (*list)[i].fusionWidth = box->value();
    }
    // These calls get only the wall index, so the width must already be in the record by now.
    Globals::setScreenFusionRect(wallIndex);
    Commandlayer::sendFusionProperty(wallIndex);
    Globals::setWallSize(wallIndex);
    // Every band follows its stored width, including one changed at a crossing.
    for (int k = 0; k < zone.entryCount(); ++k)
        zone.setBand(k, list->at(k).fusionWidth);
    drawView(i);
}

void CFGFusionConfig::on_cmbFusionBand_activated(int index)
{
    // The activated signal comes only from the operator's choice, so selections made by code do
    // not pass through here.
    if (!seams() || index < 0 || index >= zone.entryCount())
        return;
    showEntry(index);
    drawView(index);
}

void CFGFusionConfig::on_widthProportion_valueChanged(int value)
{
    QList<FusionInfo> *list = seams();
    const int i = ui->cmbFusionBand->currentIndex();
    if (loading || !list || i < 0 || i >= zone.entryCount())
        return;
    (*list)[i].widthProportion = value;
    // The label shows the proportion, so the list is rebuilt with the same entry selected.
    fillSeamList(i);
}

void CFGFusionConfig::on_textBoxHFusion_valueChanged(int value)
{
    QList<FusionInfo> *list = seams();
    const int i = ui->cmbFusionBand->currentIndex();
    // isHEntry() also turns away -1, the index when nothing is selected.
    if (loading || !list || !zone.isHEntry(i))
        return;
    (*list)[i].fusionWidth = value;
}

void CFGFusionConfig::on_textBoxVFusion_valueChanged(int value)
{
    QList<FusionInfo> *list = seams();
    const int i = ui->cmbFusionBand->currentIndex();
    // V entries follow the H ones, so an index below hFusionCount is a column seam or no
    // selection.
    if (loading || !list || i < zone.hFusionCount || i >= zone.entryCount())
        return;
    (*list)[i].fusionWidth = value;
}

void CFGFusionConfig::on_btnFusionSignalComSend_clicked()
{
}

void CFGFusionConfig::on_textBoxHFusion_2_valueChanged(int value)
{
    QList<FusionInfo> *list = seams();
    // Works on crossHSeam, not on the list's current entry, which at an H and V crossing is the V
    // seam.
    if (loading || !list || !zone.isHEntry(crossHSeam))
        return;
    (*list)[crossHSeam].fusionWidth = value;
}
