/*
 * Edits a blended layout of outputs, held in one record, and passes it to the processor. The
 * record comes from its file or from defaults when the dialog is built. Changes to it go through
 * repaintView(), which derives the output rectangles anew and raises a flag; paintEvent() then
 * draws the picture into the view's label. A press on that picture picks the bands which the set
 * buttons change. Uploading sends the record as sequence commands, while altering the output
 * writes it into the shared wall data and sends the wall's settings. Both check the link and the
 * wall before they act.
 */
#include "config/output/cfgfusionseq.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/safefile.h"
#include "widgets/refusal.h"
#include "widgets/sendgate.h"
#include "widgets/damagednotice.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgfusionseq.h"

#include <QDataStream>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QtDebug>

namespace {

constexpr int kAskButtons = QMessageBox::Yes | QMessageBox::Cancel;

// Only a result of 1 counts as consent; on any other answer the calling slots return with nothing
// changed.
bool confirmed(const QString &title, const QString &text)
{
    return YZK_MsgBox::ask(title, text, kAskButtons, QMessageBox::Cancel) == 1;
}

} // namespace

CFGFusionSeq::CFGFusionSeq(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGFusionSeq)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbResoRH4->setView(new QListView(ui->cmbResoRH4));
    // The combo box must hold the layout's own resolution names before showDescription() selects
    // one by its index.
    ui->cmbResoRH4->clear();
    ui->cmbResoRH4->addItems(FusionLayout::resolutionNames());
    ui->lblFusionModeView->installEventFilter(this);
    if (!loadFusionInfo())
        record = FusionLayout::defaults();
    // The rectangles are derived from the record, so they are computed after it has been loaded or
    // defaulted.
    rects = FusionLayout::outputRects(record);
    showDescription();
    clearSelection();
}

CFGFusionSeq::~CFGFusionSeq()
{
    delete ui;
}

// Copies the record into the widgets. The way back is on_btnFusionCreateMode_clicked(), so edits
// to these widgets have no effect on the record until that button is confirmed.
void CFGFusionSeq::showDescription()
{
    ui->cmbResoRH4->setCurrentIndex(record.resoIndex);
    ui->FusionCountH->setValue(record.fusionCountH);
    ui->FusionCountV->setValue(record.fusionCountV);
    ui->FusionStartID->setValue(record.startChannel);
    const bool multi = record.fusionMode >= 1;
    ui->checkBoxMutilCH->setChecked(multi);
    // A multi-channel mode other than Vertical or PassiveStereo is shown as left-right, the same
    // fallback that on_btnFusionCreateMode_clicked() uses.
    if (multi) {
        if (record.fusionMode == FusionSpliceInfo::Vertical)
            ui->rbtnUpBottom->setChecked(true);
        else if (record.fusionMode == FusionSpliceInfo::PassiveStereo)
            ui->rbtnPassiveStereo->setChecked(true);
        else
            ui->rbtnLeftRight->setChecked(true);
    }
    // Called by hand because setChecked() does not emit clicked(), and the radio buttons would
    // otherwise keep their old enabled state.
    on_checkBoxMutilCH_clicked();
}

void CFGFusionSeq::clearSelection()
{
    selBandH = -1;
    selBandV = -1;
    // The casts give the braced list a single element type; spin box and button pointers would not
    // deduce to one.
    for (QWidget *w : {static_cast<QWidget *>(ui->FusionBandSizeH), static_cast<QWidget *>(ui->FusionBandSizeV),
                       static_cast<QWidget *>(ui->btnFusionBandSetH), static_cast<QWidget *>(ui->btnFusionBandSetV)})
        w->setEnabled(false);
}

// Has to follow every change of the record, or the picture and the band picking would work with
// outdated rectangles. The drawing itself waits for the next paint event.
void CFGFusionSeq::repaintView()
{
    rects = FusionLayout::outputRects(record);
    needRepaint = true;
    update();
}

FusionLayout::Picture CFGFusionSeq::viewPicture() const
{
    return FusionLayout::picture(record, rects, ui->lblFusionModeView->width(), ui->lblFusionModeView->height(),
                                 selectedColumnBand(), selectedRowBand());
}

