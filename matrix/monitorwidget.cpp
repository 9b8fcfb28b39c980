/*
 * Shows one monitor and turns drops and menu choices into processor commands. Each action first
 * checks that the processor can be reached, then changes info, copies it into the shared monitor
 * list and only then signals the page or sends a board command. That order matters because the
 * page answers the signals by reading the list. A successful drop may also ask the page to save
 * the recalled scene again.
 */
#include "matrix/monitorwidget.h"

#include "link/commandlayer.h"
#include "matrix/cfgmonitorcontext.h"
#include "matrix/externframes.h"
#include "model/globals.h"
#include "model/logwhere.h"

#include "ui_monitorwidget.h"

#include <QAction>
#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QtDebug>

namespace {

constexpr int kPjBoard = 135;

// The inputs on the monitors are those of the splice wall whose inputs the processor reported
// last, as the input tree lists them: a sync resets the other walls' lists to the defaults.
int inputWall()
{
    return Globals::currSWallIndex;
}

} // namespace

MonitorWidget::MonitorWidget(QWidget *parent)
    : ExternTile(5, parent), ui(new Ui::MonitorWidget)
{
    ui->setupUi(this);
    setLabels(ui->OutputName, ui->InputName);
}

MonitorWidget::~MonitorWidget()
{
    delete ui;
}

void MonitorWidget::writeBack()
{
    Globals::setMonitorInfo(info.extIndex, info);
}

void MonitorWidget::setMonitorInfoInif(ExternInfo record)
{
    // The record holds only an input index, so the name shown depends on which wall's inputs are
    // current at the time of the call.
    showRecord(record, Globals::getInputInfo(inputWall(), record.inputs[0]).name);
}

void MonitorWidget::setMonitorOutputName(QString name)
{
    setOutputText(name);
}

bool MonitorWidget::setMonitorInputIndex(int input, int sub)
{
    qDebug() << LOG_WHERE("MonitorWidget::setMonitorInputIndex") << "input:" << input << " inputSub:" << sub;
    const int wall = inputWall();
    // With 16 inputs, 0 to 15 pass and 16 is refused before the operator can be asked anything
    // about the link.
    if (input < 0 || input >= Globals::getInputInfoLenght(wall)) {
        qWarning() << LOG_WHERE("MonitorWidget::setMonitorInputIndex") << "input" << input << "outside the"
                   << Globals::getInputInfoLenght(wall) << "inputs of wall" << wall << ", refused";
        return false;
    }
    if (!processorReachable("MonitorWidget::setMonitorInputIndex"))
        return false;
    // Sub-windows count from 1 and the names from 0: sub 1 reads element 0, while sub 0 or 5 falls
    // back to the input's name.
    const InputInfo in = Globals::getInputInfo(wall, input);
    // Sub-windows past the four named ones show the input's name.
    ui->InputName->setText(sub >= 1 && sub <= InputInfo::SubWindowCount ? in.subWinNames[size_t(sub - 1)] : in.name);
    info.inputs[0] = input;
    // The list must hold the new input before any scene is saved again, since that save reads the
    // list and not the tile.
    writeBack();
    // The window number is always 0; the sub-window travels inside the source number, which
    // combines it with the input.
    emit sendMonitorChannel(info.extIndex, 0, ExternFrames::sourceNumber(input, sub));
    return true;
}

void MonitorWidget::setMonitorResolution()
{
    const int n = senderResolution();
    // The missing choice is tested before the link, so it ends quietly.
    if (n < 0 || !processorReachable("MonitorWidget::setMonitorResolution"))
        return;
    // Changed before the loop, because the later writeBack replaces this monitor's whole record
    // and would put the old resolution back.
    info.resolutionIndex = n;
    // The PJ monitors of one board share its resolution.
    for (int i = 0; i < Globals::getMonitorCount(); ++i) {
        ExternInfo other = Globals::getMonitorInfo(i);
        // With four PJ monitors on one board, a choice made on one stores the same index in all
        // four records.
        if (other.boardNo == info.boardNo && other.boardType == kPjBoard) {
            other.resolutionIndex = n;
            Globals::setMonitorInfo(i, other);
        }
    }
    writeBack();
    // The page answers by reloading every tile from the list, this one included, so all records
    // must be written by now or the choice would be lost from info.
    emit setResolution();
    // A PJ board gets a mask with all eight bits set, in line with its shared resolution; other
    // boards get the mask derived from this output.
    const int mask = info.boardType == kPjBoard ? 0xFF : ExternFrames::boardMaskByte(info);
    const QString text = ExternFrames::hexText(ExternFrames::resolutionFrame(info, mask, n));
    qDebug() << LOG_WHERE("MonitorWidget::setMonitorResolution") << text;
    Commandlayer::sendExtenedBoardCmd(0, 0, text);
}

