/*
 * Edits the stored preview boards, one at a time, in a dialog. curPE is the working copy of the
 * selected board: the controls change it, and several handlers write it back to the store in
 * Globals, some of them also sending it to the processor. A row of the board combo box is the
 * index of that board in the store, so the box is refilled by initPrevEcho() when the list
 * changes. setPrevEchoMode() rebuilds the cells from curPE, while an input placed in a cell lives
 * only in that cell until it is applied. Search answers go to a table, and a double click there
 * turns a row into a stored board.
 */
#include "video/yzk_prevechoconfig.h"

#include "link/commandlayer.h"
#include "link/lansearch.h"
#include "model/globals.h"
#include "video/boardsearch.h"
#include "video/cfgipcaddress.h"
#include "video/previewlog.h"
#include "video/yzkprevechoitem.h"
#include "widgets/linkrefusal.h"
#include "widgets/yzk_msgbox.h"

#include "ui_yzk_prevechoconfig.h"

#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QStandardItemModel>

YZK_PrevEchoConfig::YZK_PrevEchoConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::YZK_PrevEchoConfig)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->modeParent->setObjectName(QStringLiteral("modeParent"));
    ui->modeParent->setAttribute(Qt::WA_StyledBackground);
    ui->modeParent->setStyleSheet(QStringLiteral("#modeParent{border:1px solid #87CEEB;}"));
    ui->modeParent->setAcceptDrops(true);
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(Qt::WindowMaximized);

    ui->rbtn_FourSerdes->setEnabled(false);
    ui->spinBox_PreBoardID->setEnabled(false);
    ui->cboxIsSwitchMatrix->hide();

    model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({tr("NO."), tr("Boards IP")});
    ui->tableView_PreBoards->setModel(model);
    ui->tableView_PreBoards->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView_PreBoards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView_PreBoards->verticalHeader()->hide();
    ui->tableView_PreBoards->horizontalHeader()->setEnabled(false);
    ui->tableView_PreBoards->horizontalHeader()->setStretchLastSection(true);
    for (QComboBox *combo : {ui->cmbxBoardIP, ui->cmbxShowMode, ui->cmbxSubCh})
        combo->setView(new QListView(combo));

    // Has to be loaded before initPrevEcho(), which selects the row and sets the controls from
    // curPE.
    curPE = Globals::getPrevEchoInfo(0);
    initPrevEcho();
    fillInputList();

    search = new LanSearchSocket(this);
    // Only this first opening asks for a multicast join; the reopening after a failed search
    // passes false.
    openSearchSocket(true);
}

YZK_PrevEchoConfig::~YZK_PrevEchoConfig()
{
    delete ui;
}

void YZK_PrevEchoConfig::openSearchSocket(bool first)
{
    LanSearchSocket::Binding binding;
    const QString card = Globals::getNetCard();
    QHostAddress local;
    // A configured card counts only when it parses as an IPv4 address. An empty, malformed or IPv6
    // entry takes the default binding below.
    if (!card.isEmpty() && local.setAddress(card) && local.protocol() == QAbstractSocket::IPv4Protocol) {
        binding.address = local;
        // Looks for the interface that owns the configured address. When none does, the interface
        // stays invalid and no join on it is requested.
        for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry &entry : nic.addressEntries())
                if (entry.ip() == local)
                    binding.multicastInterface = nic;
        binding.joinOnInterface = first && binding.multicastInterface.isValid();
    } else {
        binding.joinOnDefault = first;
    }
    search->open(binding, "YZK_PrevEchoConfig");
    // The same search object is opened again after a failed search; without the unique connection
    // each signal would then run the slot twice.
    connect(search, &LanSearchSocket::readyRead, this, &YZK_PrevEchoConfig::recvSearchResult, Qt::UniqueConnection);
}

// An empty combo box reports -1, which becomes store index 0 here.
int YZK_PrevEchoConfig::boardIndex() const
{
    return qMax(0, ui->cmbxBoardIP->currentIndex());
}

// Keeps the result a valid index into curPE.streams, also when the combo box has no selection.
int YZK_PrevEchoConfig::subChannel() const
{
    return qBound(0, ui->cmbxSubCh->currentIndex(), PrevEchoInfo::StreamCount - 1);
}

void YZK_PrevEchoConfig::notify(const QString &text)
{
    if (notifier)
        notifier(text);
    else
        YZK_MsgBox::ask(tr("Tips"), text, QMessageBox::Yes, QMessageBox::Yes);
}

