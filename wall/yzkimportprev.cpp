/*
 * Shows an imported set of walls before the user accepts or rejects it: a combo picks the wall, a
 * list picks the scene, and the scene's windows are drawn as boxes over a scaled screen grid. The
 * two setters store the data and refill the combo and list but draw nothing, so they belong before
 * the dialog is shown; showEvent makes the first picture and later choices redraw it. chosenWall
 * is the common index into the scene lists, wall records, input names and the set of walls read.
 */
#include "wall/yzkimportprev.h"

#include "model/globals.h"
#include "ui_yzkimportprev.h"
#include "wall/logcategory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

// Static, so the lists are shared by all instances and outlive a dialog until setWallModeList
// replaces them.
QList<QList<ModeInfo>> yzkImportPrev::wallModeList;

namespace {

constexpr int kColorCount = 159;
// The closing entries take indexes 156 to 158, so this one is the white in their middle.
constexpr int kNeutralColor = 157;

// Box colours by input index: the first eight, repeated, and three closing entries.
const QStringList &colorTable()
{
    static const QStringList table = [] {
        const QStringList head{"#A0BF7C", "#DCCD85", "#DCEEB4", "#DCCDB7",
                               "#dcf2ec", "#DCEEAE", "#dcffb3", "#D6C84B"};
        const QStringList tail{"#DC8080", "#FFFFFF", "#dcbdb6"};
        QStringList t;
        // Stops at 156 entries, leaving room for the three of the tail. Entry 8 repeats the first
        // colour and entry 155 is the fourth, as 155 % 8 is 3.
        while (t.size() < kColorCount - tail.size())
            t << head.at(t.size() % head.size());
        return t << tail;
    }();
    return table;
}

} // namespace

yzkImportPrev::yzkImportPrev(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::yzkImportPrev)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->wdgPreview->hide();
    // Needs setupUi first, because the boxes become children of lblDashBox.
    setPreviewWinCreate();
    ui->cbxSpliceWall->setView(new QListView(ui->cbxSpliceWall));
    ui->listvModeView->setMovement(QListView::Static);
    ui->listvModeView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->lblDashBox->setStyleSheet(QStringLiteral("background:#d1d2d4;"));
    notRead = new QLabel(ui->lblDashBox);
    notRead->setObjectName(QStringLiteral("lblNotRead"));
    notRead->setText(tr("This wall was never read from a processor: the backup holds a default layout "
                        "for it, not the processor's. It is not imported to the machine."));
    notRead->setWordWrap(true);
    notRead->setAlignment(Qt::AlignCenter);
    // A rule without a selector on lblDashBox also reaches its children, so the notice states its
    // own background and border.
    notRead->setStyleSheet(QStringLiteral("background:rgba(0,0,0,0);border:none;"));
    notRead->hide();
}

yzkImportPrev::~yzkImportPrev()
{
    delete ui;
}

QString yzkImportPrev::inputColor(int index)
{
    const QStringList &table = colorTable();
    // An input of -1 or 159 gets the neutral colour instead of running off the table, while 9 is
    // in range and gets the second colour, #DCCD85.
    if (index < 0 || index >= table.size())
        return table.at(kNeutralColor);
    return table.at(index);
}