void CFGFusionSeq::paintEvent(QPaintEvent *event)
{
    FramelessDraggable<QDialog>::paintEvent(event);
    // Ordinary repaints, such as those after the dialog was covered, keep the pixmap already set
    // and skip the drawing.
    if (!needRepaint)
        return;
    // Lowered even when the view has no area yet; the resize that gives it one raises the flag
    // again through eventFilter().
    needRepaint = false;
    const QSize size = ui->lblFusionModeView->size();
    if (size.isEmpty())
        return;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    FusionLayout::draw(painter, viewPicture());
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    ui->lblFusionModeView->setPixmap(pixmap);
}

bool CFGFusionSeq::eventFilter(QObject *watched, QEvent *event)
{
    // The picture is drawn at the view's size.
    if (watched == ui->lblFusionModeView && event->type() == QEvent::Resize) {
        needRepaint = true;
        update();
    }
    return FramelessDraggable<QDialog>::eventFilter(watched, event);
}

// The press arrives in the dialog's coordinates, so it is mapped to the view first. A press left
// of or above the view keeps the present selection, while one that gets past that test and meets
// no band clears it. Column and row are looked up independently, so a press on a crossing picks
// both.
void CFGFusionSeq::mousePressEvent(QMouseEvent *event)
{
    FramelessDraggable<QDialog>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = ui->lblFusionModeView->mapFromGlobal(event->globalPos());
    if (at.x() <= 0 || at.y() <= 0)
        return;
    clearSelection();
    const int column = FusionLayout::pickColumnBand(record, rects, at.x(), ui->lblFusionModeView->width());
    if (column >= 0) {
        selBandH = column;
        ui->FusionBandSizeH->setEnabled(true);
        ui->btnFusionBandSetH->setEnabled(true);
        ui->FusionBandSizeH->setValue(FusionLayout::band(record.bandWidths, column));
    }
    const int row = FusionLayout::pickRowBand(record, rects, at.y(), ui->lblFusionModeView->height());
    if (row >= 0) {
        selBandV = row;
        ui->FusionBandSizeV->setEnabled(true);
        ui->btnFusionBandSetV->setEnabled(true);
        ui->FusionBandSizeV->setValue(FusionLayout::band(record.bandHeights, row));
    }
    repaintView();
}

void CFGFusionSeq::on_btnExit_clicked()
{
    accept();
}

void CFGFusionSeq::on_btnFusionCreateMode_clicked()
{
    if (!confirmed(tr("Warning"), tr("Data will be reset, Sure to continue?")))
        return;
    // All changes are made on a copy. An unreadable resolution or a refused layout returns early
    // and leaves the record and the picture as they were.
    FusionSpliceInfo next = record;
    next.resoIndex = ui->cmbResoRH4->currentIndex();
    if (!FusionLayout::parseResolution(ui->cmbResoRH4->currentText(), &next.outWidth, &next.outHeight)) {
        qWarning() << LOG_WHERE("CFGFusionSeq::on_btnFusionCreateMode_clicked") << "no resolution in"
                   << ui->cmbResoRH4->currentText();
        return;
    }
    next.fusionCountH = ui->FusionCountH->value();
    next.fusionCountV = ui->FusionCountV->value();
    next.startChannel = ui->FusionStartID->value();
    // The radio buttons count only while the multi-channel box is checked; they keep their checked
    // state when disabled.
    if (!ui->checkBoxMutilCH->isChecked())
        next.fusionMode = FusionSpliceInfo::Single;
    else if (ui->rbtnUpBottom->isChecked())
        next.fusionMode = FusionSpliceInfo::Vertical;
    else if (ui->rbtnPassiveStereo->isChecked())
        next.fusionMode = FusionSpliceInfo::PassiveStereo;
    else
        next.fusionMode = FusionSpliceInfo::Horizontal;
    next.reserved = 0;
    // Every band goes back to its default size, so earlier single edits are lost. The totals are
    // recomputed before the layout is judged.
    FusionLayout::setBands(next.bandWidths, next.fusionCountH, FusionLayout::kDefBandWidth);
    FusionLayout::setBands(next.bandHeights, next.fusionCountV, FusionLayout::kDefBandHeight);
    FusionLayout::recomputeTotals(next);
    const QString invalid = FusionLayout::invalidReason(next);
    if (!invalid.isEmpty()) {
        qWarning().noquote() << LOG_WHERE("CFGFusionSeq::on_btnFusionCreateMode_clicked") << "layout refused:" << invalid;
        return;
    }
    record = next;
    // A band picked in the old layout may not exist in the new one.
    clearSelection();
    ui->FusionBandSizeH->setValue(FusionLayout::kDefBandWidth);
    ui->FusionBandSizeV->setValue(FusionLayout::kDefBandHeight);
    repaintView();
}

