// One state-file loader over arbitrary bytes: nothing may crash, and whatever it accepts must
// write back equal (read, write, read again, write again: the two writes are the same bytes).
// The file is WALL_FUZZ_FILE, or without it the option -file=<name>.
#include "fuzz/fuzzoption.h"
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
bool readAll(const QByteArray &bytes, const std::function<void(QDataStream &)> &reader)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    StreamUtil::prepare(in);
    reader(in);
    return in.status() == QDataStream::Ok && in.atEnd();
}

QByteArray writeAll(const std::function<void(QDataStream &)> &writer)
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

// A backup may carry bytes after its last item; they are not part of what is written back.
void backupRoundTrip(const QByteArray &input)
{
    BackupFile::BackupData first;
    {
        QByteArray copy = input;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        StreamUtil::prepare(in);
        if (!BackupFile::read(in, first) || !BackupFile::shapeProblem(first).isEmpty())
            return;
    }
    BackupFile::confinePicturePaths(first.scenes);
    const QByteArray once = writeAll([&](QDataStream &s) { BackupFile::write(s, first); });
    BackupFile::BackupData second;
    if (!readAll(once, [&](QDataStream &s) { BackupFile::read(s, second); }))
        abort();
    const QByteArray twice = writeAll([&](QDataStream &s) { BackupFile::write(s, second); });
    if (once != twice)
        abort();
}

using FileCheck = void (*)(const QByteArray &);

struct NamedCheck
{
    const char *name;
    FileCheck check;
};

const NamedCheck kFiles[] = {
    {"configuration",
     [](const QByteArray &input) {
         roundTrip<StateFiles::WorkInfoData>(input, StateFiles::readWorkInfo, StateFiles::writeWorkInfo);
     }},
    {"accounts", [](const QByteArray &input) { listRoundTrip<Permission>(input, StateFiles::kMaxUsers); }},
    {"previewboards",
     [](const QByteArray &input) { listRoundTrip<PrevEchoInfo>(input, StateFiles::kMaxPrevEchoBoards); }},
    {"decoders", [](const QByteArray &input) { listRoundTrip<StreamDecInfo>(input, StateFiles::kMaxDecoders); }},
    {"scenes",
     [](const QByteArray &input) {
         roundTrip<QList<QList<ModeInfo>>>(
             input, [](QDataStream &s, QList<QList<ModeInfo>> &w) { SceneLists::readAllWalls(s, w); },
             SceneLists::writeAllWalls);
     }},
    {"backup", backupRoundTrip},
    // The link settings as the file holds them, read from memory.
    {"link", [](const QByteArray &input) { roundTrip<LinkSettings>(input, LinkSettingsFile::read, LinkSettingsFile::write); }},
};

FileCheck g_check = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
#ifdef WALL_FUZZ_FILE
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    const std::string file = WALL_FUZZ_FILE;
#else
    const std::string file = requiredFuzzOption(*argc, *argv, "file");
#endif
    for (const NamedCheck &named : kFiles)
        if (file == named.name)
            g_check = named.check;
    if (!g_check) {
        std::fprintf(stderr, "no state file named %s\n", file.c_str());
        std::exit(2);
    }
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    g_check(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
