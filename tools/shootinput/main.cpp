// Shows the chassis diagram, the board information dialog, the output channel list, the input
// channel table and the per-input dialogs (EDID, crop, text overlay, colour) over sample board
// reports and saves a picture of each:
//
//   shootinput OUTDIR en|zh
//
// writes OUTDIR/devicemap-LANG.png, boardinfo-LANG.png, outputlist-LANG.png,
// inputchannel-LANG.png, edid-LANG.png, crop-LANG.png, osd-LANG.png and colour-LANG.png. It
// reads and writes no state file and sends nothing.
#include "config/input/boardinfodialog.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsourcecolor.h"
#include "config/input/cfgsouresize.h"
#include "config/input/cfgdevicemap.h"
#include "config/input/cfginputchannel.h"
#include "config/input/cfgoutputchannel.h"
#include "model/globals.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <cstdio>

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

bool save(QWidget *w, const QString &path)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QTest::qWait(200);
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (qstrcmp(argv[2], "en") != 0 && qstrcmp(argv[2], "zh") != 0)) {
        std::fprintf(stderr, "usage: shootinput OUTDIR en|zh\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString lang = QString::fromLatin1(argv[2]);
    QDir().mkpath(out);
    initResources();
    Globals::languageIndex = lang == QLatin1String("zh") ? 0 : 2;
    QTranslator program;
    program.load(lang == QLatin1String("zh") ? QStringLiteral(":/Translation/Translation/Simplified.qm")
                                             : QStringLiteral(":/Translation/Translation/English.qm"));
    app.installTranslator(&program);
    sampleReports();
    const QString style = Globals::getStyleSheet();
    bool ok = true;

    CFGDeviceMap map;
    map.setStyleSheet(style);
    map.resize(900, 520);
    map.findChild<QPushButton *>(QStringLiteral("Output-1_2"))->click();
    ok &= save(&map, out + QStringLiteral("/devicemap-%1.png").arg(lang));
    map.hide();

    BoardInfoDialog board;
    board.setStyleSheet(style);
    board.setTotalChannels({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("8")});
    board.findChild<QPushButton *>(QStringLiteral("Output_1"))->click();
    board.updataOutputDDC({QStringLiteral("output"), QStringLiteral("1")});
    ok &= save(&board, out + QStringLiteral("/boardinfo-%1.png").arg(lang));
    board.hide();

    CFGOutputChannel list;
    list.setStyleSheet(style);
    ok &= save(&list, out + QStringLiteral("/outputlist-%1.png").arg(lang));
    list.hide();

    CFGInputChannel inputs;
    inputs.setStyleSheet(style);
    ok &= save(&inputs, out + QStringLiteral("/inputchannel-%1.png").arg(lang));
    inputs.hide();

    CFGconfigEDID edid;
    edid.setStyleSheet(style);
    edid.setInputInfoInit(1);
    ok &= save(&edid, out + QStringLiteral("/edid-%1.png").arg(lang));
    edid.hide();

    CFGSoureSize crop;
    crop.setStyleSheet(style);
    crop.setConSize(QRect(QPoint(100, 50), QPoint(1819, 1029)));
    ok &= save(&crop, out + QStringLiteral("/crop-%1.png").arg(lang));
    crop.hide();

    CFGConfigOSD osd;
    osd.setStyleSheet(style);
    InputInfo overlay = Globals::getInputInfo(0, 1);
    overlay.osdInfo.text = QStringLiteral("Lobby 1");
    overlay.osdInfo.location = QPoint(960, 540);
    osd.setInputOsdInit(overlay);
    ok &= save(&osd, out + QStringLiteral("/osd-%1.png").arg(lang));
    osd.hide();

    CFGSourceColor colour;
    colour.setStyleSheet(style);
    colour.setInputIndex(1);
    ok &= save(&colour, out + QStringLiteral("/colour-%1.png").arg(lang));
    return ok ? 0 : 1;
}
