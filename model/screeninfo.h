#pragma once

#include <QDataStream>
#include <QRect>
#include <QString>

// Records kept in a wall's lists: its screens, CBD areas, blend seams and switchers.
// Plain fields start with the values a freshly built screen, area, seam or switcher gets;
// values that depend on the wall (channels, sizes, rectangles) start at zero and are set by
// the wall's geometry.

// One marker line of a screen.
struct ScreenLine
{
    int left = 0;
    int top = 10;
    int width = 1920;
    int height = 4;
    int horizontal = 1; // 1 horizontal, 0 vertical
    int color = 7;      // colour index
    bool shown = false;
};

// One marker character of a screen.
struct ScreenChar
{
    int burnLeft = 10;
    int burnTop = 10;
    int width = 368;
    int height = 68;
    int left = 10;
    int top = 10;
    bool shown = false;
};

// One sub-output of a screen: its number on the card (1..4) and on the processor.
struct ScreenChannel
{
    int local = 0;
    int global = 0;
};

struct ScreenInfo
{
    static constexpr int kChannels = 4;
    static constexpr int kColorValues = 9;
    static constexpr int kLines = 8;
    static constexpr int kChars = 16;

    int cardIndex = 0;
    int machineId = 1;
    int windowsPerScreen = 0;
    int subMode = 0;        // sub-outputs used: bits 8, 4, 2, 1
    int resolutionIndex = 0;
    int resolutionCode = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    QRect gridRect;
    QRect fusionRect;
    ScreenChannel channels[kChannels];
    int screenParamA = 0;   // split mode for new windows: 0 single, 1 left/right, 2 up/down, 3 four
    int screenParamB = 0;   // not streamed
    int screenParamC = 0;   // not streamed
    int screenParamD = 5;   // not streamed
    int colorValues[kColorValues] = {50, 50, 50, 50, 50, 50, 50, 50, 50}; // br bg bb dr dg db dw bw bs
    bool screenEnabled = true;
    int screenParamE = 1;
    ScreenLine lines[kLines];
    ScreenChar chars[kChars];
};

// A CBD card's four-window area.
struct CBDInfo
{
    static constexpr int kPorts = 4;

    QString name;
    int levelCount = 4;
    int window = 0;
    int boardId = 0;
    int machineId = 1;
    int boardInput[kPorts] = {0, 0, 0, 0};
    int ringIn[kPorts] = {0, 0, 0, 0};
    int ringInMachine[kPorts] = {1, 0, 0, 0};
    int cbdParam[kPorts] = {1, 0, 0, 0};
    int levelMask = 15;     // level 1 is bit 8 ... level 4 is bit 1
    bool used = false;

    // Area n, counted from 1, as a freshly built area list holds it.
    static CBDInfo makeDefault(int n);
};

// One edge-blending seam.
struct FusionInfo
{
    int fusionParamA = 0;
    int seamNo = 1;
    int widthProportion = 1;
    double fusionWidth = 0.0; // overlap in output pixels
    int fusionParamB = 0;
    int fusionParamC = 0;
};

// One transition-effect switcher.
struct SwitcherInfo
{
    int id = 0;
    QString name;
    int switcherOn = 1;
    int ringIn = 0;
    int triggerInputCh = 0;
    int triggerOutputCh = 0;
    int prepareChannel = 0;
    int curDisplayCh = 0;
    int switcherBoardId = 0;
    int switcherType = 0;
    bool used = false;
    int window = 0;

    // Switcher `index` (from 0) of a freshly built list, with the switcher dialog's values.
    static SwitcherInfo makeDefault(int index, int ringIn, int triggerInputCh, int triggerOutputCh,
                                    int prepareChannel, int curDisplayCh, int switcherBoardId);
};

// Readers fill the record only when the whole entry was read (stream status still Ok).
QDataStream &operator<<(QDataStream &s, const ScreenLine &r);
QDataStream &operator>>(QDataStream &s, ScreenLine &r);
QDataStream &operator<<(QDataStream &s, const ScreenChar &r);
QDataStream &operator>>(QDataStream &s, ScreenChar &r);
QDataStream &operator<<(QDataStream &s, const ScreenInfo &r);
QDataStream &operator>>(QDataStream &s, ScreenInfo &r);
QDataStream &operator<<(QDataStream &s, const CBDInfo &r);
QDataStream &operator>>(QDataStream &s, CBDInfo &r);
QDataStream &operator<<(QDataStream &s, const FusionInfo &r);
QDataStream &operator>>(QDataStream &s, FusionInfo &r);
QDataStream &operator<<(QDataStream &s, const SwitcherInfo &r);
QDataStream &operator>>(QDataStream &s, SwitcherInfo &r);
