// IP-stream views of a canvas window (the grid picture, the sub-channel under a point, the
// full-window swap of stream slots), its preview switch and the LED frame of its rectangle.

#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "matrix/cfgmonitorcontext.h"
#include "model/globals.h"
#include "widgets/boundinput.h"
#include "wall/carvegrid.h"
#include "wall/fillgeometry.h"
#include "wall/ledframe.h"

#include "ui_workwin.h"
#include "wall/logcategory.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtDebug>

namespace {

constexpr int kNotEnlarged = -1;

const QColor kGridColour(173, 131, 118);
const QColor kCaptionColour(10, 10, 10);
const QColor kLabelRimColour(60, 60, 60);

// Every label is placed by the width of this one sample, whatever its own text, so the labels
// of a grid line up.
const char kSampleText[] = "ipc閫氶亾1";

// What a cell shows for its slot: the camera's name; an empty or cleared slot shows nothing.
QString slotLabel(const IPCStreamInfo &slot)
{
    return slot.url.contains(QLatin1String("://")) ? slot.streamName : QString();
}

} // namespace

void WorkWinFrame::drawWinCarveByInMode(int mode)
{
    const QSize area = size();
    if (area.isEmpty())
        return;
    const int input = windowInfo.inputINdex;
    const QFont font;
    const QFontMetrics metrics(font);
    const int sampleWidth = metrics.horizontalAdvance(QString::fromUtf8(kSampleText));
    const int fontHeight = metrics.height();

    QPicture picture;
    QPainter painter(&picture);
    painter.setPen(QPen(kGridColour, 1, Qt::DashLine));
    const CarveGrid::Lines lines = CarveGrid::lines(area, mode);
    for (int x : lines.xs)
        painter.drawLine(x, 0, x, area.height());
    for (int y : lines.ys)
        painter.drawLine(0, y, area.width(), y);

    painter.setFont(font);
    for (int cell = 0; cell < CarveGrid::cellCount(mode); ++cell) {
        const QPoint at = CarveGrid::labelPosition(area, mode, cell, sampleWidth, fontHeight);
        const QString label = slotLabel(Globals::getIPCStreamInfo(input, cell));
        // A dark rim keeps the white names readable on the light window colour as well as
        // over live pictures.
        painter.setPen(QPen(kLabelRimColour, 1));
        for (const QPoint &d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            painter.drawText(at + d, label);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawText(at, label);
    }

    QImage caption(area, QImage::Format_ARGB32_Premultiplied);
    caption.fill(Qt::transparent);
    {
        QPainter captionPainter(&caption);
        captionPainter.setRenderHint(QPainter::Antialiasing);
        captionPainter.setFont(font);
        captionPainter.setPen(kCaptionColour);
        captionPainter.drawText(CarveGrid::captionPosition(area, sampleWidth),
                                Globals::getInputInfo(winWallIndex, input).name);
    }
    painter.drawImage(QRect(QPoint(0, 0), area), caption);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), area));
    ui->InputName->setPicture(picture);
}

void WorkWinFrame::setWinCarveMode(bool isCarve)
{
    if (!isCarve)
        return;
    drawWinCarveByInMode(Globals::getInputInfo(winWallIndex, windowInfo.inputINdex).ipsSplitModel);
}

void WorkWinFrame::setWinSplitMode()
{
    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    if (input.isIpStream())
        drawWinCarveByInMode(input.ipsSplitModel);
}

int WorkWinFrame::getIPStreamPressSub(QPoint mouseDLocation, int ipcMode)
{
    return FillGeometry::ipStreamCellAt(size(), mouseDLocation, ipcMode);
}

void WorkWinFrame::setIPStreamFullWin()
{
    rightMenuDelayTimer.start(kMenuHoldOffMs);
    rightMenuEnabled = false;

    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    const int cell = CarveGrid::cellUnderPress(size(), rightPressPos, input.ipsSplitModel);
    if (cell < 0) {
        qCDebug(lcWall).noquote() << LOG_WHERE(where("setIPStreamFullWin"), __LINE__) << "no cell under" << rightPressPos
                           << "in split model" << input.ipsSplitModel;
        return;
    }
    setSubChFullWin(input, cell);
}

