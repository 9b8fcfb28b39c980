#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMap>
#include <QStringList>

#include <algorithm>

#include "model/globals.h"
#include "model/streamutil.h"

// The store's content as stream bytes, one entry per list or value, so that two states of the
// store can be compared list by list and a difference names the list.
namespace StoreSnapshot {

using Snapshot = QMap<QString, QByteArray>;

template<typename T>
QByteArray listBytes(const QList<T> &list)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    StreamUtil::writeList(s, list);
    return b;
}

template<typename T>
QByteArray valueBytes(const T &value)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    s << value;
    return b;
}

// The lists and values a snapshot holds, as the store holds them or as a stand-in store does.
struct Records
{
    QList<WallInfo> workinfo;
    QList<WallInputInfo> wallInputList;
    QList<ExternInfo> monitorList;
    QList<PanelInfo> pixelList;
    QList<ExternInfo> matrixOutputList;
    QList<InputInfo> matrixInputList;
    QList<BoardInfo> outputBoardInfoList;
    QList<Permission> userList;
    Permission currentUser;
    QList<PrevEchoInfo> prevEchoList;
    QList<StreamDecInfo> streamDecList;
    QList<BackboardInfo> backboardList;
    QSet<int> readWalls;
    bool ipBox = false;
    bool previewBox = false;
    int totalInputChannels = 0;
    int totalOutputChannels = 0;
    bool isInputInfoType = true;

    static Records ofStore()
    {
        Records r;
        r.workinfo = Globals::workinfo;
        r.wallInputList = Globals::wallInputList;
        r.monitorList = Globals::monitorList;
        r.pixelList = Globals::pixelList;
        r.matrixOutputList = Globals::matrixOutputList;
        r.matrixInputList = Globals::matrixInputList;
        r.outputBoardInfoList = Globals::outputBoardInfoList;
        r.userList = Globals::userList;
        r.currentUser = Globals::currentUser;
        r.prevEchoList = Globals::prevEchoList;
        r.streamDecList = Globals::streamDecList;
        r.backboardList = Globals::backboardList;
        r.readWalls = Globals::readWalls;
        r.ipBox = Globals::getIPBox();
        r.previewBox = Globals::getPreviewBox();
        r.totalInputChannels = Globals::getTotalInputChannels();
        r.totalOutputChannels = Globals::getTotalOutputChannels();
        r.isInputInfoType = Globals::isInputInfoType;
        return r;
    }
};

inline Snapshot of(const Records &r)
{
    Snapshot m;
    m["workinfo"] = listBytes(r.workinfo);
    m["wallInputList"] = listBytes(r.wallInputList);
    m["monitorList"] = listBytes(r.monitorList);
    m["pixelList"] = listBytes(r.pixelList);
    m["matrixOutputList"] = listBytes(r.matrixOutputList);
    m["matrixInputList"] = listBytes(r.matrixInputList);
    m["outputBoardInfoList"] = listBytes(r.outputBoardInfoList);
    m["userList"] = listBytes(r.userList);
    m["currentUser"] = valueBytes(r.currentUser);
    m["prevEchoList"] = listBytes(r.prevEchoList);
    m["streamDecList"] = listBytes(r.streamDecList);
    QStringList chassis;
    for (const BackboardInfo &b : r.backboardList)
        chassis << b.backboardName + QString(":%1,%2,%3,%4").arg(b.backboardCh[0]).arg(b.backboardCh[1])
                                                             .arg(b.backboardCh[2]).arg(b.backboardCh[3]);
    m["backboardList"] = valueBytes(chassis);
    QList<int> read = r.readWalls.values();
    std::sort(read.begin(), read.end());
    m["readWalls"] = valueBytes(read);
    m["values"] = valueBytes(QVariantList{r.ipBox, r.previewBox, r.totalInputChannels, r.totalOutputChannels,
                                          r.isInputInfoType});
    return m;
}

inline Snapshot take()
{
    return of(Records::ofStore());
}

// The records of splice wall `wall` as stream bytes: its wall record, its channel list and
// whether it was read from a processor.
inline QByteArray wallBytes(int wall)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    s << Globals::getWallInfo(wall) << Globals::wallInputList.value(wall) << Globals::isWallRead(wall);
    return b;
}

// wallBytes of every splice wall.
inline QList<QByteArray> everyWall()
{
    QList<QByteArray> walls;
    for (int wall = 0; wall < Globals::spliceNumber; ++wall)
        walls << wallBytes(wall);
    return walls;
}

// Names of the entries whose bytes differ.
inline QStringList differences(const Snapshot &a, const Snapshot &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.value(it.key()) != it.value())
            names << it.key();
    }
    return names;
}

// Empties every list of the store and restores the plain values the tests rely on.
inline void clearStore()
{
    Globals::workinfo.clear();
    Globals::wallInputList.clear();
    Globals::readWalls.clear();
    Globals::monitorList.clear();
    Globals::pixelList.clear();
    Globals::matrixOutputList.clear();
    Globals::matrixInputList.clear();
    Globals::outputBoardInfoList.clear();
    Globals::userList.clear();
    Globals::currentUser = Permission{};
    Globals::prevEchoList.clear();
    Globals::streamDecList.clear();
    Globals::backboardList.clear();
    Globals::spliceNumber = 4;
    Globals::appFullFunction = false;
    Globals::setIPBox(false);
    Globals::setPreviewBox(false);
    Globals::setTotalInputChannels(0);
    Globals::setTotalOutputChannels(0);
    Globals::isInputInfoType = true;
    currSWallIndex = 0;
}

} // namespace StoreSnapshot
