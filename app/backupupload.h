#pragma once

#include "model/wallinfo.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

// Pushes an imported installation to the processor: for every splice wall its inputs, then its
// screens, outputs, resolution, CBD cards and banner, then the preview boards. It runs on the
// GUI thread; the pauses between the walls keep events (and the processor's replies) flowing.
// Nothing waits for an answer. When the chosen link goes down the upload ends at the next step
// (a pause ends at once), says the backup was not sent whole, and sends nothing more. The erase
// acknowledgement each banner's start command brings is owed to the picture uploads
// (PictureUpload::oweErase).
class BackupUpload : public QObject
{
    Q_OBJECT
public:
    using Pause = std::function<void(int ms)>;

    static constexpr int kInputPauseMs = 2000; // after a wall's inputs
    static constexpr int kWallPauseMs = 4000;  // after a wall's banner

    explicit BackupUpload(QObject *parent = nullptr);

    // The default pause runs a local event loop for `ms`; tests put their own here.
    void setPause(Pause pause);
    // Runs first when the current wall is sent: the canvas closes every window, with the wall
    // reset.
    void setClearCanvas(std::function<void()> clear);
    // Runs after the walls when the canvas was cleared: the wall shown opens its windows again,
    // as the store holds them.
    void setRestoreCanvas(std::function<void()> restore);
    // The resolution row chosen in the main window, sent for every wall.
    void setResolutionRow(int row);

    bool isRunning() const { return running; }
    // The names of the walls the last run left out: they were never read from a processor, so
    // their records are the built-in ones and would overwrite the processor's.
    QStringList skippedWalls() const { return skipped; }

    // After an import put into the store, before the upload: each splice wall takes back the
    // colour values and shield widths the client held of it (`held`, the walls before the
    // import), as the upload sends neither. A wall laid out anew (other rows, columns or screen
    // count) starts from a new layout's values, as a read of it does.
    static void keepUnsentValues(const QList<WallInfo> &held);
    // The mode value of a preview board's parameter command.
    static int previewMode(int cardType, int showMode);
    // A pause that lets events run: a local event loop ended by a single-shot timer, or at once
    // when the chosen link goes down.
    static void eventLoopPause(int ms);

public slots:
    void run();

signals:
    // At the end of the upload; the waiting box closes on it.
    void finished();

private:
    void sendWall(int wall);
    void sendPreviewBoards();
    // Ends the upload, told, when the chosen link is down before wall `wall` (or what follows the
    // walls) is sent; whether it did.
    bool stopsOnTheLink(int wall);

    Pause pause;
    std::function<void()> clearCanvas;
    std::function<void()> restoreCanvas;
    int resolutionRow = 0;
    bool running = false;
    QStringList skipped;
};
