/*
 * Turns a window's and its wall's flags into an ordered list of menu entries, and maps each entry
 * to an untranslated string literal, which the caller must not free.
 */
#include "wall/windowmenu.h"

#include <QtGlobal>

namespace WindowMenu {

QList<Item> items(const State &s)
{
    QList<Item> out;
    // A window that is already a CBD keeps this entry when no area is free; with isCBD and
    // isSwitcher both set, neither this nor Switcher is offered.
    if ((s.cbdAreaLeft || s.isCBD) && !s.isSwitcher)
        out << ShareArea;
    out << Top << Bottom << Position << Lock;
    if (s.previewEnabled)
        out << PreView;
    if ((s.switcherLeft || s.isSwitcher) && !s.isCBD)
        out << Switcher;
    out << Maxsize << Close;
    if (s.ledWall)
        out << WindowSize;
    if (s.ipStreamInput)
        out << FullWin << NoFull;
    out << TwoWindow << FourWindow;
    return out;
}

const char *text(Item item, bool maximized)
{
    // Source texts; the window translates them in its own class context.
    switch (item) {
    case ShareArea: return "Share Area";
    case Top: return "Top";
    case Bottom: return "Bottom";
    case Position: return "Position";
    case Lock: return "Lock";
    case PreView: return "PreView";
    case Switcher: return "switcher";
    case Maxsize: return maximized ? "Return" : "Maxsize";
    case Close: return "Close";
    case WindowSize: return "Window Size";
    case FullWin: return "Full Win";
    case NoFull: return "No Full";
    case TwoWindow: return "2 Window";
    case FourWindow: return "4 Window";
    }
    // Reached only by a value outside the enum; having no default case lets compilers warn about
    // an unhandled new item.
    return "";
}

} // namespace WindowMenu
