/*
 * Supplies the fallback bodies behind the window interface, so a caller holding a base pointer can
 * use an operation without asking which kind of window it has. Setters drop their arguments and
 * getters answer zero, null or an empty rectangle, so nothing set through these bodies can be read
 * back.
 */
#include "wall/workwinvirtual.h"

WorkWinVirtual::WorkWinVirtual(QWidget *parent)
    : QWidget(parent)
{
}

WorkWinVirtual::~WorkWinVirtual() = default;

// The frame is neither read nor freed here, so it stays with the caller.
void WorkWinVirtual::setSignalFrame(AVFrame *, int, int, int, int, int) {}
void WorkWinVirtual::setSignalImage(QImage, int) {}
void WorkWinVirtual::clearSignalFrame() {}
void WorkWinVirtual::setWinInputName(QString) {}
int WorkWinVirtual::getSwitcherInput() { return 0; }
void WorkWinVirtual::setSwitcherInput(int) {}
int WorkWinVirtual::getSwitcherType() { return 0; }
void WorkWinVirtual::setSwitcherType(int) {}
// Null in this class, so a caller has to check the result before using it.
CBDModules *WorkWinVirtual::getCBDModules() { return nullptr; }
void WorkWinVirtual::setCBDModules(CBDModules *) {}

WindowInfo WorkWinVirtual::getWindowInfo()
{
    // Null rectangles and every other field zero, not the defaults of a new window.
    WindowInfo info;
    info.cbdIndex = 0;
    info.subChannel = 0;
    info.winParam = 0;
    info.preview = false;
    info.switcherIndex = 0;
    info.splitMode = 0;
    return info;
}

void WorkWinVirtual::setWindowInfo(WindowInfo) {}
void WorkWinVirtual::groupSetTopChange() {}
void WorkWinVirtual::groupSetWindowMove(QPoint) {}
void WorkWinVirtual::gruopSetMouseRelease() {}
void WorkWinVirtual::groupSetSwitchChannel(int) {}
void WorkWinVirtual::groupSetWindowSize(QRect) {}
void WorkWinVirtual::setWindowGroupState(bool) {}
void WorkWinVirtual::groupSetMoveWinSize(QRect) {}
void WorkWinVirtual::workWinLoad(WindowInfo, bool) {}
void WorkWinVirtual::setCBDModulesInit(int) {}
void WorkWinVirtual::setWorkWinLayout() {}
void WorkWinVirtual::setWindowInfoState(bool) {}
void WorkWinVirtual::setThisGeometry(QRect) {}
// A default QRect has width and height 0, so isValid() is false on it.
QRect WorkWinVirtual::setThisGeometryToWinSize(QRect) { return QRect(); }
void WorkWinVirtual::closeWindow() {}
void WorkWinVirtual::closeAllWindow() {}
void WorkWinVirtual::setWindowLock(bool) {}
void WorkWinVirtual::AdjustCoordinate() {}
void WorkWinVirtual::setWinCarveMode(bool) {}
void WorkWinVirtual::setWinSplitMode() {}
