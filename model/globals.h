#pragma once

#include "model/boardinfo.h"
#include "model/inputinfo.h"
#include "model/modeinfo.h"
#include "model/permission.h"
#include "model/screeninfo.h"
#include "model/typenames.h"
#include "model/screenctrlfile.h"
#include "model/wallinfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace BackupFile {
struct BackupData;
}

// The program's shared store: static members only, never constructed. It belongs to the GUI
// thread (the network card is also read by the link thread when it makes its socket).
//
// Records go in and out by value: getters return copies, setters overwrite whole records (and
// stamp the fields they change: "The order of writes" below). An index outside its list never
// reaches a record: getters fall back to the record the store
// documents for that case (wall 0 for a negative wall, the last channel, record 0 of the
// preview boards and decoders) or to a default-constructed record, and setters refuse; both
// write a log line. The implementation is split by concern over globals*.cpp, statefiles.cpp
// and chassisfile.cpp.
class Globals
{
public:
    Globals() = delete;

    // ---- Skin, fonts and DPI scaling (globals_style.cpp) ----
    // The style sheet is rebuilt on every call: the skin, the font rule of languageIndex and,
    // from 96 logical DPI up, the fixed dialog sizes scaled by the DPI factor.
    static QString getStyleSheet();
    // The one font family the style sheet gives every widget, by languageIndex.
    static QString skinFontFamily();
    static QString getDPIStyleSheet();
    static QString getScaledStyleSheet(const QString &text);
    static int getDPIScaleSize(int pixels);
    // The factor in force: the override if one is set, else the first screen's, else 1.0.
    static double getDPIFactor();
    static double dpiFactorForLogicalDpi(double logicalDpi);
    // Tests pin the factor here; a value of 0 or less returns to the screen's.
    static void setDPIFactorOverride(double factor);
    // ---- end of skin, fonts and DPI scaling ----

    // ---- Settings-backed values: start-up and the settings dialogs read and write them directly.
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
    static int inputChannelCount;     // channel count last given to a channel-list builder
    static int returnBoardCount;      // board-information replies since the dialog last asked
    static QSet<quint64> returnedBoards; // the answers among them (addReturnBoardAnswer)
    static bool hasCBDWindow;

    // The same objects as the process-wide ::currSWallIndex and ::userIndex.
    static int &currSWallIndex;
    static int &userIndex;

    static QString appTitle;
    static QString appVersionTitle;
    static QStringList protocolNameList;

    // ---- The record lists.
    // Walls: spliceNumber splice walls, then the monitor-wall pseudo-wall (index spliceNumber)
    // and the external-matrix pseudo-wall (index spliceNumber + 1).
    static QList<WallInfo> workinfo;
    static QList<WallInputInfo> wallInputList;    // the channels of each splice wall
    // The splice walls whose layout the processor reported ("webscreennum") in a read that
    // reached the store whole: their records are the processor's picture. Emptied with the
    // walls' rebuild; kept beside the state file.
    static QSet<int> readWalls;
    // Counts the times the wall list was built or loaded whole (the built-in walls, the state
    // files, a backup): what a reader held of the walls before is not the store's any more.
    static quint64 wallListBuilds;
    static QList<ExternInfo> monitorList;
    static QList<PanelInfo> pixelList;            // output resolutions; row = resolution index
    static QList<ExternInfo> matrixOutputList;
    static QList<InputInfo> matrixInputList;
    static QList<BoardInfo> outputBoardInfoList;  // one per output slot, 144
    static QList<Permission> userList;
    static Permission currentUser;
    static QList<PrevEchoInfo> prevEchoList;
    static QList<StreamDecInfo> streamDecList;    // decoder assignments of one wall (below)
    static QList<BackboardInfo> backboardList;    // chassis types of the chassis file

    // ---- Plain values behind accessors.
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

