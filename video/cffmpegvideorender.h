#pragma once

#include "video/cellpicture.h"
#include "video/mosaicsplit.h"

#include <QByteArray>
#include <QList>
#include <mutex>
#include <QThread>
#include <condition_variable>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

struct AVFrame;
struct SwsContext;

// The render thread of one echo reader: keeps up to four decoded mosaics, cuts each into the
// cells of the board's split mode and announces every cell that shows an input.
class CFFmpegVideoRender : public QThread
{
    Q_OBJECT

public:
    static constexpr int kMaxWaitingMosaics = 4;
    // Cells announced but not yet released by every receiver; beyond it cells are skipped, so a
    // busy GUI thread never lets queued pictures pile up.
    static constexpr int kMaxCellsInFlight = 64;

    explicit CFFmpegVideoRender(QObject *parent = nullptr);
    // Stops and joins the thread.
    ~CFFmpegVideoRender() override;

    void setMosaicSize(int width, int height);
    // 0 2 x 2, 1 3 x 3, 2 4 x 4, 3 the top row of 2 x 2; other modes keep the grid.
    void setSplitMode(int mode);
    // Entry i is the input shown in cell i; negative entries mark empty cells.
    void setChannelList(const QList<int> &channels);
    // Board and sub-channel named in every announcement.
    void setSource(int board, int subChannel);

    MosaicSplit::Grid grid() const;
    QList<int> channelList() const;

    // Decoder thread: queues the picture. A planar 4:2:0 picture of the mosaic's width is kept
    // by reference (the decoder never writes into a picture it handed out) and the cells are cut
    // straight from it; any other is converted into a packed mosaic first. When four mosaics
    // already wait, all of them and this one are dropped (the preview jumps to the newest
    // picture); false then, and for a picture that cannot be taken.
    bool pushFrame(const AVFrame *frame);
    int waitingMosaics() const;
    // Drops the mosaics that wait (a reader that is reconfigured).
    void clearQueue();

    // Starts the cutting thread unless it runs.
    void startRender();
    // Ends the cutting loop and joins the thread; true when it ended within msecs.
    bool stopRender(unsigned long msecs = ULONG_MAX);

signals:
    // Emitted in the thread the render belongs to (the GUI thread), never in the cutting thread.
    void sgn_GetOnePicToShow(CellPicture picture, int board, int subChannel, int input);

protected:
    void run() override;

private slots:
    // Announces the cells the cutting thread handed over.
    void announceCells();

private:
    // A cut cell on its way to the render's own thread. The cutting thread hands it over through
    // `outbox` under a standard mutex, which ThreadSanitizer sees; the queued call that wakes the
    // render's thread for it carries nothing (Qt's event queue is invisible to it).
    struct Announcement
    {
        CellPicture picture;
        int board = 0;
        int subChannel = 0;
        int input = 0;
    };
    void handOver(Announcement cell);

    void rebuildCells(const MosaicSplit::Grid &grid);
    bool makeCellWritable(int cell);

    // A waiting mosaic: a decoded picture held by reference, or a packed copy.
    struct Mosaic
    {
        std::shared_ptr<AVFrame> frame;
        QByteArray packed;
    };
    // Keeps the packed buffers of dropped mosaics for reuse (under the lock).
    void dropQueue();

    mutable std::mutex mutex;
    std::condition_variable wake;
    QList<Mosaic> queue;
    QList<QByteArray> spare;
    int mosaicWidth = MosaicSplit::kMosaicWidth;
    int mosaicHeight = MosaicSplit::kMosaicHeight;
    MosaicSplit::Grid currentGrid;
    QList<int> channels;
    int board = 0;
    int subChannel = 0;
    bool quit = false;

    // Decoder thread only.
    SwsContext *sws = nullptr;

    std::mutex outboxLock;
    std::deque<Announcement> outbox;

    // Render thread only.
    std::vector<AVFrame *> cells;
    MosaicSplit::Grid cellsGrid;
    std::shared_ptr<std::atomic<int>> inFlight;
};
