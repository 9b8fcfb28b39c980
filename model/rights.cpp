/*
 * Evaluates and changes user rights through pointers to bool members, so one lookup or loop serves
 * any right. The three tables at the top list the rights that the granting code touches. A grant
 * takes its limits from grantBounds and passes them to applyRequest, while withdrawBeyond strips a
 * user down to what its creator holds. Both work on copies and return the result, so the caller
 * has to store it; only fitWallRights changes records in place. Users are tied to their creators
 * by name, not by position in the list.
 */
#include "model/rights.h"
#include "model/logcategory.h"

#include <QtDebug>

namespace Rights {

// Only rights in these tables are reached by applyWithin and withdrawAbsent. The array sizes come
// from the header: an entry added here needs its count raised, and a count larger than the entries
// leaves null member pointers that those loops would dereference.
const SoftwareRight kGrantableSoftware[kGrantableSoftwareCount] = {
    &SoftwarePermission::FileImport,
    &SoftwarePermission::FileExport,
    &SoftwarePermission::About,
    &SoftwarePermission::SoftFunction,
};

const MachineRight kGrantableMachine[kGrantableMachineCount] = {
    &MachinePermission::SpliceConfig,
    &MachinePermission::ChannelConfig,
    &MachinePermission::CBDConfig,
    &MachinePermission::BackgroundConfig,
    &MachinePermission::CycleMode,
    &MachinePermission::OSDConfig,
    &MachinePermission::AddResolution,
    &MachinePermission::CreateMode,
    &MachinePermission::SpliceCtrl,
    &MachinePermission::AdjustColor,
    &MachinePermission::Shield,
    &MachinePermission::SignalPreview,
    &MachinePermission::Resolution,
};

const WallRight kWallRights[kWallRightCount] = {
    &WallPermission::Enable,   &WallPermission::SaveMode,     &WallPermission::LoadMode,
    &WallPermission::DelMode,  &WallPermission::NewWin,       &WallPermission::ClearWin,
    &WallPermission::SwitchSource, &WallPermission::OpenWin,  &WallPermission::MoveWin,
    &WallPermission::CloseWin,
};

bool isAdministrator(const Permission &user)
{
    return user.level == Permission::SuperUser || user.level == Permission::Administrator;
}

bool meets(const Permission &user, const Requirement &requirement)
{
    // A requirement whose kind asks for a right but whose member pointer is null is denied, as
    // applying a null member pointer is undefined behaviour.
    switch (requirement.kind) {
    case Requirement::Nothing:
        return true;
    case Requirement::Software:
        return requirement.software && has(user, requirement.software);
    case Requirement::Machine:
        return requirement.machine && has(user, requirement.machine);
    case Requirement::Administrator:
        return isAdministrator(user);
    }
    // Reached only for a kind outside the enumerators, which is denied.
    return false;
}

bool has(const Permission &user, SoftwareRight right)
{
    return user.software.*right;
}

bool has(const Permission &user, MachineRight right)
{
    return user.machine.*right;
}

bool hasWall(const Permission &user, int wall, WallRight right)
{
    // The range check must come before at(), which requires a valid index.
    if (wall < 0 || wall >= user.wallRights.size()) {
        qCDebug(lcModel) << LOG_WHERE("Rights::hasWall") << "no rights record for wall" << wall << "of"
                 << user.wallRights.size() << "; denied";
        return false;
    }
    return user.wallRights.at(wall).*right;
}

QList<TreeNode> visibleTree(const QList<Permission> &list, const Permission &login)
{
    // The two lower levels are built first and then hung under the login's own entry. If the login
    // is not in the list by level and name, the result is empty even when lower users exist.
    QList<TreeNode> children;
    for (int c = 0; c < list.size(); ++c) {
        const Permission &child = list.at(c);
        if (child.level != login.level + 1)
            continue;
        TreeNode node;
        node.index = c;
        for (int g = 0; g < list.size(); ++g) {
            const Permission &grand = list.at(g);
            if (grand.level == login.level + 2 && grand.creator == child.userName) {
                TreeNode leaf;
                leaf.index = g;
                node.children.append(leaf);
            }
        }
        children.append(node);
    }
    QList<TreeNode> roots;
    for (int r = 0; r < list.size(); ++r) {
        const Permission &root = list.at(r);
        if (root.level == login.level && root.userName == login.userName) {
            TreeNode node;
            node.index = r;
            node.children = children;
            roots.append(node);
        }
    }
    return roots;
}

bool mayManageUsers(const Permission &login)
{
    return login.userName == QLatin1String(Permissions::kSuperUserName)
        || login.userName == QLatin1String(Permissions::kAdminUserName);
}

UserActions actionsFor(const Permission &login, const Permission &selected)
{
    UserActions a;
    if (!mayManageUsers(login))
        return a;
    // Level and name must both match for the selection to count as the login itself, which can
    // never be removed.
    const bool isLogin = selected.level == login.level && selected.userName == login.userName;
    if (isLogin) {
        // Nobody is created under a common user.
        a.add = login.level < Permission::CommonUser;
    } else if (selected.level > login.level) {
        // With a super user logged in, a selected administrator can be added under and removed,
        // and a selected common user can only be removed. A selection at or above the login's
        // level gets neither action.
        a.add = selected.level == Permission::Administrator;
        a.remove = selected.level == Permission::Administrator
            || selected.level == Permission::CommonUser;
    }
    return a;
}

Permission newUser(const Permission &creator, const QString &userName,
                   const QString &passwordHash, int wallCount)
{
    Permission p;
    p.level = creator.level + 1;
    p.creator = creator.userName;
    p.userName = userName;
    p.password = passwordHash;
    p.software = SoftwarePermission();
    p.machine = MachinePermission();
    // One all-false record is appended per wall; fitWallRights later reads the last two records of
    // the list as the non-splice ones.
    for (int w = 0; w < wallCount; ++w)
        p.wallRights.append(WallPermission::all(false));
    return p;
}

QList<int> removalOrder(const QList<Permission> &list, int index)
{
    QList<int> order;
    if (index < 0 || index >= list.size())
        return order;
    const QString name = list.at(index).userName;
    // Walking backwards yields descending positions: deleting the user at 1 whose creations sit at
    // 3 and 4 gives 4, 3, 1.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (i == index || list.at(i).creator == name)
            order.append(i);
    }
    return order;
}