    // ---- Walls and the lists inside a wall (globals_walls.cpp).
    static WallInfo getWallInfo(int wall);              // a negative wall reads wall 0
    static void setWallInfo(const WallInfo &info, int wall);
    static void setWallName(int wall, const QString &name);
    static void setWallActive(int wall, bool active);
    // The picture's and the banner's switches of a wall, each alone.
    static void setWallPictureShown(int wall, bool shown);
    static void setWallBannerShown(int wall, bool shown);
    // A wall's window list alone.
    static void setWallWindows(int wall, const StoreWinList &windows);
    // `window` written into the wall's window list in place of its number's record, just over
    // window number `under` (the nearest window under it on the canvas that the list holds;
    // none: at the bottom); the other stored windows stay as they are. The list finds both by
    // their numbers (StoreWinList::placeOf): the write costs what it moves, not the windows held.
    static void storeWindowOver(int wall, const StoreWinInfo &window, std::optional<int> under);
    // Whether the wall's window list holds window number `winId`.
    static bool holdsWindow(int wall, int winId);

    static bool isWallRead(int wall);
    static void setWallRead(int wall, bool read);

    static ScreenInfo getScreenInfo(int wall, int screen);
    static int getScreenInfoCount(int wall);
    static void setScreenInfoItem(int wall, int screen, const ScreenInfo &info);

    static CBDInfo getCBDInfo(int wall, int index);
    static int getCBDInfoCount(int wall);
    static void setCBDInfo(int wall, int index, const CBDInfo &info);
    static void setCBDInfoInit(int wall, int count);
    static void setCBDInfoUsed(int wall, int index, bool used);
    static void setCBDInfoWindow(int wall, int index, int window);

    static FusionInfo getFusionInfo(int wall, int index);
    static int getFusionInfoCount(int wall);

    static SwitcherInfo getSwitcherInfo(int wall, int index);
    static int getSwitcherInfoCount(int wall);
    static void setSwitcherInfoInit(int wall, int count, int ringIn, int triggerInputCh,
                                    int triggerOutputCh, int prepareChannel, int curDisplayCh,
                                    int switcherBoardId);
    static void setSwitcherInfo(int wall, int index, const SwitcherInfo &info);
    static void setSwitcherUsed(int wall, int index, bool used);
    static void setSwitcherWindow(int wall, int index, int window);

    static ScreenCtrlInfo getScreenCtrlInfo(int wall);
    static void setScreenCtrlInfo(const ScreenCtrlInfo &info, int wall);
    static MatrixCtrlInfo getMatrixCtrlInfo(int wall);
    static void setMatrixCtrlInfo(const MatrixCtrlInfo &info, int wall);

