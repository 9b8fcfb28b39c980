/*
 * Edits how a wall is split, writing changes straight into the records behind Globals and drawing
 * a preview of them. A wall is either custom, with one grid of columns and lines kept in the wall
 * record, or standard, with a mode from 0 to 3 kept per screen. Choosing a wall refills the screen
 * combo and goes through setScreenSplitInit, which enables the matching group and stores the
 * choice; the split buttons go through saveScreenInfo. Filling a control fires the same signals as
 * the operator does, so fills that must not count as edits are wrapped in isFilling, which several
 * slots test first.
 */
#include "wall/cfgcreationmode.h"

#include "model/constants.h"
#include "model/wallnames.h"
#include "model/globals.h"
#include "ui_cfgcreationmode.h"
#include "wall/logcategory.h"

#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

CFGCreationMode::CFGCreationMode(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGCreationMode)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbxScnWall->setView(new QListView(ui->cmbxScnWall));
    ui->cmbScreenIndex->setView(new QListView(ui->cmbScreenIndex));
    if (ui->BGCreationMode->width() < width() || ui->BGCreationMode->height() < height())
        ui->BGCreationMode->resize(size());
    isFilling = true;
    for (int i = 0; i < Globals::spliceNumber; ++i)
        ui->cmbxScnWall->addItem(WallNames::shown(Globals::getWallInfo(i).name, i));
    isFilling = false;
    if (ui->cmbxScnWall->count() > 0)
        ui->cmbxScnWall->setCurrentIndex(wallIndex);
}

// The widgets belong to the dialog and are deleted with it; ui is only the struct of pointers to
// them.
CFGCreationMode::~CFGCreationMode()
{
    delete ui;
}

void CFGCreationMode::setScreenWall(int wall)
{
    if (wall < 0 || wall >= Globals::spliceNumber) {
        qCWarning(lcWall) << LOG_WHERE("CFGCreationMode::setScreenWall") << "no splice wall" << wall;
        return;
    }
    // Stored before the combo is touched, because setCurrentIndex signals nothing when the combo
    // already stands on that wall.
    wallIndex = wall;
    ui->cmbxScnWall->setCurrentIndex(wall);
}

QString CFGCreationMode::screenItemText(int screen, int mode)
{
    // Modes without a split name (the custom grid) show the bare screen.
    const QString name = mode >= 0 && mode <= 3 ? Constants::splitModeName(mode) : QString();
    return tr("Screen ") + QString::number(screen + 1) + name;
}

void CFGCreationMode::on_cmbxScnWall_currentIndexChanged(int index)
{
    if (index < 0 || index >= Globals::spliceNumber)
        return;
    wallIndex = index;
    // Checking the radio buttons below can fire on_rbCustom_toggled; the flag keeps it from
    // running setScreenSplitInit, which is called once at the end instead.
    isFilling = true;
    setScreenIndexInit();
    const bool custom = Globals::getWallInfo(wallIndex).wallFlagA;
    ui->rbCustom->setChecked(custom);
    ui->rbStandard->setChecked(!custom);
    isFilling = false;
    setScreenSplitInit(custom);
}

void CFGCreationMode::setScreenIndexInit()
{
    // The old flag is put back rather than cleared, because a caller may be in the middle of its
    // own fill and still needs the flag after the return.
    const bool filling = isFilling;
    isFilling = true;
    ui->cmbScreenIndex->clear();
    ui->cmbScreenIndex->addItem(tr("ALL"));
    const int count = Globals::getScreenInfoCount(wallIndex);
    for (int i = 0; i < count; ++i)
        ui->cmbScreenIndex->addItem(
            screenItemText(i, Globals::getScreenInfo(wallIndex, i).screenParamA));
    isFilling = filling;
}

void CFGCreationMode::setScreenSplitInit(bool custom)
{
    // A local copy of the record, stored on the last line; the new wallFlagA reaches Globals only
    // there.
    WallInfo wall = Globals::getWallInfo(wallIndex);
    ui->cusGroup->setEnabled(custom);
    ui->standardGroup->setEnabled(!custom);
    wall.wallFlagA = custom;
    if (custom) {
        // Without the flag the first setValue would run on_columns_valueChanged, which would store
        // the new columns with the old value of the lines box. Both boxes must be set before the
        // picture, because the custom grid is drawn from them.
        const bool filling = isFilling;
        isFilling = true;
        ui->columns->setValue(wall.wallParamE);
        ui->lines->setValue(wall.wallParamD);
        isFilling = filling;
        setScreenSplitPicture(kCustomMode);
    } else {
        ui->cmbScreenIndex->setCurrentIndex(0);
        setScreenSplitPicture(Globals::getScreenInfoCount(wallIndex) > 0
                                  ? Globals::getScreenInfo(wallIndex, 0).screenParamA
                                  : 0);
    }
    Globals::setWallInfo(wall, wallIndex);
}

// The signal comes in both directions, so unchecking this button is what enables the standard
// group again and stores the wall as not custom.
void CFGCreationMode::on_rbCustom_toggled(bool checked)
{
    if (!isFilling)
        setScreenSplitInit(checked);
}

