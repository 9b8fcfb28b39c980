/*
 * Routes FFmpeg's messages into the preview log category after hiding the credentials in them. The
 * callback works only on its arguments and locals.
 */
#include "video/previewlog.h"

#include "link/commandlayer.h"

#include <QByteArray>

#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

Q_LOGGING_CATEGORY(lcPreview, "wall.video.preview", QtInfoMsg)

namespace PreviewLog {

QString redacted(const QString &text)
{
    return CommandText::redactCredentials(text);
}

void ffmpegMessage(void *avcl, int level, const char *format, va_list args)
{
    // A custom callback also receives messages above the set level, so it must filter them itself.
    // Lower numbers are more severe.
    if (level > av_log_get_level())
        return;
    char line[1024];
    // Starts at 1 on each call, so the text carries its component prefix. Text beyond the buffer
    // is cut.
    int prefix = 1;
    av_log_format_line2(avcl, level, format, args, line, int(sizeof line), &prefix);
    const QString text = redacted(QString::fromLocal8Bit(line).trimmed());
    if (text.isEmpty())
        return;
    // Errors are warnings; the library's notes are debug lines, off unless switched on.
    if (level <= AV_LOG_ERROR)
        qCWarning(lcPreview).noquote() << "ffmpeg:" << text;
    else
        qCDebug(lcPreview).noquote() << "ffmpeg:" << text;
}

} // namespace PreviewLog
