/*
 * Turns clicks and a fog-strength value into command frames for the display units and hands them
 * out through sendcmd. The constructor builds each button's frame once and ties it to that button.
 * The slider and spin box mirror each other, and the spin box alone sends, so both controls share
 * one path.
 */
#include "display/cfgcommonfunction.h"

#include "display/keypadbuttons.h"
#include "display/screencommand.h"

#include "ui_cfgcommonfunction.h"

#include <QtDebug>

CFGCommonFunction::CFGCommonFunction(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGCommonFunction)
{
    // setupUi() also connects on_spinBox_valueChanged() by name, so setting the value to 50 below
    // already emits sendcmd. Nothing can be connected to this new object yet, so no frame goes
    // out.
    ui->setupUi(this);
    KeypadButtons::noDefault(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->horizontalSlider->setRange(0, 100);
    ui->spinBox->setRange(0, 100);
    ui->horizontalSlider->setValue(50);
    ui->spinBox->setValue(50);
    // The two connections do not loop: setValue() with the value already held emits nothing, so
    // the echo ends after one round.
    connect(ui->horizontalSlider, &QSlider::valueChanged, ui->spinBox, &QSpinBox::setValue);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), ui->horizontalSlider, &QSlider::setValue);

    using namespace UnitFrame;
    // MotionMode and MotionIntensity carry the choice in `arg`, so pushMocointenStrong sends
    // intensity 3; the other codes here are sent with 0xFF.
    const struct
    {
        QPushButton *button;
        quint8 code;
        quint8 arg;
    } frames[] = {
        {ui->pushBrightnessAdd, BrightnessUp, 0xFF},     {ui->pushBrightnessLess, BrightnessDown, 0xFF},
        {ui->pushContrastAdd, ContrastUp, 0xFF},         {ui->pushContrastLess, ContrastDown, 0xFF},
        {ui->pushLocationAuto, AutoPosition, 0xFF},      {ui->pushWbAuto, AutoWhiteBalance, 0xFF},
        {ui->pushRgainAdd, RedGainUp, 0xFF},             {ui->pushRgainLess, RedGainDown, 0xFF},
        {ui->pushGGainAdd, GreenGainUp, 0xFF},           {ui->pushGgainLess, GreenGainDown, 0xFF},
        {ui->pushBgainAdd, BlueGainUp, 0xFF},            {ui->pushBgainLess, BlueGainDown, 0xFF},
        {ui->pushRoffsetAdd, RedOffsetUp, 0xFF},         {ui->pushRoffsetLess, RedOffsetDown, 0xFF},
        {ui->pushGoffsetAdd, GreenOffsetUp, 0xFF},       {ui->pushGoffsetLess, GreenOffsetDown, 0xFF},
        {ui->pushBoffsetAdd, BlueOffsetUp, 0xFF},        {ui->pushBoffsetLess, BlueOffsetDown, 0xFF},
        {ui->pushMocoOff, MotionMode, 0},                {ui->pushMocoOn, MotionMode, 1},
        {ui->pushDemonLift, MotionMode, 2},              {ui->pushDomonIn, MotionMode, 3},
        // The third demo view, numbered after the other two.
        {ui->pushDomonRight, MotionMode, 4},
        {ui->pushMocointenOff, MotionIntensity, 0},      {ui->pushMocointenWeak, MotionIntensity, 1},
        {ui->pushMocointenIn, MotionIntensity, 2},       {ui->pushMocointenStrong, MotionIntensity, 3},
        {ui->pushDemonPower, FogDemo, 0xFF},             {ui->pushAutointePower, FogAutoIntensity, 0xFF},
    };
    for (const auto &f : frames) {
        const QByteArray frame = function(f.code, f.arg);
        // The frame is captured by value because `frames` is local and gone when a button is
        // clicked.
        connect(f.button, &QPushButton::clicked, this, [this, frame] { emit sendcmd(frame); });
    }
}

CFGCommonFunction::~CFGCommonFunction()
{
    delete ui;
}

void CFGCommonFunction::on_btnExit_clicked()
{
    qDebug() << "CFGCommonFunction::on_btnExit_clicked";
    accept();
}

// Slider moves arrive here through the spin box, one frame for each changed value. The range 0 ..
// 100 set in the constructor fits the quint8.
void CFGCommonFunction::on_spinBox_valueChanged(int value)
{
    emit sendcmd(UnitFrame::function(UnitFrame::FogStrength, quint8(value)));
}
