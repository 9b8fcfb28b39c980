/*
 * Compares and streams account records with their software, device and wall rights, and works on
 * lists of such accounts. For each record type the writer and the reader must name the fields in
 * the same order, because the stream carries no field names. The rights of the built-in accounts
 * come from two tables walked by one template, and builtinAccounts joins them with names, creators
 * and passwords. The list functions keep no state of their own: they work on the caller's list,
 * and findLogin and hashLegacyPasswords may rewrite passwords in it.
 */
#include "model/permission.h"

#include <QtDebug>

#include "model/streamutil.h"
#include "model/logcategory.h"

bool SoftwarePermission::operator==(const SoftwarePermission &o) const
{
    return storedFlag == o.storedFlag && FileImport == o.FileImport
        && FileExport == o.FileExport && About == o.About && SoftFunction == o.SoftFunction;
}

// Names each right by hand, so a right added to the struct must be added here too; otherwise two
// records that differ only in it compare equal.
bool MachinePermission::operator==(const MachinePermission &o) const
{
    return SpliceConfig == o.SpliceConfig && ChannelConfig == o.ChannelConfig
        && CBDConfig == o.CBDConfig && BackgroundConfig == o.BackgroundConfig
        && CycleMode == o.CycleMode && OSDConfig == o.OSDConfig
        && AddResolution == o.AddResolution && SettingFusion == o.SettingFusion
        && SettingBandRH4 == o.SettingBandRH4 && CreateMode == o.CreateMode
        && SpliceCtrl == o.SpliceCtrl && AdjustColor == o.AdjustColor
        && AdjustColor_2 == o.AdjustColor_2 && Shield == o.Shield
        && SignalPreview == o.SignalPreview && LedSyncLock == o.LedSyncLock
        && spareRight16 == o.spareRight16 && ReturnBoardInfo == o.ReturnBoardInfo
        && spareRight18 == o.spareRight18 && Resolution == o.Resolution;
}

WallPermission WallPermission::all(bool granted)
{
    WallPermission w;
    w.Enable = w.SaveMode = w.LoadMode = w.DelMode = w.NewWin = w.ClearWin = w.SwitchSource =
        w.OpenWin = w.MoveWin = w.CloseWin = granted;
    return w;
}

bool WallPermission::operator==(const WallPermission &o) const
{
    return Enable == o.Enable && SaveMode == o.SaveMode && LoadMode == o.LoadMode
        && DelMode == o.DelMode && NewWin == o.NewWin && ClearWin == o.ClearWin
        && SwitchSource == o.SwitchSource && OpenWin == o.OpenWin && MoveWin == o.MoveWin
        && CloseWin == o.CloseWin;
}

bool Permission::operator==(const Permission &o) const
{
    return level == o.level && creator == o.creator && userName == o.userName
        && password == o.password && software == o.software && machine == o.machine
        && wallRights == o.wallRights;
}

// This chain is the stored format and not the declaration order: CycleMode, SettingFusion and
// SettingBandRH4 follow SignalPreview. Since every right is a bare bool, a changed order would
// still read without an error but put values into the wrong rights.
QDataStream &operator<<(QDataStream &s, const MachinePermission &m)
{
    s << m.SpliceConfig << m.ChannelConfig << m.CBDConfig << m.CBDConfig << m.BackgroundConfig
      << m.OSDConfig << m.AddResolution << m.CreateMode << m.SpliceCtrl << m.AdjustColor
      << m.AdjustColor_2 << m.Shield << m.SignalPreview << m.CycleMode << m.SettingFusion
      << m.SettingBandRH4 << m.LedSyncLock << m.spareRight16 << m.ReturnBoardInfo
      << m.spareRight18 << m.Resolution;
    return s;
}

QDataStream &operator>>(QDataStream &s, MachinePermission &m)
{
    MachinePermission t;
    s >> t.SpliceConfig >> t.ChannelConfig >> t.CBDConfig >> t.CBDConfig >> t.BackgroundConfig
        >> t.OSDConfig >> t.AddResolution >> t.CreateMode >> t.SpliceCtrl >> t.AdjustColor
        >> t.AdjustColor_2 >> t.Shield >> t.SignalPreview >> t.CycleMode >> t.SettingFusion
        >> t.SettingBandRH4 >> t.LedSyncLock >> t.spareRight16 >> t.ReturnBoardInfo
        >> t.spareRight18 >> t.Resolution;
    if (s.status() == QDataStream::Ok)
        m = t;
    return s;
}

QDataStream &operator<<(QDataStream &s, const WallPermission &w)
{
    s << w.Enable << w.SaveMode << w.LoadMode << w.DelMode << w.NewWin << w.ClearWin
      << w.SwitchSource << w.OpenWin << w.MoveWin << w.CloseWin;
    return s;
}

QDataStream &operator>>(QDataStream &s, WallPermission &w)
{
    WallPermission t;
    s >> t.Enable >> t.SaveMode >> t.LoadMode >> t.DelMode >> t.NewWin >> t.ClearWin
        >> t.SwitchSource >> t.OpenWin >> t.MoveWin >> t.CloseWin;
    if (s.status() == QDataStream::Ok)
        w = t;
    return s;
}

