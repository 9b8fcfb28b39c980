#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "widgets/boundinput.h"
#include "widgets/refusal.h"
#include "wall/canvasgeometry.h"
#include "wall/wallrights.h"
#include "wall/workarea.h"

#include "ui_workwin.h"
#include "wall/logcategory.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>
#include <QtDebug>

namespace {

// Title-bar parts disappear as the window shrinks: below these widths and heights (less one).
constexpr int kReturnMinWidth = 188;
constexpr int kMaximumMinWidth = 168;
constexpr int kTopMinWidth = 131;
constexpr int kBottomMinWidth = 104;
constexpr int kCloseMinWidth = 69;
constexpr int kLocationMinHeight = 70;
constexpr int kSizeMinHeight = 54;
constexpr int kTitleMinHeight = 40;

const char kGroupBorder[] = "border: 2px dashed rgb(227,230,195);";
// The form's frame as the form builds it: the plain window paints its colour over it.
const char kPlainFrameSheet[] = "background-color:transparent;border:1px solid #222;";

// Texts translated in the window's own class context.
[[maybe_unused]] const char *const kFrameTexts[] = {
    QT_TRANSLATE_NOOP("WorkWin", " Location:"),
    QT_TRANSLATE_NOOP("WorkWin", " Size:"),
    QT_TRANSLATE_NOOP("WorkWinStyle", " Location:"),
    QT_TRANSLATE_NOOP("WorkWinStyle", " Size:"),
};

} // namespace

int WorkWinFrame::singleClickDelayMs = 200;

WorkWinFrame::WorkWinFrame(QWidget *parent, QWidget *liveView)
    : WorkWinVirtual(parent)
    , ui(new Ui::WorkWin)
{
    ui->setupUi(this);
    if (liveView) {
        // The live view takes the plain view's place and carries the name label.
        liveView->setObjectName(QStringLiteral("WinModules"));
        auto *grid = new QGridLayout(liveView);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(ui->InputName, 0, 0);
        delete ui->gridLayout_3->replaceWidget(ui->WinModules, liveView);
        delete ui->WinModules;
        ui->WinModules = liveView;
        ui->gridLayout = grid;
    }

    connect(&rightMenuTimer, &QTimer::timeout, this, &WorkWinFrame::showRightMenu);

    mouseLocation = LocationInside;
    isPressed = false;
    setMouseTracking(true);
    setAcceptDrops(true);

    ui->InputName->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->windowIndex->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->WinModules->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *w : {static_cast<QWidget *>(ui->InputName), ui->widget, ui->winTitle,
                       static_cast<QWidget *>(ui->winLocation), static_cast<QWidget *>(ui->winSize),
                       ui->WinModules})
        w->setMouseTracking(true);
    ui->winTitle->setAttribute(Qt::WA_AcceptTouchEvents, false);

    for (BUTTON *b : {ui->winReturn, ui->winMaximum, ui->winTop, ui->winBottom, ui->winClose})
        connect(b, &BUTTON::setMouseState, this, &WorkWinFrame::setMouseCursor);
    ui->winMaximum->setCheckable(true);
    ui->winReturn->setPictures(QStringLiteral(":/image/image/returnwin.png"));
    ui->winMaximum->setPictures(QStringLiteral(":/image/image/maxwin.png"), QStringLiteral(":/image/image/minwin.png"));
    ui->winTop->setPictures(QStringLiteral(":/image/image/totopwin.png"));
    ui->winBottom->setPictures(QStringLiteral(":/image/image/tobottomwin.png"));
    ui->winClose->setPictures(QStringLiteral(":/image/image/closewin.png"));

    connect(&singleClickTimer, &QTimer::timeout, this, &WorkWinFrame::handleSingleClick);

    ui->CBDModules->hide();
    drawnParts = {ui->widget, ui->winTitle, ui->windowIndex, ui->winControl, ui->winReturn, ui->winMaximum,
                  ui->winTop, ui->winBottom, ui->winClose};
    if (!liveView)
        drawnParts << ui->WinModules << ui->InputName << ui->widget_3 << ui->winLocation << ui->winSize;
    for (QWidget *part : qAsConst(drawnParts))
        part->installEventFilter(this);
    updatePartsDrawing();
    setWindowInfoInit();
    winWallIndex = 0;

    connect(&rightMenuDelayTimer, &QTimer::timeout, this, &WorkWinFrame::slotRightMenuDelayShow);
    rightMenuEnabled = true;
    isGroup = false;
}

WorkWinFrame::~WorkWinFrame()
{
    delete ui;
}

QString WorkWinFrame::where(const char *method) const
{
    return QStringLiteral("%1::%2").arg(QLatin1String(metaObject()->className()), QLatin1String(method));
}

