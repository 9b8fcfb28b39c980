#include "model/safefile.h"

#include "model/chunkedfile.h"
#include "model/streamutil.h"
#include "model/logcategory.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSaveFile>
#include <QSettings>
#include <QTextCodec>
#include <QtDebug>

namespace SafeFile {

namespace {

// What this process last wrote to each file: a write of the same bytes to a file that has not
// changed since is left out (no rewrite, no sync to the disk).
struct WrittenFile
{
    QByteArray digest;
    qint64 size = -1;
    QDateTime modified;
};

struct WrittenFiles
{
    QMutex lock;
    QHash<QString, WrittenFile> files;
};

WrittenFiles &writtenFiles()
{
    static WrittenFiles written;
    return written;
}

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

bool writtenAlready(const QString &path, const QByteArray &digest)
{
    WrittenFiles &w = writtenFiles();
    QMutexLocker guard(&w.lock);
    const auto it = w.files.constFind(path);
    if (it == w.files.constEnd() || it->digest != digest)
        return false;
    const QFileInfo info(path);
    return info.exists() && info.size() == it->size && info.lastModified() == it->modified;
}

void noteWritten(const QString &path, const QByteArray &digest)
{
    const QFileInfo info(path);
    WrittenFiles &w = writtenFiles();
    QMutexLocker guard(&w.lock);
    w.files.insert(path, WrittenFile{digest, info.size(), info.lastModified()});
}

// Writes `bytes` through an unbuffered QSaveFile in one call, so that a short write (a full
// disk, a size limit) is seen here and the target is left as it was. State files may hold
// camera addresses with passwords (input records, decoder lists, scenes): owner-only.
bool writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode textMode,
                const char *where, const QString &openFailText)
{
    const QByteArray digest = digestOf(bytes);
    if (writtenAlready(path, digest))
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | textMode)) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << openFailText + file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "write failed, previous file kept:" << path
                             << file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "write failed, previous file kept:" << path
                             << file.errorString();
        return false;
    }
    noteWritten(path, digest);
    return true;
}

// The damaged files noted and not yet told, in the order they were found.
struct DamagedNotes
{
    QMutex lock;
    QList<DamagedFile> pending;
    QList<DamagedFile> told;   // read again before it was rewritten: not told twice
};

DamagedNotes &damagedNotes()
{
    static DamagedNotes notes;
    return notes;
}

void noteDamaged(const DamagedFile &file)
{
    DamagedNotes &notes = damagedNotes();
    QMutexLocker guard(&notes.lock);
    for (const QList<DamagedFile> *list : {&notes.pending, &notes.told})
        for (const DamagedFile &f : *list)
            if (f.path == file.path && f.copy == file.copy)
                return;
    notes.pending.append(file);
}

QByteArray readAllOf(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

} // namespace

QString keepDamaged(const QString &path, const char *where, const QList<StandIn> &standIns)
{
    const QFileInfo info(path);
    bool ok = false;
    const QByteArray bytes = readAllOf(path, &ok);
    if (!ok) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "damaged file could not be read for a copy:" << path;
        return QString();
    }
    // A copy with the same bytes from an earlier read or start stands for this one.
    const QString prefix = info.fileName() + QStringLiteral(".damaged-");
    const QFileInfoList earlier = info.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    for (const QFileInfo &copy : earlier) {
        bool read = false;
        if (copy.size() == bytes.size() && readAllOf(copy.filePath(), &read) == bytes && read) {
            ownerOnly(copy.filePath(), where);
            noteDamaged({info.filePath(), copy.filePath(), standIns});
            return copy.filePath();
        }
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copyPath = info.dir().filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copyPath); ++n)
        copyPath = info.dir().filePath(prefix + stamp + QLatin1Char('-') + QString::number(n));
    // Written anew rather than copied: a copy would take the file's mode.
    if (!writeBytes(copyPath, bytes, QIODevice::NotOpen, where, QStringLiteral("Cannot open file for writing: "))) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "could not keep a copy of the damaged file" << path
                             << "as" << copyPath;
        return QString();
    }
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << "damaged file kept as" << copyPath;
    noteDamaged({info.filePath(), copyPath, standIns});
    return copyPath;
}

QList<DamagedFile> takeDamagedFiles(const QString &path)
{
    DamagedNotes &notes = damagedNotes();
    QMutexLocker guard(&notes.lock);
    QList<DamagedFile> out;
    for (int i = 0; i < notes.pending.size();) {
        if (path.isEmpty() || notes.pending.at(i).path == QFileInfo(path).filePath()) {
            out.append(notes.pending.takeAt(i));
            notes.told.append(out.last());
        } else {
            ++i;
        }
    }
    return out;
}

