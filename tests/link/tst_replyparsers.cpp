/*
 * Feeds comma-separated reply fields to the parsers in Reply and checks both the verdict and the
 * logging. The acceptance table and the noise test go through Reply::accepts with a key and its
 * fields, and count the log lines that begin with "Reply::": none for an accepted frame, one for a
 * refused one. The last two tests call the typed parsers and compare single members of the records
 * they return. In all of them the fields exclude the key and the angle brackets, so index 0 is the
 * first value after the key.
 */
#include <QTest>

#include "link/replyrecords.h"
#include "tests/support/logcapture.h"

// Each reply key's parser: what it accepts, what it refuses (with exactly one log line), and
// the record it reads from a good frame.
class tst_ReplyParsers : public QObject
{
    Q_OBJECT

private slots:
    void acceptance_data();
    void acceptance();
    void noise_data();
    void noise();
    void everyKeyHasAParser();
    void records();
    void previewStreams();
};

namespace {

// Keeps empty parts: "0,0,-1,0," gives five fields, the last one empty. An empty text would give
// one empty field, not none, which is why rows without any fields use QStringList{}.
QStringList frame(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(','));
}

QStringList repeated(const QString &field, int count)
{
    QStringList l;
    l.reserve(count);
    for (int i = 0; i < count; ++i)
        l.append(field);
    return l;
}

// Builds a frame of the wanted length from one harmless value, so that a row can alter just the
// field it is about.
QStringList n(int count, const char *value = "1")
{
    return repeated(QString::fromLatin1(value), count);
}

// Works on its own copy, so shared base frames stay unchanged and calls can be nested. The index
// counts from 0 after the key and must exist in the list.
QStringList with(QStringList l, int i, const QString &v)
{
    l[i] = v;
    return l;
}

// A 64 KiB field of bytes that are no digit, comma or angle bracket.
QString noiseField()
{
    QString s;
    s.reserve(64 * 1024);
    // A fixed seed gives the same text on every run, so a failure can be repeated.
    quint32 x = 12345;
    while (s.size() < 64 * 1024) {
        // Relies on unsigned 32-bit wraparound, which is well defined.
        x = x * 1103515245u + 12345u;
        // Gives a letter from A to Z. The upper half of the state is used because the low bits of
        // such a generator repeat after short cycles.
        const QChar c(ushort(0x41 + (x >> 16) % 26));
        s.append(c);
    }
    return s;
}

} // namespace

