/*
 * Drives the connection dialog, where the operator finds processors, sets the serial or network
 * link, and sends a new address or baud rate to the processor. A search starts on construction;
 * recvMsg() passes its answers to returnSearchIP(), which lists them and fills the address field
 * until the operator types there. Link settings are read into serialInfo and networkInfo, changed
 * there and handed back to Commandlayer. Typed addresses pass takeAddress(), commands for the
 * processor pass linkReady(), and a change that went through sets isChanged, which brings up a
 * reminder on exit.
 */
#include "users/cfgconnection.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"
#include "users/addressfield.h"
#include "users/usermessage.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtDebug>

#include <iterator>

#include "ui_cfgconnection.h"
#include "users/logcategory.h"

namespace {
// comboBoxBaud's items in order.
constexpr int kControllerBaud[] = {4800, 9600, 19200, 115200};
} // namespace

CFGConnection::CFGConnection(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGConnection)
    , processorSearch("CFGConnection")
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // A list view lets the style sheet reach the item lists.
    ui->cmbSerialBaud->setView(new QListView(ui->cmbSerialBaud));
    ui->cmbSerialPort->setView(new QListView(ui->cmbSerialPort));
    ui->comboBoxBaud->setView(new QListView(ui->comboBoxBaud));
    for (QLineEdit *field : {ui->txtNetworkIP, ui->lineEditIP, ui->lineEditSubnet, ui->lineEditGate})
        field->setInputMask(AddressField::kInputMask);
    ui->lineEditIP->setText(QStringLiteral("192.168.3.100"));
    ui->lineEditSubnet->setText(QStringLiteral("255.255.255.0"));
    ui->lineEditGate->setText(QStringLiteral("192.168.3.1"));
    // textEdited comes from typing but not from setText(), so the defaults above and the addresses
    // filled in by a search do not count as the operator's.
    connect(ui->lineEditIP, &QLineEdit::textEdited, this, [this] { processorIPEdited = true; });
    connect(ui->lineEditGate, &QLineEdit::textEdited, this, [this] { gatewayEdited = true; });
    isChanged = false;

    setSerialInfoInit();
    setNetworkInfoInit();
    setNetCardListInit();

    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::CFGConnection") << "bind socket yes..................1";
    processorSearch.openSocket();
    connect(&processorSearch, &ProcessorSearch::readyRead, this, &CFGConnection::recvMsg);
    connect(&processorSearch, &ProcessorSearch::nothingAnswered, this, [this] {
        // Said where the answers would be; the first answer takes its row.
        if (!foundList.isEmpty())
            return;
        auto *notice = new QLabel(ProcessorSearch::nothingAnsweredText());
        notice->setObjectName(QStringLiteral("searchNotice"));
        notice->setAlignment(Qt::AlignCenter);
        // foundList stays empty, so the first answer still goes to row 0, where setCellWidget()
        // replaces this label and deletes it. The table owns the label from here on.
        ui->tableWidgetIPlist->setRowCount(1);
        ui->tableWidgetIPlist->setCellWidget(0, 0, notice);
    });
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::CFGConnection") << "bind socket yes..................2";
    // Searches last, once the card list is filled, the socket opened and both signals connected,
    // so that no answer or timeout finds the dialog half set up.
    on_btnSearch_clicked();
}

CFGConnection::~CFGConnection()
{
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::~CFGConnection");
    delete ui;
}

void CFGConnection::setSerialInfoInit()
{
    serialInfo = Commandlayer::getSerialInfo();
    LinkDialogs::fillSerialChoices(ui->cmbSerialPort, ui->cmbSerialBaud, serialInfo);
    ui->spSerialInterval->setValue(serialInfo.interval);
    ui->spSerialDelay->setValue(serialInfo.delay);
}

void CFGConnection::setNetworkInfoInit()
{
    networkInfo = Commandlayer::getNetworkInfo();
    // This is the address the link uses. The one to be given to a processor is in lineEditIP and
    // is not touched here.
    ui->txtNetworkIP->setText(networkInfo.ip);
    ui->spNetworkPort->setValue(networkInfo.port);
    ui->spNetworkInterval->setValue(networkInfo.interval);
    ui->spNetworkDelay->setValue(networkInfo.delay);
}

void CFGConnection::setNetCardListInit()
{
    processorSearch.setNetCardListInit(ui->cbxNetCardSelect);
}

void CFGConnection::showEvent(QShowEvent *event)
{
    isChanged = false;
    // Every showing starts from 115200. If the list lacks that text, findText() gives -1, which
    // clears the choice, and on_btnModifyBaud_clicked() then asks for a rate.
    ui->comboBoxBaud->setCurrentIndex(ui->comboBoxBaud->findText(QStringLiteral("115200")));
    QDialog::showEvent(event);
}