namespace {

// Text an INI file can hold: no control characters but tabs and line ends, UTF-8 throughout.
// Qt's parser takes nearly any bytes; these checks tell a settings file from noise.
bool looksLikeIniText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable files are not judged here
    if (file.size() > kMaxIniSize)
        return false;
    const QByteArray bytes = file.readAll();
    for (const char c : bytes) {
        const uchar u = uchar(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f)
            return false;
    }
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

} // namespace

bool keepDamagedIni(const QString &path, const char *where)
{
    if (!QFileInfo::exists(path))
        return false;
    QSettings::Status status = QSettings::NoError;
    if (looksLikeIniText(path)) {
        QSettings settings(path, QSettings::IniFormat);
        status = settings.status();
    } else {
        status = QSettings::FormatError;
    }
    if (status != QSettings::FormatError)
        return false;
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << "settings file cannot be parsed:" << path;
    if (keepDamaged(path, where).isEmpty())
        return true; // no copy: the file stays as it is
    if (!QFile::remove(path))
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "damaged settings file could not be removed:" << path;
    return true;
}

bool writeStream(const QString &path, const std::function<void(QDataStream &)> &writer,
                 const char *where, const QString &openFailText)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        StreamUtil::prepare(out);
        writer(out);
        if (out.status() != QDataStream::Ok) {
            qCWarning(lcModel).noquote() << LOG_WHERE(where) << "data not written, previous file kept:" << path;
            return false;
        }
    }
    return writeBytes(path, bytes, QIODevice::NotOpen, where, openFailText);
}

ReadResult readStream(const QString &path, const std::function<void(QDataStream &)> &reader,
                      const char *where, const QString &openFailText, Trailing trailing,
                      OnDamage onDamage)
{
    const auto bad = [&] {
        if (onDamage == OnDamage::Keep)
            keepDamaged(path, where);
        return ReadResult::Bad;
    };
    QFile file(path);
    if (!file.exists()) {
        qCDebug(lcModel).noquote() << LOG_WHERE(where) << "no file:" << path;
        return ReadResult::NoFile;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (!openFailText.isEmpty())
            qCWarning(lcModel).noquote() << LOG_WHERE(where) << openFailText + file.errorString();
        return ReadResult::NoFile;
    }
    if (file.size() > kMaxFileSize) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "file too large, not read:" << path << file.size();
        return bad();
    }
    // The file is read in large chunks and records are decoded from them in place; the whole
    // file is not copied into memory first (in a fresh process that copy cost as much as the
    // decoding).
    qint64 left = 0;
    {
        ChunkedFile chunks(file);
        QDataStream in(&chunks);
        StreamUtil::prepare(in);
        reader(in);
        if (in.status() != QDataStream::Ok) {
            qCWarning(lcModel).noquote() << LOG_WHERE(where) << "file is short or damaged, nothing loaded:" << path;
            file.close();
            return bad();
        }
        left = chunks.left();
    }
    file.close();
    if (left > 0 && trailing == Trailing::Ignore) {
        qCDebug(lcModel).noquote() << LOG_WHERE(where) << left << "bytes after the data ignored:" << path;
    } else if (left > 0) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "file has unexpected trailing data, nothing loaded:"
                             << path << left << "bytes left";
        return bad();
    }
    return ReadResult::Ok;
}

bool ownerOnly(const QString &path, const char *where)
{
    if (QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << "cannot make the file owner-only:" << path;
    return false;
}

QString ownerOnlySettings(const QString &path, const char *where)
{
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The mode is set before the settings write anything into the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "cannot create the settings file" << path << ":"
                             << file.errorString();
        return path;
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "cannot make the file owner-only:" << path;
    return path;
}

bool writeText(const QString &path, const QString &text, const char *where)
{
    return writeBytes(path, text.toUtf8(), QIODevice::Text, where,
                      QStringLiteral("Cannot open file for writing: "));
}

bool writePng(const QString &path, const QImage &picture, const char *where)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG")) {
        qCWarning(lcModel).noquote() << LOG_WHERE(where) << "picture not encoded:" << path;
        return false;
    }
    return writeBytes(path, png, QIODevice::NotOpen, where, QStringLiteral("Cannot open file for writing: "));
}

} // namespace SafeFile
