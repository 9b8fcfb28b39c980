/*
 * Cuts decoded mosaics into cells and announces them to the GUI side, using three threads. The
 * decoder thread queues pictures through pushFrame(), run() cuts them on the render thread, and
 * announceCells() emits the signal in the thread that owns the object. One mutex guards the mosaic
 * queue, the spare buffers and the settings, which run() copies along with each mosaic, so a
 * changed grid or channel list also applies to mosaics already waiting. A second mutex guards only
 * the outbox between the last two threads.
 */
#include "video/cffmpegvideorender.h"

#include "video/previewlog.h"

#include <mutex>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

CFFmpegVideoRender::CFFmpegVideoRender(QObject *parent)
    : QThread(parent)
    , inFlight(std::make_shared<std::atomic<int>>(0))
{
    CellPicture::registerMetaType();
    // Zero cells matches the still empty vector and differs from a real grid, so run() builds the
    // cells at its first mosaic.
    cellsGrid.cells = 0;
}

// The join comes first because run() uses the cells. The scaler is used by pushFrame(), so the
// decoder thread must have stopped pushing before the render is destroyed.
CFFmpegVideoRender::~CFFmpegVideoRender()
{
    stopRender();
    for (AVFrame *&cell : cells)
        av_frame_free(&cell);
    sws_freeContext(sws);
}

void CFFmpegVideoRender::setMosaicSize(int width, int height)
{
    qCDebug(lcPreview) << "CFFmpegVideoRender::setMosaicSize" << width << height;
    if (width <= 0 || height <= 0) {
        qCWarning(lcPreview) << LOG_WHERE("CFFmpegVideoRender::setMosaicSize") << "refused size" << width << height;
        return;
    }
    std::unique_lock<std::mutex> lock(mutex);
    if (width == mosaicWidth && height == mosaicHeight)
        return;
    mosaicWidth = width;
    mosaicHeight = height;
    // run() reads packed mosaics with the current size, so buffers laid out for the old one must
    // not remain.
    queue.clear();
    spare.clear();
}

void CFFmpegVideoRender::setSplitMode(int mode)
{
    std::unique_lock<std::mutex> lock(mutex);
    MosaicSplit::gridForMode(mode, &currentGrid);
}

void CFFmpegVideoRender::setChannelList(const QList<int> &list)
{
    std::unique_lock<std::mutex> lock(mutex);
    channels = list;
}

void CFFmpegVideoRender::setSource(int boardIndex, int sub)
{
    std::unique_lock<std::mutex> lock(mutex);
    board = boardIndex;
    subChannel = sub;
}

MosaicSplit::Grid CFFmpegVideoRender::grid() const
{
    std::unique_lock<std::mutex> lock(mutex);
    return currentGrid;
}

QList<int> CFFmpegVideoRender::channelList() const
{
    std::unique_lock<std::mutex> lock(mutex);
    return channels;
}

// The caller holds the mutex. Appending to spare shares the buffer, and clearing the queue then
// drops the other reference, so reuse needs no copy. Mosaics held by reference are just released.
void CFFmpegVideoRender::dropQueue()
{
    for (const Mosaic &m : qAsConst(queue))
        if (!m.packed.isEmpty())
            spare.append(m.packed);
    queue.clear();
}

// The mutex is dropped while the picture is converted, so that the render thread can go on taking
// mosaics and the setters are not held up.
bool CFFmpegVideoRender::pushFrame(const AVFrame *frame)
{
    QByteArray buffer;
    int width = 0;
    int height = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        // With four waiting, a fifth picture empties the queue and is lost too; the sixth is the
        // next one queued.
        if (queue.size() >= kMaxWaitingMosaics) {
            dropQueue();
            return false;
        }
        width = mosaicWidth;
        height = mosaicHeight;
    }
    Mosaic mosaic;
    MosaicSplit::Planes planes;
    // The planes only tell whether the picture can be used as it is; run() works them out again
    // from the clone.
    if (MosaicSplit::framePlanes(frame, width, height, &planes)) {
        mosaic.frame.reset(av_frame_clone(frame), [](AVFrame *f) { av_frame_free(&f); });
        if (!mosaic.frame)
            return false;
    } else {
        {
            std::unique_lock<std::mutex> lock(mutex);
            buffer = spare.isEmpty() ? QByteArray() : spare.takeLast();
        }
        const int size = MosaicSplit::packedSize(width, height);
        if (buffer.size() != size)
            buffer = QByteArray(size, Qt::Uninitialized);
        if (!MosaicSplit::packMosaic(frame, reinterpret_cast<uint8_t *>(buffer.data()), width, height, &sws)) {
            qCWarning(lcPreview) << LOG_WHERE("CFFmpegVideoRender::pushFrame") << "picture of"
                                 << (frame ? frame->width : 0) << "x" << (frame ? frame->height : 0) << "format"
                                 << (frame ? frame->format : -1) << "cannot be taken";
            return false;
        }
        mosaic.packed = buffer;
    }
    std::unique_lock<std::mutex> lock(mutex);
    // The size may have changed during the conversion, and this mosaic would then be read with the
    // wrong layout.
    if (width != mosaicWidth || height != mosaicHeight)
        return false;
    queue.append(mosaic);
    wake.notify_one();
    return true;
}

