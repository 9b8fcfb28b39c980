#pragma once

#include <QList>

// The items of a canvas window's context menu and when each is offered. Pure; the window
// builds the menu from the list.
namespace WindowMenu {

enum Item {
    ShareArea,
    Top,
    Bottom,
    Position,
    Lock,
    PreView,
    Switcher,
    Maxsize, // "Return" while the window fills the wall
    Close,
    WindowSize,
    FullWin,
    NoFull,
    TwoWindow, // in the "Join Output Group" submenu
    FourWindow,
};

struct State
{
    bool isCBD = false;
    bool isSwitcher = false;
    bool cbdAreaLeft = false;     // a CBD area of the wall is still free
    bool switcherLeft = false;    // a switcher of the wall is still free
    bool previewEnabled = false;  // the signal-preview function is on
    bool ledWall = false;
    bool ipStreamInput = false;   // the window shows an IP-stream input
};

// The offered items in menu order.
QList<Item> items(const State &state);

// The source text of an item; `maximized` picks "Return" for Maxsize.
const char *text(Item item, bool maximized);

} // namespace WindowMenu
