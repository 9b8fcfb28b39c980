#pragma once

#include "model/wallinfo.h"
#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>

namespace Ui {
class CFGBackPicture;
}
class DisplayCapture;
class NoticeBoard;
class PictureUpload;

// "Background Picture Upload": a picture file loaded, laid over a scaled picture of the wall and
// handed to the processor as 24-bit pixels in acknowledged packets (board generation 2) or shown
// region by region on the second display (generation 1). Closing it stops an upload under way.
class CFGBackPicture : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGBackPicture(QWidget *parent = nullptr);
    ~CFGBackPicture() override;

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

    // Loads a picture file as "Load Image" does after its file dialog; false when it cannot be read.
    bool loadPicture(const QString &path);
    // The picture to transfer, at its final size.
    QImage picture() const { return m_picture; }
    const WallInfo &record() const { return wallRecord; }
    PictureUpload *upload() const { return m_upload; }
    DisplayCapture *capture() const { return m_capture; }

    // The size a file picture of `file` pixels takes on a wall of `wall` pixels: the wall's size,
    // on generation 2 never larger than the picture itself.
    static QSize transferSize(const QSize &file, const QSize &wall, int generation);

public slots:
    // Closing (Exit, the window's close, Escape) stops an upload under way and tells what was
    // not written.
    void done(int result) override;
    void setPictureBoxSize();
    void drawPictureBoxPic();
    void setCmbScreenWallInit();
    void on_btnExit_clicked();
    void on_cmbScreenWall_currentIndexChanged(int index);
    void on_btnLoadPixture_clicked();
    void on_btnBackpicFreeze_clicked();
    void on_btnBackpicFlash_clicked();
    void on_btnBackpicRestart_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool wallIsValid() const;
    // A press for the processor may act: the wall is there and the link up; else the operator
    // was told why not.
    bool pressAllowed(const char *where) const;
    void tip(const QString &text);
    // The last upload finished, and it was of the picture shown.
    bool pictureUploaded() const;
    // "Loading" on generation 2: enabled once an upload has finished.
    void showLoadingState();

    Ui::CFGBackPicture *ui;
    WallInfo wallRecord;
    // The record as the dialog took it: only what differs from it is written (Globals::writeWallChanges).
    WallInfo wallOpened;
    QImage m_picture;
    QImage filePicture;
    QString pictureFile;
    DisplayCapture *m_capture = nullptr;
    PictureUpload *m_upload = nullptr;
    NoticeBoard *notices = nullptr;
    // Cache keys of the picture the upload under way carries and of the one last uploaded whole.
    qint64 uploadingKey = 0;
    qint64 uploadedKey = 0;
    int m_wall = 0;
};