// Stored order is software rights, device rights, the wall list, then password, user name, level
// and creator. The software rights start with SoftFunction and storedFlag, unlike their
// declaration.
QDataStream &operator<<(QDataStream &s, const Permission &p)
{
    const SoftwarePermission &sw = p.software;
    s << sw.SoftFunction << sw.storedFlag << sw.FileExport << sw.FileImport << sw.About;
    s << p.machine;
    StreamUtil::writeList(s, p.wallRights);
    // The cast fixes the stored level at four bytes, matching the read into the int member.
    s << p.password << p.userName << qint32(p.level) << p.creator;
    return s;
}

QDataStream &operator>>(QDataStream &s, Permission &p)
{
    Permission t;
    SoftwarePermission &sw = t.software;
    s >> sw.SoftFunction >> sw.storedFlag >> sw.FileExport >> sw.FileImport >> sw.About;
    s >> t.machine;
    // Once a read has failed, the next bytes are no real list, so the wall list is skipped. The
    // reads below still run, but QDataStream keeps its first error, so the final check drops t and
    // p stays as it was.
    if (s.status() == QDataStream::Ok)
        StreamUtil::readList(s, t.wallRights);
    s >> t.password >> t.userName >> t.level >> t.creator;
    if (s.status() == QDataStream::Ok)
        p = t;
    return s;
}

