/*
 * Drives the split chooser of the camera dialog: it shows the cells of the selected input and
 * changes how that input is divided. setIPStreamInputChs binds the wall and the inputs, a first
 * paint fills the tree, and a press in the tree or a click on a style button then leads to
 * setPrevEchoMode, which rebuilds the cells from splitCells. The cells are bound to curInputIndex,
 * so it has to be set before they are built. A change by button can be refused at several points;
 * once accepted it is stored, sent to the processor and followed by a pause.
 */
#include "video/cfgonvifconfig.h"

#include "ui_cfgonvifconfig.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"
#include "video/cameratable.h"
#include "video/cbdsplitwidget.h"
#include "video/ipclog.h"
#include "widgets/linkrefusal.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kStyleCount = 6;

// The selector button of each split style, in style order.
QToolButton *styleButton(Ui::CFGOnvifConfig *ui, int style)
{
    // Styles run from 0 to 5 while the button names skip 4, so style 4 is the button ending in 5
    // and style 5 the one ending in 6.
    QToolButton *const buttons[kStyleCount] = {ui->toolButton_splictModelSel_0, ui->toolButton_splictModelSel_1,
                                               ui->toolButton_splictModelSel_2, ui->toolButton_splictModelSel_3,
                                               ui->toolButton_splictModelSel_5, ui->toolButton_splictModelSel_6};
    return style >= 0 && style < kStyleCount ? buttons[style] : nullptr;
}

} // namespace

// Cells are listed row by row, so a cell's place is row * columns + column, and setPrevEchoMode
// passes that place on as the IPC index. An unknown style gives an empty list.
QList<QRect> CFGOnvifConfig::splitCells(int style, const QSize &area)
{
    const int W = area.width();
    const int H = area.height();
    QList<QRect> cells;
    auto grid = [&](int rows, int columns, auto cell) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                cells << cell(r, c);
    };
    switch (style) {
    case 0: cells << QRect(0, 0, W - 2, H - 2); break;
    case 1: grid(1, 2, [&](int, int c) { return QRect(c * W / 2 - 1, 0, W / 2 - 1, H - 2); }); break;
    case 2: grid(2, 1, [&](int r, int) { return QRect(0, r * H / 2, W - 2, H / 2 - 1); }); break;
    // In a 400 x 300 area the lower right cell is QRect(199, 150, 199, 149); the upper left one
    // covers x from -1 to 197, which leaves one pixel free between the columns.
    case 3: grid(2, 2, [&](int r, int c) { return QRect(c * W / 2 - 1, r * H / 2, W / 2 - 1, H / 2 - 1); }); break;
    // The product is taken before the division, which spreads the remainder: with W = 101 the
    // third column starts at 2 * 101 / 3 = 67, not at 2 * 33 = 66.
    case 4: grid(3, 3, [&](int r, int c) { return QRect(c * W / 3, r * H / 3 - 1, W / 3 - 1, H / 3 - 1); }); break;
    case 5: grid(4, 4, [&](int r, int c) { return QRect(c * W / 4 - 1, r * H / 4, W / 4 - 1, H / 4 - 1); }); break;
    default: break;
    }
    return cells;
}

void CFGOnvifConfig::SplitModeSelectInit()
{
    for (int style = 0; style < kStyleCount; ++style) {
        QToolButton *button = styleButton(ui, style);
        button->setProperty("splitModel", QStringLiteral("setSplit_%1").arg(style));
        connect(button, &QToolButton::clicked, this, [this, style] { chooseSplitStyle(style); });
    }
    // The placeholder row under the camera table, shown empty: dragged, it clears a cell (its
    // drag carries the name of an empty slot).
    for (int c = 0; c < placeholderModel->columnCount(); ++c) {
        auto *item = new QStandardItem;
        item->setEditable(false);
        placeholderModel->setItem(0, c, item);
    }
    // Has to follow the loop, because item() returns null for a column that has no item yet.
    placeholderModel->item(0, CameraTable::Name)->setData(QStringLiteral("null"), CameraTable::DragNameRole);
    QTableView *view = ui->tableView_ExistedIPC_NULL;
    view->setModel(placeholderModel);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setMaximumHeight(30);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setStyleSheet(view->styleSheet() + QStringLiteral("QTableView{background-color:white;}"));
    if (!ui->treeViewOnvif->currentIndex().isValid())
        curInputIndex = 0;
}

