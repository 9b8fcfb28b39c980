#pragma once

#include "model/screeninfo.h"

#include <QByteArray>
#include <QStringList>

class QComboBox;

// The 15-byte payloads that place, show and hide the lines and markers an output card draws over
// its screens, and the colour list that names line colours by index. Pure functions; each
// payload builder returns an empty array (with a log line) when a value cannot travel.
namespace ScreenMarks {

constexpr int kPayloadSize = 15;
constexpr int kLines = ScreenInfo::kLines;     // 8
constexpr int kMarkers = ScreenInfo::kChars;   // 16
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

constexpr quint8 kShowHide = 0xF8;
constexpr quint8 kMarkerPlace = 0xF9;
constexpr quint8 kLinePlace = 0xF7;

// Where a payload goes: the output card (machine and device bytes) and its output bit.
struct Address
{
    int machineId = 1;
    int deviceId = 0;
    int outputMask = 1; // 1, 2, 4 or 8
};

// Two 12-bit values in three bytes: a >> 4, (a & 0x0F) << 4 | b >> 8, b & 0xFF.
QByteArray pack(int a, int b);

// `number` counts from 1, `index` from 0.
QByteArray markerShow(const Address &to, int number, bool show);
QByteArray markerPosition(const Address &to, int index, int cropX, int cropY, int displayX, int displayY);
QByteArray markerSize(const Address &to, int index, int width, int height);
QByteArray clearMarkers(const Address &to);
QByteArray linePlacement(const Address &to, int index, int x, int y, int width, int height, int colorIndex);
QByteArray lineShow(const Address &to, int number, bool show);
QByteArray clearLines(const Address &to);

// The payload as the hex texts the forward command takes.
QStringList forwardItems(const QByteArray &payload);

// Qt's colour names in their alphabetical order; a line's colour is its position here.
const QStringList &colorNames();
bool isColorIndex(int index);

// Fills a combo box with the colour names (in Chinese their "#RRGGBB" codes), each with a
// 25 x 20 swatch. A code already in the list is kept at its index but neither shown in a list
// view popup nor offered.
void fillColorList(QComboBox *box);

} // namespace ScreenMarks