int CFFmpegVideoRender::waitingMosaics() const
{
    std::unique_lock<std::mutex> lock(mutex);
    return queue.size();
}

void CFFmpegVideoRender::clearQueue()
{
    std::unique_lock<std::mutex> lock(mutex);
    dropQueue();
}

void CFFmpegVideoRender::startRender()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (isRunning())
        return;
    quit = false;
    start(InheritPriority);
}

bool CFFmpegVideoRender::stopRender(unsigned long msecs)
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        quit = true;
        wake.notify_all();
    }
    // The lock must be released before this join, since run() needs the mutex to see quit.
    return wait(msecs);
}

void CFFmpegVideoRender::rebuildCells(const MosaicSplit::Grid &grid)
{
    for (AVFrame *&cell : cells)
        av_frame_free(&cell);
    cells.assign(size_t(grid.cells), nullptr);
    cellsGrid = grid;
}

// A cell is writable only while no announced clone shares its buffers; otherwise receivers would
// see their picture change. On failure the entry stays null and is tried again with the next
// mosaic.
bool CFFmpegVideoRender::makeCellWritable(int i)
{
    AVFrame *&cell = cells[size_t(i)];
    if (cell && av_frame_is_writable(cell))
        return true;
    // A receiver still holds the last picture: this cell gets fresh buffers.
    av_frame_free(&cell);
    cell = av_frame_alloc();
    if (!cell)
        return false;
    cell->format = AV_PIX_FMT_YUVJ420P;
    cell->width = cellsGrid.cellWidth;
    cell->height = cellsGrid.cellHeight;
    if (av_frame_get_buffer(cell, 0) < 0) {
        av_frame_free(&cell);
        return false;
    }
    return true;
}

void CFFmpegVideoRender::run()
{
    qCDebug(lcPreview) << "CFFmpegVideoRender::run";
    for (;;) {
        Mosaic mosaic;
        MosaicSplit::Grid grid;
        QList<int> list;
        int width = 0;
        int height = 0;
        int boardIndex = 0;
        int sub = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (queue.isEmpty() && !quit)
                wake.wait(lock);
            if (quit)
                break;
            mosaic = queue.takeFirst();
            grid = currentGrid;
            list = channels;
            width = mosaicWidth;
            height = mosaicHeight;
            boardIndex = board;
            sub = subChannel;
        }
        if (!(grid == cellsGrid))
            rebuildCells(grid);
        MosaicSplit::Planes planes;
        if (mosaic.frame) {
            if (!MosaicSplit::framePlanes(mosaic.frame.get(), width, height, &planes))
                continue;
        } else {
            planes = MosaicSplit::packedPlanes(reinterpret_cast<const uint8_t *>(mosaic.packed.constData()),
                                               width, height);
        }
        // The shorter of grid and list sets the limit: four cells with a list of two inputs
        // announce cells 0 and 1 only.
        for (int i = 0; i < grid.cells && i < list.size(); ++i) {
            const int input = list.at(i);
            if (input < 0)
                continue;
            if (inFlight->load() >= kMaxCellsInFlight || !makeCellWritable(i))
                continue;
            MosaicSplit::cutCell(planes, width, height, grid, i, cells[size_t(i)]);
            AVFrame *copy = av_frame_clone(cells[size_t(i)]);
            if (!copy)
                continue;
            ++*inFlight;
            std::shared_ptr<std::atomic<int>> counter = inFlight;
            // A shared_ptr runs its deleter even for a null pointer, so the count falls when the
            // last copy of the ticket goes. The captured counter keeps the atomic alive for
            // pictures that outlive the render.
            std::shared_ptr<void> ticket(nullptr, [counter](void *) { --*counter; });
            handOver(Announcement{CellPicture(copy, std::move(ticket)), boardIndex, sub, input});
        }
        mosaic.frame.reset();
        std::unique_lock<std::mutex> lock(mutex);
        if (!mosaic.packed.isEmpty() && mosaic.packed.size() == MosaicSplit::packedSize(mosaicWidth, mosaicHeight))
            spare.append(mosaic.packed);
    }
    qCDebug(lcPreview) << "CFFmpegVideoRender::run" << "end";
}

void CFFmpegVideoRender::handOver(Announcement cell)
{
    bool wasEmpty = false;
    {
        std::lock_guard<std::mutex> guard(outboxLock);
        // Only the first cell put into an empty outbox posts a call, because announceCells()
        // drains everything: four cells handed over before it runs cost one call. Testing under
        // the lock that also guards the removal means no cell is left without a call.
        wasEmpty = outbox.empty();
        outbox.push_back(std::move(cell));
    }
    // Called by name: Qt's event carries no picture, the outbox does.
    if (wasEmpty)
        QMetaObject::invokeMethod(this, "announceCells", Qt::QueuedConnection);
}

void CFFmpegVideoRender::announceCells()
{
    for (;;) {
        Announcement cell;
        {
            std::lock_guard<std::mutex> guard(outboxLock);
            if (outbox.empty())
                return;
            cell = std::move(outbox.front());
            outbox.pop_front();
        }
        // Emitted without the lock, so a slow slot does not block the cutting thread in
        // handOver().
        emit sgn_GetOnePicToShow(cell.picture, cell.board, cell.subChannel, cell.input);
    }
}
