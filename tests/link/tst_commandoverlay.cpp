/*
 * Checks the exact texts of the picture, banner and osd calls. Picture and banner calls write
 * their arguments after a keyword, in call order apart from the parts of a colour, while osd calls
 * put their first number before the word osd. Nothing fills Globals here and there is no table of
 * refusals; each expected text is worked out from the arguments alone. The rows go to the
 * FamilyTableTest base with the list of method names, and one slot of the class itself asks the
 * meta-object for shortened call forms.
 */
#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"

using BuilderTable::texts;

namespace {

// Every name has at least one row below, and several have a second with only the wall given, which
// pins their default values too.
const QList<QByteArray> kFamily = {
    "sendBackPicReady",  "sendBackPicFlash",   "sendBackPicPacket", "sendBackPicFrozen",
    "sendBackPicOpen",   "sendBackPicClose",   "sendBackPicRestart", "sendBannerReady",
    "sendBannerFlash",   "sendBannerPacket",   "sendBannerPreview", "sendBannerOpen",
    "sendBannerClose",   "sendBannerRestart",  "sendBannerSetColor", "sendBannerPalette",
    "sendBannerWriting", "sendOsdDisplayStr",  "sendOsdBackColor",  "sendOsdFontColor",
    "sendOsdFontSize",   "sendOsdLocation",    "sendOsdTransparent",
};

// The trailing arguments that callers may leave out default to 0.
QVector<BuilderCase> validRows()
{
    // Left-out arguments are still written: sendBannerFlash(2) sends the 2 and nine zeros, so the
    // number of fields stays the same. A palette colour goes out as alpha, red, green, blue, which
    // turns QColor(10, 20, 30, 128) into 128,10,20,30, whereas the osd font colour drops its alpha
    // of 100. Osd positions are halved as integers: 401 gives 200, where rounding to nearest would
    // give 201, and -3 gives -1, where rounding down would give -2. An empty osd text keeps its
    // comma with nothing after it.
    return {
        {"picture ready", BUILDER(sendBackPicReady, 0, 1), texts({"<config,board,output,backpic,ready,0,1>"})},
        {"picture flash", BUILDER(sendBackPicFlash, 1, 2, 3840, 1080),
         texts({"<config,board,output,backpic,flash,1,2,3840,1080>"})},
        {"picture flash, wall only", BUILDER(sendBackPicFlash, 1),
         texts({"<config,board,output,backpic,flash,1,0,0,0>"})},
        {"picture packet", BUILDER(sendBackPicPacket, 0, 1, 37),
         texts({"<config,board,output,backpic,packet,0,1,37>"})},
        {"picture packet, wall only", BUILDER(sendBackPicPacket, 2),
         texts({"<config,board,output,backpic,packet,2,0,0>"})},
        {"picture frozen", BUILDER(sendBackPicFrozen, 0, 4), texts({"<config,board,output,backpic,frozen,0,4>"})},
        {"picture open", BUILDER(sendBackPicOpen, 0, 1, 3840, 1080),
         texts({"<config,board,output,backpic,open,0,1,3840,1080>"})},
        {"picture open, wall only", BUILDER(sendBackPicOpen, 3),
         texts({"<config,board,output,backpic,open,3,0,0,0>"})},
        {"picture close", BUILDER(sendBackPicClose, 0, 1), texts({"<config,board,output,backpic,close,0,1>"})},
        {"picture close, wall only", BUILDER(sendBackPicClose, 0),
         texts({"<config,board,output,backpic,close,0,0>"})},
        {"picture restart", BUILDER(sendBackPicRestart, 1, 2),
         texts({"<config,board,output,backpic,restart,1,2>"})},
        {"picture restart, wall only", BUILDER(sendBackPicRestart, 1),
         texts({"<config,board,output,backpic,restart,1,0>"})},
        {"banner ready", BUILDER(sendBannerReady, 0, 1), texts({"<config,board,output,banner,ready,0,1>"})},
        {"banner flash", BUILDER(sendBannerFlash, 0, 1, 1, 5, 3840, 200, 0, 200, 3840, 100),
         texts({"<config,board,output,banner,flash,0,1,1,5,3840,200,0,200,3840,100>"})},
        {"banner flash, wall only", BUILDER(sendBannerFlash, 2),
         texts({"<config,board,output,banner,flash,2,0,0,0,0,0,0,0,0,0>"})},
        {"banner packet", BUILDER(sendBannerPacket, 0, 1, 12),
         texts({"<config,board,output,banner,packet,0,1,12>"})},
        {"banner packet, wall only", BUILDER(sendBannerPacket, 0),
         texts({"<config,board,output,banner,packet,0,0,0>"})},
        {"banner preview", BUILDER(sendBannerPreview, 1, 0), texts({"<config,board,output,banner,preview,1,0>"})},
        {"banner open", BUILDER(sendBannerOpen, 0, 1, 1, 5, 0, 200, 3840, 100),
         texts({"<config,board,output,banner,open,0,1,1,5,0,200,3840,100>"})},
        {"banner open, wall only", BUILDER(sendBannerOpen, 1),
         texts({"<config,board,output,banner,open,1,0,0,0,0,0,0,0>"})},
        {"banner close", BUILDER(sendBannerClose, 0, 1, 0, 200, 3840, 100),
         texts({"<config,board,output,banner,close,0,1,0,200,3840,100>"})},
        {"banner close, wall only", BUILDER(sendBannerClose, 0),
         texts({"<config,board,output,banner,close,0,0,0,0,0,0>"})},
        {"banner restart", BUILDER(sendBannerRestart, 0, 1), texts({"<config,board,output,banner,restart,0,1>"})},
        {"banner restart, wall only", BUILDER(sendBannerRestart, 0),
         texts({"<config,board,output,banner,restart,0,0>"})},
        {"banner colour", BUILDER(sendBannerSetColor, 0, 1, 1, 10, 20),
         texts({"<config,board,output,banner,color,0,1,1,10,20>"})},
        {"banner colour, wall only", BUILDER(sendBannerSetColor, 0),
         texts({"<config,board,output,banner,color,0,0,0,0,0>"})},
        {"palette, alpha first", BUILDER(sendBannerPalette, 0, QColor(255, 0, 0)),
         texts({"<config,board,output,banner,palette,0,255,255,0,0>"})},
        {"palette, half transparent", BUILDER(sendBannerPalette, 2, QColor(10, 20, 30, 128)),
         texts({"<config,board,output,banner,palette,2,128,10,20,30>"})},
        {"banner writing", BUILDER(sendBannerWriting), texts({"<config,board,output,banner,writing>"})},
        {"osd text", BUILDER(sendOsdDisplayStr, 2, QStringLiteral("ABC")),
         texts({"<config,board,input,2,osd,string,004100420043>"})},
        // Upper-case digits, four per unit: "," is 002C, a CJK character 4E2D.
        {"osd text with a comma and a CJK character",
         BUILDER(sendOsdDisplayStr, 3, QStringLiteral("a,") + QChar(0x4E2D)),
         texts({"<config,board,input,3,osd,string,0061002C4E2D>"})},
        {"empty osd text", BUILDER(sendOsdDisplayStr, 2, QString()),
         texts({"<config,board,input,2,osd,string,>"})},
        {"osd back colour", BUILDER(sendOsdBackColor, 2, 1), texts({"<config,board,input,2,osd,backcolor,1>"})},
        {"osd font colour without alpha", BUILDER(sendOsdFontColor, 2, QColor(0, 255, 0, 100)),
         texts({"<config,board,input,2,osd,fontcolor,0,255,0>"})},
        {"osd font size", BUILDER(sendOsdFontSize, 2, 24), texts({"<config,board,input,2,osd,fontsize,24>"})},
        {"osd location, halved", BUILDER(sendOsdLocation, 2, QPoint(100, -20)),
         texts({"<config,board,input,2,osd,location,50,-10>"})},
        {"osd location, odd values truncated toward zero", BUILDER(sendOsdLocation, 2, QPoint(401, -3)),
         texts({"<config,board,input,2,osd,location,200,-1>"})},
        {"osd transparency", BUILDER(sendOsdTransparent, 2, 4),
         texts({"<config,board,input,2,osd,transparent,4>"})},
    };
}

} // namespace