// Maps wall pixels to preview pixels by scaling the inclusive edges rather than the width, so
// neighbouring windows stay neighbours. Taking a screen width of 1920, 2 columns and an 800 pixel
// area, a window from 0 to 1919 gets edges 0 and 399, so width 400, and the next one starts at
// 1920 * 800 / 3840 = 400.
QRect yzkImportPrev::scaledRect(const QRect &wallRect, const QSize &area, int columns, int rows)
{
    // Without a grid the wall size would be 0 and the divisions below would fail.
    if (columns <= 0 || rows <= 0)
        return QRect();
    // 64 bits, since a wall coordinate times the area's size may not fit in an int.
    const qint64 wallW = qint64(columns) * kScreenWidth;
    const qint64 wallH = qint64(rows) * kScreenHeight;
    const int x1 = int(qint64(wallRect.left()) * area.width() / wallW);
    const int y1 = int(qint64(wallRect.top()) * area.height() / wallH);
    const int x2 = int(qint64(wallRect.right()) * area.width() / wallW);
    const int y2 = int(qint64(wallRect.bottom()) * area.height() / wallH);
    return QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void yzkImportPrev::setWallModeList(const QList<QList<ModeInfo>> &lists)
{
    wallModeList = lists;
    fillWallCombo();
}

void yzkImportPrev::setWalls(const QList<WallInfo> &wallList, int spliceWalls,
                             const QList<WallInputInfo> &inputs, const QSet<int> &read)
{
    walls = wallList;
    spliceCount = spliceWalls;
    wallInputs = inputs;
    readWalls = read;
    fillWallCombo();
}

void yzkImportPrev::fillWallCombo()
{
    // A negative spliceCount sets no limit. With 4 scene lists, a count of 3 offers 3 walls and a
    // count of 6 offers 4.
    const int count = spliceCount >= 0 ? qMin(spliceCount, wallModeList.size()) : wallModeList.size();
    // Clearing and refilling would otherwise emit index changes and run the slot on a half-filled
    // combo. The slot's work on chosenWall and the scene list is therefore done by hand below.
    ui->cbxSpliceWall->blockSignals(true);
    ui->cbxSpliceWall->clear();
    for (int i = 0; i < count; ++i)
        ui->cbxSpliceWall->addItem(tr("Video Wall ") + QString::number(i + 1));
    ui->cbxSpliceWall->setCurrentIndex(count > 0 ? 0 : -1);
    ui->cbxSpliceWall->blockSignals(false);
    // Stays 0 even with no walls; the range checks in the chosen... helpers cover that case.
    chosenWall = 0;
    fillModeView();
}

// The pointer leads into wallModeList, so it must not be kept across a call to setWallModeList.
const QList<ModeInfo> *yzkImportPrev::chosenList() const
{
    if (chosenWall < 0 || chosenWall >= wallModeList.size())
        return nullptr;
    return &wallModeList.at(chosenWall);
}

// Checked apart from chosenList because walls is set separately and may be shorter than the scene
// lists.
const WallInfo *yzkImportPrev::chosenRecord() const
{
    if (chosenWall < 0 || chosenWall >= walls.size())
        return nullptr;
    return &walls.at(chosenWall);
}

bool yzkImportPrev::chosenWallUnread() const
{
    // The same question the upload asks of the imported store.
    return chosenWall >= 0 && !readWalls.contains(chosenWall);
}

QString yzkImportPrev::inputName(int input) const
{
    if (chosenWall < 0 || chosenWall >= wallInputs.size() || input < 0)
        return QString();
    const QList<InputInfo> &inputs = wallInputs.at(chosenWall).inputs;
    if (inputs.isEmpty())
        return QString();
    // An input past the end takes the last name: with 8 inputs, input 12 shows the eighth.
    return inputs.at(qMin(input, inputs.size() - 1)).name;
}

void yzkImportPrev::fillModeView()
{
    ui->listvModeView->clear();
    if (const QList<ModeInfo> *list = chosenList()) {
        // Rows keep the order of the scene list, which on_listvModeView_clicked relies on to turn
        // a row back into a scene.
        for (const ModeInfo &scene : *list)
            ui->listvModeView->addItem(scene.name);
    }
    if (ui->listvModeView->count() > 0)
        ui->listvModeView->setCurrentRow(0);
}

void yzkImportPrev::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Drawing waits for the show because the picture, the boxes and the notice are all computed
    // from lblDashBox's current size.
    showChosenWall();
}

void yzkImportPrev::showChosenWall()
{
    const bool unread = chosenWallUnread();
    notRead->setGeometry(ui->lblDashBox->rect().adjusted(20, 20, -20, -20));
    notRead->setVisible(unread);
    const QList<ModeInfo> *list = chosenList();
    if (unread || !list || list->isEmpty()) {
        // Both layers are cleared, the painted grid and the boxes, or the previous wall would show
        // behind the notice.
        ui->lblDashBox->setPixmap(QPixmap());
        for (QWidget *box : qAsConst(boxes))
            box->hide();
        return;
    }
    paintDashBoxLine();
    drawPreviewByInfo(list->first().winList);
}

void yzkImportPrev::paintDashBoxLine()
{
    const WallInfo *record = chosenRecord();
    const int W = ui->lblDashBox->width();
    const int H = ui->lblDashBox->height();
    ui->lblDashBox->raise();
    if (!record || chosenWallUnread() || W <= 0 || H <= 0)
        return;
    const WallInfo &wall = *record;
    const int C = wall.columns;
    const int R = wall.rows;
    if (C <= 0 || R <= 0) {
        qCWarning(lcWall) << LOG_WHERE("yzkImportPrev::paintDashBoxLine") << "wall" << chosenWall << "has" << C
                   << "columns and" << R << "rows";
        return;
    }

    QPixmap picture(W, H);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(0, 0, W - 1, 0);
    painter.drawLine(0, 0, 0, H - 1);
    painter.drawLine(W - 1, 0, W - 1, H - 1);
    painter.drawLine(0, H - 1, W - 1, H - 1);

    // As the canvas draws them: screen borders solid, the half-screen guides dashed.
    const QPen border(Qt::black, 1, Qt::SolidLine);
    const QPen guide(Qt::black, 1, Qt::DashLine);
    const double wallW = double(C) * kScreenWidth;
    const double wallH = double(R) * kScreenHeight;
    const int screens = wall.screenList.size();
    // The first C screens are taken as the top row, and their vertical lines run the full height.
    // The last column gets no border of its own, as the outer frame already closes it.
    for (int i = 0; i < C && i < screens; ++i) {
        const QRect s = wall.screenList.at(i).gridRect;
        if (i < C - 1) {
            const int x = int(double(s.right()) * W / wallW);
            painter.setPen(border);
            painter.drawLine(x, 0, x, H);
        }
        // Half the scaled width plus the scaled left edge, each truncated on its own. In an 800
        // pixel picture of two equal columns, the second centre is 400 / 2 + 400 = 600.
        const int centre = int(double(s.width()) * W / wallW) / 2 + int(double(s.left()) * W / wallW);
        painter.setPen(guide);
        painter.drawLine(centre, 0, centre, H);
    }
    for (int j = 0; j < R; ++j) {
        // Screens are indexed row by row, so with 4 columns row 1 is measured on screen 7. A list
        // too short for the row ends the loop.
        const int last = j * C + C - 1;
        if (last >= screens)
            break;
        const QRect s = wall.screenList.at(last).gridRect;
        const int y = int(double(s.bottom()) * H / wallH);
        painter.setPen(border);
        painter.drawLine(0, y, W, y);
        const int centre = int(double(s.top()) * H / wallH) + int(double(s.height()) * H / wallH) / 2;
        painter.setPen(guide);
        painter.drawLine(0, centre, W, centre);
    }
    // Painting has to finish before the label takes the pixmap.
    painter.end();
    ui->lblDashBox->setPixmap(picture);
}

