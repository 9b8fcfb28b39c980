/*
 * Forwards the program's FFmpeg calls to libraries opened at run time. One macro list is expanded
 * three times, into the table's pointers, the symbol lookups and the forwarding functions, so the
 * three cannot drift apart. A forwarder asks for the table; the first request opens the libraries
 * and fills it, and the call then goes through the stored pointer. If loading failed, the
 * forwarder returns a failure value chosen by its return type. The attempt is made once per
 * process, and an atomic flag set at its end tells every thread whether the table may be used.
 */
#include "video/ffmpegload.h"

#include "video/previewlog.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <type_traits>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

// The sonames of the libraries the program was built against ("libavcodec.so.59").
#ifndef WALL_FFMPEG_SONAME_SUFFIX
#define WALL_FFMPEG_SONAME_SUFFIX ""
#endif
// AV_STRINGIFY expands its argument before quoting it, so the version number and not the macro's
// name lands in the string. The major version has to match the headers, because the table's
// signatures and the struct layouts used by callers come from them.
#define WALL_SONAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major) WALL_FFMPEG_SONAME_SUFFIX

namespace {

// These values index both kSonames and the handles in open(), and the first column of the function
// list names them. LibraryCount sizes both arrays, so it has to stay last.
enum Library { Util, Codec, Format, Scale, LibraryCount };

// The entries must stand in the order of enum Library, or symbols would be looked up in the wrong
// library.
const char *const kSonames[LibraryCount] = {
    WALL_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    WALL_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    WALL_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
    WALL_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
};

// Every FFmpeg function the program calls: library, return type, name, parameters, arguments.
#define WALL_FFMPEG_FUNCTIONS(X)                                                                   \
    X(Util, void, av_dict_free, (AVDictionary * *m), (m))                                          \
    X(Util, int, av_dict_set, (AVDictionary * *pm, const char *key, const char *value, int flags), \
      (pm, key, value, flags))                                                                     \
    X(Util, AVFrame *, av_frame_alloc, (void), ())                                                 \
    X(Util, AVFrame *, av_frame_clone, (const AVFrame *src), (src))                                \
    X(Util, void, av_frame_free, (AVFrame * *frame), (frame))                                      \
    X(Util, int, av_frame_get_buffer, (AVFrame * frame, int align), (frame, align))                \
    X(Util, int, av_frame_is_writable, (AVFrame * frame), (frame))                                 \
    X(Util, void, av_frame_unref, (AVFrame * frame), (frame))                                      \
    X(Util, int, av_log_format_line2,                                                              \
      (void *ptr, int level, const char *fmt, va_list vl, char *line, int lineSize, int *prefix),  \
      (ptr, level, fmt, vl, line, lineSize, prefix))                                               \
    X(Util, int, av_log_get_level, (void), ())                                                     \
    X(Util, void, av_log_set_callback, (void (*callback)(void *, int, const char *, va_list)),     \
      (callback))                                                                                  \
    X(Util, void, av_log_set_level, (int level), (level))                                          \
    X(Util, const AVPixFmtDescriptor *, av_pix_fmt_desc_get, (enum AVPixelFormat format),          \
      (format))                                                                                    \
    X(Codec, AVPacket *, av_packet_alloc, (void), ())                                              \
    X(Codec, void, av_packet_free, (AVPacket * *packet), (packet))                                 \
    X(Codec, void, av_packet_move_ref, (AVPacket * dst, AVPacket *src), (dst, src))                \
    X(Codec, void, av_packet_unref, (AVPacket * packet), (packet))                                 \
    X(Codec, int, av_new_packet, (AVPacket * packet, int size), (packet, size))                    \
    X(Codec, AVCodecContext *, avcodec_alloc_context3, (const AVCodec *codec), (codec))            \
    X(Codec, const AVCodec *, avcodec_find_decoder, (enum AVCodecID id), (id))                     \
    X(Codec, void, avcodec_free_context, (AVCodecContext * *context), (context))                   \
    X(Codec, int, avcodec_open2,                                                                   \
      (AVCodecContext * context, const AVCodec *codec, AVDictionary **options),                    \
      (context, codec, options))                                                                   \
    X(Codec, AVCodecParameters *, avcodec_parameters_alloc, (void), ())                            \
    X(Codec, int, avcodec_parameters_copy, (AVCodecParameters * dst, const AVCodecParameters *src),\
      (dst, src))                                                                                  \
    X(Codec, void, avcodec_parameters_free, (AVCodecParameters * *par), (par))                     \
    X(Codec, int, avcodec_parameters_to_context,                                                   \
      (AVCodecContext * context, const AVCodecParameters *par), (context, par))                    \
    X(Codec, int, avcodec_receive_frame, (AVCodecContext * context, AVFrame *frame),               \
      (context, frame))                                                                            \
    X(Codec, int, avcodec_send_packet, (AVCodecContext * context, const AVPacket *packet),         \
      (context, packet))                                                                           \
    X(Format, int, av_find_best_stream,                                                            \
      (AVFormatContext * ic, enum AVMediaType type, int wanted, int related,                       \
       const AVCodec **decoder, int flags),                                                        \
      (ic, type, wanted, related, decoder, flags))                                                 \
    X(Format, AVRational, av_guess_sample_aspect_ratio,                                            \
      (AVFormatContext * format, AVStream *stream, AVFrame *frame), (format, stream, frame))       \
    X(Format, int, av_read_frame, (AVFormatContext * s, AVPacket *packet), (s, packet))            \
    X(Format, AVFormatContext *, avformat_alloc_context, (void), ())                               \
    X(Format, void, avformat_close_input, (AVFormatContext * *s), (s))                             \
    X(Format, int, avformat_find_stream_info, (AVFormatContext * ic, AVDictionary **options),      \
      (ic, options))                                                                               \
    X(Format, void, avformat_free_context, (AVFormatContext * s), (s))                             \
    X(Format, int, avformat_network_init, (void), ())                                              \
    X(Format, int, avformat_open_input,                                                            \
      (AVFormatContext * *ps, const char *url, const AVInputFormat *fmt, AVDictionary **options),  \
      (ps, url, fmt, options))                                                                     \
    X(Scale, void, sws_freeContext, (struct SwsContext * context), (context))                      \
    X(Scale, struct SwsContext *, sws_getCachedContext,                                            \
      (struct SwsContext * context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW,    \
       int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter *srcFilter,                    \
       SwsFilter *dstFilter, const double *param),                                                 \
      (context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param)) \
    X(Scale, int, sws_scale,                                                                       \
      (struct SwsContext * c, const uint8_t *const srcSlice[], const int srcStride[],              \
       int srcSliceY, int srcSliceH, uint8_t *const dst[], const int dstStride[]),                 \
      (c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride))

// One pointer per row of the list, null until open() fills it.
struct Table {
// The pointer's type comes from the FFmpeg header's own declaration. The leading :: is needed
// because the member bears the same name as the function.
#define WALL_MEMBER(lib, ret, name, params, args) decltype(&::name) name = nullptr;
    WALL_FFMPEG_FUNCTIONS(WALL_MEMBER)
#undef WALL_MEMBER
};

// Written only inside the call_once below and read only after it, so readers need no lock.
Table table;
std::atomic<bool> opened{false}; // set once every function is in the table
// open() returns normally even when it fails, so call_once counts a failure as done: later calls
// neither try again nor repeat the warnings.
std::once_flag once;

// Opens the libraries and takes every function from its own library's handle (never from the
// program, whose definitions below would call themselves).
bool open()
{
    // The handles are never closed: the table's pointers are valid only while the libraries stay
    // mapped.
    void *handles[LibraryCount] = {};
    for (int lib = 0; lib < LibraryCount; ++lib) {
        // RTLD_NOW binds the library's undefined functions here, so an incomplete installation
        // fails at this point and not in the middle of a stream. RTLD_LOCAL keeps FFmpeg's symbols
        // from being used to resolve objects loaded later.
        handles[lib] = dlopen(kSonames[lib], RTLD_NOW | RTLD_LOCAL);
        if (!handles[lib]) {
            // dlerror() clears its text when read, so it is called once and kept; if it gives
            // none, the soname is logged instead.
            const char *why = dlerror();
            qCWarning(lcPreview).noquote()
                << "FFmpeg could not be loaded:" << (why ? why : kSonames[lib])
                << "- live views and streams are off";
            return false;
        }
    }
    bool complete = true;
// The row for sws_scale, for example, looks up "sws_scale" in handles[Scale] and stores it in
// table.sws_scale. A missing function only clears the flag, so one run logs every missing name
// before open() gives up.
#define WALL_RESOLVE(lib, ret, name, params, args)                                                 \
    table.name = reinterpret_cast<decltype(&::name)>(dlsym(handles[lib], #name));                  \
    if (!table.name) {                                                                             \
        qCWarning(lcPreview).noquote() << "FFmpeg could not be loaded: no" << #name << "in"        \
                                       << kSonames[lib] << "- live views and streams are off";     \
        complete = false;                                                                          \
    }
    WALL_FFMPEG_FUNCTIONS(WALL_RESOLVE)
#undef WALL_RESOLVE
    if (!complete)
        return false;
    // Called through the table on purpose: the plain name is this program's forwarder, which would
    // enter call_once again on the thread that is still running it and never return.
    table.avformat_network_init();
    // Last: a message from here on reaches the callback, which calls back into the loaded table.
    table.av_log_set_level(AV_LOG_WARNING);
    // Make no FFmpeg call after this one within open(): a message it logged would run the
    // callback, whose own FFmpeg calls would wait for the unfinished call_once.
    table.av_log_set_callback(PreviewLog::ffmpegMessage);
    // The release store pairs with the acquire loads below: a thread that reads true also sees
    // every pointer written before it.
    opened.store(true, std::memory_order_release);
    qCDebug(lcPreview) << "FFmpeg loaded";
    return true;
}

// The gate each forwarder passes. Threads arriving during the first load wait in call_once until
// open() ends. The result is a complete table or null, never a partly filled one: with one symbol
// missing the other pointers are set, but the flag stays false.
const Table *functions()
{
    std::call_once(once, open);
    return opened.load(std::memory_order_acquire) ? &table : nullptr;
}

// What a call returns when the libraries are missing.
template <typename R>
R unavailable()
{
    // The branches are chosen at compile time, since no single return statement suits all the
    // types. So av_packet_alloc gives null, av_read_frame a negative error code, av_dict_free
    // simply returns, and av_guess_sample_aspect_ratio gives a zeroed AVRational.
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_pointer_v<R>)
        return nullptr;
    else if constexpr (std::is_integral_v<R>)
        return AVERROR(ENOSYS);
    else
        return R{};
}

} // namespace

namespace FFmpegLoad {

// May block while the libraries are opened, if no FFmpeg call came before.
bool available()
{
    return functions() != nullptr;
}

// Reads the flag without entering call_once, so it neither waits nor triggers a load. It is false
// before the first use, during loading and after a failed attempt.
bool loaded()
{
    return opened.load(std::memory_order_acquire);
}

} // namespace FFmpegLoad

// The program's own definitions of FFmpeg's functions (hidden from shared objects: the build
// compiles this file with hidden visibility, so FFmpeg's libraries never bind to them).
extern "C" {
// The parameter and argument lists carry their own parentheses, so they are pasted as they stand.
// The headers declare the same functions with C linkage, so a row whose types disagree does not
// compile. Returning the call's result also works for void functions.
#define WALL_FORWARD(lib, ret, name, params, args)                                                 \
    ret name params                                                                                \
    {                                                                                              \
        const Table *t = functions();                                                              \
        if (!t)                                                                                    \
            return unavailable<ret>();                                                             \
        return t->name args;                                                                       \
    }
// Expanded outside any namespace and with C linkage, so that plain FFmpeg calls elsewhere in the
// program link to these definitions.
WALL_FFMPEG_FUNCTIONS(WALL_FORWARD)
#undef WALL_FORWARD
}
