#pragma once

#include <QDataStream>
#include <QList>
#include <QRect>
#include <QVector>

#include "model/streamutil.h"

// A window on a wall. Fields start as the canvas sets up a new window.
struct WindowInfo
{
    int inputINdex = 0;     // source input
    int winId = 0;          // window id on the processor
    bool lock = false;      // not moved by the mouse
    bool winFlagB = false;  // enlarged; rectB holds the size to return to
    bool winFlagC = false;  // covers the whole wall
    bool cbdState = false;  // a CBD window
    bool infoState = false; // coloured by its source
    int cbdIndex = -1;      // CBD area taken, -1 none
    int subChannel = -1;    // IP-stream sub-channel, -1 none
    QRect winRect;          // in wall pixels, as the window commands send it
    QRect rectB;            // before the window was enlarged
    QRect rectC;
    QRect rectD;
    int winParam = -1;      // live-preview stream shown, -1 none
    bool preview = true;
    bool switcherState = false;
    int switcherIndex = -1;
    int splitMode = 0;      // IP-stream split mode
};

// A child window inside a CBD window; its area is 1920 x 1080 in its own coordinates.
struct SubWindowInfo
{
    int subParam = 0;
    int sourceInput = 0;
    int childIndex = 0;
    int parentId = 0;
    bool subFlagA = false;  // locked
    bool subFlagB = false;  // on its home quarter or enlarged by a double click
    bool subFlagC = false;  // fills the whole area
    int subChannel = -1;    // IP-stream sub-channel, -1 none
    QRect requestRect;      // on screen, in the pixels of the widget showing the area
    QRect childRect;        // in the area's coordinates, as the child-window commands send it
    QRect subRectC;         // before the last double click
    QRect subRectD;         // before it was enlarged to the whole area
    int subParam2 = 0;
};

// A window as a wall or a scene keeps it: the window and its children.
struct StoreWinInfo
{
    WindowInfo winInfo;
    QList<SubWindowInfo> subWinList;
};

// The windows of a wall or a scene, in stored order. A store holds some 170 000 of them: one
// array each list, no allocation per window.
using StoreWinList = QVector<StoreWinInfo>;

// Readers fill the record only when the whole entry was read (stream status still Ok).
QDataStream &operator<<(QDataStream &s, const WindowInfo &r);
QDataStream &operator>>(QDataStream &s, WindowInfo &r);
QDataStream &operator<<(QDataStream &s, const SubWindowInfo &r);
QDataStream &operator>>(QDataStream &s, SubWindowInfo &r);
QDataStream &operator<<(QDataStream &s, const StoreWinInfo &r);
QDataStream &operator>>(QDataStream &s, StoreWinInfo &r);

// A counted list of windows as StreamUtil::writeList writes it. The reader empties `list`
// first; a count above maxCount marks the stream corrupt; a list the stream cannot hold leaves
// it not Ok and `list` empty. Streams reading from memory are decoded in place.
void writeWindowList(QDataStream &s, const StoreWinList &list);
bool readWindowList(QDataStream &s, StoreWinList &list, quint32 maxCount = StreamUtil::kMaxListCount);