    // ---- The order of writes (globals_writes.cpp).
    // The store ends as if every write had been applied in the order it happened: the operator's
    // edits as sent, the processor's live reports and a read's facts, though a read's facts reach
    // the store only at its end (link/REPLYPATH.md, "A wall's read"). So every field of the
    // wall, screen, CBD area and input records carries the store's write count of its last change
    // (its stamp), each field of the records' lists (model/recordfields.h) on its own, and the
    // input count (a new layout stamps every screen: it writes them anew). The setters stamp a field whenever
    // they change it, whoever calls them, so no caller keeps the rule; a write that names its
    // fields (beginNamedFields, the dialogs' field-wise writes below) stamps them even when it repeats
    // the value the store holds. A read's frame keeps the
    // count as it came (writeMark); when the read is written, a field the frames wrote that the
    // store changed after the last of those frames came takes the store's value again
    // (restoreFacts). A count and a stamp per field, rather than a copy of the whole record: a
    // record is written whole by many callers, and a copy cannot tell which of its fields is
    // newer. Nothing of the old walls is written back over a new wall count: the read's end
    // compares the counts.
    //
    // The canvas's windows (place, size, source, layer, open or closed) are the same rule's, one
    // stamp a window of a wall (stampWindow): the operator's window commands stamp the window they
    // name as they are sent, the processor's own window reports as they are applied. A window's
    // fields go to the processor together in one command and come back together in one report,
    // so one stamp a window is as fine as the writes are; a reset of the wall stamps all of its
    // windows. When a read puts its window list on the canvas, a window stamped after the read's
    // report of it came (after the lists were asked, when none reported it) stays as the canvas
    // holds it, open or closed. A window's state ("winstate", active or not) has a stamp of its
    // own (stampWindowState): a window report does not carry it, so the state last written to a
    // window's number stands over the read's report of the window.
    //
    // A read's answer stands at the count when its query was sent, not when it came: the
    // processor takes the client's commands in the order they were sent, so it answered before it
    // took any write sent after the query (WallRead::markFrame).
    //
    // A write names the fields it changes: a dialog that holds a record while the event loop
    // runs writes only what the operator changed in it (writeWallChanges), never its copy whole.
    static quint64 writeMark();
    // A report names the fields it writes: from beginNamedFields to endNamedFields, the setters
    // write of each record only the fields named (where any of its fields is named) and none only
    // the client holds (model/recordfields.h), and stamp each field named even when it keeps its
    // value (a report that repeats the value stands over an older answer all the same). Fields go
    // by their names in the records' lists: "rows", "bannerInfo.showSize".
    struct NamedFields
    {
        QStringList wall, screen, area, input;
    };
    // Returns what was named before, for endNamedFields.
    static unsigned beginNamedFields(const NamedFields &fields);
    static void endNamedFields(unsigned was);
    // Whether `record` ("wall", "screen", "area", "input") has a field of that name.
    static bool hasField(const QString &record, const QString &name);
    // A window of `wall` written now (a negative `window`: every window of the wall), and the
    // count of its last write (0: never written).
    static void stampWindow(int wall, int window);
    static quint64 windowStamp(int wall, int window);
    // The same for a window's state (active or not) alone: "winstate" names no other field.
    static void stampWindowState(int wall, int window);
    static quint64 windowStateStamp(int wall, int window);
    // The fields' stamps as they stand (a copy: one per field ever changed since the start).
    static QHash<quint64, quint64> factStamps();
    // What a stamp's fact names, as the log says it: the kind, the wall (and the area, screen,
    // input or window) and the field, as in "wall 1 rows", "screen 1.3 gridRect", "area 1.0
    // boardId", "input 1.5 name", "input count 1", "window 1.7", "windows 1", "window state 1.7".
    static QString factName(quint64 fact);
    // From here to takeWrittenFacts(), the fields the setters change are listed.
    static void listWrittenFacts();
    static QSet<quint64> takeWrittenFacts();
    // Since listWrittenFacts(), the fields a report changed without naming them (kept as stored):
    // "PREFIX.FIELD of RECORD".
    static QStringList takeUnnamedWrites();
    // Writes back the fields of `facts` as `walls` and `inputs` held them (copies of workinfo and
    // wallInputList taken earlier); a field whose wall, area, screen or input is gone is skipped.
    static void restoreFacts(const QSet<quint64> &facts, const QList<WallInfo> &walls,
                             const QList<WallInputInfo> &inputs);
    // Writes onto wall `wall` as it stands now the fields where `edited` differs from `opened`
    // (the record as the dialog took it): fields, the picture's and banner's fields, and each
    // area, screen and seam of lists that kept their length one by one.
    static void writeWallChanges(int wall, const WallInfo &opened, const WallInfo &edited);
    // The same for one screen (its colours, its characters ...) and for a wall's display units'
    // control.
    static void writeScreenChanges(int wall, int screen, const ScreenInfo &opened, const ScreenInfo &edited);
    static void writeScreenCtrlChanges(int wall, const ScreenCtrlInfo &opened, const ScreenCtrlInfo &edited);

    // ---- Wall and screen geometry (globals_geometry.cpp).
    static void setFusionInfoInit(int wall);
    static void setScreenInfoInit(int wall);
    static void setSyncPanelScreenInit(int wall);
    static void setScreenFusionRect(int wall);
    static void setWallSize(int wall);

    // ---- Input channels of the splice walls (globals_inputs.cpp).
    static InputInfo getInputInfo(int wall, int channel);    // past the end: the last channel
    static void setInputInfoItem(int wall, int channel, const InputInfo &info);
    static int getInputInfoLenght(int wall);
    static BoardBasicInfo getInputBoardBasicInfo(int wall, int channel);
    static void setInputBoardBasicInfo(const BoardBasicInfo &block, int wall, int channel);
    static void setInputBoardWindowInfo(const BoardWindowInfo &block, int wall, int channel);
    static void setInputBoardState(int state, int wall, int channel);

