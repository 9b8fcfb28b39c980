#pragma once

#include <QDataStream>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "model/screeninfo.h"
#include "model/windowinfo.h"

// A wall record and its setting blocks. Default construction gives null strings and
// rectangles, a default font and empty lists; plain numbers and flags start at the values
// of a default wall. makeDefault() gives the complete default records.

// Background picture of a wall; streamed inside the wall record.
struct BackpicInfo
{
    QPoint origin;
    QRect picRect;
    QRect backpicSize;  // picture rectangle on the wall
    int matrixCh = 1;   // matrix channel that carries the picture
    int picParam = 0;

    static BackpicInfo makeDefault();
};

// Banner (scrolling text) of a wall.
struct BannerInfo
{
    QPoint location;
    QRect showSize;     // banner area on the wall
    QRect charRect;
    QFont font;
    QStringList textLines;
    int charColor = 10; // colour indexes of the banner dialog
    int backColor = 20;
    bool backTransparent = true;
    bool rollEnable = false;
    int rollSpeed = 5;
    int matrixCh = 1;
    int bannerParam = 0;

    static BannerInfo makeDefault();
};

// Power control of a wall's display units.
struct ScreenCtrlInfo
{
    static constexpr int kExpand = 4;

    int ctrlDelay = 1;          // ms between the commands of a power sequence
    int protocolIndex = 0;
    QStringList openCmd;
    QStringList closeCmd;
    QStringList expandCmd[kExpand];
    QString expandName[kExpand];
    QStringList openCmdB;       // power-on sequence
    QStringList closeCmdB;      // power-off sequence
    bool ctrlFlagA = true;      // the protocol's commands are loaded
    bool ctrlFlagB = false;     // commands are hexadecimal text
    QString COM;
    int BaudRate = 115200;
    bool usePcPort = false;     // send through this computer's serial port

    static ScreenCtrlInfo makeDefault();
};

// External matrix settings of a wall.
struct MatrixCtrlInfo
{
    int vgaInterval = 30;
    int vgaProtocol = 0;
    int vgaMachineId = 2;
    int avInterval = 30;
    int avProtocol = 0;
    int avMachineId = 2;
    int hdmiInterval = 30;
    int hdmiProtocol = 0;
    int hdmiMachineId = 2;
    int matrixKind = 0;         // VGA, AV or HDMI
    QString COM;
    int BaudRate = 115200;
    bool useSerialPort = false;
    bool customerMatrix = false;
    bool matrixFlagA = true;
    bool independentCtrl = false;
    int wallIndex = 0;
    bool videoMatrix = true;    // false: audio matrix

    static MatrixCtrlInfo makeDefault();
};

struct WallInfo
{
    bool active = true;
    QString name;
    int workIndex = 0;
    int wallWidth = 0;          // computed from the screens
    int wallHeight = 0;
    static constexpr int LedSplice = 2;
    bool isLedWall() const { return spliceType == LedSplice; }
    int spliceType = 0;         // 0 splicing, 1 edge-blended, 2 LED
    int boardGeneration = 2;    // 1 R58x, 2 FPGA
    int chassisIndex = 0;
    int startChannel = 1;
    int columns = 2;
    int rows = 1;
    int windowsPerScreen = 2;
    int resolutionIndex = 0;
    int auxWidth = 1920;
    int auxHeight = 1080;
    int outputWidth = 1920;
    int outputHeight = 1080;
    int backpicMode = 0;
    bool backpicFlag = false;
    BackpicInfo backpicInfo;
    int osdMode = 0;
    bool osdFlag = false;
    BannerInfo bannerInfo;
    int screenParam = 0;        // live preview of the wall (1 on)
    int wallParamA = 1;
    int shieldVWidth = 0;
    int shieldHWidth = 0;
    int wallParamD = 2;         // rows of the custom window split
    int wallParamE = 2;         // columns of the custom window split
    bool wallFlagA = false;     // custom split over the whole wall
    bool autoCalculate = true;
    bool autoSaveMode = false;
    int autoSaveIndex = 0;
    bool wallFlagC = false;     // shows a recalled scene unchanged
    ScreenCtrlInfo ctrlInfo;
    MatrixCtrlInfo matrixCtrlInfo;
    QList<CBDInfo> cbdList;
    QList<ScreenInfo> screenList;
    StoreWinList winList;
    QList<FusionInfo> fusionList;
    QList<SwitcherInfo> switcherList;

    // Wall `index` of a default list of `spliceCount` splice walls followed by the monitor and
    // matrix pseudo-walls. Its screens, seams and size are left to the wall geometry.
    static WallInfo makeDefault(int index, int spliceCount);
};

// Readers fill the record only when the whole entry was read (stream status still Ok).
QDataStream &operator<<(QDataStream &s, const BannerInfo &r);
QDataStream &operator>>(QDataStream &s, BannerInfo &r);
QDataStream &operator<<(QDataStream &s, const ScreenCtrlInfo &r);
QDataStream &operator>>(QDataStream &s, ScreenCtrlInfo &r);
QDataStream &operator<<(QDataStream &s, const MatrixCtrlInfo &r);
QDataStream &operator>>(QDataStream &s, MatrixCtrlInfo &r);
QDataStream &operator<<(QDataStream &s, const WallInfo &r);
QDataStream &operator>>(QDataStream &s, WallInfo &r);
