/*
 * Checks the BoardSearch functions as plain calls, without sockets, dialogs or stored state. Each
 * test pairs a _data() function, which fills a table of inputs and expected results, with a
 * function of the same base name that QtTest runs once per row. A new case is therefore usually
 * just a new row, and its values must follow the order of the addColumn() calls.
 */
#include <QTest>

#include "video/boardsearch.h"

// The rules behind the board and card dialogs: search answers, gateways, the kind of a board's
// setting, the cells of a split mode and the text of a dropped input.
class TestBoardSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replies_data();
    void replies();
    void gateways_data();
    void gateways();
    void kinds_data();
    void kinds();
    void cells_data();
    void cells();
    void dropTexts_data();
    void dropTexts();
};

using namespace BoardSearch;

// An empty expected address stands for a datagram refused at its token. Where the token fits but
// the address does not, the parsed address is still reported and only accepted is false.
void TestBoardSearch::replies_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("accepted");
    const QString board = QStringLiteral("YZKPREVIEW");
    const QString card = QStringLiteral("YZKVDECS;");
    QTest::newRow("board") << QByteArray("127000000002;5;YZKPREVIEW") << "127.0.0.2" << board << "127.0.0.2" << 5 << true;
    // The length 29 is needed because QByteArray would otherwise stop at the zero byte: 24
    // characters of reply, the zero and 4 of junk. The junk must not disturb the token at the end
    // of the text.
    QTest::newRow("card, text ends at zero byte") << QByteArray("127000000009;7;YZKVDECS;\0junk", 29) << "127.0.0.9" << card
                                                 << "127.0.0.9" << 7 << true;
    QTest::newRow("spoofed sender") << QByteArray("127000000002;5;YZKPREVIEW") << "127.0.0.1" << board << "127.0.0.2" << 5
                                    << false;
    // 231 is 999 modulo 256, so a parser that let the group wrap round in a byte would find sender
    // and address equal and accept the reply.
    QTest::newRow("group over 255") << QByteArray("127000000999;5;YZKPREVIEW") << "127.0.0.231" << board
                                    << "127.0.0.999" << 5 << false;
    QTest::newRow("no token") << QByteArray("127000000002;5;OTHER") << "127.0.0.2" << board << "" << 0 << false;
    QTest::newRow("token of the other search") << QByteArray("127000000002;5;YZKPREVIEW") << "127.0.0.2" << card << ""
                                               << 0 << false;
    QTest::newRow("token case") << QByteArray("127000000002;5;yzkpreview") << "127.0.0.2" << board << "" << 0 << false;
    // A missing or unreadable ID does not refuse the reply; it is read as 0.
    QTest::newRow("ID missing") << QByteArray("127000000001YZKPREVIEW") << "127.0.0.1" << board << "127.0.0.1" << 0 << true;
    QTest::newRow("ID not a number") << QByteArray("127000000001;x;YZKPREVIEW") << "127.0.0.1" << board << "127.0.0.1" << 0
                                     << true;
    // A dual-stack socket can report an IPv4 sender in this form; it must count as the same
    // address.
    QTest::newRow("IPv4-mapped sender") << QByteArray("127000000001;3;YZKVDECS;") << "::ffff:127.0.0.1" << card
                                        << "127.0.0.1" << 3 << true;
}

void TestBoardSearch::replies()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(QString, token);
    QFETCH(QString, address);
    QFETCH(int, id);
    QFETCH(bool, accepted);
    const Reply r = parseReply(datagram, QHostAddress(sender), token);
    QCOMPARE(r.address, address);
    // The ID is compared only when an address was parsed; for other replies the table's 0 is just
    // a filler.
    if (!address.isEmpty())
        QCOMPARE(r.id, id);
    QCOMPARE(r.accepted, accepted);
}

void TestBoardSearch::gateways_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("oldGateway");
    QTest::addColumn<QString>("byDefault");
    QTest::addColumn<QString>("following");
    QTest::newRow("new network") << "10.1.2.30" << "192.168.3.1" << "10.1.2.1" << "10.1.2.1";
    // The default rule gives host 1 whatever the old gateway was. The following rule joins the new
    // network 192.168.7 to the old host 254.
    QTest::newRow("gateway's own host kept") << "192.168.7.9" << "192.168.3.254" << "192.168.7.1" << "192.168.7.254";
}

