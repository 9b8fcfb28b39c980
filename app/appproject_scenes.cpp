// The scene table of the left dock and the scene commands behind it: save, recall, rename and
// delete on the store that the current wall selects (a splice wall's canvas, the monitor wall,
// the external matrix).
#include "app/appproject.h"

#include "link/commandlayer.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/savemodedialog.h"
#include "wall/wallrights.h"
#include "wall/workarea.h"
#include "widgets/yzk_msgbox.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace {

constexpr int kMaxScenes = WorkArea::kMaxScenes;

// Set on the scene table while it holds a splice wall's rows.
const char kFilledForSplice[] = "filledForSplice";

// No minimum width of the skin's: a button never reaches beyond its own column.
const char kButtonStyle[] = "QPushButton{background-color:transparent;color:rgb(102,153,204);border:none;"
                            "border-radius:0px;min-width:0px;padding:0px 2px;}"
                            "QPushButton:hover{color:rgb(0,153,255);}"
                            "QPushButton:pressed{color:rgb(255,180,0);}";

// A double click on a row's button is one click: the press that makes it double is dropped, so
// the action runs, and is judged, once.
class OneClickPerDoubleClick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

bool mayOnWall(int wall, bool WallPermission::*right)
{
    if (WallRights::has(wall, right))
        return true;
    WallRights::showRefusal("Appproject");
    return false;
}

} // namespace

void Appproject::fillSceneTable(const QList<SceneRow> &rows, int count, bool splice)
{
    QTableWidget *table = ui->SpliceMode;
    if (sceneTableHolds(rows, count, splice)) {
        // The same scenes in the same places: only their names may have changed.
        int row = 0;
        for (const SceneRow &scene : rows) {
            auto *name = static_cast<QPushButton *>(table->cellWidget(row++, 1));
            if (name->text() != scene.name)
                name->setText(scene.name);
        }
        return;
    }
    table->setProperty(kFilledForSplice, splice);
    table->clear();
    table->clearContents();
    table->setColumnCount(4);
    table->setRowCount(count);
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
    if (splice)
        table->setStyleSheet(QStringLiteral("QTableWidget::item{border:1px solid gray;}"));
    table->horizontalHeader()->setStretchLastSection(true);
    // Each label over the column of its buttons; the number column has none.
    table->setHorizontalHeaderLabels({QString(), tr("System Mode"), tr("Load"), tr("Del")});
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background:rgb(144, 143, 160);border:1px solid #222;}"));
    table->horizontalHeader()->setFixedHeight(25);
    table->horizontalHeader()->hide();
    if (splice) {
        const int widths[] = {32, 160, 42, 42};
        for (int c = 0; c < 4; ++c)
            table->setColumnWidth(c, widths[c]);
    } else {
        const int w = ui->LeftTreeMenu->width();
        table->setColumnWidth(0, 32);
        table->setColumnWidth(1, (w - 64) / 2);
        table->setColumnWidth(2, (w - 64) / 4);
        table->setColumnWidth(3, (w - 64) / 4);
    }

    int row = 0;
    for (const SceneRow &scene : rows) {
        const QString id = QStringLiteral("%1_%2").arg(scene.number).arg(scene.position);
        auto *number = new QLabel(QString::number(scene.number));
        number->setObjectName(id);
        number->setFocusPolicy(Qt::NoFocus);
        number->setAlignment(Qt::AlignCenter);
        table->setCellWidget(row, 0, number);

        auto *name = new QPushButton(scene.name);
        auto *load = new QPushButton(tr("Load"));
        auto *del = new QPushButton(tr("Del"));
        for (QPushButton *b : {name, load, del}) {
            b->setObjectName(id);
            b->setFocusPolicy(Qt::NoFocus);
            b->setFlat(true);
            b->setStyleSheet(QLatin1String(kButtonStyle));
            if (splice)
                b->setMinimumHeight(26);
            b->installEventFilter(new OneClickPerDoubleClick(b));
        }
        if (splice) {
            load->setMinimumWidth(40);
            del->setMinimumWidth(40);
        }
        // A name longer than its column is read in full over it.
        name->setToolTip(scene.name);
        connect(name, &QPushButton::clicked, this, &Appproject::changeNameEvent);
        connect(load, &QPushButton::clicked, this, &Appproject::loadMode);
        connect(del, &QPushButton::clicked, this, &Appproject::deleteMode);
        table->setCellWidget(row, 1, name);
        table->setCellWidget(row, 2, load);
        table->setCellWidget(row, 3, del);
        ++row;
    }
}

