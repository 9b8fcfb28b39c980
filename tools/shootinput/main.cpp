// Shows the chassis diagram, the board information dialog, the output channel list, the input
// channel table and the per-input dialogs (EDID, crop, text overlay, colour) over sample board
// reports and saves a picture of each:
//
//   shootinput OUTDIR en|zh
//
// writes OUTDIR/devicemap-LANG.png, boardinfo-LANG.png, outputlist-LANG.png,
// inputchannel-LANG.png, edid-LANG.png, crop-LANG.png, osd-LANG.png and colour-LANG.png. It
// sends nothing.
#include "config/input/boardinfodialog.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsourcecolor.h"
#include "config/input/cfgsouresize.h"
#include "config/input/cfgdevicemap.h"
#include "config/input/cfginputchannel.h"
#include "config/input/cfgoutputchannel.h"
#include "model/globals.h"
#include "tools/shootcommon/shootsession.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

// A chassis whose boards have answered: HDMI and DVI inputs on an MX_IN and a MIN board, DVI
// and HDMI outputs on MX-OUT and PJ boards, windows and timings filled in.
void sampleReports()
{
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    Globals::setTotalInputChannels(8);
    Globals::setTotalOutputChannels(8);
    for (int i = 0; i < 8; ++i) {
        InputInfo in = Globals::getInputInfo(0, i);
        BoardBasicInfo &b = in.boardInfo.basic;
        b.data[0] = i;
        b.data[3] = i / 4;
        b.data[5] = i < 4 ? 1 : 2;
        b.data[6] = i < 4 ? 5 : (i % 2 ? 1 : 4);
        b.data[7] = i % 3 ? 1 : 0;
        b.data[9] = 1920;
        b.data[10] = 1080;
        b.data[11] = 60;
        b.data[12] = 3840;
        b.data[13] = 2160;
        b.data[14] = 60;
        BoardWindowInfo &w = in.boardInfo.window;
        const int window[] = {0, 0, 1920, 1080, 0, 0, 1920, 1080};
        for (int k = 0; k < 8; ++k)
            w.data[14 + k] = window[k];
        w.data[5] = 50;
        w.data[6] = 50;
        w.data[7] = 50;
        Globals::setInputInfoItem(0, i, in);

        BoardBasicInfo o = Globals::getOutputBoardBasicInfo(i);
        o.data[0] = i;
        o.data[2] = 1;
        o.data[3] = i / 4;
        o.data[5] = i < 4 ? 129 : 135;
        o.data[6] = i % 2 ? 5 : 4;
        o.data[7] = 1;
        o.data[8] = 1;
        o.data[12] = 1920;
        o.data[13] = 1080;
        o.data[14] = 60;
        Globals::setOutputBoardBasicInfo(o, i);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        sampleReports();
        bool ok = true;

        CFGDeviceMap map;
        map.findChild<QPushButton *>(QStringLiteral("Output-1_2"))->click();
        ok &= shoot.save(&map, QStringLiteral("devicemap"));

        BoardInfoDialog board;
        board.setTotalChannels({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("8")});
        board.findChild<QPushButton *>(QStringLiteral("Output_1"))->click();
        board.updataOutputDDC(1, {QStringLiteral("output"), QStringLiteral("1")});
        ok &= shoot.save(&board, QStringLiteral("boardinfo"));

        CFGOutputChannel list;
        ok &= shoot.save(&list, QStringLiteral("outputlist"));

        CFGInputChannel inputs;
        ok &= shoot.save(&inputs, QStringLiteral("inputchannel"));

        CFGconfigEDID edid;
        edid.setInputInfoInit(1);
        ok &= shoot.save(&edid, QStringLiteral("edid"));

        CFGSoureSize crop;
        crop.setConSize(QRect(QPoint(100, 50), QPoint(1819, 1029)));
        ok &= shoot.save(&crop, QStringLiteral("crop"));

        CFGConfigOSD osd;
        InputInfo overlay = Globals::getInputInfo(0, 1);
        overlay.osdInfo.text = QStringLiteral("Lobby 1");
        overlay.osdInfo.location = QPoint(960, 540);
        osd.setInputOsdInit(overlay);
        ok &= shoot.save(&osd, QStringLiteral("osd"));

        CFGSourceColor colour;
        colour.setInputIndex(1);
        ok &= shoot.save(&colour, QStringLiteral("colour"));
        return ok;
    });
}
