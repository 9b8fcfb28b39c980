// Built-in content of the store: the walls, channel lists, monitors, external matrix, output
// boards and resolution presets that stand in when no configuration file is loaded.
#include "model/globals.h"
#include "model/inputclass.h"
#include "model/globals_p.h"

#include "model/constants.h"
#include "model/statefiles.h"
#include "model/logcategory.h"

#include <QObject>

using GlobalsCheck::countOk;

namespace {

// Number of output-board slots of the processor.
constexpr int kOutputBoards = BoardInfo::OutputBoardCount;

// The source text ends in a blank and callers append the number directly, so untranslated names
// read "Channel 1". Globals::setDefaultNameTranslate splits names at a blank to recognise default
// ones, so dropping the blank here would break that match.
QString channelWord()
{
    return QObject::tr("Channel ");
}

// spliceNumber as a wall count the builders can use; logged when it is not.
bool spliceNumberOk(const char *where)
{
    const int n = Globals::spliceNumber;
    // The sign is tested on its own because quint32(-1) + 2 wraps round to 1 and would pass the
    // limit. The 2 stands for the two records setWallInfoInit builds beyond the splice walls.
    if (n >= 0 && quint32(n) + 2 <= StateFiles::kMaxWalls)
        return true;
    qCWarning(lcModel) << LOG_WHERE(where) << "wall count" << n << "outside 0 .." << StateFiles::kMaxWalls - 2
               << "refused";
    return false;
}

QRect fullHd()
{
    return QRect(0, 0, 1920, 1080);
}

// The external outputs of the matrix switcher (monitor false) or the monitors (monitor true).
QList<ExternInfo> externList(int count, bool monitor, int value)
{
    QList<ExternInfo> list;
    // c is the zero-based running output from which card, slot and bit are derived. Monitors start
    // at the one-based output `value`, the matrix at 0. Monitor value 6 gives c = 5, which is
    // boardNo 1 and slot 1.
    int c = monitor ? value - 1 : 0;
    for (int n = 0; n < count; ++n, ++c) {
        ExternInfo e;
        e.extIndex = n;
        e.extValue = monitor ? value : 0;
        e.name = monitor ? QObject::tr("Monitor ") + QString::number(n + 1)
                         : QObject::tr("MatrixOutput") + QString::number(n + 1);
        e.splitModel = 0;
        e.resolutionIndex = 0;
        e.boardType = 135;
        e.inputs = {0, 0, 0, 0};
        e.sourceType = 4;
        e.boardNo = c / 4;
        e.machineNo = monitor ? 1 : 2;
        // With three splice walls the matrix outputs get number 4 and the monitors 5. The number
        // is fixed when the list is built, so a record does not follow a later change of
        // spliceNumber by itself.
        e.wallNo = Globals::spliceNumber + (monitor ? 2 : 1);
        const int slot = c % 4;
        // The two kinds count their bits in opposite directions: slots 0 to 3 give 8, 4, 2, 1 for
        // monitors and 1, 2, 4, 8 for the matrix.
        e.outputBit = monitor ? (1 << (3 - slot)) : (1 << slot);
        e.winCount = 1;
        for (ExternChannel &pair : e.channels)
            pair = ExternChannel{};
        // Only the output's own slot carries numbers; the loop above resets the others. The pair
        // holds the one-based place within the group of four and the one-based running output: c =
        // 5 gives {2, 6} in slot 1.
        e.channels[slot] = ExternChannel{c + 1 - 4 * (c / 4), c + 1};
        e.extParamA = 0;
        e.extParamB = 0;
        e.rect.setCoords(0, 0, 1920, 1080);
        list.append(e);
    }
    return list;
}

// Declared ahead because channelList calls it before its definition. The unnamed namespace further
// down is the same one within this source file, so both refer to one function.
InputInfo channelInfoNamed(int wall, int n, const QString &word);

QList<InputInfo> channelList(int wall, int count)
{
    QList<InputInfo> inputs;
    inputs.reserve(count);
    // The channels of a wall differ in their number and name only: the rest, the names of the
    // sub-windows included, is made once and shared.
    const QString word = channelWord();
    const InputInfo first = channelInfoNamed(wall, 0, word);
    for (int n = 0; n < count; ++n) {
        // Each field channelInfoNamed derives from n has to be set again here, or the whole list
        // would keep channel 0's value. For n = 2 the channel becomes 3 while index and boardID
        // become 2.
        InputInfo in = first;
        in.channel = n + 1;
        in.index = n;
        in.boardID = n;
        in.name = word + QString::number(n + 1);
        inputs.append(in);
    }
    return inputs;
}

} // namespace

