#pragma once

// Shared set-up of the output dialog tests: blended layouts with the texts their upload sends,
// and the link to a fake processor on loopback over a fresh store and program folder.
// Header-only: the tests that include it link the config/output library, which brings the link.

#include "config/output/fusionlayout.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QDir>
#include <QStringList>
#include <QVector>

namespace OutputTestKit {

// A blended layout of cols x rows outputs of w x h with every band `bandW` wide and `bandH` high.
inline FusionSpliceInfo layout(int cols, int rows, int mode, int bandW = 256, int bandH = 0, int w = 1920,
                               int h = 1080)
{
    FusionSpliceInfo info = FusionLayout::defaults();
    info.fusionCountH = cols;
    info.fusionCountV = rows;
    info.fusionMode = mode;
    info.outWidth = w;
    info.outHeight = h;
    info.bandWidths.fill(0);
    info.bandHeights.fill(0);
    FusionLayout::setBands(info.bandWidths, cols - 1, bandW);
    FusionLayout::setBands(info.bandHeights, rows - 1, bandH);
    FusionLayout::recomputeTotals(info);
    return info;
}

// What the upload of layout(2, 1, mode) sends in one mode, as the processor receives it.
struct Upload
{
    const char *mode;
    int value;
    QStringList texts;
};

// 2 x 1 outputs of 1920 x 1080 with a band of 256 (a picture 3584 wide, the second output
// starting at 1664) in each mode, every text worked out by hand from the capture, window,
// overlay and resolution rules.
inline QVector<Upload> twoByOneUploads()
{
    return {
        {"single", FusionSpliceInfo::Single,
         {"<send,seqextend,seqcap,1,0,0,1027,1079,1>", "<send,seqextend,seqcap,1,892,0,1919,1079,2>",
          "<send,seqextend,seqwin,1,0,0,1919,1079,1>", "<send,seqextend,seqwin,1,0,0,1919,1079,2>",
          "<send,seqextend,seqoverlay,0,2,1>", "<send,seqextend,seqoverlay,0,2,2>",
          "<send,seqextend,seqreso,0,1>", "<send,seqextend,seqreso,0,2>"}},
        // Layers 0 .. 1791 and 1792 .. 3583: both outputs show both, the band carries the seam.
        {"horizontal", FusionSpliceInfo::Horizontal,
         {"<send,seqextend,seqcap,1,0,0,1919,1079,1>", "<send,seqextend,seqcap,1,1782,0,1919,1079,2>",
          "<send,seqextend,seqcap,0,0,0,137,1079,1>", "<send,seqextend,seqcap,0,0,0,1919,1079,2>",
          "<send,seqextend,seqwin,1,0,0,1791,1079,1>", "<send,seqextend,seqwin,1,0,0,127,1079,2>",
          "<send,seqextend,seqwin,0,1792,0,1919,1079,1>", "<send,seqextend,seqwin,0,128,0,1919,1079,2>",
          "<send,seqextend,seqoverlay,1,2,1>", "<send,seqextend,seqoverlay,1,2,2>",
          "<send,seqextend,seqreso,0,1>", "<send,seqextend,seqreso,0,2>"}},
        // Layers of the top and bottom 540 lines, each shown on the matching half of every output.
        {"vertical", FusionSpliceInfo::Vertical,
         {"<send,seqextend,seqcap,1,0,0,1027,1079,1>", "<send,seqextend,seqcap,1,892,0,1919,1079,2>",
          "<send,seqextend,seqcap,0,0,0,1027,1079,1>", "<send,seqextend,seqcap,0,892,0,1919,1079,2>",
          "<send,seqextend,seqwin,1,0,0,1919,539,1>", "<send,seqextend,seqwin,1,0,0,1919,539,2>",
          "<send,seqextend,seqwin,0,0,540,1919,1079,1>", "<send,seqextend,seqwin,0,0,540,1919,1079,2>",
          "<send,seqextend,seqoverlay,1,2,1>", "<send,seqextend,seqoverlay,1,2,2>",
          "<send,seqextend,seqreso,0,1>", "<send,seqextend,seqreso,0,2>"}},
        // As single, each command followed by its copy for the second eye: channels 3 and 4.
        {"passive stereo", FusionSpliceInfo::PassiveStereo,
         {"<send,seqextend,seqcap,1,0,0,1027,1079,1>", "<send,seqextend,seqcap,1,0,0,1027,1079,3>",
          "<send,seqextend,seqcap,1,892,0,1919,1079,2>", "<send,seqextend,seqcap,1,892,0,1919,1079,4>",
          "<send,seqextend,seqwin,1,0,0,1919,1079,1>", "<send,seqextend,seqwin,1,0,0,1919,1079,3>",
          "<send,seqextend,seqwin,1,0,0,1919,1079,2>", "<send,seqextend,seqwin,1,0,0,1919,1079,4>",
          "<send,seqextend,seqoverlay,0,2,1>", "<send,seqextend,seqoverlay,0,2,3>",
          "<send,seqextend,seqoverlay,0,2,2>", "<send,seqextend,seqoverlay,0,2,4>",
          "<send,seqextend,seqreso,0,1>", "<send,seqextend,seqreso,0,3>", "<send,seqextend,seqreso,0,2>",
          "<send,seqextend,seqreso,0,4>"}},
    };
}

// One test of an output dialog that sends through the real link: a fresh program folder with
// its AppInfo folder, a fresh store of walls of two windows per screen with wall 0 current, the
// gate open, and a fake processor on loopback behind the link threads.
struct LinkedStore
{
    TempProgramRoot root;
    // Stopped, with its link, before the program folder goes.
    LinkedProcessor processor;

    // True once the processor is up and has seen the link come up; what the connect sent is
    // cleared.
    bool start()
    {
        if (!QDir().mkpath(root.filePath(QStringLiteral("AppInfo"))))
            return false;
        StoreSnapshot::clearStore();
        Globals::spliceNumber = 2;
        Globals::setGlobalsInfoInit(true, false);
        Globals::currSWallIndex = 0;
        Globals::appCtrlType = true;
        sendEnabled = true;
        Commandlayer::unlockSendCommand();
        return processor.startLinked();
    }

    bool waitForTexts(int count) { return processor.waitForDatagrams(count, 10000); }
};

} // namespace OutputTestKit
