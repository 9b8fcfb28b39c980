// The painting of a canvas window. A plain window (neither grouped nor a CBD window) draws the
// parts of its form itself, in one painting of the window, as the form's style sheets draw
// them; the parts keep their places, texts, fonts and mouse handling, only their own painting
// is left out. The canvas repaints most windows at every beat of a busy processor, and each
// part painting itself costs a painter, a paint event and the sheets' rules of its own.
#include "wall/workwinframe.h"

#include "model/globals.h"
#include "widgets/button.h"

#include "ui_workwin.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

bool WorkWinFrame::drawsOwnParts = true;

namespace {

// The form's sheets (forms/workwin.ui, with the frame's as applyWindowColour sets it): the
// frame's border, which the name area takes as well (the labels draw none); the title bar's
// colour and its bottom line.
const QColor kFrameLine(0x22, 0x22, 0x22);
const QColor kTitleColour(120, 130, 220);
const QColor kTitleLine(0x55, 0x55, 0x55);

// A one-pixel border along the inside of `r`, as a sheet's solid border draws it.
void outline(QPainter &painter, const QRect &r, const QColor &colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

// Whether `label` shows plain text the way the window can draw it: rich text, a picture (the
// stream grid) and mnemonics stay with the label.
bool plainText(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->buddy() || label->textFormat() == Qt::RichText)
        return false;
    if (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))
        return false;
    return label->textInteractionFlags() == Qt::LinksAccessibleByMouse
           || label->textInteractionFlags() == Qt::NoTextInteraction;
}

// The rectangle a plain-text label lays its text out in, in its own coordinates.
QRect textRect(const QLabel *label, Qt::LayoutDirection direction)
{
    const int margin = label->margin();
    QRect r = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int align = QStyle::visualAlignment(direction, label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

} // namespace

QRect WorkWinFrame::partRect(const QWidget *part) const
{
    return QRect(part->mapTo(this, QPoint(0, 0)), part->size());
}

bool WorkWinFrame::partDrawnHere(const QObject *part) const
{
    if (!partsDrawnHere || std::find(drawnParts.cbegin(), drawnParts.cend(), part) == drawnParts.cend())
        return false;
    // A part paints after what holds it: under a label that paints itself (the stream grid),
    // its lines paint themselves as well.
    for (auto *p = qobject_cast<const QWidget *>(part); p && p != this; p = p->parentWidget()) {
        const auto *label = qobject_cast<const QLabel *>(p);
        if (label && !plainText(label))
            return false;
    }
    return true;
}

void WorkWinFrame::updatePartsDrawing()
{
    const bool here = drawsOwnParts && colourPainted;
    if (here == partsDrawnHere)
        return;
    partsDrawnHere = here;
    // The parts' backgrounds and borders are the window's to draw while it draws them.
    for (QWidget *part : qAsConst(drawnParts))
        part->setAttribute(Qt::WA_NoSystemBackground, here);
    update();
}

void WorkWinFrame::beginPart(QPainter &painter, const QWidget *part) const
{
    // As a painter of the part would begin: its origin at the part's corner, clipped to where
    // the part shows, the part's font and text colour.
    painter.save();
    const QRect at = partRect(part);
    QRect shown = at;
    for (const QWidget *w = part->parentWidget(); w && w != this; w = w->parentWidget())
        shown &= partRect(w);
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.translate(at.topLeft());
    const QPalette &palette = part->palette();
    painter.setPen(QPen(palette.brush(part->foregroundRole()), 1));
    painter.setBackground(palette.brush(part->backgroundRole()));
    painter.setFont(part->font());
}

void WorkWinFrame::paintLabelText(QPainter &painter, QLabel *label) const
{
    if (!label->isVisibleTo(this) || !partDrawnHere(label))
        return;
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, label->alignment()))
                      | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    beginPart(painter, label);
    label->style()->drawItemText(&painter, textRect(label, direction), flags, label->palette(), label->isEnabled(),
                                 text, label->foregroundRole());
    painter.restore();
}

void WorkWinFrame::paintParts(QPainter &painter)
{
    outline(painter, partRect(ui->widget), kFrameLine);

    if (ui->winTitle->isVisibleTo(this)) {
        const QRect title = partRect(ui->winTitle);
        painter.fillRect(title, kTitleColour);
        painter.fillRect(QRect(title.left(), title.bottom(), title.width(), 1), kTitleLine);
        paintLabelText(painter, ui->windowIndex);
        for (BUTTON *b : {ui->winReturn, ui->winMaximum, ui->winTop, ui->winBottom, ui->winClose}) {
            if (!b->isVisibleTo(this))
                continue;
            beginPart(painter, b);
            b->paintOn(painter);
            painter.restore();
        }
    }

    if (hasLiveView() || !ui->WinModules->isVisibleTo(this))
        return;
    outline(painter, partRect(ui->WinModules), kFrameLine);
    paintLabelText(painter, ui->InputName);
    paintLabelText(painter, ui->winLocation);
    paintLabelText(painter, ui->winSize);
}

void WorkWinFrame::paintEvent(QPaintEvent *)
{
    if (colourPainted) {
        // The frame in the window's colour, and the name area once more over it (both take
        // the colour from the form's sheet). A live view paints its own area.
        QPainter painter(this);
        const QRect frame = ui->widget->geometry();
        paintColour(painter, frame);
        if (!hasLiveView() && !ui->WinModules->isHidden())
            paintColour(painter, ui->WinModules->geometry().translated(frame.topLeft()));
        if (partsDrawnHere)
            paintParts(painter);
    }
    // The split model changes in the store (scene recall, the input menu, another window's
    // swap); the grid follows at the next painting.
    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    if (input.isIpStream() && input.ipsSplitModel != drawnSplitModel) {
        drawnSplitModel = input.ipsSplitModel;
        drawWinCarveByInMode(drawnSplitModel);
    }
}
