/*
 * Edits the nine colour values of one bound input through nine spin boxes. setInput fills the
 * boxes from the input's record; after that a box change runs setColorAdjust, which writes the
 * nine values to the input and sends the changed item alone. The local record doubles as what the
 * boxes fall back to when a change is refused and the input can't be read. changesLive tells
 * filling by code from edits, so a fill has to clear it first, while restore leaves it set on
 * purpose.
 */
#include "config/input/cfgsourcecolor.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgsourcecolor.h"

#include <QtDebug>
#include <QMessageBox>

namespace {

// Spin boxes by NEWColorAdjust item.
const char *const kBoxNames[InputInfo::ColorValueCount] = {
    "spLight_Red", "spLight_Green", "spLight_Blue", "spDark_Red", "spDark_Green",
    "spDark_Blue", "spBrightness",  "spContrast",   "spSaturation"};

} // namespace

CFGSourceColor::CFGSourceColor(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGSourceColor)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The boxes share one slot, which finds the changed item by the sender's object name; the
    // order of kBoxNames therefore has to follow the NEWColorAdjust values.
    for (int item = 0; item < InputInfo::ColorValueCount; ++item)
        connect(box(item), QOverload<int>::of(&QSpinBox::valueChanged), this, &CFGSourceColor::setColorAdjust);
}

CFGSourceColor::~CFGSourceColor()
{
    delete ui;
}

QSpinBox *CFGSourceColor::box(int item) const
{
    return findChild<QSpinBox *>(QLatin1String(kBoxNames[item]));
}

void CFGSourceColor::setInputIndex(int input)
{
    setInput(BoundInput::current(input));
}

void CFGSourceColor::setInput(const BoundInput &input)
{
    bound = input;
    wall = input.wall();
    if (!input.whyNotStored().isEmpty() || input.channel() < 0) {
        qWarning() << LOG_WHERE("CFGSourceColor::setInputIndex") << "input" << input.channel() << "is not on wall" << wall;
        inputIndex = -1;
        return;
    }
    inputIndex = input.channel();
    record = input.input();
    // setValue emits valueChanged at once. Without the flag, the first box filled would store the
    // other boxes' values from the previous input into this one.
    changesLive = false;
    for (int item = 0; item < InputInfo::ColorValueCount; ++item)
        box(item)->setValue(record.colorValues[item]);
    changesLive = true;
}

void CFGSourceColor::showStored()
{
    // The values the store holds, or those last applied when the input is gone from it.
    if (bound.whyNotStored().isEmpty() && bound.channel() >= 0)
        record = bound.input();
    // This runs from inside setColorAdjust after a refusal, so the cleared flag also keeps the
    // slot from calling itself again for the boxes it puts back.
    changesLive = false;
    for (int item = 0; item < InputInfo::ColorValueCount; ++item)
        box(item)->setValue(record.colorValues[item]);
    changesLive = true;
}

void CFGSourceColor::setColorAdjust(int)
{
    if (!changesLive)
        return;
    // The command names the input by its place on the processor's current wall. An input that
    // is not (or no longer) on its wall is refused, told.
    if (!SendGate::allows() || !bound.maySend("CFGSourceColor::setColorAdjust")) {
        showStored();
        return;
    }
    for (int item = 0; item < InputInfo::ColorValueCount; ++item)
        record.colorValues[item] = box(item)->value();
    // Only the colour values: the rest of the record may have changed meanwhile.
    bound.changeInput("CFGSourceColor::setColorAdjust",
                      [this](InputInfo &current) { current.colorValues = record.colorValues; });

    // Called directly rather than by a signal, sender() is null: the values are stored, but no box
    // matches and nothing is sent.
    const QString name = sender() ? sender()->objectName() : QString();
    for (int item = 0; item < InputInfo::ColorValueCount; ++item) {
        if (name == QLatin1String(kBoxNames[item])) {
            // The object lives until the return, so it spans the send below.
            const WallDoor::Made made = bound.made();
            Commandlayer::sendInputColor(inputIndex, NEWColorAdjust(item), box(item)->value());
            return;
        }
    }
}

void CFGSourceColor::restore(std::initializer_list<int> items, const QString &question)
{
    // One refusal for the whole group, before any box changes and before the question.
    if (!SendGate::allows() || !bound.maySend("CFGSourceColor::restore"))
        return;
    if (YZK_MsgBox::ask(tr("Warning"), question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != 1)
        return;
    // Asked a second time because the answer can take a while, and the input or the gate may have
    // changed meanwhile.
    if (!SendGate::allows() || !bound.maySend("CFGSourceColor::restore"))
        return;
    // Here the flag stays set, so a box that really changes is stored and sent by setColorAdjust.
    // With boxes 6, 7 and 8 at 50, 62 and 50, only item 7 goes out, as setValue emits nothing for
    // an unchanged value.
    for (int item : items)
        box(item)->setValue(kDefaultValue);
}

void CFGSourceColor::on_btnContrastBalance_clicked()
{
    restore({6, 7, 8}, tr("Are you sure you want to restore the brightness and contrast? Luminance contrast on "
                          "the recovered, the original data will be lost!!!"));
}

void CFGSourceColor::on_btnGrayBalance_clicked()
{
    restore({0, 1, 2, 3, 4, 5}, tr("Are you sure you want to restore the balance of light and dark? Recovery of "
                                   "bright and dark balance, the original settings will be lost!!!"));
}

void CFGSourceColor::on_btnExit_clicked()
{
    close();
}
