#include "model/wallinfo.h"
#include "model/wallnames.h"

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
    r.active = index < spliceCount;
    // Stored in the source language; shown through WallNames::shown.
    r.name = WallNames::defaultName(index, spliceCount, WallNames::defaultName(spliceCount + 1, spliceCount));
    r.workIndex = index;
    r.startChannel = 4 * index + 1;
    r.backpicInfo = BackpicInfo::makeDefault();
    r.bannerInfo = BannerInfo::makeDefault();
    r.ctrlInfo = ScreenCtrlInfo::makeDefault();
    r.matrixCtrlInfo = MatrixCtrlInfo::makeDefault();
    return r;
}

QDataStream &operator<<(QDataStream &s, const BannerInfo &r)
{
    s << r.location << r.showSize << r.charRect << r.font;
    StreamUtil::writeStringList(s, r.textLines);
    s << r.backColor << r.charColor << r.backTransparent << r.rollEnable << r.rollSpeed << r.matrixCh
      << r.bannerParam;
    return s;
}

QDataStream &operator>>(QDataStream &s, BannerInfo &r)
{
    return readRecord(s, r, [&s](BannerInfo &t) {
        s >> t.location >> t.showSize >> t.charRect >> t.font;
        StreamUtil::readStringList(s, t.textLines);
        s >> t.backColor >> t.charColor >> t.backTransparent >> t.rollEnable >> t.rollSpeed >> t.matrixCh
            >> t.bannerParam;
    });
}

QDataStream &operator<<(QDataStream &s, const ScreenCtrlInfo &r)
{
    StreamUtil::writeStringList(s, r.openCmd);
    StreamUtil::writeStringList(s, r.closeCmd);
    for (const QStringList &l : r.expandCmd)
        StreamUtil::writeStringList(s, l);
    for (const QString &n : r.expandName)
        s << n;
    s << r.ctrlDelay << r.protocolIndex << r.ctrlFlagA << r.ctrlFlagB << r.COM << r.BaudRate << r.usePcPort;
    StreamUtil::writeStringList(s, r.openCmdB);
    StreamUtil::writeStringList(s, r.closeCmdB);
    return s;
}

QDataStream &operator>>(QDataStream &s, ScreenCtrlInfo &r)
{
    return readRecord(s, r, [&s](ScreenCtrlInfo &t) {
        StreamUtil::readStringList(s, t.openCmd);
        StreamUtil::readStringList(s, t.closeCmd);
        for (QStringList &l : t.expandCmd)
            StreamUtil::readStringList(s, l);
        for (QString &n : t.expandName)
            s >> n;
        s >> t.ctrlDelay >> t.protocolIndex >> t.ctrlFlagA >> t.ctrlFlagB >> t.COM >> t.BaudRate >> t.usePcPort;
        StreamUtil::readStringList(s, t.openCmdB);
        StreamUtil::readStringList(s, t.closeCmdB);
    });
}

QDataStream &operator<<(QDataStream &s, const MatrixCtrlInfo &r)
{
    s << r.vgaInterval << r.vgaProtocol << r.vgaMachineId << r.avInterval << r.avProtocol << r.avMachineId;
    s << r.COM << r.BaudRate << r.useSerialPort;
    s << r.hdmiInterval << r.hdmiProtocol << r.hdmiMachineId << r.matrixKind;
    s << r.customerMatrix << r.matrixFlagA << r.independentCtrl << r.videoMatrix;
    s << r.wallIndex;
    return s;
}

QDataStream &operator>>(QDataStream &s, MatrixCtrlInfo &r)
{
    return readRecord(s, r, [&s](MatrixCtrlInfo &t) {
        s >> t.vgaInterval >> t.vgaProtocol >> t.vgaMachineId >> t.avInterval >> t.avProtocol >> t.avMachineId;
        s >> t.COM >> t.BaudRate >> t.useSerialPort;
        s >> t.hdmiInterval >> t.hdmiProtocol >> t.hdmiMachineId >> t.matrixKind;
        s >> t.customerMatrix >> t.matrixFlagA >> t.independentCtrl >> t.videoMatrix;
        s >> t.wallIndex;
    });
}

// Stored order differs from the declaration: the background picture follows its flag inline,
// and the shield widths are stored horizontal first.
QDataStream &operator<<(QDataStream &s, const WallInfo &r)
{
    s << r.active << r.name;
    s << r.workIndex << r.wallWidth << r.wallHeight << r.spliceType << r.boardGeneration << r.chassisIndex
      << r.startChannel << r.columns << r.rows << r.windowsPerScreen << r.resolutionIndex << r.auxWidth
      << r.auxHeight << r.outputWidth << r.outputHeight << r.backpicMode;
    const BackpicInfo &b = r.backpicInfo;
    s << r.backpicFlag << b.origin << b.picRect << b.backpicSize << b.matrixCh << b.picParam;
    s << r.osdMode << r.osdFlag;
    s << r.bannerInfo;
    s << r.screenParam << r.wallParamA << r.shieldHWidth << r.shieldVWidth << r.wallParamD << r.wallParamE;
    s << r.wallFlagA << r.autoCalculate << r.autoSaveMode << r.autoSaveIndex << r.wallFlagC;
    s << r.ctrlInfo << r.matrixCtrlInfo;
    StreamUtil::writeList(s, r.cbdList);
    StreamUtil::writeList(s, r.screenList);
    writeWindowList(s, r.winList);
    StreamUtil::writeList(s, r.fusionList);
    StreamUtil::writeList(s, r.switcherList);
    return s;
}

QDataStream &operator>>(QDataStream &s, WallInfo &r)
{
    return readRecord(s, r, [&s](WallInfo &t) {
        s >> t.active >> t.name;
        s >> t.workIndex >> t.wallWidth >> t.wallHeight >> t.spliceType >> t.boardGeneration >> t.chassisIndex
            >> t.startChannel >> t.columns >> t.rows >> t.windowsPerScreen >> t.resolutionIndex >> t.auxWidth
            >> t.auxHeight >> t.outputWidth >> t.outputHeight >> t.backpicMode;
        BackpicInfo &b = t.backpicInfo;
        s >> t.backpicFlag >> b.origin >> b.picRect >> b.backpicSize >> b.matrixCh >> b.picParam;
        s >> t.osdMode >> t.osdFlag;
        s >> t.bannerInfo;
        s >> t.screenParam >> t.wallParamA >> t.shieldHWidth >> t.shieldVWidth >> t.wallParamD >> t.wallParamE;
        s >> t.wallFlagA >> t.autoCalculate >> t.autoSaveMode >> t.autoSaveIndex >> t.wallFlagC;
        s >> t.ctrlInfo >> t.matrixCtrlInfo;
        StreamUtil::readList(s, t.cbdList);
        StreamUtil::readList(s, t.screenList);
        readWindowList(s, t.winList);
        StreamUtil::readList(s, t.fusionList);
        StreamUtil::readList(s, t.switcherList);
    });
}
