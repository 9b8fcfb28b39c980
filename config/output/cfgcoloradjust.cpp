/*
 * Shows nine colour values of one screen in spin boxes and passes each edit to the store and then
 * to the processor. The opener calls setScreenWallInit, which fills the screen list; choosing an
 * entry there sets screenIndex and loads the boxes. Edits arrive in setColorAdjust, while the two
 * balance buttons go through restore(). The sendEnabled flag separates the operator's edits from
 * the dialog's own writes: it must be false whenever code sets the boxes.
 */
#include "config/output/cfgcoloradjust.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "widgets/refusal.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgcoloradjust.h"

#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QtDebug>
#include <QMessageBox>

namespace {

// Spin boxes by NEWColorAdjust item.
const char *const kBoxNames[ScreenInfo::kColorValues] = {
    "spLight_Red", "spLight_Green", "spLight_Blue", "spDark_Red", "spDark_Green",
    "spDark_Blue", "spBrightness",  "spContrast",   "spSaturation"};

} // namespace

CFGColorAdjust::CFGColorAdjust(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGColorAdjust)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbScreenWall->setView(new QListView(ui->cmbScreenWall));
    ui->cmbScreen->setView(new QListView(ui->cmbScreen));
    // All boxes share one slot, which finds the changed item by the sender's object name.
    for (int item = 0; item < ScreenInfo::kColorValues; ++item)
        connect(box(item), QOverload<int>::of(&QSpinBox::valueChanged), this, &CFGColorAdjust::setColorAdjust);
    // The wall is fixed by setScreenWallInit, so its list is not offered.
    ui->label_8->hide();
    ui->cmbScreenWall->hide();
    sendEnabled = true;
}

CFGColorAdjust::~CFGColorAdjust()
{
    delete ui;
}

QSpinBox *CFGColorAdjust::box(int item) const
{
    // The item must lie in 0 to kColorValues - 1 and its name must match a spin box of the form,
    // because callers use the pointer without a null test.
    return findChild<QSpinBox *>(QLatin1String(kBoxNames[item]));
}

bool CFGColorAdjust::screenValid() const
{
    // Judged against the store as it is now, since walls and screens can change while the dialog
    // is open. The wall is tested first because the screen count is looked up by it.
    return wallIndex >= 0 && wallIndex < Globals::workinfo.size() && screenIndex >= 0
        && screenIndex < Globals::getScreenInfoCount(wallIndex);
}

void CFGColorAdjust::setScreenWallInit(int wall)
{
    // Set before the list is filled: adding the first item to an empty combo box makes it current,
    // and the slot that then runs reads wallIndex.
    wallIndex = wall;
    screenIndex = -1;
    ui->cmbScreen->clear();
    if (wall < 0 || wall >= Globals::workinfo.size()) {
        qWarning() << metaObject()->className() << "::setScreenWallInit ->" << "no wall" << wall;
        wallIndex = -1;
        return;
    }
    const int count = Globals::getScreenInfoCount(wall);
    for (int i = 0; i < count; ++i) {
        // The item keeps its screen, so a skipped screen does not shift the ones after it.
        if (Globals::getScreenInfo(wall, i).screenEnabled)
            ui->cmbScreen->addItem(tr("Screen ") + QString::number(i + 1), i);
    }
    // With no enabled screen the list stays empty and screenIndex stays -1, which makes later
    // edits fail screenValid().
    if (ui->cmbScreen->count() > 0)
        ui->cmbScreen->setCurrentIndex(0);
}

void CFGColorAdjust::showEvent(QShowEvent *event)
{
    ui->cmbScreenWall->clear();
    for (int i = 0; i < Globals::spliceNumber && i < Globals::workinfo.size(); ++i) {
        if (Globals::getWallInfo(i).active)
            ui->cmbScreenWall->addItem(tr("Screen Wall ") + QString::number(i + 1));
    }
    // Long translations widen the dialog instead of being cut off.
    for (QPushButton *button : {ui->btnGrayBalance, ui->btnContrastBalance})
        button->setMinimumWidth(button->sizeHint().width());
    FramelessDraggable<QDialog>::showEvent(event);
    // Comes last so that the new size takes in the widened buttons.
    adjustSize();
}

void CFGColorAdjust::on_btnExit_clicked()
{
    accept();
}

void CFGColorAdjust::on_cmbScreenWall_currentIndexChanged(int)
{
    // The wall is the one the dialog was opened for.
}

void CFGColorAdjust::on_cmbScreen_currentIndexChanged(int index)
{
    qDebug().noquote() << QStringLiteral("%1::on_cmbScreen_currentIndexChanged %2 -> on_cmbScreen_currentIndexChanged")
                              .arg(QLatin1String(metaObject()->className()))
                              .arg(__LINE__);
    // Clearing the list reports index -1, which must not leave the former screen selected.
    if (index < 0) {
        screenIndex = -1;
        return;
    }
    // List position and screen index differ once a screen is skipped: with screens 0 and 2
    // enabled, position 1 carries screen 2.
    screenIndex = ui->cmbScreen->itemData(index).toInt();
    if (!screenValid()) {
        qWarning() << metaObject()->className() << "::on_cmbScreen_currentIndexChanged ->" << "no screen"
                   << screenIndex << "on wall" << wallIndex;
        screenIndex = -1;
        return;
    }
    showStored();
}

