#include <QLoggingCategory>
#include <QTest>

#include "tests/support/logcapture.h"
#include "video/ffmpegload.h"
#include "video/streamcheck.h"

#include <QFile>
#include <QTcpServer>

#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

// FFmpeg's libraries are opened by the first call of one of its functions, once, from any
// thread; built with sonames that do not exist (WALL_FFMPEG_SONAME_SUFFIX), every call fails
// softly and the failure is told once.
class TestFFmpegLoad : public QObject
{
    Q_OBJECT

private slots:
#ifndef WALL_FFMPEG_SONAME_SUFFIX
    void notMappedBeforeTheFirstCall();
    void firstCallsFromManyThreadsOpenOnce();
    void callsReachTheLibraries();
#else
    void missingLibrariesFailSoftly();
#endif

private:
    static bool mapped(const char *library);
};

bool TestFFmpegLoad::mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(QByteArray("/") + library);
}

#ifndef WALL_FFMPEG_SONAME_SUFFIX

void TestFFmpegLoad::notMappedBeforeTheFirstCall()
{
    QVERIFY(!FFmpegLoad::loaded());
    for (const char *lib : {"libavutil.so", "libavcodec.so", "libavformat.so", "libswscale.so"})
        QVERIFY2(!mapped(lib), lib);
}

void TestFFmpegLoad::firstCallsFromManyThreadsOpenOnce()
{
    LogCapture log;
    QLoggingCategory::setFilterRules(QStringLiteral("wall.video.preview.debug=true"));
    std::atomic<bool> go{false};
    std::atomic<int> frames{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            while (!go.load())
                std::this_thread::yield();
            AVFrame *frame = av_frame_alloc();
            if (frame)
                ++frames;
            av_frame_free(&frame);
        });
    go = true;
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(frames.load(), 8);
    QVERIFY(FFmpegLoad::loaded());
    QCOMPARE(log.lines().filter(QStringLiteral("FFmpeg loaded")).size(), 1);
    for (const char *lib : {"libavutil.so", "libavcodec.so", "libavformat.so", "libswscale.so"})
        QVERIFY2(mapped(lib), lib);
}

void TestFFmpegLoad::callsReachTheLibraries()
{
    // A 16 x 8 grey picture scaled to 8 x 4 RGB through all four libraries' functions.
    AVFrame *src = av_frame_alloc();
    QVERIFY(src);
    src->format = AV_PIX_FMT_YUV420P;
    src->width = 16;
    src->height = 8;
    QCOMPARE(av_frame_get_buffer(src, 0), 0);
    QVERIFY(av_frame_is_writable(src) > 0);
    for (int plane = 0; plane < 3; ++plane)
        for (int y = 0; y < (plane ? 4 : 8); ++y)
            memset(src->data[plane] + y * src->linesize[plane], plane ? 128 : 126, plane ? 8 : 16);
    SwsContext *sws = sws_getCachedContext(nullptr, 16, 8, AV_PIX_FMT_YUV420P, 8, 4, AV_PIX_FMT_RGB24,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr);
    QVERIFY(sws);
    uint8_t rgb[8 * 4 * 3] = {};
    uint8_t *dst[4] = {rgb, nullptr, nullptr, nullptr};
    const int dstStride[4] = {8 * 3, 0, 0, 0};
    QCOMPARE(sws_scale(sws, src->data, src->linesize, 0, 8, dst, dstStride), 4);
    for (uint8_t c : rgb)
        QVERIFY2(c > 110 && c < 140, QByteArray::number(c).constData());
    sws_freeContext(sws);
    av_frame_free(&src);
    QVERIFY(!src);

    AVDictionary *options = nullptr;
    QCOMPARE(av_dict_set(&options, "rtsp_transport", "tcp", 0), 0);
    av_dict_free(&options);
    QVERIFY(!options);
    QVERIFY(avcodec_find_decoder(AV_CODEC_ID_H264));
    // A stream that does not open: the library's own answer, not the loader's, and its message
    // in the preview category without the password.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QByteArray address =
        "rtsp://viewer:s3cret@127.0.0.1:" + QByteArray::number(closed.serverPort()) + "/live";
    closed.close();
    LogCapture log;
    AVFormatContext *format = nullptr;
    const int opened = avformat_open_input(&format, address.constData(), nullptr, nullptr);
    QVERIFY(opened < 0);
    QVERIFY(opened != AVERROR(ENOSYS));
    QVERIFY(!format);
    const QStringList told = log.lines().filter(QStringLiteral("ffmpeg:"));
    QVERIFY2(!told.isEmpty(), qPrintable(log.lines().join('\n')));
    QVERIFY2(!log.contains(QStringLiteral("s3cret")), qPrintable(told.join('\n')));
}

#else

void TestFFmpegLoad::missingLibrariesFailSoftly()
{
    LogCapture log;
    QVERIFY(!FFmpegLoad::available());
    QVERIFY(!FFmpegLoad::loaded());
    QVERIFY(!av_frame_alloc());
    QVERIFY(!av_packet_alloc());
    QVERIFY(!avformat_alloc_context());
    QVERIFY(!avcodec_find_decoder(AV_CODEC_ID_H264));
    AVFrame *none = nullptr;
    av_frame_free(&none);
    AVFormatContext *format = nullptr;
    QCOMPARE(avformat_open_input(&format, "rtsp://127.0.0.1:9/none", nullptr, nullptr), AVERROR(ENOSYS));
    QCOMPARE(av_log_get_level(), AVERROR(ENOSYS));
    // A real caller: the stream check reports a stream that does not open.
    QVERIFY(!StreamCheck::tryOpen(QStringLiteral("rtsp://127.0.0.1:9/none"), 200000));
    const QStringList told = log.lines().filter(QStringLiteral("FFmpeg could not be loaded"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String(".so.")), qPrintable(told.first()));
}

#endif

QTEST_GUILESS_MAIN(TestFFmpegLoad)
#include "tst_ffmpegload.moc"
