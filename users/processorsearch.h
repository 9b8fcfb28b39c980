#pragma once

#include "link/lansearch.h"
#include "link/netcards.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QComboBox;
struct SerialInfo;

// What the two connection dialogs share: the network card list behind their card combo box,
// their search socket and the processor search on it. Each dialog owns one.
class ProcessorSearch : public QObject
{
    Q_OBJECT
public:
    // owner names the dialog in log lines, as "CFGConnection".
    explicit ProcessorSearch(const char *owner, QObject *parent = nullptr);

    // Builds the card list from the computer's interfaces and fills the combo box with it, the
    // stored card current.
    void setNetCardListInit(QComboBox *combo);
    const QList<NetCardInfo> &cards() const { return cardList; }
    QNetworkInterface cardInterface(const QString &name, const QString &address) const;

    // The search socket as a dialog opens it: on the stored card's interface when a card is
    // stored and listed, and on the default interface.
    void openSocket();
    // After a card choice: on the interface of list entry `index` only.
    void rebindOnCard(int index);
    bool isOpen() const { return socket.isOpen(); }
    quint16 localPort() const { return socket.localPort(); }

    // How long a search waits for a first answer before `nothingAnswered`.
    static int answerWaitMs;
    // What a dialog says when no processor answered its search.
    static QString nothingAnsweredText();

    // One processor search; see LanSearchSocket::search. retryJoinsDefault: the re-created
    // socket joins the group on the default interface. `nothingAnswered` follows when no
    // processor's answer is taken within answerWaitMs.
    qint64 search(bool broadcastMustSucceed, int maxAttempts, bool retryJoinsDefault,
                  int *attempts = nullptr);

    // The processors that answered since the last call, in order of arrival; every accepted
    // answer is logged with recvLog (its text) and addressLog (its address). An answer whose
    // sender is not the address it names is dropped with a log line.
    QStringList takeProcessors(const char *recvLog, const char *addressLog);

    // A confirmed card choice of combo box item `index`: stores the card and re-binds the
    // search socket on it, and gives its address. False, and nothing changed, when the list
    // has no such entry.
    bool chooseCard(int index, QString *address);

Q_SIGNALS:
    void readyRead();
    void nothingAnswered();

private:
    QString caller(const char *method) const;
    static QHostAddress storedCardAddress();

    const char *owner;
    QList<NetCardInfo> cardList;
    LanSearchSocket socket;
    QTimer answerWait;
};

namespace LinkDialogs {

// The serial port and baud rate combo boxes of the link dialogs: the system's ports and the
// short baud list, the stored port and rate selected when listed, else the first item.
void fillSerialChoices(QComboBox *ports, QComboBox *bauds, const SerialInfo &info);

// The program's question box under the title: true only when its confirm button ended it.
bool confirm(const QString &title, const QString &text);

} // namespace LinkDialogs
