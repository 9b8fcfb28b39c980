/*
 * Dresses the main window and handles its mouse and window-state buttons. Tool buttons get their
 * icons from one table by object name, while the logo, minimum width and visible controls follow
 * the logo type, the current user's rights and global switches. The mouse handlers share
 * mousePressed, dragOffset and locationStyle: moves with no drag press keep the zone under the
 * pointer up to date, a left press stores the grab offset, and later moves use both until a
 * release or a leave clears the press.
 */
#include "app/appproject.h"

#include "app/windowchrome.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "widgets/mouselocation.h"
#include "widgets/yzk_msgbox.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QtDebug>

// The main window has no system frame: it is dragged by its title and tab rows, shows resize
// cursors at its edges and draws its own title-bar buttons.

namespace {

// Tool-button icons, in the order they are set.
const struct
{
    // Must equal the objectName in the UI form. It is looked up at run time, so a renamed button
    // still compiles and shows up only as a warning in the log.
    const char *button;
    // Resource path. A wrong one gives no message in initToolButtons: QIcon accepts a missing file
    // and the button just has no picture.
    const char *icon;
} kToolIcons[] = {
    {"btnSerialport", ":/image/image/btnConnect1.png"},
    {"btnNetwork", ":/image/image/btnConnect2.png"},
    {"btnDisconnect", ":/image/image/Disconnect.png"},
    {"btnCommunication", ":/image/image/btnCommunication.png"},
    {"btnCreateMode", ":/image/image/btnCreateMode.png"},
    {"btnNewWindow", ":/image/image/btnRefresh.png"},
    {"btnRefresh", ":/image/image/btnClear.png"},
    {"btnAllWinLock", ":/image/image/btnLock.png"},
    {"btnAllWinUnlock", ":/image/image/btnUnlock.png"},
    {"btnSaveMode", ":/image/image/config.png"},
    {"btnLoadMode", ":/image/image/btnCycle.png"},
    {"btnModeShortcuts", ":/image/image/btnShortcuts.png"},
    {"btnModePolling", ":/image/image/btnCycle.png"},
    {"btnModifyMode", ":/image/image/btnmodify.png"},
    {"btnBackpicOpen", ":/image/image/btnBackpicOpen.png"},
    {"btnBackpicClose", ":/image/image/btnBackpicClose.png"},
    {"btnOsdClose", ":/image/image/btnBannerClose.png"},
    {"btnOsdOpen", ":/image/image/btnBannerOpen.png"},
    {"btnStreamCtrl", ":/image/image/btnStreamCtrl.png"},
    {"btnStreamPreview", ":/image/image/btnStreamPreview.png"},
    {"btnEcho", ":/image/image/btnStreamCtrl.png"},
    {"btnPreview", ":/image/image/btnStreamPreview.png"},
    {"btnScnOpenClose", ":/image/image/btnScnOpenClose.png"},
    {"btnSpliceOpen", ":/image/image/btnSpliceOpen.png"},
    {"btnSpliceClose", ":/image/image/btnSpliceClose.png"},
    {"btnFunction", ":/image/image/btnFunction.png"},
    {"btnSpliceConfig", ":/image/image/btnSpliceConfig.png"},
    {"btnCFGInput", ":/image/image/btnCFGInput.png"},
    {"btnCBDConfig", ":/image/image/btnCBDConfig.png"},
    {"btnIPBOXsettings", ":/image/image/btnIPBOXsettings.png"},
    {"btnOnvif", ":/image/image/btnCfgIPC.png"},
    {"btnLEDSyncLock", ":/image/image/btnLEDSyncLock.png"},
    {"btnFusion", ":/image/image/btnFusion.png"},
    {"btnPrevEchoConfig", ":/image/image/btnFusion.png"},
    {"btnFusion_RH", ":/image/image/btnFusion.png"},
    {"btnCusResolution", ":/image/image/btnPixel.png"},
    {"btnBackPicture", ":/image/image/btnBackPicture.png"},
    {"btnColorAdjust", ":/image/image/btnColorAdjust.png"},
    {"btnColorAdjust_2", ":/image/image/btnColorAdjust.png"},
    {"btnBannerConfig", ":/image/image/btnBannerConfig.png"},
    {"btnScreenTagging", ":/image/image/btnScreenTagging.png"},
    {"btnEDID", ":/image/image/config.png"},
    {"btnShield", ":/image/image/btnShield.png"},
    {"btnReturnBoardInfo", ":/image/image/btnReturnBoardInfo.png"},
    {"btnSpliceSetting", ":/image/image/btnSpliceSetting.png"},
    {"btnThroughFog", ":/image/image/fog.png"},
    {"btnSwitchStation", ":/image/image/config.png"},
    {"btnExPlatForm", ":/image/image/config.png"},
    {"btnUserManagement", ":/image/image/btnUserManagement.png"},
    {"btnFileImport", ":/image/image/btnFileImport.png"},
    {"btnExportFile", ":/image/image/btnExportFile.png"},
    {"btnAbout", ":/image/image/btnAbout.png"},
};

// Used both as icon size and as minimum button size, so a layout cannot squeeze a button below its
// picture.
const QSize kToolIconSize(60, 40);

// The ":/" paths are Qt resources inside the program, so these logos need no file on disk, unlike
// Theme/logo.png.
const QString kLogoStyle = QStringLiteral("image: url(:/image/image/logo.png);");
const QString kVelmorinStyle = QStringLiteral("image: url(:/image/image/velmorin.png);");

} // namespace

