#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "wall/workwin.h"
#include "wall/workwinstyle.h"

#include <QtDebug>

namespace {

constexpr int kIpStreamSource = 7;
constexpr int kFirstGroup = 1;
constexpr int kLastGroup = 72;
constexpr int kWindataFields = 14;

// Sub-window name k (1 to 4) of an input; empty for any other k.
QString subWindowName(const InputInfo &input, int k)
{
    return k >= 1 && k <= InputInfo::SubWindowCount ? input.subWinNames[size_t(k - 1)] : QString();
}

} // namespace

void WorkArea::setMy_WinPar(QRect canvasRect, bool click)
{
    qDebug() << "WorkArea::setMy_WinPar";
    emit sgn_WinPar(canvasRect, click);
}

WorkWinFrame *WorkArea::freeWindowFor(int winId) const
{
    const QList<WorkWinFrame *> pool = windowList(false);
    if (winId <= kLiveWindowCount) {
        for (WorkWinFrame *w : pool)
            if (w->isHidden() && qobject_cast<WorkWin *>(w))
                return w;
    }
    for (WorkWinFrame *w : pool)
        if (w->isHidden() && qobject_cast<WorkWinStyle *>(w))
            return w;
    return nullptr;
}

void WorkArea::openWindow(QRect wallRect, int winId, int input, int group, bool inGroup, bool send)
{
    WindowInfo info;
    info.inputINdex = input;
    info.winId = winId;
    info.cbdIndex = 0;
    info.winRect = wallRect;
    info.splitMode = group;

    const InputInfo record = Globals::getInputInfo(currSWallIndex, input);
    QString name = subWindowName(record, 1);
    // An input in IP-stream loopback mode shows the sub-channel its other windows show.
    if (record.switchState) {
        info.subChannel = 1;
        int k = 1;
        bool matched = false;
        for (WorkWinFrame *w : windowList(true)) {
            if (w->getWindowInfo().inputINdex + 1 == record.channel) {
                k = w->getWindowInfo().subChannel;
                matched = true;
            }
        }
        if (k < 0)
            k = 1;
        if (k > 0)
            name = subWindowName(record, k);
        if (!matched)
            Commandlayer::sendLoopback(record.switchChannel, 1, record.machineID);
    }

    WorkWinFrame *win = freeWindowFor(winId);
    if (!win) {
        qWarning() << "WorkArea::openWindow" << __LINE__ << "->" << "no free window for window" << winId;
        return;
    }
    win->setWindowGroupState(inGroup);
    win->show();
    win->raise();
    win->workWinLoad(info, send);
    if (record.switchState)
        win->setWinInputName(name);
    win->setWinCarveMode(Globals::getInputInfo(currSWallIndex, input).source == kIpStreamSource);
}

void WorkArea::setMy_GroupWinPar(QRect wallRect, int winId, int input, int group)
{
    openWindow(wallRect, winId, input, group, true, true);
}

void WorkArea::setMy_DataWinPar(QRect wallRect, int winId, int input, int, bool send)
{
    openWindow(wallRect, winId, input, 0, false, send);
}

void WorkArea::setSplitWinInfo(QStringList items, int send)
{
    if (items.size() < kWindataFields) {
        qWarning() << "WorkArea::setSplitWinInfo" << __LINE__ << "->" << "window list line of"
                   << items.size() << "fields ignored";
        return;
    }
    qDebug() << "WorkArea::setSplitWinInfo" << __LINE__ << "->" << "......" << items.size() << " winIndex:"
             << items.at(0) << " InputPort:" << items.at(1) << " Left:" << items.at(4) << " Top:" << items.at(5)
             << " Right:" << items.at(6) << " Bottom:" << items.at(7);
    const int winIndex = items.at(0).toInt();
    const int input = items.at(1).toInt();
    const int left = items.at(4).toInt();
    const int top = items.at(5).toInt();
    const int right = items.at(6).toInt();
    const int bottom = items.at(7).toInt();
    const int group = items.at(12).toInt();
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || right - left <= 0 || bottom - top <= 0)
        return;
    const QRect rect(left, top, right - left + 1, bottom - top + 1);
    const bool grouped = group >= kFirstGroup && group <= kLastGroup;

    bool matched = false;
    for (WorkWinFrame *w : windowList(false)) {
        if (winIndex == 0 || w->getWindowInfo().winId != winIndex)
            continue;
        matched = true;
        qDebug() << "WorkArea::setSplitWinInfo" << __LINE__ << "->" << "win Index:" << winIndex;
        if (grouped)
            setMy_GroupWinPar(rect, winIndex, input, group);
        else
            setMy_DataWinPar(rect, winIndex, input, w->getWindowInfo().infoState, send != 0);
    }
    if (!matched) {
        qDebug() << "WorkArea::setSplitWinInfo" << __LINE__ << "->" << "Win:" << winIndex << "does not exist";
        if (grouped)
            setMy_GroupWinPar(rect, winIndex, input, group);
        else
            setMy_DataWinPar(rect, winIndex, input, 1, send != 0);
    }
    if (grouped) {
        // The group frame follows with the output groups of the canvas.
        qDebug() << "WorkArea::setSplitWinInfo" << __LINE__ << "->" << "group" << group << "not framed";
    }
}
