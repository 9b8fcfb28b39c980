/*
 * Lets the operator choose the network or serial link and write the processor's own network
 * values. The constructor copies the current settings into two records; the Back slots update one
 * from the form, hand it to Commandlayer, emit a signal and close. Search answers go from recvMsg
 * to returnSearchIP, which fills the list that a click picks from. A link state reply of the
 * serial kind reveals the network group, and the three Set slots share sendProcessorValue.
 */
#include "users/qlinksetting.h"

#include "link/commandlayer.h"
#include "link/replytext.h"
#include "model/globals.h"
#include "users/addressfield.h"
#include "users/usermessage.h"

#include <QListWidgetItem>
#include <QtDebug>

#include "ui_qlinksetting.h"
#include "users/logcategory.h"

QLinkSetting::QLinkSetting(QWidget *parent)
    : LinkSettingDialog(parent)
    , ui(new Ui::QLinkSetting)
    , processorSearch("QLinkSetting")
{
    // setupUi also connects the on_..._clicked style slots by name, so renaming a slot or its form
    // object breaks the connection without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    serialInfo = Commandlayer::getSerialInfo();
    networkInfo = Commandlayer::getNetworkInfo();

    setStyleSheet(Globals::getStyleSheet());
    ui->gbxNetworkSetting->hide();
    ui->lisvRecvIPaddress->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab 1 is the serial page; the network page also opens when there is no link yet.
    ui->tabLinkset->setCurrentIndex(Commandlayer::getLinkState() == LinkSerialPort ? 1 : 0);

    LinkDialogs::fillSerialChoices(ui->cmbSerialPort, ui->cmbSerialBaud, serialInfo);

    for (QLineEdit *field : {ui->lineCurIPAddress, ui->lineIPaddress, ui->lineSubnet, ui->lineGateway})
        field->setInputMask(AddressField::kInputMask);
    ui->lineCurIPAddress->setText(networkInfo.ip);
    ui->lineIPaddress->setText(networkInfo.ip);
    ui->lineSubnet->setText(QStringLiteral("255.255.255.0"));
    if (!networkInfo.ip.isEmpty()) {
        const QString gateway = AddressField::gatewayFromText(networkInfo.ip);
        if (!gateway.isEmpty())
            ui->lineGateway->setText(gateway);
    }
    // textEdited fires for typing but not for setText, so an address filled in by returnSearchIP
    // does not count as the operator's choice.
    connect(ui->lineCurIPAddress, &QLineEdit::textEdited, this, [this] { curAddressChosen = true; });

    processorSearch.setNetCardListInit(ui->cbxNetCardList);
    processorSearch.openSocket();
    connect(&processorSearch, &ProcessorSearch::readyRead, this, &QLinkSetting::recvMsg);
    connect(&processorSearch, &ProcessorSearch::nothingAnswered, this, [this] {
        // Said in the list itself, where the answers would be; not one to choose.
        auto *notice = new QListWidgetItem(ProcessorSearch::nothingAnsweredText(), ui->lisvRecvIPaddress);
        // The missing flags are also the mark by which returnSearchIP and the click slot tell the
        // notice from an address.
        notice->setFlags(Qt::NoItemFlags);
        notice->setSizeHint(QSize(60, 26));
    });
}

QLinkSetting::~QLinkSetting()
{
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::~QLinkSetting") << "exit QLinkSetting";
    delete ui;
}

void QLinkSetting::on_btnSearchIP_clicked()
{
    // Removes old answers and any notice, but curAddressChosen is kept: an address chosen earlier
    // survives a new search.
    ui->lisvRecvIPaddress->clear();
    processorSearch.search(true, kSearchAttempts, false);
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::on_btnSearchIP_clicked") << "Search Machine IP Address...........";
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::on_btnSearchIP_clicked") << "port:" << processorSearch.localPort();
}

void QLinkSetting::recvMsg()
{
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::recvMsg");
    const QStringList found = processorSearch.takeProcessors(
        "login CFGConnection recv data:", "login recv msg search machine ip address");
    for (const QString &address : found)
        returnSearchIP(address);
}

void QLinkSetting::returnSearchIP(const QString &address)
{
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::returnSearchIP");
    // A late answer takes the place of the notice that none came.
    for (int i = ui->lisvRecvIPaddress->count() - 1; i >= 0; --i) {
        // Runs from the last row down because removing a row shifts those after it. takeItem gives
        // up the list's ownership, so the item is deleted here.
        if (ui->lisvRecvIPaddress->item(i)->flags() == Qt::NoItemFlags)
            delete ui->lisvRecvIPaddress->takeItem(i);
    }
    const int count = ui->lisvRecvIPaddress->count();
    int i = 0;
    // i reaches count only when the address is not listed yet. With two rows and a match in the
    // second, it stops at 1 and the repeated answer adds nothing.
    while (i < count && ui->lisvRecvIPaddress->item(i)->text() != address)
        ++i;
    qCDebug(lcUsers) << LOG_WHERE("QLinkSetting::returnSearchIP") << "i:" << i << "listcount:" << count;
    if (i < count)
        return;
    // The list passed as parent inserts the item and owns it, so no addItem call follows.
    auto *item = new QListWidgetItem(address, ui->lisvRecvIPaddress);
    item->setSizeHint(QSize(60, 26));
    // Until the operator chooses, each new address replaces the last: after answers from two
    // processors the field shows the second.
    if (!curAddressChosen)
        ui->lineCurIPAddress->setText(address);
}

