#pragma once

#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWidget>

#include <atomic>

// The IP camera player: a thread that opens a camera's RTSP address with FFmpeg over TCP,
// decodes its video and hands every picture over as a 32-bit RGB image (libswscale). A broken
// stream ends the thread; the last picture stays on screen. Opens and reads give up after a
// time-out or as soon as the player is stopped.
class VideoPlayer : public QThread
{
    Q_OBJECT

public:
    explicit VideoPlayer(QObject *parent = nullptr);
    ~VideoPlayer() override;

    void setUrl(const QString &url);
    QString url() const;
    void startPlay();
    // Ends the thread and waits for it.
    void stopPlay();
    // Socket time-out of the open and of every read, in microseconds (5 s).
    void setTimeoutMicroseconds(qint64 microseconds) { timeout = microseconds; }

signals:
    void sig_GetOneFrame(QImage image);

protected:
    void run() override;

private:
    static int interrupted(void *opaque);

    mutable QMutex lock;
    QString address;
    std::atomic<bool> running{false};
    std::atomic<qint64> timeout{5000000};
};

// Paints the pictures of its player, scaled to fit and centred on black.
class VideoPlayerPlugin : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPlayerPlugin(QWidget *parent = nullptr);
    ~VideoPlayerPlugin() override;

    // Stops a running player and starts it with the address.
    void play(const QString &address);
    void stopPlay();
    VideoPlayer *player() const { return videoPlayer; }
    const QImage &image() const { return picture; }

public slots:
    void slotGetImageFrame(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VideoPlayer *videoPlayer;
    QImage picture;
};