namespace {

// Both wall and n are zero-based and are not checked here; the record stores them one-based in
// machineID and channel. The translated word is passed in so that a list builder looks it up once
// instead of once per channel.
InputInfo channelInfoNamed(int wall, int n, const QString &word)
{
    InputInfo in;
    in.source = 5;
    in.channel = n + 1;
    in.index = n;
    in.boardID = n;
    in.machineID = wall + 1;
    in.type = InputClass::MxIn;
    in.name = word + QString::number(n + 1);
    // These names are numbered by k, not by the channel, for example "5WChannel 1". That is what
    // lets channelList build them once and share them between the channels of a wall.
    for (int k = 0; k < InputInfo::SubWindowCount; ++k)
        in.subWinNames[k] = "5W" + word + QString::number(k + 1);
    for (int k = 0; k < InputInfo::IpcNameCount; ++k)
        in.ipcNames[k] = "IPC" + word + QString::number(k + 1);
    for (QString &extra : in.extraNames)
        extra = QStringLiteral("");
    in.ipsSplitModel = 0;
    in.state = true;
    in.winSize = fullHd();
    in.conSize = fullHd();
    in.inputParam = 0;
    in.osdInfo.backColor = 1;
    in.osdInfo.transparency = 4;
    in.osdInfo.fontSize = 0;
    in.osdInfo.fontColor = QColor(0, 255, 0, 255);
    in.colorValues.fill(50);
    in.boardInfo = BoardInfo{};
    in.switchState = false;
    in.switchChannel = 0;
    in.ipAddress = QStringLiteral("192.168.3.200");
    in.netMask = QStringLiteral("255.255.255.0");
    in.gateway = QStringLiteral("192.168.3.1");
    in.resolution = InputResolutionInfo{};
    return in;
}

} // namespace

// Must yield the same record as channelList does for the same wall and n: setInputInfoInit builds
// its lists through this method, setWallInputInit through channelList.
InputInfo Globals::defaultChannelInfo(int wall, int n)
{
    return channelInfoNamed(wall, n, channelWord());
}

// The result tells where the content came from: true when loadWorkInfo supplied it, false when the
// defaults below were built. False is therefore no failure, and the store is filled either way.
bool Globals::setGlobalsInfoInit(bool skipLoad, bool keepPresets)
{
    if (loadWorkInfo(skipLoad)) {
        qCDebug(lcModel) << LOG_WHERE("Globals::setGlobalsInfoInit", __LINE__) << "Init Gloabal info data Success!!";
        return true;
    }
    // Presets are rebuilt from empty so that a rebuild never doubles them; kept presets need
    // rows to keep.
    if (!keepPresets || pixelList.isEmpty())
        setPixelInfoInit(true);
    // The presets have to be in place before this call, because laying out the screens looks up
    // each wall's resolution row in pixelList and falls back to code 0 when the row is missing.
    setWallInfoInit();
    setInputInfoInit(8);
    setMonitorInit(4, 1);
    setMatrixInputInit(32);
    setMatrixOutputInit(4);
    setOutputBoardInfoInit();
    return false;
}

// The count is checked before anything is cleared, so a refused count leaves the present walls as
// they are. A count of 3 gives five records: indexes 0 to 2 for the splice walls, 3 and 4 for the
// two extra ones.
void Globals::setWallInfoInit()
{
    if (!spliceNumberOk("Globals::setWallInfoInit"))
        return;
    const int n = spliceNumber;
    ++wallListBuilds;
    workinfo.clear();
    readWalls.clear();
    for (int i = 0; i < n + 2; ++i) {
        // The record must be in the list before the three calls, which address it by index.
        // setWallSize comes last because it measures the screens setScreenInfoInit has just made.
        workinfo.append(WallInfo::makeDefault(i, n));
        setFusionInfoInit(i);
        setScreenInfoInit(i);
        setWallSize(i);
    }
}

