/*
 * Keeps one stream reader for each stream of each preview board and starts or stops them as echo
 * and preview are switched. The readers sit in one flat list that only grows, and they pass their
 * pictures on through cellPicture. preparedBoards holds the board list the readers were last set
 * up for, and followBoards compares it with the current one to decide on a restart.
 */
#include "video/echopreview.h"

#include "model/globals.h"
#include "video/cffmpegplayer.h"
#include "video/cffmpegvideorender.h"
#include "video/previewlog.h"

EchoPreview::EchoPreview(QObject *parent)
    : QObject(parent)
{
    CellPicture::registerMetaType();
}

EchoPreview::~EchoPreview()
{
    shutdown(ULONG_MAX);
    qDeleteAll(listRtspEcho);
}

// Fills the list up to the index asked for. The place is StreamCount * board + stream: if
// StreamCount were 2, stream 1 of board 3 would be reader 7.
CFFmpegPlayer *EchoPreview::reader(int index)
{
    while (listRtspEcho.size() <= index) {
        auto *player = new CFFmpegPlayer;
        connect(player->getVideoRender(), &CFFmpegVideoRender::sgn_GetOnePicToShow, this, &EchoPreview::cellPicture);
        listRtspEcho.append(player);
    }
    return listRtspEcho.at(index);
}

void EchoPreview::prepare(CFFmpegPlayer *player, int board, int subChannel)
{
    player->setEchoBoardIndex(board);
    player->setEchoChannelPlay(subChannel, CFFmpegPlayer::streamUrl(Globals::getPrevEchoInfo(board).ip, subChannel));
}

void EchoPreview::createReaders()
{
    const int boards = Globals::getPrevEchoCount();
    for (int b = 0; b < boards; ++b)
        for (int s = 0; s < PrevEchoInfo::StreamCount; ++s)
            prepare(reader(PrevEchoInfo::StreamCount * b + s), b, s);
    preparedBoards = Globals::prevEchoList;
}

void EchoPreview::startBoards()
{
    const int boards = Globals::getPrevEchoCount();
    for (int b = 0; b < boards; ++b) {
        const PrevEchoInfo board = Globals::getPrevEchoInfo(b);
        for (int s = 0; s < PrevEchoInfo::StreamCount; ++s) {
            CFFmpegPlayer *player = reader(PrevEchoInfo::StreamCount * b + s);
            // A playing reader is left alone, so applying the same state twice does not interrupt
            // pictures.
            if (player->isPlaying())
                continue;
            prepare(player, b, s);
            if (board.streams[size_t(s)].enabled)
                player->startPlay();
        }
    }
    preparedBoards = Globals::prevEchoList;
    qCDebug(lcPreview) << "Globals::getPrevEchoCount():" << boards;
    qCDebug(lcPreview) << "listRtspEcho.count:" << listRtspEcho.size();
}

void EchoPreview::apply(bool echo, bool preview)
{
    on = echo || preview;
    if (!on)
        stopAll();
    else
        startBoards();
}

void EchoPreview::followBoards()
{
    if (preparedBoards == Globals::prevEchoList)
        return;
    qCDebug(lcPreview) << LOG_WHERE("EchoPreview::followBoards") << "boards changed, readers restart";
    stopAll();
    // Readers of boards that are gone stay, stopped.
    if (on)
        startBoards();
    else
        createReaders();
}

bool EchoPreview::stopAll(unsigned long msecs)
{
    // All readers are asked to stop before the first wait, so they wind down together. The wait
    // counts per reader: four readers at 500 ms can take 2 s.
    for (CFFmpegPlayer *player : qAsConst(listRtspEcho))
        player->stopPlay();
    bool ended = true;
    // The call stands before the &&, so a reader that timed out does not keep the rest from being
    // waited for.
    for (CFFmpegPlayer *player : qAsConst(listRtspEcho))
        ended = player->stopAndWait(msecs) && ended;
    return ended;
}

// Also clears the flag, so a later followBoards only prepares readers and starts none.
bool EchoPreview::shutdown(unsigned long msecs)
{
    on = false;
    for (CFFmpegPlayer *player : qAsConst(listRtspEcho))
        player->stopPlay();
    bool ended = true;
    for (CFFmpegPlayer *player : qAsConst(listRtspEcho))
        ended = player->stopAll(msecs) && ended;
    return ended;
}

int EchoPreview::playingCount() const
{
    int n = 0;
    for (CFFmpegPlayer *player : listRtspEcho)
        n += player->isPlaying() ? 1 : 0;
    return n;
}
