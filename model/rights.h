#pragma once

#include <QList>
#include <QString>

#include "model/permission.h"

// The rules of user rights in one place: asking a right, who sees whom, who may add or delete
// whom, what a user may be granted and how a withdrawal reaches the users below. Pure functions
// over the records; the caller passes the current user (Globals::getCurrentUser) and the list.
namespace Rights {

using SoftwareRight = bool SoftwarePermission::*;
using MachineRight = bool MachinePermission::*;
using WallRight = bool WallPermission::*;

// ---- Asking a right.
bool has(const Permission &user, SoftwareRight right);
bool has(const Permission &user, MachineRight right);
// The super user and administrators. Operations that no named right covers but that change the
// processor's set-up ask for this level.
bool isAdministrator(const Permission &user);

// What one operation asks of the user: nothing, a software right, a device right or the
// administrator level. Literal, so operations can be listed in constant tables.
struct Requirement
{
    enum Kind { Nothing, Software, Machine, Administrator };

    Kind kind = Nothing;
    SoftwareRight software = nullptr;
    MachineRight machine = nullptr;

    constexpr Requirement() = default;
    constexpr Requirement(SoftwareRight right) : kind(Software), software(right) {}
    constexpr Requirement(MachineRight right) : kind(Machine), machine(right) {}
    static constexpr Requirement administrator()
    {
        Requirement r;
        r.kind = Administrator;
        return r;
    }
};
bool meets(const Permission &user, const Requirement &requirement);

// The right from the user's record of that wall. A wall for which the user holds no record
// (the wall count changed under a kept list, a negative index) is denied.
bool hasWall(const Permission &user, int wall, WallRight right);

// ---- The rights a dialog grants and withdraws (those with a check box), in form order.
// The others (SettingFusion, SettingBandRH4, AdjustColor_2, LedSyncLock, spareRight16,
// ReturnBoardInfo, spareRight18, storedFlag) are set only by the built-in accounts.
constexpr int kGrantableSoftwareCount = 4;
constexpr int kGrantableMachineCount = 13;
constexpr int kWallRightCount = 10;
extern const SoftwareRight kGrantableSoftware[kGrantableSoftwareCount];
extern const MachineRight kGrantableMachine[kGrantableMachineCount];
extern const WallRight kWallRights[kWallRightCount];

// ---- Who sees whom. Seen from the logged-in user L: L itself, under it every user one level
// below (in list order, whoever created them), under each of those the users two levels below
// that it created.
struct TreeNode
{
    int index = -1; // position in the list
    QList<TreeNode> children;

    bool operator==(const TreeNode &o) const
    {
        return index == o.index && children == o.children;
    }
};
QList<TreeNode> visibleTree(const QList<Permission> &list, const Permission &login);

// ---- Adding and deleting users.
// Only the built-in super user and the built-in administrator, by name, manage users.
bool mayManageUsers(const Permission &login);
struct UserActions
{
    bool add = false;
    bool remove = false;
};
// What the context menu offers on `selected` while `login` is logged in.
UserActions actionsFor(const Permission &login, const Permission &selected);

// A new user one level below `creator`, created under it: it holds no right at all, on any
// wall. `passwordHash` is stored as given (a hash text).
Permission newUser(const Permission &creator, const QString &userName,
                   const QString &passwordHash, int wallCount);

// The positions to remove, highest first, when the user at `index` is deleted: every user whose
// creator is that user's name, then the user itself. Removing them in this order keeps every
// later position valid. Empty for an index outside the list.
QList<int> removalOrder(const QList<Permission> &list, int index);

// ---- Granting.
// The first user whose name is `user`'s creator; -1 when the creator is no longer in the list.
int creatorIndex(const QList<Permission> &list, const Permission &user);
// The record that bounds what `user` may be granted: its creator's, or, with the creator gone,
// a record that holds nothing (so nothing may be granted, only withdrawn).
Permission grantBounds(const QList<Permission> &list, const Permission &user);
// `current` with the requested grantable rights applied within `bounds`: a right the bounds hold
// takes the requested value; any other can only be withdrawn. Wall rights are applied on `wall`
// only, when both `current` and `bounds` hold that wall. Rights without a check box keep their
// value.
Permission applyRequest(const Permission &current, const Permission &requested,
                        const Permission &bounds, int wall);

// Whether storing `user`'s rights withdraws rights from the users it created (administrators).
bool cascades(const Permission &user);
// `user` without the grantable rights that `creator` lacks (software, device, and the wall
// records both hold). Rights the creator holds are left as they are.
Permission withdrawBeyond(const Permission &user, const Permission &creator);

// ---- Passwords.
enum class PasswordChange { Changed, WrongOld, Mismatch };
// Changing one's own account needs the old password; an account below needs only the new one
// typed twice alike.
PasswordChange checkPasswordChange(bool ownAccount, const QString &stored,
                                   const QString &oldPassword, const QString &newPassword,
                                   const QString &confirmPassword);

// ---- A change of the number of splice walls.
// Fits the user's wall records to `spliceCount` splice walls, keeping the monitor-wall and matrix
// records last: splice records past the new count are dropped, new splice walls are added before
// the two. A new wall is granted in full to the super user (so that rights can be handed down)
// and to the built-in accounts (as their built-in rights grant every wall), to nobody else.
void fitWallRights(Permission &user, int spliceCount);
void fitWallRights(QList<Permission> &list, int spliceCount);

} // namespace Rights
