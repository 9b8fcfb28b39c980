#include "config/input/cfgconfigosd.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

enum Kind { Text = 0, Location = 1, BackColor = 2, Transparency = 3, FontSize = 4, FontColor = 5,
            Off = 6 };

QSlider *colorSlider(QWidget *parent, const QString &name)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, 255);
    return s;
}

} // namespace

CFGConfigOSD::CFGConfigOSD(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_x(new QSpinBox(this))
    , m_y(new QSpinBox(this))
    , m_backColor(new QComboBox(this))
    , m_transparency(new QSpinBox(this))
    , m_fontSize(new QComboBox(this))
    , m_red(colorSlider(this, QStringLiteral("sliderRed")))
    , m_green(colorSlider(this, QStringLiteral("sliderGreen")))
    , m_blue(colorSlider(this, QStringLiteral("sliderBlue")))
    , m_fontColor(new QPushButton(tr("Font Color"), this))
    , m_open(new QPushButton(tr("Open"), this))
    , m_sendText(new QPushButton(tr("Send"), this))
    , m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("CFGConfigOSD"));
    m_text->setObjectName(QStringLiteral("lineText"));
    m_x->setObjectName(QStringLiteral("spinX"));
    m_y->setObjectName(QStringLiteral("spinY"));
    m_backColor->setObjectName(QStringLiteral("cmbBackColor"));
    m_transparency->setObjectName(QStringLiteral("spinTransparency"));
    m_fontSize->setObjectName(QStringLiteral("cmbFontSize"));
    m_fontColor->setObjectName(QStringLiteral("btnFontColor"));
    m_open->setObjectName(QStringLiteral("btnOpen"));
    m_sendText->setObjectName(QStringLiteral("btnSendText"));
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_x->setRange(0, 9999);
    m_y->setRange(0, 9999);
    m_transparency->setRange(0, 15);
    for (int i = 0; i < 16; ++i)
        m_backColor->addItem(QString::number(i));
    for (int i = 0; i < 4; ++i)
        m_fontSize->addItem(QString::number(i));

    auto *form = new QFormLayout(this);
    form->addRow(tr("Text"), m_text);
    form->addRow(tr("X"), m_x);
    form->addRow(tr("Y"), m_y);
    form->addRow(tr("Background"), m_backColor);
    form->addRow(tr("Transparency"), m_transparency);
    form->addRow(tr("Font size"), m_fontSize);
    form->addRow(tr("Red"), m_red);
    form->addRow(tr("Green"), m_green);
    form->addRow(tr("Blue"), m_blue);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_fontColor);
    buttons->addWidget(m_open);
    buttons->addWidget(m_sendText);
    buttons->addWidget(m_close);
    form->addRow(buttons);

    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_x, spinChanged, this, [this] { emitChange(Location); });
    connect(m_y, spinChanged, this, [this] { emitChange(Location); });
    connect(m_backColor, comboChanged, this, [this] { emitChange(BackColor); });
    connect(m_fontSize, comboChanged, this, [this] { emitChange(FontSize); });
    connect(m_transparency, spinChanged, this, [this] { emitChange(Transparency); });
    for (QSlider *s : {m_red, m_green, m_blue})
        connect(s, &QSlider::valueChanged, this, [this] { emitChange(FontColor); });
    connect(m_fontColor, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(osdInfo().fontColor, this);
        if (c.isValid()) {
            setFontColor(c);
            emitChange(FontColor);
        }
    });
    connect(m_open, &QPushButton::clicked, this, &CFGConfigOSD::emitAll);
    connect(m_sendText, &QPushButton::clicked, this, &CFGConfigOSD::emitAll);
    connect(m_close, &QPushButton::clicked, this, [this] {
        emitChange(Text);
        emitChange(Off);
    });
}

void CFGConfigOSD::setInputOsdInit(const InputInfo &info)
{
    m_input = info;
    const InputOsdInfo &o = info.osdInfo;
    m_filling = true;
    m_text->setText(o.text);
    m_x->setValue(o.location.x());
    m_y->setValue(o.location.y());
    m_backColor->setCurrentIndex(o.backColor);
    m_transparency->setValue(o.transparency);
    m_fontSize->setCurrentIndex(o.fontSize);
    setFontColor(o.fontColor);
    m_filling = false;
}

InputOsdInfo CFGConfigOSD::osdInfo() const
{
    InputOsdInfo o = m_input.osdInfo;
    o.text = m_text->text();
    o.location = QPoint(m_x->value(), m_y->value());
    o.backColor = m_backColor->currentIndex();
    o.transparency = m_transparency->value();
    o.fontSize = m_fontSize->currentIndex();
    o.fontColor = QColor(m_red->value(), m_green->value(), m_blue->value());
    return o;
}

void CFGConfigOSD::emitChange(int kind)
{
    if (!m_filling)
        emit setInputOSDInfo(osdInfo(), kind);
}

void CFGConfigOSD::emitAll()
{
    for (int kind : {Text, Location, BackColor, Transparency, FontColor})
        emitChange(kind);
}

void CFGConfigOSD::setFontColor(const QColor &color)
{
    const bool filling = m_filling;
    m_filling = true;
    m_red->setValue(color.red());
    m_green->setValue(color.green());
    m_blue->setValue(color.blue());
    m_filling = filling;
}
