#include "model/screeninfo.h"

#include "model/recordread.h"

#include <QCoreApplication>

using StreamUtil::readRecord;

CBDInfo CBDInfo::makeDefault(int n)
{
    CBDInfo r;
    r.name = QStringLiteral("Area ") + QString::number(n);
    r.boardId = n - 1;
    for (int i = 0; i < kPorts; ++i)
        r.boardInput[i] = 4 * (n - 1) + 1 + i;
    r.ringIn[0] = 33 - n;
    return r;
}

SwitcherInfo SwitcherInfo::makeDefault(int index, int ringIn, int triggerInputCh, int triggerOutputCh,
                                       int prepareChannel, int curDisplayCh, int switcherBoardId)
{
    SwitcherInfo r;
    r.id = index;
    r.name = QCoreApplication::translate("QObject", "Switcher ") + QString::number(index + 1);
    r.ringIn = ringIn;
    r.triggerInputCh = triggerInputCh;
    r.triggerOutputCh = triggerOutputCh;
    r.prepareChannel = prepareChannel;
    r.curDisplayCh = curDisplayCh;
    r.switcherBoardId = switcherBoardId;
    return r;
}

// Lines and characters share one block shape: six ints and a flag.

QDataStream &operator<<(QDataStream &s, const ScreenLine &r)
{
    return s << r.left << r.top << r.width << r.height << r.horizontal << r.color << r.shown;
}

QDataStream &operator>>(QDataStream &s, ScreenLine &r)
{
    return readRecord(s, r, [&s](ScreenLine &t) {
        s >> t.left >> t.top >> t.width >> t.height >> t.horizontal >> t.color >> t.shown;
    });
}

QDataStream &operator<<(QDataStream &s, const ScreenChar &r)
{
    return s << r.burnLeft << r.burnTop << r.width << r.height << r.left << r.top << r.shown;
}

QDataStream &operator>>(QDataStream &s, ScreenChar &r)
{
    return readRecord(s, r, [&s](ScreenChar &t) {
        s >> t.burnLeft >> t.burnTop >> t.width >> t.height >> t.left >> t.top >> t.shown;
    });
}

// Stored order differs from the declaration: machineId and windowsPerScreen are swapped, and
// the resolution group is index, height, width, code.
QDataStream &operator<<(QDataStream &s, const ScreenInfo &r)
{
    s << r.cardIndex << r.windowsPerScreen << r.machineId << r.subMode;
    for (const ScreenChannel &c : r.channels)
        s << c.local << c.global;
    s << r.gridRect;
    s << r.screenParamA;
    for (int v : r.colorValues)
        s << v;
    s << r.screenEnabled << r.screenParamE;
    s << r.resolutionIndex << r.outputHeight << r.outputWidth << r.resolutionCode;
    s << r.fusionRect;
    for (const ScreenLine &l : r.lines)
        s << l;
    for (const ScreenChar &c : r.chars)
        s << c;
    return s;
}

QDataStream &operator>>(QDataStream &s, ScreenInfo &r)
{
    return readRecord(s, r, [&s](ScreenInfo &t) {
        s >> t.cardIndex >> t.windowsPerScreen >> t.machineId >> t.subMode;
        for (ScreenChannel &c : t.channels)
            s >> c.local >> c.global;
        s >> t.gridRect;
        s >> t.screenParamA;
        for (int &v : t.colorValues)
            s >> v;
        s >> t.screenEnabled >> t.screenParamE;
        s >> t.resolutionIndex >> t.outputHeight >> t.outputWidth >> t.resolutionCode;
        s >> t.fusionRect;
        for (ScreenLine &l : t.lines)
            s >> l;
        for (ScreenChar &c : t.chars)
            s >> c;
    });
}

QDataStream &operator<<(QDataStream &s, const CBDInfo &r)
{
    s << r.name << r.boardId << r.machineId << r.used << r.levelMask << r.window;
    for (int v : r.boardInput)
        s << v;
    for (int v : r.ringIn)
        s << v;
    s << r.levelCount;
    for (int v : r.ringInMachine)
        s << v;
    for (int v : r.cbdParam)
        s << v;
    return s;
}

QDataStream &operator>>(QDataStream &s, CBDInfo &r)
{
    return readRecord(s, r, [&s](CBDInfo &t) {
        s >> t.name >> t.boardId >> t.machineId >> t.used >> t.levelMask >> t.window;
        for (int &v : t.boardInput)
            s >> v;
        for (int &v : t.ringIn)
            s >> v;
        s >> t.levelCount;
        for (int &v : t.ringInMachine)
            s >> v;
        for (int &v : t.cbdParam)
            s >> v;
    });
}

QDataStream &operator<<(QDataStream &s, const FusionInfo &r)
{
    return s << r.fusionParamA << r.seamNo << r.widthProportion << r.fusionWidth << r.fusionParamB
             << r.fusionParamC;
}

QDataStream &operator>>(QDataStream &s, FusionInfo &r)
{
    return readRecord(s, r, [&s](FusionInfo &t) {
        s >> t.fusionParamA >> t.seamNo >> t.widthProportion >> t.fusionWidth >> t.fusionParamB
            >> t.fusionParamC;
    });
}

QDataStream &operator<<(QDataStream &s, const SwitcherInfo &r)
{
    return s << r.id << r.name << r.switcherOn << r.ringIn << r.triggerInputCh << r.triggerOutputCh
             << r.prepareChannel << r.curDisplayCh << r.switcherBoardId << r.switcherType << r.used
             << r.window;
}

QDataStream &operator>>(QDataStream &s, SwitcherInfo &r)
{
    return readRecord(s, r, [&s](SwitcherInfo &t) {
        s >> t.id >> t.name >> t.switcherOn >> t.ringIn >> t.triggerInputCh >> t.triggerOutputCh
            >> t.prepareChannel >> t.curDisplayCh >> t.switcherBoardId >> t.switcherType >> t.used
            >> t.window;
    });
}
