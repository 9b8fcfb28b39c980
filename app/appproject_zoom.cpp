#include "app/appproject.h"

#include "app/common/yzk_msgbox.h"
#include "model/globals.h"
#include "model/rights.h"

#include "ui_appproject.h"

#include <QMessageBox>
#include <QtDebug>

// Whole-wall window operations, the display models, zoom and the output resolution, with the
// rights refusal the main window shows.

namespace {

[[maybe_unused]] const char *const kRefusalTexts[] = {
    QT_TRANSLATE_NOOP("Appproject", "Primit"),
    QT_TRANSLATE_NOOP("Appproject", "I'm sorry you do not have the function of operating authority!"),
};

} // namespace

bool Appproject::hasWallRight(int wall, bool WallPermission::*right) const
{
    return Rights::hasWall(Globals::getCurrentUser(), wall, right);
}

bool Appproject::hasMachineRight(bool MachinePermission::*right) const
{
    return Rights::has(Globals::getCurrentUser(), right);
}

void Appproject::showRightsRefusal()
{
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(tr("Primit"), tr("I'm sorry you do not have the function of operating authority!"),
                       QMessageBox::Yes, QMessageBox::Yes);
    box->exec();
    delete box;
}

int Appproject::ipStreamInputCount() const
{
    const int wall = Globals::currSWallIndex;
    int found = 0;
    for (int i = 0; i < Globals::getInputInfoLenght(wall); ++i) {
        if (Globals::getInputInfo(wall, i).source == 7)
            ++found;
    }
    return found;
}

void Appproject::on_btnNewWindow_clicked() {}
void Appproject::on_btnRefresh_clicked() {}
void Appproject::on_btnAllWinLock_clicked() {}
void Appproject::on_btnAllWinUnlock_clicked() {}
void Appproject::on_btnStraightModel_clicked() {}
void Appproject::on_btnOpenWinModel_clicked() {}
void Appproject::on_btnLarge_clicked() {}
void Appproject::on_btnSmall_clicked() {}
void Appproject::setWorkAreaScroll(int, int, int, int) {}
void Appproject::on_horizontalScrollBar_valueChanged(int) {}
void Appproject::on_verticalScrollBar_valueChanged(int) {}
void Appproject::slot_defaultChIndex(QRect, bool) {}
void Appproject::slot_setCleanAllWin() {}
void Appproject::setResolutionInit() {}
void Appproject::on_cmbResolution_activated(int) {}
