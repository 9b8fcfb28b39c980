#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

#include "model/inputinfo.h"
#include "model/safefile.h"
#include "model/windowinfo.h"

// A saved scene of a splice wall.
struct ModeInfo
{
    QString name;
    int number = 0;
    QString picPath;                // preview picture under "/AppInfo/Snapshoot/"
    StoreWinList winList;
    QList<StreamDecInfo> decList;   // IP-stream decoder assignments
};

// A saved scene of the external matrix or of the monitor wall.
struct ExternModeInfo
{
    QString name;
    int number = 0;
    QString picPath;
    QList<ExternInfo> outputs;
};

// Readers fill the record only when the whole entry was read (stream status still Ok).
QDataStream &operator<<(QDataStream &s, const ModeInfo &r);
QDataStream &operator>>(QDataStream &s, ModeInfo &r);
QDataStream &operator<<(QDataStream &s, const ExternModeInfo &r);
QDataStream &operator>>(QDataStream &s, ExternModeInfo &r);

// The scenes of all walls, as the wall-scene file and the backup hold them: the count of walls,
// then each wall's counted list of scenes.
namespace SceneLists {

void writeAllWalls(QDataStream &s, const QList<QList<ModeInfo>> &walls);
// Replaces `walls` only when everything was read; returns whether the stream is still Ok.
bool readAllWalls(QDataStream &s, QList<QList<ModeInfo>> &walls);

// The canvas's wall-scene file: all walls' scenes in the stream version it is written in, through
// SafeFile (`where` and `openFailText` as there). `walls` is replaced only on Ok.
SafeFile::ReadResult readSceneFile(const QString &path, QList<QList<ModeInfo>> &walls, const char *where,
                                   const QString &openFailText);
bool writeSceneFile(const QString &path, const QList<QList<ModeInfo>> &walls, const char *where,
                    const QString &openFailText);

} // namespace SceneLists
