/*
 * Edits the text banner of one splice wall and sends it to the processor. loadForm fills the
 * controls from the wall's record; from then on the edit handlers change wallRecord.bannerInfo and
 * redraw through drawPictureBoxChar, which keeps wallCanvas for the preview and transfer for
 * sending. On board generation 1 Write shows the picture on the second display and sends the
 * colour and flash commands when that ends. On generation 2 it uploads the encoded picture in
 * packets, and Restart applies it. Preview, Write, Exit and a double click store the changes
 * through storeRecord.
 */
#include "overlay/cfgbannerconfig.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/linkreach.h"
#include "widgets/linkrefusal.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/wallnames.h"
#include "overlay/displaycapture.h"
#include "overlay/pictureupload.h"
#include "overlay/screenmarks.h"
#include "overlay/uploadkit.h"
#include "widgets/noticeboard.h"
#include "widgets/refusal.h"

#include "ui_cfgbannerconfig.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QtDebug>

namespace {

constexpr int kBannerWalls = 2; // the packet upload knows walls 0 and 1

// Packs a list colour into one number as 0xRRGGBB, without the alpha byte that QColor::rgb() would
// add: red 255, green 128, blue 0 gives 16744448.
int rgbOf(int index)
{
    const QColor c = BannerPicture::listColour(index);
    return c.red() * 65536 + c.green() * 256 + c.blue();
}

} // namespace

