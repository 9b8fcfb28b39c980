#pragma once

#include <QDataStream>
#include <QHash>
#include <QList>
#include <QRect>
#include <QVector>

#include <initializer_list>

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
//
// The list keeps each window number's place (its first place in the list) beside the windows:
// made from the windows when it is first asked, then kept by every writer below, so that a
// window is found by its number without walking the list. The windows are only read from
// outside; each change goes through one of the writers, and each writer keeps the places.
class StoreWinList
{
public:
    using value_type = StoreWinInfo;
    using const_iterator = QVector<StoreWinInfo>::const_iterator;
    using iterator = const_iterator;

    StoreWinList() = default;
    StoreWinList(std::initializer_list<StoreWinInfo> windows) : m_windows(windows) {}
    explicit StoreWinList(const QVector<StoreWinInfo> &windows) : m_windows(windows) {}

    // ---- Reading.
    int size() const { return m_windows.size(); }
    int count() const { return m_windows.size(); }
    bool isEmpty() const { return m_windows.isEmpty(); }
    const StoreWinInfo &at(int place) const { return m_windows.at(place); }
    const StoreWinInfo &operator[](int place) const { return m_windows.at(place); }
    const StoreWinInfo &first() const { return m_windows.first(); }
    const StoreWinInfo &last() const { return m_windows.last(); }
    const_iterator begin() const { return m_windows.cbegin(); }
    const_iterator end() const { return m_windows.cend(); }
    const_iterator cbegin() const { return m_windows.cbegin(); }
    const_iterator cend() const { return m_windows.cend(); }
    const_iterator constBegin() const { return m_windows.cbegin(); }
    const_iterator constEnd() const { return m_windows.cend(); }
    const QVector<StoreWinInfo> &windows() const { return m_windows; }
    bool isSharedWith(const StoreWinList &other) const { return m_windows.isSharedWith(other.m_windows); }
    // The first place of window number `winId`, or -1 when the list holds none.
    int placeOf(int winId) const;

    // ---- Writing: each writer keeps the places (STORE_WIN_LIST_WRITERS lists them all, for
    // the test that checks every one). A place outside the list is refused (logged).
#define STORE_WIN_LIST_WRITERS(X) X(append) X(insert) X(replace) X(removeAt) X(move) X(clear) X(assign)
    void append(const StoreWinInfo &window);
    void insert(int place, const StoreWinInfo &window);
    void replace(int place, const StoreWinInfo &window);
    void removeAt(int place);
    // The window at `from` taken out and put back at `to` (a place of the list it leaves).
    void move(int from, int to);
    void clear();
    void assign(const QVector<StoreWinInfo> &windows);

    StoreWinList &operator<<(const StoreWinInfo &window)
    {
        append(window);
        return *this;
    }
    void reserve(int count) { m_windows.reserve(count); }

private:
    // The places of [from, to) written again from the windows; a list that holds a number twice
    // drops them all (made again at the next look-up).
    void placeRange(int from, int to);
    void dropPlaces();
    bool refused(int place, int limit, const char *where) const;

    QVector<StoreWinInfo> m_windows;
    mutable QHash<int, int> m_places;
    // Whether m_places holds every number's first place; false: made at the next look-up.
    mutable bool m_placed = false;
    // Whether no number is held twice (known while m_placed).
    mutable bool m_unique = true;
};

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
inline QDataStream &operator<<(QDataStream &s, const StoreWinList &list)
{
    writeWindowList(s, list);
    return s;
}
inline QDataStream &operator>>(QDataStream &s, StoreWinList &list)
{
    readWindowList(s, list);
    return s;
}