// The cells are found as children of the area and not kept in a list of their own. New cells are
// appended to the parent's children, so the result follows the order in which setPrevEchoMode()
// made them, and Apply depends on that order.
QList<YZKPrevEchoItem *> YZK_PrevEchoConfig::cells() const
{
    return ui->modeParent->findChildren<YZKPrevEchoItem *>();
}

void YZK_PrevEchoConfig::showEvent(QShowEvent *event)
{
    FramelessDraggable<QDialog>::showEvent(event);
    ui->tableView_PreBoards->setColumnWidth(0, 40);
    // The cell rectangles are computed from the size of the area, so they are laid out again when
    // the dialog is shown. The rebuild starts from curPE and sub-channel 0.
    setPrevEchoMode(0, 0, curPE.showMode);
}

// Refills the board list from the store and sets the controls from curPE, without loading a board
// itself. Callers set curPE first and, where the cells must follow, call
// on_cmbxBoardIP_currentIndexChanged() afterwards.
void YZK_PrevEchoConfig::initPrevEcho()
{
    // Clearing and filling the box changes its current index. Unblocked, that would run the slot
    // that loads curPE, and the ID compared below would no longer be that of the board the caller
    // chose.
    const QSignalBlocker blocker(ui->cmbxBoardIP);
    ui->cmbxBoardIP->clear();
    maskMap.clear();
    gatewayMap.clear();
    const int count = Globals::getPrevEchoCount();
    qCDebug(lcPreview) << "YZK_PrevEchoConfig::initPrevEcho" << " count:" << count;
    for (int i = 0; i < count; ++i) {
        const PrevEchoInfo board = Globals::getPrevEchoInfo(i);
        ui->cmbxBoardIP->addItem(board.ip);
        // Mask and gateway are remembered by board ID, so a search answer with a known ID can take
        // them over.
        maskMap[board.boardID] = board.mask;
        gatewayMap[board.boardID] = board.gateway;
        // When several boards share the ID, the last of them ends up selected; callers that mean a
        // certain row set the index again.
        if (board.boardID == curPE.boardID)
            ui->cmbxBoardIP->setCurrentIndex(i);
    }
    ui->spinBox_PreBoardID->setValue(curPE.boardID);
    // Setting these controls from code does not run their handlers, which listen to activated and
    // clicked, signals that only the operator's action sends.
    ui->cmbxShowMode->setCurrentIndex(curPE.showMode);
    ui->rbtn_FourSerdes->setChecked(curPE.cardType == 4);
    ui->rbtn_TwoSerdes->setChecked(curPE.cardType != 4);
    ui->cmbxSubCh->setCurrentIndex(0);
}

void YZK_PrevEchoConfig::fillInputList()
{
    ui->listWidget_inputChs->clear();
    auto *none = new QListWidgetItem(tr("Null"));
    // -1 stands for no input, the same value an empty cell carries.
    none->setData(Qt::DecorationRole, -1);
    ui->listWidget_inputChs->addItem(none);
    const int wall = Globals::currSWallIndex;
    for (int i = 0; i < Globals::getInputInfoLenght(wall); ++i) {
        const InputInfo input = Globals::getInputInfo(wall, i);
        // Switched-off inputs are left out, so a row in this list is not an input number; the
        // number travels with the item instead.
        if (!input.state)
            continue;
        auto *item = new QListWidgetItem(input.name);
        item->setData(Qt::DecorationRole, input.index);
        ui->listWidget_inputChs->addItem(item);
    }
    ui->listWidget_inputChs->setFocusPolicy(Qt::NoFocus);
    // The input numbers sit in the decoration role: no room is kept for an icon.
    ui->listWidget_inputChs->setIconSize(QSize(0, 0));
}

void YZK_PrevEchoConfig::on_btnExit_clicked()
{
    close();
}

void YZK_PrevEchoConfig::on_pbtnSearch_clicked()
{
    model->removeRows(0, model->rowCount());
    // Cleared together with the table: keys left over would make addSearchResult() drop boards
    // that answer again.
    foundList.clear();
    LanSearchSocket::Policy policy;
    policy.broadcastMustSucceed = true;
    policy.maxAttempts = kSearchAttempts;
    const qint64 sent = search->search(BoardSearch::kPreviewRequest, policy, "YZK_PrevEchoConfig::on_pbtnSearch_clicked");
    if (sent == -1) {
        // The retries used new sockets; the next search starts from a fresh one as well.
        openSearchSocket(false);
        notify(tr("The search could not be sent: no network is available."));
        return;
    }
    qCDebug(lcPreview) << "Search Machine IP Address...........";
}

