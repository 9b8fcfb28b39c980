#pragma once

#include "link/replyrecords.h"
#include "model/modeinfo.h"
#include "model/statefiles.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One read of a wall by the data sync: what its answers bring is gathered apart from the store
// and goes into it in one step once the read is whole (link/REPLYPATH.md, "A wall's read").
// Until then the store keeps the wall's last whole picture for every reader.
//
// The configuration answers are handled by their usual handlers with the read's own picture of
// the store swapped in (`Handling`); the scenes ("webmode") and windows ("windata") of the wall
// are kept as reported. The read is whole when the answer to a query sent after the last of
// them (the fence) comes: the processor answers in order.
class WallRead
{
public:
    // The store's items a read writes.
    struct Picture
    {
        StateFiles::WorkInfoData data;
        QSet<int> read;
        static Picture fromStore();
    };

    // A sync starts: the read's picture starts as a copy of the store. A read still open is
    // dropped: the store stays as it was.
    void start();
    // Failed, timed out or cut short: nothing of it reaches the store.
    void abandon(const char *why);
    bool isOpen() const { return open; }

    // A new wall count is a new device: its walls start from the built-in records at once, in
    // the store itself, as they always did.
    void writeInPlace();
    bool staged() const { return open && !inPlace; }

    // While it lives the store holds the read's picture (the handler of one answer).
    class Handling
    {
    public:
        explicit Handling(WallRead &read);
        ~Handling();
        Handling(const Handling &) = delete;
        Handling &operator=(const Handling &) = delete;

    private:
        WallRead *swapped = nullptr;
    };

    // The last queries went: the scenes and windows of `wall`, then `fenceQuery`.
    void awaitFence(int wall, const QString &fenceQuery);
    bool awaitsFence() const { return open && !fenceId.isEmpty(); }
    int wall() const { return readWall; }
    // True for the frame that answers the fence.
    bool isFence(const QString &key, const QStringList &fields) const;

    // The fence's answer again (a repeated datagram) while no query went since the one it
    // answered: it is dropped, as the sync drops the copies of its answers.
    void keepFenceAnswer(const QString &key, const QStringList &fields, quint64 queriesSent);
    bool isFenceCopy(const QString &key, const QStringList &fields, quint64 queriesSent);

    void addScene(int number, const QString &name);
    void addWindow(const Reply::WinData &win) { windows.append(win); }
    const QList<ModeInfo> &reportedScenes() const { return scenes; }
    const QList<Reply::WinData> &reportedWindows() const { return windows; }

    // The read is whole: its picture merged into the store (the windows, screen colours and
    // shield widths of the same layout kept from the store), the read marks set. The read is
    // closed; the caller takes the scenes and windows first.
    void commitStore();
    void close();

    // A scene as the processor reports it (number and name), with what the client keeps of the
    // same scene: its decoders by number, its windows and picture while the name is the same.
    static ModeInfo takeOver(const ModeInfo &reported, const ModeInfo *kept);
    // The wall's scene list after a read: the reported ones in their order, each taking over
    // from the kept one of its number. The pictures of the kept scenes that go are added to
    // `dropped`.
    static QList<ModeInfo> mergeScenes(const QList<ModeInfo> &kept, const QList<ModeInfo> &reported,
                                       QStringList *dropped);
    // Removes the picture files of `paths` that no scene of `lists` still names.
    static void removePictures(const QStringList &paths, const QList<QList<ModeInfo>> &lists);

private:
    void swapWithStore();

    bool open = false;
    bool inPlace = false;
    Picture picture;
    int readWall = -1;
    QString fenceId;
    QStringList fenceAnswer;
    quint64 fenceQueries = 0;
    QList<ModeInfo> scenes;
    QList<Reply::WinData> windows;
};