void QLinkSetting::on_lisvRecvIPaddress_itemClicked(QListWidgetItem *item)
{
    // The notice row holds a sentence, which must not get into the address field.
    if (!item || item->flags() == Qt::NoItemFlags)
        return;
    ui->lineCurIPAddress->setText(item->text());
    // Set by hand, since the setText above does not emit textEdited.
    curAddressChosen = true;
}

void QLinkSetting::on_btnBackNetwork_clicked()
{
    const QString text = ui->lineCurIPAddress->text();
    if (!text.isEmpty()) {
        const QString address = AddressField::canonical(text);
        // A refusal keeps the dialog open and leaves networkInfo unchanged, as the address is
        // assigned only after this check.
        if (address.isEmpty()) {
            qCWarning(lcUsers).noquote() << LOG_WHERE("QLinkSetting::on_btnBackNetwork_clicked") << "not an IPv4 address:"
                                 << text;
            showUserMessage(tr("Warning"), tr("Please enter a valid IP address!"));
            return;
        }
        networkInfo.ip = address;
        Commandlayer::sendNetworkInfo(networkInfo);
    }
    // Comes after the send because Qlogin's slot reads the address back from Commandlayer.
    emit sgn_LinkSettingNetwork();
    close();
}

// Both serial buttons build the record here. Interval and delay are fixed, replacing what the
// constructor read, and a baud text that is no number gives 0.
void QLinkSetting::setSerialFromForm()
{
    serialInfo.portName = ui->cmbSerialPort->currentText();
    serialInfo.baudRate = ui->cmbSerialBaud->currentText().toInt();
    serialInfo.interval = 1;
    serialInfo.delay = 300;
}

void QLinkSetting::on_btnSerialConn_clicked()
{
    setSerialFromForm();
    Commandlayer::sendSerialInfo(serialInfo);
    // The dialog stays open, so a linkstate reply can still arrive and reveal the network group.
    // on_btnBackSerial_clicked sends the same record but sets no link state.
    Commandlayer::setLinkState(LinkSerialPort);
}

void QLinkSetting::recvFromAppServiceData(const QString &text)
{
    // One text may carry several frames; all are logged, but only linkstate frames whose fields
    // make a valid record have an effect.
    for (const ReplyText::Frame &frame : ReplyText::splitFrames(text)) {
        qCDebug(lcUsers).noquote() << LOG_WHERE("QLinkSetting::recvFromAppServiceData") << frame.text;
        if (frame.key != QLatin1String("linkstate"))
            continue;
        if (const std::optional<Reply::LinkStateRecord> state = Reply::linkState(frame.fields))
            setLinkState(*state);
    }
}

// Only ever shows the group: a later state of another kind does not hide it again.
void QLinkSetting::setLinkState(const Reply::LinkStateRecord &state)
{
    if (state.kind == Reply::LinkKind::SerialPort)
        ui->gbxNetworkSetting->show();
}

void QLinkSetting::on_btnBackSerial_clicked()
{
    setSerialFromForm();
    Commandlayer::sendSerialInfo(serialInfo);
    emit sgn_LinkSettingSerial();
    close();
}

// Checks the text first, then the link, and sends only when both pass, so a malformed address is
// reported even without a link.
bool QLinkSetting::sendProcessorValue(const QString &fieldText, const char *name, int port,
                                      const char *caller)
{
    qCDebug(lcUsers) << LOG_WHERE(caller);
    const QString value = AddressField::canonical(fieldText);
    if (value.isEmpty()) {
        qCWarning(lcUsers).noquote() << caller << "-> not an IPv4 address:" << fieldText;
        showUserMessage(tr("Warning"), tr("Please enter a valid IP address!"));
        return false;
    }
    // The operator has already been told the reason, so no second message is shown here.
    if (!processorTakesValue(caller))
        return false;
    Commandlayer::sendSetControlSysIPAddress(255, 255, 5, 255, QLatin1String(name), value, port);
    showUserMessage(tr("Warning"), tr("Successfully modified!"));
    return true;
}

void QLinkSetting::on_btnSetIPAddress_clicked()
{
    // Brings the gateway field in line with the address, but only the address is sent; the gateway
    // goes out with its own button.
    on_lineIPaddress_editingFinished();
    sendProcessorValue(ui->lineIPaddress->text(), "targetip", networkInfo.port,
                       "QLinkSetting::on_btnSetIPAddress_clicked");
}

void QLinkSetting::on_btnSetSubnet_clicked()
{
    sendProcessorValue(ui->lineSubnet->text(), "targetmask", 5000,
                       "QLinkSetting::on_btnSetSubnet_clicked");
}

void QLinkSetting::on_btnSetGateway_clicked()
{
    sendProcessorValue(ui->lineGateway->text(), "targetgate", 5000,
                       "QLinkSetting::on_btnSetGateway_clicked");
}

void QLinkSetting::on_lineIPaddress_editingFinished()
{
    const QString text = ui->lineIPaddress->text();
    if (text.isEmpty())
        return;
    const QString gateway = AddressField::gatewayFromText(text);
    // Replaces a gateway typed by hand too, whenever one can be derived from the address.
    if (!gateway.isEmpty())
        ui->lineGateway->setText(gateway);
}

void QLinkSetting::on_btnxNetCardSet_clicked()
{
    if (!LinkDialogs::confirm(tr("Warning"), tr("Are you sure you want to change the network card?")))
        return;
    QString address;
    // An empty combo box gives index -1, which chooseCard refuses, so no signal goes out without a
    // stored card.
    if (processorSearch.chooseCard(ui->cbxNetCardList->currentIndex(), &address))
        emit sigSendNetCard(address);
}

void QLinkSetting::on_btnExit_clicked()
{
    close();
}