// Only empties the tree; paintEvent adds the rows from listPIC. With no inputs curInputIndex falls
// back to 0.
void CFGOnvifConfig::setIPStreamInputChs(const QList<InputInfo> &inputs)
{
    boundWall = BoundInput::current();
    // The cells show this wall's assignments.
    boundWall.holdDecoders();
    curInputIndex = inputs.isEmpty() ? 0 : inputs.first().index;
    inputModel->removeRows(0, inputModel->rowCount());
    listPIC = inputs;
}

// If two inputs share a name, the first one in the list wins. An unknown name gives -1, which
// chooseSplitStyle refuses.
int CFGOnvifConfig::getIndexByName(const QString &name) const
{
    for (const InputInfo &in : listPIC) {
        if (in.name == name)
            return in.index;
    }
    return -1;
}

void CFGOnvifConfig::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The fill runs only while both sizes are zero and there are inputs, so an empty list leaves
    // it open for a later paint.
    if (splitModeParentWidth != 0 || splitModeParentHeight != 0 || listPIC.isEmpty())
        return;
    // Closing the guard before the work keeps a further paint from appending the rows a second
    // time.
    splitModeParentWidth = splitModeParentHeight = 1000;
    bool shown = false;
    for (const InputInfo &in : qAsConst(listPIC)) {
        auto *item = new QStandardItem(in.name);
        item->setEditable(false);
        inputModel->appendRow(item);
        // Every input gets a row, but only the first match is selected: with indexes 4, 7, 9 and
        // curInputIndex 7, the second row is chosen and its stored split drawn. A single input is
        // taken whatever its index.
        if (!shown && (in.index == curInputIndex || listPIC.size() == 1)) {
            shown = true;
            curInputIndex = in.index;
            ui->treeViewOnvif->setCurrentIndex(item->index());
            on_btn_showSplitModel_clicked(in.ipsSplitModel);
            setPrevEchoMode(in.ipsSplitModel);
        }
    }
    // No input carried curInputIndex, so the first row is selected and shown undivided.
    if (!shown) {
        ui->treeViewOnvif->setCurrentIndex(inputModel->index(0, 0));
        curInputIndex = getIndexByName(inputModel->item(0)->text());
        on_btn_showSplitModel_clicked(0);
        setPrevEchoMode(0);
    }
}

void CFGOnvifConfig::on_treeViewOnvif_pressed(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    curInputIndex = getIndexByName(index.data().toString());
    // Read from the wall and not from listPIC, so the split shown is the one stored now. A stored
    // value outside 0 to 5 is replaced by style 0 in the else branch.
    const InputInfo record = boundWall.withChannel(curInputIndex).input();
    if (record.ipsSplitModel >= 0 && record.ipsSplitModel < kStyleCount) {
        on_btn_showSplitModel_clicked(record.ipsSplitModel);
        setPrevEchoMode(record.ipsSplitModel);
    } else {
        splictModelDefault(0);
    }
}

void CFGOnvifConfig::splictModelDefault(int showModel)
{
    boundWall.withChannel(curInputIndex)
        .changeInput("CFGOnvifConfig::splictModelDefault", [showModel](InputInfo &r) { r.ipsSplitModel = showModel; });
    setPrevEchoMode(showModel);
}

