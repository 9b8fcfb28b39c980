/*
 * Builds the default records of a wall and streams them. The wall's default is assembled from the
 * defaults of its setting blocks, each of which changes only what differs from the member
 * initialisers. Writing hands the record to the shared field lists; reading goes through
 * readRecord, whose callback fills the record it is handed rather than naming the target itself.
 */
#include "model/wallinfo.h"
#include "model/wallnames.h"

#include "model/recordfields.h"
#include "model/recordread.h"
#include "model/streamutil.h"

#include <QCoreApplication>

using StreamUtil::readRecord;

namespace {

const QString kDefaultCommand = QStringLiteral("ff ff");
const QString kDefaultPort = QStringLiteral("COM1");

} // namespace

BackpicInfo BackpicInfo::makeDefault()
{
    // The size matches the default wall of two 1920 x 1080 screens side by side; picRect stays
    // null.
    BackpicInfo r;
    r.origin = QPoint(0, 0);
    r.backpicSize = QRect(0, 0, 3840, 1080);
    return r;
}

BannerInfo BannerInfo::makeDefault()
{
    BannerInfo r;
    r.location = QPoint(0, 200);
    r.showSize = QRect(0, 0, 3840, 1080);
    r.font = QFont(QStringLiteral("Times"), 18, QFont::Bold, false);
    r.textLines = QStringList{QStringLiteral("Banner Test")};
    return r;
}

ScreenCtrlInfo ScreenCtrlInfo::makeDefault()
{
    ScreenCtrlInfo r;
    // Both command pairs, plain and B, get the same single placeholder command, so none of these
    // lists is empty.
    r.openCmd = QStringList{kDefaultCommand};
    r.closeCmd = QStringList{kDefaultCommand};
    for (int i = 0; i < kExpand; ++i) {
        // One null entry per list and empty (not null) names: stored files carry them so.
        r.expandCmd[i] = QStringList{QString()};
        r.expandName[i] = QStringLiteral("");
    }
    r.openCmdB = QStringList{kDefaultCommand};
    r.closeCmdB = QStringList{kDefaultCommand};
    r.COM = kDefaultPort;
    return r;
}

MatrixCtrlInfo MatrixCtrlInfo::makeDefault()
{
    MatrixCtrlInfo r;
    r.COM = kDefaultPort;
    return r;
}

WallInfo WallInfo::makeDefault(int index, int spliceCount)
{
    WallInfo r;
    // Entries from spliceCount on are the pseudo-walls and start inactive.
    r.active = index < spliceCount;
    // Stored in the source language; shown through WallNames::shown.
    r.name = WallNames::defaultName(index, spliceCount, WallNames::defaultName(spliceCount + 1, spliceCount));
    r.workIndex = index;
    // Four channels per wall: index 0 starts at 1, index 1 at 5, index 2 at 9. A default wall uses
    // exactly four (2 columns x 1 row x 2 windows), so neighbouring walls do not share channels.
    r.startChannel = 4 * index + 1;
    r.backpicInfo = BackpicInfo::makeDefault();
    r.bannerInfo = BannerInfo::makeDefault();
    r.ctrlInfo = ScreenCtrlInfo::makeDefault();
    r.matrixCtrlInfo = MatrixCtrlInfo::makeDefault();
    return r;
}

// The fields and their stored order are the records' lists (model/recordfields.h).
QDataStream &operator<<(QDataStream &s, const BannerInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, BannerInfo &r)
{
    return readRecord(s, r, [&s](BannerInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const ScreenCtrlInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, ScreenCtrlInfo &r)
{
    return readRecord(s, r, [&s](ScreenCtrlInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const MatrixCtrlInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, MatrixCtrlInfo &r)
{
    return readRecord(s, r, [&s](MatrixCtrlInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const WallInfo &r)
{
    return RecordFields::write(s, r);
}

QDataStream &operator>>(QDataStream &s, WallInfo &r)
{
    // The lambda holds the stream by reference, so reading advances the caller's stream and leaves
    // its status there.
    return readRecord(s, r, [&s](WallInfo &t) { RecordFields::read(s, t); });
}
