/*
 * Scales a picture file to one splice wall and gets it to the processor. Showing the dialog reads
 * the wall's record; loading a file renders m_picture, the clean image to transfer, and a preview
 * with red screen outlines. On board generation 1 Freeze shows the picture region by region on the
 * second display, its end enables Flash, and Flash enables Restart. On generation 2 Flash hands
 * the encoded picture to PictureUpload, and Restart goes through only if that very image was
 * uploaded whole, which image cache keys decide. Changes stay in wallRecord until Exit writes
 * them.
 */
#include "overlay/cfgbackpicture.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/linkreach.h"
#include "widgets/linkrefusal.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "overlay/displaycapture.h"
#include "overlay/pictureupload.h"
#include "overlay/uploadkit.h"
#include "model/wallnames.h"
#include "widgets/noticeboard.h"
#include "widgets/refusal.h"

#include "ui_cfgbackpicture.h"

#include <QFileDialog>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <QtDebug>

namespace {

constexpr int kSupportedWalls = 2; // the packet upload knows walls 0 and 1

} // namespace

CFGBackPicture::CFGBackPicture(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGBackPicture)
{
    setObjectName(QStringLiteral("CFGBackPicture"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    for (QComboBox *box : {ui->cmbScreenWall, ui->cbPicMatrixCh})
        box->setView(new QListView(box));
    ui->groupBoxPicParam->hide();
    ui->btnBackPicOpen->hide();
    ui->btnBackPicClose->hide();
    // No picture is loaded yet. loadPicture enables Freeze or Flash by board generation; Restart
    // waits for a Flash press on generation 1 and for a finished upload on generation 2.
    ui->btnBackpicFreeze->setEnabled(false);
    ui->btnBackpicFlash->setEnabled(false);
    ui->btnBackpicRestart->setEnabled(false);

    m_upload = new PictureUpload(this);
    m_capture = new DisplayCapture(this);
    notices = new NoticeBoard(this);
    connect(m_upload, &PictureUpload::packetSent, this, [this](int index) {
        qDebug() << "Pic............" << index;
        if (index + 1 == m_upload->packetCount())
            qDebug() << "Pic End............";
    });
    // Before the box that tells how the upload ended, so that "Loading" behind it looks as it acts.
    connect(m_upload, &PictureUpload::ended, this, [this] {
        // An upload that failed or was stopped leaves the earlier key in place; pictureUploaded
        // still refuses then, because the state is not Done.
        if (m_upload->state() == PictureUpload::Done)
            uploadedKey = uploadingKey;
        showLoadingState();
    });
    UploadKit::report(m_upload, ui->prgBackpicBar, "CFGBackPicture", tr("Write Back Picture success!"));
    connect(m_capture, &DisplayCapture::finished, this, [this] { ui->btnBackpicFlash->setEnabled(true); });
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(Qt::WindowMaximized);
}

CFGBackPicture::~CFGBackPicture()
{
    delete ui;
}

bool CFGBackPicture::wallIsValid() const
{
    if (m_wall >= 0 && m_wall < Globals::spliceNumber)
        return true;
    qWarning() << LOG_WHERE("CFGBackPicture", __LINE__) << "no splice wall" << m_wall;
    return false;
}

bool CFGBackPicture::pressAllowed(const char *where) const
{
    const QString name = WallNames::shown(wallOpened.name, m_wall);
    return Refusal::wallPresent(m_wall, name, where) && LinkRefusal::allows(where)
        && WallDoor::admits(m_wall, where, name);
}

void CFGBackPicture::tip(const QString &text)
{
    UploadKit::showTip("CFGBackPicture", text);
}

// Width and height are capped separately, so the aspect ratio may change. On a 3840x2160 wall a
// 5000x1000 file becomes 3840x1000 on generation 2 and a 1920x1080 file keeps its size; on
// generation 1 both become 3840x2160.
QSize CFGBackPicture::transferSize(const QSize &file, const QSize &wall, int generation)
{
    QSize size = wall;
    if (generation == 2)
        size = size.boundedTo(file);
    return size;
}

void CFGBackPicture::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setCmbScreenWallInit();
}

void CFGBackPicture::setCmbScreenWallInit()
{
    if (!wallIsValid())
        return;
    wallRecord = Globals::getWallInfo(m_wall);
    wallOpened = wallRecord;
    UploadKit::fillWallSelector(ui->cmbScreenWall, m_wall);
    // Called directly because the combo box signals only a change of index: had filling the list
    // left the index as it was, nothing would be set up for this wall.
    on_cmbScreenWall_currentIndexChanged(ui->cmbScreenWall->currentIndex());
}

void CFGBackPicture::on_cmbScreenWall_currentIndexChanged(int index)
{
    if (index < 0 || !wallIsValid())
        return;
    wallRecord = Globals::getWallInfo(m_wall);
    wallOpened = wallRecord;
    setPictureBoxSize();
    const bool first = wallRecord.boardGeneration == 1;
    ui->btnBackpicFreeze->setVisible(first);
    ui->prgBackpicBar->setVisible(!first);
    if (!first)
        ui->prgBackpicBar->setValue(0);
    ui->groupBoxPicParam->hide();
    showLoadingState();
}

void CFGBackPicture::setPictureBoxSize()
{
    ui->Widget->setGeometry(UploadKit::previewGeometry(ui->WallScreenArea->size(),
                                                       QSize(wallRecord.wallWidth, wallRecord.wallHeight)));
}

void CFGBackPicture::on_btnLoadPixture_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Load Picture"), QString(), QStringLiteral("*.png *.bmp *.jpg"));
    if (!path.isEmpty())
        loadPicture(path);
}

