/*
 * Edits the shield widths of one wall and switches its shield on or off. setScreenWall must come
 * first: it picks the wall and loads the stored widths, and until then the wall index is -1.
 * Confirm stores the widths and then sends the shield as on, while the two switch buttons send
 * without storing. sentSwitch remembers the button of the last send, so a refused click can be
 * undone on screen.
 */
#include "config/output/cfgshield.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"

#include "ui_cfgshield.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QtDebug>

CFGShield::CFGShield(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGShield), switchGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The background is given the dialog's own size as its minimum when it is smaller in either
    // direction.
    if (ui->BGShield->width() < width() || ui->BGShield->height() < height())
        ui->BGShield->setMinimumSize(size());
    switchGroup->setExclusive(true);
    switchGroup->addButton(ui->btnShieldOpen);
    switchGroup->addButton(ui->btnShieldClose);
}

CFGShield::~CFGShield()
{
    delete ui;
}

void CFGShield::setScreenWall(int wall)
{
    if (wall < 0 || wall >= Globals::workinfo.size()) {
        qWarning() << LOG_WHERE("CFGShield::setScreenWall") << "no wall" << wall;
        // With -1 Confirm stores nothing, so widths left in the boxes cannot reach the wall chosen
        // before.
        wallIndex = -1;
        return;
    }
    wallIndex = wall;
    const WallInfo info = Globals::getWallInfo(wall);
    ui->spShieldHWidth->setValue(info.shieldHWidth);
    ui->spShieldVWidth->setValue(info.shieldVWidth);
}

void CFGShield::on_btnScreenShieldOK_clicked()
{
    if (wallIndex < 0 || wallIndex >= Globals::workinfo.size()) {
        qWarning() << LOG_WHERE("CFGShield::on_btnScreenShieldOK_clicked") << "no wall chosen, nothing stored";
        return;
    }
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, "CFGShield::on_btnScreenShieldOK_clicked")) {
        setScreenWall(wallIndex); // back to the stored widths
        return;
    }
    WallInfo info = Globals::getWallInfo(wallIndex);
    info.shieldHWidth = ui->spShieldHWidth->value();
    info.shieldVWidth = ui->spShieldVWidth->value();
    // The widths must be stored before the send, which is given just the wall index and the on
    // state.
    Globals::setWallInfo(info, wallIndex);
    // setChecked() does not emit clicked(), so sendSwitch does not run and the shield is sent
    // once. sentSwitch is therefore set by hand.
    ui->btnShieldOpen->setChecked(true);
    sentSwitch = ui->btnShieldOpen;
    Commandlayer::sendShieldProperty(wallIndex, true);
}

// The click has already moved the switch by the time this runs, so a refusal has to move it back.
void CFGShield::sendSwitch(QAbstractButton *shown, bool open)
{
    if (!SendGate::allows() || !WallDoor::admits(wallIndex, "CFGShield::sendSwitch")) {
        // The switch shows what was last sent, or nothing.
        const QSignalBlocker blocker(switchGroup);
        // An exclusive group does not let its checked button be unchecked. Lifting that for a
        // moment allows both to end up off, which is the case when sentSwitch is still null.
        switchGroup->setExclusive(false);
        for (QAbstractButton *b : switchGroup->buttons())
            b->setChecked(b == sentSwitch);
        switchGroup->setExclusive(true);
        return;
    }
    sentSwitch = shown;
    // The stored widths, not the boxes: Confirm is what stores them.
    Commandlayer::sendShieldProperty(wallIndex, open);
}

void CFGShield::on_btnShieldOpen_clicked()
{
    sendSwitch(ui->btnShieldOpen, true);
}

void CFGShield::on_btnShieldClose_clicked()
{
    sendSwitch(ui->btnShieldClose, false);
}

void CFGShield::on_btnExit_clicked()
{
    close();
}
