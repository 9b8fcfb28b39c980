#include "app/appproject.h"

#include "model/globals.h"
#include "video/cellpicture.h"
#include "video/echopreview.h"
#include "video/previewlog.h"
#include "video/previewtiles.h"
#include "video/yzk_prevechoconfig.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"

#include "ui_appproject.h"

#include <QScrollBar>
#include <QTimer>

extern "C" {
#include <libavutil/frame.h>
}

// The live preview: the echo readers of the preview boards, the Echo and Preview switches, the
// routing of cell pictures to the canvas windows and the preview tiles, and the tiles' layout.

void Appproject::createPreviewTiles(int most)
{
    for (int i = 0; i < most && previewTiles.size() < PreviewTiles::kTileCount; ++i) {
        auto *tile = new YZKSignalPreview(ui->scrollAreaContents);
        tile->hide();
        tile->setNoFrame();
        tile->setObjectName(QStringLiteral("YZKSignalPreview"));
        previewTiles.append(tile);
    }
}

void Appproject::createPreviewTilesWhenIdle()
{
    // A batch a pass: clicks and replies are served between them.
    constexpr int kTilesAPass = 8;
    if (tilesPosted)
        return;
    tilesPosted = true;
    QTimer::singleShot(0, this, [this] {
        tilesPosted = false;
        if (Globals::getWallInfo(Globals::currSWallIndex).screenParam == 0)
            return;
        createPreviewTiles(kTilesAPass);
        if (previewTiles.size() < PreviewTiles::kTileCount)
            createPreviewTilesWhenIdle();
        else
            setSpliceInputPreviewInit();
    });
}

void Appproject::createEchoReaders()
{
    echoPreview = new EchoPreview(this);
    connect(echoPreview, &EchoPreview::cellPicture, this, &Appproject::slot_GetStreamImageFrame);
    echoPreview->createReaders();
}

void Appproject::on_btnEcho_clicked(bool checked)
{
    echoSwitch = checked;
    startEchoPreview();
}

void Appproject::on_btnPreview_clicked(bool checked)
{
    previewSwitch = checked;
    echoSwitch = checked;
    startEchoPreview();
}

void Appproject::startEchoPreview()
{
    qCDebug(lcPreview) << "Appproject::startEchoPreview" << " echo:" << echoSwitch << " preview:" << previewSwitch;
    if (!echoPreview)
        return;
    if (!echoSwitch) {
        // The readers are joined here, so no picture of theirs arrives after the blanking.
        if (!previewSwitch)
            echoPreview->apply(false, false);
        if (workArea)
            workArea->clearSignalFrame();
    }
    if (!previewSwitch) {
        for (YZKSignalPreview *tile : qAsConst(previewTiles))
            tile->setNoFrame();
    }
    if (echoSwitch || previewSwitch)
        echoPreview->apply(echoSwitch, previewSwitch);
}

void Appproject::slot_GetStreamImageFrame(CellPicture picture, int board, int subChannel, int input)
{
    if (board >= Globals::getPrevEchoCount() || subChannel >= PrevEchoInfo::StreamCount || input < 0
        || picture.isNull())
        return;
    AVFrame *frame = picture.frame();
    if (echoSwitch && workArea)
        workArea->setSignalFrame(frame, input, 0, 0, frame->width, frame->height);
    if (previewSwitch)
        showTileFrame(frame, input, 0, 0, frame->width, frame->height);
}

void Appproject::showTileFrame(AVFrame *frame, int input, int capHStart, int capVStart, int capWidth,
                               int capHeight)
{
    if (input < 0 || input >= previewTiles.size())
        return;
    YZKSignalPreview *tile = previewTiles.at(input);
    if (tile->isHidden() || !PreviewTiles::inView(tile->y(), ui->signalPreview->verticalScrollBar()->value(),
                              ui->signalPreview->height()))
        return;
    tile->setSignalFrame(frame, capHStart, capVStart, capWidth, capHeight);
}

