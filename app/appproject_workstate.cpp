#include "app/appproject.h"

#include "widgets/yzk_msgbox.h"

#include "app/inputpanels.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/linkstate.h"
#include "link/walldoor.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "wall/workarea.h"
#include "widgets/rightsgate.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolButton>
#include <QtDebug>

// The work state: which wall the canvas shows, or the monitor-wall or external-matrix page, with
// the wall buttons, the left-dock pages and the tool buttons that follow it.

namespace {

QGridLayout *gridOf(QWidget *w)
{
    auto *grid = qobject_cast<QGridLayout *>(w->layout());
    if (!grid)
        grid = new QGridLayout(w);
    return grid;
}

const QString kWallButtonPrefix = QStringLiteral("splice");
// Width the wall-button strip may take on the tool bar before it scrolls.
constexpr int kWallStripRoom = 6 * 100;

// The wall index of a wall button's object name ("splice_3"); -1 for any other name.
int wallOfButtonName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() < 2 || parts.at(0) != kWallButtonPrefix)
        return -1;
    bool ok = false;
    const int n = parts.at(1).toInt(&ok);
    return ok ? n : -1;
}

// Page names of the left dock, in the order of LeftWidgetStyle. "System Mode" also heads the
// scene table, worded otherwise; the comment keeps the two apart.
const struct
{
    const char *source;
    const char *comment;
} kLeftPageNames[] = {
    QT_TRANSLATE_NOOP3("Appproject", "System Channel", "left dock page"),
    QT_TRANSLATE_NOOP3("Appproject", "System Mode", "left dock page"),
    QT_TRANSLATE_NOOP3("Appproject", "Signal Preview", "left dock page"),
    QT_TRANSLATE_NOOP3("Appproject", "Matrix Channel", "left dock page"),
};

} // namespace

