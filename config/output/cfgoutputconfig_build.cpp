// Building splice walls: Create, the row and column limits, the number of walls and the CBD
// area dialog.
#include "config/output/cfgoutputconfig.h"

#include "config/output/wallbuild.h"
#include "link/commandlayer.h"
#include "model/constants.h"
#include "model/wallnames.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/rights.h"
#include "overlay/cfgcbdconfig.h"
#include "widgets/linkrefusal.h"
#include "widgets/rightsgate.h"
#include "widgets/sendgate.h"

#include "ui_cfgoutputconfig.h"

#include <QSettings>
#include <QSignalBlocker>
#include <QtDebug>

namespace {

// Whether chassis type `chassis` has window channel `slot` (four per type: the background
// picture and the banner of the first two walls).
bool chassisHasSlot(int chassis, int slot)
{
    const int types = Constants::builtinBackboards().size() + Globals::getBackboardCount();
    return slot >= 0 && slot < 4 && chassis >= 0 && chassis < types;
}

// The channel of the slot, or `fallback` when the chassis has no such slot.
int chassisChannel(int chassis, int slot, int fallback)
{
    return chassisHasSlot(chassis, slot) ? Globals::getBackboardChannel(chassis, slot) : fallback;
}

} // namespace

void CFGOutputConfig::on_btnCreatNewScreenInfo_clicked()
{
    const int w = m_wall;
    WallBuild::Choices c;
    c.windowsPerScreen = ui->cmbWindowNumber->currentIndex() == 1 ? 4 : 2;
    c.startChannel = ui->spInitChannel->value();
    c.spliceType = ui->rbSplice_0->isChecked() ? 0 : ui->rbFusion_1->isChecked() ? 1 : 2;
    c.chassis = ui->cbMachineBackboard->currentIndex();
    c.autoSave = ui->checkBoxAutoSaveMod->isChecked();
    c.resolutionRow = ui->cmbResolution->currentIndex();
    c.generation = ui->rbMachineR58x->isChecked() ? 1 : 2;
    c.columns = ui->spScreenColumns->value();
    c.rows = ui->spScreenLines->value();
    c.banner = ui->checkBoxOsdEn->isChecked();
    c.preview = ui->checkBoxPreEn->isChecked();
    const WallInfo stored = Globals::getWallInfo(w);
    c.backpicMode = ui->rbBackGroundNullPic->isChecked()  ? 0
                    : ui->rbBackGroundTwoPic->isChecked() ? 1
                    : ui->rbBackGroundOnePic->isChecked() ? 3
                                                          : stored.backpicMode;
    const bool validRow = c.resolutionRow >= 0 && c.resolutionRow < Globals::getPixelInfoCount();
    const QString resolutionName = validRow ? Globals::getPixelInfo(c.resolutionRow).name : QString();
    if (!validRow)
        c.resolutionRow = -1;

    // Everything is checked before the question, so an answered question is never refused.
    switch (WallBuild::check(c, resolutionName, chassisHasSlot(c.chassis, 2 * w),
                             chassisHasSlot(c.chassis, 2 * w + 1))) {
    case WallBuild::Problem::None:
        break;
    case WallBuild::Problem::StartChannel:
        showError(tr("The initial number of channels should correspond to the maximum number of windows!!!"));
        return;
    case WallBuild::Problem::NoResolution:
        showError(tr("Please select resolution!!!"));
        return;
    case WallBuild::Problem::TooManyScreens:
        showError(tr("A video wall has at most 144 screens!!!"));
        return;
    case WallBuild::Problem::BoardRange:
        showError(tr("The screens would need output boards beyond the last board (144)!!!"));
        return;
    case WallBuild::Problem::NoChassisSlot:
        showError(tr("The machine type has no background picture or banner channel for this video wall!!!"));
        return;
    }
    // The new wall replaces the stored one at once: judged when the question is answered.
    if (!ask(tr("Are you sure you want to re create the big screen configuration? Created the original "
                "configuration will be lost!!!"))
        || !LinkRefusal::allows("CFGOutputConfig::on_btnCreatNewScreenInfo_clicked"))
        return;

    reloadBuffer();
    // The next Confirm closes the picture and banner of the chassis stored until now.
    m_backpicCloseChannel = chassisChannel(m_buffer.chassisIndex, 2 * w, 0);
    m_bannerCloseChannel = chassisChannel(m_buffer.chassisIndex, 2 * w + 1, 0);
    qDebug() << "cloBackMatrixCheeeeeee:" << m_backpicCloseChannel;
    qDebug() << "cloBannerMatrixCheeeeeee:" << m_bannerCloseChannel;

    int width = 0;
    int height = 0;
    WallBuild::parseResolutionName(resolutionName, &width, &height);
    ui->Output1->setVisible(c.generation == 1);
    ui->Output3->setVisible(c.generation == 1);
    const WallInfo built = WallBuild::build(
        m_buffer, c, width, height, chassisChannel(c.chassis, 2 * w, m_buffer.backpicInfo.matrixCh),
        chassisChannel(c.chassis, 2 * w + 1, m_buffer.bannerInfo.matrixCh));
    m_previewAtOpen = m_buffer.screenParam;
    m_buffer = built;

    Globals::setWallInfo(m_buffer, w);
    Globals::setScreenInfoInit(w);
    Globals::setWallSize(w);
    Globals::setFusionInfoInit(w);
    setWdgtEditPanel(ui->WdgtSpliceEditPanel, w);
    emit setModelListInit(w);
}

