#pragma once

#include <QDataStream>
#include <QString>

#include <functional>

// All-or-nothing access to the binary state files.
//
// A write goes through QSaveFile: the target is replaced only when every byte reached the disk,
// so a failed or interrupted save leaves the previous file as it was. A read takes the whole
// file, hands the stream to the caller's reader (which fills temporaries) and reports success
// only when the stream stayed Ok and was read to its last byte, so a short or foreign file is
// refused and the caller keeps what it held.
namespace SafeFile {

// Files larger than this are refused before they are read.
constexpr qint64 kMaxFileSize = qint64(1) << 30;

enum class ReadResult {
    Ok,       // read completely
    NoFile,   // could not be opened (missing, unreadable)
    Bad,      // opened, but short, foreign or too large
};

// `where` starts the log lines ("Globals::saveWorkInfo"); `openFailText` is logged with the
// system's error text when the file cannot be opened or committed.
bool writeStream(const QString &path, const std::function<void(QDataStream &)> &writer,
                 const char *where, const QString &openFailText);

enum class Trailing {
    Refuse, // bytes after what the reader took make the file bad
    Ignore, // ... are left unread (formats whose writers once left old bytes behind)
};

// An empty `openFailText` keeps a missing file silent; a bad file is always logged. A reader
// that finds the content foreign sets the stream status to ReadCorruptData.
ReadResult readStream(const QString &path, const std::function<void(QDataStream &)> &reader,
                      const char *where, const QString &openFailText,
                      Trailing trailing = Trailing::Refuse);

// Text files: written whole through QSaveFile as UTF-8.
bool writeText(const QString &path, const QString &text, const char *where);

} // namespace SafeFile
