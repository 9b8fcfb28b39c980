/*
 * Runs a dialog's processor search on the LAN and keeps the network card list behind its combo
 * box. A search goes out through one socket; the socket's readyRead is passed on, and the dialog
 * then collects the accepted addresses with takeProcessors. A single-shot timer restarted by each
 * search reports silence, and an accepted answer stops it. openSocket and chooseCard look cards up
 * in the list, so setNetCardListInit has to run before they can use one. The functions at the end
 * serve the dialogs' serial combo boxes and questions.
 */
#include "users/processorsearch.h"

#include "link/serialportlist.h"
#include "model/boardinfo.h"
#include "model/constants.h"
#include "model/globals.h"
#include "users/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include <QComboBox>
#include <QMessageBox>
#include <QtDebug>

ProcessorSearch::ProcessorSearch(const char *owner, QObject *parent)
    : QObject(parent)
    , owner(owner)
{
    connect(&socket, &LanSearchSocket::readyRead, this, &ProcessorSearch::readyRead);
    answerWait.setSingleShot(true);
    connect(&answerWait, &QTimer::timeout, this, &ProcessorSearch::nothingAnswered);
}

int ProcessorSearch::answerWaitMs = 3000;

QString ProcessorSearch::nothingAnsweredText()
{
    return tr("No processor answered the search.");
}

QString ProcessorSearch::caller(const char *method) const
{
    return QStringLiteral("%1::%2").arg(QLatin1String(owner), QLatin1String(method));
}

QHostAddress ProcessorSearch::storedCardAddress()
{
    QHostAddress address;
    // setAddress fails on text that is no address, such as an empty stored card; the any-address
    // then leaves the choice of interface to the system.
    if (!address.setAddress(Globals::getNetCard()))
        return QHostAddress(QHostAddress::AnyIPv4);
    return address;
}

void ProcessorSearch::setNetCardListInit(QComboBox *combo)
{
    const NetCardList list = NetCards::build(NetCards::interfaces(), Globals::getNetCard(),
                                             caller("setNetCardListInit").toLatin1().constData());
    // Combo rows are later used as indexes into cardList, so the labels must come from this same
    // build and keep its order.
    cardList = list.cards;
    combo->clear();
    combo->addItems(list.labels);
    combo->setCurrentIndex(list.current);
}

QNetworkInterface ProcessorSearch::cardInterface(const QString &name, const QString &address) const
{
    qCDebug(lcUsers).noquote() << LOG_WHERE(caller("getNCardInterface")) << name << address;
    return NetCards::interfaceOf(cardList, name, address);
}

void ProcessorSearch::openSocket()
{
    LanSearchSocket::Binding binding;
    // Without a stored card or a list, no interface is named and only the default join is asked
    // for.
    if (!Globals::getNetCard().isEmpty() && !cardList.isEmpty()) {
        binding.multicastInterface = cardInterface(Globals::getNICNameStr(), Globals::getNetCard());
        binding.joinOnInterface = true;
    }
    binding.joinOnDefault = true;
    socket.open(binding, caller("openSocket").toLatin1().constData());
}

void ProcessorSearch::rebindOnCard(int index)
{
    // A closed socket stays closed: the next search opens it through openSocket, which reads the
    // card stored by then. The index can be -1, the current index of an empty combo box.
    if (!socket.isOpen() || index < 0 || index >= cardList.size())
        return;
    LanSearchSocket::Binding binding;
    binding.multicastInterface = cardList.at(index).netInterface;
    binding.joinOnInterface = true;
    socket.open(binding, caller("rebindOnCard").toLatin1().constData());
}

qint64 ProcessorSearch::search(bool broadcastMustSucceed, int maxAttempts, bool retryJoinsDefault,
                               int *attempts)
{
    if (!socket.isOpen())
        openSocket();
    LanSearchSocket::Policy policy;
    policy.broadcastMustSucceed = broadcastMustSucceed;
    policy.maxAttempts = maxAttempts;
    // Read anew for each search, so a retry binds to the card stored now, not the one from when
    // the dialog opened.
    policy.retryBinding.address = storedCardAddress();
    policy.retryBinding.joinOnDefault = retryJoinsDefault;
    // Starting a running timer restarts it, so a repeated search gets its full wait. It runs
    // whatever the send returns, so a failed send also ends in nothingAnswered unless an answer is
    // taken.
    answerWait.start(answerWaitMs);
    return socket.search(LanSearch::kProcessorRequest, policy,
                         caller("search").toLatin1().constData(), attempts);
}

QStringList ProcessorSearch::takeProcessors(const char *recvLog, const char *addressLog)
{
    QStringList found;
    const QString where = caller("recvMsg");
    for (const QNetworkDatagram &datagram : socket.takeDatagrams()) {
        const LanSearch::ProcessorReply reply =
            LanSearch::processorReply(datagram.data(), datagram.senderAddress());
        if (reply.address.isEmpty())
            continue; // not a processor's answer, such as our own request
        if (!reply.accepted) {
            qCWarning(lcUsers).noquote() << where << "-> answer dropped: sent by"
                                 << datagram.senderAddress().toString() << "but names"
                                 << reply.address;
            continue;
        }
        qCDebug(lcUsers).noquote() << LOG_WHERE(where) << recvLog << reply.text;
        qCDebug(lcUsers).noquote() << LOG_WHERE(where) << addressLog << reply.address;
        found << reply.address;
    }
    // Dropped answers do not count: a search that brings only those still ends in nothingAnswered.
    if (!found.isEmpty())
        answerWait.stop();
    return found;
}

bool ProcessorSearch::chooseCard(int index, QString *address)
{
    if (index < 0 || index >= cardList.size()) {
        qCDebug(lcUsers).noquote() << caller("chooseCard") << "-> no network card to choose";
        return false;
    }
    // The entry's own address: an interface name may itself hold brackets, so the item text
    // is not cut apart for it.
    const NetCardInfo &card = cardList.at(index);
    qCDebug(lcUsers).noquote() << LOG_WHERE(caller("chooseCard")) << card.ip;
    // Address and name are stored together because openSocket needs both to find the interface
    // again.
    Globals::setNetCard(card.ip);
    Globals::setNICNameStr(card.name);
    rebindOnCard(index);
    *address = card.ip;
    return true;
}

namespace LinkDialogs {

void fillSerialChoices(QComboBox *ports, QComboBox *bauds, const SerialInfo &info)
{
    ports->clear();
    ports->addItems(SerialPortList::names());
    bauds->clear();
    bauds->addItems(Constants::baudRateList());
    // findText gives -1 for an unlisted text, which would leave the box without a selection; qMax
    // turns it into row 0.
    ports->setCurrentIndex(qMax(0, ports->findText(info.portName)));
    bauds->setCurrentIndex(qMax(0, bauds->findText(QString::number(info.baudRate))));
}

bool confirm(const QString &title, const QString &text)
{
    YZK_MsgBox box;
    box.setMsgBoxInfo(title, text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    return box.exec() == QDialog::Accepted;
}

} // namespace LinkDialogs
