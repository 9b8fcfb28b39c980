// CPU time of the echo reader decoding and cutting a board's stream, against the ffmpeg tool
// decoding the same stream in the same run. GStreamer's RTSP server (tests/support) serves a
// 25 fps 960 x 540 motion-JPEG mosaic with moving content on loopback; the reader cuts it into the
// cells of a 2 x 2 (or 4 x 4) board while `ffmpeg -i rtsp://... -f null -` reads the same path
// for the same time. Arguments: seconds (30 by default), split mode (0: 2 x 2, the default;
// 2: 4 x 4).
#include "model/globals.h"
#include "tests/support/echoboards.h"
#include "tests/support/rtsppeer.h"
#include "video/cffmpegplayer.h"
#include "video/cffmpegvideorender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

double cpu(int who)
{
    rusage u{};
    getrusage(who, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int duration = argc > 1 ? qMax(5, QString::fromLocal8Bit(argv[1]).toInt()) : 30;
    const int mode = argc > 2 && QString::fromLocal8Bit(argv[2]).toInt() == 2 ? 2 : 0;
    const int cellCount = mode == 2 ? 16 : 4;
    QList<int> channels;
    for (int i = 0; i < cellCount; ++i)
        channels << i;

    RtspPeer peer;
    if (!peer.start(0, true)) {
        std::fprintf(stderr, "RTSP server: %s\n", qPrintable(peer.errorText()));
        return 1;
    }
    EchoBoards::use({EchoBoards::board(peer.hostPort(), mode, {channels})});

    CFFmpegPlayer reader;
    reader.setEchoBoardIndex(0);
    reader.setEchoChannelPlay(0, CFFmpegPlayer::streamUrl(peer.hostPort(), 0));
    long cells = 0;
    QObject::connect(reader.getVideoRender(), &CFFmpegVideoRender::sgn_GetOnePicToShow, &app,
                     [&](const CellPicture &, int, int, int) { ++cells; });

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    const QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-rtsp_transport"), QStringLiteral("udp"), QStringLiteral("-i"),
                           peer.url(QStringLiteral("/mjpg0")), QStringLiteral("-t"), QString::number(duration),
                           QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};

    const double selfBefore = cpu(RUSAGE_SELF);
    const double childrenBefore = cpu(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    reader.startPlay();
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    QTimer::singleShot(duration * 1000, &app, [&] { reader.stopAll(); });
    QObject::connect(&ffmpeg, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &app, [&] {
        if (!reader.isRunning())
            app.quit();
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &app, [&] {
        if (!reader.isRunning() && ffmpeg.state() == QProcess::NotRunning)
            app.quit();
    });
    check.start(200);
    app.exec();
    const double ours = cpu(RUSAGE_SELF) - selfBefore;
    ffmpeg.waitForFinished(-1);
    const double theirs = cpu(RUSAGE_CHILDREN) - childrenBefore;
    const double elapsed = wall.elapsed() / 1000.0;

    std::printf("stream: 960x540 MJPEG 25 fps, moving content, %d s (ran %.1f s)\n", duration, elapsed);
    std::printf("echo reader (decode + %s cut): %.2f s CPU, %ld cells (%.1f mosaics/s)\n",
                mode == 2 ? "4x4" : "2x2", ours, cells, cells / double(cellCount) / duration);
    std::printf("ffmpeg -f null:                 %.2f s CPU\n", theirs);
    std::printf("ratio: %.2f\n", theirs > 0 ? ours / theirs : 0.0);
    return 0;
}
