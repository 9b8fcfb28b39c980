// Construction, showing, the wall switch, the pages of the splice tab and the key sequence.
#include "config/output/cfgoutputconfig.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/linkreach.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/linkrefusal.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgoutputconfig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QtDebug>

namespace {
// The highest input channel a level can carry, and the largest screen coordinate.
constexpr int kMaxChannel = 144;
constexpr int kMaxCoordinate = 65535;
} // namespace

// C, O, N, F, G: typed in this order they show or hide the service widgets.
const int CFGOutputConfig::kServiceKeys[5] = {Qt::Key_C, Qt::Key_O, Qt::Key_N, Qt::Key_F, Qt::Key_G};

// The order of construction matters. Signals are connected first, then the lists are filled, and
// the stored values are selected last, because an index can only be selected once its row exists.
// The wall switch stays off until `m_switchLive` is set near the end, so nothing done here can
// send a save or load to the processor.
CFGOutputConfig::CFGOutputConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGOutputConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(1024, 610);
    // A scale factor below 1 means the fixed size above may not suit the screen, so the dialog
    // opens maximized instead.
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(windowState() | Qt::WindowMaximized);

    for (QComboBox *box : findChildren<QComboBox *>())
        box->setView(new QListView(box));
    ui->wdgtBoardConfig->hide();
    // The dialog itself takes the focus so that the service key sequence reaches `keyPressEvent`.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    ui->screenWallNum->hide();
    // Boards are numbered up to 143: the form's default maximum would clip them.
    ui->sbBoardID->setMaximum(143);
    // Channels and coordinates are numbers: anything else cannot be typed.
    for (QLineEdit *e : {ui->Input1, ui->Input2, ui->Input3, ui->Input4})
        e->setValidator(new QIntValidator(0, kMaxChannel, e));
    // An empty field is still accepted as unfinished input, so the change slot has to cope with
    // empty text as well as numbers.
    for (QLineEdit *e : {ui->screenLeft, ui->screenTop, ui->screenWidth, ui->screenHeight})
        e->setValidator(new QIntValidator(0, kMaxCoordinate, e));

    // The inner `qMax` keeps the upper bound at 0 when there are no walls. With two walls and a
    // current index of 3, the dialog opens on wall 1.
    m_wall = qBound(0, Globals::currSWallIndex, qMax(0, Globals::spliceNumber - 1));
    m_buffer = Globals::getWallInfo(m_wall);
    m_ratio = Globals::getWorkAreaRatio();

    connect(ui->sbBoardID, &QSpinBox::textChanged, this, &CFGOutputConfig::setValueChange);
    connect(ui->sbMachineID, &QSpinBox::textChanged, this, &CFGOutputConfig::setValueChange);
    for (QCheckBox *b : {ui->Output1, ui->Output2, ui->Output3, ui->Output4, ui->Level1, ui->Level2,
                         ui->Level3, ui->Level4})
        connect(b, &QAbstractButton::toggled, this, &CFGOutputConfig::setOutputCheckedChange);
    for (QLineEdit *e : {ui->Input1, ui->Input2, ui->Input3, ui->Input4, ui->screenLeft, ui->screenTop,
                         ui->screenWidth, ui->screenHeight})
        connect(e, &QLineEdit::textChanged, this, &CFGOutputConfig::setLineEditFinished);
    connect(&m_reenableTimer, &QTimer::timeout, this, &CFGOutputConfig::slotSaveMainConfigEnd);

    // These fill the lists and must run before the chassis row is selected further down.
    setMachineBackboardInit();
    setResolutionInit();
    initBoardTypeCombo();
    initSourceTypeCombo();
    initSplitModelCombo();
    connectExternFields();

    ui->rbFusion_1->setVisible(m_buffer.spliceType == 1);
    ui->BoardGeneration->hide();
    ui->groupBoxFunction->hide();
    ui->screenCoordinate->setEnabled(false);
    ui->cmbMonitorResIndex->setEnabled(false);
    ui->groupBoxFunction_2->hide();
    // `setChecked` does not emit `clicked`, so the slot is called by hand to put the card page
    // into its non-automatic state.
    on_checkBoxAuto_clicked(false);
    ui->checkBoxAuto->setChecked(false);
    refillWallCombo();

    // The stored chassis index is a row of this list: built-in types first, then the configured
    // ones.
    ui->cbMachineBackboard->setCurrentIndex(m_buffer.chassisIndex);
    ui->btnConfigCBD->hide();

    // From here on a change of the wall combo is a real switch, with its commands to the
    // processor.
    m_switchLive = true;
    // Confirm compares this with the wall's preview setting and emits `sgn_setOpenGLOrCLose` only
    // if they differ. Create replaces it with the value from before the rebuild.
    m_previewAtOpen = m_buffer.screenParam;
    m_dragPanelMode = true;
    m_reenableTimer.setInterval(kReenableMs);
    // Without a primary screen both sizes stay 0, and `setPanelScrollInit` then shows the scroll
    // bar whenever the card page is visible.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_screenWidth = screen->size().width();
        m_screenHeight = screen->size().height();
    }
}