bool CFGBackPicture::loadPicture(const QString &path)
{
    pictureFile = path;
    QImageReader reader(path);
    filePicture = reader.read();
    if (filePicture.isNull()) {
        qWarning() << LOG_WHERE("CFGBackPicture::loadPicture") << path << reader.errorString();
        // The previous picture goes too, so a failed load leaves nothing to send, and
        // pictureUploaded cannot match the null image with an earlier upload.
        m_picture = QImage();
        ui->btnBackpicFreeze->setEnabled(false);
        ui->btnBackpicFlash->setEnabled(false);
        showLoadingState();
        tip(tr("The picture cannot be read: %1").arg(reader.errorString()));
        return false;
    }
    drawPictureBoxPic();
    if (wallRecord.boardGeneration == 1)
        ui->btnBackpicFreeze->setEnabled(true);
    else if (wallRecord.boardGeneration == 2)
        ui->btnBackpicFlash->setEnabled(true);
    // Another picture, not the one uploaded.
    showLoadingState();
    return true;
}

void CFGBackPicture::drawPictureBoxPic()
{
    if (filePicture.isNull())
        return;
    const QSize wall(wallRecord.wallWidth, wallRecord.wallHeight);
    const QSize size = transferSize(filePicture.size(), wall, wallRecord.boardGeneration);
    if (size.isEmpty())
        return;
    // A new image gets a new cache key, so even the same file drawn again counts as another
    // picture and has to be uploaded again before Restart accepts it.
    m_picture = QImage(size, QImage::Format_ARGB32);
    m_picture.fill(Qt::transparent);
    {
        QPainter painter(&m_picture);
        painter.drawImage(QRect(QPoint(0, 0), size), filePicture);
    }
    // The copy shares its pixels with m_picture until the first stroke detaches it, so the
    // outlines stay out of the picture that is sent.
    QImage preview = m_picture;
    QPainter painter(&preview);
    // The pen grows with the picture so that the lines survive scaling down: 9 pixels at a width
    // of 3840, 1 pixel below 800.
    painter.setPen(QPen(Qt::red, qMax(1, size.width() / 400)));
    for (QRect r : UploadKit::screenRects(wallRecord)) {
        // The outlines follow a picture smaller than the wall.
        if (size.width() < wall.width()) {
            // A picture narrower than the wall occurs on generation 2 alone, where its width is
            // the file's. With a 1920 pixel file on a 3840 pixel wall, a screen starting at 1920
            // is outlined from 960.
            r.setLeft(r.left() * filePicture.width() / wall.width());
            r.setRight(r.right() * filePicture.width() / wall.width());
        }
        if (size.height() < wall.height()) {
            r.setTop(r.top() * filePicture.height() / wall.height());
            r.setBottom(r.bottom() * filePicture.height() / wall.height());
        }
        painter.drawRect(r);
    }
    painter.end();
    ui->lblPictureBoxOSD->setPixmap(QPixmap::fromImage(
        preview.scaled(ui->lblPictureBoxOSD->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CFGBackPicture::on_btnBackpicFreeze_clicked()
{
    if (!pressAllowed("CFGBackPicture::on_btnBackpicFreeze_clicked"))
        return;
    if (!DisplayCapture::hasSecondDisplay()) {
        tip(tr("The picture is shown on a second display, and this computer has only one."));
        return;
    }
    // The callback holds its own copy of the wall number, so a later setScreenWall does not send
    // the remaining regions to another wall.
    const int wall = m_wall;
    if (m_capture->start(m_picture, UploadKit::screenRects(wallRecord),
                         [wall](int region) {
                             const WallDoor::Made made(wall);
                             Commandlayer::sendBackPicFrozen(wall, region);
                         }))
        ui->btnBackpicFlash->setEnabled(false);
}

void CFGBackPicture::on_btnBackpicFlash_clicked()
{
    if (!pressAllowed("CFGBackPicture::on_btnBackpicFlash_clicked"))
        return;
    // Generation 1 needs a single command here, with channel and size 0; no pixels go through
    // PictureUpload.
    if (wallRecord.boardGeneration == 1) {
        const WallDoor::Made made(m_wall);
        Commandlayer::sendBackPicFlash(m_wall, 0, 0, 0);
        ui->btnBackpicRestart->setEnabled(true);
        return;
    }
    if (wallRecord.boardGeneration != 2 || UploadKit::refuseWhileUnderWay(m_upload, notices, "CFGBackPicture"))
        return;
    if (m_wall >= kSupportedWalls) {
        tip(tr("Only Support Splice 1&2!!!"));
        return;
    }
    if (Commandlayer::getLinkState() != LinkNetwork) {
        tip(tr("Please connect by Network"));
        return;
    }
    // The background asks for the even entry of the wall's pair, 0 for wall 0 and 2 for wall 1;
    // the banner takes the odd one. Restart reads the channel back from wallRecord.
    wallRecord.backpicInfo.matrixCh = Globals::getBackboardChannel(wallRecord.chassisIndex, 2 * m_wall);
    wallRecord.backpicInfo.backpicSize = QRect(0, 0, m_picture.width(), m_picture.height());
    const QByteArray data = PictureFormat::encodeBackground(m_picture);
    const int wall = m_wall;
    const int channel = wallRecord.backpicInfo.matrixCh;
    const QSize size = m_picture.size();
    PictureUpload::Commands commands;
    commands.start = [wall, channel, size] {
        const WallDoor::Made made(wall);
        Commandlayer::sendBackPicFlash(wall, channel, size.width(), size.height());
        qDebug() << "Wait for erase............";
    };
    commands.afterPacket = [wall, channel](int index) {
        const WallDoor::Made made(wall);
        Commandlayer::sendBackPicPacket(wall, channel, index);
    };
    // Noted before the start, because the handler of PictureUpload::ended copies this key and must
    // find the new one whenever the signal comes.
    uploadingKey = m_picture.cacheKey();
    const bool started = m_upload->start(data, commands);
    showLoadingState();
    if (!started)
        tip(tr("The picture is empty: nothing to upload."));
}

// Both tests are needed. After picture A went over whole and B broke off, the key is still A's but
// the state is not Done; after loading B without uploading it, the state is Done but the keys
// differ.
bool CFGBackPicture::pictureUploaded() const
{
    return m_upload->state() == PictureUpload::Done && uploadedKey == m_picture.cacheKey();
}

// uploadedKey is not set back to 0, so the button stays enabled after the first whole upload,
// whatever is loaded next. Generation 1 is left alone here, as its Flash press enables the button.
void CFGBackPicture::showLoadingState()
{
    // Enabled once an upload has finished; pressed while the picture shown is not the one the
    // processor holds whole, it says so.
    if (wallRecord.boardGeneration == 2)
        ui->btnBackpicRestart->setEnabled(uploadedKey != 0);
}

void CFGBackPicture::on_btnBackpicRestart_clicked()
{
    if (!pressAllowed("CFGBackPicture::on_btnBackpicRestart_clicked"))
        return;
    // A picture the processor holds only in part is never shown.
    if (wallRecord.boardGeneration == 2) {
        if (UploadKit::refuseWhileUnderWay(m_upload, notices, "CFGBackPicture"))
            return;
        if (!pictureUploaded()) {
            qWarning() << LOG_WHERE("CFGBackPicture::on_btnBackpicRestart_clicked") << "upload state"
                       << m_upload->state() << "- the picture shown was not uploaded whole";
            tip(tr("The picture has not been uploaded whole: upload it before loading it."));
            return;
        }
    }
    {
        const WallDoor::Made made(m_wall);
        Commandlayer::sendBackPicRestart(m_wall, wallRecord.backpicInfo.matrixCh);
        Commandlayer::sendBannerRestart(m_wall, wallRecord.bannerInfo.matrixCh);
    }
    tip(tr("Please restart the device!"));
}

void CFGBackPicture::done(int result)
{
    UploadKit::stopWithDialog(m_upload);
    FramelessDraggable<QDialog>::done(result);
}

// The one way out that writes the record: Escape and the window's close go straight to done and
// drop the changes. close() ends in done as well, which stops an upload still running.
void CFGBackPicture::on_btnExit_clicked()
{
    // What the operator changed, onto the record as it stands: a read taken while the dialog was
    // open stays.
    if (wallIsValid())
        Globals::writeWallChanges(m_wall, wallOpened, wallRecord);
    close();
}