void YZK_PrevEchoConfig::recvSearchResult()
{
    for (const QNetworkDatagram &datagram : search->takeDatagrams()) {
        const BoardSearch::Reply reply =
            BoardSearch::parseReply(datagram.data(), datagram.senderAddress(), BoardSearch::kPreviewToken);
        qCDebug(lcPreview) << "recv data:" << reply.text;
        // A reply without an address is skipped silently; one that names an address but is not
        // accepted leaves a warning in the log.
        if (reply.address.isEmpty())
            continue;
        if (!reply.accepted) {
            qCWarning(lcPreview).noquote() << LOG_WHERE("YZK_PrevEchoConfig::recvSearchResult") << "answer naming"
                                           << reply.address << "came from" << datagram.senderAddress().toString()
                                           << "and is dropped";
            continue;
        }
        qCDebug(lcPreview) << "ip address: " << reply.address << "ID: " << reply.id;
        addSearchResult(reply.address, reply.id);
    }
}

void YZK_PrevEchoConfig::addSearchResult(const QString &address, int id)
{
    if (address == QLatin1String("0.0.0.0"))
        return;
    // The address, a hyphen and the ID form both the duplicate key and the text of the row; ID 3
    // makes it end in "-3". The same address with another ID therefore gets a row of its own. The
    // double click takes this text apart again, so both places must keep the same format.
    const QString key = address + QLatin1Char('-') + QString::number(id);
    if (foundList.contains(key)) {
        qCDebug(lcPreview) << "ip address already exist!" << foundList.size();
        return;
    }
    foundList.append(key);
    const int row = model->rowCount();
    model->insertRow(row);
    model->setData(model->index(row, 0), row + 1);
    model->setData(model->index(row, 1), key);
}

// Turns the chosen search row into a stored board and selects it. A board with the same address is
// kept or replaced, an empty first entry is filled, and otherwise the board is appended.
void YZK_PrevEchoConfig::on_tableView_PreBoards_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString text = model->index(index.row(), 1).data().toString();
    if (text.isEmpty() || text.contains(QLatin1String("0.0.0.0")))
        return;
    const QString address = text.section(QLatin1Char('-'), 0, 0);
    const int id = text.section(QLatin1Char('-'), 1, 1).toInt();
    if (!CommandText::isIPv4Address(address)) {
        qCWarning(lcPreview) << LOG_WHERE("YZK_PrevEchoConfig") << "row" << text << "names no IPv4 address";
        return;
    }
    // Only an ID that is in neither map gets the defaults. The maps are filled in pairs, so the
    // lookups below find both values.
    if (!gatewayMap.contains(id) && !maskMap.contains(id)) {
        gatewayMap[id] = BoardSearch::defaultGateway(address);
        maskMap[id] = QStringLiteral("255.255.255.0");
    }
    PrevEchoInfo board;
    board.boardID = id;
    board.ip = address;
    board.mask = maskMap.value(id);
    board.gateway = gatewayMap.value(id);
    board.peFlagA = true;
    board.showMode = 0;
    board.cardType = 2;
    board.peFlagB = false;
    // A new board starts with its sub-channels off and four empty cells in each.
    for (PrevEchoStreamInfo &stream : board.streams) {
        stream.enabled = false;
        stream.channels = QList<int>{-1, -1, -1, -1};
    }

    const int count = Globals::getPrevEchoCount();
    for (int i = 0; i < count; ++i) {
        const PrevEchoInfo stored = Globals::getPrevEchoInfo(i);
        if (stored.ip != address)
            continue;
        // The same address under another ID is replaced by the fresh board, which drops its stored
        // mode and inputs. With the same ID the stored settings stay as they are.
        if (stored.boardID != id)
            Globals::setPrevEchoInfo(i, board);
        Globals::savePrevEchoInfo();
        curPE = Globals::getPrevEchoInfo(i);
        initPrevEcho();
        // initPrevEcho() selects by ID, this line by row. The slot is then called directly because
        // the box sends no signal when the row was already current.
        ui->cmbxBoardIP->setCurrentIndex(i);
        on_cmbxBoardIP_currentIndexChanged(i);
        return;
    }
    const PrevEchoInfo first = Globals::getPrevEchoInfo(0);
    // A first entry without a usable address is a placeholder and is overwritten, so that it does
    // not stay in the list beside the real board.
    if (count == 0 || first.ip == QLatin1String("0.0.0.0") || first.ip.isEmpty()) {
        if (count == 0)
            Globals::addPrevEchoInfo(board);
        else
            Globals::setPrevEchoInfo(0, board);
        curPE = Globals::getPrevEchoInfo(0);
        initPrevEcho();
        on_cmbxBoardIP_currentIndexChanged(0);
    } else {
        Globals::addPrevEchoInfo(board);
        curPE = board;
        initPrevEcho();
        ui->cmbxBoardIP->setCurrentIndex(Globals::getPrevEchoCount() - 1);
    }
}

