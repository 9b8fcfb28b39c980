/*
 * Sends the walls held in Globals to the processor one after another, then the preview boards. The
 * pauses turn an event loop, so other code can run, change the store or delete this object in the
 * middle of run(). For that reason `running` turns away a second start, a QPointer notices a
 * deletion, and the link is judged again before more is sent. keepUnsentValues() belongs before
 * run(), once the import is in the store: it puts back the values the upload leaves out.
 */
#include "app/backupupload.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "overlay/pictureupload.h"
#include "widgets/logcategory.h"
#include "widgets/refusal.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <iterator>

BackupUpload::BackupUpload(QObject *parent)
    : QObject(parent), pause(&BackupUpload::eventLoopPause)
{
}

void BackupUpload::setPause(Pause p)
{
    // An empty function brings the built-in pause back, so run() can call `pause` without testing
    // it.
    pause = p ? std::move(p) : Pause(&BackupUpload::eventLoopPause);
}

void BackupUpload::setClearCanvas(std::function<void()> clear)
{
    clearCanvas = std::move(clear);
}

void BackupUpload::setRestoreCanvas(std::function<void()> restore)
{
    restoreCanvas = std::move(restore);
}

void BackupUpload::setResolutionRow(int row)
{
    resolutionRow = row;
}

// Card type 2 counts every show mode below 3 as 1, including 0; other cards give 1 for modes 1 and
// 2 alone. Show mode 0 is thus 1 on card type 2 and 2 on card type 1.
int BackupUpload::previewMode(int cardType, int showMode)
{
    if (cardType == 2)
        return showMode < 3 ? 1 : 2;
    return (showMode == 1 || showMode == 2) ? 1 : 2;
}

void BackupUpload::eventLoopPause(int ms)
{
    QEventLoop loop;
    // The loop is also the timer's context: when the link ends the pause early, the pending shot
    // goes with the loop. The caller cannot tell which of the two ended it, so run() asks for the
    // link afterwards.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // Nothing more can be sent once the link is down: the upload ends there.
    QObject::connect(LinkReach::watch(), &LinkReach::Watch::wentDown, &loop, &QEventLoop::quit);
    loop.exec();
}

bool BackupUpload::stopsOnTheLink(int wall)
{
    if (!LinkReach::linkDown())
        return false;
    qCWarning(lcApp) << LOG_WHERE("BackupUpload::run") << "the link went down: walls from" << wall << "on not sent";
    // Cleared before the signal, so that a slot of finished() can already start another upload.
    // From the signal on no member is touched.
    running = false;
    // The waiting box closes first: the box that says why stands alone.
    emit finished();
    Refusal::tell("BackupUpload::run", tr("The backup was not sent whole: the link went down while it was sent to the "
                                          "processor. Import it again once the link is back."));
    return true;
}

// Returns when the upload has ended, not at once: with the default pauses every wall sent takes at
// least 2000 + 4000 ms, so three walls take about 18 seconds.
void BackupUpload::run()
{
    // The pauses run events, and a second import could be started from them.
    if (running) {
        Refusal::tell("BackupUpload::run",
                      tr("A backup is already being sent to the processor: this one was not started."));
        return;
    }
    running = true;
    // Cleared after the test above, so a refused second start leaves the running upload's list
    // alone.
    skipped.clear();
    QPointer<BackupUpload> self(this);
    if (stopsOnTheLink(0))
        return;
    // The canvas's clear closes the windows of the wall it shows on the processor: only for a
    // wall that is sent.
    const bool cleared = clearCanvas && Globals::isWallRead(Globals::currSWallIndex);
    // The answer is kept in `cleared`, because the current wall can change during the pauses and
    // the restore below has to match this clear.
    if (cleared)
        clearCanvas();
    for (int wall = 0; wall < Globals::spliceNumber; ++wall) {
        // Later indexes would be missing too, so the loop ends here instead of skipping one wall;
        // the preview boards are still sent.
        if (wall >= Globals::workinfo.size()) {
            qCWarning(lcApp) << LOG_WHERE("BackupUpload::run") << "wall" << wall << "missing from the wall list";
            break;
        }
        if (!Globals::isWallRead(wall)) {
            qCWarning(lcApp) << LOG_WHERE("BackupUpload::run") << "wall" << wall
                       << "was never read from a processor: not sent";
            skipped << WallNames::shown(Globals::getWallInfo(wall).name, wall);
            continue;
        }
        if (stopsOnTheLink(wall))
            return;
        Commandlayer::setInputNum(1, wall, Globals::getInputInfoLenght(wall));
        Commandlayer::sendInputProperty(wall);
        pause(kInputPauseMs);
        // `self` is tested first: once the object is gone, stopsOnTheLink() must not be called on
        // it.
        if (!self || stopsOnTheLink(wall))
            return;
        sendWall(wall);
        pause(kWallPauseMs);
        // The link is not asked here: the next wall to be sent does that, or the check after the
        // loop.
        if (!self)
            return;
    }
    // The index one past the last wall stands for what follows the walls; it appears only in the
    // log.
    if (stopsOnTheLink(Globals::spliceNumber))
        return;
    if (cleared && restoreCanvas)
        restoreCanvas();
    sendPreviewBoards();
    running = false;
    emit finished();
}

