#pragma once

#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QString>

#include <functional>

class LanSearchSocket;
class QLineEdit;

namespace Ui {
class cfgipcaddress;
}

// The network address of a board that streams over the LAN: the decoder card of an IP-stream
// input (board type 3) or a preview/echo board (type 6). Each value goes to the processor on
// its own and is stored in the input's or the board's record. For a decoder card the dialog
// looks for the card with the "SEARCHYZKVDEC;" search and takes the address it reports.
class cfgipcaddress : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kDecoderCard = 3;
    static constexpr int kPreviewBoard = 6;
    // Sends of a search request in all when sends fail (each retry on a new socket).
    static constexpr int kSearchAttempts = 3;

    // index: the input channel of a decoder card on the current wall, or the board ID minus 1 of
    // a preview board.
    cfgipcaddress(QWidget *parent, int index);
    // The decoder card of `input`: its values are stored in that input's record and sent while
    // its wall is the current one (the card is named by the input's place there).
    cfgipcaddress(QWidget *parent, const BoundInput &input);
    ~cfgipcaddress() override;

    // Type 6 fills in the board's address and hides the search; type 3 starts the card search.
    void setBoardNetInfo(int type, const QString &ip, const QString &mask, const QString &gateway);
    void setPrevEchoIndex(int index);

    // Tells the operator a value was refused (a message box when empty).
    std::function<void(const QString &)> notifier;

    int inputChannel() const { return index; }
    int boardNetType() const { return boardType; }
    bool isCardSynced() const { return cardSynced; }
    // Whether the last search's request went out.
    bool lastSearchSent() const { return searchSent; }

public slots:
    void initFromFile();
    void on_btnSearchIIP_clicked();
    void recvMsg();
    void syncCurCardIP(QString ip, int cardId);
    void on_lineEdit_IP_editingFinished();
    void on_inputSplict_updateIP_clicked();
    void on_inputSplict_updateMask_clicked();
    void on_inputSplict_updateGateway_clicked();
    void on_spinBox_BoardID_valueChanged(int value);
    void on_btnExit_clicked();
    void slotEditExpandCmd(QString text);

private:
    enum class Field { Ip, Mask, Gateway };
    void sendValue(Field field);
    void openSearchSocket(bool join);

    Ui::cfgipcaddress *ui;
    int index;
    BoundInput decoderInput;
    int boardType = -1;
    int previewBoardIndex = 0;
    LanSearchSocket *search = nullptr;
    bool cardSynced = false;
    bool searchSent = false;
};