void YZK_PrevEchoConfig::on_cmbxBoardIP_currentIndexChanged(int index)
{
    // The box reports -1 when it loses its selection; there is no board to load then.
    if (index < 0)
        return;
    // Replaces the working copy, so edits of the previous board that were not written to the store
    // are gone.
    curPE = Globals::getPrevEchoInfo(index);
    qCDebug(lcPreview) << "curPE.boardID:" << curPE.boardID;
    ui->cmbxShowMode->setCurrentIndex(curPE.showMode);
    ui->cmbxSubCh->setCurrentIndex(0);
    ui->spinBox_PreBoardID->setValue(curPE.boardID);
    ui->rbtn_FourSerdes->setChecked(curPE.cardType == 4);
    ui->rbtn_TwoSerdes->setChecked(curPE.cardType != 4);
    setPrevEchoMode(index, 0, curPE.showMode);
}

void YZK_PrevEchoConfig::on_cmbxBoardIP_activated(int) {}

void YZK_PrevEchoConfig::on_spinBox_PreBoardID_valueChanged(int) {}

void YZK_PrevEchoConfig::on_cmbxShowMode_activated(int mode)
{
    // Choosing the current mode again must not clear the inputs, as the code below does.
    if (mode == curPE.showMode)
        return;
    const int cells = BoardSearch::cellCount(mode);
    if (cells == 0)
        return;
    curPE.showMode = mode;
    // The old assignments belong to another split, so the sub-channels are switched off and get
    // one empty entry per cell: a mode with nine cells gives nine times -1. This changes only
    // curPE; the store follows when a handler writes it back.
    for (PrevEchoStreamInfo &stream : curPE.streams) {
        stream.enabled = false;
        stream.channels = QList<int>();
        for (int i = 0; i < cells; ++i)
            stream.channels.append(-1);
    }
    setPrevEchoMode(boardIndex(), subChannel(), mode);
}

// The cells are rebuilt from curPE, so inputs placed in the sub-channel shown before are lost
// unless they were applied.
void YZK_PrevEchoConfig::on_cmbxSubCh_activated(int s)
{
    setPrevEchoMode(boardIndex(), s, curPE.showMode);
}

void YZK_PrevEchoConfig::on_checkBox_subEn_clicked(bool checked)
{
    const int s = subChannel();
    curPE.streams[size_t(s)].enabled = checked;
    // The switch goes into the store at once, together with the other edits in curPE, but nothing
    // is sent; the processor gets the flag with Apply.
    Globals::setPrevEchoInfo(boardIndex(), curPE);
    setPrevEchoMode(boardIndex(), s, curPE.showMode);
}

void YZK_PrevEchoConfig::on_btnResetNull_clicked()
{
    const int s = subChannel();
    PrevEchoStreamInfo &stream = curPE.streams[size_t(s)];
    stream.enabled = false;
    // The list keeps its length, one entry per cell, and only the working copy changes.
    for (int &c : stream.channels)
        c = -1;
    setPrevEchoMode(boardIndex(), s, curPE.showMode);
}

// Replaces the cells by those of the given mode, filled from sub-channel s of curPE. The board
// argument has no effect: callers must have loaded the board into curPE before.
void YZK_PrevEchoConfig::setPrevEchoMode(int board, int s, int mode)
{
    Q_UNUSED(board);
    s = qBound(0, s, PrevEchoInfo::StreamCount - 1);
    if (ui->cmbxSubCh->currentIndex() != s)
        ui->cmbxSubCh->setCurrentIndex(s);
    const PrevEchoStreamInfo stream = curPE.streams[size_t(s)];
    const QList<int> list = stream.channels;
    qCDebug(lcPreview) << "YZK_PrevEchoConfig::setPrevEchoMode" << " " << list;
    // Deleted at once and not with deleteLater(), so that cells() finds only the new ones
    // afterwards.
    qDeleteAll(cells());

    const int wall = Globals::currSWallIndex;
    const int inputs = Globals::getInputInfoLenght(wall);
    const QList<QRect> places = BoardSearch::cellRects(mode, ui->modeParent->size());
    for (int k = 0; k < places.size(); ++k) {
        auto *cell = new YZKPrevEchoItem(ui->modeParent);
        cell->setGeometry(places.at(k));
        const int j = k > inputs ? inputs - 1 : k;
        const int entry = list.value(j, 0);
        qCDebug(lcPreview) << "YZK_PrevEchoConfig::setPrevEchoMode" << " index:" << entry;
        // A negative entry is an empty cell, and without inputs there is nothing to look up.
        if (entry < 0 || inputs <= 0) {
            cell->setName(tr("Null"));
            cell->setChannel(-1);
        } else {
            const InputInfo input = Globals::getInputInfo(wall, entry);
            qCDebug(lcPreview) << " ch: " << input.index;
            cell->setName(input.name);
            // The entry was used as a position in the input list, but the cell keeps input.index,
            // which Apply stores as the next entry. This relies on both numbers being the same.
            cell->setChannel(input.index);
        }
        cell->show();
    }
    // Disabling the area disables the cells in it as well. The check box is set from code, which
    // sends no clicked signal, so its handler does not run again.
    ui->modeParent->setEnabled(stream.enabled);
    ui->btnResetNull->setEnabled(stream.enabled);
    ui->checkBox_subEn->setChecked(stream.enabled);
}

