#pragma once

#include "model/logwhere.h"

#include <QLoggingCategory>
#include <QString>

#include <cstdarg>

// The live preview's log lines ("wall.video.preview"; debug lines are off by default).
Q_DECLARE_LOGGING_CATEGORY(lcPreview)

namespace PreviewLog {

// FFmpeg's log callback: its own messages go to the preview category, with the credentials of
// every stream address hidden. The loader installs it when it opens the libraries.
void ffmpegMessage(void *avcl, int level, const char *format, va_list args);

// A stream address or any text for a log line: "scheme://user:password@" shows as
// "scheme://user:***@".
QString redacted(const QString &text);

} // namespace PreviewLog