void CFGConnection::setFoundTableInit()
{
    QTableWidget *table = ui->tableWidgetIPlist;
    table->clearContents();
    // Dropping the rows also deletes the buttons, or the notice, placed in them.
    table->setRowCount(0);
    table->setColumnCount(1);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
}

void CFGConnection::on_btnSearch_clicked()
{
    // Cleared together with the table, because its size gives the next free row and its entries
    // block duplicates: an address kept from the last search would not be listed again.
    foundList.clear();
    setFoundTableInit();
    int attempts = 0;
    const qint64 result = processorSearch.search(false, kSearchAttempts, true, &attempts);
    // The result is only logged, and only after a retry. Silence on the network is reported by
    // nothingAnswered instead.
    if (attempts > 1)
        qCDebug(lcUsers) << LOG_WHERE("CFGConnection::on_btnSearch_clicked") << "strlen after sleep::" << result;
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::on_btnSearch_clicked") << "Search Machine IP Address...........";
}

void CFGConnection::recvMsg()
{
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::recvMsg");
    // The answers come as a list, so one signal may add several rows, or none.
    const QStringList found =
        processorSearch.takeProcessors("CFGConnection recv data:", "recv msg search machine ip address");
    for (const QString &address : found)
        returnSearchIP(address);
}

void CFGConnection::returnSearchIP(const QString &address)
{
    // The unspecified address names no machine that could be connected to.
    if (address == QLatin1String("0.0.0.0"))
        return;
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::returnSearchIP") << "returnSearchIP...1";
    if (foundList.contains(address))
        return;
    auto *button = new QPushButton(address);
    // The object name carries the address to setTxtNetworkIP(), which has only the sender to go
    // by.
    button->setObjectName(address);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, &CFGConnection::setTxtNetworkIP);
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::returnSearchIP") << "returnSearchIP...2";
    // Taken before the address is appended: the first answer gets row 0, the third row 2.
    const int row = foundList.size();
    ui->tableWidgetIPlist->setRowCount(row + 1);
    ui->tableWidgetIPlist->setCellWidget(row, 0, button);
    foundList << address;

    if (processorIPEdited)
        return;
    // on_lineEditIP_textChanged() runs inside setText(), so the flag has to be up around that one
    // call to tell it that the text is not the operator's.
    fillingFromSearch = true;
    // The first address found stays in the field; a second or third answer writes the same text
    // again.
    ui->lineEditIP->setText(foundList.first());
    fillingFromSearch = false;
}

void CFGConnection::setTxtNetworkIP()
{
    // sender() is null when this is called directly rather than by a button's signal, and then the
    // field keeps its text.
    if (QObject *button = sender())
        ui->txtNetworkIP->setText(button->objectName());
}

void CFGConnection::on_btnExit_clicked()
{
    // A reminder: nothing is left to cancel, so it has its one button.
    if (isChanged)
        showUserMessage(tr("Warning"), tr("Parameters changed successfully, reconnect the machine!!!"));
    // Closes as accepted with or without changes, since each group of settings was already applied
    // by its own button.
    accept();
}

void CFGConnection::on_btnSerialportSetting_clicked()
{
    if (!LinkDialogs::confirm(tr("Warning"),
                              tr("Are you sure you want to modify the serial parameters? After "
                                 "modification, the original parameters will be lost!!!")))
        return;
    // The link is taken down before its parameters change and is set to serial only after the new
    // ones are handed over, so it is not marked as up on a half-changed record. Declining the
    // question above leaves it as it was.
    Commandlayer::setLinkState(LinkDisconnected);
    serialInfo.portName = ui->cmbSerialPort->currentText();
    serialInfo.baudRate = ui->cmbSerialBaud->currentText().toInt();
    serialInfo.interval = ui->spSerialInterval->value();
    serialInfo.delay = ui->spSerialDelay->value();
    Commandlayer::sendSerialInfo(serialInfo);
    isChanged = true;
    Commandlayer::setLinkState(LinkSerialPort);
}

void CFGConnection::on_btnNetworkSetting_clicked()
{
    // Checked before the question is asked, so the operator never confirms an address that is then
    // refused, and a bad one leaves the link connected.
    const QString address = takeAddress(ui->txtNetworkIP->text());
    if (address.isEmpty())
        return;
    if (!LinkDialogs::confirm(tr("Warning"),
                              tr("Are you sure you want to modify the network parameters? After "
                                 "modification, the original parameters will be lost!!!")))
        return;
    // Nothing in this method raises the link again, where the serial one ends with LinkSerialPort;
    // the reminder on exit tells the operator to reconnect.
    Commandlayer::setLinkState(LinkDisconnected);
    networkInfo.ip = address;
    networkInfo.port = ui->spNetworkPort->value();
    networkInfo.interval = ui->spNetworkInterval->value();
    networkInfo.delay = ui->spNetworkDelay->value();
    Commandlayer::sendNetworkInfo(networkInfo);
    isChanged = true;
}

