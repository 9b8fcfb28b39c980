// Walls and the lists a wall carries: screens, CBD areas, seams, switchers and the two
// settings blocks.
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/logcategory.h"

#include <algorithm>

using GlobalsCheck::check;

namespace {

// The wall at `wall`, or null (logged) when there is none.
WallInfo *wallAt(int wall, const char *where)
{
    if (!check(Globals::workinfo, wall, where, "wall"))
        return nullptr;
    // The pointer goes into workinfo itself, so use it at once: adding or removing walls can leave
    // it dangling.
    return &Globals::workinfo[wall];
}

// Reads through at(), which does not detach a shared list, so a getter never causes a copy of the
// walls.
const WallInfo *constWallAt(int wall, const char *where)
{
    if (!check(Globals::workinfo, wall, where, "wall"))
        return nullptr;
    return &Globals::workinfo.at(wall);
}

// Element `index` of a list inside wall `wall`, or null (logged).
template<typename T>
T *itemAt(int wall, int index, QList<T> WallInfo::*member, const char *where, const char *what)
{
    // The wall is checked before the item, since the item's range is only known once its list is
    // found.
    WallInfo *w = wallAt(wall, where);
    if (!w)
        return nullptr;
    QList<T> &list = w->*member;
    if (!check(list, index, where, what))
        return nullptr;
    return &list[index];
}

template<typename T>
T itemCopy(int wall, int index, QList<T> WallInfo::*member, const char *where, const char *what)
{
    const WallInfo *w = constWallAt(wall, where);
    // A missing wall or item comes back as a default record, which a caller cannot tell from a
    // stored default; compare the index with the count first where that matters.
    if (!w)
        return T{};
    const QList<T> &list = w->*member;
    if (!check(list, index, where, what))
        return T{};
    return list.at(index);
}

template<typename T>
int itemCount(int wall, QList<T> WallInfo::*member, const char *where)
{
    const WallInfo *w = constWallAt(wall, where);
    return w ? (w->*member).size() : 0;
}

} // namespace

WallInfo Globals::getWallInfo(int wall)
{
    // A negative index reads wall 0 here, while the other getters pass it to the check as it is.
    if (wall < 0)
        wall = 0;
    const WallInfo *w = constWallAt(wall, "Globals::getWallInfo");
    return w ? *w : WallInfo{};
}

namespace {

// Changes wall `wall` by `change`; the fields it changed are stamped.
template<typename Change>
void changeWall(int wall, const char *where, Change change)
{
    if (WallInfo *w = wallAt(wall, where)) {
        // The copy must be taken before the change, as wallChanged finds the changed fields by
        // comparing the two. It costs little: the lists are shared until one side is written.
        const WallInfo before = *w;
        change(*w);
        GlobalsWrites::wallChanged(wall, before, *w);
    }
}

} // namespace

void Globals::setWallInfo(const WallInfo &info, int wall)
{
    changeWall(wall, "Globals::setWallInfo", [&info](WallInfo &w) {
        // A copy, because reportedWall may write to it: while a report is active, fields it does
        // not name and those only the client holds are put back from the stored wall. So w must
        // still hold the old record at this point.
        WallInfo rec = info;
        GlobalsWrites::reportedWall(w, rec);
        w = rec;
    });
}

void Globals::setWallPictureShown(int wall, bool shown)
{
    changeWall(wall, "Globals::setWallPictureShown", [shown](WallInfo &w) { w.backpicFlag = shown; });
}

void Globals::setWallBannerShown(int wall, bool shown)
{
    changeWall(wall, "Globals::setWallBannerShown", [shown](WallInfo &w) { w.osdFlag = shown; });
}

void Globals::setWallWindows(int wall, const StoreWinList &windows)
{
    // Writes the list directly instead of through changeWall, so nothing is stamped here; window
    // stamps are made by stampWindow and stampWindowState.
    if (WallInfo *w = wallAt(wall, "Globals::setWallWindows"))
        w->winList = windows;
}

// Puts a window directly over the window with id `under`, or at place 0, the bottom, when none is
// given. A window whose id the wall already holds is replaced and moved, so it does not appear
// twice.
void Globals::storeWindowOver(int wall, const StoreWinInfo &window, std::optional<int> under)
{
    WallInfo *w = wallAt(wall, "Globals::storeWindowOver");
    if (!w)
        return;
    StoreWinList &list = w->winList;
    // With -1 for no window below, below + 1 is place 0 and needs no case of its own.
    const int below = under ? list.placeOf(*under) : -1;
    const int old = list.placeOf(window.winInfo.winId);
    if (old < 0) {
        list.insert(below + 1, window);
        return;
    }
    // Taken out, the windows over it come one place down.
    list.replace(old, window);
    // With A B C D at places 0 to 3, A over C has old 0 and below 2, so it moves to 2: B C A D. D
    // over A has old 3 and below 0, so it moves to 1: A D B C.
    list.move(old, below < old ? below + 1 : below);
}

