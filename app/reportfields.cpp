/*
 * Builds the lists of field names that go with each report key, one function per report or part of
 * one. A NamedFields value is filled by position with four lists: the layout, picture, banner and
 * control reports use the first, a screen the second, a CBD area the third and an input the
 * fourth. Each value is built on the first call and returned by reference, while all() returns
 * copies paired with their keys.
 */
#include "app/reportfields.h"

namespace ReportFields {

const Globals::NamedFields &layout()
{
    // The output size follows the resolution's preset, the preview flag is screenParam; the
    // screens are laid out anew from the rows, columns and resolution, the CBD areas counted anew.
    static const Globals::NamedFields f{
        {"spliceType", "boardGeneration", "chassisIndex", "startChannel", "columns", "rows", "windowsPerScreen",
         "resolutionIndex", "outputWidth", "outputHeight", "screenParam", "cbdList", "screenList"},
        {},
        {},
        {}};
    return f;
}

const Globals::NamedFields &newLayout()
{
    static const Globals::NamedFields f{{"shieldVWidth", "shieldHWidth"}, {}, {}, {}};
    return f;
}

const Globals::NamedFields &picture()
{
    // A dotted name picks out one member of a nested record, so the other members of backpicInfo
    // are not named by this report.
    static const Globals::NamedFields f{
        {"backpicMode", "backpicFlag", "backpicInfo.backpicSize", "backpicInfo.matrixCh"}, {}, {}, {}};
    return f;
}

const Globals::NamedFields &banner()
{
    static const Globals::NamedFields f{{"osdMode", "osdFlag", "bannerInfo.rollEnable", "bannerInfo.rollSpeed",
                                         "bannerInfo.backTransparent", "bannerInfo.matrixCh", "bannerInfo.charRect",
                                         "bannerInfo.showSize"},
                                        {},
                                        {},
                                        {}};
    return f;
}

const Globals::NamedFields &screenControl()
{
    static const Globals::NamedFields f{
        {"ctrlInfo.usePcPort", "ctrlInfo.protocolIndex", "ctrlInfo.BaudRate", "ctrlInfo.COM"}, {}, {}, {}};
    return f;
}

const Globals::NamedFields &area()
{
    static const Globals::NamedFields f{
        {}, {}, {"machineId", "boardId", "levelCount", "levelMask", "ringIn", "ringInMachine", "boardInput"}, {}};
    return f;
}

const Globals::NamedFields &screen()
{
    static const Globals::NamedFields f{
        {}, {"cardIndex", "machineId", "windowsPerScreen", "channels", "subMode", "gridRect"}, {}, {}};
    return f;
}

const Globals::NamedFields &input()
{
    static const Globals::NamedFields f{{}, {}, {}, {"state", "type", "name", "source"}};
    return f;
}

// A list of pairs rather than a map, because "webscreennum" stands in it twice. A search that
// stops at the first match misses the shield widths.
QList<QPair<QByteArray, Globals::NamedFields>> all()
{
    return {{"webscreennum", layout()},   {"webscreennum", newLayout()},      {"webpiccfg", picture()},
            {"webbannercfg", banner()},   {"webscreenctrl", screenControl()}, {"webcbdproperty", area()},
            {"webscrproperty", screen()}, {"webinputmain", input()}};
}

} // namespace ReportFields
