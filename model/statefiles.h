#pragma once

#include "model/boardinfo.h"
#include "model/inputinfo.h"
#include "model/wallinfo.h"

#include <QDataStream>
#include <QList>
#include <QString>

// Paths and item layouts of the store's state files. The files are data streams of version 15
// without a header; the configuration file is these twelve items in this order.
namespace StateFiles {

// Bounds for the counts read from a file, checked before anything is reserved.
constexpr quint32 kMaxWalls = 256;
constexpr quint32 kMaxRecords = 4096; // channel lists, monitors, presets, matrix, boards
constexpr quint32 kMaxUsers = 4096;
constexpr quint32 kMaxPrevEchoBoards = 1024;
constexpr quint32 kMaxDecoders = 4096;

QString workInfoPath();     // "AppInfo/AppConfigInfo.data"
QString permissionsPath();  // "AppInfo/AppPrimitInfo.data"
QString prevEchoPath();     // "AppInfo/AppPrevEcho.data"
QString streamDecPath(int wall); // "Document/IPCSreamInfo/AppSreamDec_<wall>.data"
QString exitedIPCPath();    // "Document/exitedIPC.txt"
QString backboardPath();    // "platforms/machineBackboard.txt"

// The twelve items of the configuration file.
struct WorkInfoData
{
    QList<WallInfo> walls;
    bool ipBox = false;
    bool previewBox = false;
    QList<WallInputInfo> wallInputs;
    QList<ExternInfo> monitors;
    QList<PanelInfo> pixels;
    QList<ExternInfo> matrixOutputs;
    QList<InputInfo> matrixInputs;
    QList<BoardInfo> outputBoards;
    int totalInputChannels = 0;
    int totalOutputChannels = 0;
    bool inputInfoType = true;

    // A copy of the store's items, and the way back.
    static WorkInfoData fromStore();
    void toStore() const;
};

void writeWorkInfo(QDataStream &s, const WorkInfoData &d);
// Reads into `d`; the caller checks the stream status before using it.
void readWorkInfo(QDataStream &s, WorkInfoData &d);

} // namespace StateFiles
