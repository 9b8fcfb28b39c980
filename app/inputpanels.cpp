/*
 * Fills the source trees from the Globals store and a camera list. There are two ways to the
 * splice-input tree: fillSpliceInput clears it and adds group after group, while spliceInputGroups
 * works out the same content as plain data for refreshSpliceInput to apply with as few changes as
 * it can. Both depend on one column layout, with the name in column 0 and the channel index, or -1
 * for a group, in column 1. Counting channels is not a pure read: with CBD sharing on,
 * offeredChannelCount may send a command to the processor.
 */
#include "app/inputpanels.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QHash>
#include <QTreeWidget>

#include "model/cameralist.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/constants.h"
#include "model/globals.h"
#include "widgets/logcategory.h"

namespace InputPanels {

namespace {

const char *const kContext = "Appproject";

// The trees' texts are the main window's.
QString appText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

void prepareTree(QTreeWidget *tree, const char *headerLabel)
{
    tree->clear();
    QFont font = tree->font();
    font.setPixelSize(kTreeFontPixels);
    tree->setFont(font);
    // Only column 0 is shown. Items still carry texts in further columns, which code can read
    // though the view never draws them.
    tree->setColumnCount(1);
    tree->setHeaderLabel(appText(headerLabel));
    tree->header()->setVisible(false);
    tree->setDragEnabled(true);
}

// Decoded once a program run: every row of a kind shows the same picture.
QIcon sourceIcon(int kind)
{
    // Keyed by picture path, so kinds that share a picture share one icon. It lives on the heap
    // and is freed by the post routine when the application object goes, since a static icon would
    // outlive the GUI it depends on. Resetting the pointer lets a later call start over.
    static QHash<QString, QIcon> *decoded = nullptr;
    if (!decoded) {
        decoded = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete decoded;
            decoded = nullptr;
        });
    }
    const QStringList &icons = Constants::sourceIconList();
    // An index outside the list falls back to the first picture; with an empty list the path is
    // empty and so is the icon.
    const QString path = icons.value(Globals::getSourceToIndex(kind), icons.value(0));
    auto it = decoded->find(path);
    if (it == decoded->end())
        it = decoded->insert(path, QIcon(path));
    return it.value();
}

// The item has no parent, so the caller must attach it to a group, which then owns it. Column 1
// holds the channel index that InputMenu::channelOfItem reads back.
QTreeWidgetItem *inputItem(const TreeRow &row, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem(QStringList{row.name, QString::number(row.index), QStringLiteral("-1"),
                                                 getPreviewInputIndex(row.index)});
    item->setIcon(0, icon);
    return item;
}

const char *const kCameraTreeStyle =
    "QTreeView::branch:has-children:!has-siblings:closed,    QTreeView::branch:closed:has-children:has-siblings"
    "{border-image: none; image: none;}    QTreeView::branch:open:has-children:!has-siblings,    "
    "QTreeView::branch:open:has-children:has-siblings{border-image: none; image: none;}";

} // namespace

const char *const kCameraIcon = ":/image/image/splice_tree_camera.png";

// The order of the rows is the order of the groups in the tree, which is why kind 10 stands before
// 7. An input whose kind has no row here, such as 9, is never listed. A new row needs kGroupCount
// raised with it.
const std::array<SourceGroup, kGroupCount> &sourceGroups()
{
    static const std::array<SourceGroup, kGroupCount> groups{{
        {1, QT_TRANSLATE_NOOP("Appproject", "VGA")},
        {2, QT_TRANSLATE_NOOP("Appproject", "AV")},
        {3, QT_TRANSLATE_NOOP("Appproject", "YPBRR")},
        {4, QT_TRANSLATE_NOOP("Appproject", "DVI")},
        {5, QT_TRANSLATE_NOOP("Appproject", "HDMI")},
        {6, QT_TRANSLATE_NOOP("Appproject", "SDI")},
        {10, QT_TRANSLATE_NOOP("Appproject", "SVideo")},
        {7, QT_TRANSLATE_NOOP("Appproject", "IP Streaming")},
        {8, QT_TRANSLATE_NOOP("Appproject", "DP/HDMI1.4")},
        {11, QT_TRANSLATE_NOOP("Appproject", "Ethernet")},
        {12, QT_TRANSLATE_NOOP("Appproject", "Fiber")},
    }};
    return groups;
}

QString groupName(const SourceGroup &group)
{
    return appText(group.name);
}

