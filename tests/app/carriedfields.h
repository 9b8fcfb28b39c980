#pragma once

// What a frame of each of the processor's reply keys carries into the wall's records, as its
// fields say it (the parsers of link/replyparsers*.cpp): the records' fields a handler may write
// when it takes the frame, as the store names its facts ("wall rows", "screen gridRect", "area
// boardId", "input name", "input count", "window", "window state"). Written out here, apart from
// the program's own tables, for the tests to judge the handlers and those tables by.

#include <QMap>
#include <QStringList>

namespace CarriedFields {

// The fields a screen takes from the layout: all but what only the client holds of it (its
// colours and markers) and what is not stored.
inline QStringList laidOutScreen()
{
    return {"screen cardIndex", "screen windowsPerScreen", "screen machineId", "screen subMode",
            "screen channels", "screen gridRect", "screen screenParamA", "screen screenEnabled",
            "screen screenParamE", "screen resolutionIndex", "screen outputHeight", "screen outputWidth",
            "screen resolutionCode", "screen fusionRect"};
}

// Every key's fields; a key whose frames write none of the records has an empty list.
inline const QMap<QString, QStringList> &byKey()
{
    static const QMap<QString, QStringList> keys{
        {"temperature", {}},
        {"linkstate", {}},
        // The windows' states; the windows named stand as the canvas shows them.
        {"winstate", {"window state", "window"}},
        {"winid", {}},
        {"wininfo", {}},
        // The basic block (an identity answer's class, source and board too) and the window
        // block of an input; the DDC block is an output board's, no record of a wall.
        {"board", {"input boardInfo.basic", "input boardInfo.window", "input source", "input boardID", "input type"}},
        // The state within the input's basic block.
        {"inputstate", {"input boardInfo.basic"}},
        // The wall count builds the walls anew (the walls it keeps are put back as they were).
        {"websplitnum", {}},
        // The input count: a new count lays the inputs anew.
        {"matrix", {"input count"}},
        {"webinputmain", {"input state", "input type", "input name", "input source"}},
        // The layout: its fields, the output size of the resolution's preset, the preview flag; a
        // layout of new rows or columns starts the shield widths again.
        {"webscreennum", {"wall spliceType", "wall boardGeneration", "wall chassisIndex", "wall startChannel",
                          "wall columns", "wall rows", "wall windowsPerScreen", "wall resolutionIndex",
                          "wall outputWidth", "wall outputHeight", "wall screenParam", "wall shieldVWidth",
                          "wall shieldHWidth"}},
        {"webscrproperty", {"screen cardIndex", "screen machineId", "screen windowsPerScreen", "screen channels",
                            "screen subMode", "screen gridRect"}},
        // The custom timing: the output size of a wall at the custom row.
        {"webuserpanel", {"wall outputWidth", "wall outputHeight"}},
        {"webpiccfg", {"wall backpicMode", "wall backpicFlag", "wall backpicInfo.backpicSize", "wall backpicInfo.matrixCh"}},
        {"webbannercfg", {"wall osdMode", "wall osdFlag", "wall bannerInfo.rollEnable", "wall bannerInfo.rollSpeed",
                          "wall bannerInfo.backTransparent", "wall bannerInfo.matrixCh", "wall bannerInfo.charRect",
                          "wall bannerInfo.showSize"}},
        {"webscreenctrl", {"wall ctrlInfo.usePcPort", "wall ctrlInfo.protocolIndex", "wall ctrlInfo.BaudRate",
                           "wall ctrlInfo.COM"}},
        // A preview board: the client's board list, no record of a wall.
        {"webpreviewcfg", {}},
        {"webcbdproperty", {"area machineId", "area boardId", "area levelCount", "area levelMask", "area ringIn",
                            "area ringInMachine", "area boardInput"}},
        {"webcurrensplit", {}},
        // A scene: the wall's scene list, no record field.
        {"webmode", {}},
        {"windata", {"window"}},
    };
    return keys;
}

// What the client works out from what a frame of `key` carries, where it differs: the screens
// of a layout or an output size laid out; the commands of the display units' protocol reported,
// from the client's control file.
inline QStringList followsFrom(const QString &key)
{
    if (key == QLatin1String("webscreennum") || key == QLatin1String("webuserpanel"))
        return laidOutScreen();
    if (key == QLatin1String("webscreenctrl"))
        return {"wall ctrlInfo.ctrlDelay", "wall ctrlInfo.openCmd", "wall ctrlInfo.closeCmd",
                "wall ctrlInfo.expandCmd", "wall ctrlInfo.expandName", "wall ctrlInfo.openCmdB",
                "wall ctrlInfo.closeCmdB", "wall ctrlInfo.ctrlFlagA", "wall ctrlInfo.ctrlFlagB"};
    return {};
}

// The records a frame of `key` lays anew, every field of each, when the count it carries is new:
// the screens of the layout's rows and columns, its CBD areas, the inputs of a wall; the wall
// count builds every record of the walls.
inline QStringList laidAnew(const QString &key)
{
    if (key == QLatin1String("websplitnum"))
        return {"wall", "screen", "area", "input"};
    if (key == QLatin1String("webscreennum"))
        return {"screen", "area"};
    if (key == QLatin1String("matrix"))
        return {"input"};
    return {};
}

// Whether a frame of `key` writes `field` ("wall rows"), as it carries it or as the client works
// it out from it.
inline bool writes(const QString &key, const QString &field)
{
    return byKey().value(key).contains(field) || followsFrom(key).contains(field);
}

} // namespace CarriedFields