int creatorIndex(const QList<Permission> &list, const Permission &user)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).userName == user.creator)
            return i;
    }
    return -1;
}

Permission grantBounds(const QList<Permission> &list, const Permission &user)
{
    const int i = creatorIndex(list, user);
    if (i < 0) {
        qCDebug(lcModel) << LOG_WHERE("Rights::grantBounds") << "creator of" << user.userName
                 << "is not in the list; nothing may be granted";
        Permission none;
        // The empty bounds get as many wall records as the user has, because applyRequest skips a
        // wall that the bounds lack, and then wall rights could not even be withdrawn.
        for (int w = 0; w < user.wallRights.size(); ++w)
            none.wallRights.append(WallPermission::all(false));
        return none;
    }
    return list.at(i);
}

namespace {

template<typename Rights, typename Right, std::size_t N>
void applyWithin(Rights &current, const Rights &requested, const Rights &bounds,
                 const Right (&rights)[N])
{
    for (Right r : rights) {
        // Where the bounds lack the right, the AND lets it only go down: held and not requested
        // becomes false, not held but requested stays false.
        if (bounds.*r)
            current.*r = requested.*r;
        else
            current.*r = current.*r && requested.*r;
    }
}

template<typename Rights, typename Right, std::size_t N>
void withdrawAbsent(Rights &user, const Rights &creator, const Right (&rights)[N])
{
    for (Right r : rights) {
        if (!(creator.*r))
            user.*r = false;
    }
}

} // namespace

Permission applyRequest(const Permission &current, const Permission &requested,
                        const Permission &bounds, int wall)
{
    // Starting from the current record keeps whatever the tables do not list, and the records of
    // the other walls.
    Permission out = current;
    applyWithin(out.software, requested.software, bounds.software, kGrantableSoftware);
    applyWithin(out.machine, requested.machine, bounds.machine, kGrantableMachine);
    // An index outside any of the three lists, such as -1, leaves wall rights alone while software
    // and device rights are still applied.
    if (wall >= 0 && wall < out.wallRights.size() && wall < bounds.wallRights.size()
        && wall < requested.wallRights.size()) {
        applyWithin(out.wallRights[wall], requested.wallRights.at(wall),
                    bounds.wallRights.at(wall), kWallRights);
    }
    return out;
}

bool cascades(const Permission &user)
{
    return user.level == Permission::Administrator;
}

Permission withdrawBeyond(const Permission &user, const Permission &creator)
{
    Permission out = user;
    withdrawAbsent(out.software, creator.software, kGrantableSoftware);
    withdrawAbsent(out.machine, creator.machine, kGrantableMachine);
    const int walls = qMin(out.wallRights.size(), creator.wallRights.size());
    for (int w = 0; w < walls; ++w)
        withdrawAbsent(out.wallRights[w], creator.wallRights.at(w), kWallRights);
    return out;
}

PasswordChange checkPasswordChange(bool ownAccount, const QString &stored,
                                   const QString &oldPassword, const QString &newPassword,
                                   const QString &confirmPassword)
{
    // The old password is checked first, so a wrong one is reported even if the new entries differ
    // as well.
    if (ownAccount && !PasswordHash::verify(oldPassword, stored))
        return PasswordChange::WrongOld;
    if (newPassword != confirmPassword)
        return PasswordChange::Mismatch;
    return PasswordChange::Changed;
}

void fitWallRights(Permission &user, int spliceCount)
{
    if (spliceCount < 0) {
        qCWarning(lcModel) << LOG_WHERE("Rights::fitWallRights") << "negative wall count" << spliceCount
                   << "taken as 0";
        // Without this, the negative length passed to mid() below would select the whole list
        // instead of nothing.
        spliceCount = 0;
    }
    const WallPermission fresh =
        WallPermission::all(user.level == Permission::SuperUser || Permissions::isBuiltinAccount(user));
    const QList<WallPermission> &old = user.wallRights;
    // The last two records are not splice walls. With 6 records, 4 are splice: a count of 6 keeps
    // those 4, adds 2 fresh ones and ends with the old last two, 8 in all; a count of 2 keeps the
    // first 2 and the last two.
    const int oldSplice = qMax(0, old.size() - 2);
    QList<WallPermission> walls = old.mid(0, qMin(oldSplice, spliceCount));
    while (walls.size() < spliceCount)
        walls.append(fresh);
    // The monitor-wall and matrix records, or fresh ones where a short list lacks them.
    QList<WallPermission> pseudo = old.mid(oldSplice);
    // A list of one record has no splice part, so that record becomes the first of the pair and a
    // fresh one the second.
    while (pseudo.size() < 2)
        pseudo.append(fresh);
    walls += pseudo;
    user.wallRights = walls;
}

void fitWallRights(QList<Permission> &list, int spliceCount)
{
    for (Permission &p : list)
        fitWallRights(p, spliceCount);
}

} // namespace Rights