void CFGOutputConfig::on_cmbWindowNumber_currentIndexChanged(int index)
{
    qDebug() << "CFGOutputConfig::on_cmbWindowNumber_currentIndexChanged" << " index:" << index;
    reloadBuffer();
    const int mode = m_buffer.backpicMode;
    if (index == 0) {
        ui->rbBackGroundOnePic->hide();
        ui->rbBackGroundTwoPic->show();
        if (mode == 0)
            ui->rbBackGroundNullPic->setChecked(true);
        else if (mode == 1 || mode == 3)
            ui->rbBackGroundTwoPic->setChecked(true);
    } else if (index == 1) {
        ui->rbBackGroundOnePic->show();
        ui->rbBackGroundTwoPic->hide();
        if (mode == 0)
            ui->rbBackGroundNullPic->setChecked(true);
        else if (mode == 1 || mode == 3)
            ui->rbBackGroundOnePic->setChecked(true);
    } else {
        return;
    }
    ui->checkBoxOsdEn->setChecked(m_buffer.osdMode != 0);
}

void CFGOutputConfig::on_spScreenColumns_valueChanged(int value)
{
    ui->spScreenLines->setMaximum(WallBuild::otherDirectionMaximum(value));
}

void CFGOutputConfig::on_spScreenLines_valueChanged(int value)
{
    ui->spScreenColumns->setMaximum(WallBuild::otherDirectionMaximum(value));
}

void CFGOutputConfig::on_pbtnSetting_clicked()
{
    // The key sequence only shows the button; rebuilding every wall asks the administrator.
    if (!RightsGate::allow(Rights::Requirement::administrator()))
        return;
    const int n = ui->spinBox_WallNum->value();
    if (n < 1)
        return;
    // The count, its file and the walls change with the command that tells the processor: with
    // the chosen link down neither.
    if (!SendGate::allows()) {
        const QSignalBlocker blocker(ui->spinBox_WallNum);
        ui->spinBox_WallNum->setValue(Globals::spliceNumber);
        return;
    }
    if (!ask(tr("Changing the number of video walls rebuilds every wall, input and output with its "
                "default settings. Continue?")))
        return;

    Globals::spliceNumber = n;
    {
        QSettings settings(SafeFile::ownerOnlySettings(ProgramRoot::settingsFile(), "CFGOutputConfig::on_pbtnSetting_clicked"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("/config/spliceNumber"), n);
    }
    Globals::setGlobalsInfoInit(true, true);
    // Every account stays; only its wall records follow the new count.
    Globals::fitUserWallRights();
    qDebug() << "CFGOutputConfig::on_pbtnSetting_clicked" << " splice wall num:" << n;

    QStringList names;
    for (int i = 0; i < n; ++i) {
        qDebug() << "add wall i:" << i;
        names << WallNames::shown(Globals::getWallInfo(i).name, i);
    }
    // The first item selects wall 0 through the wall switch.
    fillWallCombo(names);
    if (Globals::currSWallIndex >= n)
        Globals::currSWallIndex = 0;
    m_wall = 0;
    ui->cmbxScnWall->setCurrentIndex(0);
    // The matrix and monitor walls moved to the new indexes.
    reloadExternTabs();
    Commandlayer::setSplitNum(1, n);
}

void CFGOutputConfig::on_btnConfigCBD_clicked()
{
    if (!RightsGate::allow(Rights::Requirement::administrator()))
        return;
    auto *dialog = new CFGcbdConfig;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setScreenWall(m_wall);
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    dialog->show();
}
