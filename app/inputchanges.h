#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "model/inputinfo.h"

// The store-and-send steps behind the input context menu, the in-place renames and the
// IP-camera dialog's answer. Each works on the Globals store and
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

// Rename of a wall input from the tree: sends the name and stores it in `wall`'s record when it
// changed; no other wall's record is written.
bool renameInput(int wall, int sendWall, int channel, const QString &name);

// Rename of a matrix input: stored only.
bool renameMatrixInput(int index, const QString &name);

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
