#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "model/inputinfo.h"

// The store-and-send steps behind the input context menu, the in-place renames, the device's
// per-input reply and the IP-camera dialog's answer. Each works on the Globals store and
// sends through Commandlayer; none touches a widget. A channel outside its wall's list is
// refused with a log line: the store's own setter would otherwise fall back to the last channel.
namespace InputChanges {

// Whether `channel` names an input of splice wall `wall` (logged under `caller` if not).
bool isChannel(int wall, int channel, const char *caller);

// Overlay kinds the overlay dialog reports.
enum OsdKind { OsdText, OsdLocation, OsdBackColor, OsdTransparency, OsdFontSize, OsdFontColor, OsdOff };
constexpr int kOsdOffTransparency = 4;

// Stores the whole overlay record and sends the one command of `kind` (none for other kinds).
bool setInputOSD(int wall, int channel, const InputOsdInfo &osd, int kind);

// Store the rectangle first: the command reads the stored record.
bool setInputWinSize(int wall, int channel, const QRect &rect);
bool setInputConSize(int wall, int channel, const QRect &rect);

// Split mode of an IP-stream input: input record, decoder record (saved), then the command.
constexpr int kSplitModeCount = 6;
bool setInputBoardSplit(int wall, int channel, int mode);

// Rename of a wall input from the tree: sends the name when it changed and stores the record,
// in every splice wall that has the channel when one processor drives all walls.
bool renameInput(int wall, int sendWall, int channel, const QString &name);

// Rename of a matrix input: stored only.
bool renameMatrixInput(int index, const QString &name);

// One input as the processor reports it ("webinputmain").
struct InputReply
{
    int inCh = 0;
    int sub = 0;
    QString hexName;
    bool state = false;
    int type = 0;
    int source = 0;
};
enum class ReplyResult {
    Ignored,    // the channel is outside the wall's list
    Stored,
    StoredLast, // the wall's last channel: the tree is rebuilt
};
// `saved` holds the wall's records kept across the wall-count reply's rebuild; it is used
// when it has exactly the wall's channel count.
ReplyResult setInputInfo(int wall, const QList<InputInfo> &saved, const InputReply &reply);
constexpr int kFallbackSource = 4; // DVI, for a source kind outside 1 .. 12

// The enabled IP-stream inputs the camera dialog is given; `open` is false when the wall has
// none at all (then no dialog opens).
struct IPStreamOffer
{
    bool open = false;
    QList<InputInfo> inputs;
};
IPStreamOffer ipStreamInputs(int wall);

// The camera dialog's answer: each record replaces every input of `wall` with its index.
void storeIPStreamInputs(int wall, const QList<InputInfo> &inputs);

} // namespace InputChanges