void CFGCreationMode::on_cmbScreenIndex_currentIndexChanged(int index)
{
    if (isFilling || index < 0)
        return;
    // Entry 0 is ALL and becomes -1; entry 3 becomes screen 2.
    screenIndex = index - 1;
    if (Globals::getScreenInfoCount(wallIndex) == 0)
        return;
    // ALL has no mode of its own, so the first screen's mode stands for it.
    const int mode = Globals::getScreenInfo(wallIndex, qMax(screenIndex, 0)).screenParamA;
    // setChecked does not emit clicked, so the four split slots do not run and save nothing while
    // the buttons follow the chosen screen.
    switch (mode) {
    case 0: ui->rbSingle->setChecked(true); break;
    case 1: ui->rbLeftAndRight->setChecked(true); break;
    case 2: ui->rbUpAndDown->setChecked(true); break;
    case 3: ui->rbFourSplit->setChecked(true); break;
    case kCustomMode: ui->rbCustom->setChecked(true); break;
    default: break;
    }
    setScreenSplitPicture(mode);
}

void CFGCreationMode::on_rbSingle_clicked()
{
    setScreenSplitPicture(0);
    saveScreenInfo(0);
}

void CFGCreationMode::on_rbLeftAndRight_clicked()
{
    setScreenSplitPicture(1);
    saveScreenInfo(1);
}

void CFGCreationMode::on_rbUpAndDown_clicked()
{
    setScreenSplitPicture(2);
    saveScreenInfo(2);
}

void CFGCreationMode::on_rbFourSplit_clicked()
{
    setScreenSplitPicture(3);
    saveScreenInfo(3);
}

// With screenIndex -1 no screen is skipped. With screenIndex 2 only screen 2 is written, and entry
// 3 of the combo gets the new text, since ALL takes entry 0.
void CFGCreationMode::saveScreenInfo(int model)
{
    const int count = Globals::getScreenInfoCount(wallIndex);
    for (int i = 0; i < count; ++i) {
        if (screenIndex != -1 && screenIndex != i)
            continue;
        ScreenInfo screen = Globals::getScreenInfo(wallIndex, i);
        screen.screenParamA = model;
        Globals::setScreenInfoItem(wallIndex, i, screen);
        ui->cmbScreenIndex->setItemText(i + 1, screenItemText(i, model));
    }
}

void CFGCreationMode::on_lines_valueChanged(int)
{
    on_columns_valueChanged(0);
}

// Serves the lines box too: the argument is ignored and both values are read from the boxes, so a
// change to either one stores the complete grid.
void CFGCreationMode::on_columns_valueChanged(int)
{
    if (isFilling)
        return;
    WallInfo wall = Globals::getWallInfo(wallIndex);
    wall.wallParamE = ui->columns->value();
    wall.wallParamD = ui->lines->value();
    Globals::setWallInfo(wall, wallIndex);
    setScreenSplitPicture(kCustomMode);
}

void CFGCreationMode::on_btnExit_clicked()
{
    accept();
}

// Reads the record again on each show, since it may have changed while the dialog was hidden. The
// spin boxes are filled under the flag so that their slots do not store the values back.
void CFGCreationMode::showEvent(QShowEvent *event)
{
    const WallInfo wall = Globals::getWallInfo(wallIndex);
    isFilling = true;
    ui->lines->setValue(wall.wallParamD);
    ui->columns->setValue(wall.wallParamE);
    setScreenIndexInit();
    isFilling = false;
    ui->cmbScreenIndex->setCurrentIndex(0);
    if (wall.wallFlagA)
        ui->rbCustom->setChecked(true);
    else
        setScreenSplitPicture(Globals::getScreenInfoCount(wallIndex) > 0
                                  ? Globals::getScreenInfo(wallIndex, 0).screenParamA
                                  : 0);
    QDialog::showEvent(event);
}

void CFGCreationMode::setScreenSplitPicture(int mode)
{
    const QSize size = ui->pictrueBox->size();
    const int w = size.width();
    const int h = size.height();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(111, 156, 207), 1));
    // drawRect with a one-pixel pen covers one pixel more than the width it is given, hence w - 1.
    // For w = 200 halfW is 99: in mode 1 the left box runs from 0 to 99 and the right one, 100
    // wide, from 99 to 199, so they share the middle line.
    const int halfW = (w - 1) / 2;
    const int halfH = (h - 1) / 2;
    switch (mode) {
    case 0:
        painter.drawRect(0, 0, w - 1, h - 1);
        break;
    case 1:
        painter.drawRect(0, 0, halfW, h - 1);
        painter.drawRect(halfW, 0, w - 1 - halfW, h - 1);
        break;
    case 2:
        painter.drawRect(0, 0, w - 1, halfH);
        painter.drawRect(0, halfH, w - 1, h - 1 - halfH);
        break;
    case 3:
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r)
                painter.drawRect(c * halfW, r * halfH, halfW, halfH);
        break;
    default: {
        // At least one, because both values are divisors. The remainder of the division stays
        // empty at the right and bottom: 199 / 3 gives cells 66 wide, the last ending at 198.
        const int columns = qMax(1, ui->columns->value());
        const int rows = qMax(1, ui->lines->value());
        const int cellW = (w - 1) / columns;
        const int cellH = (h - 1) / rows;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                painter.drawRect(c * cellW, r * cellH, cellW, cellH);
        break;
    }
    }
    painter.end();
    ui->pictrueBox->setPixmap(picture);

    // QT_TR_NOOP only marks the words for translation; tr() looks them up when the state is shown.
    // The four entries match modes 0 to 3, so the range check has to come before the lookup.
    static const char *const kStates[] = {QT_TR_NOOP("SINGLE"), QT_TR_NOOP("LEFT AND RIGHT"),
                                          QT_TR_NOOP("UP AND DOWN"), QT_TR_NOOP("FOUR SPLIT")};
    QString state = tr("DISPLAY SATATE:");
    if (mode >= 0 && mode <= 3)
        state += tr("STANDARD->") + tr(kStates[mode]);
    else
        state += tr("CUSTOM");
    ui->Display_State->setText(state);
}