// The two cases test cbdSource the opposite way round. With 8 inputs and cbdSource 0, a CBD window
// gives 7 channels and source 5, no window gives 8 channels and source 1. A cbdSource other than 0
// or 1 gives source 1 in both.
SharedChannel cbdSharedChannel(int inputCount, bool hasCBDWindow, int cbdSource)
{
    if (hasCBDWindow)
        return {inputCount - 1, cbdSource == 0 ? 5 : 1};
    return {inputCount, cbdSource == 1 ? 5 : 1};
}

int offeredChannelCount(int wall)
{
    const int count = Globals::getInputInfoLenght(wall);
    if (!Globals::isCBDShareInCh)
        return count;
    const SharedChannel shared = cbdSharedChannel(count, Globals::hasCBDWindow, Globals::cbdSource);
    // Not an operator's action: a wall the processor is not on is filled without telling it.
    if (count > 0 && WallDoor::whyNot(wall).isEmpty()) {
        const WallDoor::Made made(wall);
        // Channels count from 0, so count - 1 is the last one. `made` lives to the end of this
        // block and so spans the send.
        Commandlayer::sendInputSource(count - 1, shared.source);
    } else if (count > 0) {
        qCWarning(lcApp) << LOG_WHERE("InputPanels::offeredChannelCount", __LINE__) << "wall" << wall
                         << "is not the processor's: its CBD channel's source is not sent";
    } else
        qCWarning(lcApp) << LOG_WHERE("InputPanels::offeredChannelCount", __LINE__)
                   << "wall" << wall << "has no channel to share with the CBD card";
    // An empty list with a CBD window gives 0 - 1, which is raised to 0 here. The result is the
    // same whether or not the source was sent.
    return qMax(0, shared.count);
}

int getInputTypeCount(int kind)
{
    // Reads the current wall directly instead of through listedWall(); fillSpliceInput relies on
    // the two being the same, so a change to one has to reach the other.
    const int wall = Globals::currSWallIndex;
    const int n = offeredChannelCount(wall);
    int found = 0;
    for (int i = 0; i < n; ++i) {
        if (Globals::getInputInfo(wall, i).source == kind)
            ++found;
    }
    return found;
}

bool hasEnabledInput(int wall, int kind)
{
    // Goes over the full list, the shared last channel included, and sends nothing.
    const int n = Globals::getInputInfoLenght(wall);
    for (int i = 0; i < n; ++i) {
        const InputInfo in = Globals::getInputInfo(wall, i);
        if (in.source == kind && in.state)
            return true;
    }
    return false;
}

QString getPreviewInputIndex(int input)
{
    Q_UNUSED(input)
    return QString();
}

int listedWall()
{
    return Globals::currSWallIndex;
}

void setTreeWidgetItem(QTreeWidget *tree, int wall, const QString &groupName, int kind)
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::setTreeWidgetItem", __LINE__) << "currSWallIndex "
             << Globals::currSWallIndex << "getInputInfoLenght " << Globals::getInputInfoLenght(wall)
             << "wall " << wall;
    if (!hasEnabledInput(wall, kind))
        return;
    // Creating the item with the tree as parent appends it, so the groups stand in the order the
    // caller adds them.
    auto *group = new QTreeWidgetItem(tree, {groupName, QStringLiteral("-1")});
    // The presence test above looks at every channel, the items below at the offered ones
    // only, so a group whose one enabled input is the shared channel stays empty.
    const int n = offeredChannelCount(wall);
    for (int j = 0; j < n; ++j) {
        const InputInfo in = Globals::getInputInfo(wall, j);
        if (in.source != kind || !in.state)
            continue;
        // The record's own index goes into column 1, not the loop position j.
        group->addChild(inputItem(TreeRow{in.name, in.index}, sourceIcon(in.source)));
    }
}

void fillSpliceInput(QTreeWidget *tree)
{
    prepareTree(tree, QT_TRANSLATE_NOOP("Appproject", "System Source"));
    const int wall = listedWall();
    for (const SourceGroup &group : sourceGroups()) {
        // This count takes in disabled inputs as well; setTreeWidgetItem makes the enabled test
        // and may still add nothing. With sharing on, each count asks offeredChannelCount, and so
        // does each group that is added.
        if (getInputTypeCount(group.kind) != 0)
            setTreeWidgetItem(tree, wall, groupName(group), group.kind);
    }
    tree->expandAll();
}