void TestBoardSearch::gateways()
{
    QFETCH(QString, ip);
    QFETCH(QString, oldGateway);
    QFETCH(QString, byDefault);
    QFETCH(QString, following);
    QCOMPARE(defaultGateway(ip), byDefault);
    QCOMPARE(followingGateway(ip, oldGateway), following);
}

void TestBoardSearch::kinds_data()
{
    QTest::addColumn<int>("serdes");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("kind");
    // The split numbers are 0 for 2 x 2, 1 for 3 x 3, 2 for 4 x 4 and 3 for 1 x 2. Among these
    // rows only 2 x 2 depends on serdes: kind 1 with 2, kind 2 with 4.
    QTest::newRow("2, 2 x 2") << 2 << 0 << 1;
    QTest::newRow("2, 4 x 4") << 2 << 2 << 1;
    QTest::newRow("2, 1 x 2") << 2 << 3 << 2;
    QTest::newRow("4, 2 x 2") << 4 << 0 << 2;
    QTest::newRow("4, 3 x 3") << 4 << 1 << 1;
    QTest::newRow("4, 4 x 4") << 4 << 2 << 1;
    QTest::newRow("4, 1 x 2") << 4 << 3 << 2;
}

void TestBoardSearch::kinds()
{
    QFETCH(int, serdes);
    QFETCH(int, split);
    QFETCH(int, kind);
    QCOMPARE(previewKind(serdes, split), kind);
}

void TestBoardSearch::cells_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("last");
    QTest::newRow("2 x 2") << 0 << 4 << QRect(1, 1, 199, 149) << QRect(201, 151, 199, 149);
    // Cells sit on a whole-number pitch and are one pixel smaller than it. Here 400 / 3 gives 133,
    // so the width is 132 and the third column starts at 2 * 133 + 1 = 267; the height pitch 100
    // gives 99 and 201.
    QTest::newRow("3 x 3") << 1 << 9 << QRect(1, 1, 132, 99) << QRect(267, 201, 132, 99);
    QTest::newRow("4 x 4") << 2 << 16 << QRect(1, 1, 99, 74) << QRect(301, 226, 99, 74);
    QTest::newRow("1 x 2: upper half") << 3 << 2 << QRect(1, 1, 199, 149) << QRect(201, 1, 199, 149);
    QTest::newRow("other") << 4 << 0 << QRect() << QRect();
}

void TestBoardSearch::cells()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(QRect, first);
    QFETCH(QRect, last);
    const QList<QRect> rects = cellRects(mode, QSize(400, 300));
    QCOMPARE(rects.size(), count);
    // cellCount() and cellRects() must agree for each mode, an unknown one included, where both
    // give nothing.
    QCOMPARE(cellCount(mode), count);
    // first() and last() need a list that is not empty.
    if (count == 0)
        return;
    QCOMPARE(rects.first(), first);
    QCOMPARE(rects.last(), last);
}

void TestBoardSearch::dropTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("input");
    QTest::newRow("input list") << "HDMI 3_7" << "HDMI 3" << 7;
    QTest::newRow("none") << "Null_-1" << "Null" << -1;
    QTest::newRow("name with underscore") << "Cam_1_12" << "Cam_1" << 12;
    // The last underscore decides, so a name's own trailing number is taken as the input when
    // nothing follows it.
    QTest::newRow("camera text") << "Cam_1" << "Cam" << 1;
    QTest::newRow("no number") << "Cam_" << "Cam" << 0;
    // Without an underscore the whole text is the name and the input is 0, which differs from the
    // -1 of an explicit "Null_-1".
    QTest::newRow("no underscore") << "Lobby`rtsp://127.0.0.1/a" << "Lobby`rtsp://127.0.0.1/a" << 0;
}

void TestBoardSearch::dropTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, input);
    const DropText d = parseDropText(text);
    QCOMPARE(d.name, name);
    QCOMPARE(d.input, input);
}

// These functions need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestBoardSearch)
#include "tst_boardsearch.moc"