// Derives from the base without a refusal table; every row above expects exactly one text. Its own
// slot covers what a direct call cannot: C++ fills in left-out arguments at compile time, but a
// call by name needs a registered signature of that exact length.
class TestCommandOverlay : public FamilyTableTest
{
    Q_OBJECT
public:
    TestCommandOverlay() : FamilyTableTest(validRows, kFamily) {}

private Q_SLOTS:
    // The slots are registered once per number of trailing arguments left out, so they can be
    // invoked by name with the wall alone.
    void registeredWithTheWallOnly()
    {
        // The static meta-object can be asked without a Commandlayer instance. moc adds a method
        // entry for each shortened form of a slot with default arguments, and indexOfMethod gives
        // -1 when none fits.
        const QMetaObject &mo = Commandlayer::staticMetaObject;
        // The signature must be in Qt's normalised form, with no argument names or extra spaces,
        // or the lookup fails even for a registered method.
        QVERIFY(mo.indexOfMethod("sendBannerOpen(int)") >= 0);
        QVERIFY(mo.indexOfMethod("sendBannerFlash(int)") >= 0);
        QVERIFY(mo.indexOfMethod("sendBackPicOpen(int)") >= 0);
        // Asked for with two arguments, a form between the full five and the wall alone, so an
        // intermediate registration is covered too.
        QVERIFY(mo.indexOfMethod("sendBannerSetColor(int,int)") >= 0);
    }
};

// QColor and QPoint are plain values that need no QGuiApplication, so a main without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestCommandOverlay)
#include "tst_commandoverlay.moc"
