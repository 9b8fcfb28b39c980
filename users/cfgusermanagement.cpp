/*
 * Shows a tree of users, lets the rights and password of the selected one be edited, and adds or
 * deletes users. Showing the dialog fills the wall combo box and then the tree; a selection copies
 * one record into editUser and its list position into editIndex, and the boxes are drawn from that
 * copy. A box click travels the other way: from the boxes, through the creator's bounds, into the
 * list record, and on to the users created by the edited one. Since editIndex is a position in
 * Globals::userList, the tree has to be rebuilt after users are added or removed.
 */
#include "users/cfgusermanagement.h"

#include <QCheckBox>
#include <QCursor>
#include <QFont>
#include <QMenu>
#include <QShowEvent>
#include <QTreeWidgetItem>
#include <QtDebug>

#include "model/globals.h"
#include "model/wallnames.h"
#include "model/passwordhash.h"
#include "model/rights.h"
#include "ui_cfgusermanagement.h"
#include "users/cfguserpermissionadd.h"
#include "users/usermessage.h"
#include "users/logcategory.h"

namespace {

// The check boxes of the grantable rights, in the order of Rights::kGrantable* and kWallRights.
const char *const kSoftwareBoxes[] = {
    "cbSoftWareFileImport", "cbSoftWareFileExport", "cbSoftWareAbout", "cbSoftWareFunction",
};
const char *const kMachineBoxes[] = {
    "cbMacSpliceConfig", "cbMacSpliceInput",   "cbMacCBDconfig",     "cbMacBackGroundPic",
    "cbMacCycleMode",    "cbMacOSDconfig",     "cbMacAddResolution", "cbMacCreateMode",
    "cbMacSpliceCtrl",   "cbMacColorAdjust",   "cbShield",           "cbMacSignalPreview",
    "cbResolution",
};
const char *const kWallBoxes[] = {
    "cbOperationEnable",  "cbOperationSaveMode",     "cbOperationLoadMode", "cbOperationDelMode",
    "cbOperationNewWin",  "cbOperationClearWin",     "cbOperationSwitchSource",
    "cbOperationOpenWin", "cbOperationMoveWin",      "cbOperationCloseWin",
};
// The asserts compare counts only. Boxes and rights are paired by position, so two names swapped
// within a table still compile and tie each box to the other's right.
static_assert(std::size(kSoftwareBoxes) == Rights::kGrantableSoftwareCount, "software boxes");
static_assert(std::size(kMachineBoxes) == Rights::kGrantableMachineCount, "device boxes");
static_assert(std::size(kWallBoxes) == Rights::kWallRightCount, "wall boxes");

template<std::size_t N>
QList<QCheckBox *> findBoxes(const QWidget *owner, const char *const (&names)[N])
{
    QList<QCheckBox *> boxes;
    for (const char *name : names) {
        auto *box = owner->findChild<QCheckBox *>(QString::fromLatin1(name));
        Q_ASSERT(box);
        boxes.append(box);
    }
    return boxes;
}

const int kIndexRole = Qt::UserRole; // a tree item's position in the user list

} // namespace

