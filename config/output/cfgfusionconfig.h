#pragma once

#include "model/screeninfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

class QSpinBox;

namespace Ui {
class CFGFusionConfig;
}

// The schematic of a wall's blend seams: one cell per screen on a fixed 746 x 420 picture, and
// for each seam the band drawn around its line. The seam list holds the column seams (H) first,
// then the row seams (V); the band arrays are sized by the list, however many seams the wall has.
struct FusionZoneView
{
    static constexpr int viewWidth = 746;
    static constexpr int viewHeight = 420;

    int columns = 0;
    int hFusionCount = 0; // columns - 1: the H seams drawn
    int vFusionCount = 0; // rows - 1: the V seams drawn
    int fuseWinWidth = 0;
    int fuseWinHeight = 0;
    // Band extents in view pixels, one entry per H or V record of the list.
    QVector<double> hBandLeft, hBandRight;
    QVector<double> vBandTop, vBandBottom;

    // The view of a wall of columns x rows with these seams; no seams at all when a count is
    // below 1.
    static FusionZoneView make(int columns, int rows, const QList<FusionInfo> &seams);

    // "H2->1": the list text of record `entry`.
    static QString seamLabel(int entry, int columns, int proportion);
    // Half the band of a seam of this width, beside the 9 pixels every band has.
    static int halfBand(double width);

    int entryCount() const { return hBandLeft.size() + vBandTop.size(); }
    bool isHEntry(int entry) const { return entry >= 0 && entry < hBandLeft.size(); }
    // The band of record `entry` follows `width`; an entry outside the list is ignored.
    void setBand(int entry, double width);
    // The entries whose band holds the view point p, in list order.
    QVector<int> hits(QPoint p) const;
    // The schematic with entry `highlight` (-1 none) drawn in the highlight pen, and H seam
    // crossHSeam with it when the last press hit two bands.
    QImage draw(int highlight, int hitCount, int crossHSeam) const;
};

// The blend zones of the current splice wall: the seams listed and picked on the schematic,
// each width and proportion written into the wall's seam record as it is typed; Confirm lays
// the screens out again and sends every seam's width.
class CFGFusionConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGFusionConfig(QWidget *parent = nullptr);
    ~CFGFusionConfig() override;

    int screenWall() const { return wallIndex; }
    const FusionZoneView &view() const { return zone; }

signals:
    // The wall's screens were rebuilt; the opener rebuilds its work space.
    void setModelListInit(int wall);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_btnFusionCommandSend_clicked();
    void on_cmbFusionBand_activated(int index);
    void on_widthProportion_valueChanged(int value);
    void on_textBoxHFusion_valueChanged(int value);
    void on_textBoxVFusion_valueChanged(int value);
    void on_btnFusionSignalComSend_clicked();
    void on_textBoxHFusion_2_valueChanged(int value);

private:
    // The seam records of the wall it was opened for; null, with whyNoSeams() telling why, once
    // the processor has no such wall or the wall has other screens than the view was laid out for.
    QList<FusionInfo> *seams();
    QString whyNoSeams() const;
    void fillSeamList(int current);
    void showEntry(int entry);
    void drawView(int highlight);
    void setBoxValue(QSpinBox *box, int value);

    Ui::CFGFusionConfig *ui;
    int wallIndex = -1;
    FusionZoneView zone;
    // The wall's screens when the view was laid out (-1: not laid out).
    int zoneColumns = -1;
    int zoneRows = -1;
    int crossHSeam = 0;
    int hitCount = 0;
    // True while the dialog writes its own boxes: their change slots then store nothing.
    bool loading = false;
};