// Most keys get one good frame first, then variants that each break one rule. The good frame shows
// that the refusals come from the changed field and not from the rest.
void tst_ReplyParsers::acceptance_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("accepted");

    auto row = [](const char *name, const char *key, const QStringList &fields, bool ok) {
        QTest::newRow(name) << QString::fromLatin1(key) << fields << ok;
    };

    row("temperature", "temperature", frame("0,550"), true);
    row("temperature short", "temperature", frame("0"), false);
    row("temperature not a number", "temperature", frame("0,5x0"), false);
    // The value is above 2147483647, so it must be refused and not wrapped into some plausible
    // reading.
    row("temperature out of int", "temperature", frame("0,99999999999"), false);

    row("linkstate serial", "linkstate", frame("serialport"), true);
    row("linkstate network", "linkstate", frame("network,1"), true);
    row("linkstate disconnect", "linkstate", frame("disconnect"), true);
    // The word is matched with case: "network" is accepted above, "Network" is not.
    row("linkstate unknown", "linkstate", frame("Network"), false);
    row("linkstate empty", "linkstate", QStringList{}, false);

    row("winstate none", "winstate", frame("0"), true);
    // The first field counts the pairs that follow, so a count of 2 needs exactly 1 + 2 * 2 = 5
    // fields.
    row("winstate two", "winstate", frame("2,1,1,2,0"), true);
    row("winstate id 0 kept for the canvas", "winstate", frame("1,0,1"), true);
    row("winstate empty", "winstate", QStringList{}, false);
    row("winstate count mismatch", "winstate", frame("2,1,1"), false);
    row("winstate negative count", "winstate", frame("-1"), false);
    row("winstate not a number", "winstate", frame("1,a,1"), false);
    row("winstate huge count", "winstate", frame("2147483647,1,1"), false);
    // Twice this count is 2147483648, one past the largest int, so the length check must not
    // depend on that product fitting.
    row("winstate count whose double wraps", "winstate", frame("1073741824"), false);

    row("winid anything", "winid", frame("x"), true);
    row("wininfo nothing", "wininfo", QStringList{}, true);

    // The number of fields, with the owner word included, picks the kind of answer: 14, 20, 25 and
    // 260 are accepted, and the neighbouring lengths tried below are refused.
    row("board basic input", "board", with(n(14), 0, "input"), true);
    row("board identity output", "board", with(n(20), 0, "output"), true);
    row("board window", "board", with(n(25), 0, "input"), true);
    row("board ddc", "board", with(n(260), 0, "output"), true);
    // With an owner other than input or output, the short answer may carry a negative index; the
    // 25-field one may not, as a row below shows.
    row("board other owner, any index", "board", with(with(n(14), 0, "x"), 1, "-3"), true);
    row("board 13 fields", "board", n(13), false);
    row("board 15 fields", "board", n(15), false);
    row("board negative input", "board", with(with(n(14), 0, "input"), 1, "-1"), false);
    row("board window of other owner, negative", "board", with(with(n(25), 0, "x"), 1, "-1"), false);
    row("board huge", "board", n(100000), false);
    row("board 21 fields", "board", with(n(21), 0, "output"), false);
    row("board 259 fields", "board", with(n(259), 0, "output"), false);
    row("board 261 fields", "board", with(n(261), 0, "output"), false);

    row("inputstate", "inputstate", frame("3,1"), true);
    row("inputstate short", "inputstate", frame("3"), false);
    row("inputstate not a number", "inputstate", frame("3,on"), false);
    row("inputstate negative channel", "inputstate", frame("-1,1"), false);

    row("websplitnum", "websplitnum", frame("0,4,1"), true);
    row("websplitnum no walls", "websplitnum", frame("0,0,0"), true);
    // 254 walls is the largest count accepted and 255 the first refused.
    row("websplitnum most walls", "websplitnum", frame("0,254,0"), true);
    row("websplitnum too many walls", "websplitnum", frame("0,255,0"), false);
    row("websplitnum huge", "websplitnum", frame("0,2147483647,0"), false);
    row("websplitnum short", "websplitnum", frame("0,4"), false);

    // 144 passes here as the number of outputs, while 145 inputs are refused in the next row.
    row("matrix", "matrix", frame("0,1,16,144"), true);
    row("matrix inputs over", "matrix", frame("0,1,145,4"), false);
    row("matrix outputs negative", "matrix", frame("0,1,4,-1"), false);
    row("matrix wall negative", "matrix", frame("0,-1,4,4"), false);
    row("matrix short", "matrix", frame("0,1,4"), false);

    row("webinputmain", "webinputmain", frame("0,0,3,0,0,00410042,1,2,5"), true);
    row("webinputmain short", "webinputmain", n(8), false);
    row("webinputmain negative input", "webinputmain", frame("0,0,-2,0,0,41,1,2,5"), false);
    row("webinputmain negative wall", "webinputmain", frame("0,-1,2,0,0,41,1,2,5"), false);

    // Fourteen fields are the shortest good frame; a fifteenth, the area count, is optional. Rows
    // and columns are at 6 and 7, the resolution at 9 and the start channel, which counts from 1,
    // at 11.
    const QStringList screen = frame("0,1,0,2,0,0,2,3,2,5,1,1,0,0");
    row("webscreennum", "webscreennum", screen, true);
    row("webscreennum custom resolution", "webscreennum", with(screen, 9, "40"), true);
    row("webscreennum with areas", "webscreennum", screen + frame("3"), true);
    row("webscreennum short", "webscreennum", screen.mid(0, 13), false);
    row("webscreennum no rows", "webscreennum", with(screen, 6, "0"), false);
    // The product counts: 64 * 65 = 4160 screens are refused.
    row("webscreennum too many screens", "webscreennum", with(with(screen, 6, "64"), 7, "65"), false);
    row("webscreennum start channel 0", "webscreennum", with(screen, 11, "0"), false);
    row("webscreennum negative resolution", "webscreennum", with(screen, 9, "-1"), false);
    row("webscreennum huge area count", "webscreennum", screen + frame("4097"), false);
    row("webscreennum negative wall", "webscreennum", with(screen, 1, "-1"), false);

    // Pairs of local and output begin at index 5, here (1,5) and (2,6). The last four fields are
    // the left, top, right and bottom edges of the grid.
    const QStringList scr = frame("2,0,1,1,2,1,5,2,6,0,0,0,0,1,0,0,959,539");
    row("webscrproperty", "webscrproperty", scr, true);
    row("webscrproperty short", "webscrproperty", scr.mid(0, 17), false);
    row("webscrproperty local out of range", "webscrproperty", with(scr, 5, "5"), false);
    row("webscrproperty output 0", "webscrproperty", with(scr, 6, "0"), false);
    // Index 10 is the output of the third pair. That pair's local is 0, and its output is then not
    // judged, even at -7.
    row("webscrproperty unused pair, any output", "webscrproperty", with(scr, 10, "-7"), true);
    row("webscrproperty negative screen", "webscrproperty", with(scr, 0, "-1"), false);

    row("webuserpanel", "webuserpanel", frame("2200,1125,6000,44,5,148,36,1,1,1920,1080"), true);
    row("webuserpanel short", "webuserpanel", n(10), false);

    row("webpiccfg", "webpiccfg", frame("0,1,2,0,1,3,0,0,100,50"), true);
    row("webpiccfg negative wall", "webpiccfg", frame("0,-1,2,0,1,3,0,0,100,50"), false);
    row("webpiccfg short", "webpiccfg", n(9), false);
    // The last four fields are left, top, width and height, each accepted up to 1048576. Left plus
    // width is then at most 2097152, far inside int.
    row("webpiccfg largest area", "webpiccfg", frame("0,1,2,0,1,3,1048576,1048576,1048576,1048576"), true);
    row("webpiccfg left past the largest", "webpiccfg", frame("0,1,2,0,1,3,1048577,0,100,50"), false);
    // Left 5 plus this width would overflow int, so the width has to be refused before any edge is
    // computed.
    row("webpiccfg width INT_MAX", "webpiccfg", frame("0,1,2,0,1,3,5,0,2147483647,50"), false);
    row("webpiccfg left INT_MAX", "webpiccfg", frame("0,1,2,0,1,3,2147483647,0,100,50"), false);
    row("webpiccfg negative height", "webpiccfg", frame("0,1,2,0,1,3,0,0,100,-50"), false);

    row("webbannercfg", "webbannercfg", n(18), true);
    row("webbannercfg negative wall", "webbannercfg", with(n(18), 1, "-5"), false);
    row("webbannercfg short", "webbannercfg", n(17), false);
    row("webbannercfg area width INT_MAX", "webbannercfg", with(n(18), 16, "2147483647"), false);
    row("webbannercfg area top INT_MIN", "webbannercfg", with(n(18), 15, "-2147483648"), false);
    // Indices 10 to 13 hold the text rectangle and 14 to 17 the area; both are checked against
    // negative and oversized values.
    row("webbannercfg text rectangle negative left", "webbannercfg", with(n(18), 10, "-1"), false);
    row("webbannercfg text height INT_MAX", "webbannercfg", with(n(18), 13, "2147483647"), false);
    row("webbannercfg largest areas", "webbannercfg",
        with(with(n(18), 14, "1048576"), 16, "1048576"), true);

    row("webscreenctrl", "webscreenctrl", frame("1,2,9600,ttyS0"), true);
    row("webscreenctrl negative protocol", "webscreenctrl", frame("1,-2,9600,ttyS0"), false);
    row("webscreenctrl short", "webscreenctrl", frame("1,2,9600"), false);

    // Index 2 is the position, 3 the flag for a board, 6 and 7 the two factors of the places, and
    // 8 the number of fields skipped before each channel list.
    const QStringList base = frame("0,0,1,0,1,2,2,2,0");
    const QStringList prev = base + frame("0");
    // Four pairs of stream number and enabled flag. An enabled stream needs its own channel list
    // after the pairs, as the rows built from one show.
    const QStringList off = frame("0,0,1,0,2,0,3,0");
    const QStringList one = frame("0,1,1,0,2,0,3,0");
    row("webpreviewcfg no board", "webpreviewcfg", prev, true);
    row("webpreviewcfg board address", "webpreviewcfg", with(base, 3, "1") + off + frame("127.0.0.1"), true);
    row("webpreviewcfg short", "webpreviewcfg", n(9), false);
    row("webpreviewcfg position over", "webpreviewcfg", with(prev, 2, "1024"), false);
    // The two factors are multiplied, and 9 * 8 = 72 places are refused.
    row("webpreviewcfg places over", "webpreviewcfg", with(with(prev, 6, "9"), 7, "8"), false);
    row("webpreviewcfg factor over", "webpreviewcfg", with(prev, 6, "65"), false);
    row("webpreviewcfg stream pairs cut", "webpreviewcfg", base + frame("0,0,1,1"), false);
    row("webpreviewcfg stream out of range", "webpreviewcfg", base + frame("0,1,4,0,2,0,3,0"), false);
    row("webpreviewcfg board without address", "webpreviewcfg", with(base, 3, "1") + off, false);
    row("webpreviewcfg bad address", "webpreviewcfg", with(base, 3, "1") + off + frame("127.0.0.256"), false);
    // With 2 x 2 places the enabled stream needs four channels, and only three are left in the
    // frame.
    row("webpreviewcfg channel list cut", "webpreviewcfg", base + one + frame("5,6,7"), false);
    row("webpreviewcfg channel over", "webpreviewcfg", base + one + frame("1,2,3,4097"), false);
    row("webpreviewcfg channels", "webpreviewcfg", base + one + frame("1,2,3,4096"), true);
    // Adding this skip to the reading position would overflow int, so it must be refused before it
    // is used as an offset.
    row("webpreviewcfg huge stream offset", "webpreviewcfg", with(base, 8, "2147483647") + one + frame("1"), false);

    row("webcbdproperty", "webcbdproperty", n(12), true);
    row("webcbdproperty negative area", "webcbdproperty", with(n(12), 0, "-1"), false);
    row("webcbdproperty negative wall", "webcbdproperty", with(n(12), 1, "-1"), false);
    row("webcbdproperty short", "webcbdproperty", n(11), false);

    row("webcurrensplit", "webcurrensplit", frame("0,2"), true);
    row("webcurrensplit negative", "webcurrensplit", frame("0,-1"), false);
    row("webcurrensplit not a number", "webcurrensplit", frame("0,two"), false);
    row("webcurrensplit short", "webcurrensplit", frame("0"), false);

    row("webmode scene", "webmode", frame("0,0,3,1,00410042"), true);
    // The trailing comma makes an empty fifth field. Scene -1 is accepted only because the present
    // flag before it is 0; the next row sets the flag and is refused.
    row("webmode empty slot", "webmode", frame("0,0,-1,0,"), true);
    row("webmode negative scene", "webmode", frame("0,0,-1,1,41"), false);
    row("webmode not a number", "webmode", frame("0,0,x,1,41"), false);
    row("webmode short", "webmode", frame("0,0,3,1"), false);
    row("webmode negative wall", "webmode", frame("0,-1,3,1,41"), false);
    row("webmode wall not a number", "webmode", frame("0,x,3,1,41"), false);

    // Indices 4 to 7 are the left, top, right and bottom edges, both ends included, so 10 to 110
    // is 101 wide.
    const QStringList win = frame("5,2,0,0,10,20,110,220,0,0,0,0,3,0");
    row("windata", "windata", win, true);
    row("windata short", "windata", win.mid(0, 13), false);
    // The value ends in the letter O, not a zero, and must not be read as 1.
    row("windata not a number", "windata", with(win, 4, "1O"), false);
    row("windata unread field may be text", "windata", with(win, 2, "x"), true);
    // Right equals left here, and that is refused: the right edge must lie beyond the left one.
    row("windata empty width", "windata", with(win, 6, "10"), false);
    row("windata negative", "windata", with(win, 5, "-1"), false);
    // From 0 to 2147483647 inclusive is a width of 2147483648, one more than int holds. Starting
    // at 1, as in the next row, it just fits.
    row("windata width past int", "windata", with(with(win, 4, "0"), 6, "2147483647"), false);
    row("windata widest", "windata", with(with(win, 4, "1"), 6, "2147483647"), true);

    // Frames as the processor sends them that no store makes good.
    auto refused = [](const char *name, const QString &text) {
        // Takes a frame as it is written on the wire: strips the angle brackets, splits at the
        // commas and removes the key, so the remaining indices match those of the rows above. The
        // expected verdict is fixed to refusal.
        QString body = text;
        body.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        QStringList fields = body.split(QLatin1Char(','));
        const QString key = fields.takeFirst();
        QTest::newRow(name) << key << fields << false;
    };
    refused("websplitnum one field short", "<websplitnum,1,2>");
    refused("matrix one field short", "<matrix,1,0,8>");
    refused("webinputmain one field short", "<webinputmain,1,0,2,0,0,0041,1,3>");
    refused("webscreennum one field short", "<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0>");
    refused("webscrproperty one field short", "<webscrproperty,0,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50>");
    refused("webuserpanel one field short", "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920>");
    refused("webpiccfg one field short", "<webpiccfg,1,0,3,0,1,6,10,20,300>");
    refused("webbannercfg one field short", "<webbannercfg,1,0,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700>");
    refused("webscreenctrl one field short", "<webscreenctrl,1,3,9600>");
    refused("webpreviewcfg one field short", "<webpreviewcfg,1,0,0,1,7,1,1,4,2>");
    refused("webcbdproperty one field short", "<webcbdproperty,1,0,2,9,3,12,17,2,21,22,23>");
    refused("websplitnum 255 walls", "<websplitnum,1,255,0>");
    refused("webscreennum wall -1", "<webscreennum,1,-1,0,2,0,0,1,2,2,0,0,1,0,0>");
    refused("webbannercfg wall -1", "<webbannercfg,1,-1,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>");
    refused("matrix -1 inputs", "<matrix,1,0,-1,16>");
    refused("matrix 5000 inputs", "<matrix,1,0,5000,16>");
    refused("matrix -16 outputs", "<matrix,1,0,8,-16>");
    refused("webscreennum 0 rows", "<webscreennum,1,0,0,2,0,0,0,2,2,0,0,1,0,0>");
    refused("webscreennum 0 columns", "<webscreennum,1,0,0,2,0,0,1,0,2,0,0,1,0,0>");
    refused("webscreennum 100 x 100 screens", "<webscreennum,1,0,0,2,0,0,100,100,2,0,0,1,0,0>");
    refused("webscreennum first channel 0", "<webscreennum,1,0,0,2,0,0,1,2,2,0,0,0,0,0>");
    refused("webscreennum 5000 CBD areas", "<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,5000>");
    refused("webscreennum preset -1", "<webscreennum,1,0,0,2,0,0,1,2,2,-1,0,1,0,0>");
    refused("webpreviewcfg 81 places", "<webpreviewcfg,1,0,0,1,7,1,9,9,2,10.1.7.20>");
    refused("webpreviewcfg factor -1", "<webpreviewcfg,1,0,0,1,7,1,-1,4,2,10.1.7.20>");
    refused("webscrproperty screen -1", "<webscrproperty,-1,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50,50>");
    refused("webscrproperty local 5", "<webscrproperty,0,0,1,1,2,5,1,0,0,0,0,0,0,8,5,5,50,50>");
    refused("webscrproperty local -1", "<webscrproperty,0,0,1,1,2,-1,1,0,0,0,0,0,0,8,5,5,50,50>");
    refused("webscrproperty to output 0", "<webscrproperty,0,0,1,1,2,1,0,0,0,0,0,0,0,8,5,5,50,50>");
    refused("webinputmain input -1", "<webinputmain,1,0,-1,0,0,0041,1,3,7>");
    refused("webpreviewcfg stream 4", "<webpreviewcfg,1,0,0,1,3,0,1,1,0,4,1,1,0,2,0,3,0,1,1.2.3.4>");
    refused("webpreviewcfg stream -1", "<webpreviewcfg,1,0,0,1,3,0,1,1,0,-1,1,1,0,2,0,3,0,1,1.2.3.4>");
    // 1 x 4 places need four channels, but only two numbers stand before the address.
    refused("webpreviewcfg channels missing", "<webpreviewcfg,1,0,0,1,3,0,1,4,0,0,1,1,0,2,0,3,0,1,2,1.2.3.4>");
    // A skip of -3 would move the reading position back into the stream pairs.
    refused("webpreviewcfg negative skip", "<webpreviewcfg,1,0,0,1,3,0,1,1,-3,0,1,1,0,2,0,3,0,1,1.2.3.4>");
    refused("webpreviewcfg channel -2", "<webpreviewcfg,1,0,0,1,3,0,1,1,0,0,1,1,0,2,0,3,0,-1,1.2.3.4>");
    refused("webpreviewcfg board -1", "<webpreviewcfg,1,0,-1,1,7,1,1,4,2,10.1.7.20>");
    refused("webpreviewcfg board 1024", "<webpreviewcfg,1,0,1024,1,7,1,1,4,2,10.1.7.20>");
    refused("webpreviewcfg address short", "<webpreviewcfg,1,0,0,1,7,1,1,4,2,10.1.7>");
    refused("webpreviewcfg address text", "<webpreviewcfg,1,0,0,1,7,1,1,4,2,rtsp://x/y>");
    refused("webpreviewcfg address part 256", "<webpreviewcfg,1,0,0,1,7,1,1,4,2,10.1.256.20>");
    refused("webcbdproperty area -1", "<webcbdproperty,-1,0,2,9,3,12,17,2,21,22,23,24>");
    refused("webscreenctrl protocol -1", "<webscreenctrl,1,-1,9600,COM1>");
    // Twelve fields: with the owner and the number they make the 14 of a basic answer, and with
    // six more the 20 of an identity answer. The length is thus right, and only the -1 can cause
    // the refusal.
    const QString basicTail = QStringLiteral(",31,32,1,0,5,5,5,5,5,5,5,5");
    refused("board input -1", "<board,input,-1" + basicTail + ">");
    refused("board output -1, 20 fields", "<board,output,-1" + basicTail + ",0,0,0,0,0,0>");
    // Two pairs need five fields and there are four; in the next row one pair needs three and
    // there are again four.
    refused("winstate one pair too few", "<winstate,2,5,1,7>");
    refused("winstate one field too many", "<winstate,1,5,1,7>");
}