bool Globals::holdsWindow(int wall, int winId)
{
    const WallInfo *w = constWallAt(wall, "Globals::holdsWindow");
    return w && w->winList.placeOf(winId) >= 0;
}

void Globals::setWallName(int wall, const QString &name)
{
    changeWall(wall, "Globals::setWallName", [&name](WallInfo &w) { w.name = name; });
}

void Globals::setWallActive(int wall, bool active)
{
    changeWall(wall, "Globals::setWallActive", [active](WallInfo &w) { w.active = active; });
}

bool Globals::isWallRead(int wall)
{
    // The set is asked without a range check, so a wall that is not in it is simply unread and
    // nothing is logged.
    return readWalls.contains(wall);
}

void Globals::setWallRead(int wall, bool read)
{
    // Only splice walls are the processor's.
    if (wall < 0 || wall >= spliceNumber || wall >= workinfo.size()) {
        qCWarning(lcModel) << LOG_WHERE("Globals::setWallRead") << "no splice wall" << wall;
        return;
    }
    if (read)
        readWalls.insert(wall);
    else
        readWalls.remove(wall);
}

ScreenInfo Globals::getScreenInfo(int wall, int screen)
{
    return itemCopy(wall, screen, &WallInfo::screenList, "Globals::getScreenInfo", "screen");
}

int Globals::getScreenInfoCount(int wall)
{
    return itemCount(wall, &WallInfo::screenList, "Globals::getScreenInfoCount");
}

void Globals::setScreenInfoItem(int wall, int screen, const ScreenInfo &info)
{
    qCDebug(lcModel) << LOG_WHERE("Globals::setScreenInfoItem", __LINE__) << "wall index:" << wall
             << "screen index:" << screen;
    if (ScreenInfo *s = itemAt(wall, screen, &WallInfo::screenList, "Globals::setScreenInfoItem",
                               "screen")) {
        const ScreenInfo before = *s;
        *s = info;
        // This goes before screenChanged: fields the report may not write are back to their stored
        // values by then, and are not stamped as changed.
        GlobalsWrites::reportedScreen(before, *s);
        GlobalsWrites::screenChanged(wall, screen, before, *s);
    }
}

CBDInfo Globals::getCBDInfo(int wall, int index)
{
    return itemCopy(wall, index, &WallInfo::cbdList, "Globals::getCBDInfo", "CBD area");
}

int Globals::getCBDInfoCount(int wall)
{
    return itemCount(wall, &WallInfo::cbdList, "Globals::getCBDInfoCount");
}

void Globals::setCBDInfo(int wall, int index, const CBDInfo &info)
{
    if (CBDInfo *c = itemAt(wall, index, &WallInfo::cbdList, "Globals::setCBDInfo", "CBD area")) {
        const CBDInfo before = *c;
        *c = info;
        // Same order as for a screen: first put back what the report does not name, then stamp
        // what still differs.
        GlobalsWrites::reportedArea(before, *c);
        GlobalsWrites::cbdChanged(wall, index, before, *c);
    }
}

void Globals::setCBDInfoInit(int wall, int count)
{
    // Checked before anything is cleared, so a refused count leaves the present areas alone.
    if (!GlobalsCheck::countOk(count, "Globals::setCBDInfoInit"))
        return;
    WallInfo *w = wallAt(wall, "Globals::setCBDInfoInit");
    if (!w)
        return;
    // Kept so that wallChanged can compare old and new areas. Going from 4 areas to 2, the first
    // two are compared field by field and each field of the two that went is stamped.
    const WallInfo before = *w;
    w->cbdList.clear();
    // Areas are numbered from 1 but stored from place 0: area n lies at index n - 1.
    for (int n = 1; n <= count; ++n)
        w->cbdList.append(CBDInfo::makeDefault(n));
    GlobalsWrites::wallChanged(wall, before, *w);
}

void Globals::setCBDInfoUsed(int wall, int index, bool used)
{
    if (CBDInfo *c = itemAt(wall, index, &WallInfo::cbdList, "Globals::setCBDInfoUsed", "CBD area")) {
        const CBDInfo before = *c;
        // Does not pass through reportedArea, so the flag is stored even during a report that does
        // not name it.
        c->used = used;
        GlobalsWrites::cbdChanged(wall, index, before, *c);
    }
}

