#pragma once

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

#include "model/boardinfo.h"

// Input channel records: one channel with its overlay, timing and board report, the channel
// list of a wall, the outputs of the external matrix and the monitors, and the IP-stream
// decoder assignments. Stream readers fill a temporary and assign it only when the stream is
// still Ok.

// Text overlay of one input.
struct InputOsdInfo
{
    QString text;
    QPoint location;
    int backColor = 0;   // background colour index
    int transparency = 0;
    int fontSize = 0;
    QColor fontColor;

    bool operator==(const InputOsdInfo &o) const;
    bool operator!=(const InputOsdInfo &o) const { return !(*this == o); }
};

// Input timing; the default is a 3840 x 2160 timing.
struct InputResolutionInfo
{
    int hTotal = 4100;
    int hActive = 3840;
    int hBlanking = 260;
    int hStart = 220;
    int hSync = 88;
    int hPol = 1;
    int vTotal = 2200;
    int vActive = 2160;
    int vBlanking = 40;
    int vStart = 18;
    int vSync = 10;
    int vPol = 1;
    int pixelClock = 26626;

    bool operator==(const InputResolutionInfo &o) const;
    bool operator!=(const InputResolutionInfo &o) const { return !(*this == o); }
};

// One input channel.
struct InputInfo
{
    static constexpr int SubWindowCount = 4;
    static constexpr int IpcNameCount = 4;
    static constexpr int ExtraNameCount = 16;
    static constexpr int ColorValueCount = 9;
    static constexpr int IpStreamSource = 7; // the decoder of camera streams
    static constexpr int DpHdmiSource = 8;   // DP/HDMI 1.4, four channels to a group

    int source = 0;     // source kind: 1 VGA, 2 AV, 3 YPbPr, 4 DVI, 5 HDMI, 6 SDI, 7 IP Stream, ...
    int channel = 0;    // from 1
    int index = 0;      // position in its list, from 0
    int boardID = 0;
    int machineID = 0;
    int type = 0;       // board class
    QString name;
    std::array<QString, SubWindowCount> subWinNames;
    std::array<QString, IpcNameCount> ipcNames;
    std::array<QString, ExtraNameCount> extraNames;
    int ipsSplitModel = 0;
    bool state = false;
    QRect winSize;
    QRect conSize;
    int inputParam = 0;
    InputOsdInfo osdInfo;
    std::array<int, ColorValueCount> colorValues{}; // "br" "bg" "bb" "dr" "dg" "db" "dw" "bw" "bs"
    BoardInfo boardInfo;
    bool switchState = false;
    int switchChannel = 0;
    QString ipAddress;
    QString netMask;
    QString gateway;
    InputResolutionInfo resolution;

    bool isIpStream() const { return source == IpStreamSource; }
    bool isDpHdmi() const { return source == DpHdmiSource; }

    bool operator==(const InputInfo &o) const;
    bool operator!=(const InputInfo &o) const { return !(*this == o); }
};

// The channels of one splice wall.
struct WallInputInfo
{
    int channelCount = 0;
    int wallInputParam = 1;
    QList<InputInfo> inputs;

    bool operator==(const WallInputInfo &o) const
    {
        return channelCount == o.channelCount && wallInputParam == o.wallInputParam
            && inputs == o.inputs;
    }
    bool operator!=(const WallInputInfo &o) const { return !(*this == o); }
};

// A channel pair of an external output.
struct ExternChannel
{
    int local = 0;
    int global = 0;

    bool operator==(const ExternChannel &o) const { return local == o.local && global == o.global; }
    bool operator!=(const ExternChannel &o) const { return !(*this == o); }
};

// One output of the external matrix switcher, or one monitor of the monitor wall.
struct ExternInfo
{
    int extIndex = 0;
    int extValue = 0;
    QString name;
    int splitModel = 0;
    int resolutionIndex = 0;
    int boardType = 135;
    std::array<int, 4> inputs{};
    int sourceType = 4; // DVI
    int boardNo = 0;
    int machineNo = 0;
    int wallNo = 0;
    int outputBit = 0;
    int winCount = 0;
    std::array<ExternChannel, 4> channels{};
    int extParamA = 0;
    int extParamB = 0;
    QRect rect;

    bool operator==(const ExternInfo &o) const;
    bool operator!=(const ExternInfo &o) const { return !(*this == o); }
};

// One stream slot of an IP-stream input.
struct IPCStreamInfo
{
    QString url;          // the translated "null" when the slot is empty
    QString streamName;
    int streamParamA = -1;
    int streamParamB = 0;

    bool operator==(const IPCStreamInfo &o) const
    {
        return url == o.url && streamName == o.streamName && streamParamA == o.streamParamA
            && streamParamB == o.streamParamB;
    }
    bool operator!=(const IPCStreamInfo &o) const { return !(*this == o); }

    // An empty slot as the decoder list builder makes it.
    static IPCStreamInfo emptySlot();
};

// The IP-stream assignment of one IP-stream input.
struct StreamDecInfo
{
    static constexpr int SlotCount = 16;

    int inputIndex = 0; // the input's index; records are found by it
    int splitMode = 0;  // the input's ipsSplitModel
    QList<IPCStreamInfo> streams;

    bool operator==(const StreamDecInfo &o) const
    {
        return inputIndex == o.inputIndex && splitMode == o.splitMode && streams == o.streams;
    }
    bool operator!=(const StreamDecInfo &o) const { return !(*this == o); }
};

QDataStream &operator<<(QDataStream &s, const InputResolutionInfo &r);
QDataStream &operator>>(QDataStream &s, InputResolutionInfo &r);
QDataStream &operator<<(QDataStream &s, const InputInfo &in);
// Ints 22 to 26 of the board's window block are not streamed; the target keeps its own.
QDataStream &operator>>(QDataStream &s, InputInfo &in);
QDataStream &operator<<(QDataStream &s, const WallInputInfo &w);
QDataStream &operator>>(QDataStream &s, WallInputInfo &w);
QDataStream &operator<<(QDataStream &s, const ExternInfo &e);
QDataStream &operator>>(QDataStream &s, ExternInfo &e);
QDataStream &operator<<(QDataStream &s, const IPCStreamInfo &i);
QDataStream &operator>>(QDataStream &s, IPCStreamInfo &i);
QDataStream &operator<<(QDataStream &s, const StreamDecInfo &d);
QDataStream &operator>>(QDataStream &s, StreamDecInfo &d);

// Record-level operations on a decoder list; the store keeps the list, saves its file after
// each call and forwards to these.
namespace StreamDec {

// One record per input 0 .. count-1 of the wall's channel list, each with 16 empty slots.
// A count beyond the channel list is cut to the list's size.
QList<StreamDecInfo> buildList(const QList<InputInfo> &inputs, int count);

// Overwrites every record whose inputIndex equals input. Returns whether one matched.
bool setRecord(QList<StreamDecInfo> &list, int input, const StreamDecInfo &record);

// Overwrites slot `slot` of every record whose inputIndex equals input and that has that slot.
// Returns whether one matched.
bool setSlot(QList<StreamDecInfo> &list, int input, int slot, const IPCStreamInfo &entry);

// The first record whose inputIndex equals input, else record 0, else an empty record.
StreamDecInfo findRecord(const QList<StreamDecInfo> &list, int input);

// Slot `slot` of the first record for input that has it, else that slot of record 0, else an
// empty slot.
IPCStreamInfo findSlot(const QList<StreamDecInfo> &list, int input, int slot);

} // namespace StreamDec
