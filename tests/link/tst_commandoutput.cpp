/*
 * Checks the exact texts Commandlayer sends for screen walls, output resolutions and timings,
 * colour, 3D frame settings, window sequences and wall names. fillStore builds five walls and
 * twenty panel rows in Globals, shaped for particular rows of the two tables, so a field changed
 * there usually means an expected text to change too. validRows includes calls that rightly send
 * nothing, while refusedRows holds calls turned down for a bad index or record. The test class
 * declares no slot of its own; it joins the tables, the name list and the store to the
 * RefusalTableTest base.
 */
#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"

using BuilderTable::texts;

namespace {

// Each channel entry is a local and a global number. resolutionCode does not appear in the
// sendScreenProperty text; it goes out through sendOutputResolution.
ScreenInfo screen(int card, int machine, int windows, int subMode, int code, QRect grid,
                  std::initializer_list<ScreenChannel> channels)
{
    ScreenInfo s;
    s.cardIndex = card;
    s.machineId = machine;
    s.windowsPerScreen = windows;
    s.subMode = subMode;
    s.resolutionCode = code;
    s.gridRect = grid;
    int k = 0;
    for (const ScreenChannel &c : channels)
        s.channels[k++] = c;
    return s;
}

FusionInfo seam(double width)
{
    FusionInfo f;
    f.fusionWidth = width;
    return f;
}

// Wall 0: two screens on one card with two seams; wall 1: four screens alternating between two
// cards, no seams; wall 2: no screens; wall 3: five windows per screen and a screen of none;
// wall 4: a screen naming channel 5, one wide seam.
void fillStore()
{
    // The sendScreenInfo text is the screen count followed by these fields in the order set here:
    // 2, then 1,2,2,1,7,4,3,1,5,6,9. The two shield widths leave through sendShieldProperty, which
    // sends 0,0 in their place when its flag is off.
    WallInfo w0;
    w0.rows = 1;
    w0.columns = 2;
    w0.boardGeneration = 2;
    w0.spliceType = 1;
    w0.chassisIndex = 7;
    w0.windowsPerScreen = 4;
    w0.resolutionIndex = 3;
    w0.screenParam = 1;
    w0.startChannel = 5;
    w0.backpicMode = 6;
    w0.osdMode = 9;
    w0.shieldHWidth = 16;
    w0.shieldVWidth = 8;
    // Local numbers name the pair whose global number is sent: pair 0 says 2, so pair 1's 17.
    w0.screenList << screen(0, 1, 4, 12, 5, QRect(0, 0, 1920, 1080), {{2, 18}, {1, 17}, {0, 0}, {0, 0}})
                  << screen(0, 1, 4, 3, 5, QRect(1920, 0, 1920, 1080), {{0, 0}, {0, 0}, {3, 19}, {4, 20}});
    w0.fusionList << seam(120) << seam(0.5);

    WallInfo w1;
    w1.resolutionIndex = 11;
    // Cards run 0,1,0,1. sendOutputResolution is expected to write a line at each change of card
    // from one screen to the next, so this wall needs four lines while wall 0, with both screens
    // on card 0, needs one. The last screen starts at 1920 * 3 = 5760 and ends at 7679.
    for (int i = 0; i < 4; ++i)
        w1.screenList << screen(i % 2, 2, 2, 15, 7, QRect(1920 * i, 0, 1920, 1080),
                                {{1, 1}, {2, 2}, {3, 3}, {4, 4}});

    WallInfo w2;
    WallInfo w3;
    // Five windows per screen are refused by sendScreenInfo, and the 0 windows of the one screen
    // by sendScreenProperty. The wall index itself is valid, as the colour row for wall 3 shows.
    w3.windowsPerScreen = 5;
    w3.screenList << screen(0, 1, 0, 8, 5, QRect(0, 0, 1920, 1080), {{1, 1}});
    WallInfo w4;
    w4.screenList << screen(0, 1, 2, 8, 5, QRect(0, 0, 1920, 1080), {{5, 1}});
    // A width that needs more than six significant digits leaves in exponent form: 1234567 becomes
    // 1.23457e+06.
    w4.fusionList << seam(1234567.0);
    Globals::workinfo = {w0, w1, w2, w3, w4};
    // Every record a splice wall, so that each is a wall the processor may stand on.
    Globals::spliceNumber = Globals::workinfo.size();

    // Rows 5 and 17 up to 19 are user-defined (code 31); only rows from 17 carry their timing.
    Globals::pixelList.clear();
    // Twenty rows make 19 the last valid index and 20 the first refused. Each code starts as its
    // row number, so row 16 counts as a preset and sends nothing.
    for (int i = 0; i < 20; ++i) {
        PanelInfo p;
        p.resolutionCode = i;
        Globals::pixelList << p;
    }
    // Has the user-defined code but sits below row 17 and has no timing set, so
    // sendResolutionProperty must stay silent for it without treating it as a bad index.
    Globals::pixelList[5].resolutionCode = 31;
    PanelInfo custom;
    custom.resolutionCode = 31;
    custom.hTotal = 2200;
    custom.hActive = 1920;
    custom.hSyncBack = 192;
    custom.hSync = 44;
    custom.hFlag = 1;
    custom.vTotal = 1125;
    custom.vActive = 1080;
    custom.vSyncBack = 41;
    custom.vSync = 5;
    custom.vFlag = 0;
    // 59.94f is stored slightly below 59.94, so a product cut off at the decimal point could give
    // 5993; the expected text holds 5994, the refresh times 100 and rounded. 29.97f tests the
    // same, and 60 is exact.
    custom.refresh = 59.94f;
    Globals::pixelList[17] = custom;
    custom.refresh = 29.97f;
    Globals::pixelList[18] = custom;
    custom.refresh = 60.0f;
    Globals::pixelList[19] = custom;
}

// Builds the seven texts for one user timing from the values in fillStore: totals with refresh,
// sync, sync back, flags, active size, then sync back and active size once more. The refresh is in
// hundredths of a hertz; the other texts end in 0, which is also what sendOutputResluConfig sends
// when its refresh is left out.
QList<QByteArray> timingTexts(const char *refresh)
{
    return {QByteArray("<config,board,output,resoluconfig,0,2200,1125,") + refresh + ">",
            "<config,board,output,resoluconfig,1,44,5,0>",
            "<config,board,output,resoluconfig,2,192,41,0>",
            "<config,board,output,resoluconfig,3,1,0,0>",
            "<config,board,output,resoluconfig,4,1920,1080,0>",
            "<config,board,output,resoluconfig,5,192,41,0>",
            "<config,board,output,resoluconfig,6,1920,1080,0>"};
}

const QList<QByteArray> kFamily = {
    "sendScreenInfo",         "sendScreenProperty",      "sendOutputGrouping",
    "sendShieldProperty",     "sendFusionProperty",      "setMulitMachineSplice",
    "sendOutputResolution",   "sendOutputResluConfig",   "sendResolutionProperty",
    "sendColorAdjust",        "sendScreen3DframeLock",   "sendScreen3DframeUnlock",
    "sendScreen3DframeRate",  "sendScreen3DframeRow",    "sendScreen3DframeField",
    "sendScreen3DframeState", "sendSeqOpenWinInfo",      "sendSeqOpenCapInfo",
    "sendSeqOpenOverlay",     "sendSeqOpenReso",         "sendSaveWallName",
    "setSplitNum",            "setSplitParam",
};

QVector<BuilderCase> validRows()
{
    // Screen texts give the wall as a group counted from 1, so wall 1 is group 2. Rectangles leave
    // as inclusive corners: x 3840 with width 1920 ends at 5759. Names are sent as four lower-case
    // hex digits per UTF-16 unit, so the comma in W,1 becomes 002c and cannot be taken for a field
    // separator. The colour text carries no wall, hence the same text for walls 0 and 3, and a
    // colour kind without a key, here -1, drops that field altogether.
    return {
        {"wall size", BUILDER(sendScreenInfo, 0),
         texts({"<config,screen,size,2,1,2,2,1,7,4,3,1,5,6,9>"})},
        {"screens with two pairs each", BUILDER(sendScreenProperty, 0),
         texts({"<config,screen,property,0,1,0,1,4,2,17,1,18,12,0,0,1919,1079>",
                "<config,screen,property,1,1,0,1,4,3,19,4,20,3,1920,0,3839,1079>"})},
        {"screens of wall 1 numbered from group 2", BUILDER(sendScreenProperty, 1),
         texts({"<config,screen,property,0,2,0,2,2,1,1,2,2,3,3,4,4,15,0,0,1919,1079>",
                "<config,screen,property,1,2,1,2,2,1,1,2,2,3,3,4,4,15,1920,0,3839,1079>",
                "<config,screen,property,2,2,0,2,2,1,1,2,2,3,3,4,4,15,3840,0,5759,1079>",
                "<config,screen,property,3,2,1,2,2,1,1,2,2,3,3,4,4,15,5760,0,7679,1079>"})},
        {"grouping", BUILDER(sendOutputGrouping, 0), texts({"<config,board,output,grouping,1>"})},
        {"shield on", BUILDER(sendShieldProperty, 0, true), texts({"<config,screen,shield,2,16,8>"})},
        {"shield off", BUILDER(sendShieldProperty, 0, false), texts({"<config,screen,shield,2,0,0>"})},
        {"fusion", BUILDER(sendFusionProperty, 0), texts({"<config,screen,fusion,2,120,0.5>"})},
        {"fusion without seams", BUILDER(sendFusionProperty, 1), texts({"<config,screen,fusion,0>"})},
        {"fusion six digits", BUILDER(sendFusionProperty, 4), texts({"<config,screen,fusion,1,1.23457e+06>"})},
        {"multi-machine", BUILDER(setMulitMachineSplice, 1), texts({"<config,multswitch,1>"})},
        {"resolution, one card", BUILDER(sendOutputResolution, 0),
         texts({"<config,board,output,M_ID,groupID,resoindex,1,1,3>",
                "<config,board,output,resolution,1,1,5,0>"})},
        {"resolution, alternating cards", BUILDER(sendOutputResolution, 1),
         texts({"<config,board,output,M_ID,groupID,resoindex,2,2,11>",
                "<config,board,output,resolution,2,2,7,0>",
                "<config,board,output,resolution,2,2,7,1>",
                "<config,board,output,resolution,2,2,7,0>",
                "<config,board,output,resolution,2,2,7,1>"})},
        {"timing with refresh", BUILDER(sendOutputResluConfig, 0, 2200, 1125, 6000),
         texts({"<config,board,output,resoluconfig,0,2200,1125,6000>"})},
        {"timing, refresh left out", BUILDER(sendOutputResluConfig, 4, 1920, 1080),
         texts({"<config,board,output,resoluconfig,4,1920,1080,0>"})},
        {"user timing 59.94 Hz", BUILDER(sendResolutionProperty, 17), timingTexts("5994")},
        {"user timing 29.97 Hz", BUILDER(sendResolutionProperty, 18), timingTexts("2997")},
        {"user timing 60 Hz", BUILDER(sendResolutionProperty, 19), timingTexts("6000")},
        {"code 31 below row 17", BUILDER(sendResolutionProperty, 5), {}},
        {"preset row", BUILDER(sendResolutionProperty, 16), {}},
        {"colour", BUILDER(sendColorAdjust, 0, 1, ColorDarkGreen, 60),
         texts({"<config,board,output,color,dg,1,60>"})},
        {"colour, other wall", BUILDER(sendColorAdjust, 3, 1, ColorDarkGreen, 60),
         texts({"<config,board,output,color,dg,1,60>"})},
        {"colour brightness", BUILDER(sendColorAdjust, 0, 0, ColorBrightness, 45),
         texts({"<config,board,output,color,dw,0,45>"})},
        {"colour without key", BUILDER(sendColorAdjust, 0, 2, NEWColorAdjust(-1), 5),
         texts({"<config,board,output,color,2,5>"})},
        {"frame lock", BUILDER(sendScreen3DframeLock, 1), texts({"<config,board,output,3dframe,lock,1>"})},
        {"frame unlock", BUILDER(sendScreen3DframeUnlock, 0),
         texts({"<config,board,output,3dframe,unlock,0>"})},
        {"frame rate", BUILDER(sendScreen3DframeRate, 120), texts({"<config,board,output,3dframe,rate,120>"})},
        {"frame row", BUILDER(sendScreen3DframeRow, 3), texts({"<config,board,output,3dframe,row,3>"})},
        {"frame field", BUILDER(sendScreen3DframeField, 2), texts({"<config,board,output,3dframe,field,2>"})},
        {"frame state", BUILDER(sendScreen3DframeState, true, false, true, true),
         texts({"<config,board,output,3dframe,state,1,0,1,1>"})},
        {"sequence window", BUILDER(sendSeqOpenWinInfo, 1, 0, 0, 1920, 1080, 4),
         texts({"<send,seqextend,seqwin,1,0,0,1920,1080,4>"})},
        {"sequence capture", BUILDER(sendSeqOpenCapInfo, 2, 10, 20, 640, 480, 5),
         texts({"<send,seqextend,seqcap,2,10,20,640,480,5>"})},
        {"sequence overlay", BUILDER(sendSeqOpenOverlay, 1, 2, 4),
         texts({"<send,seqextend,seqoverlay,1,2,4>"})},
        {"sequence resolution", BUILDER(sendSeqOpenReso, 9, 4), texts({"<send,seqextend,seqreso,9,4>"})},
        {"wall name", BUILDER(sendSaveWallName, 1, 0, QStringLiteral("Wall A")),
         texts({"<websave,webwallname,1,0,00570061006c006c00200041>"})},
        {"split count", BUILDER(setSplitNum, 1, 4), texts({"<webset,websplitnum,1,4>"})},
        {"split with a comma in its name", BUILDER(setSplitParam, 1, 0, QStringLiteral("W,1"), 2, 3, 5760, 2160, 0),
         texts({"<websave,websplit,1,0,0057002c0031,2,3,5760,2160,0>"})},
    };
}

QVector<BuilderCase> refusedRows()
{
    // Bad records are refused as well as bad indexes: the screen of wall 4 names channel 5 where
    // the pairs run from 1 to 4, and wall 2 is known but has no screens.
    return {
        {"size of a wall without screens", BUILDER(sendScreenInfo, 2), {}},
        {"size of an unknown wall", BUILDER(sendScreenInfo, 9), {}},
        {"size with five windows per screen", BUILDER(sendScreenInfo, 3), {}},
        {"screens of a wall without screens", BUILDER(sendScreenProperty, 2), {}},
        {"screen of no windows", BUILDER(sendScreenProperty, 3), {}},
        {"screen naming channel 5", BUILDER(sendScreenProperty, 4), {}},
        {"resolution of a wall without screens", BUILDER(sendOutputResolution, 2), {}},
        {"resolution of a negative wall", BUILDER(sendOutputResolution, -1), {}},
        {"timing row past the list", BUILDER(sendResolutionProperty, 20), {}},
        {"negative timing row", BUILDER(sendResolutionProperty, -1), {}},
        {"fusion of an unknown wall", BUILDER(sendFusionProperty, 5), {}},
        {"shield on of an unknown wall", BUILDER(sendShieldProperty, 5, true), {}},
    };
}

} // namespace

class TestCommandOutput : public RefusalTableTest
{
    Q_OBJECT
public:
    TestCommandOutput() : RefusalTableTest(validRows, refusedRows, kFamily) {}

protected:
    void prepare() override { fillStore(); }
};

QTEST_GUILESS_MAIN(TestCommandOutput)
#include "tst_commandoutput.moc"
