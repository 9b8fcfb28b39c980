// The store's geometry operations: they apply the pure layout of WallGeometry to a wall of
// the list.
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/wallgeometry.h"
#include "model/logcategory.h"

using GlobalsCheck::check;

namespace {

// Resolution code of preset row `row`; 0 (logged) when the row does not exist.
int resolutionCodeOf(int row, const char *where)
{
    // A missing row does not stop the layout: rebuildScreens hands the 0 on to
    // WallGeometry::screens, and the wall still gets its screens.
    if (!check(Globals::pixelList, row, where, "resolution"))
        return 0;
    return Globals::pixelList.at(row).resolutionCode;
}

// Rebuilds the screens of `wall`; false when the wall cannot be laid out (it is then unchanged).
bool rebuildScreens(int wall, const char *where)
{
    if (!check(Globals::workinfo, wall, where, "wall"))
        return false;
    WallInfo &w = Globals::workinfo[wall];
    qCDebug(lcModel) << LOG_WHERE(where, __LINE__) << "wallIndex..........................." << wall;
    // Tested before screenList is assigned, so a refused wall keeps its old screens, and the
    // callers return without stamping anything.
    if (!WallGeometry::canLayOut(w, where))
        return false;
    w.screenList = WallGeometry::screens(w, resolutionCodeOf(w.resolutionIndex, where));
    return true;
}

} // namespace

// Replaces the seams from the grid size alone. After a change of columns or rows it has to run
// before setScreenFusionRect, which works from this list.
void Globals::setFusionInfoInit(int wall)
{
    if (!check(workinfo, wall, "Globals::setFusionInfoInit", "wall"))
        return;
    WallInfo &w = workinfo[wall];
    w.fusionList = WallGeometry::seams(w.columns, w.rows);
}

void Globals::setScreenInfoInit(int wall)
{
    // The copy must precede the rebuild, at a point where the index is still unchecked. For a bad
    // index the empty record is never used, because rebuildScreens logs the index and returns
    // false.
    const WallInfo before = GlobalsCheck::inRange(workinfo, wall) ? workinfo.at(wall) : WallInfo{};
    if (!rebuildScreens(wall, "Globals::setScreenInfoInit"))
        return;
    WallInfo &w = workinfo[wall];
    // The banner area spans all columns but is one output high: 3 columns of 1920 x 1080 give 5760
    // x 1080. Its top left corner stays where it was.
    QRect &area = w.bannerInfo.showSize;
    area.setWidth(w.columns * w.outputWidth);
    area.setHeight(w.outputHeight);
    GlobalsWrites::wallChanged(wall, before, w);
    qCDebug(lcModel) << LOG_WHERE("Globals::setScreenInfoInit", __LINE__)
             << "wallIndex..........................." << wall;
}

// Differs from setScreenInfoInit in leaving the banner area alone and in carrying client-held
// fields over to the new screens.
void Globals::setSyncPanelScreenInit(int wall)
{
    const WallInfo before = GlobalsCheck::inRange(workinfo, wall) ? workinfo.at(wall) : WallInfo{};
    if (!rebuildScreens(wall, "Globals::setSyncPanelScreenInit"))
        return;
    // The processor's layout: screens that stay keep what only the client holds of them.
    QList<ScreenInfo> &screens = workinfo[wall].screenList;
    // Old and new screens are paired by position, so a different number of screens leaves the
    // rebuilt ones without carried-over fields.
    if (screens.size() == before.screenList.size()) {
        for (int i = 0; i < screens.size(); ++i)
            GlobalsWrites::keepClientFields(before.screenList.at(i), screens[i]);
    }
    GlobalsWrites::wallChanged(wall, before, workinfo.at(wall));
    qCDebug(lcModel) << LOG_WHERE("Globals::setSyncPanelScreenInit", __LINE__)
             << "wallIndex..........................." << wall;
}

void Globals::setScreenFusionRect(int wall)
{
    if (!check(workinfo, wall, "Globals::setScreenFusionRect", "wall"))
        return;
    WallInfo &w = workinfo[wall];
    if (w.columns < 1) {
        qCWarning(lcModel) << LOG_WHERE("Globals::setScreenFusionRect") << "wall" << wall << "has no columns";
        return;
    }
    // Uses the wall's stored width and height, so setWallSize has to run first when the screens
    // have changed.
    WallGeometry::fusionRects(w.screenList, w.fusionList, w.columns, w.wallWidth, w.wallHeight);
}

void Globals::setWallSize(int wall)
{
    if (!check(workinfo, wall, "Globals::setWallSize", "wall"))
        return;
    WallInfo &w = workinfo[wall];
    int width = 0;
    int height = 0;
    // Measured into locals, so a wall without screens keeps its previous size.
    if (!WallGeometry::wallSize(w.screenList, &width, &height)) {
        qCWarning(lcModel) << LOG_WHERE("Globals::setWallSize") << "wall" << wall << "has no screens, size kept";
        return;
    }
    w.wallWidth = width;
    w.wallHeight = height;
}