CFGUserManagement::CFGUserManagement(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGUserManagement)
{
    // The slots whose names start with on_ have no connect call here: setupUi ties them to the
    // widgets by name, so renaming a widget or such a slot cuts the link without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);

    QTreeWidget *tree = ui->treeUserList;
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    QFont font = tree->font();
    font.setPixelSize(16);
    tree->setFont(font);
    tree->setDragEnabled(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setStyleSheet(QStringLiteral(
        "QTreeView::item:selected {background-color: rgba(255, 120, 0, 00);}"
        "QTreeView::item:hover {background-color: #80EECFA1;}"));

    // clicked comes from the operator's clicks and not from setChecked, so drawing the boxes or
    // ticking them with Select All does not by itself store anything.
    for (QCheckBox *box : allBoxes())
        connect(box, &QCheckBox::clicked, this, &CFGUserManagement::setUserPrimitChange);

    loginUser = Globals::getCurrentUser();
    ui->lblLoginUserPrimit->setText(ui->lblLoginUserPrimit->text() + loginUser.userName);
    wallIndex = 0;

    for (QCheckBox *box : allBoxes())
        box->setEnabled(false);
    ui->lblScreenWall->setEnabled(false);
    ui->cmbScreenWall->setEnabled(false);
    ui->groupBoxModifyPassword->setEnabled(false);
    setEditButtonsEnabled(false);
}

CFGUserManagement::~CFGUserManagement()
{
    delete ui;
}

void CFGUserManagement::done(int result)
{
    // Whatever ends the dialog (exit button, Escape, the window's close) keeps what was
    // changed: the list in memory already holds it, and nothing else writes the file.
    Globals::savePermissionsInfo();
    FramelessDraggable<QDialog>::done(result);
}

// The walls come first because that step settles wallIndex, which drawing the wall boxes of a
// selected user depends on. Both are filled again at each show event.
void CFGUserManagement::showEvent(QShowEvent *event)
{
    setScreenWallCmbInit();
    setUserListInit();
    FramelessDraggable<QDialog>::showEvent(event);
}

QList<QCheckBox *> CFGUserManagement::softwareBoxes() const
{
    return findBoxes(this, kSoftwareBoxes);
}

QList<QCheckBox *> CFGUserManagement::machineBoxes() const
{
    return findBoxes(this, kMachineBoxes);
}

QList<QCheckBox *> CFGUserManagement::wallBoxes() const
{
    return findBoxes(this, kWallBoxes);
}

QList<QCheckBox *> CFGUserManagement::allBoxes() const
{
    return softwareBoxes() + machineBoxes() + wallBoxes();
}

void CFGUserManagement::setEditButtonsEnabled(bool on)
{
    ui->btnSavePrimit->setEnabled(on);
    ui->btnSelectAll->setEnabled(on);
    ui->btnCannelAll->setEnabled(on);
}

bool CFGUserManagement::editsLoginUser() const
{
    return editUser.level == loginUser.level && editUser.userName == loginUser.userName;
}

// Lists the active walls only, so a row number is not a wall number; the wall number travels as
// item data. With walls 0, 1 and 2 and wall 1 inactive, rows 0 and 1 carry 0 and 2. wallIndex ends
// up as the first listed wall, or -1 when there is none.
void CFGUserManagement::setScreenWallCmbInit()
{
    filling = true;
    ui->cmbScreenWall->clear();
    for (int w = 0; w < Globals::spliceNumber; ++w) {
        const WallInfo wall = Globals::getWallInfo(w);
        if (wall.active)
            ui->cmbScreenWall->addItem(WallNames::shown(wall.name, w), w);
    }
    // With no enabled wall there is no wall to edit: the wall boxes show nothing.
    ui->cmbScreenWall->setCurrentIndex(ui->cmbScreenWall->count() > 0 ? 0 : -1);
    wallIndex = ui->cmbScreenWall->count() > 0 ? ui->cmbScreenWall->itemData(0).toInt() : -1;
    filling = false;
}

// Rebuilds the tree up to three levels deep, each item carrying its position in the user list.
// Those positions hold only until the list gains or loses a user, which is why adding and deleting
// both call this.
void CFGUserManagement::setUserListInit()
{
    QTreeWidget *tree = ui->treeUserList;
    tree->clear();
    const QList<Permission> users = Globals::userList;
    auto makeItem = [&users](int index) {
        auto *item = new QTreeWidgetItem(QStringList(users.at(index).userName));
        item->setData(0, kIndexRole, index);
        return item;
    };
    for (const Rights::TreeNode &root : Rights::visibleTree(users, loginUser)) {
        QTreeWidgetItem *rootItem = makeItem(root.index);
        for (const Rights::TreeNode &child : root.children) {
            QTreeWidgetItem *childItem = makeItem(child.index);
            for (const Rights::TreeNode &grand : child.children)
                childItem->addChild(makeItem(grand.index));
            rootItem->addChild(childItem);
        }
        tree->addTopLevelItem(rootItem);
    }
    tree->expandAll();
    // The rebuilt tree has no selection, so this direct call drops the old editIndex and disables
    // the editing controls.
    on_treeUserList_itemSelectionChanged();
}

void CFGUserManagement::on_treeUserList_itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = ui->treeUserList->selectedItems();
    if (selected.isEmpty()) {
        editIndex = -1;
        ui->groupBox->setEnabled(false);
        ui->groupBoxModifyPassword->setEnabled(false);
        setEditButtonsEnabled(false);
        return;
    }
    ui->groupBox->setEnabled(true);
    ui->groupBoxModifyPassword->setEnabled(true);

    QTreeWidgetItem *item = selected.first();
    editIndex = item->data(0, kIndexRole).toInt();
    editUser = Globals::getUserInfo(editIndex);
    if (item->parent()) {
        setEditButtonsEnabled(true);
        setUserPermission(Rights::grantBounds(Globals::userList, editUser), editUser);
    } else {
        setEditButtonsEnabled(false);
        setUserPermission(editUser);
    }
    ui->lblCurUserPrimit->setText(tr("Active User:") + editUser.userName);
    ui->OldPassword->setEnabled(editUser.level == loginUser.level);
}

