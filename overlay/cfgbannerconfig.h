#pragma once

#include "model/wallinfo.h"
#include "overlay/bannerpicture.h"
#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QPixmap>

namespace Ui {
class CFGBannerConfig;
}
class DisplayCapture;
class NoticeBoard;
class PictureUpload;

// "Text Overlap": a wall's banner written, laid out and drawn at wall resolution over a scaled
// picture of the wall, and handed to the processor as a 1-bit picture in acknowledged packets
// (board generation 2) or shown region by region on the second display (generation 1). The
// dialog's closing stops an upload under way.
class CFGBannerConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGBannerConfig(QWidget *parent = nullptr);
    ~CFGBannerConfig() override;

    void setScreenWall(int wallIndex);
    int screenWall() const { return m_wall; }

    const WallInfo &record() const { return wallRecord; }
    QImage transferPicture() const { return transfer; }
    PictureUpload *upload() const { return m_upload; }
    DisplayCapture *capture() const { return m_capture; }

public slots:
    // Closing (Exit, the window's close, Escape) stops an upload under way and tells what was
    // not written.
    void done(int result) override;
    void drawPictureBoxChar();
    void setPictureBoxSize();
    void setPictureToSecondDesktop();
    void on_btnExit_clicked();
    void on_cmbScreenWall_currentIndexChanged(int index);
    void on_txtCharacter_textChanged();
    void on_btnCharFont_clicked();
    void on_btnZoom_clicked();
    void on_btnShrink_clicked();
    void on_cmbBackColor_activated(int index);
    void on_cmbCharColor_activated(int index);
    void on_spLocationX_valueChanged(int value);
    void on_spLocationY_valueChanged(int value);
    void on_btnWritingPalette_clicked();
    void on_btnPreview_clicked();
    void on_btnWrite_clicked();
    void on_btnBannerRestart_clicked();
    void on_checkBoxRollEn_toggled(bool checked);
    void on_spRollSpeed_valueChanged(int value);
    void on_checkBoxBackTran_toggled(bool checked);
    void on_spFontShowHstar_valueChanged(int value);
    void on_spFontShowVstar_valueChanged(int value);
    void on_spFontShowWidth_valueChanged(int value);
    void on_spFontShowHeight_valueChanged(int value);
    void on_btnCharsHCenter_clicked();
    void on_btnCharsVCenter_clicked();
    void on_vScrolBannerConfigRight_sliderMoved(int position);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool wallIsValid() const;
    // A press for the processor may act: the wall is there and the link up; else the operator
    // was told why not.
    bool pressAllowed(const char *where) const;
    void loadForm();
    void applyGeneration();
    void storeRecord();
    void tip(const QString &text);
    void setFontPointSize(qreal size);

    Ui::CFGBannerConfig *ui;
    bool formLoaded = false;
    BannerPicture::Centring centring;
    int m_wall = -1;
    WallInfo wallRecord;
    // The record as the dialog took it: only what differs from it is written (Globals::writeWallChanges).
    WallInfo wallOpened;
    DisplayCapture *m_capture = nullptr;
    bool sendAfterCapture = false;
    QPixmap wallCanvas;
    QImage transfer;
    bool colourFill = false;
    PictureUpload *m_upload = nullptr;
    NoticeBoard *notices = nullptr;
    QRect normalGeometry;
    bool maximisedByDoubleClick = false;
};