void CFGColorAdjust::showStored()
{
    screenInfo = Globals::getScreenInfo(wallIndex, screenIndex);
    // Setting a box fires setColorAdjust at once; without this, loading a screen would treat each
    // differing value as an edit.
    sendEnabled = false;
    for (int item = 0; item < ScreenInfo::kColorValues; ++item)
        box(item)->setValue(screenInfo.colorValues[item]);
    sendEnabled = true;
}

void CFGColorAdjust::readBoxes()
{
    // The colours the boxes hold, onto the screen as the store holds it now: what a read wrote of
    // the screen while the dialog was open stays.
    screenInfo = Globals::getScreenInfo(wallIndex, screenIndex);
    for (int item = 0; item < ScreenInfo::kColorValues; ++item)
        screenInfo.colorValues[item] = box(item)->value();
}

void CFGColorAdjust::setColorAdjust(int)
{
    if (!sendEnabled)
        return;
    if (!screenValid()) {
        qWarning() << metaObject()->className() << "::setColorAdjust ->" << "no screen chosen, nothing stored or sent";
        return;
    }
    // Without a sender, or with an unknown name, item ends at kColorValues: the boxes are then
    // stored but nothing is sent.
    const QString name = sender() ? sender()->objectName() : QString();
    int item = 0;
    while (item < ScreenInfo::kColorValues && name != QLatin1String(kBoxNames[item]))
        ++item;
    // Return confirms the value typed, which is stored (or was refused and shown stored again):
    // the edit was judged once already.
    if (item < ScreenInfo::kColorValues
        && box(item)->value() == Globals::getScreenInfo(wallIndex, screenIndex).colorValues[item])
        return;
    // On a refusal the boxes return to the stored values, so the dialog does not show a colour
    // that was never applied.
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, "CFGColorAdjust::setColorAdjust")) {
        showStored();
        return;
    }
    // The record takes all nine box values, but only the changed item goes out.
    readBoxes();
    Globals::setScreenInfoItem(wallIndex, screenIndex, screenInfo);
    if (item < ScreenInfo::kColorValues)
        Commandlayer::sendColorAdjust(wallIndex, screenIndex, NEWColorAdjust(item), box(item)->value());
}

// Sends the group with the values in force, then with the defaults, and stores the defaults.
void CFGColorAdjust::restore(int first, int last, const QString &question)
{
    // The wall is checked only if a screen is chosen; without one the question still appears, and
    // the refusal after it tells why nothing happens.
    if (!SendGate::allows() || (screenValid() && !WallDoor::admits(wallIndex, "CFGColorAdjust::restore")))
        return;
    if (YZK_MsgBox::ask(tr("Warning"), question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != 1)
        return;
    if (!screenValid()) {
        Refusal::tell("CFGColorAdjust::restore", tr("No screen is chosen: nothing was sent."));
        return;
    }
    // Asked again because the wall's state may have changed while the question was open.
    if (!WallDoor::admits(wallIndex, "CFGColorAdjust::restore"))
        return;
    // Stays off until the end, so the box changes below cause no sends of their own.
    sendEnabled = false;
    for (int item = first; item <= last; ++item)
        box(item)->setValue(kDefaultValue);
    // screenInfo has not been refreshed from the boxes yet, so this loop still sends the earlier
    // values. readBoxes() then brings in the defaults, and the next loop sends those. Moving
    // readBoxes() up would make both loops send 50.
    for (int item = first; item <= last; ++item)
        Commandlayer::sendColorAdjust(wallIndex, screenIndex, NEWColorAdjust(item), screenInfo.colorValues[item]);
    readBoxes();
    for (int item = first; item <= last; ++item)
        Commandlayer::sendColorAdjust(wallIndex, screenIndex, NEWColorAdjust(item), screenInfo.colorValues[item]);
    Globals::setScreenInfoItem(wallIndex, screenIndex, screenInfo);
    sendEnabled = true;
}

void CFGColorAdjust::on_btnGrayBalance_clicked()
{
    // Both bounds are included, and the enum values index kBoxNames, so the enum's order and that
    // table must stay in step.
    restore(ColorBrightRed, ColorDarkBlue,
            tr("Are you sure you want to restore the balance of light and dark? Recovery of bright and dark "
               "balance, the original settings will be lost!!!"));
}

void CFGColorAdjust::on_btnContrastBalance_clicked()
{
    restore(ColorBrightness, ColorSaturation,
            tr("Are you sure you want to restore the brightness and contrast? Luminance contrast on the "
               "recovered, the original data will be lost!!!"));
}

CFGColorAdjust_Seq::CFGColorAdjust_Seq(QWidget *parent)
    : CFGColorAdjust(parent)
{
    // Log lines built from metaObject() also name this class, even though the code that writes
    // them is in the base.
    setObjectName(QStringLiteral("CFGColorAdjust_Seq"));
    // The base constructor has already built the form, so these settings replace the form's own
    // title and sizes.
    ui->TitleName->setText(tr("颜色调整"));
    ui->groupBox_2->setMinimumWidth(121);
    resize(418, 251);
}