// Enabled and checked come from different records, so a box can be checked yet disabled (the user
// has the right, the bounds do not) or enabled yet clear (the right could be granted).
void CFGUserManagement::setUserPermission(const Permission &bounds, const Permission &user)
{
    filling = true;
    ui->lblScreenWall->setEnabled(true);
    ui->cmbScreenWall->setEnabled(true);
    const QList<QCheckBox *> sw = softwareBoxes();
    for (int i = 0; i < sw.size(); ++i) {
        sw[i]->setEnabled(Rights::has(bounds, Rights::kGrantableSoftware[i]));
        sw[i]->setChecked(Rights::has(user, Rights::kGrantableSoftware[i]));
    }
    const QList<QCheckBox *> mac = machineBoxes();
    for (int i = 0; i < mac.size(); ++i) {
        mac[i]->setEnabled(Rights::has(bounds, Rights::kGrantableMachine[i]));
        mac[i]->setChecked(Rights::has(user, Rights::kGrantableMachine[i]));
    }
    showWallRights(bounds, user, true);
    filling = false;
}

void CFGUserManagement::setUserPermission(const Permission &user)
{
    filling = true;
    ui->lblScreenWall->setEnabled(false);
    ui->cmbScreenWall->setEnabled(false);
    const QList<QCheckBox *> sw = softwareBoxes();
    for (int i = 0; i < sw.size(); ++i) {
        sw[i]->setEnabled(false);
        sw[i]->setChecked(Rights::has(user, Rights::kGrantableSoftware[i]));
    }
    const QList<QCheckBox *> mac = machineBoxes();
    for (int i = 0; i < mac.size(); ++i) {
        mac[i]->setEnabled(false);
        mac[i]->setChecked(Rights::has(user, Rights::kGrantableMachine[i]));
    }
    showWallRights(user, user, false);
    filling = false;
}

void CFGUserManagement::showWallRights(const Permission &bounds, const Permission &user,
                                       bool editable)
{
    // This runs both inside setUserPermission, where filling is already true, and alone after a
    // wall change. Restoring the earlier value instead of writing false keeps the outer caller's
    // guard in place.
    const bool wasFilling = filling;
    filling = true;
    const QList<QCheckBox *> boxes = wallBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        const Rights::WallRight right = Rights::kWallRights[i];
        // A wall without a record (or no wall to edit) shows nothing and grants nothing.
        boxes[i]->setEnabled(editable && Rights::hasWall(bounds, wallIndex, right)
                             && wallIndex < user.wallRights.size());
        boxes[i]->setChecked(Rights::hasWall(user, wallIndex, right));
    }
    filling = wasFilling;
}

