/*
 * Checks and converts custom timings, and adds or deletes them in the global resolution list.
 * Walls, screens, monitors and matrix outputs refer to entries by row number, so usedRows gathers
 * those references before a row is overwritten or deleted, and removeCustom renumbers them
 * afterwards. A new kind of record holding such an index has to be added to both functions.
 */
#include "config/output/resolutionlist.h"

#include "model/globals.h"
#include "model/logwhere.h"

#include <QtDebug>

namespace ResolutionList {

bool isCustom(const PanelInfo &entry, int row)
{
    return CustomResolution::isCustom(entry, row);
}

bool isCustom(int row)
{
    // The range is tested before the entry is read, so callers may pass any row; one outside the
    // list is not custom.
    return row >= 0 && row < Globals::getPixelInfoCount() && isCustom(Globals::getPixelInfo(row), row);
}

int totalFor(int active, int blank)
{
    // 2560 + 160 gives 2720, while 4000 + 160 is held at 4096.
    return qMin(active + blank, kMaxTotal);
}

Problem check(const Timing &t)
{
    if (t.height > kLineLimit && t.refresh > kLineLimitRate)
        return Problem::LineLimit;
    // The first factor is widened so the product is formed in 64 bits: 200 x 4096 x 4096 would
    // overflow an int. The dialog's default timing gives 60 x 793 x 2720 = 129417600 and passes.
    if (qint64(t.refresh) * t.totalHeight * t.totalWidth > kMaxPixelClock)
        return Problem::PixelClock;
    if (t.refresh <= 0)
        return Problem::NoRefresh;
    return Problem::None;
}

PanelInfo record(const Timing &t, int code)
{
    PanelInfo p;
    // Gives for example "2560x768 60.00Hz". WallBuild::parseResolutionName reads the size back
    // from the part before the space, so the format has to stay in step with it.
    p.name = QString::asprintf("%dx%d %.2fHz", t.width, t.height, double(t.refresh));
    p.resolutionCode = code;
    p.hTotal = t.totalWidth;
    p.hActive = t.width;
    p.hSyncBack = t.startWidth;
    p.hSync = t.syncWidth;
    p.hFlag = t.hPolarity == QLatin1String("+") ? 0 : 1;
    p.vTotal = t.totalHeight;
    p.vActive = t.height;
    p.vSyncBack = t.startHeight;
    p.vSync = t.syncHeight;
    p.vFlag = t.vPolarity == QLatin1String("+") ? 0 : 1;
    p.refresh = float(t.refresh);
    return p;
}

Timing timingOf(const PanelInfo &entry)
{
    Timing t;
    t.width = entry.hActive;
    t.totalWidth = entry.hTotal;
    t.startWidth = entry.hSyncBack;
    t.syncWidth = entry.hSync;
    t.hPolarity = entry.hFlag != 0 ? QStringLiteral("-") : QStringLiteral("+");
    t.height = entry.vActive;
    t.totalHeight = entry.vTotal;
    t.startHeight = entry.vSyncBack;
    t.syncHeight = entry.vSync;
    t.vPolarity = entry.vFlag != 0 ? QStringLiteral("-") : QStringLiteral("+");
    t.refresh = int(entry.refresh);
    return t;
}

int addRow(const QList<PanelInfo> &list, const QList<int> &usedRows)
{
    const int last = list.size() - 1;
    // The size test comes first, which keeps an empty list from being read at row -1.
    if (list.size() > kFirstCustomRow && isCustom(list.at(last), last) && !usedRows.contains(last))
        return last;
    return -1;
}

QList<int> usedRows()
{
    QList<int> rows;
    for (const WallInfo &w : Globals::workinfo) {
        rows << w.resolutionIndex;
        for (const ScreenInfo &s : w.screenList)
            rows << s.resolutionIndex;
    }
    for (const ExternInfo &e : Globals::monitorList)
        rows << e.resolutionIndex;
    for (const ExternInfo &e : Globals::matrixOutputList)
        rows << e.resolutionIndex;
    return rows;
}

int addCustom(const PanelInfo &entry)
{
    const int row = addRow(Globals::pixelList, usedRows());
    // Reusing an unused last row keeps repeated additions from growing the list. If the edit is
    // refused, the entry is added as a new one.
    if (row >= 0 && Globals::setPixelInfoEdit(row, entry))
        return row;
    Globals::setPixelInfoAdd(entry);
    return Globals::getPixelInfoCount() - 1;
}

bool removeCustom(int row)
{
    // The deletion itself is the last condition, so it is attempted only once the row is known to
    // be custom and unused.
    if (!isCustom(row) || usedRows().contains(row) || !Globals::setPixelInfoDel(row))
        return false;
    // No index can equal row here, because usedRows has ruled that out. After deleting row 40, an
    // index of 42 becomes 41 and 39 stays.
    auto follow = [row](int &index) {
        if (index > row)
            --index;
    };
    for (WallInfo &w : Globals::workinfo) {
        follow(w.resolutionIndex);
        for (ScreenInfo &s : w.screenList)
            follow(s.resolutionIndex);
    }
    for (ExternInfo &e : Globals::monitorList)
        follow(e.resolutionIndex);
    for (ExternInfo &e : Globals::matrixOutputList)
        follow(e.resolutionIndex);
    qDebug() << LOG_WHERE("ResolutionList::removeCustom") << "row" << row << "deleted";
    return true;
}

} // namespace ResolutionList
