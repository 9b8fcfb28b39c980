// Applying a wall: Confirm sends the stored wall to the processor, and the splice tab follows
// the device sync that the main window runs afterwards.
#include "config/output/cfgoutputconfig.h"

#include "link/commandlayer.h"
#include "link/sendchecks.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/refusal.h"
#include "widgets/sendgate.h"

#include "ui_cfgoutputconfig.h"

#include <QtDebug>

void CFGOutputConfig::on_Confirm_clicked()
{
    const int w = m_wall;
    if (!Refusal::wallPresent(w, QString(), "CFGOutputConfig::on_Confirm_clicked"))
        return;
    if (!SendGate::allows())
        return;
    // The wall shown here must be the one the processor and the main window are on: the reset
    // that follows names the main window's wall.
    if (w != Globals::currSWallIndex) {
        qWarning() << LOG_WHERE("CFGOutputConfig::on_Confirm_clicked") << "wall" << w << "is not the current wall"
                   << Globals::currSWallIndex;
        showError(tr("The processor has not switched to %1 yet; nothing was sent. Wait until the wall list "
                     "shows the wall the processor is on, then try again.")
                      .arg(wallName(w)));
        return;
    }
    // The whole wall or nothing: a screen that cannot be sent stops the sequence before it starts.
    const int bad = SendChecks::unsendableScreen(w);
    if (bad >= 0) {
        qWarning() << LOG_WHERE("CFGOutputConfig::on_Confirm_clicked") << "screen" << bad << "cannot be sent";
        showError(tr("Screen %1 has no window level ticked! Tick at least one level on the card page; "
                     "nothing was sent.")
                      .arg(bad + 1));
        return;
    }
    if (!ask(tr("Are you sure you want to modify the configuration of the machine? After modification the "
                "machine's configuration will be lost!!!")))
        return;
    // The processor may have moved while the question stood.
    if (!WallDoor::admits(w, "CFGOutputConfig::on_Confirm_clicked", wallName(w)))
        return;
    const WallDoor::Made made(w, wallName(w));

    // The processor digests the sequence meanwhile.
    ui->btnExit->setEnabled(false);
    ui->wdgtMainPanel->setEnabled(false);
    ui->wdgtBoardConfig->setEnabled(false);
    m_reenableTimer.start();

    reloadBuffer();
    const QRect &banner = m_buffer.bannerInfo.showSize;
    Commandlayer::sendBackPicClose(w, m_backpicCloseChannel);
    Commandlayer::sendBannerClose(m_bannerCloseChannel, banner.x(), banner.y(), banner.width(),
                                  banner.height(), 0);
    Commandlayer::sendScreenInfo(w);
    Commandlayer::sendScreenProperty(w);
    Commandlayer::sendOutputGrouping(w);
    Commandlayer::sendOutputResolution(w);
    // The combo box, not the stored index: a custom timing chosen here goes out with its values.
    Commandlayer::sendResolutionProperty(ui->cmbResolution->currentIndex());
    Commandlayer::sendCBDcardInfo(w);
    Commandlayer::sendCBDcardProperty(w);
    Commandlayer::sendSaveCurrent(w);

    Globals::setWallSize(w);
    Globals::setScreenFusionRect(w);
    Globals::saveWorkInfo();

    Commandlayer::setSplitParam(1, w, m_buffer.name, ui->spScreenLines->value(),
                                ui->spScreenColumns->value(), 1920, 1080, 0);
    const int width = m_buffer.columns * m_buffer.outputWidth;
    const int height = m_buffer.outputHeight;
    Commandlayer::sendBannerFlash(w, m_buffer.bannerInfo.matrixCh, m_buffer.bannerInfo.rollEnable ? 1 : 0,
                                  m_buffer.bannerInfo.rollSpeed, width, height / 2, 0, 0, width, height);
    emit setModelListInit(w);
    if (m_previewAtOpen != m_buffer.screenParam)
        emit sgn_setOpenGLOrCLose();
}

void CFGOutputConfig::slotSaveMainConfigEnd()
{
    ui->btnExit->setEnabled(true);
    ui->wdgtMainPanel->setEnabled(true);
    ui->wdgtBoardConfig->setEnabled(true);
    m_reenableTimer.stop();
}

void CFGOutputConfig::followProcessorWall(int wall)
{
    // A wall switch from here saves the processor's current wall first: that is this one now.
    if (wall < 0 || wall >= Globals::spliceNumber || wall == m_wall)
        return;
    m_wall = wall;
    refillWallCombo();
    setSpliceInfoUIinit();
    setWdgtEditPanel(ui->WdgtSpliceEditPanel, m_wall);
}

void CFGOutputConfig::slot_scnSyncComplete()
{
    qDebug() << "CFGOutputConfig::slot_scnSyncComplete";
    // The sync reports the processor's wall, which the main window now shows: a wall chosen
    // here that the processor did not take gives way to it.
    const int chosen = m_wall;
    m_wall = Globals::currSWallIndex;
    // The sync may have rebuilt the store for another wall count.
    refillWallCombo();
    if (m_wall != chosen) {
        qWarning() << LOG_WHERE("CFGOutputConfig::slot_scnSyncComplete") << "wall" << chosen
                   << "not taken by the processor, back on" << m_wall;
        // After the reply handling that called this, not inside it.
        const QString text = tr("The processor did not switch to %1; it stays on %2.")
                                 .arg(wallName(chosen), wallName(m_wall));
        QTimer::singleShot(0, this, [this, text] { showError(text); });
    }
    reloadExternTabs();
    setSpliceInfoUIinit();
    setWdgtEditPanel(ui->WdgtSpliceEditPanel, m_wall);
    reloadBuffer();
    ui->spInitChannel->setValue(m_buffer.startChannel);
}