void tst_ReplyParsers::acceptance()
{
    QFETCH(QString, key);
    QFETCH(QStringList, fields);
    QFETCH(bool, accepted);
    // Created right before the call, so the lines counted belong to this one frame.
    LogCapture log;
    QCOMPARE(Reply::accepts(key, fields), accepted);
    // Ties logging to the verdict: a refusal leaves exactly one line, neither silence nor a line
    // for each bad field, and a good frame leaves none.
    QCOMPARE(log.linesStartingWith(QStringLiteral("Reply::")).size(), accepted ? 0 : 1);
}

void tst_ReplyParsers::noise_data()
{
    QTest::addColumn<QString>("key");
    // The rows come from the parser's own key list, so a newly added key is tested here without a
    // change. It is then expected to refuse letters unless it joins one of the exceptions in the
    // test.
    for (const QString &key : Reply::keys())
        QTest::newRow(qPrintable(key)) << key;
}

void tst_ReplyParsers::noise()
{
    // One field of 64 KiB and 32768 fields of one letter: refused with one short log line, but
    // by the acknowledgements, which read nothing, and the keys whose handlers read letters as 0.
    QFETCH(QString, key);
    const bool ack = key == QLatin1String("winid") || key == QLatin1String("wininfo");
    const QList<QStringList> frames = {QStringList{noiseField()}, repeated(QStringLiteral("x"), 32768)};
    for (const QStringList &fields : frames) {
        LogCapture log;
        const bool got = Reply::accepts(key, fields);
        // Holds whichever way the verdict went, so it also covers the lenient keys, whose verdict
        // is not judged for the long frame.
        QCOMPARE(log.linesStartingWith(QStringLiteral("Reply::")).size(), got ? 0 : 1);
        // Fields that are no number read as 0 where the handlers read them so: many fields of
        // letters are then a "no walls" answer, an all-zero timing or record, as they are today.
        const bool lenient = fields.size() > 1
            && (key == QLatin1String("websplitnum") || key == QLatin1String("webuserpanel")
                || key == QLatin1String("webscreenctrl") || key == QLatin1String("webpiccfg")
                || key == QLatin1String("webbannercfg") || key == QLatin1String("webinputmain")
                || key == QLatin1String("webcbdproperty") || key == QLatin1String("webpreviewcfg")
                || key == QLatin1String("matrix") || key == QLatin1String("webscrproperty"));
        // Acknowledgements must accept both frames. The lenient keys are excused only for the
        // frame of many fields; they too must refuse the single field, which is too short for
        // them.
        if (ack)
            QVERIFY(got);
        else if (!lenient)
            QVERIFY2(!got, qPrintable(key));
        // Keeps a refused frame from being copied whole into the log: the single field alone has
        // 65536 characters.
        for (const QString &line : log.lines())
            QVERIFY(line.size() < 400);
    }
}

