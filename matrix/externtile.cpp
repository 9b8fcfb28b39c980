/*
 * Gives a tile its two fitted name labels, its menu and the mouse handling that opens it. A press
 * starts a single-shot timer that a move or release stops; if it runs out, the menu opens, as it
 * does on a context menu event. The derived class supplies the menu through makeMenu, usually from
 * baseMenu, and its slots learn the chosen entry from senderSource or senderResolution. setLabels
 * must come before showRecord, place, refitLabels, setOutputText and rename, which use the labels
 * unchecked.
 */
#include "matrix/externtile.h"

#include "matrix/externframes.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "matrix/modifyname.h"
#include "model/logwhere.h"
#include "model/wallnames.h"
#include "widgets/dragenter.h"
#include "widgets/dragformats.h"
#include "widgets/linkrefusal.h"
#include "widgets/namefontfit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtDebug>

ExternTile::ExternTile(int outputMargin, QWidget *parent)
    : QWidget(parent), nameMargin(outputMargin), hold(new QTimer(this))
{
    setMouseTracking(true);
    setAcceptDrops(true);
    hold->setSingleShot(true);
    connect(hold, &QTimer::timeout, this, &ExternTile::showRightMenu);
}

void ExternTile::setLabels(QLabel *output, QLabel *input)
{
    outputLabel = output;
    inputLabel = input;
}

// Only the texts change here; the fonts keep their size until place or refitLabels is called.
void ExternTile::showRecord(const ExternInfo &record, const QString &inputName)
{
    info = record;
    // A default name in the language shown, whichever language made it.
    outputLabel->setText(WallNames::outputShown(info.name));
    inputLabel->setText(inputName);
}

void ExternTile::place(QRect cell)
{
    setGeometry(cell);
    fitLabels(outputLabel, nameMargin, inputLabel, cell.size());
}

void ExternTile::refitLabels()
{
    fitLabels(outputLabel, nameMargin, inputLabel, size());
}

void ExternTile::setOutputText(const QString &name)
{
    outputLabel->setText(WallNames::outputShown(name));
}

bool ExternTile::rename()
{
    QString name;
    if (!Modifyname::ask(outputLabel->text(), &name))
        return false;
    outputLabel->setText(name);
    // The record must hold the new name before writeBack, which stores the record and does not
    // look at the label.
    info.name = name;
    writeBack();
    return true;
}

QString ExternTile::outputName() const
{
    return outputLabel ? outputLabel->text() : QString();
}

QString ExternTile::inputName() const
{
    return inputLabel ? inputLabel->text() : QString();
}

void ExternTile::fitFont(QLabel *label, int width, int height)
{
    // Measured in the fitter's own thread: the sizes tried would otherwise load fonts into the
    // GUI thread's font cache and keep its trimming timer running long after the tiles settle.
    static NameFontFit fit;
    QFont font = label->font();
    const int chosen = fit.fittedSize(font, label->text(), width, height);
    font.setPointSize(chosen);
    label->setFont(font);
    // The program's skin sets label fonts by style sheet; the label's own rule wins over it.
    const char *base = "tileBaseStyle";
    // The label's original style is remembered once. Later fits append their size to that text, so
    // font-size rules do not pile up with each resize.
    if (!label->property(base).isValid())
        label->setProperty(base, label->styleSheet());
    label->setStyleSheet(label->property(base).toString() + QStringLiteral("\nfont-size:%1pt;").arg(chosen));
}

void ExternTile::fitLabels(QLabel *output, int outputMargin, QLabel *input, QSize tile)
{
    // The tile's frame has margins of 3 pixels; the output name's line is at most its maximum.
    const int outputHeight = output->maximumHeight();
    // A tile of 200 x 100 with an output line of at most 20 and a margin of 30 leaves 180 x 74 for
    // the input name and 170 x 21 for the output name.
    fitFont(input, tile.width() - 20, tile.height() - 6 - outputHeight);
    fitFont(output, tile.width() - outputMargin, outputHeight + 1);
}

const QStringList &ExternTile::resolutionNames()
{
    // The position in this list is the resolution index, in the record as in the action names, so
    // reordering it changes what stored indexes mean.
    static const QStringList names = {"1920x1080", "1280x720",  "1024x768",  "1280x1024",
                                      "1366x768",  "1400x1050", "1600x1200", "1920x1200"};
    return names;
}

void ExternTile::runMenu(const char *where)
{
    QMenu *menu = makeMenu();
    if (menu) {
        qDebug() << LOG_WHERE(where) << "SourceType:" << info.sourceType;
        // exec blocks until the menu closes, and the chosen action's slot runs before it returns,
        // so the menu can be deleted right after.
        menu->exec(QCursor::pos());
        delete menu;
    }
}