CFGBannerConfig::CFGBannerConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGBannerConfig)
{
    setObjectName(QStringLiteral("CFGBannerConfig"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    for (QComboBox *box : {ui->cmbCharColor, ui->cmbBackColor, ui->cmbScreenWall, ui->cbFontMatrixCh})
        box->setView(new QListView(box));
    ui->lblFontMatrixCh->hide();
    ui->cbFontMatrixCh->hide();
    ui->btnBannerOpen->hide();
    ui->btnBannerClose->hide();

    m_upload = new PictureUpload(this);
    m_capture = new DisplayCapture(this);
    connect(m_upload, &PictureUpload::erased, this, [] { qDebug() << "banner erase ok!"; });
    connect(m_upload, &PictureUpload::packetSent, this, [this](int index) {
        qDebug() << "banner............" << index;
        if (index + 1 == m_upload->packetCount())
            qDebug() << "banner End............";
    });
    notices = new NoticeBoard(this);
    UploadKit::report(m_upload, ui->prgFontBar, "CFGBannerConfig", tr("Write Banner success!"));
    connect(m_capture, &DisplayCapture::finished, this, [this] {
        // Preview and Write end in the same signal; the flag lets only Write go on to the commands
        // below.
        if (!sendAfterCapture)
            return;
        const BannerInfo &b = wallRecord.bannerInfo;
        const int key = b.backTransparent ? b.backColor : 7;
        // Asked again although Write has already asked, because the capture took time and the
        // answer may have changed since.
        if (!WallDoor::admits(m_wall, "CFGBannerConfig::capture", WallNames::shown(wallOpened.name, m_wall)))
            return;
        const WallDoor::Made made(m_wall);
        Commandlayer::sendBannerSetColor(m_wall, b.matrixCh, key, b.charColor, b.backColor);
        Commandlayer::sendBannerFlash(m_wall, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    });
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(Qt::WindowMaximized);
}

CFGBannerConfig::~CFGBannerConfig()
{
    delete ui;
}

// Keeps the number only. The record is read by loadForm, once, so the wall has to be set before
// the dialog is first shown.
void CFGBannerConfig::setScreenWall(int wallIndex)
{
    m_wall = wallIndex;
    qDebug() << "widthssss:" << Globals::getWallInfo(0).bannerInfo.showSize.width();
}

bool CFGBannerConfig::wallIsValid() const
{
    if (m_wall >= 0 && m_wall < Globals::spliceNumber)
        return true;
    qWarning() << LOG_WHERE("CFGBannerConfig", __LINE__) << "no splice wall" << m_wall;
    return false;
}

bool CFGBannerConfig::pressAllowed(const char *where) const
{
    const QString name = WallNames::shown(wallOpened.name, m_wall);
    return Refusal::wallPresent(m_wall, name, where) && LinkRefusal::allows(where)
        && WallDoor::admits(m_wall, where, name);
}

void CFGBannerConfig::tip(const QString &text)
{
    UploadKit::showTip("CFGBannerConfig", text);
}

void CFGBannerConfig::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loaded once, so edits survive hiding and showing the dialog again. Without a valid wall
    // formLoaded stays false and the next show tries again.
    if (!formLoaded)
        loadForm();
    setPictureBoxSize();
    drawPictureBoxChar();
    // The centred place that a second double click returns to.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        normalGeometry = QRect(screen->geometry().center() - rect().center(), size());
    const int panel = ui->widget_BannerConfigRight->height();
    // A panel 1000 pixels high gives a page step of 700 and a maximum of 300, so the slider can
    // push the panel up by at most 300 pixels. The bar shows only if the screen is lower than the
    // panel.
    const int step = int(panel * 0.7);
    ui->vScrolBannerConfigRight->setPageStep(step);
    ui->vScrolBannerConfigRight->setMaximum(qMax(0, panel - step));
    const int screenHeight = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size().height() : 0;
    ui->vScrolBannerConfigRight->setVisible(screenHeight < panel);
    qDebug() << "sdfasdf::" << screenHeight << panel;
}

void CFGBannerConfig::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Resize events can arrive before the first show, when there is no record to draw from yet.
    if (formLoaded) {
        setPictureBoxSize();
        drawPictureBoxChar();
    }
}

// Setting the controls fires their change handlers. formLoaded is still false then, so most of
// them return at once instead of writing half-loaded values back into wallRecord; it turns true
// only after the last control is set, and the first drawing is then asked for by hand.
void CFGBannerConfig::loadForm()
{
    colourFill = true;
    for (QComboBox *box : {ui->cmbCharColor, ui->cmbBackColor}) {
        const int width = box->width();
        ScreenMarks::fillColorList(box);
        // The form places the boxes; the list must not widen them past the panel.
        box->setFixedWidth(width);
    }
    colourFill = false;
    if (!wallIsValid())
        return;
    wallRecord = Globals::getWallInfo(m_wall);
    wallOpened = wallRecord;
    UploadKit::fillWallSelector(ui->cmbScreenWall, m_wall);
    applyGeneration();
    const BannerInfo &b = wallRecord.bannerInfo;
    qDebug() << "workstate:" << m_wall << "width:" << b.showSize.width();
    ui->cmbBackColor->setCurrentIndex(b.backColor);
    ui->cmbCharColor->setCurrentIndex(b.charColor);
    // Each maximum is set before its value, since a spin box clamps the value to its current
    // range. A 3840 pixel wide wall lets the area start at up to 1920; on a wall 1920 wide or less
    // the start is fixed at 0.
    ui->spFontShowHstar->setMaximum(qMax(0, wallRecord.wallWidth - 1920));
    ui->spFontShowHstar->setValue(b.showSize.x());
    ui->spFontShowVstar->setMaximum(qMax(0, wallRecord.wallHeight - 512));
    ui->spFontShowVstar->setValue(b.showSize.y());
    ui->spFontShowWidth->setMaximum(wallRecord.wallWidth);
    ui->spFontShowWidth->setValue(b.showSize.width());
    ui->spFontShowHeight->setMaximum(wallRecord.wallHeight);
    ui->spFontShowHeight->setValue(b.showSize.height());
    ui->checkBoxRollEn->setChecked(b.rollEnable);
    ui->spRollSpeed->setValue(b.rollSpeed);
    ui->txtCharacter->setPlainText(b.textLines.join(QLatin1Char('\n')));
    ui->spLocationX->setValue(b.location.x());
    ui->spLocationY->setValue(b.location.y());
    ui->checkBoxBackTran->setChecked(b.backTransparent);
    formLoaded = true;
    setPictureBoxSize();
    drawPictureBoxChar();
}

// Generation 1 gets the preview button in place of rolling, progress bar and restart; any other
// generation gets the controls of generation 2.
void CFGBannerConfig::applyGeneration()
{
    const bool first = wallRecord.boardGeneration == 1;
    ui->checkBoxRollEn->setVisible(!first);
    ui->spRollSpeed->setVisible(!first);
    ui->prgFontBar->setVisible(!first);
    ui->btnBannerRestart->setVisible(!first);
    ui->btnPreview->setVisible(first);
    if (!first)
        ui->prgFontBar->setValue(0);
}

void CFGBannerConfig::on_cmbScreenWall_currentIndexChanged(int)
{
    applyGeneration();
}

void CFGBannerConfig::setPictureBoxSize()
{
    ui->Widget->setGeometry(UploadKit::previewGeometry(ui->WallScreenArea->size(),
                                                       QSize(wallRecord.wallWidth, wallRecord.wallHeight)));
}

// The renderer takes the banner as edited and returns it adjusted, and the adjusted one replaces
// the record's. Wall preview and transfer picture come from the same call, so they match. Every
// edit that alters the picture has to end here, or Write would send the previous one.
void CFGBannerConfig::drawPictureBoxChar()
{
    if (!formLoaded)
        return;
    BannerInfo &b = wallRecord.bannerInfo;
    const BannerPicture::Result r = BannerPicture::render(b, QSize(wallRecord.wallWidth, wallRecord.wallHeight),
                                                         UploadKit::screenRects(wallRecord),
                                                         wallRecord.boardGeneration, centring);
    qDebug() << "CFGBannerConfig::drawPictureBoxChar" << b.showSize.height() << r.banner.showSize.height()
             << centring.horizontal << centring.vertical;
    b = r.banner;
    wallCanvas = r.wallCanvas;
    transfer = r.transfer;
    {
        // Without the blockers setValue would call the location handlers, which draw again from
        // inside this drawing.
        const QSignalBlocker bx(ui->spLocationX);
        const QSignalBlocker by(ui->spLocationY);
        ui->spLocationX->setValue(b.location.x());
        ui->spLocationY->setValue(b.location.y());
    }
    ui->lblPictureBoxOSD->setPixmap(
        wallCanvas.scaled(ui->lblPictureBoxOSD->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CFGBannerConfig::on_txtCharacter_textChanged()
{
    if (!formLoaded)
        return;
    // Empty text gives a list with one empty line, not an empty list.
    wallRecord.bannerInfo.textLines = ui->txtCharacter->toPlainText().split(QLatin1Char('\n'));
    drawPictureBoxChar();
}

void CFGBannerConfig::on_btnCharFont_clicked()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, wallRecord.bannerInfo.font, this, QString());
    if (!ok)
        return;
    wallRecord.bannerInfo.font = font;
    drawPictureBoxChar();
}

void CFGBannerConfig::setFontPointSize(qreal size)
{
    // A font sized in pixels reports a point size of -1, so zooming or shrinking it arrives here
    // as a negative number and changes nothing.
    if (size <= 0)
        return;
    wallRecord.bannerInfo.font.setPointSizeF(size);
    qDebug() << LOG_WHERE("CFGBannerConfig") << "font size" << size;
    drawPictureBoxChar();
}

void CFGBannerConfig::on_btnZoom_clicked()
{
    setFontPointSize(wallRecord.bannerInfo.font.pointSizeF() * 1.1);
}

void CFGBannerConfig::on_btnShrink_clicked()
{
    const qreal size = wallRecord.bannerInfo.font.pointSizeF();
    // Not the exact reverse of zooming: 20 points grow to 22 and shrink back to 19.8.
    setFontPointSize(size - size / 10);
}

void CFGBannerConfig::on_btnCharsHCenter_clicked()
{
    // The centring flags belong to the dialog, not to the record; what they lead to is stored as
    // the location that the renderer returns.
    centring.horizontal = ui->btnCharsHCenter->isChecked();
    drawPictureBoxChar();
}

void CFGBannerConfig::on_btnCharsVCenter_clicked()
{
    centring.vertical = ui->btnCharsVCenter->isChecked();
    drawPictureBoxChar();
}

void CFGBannerConfig::on_cmbBackColor_activated(int index)
{
    if (colourFill || !ScreenMarks::isColorIndex(index))
        return;
    wallRecord.bannerInfo.backColor = index;
    drawPictureBoxChar();
}

void CFGBannerConfig::on_cmbCharColor_activated(int index)
{
    if (colourFill || !ScreenMarks::isColorIndex(index))
        return;
    wallRecord.bannerInfo.charColor = index;
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spLocationX_valueChanged(int value)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.location.setX(value);
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spLocationY_valueChanged(int value)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.location.setY(value);
    drawPictureBoxChar();
}

void CFGBannerConfig::on_checkBoxBackTran_toggled(bool checked)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.backTransparent = checked;
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spFontShowWidth_valueChanged(int value)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.showSize.setWidth(qMin(value, wallRecord.wallWidth));
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spFontShowHeight_valueChanged(int value)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.showSize.setHeight(qMin(value, wallRecord.wallHeight));
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spFontShowHstar_valueChanged(int value)
{
    if (!formLoaded)
        return;
    QRect &area = wallRecord.bannerInfo.showSize;
    // The area moves only if it still fits: 1920 wide on a 3840 pixel wall, a start of 1920 is
    // taken and 1921 leaves the area where it was. The width is set again from its box because the
    // renderer may have changed it in the record.
    if (value + ui->spFontShowWidth->value() <= wallRecord.wallWidth) {
        area.moveLeft(value);
        area.setWidth(ui->spFontShowWidth->value());
    }
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spFontShowVstar_valueChanged(int value)
{
    if (!formLoaded)
        return;
    QRect &area = wallRecord.bannerInfo.showSize;
    if (value + ui->spFontShowHeight->value() <= wallRecord.wallHeight) {
        area.moveTop(value);
        area.setHeight(ui->spFontShowHeight->value());
    }
    drawPictureBoxChar();
}

// Does not wait for formLoaded: while the form loads it stores the value just read and sets
// whether the speed box can be used, and the redraw returns early by itself.
void CFGBannerConfig::on_checkBoxRollEn_toggled(bool checked)
{
    if (wallRecord.boardGeneration == 1) {
        ui->spRollSpeed->setEnabled(false);
        return;
    }
    wallRecord.bannerInfo.rollEnable = checked;
    ui->spRollSpeed->setEnabled(checked);
    drawPictureBoxChar();
}

void CFGBannerConfig::on_spRollSpeed_valueChanged(int value)
{
    if (!formLoaded)
        return;
    wallRecord.bannerInfo.rollSpeed = value;
}

void CFGBannerConfig::on_vScrolBannerConfigRight_sliderMoved(int position)
{
    // Moving the slider to 300 puts the panel's top at -300, which brings its lower part into
    // view.
    ui->widget_BannerConfigRight->move(ui->widget_BannerConfigRight->x(), -position);
}

void CFGBannerConfig::on_btnWritingPalette_clicked()
{
    if (!pressAllowed("CFGBannerConfig::on_btnWritingPalette_clicked"))
        return;
    const BannerInfo &b = wallRecord.bannerInfo;
    const QStringList &names = ScreenMarks::colorNames();
    // With a transparent background the key is the background colour itself, otherwise the last
    // colour of the list.
    const int key = b.backTransparent ? b.backColor : names.size() - 1;
    const WallDoor::Made made(m_wall);
    if (wallRecord.boardGeneration == 1) {
        // Generation 1 is sent the whole colour list first, since the colours that follow are
        // indexes into it. Generation 2 gets packed RGB values instead and needs no list.
        for (int i = 0; i < names.size(); ++i)
            Commandlayer::sendBannerPalette(i, QColor(names.at(i)));
        Commandlayer::sendBannerWriting();
        Commandlayer::sendBannerSetColor(m_wall, b.matrixCh, key, b.charColor, b.backColor);
    } else if (wallRecord.boardGeneration == 2 && m_wall < kBannerWalls) {
        Commandlayer::sendBannerSetColor(m_wall, b.matrixCh, rgbOf(key), rgbOf(b.charColor), rgbOf(b.backColor));
    }
}

void CFGBannerConfig::on_btnBannerRestart_clicked()
{
    if (!pressAllowed("CFGBannerConfig::on_btnBannerRestart_clicked"))
        return;
    if (wallRecord.boardGeneration == 2) {
        // A banner the processor holds only in part is never shown.
        if (UploadKit::refuseWhileUnderWay(m_upload, notices, "CFGBannerConfig"))
            return;
        const PictureUpload::State last = m_upload->state();
        // Idle passes, because no upload has been started in this dialog and so none was broken
        // off; any state other than Idle and Done means the last one did not finish. The
        // background dialog is stricter and asks for Done.
        if (last != PictureUpload::Idle && last != PictureUpload::Done) {
            qWarning() << LOG_WHERE("CFGBannerConfig::on_btnBannerRestart_clicked") << "upload state" << last
                       << "- the last banner was not uploaded whole";
            tip(tr("The last upload did not finish: upload the banner again before applying it."));
            return;
        }
        const WallDoor::Made made(m_wall);
        Commandlayer::sendBackPicRestart(m_wall, wallRecord.backpicInfo.matrixCh);
        Commandlayer::sendBannerRestart(m_wall, wallRecord.bannerInfo.matrixCh);
    }
    tip(tr("Please restart the device!"));
}

void CFGBannerConfig::storeRecord()
{
    // What the operator changed, onto the record as it stands: a read taken while the dialog is
    // open stays, and the dialog goes on from the record written.
    if (!wallIsValid())
        return;
    Globals::writeWallChanges(m_wall, wallOpened, wallRecord);
    // Reading back makes the stored state the new base of comparison, so the next call writes only
    // what is changed after this one.
    wallRecord = Globals::getWallInfo(m_wall);
    wallOpened = wallRecord;
}

void CFGBannerConfig::on_btnPreview_clicked()
{
    if (!pressAllowed("CFGBannerConfig::on_btnPreview_clicked"))
        return;
    storeRecord();
    // Set before the capture starts, as its finished handler reads the flag; left over from an
    // earlier Write, it would make a preview send the flash command.
    sendAfterCapture = false;
    setPictureToSecondDesktop();
}

void CFGBannerConfig::setPictureToSecondDesktop()
{
    if (!DisplayCapture::hasSecondDisplay()) {
        tip(tr("The picture is shown on a second display, and this computer has only one."));
        return;
    }
    const int wall = m_wall;
    // The clean picture kept for transfer, not the preview with its screen outlines.
    m_capture->start(transfer, UploadKit::screenRects(wallRecord),
                     [wall](int region) {
                         const WallDoor::Made made(wall);
                         Commandlayer::sendBannerPreview(wall, region);
                     });
}

// Works without a link too: the record is then stored and only the sending is refused further
// down. That is why pressAllowed, which insists on the link, is not used here.
void CFGBannerConfig::on_btnWrite_clicked()
{
    if (!Refusal::wallPresent(m_wall, WallNames::shown(wallOpened.name, m_wall), "CFGBannerConfig::on_btnWrite_clicked")
        || UploadKit::refuseWhileUnderWay(m_upload, notices, "CFGBannerConfig"))
        return;
    if (ui->spFontShowWidth->value() == 0 || ui->spFontShowHeight->value() == 0) {
        tip(tr("Display area width or height cannot be 0"));
        return;
    }
    // Stored and sent for the wall opened for, only while the processor stands on it.
    if (!LinkReach::linkDown()
        && !WallDoor::admits(m_wall, "CFGBannerConfig::on_btnWrite_clicked", WallNames::shown(wallOpened.name, m_wall)))
        return;
    storeRecord();
    if (wallRecord.boardGeneration == 1) {
        sendAfterCapture = true;
        setPictureToSecondDesktop();
        return;
    }
    if (wallRecord.boardGeneration != 2)
        return;
    BannerInfo &b = wallRecord.bannerInfo;
    // Taken from the boxes once more, since drawing may have replaced the area in the record.
    // These values come after storeRecord, so they reach the stored record with the next call of
    // it.
    b.showSize = QRect(ui->spFontShowHstar->value(), ui->spFontShowVstar->value(),
                       qMin(ui->spFontShowWidth->value(), wallRecord.wallWidth),
                       qMin(ui->spFontShowHeight->value(), wallRecord.wallHeight));
    b.rollEnable = ui->checkBoxRollEn->isChecked();
    b.rollSpeed = ui->spRollSpeed->value();
    if (m_wall >= kBannerWalls) {
        tip(tr("Only Support Splice 1&2!!!"));
        return;
    }
    // The odd entry of the wall's pair: 1 for wall 0, 3 for wall 1.
    b.matrixCh = Globals::getBackboardChannel(wallRecord.chassisIndex, 2 * m_wall + 1);
    if (LinkReach::linkDown()) {
        LinkRefusal::show();
        return;
    }
    if (Commandlayer::getLinkState() != LinkNetwork) {
        tip(tr("Please connect by Network"));
        return;
    }
    if (!ScreenMarks::isColorIndex(b.charColor)) {
        qWarning() << LOG_WHERE("CFGBannerConfig::on_btnWrite_clicked") << "text colour" << b.charColor
                   << "outside the colour list, nothing sent";
        return;
    }
    const QByteArray data = PictureFormat::encodeBanner(transfer, BannerPicture::listColour(b.charColor).rgb());
    const int wall = m_wall;
    // A copy, because the commands outlive this method and the operator may go on editing: every
    // packet then goes to the channel that the start command named. The picture's size and the
    // display area are separate values, and the start command carries both.
    const BannerInfo sent = b;
    const QSize size = transfer.size();
    PictureUpload::Commands commands;
    commands.start = [wall, sent, size] {
        const WallDoor::Made made(wall);
        Commandlayer::sendBannerFlash(wall, sent.matrixCh, sent.rollEnable ? 1 : 0, sent.rollSpeed, size.width(),
                                      size.height(), sent.showSize.x(), sent.showSize.y(), sent.showSize.width(),
                                      sent.showSize.height());
        qDebug() << "banner wait for erase............";
    };
    commands.afterPacket = [wall, sent](int index) {
        const WallDoor::Made made(wall);
        Commandlayer::sendBannerPacket(wall, sent.matrixCh, index);
    };
    if (!m_upload->start(data, commands))
        tip(tr("The picture is empty: nothing to upload."));
}

void CFGBannerConfig::done(int result)
{
    // An upload is stopped while the dialog is still open, before the base class closes it.
    UploadKit::stopWithDialog(m_upload);
    FramelessDraggable<QDialog>::done(result);
}

void CFGBannerConfig::on_btnExit_clicked()
{
    storeRecord();
    close();
}

// Switches between the whole available screen and the place noted in showEvent, and stores the
// changes made so far on the way.
void CFGBannerConfig::mouseDoubleClickEvent(QMouseEvent *)
{
    storeRecord();
    if (maximisedByDoubleClick) {
        setGeometry(normalGeometry);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    maximisedByDoubleClick = !maximisedByDoubleClick;
}

void CFGBannerConfig::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "CFGBannerConfig key" << event->key();
    // QDialog would answer these keys by pressing its default button, so they end here. Escape
    // goes on to the base class and closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        qDebug() << "enterrr";
        return;
    }
    QDialog::keyPressEvent(event);
}