// `bands` must be one of the record's own lists, since the totals and the picture are then taken
// from the record.
void CFGFusionSeq::resetBands(QVector<int> &bands, int count, int value, QSpinBox *size)
{
    FusionLayout::setBands(bands, count, value);
    FusionLayout::recomputeTotals(record);
    size->setValue(value);
    repaintView();
}

void CFGFusionSeq::setPickedBand(QVector<int> &bands, int picked, const QSpinBox *size)
{
    // Covers the -1 of an empty selection as well as an index beyond the list.
    if (picked < 0 || picked >= bands.size())
        return;
    bands[picked] = size->value();
    FusionLayout::recomputeTotals(record);
    repaintView();
}

// Acts on the column bands despite the V: it resets the widths that on_btnFusionBandSetH_clicked()
// changes one at a time. on_btnFusionBandResetH_clicked() does the same for the row heights.
void CFGFusionSeq::on_btnFusionBandResetV_clicked()
{
    resetBands(record.bandWidths, record.fusionCountH, FusionLayout::kDefBandWidth, ui->FusionBandSizeH);
}

void CFGFusionSeq::on_btnFusionBandResetH_clicked()
{
    resetBands(record.bandHeights, record.fusionCountV, FusionLayout::kDefBandHeight, ui->FusionBandSizeV);
}

void CFGFusionSeq::on_btnFusionBandSetH_clicked()
{
    setPickedBand(record.bandWidths, selBandH, ui->FusionBandSizeH);
}

void CFGFusionSeq::on_btnFusionBandSetV_clicked()
{
    setPickedBand(record.bandHeights, selBandV, ui->FusionBandSizeV);
}

void CFGFusionSeq::on_checkBoxMutilCH_clicked()
{
    const bool on = ui->checkBoxMutilCH->isChecked();
    ui->rbtnLeftRight->setEnabled(on);
    ui->rbtnUpBottom->setEnabled(on);
    ui->rbtnPassiveStereo->setEnabled(on);
}

void CFGFusionSeq::on_btnFusionWriteInfo_clicked()
{
    const char *where = "CFGFusionSeq::on_btnFusionWriteInfo_clicked";
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, where))
        return;
    if (!confirmed(tr("Warning"), tr("Data will be over write, Sure to continue?")))
        return;
    // The link may have dropped, or the processor moved, while the question stood.
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, where))
        return;
    // Being a named local, it lives until the slot returns and so spans both the sending and the
    // saving.
    const WallDoor::Made made(wallIndex);
    sendUpload();
    saveFusionInfo();
}

// Sends nothing for an invalid record. Otherwise the commands go out in the order uploadCommands()
// lists them. The arguments are read by position: a capture or window command needs six, an
// overlay three and a resolution two.
void CFGFusionSeq::sendUpload()
{
    const QString invalid = FusionLayout::invalidReason(record);
    if (!invalid.isEmpty()) {
        qWarning().noquote() << LOG_WHERE("CFGFusionSeq::on_btnFusionWriteInfo_clicked") << "nothing sent:" << invalid;
        return;
    }
    for (const FusionLayout::SeqCommand &cmd : FusionLayout::uploadCommands(record)) {
        const QVector<int> &a = cmd.args;
        switch (cmd.kind) {
        case FusionLayout::SeqCommand::Capture:
            Commandlayer::sendSeqOpenCapInfo(a[0], a[1], a[2], a[3], a[4], a[5]);
            break;
        case FusionLayout::SeqCommand::Window:
            Commandlayer::sendSeqOpenWinInfo(a[0], a[1], a[2], a[3], a[4], a[5]);
            break;
        case FusionLayout::SeqCommand::Overlay:
            Commandlayer::sendSeqOpenOverlay(a[0], a[1], a[2]);
            break;
        case FusionLayout::SeqCommand::Resolution:
            Commandlayer::sendSeqOpenReso(a[0], a[1]);
            break;
        }
    }
}