namespace Permissions {

namespace {

// One row per right: super full, super not full, admin full, admin not full, user (both).
template<typename Rights>
struct RightRow
{
    // A pointer to member lets one loop set any bool of either rights struct.
    bool Rights::*right;
    bool superFull, superStd, adminFull, adminStd, user;
};

// storedFlag has no row, so it keeps its default of false in each built-in account.
const RightRow<SoftwarePermission> kSoftwareRows[] = {
    {&SoftwarePermission::FileImport,   1, 1, 1, 0, 0},
    {&SoftwarePermission::FileExport,   1, 1, 1, 0, 0},
    {&SoftwarePermission::About,        1, 1, 1, 1, 1},
    {&SoftwarePermission::SoftFunction, 1, 1, 0, 0, 0},
};

// Full function is not simply a larger set. SettingBandRH4 reads 0, 1, 0, 1, 0: super and admin
// hold it only without full function, and the admin's SignalPreview behaves the same way. A right
// left out of this table would stay false for all three accounts.
const RightRow<MachinePermission> kMachineRows[] = {
    {&MachinePermission::SpliceConfig,     1, 1, 1, 0, 0},
    {&MachinePermission::ChannelConfig,    1, 1, 1, 1, 0},
    {&MachinePermission::CBDConfig,        1, 0, 1, 0, 0},
    {&MachinePermission::BackgroundConfig, 1, 1, 1, 1, 0},
    {&MachinePermission::CycleMode,        1, 1, 1, 1, 1},
    {&MachinePermission::OSDConfig,        1, 1, 1, 1, 0},
    {&MachinePermission::AddResolution,    1, 1, 1, 0, 0},
    {&MachinePermission::SettingFusion,    1, 0, 1, 0, 0},
    {&MachinePermission::SettingBandRH4,   0, 1, 0, 1, 0},
    {&MachinePermission::CreateMode,       1, 1, 1, 1, 1},
    {&MachinePermission::SpliceCtrl,       1, 1, 1, 0, 0},
    {&MachinePermission::AdjustColor,      1, 0, 0, 0, 0},
    {&MachinePermission::AdjustColor_2,    0, 0, 0, 0, 0},
    {&MachinePermission::Shield,           1, 0, 1, 0, 0},
    {&MachinePermission::SignalPreview,    1, 1, 0, 1, 0},
    {&MachinePermission::LedSyncLock,      1, 1, 0, 0, 0},
    {&MachinePermission::spareRight16,     1, 1, 1, 1, 0},
    {&MachinePermission::ReturnBoardInfo,  0, 0, 0, 0, 0},
    {&MachinePermission::spareRight18,     1, 1, 1, 1, 0},
    {&MachinePermission::Resolution,       1, 1, 1, 0, 0},
};

// Picks one column for the account and setting and copies it into a fresh rights struct. For
// CBDConfig (1, 0, 1, 0, 0), Admin gets true with full function and false without it.
template<typename Rights, std::size_t N>
Rights fromTable(const RightRow<Rights> (&rows)[N], BuiltinAccount account, bool full)
{
    Rights r;
    for (const RightRow<Rights> &row : rows) {
        // The user column is the starting value, and `full` has no effect on it; the branches
        // below replace it for the other two accounts.
        bool v = row.user;
        if (account == BuiltinAccount::Super)
            v = full ? row.superFull : row.superStd;
        else if (account == BuiltinAccount::Admin)
            v = full ? row.adminFull : row.adminStd;
        r.*(row.right) = v;
    }
    return r;
}

} // namespace

SoftwarePermission builtinSoftware(BuiltinAccount account, bool fullFunction)
{
    return fromTable(kSoftwareRows, account, fullFunction);
}

MachinePermission builtinMachine(BuiltinAccount account, bool fullFunction)
{
    return fromTable(kMachineRows, account, fullFunction);
}

QList<Permission> builtinAccounts(bool fullFunction, int wallCount,
                                  const PasswordHash::BuiltinPasswords &passwords)
{
    struct Seed
    {
        BuiltinAccount account;
        int level;
        const char *creator;
        const char *userName;
        // Only a reference: the seeds must not outlive `passwords`, which holds here because each
        // password is copied into its account before the function returns.
        const QString &password;
    };
    // The creators form a chain: super comes from kSuperCreator, admin from super, user from
    // admin. isBuiltinAccount repeats these levels, creators and names, so a change here must be
    // made there as well.
    const Seed seeds[] = {
        {BuiltinAccount::Super, Permission::SuperUser, kSuperCreator, kSuperUserName,
         passwords.super},
        {BuiltinAccount::Admin, Permission::Administrator, kSuperUserName, kAdminUserName,
         passwords.admin},
        {BuiltinAccount::User, Permission::CommonUser, kAdminUserName, kCommonUserName,
         passwords.user},
    };
    QList<Permission> list;
    for (const Seed &seed : seeds) {
        Permission p;
        p.level = seed.level;
        p.creator = QString::fromLatin1(seed.creator);
        p.userName = QString::fromLatin1(seed.userName);
        p.password = seed.password;
        p.software = builtinSoftware(seed.account, fullFunction);
        p.machine = builtinMachine(seed.account, fullFunction);
        // A wallCount of zero or less leaves the list of wall rights empty.
        for (int w = 0; w < wallCount; ++w)
            p.wallRights.append(WallPermission::all(true));
        list.append(p);
    }
    return list;
}

QList<Permission> builtinAccounts(bool fullFunction, int wallCount)
{
    return builtinAccounts(fullFunction, wallCount, PasswordHash::builtinPasswords());
}

// Level, user name and creator must all match one seed. Password and rights are not compared, so a
// built-in account still counts as one after those were edited, but not after it was renamed.
bool isBuiltinAccount(const Permission &account)
{
    struct Seed
    {
        int level;
        const char *creator;
        const char *userName;
    };
    static const Seed seeds[] = {{Permission::SuperUser, kSuperCreator, kSuperUserName},
                                 {Permission::Administrator, kSuperUserName, kAdminUserName},
                                 {Permission::CommonUser, kAdminUserName, kCommonUserName}};
    for (const Seed &seed : seeds) {
        if (account.level == seed.level && account.userName == QLatin1String(seed.userName)
            && account.creator == QLatin1String(seed.creator))
            return true;
    }
    return false;
}

bool removeAt(QList<Permission> &list, int index)
{
    if (index < 0 || index >= list.size())
        return false;
    list.removeAt(index);
    return true;
}

bool replaceAt(QList<Permission> &list, int index, const Permission &account)
{
    if (index < 0 || index >= list.size()) {
        qCWarning(lcModel) << LOG_WHERE("Permissions::replaceAt") << "no account at" << index << "of"
                   << list.size();
        return false;
    }
    list[index] = account;
    return true;
}

// When several accounts share the name, a wrong password for one moves the search on to the next.
int findLogin(QList<Permission> &list, const QString &userName, const QString &password)
{
    for (int i = 0; i < list.size(); ++i) {
        // The name is tested first, so verifyForLogin can rewrite the password only of an account
        // with that name. It takes the stored value by non-const reference, hence list[i] and not
        // at(i).
        if (list.at(i).userName == userName && PasswordHash::verifyForLogin(password, list[i].password))
            return i;
    }
    return -1;
}

// With levels and names (0, super), (1, admin), (1, op1), the user (1, op1) gives 2, while (1,
// op2) falls back to 1, the first entry of level 1. An equal name at another level does not count.
int indexForUser(const QList<Permission> &list, const Permission &user)
{
    int sameLevel = -1;
    for (int i = 0; i < list.size(); ++i) {
        const Permission &p = list.at(i);
        if (p.level != user.level)
            continue;
        if (p.userName == user.userName)
            return i;
        // Remembers only the first entry of the level; the loop goes on because an exact match may
        // still follow.
        if (sameLevel < 0)
            sameLevel = i;
    }
    return sameLevel;
}

// Works in place, and values already hashed are passed over, so running it again leaves them
// unchanged.
int hashLegacyPasswords(QList<Permission> &list)
{
    int changed = 0;
    for (Permission &p : list) {
        if (PasswordHash::isHashed(p.password))
            continue;
        const QString h = PasswordHash::ensureHashed(p.password);
        // ensureHashed returns its input when hashing fails, so an equal text means failure: the
        // password stays as it was and is not counted.
        if (h != p.password) {
            p.password = h;
            ++changed;
        }
    }
    return changed;
}

} // namespace Permissions
