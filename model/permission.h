#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

#include "model/passwordhash.h"

// User accounts and their rights. Plain value types; every stream reader fills a temporary and
// assigns it only when the stream is still Ok.

// Software-function rights.
struct SoftwarePermission
{
    bool storedFlag = false;   // carried and stored; nothing consults it
    bool FileImport = false;
    bool FileExport = false;
    bool About = false;
    bool SoftFunction = false; // software-function dialog and display-unit function page

    bool operator==(const SoftwarePermission &o) const;
    bool operator!=(const SoftwarePermission &o) const { return !(*this == o); }
};

// Device-function rights.
struct MachinePermission
{
    bool SpliceConfig = false;
    bool ChannelConfig = false;
    bool CBDConfig = false;
    bool BackgroundConfig = false;
    bool CycleMode = false;
    bool OSDConfig = false;
    bool AddResolution = false;
    bool SettingFusion = false;
    bool SettingBandRH4 = false;
    bool CreateMode = false;
    bool SpliceCtrl = false;
    bool AdjustColor = false;
    bool AdjustColor_2 = false;
    bool Shield = false;
    bool SignalPreview = false;
    bool LedSyncLock = false;
    bool spareRight16 = false;
    bool ReturnBoardInfo = false;
    bool spareRight18 = false;
    bool Resolution = false;

    bool operator==(const MachinePermission &o) const;
    bool operator!=(const MachinePermission &o) const { return !(*this == o); }
};

// Window and scene rights on one wall.
struct WallPermission
{
    bool Enable = false;
    bool SaveMode = false;
    bool LoadMode = false;
    bool DelMode = false;
    bool NewWin = false;
    bool ClearWin = false;
    bool SwitchSource = false;
    bool OpenWin = false;
    bool MoveWin = false;
    bool CloseWin = false;

    static WallPermission all(bool granted);

    bool operator==(const WallPermission &o) const;
    bool operator!=(const WallPermission &o) const { return !(*this == o); }
};

// One user account.
struct Permission
{
    enum Level { SuperUser = 0, Administrator = 1, CommonUser = 2 };

    int level = CommonUser; // the least privileged level until a real value is set
    QString creator;        // user name of the account that created this one
    QString userName;
    QString password;       // a hash text (see PasswordHash), or a legacy plain value
    SoftwarePermission software;
    MachinePermission machine;
    QList<WallPermission> wallRights; // splice walls, then the monitor wall and the matrix

    bool operator==(const Permission &o) const;
    bool operator!=(const Permission &o) const { return !(*this == o); }
};

// The device rights take 21 bytes: CBDConfig is written twice, and the second byte read wins.
QDataStream &operator<<(QDataStream &s, const MachinePermission &m);
QDataStream &operator>>(QDataStream &s, MachinePermission &m);
QDataStream &operator<<(QDataStream &s, const WallPermission &w);
QDataStream &operator>>(QDataStream &s, WallPermission &w);
QDataStream &operator<<(QDataStream &s, const Permission &p);
QDataStream &operator>>(QDataStream &s, Permission &p);

// Record-level logic of the user list. The store keeps the list and forwards to these.
namespace Permissions {

inline constexpr char kSuperUserName[] = "super";
inline constexpr char kSuperCreator[] = "ULTIMATE";
inline constexpr char kAdminUserName[] = "admin"; // the built-in administrator
inline constexpr char kCommonUserName[] = "user";

enum class BuiltinAccount { Super, Admin, User };

// Software and device rights of a built-in account; they depend on the full-function setting.
SoftwarePermission builtinSoftware(BuiltinAccount account, bool fullFunction);
MachinePermission builtinMachine(BuiltinAccount account, bool fullFunction);

// The three built-in accounts (super, admin, user, in that order), each with wallCount wall
// entries that grant everything, and its password from `passwords` as it is there (a plain value
// is hashed by its first login or when the accounts are saved, never here).
QList<Permission> builtinAccounts(bool fullFunction, int wallCount,
                                  const PasswordHash::BuiltinPasswords &passwords);
// The same with the passwords from the settings file.
QList<Permission> builtinAccounts(bool fullFunction, int wallCount);

// Whether the account is one of the three built-in ones (its name, level and creator).
bool isBuiltinAccount(const Permission &account);

// Removes the account at index; an index outside the list changes nothing (false).
bool removeAt(QList<Permission> &list, int index);
// Overwrites the account at index; an index outside the list changes nothing (false).
bool replaceAt(QList<Permission> &list, int index, const Permission &account);

// The first account whose user name equals userName exactly and whose password verifies at the
// full key-stretching cost (PasswordHash::verifyForLogin: a plain password of that account that
// matches is replaced by its hash); -1 when none does.
int findLogin(QList<Permission> &list, const QString &userName, const QString &password);

// The account that stands for `user` in `list`: the first of the same user name and level, else
// the first of the same level; -1 when the list has neither. A position alone says nothing once
// the list was rebuilt.
int indexForUser(const QList<Permission> &list, const Permission &user);

// Hashes every password still held as a legacy plain value; returns how many changed.
// Call before the list is saved or exported.
int hashLegacyPasswords(QList<Permission> &list);

} // namespace Permissions
