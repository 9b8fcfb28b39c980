/*
 * Shows and changes the IP address, mask and gateway of one decoder input or preview board. The
 * constructor opens the search socket and fills the edits from the bound input; setBoardNetInfo()
 * then sets the board type, which either replaces those texts or starts a card search. Answers
 * arrive through recvMsg(), and syncCurCardIP() puts the matching one into the edits without
 * sending or storing it. Each update button passes a single field to sendValue(), which checks it,
 * sends it and writes it to the record that belongs to the board type.
 */
#include "video/cfgipcaddress.h"

#include "link/commandlayer.h"
#include "link/lansearch.h"
#include "model/globals.h"
#include "video/boardsearch.h"
#include "video/previewlog.h"
#include "widgets/yzk_msgbox.h"
#include "widgets/linkrefusal.h"

#include "ui_cfgipcaddress.h"

#include <QMessageBox>
#include <QNetworkDatagram>

cfgipcaddress::cfgipcaddress(QWidget *parent, int channel)
    : cfgipcaddress(parent, BoundInput::current(channel))
{
}

cfgipcaddress::cfgipcaddress(QWidget *parent, const BoundInput &input)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::cfgipcaddress)
    , index(input.channel())
    , decoderInput(input)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->label_boardID->hide();
    ui->spinBox_BoardID->hide();
    search = new LanSearchSocket(this);
    openSearchSocket(true);
    initFromFile();
}

cfgipcaddress::~cfgipcaddress()
{
    delete ui;
}

void cfgipcaddress::openSearchSocket(bool join)
{
    LanSearchSocket::Binding binding;
    binding.joinOnDefault = join;
    search->open(binding, "cfgipcaddress");
    // The unique connection keeps a repeated call from delivering each readyRead twice.
    connect(search, &LanSearchSocket::readyRead, this, &cfgipcaddress::recvMsg, Qt::UniqueConnection);
}

void cfgipcaddress::initFromFile()
{
    const InputInfo input = decoderInput.input();
    qCDebug(lcPreview) << "cfgipcaddress::initFromFile" << input.ipAddress << input.gateway;
    ui->lineEdit_IP->setText(input.ipAddress);
    ui->lineEdit_Sub->setText(input.netMask);
    ui->lineEdit_Gate->setText(input.gateway);
}

// A preview board's values come from the caller, so the search is hidden; a decoder card is
// searched for at once. Other types are only remembered, and sendValue() then sends without
// storing.
void cfgipcaddress::setBoardNetInfo(int type, const QString &ip, const QString &mask, const QString &gateway)
{
    boardType = type;
    if (type == kPreviewBoard) {
        ui->lineEdit_IP->setText(ip);
        ui->lineEdit_Sub->setText(mask);
        ui->lineEdit_Gate->setText(gateway);
        ui->btnSearchIIP->hide();
    } else if (type == kDecoderCard) {
        on_btnSearchIIP_clicked();
    }
}

// Must be set before a preview board's value is sent, as sendValue() updates the record at this
// index.
void cfgipcaddress::setPrevEchoIndex(int boardIndex)
{
    previewBoardIndex = boardIndex;
}

void cfgipcaddress::on_btnSearchIIP_clicked()
{
    LanSearchSocket::Policy policy;
    policy.broadcastMustSucceed = true;
    policy.maxAttempts = kSearchAttempts;
    // A recreated socket is not joined to the group again.
    const qint64 result = search->search(BoardSearch::kCardRequest, policy, "cfgipcaddress::on_btnSearchIIP_clicked");
    searchSent = result != -1;
    qCDebug(lcPreview) << "Search InCard IP Address...........";
    // Lets syncCurCardIP() accept an answer again after an earlier search has filled the edits.
    cardSynced = false;
}

void cfgipcaddress::recvMsg()
{
    qCDebug(lcPreview) << "cfgipcaddress" << "cfgipcaddress::recvMsg";
    // One signal can stand for several datagrams, so everything waiting is taken; an unusable
    // answer skips only itself.
    for (const QNetworkDatagram &datagram : search->takeDatagrams()) {
        const BoardSearch::Reply reply =
            BoardSearch::parseReply(datagram.data(), datagram.senderAddress(), BoardSearch::kCardToken);
        if (reply.address.isEmpty())
            continue;
        qCDebug(lcPreview) << "cfgipcaddress recv data:" << reply.text;
        if (!reply.accepted) {
            qCWarning(lcPreview).noquote() << LOG_WHERE("cfgipcaddress::recvMsg") << "answer naming" << reply.address
                                           << "came from" << datagram.senderAddress().toString() << "and is dropped";
            continue;
        }
        qCDebug(lcPreview) << "cfgipcaddress recv msg search card ip address" << reply.address;
        syncCurCardIP(reply.address, reply.id);
    }
}