bool Appproject::sceneTableHolds(const QList<SceneRow> &rows, int count, bool splice) const
{
    const QTableWidget *table = ui->SpliceMode;
    if (!splice || !table->property(kFilledForSplice).toBool() || table->rowCount() != count
        || table->columnCount() != 4)
        return false;
    // Every row of the table as the rows would fill it, and none past them.
    int row = 0;
    for (const SceneRow &scene : rows) {
        const QString id = QStringLiteral("%1_%2").arg(scene.number).arg(scene.position);
        for (int c = 0; c < 4; ++c) {
            const QWidget *cell = table->cellWidget(row, c);
            if (!cell || cell->objectName() != id)
                return false;
        }
        if (!qobject_cast<const QPushButton *>(table->cellWidget(row, 1)))
            return false;
        ++row;
    }
    for (; row < count; ++row) {
        for (int c = 0; c < 4; ++c) {
            if (table->cellWidget(row, c))
                return false;
        }
    }
    return true;
}

void Appproject::setSpliceModeInit()
{
    if (!workArea)
        return;
    const int count = workArea->getModeListCount();
    QList<SceneRow> rows;
    for (int p = 0; p < count; ++p) {
        const ModeInfo m = workArea->getModeList(p);
        if (m.number != 0)
            rows.append({m.number, m.name, p});
    }
    fillSceneTable(rows, count, true);
}

namespace {

// The rows of a monitor or matrix store: scenes without stored outputs get none.
template <class Page, class Row>
QList<Row> externRows(Page *page)
{
    QList<Row> rows;
    for (int p = 0; p < page->getModeListCount(); ++p) {
        const ExternModeInfo m = page->getModeList(p);
        if (!m.outputs.isEmpty())
            rows.append({m.number, m.name, p});
    }
    return rows;
}

} // namespace

void Appproject::setMonitorModeInit()
{
    if (monitorModel)
        fillSceneTable(externRows<MonitorModel, SceneRow>(monitorModel), monitorModel->getModeListCount(), false);
}

void Appproject::setMatrixModeInit()
{
    if (matrixModel)
        fillSceneTable(externRows<MatrixModel, SceneRow>(matrixModel), matrixModel->getModeListCount(), false);
}

QString Appproject::shownWallName(int wall)
{
    return wall >= 0 && wall < Globals::workinfo.size()
               ? WallNames::shown(Globals::getWallInfo(wall).name, wall)
               : WallNames::shown(WallNames::defaultName(wall, Globals::spliceNumber), wall);
}

bool Appproject::sceneWallStillShown(int wall, const QString &openedOn)
{
    // The processor made another wall current while a dialog was open: the scene lists and the
    // canvas are that wall's now.
    if (workState == wall)
        return true;
    qCWarning(lcApp) << LOG_WHERE("Appproject::sceneWallStillShown") << "wall" << wall << "left for" << workState;
    YZK_MsgBox::ask(tr("Tips"),
                    tr("The dialog was opened on %1, but %2 is shown now: nothing was changed.")
                        .arg(openedOn, shownWallName(workState)),
                    QMessageBox::Yes, QMessageBox::Yes);
    return false;
}

bool Appproject::sceneSaveAllowed(int wall)
{
    const int n = Globals::spliceNumber;
    // The monitor page's scenes are the processor's too; the matrix page's when it does not
    // drive a matrix of its own.
    if (wall == n + 1)
        return !matrixModel || matrixModel->saveReachable();
    return wall > n + 1
        || (processorActionAllowed("Appproject::on_btnSaveMode_clicked")
            && (wall >= n || workArea->allowsProcessorAction()));
}