// Looks up each table entry among the window's descendants, so the form's widgets must exist
// before this runs. An entry with no matching QToolButton is logged and skipped, and the rest are
// still set.
void Appproject::initToolButtons()
{
    for (const auto &entry : kToolIcons) {
        auto *button = findChild<QToolButton *>(QLatin1String(entry.button));
        if (!button) {
            qCWarning(lcApp) << LOG_WHERE("Appproject::initToolButtons") << "no button" << entry.button;
            continue;
        }
        button->setIcon(QIcon(QLatin1String(entry.icon)));
        button->setIconSize(kToolIconSize);
        button->setMinimumSize(kToolIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Runs once, as the table holds this name once. The exclusive group lets one of the two
        // buttons be checked at a time, so checking lock unchecks unlock.
        if (button == ui->btnAllWinUnlock) {
            auto *lockGroup = new QButtonGroup;
            lockGroup->setParent(this); // owned by the window, built without a parent
            lockGroup->setExclusive(true);
            lockGroup->addButton(ui->btnAllWinLock);
            lockGroup->addButton(ui->btnAllWinUnlock);
            ui->btnAllWinLock->setCheckable(true);
            ui->btnAllWinUnlock->setCheckable(true);
            // Comes after setCheckable, because Qt ignores setChecked on a button that is not
            // checkable. The window therefore starts with unlock shown as checked.
            ui->btnAllWinUnlock->setChecked(true);
        }
    }
}

// The point is in window coordinates, as it is measured against size(); global positions would
// give wrong zones.
MouseLocationStyle Appproject::GetLocationStyle(QPoint point)
{
    return WindowChrome::edgeZone(point, size(), borderWidth);
}

QCursor Appproject::GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    return ::GetCursorByMouseLocationStyle(style);
}

void Appproject::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Keeps the grabbed spot under the pointer. With the window at (100, 50) and a press at
        // global (300, 70), the offset is (200, 20); when the pointer reaches (310, 90), the
        // window moves to (110, 70).
        dragOffset = event->globalPos() - pos();
        mousePressed = true;
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        qCDebug(lcApp) << LOG_WHERE("Appproject::mousePressEvent") << "RightButtoooooooooooooon";
    }
}

void Appproject::mouseMoveEvent(QMouseEvent *event)
{
    const bool maximised = windowState() & Qt::WindowMaximized;
    if (mousePressed) {
        // Only a press inside the title and tab rows drags; a press on an edge neither drags
        // nor resizes.
        if (locationStyle == LocationInside && dragOffset.y() <= WindowChrome::kDragBand && !maximised) {
            move(event->globalPos() - dragOffset);
            event->accept();
        }
        // While the press lasts, zone and cursor are not worked out again, so the zone found
        // before the press decides for the whole drag.
        return;
    }
    if (maximised)
        return;
    // Qt sends moves with no button held only to widgets with mouse tracking on; the edge cursors
    // depend on that.
    locationStyle = GetLocationStyle(event->pos());
    setCursor(GetCursorByMouseLocationStyle(locationStyle));
}

void Appproject::mouseReleaseEvent(QMouseEvent *)
{
    mousePressed = false;
    setCursor(Qt::ArrowCursor);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so
// mousePressed stays false and toggling the size starts no drag.
void Appproject::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->pos().y() > WindowChrome::kTitleBand)
        return;
    on_btnMaximize_clicked();
}

void Appproject::leaveEvent(QEvent *)
{
    setMouseCursor();
}

// Resets the shared mouse state. With the zone back to inside, an edge zone seen before the
// pointer left cannot block the next drag.
void Appproject::setMouseCursor()
{
    mousePressed = false;
    setCursor(Qt::ArrowCursor);
    locationStyle = LocationInside;
}

void Appproject::resizeEvent(QResizeEvent *event)
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::resizeEvent") << "width:" << event->size().width() << "height:"
             << event->size().height();
}

