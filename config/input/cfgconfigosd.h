#pragma once

#include "model/inputinfo.h"
#include "widgets/framelessdrag.h"

#include <QColor>
#include <QDialog>

#include <functional>

namespace Ui {
class CFGConfigOSD;
}

// The text overlay of one input. Every change is applied at once: the dialog emits its whole
// overlay settings with the kind of change (0 text, 1 position, 2 background colour,
// 3 transparency, 4 font size, 5 font colour, 6 hide); the owner stores and sends it.
class CFGConfigOSD : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kMaxTextUnits = 46;

    explicit CFGConfigOSD(QWidget *parent = nullptr);
    ~CFGConfigOSD() override;

    void setInputOsdInit(InputInfo info);
    InputOsdInfo osdInfo() const { return settings; }

    // The colour question, replaceable for tests; an invalid colour means cancelled.
    using ColorChooser = std::function<QColor(const QColor &initial)>;
    void setColorChooser(ColorChooser chooser) { colorChooser = std::move(chooser); }

    // Slider position of a coordinate on a window side: coordinate x 100 / side - 1, at least
    // 0; 0 when the side is not positive.
    static int sliderOf(int coordinate, int side);

signals:
    void setInputOSDInfo(InputOsdInfo osd, int kind);

public slots:
    void sendChangeSignal(int kind);
    void setLocationInit();

    void on_btnSendOsdLineEdit_clicked();
    void on_pbtnOpen_clicked();
    void on_pbtnClose_clicked();
    void on_cmbOSDBackColor_activated(int index);
    void on_cmdOSDTransparent_activated(int index);
    void on_cmbOSDFontSize_activated(int index);
    void on_btnFontColor_clicked();
    void on_spLocationX_valueChanged(int value);
    void on_spLocationY_valueChanged(int value);
    void on_btnLocationXAdd_clicked();
    void on_btnLocationXInc_clicked();
    void on_btnLocationYAdd_clicked();
    void on_btnLocationYInc_clicked();
    void on_hSlider_xStart_sliderReleased();
    void on_hSlider_yStart_sliderReleased();
    void on_hSlider_Red_sliderReleased();
    void on_hSlider_Green_sliderReleased();
    void on_hSlider_Blue_sliderReleased();
    void on_btnExit_clicked();

private:
    void cmbBackColorInit();
    void cmbTransparentInit();
    void cmbFontSizeInit();
    void showText();
    void locationChanged();
    void showSwatch();
    void moveX(int delta);
    void moveY(int delta);
    void colourReleased(const char *name, int which);

    Ui::CFGConfigOSD *ui;
    InputInfo input;
    InputOsdInfo settings;
    ColorChooser colorChooser;
};