// Every refusal comes before the first change, so a refused click alters neither the stored split
// nor the cells.
void CFGOnvifConfig::chooseSplitStyle(int style)
{
    if (!ui->treeViewOnvif->currentIndex().isValid() || curInputIndex < 0)
        return;
    // A refused change leaves the buttons showing the stored split: the click has checked its own.
    const auto showStored = [this] {
        const int stored = boundWall.withChannel(curInputIndex).input().ipsSplitModel;
        on_btn_showSplitModel_clicked(stored >= 0 && stored < kStyleCount ? stored : 0);
    };
    // The lockout: a second change only after the pause.
    if (splitTimer->isActive() || !ui->btn_showSplitModel->isEnabled()) {
        qCDebug(lcCamera) << LOG_WHERE("CFGOnvifConfig::chooseSplitStyle", __LINE__) << "refused during the pause";
        showStored();
        return;
    }
    // The input's split is the processor's: while the link is down it is not changed here.
    if (!LinkRefusal::allows("CFGOnvifConfig::chooseSplitStyle")) {
        showStored();
        return;
    }
    // The command names the input by its place on the processor's current wall.
    const BoundInput input = boundWall.withChannel(curInputIndex);
    if (!input.mayWriteDecoders("CFGOnvifConfig::chooseSplitStyle")) {
        showStored();
        return;
    }
    styleButton(ui, style)->setFocusPolicy(Qt::ClickFocus);
    on_btn_showSplitModel_clicked(style);
    ui->btn_showSplitModel->setEnabled(false);
    setPrevEchoMode(style);
    Globals::setInputSplitModel(input.wall(), input.channel(), style);
    // Keeps the dialog's own copy in step with the value just stored in Globals.
    for (InputInfo &in : listPIC) {
        if (in.index == curInputIndex)
            in.ipsSplitModel = style;
    }
    {
        // The object lives to the end of this block, so the command is sent while it exists and it
        // is gone before the pause begins.
        const WallDoor::Made made = input.made();
        Commandlayer::sendInputShowMode(curInputIndex, style);
    }
    splitTimer->start();
}

// Ends the pause. chooseSplitStyle tests both the timer and the button, so lifting just one of
// them would keep refusing.
void CFGOnvifConfig::slotSwitchIPCSplit()
{
    splitTimer->stop();
    ui->btn_showSplitModel->setEnabled(true);
}

// Only shows a style on the buttons. setChecked does not emit clicked, so chooseSplitStyle is not
// entered again from here; a style without a button leaves all six unchecked.
void CFGOnvifConfig::on_btn_showSplitModel_clicked(int showModel)
{
    for (int style = 0; style < kStyleCount; ++style)
        styleButton(ui, style)->setChecked(false);
    if (QToolButton *button = styleButton(ui, showModel)) {
        button->setChecked(true);
        button->setFocusPolicy(Qt::ClickFocus);
    }
}

void CFGOnvifConfig::setPrevEchoMode(int showMode)
{
    // Direct children only: a nested widget dies with its parent, and a list that held both would
    // lead to a second delete.
    const QList<QWidget *> old = ui->splitModeParent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : old)
        delete w;
    const QList<QRect> cells = splitCells(showMode, ui->splitModeParent->size());
    for (int n = 0; n < cells.size(); ++n) {
        auto *cell = new cbdSplitWidget(ui->splitModeParent);
        cell->setObjectName(QStringLiteral("cell%1").arg(n));
        cell->setGeometry(cells.at(n));
        cell->setIPCIndex(n);
        cell->setInput(boundWall.withChannel(curInputIndex));
        connect(cell, &cbdSplitWidget::playRequested, this, &CFGOnvifConfig::play);
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
    }
}

void CFGOnvifConfig::on_pbtnOnvifConfig_clicked()
{
    const QModelIndex current = ui->treeViewOnvif->currentIndex();
    if (current.isValid())
        curInputIndex = getIndexByName(current.data().toString());
    // The records go back to the wall the dialog is bound to.
    if (!boundWall.mayStore("CFGOnvifConfig::on_pbtnOnvifConfig_clicked"))
        return;
    // The list is read again from Globals, so it carries the splits and assignments stored since
    // the dialog was filled. Records that are not IP streams are left out, and a refusal above
    // leaves listPIC as it was.
    QList<InputInfo> inputs;
    const int count = Globals::getInputInfoLenght(boundWall.wall());
    for (int i = 0; i < count; ++i) {
        const InputInfo in = Globals::getInputInfo(boundWall.wall(), i);
        if (in.isIpStream())
            inputs << in;
    }
    listPIC = inputs;
    emit sgn_IPStreamInputchs(inputs);
}