// activated fires on the operator's choice and not when code sets the index, so refilling the
// combo box does not come through here.
void CFGUserManagement::on_cmbScreenWall_activated(int index)
{
    if (index < 0 || index >= ui->cmbScreenWall->count())
        return;
    wallIndex = ui->cmbScreenWall->itemData(index).toInt();
    setUserPrimitInit();
}

// Redraws only the wall boxes, since the software and machine rights do not depend on the wall.
// They are drawn from editUser, so wall ticks not yet stored are lost when the wall changes.
void CFGUserManagement::setUserPrimitInit()
{
    if (editIndex < 0)
        return;
    showWallRights(Rights::grantBounds(Globals::userList, editUser), editUser, true);
}

// Reads every box, not just the clicked one, so a click also stores ticks left by Select All. The
// result of applyRequest goes into both editUser and the list, and the created users are adjusted
// last because that step reads the new editUser. The bool argument is unused.
void CFGUserManagement::setUserPrimitChange(bool)
{
    // The logged-in user's own rights are read-only.
    if (filling || editIndex < 0 || editsLoginUser())
        return;
    // Starting from the current record keeps whatever has no box on show, such as the rights on
    // the other walls.
    Permission requested = editUser;
    const QList<QCheckBox *> sw = softwareBoxes();
    for (int i = 0; i < sw.size(); ++i)
        requested.software.*Rights::kGrantableSoftware[i] = sw[i]->isChecked();
    const QList<QCheckBox *> mac = machineBoxes();
    for (int i = 0; i < mac.size(); ++i)
        requested.machine.*Rights::kGrantableMachine[i] = mac[i]->isChecked();
    // False for -1, when no wall is active, and for a wall the user's record does not reach; the
    // request then keeps the wall rights it was copied with.
    if (wallIndex >= 0 && wallIndex < requested.wallRights.size()) {
        const QList<QCheckBox *> wall = wallBoxes();
        for (int i = 0; i < wall.size(); ++i)
            requested.wallRights[wallIndex].*Rights::kWallRights[i] = wall[i]->isChecked();
    }
    // Nothing beyond what the creator holds, whatever the boxes say.
    editUser = Rights::applyRequest(editUser, requested,
                                    Rights::grantBounds(Globals::userList, editUser), wallIndex);
    Globals::setUserInfoEdit(editUser, editIndex);
    setAdjustChildPrimit();
}

// Finds the users created by editUser by comparing creator names, and passes each through
// withdrawBeyond with editUser as the limit. A record that comes out unchanged is not written
// back. editUser must already hold the new rights.
void CFGUserManagement::setAdjustChildPrimit()
{
    if (!Rights::cascades(editUser))
        return;
    for (int i = 0; i < Globals::getUserCount(); ++i) {
        const Permission user = Globals::getUserInfo(i);
        if (user.creator != editUser.userName)
            continue;
        const Permission narrowed = Rights::withdrawBeyond(user, editUser);
        if (narrowed != user)
            Globals::setUserInfoEdit(narrowed, i);
    }
}

// Disabled boxes are skipped, since they cannot be granted here. The ticks are not stored until
// the save button or a click on a box has them read.
void CFGUserManagement::on_btnSelectAll_clicked()
{
    for (QCheckBox *box : allBoxes()) {
        if (box->isEnabled())
            box->setChecked(true);
    }
}

void CFGUserManagement::on_btnCannelAll_clicked()
{
    for (QCheckBox *box : allBoxes())
        box->setChecked(false);
}

void CFGUserManagement::on_btnSavePrimit_clicked()
{
    setUserPrimitChange(false);
}