// A wall held with 2 rows and 2 columns and imported with 2 rows and 3 columns gets shield widths
// of 0 and the colours of a default ScreenInfo. With equal rows and columns but another screen
// count, the shield widths are kept and only the colours start anew.
void BackupUpload::keepUnsentValues(const QList<WallInfo> &held)
{
    const int walls = qMin(Globals::spliceNumber, Globals::workinfo.size());
    for (int wall = 0; wall < walls; ++wall) {
        WallInfo rec = Globals::getWallInfo(wall);
        const WallInfo before = wall < held.size() ? held.at(wall) : WallInfo{};
        const bool sameLayout = wall < held.size() && before.rows == rec.rows && before.columns == rec.columns;
        // Equal counts also keep the index into the held screen list in range below.
        const bool sameScreens = sameLayout && before.screenList.size() == rec.screenList.size();
        rec.shieldHWidth = sameLayout ? before.shieldHWidth : 0;
        rec.shieldVWidth = sameLayout ? before.shieldVWidth : 0;
        const ScreenInfo fresh;
        for (int screen = 0; screen < rec.screenList.size(); ++screen) {
            const ScreenInfo &from = sameScreens ? before.screenList.at(screen) : fresh;
            std::copy(std::begin(from.colorValues), std::end(from.colorValues),
                      std::begin(rec.screenList[screen].colorValues));
        }
        // `rec` is a copy, so the changes reach the store only through this call.
        Globals::setWallInfo(rec, wall);
    }
}

// Sends no colour or shield text: those name no wall (the processor applies them to the wall it
// shows), so the client keeps its own values (keepUnsentValues).
void BackupUpload::sendWall(int wall)
{
    Commandlayer::sendScreenInfo(wall);
    Commandlayer::sendScreenProperty(wall);
    Commandlayer::sendOutputGrouping(wall);
    Commandlayer::sendOutputResolution(wall);
    Commandlayer::sendResolutionProperty(resolutionRow);
    Commandlayer::sendCBDcardInfo(wall);
    Commandlayer::sendCBDcardProperty(wall);
    Commandlayer::sendSaveCurrent(wall);

    const WallInfo w = Globals::getWallInfo(wall);
    const BannerInfo &b = w.bannerInfo;
    // With 3 columns of 1920 x 1080 outputs the banner command gets 5760 as width, 540 as half the
    // height and 1080 as height.
    const int width = w.columns * w.outputWidth;
    // Asked before the command goes out: an erase answer is owed only for a command that could
    // reach the processor.
    const bool reaches = LinkReach::reachesProcessor();
    Commandlayer::sendBannerFlash(wall, b.matrixCh, b.rollEnable ? 1 : 0, b.rollSpeed, width,
                                  w.outputHeight / 2, 0, 0, width, w.outputHeight);
    // The processor erases the banner's memory and acknowledges it, maybe after this upload has
    // ended: a picture upload waits for that answer rather than take it for its own erase's.
    if (reaches)
        PictureUpload::oweErase();
}

void BackupUpload::sendPreviewBoards()
{
    // The first wall's screenParam decides for all boards. The test for an empty list comes first,
    // so wall 0 is not asked for when there is none.
    if (Globals::workinfo.isEmpty() || Globals::getWallInfo(0).screenParam != 1)
        return;
    const int count = Globals::getPrevEchoCount();
    for (int e = 0; e < count; ++e) {
        const PrevEchoInfo board = Globals::getPrevEchoInfo(e);
        Commandlayer::sendPreviewConfig(e, previewMode(board.cardType, board.showMode), board.boardID,
                                        board.showMode, board.cardType, board.ip);
        for (int s = 0; s < PrevEchoInfo::StreamCount; ++s) {
            // A disabled stream is passed over without a command; the processor is not told that
            // it is off.
            const PrevEchoStreamInfo &stream = board.streams[s];
            if (stream.enabled)
                Commandlayer::sendPreviewInChannels(e, board.boardID, s, 1, stream.channels);
        }
    }
}
