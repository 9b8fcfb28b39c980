#include "app/appproject.h"

#include "app/backupflow.h"

#include "app/answerwatch.h"

#include "app/inputmenu.h"
#include "widgets/noticeboard.h"
#include "app/inputpanels.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/linkstate.h"
#include "link/queuebytes.h"
#include "link/rscreatethread.h"
#include "link/rsmachinethread.h"
#include "overlay/pictureupload.h"
#include "display/screenpower.h"
#include "model/globals.h"
#include "model/safefile.h"
#include "users/qlogin.h"
#include "video/yzksignalpreview.h"
#include "wall/workarea.h"
#include "widgets/damagednotice.h"
#include "widgets/logcategory.h"

#include "ui_appproject.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QListView>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTimer>
#include <QtDebug>

namespace {

// Shown as V5.3.1.
constexpr int kVersion = 5301;

} // namespace

Appproject::Appproject(QWidget *parent)
    : QWidget(parent), ui(new Ui::Appproject), reader(linkTimings)
{
    // Qt's pixmap cache keeps a timer waking the program every 10 to 30 s after each repaint
    // until it has dropped what it holds, a little at each firing; the few style and icon
    // pictures it would hold here are quick to draw again.
    QPixmapCache::setCacheLimit(0);
    // No link chosen yet, none shown.
    LinkReach::reset();
    // The form is not needed by the login: a cancelled login never builds it.
    startLinkThreads();
    if (!runLogin())
        return;
    buildForm();

    // Decoding the tool icons is left until the login has painted and been answered.
    initToolButtons();
    loadStoredState();

    if (Globals::getWallInfo(Globals::currSWallIndex).screenParam == 1)
        createPreviewTiles();
    ui->btnPreview->setCheckable(true);
    ui->btnEcho->setCheckable(true);
    createEchoReaders();

    Commandlayer::sendGetMachineLinkInfo();

    setWorkSpaceInit();
    setMonitorSpaceInit();
    setMatrixSpaceInit();
    setSpliceInputInit();
    setMatrixInputInit();
    setComboLanguageInit();
    setResolutionInit();
    setSpliceIPCameraInit();

    locationStyle = LocationInside;
    mousePressed = false;
    borderWidth = 6;
    setMouseTracking(true);

    for (QScrollBar *bar : {ui->horizontalScrollBar, ui->verticalScrollBar}) {
        bar->setRange(-50, 50);
        bar->setValue(0);
        bar->hide();
    }
    ui->tabWidget->setFocusPolicy(Qt::NoFocus);

    connect(ui->tabWidget, SIGNAL(setMouseState()), this, SLOT(setMouseCursor()));
    connect(ui->btnExit, SIGNAL(setMouseState()), this, SLOT(setMouseCursor()));
    connect(ui->btnMaximize, SIGNAL(setMouseState()), this, SLOT(setMouseCursor()));
    connect(ui->btnMinimize, SIGNAL(setMouseState()), this, SLOT(setMouseCursor()));

    connect(workArea, &WorkArea::sendCBDstate, this, &Appproject::refreshSpliceInput);
    connect(inputMenu, &InputContextMenu::splitModeChanged, workArea, &WorkArea::setWorkAreaWinUpdate);
    connect(ui->signalPreview->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &Appproject::signalPreScrollValue);
    // Queued from the link loop's thread (the reply pump's mailbox is wired in startLinkThreads).
    connect(linkLoop, &RsMachineThread::sigRecvStrMsg, this, &Appproject::slotsRecvFromAppServiceData);
    connect(this, &Appproject::readOneFrame, this, &Appproject::getOneFrame);

    setAutoFillBackground(true);
    // The data folders were made before the stored state was loaded.
    createScreenCtrlFile();
    setGroupBoxScreenWallInit();
    createTimers();

    auto exclusive = [this](std::initializer_list<QAbstractButton *> buttons) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (QAbstractButton *b : buttons)
            group->addButton(b);
    };
    exclusive({ui->btnBackpicOpen, ui->btnBackpicClose});
    exclusive({ui->btnSpliceOpen, ui->btnSpliceClose});
    exclusive({ui->btnOsdOpen, ui->btnOsdClose});
    // A refused picture or banner switch puts its pair back as the press found it.
    for (const auto &pair :
         {qMakePair(ui->btnBackpicOpen, ui->btnBackpicClose), qMakePair(ui->btnOsdOpen, ui->btnOsdClose)}) {
        for (QAbstractButton *half : {pair.first, pair.second}) {
            connect(half, &QAbstractButton::pressed, this, [this, pair] {
                switchMarksAtPress = qMakePair(pair.first->isChecked(), pair.second->isChecked());
            });
        }
    }
    exclusive({ui->btnSerialport, ui->btnNetwork, ui->btnDisconnect});

    if (!Globals::isSwitchEffect)
        ui->groupBoxExPlatForm->hide();
    ui->btnExPlatForm->hide();
    ui->comboLanguage->setView(new QListView);

    ui->pbtnUpdateWallInfo->setToolTip(tr("wall data"));
    ui->pbtnUpdateCh->setToolTip(tr("input data"));
    ui->pbtnUpdateModel->setToolTip(tr("mode data"));
    ui->pbtnUpdateWin->setToolTip(tr("win data"));

    setAppVisible();

    ui->labelmod->setStyleSheet(QStringLiteral("QLabel{image: url(:/image/image/Link.png)}"));
    ui->labelstate2->setStyleSheet(QStringLiteral("QLabel{image: url(:/image/image/Disconnect.png)}"));
    ui->labelstate->setText(tr("Communication disconnection"));
    ui->labelstate->setStyleSheet(QStringLiteral("QLabel{color:#B20000;}"));

    ui->scnWallBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scnWallBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    workArea->setScrollAreaHeight(ui->signalPreview->height(), 0);
    setAttribute(Qt::WA_AcceptTouchEvents);
    ui->comboLanguage->setEnabled(false);

    ui->tabWidget->setCurrentIndex(1);
    previewFlagChanged = false;
}

