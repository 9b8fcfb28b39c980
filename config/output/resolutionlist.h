#pragma once

#include "model/boardinfo.h"
#include "model/customresolution.h"

#include <QList>
#include <QString>

// The rules of the output resolution list: which entries are custom timings, how a timing typed
// into the custom timing dialog is checked and recorded, and where a new one goes. The store
// functions keep every resolution index of the walls, screens, monitors and matrix outputs
// pointing at the entry it pointed at.
namespace ResolutionList {

constexpr int kCustomCode = CustomResolution::kCode;         // the code of a custom timing
constexpr int kFirstCustomRow = CustomResolution::kFirstRow; // the factory presets come before it
constexpr int kHorizontalBlank = 160;
constexpr int kVerticalBlank = 25;
constexpr int kMaxTotal = 4096;
constexpr qint64 kMaxPixelClock = 150000000; // pixels per second
constexpr int kLineLimit = 1361;             // above it the refresh rate is limited
constexpr int kLineLimitRate = 50;

// The one test of a custom entry: code 31 beyond the factory presets. Only such entries are
// edited, deleted and sent with their timing.
bool isCustom(const PanelInfo &entry, int row);
bool isCustom(int row); // of the store's list

// A timing as the dialog's fields hold it.
struct Timing
{
    int width = 2560;
    int startWidth = 132;
    int syncWidth = 44;
    int totalWidth = 2720;
    QString hPolarity = QStringLiteral("+");
    int height = 768;
    int startHeight = 9;
    int syncHeight = 5;
    int totalHeight = 793;
    QString vPolarity = QStringLiteral("+");
    int refresh = 60;
};

// The total that goes with an active size: active + blank, at most kMaxTotal.
int totalFor(int active, int blank);

enum class Problem {
    None,
    LineLimit,   // more than 1361 lines above 50 Hz
    PixelClock,  // refresh x totals at or above 150 MHz + 1
    NoRefresh,   // a refresh rate of 0 or less
};
// The checks of both Add and Modify, in this order.
Problem check(const Timing &t);

// The record of a timing: "%dx%d %.2fHz", the totals, starts, syncs and the polarity flags
// (0 for exactly "+", else 1).
PanelInfo record(const Timing &t, int code);
// The fields of a record; the refresh rate truncated to whole hertz.
Timing timingOf(const PanelInfo &entry);

// Where Add puts a new custom timing in a list of `count` entries: the last row when it is a
// custom entry that nothing uses, else a new row at the end (-1).
int addRow(const QList<PanelInfo> &list, const QList<int> &usedRows);

// ---- On the store.
// Every row a wall, a screen, a monitor or a matrix output points at.
QList<int> usedRows();
// Adds or replaces as addRow says; returns the row written.
int addCustom(const PanelInfo &entry);
// Deletes a custom row nothing uses, moving every later index one up. false (nothing changed)
// for another row.
bool removeCustom(int row);

} // namespace ResolutionList