int Appproject::senderRowPart(int part) const
{
    const QObject *from = sender();
    const QStringList parts = from ? from->objectName().split(QLatin1Char('_')) : QStringList();
    bool ok = false;
    const int value = parts.size() == 2 ? parts.at(part).toInt(&ok) : -1;
    if (!ok) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::senderRowPart") << "not a scene row:" << (from ? from->objectName() : QString());
        return -1;
    }
    return value;
}

void Appproject::on_btnSaveMode_clicked()
{
    const int wall = workState;
    // The wall as the operator saw it when the dialog opened: the wall count may change meanwhile.
    const QString openedOn = shownWallName(wall);
    const int n = Globals::spliceNumber;
    if (!mayOnWall(wall, &WallPermission::SaveMode))
        return;
    // A wall's scenes are the processor's; a scene saved here alone is lost at the next sync.
    if (!sceneSaveAllowed(wall))
        return;
    int number = 1;
    if (wall < n && workArea)
        number = workArea->findModeIndex(1);
    else if (wall == n && monitorModel)
        number = monitorModel->findModeIndex(1);
    else if (wall == n + 1 && matrixModel)
        number = matrixModel->findModeIndex(1);
    if (number > kMaxScenes) {
        YZK_MsgBox::ask(tr("Tips"), tr("Sorry, the software can save %1 scenes!").arg(kMaxScenes),
                        QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    SaveModeDialog dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setModal(true);
    dialog.setModeIndex(number);
    // Judged again when the name is taken: the dialog was open a while.
    if (dialog.exec() != QDialog::Accepted || !sceneWallStillShown(wall, openedOn) || !sceneSaveAllowed(wall))
        return;
    if (wall < n && workArea) {
        workArea->saveMode(dialog.modeNumber, dialog.modeName);
        // Another scene under the number: what a read had set aside of the one before goes.
        const QString aside = setAsideScenes.forget(wall, dialog.modeNumber);
        setAsideScenes.saveIfChanged();
        if (!aside.isEmpty())
            SceneMerge::removePictures({aside}, workArea->getWallModeList(), setAsideScenes.pictures());
        setSpliceModeInit();
    } else if (wall == n && monitorModel) {
        monitorModel->saveMonitorMode(dialog.modeNumber, dialog.modeName);
        setMonitorModeInit();
    } else if (wall == n + 1 && matrixModel) {
        matrixModel->saveMatrixMode(dialog.modeName);
        setMatrixModeInit();
    }
}

void Appproject::loadMode()
{
    const int wall = workState;
    const int n = Globals::spliceNumber;
    if (!mayOnWall(wall, &WallPermission::LoadMode))
        return;
    if (wall < n && (!processorActionAllowed("Appproject::loadMode") || !workArea->allowsProcessorAction()))
        return;
    if (wall < n)
        showSplicePreview();
    else if (wall == n)
        showMonitorPreview();
    else if (wall == n + 1)
        showMatrixPreview();
    setSpliceInputInit();
}

void Appproject::showSplicePreview()
{
    const int number = senderRowPart(0);
    if (number < 0 || !workArea)
        return;
    previewModeIndex = number;
    modePreviewTimer->stop();
    workArea->loadMode(number);

    recallBoundMatrixScene(number);
    modePreviewTimer->start(600);
    ui->SpliceMode->setEnabled(false);
    canLModeTimer->start(2000);
}

void Appproject::recallBoundMatrixScene(int number)
{
    if (matrixModel && MatrixModel::scenesBoundTo(workState))
        matrixModel->loadMatrixMode(number);
}

void Appproject::slogSetModePreview()
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::slogSetModePreview") << previewModeIndex;
    if (workArea) {
        QString path = workArea->getModelPreview(previewModeIndex);
        if (path.isEmpty() && previewModeIndex != -1) {
            path = workArea->saveModelPreviewPic(previewModeIndex);
            workArea->setModelPreview(previewModeIndex, path);
        }
    }
    modePreviewTimer->stop();
}

void Appproject::slogSetCanLMode()
{
    ui->SpliceMode->setEnabled(true);
    canLModeTimer->stop();
}

void Appproject::showMonitorPreview()
{
    const int number = senderRowPart(0);
    if (number < 0 || !monitorModel || !processorActionAllowed("Appproject::showMonitorPreview"))
        return;
    CFGPreviewModel dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    const QString path = monitorModel->getModelPreview(number);
    qCDebug(lcApp) << "000000000000000000 " << path;
    dialog.setPreviewPic(path);
    dialog.setModal(true);
    // The recall is judged when it is confirmed.
    if (dialog.exec() == QDialog::Accepted && processorActionAllowed("Appproject::showMonitorPreview"))
        monitorModel->loadMonitorMode(number);
}

void Appproject::showMatrixPreview()
{
    const int number = senderRowPart(0);
    if (number < 0 || !matrixModel || !matrixModel->recallReachable())
        return;
    CFGPreviewModel dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setPreviewPic(matrixModel->getModelPreview(number));
    dialog.setModal(true);
    if (dialog.exec() == QDialog::Accepted)
        matrixModel->loadMatrixMode(number);
}

void Appproject::changeNameEvent()
{
    const int wall = workState;
    // The wall as the operator saw it when the dialog opened: the wall count may change meanwhile.
    const QString openedOn = shownWallName(wall);
    const int n = Globals::spliceNumber;
    const int position = senderRowPart(1);
    if (position < 0)
        return;
    if (wall < n && !processorActionAllowed("Appproject::changeNameEvent"))
        return;
    SaveModeDialog dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setModal(true);
    if (wall < n && workArea)
        dialog.setModeName(workArea->getModeName(position));
    else if (wall == n && monitorModel)
        dialog.setModeName(monitorModel->getModeName(position));
    else if (wall == n + 1 && matrixModel)
        dialog.setModeName(matrixModel->getModeName(position));
    dialog.setModeIndex(0);
    if (dialog.exec() != QDialog::Accepted || !sceneWallStillShown(wall, openedOn))
        return;
    if (wall < n && !processorActionAllowed("Appproject::changeNameEvent"))
        return;
    if (wall < n && workArea) {
        workArea->setModelListName(position, dialog.modeName);
        Commandlayer::setModelName(0, wall, workArea->getModeList(position).number, dialog.modeName);
        setSpliceModeInit();
    } else if (wall == n && monitorModel) {
        monitorModel->setModelListName(position, dialog.modeName);
        setMonitorModeInit();
    } else if (wall == n + 1 && matrixModel) {
        matrixModel->setModelListName(position, dialog.modeName);
        setMatrixModeInit();
    }
}

void Appproject::deleteMode()
{
    const int wall = workState;
    // The wall as the operator saw it when the dialog opened: the wall count may change meanwhile.
    const QString openedOn = shownWallName(wall);
    const int n = Globals::spliceNumber;
    if (!mayOnWall(wall, &WallPermission::DelMode))
        return;
    if (wall < n && !processorActionAllowed("Appproject::deleteMode"))
        return;
    if (YZK_MsgBox::ask(tr("Title"), tr("Content!"), QMessageBox::Yes | QMessageBox::Cancel,
                        QMessageBox::Yes)
            != 1
        || !sceneWallStillShown(wall, openedOn))
        return;
    if (wall < n && !processorActionAllowed("Appproject::deleteMode"))
        return;
    const int number = senderRowPart(0);
    if (number < 0)
        return;
    if (wall < n && workArea) {
        workArea->deleteMode(number);
        Commandlayer::delModel(0, wall, number);
        setSpliceModeInit();
    } else if (wall == n && monitorModel) {
        monitorModel->deleteMode(number);
        setMonitorModeInit();
    } else if (wall == n + 1 && matrixModel) {
        matrixModel->deleteMode(number);
        setMatrixModeInit();
    }
}