QVector<TreeGroup> spliceInputGroups()
{
    // As fillSpliceInput decides: a kind is listed when the listed wall has an enabled input of
    // it. The list is read in place, once.
    QVector<TreeGroup> groups;
    const int wall = listedWall();
    // at() needs a valid index, so a wall outside the list gives no groups, which
    // refreshSpliceInput turns into an empty tree.
    if (wall < 0 || wall >= Globals::wallInputList.size())
        return groups;
    // Rows are collected by kind in a single pass and keep the store's order within a kind. The
    // order of the groups comes from sourceGroups() below, as a hash has none: enabled inputs of
    // kinds 5, 1, 5 give VGA with one row, then HDMI with two.
    QHash<int, QVector<TreeRow>> rows;
    for (const InputInfo &in : Globals::wallInputList.at(wall).inputs) {
        if (in.state)
            rows[in.source].append(TreeRow{in.name, in.index});
    }
    for (const SourceGroup &group : sourceGroups()) {
        const auto found = rows.constFind(group.kind);
        if (found != rows.constEnd())
            groups.append(TreeGroup{group.kind, groupName(group), *found});
    }
    return groups;
}

// Works on the tree in place, so a row that matches keeps its item and with it its selection and
// flags. After step g, the positions 0 to g hold the wanted groups in order.
RowChanges refreshSpliceInput(QTreeWidget *tree, const QVector<TreeGroup> &groups)
{
    RowChanges changes;
    // A group item carries "-1" in column 1; groups are told apart by their names.
    for (int g = 0; g < groups.size(); ++g) {
        const TreeGroup &wanted = groups.at(g);
        QTreeWidgetItem *group = nullptr;
        // The search starts at g because the earlier positions are settled. With VGA, DVI, HDMI in
        // the tree and VGA, HDMI wanted, step 1 takes HDMI from position 2 and puts it back at 1;
        // DVI moves to 2 and is removed at the end.
        for (int t = g; t < tree->topLevelItemCount() && !group; ++t) {
            if (tree->topLevelItem(t)->text(0) == wanted.name)
                group = t == g ? tree->topLevelItem(t) : tree->takeTopLevelItem(t);
        }
        if (!group) {
            group = new QTreeWidgetItem(QStringList{wanted.name, QStringLiteral("-1")});
            changes.made += 1;
        }
        // Differs for a new group and for one taken from further down; a group already in its
        // place is not touched. A move is not counted in `changes`.
        if (tree->topLevelItem(g) != group)
            tree->insertTopLevelItem(g, group);

        // Rows in channel order on both sides: walked together.
        const QIcon icon = sourceIcon(wanted.kind);
        // `c` is the next child to compare. With children 0, 2, 5 and rows 0, 3, 5, the 0 matches,
        // 2 is deleted as smaller than 3, 3 is inserted before 5, and 5 matches. This holds only
        // while the indexes rise on both sides.
        int c = 0;
        for (const TreeRow &row : wanted.rows) {
            while (c < group->childCount() && group->child(c)->text(1).toInt() < row.index) {
                // takeChild hands the item over to the caller, so it has to be deleted here.
                delete group->takeChild(c);
                ++changes.removed;
            }
            QTreeWidgetItem *item = c < group->childCount() ? group->child(c) : nullptr;
            if (item && item->text(1).toInt() == row.index) {
                if (item->text(0) != row.name) {
                    item->setText(0, row.name);
                    ++changes.renamed;
                }
            } else {
                group->insertChild(c, inputItem(row, icon));
                ++changes.made;
            }
            ++c;
        }
        // Every wanted row is placed by now, so whatever is left from `c` on has no counterpart.
        while (c < group->childCount()) {
            delete group->takeChild(c);
            ++changes.removed;
        }
        // Needed for new groups and for moved ones, since an item taken out of the tree does not
        // keep its expanded state.
        if (!group->isExpanded())
            group->setExpanded(true);
    }
    // The wanted groups fill the first groups.size() positions, so all that follows is stale. A
    // group counts as its rows plus one for itself: with three inputs it adds 4 to `removed`.
    while (tree->topLevelItemCount() > groups.size()) {
        QTreeWidgetItem *gone = tree->takeTopLevelItem(groups.size());
        changes.removed += gone->childCount() + 1;
        delete gone;
    }
    return changes;
}

