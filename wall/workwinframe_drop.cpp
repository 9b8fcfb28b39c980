/*
 * Takes what is dragged onto a canvas window and turns it into processor commands. dragEnterEvent
 * picks out the three drag formats by MIME type alone; dropEvent then checks rights, link and wall
 * before it touches the window. After that a window in switcher state sends a trigger, and
 * otherwise the format decides: an input replaces the window's source, a preview sends the
 * window's record again, and a camera fills one stream cell of the IP input already shown. In each
 * case local state is updated before the command goes out.
 */
#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "wall/fillgeometry.h"
#include "wall/wallrights.h"
#include "widgets/boundinput.h"
#include "widgets/dragformats.h"
#include "widgets/dropwall.h"
#include "widgets/refusal.h"
#include "widgets/yzk_msgbox.h"

#include "ui_workwin.h"
#include "wall/logcategory.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QtDebug>

namespace {

constexpr int kGridOffChannel = -2;

// The macro only marks the literals for lupdate, here under two contexts; it translates nothing at
// run time. The message box in dropEvent looks the same texts up through trClass.
[[maybe_unused]] const char *const kDropTexts[] = {
    QT_TRANSLATE_NOOP("WorkWin", "Warning:"),
    QT_TRANSLATE_NOOP("WorkWin", "Invalid input source!"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Warning:"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Invalid input source!"),
};

// A camera address goes to the processor unchanged, so it must be a plain RTSP address.
bool isCameraAddress(const QString &address)
{
    return address.startsWith(QLatin1String("rtsp://")) && CommandText::isPlainText(address);
}

} // namespace

// Looks only at the format, not at rights or content, which wait for the drop. A new drag format
// needs a branch here and in dropEvent.
void WorkWinFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (windowInfo.cbdState)
        return;
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(QLatin1String(DragFormat::kInput)) || data->hasFormat(QLatin1String(DragFormat::kPreview))
        || data->hasFormat(QLatin1String(DragFormat::kCamera)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WorkWinFrame::dropEvent(QDropEvent *event)
{
    // The drop is taken here even when it is refused, so nothing under the window acts on it.
    event->acceptProposedAction();
    if (!hasRight(&WallPermission::SwitchSource)) {
        WallRights::showRefusal(metaObject()->className());
        return;
    }
    // The window belongs to the canvas's wall; the processor may be on another by now.
    if (windowInfo.cbdState || !linkAllows() || !stillFor(opened(), "dropEvent"))
        return;
    const int wall = winWallIndex;
    const QMimeData *data = event->mimeData();
    const QString text = data->text();
    if (data->hasFormat(QLatin1String(DragFormat::kInput)) && !DropWall::allows(data, wall))
        return;

    if (windowInfo.switcherState) {
        switcherInput = text.split(QLatin1Char('_')).value(0).toInt();
        const WallDoor::Made made = madeHere();
        Commandlayer::sendSwitcherTrigger(windowInfo.winId, switcherInput);
        return;
    }

    if (data->hasFormat(QLatin1String(DragFormat::kInput))) {
        const QStringList fields = text.split(QLatin1Char('_'));
        const int inputIndex = fields.value(0).toInt();
        // Tested before windowInfo changes, so a refused drop leaves the old source in place. With
        // 8 inputs, 7 passes and 8 is refused; text that is not a number reads as 0 and so means
        // the first input.
        if (inputIndex < 0 || inputIndex >= Globals::getInputInfoLenght(wall)) {
            Refusal::inputAbsent(inputIndex, wall, qPrintable(where("dropEvent")));
            return;
        }
        windowInfo.inputINdex = inputIndex;
        windowInfo.subChannel = fields.value(1).toInt();
        const InputInfo input = Globals::getInputInfo(wall, windowInfo.inputINdex);
        // The new input index must already be set, because the grid is drawn from it. For an IP
        // stream, "5_2" draws the grid, while "5_-2" makes this call do nothing.
        setWinCarveMode(input.isIpStream() && windowInfo.subChannel != kGridOffChannel);
        setWorkWinLayout();
        const WallDoor::Made made = madeHere();
        Commandlayer::sendMoveWindow(windowInfo);
        return;
    }

    if (data->hasFormat(QLatin1String(DragFormat::kPreview))) {
        setWorkWinLayout();
        const WallDoor::Made made = madeHere();
        Commandlayer::sendMoveWindow(windowInfo);
        if (workInfo.autoSaveMode)
            emit saveModel(workInfo.autoSaveIndex);
        return;
    }

    if (data->hasFormat(QLatin1String(DragFormat::kCamera))) {
        const InputInfo input = Globals::getInputInfo(wall, windowInfo.inputINdex);
        if (!input.isIpStream()) {
            YZK_MsgBox box;
            box.setMsgBoxInfo(trClass("Warning:"), trClass("Invalid input source!"), QMessageBox::Yes,
                              QMessageBox::Yes);
            box.exec();
            return;
        }
        // The name comes before the backtick and the address after it. Without a backtick the
        // address is empty and is refused below.
        const QStringList fields = text.split(QLatin1Char('`'));
        const QString name = fields.value(0);
        const QString address = fields.value(1);
        if (!isCameraAddress(address)) {
            // A camera address can carry a user name and password, so only the redacted form is
            // logged.
            qCWarning(lcWall).noquote() << LOG_WHERE(where("dropEvent")) << "camera address refused:" << CommandText::redactCredentials(address);
            Refusal::tell(qPrintable(where("dropEvent")),
                          QCoreApplication::translate("Refusal", "The camera's address is not a plain RTSP address "
                                                                 "(rtsp://...): nothing was sent."));
            return;
        }
        // Into the wall's own decoder assignments, which are the ones held while it is current.
        if (!BoundInput(wall, windowInfo.inputINdex).mayWriteDecoders(qPrintable(where("dropEvent"))))
            return;
        const int sub = FillGeometry::ipStreamCellAt(size(), event->pos(), input.ipsSplitModel);
        // The slot is read, changed and written back so that its other fields survive, such as
        // streamParamA and streamParamB, which setIPStreamNoFull reads to undo an enlargement.
        IPCStreamInfo slot = Globals::getIPCStreamInfo(windowInfo.inputINdex, sub);
        slot.streamName = name;
        slot.url = address;
        Globals::setIPCStreamInfo(windowInfo.inputINdex, sub, slot);
        const WallDoor::Made made = madeHere();
        Commandlayer::sendInputUrl(input.boardID, sub, address);
        update();
        emit sgnWorkAreaUpdate(windowInfo.inputINdex);
        return;
    }
    // Reached only by a format none of the branches knows; it takes back the acceptance made at
    // the top.
    event->ignore();
}