void cfgipcaddress::syncCurCardIP(QString ip, int cardId)
{
    if (ip == QLatin1String("0.0.0.0"))
        return;
    qCDebug(lcPreview) << "cur boardID:" << index << "recv boardId:" << cardId;
    // Cards count from 1 and index from 0, so index 2 takes the answer of card 3. After one has
    // changed the edits, further answers are ignored until the next search.
    if (cardId != index + 1 || cardSynced)
        return;
    // An unchanged address returns before cardSynced is set, so a later, different answer can
    // still be taken. It also leaves a gateway typed by the user alone.
    if (ui->lineEdit_IP->text() == ip)
        return;
    ui->lineEdit_IP->setText(ip);
    // Text set from code does not raise editingFinished, so the gateway has to be filled in here.
    ui->lineEdit_Gate->setText(BoardSearch::defaultGateway(ip));
    cardSynced = true;
}

void cfgipcaddress::on_lineEdit_IP_editingFinished()
{
    const QString ip = ui->lineEdit_IP->text();
    if (ip.isEmpty())
        return;
    ui->lineEdit_Gate->setText(BoardSearch::followingGateway(ip, ui->lineEdit_Gate->text()));
}

// Every check comes before the send, so a refused value changes neither the device nor the store.
// The values of Field index both arrays, whose order must therefore follow the enum.
void cfgipcaddress::sendValue(Field field)
{
    static const char *const keys[] = {"targetip", "targetmask", "targetgate"};
    QLineEdit *const edits[] = {ui->lineEdit_IP, ui->lineEdit_Sub, ui->lineEdit_Gate};
    const int f = int(field);
    const QString text = edits[f]->text();
    // An incomplete or out-of-range address never reaches the processor or the store.
    if (!CommandText::isIPv4Address(text)) {
        qCWarning(lcPreview).noquote() << LOG_WHERE("cfgipcaddress::sendValue") << keys[f] << text << "is no IPv4 address";
        const QString text = tr("Please enter a valid address!");
        // A set notifier receives the message in place of the modal box.
        if (notifier)
            notifier(text);
        else
            YZK_MsgBox::ask(tr("Tips"), text, QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    if (!LinkRefusal::allows("cfgipcaddress::sendValue"))
        return;
    // Only decoder cards are tied to the bound input, so a preview board skips this check.
    if (boardType == kDecoderCard && !decoderInput.maySend("cfgipcaddress::sendValue"))
        return;
    Commandlayer::sendSetControlSysIPAddress(255, 255, boardType, index + 1, QLatin1String(keys[f]), text, 5000);
    if (boardType == kDecoderCard) {
        decoderInput.changeInput("cfgipcaddress::sendValue", [&](InputInfo &input) {
            (field == Field::Ip ? input.ipAddress : field == Field::Mask ? input.netMask : input.gateway) = text;
        });
    } else if (boardType == kPreviewBoard) {
        // The whole record is read, changed in one field and written back, which keeps its other
        // values.
        PrevEchoInfo board = Globals::getPrevEchoInfo(previewBoardIndex);
        (field == Field::Ip ? board.ip : field == Field::Mask ? board.mask : board.gateway) = text;
        Globals::setPrevEchoInfo(previewBoardIndex, board);
    }
}

void cfgipcaddress::on_inputSplict_updateIP_clicked()
{
    qCDebug(lcPreview) << "cfgipcaddress::on_inputSplict_updateIP_clicked" << index;
    sendValue(Field::Ip);
}

void cfgipcaddress::on_inputSplict_updateMask_clicked()
{
    sendValue(Field::Mask);
}

void cfgipcaddress::on_inputSplict_updateGateway_clicked()
{
    sendValue(Field::Gateway);
}

// Both must change together: index numbers the card in searches and commands, while decoderInput
// selects the record that is stored.
void cfgipcaddress::on_spinBox_BoardID_valueChanged(int value)
{
    index = value;
    decoderInput = decoderInput.withChannel(value);
}

// Edits that were not sent with an update button are discarded here.
void cfgipcaddress::on_btnExit_clicked()
{
    accept();
}

void cfgipcaddress::slotEditExpandCmd(QString text)
{
    qCDebug(lcPreview) << "test emit" << text;
}
