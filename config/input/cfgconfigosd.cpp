/*
 * Edits the on-screen text settings of one input and reports changes through the setInputOSDInfo
 * signal, which carries the whole settings and a number for the part that is meant.
 * setInputOsdInit loads a record into the form; from then on the controls write into settings and
 * signal. The two position boxes are the hub for the position: arrow buttons and sliders set them,
 * and their change handler sends. Sliders work in hundredths of the window side or of 255 and take
 * effect on release.
 */
#include "config/input/cfgconfigosd.h"

#include "ui_cfgconfigosd.h"

#include <QColorDialog>
#include <QListView>
#include <QPixmap>
#include <QtDebug>

namespace {

// The numbers leave the dialog as the signal's second argument, so changing one also changes what
// its receivers get.
enum Kind { Text = 0, Location = 1, BackColor = 2, Transparency = 3, FontSize = 4, FontColor = 5, Hide = 6 };

constexpr int kSwatchSide = 170;
const QString kBlank = QStringLiteral(" ");

} // namespace

CFGConfigOSD::CFGConfigOSD(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGConfigOSD)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    for (QWidget *hidden : {static_cast<QWidget *>(ui->label_Red), static_cast<QWidget *>(ui->hSlider_Red),
                            static_cast<QWidget *>(ui->lbl_redValue), static_cast<QWidget *>(ui->label_Green),
                            static_cast<QWidget *>(ui->hSlider_Green), static_cast<QWidget *>(ui->lbl_greenValue),
                            static_cast<QWidget *>(ui->label_Blue), static_cast<QWidget *>(ui->hSlider_Blue),
                            static_cast<QWidget *>(ui->lbl_blueValue), static_cast<QWidget *>(ui->label_FontSize),
                            static_cast<QWidget *>(ui->cmbOSDFontSize)})
        hidden->hide();
    // The position pad: small square buttons that show their direction.
    const struct {
        QPushButton *button;
        const char *icon;
    } pad[] = {{ui->btnLocationYAdd, ":/qss/qss/arrow_up.png"},
               {ui->btnLocationYInc, ":/qss/qss/arrow_down.png"},
               {ui->btnLocationXInc, ":/image/image/left.png"},
               {ui->btnLocationXAdd, ":/image/image/right.png"}};
    for (const auto &p : pad) {
        p.button->setIcon(QIcon(QLatin1String(p.icon)));
        p.button->setStyleSheet(QStringLiteral("QPushButton{min-width:28px;max-width:28px;padding:0px;}"));
    }
    for (QComboBox *combo : {ui->cmbOSDBackColor, ui->cmdOSDTransparent, ui->cmbOSDFontSize})
        combo->setView(new QListView(combo));
    cmbBackColorInit();
    cmbTransparentInit();
    cmbFontSizeInit();
    setLocationInit();
    ui->OsdLineEdit->setMaxLength(kMaxTextUnits);
    colorChooser = [](const QColor &initial) {
        return QColorDialog::getColor(initial, nullptr, QString());
    };
}

CFGConfigOSD::~CFGConfigOSD()
{
    delete ui;
}

int CFGConfigOSD::sliderOf(int coordinate, int side)
{
    // A window rectangle without width or height has no slider scale.
    if (side <= 0)
        return 0;
    // The division drops the remainder, then 1 is taken off and the result is held at 0: 960 of
    // 1920 gives 50 - 1 = 49, 255 of 255 gives 99, and 0 gives 0. The slider is thus a rough view,
    // while the label shows the exact value.
    return qMax(0, coordinate * 100 / side - 1);
}

void CFGConfigOSD::cmbBackColorInit()
{
    // The order of the rows is the meaning of settings.backColor: index 1 is red. QT_TR_NOOP only
    // marks the names for translation; tr() looks them up when the item is added.
    const struct {
        const char *name;
        QColor colour;
    } colours[] = {{QT_TR_NOOP("Black"), QColor(0, 0, 0)},
                   {QT_TR_NOOP("Red"), QColor(255, 0, 0)},
                   {QT_TR_NOOP("Green"), QColor(0, 255, 0)},
                   {QT_TR_NOOP("Blue"), QColor(0, 0, 255)},
                   {QT_TR_NOOP("White"), QColor(255, 255, 255)}};
    for (const auto &c : colours) {
        QPixmap swatch(kSwatchSide, kSwatchSide);
        swatch.fill(c.colour);
        ui->cmbOSDBackColor->addItem(QIcon(swatch), tr(c.name));
    }
    ui->cmbOSDBackColor->setCurrentIndex(settings.backColor);
}