void YZK_PrevEchoConfig::on_btnApplySubCh_clicked()
{
    // When the link refuses, the handler ends before curPE or the store is touched.
    if (!LinkRefusal::allows("YZK_PrevEchoConfig::on_btnApplySubCh_clicked"))
        return;
    QList<int> list;
    // The position in this list is the cell number, and its length is the number of cells shown.
    for (YZKPrevEchoItem *cell : cells())
        list.append(cell->channel());
    qCDebug(lcPreview) << "YZK_PrevEchoConfig::on_btnApplySubCh_clicked" << " " << list;
    const int s = subChannel();
    curPE.streams[size_t(s)].channels = list;
    Globals::setPrevEchoInfo(boardIndex(), curPE);
    Commandlayer::sendPreviewInChannels(boardIndex(), curPE.boardID, s, curPE.streams[size_t(s)].enabled ? 1 : 0,
                                        list);
}

void YZK_PrevEchoConfig::on_pbtnCfgPreParam_clicked()
{
    if (!LinkRefusal::allows("YZK_PrevEchoConfig::on_pbtnCfgPreParam_clicked"))
        return;
    Globals::setPrevEchoInfo(boardIndex(), curPE);
    const int kind = BoardSearch::previewKind(curPE.cardType, curPE.showMode);
    Commandlayer::sendPreviewConfig(boardIndex(), kind, curPE.boardID, curPE.showMode, curPE.cardType, curPE.ip);
    Globals::savePrevEchoInfo();
}

void YZK_PrevEchoConfig::on_pbtnCfgPreviewIP_clicked()
{
    const int board = boardIndex();
    qCDebug(lcPreview) << "YZK_PrevEchoConfig::on_pbtnCfgPreviewIP_clicked" << curPE.boardID;
    // The working copy is stored before the dialog opens, because it is read back from the store
    // afterwards; edits not yet stored would be lost there.
    Globals::setPrevEchoInfo(board, curPE);
    qCDebug(lcPreview) << "ui->cmbxBoardIP->currentIndex()" << board << curPE.ip << curPE.mask << curPE.gateway;
    // The second argument is one less than the board ID, 2 for board 3. The dialog has no parent,
    // so it is deleted below, and a runner must neither delete it nor return before it is
    // answered.
    auto *dialog = new cfgipcaddress(nullptr, curPE.boardID - 1);
    dialog->setBoardNetInfo(cfgipcaddress::kPreviewBoard, curPE.ip, curPE.mask, curPE.gateway);
    dialog->setPrevEchoIndex(board);
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    if (addressDialogRunner)
        addressDialogRunner(dialog);
    else
        dialog->exec();
    delete dialog;
    // The edited board stays selected with what the address dialog stored.
    curPE = Globals::getPrevEchoInfo(board);
    initPrevEcho();
    ui->cmbxBoardIP->setCurrentIndex(board);
    on_cmbxBoardIP_currentIndexChanged(board);
}

void YZK_PrevEchoConfig::on_btnCleanBoards_clicked()
{
    Globals::initPrevEchoInfo();
    Globals::savePrevEchoInfo();
    initPrevEcho();
}

void YZK_PrevEchoConfig::on_rbtn_TwoSerdes_clicked(bool checked)
{
    // Changes only the working copy; the store and the processor get the card type when the
    // settings are written and sent.
    if (checked)
        curPE.cardType = 2;
}

void YZK_PrevEchoConfig::on_rbtn_FourSerdes_clicked(bool checked)
{
    if (checked)
        curPE.cardType = 4;
}

void YZK_PrevEchoConfig::on_cboxIsSwitchMatrix_clicked(bool checked)
{
    curPE.peFlagB = checked;
}
