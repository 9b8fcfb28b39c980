#pragma once

// The hostile mix of replies a processor of the largest size may send on its own: distinct
// frames of every kind the window keeps (window rectangles, board answers, temperature, window
// states, input states, input and scene names, the input count, banner and picture settings),
// a display-unit port this computer lacks anew every 100 frames, the wall's preview flag flipped
// every 750 frames and "no walls" every 3000 (at 3000 frames a second: four flips and one "no
// walls" a second). Frame n is the same in every run.

#include "tests/support/fakedevice.h"

#include <QByteArray>
#include <QList>
#include <QString>

class HostileMix
{
public:
    static constexpr int kPortEvery = 100;
    static constexpr int kFlipEvery = 750;
    static constexpr int kNoWallsEvery = 3000;

    explicit HostileMix(const FakeDeviceConfig &config, bool flips = true, bool markerLane = false)
        : m_wall(config.walls.at(0)), m_inputs(m_wall.inputs.size()), m_screens(m_wall.rows * m_wall.columns),
          m_flips(flips), m_windows(m_screens - (markerLane ? 1 : 0)), m_rows(m_wall.rows - (markerLane ? 1 : 0))
    {
        for (int preview = 0; preview < 2; ++preview) {
            FakeDeviceConfig c = config;
            c.walls[0].preview = preview;
            m_screenNum[preview] = FakeDevice(c).answer("<webget,webscreennum,1,0>").value(0);
        }
    }

    // The frames that come at position n: one, or a preview flip's two.
    QList<QByteArray> at(qint64 n) const
    {
        if (n % kPortEvery == 0)
            return {"<webscreenctrl,1,0,9600,ttyNEW" + QByteArray::number(n) + '>'};
        if (n % kNoWallsEvery == 1)
            return {"<websplitnum,1,0,0>"};
        if (m_flips && n % kFlipEvery == 2) {
            return {m_screenNum[(n / kFlipEvery) % 2],
                    "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>"};
        }
        return {plain(n)};
    }

    // The marker window's j-th place: screen j mod (columns - 1) of the bottom row, full size;
    // never the row's last screen, where the window starts out.
    QByteArray markerAt(qint64 j) const
    {
        const int w = 1920, h = 1080;
        const qint64 x = (j % (m_wall.columns - 1)) * w, y = qint64(m_wall.rows - 1) * h;
        return "<windata," + num(m_screens) + ",0,0,0," + num(x) + ',' + num(y) + ',' + num(x + w - 1) + ','
            + num(y + h - 1) + ",0,0,0,0,0,0>";
    }

private:
    static QByteArray num(qint64 v) { return QByteArray::number(v); }
    static QByteArray hex(const QString &s) { return FakeDevice::hexName(s).toLatin1(); }

    // The n-th frame of the rotation; k counts the frames of its kind, so every one is new.
    QByteArray plain(qint64 n) const
    {
        constexpr int kKinds = 14;
        const qint64 k = n / kKinds;
        const int input = int(k % m_inputs);
        const int window = int(k % m_windows) + 1;
        switch (n % kKinds) {
        case 0: {
            // A window moved somewhere new on the wall.
            const int w = 1920, h = 1080;
            const qint64 x = (k * 7919) % (m_wall.columns * w - w), y = (k * 104729) % (m_rows * h - h);
            return "<windata," + num(window) + ',' + num(input) + ",0,0," + num(x) + ',' + num(y) + ','
                + num(x + w - 1) + ',' + num(y + h - 1) + ",0,0,0,0,0,0>";
        }
        case 1: {
            // An input board's identity: its class and source kind.
            QByteArray f = "<board,input," + num(input) + ',' + num(100 + k % 50) + ",1," + num(1 + k % 3) + ','
                + num(k % 2);
            for (int i = 6; i < 14; ++i)
                f += ',' + num(i + k % 9);
            return f + ",0,0,0,0,0,0>";
        }
        case 2:
        case 13: {
            QByteArray f = "<board," + QByteArray(n % kKinds == 2 ? "input," : "output,") + num(input);
            for (int i = 2; i < 25; ++i)
                f += ',' + num(i + k % 11);
            return f + '>';
        }
        case 3:
            return "<temperature,0," + num(500 + k % 90) + '>';
        case 4:
            return "<winstate,2," + num(window) + ',' + num(k % 2) + ',' + num(m_windows + 1 - window) + ','
                + num((k + 1) % 2) + '>';
        case 5:
            return "<winid," + num(k) + '>';
        case 6:
            return "<inputstate," + num(input) + ',' + num(k / m_inputs % 2) + '>';
        case 7: {
            // An input renamed; its kind as the device first reported it.
            const FakeDeviceConfig::Input &in = m_wall.inputs.at(input);
            return "<webinputmain,1,0," + num(input) + ",0,0," + hex(in.name + QStringLiteral(" #%1").arg(k))
                + ",1," + num(in.boardClass) + ',' + num(in.source) + '>';
        }
        case 8:
            return "<webmode,1,0," + num(k % 32) + ",1," + hex(QStringLiteral("Scene %1 #%2").arg(k % 32 + 1).arg(k))
                + '>';
        case 9:
            return "<matrix,1,0," + num(m_inputs) + ',' + num(m_wall.outputs) + '>';
        case 10:
            return "<webbannercfg,1,0,2,1," + num(1 + k % 9) + ",0,0,0,1,4,1,2,30,40,5,6," + num(600 + k % 200)
                + ",80>";
        case 11:
            return "<webpiccfg,1,0,2,0,1,3,0,0," + num(100 + k % 500) + ",50>";
        default:
            QByteArray f = "<board,output," + num(input) + ',' + num(200 + k % 50) + ",1,129,0";
            for (int i = 6; i < 14; ++i)
                f += ',' + num(i + k % 5);
            return f + '>';
        }
    }

    FakeDeviceConfig::Wall m_wall;
    int m_inputs;
    int m_screens;
    bool m_flips;
    int m_windows;
    int m_rows;
    QByteArray m_screenNum[2];
};

// What the largest processor reports in a sync, in the order the client asks: for a window fed
// without a link.
inline QList<QByteArray> syncAnswers(const FakeDevice &device)
{
    const FakeDeviceConfig::Wall &wall = device.config().walls.at(0);
    QList<QByteArray> out = device.answer("<webget,websplitnum,1>");
    out += device.answer("<webget,matrix,1,0>");
    for (int ch = wall.inputs.size() - 1; ch >= 0; --ch)
        out += device.answer("<webget,webinputmain,1,0," + QByteArray::number(ch) + '>');
    out += device.answer("<webget,webscreennum,1,0>");
    out += device.answer("<webget,webmode,1,0>");
    out += device.answer("<webget,windata,1,0>");
    return out;
}