// own means the same level as the login user, not necessarily the same account. The new hash goes
// into editUser as well as the list, because a later rights change starts from editUser and writes
// it back, and would otherwise carry the old password along.
void CFGUserManagement::on_btnApply_clicked()
{
    if (editIndex < 0)
        return;
    const bool own = editUser.level == loginUser.level;
    const QString newPassword = ui->NewPassword->text();
    switch (Rights::checkPasswordChange(own, editUser.password, ui->OldPassword->text(),
                                        newPassword, ui->ConfrimPassword->text())) {
    case Rights::PasswordChange::WrongOld:
        showUserMessage(tr("Modify Password"), tr("Password Error"));
        break;
    case Rights::PasswordChange::Mismatch:
        showUserMessage(own ? tr("Modify Password") : tr("Primit"), tr("Password is not the same!"));
        break;
    case Rights::PasswordChange::Changed: {
        const QString hashed = PasswordHash::hash(newPassword);
        if (hashed.isEmpty()) {
            // Never kept in clear: without a hash the old password stays.
            qCWarning(lcUsers) << LOG_WHERE("CFGUserManagement::on_btnApply_clicked")
                       << "password of" << editUser.userName << "not changed: no hash";
            return;
        }
        editUser.password = hashed;
        Globals::setUserInfoEdit(editUser, editIndex);
        qCDebug(lcUsers) << LOG_WHERE("CFGUserManagement::on_btnApply_clicked") << "password of"
                 << editUser.userName << "changed";
        showUserMessage(tr("Modify Password"), tr("Password changed successfully!"));
        break;
    }
    }
}

// Ignores the clicked position: the actions offered are those for the selected user, and the menu
// opens at the cursor. exec blocks until the menu closes, so the menu can live on the stack.
void CFGUserManagement::on_treeUserList_customContextMenuRequested(const QPoint &)
{
    if (editIndex < 0)
        return;
    const Rights::UserActions actions = Rights::actionsFor(loginUser, editUser);
    if (!actions.add && !actions.remove)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("TrayIconMenu"));
    if (actions.add)
        connect(menu.addAction(tr("Add User")), &QAction::triggered, this,
                &CFGUserManagement::setUserManagementAddUser);
    if (actions.remove)
        connect(menu.addAction(tr("Del User")), &QAction::triggered, this,
                &CFGUserManagement::setUserManagementDelUser);
    menu.exec(QCursor::pos());
}

void CFGUserManagement::setUserManagementAddUser()
{
    if (editIndex < 0 || !Rights::actionsFor(loginUser, editUser).add)
        return;
    // The dialog has no parent to inherit a style sheet from, so it is set here.
    CFGUserPermissionAdd dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString hashed = PasswordHash::hash(dialog.password);
    if (hashed.isEmpty()) {
        qCWarning(lcUsers) << LOG_WHERE("CFGUserManagement::setUserManagementAddUser") << "user"
                   << dialog.userName << "not added: no hash for its password";
        return;
    }
    Globals::setUserInfoAdd(
        Rights::newUser(editUser, dialog.userName, hashed, Globals::spliceNumber + 2));
    qCDebug(lcUsers) << LOG_WHERE("CFGUserManagement::setUserManagementAddUser") << "added" << dialog.userName
             << "under" << editUser.userName;
    setUserListInit();
}

// removalOrder is evaluated once, before the first removal. For positions 2 and 5, removing 5
// first leaves 2 valid; the other way round, the user at 5 would already have moved to 4.
void CFGUserManagement::setUserManagementDelUser()
{
    if (editIndex < 0 || !Rights::actionsFor(loginUser, editUser).remove)
        return;
    // Highest position first, so that each removal leaves the others where they are.
    for (int index : Rights::removalOrder(Globals::userList, editIndex)) {
        qCDebug(lcUsers) << LOG_WHERE("CFGUserManagement::setUserManagementDelUser") << "removing"
                 << Globals::getUserInfo(index).userName;
        Globals::setUserInfoDel(index);
    }
    setUserListInit();
    // The deleted account is gone from view: the logged-in account is the one shown and named.
    QTreeWidget *tree = ui->treeUserList;
    // Rebuilding left nothing selected, so selecting the item here runs the selection handler and
    // fills editUser again. Only top-level items are searched, by name.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        if (item->text(0) == loginUser.userName) {
            tree->setCurrentItem(item);
            item->setSelected(true);
            break;
        }
    }
}

void CFGUserManagement::on_btnExit_clicked()
{
    close();
}
