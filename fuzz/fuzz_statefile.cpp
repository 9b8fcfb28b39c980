// One state-file loader over arbitrary bytes: nothing may crash, and whatever it accepts must
// write back equal (read, write, read again, write again: the two writes are the same bytes).
#include "link/linksettingsfile.h"
#include "model/backupfile.h"
#include "model/boardinfo.h"
#include "model/inputinfo.h"
#include "model/modeinfo.h"
#include "model/permission.h"
#include "model/statefiles.h"
#include "model/streamutil.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>


namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The loaders' acceptance: the reader leaves the stream Ok and at its end.
[[maybe_unused]] bool readAll(const QByteArray &bytes, const std::function<void(QDataStream &)> &reader)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    StreamUtil::prepare(in);
    reader(in);
    return in.status() == QDataStream::Ok && in.atEnd();
}

[[maybe_unused]] QByteArray writeAll(const std::function<void(QDataStream &)> &writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    StreamUtil::prepare(out);
    writer(out);
    if (out.status() != QDataStream::Ok)
        abort();
    return bytes;
}

template<typename T>
void roundTrip(const QByteArray &input, const std::function<void(QDataStream &, T &)> &read,
               const std::function<void(QDataStream &, const T &)> &write)
{
    T first{};
    if (!readAll(input, [&](QDataStream &s) { read(s, first); }))
        return;
    const QByteArray once = writeAll([&](QDataStream &s) { write(s, first); });
    T second{};
    if (!readAll(once, [&](QDataStream &s) { read(s, second); }))
        abort(); // what was accepted and written back is refused
    const QByteArray twice = writeAll([&](QDataStream &s) { write(s, second); });
    if (once != twice)
        abort(); // what was accepted does not write back equal
}

template<typename T>
void listRoundTrip(const QByteArray &input, quint32 maxCount)
{
    roundTrip<QList<T>>(
        input, [maxCount](QDataStream &s, QList<T> &l) { StreamUtil::readList(s, l, maxCount); },
        [](QDataStream &s, const QList<T> &l) { StreamUtil::writeList(s, l); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
#if defined(WALL_FUZZ_FILE_CONFIGURATION)
    roundTrip<StateFiles::WorkInfoData>(input, StateFiles::readWorkInfo, StateFiles::writeWorkInfo);
#elif defined(WALL_FUZZ_FILE_ACCOUNTS)
    listRoundTrip<Permission>(input, StateFiles::kMaxUsers);
#elif defined(WALL_FUZZ_FILE_PREVIEWBOARDS)
    listRoundTrip<PrevEchoInfo>(input, StateFiles::kMaxPrevEchoBoards);
#elif defined(WALL_FUZZ_FILE_DECODERS)
    listRoundTrip<StreamDecInfo>(input, StateFiles::kMaxDecoders);
#elif defined(WALL_FUZZ_FILE_SCENES)
    roundTrip<QList<QList<ModeInfo>>>(
        input, [](QDataStream &s, QList<QList<ModeInfo>> &w) { SceneLists::readAllWalls(s, w); }, SceneLists::writeAllWalls);
#elif defined(WALL_FUZZ_FILE_BACKUP)
    // A backup may carry bytes after its last item; they are not part of what is written back.
    BackupFile::BackupData first;
    {
        QByteArray copy = input;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        StreamUtil::prepare(in);
        if (!BackupFile::read(in, first) || !BackupFile::shapeProblem(first).isEmpty())
            return 0;
    }
    BackupFile::confinePicturePaths(first.scenes);
    const QByteArray once = writeAll([&](QDataStream &s) { BackupFile::write(s, first); });
    BackupFile::BackupData second;
    if (!readAll(once, [&](QDataStream &s) { BackupFile::read(s, second); }))
        abort();
    const QByteArray twice = writeAll([&](QDataStream &s) { BackupFile::write(s, second); });
    if (once != twice)
        abort();
#elif defined(WALL_FUZZ_FILE_LINK)
    // The link settings as the file holds them, read from memory.
    roundTrip<LinkSettings>(input, LinkSettingsFile::read, LinkSettingsFile::write);
#else
#error "no state file chosen"
#endif
    return 0;
}