QString WorkWinFrame::trClass(const char *text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

WorkArea *WorkWinFrame::canvas() const
{
    return qobject_cast<WorkArea *>(parentWidget());
}

QRect WorkWinFrame::canvasWallRect() const
{
    WorkArea *c = canvas();
    return c ? c->getWorkAreaRect() : QRect();
}

QSize WorkWinFrame::canvasWallSize() const
{
    WorkArea *c = canvas();
    return c ? c->wallSize() : QSize(workInfo.wallWidth, workInfo.wallHeight);
}

bool WorkWinFrame::hasRight(bool WallPermission::*right) const
{
    return WallRights::has(winWallIndex, right);
}

WallDoor::Made WorkWinFrame::madeHere() const
{
    // The wall the window was loaded for, named as its canvas showed it.
    const bool named = workInfo.workIndex == winWallIndex;
    return WallDoor::Made(winWallIndex, named ? WallNames::shown(workInfo.name, winWallIndex) : QString());
}

bool WorkWinFrame::stillFor(const Opened &o, const char *method) const
{
    const QByteArray at = where(method).toLatin1();
    const bool named = workInfo.workIndex == o.wall;
    if (!WallDoor::admits(o.wall, at.constData(), named ? WallNames::shown(workInfo.name, o.wall) : QString()))
        return false;
    if (holds(o))
        return true;
    Refusal::tell(at.constData(), QCoreApplication::translate("WorkWinFrame", "Window %1 was closed or replaced on the "
                                                                             "canvas meanwhile: nothing was sent.")
                                      .arg(o.winId));
    return false;
}

bool WorkWinFrame::linkAllows(bool tell) const
{
    const WorkArea *c = canvas();
    return !c || c->allowsProcessorAction(tell);
}

void WorkWinFrame::setWindowInfoInit()
{
    windowInfo = WindowInfo();
}

void WorkWinFrame::workWinLoad(WindowInfo info, bool send)
{
    // A drag in progress goes on only on the window it started on, on the wall it started on. The
    // operator's placement is newer than the record given back: it stays, and the record's is
    // where a drag the link cannot carry goes back to.
    const WorkArea *shownOn = canvas();
    const int loadWall = shownOn && shownOn->getWallInfo().workIndex >= 0 ? shownOn->getWallInfo().workIndex
                                                                           : winWallIndex;
    const bool dragGoesOn = dragWinId != 0 && info.winId == dragWinId && loadWall == dragWall;
    if (dragWinId != 0 && !dragGoesOn)
        loseDrag();
    if (dragGoesOn && (dragged || moveOwed)) {
        pressWinRect = info.winRect;
        pressEnlarged = info.winFlagB;
        info.winRect = windowInfo.winRect;
        info.winFlagB = windowInfo.winFlagB;
    }
    windowInfo = info;

    if (WorkArea *c = canvas())
        workInfo = c->getWallInfo();
    if (workInfo.workIndex >= 0)
        winWallIndex = workInfo.workIndex;
    qCDebug(lcWall).noquote() << LOG_WHERE(where("workWinLoad"), __LINE__)
                       << "workInfo.workIndexxxxxxxxxxxxxxxxxx" << workInfo.workIndex;

    borderWidth = 6;
    if (workInfo.isLedWall()) {
        adjustDistance = 0;
        qCDebug(lcWall).noquote() << LOG_WHERE(where("workWinLoad"), __LINE__) << "ADJCOORDINATE:" << adjustDistance;
    } else {
        adjustDistance = 6;
    }

    // Placed and laid out while hidden, so that showing lays its form out once, at its own
    // size; the name is measured against the label after that. A window that stays shown
    // through a rebuild is laid out at once instead.
    applyGeometryFromWall();
    loading = true;
    setWorkWinLayout();
    loading = false;
    const bool wasHidden = isHidden();
    layOutNow();
    // A new name size changes what the lines and the name ask for: laid out again at once, the
    // form is painted once, in its final shape.
    if (fitInputNameFont())
        layOutNow();
    if (wasHidden)
        show();

    const QRect &r = windowInfo.winRect;
    if (send && r.left() >= 0 && r.top() >= 0 && r.right() >= 0 && r.bottom() >= 0) {
        const WallDoor::Made made = madeHere();
        Commandlayer::sendOpenWindow(windowInfo);
    }
}

void WorkWinFrame::prepareInPool()
{
    if (!isHidden())
        return;
    ensurePolished();
    showPartsForSize();
    ui->WinModules->setVisible(!windowInfo.cbdState);
    layOutNow();
}

void WorkWinFrame::applyGeometryFromWall()
{
    setThisGeometry(setWinSizeToThisGeometry(windowInfo.winRect));
}

QRect WorkWinFrame::setWinSizeToThisGeometry(QRect wall)
{
    return CanvasGeometry::wallToCanvas(wall, canvasWallRect(), canvasWallSize());
}

QRect WorkWinFrame::setThisGeometryToWinSize(QRect canvasRect)
{
    return CanvasGeometry::canvasToWall(canvasRect, canvasWallRect(), canvasWallSize());
}

void WorkWinFrame::setThisGeometry(QRect rect)
{
    const QRect a = canvasWallRect();
    if (rect.x() == a.x() && rect.width() == a.width() && rect.y() == a.y()
        && rect.height() == a.height()) {
        windowInfo.winFlagB = true;
        windowInfo.winFlagC = true;
        ui->winMaximum->setChecked(true);
    } else {
        windowInfo.winFlagC = false;
        ui->winMaximum->setChecked(false);
    }
    setGeometry(rect.x(), rect.y(), rect.width() + 1, rect.height() + 1);
}

QRect WorkWinFrame::getGeometry() const
{
    const QRect g = geometry();
    return QRect(g.x(), g.y(), g.width() - 1, g.height() - 1);
}

void WorkWinFrame::setWindowInfoState(bool active)
{
    const bool wasHidden = isHidden();
    show();
    if (active == windowInfo.infoState)
        return;
    windowInfo.infoState = active;
    // A shown window's parts, lines and name do not depend on its state: only its colour does.
    if (wasHidden) {
        setWorkWinLayout();
        return;
    }
    applyWindowColour();
    if (!hasFrame)
        showIdleLiveView(windowColour);
}

void WorkWinFrame::setWindowLock(bool lock)
{
    windowInfo.lock = lock;
    setWorkWinLayout();
}

void WorkWinFrame::setWorkWinLayout()
{
    showPartsForSize();
    setWinLocationSize();

    // A hidden form has not been laid out at this size yet; workWinLoad fits the name once the
    // form is laid out.
    if (!isHidden() && !loading)
        fitInputNameFont();

    applyWindowColour();

    ui->CBDModules->setVisible(windowInfo.cbdState);
    ui->WinModules->setVisible(!windowInfo.cbdState);

    if (!hasFrame)
        showIdleLiveView(windowColour);
}

void WorkWinFrame::showPartsForSize()
{
    const int w = width() - 1;
    const int h = height() - 1;
    const bool locked = windowInfo.lock;

    // Each part's visibility is decided first and set once: showing and hiding a part of a
    // visible window costs a relayout and a repaint, and this runs on every mouse move.
    const bool title = locked ? false : h > kTitleMinHeight; // shown for a group too, but empty
    // The location line only where the name still fits below both lines at its smallest size.
    const int smallestLine = nameFontFit().lineHeight(ui->InputName->font(), NameFontFit::kFallback);
    const int titleHeight = title ? ui->winTitle->sizeHint().height() : 0;
    const bool roomForName = h - titleHeight - (2 + 20 + 6 + 20) >= smallestLine;
    const bool location = !locked && h > kLocationMinHeight && windowInfo.winParam == -1 && roomForName;
    const bool sizeLine = !locked && h > kSizeMinHeight && windowInfo.winParam == -1;
    const bool unlocked = !locked;
    const struct
    {
        QWidget *part;
        bool shown;
    } parts[] = {
        {ui->winReturn, unlocked ? w > kReturnMinWidth : true},
        {ui->winMaximum, unlocked ? w > kMaximumMinWidth : true},
        {ui->winTop, unlocked ? w > kTopMinWidth : true},
        {ui->winBottom, unlocked ? w > kBottomMinWidth : true},
        {ui->winClose, unlocked ? w > kCloseMinWidth : true},
        {ui->windowIndex, !isGroup},
        {ui->winControl, !isGroup},
        {ui->winTitle, title},
        {ui->winLocation, location},
        {ui->winSize, sizeLine},
    };
    for (const auto &p : parts)
        if (p.part->isHidden() == p.shown)
            p.part->setVisible(p.shown);
}

void WorkWinFrame::applyWindowColour()
{
    // The form's sheet reaches every part without a background of its own (it is read as
    // "* {...}"), so changing it restyles the whole form. The plain window paints its colour
    // instead (paintEvent), under the form's own sheet, which it keeps from its construction; a
    // grouped window (its dashed border crosses the colour) and a CBD window keep the colour in
    // the sheet. Nothing is built or compared while the look stays the same.
    const int colourIndex = windowInfo.infoState ? windowInfo.inputINdex : Constants::kNeutralWindowColor;
    const bool painted = !windowInfo.cbdState && !isGroup;
    if (colourIndex == shownColourIndex && painted == colourPainted && isGroup == sheetGrouped)
        return;
    const QString name = Constants::windowColorAlpha(colourIndex);
    if (painted != colourPainted || isGroup != sheetGrouped || !painted) {
        QString sheet = painted ? QString::fromLatin1(kPlainFrameSheet)
                                : QStringLiteral("background-color:") + name + QLatin1Char(';');
        if (!painted && !isGroup)
            sheet += QStringLiteral("border:1px solid #222;");
        if (ui->widget->styleSheet() != sheet)
            ui->widget->setStyleSheet(sheet);
    }
    if (isGroup != sheetGrouped) {
        // The dashed border marks a grouped window exactly while it is grouped; a frame taken
        // from the pool again must not keep it.
        setStyleSheet(isGroup ? QString::fromLatin1(kGroupBorder) : QString());
        sheetGrouped = isGroup;
    }
    shownColourIndex = colourIndex;
    const QColor colour(name);
    if (colour != windowColour || painted != colourPainted) {
        windowColour = colour;
        colourPainted = painted;
        update();
    }
    updatePartsDrawing();
}

void WorkWinFrame::paintColour(QPainter &painter, const QRect &rect) const
{
    painter.fillRect(rect, windowColour);
}


void WorkWinFrame::layOutNow()
{
    for (QWidget *w : {static_cast<QWidget *>(this), ui->widget, ui->winTitle, ui->winControl, ui->WinModules,
                       static_cast<QWidget *>(ui->InputName), ui->widget_3}) {
        if (QLayout *l = w->layout())
            l->activate();
    }
}

int WorkWinFrame::nameLinesHeight() const
{
    // The location and size lines stand at the top of the name label: 2 pixels down, at most
    // 20 high each, 6 apart.
    int height = 0;
    int lines = 0;
    for (const QLabel *line : {ui->winLocation, ui->winSize}) {
        if (line->isHidden())
            continue;
        height += qMin(20, line->sizeHint().height());
        ++lines;
    }
    return lines == 0 ? 0 : 2 + height + 6 * (lines - 1);
}

bool WorkWinFrame::fitInputNameFont()
{
    if (Globals::getInputInfo(winWallIndex, windowInfo.inputINdex).isIpStream())
        return false;
    // While replies are applied, a name not measured yet waits for the slice's one measurement;
    // the window fits it then, before it is painted.
    if (nameFontFit().later(ui->InputName->font(), ui->InputName->text(), this, [this] { refitName(); }))
        return false;
    const int size = getInputNameFontSize();
    // Compared with the size asked for last, not with the label's font: a skin that gives the
    // labels a font size of its own keeps that font, and setting it again would restyle the
    // label and its lines and repaint them at every layout.
    const bool changed = size != nameSizeAsked;
    if (changed) {
        QFont font = ui->InputName->font();
        font.setPointSize(size);
        ui->InputName->setFont(font);
        nameSizeAsked = size;
    }
    // Centred while the name clears the lines above it; below them in a low window.
    const int free = ui->InputName->height() - nameFontFit().lineHeight(ui->InputName->font(), size);
    const Qt::Alignment alignment = free / 2 >= nameLinesHeight() ? Qt::Alignment(Qt::AlignCenter)
                                                                   : Qt::AlignHCenter | Qt::AlignBottom;
    if (ui->InputName->alignment() != alignment)
        ui->InputName->setAlignment(alignment);
    return changed;
}

void WorkWinFrame::setWinLocationSize()
{
    ui->windowIndex->setText(QStringLiteral(" No.") + QString::number(windowInfo.winId));

    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    QString name;
    const int sub = windowInfo.subChannel;
    if (sub == -1 || sub == 0)
        name = input.name;
    else if (sub >= 1 && sub <= InputInfo::SubWindowCount)
        name = input.subWinNames[size_t(sub - 1)];
    if (!input.isIpStream())
        ui->InputName->setText(name);

    setLiveViewInputKind(input.isDpHdmi());

    const QRect &r = windowInfo.winRect;
    ui->winLocation->setText(trClass(" Location:") + QStringLiteral("[%1,%2]").arg(r.x()).arg(r.y()));
    ui->winSize->setText(trClass(" Size:") + QStringLiteral("[%1,%2]").arg(r.width()).arg(r.height()));
}

void WorkWinFrame::setWinInputName(QString name)
{
    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    if (input.isIpStream())
        return;
    ui->InputName->setText(name);
    refitName();
}

void WorkWinFrame::showInputName()
{
    setWinLocationSize();
    refitName();
}

void WorkWinFrame::refitName()
{
    // A hidden form is fitted when it is laid out (workWinLoad).
    if (!isHidden() && fitInputNameFont())
        layOutNow();
}

int WorkWinFrame::getInputNameFontSize()
{
    return nameFontFit().fittedSize(ui->InputName->font(), ui->InputName->text(), width() - 20,
                                    ui->InputName->height() - nameLinesHeight());
}

void WorkWinFrame::resizeEvent(QResizeEvent *)
{
    setWinSplitMode();
}