Appproject::~Appproject()
{
    // The close routine normally joined the link threads already; a window destroyed without
    // it must not leave a running QThread behind.
    stopLinkThreads();
    stopEchoReaders();
    delete replyPump;
    delete linkLoop;
    delete ui;
}

// The main form and what goes with it; built after the login.
void Appproject::buildForm()
{
    ui->setupUi(this);
    inputMenu = new InputContextMenu(this);
    inputMenu->setProcessorGate([this](const char *where) { return processorActionAllowed(where); });
    // The height the operator drags the open camera tree to is kept over refills, page changes
    // and a collapse.
    connect(ui->splitterSource, &QSplitter::splitterMoved, this, [this] {
        if (ui->SpliceIPCamera->maximumHeight() == InputPanels::kCameraTreeExpanded)
            cameraTreeHeight = ui->splitterSource->sizes().value(1);
    });
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    ui->cmbResolution->setView(new QListView);
    ui->TitleName->setMouseTracking(true);
    ui->mainTitle->setMouseTracking(true);
    ui->MainMenuArea->setMouseTracking(true);

    const QString title = tr("Processor Controler Software V%1.%2.%3")
                              .arg(kVersion / 1000)
                              .arg((kVersion % 1000) / 100)
                              .arg((kVersion % 1000) % 100);
    Globals::appVersionTitle = title;
    ui->TitleName->setText(title);
    setWindowTitle(title);
    ui->Background->setMouseTracking(true);
    if (!Globals::appTitle.isEmpty())
        ui->TitleName->setText(Globals::appTitle);
}

void Appproject::startLinkThreads()
{
    setQueueBytesInit();

    replyPump = new RsCreateThread;
    replyPump->mailbox().watchGaps(kSliceBeatMs);
    replyPump->moveToThread(&pumpHostThread);
    connect(&pumpHostThread, &QThread::started, replyPump, &RsCreateThread::Initialise);
    // Replies reach the login dialog while it is open, the window's dispatcher afterwards.
    connect(replyPump, &RsCreateThread::repliesWaiting, this, &Appproject::drainReplies);
    pumpHostThread.start(QThread::InheritPriority);

    linkLoop = new RsMachineThread;
    linkLoop->setLocalPort(linkLocalPort);
    connect(this, &Appproject::sigMainSetLinkState, linkLoop, &RsMachineThread::slotSetLinkState);
    connect(this, &Appproject::sigReMachineUDPSocket, linkLoop, &RsMachineThread::slotReUDPSocket);
    linkLoop->moveToThread(&socketThread);
    connect(&socketThread, &QThread::started, linkLoop, &RsMachineThread::Initialise);
    connect(linkLoop, &RsMachineThread::receiveLost, this, &Appproject::checkReplyLosses);
    // No pause for the threads to come up: the queues exist and the loops wait on them.
    socketThread.start(QThread::InheritPriority);
}

bool Appproject::runLogin()
{
    loginDialog = new Qlogin;
    const auto netCard = connect(loginDialog, &Qlogin::sigSendNetCard, linkLoop,
                                 &RsMachineThread::slotSendNetCard);

    loginCancelled = false;
    // The login holds no GL view, so its windows are plain raster ones: the OpenGL libraries
    // (Mesa with its shader compiler, most of the work of a start) load with the main window.
    const bool rasterOnly = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    const int result = loginDialog->exec();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, rasterOnly);
    disconnect(netCard);
    delete loginDialog;
    loginDialog = nullptr;

    if (result == 0) {
        // main closes the window unshown.
        loginCancelled = true;
        return false;
    }
    return true;
}

