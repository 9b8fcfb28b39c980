#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

#include <array>

// Hardware and link records: board reports, output timings, preview boards, chassis types and
// the link settings. Plain value types; every stream reader fills a temporary and assigns it
// only when the stream is still Ok, so a short or foreign stream leaves the target untouched.

// The sixteen integers a board reports about itself. Int 0 is the channel or output number,
// int 5 the board class, int 6 the source kind, int 7 the signal state.
struct BoardBasicInfo
{
    static constexpr int Count = 16;
    std::array<int, Count> data{};

    bool operator==(const BoardBasicInfo &o) const { return data == o.data; }
    bool operator!=(const BoardBasicInfo &o) const { return !(*this == o); }
};

// The board's window block: 27 integers, of which only 0 to 21 go into files.
struct BoardWindowInfo
{
    static constexpr int Count = 27;
    static constexpr int StreamedCount = 22;
    std::array<int, Count> data{};

    bool operator==(const BoardWindowInfo &o) const { return data == o.data; }
    bool operator!=(const BoardWindowInfo &o) const { return !(*this == o); }
};

// Everything one board reported: the two blocks above and the DDC block (boardIndex,
// ddcParamA, ddcParamB and the 256 DDC/EDID byte values, 259 ints together).
struct BoardInfo
{
    // The store keeps one record per output slot of the processor.
    static constexpr int OutputBoardCount = 144;
    static constexpr int DdcCount = 256;
    static constexpr int DdcBlockCount = 3 + DdcCount;

    BoardBasicInfo basic;
    BoardWindowInfo window;
    int boardIndex = 0;
    int ddcParamA = 0;
    int ddcParamB = 0;
    std::array<int, DdcCount> ddc{};

    bool operator==(const BoardInfo &o) const;
    bool operator!=(const BoardInfo &o) const { return !(*this == o); }
};

// One output timing preset.
struct PanelInfo
{
    QString name;            // e.g. "1920x1080 60.00Hz"
    int resolutionCode = 0;  // the code the device knows the timing by
    int hTotal = 0;
    int hActive = 0;
    int hSyncBack = 0;
    int hSync = 0;
    int hFlag = 0;
    int vTotal = 0;
    int vActive = 0;
    int vSyncBack = 0;
    int vSync = 0;
    int vFlag = 0;
    float refresh = 0.0f;    // Hz; streamed as an 8-byte double

    bool operator==(const PanelInfo &o) const;
    bool operator!=(const PanelInfo &o) const { return !(*this == o); }
};

// Copies the ten timing fields of a record that names them as PanelInfo does (a preset row, the
// custom timing answer); the name, code and refresh are the caller's.
template <typename Timing>
void setPanelTiming(PanelInfo &p, const Timing &t)
{
    p.hTotal = t.hTotal;
    p.hActive = t.hActive;
    p.hSyncBack = t.hSyncBack;
    p.hSync = t.hSync;
    p.hFlag = t.hFlag;
    p.vTotal = t.vTotal;
    p.vActive = t.vActive;
    p.vSyncBack = t.vSyncBack;
    p.vSync = t.vSync;
    p.vFlag = t.vFlag;
}

// One preview stream of a preview-echo board; -1 in channels marks an empty place.
struct PrevEchoStreamInfo
{
    bool enabled = false;
    QList<int> channels;

    bool operator==(const PrevEchoStreamInfo &o) const
    {
        return enabled == o.enabled && channels == o.channels;
    }
    bool operator!=(const PrevEchoStreamInfo &o) const { return !(*this == o); }
};

// One preview-echo board. A default-constructed record is the default board: four streams,
// each switched off with four empty places.
struct PrevEchoInfo
{
    static constexpr int StreamCount = 4;
    static constexpr int DefaultChannelsPerStream = 4;

    int boardID = 1;
    QString ip = QStringLiteral("0.0.0.0");
    QString mask = QStringLiteral("255.255.255.0");
    QString gateway = QStringLiteral("192.168.3.1");
    bool peFlagA = false;
    int showMode = 0;   // display mode: 0 "2 to 4", 1 "4 to 4"
    int cardType = 2;   // echo card type
    bool peFlagB = true;
    std::array<PrevEchoStreamInfo, StreamCount> streams;

    PrevEchoInfo();

    bool operator==(const PrevEchoInfo &o) const;
    bool operator!=(const PrevEchoInfo &o) const { return !(*this == o); }

    // The preview-board list after a reset: exactly one default board.
    static QList<PrevEchoInfo> defaultList();
};

// One chassis type: its name and the channels of its four window positions.
struct BackboardInfo
{
    QString backboardName;
    std::array<int, 4> backboardCh{};

    bool operator==(const BackboardInfo &o) const
    {
        return backboardName == o.backboardName && backboardCh == o.backboardCh;
    }
    bool operator!=(const BackboardInfo &o) const { return !(*this == o); }
};

// Serial link settings.
struct SerialInfo
{
    QString portName = QStringLiteral("COM1");
    int baudRate = 115200;
    int interval = 1;
    int delay = 1;

    bool operator==(const SerialInfo &o) const
    {
        return portName == o.portName && baudRate == o.baudRate && interval == o.interval
            && delay == o.delay;
    }
    bool operator!=(const SerialInfo &o) const { return !(*this == o); }
};

// Network link settings: the processor's address and port.
struct NetworkInfo
{
    QString ip = QStringLiteral("192.168.3.100");
    int port = 5000;
    int interval = 1;
    int delay = 1;

    bool operator==(const NetworkInfo &o) const
    {
        return ip == o.ip && port == o.port && interval == o.interval && delay == o.delay;
    }
    bool operator!=(const NetworkInfo &o) const { return !(*this == o); }
};

// One parameter of the controller's network command ("targetip", "targetmask", "targetgate",
// "targetdhcp"); never stored.
struct NetParmas
{
    QString value;
    QString name;

    bool operator==(const NetParmas &o) const { return value == o.value && name == o.name; }
    bool operator!=(const NetParmas &o) const { return !(*this == o); }
};

// Stream encodings (QDataStream version 15). The basic and window blocks put their int 0 last.
QDataStream &operator<<(QDataStream &s, const BoardBasicInfo &b);
QDataStream &operator>>(QDataStream &s, BoardBasicInfo &b);
QDataStream &operator<<(QDataStream &s, const BoardWindowInfo &w);
// Reads ints 0 to 21; ints 22 to 26 of the target keep their values.
QDataStream &operator>>(QDataStream &s, BoardWindowInfo &w);
QDataStream &operator<<(QDataStream &s, const BoardInfo &b);
QDataStream &operator>>(QDataStream &s, BoardInfo &b);
QDataStream &operator<<(QDataStream &s, const PanelInfo &p);
QDataStream &operator>>(QDataStream &s, PanelInfo &p);
QDataStream &operator<<(QDataStream &s, const PrevEchoInfo &p);
QDataStream &operator>>(QDataStream &s, PrevEchoInfo &p);

// The DDC block (boardIndex, ddcParamA, ddcParamB, 256 DDC ints) on its own: an input record
// carries it apart from the other two blocks.
void writeBoardDdcBlock(QDataStream &s, const BoardInfo &b);
void readBoardDdcBlock(QDataStream &s, BoardInfo &b);