void yzkImportPrev::drawPreviewByInfo(const StoreWinList &windows)
{
    const QSize area = ui->lblDashBox->size();
    // Boxes are reused between scenes, so a scene with fewer windows would otherwise keep some of
    // the last one's.
    for (QWidget *box : qAsConst(boxes))
        box->hide();
    const WallInfo *record = chosenRecord();
    if (!record || chosenWallUnread())
        return;
    const WallInfo &wall = *record;
    if (wall.columns <= 0 || wall.rows <= 0) {
        qCWarning(lcWall) << LOG_WHERE("yzkImportPrev::drawPreviewByInfo") << "wall" << chosenWall << "has"
                   << wall.columns << "columns and" << wall.rows << "rows";
        return;
    }

    int next = 0;
    for (const StoreWinInfo &window : windows) {
        if (next >= boxes.size())
            break; // more windows than boxes: the first ones are shown
        QWidget *box = boxes.at(next++);
        const int input = window.winInfo.inputINdex;
        box->setStyleSheet(QStringLiteral("QWidget{background:") + inputColor(input)
                           + QStringLiteral("66;border:1px solid #000;}"));
        // The boxes are children of lblDashBox, so these coordinates match the painted grid
        // without an offset.
        box->setGeometry(scaledRect(window.winInfo.winRect, area, wall.columns, wall.rows));
        if (auto *name = box->findChild<QLabel *>(QStringLiteral("lblPreviewName"))) {
            name->setText(inputName(input));
            name->setAlignment(Qt::AlignCenter);
        }
        box->show();
    }
}

// Builds the fixed pool that drawPreviewByInfo fills; kWindowBoxes is therefore the most windows a
// preview can show. lblDashBox owns the boxes, and the list only refers to them.
void yzkImportPrev::setPreviewWinCreate()
{
    for (int i = 0; i < kWindowBoxes; ++i) {
        auto *box = new QWidget(ui->lblDashBox);
        box->setObjectName(QStringLiteral("previewwin"));
        box->setAttribute(Qt::WA_StyledBackground, true);
        auto *layout = new QHBoxLayout(box);
        auto *name = new QLabel(box);
        // drawPreviewByInfo finds the label by this name, so the two strings must stay equal.
        name->setObjectName(QStringLiteral("lblPreviewName"));
        name->setText(tr("输入通道") + QStringLiteral(" 1"));
        // The box's sheet selects QWidget, which matches this label too; its own sheet keeps it
        // from getting a second tint and border.
        name->setStyleSheet(QStringLiteral("background:rgba(0,0,0,0);border:none;"));
        name->setAlignment(Qt::AlignCenter);
        layout->addWidget(name);
        box->hide();
        boxes << box;
    }
}

void yzkImportPrev::on_cbxSpliceWall_currentIndexChanged(int index)
{
    qCDebug(lcWall) << LOG_WHERE("yzkImportPrev::on_cbxSpliceWall_currentIndexChanged", __LINE__) << index;
    // Set before the two calls below, which read it. An index of -1 empties the scene list and the
    // picture.
    chosenWall = index;
    fillModeView();
    // The picture follows the wall chosen: its own grid and its first scene.
    showChosenWall();
}

void yzkImportPrev::on_listvModeView_clicked(const QModelIndex &index)
{
    const QList<ModeInfo> *list = chosenList();
    if (!list || index.row() < 0 || index.row() >= list->size())
        return;
    // Only the boxes change; the grid belongs to the wall and stays as showChosenWall painted it.
    drawPreviewByInfo(list->at(index.row()).winList);
}

void yzkImportPrev::on_btnAImportToM_clicked()
{
    // Nothing is imported here: the dialog closes as accepted and leaves the rest to whoever reads
    // its result.
    accept();
}

void yzkImportPrev::on_btnExit_clicked()
{
    reject();
}

void yzkImportPrev::on_pushButton_2_clicked()
{
    reject();
}
