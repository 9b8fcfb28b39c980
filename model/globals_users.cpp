// The user list and the logged-in user.
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/rights.h"
#include "model/logcategory.h"

Permission Globals::getUserInfo(int index)
{
    if (!GlobalsCheck::check(userList, index, "Globals::getUserInfo", "user"))
        return Permission{};
    return userList.at(index);
}

int Globals::getUserCount()
{
    return userList.size();
}

Permission Globals::getCurrentUser()
{
    return currentUser;
}

void Globals::setCurrentUser(const Permission &user)
{
    currentUser = user;
}

void Globals::setUserInfoAdd(const Permission &user)
{
    userList.append(user);
}

void Globals::setUserInfoDel(int index)
{
    // The list size is passed along with the index so that a refusal can be told in full.
    if (!Permissions::removeAt(userList, index))
        GlobalsCheck::refused("Globals::setUserInfoDel", "user", index, userList.size());
}

void Globals::setUserInfoEdit(const Permission &user, int index)
{
    if (!Permissions::replaceAt(userList, index, user))
        GlobalsCheck::refused("Globals::setUserInfoEdit", "user", index, userList.size());
}

void Globals::setUserPermissionInit()
{
    // Replaces the whole list. The accounts are built from spliceNumber as it is now; when that
    // changes later, fitUserWallRights fits the accounts already held.
    userList = Permissions::builtinAccounts(appFullFunction, spliceNumber + 2);
    qCDebug(lcModel) << LOG_WHERE("Globals::setUserPermissionInit", __LINE__)
             << "set user permission init .......8";
}

// Points userIndex and currentUser at the account in userList that matches the present user. With
// no match both stay as they were and the caller gets false.
bool Globals::reselectCurrentUser()
{
    const int index = Permissions::indexForUser(userList, currentUser);
    if (index < 0) {
        qCWarning(lcModel).noquote() << LOG_WHERE("Globals::reselectCurrentUser") << "no account for"
                             << currentUser.userName << "level" << currentUser.level;
        return false;
    }
    userIndex = index;
    // currentUser is a copy, so later edits of userList do not reach it until it is selected
    // again.
    currentUser = userList.at(index);
    return true;
}

void Globals::fitUserWallRights()
{
    Rights::fitWallRights(userList, spliceNumber);
    // Fitted on its own because currentUser is a copy outside userList.
    Rights::fitWallRights(currentUser, spliceNumber);
    qCDebug(lcModel) << LOG_WHERE("Globals::fitUserWallRights", __LINE__) << userList.size()
             << "accounts kept," << spliceNumber + 2 << "wall records each";
}