void Globals::setCBDInfoWindow(int wall, int index, int window)
{
    if (CBDInfo *c = itemAt(wall, index, &WallInfo::cbdList, "Globals::setCBDInfoWindow",
                            "CBD area")) {
        const CBDInfo before = *c;
        // The number is stored as given, without looking for such a window on the wall.
        c->window = window;
        GlobalsWrites::cbdChanged(wall, index, before, *c);
    }
}

FusionInfo Globals::getFusionInfo(int wall, int index)
{
    return itemCopy(wall, index, &WallInfo::fusionList, "Globals::getFusionInfo", "seam");
}

int Globals::getFusionInfoCount(int wall)
{
    return itemCount(wall, &WallInfo::fusionList, "Globals::getFusionInfoCount");
}

SwitcherInfo Globals::getSwitcherInfo(int wall, int index)
{
    return itemCopy(wall, index, &WallInfo::switcherList, "Globals::getSwitcherInfo", "switcher");
}

int Globals::getSwitcherInfoCount(int wall)
{
    return itemCount(wall, &WallInfo::switcherList, "Globals::getSwitcherInfoCount");
}

void Globals::setSwitcherInfoInit(int wall, int count, int ringIn, int triggerInputCh,
                                  int triggerOutputCh, int prepareChannel, int curDisplayCh,
                                  int switcherBoardId)
{
    if (!GlobalsCheck::countOk(count, "Globals::setSwitcherInfoInit"))
        return;
    WallInfo *w = wallAt(wall, "Globals::setSwitcherInfoInit");
    if (!w)
        return;
    w->switcherList.clear();
    // Switchers are numbered from 0, unlike the areas, and all start with the same channel and
    // board values.
    for (int i = 0; i < count; ++i)
        w->switcherList.append(SwitcherInfo::makeDefault(i, ringIn, triggerInputCh, triggerOutputCh,
                                                         prepareChannel, curDisplayCh,
                                                         switcherBoardId));
}

void Globals::setSwitcherInfo(int wall, int index, const SwitcherInfo &info)
{
    // Switcher setters write straight into the list and stamp nothing themselves.
    if (SwitcherInfo *s = itemAt(wall, index, &WallInfo::switcherList, "Globals::setSwitcherInfo",
                                 "switcher"))
        *s = info;
}

void Globals::setSwitcherUsed(int wall, int index, bool used)
{
    if (SwitcherInfo *s = itemAt(wall, index, &WallInfo::switcherList, "Globals::setSwitcherUsed",
                                 "switcher"))
        s->used = used;
}

void Globals::setSwitcherWindow(int wall, int index, int window)
{
    if (SwitcherInfo *s = itemAt(wall, index, &WallInfo::switcherList,
                                 "Globals::setSwitcherWindow", "switcher"))
        s->window = window;
}

ScreenCtrlInfo Globals::getScreenCtrlInfo(int wall)
{
    const WallInfo *w = constWallAt(wall, "Globals::getScreenCtrlInfo");
    return w ? w->ctrlInfo : ScreenCtrlInfo{};
}

void Globals::setScreenCtrlInfo(const ScreenCtrlInfo &info, int wall)
{
    if (WallInfo *w = wallAt(wall, "Globals::setScreenCtrlInfo")) {
        const WallInfo before = *w;
        // reportedWall works on whole wall records, so the new block is set into a copy of the
        // wall to be filtered there.
        WallInfo rec = *w;
        rec.ctrlInfo = info;
        GlobalsWrites::reportedWall(before, rec);
        // Only the block is taken back from the copy; the rest of the wall stays untouched.
        w->ctrlInfo = rec.ctrlInfo;
        GlobalsWrites::wallChanged(wall, before, *w);
    }
}

MatrixCtrlInfo Globals::getMatrixCtrlInfo(int wall)
{
    const WallInfo *w = constWallAt(wall, "Globals::getMatrixCtrlInfo");
    return w ? w->matrixCtrlInfo : MatrixCtrlInfo{};
}

void Globals::setMatrixCtrlInfo(const MatrixCtrlInfo &info, int wall)
{
    // The block is stored whole, since reportedWall is not called on this path; changeWall still
    // stamps what differs.
    changeWall(wall, "Globals::setMatrixCtrlInfo", [&info](WallInfo &w) { w.matrixCtrlInfo = info; });
}
