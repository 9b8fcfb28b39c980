#pragma once

#include "model/boardinfo.h"
#include "video/cellpicture.h"

#include <QList>
#include <QObject>

class CFFmpegPlayer;

// The echo readers of the main window: four per preview board (reader 4 x b + s reads
// sub-channel s of board b), created on demand and kept. It starts them while echo or preview
// is on, stops and joins them when both are off or the boards change, and hands on every cell
// picture their renders announce.
class EchoPreview : public QObject
{
    Q_OBJECT

public:
    explicit EchoPreview(QObject *parent = nullptr);
    // Stops and joins every reader thread.
    ~EchoPreview() override;

    // Readers for the boards of the store, prepared but not started.
    void createReaders();
    // Applies the two switches: readers of enabled sub-channels play while either is on;
    // both off stops and joins them all.
    void apply(bool echo, bool preview);
    // The boards of the store changed: playing readers are stopped and joined, then prepared
    // for the new boards and started again (when a switch is on).
    void followBoards();
    // Stops every reader and joins its threads; true when all ended in time.
    bool stopAll(unsigned long msecs = 3000);
    // Ends every thread (shut-down); true when all ended in time.
    bool shutdown(unsigned long msecs = 3000);

    const QList<CFFmpegPlayer *> &readers() const { return listRtspEcho; }
    int playingCount() const;
    bool isOn() const { return on; }

signals:
    void cellPicture(CellPicture picture, int board, int subChannel, int input);

private:
    CFFmpegPlayer *reader(int index);
    void prepare(CFFmpegPlayer *reader, int board, int subChannel);
    void startBoards();

    QList<CFFmpegPlayer *> listRtspEcho;
    // Boards the readers were prepared for, to see whether the store's list changed.
    QList<PrevEchoInfo> preparedBoards;
    bool on = false;
};