CFGOutputConfig::~CFGOutputConfig()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

// Replaces the working copy with the stored wall, so changes made only in `m_buffer` are lost.
// Write them with `Globals::setWallInfo` first if they must survive.
void CFGOutputConfig::reloadBuffer()
{
    m_buffer = Globals::getWallInfo(m_wall);
}

// Signals are deliberately not blocked here. Clearing reports index -1 and the first item added
// reports index 0, which the change of the wall count uses to select wall 0. Callers that want no
// switch must block the combo themselves.
void CFGOutputConfig::fillWallCombo(const QStringList &names)
{
    ui->cmbxScnWall->clear();
    for (const QString &name : names)
        ui->cmbxScnWall->addItem(name);
}

QString CFGOutputConfig::wallName(int wall)
{
    return tr("VideoWall") + QLatin1Char(' ') + QString::number(wall + 1);
}

void CFGOutputConfig::refillWallCombo()
{
    // The edited wall may be gone after the count shrank: wall 3 becomes wall 1 when two walls are
    // left.
    m_wall = qBound(0, m_wall, qMax(0, Globals::spliceNumber - 1));
    QStringList names;
    for (int n = 0; n < Globals::spliceNumber; ++n)
        names << wallName(n);
    // Without the blocker, refilling would run the wall switch for row 0 and could send a save and
    // a load to the processor.
    const QSignalBlocker quiet(ui->cmbxScnWall);
    fillWallCombo(names);
    ui->cmbxScnWall->setCurrentIndex(m_wall);
    // The count in force, also after the processor kept fewer walls than were asked for.
    ui->spinBox_WallNum->setValue(Globals::spliceNumber);
}

void CFGOutputConfig::showEvent(QShowEvent *event)
{
    FramelessDraggable<QDialog>::showEvent(event);
    setSpliceInfoUIinit();
    setMonitorConfigInit();
    setMatrixConfigInit();

    // Splice walls occupy records 0 to n - 1, and the two external walls follow directly. Their
    // indexes therefore move whenever the number of splice walls changes.
    const int n = Globals::spliceNumber;
    setWdgtEditPanel(ui->WdgtSpliceEditPanel, m_wall);
    setWdgtEditPanel(ui->WdgtMatixEditPanel, n);
    setWdgtEditPanel(ui->WdgtMonitorEditPanel, n + 1);

    // Removed by page, not by position, so a second showing removes nothing else.
    auto enabled = [](int wall) {
        // An index beyond the stored records counts as not enabled, so a short list cannot be read
        // past its end.
        return wall >= 0 && wall < Globals::workinfo.size() && Globals::workinfo.at(wall).active;
    };
    if (!enabled(n + 1) && ui->tabWidgetMain->indexOf(ui->tabMatrix) >= 0)
        ui->tabWidgetMain->removeTab(ui->tabWidgetMain->indexOf(ui->tabMatrix));
    if (!enabled(n) && ui->tabWidgetMain->indexOf(ui->tabMonitor) >= 0)
        ui->tabWidgetMain->removeTab(ui->tabWidgetMain->indexOf(ui->tabMonitor));
    ui->tabWidgetMain->setCurrentIndex(0);
    setPanelScrollInit();
}

