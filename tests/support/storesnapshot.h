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

inline Snapshot take()
{
    Snapshot m;
    m["workinfo"] = listBytes(Globals::workinfo);
    m["wallInputList"] = listBytes(Globals::wallInputList);
    m["monitorList"] = listBytes(Globals::monitorList);
    m["pixelList"] = listBytes(Globals::pixelList);
    m["matrixOutputList"] = listBytes(Globals::matrixOutputList);
    m["matrixInputList"] = listBytes(Globals::matrixInputList);
    m["outputBoardInfoList"] = listBytes(Globals::outputBoardInfoList);
    m["userList"] = listBytes(Globals::userList);
    m["currentUser"] = valueBytes(Globals::currentUser);
    m["prevEchoList"] = listBytes(Globals::prevEchoList);
    m["streamDecList"] = listBytes(Globals::streamDecList);
    QStringList chassis;
    for (const BackboardInfo &b : Globals::backboardList)
        chassis << b.backboardName + QString(":%1,%2,%3,%4").arg(b.backboardCh[0]).arg(b.backboardCh[1])
                                                             .arg(b.backboardCh[2]).arg(b.backboardCh[3]);
    m["backboardList"] = valueBytes(chassis);
    QList<int> read = Globals::readWalls.values();
    std::sort(read.begin(), read.end());
    m["readWalls"] = valueBytes(read);
    m["values"] = valueBytes(QVariantList{Globals::getIPBox(), Globals::getPreviewBox(),
                                          Globals::getTotalInputChannels(),
                                          Globals::getTotalOutputChannels(),
                                          Globals::isInputInfoType});
    return m;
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