void Appproject::setWorkSpaceInit()
{
    workArea = new WorkArea(this);
    workArea->setObjectName(QStringLiteral("workArea"));
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    workArea->setSizePolicy(policy);
    gridOf(ui->workSpace)->addWidget(workArea, 0, 0, 5, 3);
    // What reads set aside of scenes not listed, as the last run left it.
    setAsideScenes.load();
    connect(workArea, &WorkArea::setMouseState, this, &Appproject::setMouseCursor);
    connect(workArea, &WorkArea::sgn_WinPar, this, &Appproject::slot_defaultChIndex);
    connect(this, &Appproject::WorkAreaSizeInit, workArea, &WorkArea::setWorkAreaSizeInit);
    // The canvas names its screens by tool tip also while the main window is not the active one
    // (another program has the focus, or no window manager gives it).
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void Appproject::setMonitorSpaceInit()
{
    monitorModel = new MonitorModel;
    monitorModel->setObjectName(tr("monitor"));
    gridOf(ui->monitorSpace)->addWidget(monitorModel, 0, 0, 1, 1);
    connect(monitorModel, &ExternScenePage::sceneFileUnreadable, this, &Appproject::showSceneFileUnreadable);
}

void Appproject::setMatrixSpaceInit()
{
    matrixModel = new MatrixModel(ui->matrixSpace);
    matrixModel->setObjectName(tr("matrix"));
    gridOf(ui->matrixSpace)->addWidget(matrixModel, 0, 0, 1, 1);
    connect(matrixModel, &ExternScenePage::sceneFileUnreadable, this, &Appproject::showSceneFileUnreadable);
}

void Appproject::showSceneFileUnreadable(const QString &path)
{
    YZK_MsgBox::ask(tr("Tips"),
                    tr("The scene file %1 cannot be read. It is kept as it is, and these scenes are not saved "
                       "until it is repaired or removed.")
                        .arg(path),
                    QMessageBox::Yes, QMessageBox::Yes);
}

void Appproject::setCurWorkState(int state, bool click)
{
    switchWorkState(state, click ? WallSwitch::Clicked : WallSwitch::Shown);
}

void Appproject::showWallNamedByProcessor(int wall)
{
    // The wall left keeps the windows the canvas showed of it, as at the operator's switch.
    const int left = workArea->getWallInfo().workIndex;
    if (left >= 0 && left < Globals::spliceNumber)
        workArea->saveWorkWinInfo();
    switchWorkState(wall, WallSwitch::Named);
    emit processorNamedWall(wall);
    // While the link shows down (or a check waits) nothing is asked: the next sync reads the wall.
    // Over a confirmed link a sync reads it whole; the canvas shows the stored picture meanwhile.
    if (!LinkReach::linkDown() && !LinkReach::awaiting() && !syncProcessorChange())
        WallReader::askWindows(wall);
}

void Appproject::switchWorkState(int state, WallSwitch how)
{
    qCDebug(lcApp) << "set work state..........................................";
    const bool click = how == WallSwitch::Clicked;
    setSpliceBtnBorder(state);

    const int spliceCount = Globals::spliceNumber;
    const bool splice = state >= 0 && state < spliceCount;
    // The wall read follows the wall current: the operator's choice drops a read under way. A
    // splice wall is read again, once the dropped read's answers are over (or when the link
    // check a wall button sends is answered); a monitor or matrix page has nothing to read.
    // A press is a read of its own: its wait box shows, whatever became of the last one's.
    if (click)
        syncWaitBoxDismissed = false;
    if (click && reader.isRunning()) {
        reader.drop("the operator chose another wall or page");
        if (splice)
            reader.owedAfterQuiet();
        else if (syncWaitBox)
            syncWaitBox->close();
    }
    const bool monitor = state == spliceCount;
    const bool matrix = state == spliceCount + 1;
    if ((splice || monitor || matrix) && workArea) {
        if (splice)
            Globals::currSWallIndex = state;

        // The whole-wall operations act on a splice wall's canvas only.
        QToolButton *const wholeWall[] = {ui->btnCreateMode,   ui->btnNewWindow,    ui->btnRefresh,
                                          ui->btnAllWinLock,   ui->btnAllWinUnlock, ui->btnOpenWinModel,
                                          ui->btnStraightModel};
        for (QToolButton *b : wholeWall)
            b->setEnabled(splice);
        ui->groupBoxSystemMode->setEnabled(!matrix);
        ui->btnStraightModel->hide();
        if (splice) {
            ui->SpliceSpace->show();
            ui->MonitorSpace->hide();
            ui->MatrixSpace->hide();
            ui->SplicePreview->hide();
        }

        // While the link is down the processor is not told of the wall shown: only a wall
        // switch changes it there, and that is refused then.
        const bool linkDown = LinkReach::linkDown();
        if (click) {
            // The wall being left keeps what the canvas shows, here and on the processor.
            workArea->saveWorkWinInfo();
            // The press chooses the wall: until its load goes, the processor is on the one left
            // (a splice wall, or the monitor or matrix page).
            if (!linkDown && workState >= 0 && workState < spliceCount) {
                const WallDoor::Switched left(workState);
                Commandlayer::sendSaveCurrent(workState);
            } else if (!linkDown) {
                const WallDoor::Shown left(workState);
                Commandlayer::sendSaveCurrent(workState);
            }
        }
        // A wall keeps the windows last read of it until the processor's window list for it
        // arrives (at the end of the sync a switch starts, or asked at once for a wall the
        // processor named); while the link is down none comes. The canvas's own windows of the
        // wall shown are the newest, once it was drawn from the store.
        const bool named = how == WallSwitch::Named;
        WallInfo wall = Globals::getWallInfo(state);
        if (splice && workArea->showsRecord() && workArea->getWallInfo().workIndex == state)
            wall.winList = workArea->storedWindows();
        workArea->setWallInfoInit(wall);
        if (!splice)
            workArea->setCleanAllWin(false);
        // The processor that named the wall has switched to it already.
        if (!linkDown && !named)
            Commandlayer::sendLoadCurrent(state);

        showOverlaySwitches(wall);

        if (!splice) {
            ui->SpliceSpace->hide();
            ui->MonitorSpace->setVisible(monitor);
            ui->MatrixSpace->setVisible(matrix);
        }
        ui->btnSpliceMode->setVisible(!matrix);
        ui->btnSpliceInput->setVisible(!matrix);

        if (matrix) {
            if (leftWidgetState == SystemChannel || leftWidgetState == SystemMode)
                setLeftWidgetState(MatrixChannel, false);
        } else if (leftWidgetState == MatrixChannel) {
            setLeftWidgetState(SystemChannel, false);
        }

        if (splice) {
            workState = state;
            if (Globals::mulitMachineSplice)
                setSpliceInputInit();
            setSpliceModeInit();
            showWallTiles();
        } else if (monitor) {
            setMonitorModeInit();
            workArea->setWallInfoInit(Globals::getWallInfo(state));
            workState = state;
        } else {
            // Bound matrix scenes are saved and recalled on this page.
            if (MatrixModel::scenesBound()) {
                ui->groupBoxSystemMode->setEnabled(true);
                setMatrixModeInit();
            } else {
                ui->groupBoxSystemMode->setEnabled(false);
                setSpliceModeInit();
            }
            workState = state;
        }
        update();
    }

    showStoredResolution();
    setGroupBoxScreenWallInit();
    // A read's wait box names the wall now read.
    if (syncWaitBox)
        showReadProgress();
}

void Appproject::setSpliceBtnBorder(int state)
{
    qCDebug(lcApp) << "Boooooooooooooooooooooooooooooorder";
    ui->btnLarge->hide();
    ui->btnSmall->hide();
    for (QToolButton *button : ui->widgetScreenWall->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        const int n = wallOfButtonName(button->objectName());
        if (n < 0)
            continue;
        // An exclusive group keeps one button checked; a state no button has unchecks them all.
        QButtonGroup *group = button->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        button->setChecked(n == state);
        if (exclusive)
            group->setExclusive(true);
    }
}

void Appproject::setGroupBoxScreenWallInit()
{
    QWidget *strip = ui->widgetScreenWall;
    bool hasButtons = false;
    bool namesShown = true;
    for (const QToolButton *b : strip->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        const int i = wallOfButtonName(b->objectName());
        if (i < 0)
            continue;
        hasButtons = true;
        namesShown = namesShown && b->text() == WallNames::shown(Globals::getWallInfo(i).name, i);
    }
    // A wall the store names anew (a layout report) gets the strip built again, each button as wide
    // as its caption. Taken out at once, deleted later: this may run under a button's own click.
    if (hasButtons && !namesShown) {
        for (QWidget *child : strip->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
        hasButtons = false;
    }
    // Built once; those who want them rebuilt delete the buttons first, with or without the
    // layout that held them.
    if (!strip->layout() || !hasButtons) {
        delete strip->layout();
        qDeleteAll(strip->findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly));
        auto *layout = new QHBoxLayout;
        auto *group = new QButtonGroup(strip);
        group->setExclusive(true);
        const int spliceCount = Globals::spliceNumber;
        int buttonsWidth = 0;
        for (int i = 0; i <= spliceCount + 1; ++i) {
            const WallInfo wall = Globals::getWallInfo(i);
            if (!wall.active)
                continue;
            auto *button = new QToolButton(strip);
            button->setIcon(QIcon(QStringLiteral(":/image/image/btnScreenWall.png")));
            button->setIconSize(QSize(60, 40));
            button->setMinimumSize(60, 40);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setText(WallNames::shown(wall.name, i));
            // Never narrower than its caption: the strip scrolls rather than cut names.
            button->setMinimumWidth(qMax(60, button->sizeHint().width()));
            buttonsWidth += button->minimumWidth() + (buttonsWidth > 0 ? 1 : 0);
            button->setObjectName(kWallButtonPrefix + QLatin1Char('_') + QString::number(i));
            button->setCheckable(true);
            button->setChecked(i == Globals::currSWallIndex);
            connect(button, &QToolButton::clicked, this, &Appproject::on_btnScnWall_Clicked);
            layout->addWidget(button);
            group->addButton(button);
        }
        layout->addStretch();
        layout->setSpacing(1);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        strip->setLayout(layout);
        // Every button shown when they fit in the room of six; beyond it the strip shows its
        // scroll bar.
        const int frame = 2 * ui->scnWallBox->frameWidth();
        const int boxWidth = qMin(buttonsWidth, kWallStripRoom) + frame;
        ui->scnWallBox->setMinimumWidth(boxWidth);
        ui->scnWallBox->setMaximumWidth(boxWidth);
        ui->scnWallBox->setHorizontalScrollBarPolicy(buttonsWidth > kWallStripRoom ? Qt::ScrollBarAlwaysOn
                                                                                   : Qt::ScrollBarAlwaysOff);
        ui->scnWallBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    ui->btnStreamPreview->hide();
    ui->btnIPBOXsettings->setVisible(Globals::getPreviewBox());
    ui->btnStreamCtrl->setVisible(Globals::getIPBox());
    ui->groupBoxIPBOX->setVisible(Globals::getIPBox());

    const WallInfo wall = Globals::getWallInfo(workState);
    showPreviewControls(wall);

    const MachinePermission rights = Globals::getUserInfo(Globals::userIndex).machine;
    ui->btnShield->setVisible(wall.spliceType == 0 && rights.Shield);
    if (rights.LedSyncLock)
        ui->btnLEDSyncLock->show();
    ui->btnFusion->setVisible(wall.spliceType == 1);
    showOverlayTools(wall);

    if (workArea)
        workArea->setWallActive(wall.active);
}

void Appproject::on_btnScnWall_Clicked()
{
    const int n = wallOfButtonName(sender() ? sender()->objectName() : QString());
    if (n < 0)
        return;
    // The click has moved the checked mark: it stays on the wall shown until the switch is
    // made, also while a box tells why the press is refused.
    setSpliceBtnBorder(workState);
    if (n < Globals::spliceNumber) {
        const Permission user = Globals::getCurrentUser();
        qCDebug(lcApp) << "Tag:" << n << "Count:" << user.wallRights.size();
        if (!RightsGate::allowWall(n, &WallPermission::Enable))
            return;
    }
    // A switch changes the processor's current wall: while the link is down it is refused and
    // the canvas keeps the wall it shows.
    if (!processorActionAllowed("Appproject::on_btnScnWall_Clicked"))
        return;
    setCurWorkState(n, true);
    setLeftWidgetState(leftWidgetState, false);

    // The processor answers a re-asserted link with its link state, which starts the data sync
    // of the new wall. The monitor and matrix pages have nothing to sync: a sync would take the
    // window back to a splice wall.
    if (n >= Globals::spliceNumber)
        return;
    sendLinkCheck(LinkReach::confirmed(), LinkCheck::Untimed);
}

void Appproject::setLeftWidgetState(LeftWidgetStyle style, bool click)
{
    leftWidgetState = style;
    if (style < SystemChannel || style > MatrixChannel)
        return;

    QWidget *const pages[] = {ui->SpliceInput, ui->SpliceMode, ui->SplicePreview, ui->MatrixInput};
    QAbstractButton *const pageButtons[] = {ui->btnSpliceInput, ui->btnSpliceMode, ui->btnSplicePreview, nullptr};
    for (int i = 0; i < 4; ++i) {
        pages[i]->setVisible(i == style);
        if (pageButtons[i])
            pageButtons[i]->setChecked(i == style);
    }
    // The input tree and the camera tree share a splitter that only the input page shows.
    ui->splitterSource->setVisible(style == SystemChannel);
    placeCameraTree();

    ui->LeftTreeMenu->setWindowTitle(tr(kLeftPageNames[style].source, kLeftPageNames[style].comment));
    ui->LeftTreeMenu->setWindowTitle(QString());

    if (!click)
        return;
    switch (style) {
    case SystemChannel:
    case SystemMode:
        setCurWorkState(workState, true);
        break;
    case MatrixChannel:
        setCurWorkState(Globals::spliceNumber + 1, true);
        break;
    default:
        break;
    }
}

void Appproject::on_btnSpliceInput_clicked()
{
    setLeftWidgetState(SystemChannel, false);
}

void Appproject::on_btnSpliceMode_clicked()
{
    setLeftWidgetState(SystemMode, false);
}

void Appproject::on_btnLoadMode_clicked()
{
    setLeftWidgetState(SystemMode, false);
}

void Appproject::on_btnSplicePreview_clicked()
{
    setLeftWidgetState(SignalPreview, false);
}

void Appproject::on_btnShowMonitSpace_clicked()
{
    qCDebug(lcApp) << "cleck" << monitorSpaceShown;
    if (!monitorSpaceShown) {
        ui->btnShowMonitSpace->setStyleSheet(
            QStringLiteral("QPushButton#btnShowMonitSpace{image: url(:/image/image/left.png);}"));
        ui->LeftTreeMenu->show();
    } else {
        ui->btnShowMonitSpace->setStyleSheet(
            QStringLiteral("QPushButton#btnShowMonitSpace{image: url(:/image/image/right.png);}"));
        ui->LeftTreeMenu->hide();
    }
    monitorSpaceShown = !monitorSpaceShown;
}

// A dialog rebuilt a wall's screens: the old windows and scenes no longer fit it. The reset names
// the wall the dialog rebuilt, also while this window shows the monitor or matrix page.
void Appproject::setNewWorkSpace(int wall)
{
    const int rebuilt = wall >= 0 && wall < Globals::spliceNumber ? wall : workState;
    workArea->setWallInfoInit(Globals::getWallInfo(rebuilt));
    workArea->setCleanAllWin(true);
    workArea->saveWorkWinInfo();
    clearCanvasScenes();
    if (rebuilt != workState)
        workArea->setWallInfoInit(Globals::getWallInfo(workState));
}