void Appproject::on_btnMaximize_clicked()
{
    // Minimised and full-screen windows are left as they are.
    if (windowState() == Qt::WindowNoState)
        setWindowState(Qt::WindowMaximized);
    else if (windowState() == Qt::WindowMaximized)
        setWindowState(Qt::WindowNoState);
}

void Appproject::on_btnMinimize_clicked()
{
    setWindowState(Qt::WindowMinimized);
}

void Appproject::on_btnExit_clicked()
{
    // Only a result of 1 closes the window; any other answer leaves it open.
    if (YZK_MsgBox::ask(tr("Warning"), tr("Are you sure you want to exit the software?"),
                        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes)
        == 1)
        close();
}

void Appproject::on_btnFullScreen_clicked()
{
    // The canvas alone, inside the window as it is: not the platform's full-screen mode.
    monitorSpaceShown = false;
    // Puts the button on top of its sibling widgets, so that none of them covers it once it is
    // shown below.
    ui->btnShowMonitSpace->raise();
    ui->MainMenuArea->hide();
    ui->LeftTreeMenu->hide();
    ui->btnFullScreen->hide();
    ui->btnExFullScreen->show();
    ui->btnShowMonitSpace->show();
}

void Appproject::on_btnExFullScreen_clicked()
{
    ui->MainMenuArea->show();
    ui->LeftTreeMenu->show();
    ui->btnFullScreen->show();
    ui->btnExFullScreen->hide();
    ui->btnShowMonitSpace->hide();
}

void Appproject::on_vScrolLeftMenu_sliderMoved(int value)
{
    // The panel moves against the slider: a value of 120 puts its top at y = -120 and so reveals
    // what lies lower. x is kept.
    ui->leftMenu->move(ui->leftMenu->x(), -value);
}

// Applies logo, rights and switches to the form, then passes the current work and left-panel
// states through their setters again.
void Appproject::showMainWindowInit()
{
    QPixmap picture;
    const bool pictureLoaded = picture.load(ProgramRoot::filePath(QStringLiteral("Theme/logo.png")));
    const Permission user = Globals::getUserInfo(Globals::userIndex);

    if (pictureLoaded) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen the width counts as 0, and logoWidth must cope with that. The
        // width tests below only write to the log.
        const int screenWidth = screen ? screen->geometry().width() : 0;
        if (screenWidth < 900)
            qCDebug(lcApp) << LOG_WHERE("Appproject::showMainWindowInit") << "<900";
        else if (screenWidth > 1024 && screenWidth <= 1280)
            qCDebug(lcApp) << LOG_WHERE("Appproject::showMainWindowInit") << "<1280";
        // The two sizes are limits: the aspect ratio is kept, so the result may be narrower or
        // lower than asked.
        const QPixmap scaled = picture.scaled(WindowChrome::logoWidth(screenWidth), WindowChrome::kLogoHeight,
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation);
        for (QLabel *label : {ui->logo_1, ui->logo_2, ui->logo_3, ui->logo_4})
            label->setPixmap(scaled);
    }

    // Only type 2 puts the picture from disk on this label, falling back to the built-in logo if
    // loading failed. Types 3 and 4 also force a minimum width of 1300, and an unknown type is
    // treated as the default.
    switch (Globals::logoType) {
    case 2:
        if (pictureLoaded) {
            ui->logo->setPixmap(picture.scaled(ui->logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            ui->btnAbout->setEnabled(false);
        } else {
            ui->logo->setStyleSheet(kLogoStyle);
        }
        ui->btnThroughFog->hide();
        break;
    case 3:
        ui->logo->setStyleSheet(kVelmorinStyle);
        setMinimumWidth(1300);
        ui->btnThroughFog->setVisible(Globals::velThroughFog);
        break;
    case 4:
        ui->logo->setStyleSheet(kLogoStyle);
        setMinimumWidth(1300);
        ui->btnAbout->setEnabled(false);
        ui->btnThroughFog->setVisible(Globals::velThroughFog);
        break;
    default:
        ui->logo->setStyleSheet(kLogoStyle);
        ui->btnAbout->setEnabled(true);
        ui->btnThroughFog->hide();
        break;
    }

    // Without this right, the user sees neither the screen control group nor the settings button.
    if (user.machine.SpliceCtrl) {
        ui->btnSpliceSetting->show();
    } else {
        ui->groupBoxScreenControl->hide();
        ui->btnSpliceSetting->hide();
    }
    ui->btnScreenTagging->setVisible(Globals::isScreenMark);

    setCurWorkState(workState, false);
    setLeftWidgetState(leftWidgetState, false);
    ui->logo->hide();
}