void CFGConfigOSD::cmbTransparentInit()
{
    ui->cmdOSDTransparent->clear();
    ui->cmdOSDTransparent->addItems({tr("Close Trans"), tr("Low Trans"), tr("Middle Trans"), tr("High Trans"),
                                     tr("All Trans")});
    ui->cmdOSDTransparent->setCurrentIndex(settings.transparency);
}

void CFGConfigOSD::cmbFontSizeInit()
{
    ui->cmbOSDFontSize->addItems({tr("Small"), tr("Big")});
    ui->cmbOSDFontSize->setCurrentIndex(settings.fontSize);
}

void CFGConfigOSD::setLocationInit()
{
    ui->spLocationX->setValue(settings.location.x());
    ui->spLocationY->setValue(settings.location.y());
}

void CFGConfigOSD::setInputOsdInit(InputInfo info)
{
    input = info;
    settings = info.osdInfo;
    ui->OsdLineEdit->setText(settings.text);
    const QColor c = settings.fontColor;
    ui->hSlider_Red->setValue(sliderOf(c.red(), 255));
    ui->lbl_redValue->setText(QString::number(c.red()));
    ui->hSlider_Green->setValue(sliderOf(c.green(), 255));
    ui->lbl_greenValue->setText(QString::number(c.green()));
    ui->hSlider_Blue->setValue(sliderOf(c.blue(), 255));
    ui->lbl_blueValue->setText(QString::number(c.blue()));
    // A copy is needed because a position box that changes makes locationChanged overwrite
    // settings.location. With (30, 20) stored and both boxes at 0, setting Y signals (0, 20), and
    // setting X from the copy then signals (30, 20).
    const QPoint p = settings.location;
    ui->hSlider_xStart->setValue(sliderOf(p.x(), input.winSize.width()));
    ui->lbl_xValue->setText(QString::number(p.x()));
    ui->hSlider_yStart->setValue(sliderOf(p.y(), input.winSize.height()));
    ui->lbl_yValue->setText(QString::number(p.y()));
    // setCurrentIndex does not raise activated, so filling the combo boxes sends nothing.
    ui->cmbOSDBackColor->setCurrentIndex(settings.backColor);
    ui->cmdOSDTransparent->setCurrentIndex(settings.transparency);
    ui->cmbOSDFontSize->setCurrentIndex(settings.fontSize);
    // The position handler is live here: a stored position other than (0, 0) is sent again.
    ui->spLocationY->setValue(p.y());
    ui->spLocationX->setValue(p.x());
    showSwatch();
}

void CFGConfigOSD::sendChangeSignal(int kind)
{
    emit setInputOSDInfo(settings, kind);
}

void CFGConfigOSD::showText()
{
    // An empty line is sent as one space; the line edit itself stays empty.
    settings.text = ui->OsdLineEdit->text();
    if (settings.text.isEmpty())
        settings.text = kBlank;
    // Five signals go out, text first, each with the full settings. FontSize is not among them.
    for (int kind : {Text, Location, BackColor, Transparency, FontColor})
        sendChangeSignal(kind);
}

void CFGConfigOSD::on_btnSendOsdLineEdit_clicked()
{
    showText();
}

void CFGConfigOSD::on_pbtnOpen_clicked()
{
    showText();
}

void CFGConfigOSD::on_pbtnClose_clicked()
{
    // The line edit keeps its text, so on_pbtnOpen_clicked can bring it back. The blank text goes
    // out before the hide.
    settings.text = kBlank;
    sendChangeSignal(Text);
    sendChangeSignal(Hide);
}

void CFGConfigOSD::on_cmbOSDBackColor_activated(int index)
{
    settings.backColor = index;
    sendChangeSignal(BackColor);
}

void CFGConfigOSD::on_cmdOSDTransparent_activated(int index)
{
    settings.transparency = index;
    sendChangeSignal(Transparency);
}

void CFGConfigOSD::on_cmbOSDFontSize_activated(int index)
{
    settings.fontSize = index;
    sendChangeSignal(FontSize);
}

void CFGConfigOSD::showSwatch()
{
    const QColor c = settings.fontColor.isValid() ? settings.fontColor : QColor(0, 0, 0);
    ui->BGSourceOSD->setStyleSheet(QStringLiteral("QLabel#lblTColorPanel{background-color:%1;}").arg(c.name()));
}

void CFGConfigOSD::on_btnFontColor_clicked()
{
    const QColor chosen = colorChooser ? colorChooser(QColor(Qt::gray)) : QColor();
    // A cancelled question returns no colour: nothing changes.
    if (!chosen.isValid())
        return;
    // Rebuilt from the three channels, so an alpha value from the chooser is dropped.
    settings.fontColor = QColor(chosen.red(), chosen.green(), chosen.blue());
    showSwatch();
    sendChangeSignal(FontColor);
}