void CFGConnection::on_btnlNetCardSelect_clicked()
{
    if (!LinkDialogs::confirm(tr("Warning"), tr("Are you sure you want to change the network card?")))
        return;
    QString address;
    // chooseCard() writes the address, and the signal goes out only when it accepts the chosen
    // index.
    if (processorSearch.chooseCard(ui->cbxNetCardSelect->currentIndex(), &address))
        emit sigSendNetCard(address);
}

void CFGConnection::on_btnSetNetworkAddress_clicked()
{
    qCDebug(lcUsers) << LOG_WHERE("CFGConnection::on_btnSetNetworkAddress_clicked");
    // The processor's own address must stay first: parameters.first() becomes the link address
    // below.
    QList<NetParmas> parameters{{ui->lineEditIP->text(), QStringLiteral("targetip")},
                                {ui->lineEditSubnet->text(), QStringLiteral("targetmask")},
                                {ui->lineEditGate->text(), QStringLiteral("targetgate")}};
    // Taken by reference, so the canonical text replaces the typed one in the list that is sent.
    // The first bad field ends the method before anything is sent or stored, so the processor
    // never gets only part of the three.
    for (NetParmas &parameter : parameters) {
        parameter.value = takeAddress(parameter.value);
        if (parameter.value.isEmpty())
            return;
    }
    // The demonstration has no processor: only the link address takes the new one.
    const bool demonstration = !LinkReach::chosen() && Globals::appCtrlType && !LinkReach::reachesProcessor();
    // All three conditions must hold. Otherwise the command takes the other branch and needs a
    // ready link.
    if (demonstration) {
        showUserMessage(tr("Warning"), tr("No processor is connected: only the link address was changed."));
    } else {
        if (!linkReady("CFGConnection::on_btnSetNetworkAddress_clicked"))
            return;
        Commandlayer::sendSetControlSysIPAddress(255, 255, 5, 255, parameters, ui->spNetworkPort->value());
        showUserMessage(tr("Warning"), tr("Successfully modified!"));
    }

    // The link moves to the new address only after the command has been issued; changed earlier, a
    // network link would look for the processor where it is not yet.
    networkInfo.ip = parameters.first().value;
    Commandlayer::sendNetworkInfo(networkInfo);
    ui->txtNetworkIP->setText(networkInfo.ip);
    isChanged = true;
}

void CFGConnection::on_lineEditIP_textChanged(const QString &text)
{
    // An answer of the search moves the gateway along only while the operator has not set it.
    if (fillingFromSearch && gatewayEdited)
        return;
    ui->lineEditGate->setText(AddressField::gatewayFromNumbers(text));
    // A newly typed address overwrites a gateway typed before it, so the mark that protected that
    // gateway no longer applies.
    if (!fillingFromSearch)
        gatewayEdited = false;
}

void CFGConnection::on_btnModifyBaud_clicked()
{
    // The index selects the rate, 0 for 4800 up to 3 for 115200, so the table must keep the order
    // of the combo box items. With nothing chosen the index is -1 and is refused before the array
    // is read.
    const int index = ui->comboBoxBaud->currentIndex();
    if (index < 0 || index >= int(std::size(kControllerBaud))) {
        showUserMessage(tr("Warning"), tr("Please check baudrate!"));
        return;
    }
    if (!linkReady("CFGConnection::on_btnModifyBaud_clicked"))
        return;
    Commandlayer::sendSetCtrlBoardBaudrate(0, kControllerBaud[index]);
    showUserMessage(tr("Warning"), tr("Successfully modified!"));
    isChanged = true;
}

// Gives the canonical address, or an empty string after the operator has been told, so callers
// simply return on empty without a message of their own.
QString CFGConnection::takeAddress(const QString &text)
{
    const QString address = AddressField::canonical(text);
    if (address.isEmpty()) {
        qCWarning(lcUsers).noquote() << LOG_WHERE("CFGConnection::takeAddress") << "not an IPv4 address:" << text;
        showUserMessage(tr("Warning"), tr("Please enter a valid IP address!"));
    }
    return address;
}

// When this is false the callers return before their command, their success message and isChanged.
bool CFGConnection::linkReady(const char *caller)
{
    // The processor must take the value: nothing of it stays on this computer.
    return processorTakesValue(caller);
}