void Appproject::setSpliceInputPreviewInit()
{
    ui->signalPreview->setWidgetResizable(true);
    ui->scrollAreaContents->setContentsMargins(4, 4, 4, 4);

    // The tiles are the current wall's inputs; a wall without live preview has none.
    const int wall = Globals::currSWallIndex;
    QList<bool> states;
    if (Globals::getWallInfo(wall).screenParam == 1) {
        for (int i = 0; i < Globals::getInputInfoLenght(wall) && i < PreviewTiles::kTileCount; ++i)
            states.append(Globals::getInputInfo(wall, i).state);
    }
    const PreviewTiles::Layout layout = PreviewTiles::layout(states);
    // A tile that keeps its place is left shown: only what moved, appeared or went is touched.
    // A tile that goes, or comes back for another input, drops the picture it had.
    for (int i = 0; i < previewTiles.size(); ++i) {
        YZKSignalPreview *tile = previewTiles.at(i);
        if (i >= layout.places.size() || layout.places.at(i).isNull()) {
            if (!tile->isHidden()) {
                tile->hide();
                tile->setNoFrame();
            }
            continue;
        }
        const InputInfo input = Globals::getInputInfo(wall, i);
        if (tile->wall() != wall || tile->channel() != input.index)
            tile->setNoFrame();
        tile->setGeometry(layout.places.at(i));
        tile->setName(input.name);
        tile->setChannel(input.index);
        tile->setWall(wall);
        tile->show();
    }
    ui->scrollAreaContents->setMinimumHeight(layout.contentHeight);
}

void Appproject::showWallTiles()
{
    // The tiles are made once, a few at a time, and kept: a wall without preview hides them.
    if (Globals::getWallInfo(Globals::currSWallIndex).screenParam != 0
        && previewTiles.size() < PreviewTiles::kTileCount)
        createPreviewTilesWhenIdle();
    else
        setSpliceInputPreviewInit();
}

void Appproject::slot_setOpenGLOrCLose()
{
    qCDebug(lcPreview) << "WorkWin recreate:" << "Appproject::slot_setOpenGLOrCLose";
    showWallTiles();
    if (workArea)
        workArea->slotSetWorkWinRecreate();
}

void Appproject::followPreviewFlag()
{
    // A swap moves up to 64 windows into widgets of the other kind. A flag the processor flips
    // faster than that is shown at its latest state once the hold ends, or once the replies are
    // over (looked at at least once a beat).
    if (repliesGoOn() && previewSwapped.isValid() && previewSwapped.elapsed() < kPreviewSwapMs) {
        if (!previewSwapHold) {
            previewSwapHold = new QTimer(this);
            previewSwapHold->setSingleShot(true);
            connect(previewSwapHold, &QTimer::timeout, this, &Appproject::followPreviewFlag);
        }
        if (!previewSwapHold->isActive())
            previewSwapHold->start(int(qMin(kPreviewSwapMs - previewSwapped.elapsed(), kSliceBeatMs)));
    } else {
        if (previewSwapHold)
            previewSwapHold->stop();
        previewSwapped.start();
        slot_setOpenGLOrCLose();
    }
    showPreviewControls(Globals::getWallInfo(workState));
}

void Appproject::showPreviewControls(const WallInfo &wall)
{
    // While the windows of the wall shown do not follow its flag yet (the hold keeps them, or
    // the flag changed and the panel reply they follow on has not come), the preview controls
    // wait with them.
    bool shown = wall.screenParam != 0;
    const bool waiting = previewFlagChanged || (previewSwapHold && previewSwapHold->isActive());
    if (waiting && workArea && workArea->getWallInfo().workIndex == wall.workIndex)
        shown = workArea->livePool();
    ui->groupBoxEchoPreview->setVisible(shown);
    ui->btnPrevEchoConfig->setVisible(shown);
    ui->btnSplicePreview->setVisible(shown);
}

void Appproject::on_btnPrevEchoConfig_clicked()
{
    qCDebug(lcPreview) << "Appproject::on_btnPrevEchoConfig_clicked";
    echoSwitch = false;
    previewSwitch = false;
    ui->btnEcho->setChecked(false);
    ui->btnPreview->setChecked(false);
    startEchoPreview();
    runPrevEchoConfig();
}

void Appproject::runPrevEchoConfig()
{
    runLaunchedDialog(new YZK_PrevEchoConfig, launcherRun);
    // The readers were stopped and joined before the dialog; they now follow the saved boards.
    followPreviewBoards();
}

void Appproject::followPreviewBoards()
{
    if (echoPreview)
        echoPreview->followBoards();
}

void Appproject::stopEchoReaders()
{
    if (echoPreview)
        echoPreview->shutdown();
}
