// Shows the preview board dialog and the card address dialog, each fed by loopback search
// responders that answer as boards and cards on 127.0.0.1, and saves a picture of each:
//
//   shootboards OUTDIR en|zh
//
// writes OUTDIR/prevecho-LANG.png (three boards found, the stored board's 2 x 2 cells),
// prevecho-3x3-LANG.png (3 x 3 cells after a drop), prevecho-off-LANG.png (1 x 2 cells of a
// sub-channel that is off), ipcaddress-card-LANG.png (a decoder
// card whose answer filled the address) and ipcaddress-board-LANG.png (a preview board's stored
// address). Every search goes to loopback (any other destination is blocked); nothing reaches a
// processor.
#include "model/globals.h"
#include "tests/support/searchpeers.h"
#include "tools/shootcommon/shootsession.h"
#include "video/cfgipcaddress.h"
#include "video/yzk_prevechoconfig.h"
#include "video/yzkprevechoitem.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <cstdio>

namespace {

constexpr int kCardChannel = 4; // its decoder card answers as card 5

// Wall 0 with eight named inputs (one of them off) and one stored board, 2 x 2, whose first
// sub-channel shows three inputs.
void sampleInputsAndBoard()
{
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    const QStringList names{QStringLiteral("HDMI1"), QStringLiteral("HDMI2"), QStringLiteral("DVI1"),
                            QStringLiteral("Cam_1"), QString::fromUtf8("大厅摄像机"), QStringLiteral("VGA1"),
                            QStringLiteral("SDI1"), QStringLiteral("DP1")};
    for (int i = 0; i < Globals::getInputInfoLenght(0) && i < names.size(); ++i) {
        InputInfo in = Globals::getInputInfo(0, i);
        in.index = i;
        in.name = names.at(i);
        in.state = i != 6;
        if (i == kCardChannel) {
            in.ipAddress = QStringLiteral("127.0.0.2"); // replaced by the answer
            in.netMask = QStringLiteral("255.0.0.0");
            in.gateway = QStringLiteral("127.0.0.254");
        }
        Globals::setInputInfoItem(0, i, in);
    }
    Globals::initPrevEchoInfo();
    PrevEchoInfo board = Globals::getPrevEchoInfo(0);
    board.boardID = 3;
    board.ip = QStringLiteral("127.0.0.1");
    board.mask = QStringLiteral("255.0.0.0");
    board.gateway = QStringLiteral("127.0.0.1");
    board.showMode = 0;
    board.cardType = 2;
    board.streams[0].enabled = true;
    board.streams[0].channels = QList<int>{0, -1, 3, 4};
    Globals::setPrevEchoInfo(0, board);
}

QByteArray answer(int id, const char *token)
{
    return QByteArray("127000000001;") + QByteArray::number(id) + ';' + token;
}

// Waits for the request at the responder, then answers it with each reply.
bool answerSearch(SearchResponder &responder, const QList<QByteArray> &replies)
{
    if (!QTest::qWaitFor([&] { return !responder.received.isEmpty(); }, 5000)) {
        std::fprintf(stderr, "no search request arrived\n");
        return false;
    }
    for (const QByteArray &reply : replies) {
        if (!responder.answer(reply))
            return false;
    }
    return true;
}

// As the operator's choice in the combo boxes does.
void chooseMode(YZK_PrevEchoConfig &boards, int mode)
{
    boards.findChild<QComboBox *>(QStringLiteral("cmbxShowMode"))->setCurrentIndex(mode);
    boards.on_cmbxShowMode_activated(mode);
}

void chooseSubChannel(YZK_PrevEchoConfig &boards, int subChannel)
{
    boards.findChild<QComboBox *>(QStringLiteral("cmbxSubCh"))->setCurrentIndex(subChannel);
    boards.on_cmbxSubCh_activated(subChannel);
}

} // namespace

int main(int argc, char **argv)
{
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        sampleInputsAndBoard();
        LoopbackSearchRig rig;
        bool ok = true;

        {
            YZK_PrevEchoConfig boards;
            boards.notifier = [](const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
            boards.on_pbtnSearch_clicked();
            ok &= answerSearch(rig.broadcast, {answer(1, "YZKPREVIEW"), answer(3, "YZKPREVIEW"), answer(5, "YZKPREVIEW")});
            ok &= QTest::qWaitFor([&] { return boards.searchModel()->rowCount() == 3; }, 5000);
            ok &= shoot.save(&boards, QStringLiteral("prevecho"));

            // Showing the dialog selects the first sub-channel: the changes come after it.
            boards.show();
            ok &= QTest::qWaitForWindowExposed(&boards);
            // 3 x 3 on the second sub-channel, enabled, a camera dropped on its middle cell.
            chooseMode(boards, 1);
            chooseSubChannel(boards, 1);
            boards.on_checkBox_subEn_clicked(true);
            const QList<YZKPrevEchoItem *> cells = boards.cells();
            if (cells.size() == 9)
                cells.at(4)->takeDropText(QString::fromUtf8("大厅摄像机_4"));
            ok &= shoot.save(&boards, QStringLiteral("prevecho-3x3"));

            // 1 x 2 on the fourth sub-channel, which is off.
            boards.show();
            ok &= QTest::qWaitForWindowExposed(&boards);
            chooseMode(boards, 3);
            chooseSubChannel(boards, 3);
            ok &= shoot.save(&boards, QStringLiteral("prevecho-off"));
        }
        rig.broadcast.received.clear();
        {
            cfgipcaddress card(nullptr, kCardChannel);
            card.setBoardNetInfo(cfgipcaddress::kDecoderCard, QString(), QString(), QString());
            ok &= answerSearch(rig.broadcast, {answer(kCardChannel + 1, "YZKVDECS;")});
            ok &= QTest::qWaitFor([&] { return card.isCardSynced(); }, 5000);
            ok &= shoot.save(&card, QStringLiteral("ipcaddress-card"));
        }
        {
            const PrevEchoInfo stored = Globals::getPrevEchoInfo(0);
            cfgipcaddress board(nullptr, stored.boardID - 1);
            board.setBoardNetInfo(cfgipcaddress::kPreviewBoard, stored.ip, stored.mask, stored.gateway);
            board.setPrevEchoIndex(0);
            ok &= shoot.save(&board, QStringLiteral("ipcaddress-board"));
        }
        if (!rig.guard.violations.isEmpty())
            ok = false;
        return ok;
    });
}
