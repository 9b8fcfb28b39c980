#pragma once

#include <QString>
#include <QStringList>

// The program's shared store: static members only, never constructed. It belongs to the GUI
// thread (the network card is also read by the link thread when it makes its socket).
//
// This header starts with the plain values read from the settings file; the record lists and
// their accessors join it as their records land.
class Globals
{
public:
    Globals() = delete;

    // ---- Skin, fonts and DPI scaling (globals_style.cpp) ----
    // The style sheet is rebuilt on every call: the skin, the font rule of languageIndex and,
    // from 96 logical DPI up, the fixed dialog sizes scaled by the DPI factor.
    static QString getStyleSheet();
    static QString getDPIStyleSheet();
    static QString getScaledStyleSheet(const QString &text);
    static int getDPIScaleSize(int pixels);
    // The factor in force: the override if one is set, else the first screen's, else 1.0.
    static double getDPIFactor();
    static double dpiFactorForLogicalDpi(double logicalDpi);
    // Tests pin the factor here; a value of 0 or less returns to the screen's.
    static void setDPIFactorOverride(double factor);
    // ---- end of skin, fonts and DPI scaling ----

    // Settings-backed values: start-up and the settings dialogs read and write them directly.
    static int spliceNumber;          // number of splice walls ("/config/spliceNumber")
    static int languageIndex;         // 0 Simplified Chinese, 1 Traditional Chinese, 2 English
    static bool LChanged;
    static int logoType;
    static bool velThroughFog;
    static bool isScreenMark;
    static bool isPreview;
    static bool bPreview;
    static int PreviewBoardNum;
    static int screenCtrl;
    static bool appCtrlType;          // control type: gates sending
    static bool mulitMachineSplice;
    static bool isCBDShareInCh;
    static bool isSwitchEffect;
    static int cbdSource;             // 0 DVI, 1 VGA
    static bool appFullFunction;
    static bool isInputInfoType;
    static int inputChannelCount;
    static int returnBoardCount;
    static bool hasCBDWindow;

    static QString appTitle;
    static QString appVersionTitle;
    static QStringList protocolNameList;

    static QString getNetCard();
    static void setNetCard(const QString &address);
    static QString getNICNameStr();
    static void setNICNameStr(const QString &name);

    static bool getIPBox();
    static void setIPBox(bool on);
    static bool getPreviewBox();
    static void setPreviewBox(bool on);
    static int getTotalInputChannels();
    static void setTotalInputChannels(int n);
    static int getTotalOutputChannels();
    static void setTotalOutputChannels(int n);
    static float getWorkAreaRatio();

private:
    static QString netCard;
    static QString NICNameStr;
    static bool isIPBox;
    static bool isPreviewBox;
    static int totalInputChannels;
    static int totalOutputChannels;
    static const float workAreaRatio;
};

// Process-wide values outside the class, as the rest of the program names them.
extern int currSWallIndex; // index of the current splice wall
extern int userIndex;      // index of the user restored as the current user