void MonitorWidget::setMonitorSource()
{
    const int code = senderSource();
    if (code < 0 || !processorReachable("MonitorWidget::setMonitorSource"))
        return;
    info.sourceType = code;
    writeBack();
    // The frame is built from the updated info and names the monitor's wall.
    Commandlayer::sendExtenedBoardCmd(0, 0, ExternFrames::hexText(ExternFrames::sourceFrame(info, code, info.wallNo)));
}

void MonitorWidget::setMonitorSize()
{
    // Asked before the dialog opens, so the operator does not fill in values that cannot be sent.
    if (!processorReachable("MonitorWidget::setMonitorSize"))
        return;
    auto *dialog = new CFGMonitorContext;
    connect(dialog, &CFGMonitorContext::setMonitorContext, this, &MonitorWidget::setMonitorContext);
    dialog->setStyleSheet(Globals::getStyleSheet());
    // right() and bottom() are the last pixels inside: a 1920 wide rectangle at 0 gives 1919.
    // setMonitorContext uses setCoords, which reads them the same way, so unchanged values keep
    // the size.
    dialog->setContextInit(info.rect.left(), info.rect.top(), info.rect.right(), info.rect.bottom());
    dialog->setModal(true);
    // Blocks until the dialog closes. Its signal can call setMonitorContext meanwhile, so the
    // dialog is deleted only afterwards.
    dialog->exec();
    delete dialog;
}

void MonitorWidget::setMonitorContext(int left, int top, int right, int bottom)
{
    // Asked again when the dialog applies: the link may have gone down while it was open.
    if (!processorReachable("MonitorWidget::setMonitorContext"))
        return;
    info.rect.setCoords(left, top, right, bottom);
    // Stored before the frame is built; both use the new rectangle.
    writeBack();
    qDebug() << LOG_WHERE("MonitorWidget::setMonitorContext") << "level:" << ExternFrames::levelByte(info);
    const QString text = ExternFrames::hexText(ExternFrames::captureFrame(info, info.rect));
    qDebug() << LOG_WHERE("MonitorWidget::setMonitorContext") << text;
    Commandlayer::sendExtenedBoardCmd(0, 0, text);
}

void MonitorWidget::modifyname()
{
    // A cancelled rename leaves the labels as they were fitted.
    if (rename())
        refitLabels();
}

QMenu *MonitorWidget::makeMenu()
{
    QMenu *menu = nullptr;
    // Types 130 and 135 leave the switch with a menu and get the window size entry below. The
    // other known types return early with the plain menu, and unknown ones return null, so menu is
    // never null after the switch.
    switch (info.boardType) {
    case 130:
        menu = baseMenu(true, true, SLOT(setMonitorSource()), SLOT(setMonitorResolution()));
        break;
    case kPjBoard:
        menu = baseMenu(false, true, nullptr, SLOT(setMonitorResolution()));
        break;
    case 129:
    case 131:
    case 132:
    case 133:
    case 134:
        return baseMenu(false, false, nullptr, nullptr);
    default:
        return nullptr;
    }
    QAction *size = menu->addAction(tr("Window Size"));
    size->setObjectName(QStringLiteral("WindowSize"));
    connect(size, &QAction::triggered, this, &MonitorWidget::setMonitorSize);
    return menu;
}

void MonitorWidget::dropEvent(QDropEvent *event)
{
    const QStringList fields = dropFields(event);
    // Both an input and a sub-window are needed, as in fields "3" and "1"; the matrix tile reads
    // the first field alone.
    if (fields.size() < 2) {
        if (!fields.isEmpty())
            qWarning() << LOG_WHERE("MonitorWidget::dropEvent") << "drop text without a sub-window field ignored";
        return;
    }
    bool okInput = false;
    bool okSub = false;
    const int input = fields.at(0).toInt(&okInput);
    const int sub = fields.at(1).toInt(&okSub);
    // Each field has its own flag, so one bad number is not taken for 0 and the drop is left
    // unaccepted.
    if (!okInput || !okSub)
        return;
    qDebug() << LOG_WHERE("MonitorWidget::dropEvent") << "Moniotor drop Event: input:" << input << " inputSub:" << sub;
    event->acceptProposedAction();
    // A refused drop changes nothing, the recalled scene included.
    if (!setMonitorInputIndex(input, sub))
        return;
    // Read from Globals at each drop, so turning automatic saving on or off applies at once. The
    // page still decides from its own copy which scene is saved.
    const WallInfo wall = Globals::getWallInfo(Globals::spliceNumber + 1);
    qDebug() << LOG_WHERE("MonitorWidget::dropEvent") << "autoSaveMod" << wall.autoSaveMode;
    if (wall.autoSaveMode)
        emit saveModel(wall.autoSaveIndex);
}