void tst_ReplyParsers::everyKeyHasAParser()
{
    // The comparison covers order as well as content, so a key that is added, removed or moved in
    // Reply::keys() has to be changed here too.
    const QStringList expected = {"temperature", "linkstate", "winstate", "winid", "wininfo",
                                  "board", "inputstate", "websplitnum", "matrix", "webinputmain",
                                  "webscreennum", "webscrproperty", "webuserpanel", "webpiccfg",
                                  "webbannercfg", "webscreenctrl", "webpreviewcfg",
                                  "webcbdproperty", "webcurrensplit", "webmode", "windata"};
    QCOMPARE(Reply::keys(), expected);
}

// Each result is verified before it is dereferenced: a failing QVERIFY leaves the function, so an
// empty result is never read.
void tst_ReplyParsers::records()
{
    const auto t = Reply::temperature(frame("0,550"));
    QVERIFY(t);
    QCOMPARE(t->raw, 550);
    // QCOMPARE compares floats approximately, so the conversion need not match 42.4f to the last
    // bit.
    QCOMPARE(t->celsius, 42.4f);

    const auto ws = Reply::winState(frame("2,7,1,9,0"));
    QVERIFY(ws);
    QCOMPARE(ws->windows.size(), 2);
    // After the count come the pairs (7,1) and (9,0); index 1 is the second pair.
    QCOMPARE(ws->windows.at(1).id, 9);
    QCOMPARE(ws->windows.at(1).state, 0);

    const auto wd = Reply::winData(frame("5,2,0,0,10,20,110,220,0,0,0,0,3,0"));
    QVERIFY(wd);
    QCOMPARE(wd->winIndex, 5);
    QCOMPARE(wd->input, 2);
    // The edges 10,20,110,220 include both ends: 110 - 10 + 1 = 101 wide and 220 - 20 + 1 = 201
    // high.
    QCOMPARE(wd->rect, QRect(10, 20, 101, 201));
    QVERIFY(wd->grouped());
    // Only index 12 differs from the frame above: 3 counts as grouped, 73 does not.
    QVERIFY(!Reply::winData(frame("5,2,0,0,10,20,110,220,0,0,0,0,73,0"))->grouped());

    const auto b = Reply::board(with(with(n(20), 0, "input"), 4, "129"));
    QVERIFY(b);
    QCOMPARE(b->kind, Reply::BoardAnswerKind::Identity);
    QCOMPARE(b->owner, Reply::BoardOwner::Input);
    // The values keep one entry for each field, the owner word included. That word reads as 0 at
    // index 0, so the other values stay at the index they had in the frame.
    QCOMPARE(b->values.size(), 20);
    QCOMPARE(b->values.at(0), 0);
    QCOMPARE(b->values.at(4), 129);

    const auto sc = Reply::webScrProperty(frame("2,0,1,1,2,1,5,2,6,0,0,0,0,1,0,0,959,539"));
    QVERIFY(sc);
    QCOMPARE(sc->pairs[0].local, 1);
    QCOMPARE(sc->pairs[0].output, 5);
    QCOMPARE(sc->pairs[1].output, 6);
    // Built from two corner points, both inside the rectangle, so the grid is 960 by 540.
    QCOMPARE(sc->grid, QRect(QPoint(0, 0), QPoint(959, 539)));

    const auto m = Reply::webMode(frame("0,0,3,1,00410042"));
    QVERIFY(m && m->present);
    QCOMPARE(m->scene, 3);
    // The name stays the hexadecimal text that was sent; the parser does not decode it.
    QCOMPARE(m->hexName, QStringLiteral("00410042"));

    const auto sn = Reply::webSplitNum(frame("0,0,7"));
    // An answer with no walls is still a valid record and reports that a configuration is needed,
    // which sets it apart from a refused frame.
    QVERIFY(sn && sn->needsConfig());

    const auto ls = Reply::linkState(frame("network"));
    QVERIFY(ls);
    QCOMPARE(ls->kind, Reply::LinkKind::Network);
}

