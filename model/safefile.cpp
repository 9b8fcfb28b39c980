#include "model/safefile.h"

#include "model/streamutil.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace SafeFile {

bool writeStream(const QString &path, const std::function<void(QDataStream &)> &writer,
                 const char *where, const QString &openFailText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << where << "->" << openFailText + file.errorString();
        return false;
    }
    QDataStream out(&file);
    StreamUtil::prepare(out);
    writer(out);
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        qWarning().noquote() << where << "->" << "write failed, previous file kept:" << path;
        return false;
    }
    if (!file.commit()) {
        qWarning().noquote() << where << "->" << openFailText + file.errorString();
        return false;
    }
    return true;
}

ReadResult readStream(const QString &path, const std::function<void(QDataStream &)> &reader,
                      const char *where, const QString &openFailText)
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
    if (!in.atEnd()) {
        qWarning().noquote() << where << "->" << "file has unexpected trailing data, nothing loaded:"
                             << path << (bytes.size() - buffer.pos()) << "bytes left";
        return ReadResult::Bad;
    }
    return ReadResult::Ok;
}

bool writeText(const QString &path, const QString &text, const char *where)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << where << "->" << "Cannot open file for writing: " + file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << where << "->" << "write failed, previous file kept:" << path
                             << file.errorString();
        return false;
    }
    return true;
}

} // namespace SafeFile
