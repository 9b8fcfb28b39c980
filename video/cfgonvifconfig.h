#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <functional>

#include "model/inputinfo.h"
#include "video/cameratable.h"
#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

namespace Ui {
class CFGOnvifConfig;
}

class QStandardItemModel;
class QTimer;
class CameraVerification;
class CFGOnvifWait;
class COnvifSearch;

// The IP camera dialog: the camera list (searched by ONVIF, added one by one or in bulk,
// grouped, verified, deleted, saved to "Document/exitedIPC.txt" however the dialog is left: its
// exit button, Escape or the window's close) and the split cells of the current wall's IP-stream inputs, onto which cameras
// are dragged.
class CFGOnvifConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGOnvifConfig(QWidget *parent = nullptr);
    ~CFGOnvifConfig() override;

    // The enabled IP-stream inputs of the current wall; the first one becomes the current one.
    // The dialog is bound to that wall: its changes go there while it is the current one.
    void setIPStreamInputChs(const QList<InputInfo> &inputs);
    int wall() const { return boundWall.wall(); }
    QList<InputInfo> ipStreamInputChs() const { return listPIC; }

    void initModelFromFile();
    void saveModelToFile();
    int getIndexByName(const QString &name) const;

    QStandardItemModel *cameraModel() const { return tableModelExisted; }
    QStandardItemModel *searchModel() const { return searchModelIPC; }
    COnvifSearch *searchThread() const { return search; }
    CFGOnvifWait *waitBox() const { return wait; }
    CameraVerification *verification() const { return verifier; }
    int currentInput() const { return curInputIndex; }

    // How the dialog shows a stream, a warning and a modal box; tests replace them.
    using Player = std::function<void(const QString &address)>;
    using Warning = std::function<void(const QString &title, const QString &text)>;
    using ModalRun = std::function<void(QDialog *box)>;
    void setPresenters(Player player, Warning warning, ModalRun modal);
    // The pause of the split selector after a change (1800 ms).
    void setSplitPause(int milliseconds);

    // The cell rectangles of a split style in an area of the given size.
    static QList<QRect> splitCells(int style, const QSize &area);
    // The default user name and password of new cameras ("Document/config.ini").
    static QString defaultCameraUser();
    static QString defaultCameraPassword();

signals:
    void sgn_IPStreamInputchs(QList<InputInfo> inputs);
    void sgn_sendMediaAddr(QString streamUri);

public slots:
    void slot_startSearchIPC();
    void slot_getIPC_IP(const QString &url);
    void on_pbtnOnvifSearch_clicked();
    void on_pbtnOnvifClear_clicked();
    void on_btnSearchAddItem_clicked();
    void on_btnSearchDelIetm_clicked();
    void on_pbtnBulkAddIPC_clicked();
    void on_pushButton_11_clicked();
    void on_pushButton_2_clicked();
    void on_btnSearchUnchecked_clicked();
    void on_btnSearchAnotherCheckecd_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_mainStream_clicked();
    void on_pushButton_3_clicked();
    void on_btnExit_clicked();
    void on_pbtnOnvifConfig_clicked();
    void on_treeViewOnvif_pressed(const QModelIndex &index);
    void slotSwitchIPCSplit();
    // Row actions; `row` as the row's buttons carry it.
    void addSearchRow(int row);
    void deleteCamera(int row);
    void verifyCamera(int row);

    // Every way out (exit button, Escape, the window's close) saves the lists first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitSearchAddColumn();
    void fitCameraColumns();
    void appendCamera(const CameraTable::Camera &camera);
    void attachCameraButtons(int row);
    void attachSearchButton(int row);
    void renumberCameras();
    void setSearchChecks(int how);
    void setCameraChecks(int how);
    void play(const QString &address);
    void runModal(QDialog *box);

    // Split cells (cfgonvifconfig_split.cpp).
    void SplitModeSelectInit();
    void on_btn_showSplitModel_clicked(int showModel);
    void setPrevEchoMode(int showMode);
    void splictModelDefault(int showModel);
    void chooseSplitStyle(int style);

    Ui::CFGOnvifConfig *ui;
    COnvifSearch *search;
    CFGOnvifWait *wait;
    QStandardItemModel *searchModelIPC;
    QStandardItemModel *tableModelExisted;
    QStandardItemModel *placeholderModel;
    QStandardItemModel *inputModel;
    CameraVerification *verifier;
    QList<InputInfo> listPIC;
    BoundInput boundWall = BoundInput::current();
    int curInputIndex = 0;
    int splitModeParentWidth = 0;
    int splitModeParentHeight = 0;
    QTimer *splitTimer;
    QString damagedNotice;
    Player player;
    Warning warning;
    ModalRun modal;
};
