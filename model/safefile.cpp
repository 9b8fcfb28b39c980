#include "model/safefile.h"

#include "model/streamutil.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace SafeFile {

namespace {

// Writes `bytes` through an unbuffered QSaveFile in one call, so that a short write (a full
// disk, a size limit) is seen here and the target is left as it was.
bool writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode textMode,
                const char *where, const QString &openFailText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | textMode)) {
        qWarning().noquote() << where << "->" << openFailText + file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        qWarning().noquote() << where << "->" << "write failed, previous file kept:" << path
                             << file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        qWarning().noquote() << where << "->" << "write failed, previous file kept:" << path
                             << file.errorString();
        return false;
    }
    return true;
}

} // namespace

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
            qWarning().noquote() << where << "->" << "data not written, previous file kept:" << path;
            return false;
        }
    }
    return writeBytes(path, bytes, QIODevice::NotOpen, where, openFailText);
}

ReadResult readStream(const QString &path, const std::function<void(QDataStream &)> &reader,
                      const char *where, const QString &openFailText, Trailing trailing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!openFailText.isEmpty())
            qWarning().noquote() << where << "->" << openFailText + file.errorString();
        return ReadResult::NoFile;
    }
    if (file.size() > kMaxFileSize) {
        qWarning().noquote() << where << "->" << "file too large, not read:" << path << file.size();
        return ReadResult::Bad;
    }
    QByteArray bytes = file.readAll();
    file.close();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    StreamUtil::prepare(in);
    reader(in);
    if (in.status() != QDataStream::Ok) {
        qWarning().noquote() << where << "->" << "file is short or damaged, nothing loaded:" << path;
        return ReadResult::Bad;
    }
    if (!in.atEnd() && trailing == Trailing::Ignore) {
        qDebug().noquote() << where << "->" << (bytes.size() - buffer.pos()) << "bytes after the data ignored:"
                           << path;
    } else if (!in.atEnd()) {
        qWarning().noquote() << where << "->" << "file has unexpected trailing data, nothing loaded:"
                             << path << (bytes.size() - buffer.pos()) << "bytes left";
        return ReadResult::Bad;
    }
    return ReadResult::Ok;
}

bool writeText(const QString &path, const QString &text, const char *where)
{
    return writeBytes(path, text.toUtf8(), QIODevice::Text, where,
                      QStringLiteral("Cannot open file for writing: "));
}

} // namespace SafeFile
