// The input side of the main window: the three source trees of the left dock, the context
// menu of the input tree, renames in place and the IP-camera dialog (the per-input reply is
// one of the configuration replies). The
// work is done by InputPanels, InputContextMenu and InputChanges; these slots hand over the
// window's state and refresh the canvas.
#include "app/appproject.h"

#include "app/inputchanges.h"
#include "app/inputmenu.h"
#include "app/inputpanels.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "video/cfgonvifconfig.h"
#include "wall/workarea.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QCursor>
#include <QTreeWidgetItem>
#include <QtDebug>

// ---- The source trees ----

void Appproject::setSpliceInputInit()
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::setSpliceInputInit", __LINE__)
             << "SpliceInputInittttttttttttttttttttttttttttttt   1";
    spliceInputFilling = true;
    InputPanels::fillSpliceInput(ui->SpliceInput);
    spliceInputFilling = false;
    afterSpliceInputFill();
}

void Appproject::refreshSpliceInput()
{
    if (Globals::isCBDShareInCh) {
        setSpliceInputInit();
        return;
    }
    spliceInputFilling = true;
    InputPanels::refreshSpliceInput(ui->SpliceInput, InputPanels::spliceInputGroups());
    spliceInputFilling = false;
    afterSpliceInputFill();
}

void Appproject::afterSpliceInputFill()
{
    placeCameraTree();
    if (!previewTiles.isEmpty())
        setSpliceInputPreviewInit();
}

void Appproject::setMatrixInputInit()
{
    matrixInputFilling = true;
    InputPanels::fillMatrixInput(ui->MatrixInput);
    matrixInputFilling = false;
}

void Appproject::setSpliceIPCameraInit()
{
    const bool hasIPStreamInputs = InputPanels::getInputTypeCount(InputPanels::kIPStreamKind) != 0;
    InputPanels::fillIPCamera(ui->SpliceIPCamera, CameraList::load(StateFiles::exitedIPCPath(), QString()),
                              hasIPStreamInputs);
    placeCameraTree();
}

void Appproject::placeCameraTree()
{
    // Under the input tree only, and only while the wall has IP-stream inputs and there are
    // saved cameras to list.
    const QTreeWidgetItem *root = ui->SpliceIPCamera->topLevelItem(0);
    const bool cameras = root && root->childCount() > 0;
    ui->SpliceIPCamera->setVisible(leftWidgetState == SystemChannel && cameras
                                   && getInputTypeCount(InputPanels::kIPStreamKind) != 0);
    sizeCameraTree();
}

void Appproject::sizeCameraTree()
{
    if (ui->SpliceIPCamera->isHidden())
        return;
    // The input tree stretches: the camera tree keeps the height given here and the input tree
    // takes the rest, whatever the splitter's own height.
    const int wanted = cameraTreeHeight > 0 ? cameraTreeHeight : InputPanels::kCameraTreeExpanded;
    const int camera = qMin(wanted, ui->SpliceIPCamera->maximumHeight());
    ui->splitterSource->setSizes({qMax(1, ui->splitterSource->sizes().value(0)), camera});
}

int Appproject::getInputTypeCount(int kind)
{
    return InputPanels::getInputTypeCount(kind);
}

void Appproject::setTreeWidgetItem(QString groupName, int kind)
{
    InputPanels::setTreeWidgetItem(ui->SpliceInput, InputPanels::listedWall(), groupName, kind);
}

QString Appproject::getPreviewInputIndex(int input)
{
    return InputPanels::getPreviewInputIndex(input);
}

void Appproject::on_SpliceIPCamera_expanded(QModelIndex)
{
    InputPanels::setCameraTreeExpanded(ui->SpliceIPCamera, true);
    // A new maximum does not resize the tree in its splitter by itself.
    sizeCameraTree();
}

void Appproject::on_SpliceIPCamera_collapsed(QModelIndex)
{
    InputPanels::setCameraTreeExpanded(ui->SpliceIPCamera, false);
    sizeCameraTree();
}

void Appproject::on_SpliceInput_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    InputPanels::toggleEditable(item);
}

void Appproject::on_MatrixInput_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    InputPanels::toggleEditable(item);
}

void Appproject::on_SpliceInput_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    InputPanels::takeFlags(current, previous);
}