    // ---- External matrix, monitors, output boards, resolutions (globals_inputs.cpp).
    static InputInfo getMatrixInputInfo(int index);
    static int getMatrixInputCount();
    static void setMatrixInputInfo(int index, const InputInfo &info);
    static ExternInfo getMatrixOutputInfo(int index);
    static int getMatrixOutputCount();
    static void setMatrixOutputInfo(int index, const ExternInfo &info);
    static ExternInfo getMonitorInfo(int index);
    static int getMonitorCount();
    static void setMonitorInfo(int index, const ExternInfo &info);

    static BoardBasicInfo getOutputBoardBasicInfo(int output);
    static BoardWindowInfo getOutputBoardWindowInfo(int output);
    static void setOutputBoardBasicInfo(const BoardBasicInfo &block, int output);
    static void setOutputBoardWindowInfo(const BoardWindowInfo &block, int output);
    // Takes the DDC block of `block` (boardIndex, ddcParamA, ddcParamB, the 256 DDC values).
    static void setOutputBoardDDCInfo(const BoardInfo &block, int output);

    static PanelInfo getPixelInfo(int row);
    static int getPixelInfoCount();
    static int getPixelIndex(int row);                  // the row's resolution code
    static void setPixelInfoAdd(const PanelInfo &info);
    static bool setPixelInfoEdit(int row, const PanelInfo &info);  // row 0 is refused
    static bool setPixelInfoDel(int row);                          // row 0 is refused

    // ---- Users (globals_users.cpp).
    static Permission getUserInfo(int index);
    static int getUserCount();
    static Permission getCurrentUser();
    static void setCurrentUser(const Permission &user);
    static void setUserInfoAdd(const Permission &user);
    static void setUserInfoDel(int index);
    static void setUserInfoEdit(const Permission &user, int index);
    static void setUserPermissionInit();
    // Makes the account that stands for the logged-in user current again after the list was
    // rebuilt or replaced: the account of the same name and level, else the first of the same
    // level (the built-in one). Sets userIndex to it; false (nothing changed) when none fits.
    static bool reselectCurrentUser();
    // After spliceNumber changed: every account and the current user keep their rights, only
    // their wall records are fitted to the new wall count (model/rights.h). Writes no file.
    static void fitUserWallRights();

    // ---- Preview boards, decoders, chassis types (globals_inputs.cpp, globals_users.cpp).
    static PrevEchoInfo getPrevEchoInfo(int index);     // outside the list: record 0
    static int getPrevEchoCount();
    static void setPrevEchoInfo(int index, const PrevEchoInfo &info);  // saves the file
    static void initPrevEchoInfo();
    static void addPrevEchoInfo(const PrevEchoInfo &info);

    static StreamDecInfo getStreamDecInfo(int input);   // no match: record 0
    static int getStreamDecInfoCount();
    static IPCStreamInfo getIPCStreamInfo(int input, int slot);
    static void initStreamDecInfo(int count);
    static void setStreamDecInfo(int input, const StreamDecInfo &info);
    static void setIPCStreamInfo(int input, int slot, const IPCStreamInfo &info);
    // The split model of IP-stream input `channel` of splice wall `wall`, kept in its input
    // record and in its decoder record (the decoder file is saved). Sends nothing.
    static void setInputSplitModel(int wall, int channel, int mode);
    // The wall whose decoder file `streamDecList` was read from or built for; saves go there.
    static int getStreamDecWall();

    static BackboardInfo getBackboardInfo(int index);
    static int getBackboardCount();
    static int getBackboardChannel(int chassis, int slot);

    // ---- Built-in defaults (globals_defaults.cpp).
    static bool setGlobalsInfoInit(bool skipLoad, bool keepPresets);
    static void setWallInfoInit();
    static void setInputInfoInit(int count);
    static void setWallInputInit(int wall, int count);
    static void setMatrixInputInit(int count);
    static void setMatrixOutputInit(int count);
    static void setMonitorInit(int count, int value);
    static void setOutputBoardInfoInit();
    static void setPixelInfoInit(bool clearFirst);
    static void setPermissionsInfoInit();
    // Default channel record n of splice wall `wall`.
    static InputInfo defaultChannelInfo(int wall, int n);

