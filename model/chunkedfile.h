#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

// A file read through a large buffer of its own, so that a data stream on it costs few reads of
// the file, and records can be decoded from its unread bytes in place (view, skip) without the
// whole file being copied into memory first. Read-only and sequential.
class ChunkedFile : public QIODevice
{
public:
    static constexpr qint64 kChunk = qint64(1) << 20;

    // `file` is open for reading and outlives this device.
    explicit ChunkedFile(QFile &file);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return left() + QIODevice::bytesAvailable(); }

    // Unread bytes in the buffer and the file.
    qint64 left() const { return m_end - m_at + m_fileLeft; }
    // The next n unread bytes, contiguous; null when fewer are left or the file cannot be read.
    const char *view(qint64 n);
    // Moves past n unread bytes (at most those viewed).
    void skip(qint64 n) { m_at += n; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fill(qint64 atLeast);

    QFile &m_file;
    QByteArray m_buffer;
    qint64 m_at = 0;  // unread bytes of the buffer: m_at .. m_end
    qint64 m_end = 0;
    qint64 m_fileLeft = 0;
};