// Only splice walls get an entry, so wallInputList is two shorter than workinfo after a default
// build, and the channel accessors refuse the indexes of the two extra walls. A count of 0 is
// valid and gives walls with empty channel lists.
void Globals::setInputInfoInit(int count)
{
    if (!countOk(count, "Globals::setInputInfoInit") || !spliceNumberOk("Globals::setInputInfoInit"))
        return;
    qCDebug(lcModel) << LOG_WHERE("Globals::setInputInfoInit", __LINE__) << "set input info init.........1";
    inputChannelCount = count;
    wallInputList.clear();
    for (int w = 0; w < spliceNumber; ++w) {
        qCDebug(lcModel) << LOG_WHERE("Globals::setInputInfoInit", __LINE__) << "set input info init.........2";
        WallInputInfo entry;
        entry.channelCount = count;
        entry.wallInputParam = 1;
        for (int n = 0; n < count; ++n) {
            qCDebug(lcModel) << LOG_WHERE("Globals::setInputInfoInit", __LINE__)
                     << "set input info init.........3";
            entry.inputs.append(defaultChannelInfo(w, n));
        }
        wallInputList.append(entry);
    }
}

void Globals::setWallInputInit(int wall, int count)
{
    if (!countOk(count, "Globals::setWallInputInit")
        || !GlobalsCheck::check(wallInputList, wall, "Globals::setWallInputInit", "wall"))
        return;
    inputChannelCount = count;
    WallInputInfo &entry = wallInputList[wall];
    // A copy is needed because entry refers to the live record, whose list is replaced below;
    // inputsChanged must see the old channels beside the new ones.
    const QList<InputInfo> before = entry.inputs;
    entry.channelCount = count;
    entry.wallInputParam = 1;
    entry.inputs = channelList(wall, count);
    GlobalsWrites::inputsChanged(wall, before, entry.inputs);
}

// Independent of the wall count, so spliceNumber is not checked. A refused count keeps the old
// list, while 0 empties it.
void Globals::setMatrixInputInit(int count)
{
    if (!countOk(count, "Globals::setMatrixInputInit"))
        return;
    inputChannelCount = count;
    matrixInputList.clear();
    const QString word = channelWord();
    for (int n = 0; n < count; ++n) {
        InputInfo in;
        in.source = 4;
        in.channel = n + 1;
        in.index = n;
        in.boardID = n;
        in.machineID = 1;
        in.type = 1;
        in.name = word + QString::number(n + 1);
        in.ipsSplitModel = 0;
        in.state = true;
        in.winSize = fullHd();
        in.conSize = fullHd();
        in.inputParam = 0;
        in.colorValues.fill(50);
        in.boardInfo = BoardInfo{};
        in.switchState = false;
        in.switchChannel = 0;
        in.resolution = InputResolutionInfo{};
        matrixInputList.append(in);
    }
}

// The last argument is a placeholder: externList reads it for monitors only.
void Globals::setMatrixOutputInit(int count)
{
    if (!countOk(count, "Globals::setMatrixOutputInit"))
        return;
    matrixOutputList = externList(count, false, 0);
}

void Globals::setMonitorInit(int count, int value)
{
    if (!countOk(count, "Globals::setMonitorInit"))
        return;
    // The running output counter starts at value - 1 and picks a bit of a four-output card.
    if (value < 1) {
        // With a first output of 0 the counter would start at -1. As -1 % 4 is -1 in C++,
        // externList would then index its channel pairs at -1.
        qCWarning(lcModel) << LOG_WHERE("Globals::setMonitorInit") << "first output" << value << "below 1 refused";
        return;
    }
    monitorList = externList(count, true, value);
}

void Globals::setOutputBoardInfoInit()
{
    // Rebuilt from empty: the store reads outputs 0 .. 143 only, so appended records would
    // be dead weight in every saved file.
    outputBoardInfoList.clear();
    for (int i = 0; i < kOutputBoards; ++i)
        outputBoardInfoList.append(BoardInfo{});
}

// Without clearing, the presets go behind the existing rows, so rows already referred to by
// number, such as a wall's resolutionIndex, keep their place.
void Globals::setPixelInfoInit(bool clearFirst)
{
    if (clearFirst)
        pixelList.clear();
    pixelList.append(appFullFunction ? Constants::pixelPresetsFull()
                                     : Constants::pixelPresetsStandard());
}

void Globals::setPermissionsInfoInit()
{
    // The default accounts are built only when loading fails, whereas the fitting below runs in
    // both cases. The wall count has to be settled before this method is called.
    if (!loadPermissionsInfo())
        setUserPermissionInit();
    // A file written for another wall count.
    fitUserWallRights();
}
