#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

#include <functional>

class QImage;

// All-or-nothing access to the binary state files.
//
// Files are written readable and writable by their owner only.
//
// A write goes through QSaveFile: the target is replaced only when every byte reached the disk,
// so a failed or interrupted save leaves the previous file as it was. A read hands a stream on
// the file to the caller's reader (which fills temporaries) and reports success only when the
// stream stayed Ok and was read to its last byte, so a short or foreign file is refused and the
// caller keeps what it held.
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

enum class OnDamage {
    Keep,  // a state file: a bad one is kept beside itself before anything writes over it
    Leave, // a file the operator chose (a backup): left where it is
};

// A missing file is silent (a debug line); a file that exists but cannot be opened is logged
// with `openFailText` and the system's error text, unless that text is empty; a bad file is
// always logged. A reader that finds the content foreign sets the stream status to
// ReadCorruptData.
ReadResult readStream(const QString &path, const std::function<void(QDataStream &)> &reader,
                      const char *where, const QString &openFailText,
                      Trailing trailing = Trailing::Refuse, OnDamage onDamage = OnDamage::Keep);

// A value of a settings file that could not be used, as found, and the value put in its place.
struct StandIn
{
    QString key;
    QString found;
    QString used;
};

// A state file that is present but could not be read, and the copy kept of it. A settings file
// that was read with some values replaced names them.
struct DamagedFile
{
    QString path;
    QString copy;
    QList<StandIn> standIns;
};

// Copies a damaged file to "<path>.damaged-<yyyyMMdd-HHmmss>" beside it, owner-only whatever the
// file's own mode (it may hold passwords), unless a copy with the same bytes is already there,
// and notes it for the operator with the values that stand in for its own. The copy's path;
// empty when no copy could be made (logged).
QString keepDamaged(const QString &path, const char *where, const QList<StandIn> &standIns = {});

// The damaged files noted since the last call (all, or those of `path`), each once: a copy
// taken here is not noted again. The main window tells the operator.
QList<DamagedFile> takeDamagedFiles(const QString &path = QString());

// An INI settings file that Qt cannot parse, or that is not text (control characters, not
// UTF-8, past kMaxIniSize), is kept as damaged and then removed, so that the next write starts
// a clean file. True when the file was damaged.
constexpr qint64 kMaxIniSize = qint64(1) << 20;
bool keepDamagedIni(const QString &path, const char *where);

// A file that holds credentials: readable and writable by its owner only. False (logged) when
// the permissions could not be set.
bool ownerOnly(const QString &path, const char *where);

// A settings file about to be written through QSettings, which keeps the mode of a file it
// rewrites but makes a new one readable by everybody: a missing file is created here, empty and
// owner-only (and its folder). Returns the path, to open the settings on.
QString ownerOnlySettings(const QString &path, const char *where);

// Text files: written whole through QSaveFile as UTF-8.
bool writeText(const QString &path, const QString &text, const char *where);

// A picture as a PNG file, owner-only like the other state files.
bool writePng(const QString &path, const QImage &picture, const char *where);

} // namespace SafeFile