// Brings the main page in line with the stored wall. Widgets are set with their signals live, so
// the slots of the window count and the grid run in the middle of this method.
void CFGOutputConfig::setSpliceInfoUIinit()
{
    qDebug() << "output config wallID" << m_wall;
    reloadBuffer();
    // A separate copy, because the window count slot reloads `m_buffer` while the widgets are
    // being set.
    const WallInfo w = m_buffer;
    switch (w.spliceType) {
    case 0:
        ui->rbSplice_0->setChecked(true);
        break;
    case 1:
        ui->rbFusion_1->setChecked(true);
        break;
    case 2:
        ui->rbLed_2->setChecked(true);
        break;
    default:
        break;
    }
    ui->spScreenColumns->setValue(w.columns);
    ui->spScreenLines->setValue(w.rows);
    ui->spInitChannel->setValue(w.startChannel);
    const bool four = w.windowsPerScreen == 4;
    ui->rbBackGroundOnePic->setVisible(four);
    ui->rbBackGroundTwoPic->setVisible(!four);
    // A changed index runs the window count slot, which chooses a background picture button
    // itself. The switch on `backpicMode` below comes later so that the stored mode decides.
    ui->cmbWindowNumber->setCurrentIndex(four ? 1 : 0);
    const bool r58x = w.boardGeneration == 1;
    if (r58x)
        ui->rbMachineR58x->setChecked(true);
    else
        ui->rbMachineFPGA->setChecked(true);
    ui->Output1->setVisible(r58x);
    ui->Output3->setVisible(r58x);
    switch (w.backpicMode) {
    case 0:
        ui->rbBackGroundNullPic->setChecked(true);
        break;
    case 1:
        ui->rbBackGroundTwoPic->setChecked(true);
        break;
    case 3:
        ui->rbBackGroundOnePic->setChecked(true);
        break;
    default:
        break;
    }
    ui->checkBoxOsdEn->setChecked(w.osdMode != 0);
    ui->checkBoxPreEn->setChecked(w.screenParam != 0);
    ui->cmbResolution->setCurrentIndex(w.resolutionIndex);
    ui->checkBoxAutoSaveMod->setChecked(w.autoSaveMode);
    ui->checkBoxDragPanel->setChecked(m_dragPanelMode);
    // `setChecked` does not emit `clicked`, so the drag mode is applied to the tiles explicitly.
    setScreenDragEnable(m_dragPanelMode);
}

void CFGOutputConfig::on_cmbxScnWall_currentIndexChanged(int index)
{
    // Index -1 comes from clearing the list and is not a choice of a wall.
    if (!m_switchLive || index < 0)
        return;
    if (index > 3 || index >= Globals::spliceNumber) {
        // A wall the store no longer has: the list follows the store, the edited wall stays.
        qWarning() << LOG_WHERE("CFGOutputConfig::on_cmbxScnWall_currentIndexChanged") << "no wall" << index
                   << "of" << Globals::spliceNumber;
        // Not from inside the combo's own signal.
        QMetaObject::invokeMethod(this, [this] { refillWallCombo(); }, Qt::QueuedConnection);
        return;
    }
    // The processor's current wall changes with it: refused while the link is down, and the
    // combo shows the edited wall again.
    if (index != m_wall && !LinkRefusal::allows("CFGOutputConfig::on_cmbxScnWall_currentIndexChanged")) {
        // Putting the old row back would otherwise enter this slot again.
        const QSignalBlocker blocker(ui->cmbxScnWall);
        ui->cmbxScnWall->setCurrentIndex(m_wall);
        return;
    }
    emit setCleanAllWin();
    // Kept because `m_wall` is overwritten before the commands go out, and the save must name the
    // wall being left.
    const int previous = m_wall;
    m_wall = index;
    setSpliceInfoUIinit();
    setWdgtEditPanel(ui->WdgtSpliceEditPanel, m_wall);
    ui->cmbResolution->setCurrentIndex(0);
    // Choosing the wall already edited only refreshes the page; no command is sent.
    if (index != previous) {
        // The choice of a wall: until its load goes, the processor is on the one left, which a
        // new wall count may have taken away.
        if (previous >= 0 && previous < Globals::spliceNumber) {
            // Lives just for the save: the closing brace ends it before the load of the new wall
            // goes out.
            const WallDoor::Switched left(previous);
            Commandlayer::sendSaveCurrent(previous);
        }
        Commandlayer::sendLoadCurrent(index);
        emit setScnWallSync();
    }
}

