/*
 * Declares the dialog's state and the slots and helpers that share it. The chosen wall, screen,
 * line, marker and output are plain members, next to the geometry being edited, so a slot for one
 * widget and a helper that sends or draws can work from the same values. address() combines three
 * of those members into the target of a command. The public slots follow Qt's on_object_signal
 * naming, by which setupUi() connects them to the form's widgets, so a slot and its widget must be
 * renamed together.
 */
#pragma once

#include "model/screeninfo.h"
#include "overlay/screenmarks.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
// Only declared here, so code that creates or deletes the form object must sit where the generated
// form header is included.
class CFGScnCharSet;
}
class QButtonGroup;
class QComboBox;
class QPushButton;

// "Screen Display Settings": the 8 lines and 16 markers of one screen of a wall, edited over a
// scaled preview of the screen. Every action sends its payloads to the screen's output card at
// once and keeps the change in the screen's record in the store. The output chosen is kept in
// the settings file for the next opening.
class CFGScnCharSet : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGScnCharSet(QWidget *parent = nullptr);
    ~CFGScnCharSet() override;

    // Built anew at each call from the current members, in the order machine, device, output mask.
    // With the initial values below it is {1, 0, 1}.
    ScreenMarks::Address address() const { return {machineId, deviceId, outputMask}; }
    int editedWall() const { return wallIndex; }
    int editedScreen() const { return screenIndex; }

    // Fills a combo box with the colour list.
    static void fillColorList(QComboBox *box) { ScreenMarks::fillColorList(box); }

public slots:
    void on_btnExit_clicked();
    void on_cmbxSpliceWall_currentIndexChanged(int index);
    void on_cmbxScnName_currentIndexChanged(int index);
    // Unlike currentIndexChanged, activated comes only from a choice by the user, even of the
    // entry already shown. The QString overload exists in Qt 5 but not in Qt 6.
    void on_cmbxScnName_activated(const QString &text);
    // A spin box or slider emits valueChanged for a setValue() from code too, unless its signals
    // are blocked, so filling the widgets can also lead into such slots.
    void on_sbxScnCharWidth_valueChanged(int value);
    void on_sbxScnCharHeight_valueChanged(int value);
    void on_sliderCharLeft_valueChanged(int value);
    void on_sliderCharTop_valueChanged(int value);
    void on_cmbxLineName_currentIndexChanged(int index);
    // clicked is not emitted by setChecked(), so showing a stored state on the radio buttons does
    // not enter these slots.
    void on_rbtnLineShow_clicked(bool);
    void on_rbtnLineHide_clicked(bool);
    void on_rbtnV_clicked(bool);
    void on_rbtnH_clicked(bool);
    void on_sliderLineLeft_valueChanged(int value);
    void on_sliderLineTop_valueChanged(int value);
    void on_sliderLineWidth_valueChanged(int value);
    void on_sliderLineHeight_valueChanged(int value);
    void on_rbtnOutput1_clicked();
    void on_rbtnOutput2_clicked();
    void on_rbtnOutput3_clicked();
    void on_rbtnOutput4_clicked();
    void on_cmbxCharName_currentIndexChanged(int index);
    void on_rbtnCharHide_clicked(bool);
    void on_rbtnCharShow_clicked(bool);
    void on_sliderCharBurnLeft_valueChanged(int value);
    void on_sliderCharBurnTop_valueChanged(int value);
    void on_pbtnSetCharWH_clicked();
    void on_pbtnSetCharLocation_clicked();
    void on_pbtnLineLocation_clicked();
    void on_cmbxLineColor_currentIndexChanged(int index);
    void on_pbtnClearLines_clicked();
    void on_pbtnClearChars_clicked();
    void on_charFlag_clicked();
    void on_line_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool readScreen(ScreenInfo *out) const;
    void storeScreen(const ScreenInfo &info);
    void send(const QByteArray &payload);
    void setOutput(int mask);
    void setDirection(int direction);
    void fillScreens();
    void showLineRecord(bool colourCounts);
    void showMarkerRecord();
    void refreshPreviews();

    void sendCharShow(bool show);
    void sendCharLocation();
    void sendLineLocation();
    void sendLineShow(bool show);

    QRect scaled(int x, int y, int w, int h) const;
    void setCharPreviewGeometry(int k, int x, int y, int w, int h);
    void setCharPreviewVisible(int k, bool visible);
    void setLinePreview(int k, int x, int y, int w, int h, int colorIndex);
    void setLinePreviewVisible(int k, bool visible);

    Ui::CFGScnCharSet *ui;
    QList<QPushButton *> charPreviews;
    QList<QPushButton *> linePreviews;
    QButtonGroup *lineStateGroup = nullptr;
    QButtonGroup *directionGroup = nullptr;
    int previewWidth = 0;
    int previewHeight = 0;
    int wallIndex = 0;
    int deviceId = 0;
    int machineId = 1;
    int screenIndex = 0;
    int outputMask = 1;
    int charIndex = 0;
    int lineIndex = 0;
    int lineX = 0;
    int lineY = 0;
    int lineWidth = 0;
    int lineHeight = 0;
    int charCropX = 0;
    int charCropY = 0;
    int charWidth = 0;
    int charHeight = 0;
    int charDisplayX = 0;
    int charDisplayY = 0;
    bool opening = true;
};
