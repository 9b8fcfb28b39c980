#pragma once

#include "model/logwhere.h"

#include <QLoggingCategory>
#include <QString>

// The live preview's log lines ("wall.video.preview"; debug lines are off by default).
Q_DECLARE_LOGGING_CATEGORY(lcPreview)

namespace PreviewLog {

// Sends FFmpeg's own messages to the preview category, with the credentials of every stream
// address hidden. Installed once per process; later calls do nothing.
void installFFmpegLog();

// A stream address or any text for a log line: "scheme://user:password@" shows as
// "scheme://user:***@".
QString redacted(const QString &text);

} // namespace PreviewLog