namespace {

// The swap keeps its state in the input's own decoder record; without one the store answers
// with another input's slots (or empty ones), and swapping those would send foreign streams here.
bool hasOwnDecoderRecord(int input, int slot, const QString &where)
{
    const StreamDecInfo record = Globals::getStreamDecInfo(input);
    if (Globals::getStreamDecInfoCount() > 0 && record.inputIndex == input && slot >= 0
        && slot < record.streams.size())
        return true;
    qCWarning(lcWall).noquote() << LOG_WHERE(where) << "input" << input << "has no decoder record with slot" << slot
                         << "; nothing swapped";
    return false;
}

} // namespace

void WorkWinFrame::setSubChFullWin(InputInfo input, int subCh)
{
    const int n = windowInfo.inputINdex;
    if (!BoundInput(winWallIndex, n).mayWriteDecoders(qPrintable(where("setSubChFullWin")))
        || !hasOwnDecoderRecord(n, subCh, where("setSubChFullWin")))
        return;
    const IPCStreamInfo selected = Globals::getIPCStreamInfo(n, subCh);
    const IPCStreamInfo first = Globals::getIPCStreamInfo(n, 0);
    Globals::setIPCStreamInfo(n, subCh, first);

    IPCStreamInfo enlarged = selected;
    enlarged.streamParamA = subCh;
    enlarged.streamParamB = input.ipsSplitModel;
    Globals::setIPCStreamInfo(n, 0, enlarged);

    Globals::setInputSplitModel(winWallIndex, n, 0);

    drawWinCarveByInMode(0);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendInputUrl(input.boardID, 0, selected.url);
    Commandlayer::sendInputShowMode(n, 0);
}

void WorkWinFrame::setIPStreamNoFull()
{
    const int n = windowInfo.inputINdex;
    if (!BoundInput(winWallIndex, n).mayWriteDecoders(qPrintable(where("setIPStreamNoFull"))))
        return;
    const IPCStreamInfo enlarged = Globals::getIPCStreamInfo(n, 0);
    if (enlarged.streamParamA == kNotEnlarged)
        return;
    const int from = enlarged.streamParamA;
    const int split = enlarged.streamParamB;
    if (!hasOwnDecoderRecord(n, from, where("setIPStreamNoFull")))
        return;
    rightMenuDelayTimer.start(kMenuHoldOffMs);
    rightMenuEnabled = false;

    const IPCStreamInfo held = Globals::getIPCStreamInfo(n, from);
    Globals::setIPCStreamInfo(n, 0, held);
    IPCStreamInfo back = enlarged;
    back.streamParamA = kNotEnlarged;
    back.streamParamB = split;
    Globals::setIPCStreamInfo(n, from, back);

    Globals::setInputSplitModel(winWallIndex, n, split);

    drawWinCarveByInMode(split);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendInputUrl(Globals::getInputInfo(winWallIndex, n).boardID, 0, held.url);
    Commandlayer::sendInputShowMode(n, split);
}

void WorkWinFrame::setPreViewSwitch(bool state)
{
    // Kept with the window's record for the scenes; the processor is not told.
    windowInfo.preview = state;
    setWorkWinLayout();
}

void WorkWinFrame::setLEDwinSize()
{
    auto *dialog = new CFGMonitorContext;
    // The dialog runs the event loop: its sizes go to the window it was opened for or nowhere.
    const Opened at = opened();
    connect(dialog, &CFGMonitorContext::setMonitorContext, this, [this, at](int left, int top, int right, int bottom) {
        if (stillFor(at, "setLEDContext"))
            setLEDContext(left, top, right, bottom);
    });
    dialog->setStyleSheet(Globals::getStyleSheet());
    const QRect &r = windowInfo.winRect;
    dialog->setContextInit(r.left(), r.top(), r.right(), r.bottom());
    dialog->setModal(true);
    dialog->exec();
    dialog->deleteLater();
}

void WorkWinFrame::setLEDContext(int left, int top, int right, int bottom)
{
    const InputInfo input = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendExtenedBoardCmd(0, 0, LedFrame::text(left, top, right, bottom, input.machineID, input.boardID));
}

void WorkWinFrame::getOneFrameMag(QImage, int) {}