void CFGOutputConfig::on_btnExit_clicked()
{
    accept();
}

void CFGOutputConfig::on_btnBoardConfig_clicked()
{
    ui->wdgtBoardConfig->show();
    ui->wdgtMainPanel->hide();
    // Must follow `show()`, since the scroll bar depends on the card page being visible.
    setPanelScrollInit();
}

void CFGOutputConfig::on_boardConfigReturn_clicked()
{
    ui->wdgtMainPanel->show();
    ui->wdgtBoardConfig->hide();
    ui->vscrolBoardConfig->hide();
}

void CFGOutputConfig::setMachineBackboardInit()
{
    ui->cbMachineBackboard->clear();
    for (const BackboardInfo &b : Constants::builtinBackboards())
        ui->cbMachineBackboard->addItem(b.backboardName);
    // Configured types continue the numbering: with five built-in types, the first configured one
    // is row 5.
    for (int i = 0; i < Globals::getBackboardCount(); ++i)
        ui->cbMachineBackboard->addItem(Globals::getBackboardInfo(i).backboardName);
}

void CFGOutputConfig::setResolutionInit()
{
    QStringList names;
    for (int i = 0; i < Globals::getPixelInfoCount(); ++i)
        names << Globals::getPixelInfo(i).name;
    // All three lists share the order of the pixel table, so a row can be used directly as an
    // index into it, as Create does.
    for (QComboBox *box : {ui->cmbResolution, ui->cmbMonitorResIndex, ui->cmbMatrixResIndex}) {
        box->clear();
        // Not editable: a choice is made from the list, so there is no text to complete.
        box->addItems(names);
    }
}

void CFGOutputConfig::setPanelScrollInit()
{
    const int h = ui->wdgtBoardConfig->height();
    // The page step is three quarters of the page and the remaining quarter is the scroll range. A
    // page 800 high gives a step of 600 and a maximum of 200.
    const int step = int(0.75 * h);
    ui->vscrolBoardConfig->setMaximum(h - step);
    ui->vscrolBoardConfig->setPageStep(step);
    ui->vscrolBoardConfig->setVisible(ui->wdgtBoardConfig->isVisible() && m_screenHeight < h);
}

void CFGOutputConfig::on_vscrolBoardConfig_sliderMoved(int position)
{
    // The page moves up as the slider goes down: position 200 puts its top edge at -200.
    ui->wdgtBoardConfig->move(ui->wdgtBoardConfig->x(), -position);
}

// `m_keyState` holds the number of keys matched so far. C restarts at 1 from any state, so C, C, O
// still counts as 2, while C, O, O falls back to 0. G acts only at 4.
void CFGOutputConfig::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    qDebug() << "CFGOutputConfig::keyPressEvent" << " Key:" << key;
    if (key == kServiceKeys[0]) {
        m_keyState = 1;
    } else if (key == kServiceKeys[1] || key == kServiceKeys[2] || key == kServiceKeys[3]) {
        const int step = key == kServiceKeys[1] ? 1 : key == kServiceKeys[2] ? 2 : 3;
        m_keyState = m_keyState == step ? step + 1 : 0;
    } else if (key == kServiceKeys[4] && m_keyState == 4) {
        m_keyState = 0;
        // `isHidden` asks for the widget's own flag, so the toggle does not depend on whether its
        // parent is on screen.
        const bool show = ui->screenWallNum->isHidden();
        ui->screenWallNum->setVisible(show);
        ui->btnConfigCBD->setVisible(show);
        // On a fusion wall the button stays visible, because it shows the type in use.
        if (Globals::getWallInfo(m_wall).spliceType != 1)
            ui->rbFusion_1->setVisible(show);
    } else {
        m_keyState = 0;
    }
    // Nothing goes on to the dialog: Escape and Enter do not end it.
    event->accept();
    qDebug() << "CFGOutputConfig::keyPressEvent";
}

void CFGOutputConfig::showError(const QString &text)
{
    YZK_MsgBox::ask(tr("Error"), text, QMessageBox::Yes, QMessageBox::Yes);
}

bool CFGOutputConfig::ask(const QString &text)
{
    // Just the result 1 counts as consent; anything else makes the callers stop before they change
    // or send anything.
    return YZK_MsgBox::ask(tr("Warning"), text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes)
           == 1;
}