    // ---- Board-class and source-kind names (model/typenames.h).
    static QString getInputTypeName(int code) { return TypeNames::getInputTypeName(code); }
    static int getInputTypeByName(const QString &name) { return TypeNames::getInputTypeByName(name); }
    static QString getOutputTypeName(int code) { return TypeNames::getOutputTypeName(code); }
    static QString getSourceTypeName(int kind) { return TypeNames::getSourceTypeName(kind); }
    static int getSourceTypeByName(const QString &name) { return TypeNames::getSourceTypeByName(name); }
    static int getSourceToIndex(int kind) { return TypeNames::getSourceToIndex(kind); }
    static int getIndexToSource(int position) { return TypeNames::getIndexToSource(position); }

    // ---- Further services (globals_services.cpp).
    static QByteArray hexTextToBytes(const QString &text);
    static void addReturnBoardCount();
    // Counts the answer `answer` (its kind, owner and board) once since the dialog last asked;
    // false for a copy of one already counted.
    static bool addReturnBoardAnswer(quint64 answer);
    static void clearReturnBoardCount();
    static int getReturnBoardCount();
    static void setDefaultNameTranslate();

    // ---- Backup files (globals_backup.cpp; the format is in model/backupfile.h).
    // Writes the store and the given per-wall scene lists; false when the file was not written
    // (the target then keeps what it held).
    static bool exportBackupToFile(const QString &path, const QList<QList<ModeInfo>> &scenes);
    // Reads a backup and, only when the whole file is one, replaces the store's items with it and
    // appends its scene lists to `scenes`. The accounts are taken only with takeAccounts (the
    // caller has the super user's consent); otherwise the accounts stay, their wall records
    // fitted to the backup's walls. false: nothing changed.
    static bool importBackupFromFile(const QString &path, QList<QList<ModeInfo>> &scenes,
                                     bool takeAccounts);
    static void applyBackup(const BackupFile::BackupData &data, QList<QList<ModeInfo>> &scenes,
                            bool takeAccounts);

    // ---- State files (statefiles.cpp) and the chassis file (chassisfile.cpp).
    static void saveWorkInfo();
    static bool loadWorkInfo(bool skip);
    static void savePermissionsInfo();
    static bool loadPermissionsInfo();
    static void savePrevEchoInfo();
    static bool loadPrevEchoInfo();
    static void saveStreamDecInfo();
    static bool loadStreamDecInfo();
    // The current wall's decoder list, read from its file only when the file changed since it
    // was last read or written here.
    static bool holdStreamDecInfo();
    static QStringList loadExitedIPCList();
    static void loadMachineBackboard();

    // ---- The display-unit protocol file "Document/ScreenCtrlInfo.xml" (screenctrlfile.cpp).
    // Writes the default file when there is none; an unreadable or foreign one is first kept
    // beside itself (the result names where) so that the caller can tell the operator.
    static ScreenCtrlFile::CreateResult createScreenCtrlInfoFile();
    // Reads the file into wall 0's record and protocolNameList; false (logged) changes nothing.
    static bool loadScreenCtrlInfoFile();
    static void parseScreenCtrlInfo(const QDomElement &root);
    // Stores `info` and `name` as the file's custom protocol; false leaves the file as it was.
    static bool updateScreenCtrlInfoFile(const ScreenCtrlInfo &info, const QString &name);
    static bool writeCustomProtocol(QDomDocument doc, const ScreenCtrlInfo &info, const QString &name);

private:
    static QString netCard;
    static QString NICNameStr;
    static bool isIPBox;
    static bool isPreviewBox;
    static int totalInputChannels;
    static int totalOutputChannels;
    static const float workAreaRatio;
    static int streamDecWall;
};

// Process-wide values outside the class, as the rest of the program names them.
extern int currSWallIndex; // index of the current splice wall
extern int userIndex;      // index of the user restored as the current user