void ExternTile::showRightMenu()
{
    runMenu("ExternTile::showRightMenu");
    hold->stop();
}

void ExternTile::contextMenuEvent(QContextMenuEvent *)
{
    runMenu("ExternTile::contextMenuEvent");
}

void ExternTile::dragEnterEvent(QDragEnterEvent *event)
{
    DragFormat::acceptEnter(event, this, {DragFormat::kInput});
}

void ExternTile::mousePressEvent(QMouseEvent *)
{
    // Starting a running timer begins the delay afresh, so a second press does not inherit the
    // time of the first.
    hold->start(holdMs);
}

void ExternTile::mouseMoveEvent(QMouseEvent *)
{
    hold->stop();
}

void ExternTile::mouseReleaseEvent(QMouseEvent *)
{
    hold->stop();
}

QStringList ExternTile::dropFields(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data->hasFormat(QLatin1String(DragFormat::kInput)))
        return {};
    // The format is the drag's tag; its text is the payload.
    return data->text().split(QLatin1Char('_'));
}

QMenu *ExternTile::baseMenu(bool source, bool resolution, const char *sourceSlot, const char *resolutionSlot)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayIconMenu"));
    QAction *rename = menu->addAction(tr("ModifyName"));
    rename->setObjectName(QStringLiteral("ModifyName"));
    // The slots are connected by name at run time. The derived class must declare modifyname() and
    // the slots passed in as Qt slots; a wrong name still compiles and only logs a warning when
    // the menu is built.
    connect(rename, SIGNAL(triggered()), this, SLOT(modifyname()));
    if (source) {
        QMenu *sub = menu->addMenu(tr("Source Type"));
        sub->setObjectName(QStringLiteral("SourceMenu"));
        // Names and codes are paired by position, so this list must keep the order and length of
        // ExternFrames::sourceCodes().
        const QStringList names = {tr("HDMI"), tr("VGA"), tr("AV"), tr("Ypbpr"), tr("S-Video")};
        const QList<int> &codes = ExternFrames::sourceCodes();
        // A source type outside the codes shows as 5: type 2 checks AV, while type 7 checks HDMI.
        const int current = codes.contains(info.sourceType) && info.sourceType != 5 ? info.sourceType : 5;
        for (int i = 0; i < names.size(); ++i) {
            QAction *a = sub->addAction(names.at(i));
            a->setData(codes.at(i));
            a->setCheckable(true);
            a->setChecked(codes.at(i) == current);
            connect(a, SIGNAL(triggered()), this, sourceSlot);
        }
    }
    if (resolution) {
        QMenu *sub = menu->addMenu(tr("Resolution"));
        sub->setObjectName(QStringLiteral("PixelMenu"));
        // An index outside 1 to 7 falls back to the first entry, so one entry is checked whatever
        // the record holds.
        const int current = info.resolutionIndex >= 1 && info.resolutionIndex <= 7 ? info.resolutionIndex : 0;
        for (int i = 0; i < resolutionNames().size(); ++i) {
            QAction *a = sub->addAction(resolutionNames().at(i));
            a->setObjectName(QStringLiteral("Resolution_%1").arg(i));
            a->setCheckable(true);
            a->setChecked(i == current);
            connect(a, SIGNAL(triggered()), this, resolutionSlot);
        }
    }
    return menu;
}

int ExternTile::senderResolution() const
{
    // sender() is set only while a slot runs for a signal, so a direct call gives -1.
    // "Resolution_3" gives 3; "Resolution_8" is past the eight entries and gives -1.
    const QObject *s = sender();
    if (!s)
        return -1;
    const QStringList parts = s->objectName().split(QLatin1Char('_'));
    bool ok = false;
    const int n = parts.size() > 1 ? parts.at(1).toInt(&ok) : -1;
    return ok && n >= 0 && n < resolutionNames().size() ? n : -1;
}

int ExternTile::senderSource() const
{
    const auto *a = qobject_cast<const QAction *>(sender());
    // Only the source actions get data in baseMenu, so a slot run by another of its actions gets
    // -1 and not code 0.
    return a && a->data().isValid() ? a->data().toInt() : -1;
}

bool ExternTile::processorReachable(const char *where)
{
    if (!LinkReach::linkDown())
        return true;
    qWarning() << LOG_WHERE(where) << "no link to the processor, nothing switched";
    // The canvas's own box for the same refusal.
    LinkRefusal::show();
    return false;
}
