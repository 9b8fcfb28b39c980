/*
 * Drives two dialogs through their child widgets and slots and checks what comes out: form fields,
 * list rows, commands at the fake processor, in-memory globals and the saved board file. init()
 * builds a fresh program root, processor link and search rig around one known card, and cleanup()
 * takes them down again. Search tests follow one path: the dialog sends a request, a responder in
 * the rig records it, the test answers it, and the dialog accepts or ignores the reply. Tests that
 * expect no change still wait for proof that the reply arrived, since an early check would pass
 * for the wrong reason.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QUdpSocket>

#include "link/lansearch.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "resources/resources.h"
#include "tests/support/echoboards.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/logcapture.h"
#include "tests/support/searchpeers.h"
#include "tests/support/tempprogramroot.h"
#include "video/cfgipcaddress.h"
#include "video/yzk_prevechoconfig.h"
#include "video/yzkprevechoitem.h"

#include <memory>

// The card address dialog and the preview board dialog against loopback search responders and
// the fake processor: answers fill the forms (spoofed ones change nothing), the commands reach
// the processor byte for byte and the boards are stored.
class TestBoardDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cardAnswerFillsTheAddress();
    void spoofedOrBrokenAnswersChangeNothing_data();
    void spoofedOrBrokenAnswersChangeNothing();
    void updatesSendAndStoreTheCardAddress_data();
    void updatesSendAndStoreTheCardAddress();
    void invalidAddressIsRefused();
    void gatewayFollowsTheTypedAddress();
    void previewBoardAddressIsStored();
    void boardSearchListsBoardsOnce();
    void boardListFitsTheWidestAddress();
    void doubleClickTurnsThePlaceholderIntoTheBoard();
    void cellsApplyAndSettingSend();
    void modeChangeRebuildsTheCells();
    void droppedInputKeepsItsName();
    void boardFileRoundTrip();

private:
    QStringList received() const;
    // findChild() returns null for an unknown object name and the callers use the result
    // unchecked, so these names must match the ones in the forms.
    QLineEdit *edit(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

    // QtTest calls init() and cleanup() around every test function and every data row, so these
    // three are rebuilt each time and recorded requests or commands do not pile up between rows.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<LinkedProcessor> processor;
    std::unique_ptr<LoopbackSearchRig> rig;
};

namespace {

// Channels count from 0 while cards count from 1, so channel 4 expects the ID kChannel + 1 = 5 in
// replies and shows up as 5 in the commands.
constexpr int kChannel = 4; // the decoder card of input channel 4 answers as card 5

// Answers the dialog's last request from the responder.
QByteArray answer(const char *digits, int id, const char *token)
{
    // The address travels as four groups of three digits without dots: "127000000001" with ID 5
    // and the card token gives "127000000001;5;YZKVDECS;". The card token brings its own closing
    // semicolon, the board token has none.
    return QByteArray(digits) + ';' + QByteArray::number(id) + ';' + token;
}

} // namespace

void TestBoardDialogs::init()
{
    // The root comes first because the steps below it create a folder and set up globals that
    // belong to the program's files.
    root = std::make_unique<TempProgramRoot>();
    QDir().mkpath(root->filePath(QStringLiteral("AppInfo")));
    Globals::setGlobalsInfoInit(true, false);
    // The item is read, changed and written back whole, so that the channel's name and its other
    // fields keep their values. The three addresses are the baseline that later tests compare
    // with.
    InputInfo input = Globals::getInputInfo(0, kChannel);
    input.ipAddress = QStringLiteral("192.168.3.100");
    input.netMask = QStringLiteral("255.255.255.0");
    input.gateway = QStringLiteral("192.168.3.1");
    Globals::setInputInfoItem(0, kChannel, input);
    Globals::initPrevEchoInfo();

    Globals::appCtrlType = true;
    sendEnabled = true;
    processor = std::make_unique<LinkedProcessor>();
    // A failure here makes QtTest skip the test function. The rig is then still null, which
    // cleanup() tolerates because reset() on an empty pointer does nothing.
    QVERIFY(processor->startLinked());
    rig = std::make_unique<LoopbackSearchRig>();
}

void TestBoardDialogs::cleanup()
{
    // Taken down in the reverse order of init(), so the program root outlives the rig and the
    // processor link.
    rig.reset();
    processor.reset();
    root.reset();
}

QStringList TestBoardDialogs::received() const
{
    return processor->payloadTexts();
}

void TestBoardDialogs::cardAnswerFillsTheAddress()
{
    cfgipcaddress dialog(nullptr, kChannel);
    QCOMPARE(edit(&dialog, "lineEdit_IP")->text(), QStringLiteral("192.168.3.100"));
    // The empty strings leave the form to the channel's stored values. For a decoder card this
    // call also sends the search, by broadcast and by multicast.
    dialog.setBoardNetInfo(cfgipcaddress::kDecoderCard, QString(), QString(), QString());
    QVERIFY(dialog.lastSearchSent());
    QTRY_COMPARE(rig->broadcast.received, QList<QByteArray>{"SEARCHYZKVDEC;"});
    QTRY_COMPARE(rig->multicast.received, QList<QByteArray>{"SEARCHYZKVDEC;"});

    // Card 4 is another channel's card; then card 5 answers twice. The dialog judges what its
    // socket holds when the socket tells of it.
    QSignalSpy read(dialog.findChild<LanSearchSocket *>(), &LanSearchSocket::readyRead);
    // An ID equal to the channel number is the off-by-one case: 4 belongs to the card of channel
    // 3, so a dialog that compared without adding 1 would take this answer.
    QVERIFY(rig->broadcast.answer(answer("127000000001", kChannel, "YZKVDECS;")));
    // Waiting for readyRead shows that the reply reached the dialog's socket. Without it the two
    // checks below would also pass while the datagram was still under way.
    QTRY_VERIFY(!read.isEmpty());
    QCOMPARE(edit(&dialog, "lineEdit_IP")->text(), QStringLiteral("192.168.3.100"));
    QVERIFY(!dialog.isCardSynced());
    QVERIFY(rig->broadcast.answer(answer("127000000001", kChannel + 1, "YZKVDECS;")));
    QTRY_VERIFY(dialog.isCardSynced());
    QCOMPARE(edit(&dialog, "lineEdit_IP")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(edit(&dialog, "lineEdit_Gate")->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(rig->guard.violations.isEmpty());
    QVERIFY(received().isEmpty()); // the search itself tells the processor nothing
}

void TestBoardDialogs::spoofedOrBrokenAnswersChangeNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Each row breaks one reply that would otherwise be accepted. The ID is the right one in all
    // of them, so a refusal cannot be put down to the wrong card.
    QTest::newRow("names another sender") << answer("127000000002", kChannel + 1, "YZKVDECS;");
    QTest::newRow("group over 255") << answer("127000000999", kChannel + 1, "YZKVDECS;");
    QTest::newRow("no token") << answer("127000000001", kChannel + 1, "NOTACARD;");
    QTest::newRow("zero address") << answer("000000000000", kChannel + 1, "YZKVDECS;");
}

void TestBoardDialogs::spoofedOrBrokenAnswersChangeNothing()
{
    QFETCH(QByteArray, reply);
    cfgipcaddress dialog(nullptr, kChannel);
    dialog.setBoardNetInfo(cfgipcaddress::kDecoderCard, QString(), QString(), QString());
    // The responder answers the last request it got, so one has to arrive before a reply can be
    // sent.
    QTRY_VERIFY(!rig->broadcast.received.isEmpty());
    // The spy is created after the request and before the reply, so what it counts is the arrival
    // of this reply.
    QSignalSpy read(dialog.findChild<LanSearchSocket *>(), &LanSearchSocket::readyRead);
    QVERIFY(rig->broadcast.answer(reply));
    QTRY_VERIFY(!read.isEmpty());
    QVERIFY(!dialog.isCardSynced());
    QCOMPARE(edit(&dialog, "lineEdit_IP")->text(), QStringLiteral("192.168.3.100"));
    QCOMPARE(edit(&dialog, "lineEdit_Gate")->text(), QStringLiteral("192.168.3.1"));

}

void TestBoardDialogs::updatesSendAndStoreTheCardAddress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("command");
    // The commands name the card as 5, which is channel 4 plus 1. Only the address command has a
    // further field after the value; mask and gateway end with it.
    QTest::newRow("address") << "inputSplict_updateIP" << "lineEdit_IP" << "10.1.2.30"
                             << "<config,board,controlsys,255,255,3,5,network,targetip,10.1.2.30,5000>";
    QTest::newRow("mask") << "inputSplict_updateMask" << "lineEdit_Sub" << "255.255.0.0"
                          << "<config,board,controlsys,255,255,3,5,network,targetmask,255.255.0.0>";
    QTest::newRow("gateway") << "inputSplict_updateGateway" << "lineEdit_Gate" << "10.1.2.254"
                             << "<config,board,controlsys,255,255,3,5,network,targetgate,10.1.2.254>";
}

void TestBoardDialogs::updatesSendAndStoreTheCardAddress()
{
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(QString, value);
    QFETCH(QString, command);
    cfgipcaddress dialog(nullptr, kChannel);
    dialog.setBoardNetInfo(cfgipcaddress::kDecoderCard, QString(), QString(), QString());
    // The fetched strings button and edit hide the helper methods of the same names, hence the
    // explicit this.
    this->edit(&dialog, qPrintable(edit))->setText(value);
    this->button(&dialog, qPrintable(button))->click();
    QVERIFY(processor->waitForDatagrams(1));
    // Comparing the whole list also shows that one click sends one command and that the search
    // sent before it told the processor nothing.
    QCOMPARE(received(), QStringList{command});
    const InputInfo input = Globals::getInputInfo(0, kChannel);
    // The edit's name picks the stored field; any name other than the address and mask edits falls
    // through to the gateway.
    const QString stored = edit == QLatin1String("lineEdit_IP") ? input.ipAddress
                           : edit == QLatin1String("lineEdit_Sub") ? input.netMask
                                                                   : input.gateway;
    QCOMPARE(stored, value);
}

void TestBoardDialogs::invalidAddressIsRefused()
{
    cfgipcaddress dialog(nullptr, kChannel);
    QStringList told;
    dialog.notifier = [&](const QString &text) { told << text; };
    // Three groups instead of four here and a group of 256 in the mask below: both the shape and
    // the range of the text are checked. Each refused click gives one notice, sends no command and
    // leaves the stored value alone.
    edit(&dialog, "lineEdit_IP")->setText(QStringLiteral("10.1.2"));
    button(&dialog, "inputSplict_updateIP")->click();
    edit(&dialog, "lineEdit_Sub")->setText(QStringLiteral("255.256.0.0"));
    button(&dialog, "inputSplict_updateMask")->click();
    QCOMPARE(told.size(), 2);
    QCOMPARE(processor->takeTexts(), QStringList());
    QCOMPARE(Globals::getInputInfo(0, kChannel).ipAddress, QStringLiteral("192.168.3.100"));
    QCOMPARE(Globals::getInputInfo(0, kChannel).netMask, QStringLiteral("255.255.255.0"));
}

void TestBoardDialogs::gatewayFollowsTheTypedAddress()
{
    cfgipcaddress dialog(nullptr, kChannel);
    QLineEdit *ip = edit(&dialog, "lineEdit_IP");
    ip->setText(QStringLiteral("10.1.2.30"));
    QCOMPARE(ip->text(), QStringLiteral("10.1.2.30"));
    emit ip->editingFinished();
    QCOMPARE(edit(&dialog, "lineEdit_Gate")->text(), QStringLiteral("10.1.2.1"));
}

void TestBoardDialogs::previewBoardAddressIsStored()
{
    PrevEchoInfo board = EchoBoards::board(QStringLiteral("192.168.3.50"), 0, {});
    board.boardID = 3;
    board.gateway = QStringLiteral("192.168.3.1");
    // The empty entry in front puts the board at list index 1 while its ID is 3. Mixing up index,
    // ID and the zero-based number 2 given to the constructor would therefore show in the command
    // or in the stored entry.
    EchoBoards::use({PrevEchoInfo(), board});
    cfgipcaddress dialog(nullptr, board.boardID - 1);
    // For a preview board the form shows the values passed in, and no search is sent. The search
    // button is hidden for this kind.
    dialog.setBoardNetInfo(cfgipcaddress::kPreviewBoard, board.ip, board.mask, board.gateway);
    dialog.setPrevEchoIndex(1);
    QVERIFY(button(&dialog, "btnSearchIIP")->isHidden());
    // A search goes out at once; a datagram sent to the responders after the dialog was set up
    // arrives behind anything it sent.
    QVERIFY(!dialog.lastSearchSent());
    QUdpSocket probe;
    const QByteArray marker("PROBE;");
    for (SearchResponder *responder : {&rig->broadcast, &rig->multicast}) {
        QCOMPARE(probe.writeDatagram(marker, QHostAddress(QHostAddress::LocalHost), responder->port()),
                 qint64(marker.size()));
        QTRY_VERIFY(!responder->received.isEmpty());
        // The list must hold the marker and nothing else; a search sent earlier would stand in
        // front of it.
        QCOMPARE(responder->received, QList<QByteArray>{marker});
    }
    QCOMPARE(edit(&dialog, "lineEdit_IP")->text(), QStringLiteral("192.168.3.50"));

    edit(&dialog, "lineEdit_IP")->setText(QStringLiteral("192.168.3.51"));
    button(&dialog, "inputSplict_updateIP")->click();
    QVERIFY(processor->waitForDatagrams(1));
    // The ID field is 3 again, the constructor's 2 plus 1, while the new address is stored under
    // the index set by setPrevEchoIndex().
    QCOMPARE(received(), QStringList{"<config,board,controlsys,255,255,6,3,network,targetip,192.168.3.51,5000>"});
    QCOMPARE(Globals::getPrevEchoInfo(1).ip, QStringLiteral("192.168.3.51"));
    // Stored in the file as well.
    Globals::prevEchoList.clear();
    // The list was emptied just before, so the address checked next can only come from the file.
    QVERIFY(Globals::loadPrevEchoInfo());
    QCOMPARE(Globals::getPrevEchoInfo(1).ip, QStringLiteral("192.168.3.51"));
}

void TestBoardDialogs::boardSearchListsBoardsOnce()
{
    PrevEchoInfo stored = EchoBoards::board(QStringLiteral("192.168.3.7"), 0, {});
    stored.boardID = 5;
    // The stored board shares ID 5 with a reply below but has another address, which lets the test
    // tell a listed reply from a changed board.
    EchoBoards::use({stored});
    YZK_PrevEchoConfig dialog;
    dialog.show();
    button(&dialog, "pbtnSearch")->click();
    QTRY_COMPARE(rig->broadcast.received, QList<QByteArray>{"SEARCHPREVIEW;"});
    QTRY_COMPARE(rig->multicast.received, QList<QByteArray>{"SEARCHPREVIEW;"});
    for (int i = 0; i < 3; ++i)
        QVERIFY(rig->broadcast.answer(answer("127000000001", 5, "YZKPREVIEW")));
    QVERIFY(rig->multicast.answer(answer("127000000003", 9, "YZKPREVIEW"))); // spoofed
    // Board 6 answers from the same responder as the spoofed reply and after it, so its row in the
    // list means that the spoofed one has been dealt with too.
    QVERIFY(rig->multicast.answer(answer("127000000001", 6, "YZKPREVIEW")));
    QTRY_COMPARE(dialog.foundBoards(), (QStringList{"127.0.0.1-5", "127.0.0.1-6"}));
    // Board 7 answers from the socket of the copies: once it is listed, they were all read.
    QVERIFY(rig->broadcast.answer(answer("127000000001", 7, "YZKPREVIEW")));
    QTRY_COMPARE(dialog.foundBoards().size(), 3);
    QCOMPARE(dialog.foundBoards(), (QStringList{"127.0.0.1-5", "127.0.0.1-6", "127.0.0.1-7"}));
    QCOMPARE(dialog.searchModel()->rowCount(), 3);
    // Column 0 numbers the rows from 1, so row index 1 shows 2. Column 1 holds address and ID
    // joined by a dash.
    QCOMPARE(dialog.searchModel()->index(1, 0).data().toInt(), 2);
    QCOMPARE(dialog.searchModel()->index(1, 1).data().toString(), QStringLiteral("127.0.0.1-6"));
    // A reply alone never changes a stored board, even one with the same ID.
    QCOMPARE(Globals::getPrevEchoInfo(0), stored);
    QVERIFY(rig->guard.violations.isEmpty());
}

void TestBoardDialogs::boardListFitsTheWidestAddress()
{
    // In the program's skin, the widest row a search can list and the column's title stay
    // whole beside the number column, without a horizontal scroll bar.
    initResources();
    YZK_PrevEchoConfig dialog;
    // The skin is applied before the window is shown, because a style sheet can change fonts and
    // padding and with them the widths measured below.
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("tableView_PreBoards"));
    QVERIFY(table);
    // The row goes straight into the model, so no search is needed for an address this wide.
    dialog.searchModel()->appendRow({new QStandardItem(QStringLiteral("255")),
                                     new QStandardItem(QStringLiteral("255.255.255.255-255"))});
    // Lets pending layout work finish before the widths are read.
    QCoreApplication::processEvents();
    const int column = table->horizontalHeader()->sectionSize(1);
    const int widest = table->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255-255"));
    // The title is measured with the header's own font, which may differ from that of the cells.
    // Both texts must leave 8 pixels to spare in the column.
    const int title = table->horizontalHeader()->fontMetrics().horizontalAdvance(
        dialog.searchModel()->headerData(1, Qt::Horizontal).toString());
    QVERIFY2(column >= widest + 8, qPrintable(QStringLiteral("%1 < %2").arg(column).arg(widest + 8)));
    QVERIFY2(column >= title + 8, qPrintable(QStringLiteral("%1 < %2").arg(column).arg(title + 8)));
    QCOMPARE(table->horizontalHeader()->sectionSize(0), 40);
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

void TestBoardDialogs::doubleClickTurnsThePlaceholderIntoTheBoard()
{
    YZK_PrevEchoConfig dialog;
    dialog.show();
    button(&dialog, "pbtnSearch")->click();
    QTRY_VERIFY(!rig->broadcast.received.isEmpty());
    QVERIFY(rig->broadcast.answer(answer("127000000001", 5, "YZKPREVIEW")));
    QTRY_COMPARE(dialog.searchModel()->rowCount(), 1);
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("tableView_PreBoards"));
    dialog.on_tableView_PreBoards_doubleClicked(dialog.searchModel()->index(0, 1));

    // The count is still 1: the found board takes over the placeholder's entry instead of being
    // added behind it.
    QCOMPARE(Globals::getPrevEchoCount(), 1);
    const PrevEchoInfo board = Globals::getPrevEchoInfo(0);
    QCOMPARE(board.boardID, 5);
    QCOMPARE(board.ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(board.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(board.gateway, QStringLiteral("127.0.0.1"));
    QVERIFY(board.peFlagA);
    QCOMPARE(board.streams[0].channels, (QList<int>{-1, -1, -1, -1}));
    QCOMPARE(dialog.currentBoard(), board);
    auto *ips = dialog.findChild<QComboBox *>(QStringLiteral("cmbxBoardIP"));
    QCOMPARE(ips->count(), 1);
    QCOMPARE(ips->currentText(), QStringLiteral("127.0.0.1"));
    Q_UNUSED(table);

    // The same row again changes nothing; the file holds the board.
    dialog.on_tableView_PreBoards_doubleClicked(dialog.searchModel()->index(0, 1));
    // A board that is already stored is not added a second time.
    QCOMPARE(Globals::getPrevEchoCount(), 1);
    Globals::prevEchoList.clear();
    QVERIFY(Globals::loadPrevEchoInfo());
    QCOMPARE(Globals::getPrevEchoInfo(0), board);
}

void TestBoardDialogs::cellsApplyAndSettingSend()
{
    // The -1 in the second cell checks that an empty cell keeps its place: it shows "Null" and is
    // sent as -1, so 5 and 7 stay in cells three and four.
    PrevEchoInfo stored = EchoBoards::board(QStringLiteral("127.0.0.1"), 0, {{3, -1, 5, 7}});
    stored.boardID = 5;
    EchoBoards::use({stored});
    YZK_PrevEchoConfig dialog;
    dialog.resize(801, 605);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<YZKPrevEchoItem *> cells = dialog.cells();
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells[0]->name(), Globals::getInputInfo(0, 3).name);
    QCOMPARE(cells[1]->name(), QStringLiteral("Null"));
    QCOMPARE(cells[2]->name(), Globals::getInputInfo(0, 5).name);
    QCOMPARE(cells[3]->name(), Globals::getInputInfo(0, 7).name);
    QCOMPARE(cells[3]->channel(), 7);
    const QString shots = qEnvironmentVariable("WALL_SCREENSHOT_DIR");
    // The picture is saved just when the variable names a folder; normal runs write nothing.
    if (!shots.isEmpty())
        dialog.grab().save(shots + QStringLiteral("/preview-boards.png"));

    button(&dialog, "btnApplySubCh")->click();
    button(&dialog, "pbtnCfgPreParam")->click();
    QVERIFY(processor->waitForDatagrams(2));
    // The datagrams come in click order. The first ends with the four cell channels, the second
    // with the board's address split into its four numbers.
    QCOMPARE(received(), (QStringList{"<config,preview,input,0,5,0,1,3,-1,5,7>",
                                      "<config,preview,param,0,1,5,0,2,127,0,0,1>"}));
}

void TestBoardDialogs::modeChangeRebuildsTheCells()
{
    EchoBoards::use({EchoBoards::board(QStringLiteral("127.0.0.1"), 0, {{3, -1, 5, 7}})});
    YZK_PrevEchoConfig dialog;
    dialog.resize(801, 605);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Mode 3 is the 1 x 2 split. The slot is called directly because setting a combo box index
    // from code does not emit activated.
    dialog.on_cmbxShowMode_activated(3);
    const QList<YZKPrevEchoItem *> cells = dialog.cells();
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells[0]->y(), cells[1]->y());
    QVERIFY(cells[0]->x() < cells[1]->x());
    QWidget *area = cells[0]->parentWidget();
    // bottom() is the last pixel row inside the cell. In an area 300 high, a cell at y 1 with
    // height 149 ends at 149, below the limit of 151.
    QVERIFY(cells[0]->geometry().bottom() < area->height() / 2 + 1);
    for (const PrevEchoStreamInfo &stream : dialog.currentBoard().streams) {
        // The old channels 3, -1, 5, 7 are dropped rather than cut to the first two, and every
        // stream is switched off.
        QCOMPARE(stream.channels, (QList<int>{-1, -1}));
        QVERIFY(!stream.enabled);
    }
    // Nothing is stored before an operator's Apply or Setting.
    QCOMPARE(Globals::getPrevEchoInfo(0).showMode, 0);
}

void TestBoardDialogs::droppedInputKeepsItsName()
{
    YZKPrevEchoItem cell;
    // The text is split at its last underscore, so a name may contain underscores itself.
    cell.takeDropText(QStringLiteral("Cam_1_12"));
    QCOMPARE(cell.name(), QStringLiteral("Cam_1"));
    QCOMPARE(cell.channel(), 12);
    cell.takeDropText(QStringLiteral("Null_-1"));
    QCOMPARE(cell.name(), QStringLiteral("Null"));
    QCOMPARE(cell.channel(), -1);
}

void TestBoardDialogs::boardFileRoundTrip()
{
    // The streams have two, no and one channel, so the file must keep each list's own length, an
    // empty one included. The second board gets a different ID and card type below to show that
    // these fields survive as well.
    QList<PrevEchoInfo> boards{EchoBoards::board(QStringLiteral("10.0.0.5"), 2, {{1, 2}, {}, {3}}),
                               EchoBoards::board(QStringLiteral("10.0.0.6"), 3, {{4, -1}})};
    boards[1].boardID = 7;
    boards[1].cardType = 4;
    EchoBoards::use(boards);
    Globals::savePrevEchoInfo();
    Globals::prevEchoList.clear();
    QVERIFY(Globals::loadPrevEchoInfo());
    QCOMPARE(Globals::prevEchoList, boards);

    // A truncated file is refused with a log line; the boards in memory stay.
    const QString path = StateFiles::prevEchoPath();
    QFile file(path);
    // ReadWrite keeps the content, whereas WriteOnly alone would empty the file on opening and
    // leave nothing to cut.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 7));
    file.close();
    // The capture has to exist before the load, or the refusal's log line would be missed.
    LogCapture log;
    QVERIFY(!Globals::loadPrevEchoInfo());
    QCOMPARE(Globals::prevEchoList, boards);
    QVERIFY(!log.lines().filter(QStringLiteral("AppPrevEcho")).isEmpty()
            || !log.lines().filter(QStringLiteral("loadPrevEchoInfo")).isEmpty());
}

// Widgets need a QApplication, which QTEST_MAIN creates when the test is linked with Qt Widgets.
QTEST_MAIN(TestBoardDialogs)
#include "tst_boarddialogs.moc"