void Appproject::loadStoredState()
{
    // Before anything is saved, so that the first start's defaults reach their files.
    CreateModePreviewFile();

    Globals::setGlobalsInfoInit(false, false);
    if (!Globals::loadPrevEchoInfo())
        Globals::initPrevEchoInfo();
    Globals::setDefaultNameTranslate();
    Globals::loadMachineBackboard();
    loadConfigInfo();
    if (!Globals::loadStreamDecInfo())
        Globals::initStreamDecInfo(Globals::getInputInfoLenght(Globals::currSWallIndex));
}

void Appproject::tellDamagedFiles()
{
    DamagedNotice::tell();
}

void Appproject::createTimers()
{
    auto timer = [this](void (Appproject::*slot)()) {
        auto *t = new QTimer(this);
        connect(t, &QTimer::timeout, this, slot);
        return t;
    };
    connStateTimer = timer(&Appproject::setConnState);
    answerWatch = new AnswerWatch(this);
    answerWatch->setSilenceMs(linkTimings.noAnswerMs);
    connect(answerWatch, &AnswerWatch::silenceChanged, this, &Appproject::showProcessorSilence);
    // A wait that ended on the processor's silence (a read, an upload) is told before its box.
    connect(LinkReach::watch(), &LinkReach::Watch::silenceNoted, answerWatch, &AnswerWatch::noteSilence,
            Qt::DirectConnection);
    connect(LinkReach::watch(), &LinkReach::Watch::answersLostNoted, answerWatch, &AnswerWatch::giveUpOwed,
            Qt::DirectConnection);
    // An acknowledgement answers too. Connected before the uploads' entry, so it is noted
    // before the upload sends the next packet on it.
    connect(linkLoop, &RsMachineThread::sigFlashPacketReturn, answerWatch, [this] { answerWatch->noteAnswer(); });
    // Every upload acknowledgement, whether an upload dialog is open or not: the upload under way
    // takes it, or it pays one owed by an upload that stopped.
    connect(linkLoop, &RsMachineThread::sigFlashPacketReturn, this, &PictureUpload::hear);
    connectReader();
    modePreviewTimer = timer(&Appproject::slogSetModePreview);
    canLModeTimer = timer(&Appproject::slogSetCanLMode);
    sceneReplyTimer = timer(&Appproject::flushSceneReplies);
    sceneReplyTimer->setSingleShot(true);
    screenPower = new ScreenPower(this);
    notices = new NoticeBoard(this);
}

void Appproject::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showMainWindowInit();
    if (!firstShow)
        return;
    firstShow = false;
    // After the window is up, so the notice stands over it.
    QTimer::singleShot(0, this, &Appproject::tellDamagedFiles);
    // The link type chosen at login (0 also for demo mode).
    const auto startLink = [this] {
        LinkReach::setChosen(true);
        // Unanswered, it is told as a failed LAN press is.
        sendLinkCheck(LinkReach::loginChoice(), LinkCheck::Timed);
    };
    switch (LinkReach::loginChoice()) {
    case LinkNetwork:
        // The network link needs its own local port, as when the LAN button is pressed: a port
        // taken by another program is told, over the window once it is up, and the link stays
        // down.
        QTimer::singleShot(0, this, [this, startLink] {
            if (linkSocketReady()) {
                startLink();
            } else {
                // Chosen at the login, and down.
                LinkReach::setChosen(true);
                Commandlayer::setLinkState(LinkDisconnected);
            }
        });
        break;
    case LinkSerialPort:
        startLink();
        break;
    default:
        Commandlayer::setLinkState(LinkDisconnected);
        ui->btnDisconnect->setChecked(true);
        break;
    }
}

void Appproject::closeEvent(QCloseEvent *event)
{
    thisSoftwareClose();
    event->accept();
}

int Appproject::getWorkState()
{
    return workState;
}

void Appproject::thisSoftwareClose()
{
    // The restart paths run this before the window closes; the state is saved once.
    if (!linkStopped && !loginCancelled) {
        flushSceneReplies();
        saveConfigInfo();
        Commandlayer::setCommandLayerClose();
        workArea->saveWorkWinInfo();
        Globals::saveWorkInfo();
        const QStringList unread = BackupFlow::unreadWallNames();
        if (!unread.isEmpty())
            qCWarning(lcApp).noquote() << LOG_WHERE("Appproject::thisSoftwareClose")
                                       << "the state files hold walls not read from the processor:"
                                       << unread.join(QStringLiteral(", "));
    }
    stopLinkThreads();
    stopEchoReaders();
    Commandlayer::StopThread();
}

void Appproject::stopLinkThreads()
{
    if (linkStopped)
        return;
    linkStopped = true;
    replyPump->stopThread();
    replyPump->wait();
    linkLoop->stopThread();
    linkLoop->wait();
    socketThread.quit();
    pumpHostThread.quit();
    // Joined here, so neither QThread member is destroyed while it runs.
    socketThread.wait();
    pumpHostThread.wait();
}