void Appproject::on_MatrixInput_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    InputPanels::takeFlags(current, previous);
}

void Appproject::on_SpliceInput_itemClicked(QTreeWidgetItem *, int)
{
    const QPoint global = QCursor::pos();
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_SpliceInput_itemClicked", __LINE__) << "Mpos"
             << ui->SpliceInput->mapFromGlobal(global) << "pos" << global;
}

// ---- The input context menu ----

void Appproject::on_SpliceInput_customContextMenuRequested(QPoint pos)
{
    inputMenu->requestMenu(ui->SpliceInput, pos);
}

void Appproject::setCurSelectAction(QMenu *menu)
{
    inputMenu->setCurSelectAction(menu);
}

void Appproject::slotRightMenuDelayShow()
{
    inputMenu->slotRightMenuDelayShow();
}

void Appproject::setADCChange()
{
    inputMenu->setADCChange();
}

void Appproject::setAutoChange()
{
    inputMenu->setAutoChange();
}

void Appproject::setOSDChange()
{
    inputMenu->setOSDChange();
}

void Appproject::setInputOSD(InputOsdInfo osd, int kind)
{
    inputMenu->setInputOSD(osd, kind);
}

void Appproject::setSizeChange()
{
    inputMenu->setSizeChange();
}

void Appproject::setInputWinSize(QRect rect)
{
    inputMenu->setInputWinSize(rect);
}

void Appproject::setInputConSize(QRect rect)
{
    inputMenu->setInputConSize(rect);
}

void Appproject::setEDIDChange()
{
    inputMenu->setEDIDChange();
}

void Appproject::setInputBoardSplit()
{
    // The menu's actions trigger the controller directly; a call from elsewhere names the
    // split entry as its sender.
    inputMenu->setInputBoardSplitFrom(sender());
}

void Appproject::setInputBoardNetwork()
{
    inputMenu->setInputBoardNetwork();
}

// ---- Renames ----

void Appproject::on_SpliceInput_itemChanged(QTreeWidgetItem *item, int column)
{
    if (!item->parent() || spliceInputFilling)
        return;
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_SpliceInput_itemChanged", __LINE__) << item->text(1) << item->text(2)
             << column;
    const int wall = Globals::currSWallIndex;
    const int channel = item->text(1).toInt();
    if (InputChanges::isChannel(wall, channel, "Appproject::on_SpliceInput_itemChanged")
        && item->text(0) != Globals::getInputInfo(wall, channel).name
        && !processorActionAllowed("Appproject::on_SpliceInput_itemChanged")) {
        // Refused: the tree shows the stored name again.
        spliceInputFilling = true;
        item->setText(0, Globals::getInputInfo(wall, channel).name);
        spliceInputFilling = false;
        return;
    }
    if (InputChanges::renameInput(wall, workState, channel, item->text(0)))
        workArea->setAllWinLayout();
}

void Appproject::on_MatrixInput_itemChanged(QTreeWidgetItem *item, int)
{
    if (!item->parent() || matrixInputFilling)
        return;
    if (InputChanges::renameMatrixInput(item->text(1).toInt(), item->text(0)))
        workArea->setAllWinLayout();
}

// ---- IP-stream input channels ----

void Appproject::on_btnOnvif_clicked()
{
    const InputChanges::IPStreamOffer offer = InputChanges::ipStreamInputs(Globals::currSWallIndex);
    if (!offer.open) {
        // Nothing to set up: said rather than a button that does nothing.
        showNotice(tr("Tips"), tr("This video wall has no open IP streaming input."));
        return;
    }
    auto *dialog = new CFGOnvifConfig(nullptr);
    dialog->setIPStreamInputChs(offer.inputs);
    // The records go back to the wall the dialog was opened for, whichever wall is current then.
    connect(dialog, &CFGOnvifConfig::sgn_IPStreamInputchs, this,
            [wall = dialog->wall()](QList<InputInfo> inputs) { InputChanges::storeIPStreamInputs(wall, inputs); });
    inputMenu->runDialog(dialog);
    setSpliceInputInit();
    setSpliceIPCameraInit();
    tellDamagedFiles();
}

void Appproject::slotsIPStreamInputChs(QList<InputInfo> inputs)
{
    InputChanges::storeIPStreamInputs(Globals::currSWallIndex, inputs);
}