void CFGConfigOSD::locationChanged()
{
    // Both boxes are read, whichever changed. Setting a box to the value it already has raises no
    // signal, so nothing is sent for it.
    settings.location = QPoint(ui->spLocationX->value(), ui->spLocationY->value());
    sendChangeSignal(Location);
}

void CFGConfigOSD::on_spLocationX_valueChanged(int)
{
    locationChanged();
}

void CFGConfigOSD::on_spLocationY_valueChanged(int)
{
    locationChanged();
}

void CFGConfigOSD::moveX(int delta)
{
    const int a = ui->spLocationX->value() + delta;
    // This line does the sending, through the box's change handler. The box may clamp the value to
    // its range, so the slider and label below read it back instead of using a.
    ui->spLocationX->setValue(a);
    const bool follow = delta >= 0 ? a < input.winSize.width() : a > 0;
    if (follow) {
        // From 100 with a step of 10 in a window 1920 wide, 110 * 100 / 1920 is 5, so the slider
        // goes to 4 and the label to 110.
        ui->hSlider_xStart->setValue(sliderOf(ui->spLocationX->value(), input.winSize.width()));
        ui->lbl_xValue->setText(QString::number(ui->spLocationX->value()));
    }
}

void CFGConfigOSD::moveY(int delta)
{
    const int a = ui->spLocationY->value() + delta;
    ui->spLocationY->setValue(a);
    const bool follow = delta >= 0 ? a < input.winSize.height() : a > 0;
    if (follow) {
        ui->hSlider_yStart->setValue(sliderOf(ui->spLocationY->value(), input.winSize.height()));
        ui->lbl_yValue->setText(QString::number(ui->spLocationY->value()));
    }
}

void CFGConfigOSD::on_btnLocationXAdd_clicked()
{
    moveX(ui->spStep->value());
}

void CFGConfigOSD::on_btnLocationXInc_clicked()
{
    moveX(-ui->spStep->value());
}

void CFGConfigOSD::on_btnLocationYAdd_clicked()
{
    // Up means a smaller Y, so this button passes the negative step; on_btnLocationYInc_clicked
    // passes the positive one.
    moveY(-ui->spStep->value());
}

void CFGConfigOSD::on_btnLocationYInc_clicked()
{
    moveY(ui->spStep->value());
}

void CFGConfigOSD::on_hSlider_xStart_sliderReleased()
{
    // A slider at 50 and a width of 1920 give 960; a width of 0 or less gives 0. The position box
    // set at the end sends the result, unless it already holds that value.
    const int x = ui->hSlider_xStart->value() * qMax(0, input.winSize.width()) / 100;
    qDebug() << "hSlider_xStart: " << x;
    settings.location.setX(x);
    ui->lbl_xValue->setText(QString::number(x));
    ui->spLocationX->setValue(x);
}

void CFGConfigOSD::on_hSlider_yStart_sliderReleased()
{
    const int y = ui->hSlider_yStart->value() * qMax(0, input.winSize.height()) / 100;
    qDebug() << "hSlider_yStart: " << y;
    settings.location.setY(y);
    ui->lbl_yValue->setText(QString::number(y));
    ui->spLocationY->setValue(y);
}

void CFGConfigOSD::colourReleased(const char *name, int which)
{
    // The index is not checked, so it must be 0, 1 or 2 for red, green or blue.
    QSlider *sliders[] = {ui->hSlider_Red, ui->hSlider_Green, ui->hSlider_Blue};
    QLabel *labels[] = {ui->lbl_redValue, ui->lbl_greenValue, ui->lbl_blueValue};
    // The scale of 0 to 100 becomes 0 to 255 with the remainder dropped: 50 gives 127 and 100
    // gives 255.
    const int channel = sliders[which]->value() * 255 / 100;
    qDebug() << name << channel;
    // An unset colour counts as black, so one slider changes just its own channel.
    QColor c = settings.fontColor.isValid() ? settings.fontColor : QColor(0, 0, 0);
    if (which == 0)
        c.setRed(channel);
    else if (which == 1)
        c.setGreen(channel);
    else
        c.setBlue(channel);
    settings.fontColor = c;
    labels[which]->setText(QString::number(channel));
    sendChangeSignal(FontColor);
}

void CFGConfigOSD::on_hSlider_Red_sliderReleased()
{
    colourReleased("hSlider_Red: ", 0);
}

void CFGConfigOSD::on_hSlider_Green_sliderReleased()
{
    colourReleased("hSlider_Green: ", 1);
}

void CFGConfigOSD::on_hSlider_Blue_sliderReleased()
{
    colourReleased("hSlider_Blue: ", 2);
}

void CFGConfigOSD::on_btnExit_clicked()
{
    // Closing sends nothing: text typed but not sent does not leave the dialog.
    close();
}