// Traces a full frame: nine leading fields, then the pairs (0,0), (1,1), (2,0), (3,1), then for
// each enabled stream one skipped x and four channels, and the address last. Reading the x or the
// address as a channel would show a wrong skip or list length.
void tst_ReplyParsers::previewStreams()
{
    // 2 x 2 places; streams 1 and 3 enabled, one field skipped before each channel list.
    const QStringList fields = frame("0,0,3,1,9,2,2,2,1,0,0,1,1,2,0,3,1,"
                                     "x,1,2,0,4,x,5,6,7,8,127.0.0.9");
    const auto p = Reply::webPreviewCfg(fields);
    QVERIFY(p);
    QCOMPARE(p->position, 3);
    QCOMPARE(p->places, 4);
    QVERIFY(!p->streams[0].enabled);
    QVERIFY(p->streams[1].enabled);
    // Channels are sent counting from 1 and stored counting from 0, with -1 for none: 1,2,0,4
    // becomes 0,1,-1,3.
    QCOMPARE(p->streams[1].channels, (QVector<int>{0, 1, -1, 3}));
    QCOMPARE(p->streams[3].channels, (QVector<int>{4, 5, 6, 7}));
    // A disabled stream still gets one entry for each place, all -1, so its list is as long as
    // that of an enabled one.
    QCOMPARE(p->streams[0].channels, (QVector<int>{-1, -1, -1, -1}));
    QVERIFY(p->hasBoard);
    QCOMPARE(p->boardId, 9);
    QCOMPARE(p->ip, QStringLiteral("127.0.0.9"));
}

QTEST_GUILESS_MAIN(tst_ReplyParsers)
#include "tst_replyparsers.moc"
