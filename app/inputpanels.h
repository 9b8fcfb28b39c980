#pragma once

#include <QString>
#include <QStringList>

#include <QVector>

#include <array>

#include "model/cameralist.h"
#include "model/inputinfo.h"

class QTreeWidget;
class QTreeWidgetItem;

// The three source trees of the left dock, rebuilt from the store: the current wall's inputs
// grouped by source kind, the external matrix's inputs and the saved IP cameras. The main
// window owns the trees and the "filling" flags; these functions only fill and read them.
namespace InputPanels {

// One group of the input tree: its source kind and its name (translated in the main window's
// context), in the tree's fixed order.
struct SourceGroup
{
    int kind;
    const char *name;
};
constexpr int kGroupCount = 11;
const std::array<SourceGroup, kGroupCount> &sourceGroups();
QString groupName(const SourceGroup &group);

constexpr int kIPStreamKind = 7;
constexpr int kTreeFontPixels = 16;
constexpr int kCameraTreeCollapsed = 40;
constexpr int kCameraTreeExpanded = 300;
extern const char *const kCameraIcon;

// With CBD channel sharing on, the wall's last channel belongs to the CBD card once a CBD
// window is on the canvas, and the source of that channel follows the CBD card's source.
struct SharedChannel
{
    int count;  // channels the panels offer
    int source; // source code sent for the last channel: 5 or 1
};
SharedChannel cbdSharedChannel(int inputCount, bool hasCBDWindow, int cbdSource);

// The channels of `wall` the panels offer. With sharing on this also sends the source of the
// wall's last channel to the processor (once per call, as every rebuild step asks).
int offeredChannelCount(int wall);

// Inputs of the current wall of source `kind` among the offered channels, enabled or not.
int getInputTypeCount(int kind);

// Whether any input of `wall` has source `kind` and is enabled.
bool hasEnabledInput(int wall, int kind);

// Column 3 of an input item: empty for every input.
QString getPreviewInputIndex(int input);

// The wall whose inputs the tree lists, on the monitor page too: the current splice wall, whose
// inputs the processor reported last (a sync resets the other walls' lists to the defaults).
int listedWall();

// Adds the group `groupName` with the enabled inputs of `kind` of `wall`.
void setTreeWidgetItem(QTreeWidget *tree, int wall, const QString &groupName, int kind);

// Clears and refills the splice-input tree; expands everything.
void fillSpliceInput(QTreeWidget *tree);

// One input row of the tree and one group, as the store gives them.
struct TreeRow
{
    QString name;
    int index;
};
struct TreeGroup
{
    int kind;
    QString name;
    QVector<TreeRow> rows;
};

// The groups fillSpliceInput lists, worked out without building the tree.
// Only while CBD channel sharing is off: sharing sends the shared channel's source at every
// step of a fill, which this does not.
QVector<TreeGroup> spliceInputGroups();

// Rows a refresh made, renamed in place and removed.
struct RowChanges
{
    int made = 0;
    int renamed = 0;
    int removed = 0;
};

// Brings the splice-input tree in line with `groups`: rows and groups that differ are made,
// renamed or removed, those that match stay as they are; every group ends expanded, as a fill
// leaves it.
RowChanges refreshSpliceInput(QTreeWidget *tree, const QVector<TreeGroup> &groups);

// Clears and refills the matrix-input tree under one root item.
void fillMatrixInput(QTreeWidget *tree);

// Clears and refills the camera tree from the saved camera list, in one pass. The tree is shown
// only when the current wall has IP-stream inputs and the list holds cameras, and then opened
// (300 pixels high) with its cameras in sight.
void fillIPCamera(QTreeWidget *tree, const QList<CameraList::Record> &cameras, bool hasIPStreamInputs);

// The camera tree opens to 300 pixels when its current top-level item expands, 40 when it
// collapses; other items leave it as it is.
void setCameraTreeExpanded(QTreeWidget *tree, bool expanded);

// A double click on an input item toggles in-place editing; group items stay as they are.
void toggleEditable(QTreeWidgetItem *item);

// When the current item moves, the item left behind takes the flags of the new one.
void takeFlags(QTreeWidgetItem *current, QTreeWidgetItem *previous);

} // namespace InputPanels