void CFGFusionSeq::on_btnInitSpliceInfo_clicked()
{
    const char *where = "CFGFusionSeq::on_btnInitSpliceInfo_clicked";
    // Taken once, so that every step below works on the same wall even if a slot connected to the
    // signal changes wallIndex.
    const int wall = wallIndex;
    if (!Refusal::wallPresent(wall, QString(), where))
        return;
    // The wall, its files and the canvas change with the commands that tell the processor: with
    // the chosen link down neither.
    if (!SendGate::allows() || !WallDoor::admits(wall, where))
        return;
    const WallDoor::Made made(wall);
    // The altering is done on a copy; when it fails, the stored wall stays as it was and no
    // command is sent.
    WallInfo copy = Globals::getWallInfo(wall);
    if (!FusionLayout::alteredWall(copy, record, ui->checkBoxBanner->isChecked(),
                                   ui->checkBoxBackgroupPic->isChecked(), Globals::pixelList)) {
        qWarning().noquote() << LOG_WHERE(where) << "wall" << wall << "not changed:"
                             << (Globals::pixelList.isEmpty() ? QStringLiteral("no resolution presets")
                                                              : FusionLayout::invalidReason(record));
        return;
    }
    const bool stereo = FusionLayout::stereo(record);
    // The calls after this one receive just the wall's number, not the copy, so the copy has to be
    // stored first.
    Globals::setWallInfo(copy, wall);
    Globals::setScreenInfoInit(wall);
    Globals::setWallSize(wall);
    Globals::setFusionInfoInit(wall);
    // Directly connected slots run here, after the wall data is rebuilt and before the first
    // command is sent.
    emit setModelListInit(wall);

    Commandlayer::sendCBDcardInfo(wall);
    Commandlayer::sendCBDcardProperty(wall);
    Commandlayer::sendScreenInfo(wall);
    Commandlayer::sendScreenProperty(wall);
    Commandlayer::sendOutputGrouping(wall);
    Commandlayer::sendOutputResolution(wall);
    Commandlayer::sendSaveCurrent(wall);

    Globals::setWallSize(wall);
    Globals::setScreenFusionRect(wall);
    Globals::saveWorkInfo();
    // Read back from the globals, so the name and the grid sent are those actually stored.
    const WallInfo stored = Globals::getWallInfo(wall);
    Commandlayer::setSplitParam(1, wall, stored.name, stored.rows, stored.columns, 1920, 1080, 0);
    // Stereo goes into the second flag, the position in which CFGLEDSyncLock passes its external
    // sync setting.
    Commandlayer::sendScreen3DframeState(false, stereo, false, false);
    if (stereo)
        Commandlayer::sendScreen3DframeLock(1);
    else
        Commandlayer::sendScreen3DframeUnlock(1);
    saveFusionInfo();
}

// Reads into a local record, so a file that fails halfway cannot leave the dialog with a mixture
// of old and new values. On false the constructor falls back to the defaults. Only a damaged file
// is reported here; other failures just return false.
bool CFGFusionSeq::loadFusionInfo()
{
    const char *where = "CFGFusionSeq::loadFusionInfo";
    FusionSpliceInfo read;
    QString why;
    const SafeFile::ReadResult result = SafeFile::readStream(
        FusionSpliceFile::path(), [&](QDataStream &s) { FusionSpliceFile::read(s, read, &why); }, where,
        QStringLiteral("Cannot open file for reading: "));
    if (result == SafeFile::ReadResult::Bad) {
        qWarning().noquote() << LOG_WHERE(where) << "band file refused, defaults used"
                             << (why.isEmpty() ? QString() : QStringLiteral("(%1)").arg(why));
        // Once the dialog shows: the file and its kept copy.
        QTimer::singleShot(0, this, [] { DamagedNotice::tell(); });
    }
    if (result != SafeFile::ReadResult::Ok)
        return false;
    record = read;
    return true;
}

bool CFGFusionSeq::saveFusionInfo()
{
    const FusionSpliceInfo info = record;
    // The lambda borrows the local copy, so the writing has to be finished before this function
    // returns.
    return SafeFile::writeStream(
        FusionSpliceFile::path(), [&info](QDataStream &s) { FusionSpliceFile::write(s, info); },
        "CFGFusionSeq::saveFusionInfo", QStringLiteral("Cannot open file for writing: "));
}