void fillMatrixInput(QTreeWidget *tree)
{
    prepareTree(tree, QT_TRANSLATE_NOOP("Appproject", "Matrix Input"));
    tree->setObjectName(QStringLiteral("MatrixInput"));
    auto *root = new QTreeWidgetItem(tree, {appText(QT_TRANSLATE_NOOP("Appproject", "Machine 1"))});
    const int count = Globals::getMatrixInputCount();
    for (int i = 0; i < count; ++i) {
        const InputInfo in = Globals::getMatrixInputInfo(i);
        // Disabled inputs are skipped, yet the root item stays even if none is left.
        if (!in.state)
            continue;
        auto *item = new QTreeWidgetItem(root, {in.name, QString::number(in.index)});
        item->setIcon(0, sourceIcon(in.source));
    }
    tree->expandAll();
}

void fillIPCamera(QTreeWidget *tree, const QList<CameraList::Record> &cameras, bool hasIPStreamInputs)
{
    tree->clear();
    // Decides only for a list with cameras; an empty one hides the tree further down whatever this
    // set.
    tree->setVisible(hasIPStreamInputs);
    prepareTree(tree, QT_TRANSLATE_NOOP("Appproject", "System Source"));
    tree->collapseAll();
    tree->setMaximumHeight(kCameraTreeCollapsed);
    tree->setStyleSheet(QString::fromLatin1(kCameraTreeStyle));

    auto *root = new QTreeWidgetItem(tree, {appText(QT_TRANSLATE_NOOP("Appproject", "Camera URL"))});
    if (cameras.isEmpty()) {
        tree->hide();
        return;
    }

    // Items are made without a parent and handed to the tree at the end, and groups are found
    // by name in a hash: one pass however many cameras and groups the list holds.
    QList<QTreeWidgetItem *> groups;
    QHash<QString, QTreeWidgetItem *> groupByName;
    const QIcon cameraIcon(QString::fromLatin1(kCameraIcon));
    for (const CameraList::Record &entry : cameras) {
        QTreeWidgetItem *group = nullptr;
        // A camera without a group joins the first group seen so far, whatever its name. If there
        // is none yet, a default group is made and also entered in the hash, so a later record
        // naming that group joins it instead of making a second one.
        if (entry.hasGroup) {
            group = groupByName.value(entry.group);
            if (!group) {
                group = new QTreeWidgetItem(QStringList{entry.group});
                groups << group;
                groupByName.insert(entry.group, group);
            }
        } else {
            if (groups.isEmpty()) {
                groups << new QTreeWidgetItem(QStringList{appText(QT_TRANSLATE_NOOP("Appproject", "Camera Group-1"))});
                groupByName.insert(groups.first()->text(0), groups.first());
            }
            group = groups.first();
        }
        // Tested after the group is found or made, so a record without an address can still leave
        // an empty group in the tree.
        if (entry.url.isEmpty())
            continue;
        // Column 1 carries the address the drag hands to the processor; the tree shows
        // column 0 only, and the tool tip never shows the credentials.
        const QString full = CameraList::streamAddress(entry);
        auto *camera = new QTreeWidgetItem(group, {entry.name, full});
        camera->setIcon(0, cameraIcon);
        camera->setToolTip(0, CameraList::displayAddress(full));
    }
    // The root takes ownership of the groups and, through them, of the cameras.
    root->addChildren(groups);
    // Open, so its cameras are in sight and can be dragged; collapsing the root shrinks it.
    tree->expandAll();
    // Set here directly, because setCameraTreeExpanded leaves the height alone when the tree has
    // no current item.
    tree->setMaximumHeight(kCameraTreeExpanded);
}

void setCameraTreeExpanded(QTreeWidget *tree, bool expanded)
{
    QTreeWidgetItem *current = tree->currentItem();
    // Only a top-level item passes: no current item, or one with a parent such as a camera or its
    // group, changes nothing.
    if (!current || current->parent())
        return;
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_SpliceIPCamera_expanded", __LINE__)
             << (expanded ? "Expandddddd" : "Collapsedddd");
    tree->setMaximumHeight(expanded ? kCameraTreeExpanded : kCameraTreeCollapsed);
}

void toggleEditable(QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return;
    // Flips this one flag and keeps the rest. Items start out not editable, so the first call
    // turns editing on and the second turns it off.
    item->setFlags(item->flags() ^ Qt::ItemIsEditable);
}

void takeFlags(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // Copies the whole set of flags, so an item made editable by toggleEditable loses that once
    // the current item moves to one that is not. Either pointer may be null, as when the first
    // item is selected, and then nothing happens.
    if (current && previous)
        previous->setFlags(current->flags());
}

} // namespace InputPanels
