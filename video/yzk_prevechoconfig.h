#pragma once

#include "model/boardinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

#include <functional>

class LanSearchSocket;
class QStandardItemModel;
class YZKPrevEchoItem;

namespace Ui {
class YZK_PrevEchoConfig;
}

// The preview/echo boards: found on the LAN ("SEARCHPREVIEW;"), kept in the store's board list
// ("AppInfo/AppPrevEcho.data"), each with its split mode, serdes mode, network address and the
// inputs of the cells of its four sub-channels, which reach the processor with "Apply" and
// "Setting". Search answers only list boards; the stored ones change on the operator's action.
class YZK_PrevEchoConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    // Sends of the search request in all when sends fail (each retry on a new socket).
    static constexpr int kSearchAttempts = 3;

    explicit YZK_PrevEchoConfig(QWidget *parent = nullptr);
    ~YZK_PrevEchoConfig() override;

    // Runs the address dialog (exec when empty); tests answer it here.
    std::function<int(QDialog *)> addressDialogRunner;
    // Tells the operator something went wrong (a message box when empty).
    std::function<void(const QString &)> notifier;

    PrevEchoInfo currentBoard() const { return curPE; }
    QList<YZKPrevEchoItem *> cells() const;
    QStandardItemModel *searchModel() const { return model; }
    QStringList foundBoards() const { return foundList; }

public slots:
    void on_btnExit_clicked();
    void on_pbtnSearch_clicked();
    void recvSearchResult();
    void on_tableView_PreBoards_doubleClicked(const QModelIndex &index);
    void on_cmbxBoardIP_currentIndexChanged(int index);
    void on_cmbxBoardIP_activated(int index);
    void on_spinBox_PreBoardID_valueChanged(int value);
    void on_cmbxShowMode_activated(int mode);
    void on_cmbxSubCh_activated(int subChannel);
    void on_checkBox_subEn_clicked(bool checked);
    void on_btnResetNull_clicked();
    void on_btnApplySubCh_clicked();
    void on_pbtnCfgPreParam_clicked();
    void on_pbtnCfgPreviewIP_clicked();
    void on_btnCleanBoards_clicked();
    void on_rbtn_TwoSerdes_clicked(bool checked);
    void on_rbtn_FourSerdes_clicked(bool checked);
    void on_cboxIsSwitchMatrix_clicked(bool checked);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initPrevEcho();
    void fillInputList();
    void addSearchResult(const QString &address, int id);
    void setPrevEchoMode(int board, int subChannel, int mode);
    void openSearchSocket(bool first);
    int boardIndex() const;
    int subChannel() const;
    void notify(const QString &text);

    Ui::YZK_PrevEchoConfig *ui;
    PrevEchoInfo curPE;
    LanSearchSocket *search = nullptr;
    QStandardItemModel *model = nullptr;
    QStringList foundList;
    QMap<int, QString> maskMap;
    QMap<int, QString> gatewayMap;
};
