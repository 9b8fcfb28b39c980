#pragma once

#include "config/output/fusionlayout.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

class QSpinBox;

class QMouseEvent;
class QPaintEvent;

namespace Ui {
class CFGFusionSeq;
}

// The edge-blend band settings: a blended layout of up to 20 x 20 outputs, drawn with its bands,
// edited band by band and kept in "AppInfo/FusionSplice.data". Upload sends it to the processor
// as layer commands; Alter Output rebuilds the dialog's wall from its layers. The exit button
// accepts the dialog.
class CFGFusionSeq : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGFusionSeq(QWidget *parent = nullptr);
    ~CFGFusionSeq() override;

    // The wall that Alter Output rebuilds.
    void setScreenWall(int wall) { wallIndex = wall; }
    int screenWall() const { return wallIndex; }

    const FusionSpliceInfo &info() const { return record; }
    int selectedColumnBand() const { return selBandH; }
    int selectedRowBand() const { return selBandV; }
    // What the layout view shows at its current size.
    FusionLayout::Picture viewPicture() const;

signals:
    // The wall's screens were rebuilt; its windows and scenes no longer fit.
    void setModelListInit(int wall);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_btnFusionCreateMode_clicked();
    void on_btnFusionBandResetV_clicked();
    void on_btnFusionBandResetH_clicked();
    void on_btnFusionBandSetH_clicked();
    void on_btnFusionBandSetV_clicked();
    void on_btnFusionWriteInfo_clicked();
    void on_checkBoxMutilCH_clicked();
    void on_btnInitSpliceInfo_clicked();

private:
    bool loadFusionInfo();
    bool saveFusionInfo();
    void showDescription();
    void clearSelection();
    void repaintView();
    void sendUpload();
    void resetBands(QVector<int> &bands, int count, int value, QSpinBox *size);
    void setPickedBand(QVector<int> &bands, int picked, const QSpinBox *size);

    Ui::CFGFusionSeq *ui;
    FusionSpliceInfo record;
    QVector<FusionLayout::OutputRect> rects;
    int wallIndex = -1;
    bool needRepaint = true;
    int selBandH = -1; // the picked column band, -1 for none
    int selBandV = -1; // the picked row band, -1 for none
};
